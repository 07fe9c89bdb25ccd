// The allocation documents' printing with its counter, preview, designer and Excel exports.
#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"

#include "AllocateBaseUnit.h"

// Catching here keeps a std::exception from leaving the click handler, so the document window
// carries on after a failed print.
void TAllocateBase::BtnPrintClick()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // a failed print ends silently; a refused count said "打印出错！"
    }
}

void TAllocateBase::btnPreClick()
{
    try {
        m_print->preview();
    } catch (const std::exception&) {
        // ends silently
    }
}

void TAllocateBase::N3Click()
{
    try {
        m_print->design();
    } catch (const std::exception&) {
        // ends silently
    }
}

// The labels are set on the shared CDS_Delta itself, so they stay in place after the export. When
// the lines are closed the labelling is skipped, but the export is still called.
void TAllocateBase::N1Click()
{
    static const QStringList columns =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,DJ,ZK,JE,BZJ,BZJE,Remark")
            .split(u',');
    // The copy takes the lines' labels as its column titles.
    if (CDS_Delta->isActive())
        for (const auto& [field, label] :
             {std::pair{u"SPXH", "序号"}, std::pair{u"ProductID", "商品代码"}, std::pair{u"SpProperty1", "颜色"},
              std::pair{u"SpProperty2", "尺码"}, std::pair{u"SL", "数量"}, std::pair{u"DJ", "单价"},
              std::pair{u"ZK", "折扣"}, std::pair{u"Remark", "备注"}, std::pair{u"JE", "金额"},
              std::pair{u"BZJE", "标准金额"}, std::pair{u"BZJ", "标准价"}})
            CDS_Delta->fieldByName(field).setDisplayLabel(QString::fromUtf8(label));
    ExportBillToXls(*CDS_main, *CDS_Delta, *DeltaPrint, m_values.caption, QStringLiteral("终端："), columns);
}

void TAllocateBase::N2Click()
{
    // The field declaration on CDS_PRINT precedes the export because the same dataset is then
    // passed on as the export's source.
    DeclareSizeGridExportFields(*CDS_PRINT, TBillPrintSets{CDS_main, CDS_Delta, CDS_PRINT, SpList, guige1}, true, true);
    QString linesTable = m_values.linesTable;
    // Only the first letter is lowered, so a table called "Lines" would be passed as "lines" and
    // "SaleLines" as "saleLines". The name must not be empty, because its first character is read
    // and replaced. The change is made on a copy, so m_values keeps its spelling.
    linesTable[0] = linesTable.at(0).toLower();
    ExportSizeGridAmountToExcel(*CDS_PRINT, *cds_ExportToExcel, linesTable, number(), m_values.sizeGridTitle, QString(),
                                QStringLiteral("终端:"), QStringLiteral("仓库："), QStringLiteral("库位："),
                                QStringLiteral("1"));
}
