#include "RouteSearchUnit.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QDateEdit>
#include <QGridLayout>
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
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

QPointer<TRouteSearch> RouteSearch;
QString RouteSearchBaseSql;
QString RouteSearchServedForm;
QPointer<kv::DataSet> RouteSearchTarget;

namespace {

// The state panels: component name, the flag's two items and the pieces they give.
struct StatePanel {
    const char* name;
    const char* setItem;
    const char* unsetItem;
    const char* setPiece;
    const char* unsetPiece;
};

const StatePanel kPanels[] = {
    {"Panel2", "审核", "未审核", " and Checked=1 ", " and (Checked=0 or Checked is null) "},
    {"Panel3", "执行", "未执行", " and Executed=1 ", " and (Executed=0 or Executed is null) "},
    {"Panel4", "验收", "未验收", " and Acception=1 ", " and (Acception=0 or Acception is null) "},
    {"Panel5", "发出", "未发出", " and send=1 ", " and (Send=0 or Send is null) "},
};

bool isReturn(const QString& kind) { return kind == u"渠道退货单"; }

} // namespace

void CloseRouteSearchFor(const QString& formName)
{
    if (RouteSearch && RouteSearchServedForm.trimmed() == formName)
        RouteSearch->close();
}

TRouteSearch::TRouteSearch()
{
    setObjectName(QStringLiteral("RouteSearch"));
    setCaption(QStringLiteral("单据查找"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    using kv::FieldType;
    CDS_main->addLookupField(QStringLiteral("QDMC"), FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    for (const char* field : {"DM1", "DM2", "DM3"})
        CDS_main->addLookupField(QString::fromLatin1(field) + QStringLiteral("MC"), FieldType::String, 30, StorageList,
                                 QString::fromLatin1(field), QStringLiteral("storageID"),
                                 QStringLiteral("storageName"));

    auto* layout = new QVBoxLayout(this);
    auto* inputs = new QGridLayout;
    layout->addLayout(inputs);
    const auto place = [&](QWidget* w, const QString& label, int row, int column) {
        auto* l = new QLabel(label, this);
        inputs->addWidget(l, row, column * 2);
        inputs->addWidget(w, row, column * 2 + 1);
        return l;
    };
    const auto number = [&](const char* name, const QString& label, int row, int column) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        place(e, label, row, column);
        // Numbers are typed in capitals.
        kv::connect(e, &QLineEdit::textEdited, this, [e](const QString& typed) {
            if (typed != typed.toUpper()) {
                const int at = e->cursorPosition();
                e->setText(typed.toUpper());
                e->setCursorPosition(at);
            }
        });
        return e;
    };
    RzEdit1 = number("RzEdit1", QStringLiteral("单据编号"), 0, 0);
    RzEdit2 = number("RzEdit2", QStringLiteral("关联单号"), 0, 1);
    RzEdit3 = number("RzEdit3", QStringLiteral("订单号"), 0, 2);
    RzEdit4 = number("RzEdit4", QStringLiteral("通知单号"), 0, 3);
    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->installEventFilter(this);
    place(cxButtonEdit1, QStringLiteral("代理商"), 1, 0);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePicker1->setCalendarPopup(true);
    place(DateTimePicker1, QStringLiteral("单据日期"), 1, 1);
    DateTimePicker2 = new QDateEdit(this);
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    DateTimePicker2->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    DateTimePicker2->setCalendarPopup(true);
    place(DateTimePicker2, QStringLiteral("至"), 1, 2);
    cxTextEdit13 = new QLineEdit(this);
    cxTextEdit13->setObjectName(QStringLiteral("cxTextEdit13"));
    m_manualLabel = place(cxTextEdit13, QStringLiteral("手工单号"), 2, 0);
    cxButtonEdit8 = new kv::ButtonEdit(this);
    cxButtonEdit8->setObjectName(QStringLiteral("cxButtonEdit8"));
    cxButtonEdit8->setReadOnly(true);
    place(cxButtonEdit8, QStringLiteral("店        铺"), 2, 1);

    auto* states = new QHBoxLayout;
    layout->addLayout(states);
    int radio = 1;
    for (const StatePanel& p : kPanels) {
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(p.name));
        auto* row = new QHBoxLayout(panel);
        const int numbers[] = {radio, radio + 1, radio == 1 ? 5 : radio == 3 ? 6 : radio + 2};
        const QString items[] = {QStringLiteral("全部"), QString::fromUtf8(p.setItem), QString::fromUtf8(p.unsetItem)};
        for (int i = 0; i < 3; ++i) {
            auto* item = new QRadioButton(items[i], panel);
            item->setObjectName(QStringLiteral("RadioButton") + QString::number(numbers[i]));
            row->addWidget(item);
            m_states << item;
        }
        radio += radio == 1 || radio == 3 ? 2 : 3;
        states->addWidget(panel);
    }
    Panel2 = m_states.at(0)->parentWidget();
    Panel3 = m_states.at(3)->parentWidget();
    Panel4 = m_states.at(6)->parentWidget();
    Panel5 = m_states.at(9)->parentWidget();
    auto* RzBitBtn1 = new QToolButton(this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn1->setText(QStringLiteral("检索"));
    auto* RzBitBtn2 = new QToolButton(this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    states->addWidget(RzBitBtn1);
    states->addWidget(RzBitBtn2);
    states->addStretch();
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { close(); });

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setMultiSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    const struct {
        const char* field;
        const char* title;
    } columns[] = {
        {"DJBH", "单据编号"},        {"DJRQ", "单据日期"},  {"DJGL", "关联单号"},
        {"YJWG", "预计完工"},        {"QDDM", "渠道代码"},  {"QDMC", "渠道名称"},
        {"DM1", "代理代码"},         {"DM1MC", "代理名称"}, {"DM2", "仓库代码"},
        {"DM2MC", "仓库名称"},       {"DM3", "商店代码"},   {"DM3MC", "商店名称"},
        {"Spare3", "手工单号"},      {"Manager", "业务员"}, {"OrderID", "订单号"},
        {"NoticeID", "通知单号"},    {"SL", "数量"},        {"JE", "金额"},
        {"BZJE", "标准金额"},        {"Acception", "验收"}, {"Accepter", "验收人"},
        {"AccTime", "验收日期"},     {"Checked", "审核"},   {"Checker", "审核人"},
        {"CheckTime", "审核日期"},   {"Send", "发出"},      {"Sender", "发出人"},
        {"SendTime", "发出日期"},    {"Executed", "执行"},  {"Executer", "执行人"},
        {"ExecuteTime", "执行日期"}, {"Stop", "终止"},      {"Stoper", "终止人"},
        {"StopTime", "终止日期"},    {"Notice", "通知"},    {"NoticeEnd", "通知完成"},
        {"NoticeTime", "通知日期"},  {"RKEnd", "入库完成"}, {"Remark", "备注"},
        {"ZDR", "制单人"},           {"ZDRQ", "制单日期"},
    };
    const QStringList flags = {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"),
                               QStringLiteral("Executed"),  QStringLiteral("Stop"),    QStringLiteral("Notice"),
                               QStringLiteral("NoticeEnd"), QStringLiteral("RKEnd")};
    for (const auto& c : columns) {
        const QString field = QString::fromLatin1(c.field);
        const int index = DBGridEh1->addColumn(field, QString::fromUtf8(c.title));
        if (flags.contains(field))
            DBGridEh1->setColumnCheckBox(index, QStringLiteral("1"), QStringLiteral("0"));
        if (field == u"BZJE" || field == u"JE" || field == u"SL")
            DBGridEh1->setColumnVisible(index, false);
    }
    DBGridEh1->setDataSet(CDS_main);
    layout->addWidget(DBGridEh1, 1);
    auto* menu = new QMenu(DBGridEh1);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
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
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit8, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit8PropertiesButtonClick(); });

    // A cache file that cannot be loaded leaves the names empty.
    if (LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表")))
        LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TRouteSearch::~TRouteSearch() = default;

void TRouteSearch::SetupForKind()
{
    const QString kind = KindCaption;
    const bool request = kind == u"渠道配货申请单" || kind == u"渠道退货申请单";
    const bool notice = kind == u"渠道配货通知单" || kind == u"渠道退货通知单";
    const bool delivery = kind == u"渠道配货单" || kind == u"渠道退货单";
    RzEdit3->setEnabled(notice || delivery);
    RzEdit4->setEnabled(delivery);
    Panel2->setVisible(!delivery);
    Panel3->setVisible(!delivery);
    Panel4->setVisible(delivery);
    Panel5->setVisible(delivery);
    for (int i = 0; i < m_states.size(); i += 3)
        m_states.at(i)->setChecked(true);
    const bool manual = isReturn(kind);
    cxTextEdit13->setVisible(manual);
    m_manualLabel->setVisible(manual);
    DBGridEh1->setColumnVisible(DBGridEh1->columnOfField(QStringLiteral("Spare3")), manual);
    Q_UNUSED(request);
}

void TRouteSearch::doShow()
{
    const QDate today = GetServerDate();
    DateTimePicker1->setDate(today.addMonths(-1));
    DateTimePicker2->setDate(today);
    for (QLineEdit* e : {RzEdit1, RzEdit2, RzEdit3, RzEdit4, static_cast<QLineEdit*>(cxButtonEdit1)})
        e->clear();
}

bool TRouteSearch::closeQuery()
{
    CDS_main->close();
    RouteSearchBaseSql.clear();
    return true;
}

void TRouteSearch::doClose(kv::CloseAction& action)
{
    RouteSearchBaseSql.clear();
    RouteSearch = nullptr;
    action = kv::CloseAction::Free;
}

bool TRouteSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The agent edit is filled by its picker: Backspace empties it, Enter passes, nothing else.
    if (watched == cxButtonEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace) {
            cxButtonEdit1->clear();
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

QString TRouteSearch::searchCondition() const
{
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    const struct {
        QLineEdit* edit;
        const char* column;
    } numbers[] = {{RzEdit1, "djbh"}, {RzEdit2, "DJGL"}, {RzEdit3, "OrderID"}, {RzEdit4, "NoticeID"}};
    QString pieces;
    QString numberPiece;
    for (const auto& n : numbers) {
        if (!n.edit->isEnabled() || text(n.edit).isEmpty())
            continue;
        numberPiece = QStringLiteral(" and ") + QLatin1String(n.column) + QLatin1Char('=') + quotedSql(text(n.edit));
        pieces += numberPiece;
    }
    // The last filled number decides alone.
    if (!numberPiece.isEmpty())
        return numberPiece;
    pieces += QStringLiteral(" and djrq>='") + DateTimePicker1->date().toString(Qt::ISODate) + QLatin1Char('\'');
    pieces += QStringLiteral(" and djrq<='") + DateTimePicker2->date().toString(Qt::ISODate) + QStringLiteral("' ");
    // Acceptance, check, execution, sent.
    for (int panel : {2, 0, 1, 3}) {
        if (m_states.at(panel * 3)->parentWidget()->isHidden())
            continue;
        if (m_states.at(panel * 3 + 1)->isChecked())
            pieces += QString::fromUtf8(kPanels[panel].setPiece);
        else if (m_states.at(panel * 3 + 2)->isChecked())
            pieces += QString::fromUtf8(kPanels[panel].unsetPiece);
    }
    if (!text(cxButtonEdit8).isEmpty())
        pieces += ShopCondition;
    if (isReturn(KindCaption) && !text(cxTextEdit13).isEmpty())
        pieces += QStringLiteral(" and Spare3 like '%") + doubledQuotes(text(cxTextEdit13)) + QStringLiteral("%'");
    if (!text(cxButtonEdit1).isEmpty())
        pieces += AgentCondition;
    return pieces;
}

void TRouteSearch::RzBitBtn1Click()
{
    QApplication::processEvents();
    CheckDateRange(DateTimePicker1, DateTimePicker2);
    const QString sql =
        RouteSearchBaseSql + QLatin1Char(' ') + searchCondition() + QStringLiteral(" order by djrq desc,DJBH desc");
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(sql, QString(), *CDS_main);
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
}

void TRouteSearch::N1Click()
{
    // The dialog minimises itself after the load: its grid is not painted meanwhile.
    DBGridEh1->setUpdatesEnabled(false);
    const auto paint = qScopeGuard([this] { DBGridEh1->setUpdatesEnabled(true); });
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
    list.chop(1);
    const QString condition = QStringLiteral(" djbh in (") + list + QLatin1Char(')');
    if (condition.size() <= 11) {
        kv::messageBox(QStringLiteral("请选择需要检索的记录！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    if (!RouteSearchTarget)
        return;
    // A failed load leaves the dialog as it was.
    try {
        OpenServerQuery(RouteSearchBaseSql + QStringLiteral(" and ") + condition + QStringLiteral(" Order by DJBH"),
                        QString(), *RouteSearchTarget);
    } catch (const std::exception&) {
        throw kv::EAbort();
    }
    showMinimized();
}

void TRouteSearch::N2Click()
{
    DBGridEh1->selectAllRows();
    N1Click();
}

void TRouteSearch::cxButtonEdit1PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND SXDM in ('4','2')");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit1, QStringLiteral("DM1"), AgentCondition);
}

void TRouteSearch::cxButtonEdit8PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND SXDM in('3','7','8') ");
    if (picker.showModal() != kv::mrOk)
        return;
    ShopCondition =
        QStringLiteral(" and DM3=") + quotedSql(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    cxButtonEdit8->setText(quotedSql(picker.Temp->fieldByName(u"CustomerName").asString().trimmed()));
}
