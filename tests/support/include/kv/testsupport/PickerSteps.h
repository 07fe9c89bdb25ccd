#pragma once

#include <QString>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kv {
class DialogScript;
}

namespace kvtest {

// Double-clicks the listed row whose codeField is code in the picker, as the operator ticks it;
// false when no listed row has that code.
bool doubleClickPickerRow(QWidget* picker, const QString& codeField, const QString& code);

// Double-clicks the row whose codeField is code in the picker dlg and clicks its OK (a failure when
// the picker does not show it), once the picker has listed its rows.
void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code);

// Clicks the check mark of a node of a picker's tree (its parents expanded first), as the operator
// does: the check flips, then the picker's tree filter runs.
void pressTreeCheckMark(QTreeWidget* tree, QTreeWidgetItem* node);
// The same on the node captioned so of the picker's tree (tv1); false when it has not exactly one.
bool pressTreeCheckMark(QWidget* picker, const QString& caption);

// Answers the next dealer/shop picker (TCustomerSel) with the row of that CustomerID.
void pickCustomerRow(kv::DialogScript& dialogs, const QString& code);

// Answers the next choice dialog (ChoiseType) by clicking the item of that caption and its OK.
void answerChoiceType(kv::DialogScript& dialogs, const QString& caption);

} // namespace kvtest
