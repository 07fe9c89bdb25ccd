#pragma once

#include <QString>
#include <QtGlobal>

namespace kv {

// A lock one process of this user holds under a name for as long as the object lives (a locked file
// in the user's runtime folder; the system drops it when the process ends, however it ends).
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const QString& name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    bool isHeld() const; // false when another live process holds the name

private:
    int m_fd = -1;
};

qint64 currentProcessId();

// Ends the process pid, only when it runs the program file exeFile (its /proc/<pid>/exe): asks it to
// end, and kills it when it has not ended within waitMs. False when pid runs another program, runs
// no longer or cannot be ended; a reused identifier is never touched.
bool endProcessIf(qint64 pid, const QString& exeFile, int waitMs = 2000);

} // namespace kv
