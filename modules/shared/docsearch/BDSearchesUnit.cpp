/*
 * Searches stock documents by number, party, date and state, and hands the rows chosen in the grid
 * back to the caller as a query result. One window class serves purchase, wholesale, warehouse and
 * production: a variant fixes which controls, columns and name lookups the constructor builds, and
 * the kinds inside it say what ApplyBillKind enables, shows or retitles for one document type.
 * Pickers store ready SQL fragments in DM1Condition and DM2Condition; searchConditions joins these
 * with the edits and state groups, and RzBitBtn1Click appends the result to Context.baseSql to
 * fill CDS_main. handBack then queries the ticked numbers into Context.target and minimizes the
 * window. BillKindName has to be set before ApplyBillKind runs, and controls a variant leaves out
 * stay null and are tested before use.
 */
#include "kv/docsearch/BDSearchesUnit.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Opening and closing by owner both go through this object, while ShowBDSearches takes its window
// as an argument, so a window made elsewhere can be shown the same way.
TDocSearchInstance<TBDSearches> Instance;

// The kinds are built by copying and then changing: notice starts as order, so a flag added to
// order before the copy also reaches notice, and one added after it does not.
TBDSearchVariant purchaseVariant()
{
    TBDSearchVariant v;
    // These names cover the order, notice and bill kinds below but not the move and stock ones, so
    // for those a search leaves the amount columns as they are. They are compared with
    // BillKindName as whole strings and must match the names in the kinds exactly.
    v.amountRightKinds = {QStringLiteral("采购配货订单"),   QStringLiteral("采购入库通知单"),
                          QStringLiteral("采购入库单"),     QStringLiteral("采购退货申请单"),
                          QStringLiteral("采购退货通知单"), QStringLiteral("采购退货单")};
    TBDSearchKind order;
    order.names = {QStringLiteral("采购配货订单"), QStringLiteral("采购退货申请单")};
    order.checkedGroup = order.executedGroup = true;
    TBDSearchKind notice = order;
    notice.names = {QStringLiteral("采购入库通知单"), QStringLiteral("采购退货通知单")};
    notice.orderEdit = true;
    TBDSearchKind bill;
    bill.names = {QStringLiteral("采购入库单"), QStringLiteral("采购退货单")};
    // A bill can come from both an order and a notice, so both number edits are usable here, while
    // the notice kind above opens only the order number.
    bill.orderEdit = bill.noticeEdit = bill.sendAcceptGroups = true;
    TBDSearchKind move;
    move.names = {QStringLiteral("商品移仓单")};
    move.sendAcceptGroups = true;
    TBDSearchKind stock;
    stock.names = {QStringLiteral("仓库盘点单"), QStringLiteral("仓库盈亏单"), QStringLiteral("库存调整单")};
    stock.checkedGroup = true;
    v.kinds = {order, notice, bill, move, stock};
    return v;
}

// With customerParty set, the first party's names come from CustomerList and its button opens the
// customer picker. No second party exists, so cxButtonEdit2 and m_secondLabel are not created; for
// that reason no kind here may set partyColumnsSet, which makes ApplyBillKind write to
// m_secondLabel.
TBDSearchVariant wholesaleVariant()
{
    TBDSearchVariant v;
    v.firstLabel = QStringLiteral("批发商");
    v.firstMode = QStringLiteral("经销商多选");
    v.customerParty = true;
    v.secondParty = false;
    v.supplierLookup = false;
    v.numberAlone = true;
    v.datesWhenFilled = true;
    v.dm1Title = QStringLiteral("批发商代码");
    v.dm1NameTitle = QStringLiteral("批发商名称");
    v.dm2Title = QStringLiteral("仓库代码");
    TBDSearchKind order;
    order.names = {QStringLiteral("批发销货订单"), QStringLiteral("批发退货申请单")};
    order.checkedGroup = order.executedGroup = true;
    TBDSearchKind notice = order;
    notice.names = {QStringLiteral("批发销货通知单"), QStringLiteral("批发退货通知单")};
    notice.orderEdit = true;
    TBDSearchKind sale;
    sale.names = {QStringLiteral("批发销货单")};
    sale.orderEdit = sale.noticeEdit = sale.sendAcceptGroups = true;
    // Within the send/accept pair a sale shows just the 发出 group and a return just the 验收 group.
    // Because ret is copied from sale, acceptHidden has to be switched off again there, or both
    // groups would vanish for returns.
    sale.acceptHidden = true;
    TBDSearchKind ret = sale;
    ret.names = {QStringLiteral("批发退货单")};
    ret.acceptHidden = false;
    ret.sendHidden = true;
    v.kinds = {order, notice, sale, ret};
    return v;
}

// Both parties are storehouses here. With orderNoticeEdits off, the order and notice edits and the
// 执行 group are never built, so cxTextEdit3, cxTextEdit4 and cxRadioGroup2 are null in this
// variant.
TBDSearchVariant warehouseVariant()
{
    TBDSearchVariant v;
    v.firstLabel = QStringLiteral("移  出  仓");
    v.firstIsStorage = true;
    v.firstMode = QStringLiteral("仓库多选");
    // The prefix carries the leading " and " and the column name; pickParty puts the picker's
    // condition straight after it, so the trailing space is needed.
    v.dm1Prefix = QStringLiteral(" and DM1 ");
    v.dm2Prefix = QStringLiteral(" and DM2 ");
    v.orderNoticeEdits = false;
    // With this off, and neither a lookup query nor customerParty set, the constructor falls
    // through to StorageList for DM1MC, which is right because DM1 holds a storehouse code here.
    v.supplierLookup = false;
    v.dateEdits = true;
    v.dm1Title = QStringLiteral("移出仓代码");
    v.dm1NameTitle = QStringLiteral("移出仓名称");
    v.dm2Title = QStringLiteral("仓库代码");
    TBDSearchKind move;
    move.names = {QStringLiteral("商品移仓单")};
    move.sendAcceptGroups = true;
    // Both kinds set the party columns, so each switch of kind rewrites the label, titles and
    // visibility the other one left. If only one did, going from 仓库盘点单 to 商品移仓单 would leave the
    // first party hidden.
    move.partyColumnsSet = true;
    move.firstParty = true;
    move.secondLabel = QStringLiteral("移  入  仓");
    move.dm2Title = QStringLiteral("移入仓代码");
    move.dm2NameTitle = QStringLiteral("移入仓名称");
    TBDSearchKind stock;
    stock.names = {QStringLiteral("仓库盘点单"), QStringLiteral("仓库盈亏单"), QStringLiteral("库存调整单")};
    stock.checkedGroup = true;
    stock.partyColumnsSet = true;
    // A stock document has one storehouse, kept in DM2, so the first party's label, edit and two
    // columns are hidden and the second party is retitled from 移入仓 to plain 仓库.
    stock.firstParty = false;
    stock.secondLabel = QStringLiteral("仓库代码");
    stock.dm2Title = QStringLiteral("仓库代码");
    stock.dm2NameTitle = QStringLiteral("仓库名称");
    v.kinds = {move, stock};
    return v;
}

} // namespace

// Returned by value, so a caller can adjust its own copy before opening a window with it.
TBDSearchVariant ProductionSearchVariantBase()
{
    TBDSearchVariant v;
    v.firstLabel = QStringLiteral("加工商");
    v.dm1Title = QStringLiteral("加工商代码");
    v.dm1NameTitle = QStringLiteral("加工商名称");
    v.dm2Title = QStringLiteral("仓库代码");
    v.supplierLookup = false;
    v.linkedLabel = QStringLiteral("关联计划");
    v.orderLabel = QStringLiteral("关联入库");
    v.linkedTitle = QStringLiteral("关联计划");
    v.orderTitle = QStringLiteral("关联入库");
    v.noticeTitle = QStringLiteral("关联通知");
    // A non-empty statement here takes precedence over the customer, supplier and storage lookups:
    // the constructor runs it on the server and joins DM1 to dm1LookupKey, so the statement must
    // return both the key and the name field.
    v.dm1LookupSql = QStringLiteral("select ProcessorCode,ProcessorName from M_Processor");
    v.dm1LookupKey = QStringLiteral("ProcessorCode");
    v.dm1LookupName = QStringLiteral("ProcessorName");
    v.dm1LookupLog = QStringLiteral("M_Processor内存表");
    // Each name is used twice, in amountRightKinds and in a kind; sharing one constant keeps the
    // two in step.
    const QString receiptNotice = QStringLiteral("生产入库通知单");
    const QString receipt = QStringLiteral("生产入库单");
    const QString returnNotice = QStringLiteral("生产退货通知单");
    const QString returns = QStringLiteral("生产退货单");
    v.amountRightKinds = {receiptNotice, receipt, returnNotice, returns};
    TBDSearchKind notice;
    notice.names = {receiptNotice};
    notice.checkedGroup = notice.executedGroup = true;
    TBDSearchKind retNotice = notice;
    retNotice.names = {returnNotice};
    retNotice.orderEdit = true;
    TBDSearchKind in;
    in.names = {receipt};
    // A receipt shows the 验收 group alone, and a return below the 发出 group alone.
    in.noticeEdit = in.sendAcceptGroups = in.sendHidden = true;
    TBDSearchKind out;
    out.names = {returns};
    out.noticeEdit = out.sendAcceptGroups = out.acceptHidden = true;
    v.kinds = {notice, retNotice, in, out};
    return v;
}

// Built on the first call and kept for the life of the program, so the reference stays valid for
// callers.
const TBDSearchVariant& PurchaseSearchVariant()
{
    static const TBDSearchVariant variant = purchaseVariant();
    return variant;
}

const TBDSearchVariant& WarehouseSearchVariant()
{
    static const TBDSearchVariant variant = warehouseVariant();
    return variant;
}

const TBDSearchVariant& WholeSaleSearchVariant()
{
    static const TBDSearchVariant variant = wholesaleVariant();
    return variant;
}

namespace {
// Starts as the purchase variant until SetModuleSearchVariant replaces it. Being a function-local
// static, it exists before its first use even if another unit's static initializer sets it.
TBDSearchVariant& moduleVariant()
{
    static TBDSearchVariant variant = purchaseVariant();
    return variant;
}
} // namespace

const TBDSearchVariant& ModuleSearchVariant() { return moduleVariant(); }

// Assigns into the one stored object, so a reference obtained earlier from ModuleSearchVariant
// sees the new values too.
void SetModuleSearchVariant(const TBDSearchVariant& variant) { moduleVariant() = variant; }

TBDSearches::TBDSearches(const TBDSearchVariant& variant) : TBDSearches(QStringLiteral("BDSearches"), variant) {}

// The order matters: lookup fields are defined on CDS_main before the grid names them as columns,
// and the controls exist before their signals are connected. The lookup tables are filled last,
// and a failure there costs names but not the window.
TBDSearches::TBDSearches(const QString& name, const TBDSearchVariant& variant)
    : TDocSearchForm(name), m_variant(variant)
{
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    SupplierList = new kv::DataSet(QStringLiteral("SupplierList"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    PartyList = new kv::DataSet(QStringLiteral("M_Processor"), this);
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    // The first source that applies wins: own query, customers, suppliers, then storehouses. The
    // tests have to agree with the loading at the end of the constructor, or DM1MC would look up
    // in a table that is never filled.
    if (!m_variant.dm1LookupSql.isEmpty())
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 50, PartyList, QStringLiteral("DM1"),
                                 m_variant.dm1LookupKey, m_variant.dm1LookupName, m_variant.dm1NameTitle);
    else if (m_variant.customerParty)
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, CustomerList,
                                 QStringLiteral("DM1"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"),
                                 m_variant.dm1NameTitle);
    else if (m_variant.supplierLookup)
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, SupplierList,
                                 QStringLiteral("DM1"), QStringLiteral("SupplierID"), QStringLiteral("SupplierName"),
                                 m_variant.dm1NameTitle);
    else
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM1"),
                                 QStringLiteral("storageID"), QStringLiteral("storageName"), m_variant.dm1NameTitle);
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("仓库名称"));

    addInputGrid();
    const auto number = [this](const char* name, int row, int column) {
        QLineEdit* edit = addTextEdit(name, row, column);
        typeCapitals(edit);
        return edit;
    };
    addLabel(QStringLiteral("单据编号"), 0, 0);
    cxTextEdit1 = number("cxTextEdit1", 0, 0);
    addLabel(m_variant.linkedLabel, 0, 1);
    cxTextEdit2 = number("cxTextEdit2", 0, 1);
    if (m_variant.orderNoticeEdits) {
        addLabel(m_variant.orderLabel, 1, 0);
        cxTextEdit3 = number("cxTextEdit3", 1, 0);
        addLabel(m_variant.noticeLabel, 1, 1);
        cxTextEdit4 = number("cxTextEdit4", 1, 1);
    }
    // The label is kept because ApplyBillKind hides it together with its edit for kinds without a
    // first party.
    m_firstLabel = addLabel(m_variant.firstLabel, 2, 0);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 2, 0);
    if (m_variant.secondParty) {
        m_secondLabel = addLabel(m_variant.secondLabel, 2, 1);
        cxButtonEdit2 = addButtonEdit("cxButtonEdit2", 2, 1);
        fillByPicker(cxButtonEdit2);
    }
    fillByPicker(cxButtonEdit1);
    addLabel(QStringLiteral("单据日期"), 3, 0);
    cxDateEdit1 = addButtonEdit("cxDateEdit1", 3, 0);
    addLabel(QStringLiteral("至"), 3, 1);
    cxDateEdit2 = addButtonEdit("cxDateEdit2", 3, 1);

    QHBoxLayout* states = addRow();
    const auto group = [this, states](const char* name, const char* setItem, const char* unsetItem) {
        QGroupBox* g = stateGroup(name, setItem, unsetItem);
        states->addWidget(g);
        return g;
    };
    // All the groups a variant allows are built once; which of them the user sees depends on the
    // document kind and is decided in ApplyBillKind.
    cxRadioGroup1 = group("cxRadioGroup1", "审核", "未审核");
    if (m_variant.orderNoticeEdits)
        cxRadioGroup2 = group("cxRadioGroup2", "执行", "未执行");
    cxRadioGroup3 = group("cxRadioGroup3", "验收", "未验收");
    cxRadioGroup4 = group("cxRadioGroup4", "发出", "未发出");
    addSearchButtons(states);

    // One column list serves all document kinds. DM1 and DM2 take their titles from the variant,
    // and ApplyBillKind can later hide the first pair and retitle the second, finding columns by
    // field name, so their order here can change freely.
    addGrid(*CDS_main,
            {
                {"DJBH", QStringLiteral("单据编号")},
                {"DJRQ", QStringLiteral("日期")},
                {"DJGL", m_variant.linkedTitle},
                {"JGXZ", QStringLiteral("价格选择")},
                {"YJWG", QStringLiteral("完工日")},
                {"QDDM", QStringLiteral("渠道代码")},
                {"QDMC", QStringLiteral("渠道名称")},
                {"DM1", m_variant.dm1Title},
                {"DM1MC", m_variant.dm1NameTitle},
                {"DM2", m_variant.dm2Title},
                {"DM2MC", QStringLiteral("仓库名称")},
                {"Manager", QStringLiteral("业务员")},
                {"OrderID", m_variant.orderTitle},
                {"NoticeID", m_variant.noticeTitle},
                {"SL", QStringLiteral("数量")},
                {"JE", QStringLiteral("金额")},
                {"BZJE", QStringLiteral("标准金额")},
                {"Acception", QStringLiteral("验收")},
                {"Accepter", QStringLiteral("验收人")},
                {"AccTime", QStringLiteral("验收日期")},
                {"Checked", QStringLiteral("审核")},
                {"Checker", QStringLiteral("审核人")},
                {"CheckTime", QStringLiteral("审核日期")},
                {"Send", QStringLiteral("发出")},
                {"Sender", QStringLiteral("发出人")},
                {"SendTime", QStringLiteral("发出日期")},
                {"Executed", QStringLiteral("执行")},
                {"Executer", QStringLiteral("执行人")},
                {"ExecuteTime", QStringLiteral("执行日期")},
                {"Stop", QStringLiteral("终止")},
                {"Stoper", QStringLiteral("终止人")},
                {"StopTime", QStringLiteral("终止日期")},
                {"Notice", QStringLiteral("通知")},
                {"NoticeEnd", QStringLiteral("通知完成")},
                {"NoticeTime", QStringLiteral("通知完成日")},
                {"RKEnd", QStringLiteral("入库完成")},
                {"Remark", QStringLiteral("备注")},
                {"ZDR", QStringLiteral("制单人")},
                {"ZDRQ", QStringLiteral("制单日期")},
            },
            {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"), QStringLiteral("Executed"),
             QStringLiteral("Stop")});
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    addGridMenu();

    pickDateOnClick(cxDateEdit1);
    pickDateOnClick(cxDateEdit2);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    if (cxButtonEdit2)
        kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this,
                    [this] { cxButtonEdit2PropertiesButtonClick(); });

    // A cache file that cannot be loaded is logged and leaves its names empty.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    if (m_variant.supplierLookup)
        LoadCacheTable(*SupplierList, QStringLiteral("SupplierList"), QStringLiteral("SupplierList内存表"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
    if (!m_variant.dm1LookupSql.isEmpty()) {
        // This table comes from the server rather than a cache file. A failed query is only
        // logged, so the window still opens and searches, with the first party's names empty.
        try {
            OpenServerQuery(m_variant.dm1LookupSql, QString(), *PartyList);
        } catch (const std::exception&) {
            WriteErrorLog(m_variant.dm1LookupLog);
        }
    }
    if (m_variant.customerParty)
        LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表加载"));
}

TBDSearches::~TBDSearches() = default;

// Fits an existing window to BillKindName, so a reused window can change from one document type to
// another. For 批发销货单, for example, it enables the order and notice edits, hides 验收 and shows 发出.
void TBDSearches::ApplyBillKind()
{
    const TBDSearchKind* kind = nullptr;
    // The loop does not stop at a match, so if two kinds listed the same name the later one would
    // win.
    for (const TBDSearchKind& k : m_variant.kinds)
        if (k.names.contains(BillKindName))
            kind = &k;
    // A name no kind lists leaves the controls as the constructor or the previous kind set them.
    if (!kind)
        return;
    if (cxTextEdit3)
        cxTextEdit3->setEnabled(kind->orderEdit);
    if (cxTextEdit4)
        cxTextEdit4->setEnabled(kind->noticeEdit);
    cxRadioGroup1->setVisible(kind->checkedGroup);
    if (cxRadioGroup2)
        cxRadioGroup2->setVisible(kind->executedGroup);
    cxRadioGroup3->setVisible(kind->sendAcceptGroups && !kind->acceptHidden);
    cxRadioGroup4->setVisible(kind->sendAcceptGroups && !kind->sendHidden);
    // Past this point the kind needs a variant with a second party, since m_secondLabel is used
    // without a test.
    if (!kind->partyColumnsSet)
        return;
    m_firstLabel->setVisible(kind->firstParty);
    cxButtonEdit1->setVisible(kind->firstParty);
    for (const char* field : {"DM1", "DM1MC"}) {
        const int index = DBGridEh1->columnOfField(QString::fromLatin1(field));
        if (index >= 0)
            DBGridEh1->setColumnVisible(index, kind->firstParty);
    }
    m_secondLabel->setText(kind->secondLabel);
    const int dm2 = DBGridEh1->columnOfField(QStringLiteral("DM2"));
    const int dm2Name = DBGridEh1->columnOfField(QStringLiteral("DM2MC"));
    if (dm2 >= 0)
        DBGridEh1->setColumnTitle(dm2, kind->dm2Title);
    if (dm2Name >= 0)
        DBGridEh1->setColumnTitle(dm2Name, kind->dm2NameTitle);
}

// Defaults are set on the first showing only; later showings keep the numbers, dates and states
// the user last entered.
void TBDSearches::doShow()
{
    TDocSearchForm::doShow();
    if (m_shown)
        return;
    m_shown = true;
    showLastMonth(cxDateEdit1, cxDateEdit2);
    clearEdits({cxTextEdit1, cxTextEdit2, cxTextEdit3, cxTextEdit4, cxButtonEdit1, cxButtonEdit2});
    for (QGroupBox* group : {cxRadioGroup1, cxRadioGroup2, cxRadioGroup3, cxRadioGroup4})
        if (group)
            chooseAll(group);
}

// A picked condition must not outlive its caption, or a later pick-free search could carry an old
// party. Any edit other than the first counts as the second party.
void TBDSearches::pickerEditCleared(QLineEdit* edit)
{
    if (edit == cxButtonEdit1)
        DM1Condition.clear();
    else
        DM2Condition.clear();
}

// Each part opens with " and ", and the final mid(4) cuts the first four characters, so djbh A1 as
// the sole part goes from " and djbh=..." to " djbh=...". Whatever can come first, DM1Condition
// included, must therefore start with exactly " and". An empty text stays empty. With numberAlone,
// a filled number discards everything else: if djbh and DJGL are both filled, only DJGL is
// searched, regardless of dates, states and party.
QString TBDSearches::searchConditions() const
{
    const auto text = [](const QLineEdit* e) { return e ? e->text().trimmed() : QString(); };
    const auto equal = [&text](const char* column, const QLineEdit* e) {
        return text(e).isEmpty()
                   ? QString()
                   : QStringLiteral(" and %1=").arg(QLatin1String(column)) + quotedSql(text(e)) + QLatin1Char(' ');
    };
    QString sql = equal("djbh", cxTextEdit1) + equal("DJGL", cxTextEdit2) + equal("OrderID", cxTextEdit3)
                  + equal("NoticeID", cxTextEdit4);
    if (m_variant.numberAlone) {
        // The last filled number stands alone.
        for (const auto& [column, edit] : {std::pair{"NoticeID", cxTextEdit4}, std::pair{"OrderID", cxTextEdit3},
                                           std::pair{"DJGL", cxTextEdit2}, std::pair{"djbh", cxTextEdit1}})
            if (!text(edit).isEmpty())
                return equal(column, edit).mid(4);
    }
    // Here each date bound is optional, so with nothing filled and no state chosen the result can
    // be empty. The second party is not looked at in this branch.
    if (m_variant.datesWhenFilled) {
        if (!text(cxDateEdit1).isEmpty())
            sql += QStringLiteral(" and djrq>=") + quotedSql(text(cxDateEdit1));
        if (!text(cxDateEdit2).isEmpty())
            sql += QStringLiteral(" and djrq<=") + quotedSql(text(cxDateEdit2)) + QLatin1Char(' ');
        sql += stateConditions(cxRadioGroup2, cxRadioGroup1, cxRadioGroup3, cxRadioGroup4);
        if (!text(cxButtonEdit1).isEmpty())
            sql += DM1Condition;
        return sql.mid(4);
    }
    // In this mode the upper bound is added every time, while the lower one needs a filled start
    // date; the result is thus never empty.
    const QString end = quotedSql(text(cxDateEdit2));
    if (!text(cxDateEdit1).isEmpty())
        sql += QStringLiteral(" and djrq>=") + quotedSql(text(cxDateEdit1)) + QStringLiteral(" and djrq<=") + end
               + QLatin1Char(' ');
    else
        sql += QStringLiteral(" and djrq<=") + end + QLatin1Char(' ');
    sql += stateConditions(cxRadioGroup2, cxRadioGroup1, cxRadioGroup3, cxRadioGroup4);
    if (!text(cxButtonEdit2).isEmpty())
        sql += DM2Condition;
    if (!text(cxButtonEdit1).isEmpty())
        sql += DM1Condition;
    return sql.mid(4);
}

void TBDSearches::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    // Runs before the wait message and outside the try, so an exception from it reaches the caller
    // instead of being reported as a connection error.
    CheckDateRangeText(cxDateEdit1, cxDateEdit2);
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        // Read aside first: a failed search leaves the grid as it was.
        kv::DataSet rows;
        const QString conditions = searchConditions();
        // Conditions are attached with " and ", so Context.baseSql must already contain a where
        // clause. The extra " and " is left out when there are no conditions, which would
        // otherwise end the clause in a dangling operator.
        OpenServerQuery(Context.baseSql + (conditions.isEmpty() ? QString() : QStringLiteral(" and ") + conditions)
                            + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                        QString(), rows);
        CDS_main->close();
        CDS_main->open(rows.recordSet());
    } catch (const std::exception&) {
        // The guard acts only when the function returns, which is after the dialog closes; without
        // this call the wait message would stay up behind the error.
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    if (m_variant.amountRightKinds.contains(BillKindName))
        applyAmountRights();
}

// Shows or hides the JE and BZJE columns by the first limit row whose CDID is 01301: a Show of "1"
// makes them visible, anything else hides them. Without a main window, an open limit list or such
// a row, the columns keep their present visibility.
void TBDSearches::applyAmountRights()
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main)
        return;
    kv::DataSet& limits = main->listLimit();
    if (!limits.isActive())
        return;
    const int cdid = limits.fieldByName(u"CDID").index();
    const int show = limits.fieldByName(u"Show").index();
    for (int row = 0; row < limits.recordCount(); ++row) {
        if (limits.valueAt(row, cdid).toString().trimmed() != u"01301")
            continue;
        const bool visible = limits.valueAt(row, show).toString().trimmed() == u"1";
        for (const char* field : {"JE", "BZJE"}) {
            const int index = DBGridEh1->columnOfField(QString::fromLatin1(field));
            if (index >= 0)
                DBGridEh1->setColumnVisible(index, visible);
        }
        // Stops at the first matching row; later rows with the same code have no effect.
        return;
    }
}

// Refills the caller's data set with the chosen documents, using the same base statement as the
// search but narrowed to their numbers. With nothing chosen or a failed query the window stays up,
// so the user can choose or try again.
void TBDSearches::handBack()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        ShowWaitMessage(QString());
        sayNoneChosen();
        return;
    }
    // Without a target there is nothing to fill, and the window is simply minimized.
    if (Context.target) {
        try {
            OpenServerQuery(handBackStatement(Context.baseSql + QStringLiteral(" and "), numbers), QString(),
                            *Context.target);
        } catch (const std::exception&) {
            ShowWaitMessage(QString());
            kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
            return;
        }
    }
    showMinimized();
}

void TBDSearches::N1Click() { handBack(); }

void TBDSearches::N2Click()
{
    // Selecting first lets handBack treat the whole result like a manual choice, since it reads
    // the numbers through chosenNumbers.
    DBGridEh1->selectAllRows();
    handBack();
}

namespace {

// Cancelling leaves both caption and condition as they were. On OK, an empty choice must give an
// empty condition rather than the bare prefix: " and DM1 " alone would break the statement, while
// " and DM1 " followed by "in ('01')" gives a complete clause.
void pickParty(TPickerForm& picker, const QString& mode, kv::ButtonEdit* edit, const QString& prefix,
               QString& condition)
{
    picker.SelectMode = mode;
    if (picker.showModal() != kv::mrOk)
        return;
    edit->setText(picker.ResultCaption.trimmed());
    const QString chosen = picker.ResultCondition.trimmed();
    condition = chosen.isEmpty() ? QString() : prefix + chosen;
}

} // namespace

void TBDSearches::cxButtonEdit1PropertiesButtonClick()
{
    // The variant's own picker comes before the built-in ones. Its condition is stored as it is,
    // without dm1Prefix, so it has to bring its own " and " and column. An empty condition also
    // empties the caption, so the edit never shows a party that does not filter.
    if (m_variant.firstPicker) {
        QString caption;
        QString condition;
        if (!m_variant.firstPicker(this, caption, condition))
            return;
        cxButtonEdit1->setText(condition.isEmpty() ? QString() : caption);
        DM1Condition = condition;
        return;
    }
    if (m_variant.customerParty) {
        TCustomerSel picker;
        // Narrows the customers offered, and has to be set before pickParty shows the picker.
        picker.ExtraCondition = QStringLiteral(" and SXDM=5 ");
        pickParty(picker, m_variant.firstMode, cxButtonEdit1, m_variant.dm1Prefix, DM1Condition);
    } else if (m_variant.firstIsStorage) {
        TStorageSel picker;
        pickParty(picker, m_variant.firstMode, cxButtonEdit1, m_variant.dm1Prefix, DM1Condition);
    } else {
        TSupplierSel picker;
        pickParty(picker, m_variant.firstMode, cxButtonEdit1, m_variant.dm1Prefix, DM1Condition);
    }
}

void TBDSearches::cxButtonEdit2PropertiesButtonClick()
{
    TStorageSel picker;
    pickParty(picker, QStringLiteral("仓库多选"), cxButtonEdit2, m_variant.dm2Prefix, DM2Condition);
}

void OpenBDSearches(const TBDSearchVariant& variant, const QString& billKindName, const TDocSearchContext& context)
{
    ShowBDSearches(Instance.open(context, variant), billKindName);
}

// The kind is set and applied before the window appears, so the user never sees the previous
// kind's controls; the first showing then fills in the default dates and states.
void ShowBDSearches(TBDSearches& window, const QString& billKindName)
{
    window.BillKindName = billKindName;
    window.ApplyBillKind();
    window.show();
    window.showMaximized();
}

void CloseBDSearchesFor(const QString& owner) { Instance.closeFor(owner); }
