/*
 * Drives a client's forms the way a user does, with simulated clicks and keys on widgets found by
 * name or caption, and reads back what reached the server, its database and the error log. A
 * button, tab, row or cell that is not there is reported as a test failure instead of an
 * exception, so the test runs on after it. Steps that wait for a dialog's content do so with
 * timers tied to that dialog, which leaves its event loop free to load.
 */
#include "kv/testsupport/FormSteps.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace kvtest::FormSteps {

// Keeps the default operator of ClientSessionOptions. The call log is switched on because
// sentTexts and the other log lookups read from it.
ClientSessionOptions adminSession(const QStringList& fixtureSql)
{
    ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixtureSql;
    return options;
}

// The items become the rows of a single INSERT: A and B give ('01', 'A', '1', '1'), ('01', 'B',
// '1', '1'). At least one item is needed, or the statement has no row and is not valid SQL.
ClientSessionOptions shopOperator(const QStringList& items)
{
    QStringList rows;
    for (const QString& item : items)
        rows << QStringLiteral("('01', '%1', '1', '1')").arg(item);
    ClientSessionOptions options =
        adminSession({QStringLiteral("INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES ")
                      + rows.join(QStringLiteral(", ")) + QLatin1Char(';')});
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    return options;
}

ClientSessionOptions operatorWithoutSave()
{
    QStringList items;
    // Padded to three digits, the items run from 101-001-002 to 101-001-008; 101-001-001 is the
    // one not granted.
    for (int item = 2; item <= 8; ++item)
        items << QStringLiteral("101-001-%1").arg(item, 3, 10, QLatin1Char('0'));
    return shopOperator(items);
}

// Sets the text in one go. Qt sends textEdited only for edits by the user, not for setText, so it
// is emitted by hand for the handlers that listen to it. typeKeys is the variant with real key
// strokes.
void type(kv::Form* form, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(form, name);
    edit->setFocus();
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

// The key goes to the form itself, not to the focused widget, and no release follows; pressKeyIn
// aims at a single widget.
void pressKey(kv::Form* form, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form, &press);
}

bool enabled(kv::Form* form, QStringView button) { return kv::widgetByName<QToolButton>(form, button)->isEnabled(); }

// isHidden looks at the button's own state, so a button on a page that is not in front still
// counts as visible.
bool visible(kv::Form* form, QStringView button) { return !kv::widgetByName<QToolButton>(form, button)->isHidden(); }

// Searches the children of root at any depth and returns null when no visible button matches.
QAbstractButton* buttonByCaption(QWidget* root, const QString& caption)
{
    // Removes a bracketed mnemonic, a single & and a function key at the end: "Save(&S) F2"
    // matches the caption Save.
    static const QRegularExpression decoration(QStringLiteral("\\(&.\\)|&|F\\d+$"));
    // A push or tool button before a check or radio box of the same caption.
    QAbstractButton* box = nullptr;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text() == caption || QString(b->text()).remove(decoration).trimmed() == caption)) {
            // A checkable tool button still counts as a button here; other checkable ones are only
            // remembered, and the first of them is used if nothing better turns up.
            if (!b->isCheckable() || qobject_cast<QToolButton*>(b))
                return b;
            if (!box)
                box = b;
        }
    return box;
}

void clickCaption(QWidget* root, const QString& caption)
{
    QAbstractButton* button = buttonByCaption(root, caption);
    if (!button) {
        ADD_FAILURE() << "no button " << caption.toStdString() << " shows in " << root->objectName().toStdString();
        return;
    }
    if (!button->isEnabled()) {
        ADD_FAILURE() << "the button " << caption.toStdString() << " is disabled";
        return;
    }
    // A check or radio box takes a click on its box and caption only: wider than them (stretched by
    // its layout), its middle is blank.
    QPoint at = button->rect().center();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    if (radio || qobject_cast<QCheckBox*>(button)) {
        // The style works out the click area from the text and icon in the option. initFrom fills
        // in only the general widget state, so they are copied separately.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        at = button->style()
                 ->subElementRect(radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &option,
                                  button)
                 .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Tab widgets that are not showing are passed over, so a nested tab of the same caption on a
// hidden page is not clicked.
void clickTab(QWidget* root, const QString& caption)
{
    for (QTabWidget* pages : root->findChildren<QTabWidget*>())
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isVisible() && pages->isTabVisible(i) && pages->tabText(i) == caption) {
                QTabBar* bar = pages->tabBar();
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
    ADD_FAILURE() << "no tab " << caption.toStdString() << " shows";
}

void clickEditButton(QWidget* root, QStringView name)
{
    auto* edit = kv::widgetByName<kv::ButtonEdit>(root, name);
    if (!edit)
        return;
    if (!edit->button()->isVisible() || !edit->button()->isEnabled()) {
        ADD_FAILURE() << "the button of " << name.toString().toStdString() << " is not there to click";
        return;
    }
    QTest::mouseClick(edit->button(), Qt::LeftButton);
}

// Sends one key event per character, so validators and edit handlers see each step. The first key
// replaces the selected old text, which also means that an empty text leaves the old content
// standing.
void typeKeys(QWidget* root, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(root, name);
    if (!edit)
        return;
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void pressKeyIn(QWidget* root, QStringView name, int key)
{
    if (QWidget* widget = kv::widgetByName(root, name))
        QTest::keyClick(widget, Qt::Key(key));
}

void chooseMenuItem(QWidget* root, const QString& button, const QString& item)
{
    // Shared with the timer's function, which can still be pending when this function returns, for
    // example after a button that was not found.
    auto chosen = std::make_shared<bool>(false);
    // Set up before the click: a menu that runs its own event loop keeps the click from returning,
    // and the timer fires inside that loop.
    QTimer::singleShot(0, root, [item, chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->isVisible() && action->text().remove(u'&') == item) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                *chosen = true;
                return;
            }
        // An open menu would go on holding up the click below.
        menu->close();
    });
    clickCaption(root, button);
    if (!*chosen)
        ADD_FAILURE() << "the menu of " << button.toStdString() << " offers no " << item.toStdString();
}

// Clicks the first row whose trimmed text in the field's column equals value.
void clickRow(QWidget* root, QStringView grid, const QString& field, const QString& value)
{
    auto* list = kv::widgetByName<kv::DataGrid>(root, grid);
    if (!list)
        return;
    const int index = list->columnOfField(field);
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->cellText(r, index).trimmed() == value) {
            // cellText counts the grid's own columns, while the model index needs the view's
            // column, hence the conversion.
            const QModelIndex cell = list->model()->index(r, list->viewColumnOf(index));
            // A row outside the visible part has a rectangle outside the viewport, and the click
            // would miss it.
            list->scrollTo(cell);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
            return;
        }
    ADD_FAILURE() << grid.toString().toStdString() << " shows no " << value.toStdString();
}

// Row 0 holds the column titles and column 0 the row titles, so both searches start at 1.
void typeInCell(QWidget* root, QStringView grid, const QString& rowTitle, const QString& columnTitle,
                const QString& text)
{
    auto* table = kv::widgetByName<QTableWidget>(root, grid);
    if (!table)
        return;
    const auto titled = [table](int row, int column) {
        // A cell that was never filled has no item and counts as an empty title.
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text().trimmed() : QString();
    };
    // -1 stands for not found and also ends each loop at its first match. Comparing with a space
    // after the code keeps 01 from matching a row titled "011".
    int row = -1;
    int column = -1;
    // A row title may carry a name after its code ("01 黑色").
    for (int r = 1; r < table->rowCount() && row < 0; ++r)
        if (titled(r, 0) == rowTitle || titled(r, 0).startsWith(rowTitle + u' '))
            row = r;
    for (int c = 1; c < table->columnCount() && column < 0; ++c)
        if (titled(0, c) == columnTitle)
            column = c;
    if (row < 0 || column < 0) {
        ADD_FAILURE() << grid.toString().toStdString() << " has no cell " << rowTitle.toStdString() << "/"
                      << columnTitle.toStdString();
        return;
    }
    const QModelIndex cell = table->model()->index(row, column);
    table->scrollTo(cell);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    QLineEdit* editor = nullptr;
    // The open editor is a child of the viewport. Hidden line edits are passed over, as they are
    // not the one just opened.
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            editor = open;
    if (!editor) {
        ADD_FAILURE() << "the cell " << rowTitle.toStdString() << "/" << columnTitle.toStdString()
                      << " opens no editor";
        return;
    }
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // processEvents alone may leave objects released with deleteLater alive; removing the closed
    // editor now keeps the next call from finding it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Moves with the arrow keys, so the list's handlers run for each item passed: from index 1 to 4
// takes three Down keys.
void chooseItem(QWidget* root, QStringView name, const QString& text)
{
    auto* list = kv::widgetByName<QComboBox>(root, name);
    if (!list)
        return;
    const int wanted = list->findText(text);
    if (wanted < 0) {
        ADD_FAILURE() << name.toString().toStdString() << " offers no " << text.toStdString();
        return;
    }
    list->setFocus();
    while (list->currentIndex() != wanted) {
        const int before = list->currentIndex();
        QTest::keyClick(list, before < wanted ? Qt::Key_Down : Qt::Key_Up);
        // A list that ignores the key would otherwise keep this loop running forever.
        if (list->currentIndex() == before) {
            ADD_FAILURE() << name.toString().toStdString() << " does not move to " << text.toStdString();
            return;
        }
    }
}

namespace {

// The picker's rows are listed by its show or by a query; a picker that lists nothing within about
// two seconds is cancelled.
void pickListedRow(QWidget* picker, const QString& codeField, const QString& code, bool queried, int waits)
{
    auto* list = kv::widgetByName<kv::DataGrid>(picker, u"DBGridEh1");
    // A picker still loading its first list (its count not shown yet) is let finish first: the rows of
    // a query typed meanwhile would be replaced by that list before 确定.
    const auto* count = picker->findChild<QLabel*>(QStringLiteral("lblCount"));
    if (count && count->text().isEmpty() && !queried && waits <= 200) {
        // Returning to the event loop lets the picker go on loading. With the picker as context,
        // the timer is dropped if the picker is destroyed first.
        QTimer::singleShot(
            10, picker, [picker, codeField, code, waits] { pickListedRow(picker, codeField, code, false, waits + 1); });
        return;
    }
    if (list->rowCount() == 0) {
        // waits runs on through loading and query together, so both share one limit of about 200
        // turns of 10 ms.
        if (waits > 200) {
            ADD_FAILURE() << "the picker lists nothing for " << code.toStdString();
            clickCaption(picker, QStringLiteral("取消"));
            return;
        }
        // A picker that lists nothing until asked is asked for the code.
        if (!queried) {
            typeKeys(picker, u"edtsp", code);
            clickCaption(picker, QStringLiteral("查询"));
        }
        // Passing true for queried keeps later turns from sending the query again and skips the
        // wait for the count.
        QTimer::singleShot(
            10, picker, [picker, codeField, code, waits] { pickListedRow(picker, codeField, code, true, waits + 1); });
        return;
    }
    if (doubleClickPickerRow(picker, codeField, code)) {
        clickCaption(picker, QStringLiteral("确定"));
        return;
    }
    // Rows are there but not the wanted one. Cancelling ends the picker, so the code that opened
    // it can continue.
    ADD_FAILURE() << "the picker lists no " << code.toStdString();
    clickCaption(picker, QStringLiteral("取消"));
}

} // namespace

namespace {

// Tests the condition first and then every 10 ms. Either act runs once, or after about three
// seconds the dialog is closed with a failure.
void whenReadyAfter(QWidget* dialog, std::function<bool()> ready, std::function<void()> act, int waits)
{
    if (ready()) {
        act();
        return;
    }
    if (waits > 300) {
        ADD_FAILURE() << "the dialog did not get ready";
        dialog->close();
        return;
    }
    // The functions are moved from turn to turn instead of copied, which is why the lambda is
    // mutable.
    QTimer::singleShot(10, dialog, [dialog, ready = std::move(ready), act = std::move(act), waits]() mutable {
        whenReadyAfter(dialog, std::move(ready), std::move(act), waits + 1);
    });
}

} // namespace

// Can return before act has run, so whatever the two functions refer to has to live as long as the
// dialog may wait.
void whenReady(QWidget* dialog, std::function<bool()> ready, std::function<void()> act)
{
    whenReadyAfter(dialog, std::move(ready), std::move(act), 0);
}

// Like whenReady, this can return before the row is chosen; the rest happens in the picker's event
// loop.
void pickRow(QWidget* picker, const QString& codeField, const QString& code)
{
    pickListedRow(picker, codeField, code, false, 0);
}

// Matches the object name at any depth below form; null when there is none.
kv::DataSet* dataSet(QObject* form, const char* name) { return form->findChild<kv::DataSet*>(QString::fromUtf8(name)); }

// One string per row, with the cells joined by colons and a null shown as a dash: 1, null, a gives
// 1:-:a.
QStringList column(TestServer& server, const QString& sql)
{
    const kv::RecordSet rows = query(*server.connect(), sql);
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << (rows.isNull(r, c) ? QStringLiteral("-") : rows.textAt(r, c));
        values << cells.join(u':');
    }
    return values;
}

// The texts keep their logged quotes and escapes, unlike those of sentFirstArgs. Logins are left
// out, and a call without arguments gives an empty entry, so the count matches the calls.
QStringList sentTexts(const TestServer& server, const QString& method)
{
    QStringList texts;
    for (const LoggedCall& call : withoutLogins(loggedCalls(server)))
        if (call.method == method)
            texts << (call.args.isEmpty() ? QString() : call.args.first());
    return texts;
}

// Reads from the current program folder and decodes GBK. A log that cannot be opened gives the
// same empty text as an empty one.
QString errorLog()
{
    QFile file(kv::programFile(u"error.log"));
    return file.open(QIODevice::ReadOnly) ? kv::fromGbk(file.readAll()) : QString();
}

} // namespace kvtest::FormSteps
