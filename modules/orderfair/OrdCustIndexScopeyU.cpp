#include "OrdCustIndexScopeyU.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "GridEnterRule.h"

TOrdCustIndexScopey::TOrdCustIndexScopey()
{
    setObjectName(QStringLiteral("OrdCustIndexScopey"));
    setCaption(QStringLiteral("订货指标范围设置"));
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    Totals = new kv::DataSet(QStringLiteral("Totals"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表"));
    CDS_Main->addLookupField(QStringLiteral("CustomerName"), kv::FieldType::String, 30, CustomerList,
                             QStringLiteral("CustID"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    CDS_Main->addLookupField(QStringLiteral("JE"), kv::FieldType::Float, 0, Totals, QStringLiteral("CustID"),
                             QStringLiteral("customerID"), QStringLiteral("JE"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("订货指标范围设置"), this));
    auto* form = new QFormLayout;
    edtFair = new QLineEdit(this);
    edtFair->setObjectName(QStringLiteral("edtFair"));
    edtFair->setReadOnly(true);
    form->addRow(QStringLiteral("订货会："), edtFair);
    layout->addLayout(form);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("CustID"), QStringLiteral("经销商代码"), 80),
                                 true);
    DBGridEh1->setColumnReadOnly(
        DBGridEh1->addColumn(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 120), true);
    DBGridEh1->setColumnReadOnly(DBGridEh1->addColumn(QStringLiteral("JE"), QStringLiteral("总指标"), 90), true);
    DBGridEh1->addColumn(QStringLiteral("MinCompRote"), QStringLiteral("指标范围|谷值率(%)"), 80);
    DBGridEh1->addColumn(QStringLiteral("MaxCompRote"), QStringLiteral("指标范围|峰值率(%)"), 80);
    layout->addWidget(DBGridEh1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = kv::createButton(this, "btnOk", QStringLiteral("确定"));
    btnCancel = kv::createButton(this, "btnCancel", QStringLiteral("取消"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    kv::connect(btnOk, &QPushButton::clicked, this, &TOrdCustIndexScopey::btnOkClick);
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
    InstallGridEnterRule(DBGridEh1, {{QStringLiteral("CustID"), QStringLiteral("CustomerName"), QStringLiteral("JE")},
                                     QStringLiteral("MinCompRote"),
                                     QStringLiteral("CustID"),
                                     [this] { btnOkClick(); }});
    resize(560, 380);
}

TOrdCustIndexScopey::~TOrdCustIndexScopey() = default;

void TOrdCustIndexScopey::doShow()
{
    kv::centreOnMainForm(*this);
    const QString fair = quotedSql(FairCode);
    OpenServerQuery(
        QStringLiteral("select customerID,sum(JE) JE from OrderClassSpdlZb where lbdm=%1 group by CustomerID")
            .arg(fair),
        QString(), *Totals);
    OpenServerQuery(QStringLiteral("select LBDM, CustID, SXDM, Operator, Code, MinCompRote, MaxCompRote from "
                                   "OrderClassGLJXS where LBDM=%1 order by CustID")
                        .arg(fair),
                    QString(), *CDS_Main);
}

void TOrdCustIndexScopey::btnOkClick()
{
    bool saved = false;
    try {
        CDS_Main->checkBrowseMode();
        saved = !CDS_Main->pendingChanges() || SaveADODataSet(*CDS_Main);
    } catch (const std::exception&) {
        saved = false;
    }
    if (!saved) {
        kv::messageDlg(QStringLiteral("保存发生异常..."), kv::MessageKind::Error);
        return;
    }
    setModalResult(kv::mrOk);
}
