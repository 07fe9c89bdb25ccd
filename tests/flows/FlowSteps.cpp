/*
 * Supplies the steps from which the flow tests are built: opening windows, pressing captions,
 * answering dialogs, entering lines and reading results from the screen or the database. The steps
 * share the session created by start(), so it has to run first. Where a press raises a modal
 * dialog, the answer is registered beforehand, because control returns only after the dialog has
 * closed. Stock readings, bookings and their differences use the same product, colour and size
 * keys, so tests can compare them directly.
 */
#include "FlowSteps.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ModuleLibrary.h"
#include "kv/widgets/DataGrid.h"

namespace flows {

void Flow::start() { session = std::make_unique<kvtest::ClientSession>(adminSession()); }

// The session's MDI children are searched before the list of all forms, and hidden windows are
// passed over in both. Returns null if nothing visible has the name.
kv::Form* Flow::openWindow(const char* name)
{
    for (kv::Form* child : session->mdiChildren())
        if (child->objectName() == QLatin1String(name) && child->isVisible())
            return child;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && form->isVisible())
            return form;
    return nullptr;
}

// A window that is already open is reused with whatever state it has. Otherwise the module is
// loaded before its form is created by class name.
kv::Form* Flow::window(const char* module, const char* name, const char* className)
{
    if (kv::Form* open = openWindow(name))
        return open;
    session->loadModule(QString::fromLatin1(module));
    return session->openForm(QString::fromLatin1(className));
}

// Handles the events posted by the click, so that what they cause is in place when the next step
// looks for it.
void Flow::press(QWidget* window, const char* caption)
{
    clickCaption(window, s(caption));
    QCoreApplication::processEvents();
}

// The answer is queued before the press, which would otherwise meet a question with no reply
// ready. It covers one question only.
void Flow::pressAndConfirm(QWidget* window, const char* caption, const char* question)
{
    session->dialogs().answer(kv::mrYes, s(question));
    press(window, caption);
}

void Flow::pick(QWidget* window, const char16_t* edit, const char* picker, const char* codeField, const QString& code)
{
    const QString field = QString::fromLatin1(codeField);
    // The field and the code are copied into the handler, which runs later, when the edit button
    // has opened the picker.
    session->dialogs().onModal(QString::fromLatin1(picker), [field, code](QWidget* dlg) { pickRow(dlg, field, code); });
    clickEditButton(window, edit);
    QCoreApplication::processEvents();
}

void Flow::scan(kv::Form* window, const QStringList& codes)
{
    clickTab(window, s("条码输入"));
    // Codes are entered one by one and repeats are kept, so a code listed twice is scanned twice.
    for (const QString& code : codes) {
        typeKeys(window, u"edttm", code);
        pressKeyIn(window, u"edttm");
    }
}

void Flow::enterLines(kv::Form* window, const QString& product, const Stock& quantities, const char* matrix)
{
    clickTab(window, s("明细输入"));
    typeKeys(window, u"cxButtonEdit1", product);
    pressKeyIn(window, u"cxButtonEdit1");
    bool shown = false;
    // The handler is registered between the two key presses because the second one opens the
    // matrix. It refers to a local flag, so it must run before this method returns.
    session->dialogs().onModal(QString::fromLatin1(matrix), [&shown, quantities](QWidget* dialog) {
        shown = true;
        for (auto it = quantities.begin(); it != quantities.end(); ++it) {
            // The key must have two parts: 01|M is split into colour 01 and size M. A key that
            // begins with the product would put the product in the colour's place.
            const QStringList cell = it.key().split(u'|');
            typeInCell(dialog, u"StringGrid1", cell.value(0), cell.value(1), QString::number(it.value()));
        }
        clickCaption(dialog, QStringLiteral("确定"));
    });
    pressKeyIn(window, u"cxButtonEdit2");
    // The failure is recorded but the step returns normally, so the caller's later checks still
    // run.
    EXPECT_TRUE(shown) << "no size matrix for " << product.toStdString();
}

QString Flow::shownNumber(kv::Form* window, const char16_t* edit)
{
    return kv::widgetByName<QLineEdit>(window, edit)->text().trimmed();
}

void Flow::answerDate(const char* dialog)
{
    session->dialogs().onModal(QString::fromLatin1(dialog),
                               [](QWidget* dlg) { clickCaption(dlg, QStringLiteral("确定")); });
}

Stock Flow::stockShown(const QString& warehouse)
{
    kv::Form* stat = window("WarehouseModule", "StorageStat", "TStorageStat");
    pick(stat, u"cxButtonEdit4", "TStorageSel", "storageID", warehouse);
    // Both splits must be on, since the keys need colour and size. A box already ticked is left
    // alone, because a click would clear it.
    for (const char* split : {"颜色", "尺码"}) {
        QAbstractButton* box = buttonByCaption(stat, s(split));
        EXPECT_TRUE(box) << split;
        if (box && !box->isChecked())
            clickCaption(stat, s(split));
    }
    press(stat, "统计");
    Stock shown;
    const kv::DataGrid* grid = nullptr;
    // The loop does not stop at the first hit, so of several visible grids the last one found is
    // read.
    for (kv::DataGrid* level : kv::widgetByName(stat, u"cxGrid1")->findChildren<kv::DataGrid*>())
        if (level->isVisible())
            grid = level;
    EXPECT_TRUE(grid);
    if (grid) {
        const int product = grid->columnOfField(QStringLiteral("ProductID"));
        const int colour = grid->columnOfField(QStringLiteral("SpProperty1"));
        const int size = grid->columnOfField(QStringLiteral("SpProperty2"));
        const int quantity = grid->columnOfField(QStringLiteral("SL"));
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QString key = QStringList{grid->cellText(r, product).trimmed(), grid->cellText(r, colour).trimmed(),
                                            grid->cellText(r, size).trimmed()}
                                    .join(u'|');
            // Rows with the same key are added up. The shown text is parsed as a number and
            // rounded, and text that is no number counts as 0.
            shown[key] += qRound(grid->cellText(r, quantity).toDouble());
        }
    }
    // Pressed only after the cells have been read, because the grid belongs to this window.
    press(stat, "退出");
    return shown;
}

// Gives the net quantity booked by one document in one warehouse. A row A26001:01:M:-2 becomes the
// key A26001|01|M with the value -2; a document without rows there gives an empty map.
Stock Flow::booked(const QString& number, const QString& warehouse)
{
    Stock rows;
    for (const QString& row :
         column(session->server(), QStringLiteral("select ProductID, SpProperty1, SpProperty2, cast(sum(SL) as int) "
                                                  "from CKJXCMX where DJBH = '%1' and CKDM = '%2' group by ProductID, "
                                                  "SpProperty1, SpProperty2")
                                       .arg(number, warehouse))) {
        const QStringList cells = row.split(u':');
        rows[cells.mid(0, 3).join(u'|')] = cells.value(3).toInt();
    }
    return rows;
}

// Unchanged entries are left out. With 5 before and 3 after the result is -2; an entry that
// appears with 2 gives 2, since a missing one counts as 0. The second loop covers entries that
// vanished: 5 before and none after gives -5.
Stock Flow::change(const Stock& before, const Stock& after)
{
    Stock moved;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (it.value() != before.value(it.key()))
            moved[it.key()] = it.value() - before.value(it.key());
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key()) && it.value() != 0)
            moved[it.key()] = -it.value();
    return moved;
}

// Gives one text per line, such as A26001:01:M:2, in line order, so callers can compare with a
// fixed list.
QStringList Flow::linesOf(const char* table, const QString& number)
{
    return column(session->server(),
                  QStringLiteral("select ProductID, SpProperty1, SpProperty2, cast(SL as int) from %1 "
                                 "where DJBH = '%2' order by SPXH")
                      .arg(QString::fromLatin1(table), number));
}

// Returns the first row only. Without a row the result is an empty string, so a comparison in the
// caller fails instead of reading out of range.
QString Flow::db(const QString& sql) { return column(session->server(), sql).value(0); }

} // namespace flows
