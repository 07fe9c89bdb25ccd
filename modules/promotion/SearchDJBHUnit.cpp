/*
 * Lets the user pick schemes by moving rows between two in-memory sets, Candidates on the left and
 * Chosen on the right. Nothing here loads Candidates: it has to be filled from outside before the
 * window is shown, and the query button only filters it. The move buttons share moveRow and
 * moveAll with the sets swapped, and a moved row leaves its source, so it stands in one list at a
 * time. After mrOk the result is the content of Chosen.
 */
#include "SearchDJBHUnit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Builds either of the two lists. Being read-only with row selection, the grid changes no data
// itself; rows move only through the buttons.
kv::DataGrid* schemeGrid(const char* name, kv::DataSet* set, QWidget* parent)
{
    auto* grid = new kv::DataGrid(QString::fromLatin1(name), parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 100);
    grid->addColumn(QStringLiteral("ProDescr"), QStringLiteral("方案描述"), 160);
    grid->addColumn(QStringLiteral("Remark"), QStringLiteral("备注"), 100);
    grid->setDataSet(set);
    return grid;
}

// Gives both sets the same three text fields, which moveRow copies by name. A field added here
// must be added to moveRow as well, or its value is lost when a row moves.
void declareScheme(kv::DataSet* set)
{
    set->addDataField(QStringLiteral("DJBH"), kv::FieldType::String, 30);
    set->addDataField(QStringLiteral("ProDescr"), kv::FieldType::String, 200);
    set->addDataField(QStringLiteral("Remark"), kv::FieldType::String, 200);
    // Comes after the field definitions, since it creates the empty set from them.
    set->createDataSet();
}

} // namespace

TSearchDJBHFrm::TSearchDJBHFrm(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("SearchDJBHFrm"));
    setCaption(QStringLiteral("选择"));
    resize(860, 460);
    Candidates = new kv::DataSet(QStringLiteral("Candidates"), this);
    Chosen = new kv::DataSet(QStringLiteral("Chosen"), this);
    declareScheme(Candidates);
    declareScheme(Chosen);

    auto* layout = new QVBoxLayout(this);
    auto* query = new QGroupBox(QStringLiteral("查询条件    "), this);
    query->setObjectName(QStringLiteral("GroupBox1"));
    auto* queryRow = new QHBoxLayout(query);
    queryRow->addWidget(new QLabel(QStringLiteral("单据编号"), query));
    edtDJBH = new QLineEdit(query);
    edtDJBH->setObjectName(QStringLiteral("edtDJBH"));
    queryRow->addWidget(edtDJBH, 1);
    btnQuery = new QPushButton(QStringLiteral("查询"), query);
    btnQuery->setObjectName(QStringLiteral("btnQuery"));
    queryRow->addWidget(btnQuery);
    layout->addWidget(query);

    auto* lists = new QHBoxLayout;
    layout->addLayout(lists, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("待选列表"), this));
    DBGridEh1 = schemeGrid("DBGridEh1", Candidates, this);
    left->addWidget(DBGridEh1);
    lists->addLayout(left, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    // The buttons stack in the order of the calls, held in the middle by the stretches before and
    // after them.
    const auto moveButton = [this, moves](const char* name, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        moves->addWidget(button);
        return button;
    };
    btnAllRight = moveButton("btnAllRight", ">>");
    btnRight = moveButton("btnRight", ">");
    btnLeft = moveButton("btnLeft", "<");
    btnAllLeft = moveButton("btnAllLeft", "<<");
    moves->addStretch();
    lists->addLayout(moves);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("已选列表"), this));
    DBGridEh2 = schemeGrid("DBGridEh2", Chosen, this);
    right->addWidget(DBGridEh2);
    lists->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("取消"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    kv::connect(btnQuery, &QPushButton::clicked, this, &TSearchDJBHFrm::btnQueryClick);
    // The four moves differ only in how much they move and in which set is the source: the first
    // argument loses rows, the second gains them.
    kv::connect(btnAllRight, &QPushButton::clicked, this, [this] { moveAll(*Candidates, *Chosen); });
    kv::connect(btnRight, &QPushButton::clicked, this, [this] { moveRow(*Candidates, *Chosen); });
    kv::connect(btnLeft, &QPushButton::clicked, this, [this] { moveRow(*Chosen, *Candidates); });
    kv::connect(btnAllLeft, &QPushButton::clicked, this, [this] { moveAll(*Chosen, *Candidates); });
    kv::connect(btnOK, &QPushButton::clicked, this, &TSearchDJBHFrm::btnOKClick);
    setButtonModalResult(btnCancel, kv::mrCancel);
}

// Starts at the top whatever row was current after filling, so that ">" first acts on the first
// candidate.
void TSearchDJBHFrm::doShow() { Candidates->first(); }

// Looks for the whole number, not a part of it: "12" does not find 123. Empty input switches the
// filter off and brings the full list back. Chosen is not filtered.
void TSearchDJBHFrm::btnQueryClick()
{
    const QString number = edtDJBH->text().trimmed();
    Candidates->setFilter(number.isEmpty() ? QString() : QStringLiteral("DJBH=") + quotedSql(number));
    Candidates->setFiltered(!number.isEmpty());
}

// Moves the current row of one set to the end of the other. With an empty source it does nothing,
// so the buttons need no check of their own.
void TSearchDJBHFrm::moveRow(kv::DataSet& from, kv::DataSet& to)
{
    if (from.isEmpty())
        return;
    to.append();
    for (const char* field : {"DJBH", "ProDescr", "Remark"})
        to.fieldByName(field).setString(from.fieldByName(field).asString());
    to.post();
    // Deleted only after the copy is posted, because the values are read from this very row.
    from.deleteRecord();
}

// Each pass takes one row out of the source, which is what ends the loop: three rows take three
// passes. Starting from the first row keeps their order in the target.
void TSearchDJBHFrm::moveAll(kv::DataSet& from, kv::DataSet& to)
{
    from.first();
    while (!from.isEmpty())
        moveRow(from, to);
}

// Refuses an empty choice and leaves the window open, so mrOk means at least one chosen row.
// Cancelling does not move rows back: both sets stay as the user left them.
void TSearchDJBHFrm::btnOKClick()
{
    if (Chosen->isEmpty()) {
        kv::showMessage(QStringLiteral("已选列表不能为空！！！"));
        return;
    }
    setModalResult(kv::mrOk);
}
