/*
 * Starts a client session on a server with extra picker rows and works a modal picker as a user
 * would, by clicks, keys and a scripted search. The order matters: trackShowing clears a flag on
 * the form before it is shown, the shown signal sets it, and whenShown polls it before it lets the
 * drive run. session() turns on the call log that sentSql reads back as SQL text. The other
 * helpers act on the picker's grid, tree and search box, or read the grid's texts and the rows of
 * Temp.
 */
#include "PickerFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/widgets/DataGrid.h"

namespace pickertest {

std::unique_ptr<kvtest::ClientSession> session(const QString& operatorCode, const QStringList& fixtureSql)
{
    kvtest::ClientSessionOptions options;
    // sentSql reads its statements from this log.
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
    options.server.fixtureSql << fixtureSql;
    // ADMIN runs with the code and password the options start with. Another operator is set
    // together with the test password, so that operator must exist with it in the data.
    if (operatorCode != u"ADMIN") {
        options.operatorCode = operatorCode;
        options.password = QStringLiteral("1234");
    }
    return std::make_unique<kvtest::ClientSession>(options);
}

QStringList sentSql(kvtest::ClientSession& session)
{
    QStringList texts;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(session.server()))) {
        // The check for empty arguments comes before first(), which must not be called on an empty
        // list.
        if (call.method != u"GetDataFromSrvRdt" || call.args.isEmpty())
            continue;
        QString text = call.args.first().mid(1); // the log quotes the text and escapes " and backslash
        text.chop(1);
        // A logged \"x\" becomes "x" again, so tests can compare with the statement as the client
        // wrote it.
        text.replace(QStringLiteral("\\\""), QStringLiteral("\""))
            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        texts << text;
    }
    return texts;
}

void whenShown(kv::Form& form, const std::function<void()>& drive)
{
    // A form that never went through trackShowing has no such property, which reads as false, so
    // the polling would go on.
    if (form.property("kvShowEnded").toBool()) {
        drive();
        return;
    }
    // The form is the timer's context, so destroying it cancels the pending look. drive is copied
    // because the caller's function object may be gone by the next turn.
    QTimer::singleShot(10, &form, [&form, drive] { whenShown(form, drive); });
}

QMetaObject::Connection trackShowing(kv::Form& form)
{
    // Cleared on each call, so a picker shown a second time does not count as shown because of its
    // first showing.
    form.setProperty("kvShowEnded", false);
    return QObject::connect(&form, &kv::Form::shown, &form, [&form] { form.setProperty("kvShowEnded", true); });
}

void pressCheckMark(TPickerForm& picker, const QString& caption)
{
    ASSERT_TRUE(kvtest::pressTreeCheckMark(&picker, caption)) << caption.toStdString();
}

void doubleClickRow(TPickerForm& picker, int row)
{
    kv::DataGrid* grid = picker.DBGridEh1;
    ASSERT_LT(row, grid->rowCount());
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(1));
    // Scrolled first, because the rectangle of a row out of view lies outside the viewport and the
    // click would miss it.
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

namespace {

QPoint tickBox(TPickerForm& picker, int row)
{
    kv::DataGrid* grid = picker.DBGridEh1;
    // EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
    EXPECT_LT(row, grid->rowCount());
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(grid->columnOfField(QStringLiteral("sel"))));
    grid->scrollTo(index);
    return grid->visualRect(index).center();
}

} // namespace

void clickTickBox(TPickerForm& picker, int row)
{
    QTest::mouseClick(picker.DBGridEh1->viewport(), Qt::LeftButton, {}, tickBox(picker, row));
}

void doubleClickTickBox(TPickerForm& picker, int row)
{
    QWidget* viewport = picker.DBGridEh1->viewport();
    const QPoint at = tickBox(picker, row);
    // The point is worked out once, so all the events hit the same spot. This first click already
    // flips the tick.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

QStringList column(const kv::DataGrid* grid, const QString& field)
{
    QStringList texts;
    const int column = grid->columnOfField(field);
    // A negative column ends the loop before its first turn, which gives an empty list.
    for (int row = 0; column >= 0 && row < grid->rowCount(); ++row)
        texts << grid->cellText(row, column).trimmed();
    return texts;
}

QStringList listValues(TPickerForm& picker, const QString& field)
{
    QStringList values;
    kv::DataSet& temp = *picker.Temp;
    if (!temp.isActive())
        return values;
    // The walk moves the current record of the picker's own data set, so the place is kept and
    // restored.
    const kv::Bookmark at = temp.bookmark();
    for (temp.first(); !temp.eof(); temp.next())
        values << temp.fieldByName(field).asString().trimmed();
    if (temp.bookmarkValid(at))
        temp.gotoBookmark(at);
    return values;
}

void typeSearch(TPickerForm& picker, const QString& text)
{
    picker.edtsp->setFocus();
    QTest::keyClicks(picker.edtsp, text);
}

void searchFor(TPickerForm& picker, const QString& text)
{
    kv::setEditText(&picker, u"edtsp", text);
    kv::clickButton(&picker, u"RzBitBtn1");
}

} // namespace pickertest
