/*
 * Base dialog in which the user marks rows of a list that are to become lines of a target
 * document, with texts, columns and field names taken from an ExecuteKind. loadList reads a query
 * into cds and passes the rows to dx_main, whose field zt holds the mark. Marking keeps two
 * candidate sets in step, TempCDS1 with the open quantity and TempCDS2 with zero. OK leads to
 * makeTarget, and handOverChosenLines gives the rows of the set matching the chosen method to the
 * target.
 */
#include "kv/framework/document/ExecuteBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace kv {

namespace {

// A quantity as a whole number; NULL is 0.
qint64 whole(const Field& f) { return f.isNull() ? 0 : qint64(f.asFloat()); }

} // namespace

// The argument is moved into m_kind, so the body must read m_kind and never kind.
ExecuteBaseForm::ExecuteBaseForm(ExecuteKind kind) : m_kind(std::move(kind))
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(FormStyle::StayOnTop);
    resize(m_kind.size);

    cds = new DataSet(QStringLiteral("cds"), this);
    dx_main = new DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new DataSet(QStringLiteral("TempCDS2"), this);
    // Open quantity is ordered less done: sl 10 with 4 done gives 6, and a null counts as 0. With
    // openInQuery the query delivers the column itself.
    if (!m_kind.openInQuery)
        dx_main->setOnCalcFields([this](DataSet& set) {
            set.fieldByName(m_kind.openColumn)
                .setInteger(int(whole(set.fieldByName(u"sl")) - whole(set.fieldByName(m_kind.doneColumn))));
        });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    topBar = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topBar, top, cxTextEdit1, RzBitBtn3);

    list = new DataGrid(m_kind.listName, this);
    list->setReadOnly(true);
    if (!m_kind.listHint.isEmpty())
        list->setToolTip(m_kind.listHint);
    list->addColumn(ExecuteCandidates::markColumn());
    for (const auto& [field, title] : m_kind.columns)
        list->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    list->setDataSet(dx_main);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("Panel2"));
    bottomBar = new QHBoxLayout(m_bottom);
    const auto addMethods = [this] {
        bottomBar->addWidget(new QLabel(QStringLiteral("生成方式："), m_bottom));
        cxComboBox1 = new QComboBox(m_bottom);
        cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
        cxComboBox1->addItems(m_kind.methods);
        bottomBar->addWidget(cxComboBox1);
    };
    // The flag only decides on which side of the all box the methods stand.
    if (m_kind.methodsFirst)
        addMethods();
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomBar, m_bottom);
    if (!m_kind.methodsFirst)
        addMethods();
    ExecuteCandidates::addOkExit(*bottomBar, m_bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, list, m_bottom);

    // Connected last, because the helpers above supply the box and buttons used here.
    kv::connect(list, &DataGrid::dblClick, this, &ExecuteBaseForm::listDblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &ExecuteBaseForm::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &ExecuteBaseForm::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &ExecuteBaseForm::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &ExecuteBaseForm::RzBitBtn3Click);
    centreOnScreen(*this);
}

ExecuteBaseForm::~ExecuteBaseForm() = default;

void ExecuteBaseForm::showExecute()
{
    if (Modal)
        showModal();
    else
        show();
}

void ExecuteBaseForm::loadList(const QString& sql, const std::function<void()>& addFields)
{
    cds->close();
    OpenServerQuery(sql, QString(), *cds);
    const auto fields = [this, &addFields] {
        if (addFields)
            addFields();
        // Tests the same flag as the constructor: the calculated field and the handler that fills
        // it must exist together.
        if (!m_kind.openInQuery)
            dx_main->addCalcField(m_kind.openColumn, FieldType::Int32);
    };
    if (m_kind.takeRows)
        ExecuteCandidates::takeList(*dx_main, *cds, fields);
    else
        ExecuteCandidates::fillList(*dx_main, *cds, m_kind.openInQuery ? QString() : m_kind.openColumn, fields);
    // The marked rows, the mark field found once for the list's fields rather than once a row.
    dx_main->setOnFilterRecord([zt = dx_main->fieldByName(u"zt")](DataSet&) { return zt.asString() == u"1"; });
}

void ExecuteBaseForm::offerMethods()
{
    // The constructor has filled the box already; without clearing, each method would be listed
    // twice.
    cxComboBox1->clear();
    cxComboBox1->addItems(m_kind.methods);
}

// Opening, emptying, picking and dropping all go through this list, so both sets are treated
// alike.
QList<DataSet*> ExecuteBaseForm::preparedSets() const { return {TempCDS1, TempCDS2}; }

void ExecuteBaseForm::openPrepared(const QString& linesTable)
{
    ExecuteCandidates::openEmpty(preparedSets(), linesTable);
}

void ExecuteBaseForm::emptyPrepared() { ExecuteCandidates::emptyAll(preparedSets()); }

int ExecuteBaseForm::openQuantity() const { return dx_main->fieldByName(m_kind.openColumn).asInteger(); }

// Builds the current row's line for either set. With sl 10 and 4 done, TempCDS1 gets SL 6 and
// TempCDS2 gets SL 0; the kind says whether SL1 and SL2 take the open quantity, the ordered one or
// zero. Any other set gets no line.
void ExecuteBaseForm::appendRowLine(DataSet& set)
{
    const int open = openQuantity();
    const auto quantity = [this, open](ExecuteQuantity q) {
        switch (q) {
        case ExecuteQuantity::Open: return open;
        case ExecuteQuantity::Ordered: return dx_main->fieldByName(u"sl").asInteger();
        case ExecuteQuantity::Zero: break;
        }
        return 0;
    };
    if (&set == TempCDS1)
        appendLine(set, open, quantity(m_kind.openLine.first), quantity(m_kind.openLine.second));
    else if (&set == TempCDS2)
        appendLine(set, 0, quantity(m_kind.zeroLine.first), quantity(m_kind.zeroLine.second));
}

void ExecuteBaseForm::appendLine(DataSet& set, int sl, int sl1, int sl2)
{
    DataSet& row = *dx_main;
    set.append();
    set.fieldByName(u"DJBH").setString(NewNumber);
    // Copied by name, so each of these fields has to exist in the list and in the candidate set.
    for (const QString& name : m_kind.lineFields)
        set.fieldByName(name).setValue(row.fieldByName(name).value());
    set.fieldByName(u"SL").setInteger(sl);
    set.fieldByName(u"SL1").setInteger(sl1);
    set.fieldByName(u"SL2").setInteger(sl2);
    if (m_kind.lineSl3)
        set.fieldByName(u"SL3").setInteger(0);
    // Amount is price times SL: 12.5 at SL 6 gives 75, and the zero lines get 0.
    for (const auto& [amount, price] : m_kind.lineAmounts)
        set.fieldByName(amount).setFloat(row.fieldByName(price).asFloat() * sl);
    set.post();
}

void ExecuteBaseForm::listDblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == DataSetState::Browse)
        dx_main->edit();
    beforeMark();
    Field zt = dx_main->fieldByName(u"zt");
    // Anything but "1", null included, counts as unmarked.
    const bool on = zt.asString() != u"1";
    zt.setString(on ? QStringLiteral("1") : QStringLiteral("0"));
    dx_main->post();
    // Each set takes the row's line unless it holds the variant already.
    if (on)
        ExecuteCandidates::pick(preparedSets(), *dx_main, [this](DataSet& set) { appendRowLine(set); });
    else
        ExecuteCandidates::drop(preparedSets(), *dx_main);
}

void ExecuteBaseForm::markAll(bool on)
{
    // Emptied in both directions: when marking, lines picked earlier would otherwise appear twice;
    // when unmarking, nothing else has to be removed.
    emptyPrepared();
    dx_main->disableControls();
    // Controls are switched on again even if a row fails to post, and in the meantime need not
    // follow each step of the loop.
    const auto resume = qScopeGuard([this] { dx_main->enableControls(); });
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(on ? QStringLiteral("1") : QStringLiteral("0"));
        dx_main->post();
        if (on)
            for (DataSet* set : preparedSets())
                appendRowLine(*set);
    }
    dx_main->first();
}

void ExecuteBaseForm::cxCheckBox1Click()
{
    if (!dx_main->isActive())
        return;
    // Disabled so that a second click cannot start another pass during this one; the guard enables
    // it again on every way out.
    cxCheckBox1->setEnabled(false);
    const auto enable = qScopeGuard([this] { cxCheckBox1->setEnabled(true); });
    const bool on = cxCheckBox1->isChecked();
    beforeMark();
    markAll(on);
}

void ExecuteBaseForm::RzBitBtn3Click() { ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1); }

void ExecuteBaseForm::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    const auto enable = qScopeGuard([this] { RzBitBtn1->setEnabled(true); });
    // An edit still open on the list is settled before the marked rows are looked for.
    dx_main->checkBrowseMode();
    dx_main->first();
    // okAllowed can stop the step before the marks are looked at; after that at least one marked
    // row is required, or the message appears and nothing is made.
    if (!okAllowed())
        return;
    if (!ExecuteCandidates::showMarked(*dx_main,
                                       [] { messageDlg(QStringLiteral("请至少选择一个商品！"), MessageKind::Error); }))
        return;
    makeTarget();
}

void ExecuteBaseForm::RzBitBtn2Click()
{
    dx_main->close();
    close();
}

// Ties positions in the method box to sets: 1 gives the zero lines, 2 the open quantities. Any
// other index, also -1 for no choice, gives null, and handOverChosenLines then leaves the target
// alone. The order of the kind's methods must fit this.
DataSet* ExecuteBaseForm::chosenLines(int method) const
{
    if (method == 1)
        return TempCDS2;
    return method == 2 ? TempCDS1 : nullptr;
}

// Appends a header row and lets the caller write its fields. Nothing is posted here, so that
// remains for the caller.
void ExecuteBaseForm::newHeader(DataSet& header, const std::function<void(DataSet&)>& write)
{
    // Each field written would have every control of the header read the row again.
    header.disableControls();
    const auto show = qScopeGuard([&header] { header.enableControls(); });
    header.append();
    header.edit();
    write(header);
}

void ExecuteBaseForm::handOverChosenLines(DataSet& lines)
{
    DataSet* chosen = chosenLines(cxComboBox1->currentIndex());
    if (!chosen || dx_main->isEmpty())
        return;
    // The candidate set gives its rows up rather than having them copied: the dialog closes next.
    const std::shared_ptr<RecordSet> rows = chosen->recordSet();
    // Closed before the target opens the same record set, so the two never work on it together;
    // the shared pointer keeps the rows alive in between.
    chosen->close();
    try {
        lines.open(rows);
    } catch (...) {
        // If the target cannot open them, the candidate set takes its rows back and the caller
        // still gets the error.
        chosen->open(rows);
        throw;
    }
}

QString ExecuteBaseForm::serverToday() { return GetServerDate().toString(u"yyyy-MM-dd"); }

void ExecuteBaseForm::activate(Form& window) { QApplication::setActiveWindow(window.window()); }

void ExecuteBaseForm::refuse(const QString& text) { messageDlg(text, MessageKind::Error); }

} // namespace kv
