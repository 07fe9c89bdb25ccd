/*
 * Lets the operator pick cost items and enter an amount and an explanation for each, then hands
 * the rows back in cds under a modal result. The constructor lays out an in-memory set and binds
 * the grid to it; each showing refills that set from CWCostItem. SEL is the state shared by the
 * buttons, the key filter and the final check: "1" means ticked, and anything else, including
 * empty, means unticked. The caller reads cds after mrOk, before the dialog is shown again.
 */
#include "SelCI.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementDialogs.h"

TfrmSelCI::TfrmSelCI(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("frmSelCI"));
    setCaption(QStringLiteral("选择费用科目"));
    resize(640, 480);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    cds->addDataField(QStringLiteral("SEL"), kv::FieldType::String, 1);
    cds->addDataField(QStringLiteral("CIDM"), kv::FieldType::String, 6);
    cds->addDataField(QStringLiteral("CIMC"), kv::FieldType::String, 30);
    cds->addDataField(QStringLiteral("AMT"), kv::FieldType::Float);
    cds->addDataField(QStringLiteral("Remarks"), kv::FieldType::String, 200);
    cds->createDataSet();
    auto* layout = new QVBoxLayout(this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    // Field names are plain Latin-1, while the titles are UTF-8 text, hence the two conversions
    // below. Code and name are read-only; tick, amount and explanation can be edited.
    for (const auto& [field, title, width, readOnly, check] :
         {std::tuple{"SEL", "选择", 40, false, true}, std::tuple{"CIDM", "科目代码", 80, true, false},
          std::tuple{"CIMC", "科目名称", 140, true, false}, std::tuple{"AMT", "费用", 100, false, false},
          std::tuple{"Remarks", "说明", 200, false, false}}) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(field);
        column.title = QString::fromUtf8(title);
        column.width = width;
        column.readOnly = readOnly;
        column.checkBox = check;
        DBGridEh1->addColumn(column);
    }
    DBGridEh1->setDataSet(cds);
    DBGridEh1->installEventFilter(this);
    layout->addWidget(DBGridEh1, 1);
    auto* note = new QLabel(QStringLiteral("请选择科目并且录入费用金额，此处金额因为正数，回到单据中因为需要费用扣减，"
                                           "所以单据明细中会取此处金额的负值"),
                            this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    layout->addWidget(note);
    const settlement::PickButtons buttons =
        settlement::addPickButtons(this, layout, "btnAll", "btnNone", "btnOk", "btnCancel");
    btnAll = buttons.all;
    btnNone = buttons.none;
    btnOk = buttons.ok;
    btnCancel = buttons.cancel;
    kv::connect(btnAll, &QPushButton::clicked, this, [this] { tickAll(true); });
    kv::connect(btnNone, &QPushButton::clicked, this, [this] { tickAll(false); });
    kv::connect(btnOk, &QPushButton::clicked, this, &TfrmSelCI::btnOkClick);
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TfrmSelCI::~TfrmSelCI() = default;

// Copies the query row by row into cds instead of opening cds on it, because SEL, AMT and Remarks
// are not in the query. Ticks and amounts from an earlier showing are dropped by the emptying.
void TfrmSelCI::doShow()
{
    kv::DataSet items;
    OpenServerQuery(QStringLiteral("select CIDM,CIMC from CWCostItem"), QString(), items);
    cds->emptyDataSet();
    for (items.first(); !items.eof(); items.next()) {
        cds->append();
        cds->fieldByName(u"CIDM").setString(items.fieldByName(u"CIDM").asString());
        cds->fieldByName(u"CIMC").setString(items.fieldByName(u"CIMC").asString());
        cds->post();
    }
    cds->first();
}

// Keys typed into a cell count only on a ticked row.
bool TfrmSelCI::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGridEh1 && event->type() == QEvent::KeyPress && cds->isActive() && !cds->isEmpty()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Space is let through although it is printable, so that an unticked row can still react
        // to it. F2 carries no printable text and is tested separately. Typing 5 on a row whose
        // SEL is "0" or empty is swallowed; on a row with "1" it reaches the grid.
        const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space;
        if ((typing || key->key() == Qt::Key_F2) && cds->fieldByName(u"SEL").asString().trimmed() != QLatin1String("1"))
            return true;
    }
    return kv::Form::eventFilter(watched, event);
}

void TfrmSelCI::tickAll(bool on)
{
    // Strings, not numbers, because SEL is a one-character String field and the other methods
    // compare it with "1".
    settlement::setEveryRow(*cds, "SEL", on ? QStringLiteral("1") : QStringLiteral("0"));
}

void TfrmSelCI::btnOkClick()
{
    // Must come before the search, so that a tick still being edited on the current row is
    // counted.
    cds->checkBrowseMode();
    if (cds->locate(QStringLiteral("SEL"), QStringLiteral("1"))) {
        setModalResult(kv::mrOk);
        return;
    }
    kv::messageBox(QStringLiteral("请选择科目！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Warning);
}

void TfrmSelCI::keyPressEvent(QKeyEvent* event)
{
    // Escape ends the dialog as a cancel and does not go on to the base form.
    if (event->key() == Qt::Key_Escape) {
        setModalResult(kv::mrCancel);
        return;
    }
    kv::Form::keyPressEvent(event);
}
