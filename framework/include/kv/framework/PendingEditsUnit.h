#pragma once

#include <functional>
#include <initializer_list>

#include <QString>

class QObject;

namespace kv {
class DataSet;
}

// The question a form asks when it is closed while typed data is still unsaved; every form that
// can lose typed data on close asks it through ConfirmDiscardEdits.
extern const QString DiscardEditsQuestion;

// A form's close query while some of its data sets may be in edit or insert state: true at once
// when none is; otherwise the operator is asked, and Yes cancels the pending edits (true), No keeps
// the form open with what was typed (false). The sets are cancelled in the order given (lines before
// their header).
bool ConfirmDiscardEdits(std::initializer_list<kv::DataSet*> sets);

// A follow-up of another window (its source or target document changed): runs now when none of the
// window's sets is in edit or insert or holds unsent changes; otherwise it waits until the window has
// left edit (its save or cancel), then runs once, after the handler that ended the edit. A window in
// edit is never moved, reloaded or posted by another window. Dropped when the window goes.
void FollowUpWhenBrowsing(QObject* window, std::initializer_list<kv::DataSet*> sets, std::function<void()> followUp);
// True while one of the sets is in edit or insert or holds unsent changes.
bool HoldsTypedWork(std::initializer_list<kv::DataSet*> sets);
