/*
 * Supplies the texts, the two queries and the row filling that TScopePickerBase needs to offer a
 * product's colours for a fair. FairCode and ProductCode have to be set before the candidates are
 * read, because candidateQuery puts both into its SQL.
 */
#include "FairColourSelUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"

namespace {

ScopePickerTexts colourTexts()
{
    return {QStringLiteral("FairColourSel"), QStringLiteral("颜色组选择"),
            QStringLiteral("商品颜色列表"),  QStringLiteral("GGDM"),
            QStringLiteral("颜色代码"),      QStringLiteral("GGMC"),
            QStringLiteral("颜色名称"),      QStringLiteral("不存在待选的商品颜色..."),
            QStringLiteral("确定"),          QStringLiteral("取消")};
}

} // namespace

TFairColourSel::TFairColourSel() : TScopePickerBase(colourTexts()) {}

TFairColourSel::~TFairColourSel() = default;

QString TFairColourSel::candidateQuery() const
{
    return QStringLiteral("SELECT dbo.SPGuige1.*,dbo.Guige1.GGMC FROM dbo.SPGuige1 INNER JOIN dbo.Guige1  ON "
                          "dbo.SPGuige1.GGDM = dbo.Guige1.GGDM  WHERE NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLGG1  "
                          "WHERE dbo.OrderClassGLGG1.GGDM=dbo.SPGuige1.GGDM  AND "
                          "dbo.OrderClassGLGG1.ProductID=DBO.SPGuige1.SPDM  AND dbo.OrderClassGLGG1.LBDM=%1)  AND "
                          "dbo.SPGuige1.SPDM=%2")
        .arg(quotedSql(FairCode), quotedSql(ProductCode));
}

// TOP 0 brings the table's columns without rows, so Target starts empty and ready for new records.
QString TFairColourSel::targetQuery() const { return QStringLiteral(" SELECT TOP 0 * FROM  dbo.OrderClassGLGG1 "); }

void TFairColourSel::fillTarget()
{
    // These three fields are the ones the NOT EXISTS in candidateQuery compares, so a colour
    // stored here is no longer offered.
    Target->fieldByName(u"LBDM").setString(FairCode);
    Target->fieldByName(u"ProductID").setString(Temp->fieldByName(u"SPDM").asString());
    Target->fieldByName(u"GGDM").setString(Temp->fieldByName(u"GGDM").asString());
}
