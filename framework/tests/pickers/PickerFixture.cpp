/*
 * Starts logged client sessions, drives a modal picker with simulated input, and reads back its
 * list and the queries the server saw. Showing is tracked in the dynamic form property
 * kvShowEnded: trackShowing clears it and sets it again on the shown signal, while whenShown polls
 * it. So trackShowing has to run before the modal loop starts. The tree and grid helpers work on
 * the live widgets, so they belong inside a drive function that runs while the picker is open.
 */
#include "PickerFixture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/testsupport/CallLog.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace pickertest {

std::unique_ptr<kvtest::ClientSession> session(bool shopOperator, const QStringList& fixtureSql)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixtureSql;
    if (shopOperator) {
        options.operatorCode = QStringLiteral("U001");
        options.password = QStringLiteral("1234");
    }
    return std::make_unique<kvtest::ClientSession>(options);
}

QStringList queries(const kvtest::TestServer& server)
{
    QStringList texts;
    for (const kvtest::LoggedCall& call : kvtest::withoutLogins(kvtest::loggedCalls(server)))
        if (call.method == u"GetDataFromSrvRdt" && !call.args.isEmpty()) {
            QString text = call.args.first();
            // Only a text quoted at both ends loses its quotes: five characters "abc" become abc
            // through mid(1, 3). Escapes inside the text stay as they were logged.
            if (text.startsWith(u'"') && text.endsWith(u'"'))
                text = text.mid(1, text.size() - 2);
            texts << text;
        }
    return texts;
}

void whenShown(kv::Form& form, const std::function<void()>& drive)
{
    if (form.property("kvShowEnded").toBool()) {
        drive();
        return;
    }
    // The form is the timer's context, so destroying it drops the pending call and the captured
    // reference is not used afterwards. Without trackShowing the property is unset and reads
    // false, and drive would never start.
    QTimer::singleShot(10, &form, [&form, drive] { whenShown(form, drive); });
}

QMetaObject::Connection trackShowing(kv::Form& form)
{
    form.setProperty("kvShowEnded", false);
    return QObject::connect(&form, &kv::Form::shown, &form, [&form] { form.setProperty("kvShowEnded", true); });
}

QTreeWidgetItem* node(TPickerForm& picker, const QString& caption)
{
    for (QTreeWidgetItem* item : picker.tv1->allNodes())
        if (item->text(0) == caption)
            return item;
    // The failure is recorded here, so pressNode can simply skip a null node.
    ADD_FAILURE() << "no tree node " << caption.toStdString();
    return nullptr;
}

void pressNode(TPickerForm& picker, const QString& caption)
{
    if (QTreeWidgetItem* item = node(picker, caption)) {
        picker.tv1->toggleNodeCheck(item);
        emit picker.tv1->nodePressed(item);
    }
}

void doubleClickRow(TPickerForm& picker, int row)
{
    kv::DataGrid* grid = picker.DBGridEh1;
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(1));
    const QPoint at = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

QStringList column(TPickerForm& picker, const QString& field)
{
    QStringList values;
    kv::DataSet& temp = *picker.Temp;
    if (!temp.isActive())
        return values;
    const kv::Bookmark at = temp.bookmark();
    for (temp.first(); !temp.eof(); temp.next())
        values << temp.fieldByName(field).asString().trimmed();
    // The walk leaves the cursor behind the last row; the picker gets its former current row back
    // if that bookmark still holds.
    if (temp.bookmarkValid(at))
        temp.gotoBookmark(at);
    return values;
}

void typeSearch(TPickerForm& picker, const QString& text)
{
    picker.edtsp->setFocus();
    QTest::keyClicks(picker.edtsp, text);
}

} // namespace pickertest
