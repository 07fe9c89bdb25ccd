#include "CustomerSaleIndexU.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "CustSaleIndexEditU.h"
#include "SaleIndexShared_p.h"

TFrmCustomerSaleIndex::TFrmCustomerSaleIndex()
{
    setObjectName(QStringLiteral("FrmCustomerSaleIndex"));
    setCaption(QStringLiteral("经销商指标管理"));
    setFormStyle(kv::FormStyle::MdiChild);
    const SaleIndexListParts parts = BuildSaleIndexList(this);
    GroupBox1 = parts.yearBox;
    ComboBox1 = parts.picker;
    CDS_Main = parts.rows;
    DBGridEh1 = parts.grid;
    RzBitBtn1 = new QPushButton(QStringLiteral("导出EXCEL"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    parts.top->insertWidget(1, RzBitBtn1);

    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TFrmCustomerSaleIndex::RzBitBtn1Click);
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TFrmCustomerSaleIndex::DBGridEh1DblClick);
    kv::connect(ComboBox1, &QComboBox::currentTextChanged, this, &TFrmCustomerSaleIndex::ComboBox1Change);
}

void TFrmCustomerSaleIndex::LoadList(const QString& year)
{
    QString sql = QStringLiteral("select a.customerid, a.customername, b.YearId");
    for (const QString& f : SaleIndexMonthFields())
        sql += QStringLiteral(", b.") + f;
    sql += QStringLiteral(", b.YearSaleIndex from CustomerList a left outer join CustomerSaleIndex b"
                          " on a.customerid = b.customerid and rtrim(b.yearid) = ")
           + quotedSql(year) + QStringLiteral(" order by a.CustomerID");
    OpenServerQuery(sql, QString(), *CDS_Main);
}

void TFrmCustomerSaleIndex::doShow()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    {
        const QSignalBlocker quiet(ComboBox1);
        FillYearPicker(*ComboBox1);
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        LoadList(ComboBox1->currentText());
    } catch (...) {
        WriteErrorLog(QStringLiteral("vw_CustomerSaleIndex信息加载错误"));
    }
    ShowWaitMessage(QString());
}

void TFrmCustomerSaleIndex::ComboBox1Change() { LoadList(ComboBox1->currentText()); }

void TFrmCustomerSaleIndex::RzBitBtn1Click()
{
    if (!DBGridEh1->dataSet())
        return;
    ExportGridEhToExcel(*DBGridEh1->dataSet(), *DBGridEh1, QStringLiteral("Microsoft Excel Workbook (*.xls)"),
                        QStringLiteral("经销商指标管理"), 2, 1, {QStringLiteral("年份：") + ComboBox1->currentText()});
}

void TFrmCustomerSaleIndex::DBGridEh1DblClick()
{
    if (!CDS_Main->isActive() || CDS_Main->isEmpty())
        return;
    TFrmCustSaleIndexEdit dialog;
    dialog.List = this;
    dialog.OpenFor(CDS_Main->fieldByName(u"customerid").asString().trimmed(),
                   CDS_Main->fieldByName(u"CustomerName").asString().trimmed(), ComboBox1->currentText());
    dialog.showModal();
}

void TFrmCustomerSaleIndex::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TFrmCustomerSaleIndex)
