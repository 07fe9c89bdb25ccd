/*
 * Searches channel documents in a window of its own and loads the chosen ones into the form that
 * opened it. The context brings the base statement, the target data set and the form's name;
 * SetupForKind then fits the inputs to the kind of document. A find appends the conditions to the
 * base statement and fills the window's own CDS_main, and only the hand-back reopens the target
 * with the chosen numbers. KindCaption has to be set before SetupForKind. The rows of kPanels and
 * the radio buttons in m_states run in parallel, three buttons to a row, and several methods count
 * on that.
 */
#include "RouteSearchUnit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>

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

namespace {

TDocSearchInstance<TRouteSearch> Instance;

// The state panels: component name, the flag's two items and the pieces they give.
struct StatePanel {
    const char* name;
    // The items and pieces are UTF-8 bytes, so they are read with fromUtf8.
    const char* setItem;
    const char* unsetItem;
    const char* setPiece;
    const char* unsetPiece;
};

// The order is fixed: row i owns the buttons 3i to 3i+2 of m_states, and both the constructor and
// searchCondition address rows by number. The unset pieces also accept null, so a document whose
// flag was not written counts as unset.
const StatePanel kPanels[] = {
    {"Panel2", "审核", "未审核", " and Checked=1 ", " and (Checked=0 or Checked is null) "},
    {"Panel3", "执行", "未执行", " and Executed=1 ", " and (Executed=0 or Executed is null) "},
    {"Panel4", "验收", "未验收", " and Acception=1 ", " and (Acception=0 or Acception is null) "},
    {"Panel5", "发出", "未发出", " and send=1 ", " and (Send=0 or Send is null) "},
};

// Compares the visible caption, so the text must stay the same as the one in the return form's
// description.
bool isReturn(const QString& kind) { return kind == u"渠道退货单"; }

} // namespace

TRouteSearch& OpenRouteSearch(const TDocSearchContext& context) { return Instance.open(context); }

void CloseRouteSearchFor(const QString& formName) { Instance.closeFor(formName); }

TRouteSearch::TRouteSearch() : TDocSearchForm(QStringLiteral("RouteSearch"))
{
    // The data sets come first because the lookup fields below take pointers to the two name
    // tables.
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    using kv::FieldType;
    // A lookup field stores nothing: the row's QDDM is searched in Route and the QDMC found there
    // is shown.
    CDS_main->addLookupField(QStringLiteral("QDMC"), FieldType::String, 30, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"), QStringLiteral("渠道名称"));
    // One table names all three partners: for DM1 the field DM1MC shows the storageName whose
    // storageID equals DM1, and likewise for DM2 and DM3.
    for (const char* field : {"DM1", "DM2", "DM3"})
        CDS_main->addLookupField(QString::fromLatin1(field) + QStringLiteral("MC"), FieldType::String, 30, StorageList,
                                 QString::fromLatin1(field), QStringLiteral("storageID"),
                                 QStringLiteral("storageName"));

    addInputGrid();
    const auto number = [this](const char* name, const QString& label, int row, int column) {
        addLabel(label, row, column);
        QLineEdit* edit = addTextEdit(name, row, column);
        typeCapitals(edit);
        return edit;
    };
    RzEdit1 = number("RzEdit1", QStringLiteral("单据编号"), 0, 0);
    RzEdit2 = number("RzEdit2", QStringLiteral("关联单号"), 0, 1);
    RzEdit3 = number("RzEdit3", QStringLiteral("订单号"), 0, 2);
    RzEdit4 = number("RzEdit4", QStringLiteral("通知单号"), 0, 3);
    addLabel(QStringLiteral("代理商"), 1, 0);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 1, 0);
    fillByPicker(cxButtonEdit1);
    const auto date = [this](const char* name, const QString& label, int column) {
        QDateEdit* edit = dateEdit(name);
        edit->setCalendarPopup(true);
        addLabel(label, 1, column);
        addInput(edit, 1, column);
        return edit;
    };
    DateTimePicker1 = date("DateTimePicker1", QStringLiteral("单据日期"), 1);
    DateTimePicker2 = date("DateTimePicker2", QStringLiteral("至"), 2);
    m_manualLabel = addLabel(QStringLiteral("手工单号"), 2, 0);
    cxTextEdit13 = addTextEdit("cxTextEdit13", 2, 0);
    addLabel(QStringLiteral("店        铺"), 2, 1);
    cxButtonEdit8 = addButtonEdit("cxButtonEdit8", 2, 1);
    // Filled by the picker alone, because the text shown must go with the ShopCondition stored
    // beside it.
    cxButtonEdit8->setReadOnly(true);

    QHBoxLayout* states = addRow();
    int radio = 1;
    for (const StatePanel& p : kPanels) {
        // Radio buttons exclude each other among the children of one parent, so a widget per state
        // gives four independent choices.
        auto* panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(p.name));
        auto* row = new QHBoxLayout(panel);
        const int numbers[] = {radio, radio + 1, radio == 1 ? 5 : radio == 3 ? 6 : radio + 2};
        const QString items[] = {QStringLiteral("全部"), QString::fromUtf8(p.setItem), QString::fromUtf8(p.unsetItem)};
        // The order all, set, unset gives the offsets 0, 1 and 2 within the panel's three buttons,
        // on which searchCondition relies.
        for (int i = 0; i < 3; ++i) {
            auto* item = new QRadioButton(items[i], panel);
            item->setObjectName(QStringLiteral("RadioButton") + QString::number(numbers[i]));
            row->addWidget(item);
            m_states << item;
        }
        radio += radio == 1 || radio == 3 ? 2 : 3;
        states->addWidget(panel);
    }
    // Buttons 0, 3, 6 and 9 are the first of each panel, and their parents are the panels in the
    // order of kPanels.
    Panel2 = m_states.at(0)->parentWidget();
    Panel3 = m_states.at(3)->parentWidget();
    Panel4 = m_states.at(6)->parentWidget();
    Panel5 = m_states.at(9)->parentWidget();
    addSearchButtons(states);
    states->addStretch();

    // QDMC, DM1MC, DM2MC and DM3MC are the lookup fields defined above; a column here must use the
    // exact name given there.
    addGrid(*CDS_main,
            {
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
            },
            {QStringLiteral("Acception"), QStringLiteral("Checked"), QStringLiteral("Send"), QStringLiteral("Executed"),
             QStringLiteral("Stop"), QStringLiteral("Notice"), QStringLiteral("NoticeEnd"), QStringLiteral("RKEnd")});
    // These columns belong to the grid but start hidden.
    for (const char* amount : {"SL", "JE", "BZJE"})
        DBGridEh1->setColumnVisible(DBGridEh1->columnOfField(QString::fromLatin1(amount)), false);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    addGridMenu()->setObjectName(QStringLiteral("PopupMenu1"));
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit8, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit8PropertiesButtonClick(); });

    // A cache file that cannot be loaded leaves the names empty.
    if (LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表")))
        LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TRouteSearch::~TRouteSearch() = default;

// Chooses the inputs by KindCaption. For 渠道退货单 the order and notice numbers are open, the
// acceptance and sent panels show and the manual number appears; a request gets the check and
// execution panels and neither of the two numbers. A caption that matches none of the six is
// treated like a request.
void TRouteSearch::SetupForKind()
{
    const QString kind = KindCaption;
    const bool request = kind == u"渠道配货申请单" || kind == u"渠道退货申请单";
    const bool notice = kind == u"渠道配货通知单" || kind == u"渠道退货通知单";
    const bool delivery = kind == u"渠道配货单" || kind == u"渠道退货单";
    // Disabling is more than looks: searchCondition passes over a disabled number, so text left in
    // it has no effect.
    RzEdit3->setEnabled(notice || delivery);
    RzEdit4->setEnabled(delivery);
    Panel2->setVisible(!delivery);
    Panel3->setVisible(!delivery);
    Panel4->setVisible(delivery);
    Panel5->setVisible(delivery);
    // Every third button is the 全部 of its panel, so each state, hidden panels included, starts
    // without a condition.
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
    showLastMonth(DateTimePicker1, DateTimePicker2);
    // An empty cxButtonEdit1 is enough to drop the agent, since searchCondition looks at the edit
    // before using AgentCondition.
    clearEdits({RzEdit1, RzEdit2, RzEdit3, RzEdit4, cxButtonEdit1});
}

// Works in two ways: a filled number is used alone, otherwise the dates, states and partners are
// combined. Each piece starts with "and", because it is appended to a statement that already has
// its WHERE.
QString TRouteSearch::searchCondition() const
{
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    const struct {
        QLineEdit* edit;
        const char* column;
    } numbers[] = {{RzEdit1, "djbh"}, {RzEdit2, "DJGL"}, {RzEdit3, "OrderID"}, {RzEdit4, "NoticeID"}};
    QString pieces;
    QString numberPiece;
    // Each filled number replaces the one before in numberPiece. With A1 in RzEdit1 and B2 in
    // RzEdit3 the result is only and OrderID='B2'.
    for (const auto& n : numbers) {
        if (!n.edit->isEnabled() || text(n.edit).isEmpty())
            continue;
        numberPiece = QStringLiteral(" and ") + QLatin1String(n.column) + QLatin1Char('=') + quotedSql(text(n.edit));
        pieces += numberPiece;
    }
    // The last filled number decides alone.
    if (!numberPiece.isEmpty())
        return numberPiece;
    // ISO text does not depend on the workstation's regional settings, and both ends belong to the
    // range.
    pieces += QStringLiteral(" and djrq>='") + DateTimePicker1->date().toString(Qt::ISODate) + QLatin1Char('\'');
    pieces += QStringLiteral(" and djrq<='") + DateTimePicker2->date().toString(Qt::ISODate) + QStringLiteral("' ");
    // Acceptance, check, execution, sent.
    for (int panel : {2, 0, 1, 3}) {
        // isHidden asks whether the panel itself was hidden by SetupForKind. isVisible would also
        // be false while the whole window is not shown, and the states would be lost.
        if (m_states.at(panel * 3)->parentWidget()->isHidden())
            continue;
        // For panel 2 these are buttons 7 and 8, accepted and not accepted; button 6 is 全部 and
        // adds nothing.
        if (m_states.at(panel * 3 + 1)->isChecked())
            pieces += QString::fromUtf8(kPanels[panel].setPiece);
        else if (m_states.at(panel * 3 + 2)->isChecked())
            pieces += QString::fromUtf8(kPanels[panel].unsetPiece);
    }
    if (!text(cxButtonEdit8).isEmpty())
        pieces += ShopCondition;
    // The kind is asked again because hiding the edit does not empty it.
    if (isReturn(KindCaption) && !text(cxTextEdit13).isEmpty())
        pieces += QStringLiteral(" and Spare3 like '%") + doubledQuotes(text(cxTextEdit13)) + QStringLiteral("%'");
    if (!text(cxButtonEdit1).isEmpty())
        pieces += AgentCondition;
    return pieces;
}

void TRouteSearch::RzBitBtn1Click()
{
    QApplication::processEvents();
    // Checked before the statement is built, so a range that fails by an exception sends no query.
    CheckDateRange(DateTimePicker1, DateTimePicker2);
    const QString sql =
        Context.baseSql + QLatin1Char(' ') + searchCondition() + QStringLiteral(" order by djrq desc,DJBH desc");
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        // Fills the window's own list; the form behind keeps its documents until some are handed
        // back.
        OpenServerQuery(sql, QString(), *CDS_main);
    } catch (const std::exception& e) {
        // Taken down before the box, so that the wait message does not stand beside it. EAbort
        // then ends the click.
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
}

// Loads the chosen documents into the form's list. The window is only minimised, so its result
// stays and another choice can be made from it.
void TRouteSearch::N1Click()
{
    // The dialog minimises itself after the load: its grid is not painted meanwhile.
    DBGridEh1->setUpdatesEnabled(false);
    // The guards cover every way out, exceptions included, and run in reverse order: the wait
    // message goes first, then the grid paints again.
    const auto paint = qScopeGuard([this] { DBGridEh1->setUpdatesEnabled(true); });
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        sayNoneChosen();
        return;
    }
    if (!Context.target)
        return;
    // A failed load leaves the dialog as it was.
    try {
        // The base statement goes along with its restriction to the user's partners, so the
        // hand-back cannot bring in more than the find could show. " and " continues its WHERE.
        OpenServerQuery(handBackStatement(Context.baseSql + QStringLiteral(" and "), numbers), QString(),
                        *Context.target);
    } catch (const std::exception&) {
        throw kv::EAbort();
    }
    showMinimized();
}

void TRouteSearch::N2Click()
{
    // Selecting the rows first lets both menu items share one path, with the same checks and the
    // same handling of failures.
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
    // The condition uses the code while the edit shows the name: for CustomerID S01 named North
    // the piece is and DM3='S01' and the edit reads 'North'. The edit's text only switches the
    // condition on, so the two may differ.
    ShopCondition =
        QStringLiteral(" and DM3=") + quotedSql(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    cxButtonEdit8->setText(quotedSql(picker.Temp->fieldByName(u"CustomerName").asString().trimmed()));
}
