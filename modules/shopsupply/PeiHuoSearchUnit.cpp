#include "PeiHuoSearchUnit.h"

#include <QAction>
#include <QBoxLayout>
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
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

QPointer<TPeiHuoSearch> PeiHuoSearchInstance;
QString SearchBaseSql;
QPointer<kv::DataSet> SearchTargetDataSet;
QString SearchOwnerName;

namespace {

// The chosen item of a radio group: 0, 1 or 2.
int itemIndex(const QGroupBox* group)
{
    const QList<QRadioButton*> items = group->findChildren<QRadioButton*>();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i)->isChecked())
            return i;
    return -1;
}

QString flagCondition(const QGroupBox* group, const char* flag)
{
    if (group->isHidden())
        return {};
    switch (itemIndex(group)) {
    case 0: return QStringLiteral("  and %1=1 ").arg(QLatin1String(flag));
    case 1: return QStringLiteral(" and  (%1=0 or %1 is null)").arg(QLatin1String(flag));
    default: return {};
    }
}

} // namespace

TPeiHuoSearch::TPeiHuoSearch()
{
    setObjectName(QStringLiteral("PeiHuoSearch"));
    setCaption(QStringLiteral("单据查找"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM1"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("终端名称"));
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 30, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("storageID"), QStringLiteral("storageName"), QStringLiteral("仓库名称"));

    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QGridLayout;
    layout->addLayout(inputs);
    const auto label = [&](const char* text, int row, int column) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        inputs->addWidget(l, row, column * 2);
        return l;
    };
    const auto text = [&](const char* name, int row, int column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        inputs->addWidget(e, row, column * 2 + 1);
        return e;
    };
    const auto button = [&](const char* name, int row, int column) {
        auto* e = new kv::ButtonEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        inputs->addWidget(e, row, column * 2 + 1);
        return e;
    };
    label("单据编号", 0, 0);
    cxTextEdit1 = text("cxTextEdit1", 0, 0);
    label("关联单号", 0, 1);
    cxTextEdit2 = text("cxTextEdit2", 0, 1);
    m_thirdLabel = label("申请单号", 1, 0);
    cxTextEdit3 = text("cxTextEdit3", 1, 0);
    m_noticeLabel = label("通知单号", 1, 1);
    cxTextEdit4 = text("cxTextEdit4", 1, 1);
    label("单据日期", 2, 0);
    cxButtonEdit4 = button("cxButtonEdit4", 2, 0);
    label("至", 2, 1);
    cxButtonEdit5 = button("cxButtonEdit5", 2, 1);
    m_shopLabel = label("商店代码", 3, 0);
    cxButtonEdit1 = button("cxButtonEdit1", 3, 0);
    m_secondLabel = label("调入仓库", 3, 1);
    cxButtonEdit2 = button("cxButtonEdit2", 3, 1);
    label("商品代码", 4, 0);
    cxButtonEdit3 = button("cxButtonEdit3", 4, 0);
    // Only the end date is typed; the others take Backspace and Enter.
    cxButtonEdit5->removeEventFilter(this);

    auto* states = new QHBoxLayout;
    layout->addLayout(states);
    const auto radioGroup = [&](const char* name, const char* a, const char* b) {
        auto* group = new QGroupBox(this);
        group->setObjectName(QString::fromLatin1(name));
        auto* row = new QHBoxLayout(group);
        for (const QString& caption : {QString::fromUtf8(a), QString::fromUtf8(b), QStringLiteral("全部")}) {
            auto* item = new QRadioButton(caption, group);
            row->addWidget(item);
            item->setChecked(caption == u"全部");
        }
        states->addWidget(group);
        return group;
    };
    cxRadioGroup1 = radioGroup("cxRadioGroup1", "审核", "未审核");
    cxRadioGroup2 = radioGroup("cxRadioGroup2", "执行", "未执行");
    cxRadioGroup4 = radioGroup("cxRadioGroup4", "发出", "未发出");
    cxRadioGroup3 = radioGroup("cxRadioGroup3", "验收", "未验收");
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
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查看当前记录"));
    const struct {
        const char* field;
        const char* title;
    } columns[] = {
        {"DJBH", "单据编号"},
        {"DJRQ", "日期"},
        {"DJGL", "关联单号"},
        {"YJWG", "完工日"},
        {"QDDM", "渠道代码"},
        {"QDMC", "渠道名称"},
        {"DM1", "终端代码"},
        {"DM1MC", "终端名称"},
        {"DM2", "仓库代码"},
        {"DM2MC", "仓库名称"},
        {"Manager", "业务员"},
        {"OrderID", "订单"},
        {"NoticeID", "通知单"},
        {"SL", "数量"},
        {"JE", "金额"},
        {"BZJE", "标准金额"},
        {"Acception", "验收"},
        {"Accepter", "验收人"},
        {"AccTime", "验收日期"},
        {"Checked", "审核"},
        {"Checker", "审核人"},
        {"CheckTime", "审核日期"},
        {"Send", "发出"},
        {"Sender", "发出人"},
        {"SendTime", "发出日期"},
        {"Executed", "执行"},
        {"Executer", "执行人"},
        {"ExecuteTime", "执行日期"},
        {"Stop", "终止"},
        {"Stoper", "终止人"},
        {"StopTime", "终止日期"},
        {"Notice", "通知"},
        {"NoticeEnd", "通知完成"},
        {"NoticeTime", "通知完成日"},
        {"RKEnd", "入库完成"},
        {"Remark", "备注"},
        {"ZDR", "制单人"},
        {"ZDRQ", "制单日期"},
    };
    for (const auto& c : columns) {
        const int index = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title));
        if (QStringList{QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"),
                        QStringLiteral("Executed"), QStringLiteral("Stop"), QStringLiteral("Notice"),
                        QStringLiteral("NoticeEnd"), QStringLiteral("RKEnd")}
                .contains(QString::fromLatin1(c.field)))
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

    const auto datePicker = [this](kv::ButtonEdit* edit) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [edit] {
            TSelectDateCon picker;
            picker.SetDate(ShortDateText(GetServerDate()));
            if (picker.showModal() == kv::mrOk)
                edit->setText(picker.GetDate());
        });
    };
    datePicker(cxButtonEdit4);
    datePicker(cxButtonEdit5);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit3PropertiesButtonClick(); });

    // A cache file that cannot be loaded leaves the names empty.
    if (LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表")))
        LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TPeiHuoSearch::~TPeiHuoSearch() = default;

void TPeiHuoSearch::SetupForBillKind()
{
    const QString kind = BillKindCaption;
    const auto show = [](std::initializer_list<QWidget*> widgets, bool on) {
        for (QWidget* w : widgets)
            w->setVisible(on);
    };
    if (kind == u"商品调货管理") {
        m_shopLabel->setText(QStringLiteral("调出商店"));
        m_secondLabel->setText(QStringLiteral("调入商店"));
        m_thirdLabel->setText(QStringLiteral("手工单号"));
        show({m_secondLabel, cxButtonEdit2}, true);
        show({m_noticeLabel, cxTextEdit4, cxRadioGroup4}, false);
    } else if (kind == u"商店配货申请单" || kind == u"商店退货申请单") {
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, m_thirdLabel, cxTextEdit3, m_noticeLabel, cxTextEdit4, cxRadioGroup4,
              cxRadioGroup3},
             false);
    } else if (kind == u"商店配货通知单" || kind == u"商店退货通知单") {
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, m_noticeLabel, cxTextEdit4, cxRadioGroup4, cxRadioGroup3}, false);
    } else if (kind == u"商店配货单" || kind == u"商店退货单") {
        m_shopLabel->setText(QStringLiteral("商店代码"));
        show({m_secondLabel, cxButtonEdit2, cxRadioGroup1, cxRadioGroup2}, false);
    }
}

void TPeiHuoSearch::doShow()
{
    const QDate today = GetServerDate();
    cxButtonEdit4->setText(today.addMonths(-1).toString(Qt::ISODate));
    cxButtonEdit5->setText(today.toString(Qt::ISODate));
    for (QLineEdit* e : {cxTextEdit1, cxTextEdit2, cxTextEdit3, cxTextEdit4, static_cast<QLineEdit*>(cxButtonEdit1),
                         static_cast<QLineEdit*>(cxButtonEdit2), static_cast<QLineEdit*>(cxButtonEdit3)})
        e->clear();
}

void TPeiHuoSearch::doClose(kv::CloseAction& action)
{
    SearchBaseSql.clear();
    CDS_main->close();
    PeiHuoSearchInstance = nullptr;
    action = kv::CloseAction::Free;
}

bool TPeiHuoSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The picker edits and the start date are filled by their pickers and emptied with Backspace.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace) {
            static_cast<QLineEdit*>(watched)->clear();
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

QString TPeiHuoSearch::searchConditions() const
{
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    QString sql;
    if (!text(cxTextEdit1).isEmpty())
        sql += QStringLiteral(" and A.djbh=") + quotedSql(text(cxTextEdit1)) + QLatin1Char(' ');
    if (!text(cxTextEdit2).isEmpty())
        sql += QStringLiteral(" and DJGL=") + quotedSql(text(cxTextEdit2)) + QLatin1Char(' ');
    if (!text(cxTextEdit3).isEmpty())
        sql += BillKindCaption == u"商品调货管理"
                   ? QStringLiteral(" and SGDH = ") + quotedSql(text(cxTextEdit3)) + QLatin1Char(' ')
                   : QStringLiteral(" and OrderID=") + quotedSql(text(cxTextEdit3)) + QLatin1Char(' ');
    if (!text(cxTextEdit4).isEmpty())
        sql += QStringLiteral(" and NoticeID=") + quotedSql(text(cxTextEdit4)) + QLatin1Char(' ');
    // An emptied end date restricts nothing (an empty bound would find no document).
    const QString start = text(cxButtonEdit4);
    const QString end = text(cxButtonEdit5);
    if (!start.isEmpty())
        sql += QStringLiteral(" and djrq>=") + quotedSql(start) + QLatin1Char(' ');
    if (!end.isEmpty())
        sql += QStringLiteral(" and djrq<=") + quotedSql(end) + QLatin1Char(' ');
    sql += flagCondition(cxRadioGroup2, "Executed");
    sql += flagCondition(cxRadioGroup1, "Checked");
    sql += flagCondition(cxRadioGroup3, "Acception");
    sql += flagCondition(cxRadioGroup4, "Send");
    if (!text(cxButtonEdit1).isEmpty())
        sql += ShopCondition;
    if (!text(cxButtonEdit2).isEmpty())
        sql += SecondPartyCondition;
    if (!text(cxButtonEdit3).isEmpty())
        sql += ProductCondition;
    return sql;
}

void TPeiHuoSearch::RzBitBtn1Click()
{
    CheckDateRangeText(cxButtonEdit4, cxButtonEdit5);
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    OpenServerQuery(SearchBaseSql + QLatin1Char(' ') + searchConditions()
                        + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC"),
                    QString(), *CDS_main);
}

bool TPeiHuoSearch::handBack()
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
        kv::messageBox(QStringLiteral("请选择需要检索的记录！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return false;
    }
    list.chop(1);
    if (SearchTargetDataSet)
        OpenServerQuery(QStringLiteral("select * from ") + BillTableName + QStringLiteral(" where ")
                            + QStringLiteral(" djbh in (") + list + QStringLiteral(")")
                            + QStringLiteral(" Order by DJBH"),
                        QString(), *SearchTargetDataSet);
    showMinimized();
    return true;
}

void TPeiHuoSearch::N1Click() { handBack(); }

void TPeiHuoSearch::N2Click()
{
    DBGridEh1->selectAllRows();
    try {
        if (!handBack())
            showMinimized();
    } catch (...) {
        ShowWaitMessage(QString());
    }
}

void TPeiHuoSearch::cxButtonEdit1PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','8') ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit1, QStringLiteral("DM1"), ShopCondition);
}

void TPeiHuoSearch::cxButtonEdit2PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','8') ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit2, QStringLiteral("DM2"), SecondPartyCondition);
}

void TPeiHuoSearch::cxButtonEdit3PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit3, QStringLiteral("ProductID"), ProductCondition);
}
