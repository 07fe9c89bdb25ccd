#include "CustomerSaleIndexUnit.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "CustSaleIndexEditUnit.h"
#include "SaleIndexShared_p.h"

TCustomerSaleIndex::TCustomerSaleIndex()
{
    setObjectName(QStringLiteral("CustomerSaleIndex"));
    setCaption(QStringLiteral("经销商销售指标管理"));
    setFormStyle(kv::FormStyle::MdiChild);
    resize(1052, 500);
    const SaleIndexListParts parts = BuildSaleIndexList(this);
    GroupBox1 = parts.yearBox;
    ComboBox1 = parts.picker;
    CDS_Main = parts.rows;
    DBGridEh1 = parts.grid;

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TCustomerSaleIndex::DBGridEh1DblClick);
}

void TCustomerSaleIndex::doShow()
{
    FillYearPicker(*ComboBox1);
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        GetBasalData(*CDS_Main, QStringLiteral("select * from vw_CustomerSaleIndex where rtrim(yearid) = ")
                                    + quotedSql(QString::number(QDate::currentDate().year()))
                                    + QStringLiteral(" order by CustomerID"));
    } catch (...) {
        WriteErrorLog(QStringLiteral("vw_CustomerSaleIndex信息加载错误"));
    }
    ShowWaitMessage(QString());
}

void TCustomerSaleIndex::DBGridEh1DblClick()
{
    if (!CDS_Main->isActive() || CDS_Main->isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    auto* dialog = new TCustSaleIndexEdit;
    try {
        const QString code = CDS_Main->fieldByName(u"customerid").asString().trimmed();
        GetBasalData(*dialog->cds_main, QStringLiteral("select * from CustomerSaleIndex where rtrim(customerid) = ")
                                            + quotedSql(code) + QStringLiteral(" and rtrim(yearid) = ")
                                            + quotedSql(ComboBox1->currentText().trimmed()));
        dialog->Edit2->setText(code);
        dialog->Edit3->setText(CDS_Main->fieldByName(u"CustomerName").asString().trimmed());
        dialog->Edit4->setText(ComboBox1->currentText());
        if (dialog->cds_main->isEmpty())
            dialog->cds_main->append();
        else
            dialog->cds_main->edit();
    } catch (...) {
        WriteErrorLog(QStringLiteral("CustomerSaleIndex信息加载错误"));
        ShowWaitMessage(QString());
        delete dialog;
        return;
    }
    ShowWaitMessage(QString());
    dialog->showModal(); // frees itself when it closes
}

void TCustomerSaleIndex::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TCustomerSaleIndex)
