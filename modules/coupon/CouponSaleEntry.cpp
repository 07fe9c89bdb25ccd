#include "CouponSaleEntry.h"

#include <QDateTime>

#include "kv/data/DataSet.h"
#include "kv/framework/CouSelCustomerfrmUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"

#include "TMProductTermUnit.h"

QString CouponSaleEntry::number() const { return main->fieldByName(u"DJBH").asString().trimmed(); }

bool CouponSaleEntry::amountPrinting() const { return main->fieldByName(u"JEPrintIF").asString() != u"0"; }

bool CouponSaleEntry::hasLines() const { return delta->isActive() && !delta->isEmpty(); }

bool CouponSaleEntry::holds(const QString& coupon) const
{
    if (!delta->isActive())
        return false;
    const int index = delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < delta->recordCount(); ++row)
        if (delta->valueAt(row, index).toString().trimmed().compare(coupon, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void CouponSaleEntry::appendLine(const QString& coupon, const QVariant& begin, const QVariant& end,
                                 const QVariant& amount)
{
    int highest = 0;
    const int index = delta->fieldByName(u"MXBH").index();
    for (int row = 0; row < delta->recordCount(); ++row)
        highest = std::max(highest, delta->valueAt(row, index).toInt());
    delta->append();
    delta->fieldByName(u"DJBH").setString(number());
    delta->fieldByName(u"MXBH").setInteger(highest + 1);
    if (!coupon.isEmpty())
        delta->fieldByName(u"CouponsID").setString(coupon);
    delta->fieldByName(u"BeginDate").setValue(begin);
    delta->fieldByName(u"EndDate").setValue(end);
    delta->fieldByName(u"JE").setValue(amount);
}

void CouponSaleEntry::appendCoupon(const QString& coupon, const QVariant& begin, const QVariant& end,
                                   const QVariant& amount, bool headerAmount)
{
    if (headerAmount)
        appendLine(coupon, QDateTime(GetServerDate(), QTime(0, 0)), main->fieldByName(u"EndData").value(),
                   main->fieldByName(u"JE").value());
    else
        appendLine(coupon, begin, end, amount);
    delta->post();
}

void CouponSaleEntry::addChosen(kv::DataSet& chosen, bool headerAmount)
{
    for (chosen.first(); !chosen.eof(); chosen.next()) {
        const QString coupon = chosen.fieldByName(u"CouponsID").asString().trimmed();
        if (!holds(coupon))
            appendCoupon(coupon, chosen.fieldByName(u"BeginDate").value(), chosen.fieldByName(u"EndDate").value(),
                         chosen.fieldByName(u"JE").value(), headerAmount);
    }
}

void CouponSaleEntry::addBlankLines(int count)
{
    delta->disableControls();
    for (int i = 0; i < count; ++i) {
        appendLine(QString(), main->fieldByName(u"BeginData").value(), main->fieldByName(u"EndData").value(),
                   main->fieldByName(u"JE").value());
        delta->fieldByName(u"UseState").setString(QStringLiteral("0"));
        delta->fieldByName(u"UseStateName").setString(QStringLiteral("未打印金额"));
        delta->post();
    }
    delta->enableControls();
}

void CouponSaleEntry::deleteAllLines()
{
    while (delta->isActive() && !delta->isEmpty()) {
        delta->last();
        delta->deleteRecord();
    }
}

namespace {

// The codes of a set's field, each quoted and followed by a comma.
QString quotedCodes(kv::DataSet& set, const char16_t* field)
{
    QString codes;
    if (!set.isActive())
        return codes;
    const int index = set.fieldByName(field).index();
    for (int row = 0; row < set.recordCount(); ++row)
        codes += quotedSql(set.valueAt(row, index).toString().trimmed()) + u',';
    return codes;
}

void appendLimits(kv::DataSet& limits, const QString& number, kv::DataSet& chosen, const char16_t* from,
                  const char16_t* to)
{
    for (chosen.first(); !chosen.eof(); chosen.next()) {
        limits.append();
        limits.fieldByName(u"DJBH").setString(number);
        limits.fieldByName(to).setString(chosen.fieldByName(from).asString().trimmed());
        limits.post();
    }
}

} // namespace

void CouponSaleEntry::pickDealerLimits()
{
    TCouSelCustomerfrm picker;
    picker.ExcludedCodes = quotedCodes(*wdLimit, u"UseCKDM");
    if (picker.showModal() == kv::mrOk && picker.cds_Select->recordCount() > 0)
        appendLimits(*wdLimit, number(), *picker.cds_Select, u"CustomerID", u"UseCKDM");
}

void CouponSaleEntry::pickProductLimits()
{
    TTMProductTerm picker;
    picker.ExcludedProducts = quotedCodes(*spLimit, u"ProductID");
    if (picker.showModal() == kv::mrOk && picker.cds_Select->recordCount() > 0)
        appendLimits(*spLimit, number(), *picker.cds_Select, u"ProductID", u"ProductID");
}

void CouponSaleEntry::deleteLimit(kv::DataSet& limits, bool all)
{
    if (!limits.isActive() || limits.isEmpty())
        return;
    const QString question = all ? QStringLiteral("当前记录明细将全部被删除，请确认是否继续")
                                 : QStringLiteral("当前记录选中的明细将被删除，请确认是否继续");
    if (kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) != kv::mrYes)
        return;
    if (!all) {
        limits.deleteRecord();
        return;
    }
    while (!limits.isEmpty()) {
        limits.last();
        limits.deleteRecord();
    }
}

bool FindSaleCoupon(const QString& view, const QString& coupon, const QString& dealer, kv::DataSet& rows)
{
    OpenServerQuery(QStringLiteral("select * from ") + view + QStringLiteral(" where CouponsID=") + quotedSql(coupon)
                        + QStringLiteral(" and INCKDM=") + quotedSql(dealer),
                    QString(), rows);
    return !rows.isEmpty();
}
