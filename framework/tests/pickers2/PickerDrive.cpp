/*
 * Prepares sessions with picker fixture rows and acts on an open picker through its named widgets,
 * with mouse clicks on the tree and grids. A drive wrapped by afterOpening waits on the event loop
 * until no wait form is open, and only then touches the widgets. Afterwards sentSql and
 * columnTexts report what the picker asked for and what it displays. The click helpers use gtest
 * assertions, so a missing widget or node ends the helper with a failure while the calling drive
 * goes on.
 */
#include "PickerDrive.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include "kv/framework/WaitFormUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace pickers {

kvtest::ClientSessionOptions sessionOptions(const QString& operatorCode)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    // A customer and a supplier with an apostrophe in their names, a customer without return terms
    // and a stopped one; a supplier without a discount.
    options.server.fixtureSql << QStringLiteral(
        "INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, "
        "REJGXZ, REZK, PREJGXZ, PREZK, Stop) VALUES "
        "('B01', 'O''Brien专卖店', '3', '0102', 'CK01', 'CK09', '02', '02', 'OutPrice1', 1, NULL, 1, 'OutPrice1', 1, "
        "'1'), "
        "('B02', '已停用商店', '3', '0102', 'CK01', 'CK08', '02', '02', 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', "
        "1, '0');\n"
        "INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, JGXZ, ZK) VALUES "
        "('G09', 'O''Neil面料', '01', '02', '0102', 'InPrice1', 0);\n");
    // For ADMIN the session's default operator and password stay untouched; another operator needs
    // both set here.
    if (operatorCode != u"ADMIN") {
        options.operatorCode = operatorCode;
        options.password = QStringLiteral("1234");
    }
    return options;
}

namespace {

// Runs drive on a later turn of the event loop, once no wait window is open: the show may let
// events run before its wait window exists and again while it is open.
void runLater(QWidget* picker, const std::function<void(QWidget*)>& drive)
{
    // The picker can be destroyed before the queued turn comes. The guarded pointer turns null
    // then, and the timer, which has the picker as its context, is dropped as well.
    QPointer<QWidget> target(picker);
    QTimer::singleShot(0, picker, [target, drive] {
        if (!target)
            return;
        if (currentWaitForm())
            runLater(target, drive);
        else
            drive(target);
    });
}

} // namespace

std::function<void(QWidget*)> afterOpening(std::function<void(QWidget*)> drive)
{
    return [drive = std::move(drive)](QWidget* picker) { runLater(picker, drive); };
}

QStringList sentSql(const kvtest::ClientSession& session)
{
    QStringList texts;
    // The cast is needed only because server() is not const; the log is read and the session is
    // left as it is.
    for (const kvtest::LoggedCall& call : kvtest::loggedCalls(const_cast<kvtest::ClientSession&>(session).server())) {
        if (call.method != u"GetDataFromSrvRdt" || call.args.isEmpty())
            continue;
        QString text = call.args.first().mid(1);
        text.chop(1);
        text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        texts << text;
    }
    return texts;
}

void pressCheckMark(QWidget* picker, const QString& caption)
{
    auto* tree = kv::widgetByName<kv::CheckTree>(picker, u"tv1");
    ASSERT_NE(tree, nullptr);
    // The caption has to be unique in the whole tree, otherwise the click could land on another
    // branch.
    const QList<QTreeWidgetItem*> found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    QTreeWidgetItem* node = found.first();
    // An item below a collapsed parent has no visible rectangle, and the click would miss it.
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree->scrollToItem(node);
    const QModelIndex index = tree->indexFromItem(node);
    // The style computes where the check mark is drawn from these options. Without the check
    // indicator feature it would have no mark to place.
    QStyleOptionViewItem opt;
    opt.initFrom(tree->viewport());
    opt.rect = tree->visualRect(index);
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = node->text(0);
    const QPoint mark = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, tree).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, mark);
}

void doubleClickRow(QWidget* picker, QStringView grid, int row)
{
    auto* view = kv::widgetByName<kv::DataGrid>(picker, grid);
    ASSERT_NE(view, nullptr);
    ASSERT_LT(row, view->rowCount());
    const QModelIndex index = view->model()->index(row, 1);
    // A row outside the viewport must be scrolled in before its rectangle is taken, or the click
    // position would lie outside the widget.
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

QStringList columnTexts(QWidget* picker, QStringView grid, const QString& field)
{
    auto* view = kv::widgetByName<kv::DataGrid>(picker, grid);
    QStringList texts;
    if (!view)
        return texts;
    // A field without a column gives a negative index and the loop never starts, so an unknown
    // field or grid yields the same empty list as a grid without rows.
    const int column = view->columnOfField(field);
    for (int row = 0; column >= 0 && row < view->rowCount(); ++row)
        texts << view->cellText(row, column).trimmed();
    return texts;
}

void searchFor(QWidget* picker, const QString& text)
{
    kv::setEditText(picker, u"edtsp", text);
    kv::clickButton(picker, u"RzBitBtn1");
}

} // namespace pickers
