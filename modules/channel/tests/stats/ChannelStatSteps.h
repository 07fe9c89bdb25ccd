#pragma once

// What the channel statistics tests share: a session of the demo company with the channel module, and a
// statistics window of it with its pickers, dates, runs and the statements they sent.
#include <memory>

#include <QDate>
#include <QDateEdit>
#include <QString>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"

namespace channelstats {

inline QString s(const char* text) { return QString::fromUtf8(text); }

// The statistics month of the demo's RS8A and RS8B.
inline const QDate kFrom(2024, 1, 1);
inline const QDate kTo(2024, 1, 31);

inline std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString())
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    if (!user.isEmpty())
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ChannelModule"));
    return session;
}

class StatForm {
public:
    StatForm(kvtest::ClientSession& client, const char* formClass) : session(client)
    {
        form = session.openForm(s(formClass));
    }
    // The dealer or shop code chosen in the picker of the box.
    void pickCustomer(const char* box, const char* code)
    {
        const QString c = s(code);
        session.dialogs().onModal(QStringLiteral("TCustomerSel"),
                                  [c](QWidget* dlg) { kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), c); });
        kvtest::FormSteps::clickEditButton(form, s(box));
    }
    void setDates(const QDate& from, const QDate& to)
    {
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(from);
        kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(to);
    }
    void month() { setDates(kFrom, kTo); }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    // The last statement sent that begins with head, and how many were.
    QString sent(const QString& head) const
    {
        return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), head);
    }
    int sentCount(const QString& head) const
    {
        int n = 0;
        for (const QString& t : kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")))
            n += t.startsWith(head) ? 1 : 0;
        return n;
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
};

// The first value of a direct query of the server's database, as a number.
inline double direct(kvtest::ClientSession& session, const QString& sql)
{
    return kvtest::FormSteps::column(session.server(), sql).value(0).toDouble();
}

} // namespace channelstats
