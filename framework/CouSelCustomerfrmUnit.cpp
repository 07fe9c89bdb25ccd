/*
 * Lets the user pick customers by moving rows between a candidate list, Cds_Main, and a chosen
 * list, cds_Select. Candidates come from a query narrowed by the channel and area tree or by a
 * search on code or name, both built on the same BaseQuery. The form reuses TPickerForm's controls
 * and overrides its query steps. A move adds the row to one set and deletes it from the other, and
 * OK is accepted only when cds_Select holds a row.
 */
#include "kv/framework/CouSelCustomerfrmUnit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The fields a moved row carries.
const char16_t* const kMoved[] = {u"CustomerID", u"CustomerName", u"QDDM", u"QYDM", u"SXDM"};

kv::ColumnInfo textColumn(const char* name, int size)
{
    kv::ColumnInfo info;
    info.name = QString::fromLatin1(name);
    info.size = size;
    return info;
}

void showCustomerColumns(kv::DataGrid* grid)
{
    grid->clearColumns();
    grid->addColumn(QStringLiteral("CustomerID"), QStringLiteral("经销商代码"), 82);
    grid->addColumn(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 94);
}

} // namespace

TCouSelCustomerfrm::TCouSelCustomerfrm()
    : TPickerForm(PickerLayout{QStringLiteral("TCouSelCustomerfrm"), QStringLiteral("网点选择"),
                               QStringLiteral("过滤条件"), QString(), QString(), QStringLiteral("Panel6"), QString(),
                               QStringLiteral("Panel13"), true})
{
    setFixedSize(730, 493);
    // The search sits in "条件信息"; the picker shows no condition labels.
    GroupBox2->hide();
    // The hidden box gives up its name first, so that a lookup by "GroupBox2" finds the visible
    // box renamed below.
    GroupBox2->setObjectName(QString());
    GroupBox1->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox1->setTitle(QStringLiteral("条件信息"));
    RadioButton1->setObjectName(QStringLiteral("rdbCustID"));
    RadioButton1->setText(QStringLiteral("经销商代码"));
    RadioButton2->setObjectName(QStringLiteral("rdbrdbCustName"));
    RadioButton2->setText(QStringLiteral("经销商名称"));

    // The candidates are the query's rows themselves.
    Cds_Main->setObjectName(QStringLiteral("cds_main"));
    DBGridEh1->setDataSet(Cds_Main);
    showCustomerColumns(DBGridEh1);

    cds_Select = new kv::DataSet(QStringLiteral("cds_Select"), this);
    // Opened empty with its columns, so the move buttons and OK can ask for its rows before
    // anything has been chosen.
    cds_Select->open(
        kv::RecordSet({textColumn("DJBH", 20), textColumn("CustomerID", 6), textColumn("CustomerName", 30),
                       textColumn("QDDM", 6), textColumn("LBDM", 20), textColumn("QYDM", 6), textColumn("SXDM", 6)}));
    DBGridEh2 = new kv::DataGrid(listPanel);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->setDataSet(cds_Select);
    showCustomerColumns(DBGridEh2);

    RzBitBtn4 = kv::createButton(listPanel, "RzBitBtn4", QStringLiteral("Move All Right"));
    RzBitBtn5 = kv::createButton(listPanel, "RzBitBtn5", QStringLiteral("Move Right"));
    RzBitBtn6 = kv::createButton(listPanel, "RzBitBtn6", QStringLiteral("Move Left"));
    RzBitBtn7 = kv::createButton(listPanel, "RzBitBtn7", QStringLiteral("Move All Left"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn7})
        moves->addWidget(button);
    moves->addStretch();
    auto* lists = new QHBoxLayout;
    auto* panelLayout = static_cast<QBoxLayout*>(listPanel->layout());
    // The grid leaves the panel's own layout before it joins the nested row beside the buttons and
    // the second grid. The cast relies on the panel having a box layout.
    panelLayout->removeWidget(DBGridEh1);
    lists->addWidget(DBGridEh1, 1);
    lists->addLayout(moves);
    lists->addWidget(DBGridEh2, 1);
    panelLayout->addLayout(lists);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TCouSelCustomerfrm::RzBitBtn4Click);
    kv::connect(RzBitBtn5, &QPushButton::clicked, this, &TCouSelCustomerfrm::RzBitBtn5Click);
    kv::connect(RzBitBtn6, &QPushButton::clicked, this, &TCouSelCustomerfrm::RzBitBtn6Click);
    kv::connect(RzBitBtn7, &QPushButton::clicked, this, &TCouSelCustomerfrm::RzBitBtn7Click);
    // OK takes the chosen list, not ticked rows.
    QObject::disconnect(RzBitBtn2, &QPushButton::clicked, this, nullptr);
    // This must follow the disconnect, which drops the button's clicked connections to this form
    // and would take this one with them.
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TCouSelCustomerfrm::ConfirmChosen);

    // The returned group numbers are kept because FillTree files each branch's values under them.
    Channels = addGroup(QStringLiteral("QDDM"), QStringLiteral("渠道"));
    Areas = addGroup(QStringLiteral("QYDM"), QStringLiteral("区域"));

    Route = new kv::DataSet(QStringLiteral("Route"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    const std::pair<kv::DataSet*, const char*> tables[] = {{Route, "Route"}, {Area, "Area"}};
    for (const auto& [table, name] : tables) {
        const QString file = QString::fromLatin1(name);
        // Each table loads on its own: if Route fails, that is logged and Area is still tried, and
        // the form can be built either way.
        try {
            table->open(
                kv::loadRecordSet(kv::programFile(QStringLiteral("CacheData\\") + file + QStringLiteral(".dat"))));
        } catch (...) {
            WriteErrorLog(file + QStringLiteral("内存表加载"));
        }
    }
}

TCouSelCustomerfrm::~TCouSelCustomerfrm() = default;

void TCouSelCustomerfrm::doShow()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在查询数据！"));
    // searchQuery adds TreeCondition to its query, so a condition left from an earlier showing
    // would narrow the new one.
    TreeCondition.clear();
    TPickerForm::doShow();
    ShowWaitMessage(QString());
}

void TCouSelCustomerfrm::FillTree()
{
    struct Branch {
        const char* caption;
        int group;
        kv::DataSet* table;
        const char16_t* code;
        const char16_t* name;
    };
    const Branch branches[] = {{"渠道", Channels, Route, u"QDDM", u"QDMC"}, {"区域", Areas, Area, u"QYDM", u"QYMC"}};
    for (const Branch& branch : branches) {
        // A plain root: checking it checks its values, whose codes all enter the condition.
        QTreeWidgetItem* root = tv1->addNode(nullptr, QString::fromUtf8(branch.caption));
        addTableValues(root, branch.group, branch.table, branch.code, branch.name);
    }
}

QString TCouSelCustomerfrm::baseQuery()
{
    // The list goes into the SQL as it stands, so the caller supplies the codes already quoted. A
    // list built as 'A1','A2', loses its last comma here, which would otherwise break the "not in"
    // clause.
    if (ExcludedCodes.endsWith(QLatin1Char(',')))
        ExcludedCodes.chop(1);
    // A null Stop is read as '1' and the customer is kept; only rows with Stop '0' are left out.
    // The where clause is always present, so later conditions can start with "and".
    QString sql = QStringLiteral("Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList "
                                 "where IsNull(Stop,'1')<>'0'");
    if (!ExcludedCodes.isEmpty())
        sql += QStringLiteral(" and CustomerID not in (") + ExcludedCodes + QLatin1Char(')');
    return sql;
}

TPickerForm::ListQuery TCouSelCustomerfrm::treeQuery()
{
    // The condition is stored because a later search is applied on top of it. With nothing ticked,
    // an empty query is returned instead of one for the whole customer list.
    TreeCondition = groupConditions();
    if (TreeCondition.trimmed().isEmpty())
        return {};
    return {BaseQuery + TreeCondition + QStringLiteral(" order by CustomerID "), false};
}

TPickerForm::ListQuery TCouSelCustomerfrm::searchQuery()
{
    // searchCondition already ends with the opening quote, so the first character of the quoted
    // pattern is cut off. Searching codes for A1 gives: and CustomerID like 'A1%', which matches
    // from the start of the code.
    const QString pattern = quotedSql(searchText() + QLatin1Char('%'));
    return {BaseQuery + TreeCondition + searchCondition(RadioButton2->isChecked()) + pattern.mid(1)
                + QStringLiteral(" order by CustomerID "),
            false};
}

QString TCouSelCustomerfrm::searchCondition(bool byName) const
{
    return byName ? QStringLiteral(" and CustomerName like '") : QStringLiteral(" and CustomerID like '");
}

void TCouSelCustomerfrm::openCandidates()
{
    // Rows can be moved back before any candidates were queried. An empty set with the needed
    // columns is opened then; a set that is already open keeps its rows.
    if (Cds_Main->isActive())
        return;
    Cds_Main->open(
        kv::RecordSet({textColumn("CustomerID", 6), textColumn("CustomerName", 30), textColumn("QDDM", 6),
                       textColumn("LBDM", 20), textColumn("QYDM", 6), textColumn("SXDM", 6), textColumn("DefCK", 6)}));
}

// The current row of from goes to the end of to (unless to holds its customer) and leaves from.
void TCouSelCustomerfrm::moveRow(kv::DataSet& from, kv::DataSet& to)
{
    // The code is read before either set changes. If the target already holds the customer,
    // nothing is added, but the row still leaves the source, so a customer never appears twice
    // through a move.
    const QString code = from.fieldByName(u"CustomerID").asString();
    if (!to.locate(QStringLiteral("CustomerID"), code)) {
        to.append();
        for (const char16_t* name : kMoved)
            to.fieldByName(name).setValue(from.fieldByName(name).value());
        to.post();
    }
    from.deleteRecord();
}

void TCouSelCustomerfrm::RzBitBtn4Click()
{
    if (!Cds_Main->isActive() || Cds_Main->isEmpty())
        return;
    Cds_Main->disableControls();
    cds_Select->disableControls();
    // The loop has no step of its own: moveRow deletes the current row each time, and the loop
    // ends when the set is empty. Controls are off so the grids do not repaint for every row.
    for (Cds_Main->first(); !Cds_Main->isEmpty();)
        moveRow(*Cds_Main, *cds_Select);
    cds_Select->enableControls();
    Cds_Main->enableControls();
}

void TCouSelCustomerfrm::RzBitBtn5Click()
{
    if (!Cds_Main->isActive() || Cds_Main->isEmpty())
        return;
    Cds_Main->disableControls();
    cds_Select->disableControls();
    // Moves just the row the cursor is on; the next click takes whichever row is current after the
    // deletion.
    moveRow(*Cds_Main, *cds_Select);
    cds_Select->enableControls();
    Cds_Main->enableControls();
}

void TCouSelCustomerfrm::RzBitBtn6Click()
{
    if (cds_Select->isEmpty())
        return;
    // The target must be open before moveRow searches it, and Cds_Main may still be closed here.
    openCandidates();
    Cds_Main->disableControls();
    cds_Select->disableControls();
    moveRow(*cds_Select, *Cds_Main);
    cds_Select->enableControls();
    Cds_Main->enableControls();
}

void TCouSelCustomerfrm::RzBitBtn7Click()
{
    if (cds_Select->isEmpty())
        return;
    openCandidates();
    Cds_Main->disableControls();
    cds_Select->disableControls();
    // Works like the move to the right, emptying the chosen list row by row. Customers already
    // among the candidates are not added again.
    for (cds_Select->first(); !cds_Select->isEmpty();)
        moveRow(*cds_Select, *Cds_Main);
    cds_Select->enableControls();
    Cds_Main->enableControls();
}

void TCouSelCustomerfrm::ConfirmChosen()
{
    // With an empty list the form stays open and shows a message; otherwise it closes with mrOk
    // and the choice stays in cds_Select.
    if (cds_Select->recordCount() > 0) {
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageDlg(QStringLiteral("至少选择一个商品！"), kv::MessageKind::Information, kv::MessageButtons::Ok);
}
