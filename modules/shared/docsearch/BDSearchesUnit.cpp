#include "kv/docsearch/BDSearchesUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

QString SearchBaseSQL;
QPointer<kv::DataSet> SearchResultDataSet;
QString SearchOwner;

namespace {

QPointer<TBDSearches> Instance;

// The chosen item of a radio group: 0, 1 or 2 (全部).
int itemIndex(const QGroupBox* group)
{
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

void chooseAll(QGroupBox* group)
{
    for (QRadioButton* item : group->findChildren<QRadioButton*>())
        item->setChecked(item->text() == u"全部");
}

QString flagCondition(const QGroupBox* group, const char* flag)
{
    if (!group || group->isHidden())
        return {};
    switch (itemIndex(group)) {
    case 0: return QStringLiteral("  and %1=1 ").arg(QLatin1String(flag));
    case 1: return QStringLiteral(" and  (%1=0 or %1 is null)").arg(QLatin1String(flag));
    default: return {};
    }
}

TBDSearchVariant purchaseVariant()
{
    TBDSearchVariant v;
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

TBDSearchVariant warehouseVariant()
{
    TBDSearchVariant v;
    v.firstLabel = QStringLiteral("移  出  仓");
    v.firstIsStorage = true;
    v.firstMode = QStringLiteral("仓库多选");
    v.dm1Prefix = QStringLiteral(" and DM1 ");
    v.dm2Prefix = QStringLiteral(" and DM2 ");
    v.orderNoticeEdits = false;
    v.supplierLookup = false;
    v.dateEdits = true;
    v.dm1Title = QStringLiteral("移出仓代码");
    v.dm1NameTitle = QStringLiteral("移出仓名称");
    v.dm2Title = QStringLiteral("仓库代码");
    TBDSearchKind move;
    move.names = {QStringLiteral("商品移仓单")};
    move.sendAcceptGroups = true;
    move.partyColumnsSet = true;
    move.firstParty = true;
    move.secondLabel = QStringLiteral("移  入  仓");
    move.dm2Title = QStringLiteral("移入仓代码");
    move.dm2NameTitle = QStringLiteral("移入仓名称");
    TBDSearchKind stock;
    stock.names = {QStringLiteral("仓库盘点单"), QStringLiteral("仓库盈亏单"), QStringLiteral("库存调整单")};
    stock.checkedGroup = true;
    stock.partyColumnsSet = true;
    stock.firstParty = false;
    stock.secondLabel = QStringLiteral("仓库代码");
    stock.dm2Title = QStringLiteral("仓库代码");
    stock.dm2NameTitle = QStringLiteral("仓库名称");
    v.kinds = {move, stock};
    return v;
}

} // namespace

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

namespace {
TBDSearchVariant& moduleVariant()
{
    static TBDSearchVariant variant = purchaseVariant();
    return variant;
}
} // namespace

const TBDSearchVariant& ModuleSearchVariant() { return moduleVariant(); }

void SetModuleSearchVariant(const TBDSearchVariant& variant) { moduleVariant() = variant; }

TBDSearches::TBDSearches(const TBDSearchVariant& variant) : m_variant(variant)
{
    setObjectName(QStringLiteral("BDSearches"));
    setCaption(QStringLiteral("单据查找"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    SupplierList = new kv::DataSet(QStringLiteral("SupplierList"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    if (m_variant.supplierLookup)
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, SupplierList,
                                 QStringLiteral("DM1"), QStringLiteral("SupplierID"), QStringLiteral("SupplierName"),
                                 m_variant.dm1NameTitle);
    else
        CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM1"),
                                 QStringLiteral("storageID"), QStringLiteral("storageName"), m_variant.dm1NameTitle);
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("仓库名称"));

    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QGridLayout;
    layout->addLayout(inputs);
    const auto label = [&](const QString& text, int row, int column) {
        auto* l = new QLabel(text, this);
        inputs->addWidget(l, row, column * 2);
        return l;
    };
    const auto text = [&](const char* name, int row, int column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        kv::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
        inputs->addWidget(e, row, column * 2 + 1);
        return e;
    };
    const auto button = [&](const char* name, int row, int column) {
        auto* e = new kv::ButtonEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        inputs->addWidget(e, row, column * 2 + 1);
        return e;
    };
    label(QStringLiteral("单据编号"), 0, 0);
    cxTextEdit1 = text("cxTextEdit1", 0, 0);
    label(QStringLiteral("关联单号"), 0, 1);
    cxTextEdit2 = text("cxTextEdit2", 0, 1);
    if (m_variant.orderNoticeEdits) {
        label(QStringLiteral("订单号"), 1, 0);
        cxTextEdit3 = text("cxTextEdit3", 1, 0);
        label(QStringLiteral("通知单号"), 1, 1);
        cxTextEdit4 = text("cxTextEdit4", 1, 1);
    }
    m_firstLabel = label(m_variant.firstLabel, 2, 0);
    cxButtonEdit1 = button("cxButtonEdit1", 2, 0);
    m_secondLabel = label(m_variant.secondLabel, 2, 1);
    cxButtonEdit2 = button("cxButtonEdit2", 2, 1);
    // The party fields are filled by their pickers: Backspace empties them, Enter passes.
    cxButtonEdit1->installEventFilter(this);
    cxButtonEdit2->installEventFilter(this);
    label(QStringLiteral("单据日期"), 3, 0);
    cxDateEdit1 = button("cxDateEdit1", 3, 0);
    label(QStringLiteral("至"), 3, 1);
    cxDateEdit2 = button("cxDateEdit2", 3, 1);

    auto* states = new QHBoxLayout;
    layout->addLayout(states);
    const auto radioGroup = [&](const char* name, const char* a, const char* b) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(group);
        for (const QString& caption : {QString::fromUtf8(a), QString::fromUtf8(b), QStringLiteral("全部")})
            row->addWidget(new QRadioButton(caption, group));
        chooseAll(group);
        states->addWidget(group);
        return group;
    };
    cxRadioGroup1 = radioGroup("cxRadioGroup1", "审核", "未审核");
    if (m_variant.orderNoticeEdits)
        cxRadioGroup2 = radioGroup("cxRadioGroup2", "执行", "未执行");
    cxRadioGroup3 = radioGroup("cxRadioGroup3", "验收", "未验收");
    cxRadioGroup4 = radioGroup("cxRadioGroup4", "发出", "未发出");
    auto* RzBitBtn1 = new QToolButton(this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("检索"));
    auto* RzBitBtn2 = new QToolButton(this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    states->addWidget(RzBitBtn1);
    states->addWidget(RzBitBtn2);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { close(); });

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    const QStringList checks = {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"),
                                QStringLiteral("Executed"), QStringLiteral("Stop")};
    const struct {
        const char* field;
        QString title;
    } columns[] = {
        {"DJBH", QStringLiteral("单据编号")},
        {"DJRQ", QStringLiteral("日期")},
        {"DJGL", QStringLiteral("关联单号")},
        {"JGXZ", QStringLiteral("价格选择")},
        {"YJWG", QStringLiteral("完工日")},
        {"QDDM", QStringLiteral("渠道代码")},
        {"QDMC", QStringLiteral("渠道名称")},
        {"DM1", m_variant.dm1Title},
        {"DM1MC", m_variant.dm1NameTitle},
        {"DM2", m_variant.dm2Title},
        {"DM2MC", QStringLiteral("仓库名称")},
        {"Manager", QStringLiteral("业务员")},
        {"OrderID", QStringLiteral("订单")},
        {"NoticeID", QStringLiteral("通知单")},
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
    };
    for (const auto& c : columns) {
        const int index = DBGridEh1->addColumn(QString::fromLatin1(c.field), c.title);
        if (checks.contains(QString::fromLatin1(c.field)))
            DBGridEh1->setColumnCheckBox(index, QStringLiteral("1"), QStringLiteral("0"));
    }
    DBGridEh1->setDataSet(CDS_main);
    layout->addWidget(DBGridEh1, 1);
    auto* menu = new QMenu(DBGridEh1);
    N1 = menu->addAction(QStringLiteral("具体数据"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setVisible(false);
    N2 = menu->addAction(QStringLiteral("全部记录"));
    N2->setObjectName(QStringLiteral("N2"));
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    kv::connect(DBGridEh1, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& at) { menu->popup(DBGridEh1->mapToGlobal(at)); });
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] { N1Click(); });
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this,
                [this](int, const QString& field) { ToggleADOSort(CDS_main, field); });

    for (kv::ButtonEdit* edit : {cxDateEdit1, cxDateEdit2})
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            TSelectDateCon picker;
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });

    // A cache file that cannot be loaded is logged and leaves its names empty.
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    if (m_variant.supplierLookup)
        LoadCacheTable(*SupplierList, QStringLiteral("SupplierList"), QStringLiteral("SupplierList内存表"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TBDSearches::~TBDSearches() = default;

void TBDSearches::ApplyBillKind()
{
    const TBDSearchKind* kind = nullptr;
    for (const TBDSearchKind& k : m_variant.kinds)
        if (k.names.contains(BillKindName))
            kind = &k;
    if (!kind)
        return;
    if (cxTextEdit3)
        cxTextEdit3->setEnabled(kind->orderEdit);
    if (cxTextEdit4)
        cxTextEdit4->setEnabled(kind->noticeEdit);
    cxRadioGroup1->setVisible(kind->checkedGroup);
    if (cxRadioGroup2)
        cxRadioGroup2->setVisible(kind->executedGroup);
    cxRadioGroup3->setVisible(kind->sendAcceptGroups);
    cxRadioGroup4->setVisible(kind->sendAcceptGroups);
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

void TBDSearches::doShow()
{
    kv::Form::doShow();
    if (m_shown)
        return;
    m_shown = true;
    const QDate today = GetServerDate();
    cxDateEdit1->setText(today.addMonths(-1).toString(Qt::ISODate));
    cxDateEdit2->setText(today.toString(Qt::ISODate));
    for (QLineEdit* e : {cxTextEdit1, cxTextEdit2, cxTextEdit3, cxTextEdit4, static_cast<QLineEdit*>(cxButtonEdit1),
                         static_cast<QLineEdit*>(cxButtonEdit2)})
        if (e)
            e->clear();
    for (QGroupBox* group : {cxRadioGroup1, cxRadioGroup2, cxRadioGroup3, cxRadioGroup4})
        if (group)
            chooseAll(group);
}

void TBDSearches::doClose(kv::CloseAction& action)
{
    CDS_main->close();
    SearchBaseSQL.clear();
    if (Instance == this)
        Instance = nullptr;
    action = kv::CloseAction::Free;
}

bool TBDSearches::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace) {
            static_cast<QLineEdit*>(watched)->clear();
            if (watched == cxButtonEdit1)
                DM1Condition.clear();
            else
                DM2Condition.clear();
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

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
    const QString end = quotedSql(text(cxDateEdit2));
    if (!text(cxDateEdit1).isEmpty())
        sql += QStringLiteral(" and djrq>=") + quotedSql(text(cxDateEdit1)) + QStringLiteral(" and djrq<=") + end
               + QLatin1Char(' ');
    else
        sql += QStringLiteral(" and djrq<=") + end + QLatin1Char(' ');
    sql += flagCondition(cxRadioGroup2, "Executed");
    sql += flagCondition(cxRadioGroup1, "Checked");
    sql += flagCondition(cxRadioGroup3, "Acception");
    sql += flagCondition(cxRadioGroup4, "Send");
    if (!text(cxButtonEdit2).isEmpty())
        sql += DM2Condition;
    if (!text(cxButtonEdit1).isEmpty())
        sql += DM1Condition;
    return sql.mid(4);
}

void TBDSearches::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    CheckDateRangeText(cxDateEdit1, cxDateEdit2);
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        // Read aside first: a failed search leaves the grid as it was.
        kv::DataSet rows;
        OpenServerQuery(SearchBaseSQL + QStringLiteral(" and ") + searchConditions()
                            + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                        QString(), rows);
        CDS_main->close();
        CDS_main->open(rows.recordSet());
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    if (m_variant.amountRightKinds.contains(BillKindName))
        applyAmountRights();
}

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
        return;
    }
}

void TBDSearches::handBack()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    QString list;
    if (CDS_main->isActive()) {
        const int current = CDS_main->recNo();
        CDS_main->disableControls();
        list = quotedSqlList(*CDS_main, DBGridEh1->selectedRows(), CDS_main->fieldByName(u"DJBH"));
        CDS_main->setRecNo(current);
        CDS_main->enableControls();
    }
    if (list.isEmpty()) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("请选择需要检索的记录！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    list.chop(1);
    if (SearchResultDataSet) {
        try {
            OpenServerQuery(SearchBaseSQL + QStringLiteral(" and ") + QStringLiteral(" djbh in (") + list
                                + QStringLiteral(")") + QStringLiteral(" Order by DJBH"),
                            QString(), *SearchResultDataSet);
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
    DBGridEh1->selectAllRows();
    handBack();
}

namespace {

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
    if (m_variant.firstIsStorage) {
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

TBDSearches* BDSearches() { return Instance; }

void OpenBDSearches(const TBDSearchVariant& variant, const QString& billKindName)
{
    if (!Instance)
        Instance = new TBDSearches(variant);
    Instance->BillKindName = billKindName;
    Instance->ApplyBillKind();
    Instance->show();
    Instance->showMaximized();
}

void CloseBDSearches()
{
    if (Instance)
        Instance->close();
}
