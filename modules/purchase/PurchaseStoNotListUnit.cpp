#include "PurchaseStoNotListUnit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

TPurchaseRetParams formParams()
{
    TPurchaseRetParams p;
    p.formName = QStringLiteral("PurchaseStoNotList");
    p.caption = QStringLiteral("采购入库通知单");
    p.headerTable = QStringLiteral("PurchaseStoNotList");
    p.linesTable = QStringLiteral("PurchaseStoNotListMX");
    p.linesQuery = QStringLiteral("select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,"
                                  "BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                  "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  PurchaseStoNotListMX  where djbh=");
    p.numberPrefix = QStringLiteral("CT");
    p.reportTemplate = QStringLiteral("report\\商品采购通知单.rtm");
    p.exportTitle = QStringLiteral("商品采购入库通知单");
    p.historyCaption = QStringLiteral("历史采购");
    p.historyView = QStringLiteral("vw_PurchaseStoList");
    p.wholeStandardAmount = true;
    p.searchTitle = QStringLiteral("采购入库通知单");
    p.enterRecalculatesLine = true;
    p.newFlags = {QStringLiteral("Checked"), QStringLiteral("Stop")};
    p.menuItem = QStringLiteral("00302");
    p.rightsPrefix = QStringLiteral("004-002-");
    AddPurchaseRightsAndToolbar(p, "Checked", true);
    p.listHead = QStringLiteral("select * from  PurchaseStoNotList where ");
    p.listOrder = QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    p.searchHead = QStringLiteral(" select Distinct A.* from PurchaseStoNotList  A  left join  PurchaseStoNotListMX B "
                                  "ON A.DJBH=B.DJBH   WHERE ");
    p.openColumn = QStringLiteral("sl3");
    p.checkedColumn = QStringLiteral("Checked");
    p.numberTail = QStringLiteral(" ");
    p.successorTable = QStringLiteral("PurchaseStoList");
    p.successorKey = QStringLiteral("NoticeID");
    p.successorRefusal = QStringLiteral("该单据已生成商品采购入库单，不能终止！");
    p.printSetupOnlyInBrowse = true;
    return p;
}

TPurchaseNoticeKind noticeKind()
{
    TPurchaseNoticeKind k;
    k.noticeView = QStringLiteral("vw_PurchaseStoNotList");
    k.noticeTables = QStringLiteral("PurchaseStoNotListMX/PurchaseStoNotList");
    k.sourceTables = QStringLiteral("PurchaseOrderMX/PurchaseOrder");
    k.sourceLines = QStringLiteral("PurchaseOrderMX");
    k.sourceHeader = QStringLiteral("PurchaseOrder");
    k.sourceForm = QStringLiteral("StockOrderForm");
    k.targetView = QStringLiteral("vw_PurchaseStoList");
    k.targetLines = QStringLiteral("PurchaseStoListMX");
    k.execMode = 1;
    k.completeAsksServer = true;
    k.completeStopped = QStringLiteral("该单据已终止，不能完成！");
    return k;
}

// The layout among those under root that holds the widget, with its index there.
std::pair<QBoxLayout*, int> boxOf(QLayout* root, QWidget* widget)
{
    if (!root)
        return {nullptr, -1};
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem* item = root->itemAt(i);
        if (item->widget() == widget)
            return {qobject_cast<QBoxLayout*>(root), i};
        if (const auto found = boxOf(item->layout(), widget); found.first)
            return found;
    }
    return {nullptr, -1};
}

} // namespace

TPurchaseStoNotList::TPurchaseStoNotList() : TPurchaseNoticeBase(formParams(), noticeKind())
{
    addLineColumns(
        {
            {"SPXH", "序号"},
            {"ProductID", "商品代码"},
            {"SPMC", "商品名称"},
            {"SpProperty1", "颜色"},
            {"GG1MC", "颜色名称"},
            {"SpProperty2", "尺码"},
            {"GG2MC", "尺码名称"},
            {"SL", "数量", "0"},
            {"SL3", "执行采购数"},
            {"SL2", "采购完成数", "0"},
            {"BZJ", "标准价"},
            {"DJ", "单价"},
            {"ZK", "折扣"},
            {"JE", "金额", "0.00"},
            {"BZJE", "标准金额", "0.00"},
            {"Remark", "备注"},
        },
        {QStringLiteral("SL"), QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("Remark")});

    // Three rows of choices with their apply buttons under the document list.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel3"));
    auto* rows = new QVBoxLayout(panel);
    const struct {
        const char* first;
        const char* second;
        const char* button;
        void (TPurchaseStoNotList::*apply)();
    } filters[] = {{"审核", "未审核", "RzBitBtn5", &TPurchaseStoNotList::RzBitBtn5Click},
                   {"执行", "未执行", "RzBitBtn6", &TPurchaseStoNotList::RzBitBtn6Click},
                   {"打印", "未打印", "RzBitBtn7", &TPurchaseStoNotList::RzBitBtn7Click}};
    for (const auto& f : filters) {
        auto* row = new QGroupBox(panel);
        row->setObjectName(QStringLiteral("RzRadioGroup%1").arg(m_filterRows.size() + 1));
        auto* line = new QHBoxLayout(row);
        for (const char* caption : {f.first, f.second, "全部"})
            line->addWidget(new QRadioButton(QString::fromUtf8(caption), row));
        row->findChildren<QRadioButton*>().first()->setChecked(true);
        auto* apply = new QPushButton(QStringLiteral("确定"), row);
        apply->setObjectName(QString::fromLatin1(f.button));
        line->addWidget(apply);
        kv::connect(apply, &QPushButton::clicked, this, [this, handler = f.apply] { (this->*handler)(); });
        rows->addWidget(row);
        m_filterRows << row;
    }
    if (const auto [box, index] = boxOf(layout(), DBGridEh1); box) {
        auto* column = new QVBoxLayout;
        box->insertLayout(index, column, 1);
        box->removeWidget(DBGridEh1);
        column->addWidget(DBGridEh1, 1);
        column->addWidget(panel);
    }
}

int TPurchaseStoNotList::chosen(int row) const
{
    const QList<QRadioButton*> choices = m_filterRows.at(row)->findChildren<QRadioButton*>();
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i)->isChecked())
            return i;
    return 2;
}

void TPurchaseStoNotList::applyListFilter(const QString& filter)
{
    CDS_main->setFiltered(false);
    if (filter.isEmpty())
        return;
    CDS_main->setFilter(filter);
    CDS_main->setFiltered(true);
}

void TPurchaseStoNotList::RzBitBtn5Click()
{
    const QString filters[] = {QStringLiteral("Checked=1"), QStringLiteral("Checked=0 or Checked is null"), QString()};
    applyListFilter(filters[chosen(0)]);
}

void TPurchaseStoNotList::RzBitBtn6Click()
{
    const QString filters[] = {QStringLiteral("spare9>=1"), QStringLiteral("spare9=0 or spare9 is null"), QString()};
    applyListFilter(filters[chosen(1)]);
}

void TPurchaseStoNotList::RzBitBtn7Click()
{
    const int choice = chosen(2);
    if (choice == 1) {
        applyListFilter(QStringLiteral("spare8=0 or spare8 is null"));
        return;
    }
    applyListFilter(QString());
    QString count = QStringLiteral("1");
    if (choice == 0 && kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
        bool whole = false;
        const int times = count.trimmed().toInt(&whole);
        if (whole)
            applyListFilter(QStringLiteral("spare8>=%1").arg(times));
    }
}

TPurchaseStoNotList::~TPurchaseStoNotList() = default;

KV_REGISTER_CLASS(TPurchaseStoNotList)
