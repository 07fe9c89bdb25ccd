#pragma once

// Steps of the wholesale form tests: sessions of the demo company, the order form, the wholesaler
// picked in its picker, scans, the lines as text and the statements sent.
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/RecordedVoices.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace wholesalesteps {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

// A session on the demo company changed by the statements, logged in as ADMIN or as the wholesale
// operator W001 (password 1234).
inline std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    return session;
}

inline kv::Form* openOrder(kvtest::ClientSession& session)
{
    session.loadModule(QStringLiteral("WholesaleModule"));
    return session.openForm(QStringLiteral("TWholeSalePeihuoAppList"));
}

inline QString field(QObject* form, const char* set, const char16_t* name)
{
    return dataSet(form, set)->fieldByName(name).asString().trimmed();
}

// Moves the list to the order whose Remark names the demo state.
inline bool moveTo(kv::Form* form, const QString& remark)
{
    kv::DataSet* main = dataSet(form, "Cds_Main");
    for (int r = 0; r < main->recordCount(); ++r) {
        main->setRecNo(r);
        if (main->fieldByName(u"Remark").asString() == remark)
            return true;
    }
    return false;
}

// 新增, then the wholesaler chosen in its picker by a double click on its row and "确定".
inline void newOrder(kvtest::ClientSession& session, kv::Form* form, const QString& wholesaler)
{
    clickCaption(form, s("新增"));
    session.dialogs().onModal(QStringLiteral("TCustomerSel"),
                              [wholesaler](QWidget* dlg) { pickRow(dlg, QStringLiteral("CustomerID"), wholesaler); });
    clickEditButton(form, u"RZ12");
}

// The order form opened, a new order of that wholesaler and its barcode page switched on.
inline kv::Form* newOrderOnScanPage(kvtest::ClientSession& session, const QString& wholesaler)
{
    kv::Form* form = openOrder(session);
    newOrder(session, form, wholesaler);
    clickTab(form, s("条码输入"));
    kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
    return form;
}

inline void scan(kv::Form* form, const QString& code)
{
    auto* box = kv::widgetByName<QLineEdit>(form, u"edttm");
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
}

// Every line as "SPXH|ProductID|colour|size|SL", sorted.
inline QString lineRows(kv::Form* form)
{
    QStringList rows;
    kv::DataSet* lines = dataSet(form, "Cds_Delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        const auto v = [&](const char16_t* f) {
            return lines->displayTextAt(r, lines->fieldByName(f).index()).trimmed();
        };
        rows << QStringList{v(u"SPXH"), v(u"ProductID"), v(u"SpProperty1"), v(u"SpProperty2"), v(u"SL")}.join(u'|');
    }
    rows.sort();
    return rows.join(u',');
}

// Opens the editor of the line grid's last row in the column of that title by a click and a double
// click, as a user does; null when the cell opens none.
inline QLineEdit* openLineEditor(kv::Form* form, const QString& columnTitle)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1");
    int column = -1;
    for (int c = 0; c < grid->columnCount() && column < 0; ++c)
        if (grid->columnTitle(c) == columnTitle)
            column = c;
    if (column < 0 || grid->viewRowCount() == 0) {
        ADD_FAILURE() << "the line grid has no column " << columnTitle.toStdString() << " or no row";
        return nullptr;
    }
    const QModelIndex cell = grid->model()->index(grid->viewRowCount() - 1, grid->viewColumnOf(column));
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
        if (open->isVisible())
            return open;
    return nullptr;
}

// Types the text (through the input method) into the last line's cell of that column and presses Enter.
inline void typeInLine(kv::Form* form, const QString& columnTitle, const QString& text)
{
    QLineEdit* editor = openLineEditor(form, columnTitle);
    if (!editor) {
        ADD_FAILURE() << "the column " << columnTitle.toStdString() << " opens no editor";
        return;
    }
    editor->selectAll();
    // Chinese comes as the input method commits it.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(editor, &typed);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

inline QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

inline QString lastUpdate(const kvtest::TestServer& server)
{
    const QStringList texts = kvtest::sentFirstArgs(server, QStringLiteral("UpDateTableSTR"));
    return texts.isEmpty() ? QString() : texts.last();
}

// The open window of that component name, else the form the module opens for the class.
inline kv::Form* formOf(kvtest::ClientSession& session, const char* className, const char* name)
{
    session.loadModule(QStringLiteral("WholesaleModule"));
    for (kv::Form* child : session.mdiChildren())
        if (child->objectName() == QLatin1String(name))
            return child;
    return session.openForm(QString::fromLatin1(className));
}

inline bool moveToNumber(kv::Form* form, const QString& number)
{
    kv::DataSet* main = dataSet(form, "Cds_Main");
    for (int r = 0; r < main->recordCount(); ++r) {
        main->setRecNo(r);
        if (main->fieldByName(u"DJBH").asString().trimmed() == number)
            return true;
    }
    return false;
}

// The shown windows of that component name (the execution dialogs).
inline QList<kv::Form*> shownForms(const char* name)
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && form->isVisible())
            open << form;
    return open;
}

// Presses "执行" on that document of the form and returns the dialog of that name it opened.
inline kv::Form* executeOn(kv::Form* source, const QString& number, const char* dialog)
{
    if (!moveToNumber(source, number)) {
        ADD_FAILURE() << "no document " << number.toStdString();
        return nullptr;
    }
    clickCaption(source, s("执行"));
    QCoreApplication::processEvents();
    return shownForms(dialog).value(0);
}

// A double click on the row of an execution dialog's list.
inline void doubleClickRow(kv::Form* dialog, int row)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(dialog, u"cxGrid1DBTableView1");
    const QModelIndex index = grid->model()->index(row, 1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

inline void chooseMethod(kv::Form* dialog, const char* method) { kv::setEditText(dialog, u"cxComboBox1", s(method)); }

// The rows of a set, the fields ("A|B") joined by ":".
inline QStringList rowsOf(kv::DataSet* set, const QString& fields)
{
    QStringList rows;
    for (int r = 0; set && set->isActive() && r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : fields.split(u'|')) {
            const QVariant v = set->valueAt(r, set->fieldByName(f).index());
            cells << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble()) : v.toString().trimmed());
        }
        rows << cells.join(u':');
    }
    return rows;
}

using kvtest::RecordedVoices;

} // namespace wholesalesteps
