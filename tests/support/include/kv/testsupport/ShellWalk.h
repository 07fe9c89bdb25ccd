#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

class Tmain;

namespace kv {
class DialogScript;
}

namespace kvtest {

class TestServer;

// The client program as a user starts it: a fresh reference server with the demo company, the
// update server, and a program folder like the one ./kv run prepares (data.ini, Data.dat, the
// module libraries and report templates of the build's bin/, the product pictures). run() starts
// the shell's own program start (RunClientShell) in this process and logs in through the login
// window: the code and the password typed into its edits, the login button clicked.
//
//   kvtest::ShellRun shell;
//   kv::DialogScript script;
//   shell.run(QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), script, [](Tmain& main) {
//       for (const kvtest::MenuEntry& entry : kvtest::menuEntries(main))
//           kvtest::openMenuEntry(main, entry);
//   });
class ShellRun {
public:
    ShellRun(); // raises std::runtime_error when a server does not start
    ~ShellRun();
    ShellRun(const ShellRun&) = delete;
    ShellRun& operator=(const ShellRun&) = delete;

    TestServer& server();
    QString programFolder() const;

    // Runs the program once: the login window answered through the script (its TLogin modal is
    // added to it), then inside with the shown main window; afterwards the main window is closed
    // and the program's run ends. Raises std::runtime_error when no main window came (the
    // script's failure reporter has seen why) and rethrows what inside raised.
    void run(const QString& code, const QString& password, kv::DialogScript& script,
             const std::function<void(Tmain&)>& inside);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A function entry of the main window's function tree "我的地盘".
struct MenuEntry {
    QString id;        // FunctionsID
    QString caption;   // the node's text
    QStringList path;  // the captions of its groups, outermost first
    QString formClass; // FormClassName of the operator's rights row; empty when it has none
};

// The function entries of the tree, in tree order.
QList<MenuEntry> menuEntries(Tmain& main);

// Opens an entry as the user does: brings the panel back through its tab when it is hidden,
// double-clicks the collapsed groups on the way open, then double-clicks the entry's node. Answers
// an empty text, or why the entry could not be reached.
QString openMenuEntry(Tmain& main, const MenuEntry& entry);

// Lets the events the last step left run: posted events, timers due now and deferred deletes.
void settleEvents();

} // namespace kvtest
