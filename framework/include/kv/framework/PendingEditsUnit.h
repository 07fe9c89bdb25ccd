#pragma once

#include <initializer_list>

#include <QString>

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
