/*
 * Holds the message boxes and server steps that the settlement bills share. checkBill and
 * deleteBill work alike: the server statement goes first, and only when it is accepted does the
 * local header row follow and get marked saved, so the list does not run ahead of the server.
 */
#include "BillSteps.h"

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"

namespace settlement {

const char* const ConnectionError = "远程数据连接错误！";

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

void hint(const QString& text)
{
    kv::messageBox(text, QStringLiteral("提示"), kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

// Asks the server and not the local row, so a check made from another workstation since the list
// was loaded is noticed.
bool refusedAsChecked(const QString& number, const QString& table)
{
    if (!CallCheckOperationState(number, QStringLiteral("Checked"), table))
        return false;
    errorBox(QStringLiteral("该单据已审核，操作取消！"));
    return true;
}

bool checkBill(kv::DataSet& header, const QString& table, const QString& user)
{
    const QString number = header.fieldByName(u"DJBH").asString().trimmed();
    const QString today = ShortDateText(GetServerDate());
    const QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set Checked='1', Checker=")
                        + quotedSql(user) + QStringLiteral(",CheckTime=") + quotedSql(today)
                        + QStringLiteral(" Where DJBH=") + quotedSql(number);
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
        return false;
    }
    // The bookmark limits acceptChanges to this row; without that call the three values would stay
    // pending and be sent again by a later save.
    const kv::Bookmark row = header.bookmark();
    header.edit();
    header.fieldByName(u"Checked").setString(QStringLiteral("1"));
    header.fieldByName(u"Checker").setString(user);
    header.fieldByName(u"CheckTime").setString(today);
    header.post();
    header.acceptChanges({row});
    return true;
}

bool deleteBill(kv::DataSet& header, kv::DataSet& lines, const QString& statement)
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool deleted = false;
    // The wait message is cleared on both ways out, and before the exception travels on.
    try {
        deleted = CallUpDateTableSTR(statement, QStringLiteral("0"));
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    if (!deleted) {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        return false;
    }
    const kv::Bookmark row = header.bookmark();
    // The lines belong to the bill about to vanish, so they close before the header moves to
    // another row.
    lines.close();
    header.deleteRecord();
    header.acceptChanges({row});
    return true;
}

// A BillCount of 7 gives a bound seven days before the server date. An inactive information set
// counts as 0, which leaves the bills from the server date on.
QString billCountCondition(kv::DataSet& information)
{
    const int days = information.isActive() ? information.fieldByName(u"BillCount").asInteger() : 0;
    const QString from = quotedSql(ShortDateText(GetServerDate().addDays(-days)));
    return QStringLiteral(" djrq >=") + from + (days == 0 ? QStringLiteral(" ") : QString());
}

} // namespace settlement
