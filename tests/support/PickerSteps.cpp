/*
 * Plays the operator's part in picker dialogs with real mouse events: finds a row or tree node by
 * its text, scrolls it into view and clicks where it is drawn. The functions that take a
 * DialogScript only register an answer, which runs when the named dialog opens.
 */
#include "kv/testsupport/PickerSteps.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

namespace kvtest {

bool doubleClickPickerRow(QWidget* picker, const QString& codeField, const QString& code)
{
    auto* list = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
    const int index = list->columnOfField(codeField);
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cellText(r, index).trimmed() == code) {
            // The grid's column number and the view's column can differ, so the number is
            // translated before the model index is made.
            const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
            list->scrollTo(cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            return true;
        }
    return false;
}

void pressTreeCheckMark(QTreeWidget* tree, QTreeWidgetItem* node)
{
    // A node under a collapsed parent has no visible rectangle to click, so each ancestor is
    // opened first.
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(node);
    QStyleOptionViewItem opt;
    opt.initFrom(tree->viewport());
    opt.rect = tree->visualRect(tree->indexFromItem(node));
    // The style places the check mark by what the item shows, so the option must announce both the
    // indicator and the text.
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = node->text(0);
    const QPoint mark = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, tree).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, mark);
}

bool pressTreeCheckMark(QWidget* picker, const QString& caption)
{
    auto* tree = kv::widgetByName<QTreeWidget>(picker, u"tv1");
    const QList<QTreeWidgetItem*> found =
        tree ? tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive) : QList<QTreeWidgetItem*>{};
    // A caption that occurs twice is refused like a missing one, since the choice would be
    // arbitrary.
    if (found.size() != 1)
        return false;
    pressTreeCheckMark(tree, found.first());
    return true;
}

void choosePickerRow(QWidget* dlg, const QString& codeField, const QString& code)
{
    auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
    if (list->rowCount() == 0) {
        // The rows may arrive after the dialog opens, so an empty list is looked at again 10 ms
        // later. With dlg as the timer's context, the retry is dropped when the dialog is
        // destroyed.
        QTimer::singleShot(10, dlg, [dlg, codeField, code] { choosePickerRow(dlg, codeField, code); });
        return;
    }
    doubleClickPickerRow(dlg, codeField, code);
    // The operator presses the OK the picker shows.
    auto* ok = kv::widgetByName<QPushButton>(dlg, u"RzBitBtn2");
    if (!ok->isVisible()) {
        ADD_FAILURE() << "the picker shows no 确定";
        // click() works on a hidden button too, so the dialog gets its answer although the failure
        // is recorded.
        ok->click();
        return;
    }
    QTest::mouseClick(ok, Qt::LeftButton);
}

void pickCustomerRow(kv::DialogScript& dialogs, const QString& code)
{
    dialogs.onModal(QStringLiteral("TCustomerSel"),
                    [code](QWidget* dlg) { choosePickerRow(dlg, QStringLiteral("CustomerID"), code); });
}

void answerChoiceType(kv::DialogScript& dialogs, const QString& caption)
{
    dialogs.onModal(QStringLiteral("ChoiseType"), [caption](QWidget* dlg) {
        // When no button bears the caption, the dialog's preset choice stands and is confirmed.
        for (QRadioButton* r : dlg->findChildren<QRadioButton*>())
            if (r->text() == caption)
                r->click();
        kv::clickButton(dlg, u"RzBitBtn1");
    });
}

} // namespace kvtest
