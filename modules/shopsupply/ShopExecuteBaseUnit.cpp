/*
 * Gives the shop's execution dialogs their common work: finding the source lines that are still
 * open, numbering the new document and filling its header, and clearing up on closing. HandOver is
 * the dialog's own copy of the values, while ExecHandOver is shared by the dialogs, so its source
 * fields are emptied when one closes.
 */
#include "ShopExecuteBaseUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"

#include "TerminalBaseUnit.h"

namespace {

kv::ExecuteKind withLines(kv::ExecuteKind kind)
{
    kind.methodsFirst = true;
    kind.lineFields = {QStringLiteral("SPXH"),        QStringLiteral("ProductID"), QStringLiteral("SpProperty1"),
                       QStringLiteral("SpProperty2"), QStringLiteral("BZJ"),       QStringLiteral("DJ"),
                       QStringLiteral("ZK"),          QStringLiteral("Remark")};
    kind.lineAmounts = {{QStringLiteral("JE"), QStringLiteral("DJ")}, {QStringLiteral("BZJE"), QStringLiteral("BZJ")}};
    return kind;
}

} // namespace

TShopExecuteBase::TShopExecuteBase(kv::ExecuteKind kind) : kv::TExecuteBase<TTerminalBase>(withLines(std::move(kind)))
{
}

TShopExecuteBase::~TShopExecuteBase() = default;

// quantities is spliced in straight before A.SpProperty1, so a non-empty text must end with a
// comma. A line with SL 10 and 4 done is listed, one with 10 done is not; a NULL done column lists
// the line whatever its SL.
void TShopExecuteBase::loadList(const QString& quantities, const std::function<void()>& addFields)
{
    const QString& done = kind().doneColumn;
    kv::ExecuteBaseForm::loadList(
        QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,") + quantities
            + QStringLiteral(" A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                             "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
            + SourceLinesTable
            + QStringLiteral(" A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on "
                             "A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where "
                             "A.djbh=")
            + quotedSql(SourceNumber) + QStringLiteral(" and ((IsNull(A.SL,0)>IsNull(A.") + done
            + QStringLiteral(",0)) or (A.") + done + QStringLiteral(" IS NULL))"),
        addFields);
}

void TShopExecuteBase::beforeMark()
{
    // A number already held is kept, so a repeated attempt draws no second one.
    if (NewNumber.trimmed().isEmpty())
        NewNumber = CallGetOutNumber(numberKey());
}

void TShopExecuteBase::writeHeader(kv::DataSet& header, const QString& today)
{
    header.fieldByName(u"djbh").setString(NewNumber.trimmed());
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"QDDM").setString(HandOver.QDDM);
    header.fieldByName(u"zdr").setString(HandOver.ZDR);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"DM1").setString(HandOver.DM1);
    header.fieldByName(u"DM2").setString(HandOver.DM2);
    header.fieldByName(u"spare5").setFloat(double(HandOver.ZK));
    header.fieldByName(u"Remark").setString(HandOver.Remark);
}

void TShopExecuteBase::targetShown(TTerminalBase& window) { window.toolbarRefresh(); }

void TShopExecuteBase::doClose(kv::CloseAction& action)
{
    // OpenShopExecute closes the earlier dialog before it fills ExecHandOver; in the reverse order
    // these lines would empty the new source's values.
    ExecHandOver.SourceNumber.clear();
    ExecHandOver.SourceOrderID.clear();
    ExecHandOver.SourceKind.clear();
    ExecHandOver.NoticeView.clear();
    action = kv::CloseAction::Free;
}
