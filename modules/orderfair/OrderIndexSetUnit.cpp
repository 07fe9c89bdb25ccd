/*
 * Edits the order targets of one customer in one fair, one row per goods class. doShow fills two
 * data sets: CDS_Edit holds the fair's classes for the grid, CDS_ZB just the rows stored in
 * OrderClassSpdlZb. Each post in the grid calls applyRow, which carries that row over to CDS_ZB.
 * FairCode and the customer field must be set before the dialog is shown, because the queries use
 * them.
 */
#include "OrderIndexSetUnit.h"

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

namespace {

constexpr const char* kIndexes[] = {"KSSL", "YSSL", "ZBSL", "JE"};

} // namespace

TOrderIndexSet::TOrderIndexSet()
    : TFairGridDialog({QStringLiteral("OrderIndexSet"), QStringLiteral("订货指标设置"),
                       QStringLiteral("经销商订货指标设置"), QStringLiteral("确定"), QStringLiteral("取消"), false})
{
    CDS_Edit = new kv::DataSet(QStringLiteral("CDS_Edit"), this);
    CDS_ZB = new kv::DataSet(QStringLiteral("CDS_ZB"), this);
    edtFair = addReadOnlyField("edtFair", QStringLiteral("订货类型代码"));
    edtCustomer = addReadOnlyField("edtCustomer", QStringLiteral("经销商代码"));
    edtCustomerName = addReadOnlyField("edtCustomerName", QStringLiteral("经销商名称"));
    CDS_Edit->setAfterPost([this](kv::DataSet&) { applyRow(); });
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("DLDM"), QStringLiteral("GGMC")},
                                     QStringLiteral("KSSL"),
                                     QStringLiteral("DLDM"),
                                     [this] { btnOkClick(); }});
}

TOrderIndexSet::~TOrderIndexSet() = default;

void TOrderIndexSet::doShow()
{
    TFairGridDialog::doShow();
    const QString fair = quotedSql(FairCode);
    const QString customer = quotedSql(edtCustomer->text().trimmed());
    // The customer is tested inside the joined subquery, so a class with no stored row still
    // appears, with empty values. Tested in the outer WHERE, such classes would be lost.
    OpenServerQuery(
        QStringLiteral("SELECT dbo.OrderClassGLDL.LBDM, dbo.OrderClassGLDL.DLDM, P.GGMC, A.KSSL, A.YSSL, "
                       "A.ZBSL, A.JE FROM dbo.OrderClassGLDL LEFT JOIN (SELECT * FROM OrderClassSpdlZb WHERE "
                       "LBDM=%1 AND CustomerID=%2) A ON dbo.OrderClassGLDL.LBDM = A.LBDM AND "
                       "dbo.OrderClassGLDL.DLDM = A.GGDM LEFT JOIN SpProperty1 P ON P.GGDM = "
                       "dbo.OrderClassGLDL.DLDM WHERE dbo.OrderClassGLDL.LBDM=%1 ORDER BY "
                       "dbo.OrderClassGLDL.DLDM")
            .arg(fair, customer),
        QString(), *CDS_Edit);
    // Limited to one fair and one customer, so applyRow can find a row by fair and class alone.
    OpenServerQuery(
        QStringLiteral("select * from OrderClassSpdlZb where LBDM=%1 and CustomerID=%2").arg(fair, customer), QString(),
        *CDS_ZB);
    DBGridEh1->clearColumns();
    DBGridEh1->setDataSet(CDS_Edit);
    const int dldm = DBGridEh1->addColumn(QStringLiteral("DLDM"), QStringLiteral("大类代码"), 70);
    const int ggmc = DBGridEh1->addColumn(QStringLiteral("GGMC"), QStringLiteral("大类名称"), 100);
    DBGridEh1->setColumnReadOnly(dldm, true);
    DBGridEh1->setColumnReadOnly(ggmc, true);
    DBGridEh1->addColumn(QStringLiteral("KSSL"), QStringLiteral("款数指标"), 80);
    DBGridEh1->addColumn(QStringLiteral("YSSL"), QStringLiteral("颜色指标"), 80);
    DBGridEh1->addColumn(QStringLiteral("ZBSL"), QStringLiteral("数量指标"), 80);
    DBGridEh1->addColumn(QStringLiteral("JE"), QStringLiteral("金额指标"), 90);
}

// The index row of the posted class follows its four values.
void TOrderIndexSet::applyRow()
{
    const QString cls = CDS_Edit->fieldByName(u"DLDM").asString().trimmed();
    bool zero = true;
    for (const char* field : kIndexes)
        zero = zero && CDS_Edit->fieldByName(field).asFloat() == 0.0;
    const bool found = CDS_ZB->locate(QStringLiteral("LBDM;GGDM"), {FairCode, cls});
    // A class whose values are all 0 keeps no row: a stored one is deleted and a new one is not
    // created.
    if (zero) {
        if (found)
            CDS_ZB->deleteRecord();
        return;
    }
    if (found) {
        CDS_ZB->edit();
    } else {
        // The key fields are set for a new row alone; a found one already has them.
        CDS_ZB->append();
        CDS_ZB->fieldByName(u"LBDM").setString(FairCode);
        CDS_ZB->fieldByName(u"GGDM").setString(cls);
        CDS_ZB->fieldByName(u"CustomerID").setString(edtCustomer->text().trimmed());
    }
    for (const char* field : kIndexes) {
        const kv::Field value = CDS_Edit->fieldByName(field);
        // An empty value is cleared rather than written as 0. With KSSL 12 and the rest empty, the
        // row gets 12 and three nulls.
        if (value.isNull())
            CDS_ZB->fieldByName(field).clear();
        else
            CDS_ZB->fieldByName(field).setFloat(value.asFloat());
    }
    CDS_ZB->post();
}
