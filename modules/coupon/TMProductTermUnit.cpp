/*
 * Lets the operator collect products from a server list into a chosen list, on top of the general
 * picker form. The base form's hooks are overridden to supply the statements: baseQuery gives the
 * fixed part, and treeQuery and searchQuery add conditions to BaseQuery. TreeCondition links the
 * two, as a search by code or name stays within the last tree choice. All four move buttons go
 * through moveAll and moveRow, which work in either direction, and ConfirmChosen accepts the form
 * once cds_Select has a row.
 */
#include "TMProductTermUnit.h"

#include <algorithm>

#include <QBoxLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

kv::ColumnInfo textColumn(const char* name, int size)
{
    kv::ColumnInfo info;
    info.name = QString::fromLatin1(name);
    info.size = size;
    return info;
}

// Used for both grids so that they match. Clearing comes first because DBGridEh1 belongs to the
// base form and may already have columns.
void showProductColumns(kv::DataGrid* grid)
{
    grid->clearColumns();
    grid->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    grid->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 120);
}

// A free function because its result goes to the base constructor, before any member of the form
// exists.
TPickerForm::PickerLayout termLayout()
{
    TPickerForm::PickerLayout layout;
    layout.className = QStringLiteral("TTMProductTerm");
    layout.caption = QStringLiteral("商品选择");
    layout.treeTitle = QStringLiteral("属性");
    layout.buttonPanelName = QStringLiteral("Panel13");
    return layout;
}

} // namespace

TTMProductTerm::TTMProductTerm() : TPickerForm(termLayout())
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    GroupBox2->hide();
    GroupBox1->setTitle(QStringLiteral("查询条件"));
    RadioButton1->setText(QStringLiteral("商品代码"));
    RadioButton2->setText(QStringLiteral("商品名称"));

    Properties = addPropertyGroups();
    Cds_Main->setObjectName(QStringLiteral("cds_main"));
    DBGridEh1->setDataSet(Cds_Main);
    showProductColumns(DBGridEh1);

    cds_Select = new kv::DataSet(QStringLiteral("cds_Select"), this);
    // Opened without rows straight away, so that moves can append and ConfirmChosen can count
    // before any query has run.
    cds_Select->open(kv::RecordSet({textColumn("ProductID", 20), textColumn("ProductName", 50)}));
    DBGridEh2 = new kv::DataGrid(listPanel);
    DBGridEh2->setObjectName(QStringLiteral("DBGridEh2"));
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->setDataSet(cds_Select);
    showProductColumns(DBGridEh2);

    RzBitBtn4 = kv::createButton(listPanel, "RzBitBtn4", QStringLiteral("Move All Right"));
    RzBitBtn5 = kv::createButton(listPanel, "RzBitBtn5", QStringLiteral("Move Right"));
    RzBitBtn6 = kv::createButton(listPanel, "RzBitBtn6", QStringLiteral("Move Left"));
    RzBitBtn7 = kv::createButton(listPanel, "RzBitBtn7", QStringLiteral("Move All Left"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn7})
        moves->addWidget(button);
    moves->addStretch();
    auto* candidates = new QGroupBox(QStringLiteral("待选商品"), listPanel);
    auto* chosen = new QGroupBox(QStringLiteral("已选商品"), listPanel);
    // The cast relies on the base form giving listPanel a box layout. DBGridEh1 is taken out of
    // that layout before it moves into the candidates' group box.
    auto* panelLayout = static_cast<QBoxLayout*>(listPanel->layout());
    panelLayout->removeWidget(DBGridEh1);
    (new QVBoxLayout(candidates))->addWidget(DBGridEh1);
    (new QVBoxLayout(chosen))->addWidget(DBGridEh2);
    auto* lists = new QHBoxLayout;
    lists->addWidget(candidates, 1);
    lists->addLayout(moves);
    lists->addWidget(chosen, 1);
    panelLayout->addLayout(lists);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TTMProductTerm::RzBitBtn4Click);
    kv::connect(RzBitBtn5, &QPushButton::clicked, this, &TTMProductTerm::RzBitBtn5Click);
    kv::connect(RzBitBtn6, &QPushButton::clicked, this, &TTMProductTerm::RzBitBtn6Click);
    kv::connect(RzBitBtn7, &QPushButton::clicked, this, &TTMProductTerm::RzBitBtn7Click);
    // OK takes the chosen list, not ticked rows.
    QObject::disconnect(RzBitBtn2, &QPushButton::clicked, this, nullptr);
    // Has to come after the disconnect, which cuts all connections from this signal to the form
    // and would remove this one too.
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TTMProductTerm::ConfirmChosen);
}

TTMProductTerm::~TTMProductTerm() = default;

void TTMProductTerm::doShow()
{
    // Reset before the base form's doShow, so that neither the tree condition nor the chosen
    // products of an earlier showing carry over.
    TreeCondition.clear();
    cds_Select->emptyDataSet();
    TPickerForm::doShow();
}

void TTMProductTerm::FillTree() { fillPropertyTree(Properties); }

QString TTMProductTerm::baseQuery()
{
    QString excluded = ExcludedProducts;
    // Drops the comma after the last code: 'P1','P2', becomes 'P1','P2' and the statement ends in
    // "not in ('P1','P2')". An empty list adds no condition, since "not in ()" is not valid SQL.
    if (!excluded.isEmpty())
        excluded.chop(1);
    QString sql = QStringLiteral("select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,"
                                 "SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList "
                                 "where stop<>1 ");
    if (!excluded.isEmpty())
        sql += QStringLiteral("and ProductID not in (") + excluded + QLatin1Char(')');
    return sql;
}

TPickerForm::ListQuery TTMProductTerm::treeQuery()
{
    // Kept in the member because searchQuery uses it later.
    TreeCondition = groupConditions();
    const bool whole = std::any_of(Groups.cbegin(), Groups.cend(), [](const FilterGroup& g) { return g.whole; });
    // A condition text shorter than 8 characters counts as no choice and gives an empty statement,
    // unless a group is marked whole.
    if (TreeCondition.size() < 8 && !whole)
        return {QString(), true};
    return {BaseQuery + TreeCondition, true};
}

TPickerForm::ListQuery TTMProductTerm::searchQuery()
{
    return {BaseQuery + TreeCondition + searchCondition(RadioButton2->isChecked()) + quotedSql(searchText()), false};
}

QString TTMProductTerm::searchCondition(bool byName) const
{
    // Ends in "=" because searchQuery puts the quoted text right after it, so the match is exact,
    // not by prefix.
    return byName ? QStringLiteral(" and ProductName=") : QStringLiteral(" and ProductID=");
}

void TTMProductTerm::openCandidates()
{
    // Candidates that are already open keep their rows; otherwise an empty list with the columns
    // moveRow needs is opened.
    if (Cds_Main->isActive())
        return;
    Cds_Main->open(kv::RecordSet({textColumn("ProductID", 20), textColumn("ProductName", 50)}));
}

void TTMProductTerm::moveRow(kv::DataSet& from, kv::DataSet& to)
{
    const QString code = from.fieldByName(u"ProductID").asString();
    // Queries leave out ExcludedProducts but not the chosen ones, so a product can be in both
    // lists. If P1 is already chosen and moved right again, nothing is added and only the
    // candidate row disappears.
    if (!to.locate(QStringLiteral("ProductID"), code)) {
        to.append();
        for (const char16_t* name : {u"ProductID", u"ProductName"})
            to.fieldByName(name).setValue(from.fieldByName(name).value());
        to.post();
    }
    from.deleteRecord();
}

void TTMProductTerm::moveAll(kv::DataSet& from, kv::DataSet& to, bool all)
{
    // Tested before openCandidates, so moving right with no candidates open does nothing. When
    // moving left, the candidates are the target and have to be open for the append.
    if (!from.isActive() || from.isEmpty())
        return;
    openCandidates();
    from.disableControls();
    to.disableControls();
    if (all)
        for (from.first(); !from.isEmpty();)
            moveRow(from, to);
    else
        moveRow(from, to);
    to.enableControls();
    from.enableControls();
}

void TTMProductTerm::RzBitBtn4Click() { moveAll(*Cds_Main, *cds_Select, true); }

void TTMProductTerm::RzBitBtn5Click() { moveAll(*Cds_Main, *cds_Select, false); }

void TTMProductTerm::RzBitBtn6Click() { moveAll(*cds_Select, *Cds_Main, false); }

void TTMProductTerm::RzBitBtn7Click() { moveAll(*cds_Select, *Cds_Main, true); }

// With nothing chosen the modal result stays unset, so the form remains open after the message.
void TTMProductTerm::ConfirmChosen()
{
    if (cds_Select->recordCount() > 0) {
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageDlg(QStringLiteral("至少选择一个商品！"), kv::MessageKind::Information, kv::MessageButtons::Ok);
}
