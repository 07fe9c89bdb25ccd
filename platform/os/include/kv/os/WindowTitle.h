#pragma once

#include <memory>

#include <QString>

namespace kv {

// Tells other programs of this user that a window with this title is open, for as long as the object
// lives (a local socket named from the title). The update client asks isWindowTitleOpen before it
// replaces the client's files. When another live program announces the same title already, this one
// leaves that announcement alone and announces nothing (isAnnounced() false): the title is open anyway.
class WindowTitleAnnouncement {
public:
    explicit WindowTitleAnnouncement(const QString& title);
    ~WindowTitleAnnouncement();
    WindowTitleAnnouncement(const WindowTitleAnnouncement&) = delete;
    WindowTitleAnnouncement& operator=(const WindowTitleAnnouncement&) = delete;

    QString title() const;
    bool isAnnounced() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Whether a live program of this user announces a window with this title (exact text).
bool isWindowTitleOpen(const QString& title);

// The local socket name a title is announced under (for tests and diagnostics).
QString windowTitleSocketName(const QString& title);

} // namespace kv
