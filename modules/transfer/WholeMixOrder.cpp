/*
 * Moves the current order of a header set through its states: checked, stopped, executed or
 * deleted. Each step takes the order number from the current row and sends its change to the
 * server before it touches that row, so a refusal leaves the loaded row as it was. The row is then
 * changed to match and that one change accepted, so it does not stay pending for a later save.
 * Callers keep the header on the order concerned during the whole call, because the number and the
 * row to mark are both read from the current position.
 */
#include "WholeMixOrder.h"

#include <QDate>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"

#include "TransferFormUnit.h"
#include "TransferHelpers_p.h"

namespace wholemix {

namespace {

// An empty result stands for a closed set, a set without rows or a blank DJBH; the state steps
// take it as nothing to do and return false without a message.
QString numberOf(kv::DataSet& header)
{
    if (!header.isActive() || header.isEmpty())
        return {};
    return header.fieldByName(u"DJBH").asString().trimmed();
}

} // namespace

kv::DocumentKind orderKind(const QString& formName, const QString& caption, const QString& rightsPrefix)
{
    return transferKind(formName, caption, QStringLiteral("WholeMixNotList"), QStringLiteral("WholeMixNotListMX"),
                        QStringLiteral("WM"), QStringLiteral("01508"), rightsPrefix);
}

bool refusedChecked(const QString& number)
{
    if (CallCheckOperationState(number, QStringLiteral("Checked"), QStringLiteral("WholeMixNotList"))) {
        errorBox(QStringLiteral("该单据已审核，操作取消！"));
        return true;
    }
    return false;
}

void markLocally(kv::DataSet& header, const char* flag, const char* person, const char* time, const QString& user)
{
    // The bookmark names the one row to accept; other edited rows in the set keep their pending
    // changes.
    const kv::Bookmark row = header.bookmark();
    header.edit();
    header.fieldByName(flag).setString(QStringLiteral("1"));
    header.fieldByName(person).setString(user);
    // Only the server's date is used, so the time part is midnight.
    header.fieldByName(time).setDateTime(QDateTime(GetServerDate(), QTime(0, 0)));
    header.post();
    header.acceptChanges({row});
}

bool setState(kv::DataSet& header, StateStep step, const QString& user)
{
    const QString number = numberOf(header);
    const bool check = step == StateStep::Check;
    // The tests run left to right: without a number no question appears, and the server is asked
    // after the answer, close to the update. A checked order is refused for Stop as well as for
    // Check.
    if (number.isEmpty()
        || !confirmed(check ? QStringLiteral("当前正在进行单据发出操作，请确认是否继续！")
                            : QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"))
        || refusedChecked(number))
        return false;
    const QString statement =
        check ? QStringLiteral("update WholeMixNotList set Checked=1,Checker=%1,CheckTime=%2 Where DJBH=%3")
              : QStringLiteral("update WholeMixNotList set stop=1,stoper=%1,Stoptime=%2 where djbh=%3");
    // The three values go in with one arg call, so a "%2" inside the user name is not taken for a
    // placeholder.
    if (!CallUpDateTableSTR(statement.arg(quotedSql(user), quotedSql(today()), quotedSql(number)),
                            QStringLiteral("0"))) {
        errorBox(check ? QStringLiteral("审核未被服务器接受！") : QStringLiteral("终止未被服务器接受！"));
        return false;
    }
    if (check)
        markLocally(header, "Checked", "Checker", "CheckTime", user);
    else
        markLocally(header, "Stop", "Stoper", "StopTime", user);
    return true;
}

bool execute(kv::DataSet& header, const QString& user)
{
    const QString number = numberOf(header);
    if (number.isEmpty())
        return false;
    if (!CallWholeMixOrdExe(number, user)) {
        // An order with nothing to send makes no notice: say so.
        kv::DataSet lines;
        OpenServerQuery(QStringLiteral("select count(*) as n from WholeMixNotListMX where DJBH=") + quotedSql(number)
                            + QStringLiteral(" and IsNull(SL,0)<>0"),
                        QString(), lines);
        // Null quantities count as zero: lines with 0 and null give n = 0 and the message, while a
        // single line of 5 gives n = 1 and no message from here.
        if (lines.fieldByName(u"n").asInteger() == 0)
            errorBox(QStringLiteral("单据") + number + QStringLiteral("没有数量不为零的明细，不能执行！"));
        return false;
    }
    CallUpDateTableSTR(QStringLiteral("update WholeMixNotList set Executed=1,Executer=%1,ExecuteTime=%2 Where DJBH=%3")
                           .arg(quotedSql(user), quotedSql(today()), quotedSql(number)),
                       QStringLiteral("0"));
    markLocally(header, "Executed", "Executer", "ExecuteTime", user);
    return true;
}

bool deleteOrder(kv::DataSet& header)
{
    const QString number = numberOf(header);
    if (number.isEmpty() || refusedChecked(number)
        || !confirmed(QStringLiteral("当前终端配货单将被删除，请确认是否继续")))
        return false;
    const QString quoted = quotedSql(number);
    bool deleted = false;
    ShowWaitMessage(QStringLiteral("请稍等"));
    // An exception is turned into deleted = false, so the wait message is cleared below on either
    // outcome and the failure is reported in one place.
    try {
        deleted = CallUpDateTableSTR(
            QStringLiteral("delete from WholeMixNotListMX where rtrim(djbh)=%1 delete from PH_PeihuoProductlist "
                           "where rtrim(djbh)=%1 delete from WholeMixNotList where rtrim(djbh)=%1")
                .arg(quoted),
            QStringLiteral("0"));
    } catch (const std::exception&) {
        deleted = false;
    }
    ShowWaitMessage(QString());
    if (!deleted) {
        errorBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"));
        return false;
    }
    // Taken before deleteRecord, after which the current position no longer names the deleted row.
    const kv::Bookmark row = header.bookmark();
    header.deleteRecord();
    header.acceptChanges({row});
    return true;
}

} // namespace wholemix
