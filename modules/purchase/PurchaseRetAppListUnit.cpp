#include "PurchaseRetAppListUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams formParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseRetAppList");
    p.caption = QStringLiteral("采购退货申请单");
    p.headerTable = QStringLiteral("PurchaseRetAppList");
    p.linesTable = QStringLiteral("PurchaseRetAppListMX");
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10  from PurchaseRetAppListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CA");
    p.reportTemplate = QStringLiteral("report\\商品退货申请单.rtm");
    p.exportTitle = QStringLiteral("商品采购退货申请单");
    p.historyCaption = QStringLiteral("历史退货");
    p.searchTitle = QStringLiteral("采购退货申请单");
    return p;
}

// The operator's warehouse restriction of the lists.
QString warehouseScope()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ");
}

// A search date as "yyyy-mm-dd"; a text that is no date raises.
QString searchDate(const kv::ButtonEdit* edit)
{
    const QString text = edit->text().trimmed();
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    if (!date.isValid())
        throw kv::EConvertError(QStringLiteral("'%1' is not a valid date").arg(text));
    return date.toString(Qt::ISODate);
}

} // namespace

TPurchaseRetAppList::TPurchaseRetAppList() : TPurchaseRetBase(formParams())
{
    confirm->setText(QStringLiteral("审核"));
    ToolButton2->setVisible(false);
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    // Execution opens the order execution dialog, which comes with the purchase order.

    const auto listColumn = [this](const char* field, const char* title, int width) {
        return DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), width);
    };
    DBGridEh1->setColumnCheckBox(listColumn("Checked", "审核", 40));
    listColumn("DJBH", "单据编号", 110);
    listColumn("DJRQ", "单据日期", 90);

    const QStringList editable = {QStringLiteral("SL"), QStringLiteral("SL3"), QStringLiteral("ZK"),
                                  QStringLiteral("JE"), QStringLiteral("Remark")};
    const auto lineColumn = [&](const char* field, const char* title, const char* footer = nullptr,
                                const char* group = nullptr) {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.readOnly = !editable.contains(c.fieldName);
        if (footer)
            c.footers = {kv::GridFooter{kv::FooterKind::Sum, QString(), QString::fromLatin1(footer), QString()}};
        if (group) {
            c.groupSum = true;
            c.groupFormat = QString::fromUtf8(group);
        }
        cxGrid1DBTableView1->addColumn(c);
    };
    lineColumn("SPXH", "序号");
    lineColumn("ProductID", "商品代码");
    lineColumn("SPMC", "商品名称");
    lineColumn("SpProperty1", "颜色");
    lineColumn("GG1MC", "颜色名称");
    lineColumn("SpProperty2", "尺码");
    lineColumn("GG2MC", "尺码名称");
    lineColumn("SL", "数量", "0", "数量：0");
    lineColumn("SL1", "执行通知数", "0", "未通知数：0");
    lineColumn("SL3", "执行采退数");
    lineColumn("SL2", "采退完成数", "0", "完成数：0");
    lineColumn("BZJ", "标准价");
    lineColumn("DJ", "单价");
    lineColumn("ZK", "折扣");
    lineColumn("JE", "金额", "0.00", "金额:0.00");
    lineColumn("BZJE", "标准金额", "0.00", "标准金额");
    lineColumn("Remark", "备注");
    cxGrid1DBTableView1->setDataSet(CDS_delta);

    // The state page shows 执行, 终止 and 审核 only.
    for (kv::DBCheckBox* box : TabSheet3->findChildren<kv::DBCheckBox*>()) {
        const QString name = box->objectName();
        box->setVisible(name == u"cbExecuted" || name == u"cbStop" || name == u"cbChecked");
    }
}

TPurchaseRetAppList::~TPurchaseRetAppList() = default;

void TPurchaseRetAppList::doShow()
{
    if (m_shown)
        return;
    m_shown = true;
    TPurchaseBase1::doShow();
    kv::guard([this] { loadList(); });
}

void TPurchaseRetAppList::openList(const QString& sql)
{
    CDS_main->setAfterScroll(nullptr);
    CDS_main->disableControls();
    const auto reattach = qScopeGuard([this] {
        CDS_main->enableControls();
        CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    });
    OpenServerQuery(sql, QString(), *CDS_main);
}

void TPurchaseRetAppList::loadList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    cxComboBox2->setCurrentIndex(3);
    try {
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString since = ShortDateText(GetServerDate().addDays(-days));
        openList(QStringLiteral("Select * from PurchaseRetAppList where ") + QStringLiteral(" djrq >='") + since
                 + QStringLiteral("' AND ") + warehouseScope() + QStringLiteral(" Order by DJRQ DESC,DJBH DESC "));
        SetCurrentMenuItem(QStringLiteral("00304"));
        maskPrices();
        QApplication::processEvents();
        ShowWaitMessage(QString());
        refreshState();
    } catch (...) {
        ShowWaitMessage(QString());
        refreshState();
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    CDS_mainAfterScroll();
}

void TPurchaseRetAppList::maskPrices()
{
    if (ShowPrices)
        return;
    for (const char* field : {"BZJ", "DJ", "JE", "BZJE", "ZK"}) {
        const int index = cxGrid1DBTableView1->columnOfField(QString::fromLatin1(field));
        if (index >= 0)
            cxGrid1DBTableView1->setColumnVisible(index, false);
    }
    for (QLineEdit* edit : {static_cast<QLineEdit*>(DBEdit2), static_cast<QLineEdit*>(DBEdit3), cxTextEdit2,
                            cxTextEdit3, cxTextEdit4, cxTextEdit5})
        edit->setEchoMode(QLineEdit::Password);
}

void TPurchaseRetAppList::baseRzBitBtn8Click()
{
    TPurchaseRetBase::baseRzBitBtn8Click();
    try {
        QString conditions;
        const QString number = RzEdit1->text().trimmed();
        if (!number.isEmpty())
            conditions += QStringLiteral(" and A.djbh=") + quotedSql(number);
        if (!cxButtonEdit3->text().trimmed().isEmpty())
            conditions += QStringLiteral(" and A.djrq>='") + searchDate(cxButtonEdit3) + QStringLiteral("' ");
        if (!cxButtonEdit4->text().trimmed().isEmpty())
            conditions += QStringLiteral(" and A.djrq<='") + searchDate(cxButtonEdit4) + QStringLiteral("' ");
        const QString checked = cxComboBox1->currentText();
        if (checked == u"未审核")
            conditions += QStringLiteral(" and IsNull(A.checked,'0')='0'");
        else if (checked == u"审核")
            conditions += QStringLiteral(" and A.checked = 1");
        const QString executed = cxComboBox2->currentText();
        if (executed == u"全部执行")
            conditions += QStringLiteral(" and IsNull(A.Executed,'0') ='1'");
        else if (executed == u"部分执行")
            conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM PurchaseRetAppListMX  GROUP BY djbh HAVING "
                                         "SUM(sl)>SUM(sl1) AND SUM(sl1)>0)");
        else if (executed == u"未执行")
            conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM PurchaseRetAppListMX  GROUP BY djbh HAVING "
                                         "IsNull(SUM(sl1),0)=0)");
        const QString printed = cxComboBox3->currentText();
        if (printed == u"未打印") {
            conditions += QStringLiteral(" and (A.spare8=0 or A.spare8 is null)");
        } else if (printed == u"打印") {
            QString count = QStringLiteral("1");
            if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count))
                conditions += QStringLiteral(" and A.spare8>=") + quotedSql(count);
        }
        if (!cxButtonEdit5->text().trimmed().isEmpty())
            conditions += SupplierCondition;
        if (!cxButtonEdit6->text().trimmed().isEmpty())
            conditions += StorageCondition;
        if (!cxButtonEdit7->text().trimmed().isEmpty())
            conditions += ProductCondition;
        const QString sql = QStringLiteral(" select  Distinct A.* from PurchaseRetAppList  A  left join  "
                                           "PurchaseRetAppListMX B ON A.DJBH=B.DJBH  WHERE ")
                            + warehouseScope() + conditions + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
        ShowWaitMessage(QStringLiteral("请稍等"));
        openList(sql);
        ShowWaitMessage(QString());
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    CDS_mainAfterScroll();
}

void TPurchaseRetAppList::StopClick()
{
    Stop->setEnabled(false);
    try {
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = CDS_main->fieldByName(u"DJBH").asString().trimmed();
            if (CallCheckOperationState(number, QStringLiteral("Stop"), QStringLiteral("PurchaseRetAppList"))) {
                kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
                Stop->setEnabled(true);
                return;
            }
            OpenServerQuery(QStringLiteral("SELECT * FROM PurchaseRetNotList WHERE OrderID=") + quotedSql(number)
                                + QStringLiteral(" AND IsNull(STOP,'0')='0'"),
                            QString(), *cds);
            if (!cds->isEmpty()) {
                kv::messageDlg(QStringLiteral("该单据已生成采购退货通知单，不能终止！"), kv::MessageKind::Error);
                Stop->setEnabled(true);
                return;
            }
            const QString day = GetServerDate().toString(Qt::ISODate);
            const QString name = OperatorName.trimmed();
            const QString sql = QStringLiteral("Update PurchaseRetAppList Set Stop='1', Stoper=") + quotedSql(name)
                                + QStringLiteral(",StopTime='") + day + QStringLiteral("'Where DJBH=")
                                + quotedSql(number);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"));
                Stop->setEnabled(true);
                return;
            }
            CDS_main->edit();
            CDS_main->fieldByName(u"Stop").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Stoper").setString(name);
            CDS_main->fieldByName(u"StopTime").setDateTime(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(0, 0)));
            CDS_main->post();
            CDS_main->acceptChanges();
        }
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        Stop->setEnabled(true);
        throw kv::EAbort();
    }
    refreshState();
}

KV_REGISTER_CLASS(TPurchaseRetAppList)
