/*
 * Fills a grid with the participants of one fair, each with its total index and an editable
 * minimum and maximum completion rate. The caller sets FairCode before showing the dialog, since
 * doShow puts it into both queries. CDS_Main holds the rows offered for saving through savedSet,
 * while CustomerList and Totals just feed its lookup columns.
 */
#include "OrdCustIndexScopeyU.h"

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

TOrdCustIndexScopey::TOrdCustIndexScopey()
    : TFairGridDialog({QStringLiteral("OrdCustIndexScopey"), QStringLiteral("订货指标范围设置"),
                       QStringLiteral("订货指标范围设置"), QStringLiteral("确定"), QStringLiteral("取消"), false})
{
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    Totals = new kv::DataSet(QStringLiteral("Totals"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表"));
    CDS_Main->addLookupField(QStringLiteral("CustomerName"), kv::FieldType::String, 30, CustomerList,
                             QStringLiteral("CustID"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    // JE is looked up by CustID in Totals and is not part of the rows read from OrderClassGLJXS,
    // so a participant without a row in Totals has no total to show.
    CDS_Main->addLookupField(QStringLiteral("JE"), kv::FieldType::Float, 0, Totals, QStringLiteral("CustID"),
                             QStringLiteral("customerID"), QStringLiteral("JE"));
    edtFair = addReadOnlyField("edtFair", QStringLiteral("订货会："));
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("CustID"), QStringLiteral("经销商代码"), 80),
                                 true);
    DBGridEh1->setColumnReadOnly(
        DBGridEh1->addColumn(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 120), true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("JE"), QStringLiteral("总指标"), 90), true);
    DBGridEh1->addColumn(QStringLiteral("MinCompRote"), QStringLiteral("指标范围|谷值率(%)"), 80);
    DBGridEh1->addColumn(QStringLiteral("MaxCompRote"), QStringLiteral("指标范围|峰值率(%)"), 80);
    // The names listed first are the columns made read-only above, and MinCompRote is the first
    // editable one; keep them in step when columns change.
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("CustID"), QStringLiteral("CustomerName"), QStringLiteral("JE")},
                                     QStringLiteral("MinCompRote"),
                                     QStringLiteral("CustID"),
                                     [this] { btnOkClick(); }});
}

TOrdCustIndexScopey::~TOrdCustIndexScopey() = default;

void TOrdCustIndexScopey::doShow()
{
    TFairGridDialog::doShow();
    const QString fair = quotedSql(FairCode);
    // Totals is read before CDS_Main so that the JE lookup has its values when the rows arrive.
    // Indexes of 300 and 200 for one participant give a JE of 500.
    OpenServerQuery(
        QStringLiteral("select customerID,sum(JE) JE from OrderClassSpdlZb where lbdm=%1 group by CustomerID")
            .arg(fair),
        QString(), *Totals);
    OpenServerQuery(QStringLiteral("select LBDM, CustID, SXDM, Operator, Code, MinCompRote, MaxCompRote from "
                                   "OrderClassGLJXS where LBDM=%1 order by CustID")
                        .arg(fair),
                    QString(), *CDS_Main);
}
