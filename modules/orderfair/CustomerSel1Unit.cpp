/*
 * Lets the user pick dealers and shops from an SQL list narrowed by a group tree or a typed
 * search, and turns the ticks into a result that depends on SelectMode. baseQuery builds the fixed
 * select; the tree, search and property queries append conditions to it and keep them in
 * m_searched and m_where, from which allRowsResult and propertyResult later phrase the answer.
 * Those members must therefore describe the list as it was last read. In participant mode ADO_Temp
 * runs beside the list: tickChanged adds or deletes its rows, and confirmOwn writes the rates into
 * them and saves.
 */
#include "CustomerSel1Unit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

namespace {

const QString kOrder = QStringLiteral(" ORDER BY customerid");
const QString kParticipantMode = QStringLiteral("OrderCustomerSel");

enum Group { Channel, AreaGroup, Class, Nature };

QString fieldText(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// The box layout that holds widget, searched through the nested layouts.
QBoxLayout* layoutHolding(QLayout* layout, QWidget* widget)
{
    // Items that are widgets or spacers have no layout of their own, so the recursion arrives here
    // with null for them.
    if (!layout)
        return nullptr;
    // indexOf sees direct items alone, which is why nested layouts are walked below. If the holder
    // is not a box layout, such as a grid, the cast gives null.
    if (layout->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i)
        if (QBoxLayout* found = layoutHolding(layout->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// A rate that counts: a number other than zero.
bool nonZeroRate(const QLineEdit* edit)
{
    bool ok = false;
    const double value = edit->text().trimmed().toDouble(&ok);
    return ok && value != 0;
}

} // namespace

TCustomerSel1::TCustomerSel1()
    : TCustomerPickerBase(PickerLayout{QStringLiteral("TCustomerSel1"), QStringLiteral("经销商\\商店 选择"),
                                       QStringLiteral("属性"), QStringLiteral("仓库"), QStringLiteral("记录数："),
                                       QStringLiteral("Panel6"), QStringLiteral("Panel12"), QStringLiteral("Panel13"),
                                       true})
{
    ADO_Temp = new kv::DataSet(QStringLiteral("ADO_Temp"), this);

    addCustomerFields(6);
    addListField(QStringLiteral("SJJXS"), QString(), 20);
    finishCustomerList();

    RzGroupBox2 = new QGroupBox(QStringLiteral("指标完成率范围值"), this);
    RzGroupBox2->setObjectName(QStringLiteral("RzGroupBox2"));
    auto* rates = new QHBoxLayout(RzGroupBox2);
    Edit1 = new QLineEdit(RzGroupBox2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    RzEdit1 = new QLineEdit(RzGroupBox2);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    rates->addWidget(new QLabel(QStringLiteral("谷值率(%)"), RzGroupBox2));
    rates->addWidget(Edit1);
    rates->addWidget(new QLabel(QStringLiteral("峰值率(%)"), RzGroupBox2));
    rates->addWidget(RzEdit1);
    // Puts the rates directly below or beside GroupBox2, wherever the base form placed it. Without
    // a box layout around GroupBox2 the group keeps its parent but joins no layout.
    if (QBoxLayout* holder = layoutHolding(layout(), GroupBox2))
        holder->insertWidget(holder->indexOf(GroupBox2) + 1, RzGroupBox2);
    // Hidden explicitly, because writeRates takes isHidden as the sign that the caller did not ask
    // for rates.
    RzGroupBox2->hide();
    for (QLineEdit* rate : {Edit1, RzEdit1}) {
        rate->installEventFilter(this);
        kv::connect(rate, &QLineEdit::editingFinished, this, [this, rate] { checkRate(rate); });
        // Any change of either text lifts the earlier refusal, so a new bad text brings up the
        // message again.
        kv::connect(rate, &QLineEdit::textChanged, this, [this] { m_refused = nullptr; });
    }
}

TCustomerSel1::~TCustomerSel1() = default;

// The comparison is case-sensitive, unlike the one for "OrderQualityList" in confirmOwn.
bool TCustomerSel1::participantMode() const { return SelectMode == kParticipantMode; }

// The rates take digits and a point; keys without text pass.
bool TCustomerSel1::eventFilter(QObject* watched, QEvent* event)
{
    // This looks at single key presses and not at the whole text: "1.2.3" can be typed, and pasted
    // text does not come through here. checkRate judges the finished text. Backspace and similar
    // keys pass because their text is not printable.
    if ((watched == Edit1 || watched == RzEdit1) && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty() && text.at(0).isPrint() && !text.at(0).isDigit() && text.at(0) != u'.')
            return true;
    }
    return TPickerForm::eventFilter(watched, event);
}

// A rate left with a text that is no number is refused once and keeps the focus.
bool TCustomerSel1::checkRate(QLineEdit* edit)
{
    // An empty rate is valid and means that no rate is given.
    const QString text = edit->text().trimmed();
    bool ok = true;
    if (!text.isEmpty())
        text.toDouble(&ok);
    if (ok)
        return true;
    // The message box takes the focus, which can fire editingFinished again while it is open;
    // m_checking keeps that from stacking a second message. m_refused silences repeats for the
    // same unchanged text, yet the result is still false.
    if (!m_checking && m_refused != edit) {
        m_checking = true;
        m_refused = edit;
        kv::messageDlg(QStringLiteral("非法数据，请重新输入！"), kv::MessageKind::Error);
        m_checking = false;
    }
    edit->setFocus();
    return false;
}

// The shown rates other than zero go into every participant row; the others leave their column.
void TCustomerSel1::writeRates()
{
    // isHidden tells whether the group itself was hidden, not whether the whole form is on screen.
    if (RzGroupBox2->isHidden())
        return;
    // With "80" in Edit1 and "0" in RzEdit1, each row gets MinCompRote "80" and MaxCompRote keeps
    // what it had.
    const bool low = nonZeroRate(Edit1);
    const bool high = nonZeroRate(RzEdit1);
    if (!low && !high)
        return;
    // Controls are detached during the loop so that they do not follow the cursor through each
    // row.
    ADO_Temp->disableControls();
    for (ADO_Temp->first(); !ADO_Temp->eof(); ADO_Temp->next()) {
        ADO_Temp->edit();
        if (low)
            ADO_Temp->fieldByName(u"MinCompRote").setString(Edit1->text().trimmed());
        if (high)
            ADO_Temp->fieldByName(u"MaxCompRote").setString(RzEdit1->text().trimmed());
        ADO_Temp->post();
    }
    ADO_Temp->enableControls();
}

void TCustomerSel1::FillTree()
{
    // The enum value tags the root and its nodes alike, so a node can be traced to its group. Both
    // calls on a line must use the same one.
    addTableValues(addGroupRoot(QStringLiteral("渠道"), Channel), Channel, Route, u"QDDM", u"QDMC");
    addTableValues(addGroupRoot(QStringLiteral("区域"), AreaGroup), AreaGroup, Area, u"QYDM", u"QYMC");
    addTableValues(addGroupRoot(QStringLiteral("类别"), Class), Class, CustomerClass, u"LBDM", u"LBMC");
    QTreeWidgetItem* natures = addGroupRoot(QStringLiteral("性质"), Nature);
    // The codes are those of the SXDM field. They are shown with the name, as in "7-代理商店"; the
    // names need fromUtf8 because they hold Chinese characters.
    for (const auto& [code, name] :
         {std::pair{"1", "总部"}, std::pair{"2", "分部"}, std::pair{"3", "专卖店"}, std::pair{"4", "代理商"},
          std::pair{"5", "批发商"}, std::pair{"6", "中转仓"}, std::pair{"7", "代理商店"}})
        addValueNode(natures, QString::fromLatin1(code) + QLatin1Char('-') + QString::fromUtf8(name), Nature,
                     QString::fromLatin1(code), QString::fromUtf8(name));
}

QString TCustomerSel1::baseQuery()
{
    // Building the query also resets the search state and the list result, so nothing from an
    // earlier run shows up in a new answer.
    m_searched.clear();
    m_searchedText.clear();
    m_where.clear();
    ResultList.clear();
    // A customer whose Stop is null counts as '1' and stays listed. The nested select drops
    // customers whose superior in SJJXS is flagged as a self-run big area. ExtraCondition is
    // appended as it stands, so it has to start with its own " and".
    return QStringLiteral("Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock ,SJJXS FROM CustomerList "
                          "where IsNull(Stop,'1')<>'0'    and  SXDM in ('3','4','7')  AND customerID NOT in  (SELECT "
                          "CustomerID from CustomerList WHERE SJJXS in  (SELECT customerID FROM vw_CustomerList WHERE "
                          "isnull(IsSelfShopBigArea,0)=1))")
           + ExtraCondition;
}

void TCustomerSel1::readParticipants(bool none)
{
    if (!participantMode())
        return;
    // TOP 0 opens the table with its columns but no rows, so that tickChanged can still append to
    // it. Otherwise the rows of the fair in QueryFairCode are read; new rows get FairCode instead.
    OpenServerQuery(none
                        ? QStringLiteral("SELECT TOP 0 * FROM OrderClassGLJXS ")
                        : QStringLiteral("SELECT  * FROM OrderClassGLJXS where lbdm=%1 ").arg(quotedSql(QueryFairCode)),
                    QString(), *ADO_Temp);
}

TPickerForm::ListQuery TCustomerSel1::showQuery()
{
    readParticipants(false);
    return {BaseQuery + kOrder, true};
}

TPickerForm::ListQuery TCustomerSel1::treeQuery()
{
    // A click in the tree narrows the last search further instead of replacing it, since
    // m_searched is still added.
    m_where = groupConditions() + m_searched;
    FilterText = m_where;
    readParticipants(false);
    return {BaseQuery + m_where, false};
}

TPickerForm::ListQuery TCustomerSel1::searchQuery()
{
    // The condition and its text are stored here because the user may type something else before
    // confirming; allRowsResult must report what was actually searched.
    m_searched = TextCondition;
    m_searchedText = searchText();
    m_where = groupConditions() + m_searched;
    FilterText = m_where;
    readParticipants(true);
    return {BaseQuery + m_where + kOrder, false};
}

TPickerForm::ListQuery TCustomerSel1::propertyQuery()
{
    // The search condition is left out of m_where here, but m_searched keeps it.
    m_where = groupConditions();
    FilterText = m_where;
    // With no group condition there is nothing to query by, and an empty ListQuery is returned.
    if (m_where.trimmed().isEmpty())
        return {};
    return {BaseQuery + m_where + kOrder, false};
}

QString TCustomerSel1::fairCondition(const QString& where) const
{
    // The where part without its leading "  and  ".
    return QStringLiteral("IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  ") + where.mid(7) + QLatin1Char(')');
}

// Every listed row ticked: the list's conditions. A code typed but not searched does not count: the
// last search's condition does (none: everything).
void TCustomerSel1::allRowsResult(const QString& caption)
{
    // Tree conditions are read afresh here, while the condition itself comes from m_where, the
    // state of the last query.
    const bool tree = !groupConditions().trimmed().isEmpty();
    if (tree || RadioButton2->isChecked()) {
        ResultCaption = caption;
        // The caption "全部" stands for no restriction, so ResultCondition is left alone.
        if (caption != u"全部")
            ResultCondition = fairCondition(m_where);
        return;
    }
    if (m_searched.isEmpty()) {
        ResultCaption = QStringLiteral("全部");
        return;
    }
    ResultCaption = QStringLiteral("属性_代码[") + m_searchedText + QLatin1Char(']');
    ResultCondition = m_searched.mid(17).trimmed();
}

void TCustomerSel1::propertyResult(const QString& caption)
{
    // A where of eight characters or fewer holds hardly more than the leading "and", so it is
    // taken as no condition and the answer is "全部".
    if (m_where.trimmed().size() > 8) {
        ResultCaption = caption;
        ResultCondition = QStringLiteral("IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE  ") + m_where.mid(7)
                          + QLatin1Char(')');
    } else {
        ResultCaption = QStringLiteral("全部");
    }
}

// Handles the two modes that have their own result. True means the confirmation was dealt with
// here, also when it was refused: then no modal result is set and the form stays open. False
// leaves the other modes to the caller.
bool TCustomerSel1::confirmOwn(bool all, const QString& caption)
{
    Q_UNUSED(all);
    Q_UNUSED(caption);
    if (participantMode()) {
        if (!ADO_Temp->isActive() || ADO_Temp->isEmpty()) {
            kv::messageDlg(QStringLiteral("请选择经销商..."), kv::MessageKind::Error);
            return true;
        }
        // The rates have to be in the rows before pendingChanges is asked, or a change of rates
        // alone would go unsaved.
        writeRates();
        bool saved = false;
        try {
            // Without pending changes there is nothing to send, which counts as saved. An
            // exception from saving is turned into the same message as a false result.
            saved = !ADO_Temp->pendingChanges() || SaveADODataSet(*ADO_Temp);
        } catch (const std::exception&) {
            saved = false;
        }
        if (!saved) {
            kv::messageDlg(QStringLiteral("数据保存发生异常，请重新保存..."), kv::MessageKind::Error);
            return true;
        }
        setModalResult(kv::mrOk);
        return true;
    }
    if (SelectMode.compare(QStringLiteral("OrderQualityList"), Qt::CaseInsensitive) == 0) {
        QStringList codes;
        QStringList names;
        // The record set is read by row index, so the current row of Temp does not move.
        const std::shared_ptr<kv::RecordSet> rows = Temp->recordSet();
        const int sel = rows->indexOf(u"sel");
        const int code = rows->indexOf(u"CustomerID");
        const int name = rows->indexOf(u"CustomerName");
        for (int row = 0; row < rows->rowCount(); ++row)
            if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, sel) == u"1") {
                codes << quotedSql(rows->textAt(row, code).trimmed());
                names << quotedSql(rows->textAt(row, name).trimmed());
            }
        // Ticks on A and B give "('A','B') " and the quoted names as caption. With no tick
        // ResultList stays empty as baseQuery left it, and the form still closes with mrOk.
        if (!codes.isEmpty()) {
            ResultList = QLatin1Char('(') + codes.join(u',') + QStringLiteral(") ");
            ResultCaption = names.join(u',');
        }
        setModalResult(kv::mrOk);
        return true;
    }
    return false;
}

bool TCustomerSel1::canToggle()
{
    // tickChanged writes SJJXS as the ordering customer of an agent shop (kind 7), so one without
    // a superior may not be ticked.
    if (fieldText(*Temp, "SXDM") == u"7" && fieldText(*Temp, "SJJXS").isEmpty()) {
        kv::messageDlg(QStringLiteral("请设置代理商店的上级经销商..."), kv::MessageKind::Warning,
                       kv::MessageButtons::Yes);
        return false;
    }
    return true;
}

// The participant row of a ticked customer: an agent shop orders for its superior dealer.
void TCustomerSel1::tickChanged(bool ticked)
{
    if (!participantMode() || !ADO_Temp->isActive())
        return;
    const QString customer = fieldText(*Temp, "CustomerID");
    // CustID identifies the ticked customer and is the key here; CustomerID may hold a superior
    // shared by several shops.
    const bool known = ADO_Temp->locate(QStringLiteral("CustID"), customer, kv::LocateOption::CaseInsensitive);
    if (!ticked) {
        if (known)
            ADO_Temp->deleteRecord();
        return;
    }
    // An existing row is kept with its values, so a customer is not entered twice.
    if (known)
        return;
    const QString kind = fieldText(*Temp, "SXDM");
    ADO_Temp->append();
    ADO_Temp->fieldByName(u"LBDM").setString(FairCode.trimmed());
    ADO_Temp->fieldByName(u"CustID").setString(customer);
    // Shop S1 of kind 7 under dealer D1 gets CustID S1, CustomerID D1 and DLSD S1. For dealer C1
    // of kind 3 all three are C1.
    ADO_Temp->fieldByName(u"CustomerID").setString(kind == u"7" ? fieldText(*Temp, "SJJXS") : customer);
    ADO_Temp->fieldByName(u"DLSD").setString(customer);
    ADO_Temp->fieldByName(u"SXDM").setString(kind);
    ADO_Temp->post();
}
