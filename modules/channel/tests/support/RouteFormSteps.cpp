/*
 * Gives the channel tests small steps on a form: a session for a chosen operator, the header and
 * line sets found by object name, and a document's totals from two sides. shownTotals reads what
 * the form displays and documentTotals asks the server, both in the order DFJE, DFBZJE, so the two
 * lists can be compared. field reads the header's current record, so moveTo goes first when a
 * certain document is meant.
 */
#include "RouteFormSteps.h"

#include <QLineEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"

namespace routesteps {

QString s(const char* text) { return QString::fromUtf8(text); }

std::unique_ptr<kvtest::ClientSession> channelSession(const QString& operatorCode)
{
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    session->logInAgain(operatorCode, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ChannelModule"));
    return session;
}

kv::DataSet* header(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_main")); }
kv::DataSet* lines(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_delta")); }
QToolButton* button(kv::Form* form, const char16_t* name) { return kv::widgetByName<QToolButton>(form, name); }
QString field(kv::Form* form, const char* name) { return header(form)->fieldByName(name).asString().trimmed(); }

bool moveTo(kv::Form* form, const QString& number)
{
    auto* list = kv::widgetByName<kv::DataGrid>(form, u"cxGrid2");
    for (int r = 0; r < list->rowCount(); ++r) {
        // Making the row current brings its document into the header set, which the check then
        // reads. Without a match the last row stays current.
        list->setCurrentRow(r);
        if (field(form, "DJBH") == number)
            return true;
    }
    return false;
}

QStringList shownTotals(kv::Form* form)
{
    return {kv::widgetByName<QLineEdit>(form, u"edtDFJE")->text(),
            kv::widgetByName<QLineEdit>(form, u"edtDFBZJE")->text()};
}

QStringList documentTotals(kvtest::ClientSession& session, const QString& linesTable, const QString& number)
{
    QStringList totals;
    const QString sums =
        one(session, QStringLiteral("select sum(DFJE), sum(DFBZJE) from %1 where DJBH = '%2'").arg(linesTable, number));
    // Both sums arrive as one text parted by a colon: 12.5:3 becomes 12.50 and 3.00. An empty part
    // converts to 0 and gives 0.00.
    for (const QString& sum : sums.split(u':'))
        totals << QString::number(sum.toDouble(), 'f', 2);
    return totals;
}

QString one(kvtest::ClientSession& session, const QString& sql)
{
    return kvtest::FormSteps::column(session.server(), sql).value(0);
}

} // namespace routesteps
