/*
 * Base window for executing a source document: a plan list on the left, the chosen plan's lines on
 * the right. The TFrmExeKind passed in supplies the captions, columns and SQL pieces, so one class
 * serves several documents. In EditMode, moving through cds_Bill loads the plan's lines into
 * dx_main; ticking rows there writes lines into the prepared sets, and OK writes the header and
 * hands the chosen rows to Target. m_busy keeps the longer actions from running into each other,
 * and showTicking locks the plan list while ticks are pending.
 */
#include "FrmExeBaseU.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "HasTreeBaseFileSelU.h"
#include "ProductInBaseU.h"

namespace {

// A null counts as 0 and a fraction is cut off, not rounded: 7.9 gives 7.
qint64 whole(const kv::Field& f) { return f.isNull() ? 0 : qint64(f.asFloat()); }

} // namespace

// The kind is moved into the member first, because everything below reads m_kind and the parameter
// is empty after the move.
TFrmExeBase::TFrmExeBase(TFrmExeKind kind) : m_kind(std::move(kind))
{
    setObjectName(m_kind.formName);
    setCaption(QStringLiteral("执行窗口"));
    resize(860, 480);
    cds_Bill = new kv::DataSet(QStringLiteral("cds_Bill"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    cds = new kv::DataSet(QStringLiteral("cds"), this);
    // The open quantity is calculated, not stored: sl 10 with 4 in the noticed column gives 6. The
    // column's name comes from the kind.
    dx_main->setOnCalcFields([this](kv::DataSet& set) {
        set.fieldByName(u"sl3").setInteger(
            int(whole(set.fieldByName(u"sl")) - whole(set.fieldByName(m_kind.noticedColumn))));
    });

    auto* body = new QHBoxLayout(this);
    PlanPanel = new QWidget(this);
    PlanPanel->setObjectName(QStringLiteral("PlanPanel"));
    auto* plans = new QVBoxLayout(PlanPanel);
    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("加工商："), PlanPanel));
    RzButtonEdit1 = new kv::ButtonEdit(PlanPanel);
    RzButtonEdit1->setObjectName(QStringLiteral("RzButtonEdit1"));
    filter->addWidget(RzButtonEdit1, 1);
    plans->addLayout(filter);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), PlanPanel);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->setTitleButtons(true);
    for (const auto& [field, title] : m_kind.billColumns)
        DBGridEh2->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    DBGridEh2->setDataSet(cds_Bill);
    plans->addWidget(DBGridEh2, 1);
    body->addWidget(PlanPanel, 1);

    auto* right = new QWidget(this);
    auto* top = new QWidget(right);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topBar = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topBar, top, cxTextEdit1, RzBitBtn3);
    topBar->addWidget(new QLabel(QStringLiteral("当前状态："), top));
    RzLabel2 = new QLabel(QStringLiteral("浏览"), top);
    RzLabel2->setObjectName(QStringLiteral("RzLabel2"));
    topBar->addWidget(RzLabel2);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), right);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowSelect(true);
    cxGrid1DBTableView1->setToolTip(QStringLiteral("鼠标双击选择"));
    cxGrid1DBTableView1->addColumn(ExecuteCandidates::markColumn());
    for (const auto& [field, title] : m_kind.lineColumns) {
        const int index = cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
        // A hidden column is still added, then made invisible by the index addColumn returned, so
        // the positions of the other columns do not depend on what is hidden.
        if (m_kind.hiddenColumns.contains(QString::fromLatin1(field)))
            cxGrid1DBTableView1->setColumnVisible(index, false);
    }
    cxGrid1DBTableView1->setDataSet(dx_main);
    auto* bottom = new QWidget(right);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottomBar = new QHBoxLayout(bottom);
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomBar, bottom);
    RzBitBtn5 = new QPushButton(QStringLiteral("撤消编辑"), bottom);
    RzBitBtn5->setObjectName(QStringLiteral("RzBitBtn5"));
    bottomBar->addWidget(RzBitBtn5);
    ExecuteCandidates::addOkExit(*bottomBar, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*right, top, cxGrid1DBTableView1, bottom);
    body->addWidget(right, 3);

    // Each move to another plan reloads the lines. The call goes through kv::guard because a
    // failed load leaves cds_BillAfterScroll with an EAbort.
    cds_Bill->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { cds_BillAfterScroll(); }); });
    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, [this] { cxCheckBox1Click(); });
    kv::connect(RzBitBtn5, &QPushButton::clicked, this, [this] { RzBitBtn5Click(); });
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(cxTextEdit1, &QLineEdit::returnPressed, this, [this] { RzBitBtn3Click(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { RzButtonEdit1ButtonClick(); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { close(); });
    kv::centreOnScreen(*this);
}

TFrmExeBase::~TFrmExeBase() = default;

// Clears a leftover busy flag and fits the window to its mode. EditMode must be set before
// showing; without it the plan list and the undo button are hidden.
void TFrmExeBase::doShow()
{
    m_busy = false;
    PlanPanel->setVisible(EditMode);
    RzBitBtn5->setVisible(EditMode);
    if (EditMode)
        showTicking(false);
}

// Switches between browsing and ticking. While ticks are pending the plan list is locked, since
// moving to another plan would reload the lines and drop them; OK and undo work only in that
// state. Outside EditMode nothing is switched and the buttons keep their state.
void TFrmExeBase::showTicking(bool ticking)
{
    if (!EditMode)
        return;
    RzLabel2->setText(ticking ? QStringLiteral("编辑") : QStringLiteral("浏览"));
    PlanPanel->setEnabled(!ticking);
    RzBitBtn1->setEnabled(ticking);
    RzBitBtn5->setEnabled(ticking);
}

void TFrmExeBase::cds_BillAfterScroll()
{
    // Loading lets other code move through the plans without a query for each one, and an empty
    // plan list has no number to ask for.
    if (!EditMode || Loading || cds_Bill->isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("等待"));
    const auto closeWait = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        cds->close();
        // The join and the condition are attached directly to the text before them, so a kind that
        // gives them has to include the leading space.
        OpenServerQuery(m_kind.linesHead + QStringLiteral(" from ") + SourceView + m_kind.linesJoin
                            + QStringLiteral(" where ") + m_kind.linesNumber + QLatin1Char('=')
                            + quotedSql(cds_Bill->fieldByName(u"djbh").asString().trimmed()) + m_kind.linesCondition,
                        QString(), *cds);
        // sl3 is added as a calculated field, so its value comes from the handler set in the
        // constructor.
        ExecuteCandidates::fillList(*dx_main, *cds, QStringLiteral("sl3"),
                                    [this] { dx_main->addCalcField(QStringLiteral("sl3"), kv::FieldType::Int32); });
        // Installed anew at each load because it holds the zt field of the set just filled. It
        // would keep only ticked rows, but it is not switched on here.
        dx_main->setOnFilterRecord([zt = dx_main->fieldByName(u"zt")](kv::DataSet&) { return zt.asString() == u"1"; });
        // Picked lines belong to one plan. Opening both sets empty keeps lines of the previous
        // plan out of the next document.
        ExecuteCandidates::openEmpty({TempCDS1, TempCDS2}, TargetTable);
    } catch (...) {
        // The wait message is cleared here already, because closeWait runs only after the message
        // box has been answered.
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("数据加载出错！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Confirmation);
        // The user has been told by now; the exception only stops the work that led here.
        throw kv::EAbort();
    }
}

// The sets that receive a line for each tick. Only TempCDS1 is listed; TempCDS2 is opened and
// emptied along with it but gets no lines from this class.
QList<kv::DataSet*> TFrmExeBase::preparedSets() const { return {TempCDS1}; }

// The set whose rows OK hands to Target. RzBitBtn1Click also accepts null, which leaves Target's
// lines alone.
kv::DataSet* TFrmExeBase::chosenLines() const { return TempCDS1; }

// Reads the current row of dx_main, so the caller has to stand on the row it wants copied.
void TFrmExeBase::appendLine(kv::DataSet& set)
{
    kv::DataSet& row = *dx_main;
    const int open = row.fieldByName(u"sl3").asInteger();
    const double standard = row.fieldByName(u"bzj").asFloat();
    // The plan gives no unit price: DJ and JE stay 0.
    set.append();
    set.fieldByName(u"DJBH").setString(NewNumber);
    // Values are copied as they are, so a null stays null.
    for (const char* name : {"SPXH", "ProductID", "SpProperty1", "SpProperty2"})
        set.fieldByName(QString::fromLatin1(name)).setValue(row.fieldByName(QString::fromLatin1(name)).value());
    set.fieldByName(u"SL").setInteger(open);
    set.fieldByName(u"SL1").setInteger(0);
    set.fieldByName(u"SL2").setInteger(0);
    set.fieldByName(u"BZJ").setFloat(standard);
    set.fieldByName(u"DJ").setFloat(0);
    set.fieldByName(u"JE").setFloat(0);
    // The standard amount is for the open quantity: 6 open at a bzj of 12.5 gives 75.
    set.fieldByName(u"BZJE").setFloat(open * standard);
    set.post();
}

void TFrmExeBase::cxGrid1DBTableView1DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    // The plan list is locked before the mark changes, so no other plan can be loaded over a row
    // just ticked.
    showTicking(true);
    kv::Field zt = dx_main->fieldByName(u"zt");
    // Anything other than 1 counts as unticked, so a null or 0 mark becomes 1 and a 1 becomes 0.
    const bool on = zt.asString() != u"1";
    zt.setString(on ? QStringLiteral("1") : QStringLiteral("0"));
    dx_main->post();
    if (on)
        ExecuteCandidates::pick(preparedSets(), *dx_main, [this](kv::DataSet& set) { appendLine(set); });
    else
        ExecuteCandidates::drop(preparedSets(), *dx_main);
}

// Ticks or unticks all rows in one pass and builds the prepared lines from nothing.
void TFrmExeBase::cxCheckBox1Click()
{
    // m_untickingAll marks the moment when the undo button itself resets the box; that must not
    // start a pass over the rows.
    if (m_untickingAll || m_busy || !dx_main->isActive() || dx_main->isEmpty())
        return;
    const QScopedValueRollback busy(m_busy, true);
    const bool on = cxCheckBox1->isChecked();
    // Lines from earlier single ticks go first. Otherwise ticking all of 5 rows with 2 already
    // ticked would give 7 lines, not 5.
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    showTicking(true);
    // The grid does not follow the cursor during the pass, and the guard turns it back on even
    // when a row fails.
    dx_main->disableControls();
    const auto resume = qScopeGuard([this] { dx_main->enableControls(); });
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(on ? QStringLiteral("1") : QStringLiteral("0"));
        dx_main->post();
        // Appended inside the loop, because appendLine takes its values from the row the loop is
        // standing on.
        if (on)
            for (kv::DataSet* set : preparedSets())
                appendLine(*set);
    }
    dx_main->first();
}

// Gives up all ticks by loading the plan again, which refills dx_main and empties the prepared
// sets.
void TFrmExeBase::RzBitBtn5Click()
{
    showTicking(false);
    {
        // The flag covers only this block, so the next click by the user is handled as usual.
        const QScopedValueRollback unticking(m_untickingAll, true);
        cxCheckBox1->setChecked(false);
    }
    kv::guard([this] { cds_BillAfterScroll(); });
}

void TFrmExeBase::RzBitBtn3Click()
{
    if (m_busy)
        return;
    const QScopedValueRollback busy(m_busy, true);
    // The search moves the cursor of dx_main, so it must not run during another pass over the same
    // rows.
    ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1);
}

void TFrmExeBase::RzButtonEdit1ButtonClick()
{
    THasTreeBaseFileSel picker;
    picker.SetupTypePicker(ProcessorPickerSetup());
    picker.SetMultiple(false);
    // Cancelling, or confirming without a choice, leaves the earlier filter and the text in place.
    if (picker.showModal() != kv::mrOk || picker.Temp->isEmpty())
        return;
    RzButtonEdit1->setText(picker.Temp->fieldByName(u"Name").asString().trimmed());
    // Replaces the previous filter, so only the last chosen processor counts. The name goes to the
    // box, but the rows are compared by code.
    cds_Bill->setFilter(m_kind.billPartyField + QStringLiteral("=")
                        + quotedSql(picker.Temp->fieldByName(u"code").asString().trimmed()));
    cds_Bill->setFiltered(true);
}

void TFrmExeBase::RzBitBtn1Click()
{
    if (m_busy) {
        m_busy = false;
        return;
    }
    const QScopedValueRollback busy(m_busy, true);
    // Settles a row still in edit before the marks are examined.
    dx_main->checkBrowseMode();
    // needsTicks() is asked first: when it is false, no marked row is required and the message
    // cannot appear.
    if (needsTicks() && !ExecuteCandidates::showMarked(*dx_main, [] {
            kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error);
        }))
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto closeWait = qScopeGuard([] { ShowWaitMessage(QString()); });
    // Back to browsing before the handover, so the window is not left locked if a later step
    // fails.
    showTicking(false);
    if (Target != nullptr) {
        // The header is written first, so that the two refreshes of Target's buttons and fields
        // see its new state.
        writeHeader(*Target->CDS_main);
        Target->ControlBtnState();
        Target->SetEditControlsState();
        kv::DataSet* chosen = chosenLines();
        // Without chosen lines Target's own lines are left untouched; only the header has changed.
        if (chosen != nullptr && chosen->isActive() && !chosen->isEmpty()) {
            // The shared pointer keeps the rows alive while both sets are closed. CDS_delta then
            // opens on the same record set, so its former rows are replaced, not added to, and
            // TempCDS1 no longer holds them.
            const std::shared_ptr<kv::RecordSet> rows = chosen->recordSet();
            chosen->close();
            Target->CDS_delta->close();
            Target->CDS_delta->open(rows);
        }
    }
    close();
}
