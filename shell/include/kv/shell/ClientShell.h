#pragma once

namespace kv {
class Application;
}

// The application title, also the window title the update client looks for.
inline constexpr char16_t ApplicationTitle[] = u"BRISVEL DRP";

// The client program's start: sets the title, shows the login modally and, when it ends with OK,
// shows the main window maximised and runs the message loop. Answers the program's exit code.
int RunClientShell(kv::Application& app);
