/*
 * Adds a two-list mode to a picker: candidates on the left, chosen rows in Temp1 on the right,
 * with buttons and double clicks moving rows between them. reset() prepares the mode for a new
 * showing, switched() follows the check box, and takeChosen() finally puts the chosen rows into
 * the candidates' data set. Moves in either direction go through moveRow(), and the callers take
 * the rows out of the source afterwards.
 */
#include "kv/framework/PickerTwoLists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Copies the model grid's columns as they are now; columns added to the model later do not appear
// here.
kv::DataGrid* listGrid(QWidget* parent, const QString& name, kv::DataSet* list, const kv::DataGrid& model)
{
    auto* grid = new kv::DataGrid(name, parent);
    grid->setReadOnly(true);
    grid->setRowSelect(true);
    grid->setDataSet(list);
    for (int i = 0; i < model.columnCount(); ++i)
        grid->addColumn(model.column(i));
    return grid;
}

} // namespace

// The form is the QObject parent and frees this object. modeGroup must already have a layout,
// because the check box is added to it.
PickerTwoLists::PickerTwoLists(const Setup& setup)
    : QObject(setup.form), m_candidates(setup.candidates), m_columns(setup.columns), m_moved(setup.movedFields),
      m_emptyCandidates(setup.emptyCandidates)
{
    Temp1 = new kv::DataSet(QStringLiteral("Temp1"), setup.form);
    CheckBox1 = new QCheckBox(QStringLiteral("支持多类别"), setup.modeGroup);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    setup.modeGroup->layout()->addWidget(CheckBox1);
    Panel5 = new QWidget(setup.form);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    RzLabel1 = new QLabel(QStringLiteral("待选列表："), Panel5);
    RzLabel1->setObjectName(QStringLiteral("RzLabel1"));
    RzLabel3 = new QLabel(QStringLiteral("已选列表："), Panel5);
    RzLabel3->setObjectName(QStringLiteral("RzLabel3"));
    DBGridEh4 = listGrid(Panel5, QStringLiteral("DBGridEh4"), m_candidates, *setup.model);
    DBGridEh3 = listGrid(Panel5, QStringLiteral("DBGridEh3"), Temp1, *setup.model);
    RzBitBtn12 = kv::createButton(Panel5, "RzBitBtn12", QStringLiteral(">>"));
    RzBitBtn10 = kv::createButton(Panel5, "RzBitBtn10", QStringLiteral(">"));
    RzBitBtn11 = kv::createButton(Panel5, "RzBitBtn11", QStringLiteral("<"));
    RzBitBtn13 = kv::createButton(Panel5, "RzBitBtn13", QStringLiteral("<<"));
    auto* left = new QVBoxLayout;
    left->addWidget(RzLabel1);
    left->addWidget(DBGridEh4, 1);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {RzBitBtn12, RzBitBtn10, RzBitBtn11, RzBitBtn13})
        moves->addWidget(button);
    moves->addStretch();
    auto* chosen = new QVBoxLayout;
    chosen->addWidget(RzLabel3);
    chosen->addWidget(DBGridEh3, 1);
    auto* panel = new QHBoxLayout(Panel5);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addLayout(left, 1);
    panel->addLayout(moves);
    panel->addLayout(chosen, 1);
    Panel5->hide();

    kv::connect(RzBitBtn12, &QPushButton::clicked, this, &PickerTwoLists::allRight);
    kv::connect(RzBitBtn10, &QPushButton::clicked, this, &PickerTwoLists::right);
    kv::connect(RzBitBtn11, &QPushButton::clicked, this, &PickerTwoLists::left);
    kv::connect(RzBitBtn13, &QPushButton::clicked, this, &PickerTwoLists::allLeft);
    kv::connect(DBGridEh4, &kv::DataGrid::dblClick, this, &PickerTwoLists::right);
    kv::connect(DBGridEh3, &kv::DataGrid::dblClick, this, &PickerTwoLists::left);
}

PickerTwoLists::~PickerTwoLists() = default;

// offered only shows or hides the check box; the mode itself always starts off.
void PickerTwoLists::reset(bool offered)
{
    CheckBox1->setVisible(offered);
    CheckBox1->setChecked(false);
    Temp1->close();
    Panel5->hide();
}

// Temp1 is closed in both cases, so each switch starts with nothing chosen.
bool PickerTwoLists::switched()
{
    const bool on = CheckBox1->isChecked();
    Temp1->close();
    if (on)
        openEmpty(*Temp1);
    Panel5->setVisible(on);
    return on;
}

// Qt reports a widget as visible only while its ancestors are, so this is false as long as the
// form is hidden.
bool PickerTwoLists::isOn() const { return Panel5->isVisible(); }

// An open list keeps its rows; only a closed one is opened, with the columns and no rows.
void PickerTwoLists::openEmpty(kv::DataSet& list)
{
    if (!list.isActive())
        list.open(kv::RecordSet(m_columns));
}

void PickerTwoLists::moveRow(kv::DataSet& from, kv::DataSet& to)
{
    // The target must be open before its record set is taken for the loop below.
    openEmpty(to);
    const std::shared_ptr<kv::RecordSet> rows = to.recordSet();
    const QString id = from.fieldByName(u"ProductID").asString();
    const QString name = from.fieldByName(u"ProductName").asString();
    const QString unit = from.fieldByName(u"ProductDW").asString();
    const int idCol = rows->indexOf(u"ProductID");
    const int nameCol = rows->indexOf(u"ProductName");
    const int unitCol = rows->indexOf(u"ProductDW");
    for (int row = 0; row < rows->rowCount(); ++row)
        if (rows->status(row) != kv::RowStatus::Deleted && rows->textAt(row, idCol).startsWith(id)
            && rows->textAt(row, nameCol).startsWith(name) && rows->textAt(row, unitCol).startsWith(unit))
            return;
    to.append();
    to.fieldByName(u"sel").setString(QStringLiteral("1"));
    for (const QString& field : std::as_const(m_moved))
        to.fieldByName(field).setValue(from.fieldByName(field).value());
    to.post();
}

void PickerTwoLists::allRight()
{
    // The same kind of test guards all four moves: a closed or empty source has no current row to
    // read.
    if (!m_candidates->isActive() || m_candidates->isEmpty())
        return;
    openEmpty(*Temp1);
    Temp1->disableControls();
    for (m_candidates->first(); !m_candidates->eof(); m_candidates->next())
        moveRow(*m_candidates, *Temp1);
    Temp1->enableControls();
    Temp1->first();
    // The candidates are emptied in one go after the loop; deleting inside it would disturb the
    // cursor that drives it.
    m_emptyCandidates();
}

void PickerTwoLists::right()
{
    if (!m_candidates->isActive() || m_candidates->isEmpty())
        return;
    moveRow(*m_candidates, *Temp1);
    m_candidates->deleteRecord();
}

void PickerTwoLists::left()
{
    if (!Temp1->isActive() || Temp1->isEmpty())
        return;
    moveRow(*Temp1, *m_candidates);
    Temp1->deleteRecord();
}

void PickerTwoLists::allLeft()
{
    if (!Temp1->isActive() || Temp1->isEmpty())
        return;
    m_candidates->disableControls();
    for (Temp1->first(); !Temp1->eof(); Temp1->next())
        moveRow(*Temp1, *m_candidates);
    m_candidates->enableControls();
    m_candidates->first();
    Temp1->emptyDataSet();
}

// With nothing chosen the candidates' set stays closed. Otherwise it is rebuilt from the chosen
// rows, which are appended with the status Unchanged.
void PickerTwoLists::takeChosen()
{
    m_candidates->close();
    if (Temp1->isActive() && !Temp1->isEmpty()) {
        openEmpty(*m_candidates);
        m_candidates->appendRows(*Temp1, kv::RowStatus::Unchanged);
        m_candidates->first();
    }
}
