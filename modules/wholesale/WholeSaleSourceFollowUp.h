#pragma once

#include <QString>
#include <QStringList>

// UpdateOrderNoticeAmount with its eight texts; false when the server refused or failed, which is
// reported (what the server took stays).
bool RecomputeWholeSaleSource(const QStringList& texts);

// How the open notice windows follow a bill's change: finished (NoticeEnd "1"), executed (Executed
// "1") or reopened (both "0").
enum class NoticeFollow { Finished, Executed, Reopened };

// Every open window of the notice form reads the notice's flag back; where it reached the value, the
// notice's row takes it (its buttons too when shown) without a reload, and the window stays on the
// notice it showed, or moves to the bill's notice when that did not change.
void WholeSaleNoticeWindowsFollow(const QString& formName, const QString& notice, NoticeFollow follow);
