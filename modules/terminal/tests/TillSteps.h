#pragma once

// What the terminal bill tests share: the demo company's session of an operator and a bill window
// driven as its user drives it.
#include <memory>

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QString>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/BarcodeScan.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace till {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

// The demo company changed by the statements (and the fixtures, raw SQL such as triggers), the operator
// logged in: ADMIN (managing every warehouse), or the terminal operators with 1234: T001 (managing TK01),
// T002 (TK01, TK07, TK08) or T003 (none).
inline std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {},
                                                           const QStringList& fixtures = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession(fixtures));
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    return session;
}

class Bill {
public:
    explicit Bill(kvtest::ClientSession& s, const QString& formClass = QStringLiteral("TPOSConsignment")) : session(s)
    {
        session.loadModule(QStringLiteral("TillSales"));
        form = session.openForm(formClass);
        main = dataSet(form, "CDS_main");
        lines = dataSet(form, "CDS_delta");
    }

    QStringList listed() const
    {
        QStringList numbers;
        auto* list = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        for (int r = 0; r < list->rowCount(); ++r)
            numbers << list->cellText(r, list->columnOfField(QStringLiteral("DJBH"))).trimmed();
        return numbers;
    }
    void choose(const QString& number) { clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number); }
    QString number() const { return main->fieldByName(u"DJBH").asString().trimmed(); }

    // A new bill of the shop chosen in the shop picker, barcode entry on with both voices.
    void newBill(const QString& shop)
    {
        clickCaption(form, s("新增"));
        session.dialogs().onModal(QStringLiteral("TCustomerSel"), [shop](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), shop);
        });
        clickEditButton(form, u"RZ12");
        kv::widgetByName<QCheckBox>(form, u"CheckBox3")->click();
        kv::widgetByName<QCheckBox>(form, u"CheckBox1")->setChecked(true);
        kv::widgetByName<QCheckBox>(form, u"CheckBox2")->setChecked(true);
    }
    QString scan(const QString& code, bool shows = false)
    {
        return kvtest::scanBarcode(session.dialogs(), form, code, shows);
    }
    // Accepts with that date in the date dialog (OK pressed; a refused date keeps it open, then cancelled).
    void accept(const QDate& date, bool refused = false)
    {
        session.dialogs().onModal(QStringLiteral("TSelectDateForm"), [date, refused, this](QWidget* dlg) {
            dlg->findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(date);
            kv::clickButton(dlg, u"btnOk");
            dateDialogStayed = dlg->isVisible();
            if (refused && dlg->isVisible())
                kv::clickButton(dlg, u"btnCancel");
        });
        clickCaption(form, s("验收"));
    }
    QString line(int row, const char* fields) const
    {
        QStringList values;
        for (const QString& f : s(fields).split(u';'))
            values << lines->valueAt(row, lines->fieldByName(f).index()).toString().trimmed();
        return values.join(u':');
    }
    QString db(const QString& sql) const { return column(session.server(), sql).value(0); }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
    kv::DataSet* main = nullptr;
    kv::DataSet* lines = nullptr;
    bool dateDialogStayed = false;
};

} // namespace till
