/*
 * Lets the user pick source bill lines to put into the box list being edited in a
 * TWholeSaleBoxUpList. OpenBoxUpSelectTerm builds the dialog, Prepare copies the lines of
 * Cds_InputDelta that still have something unboxed into the working set dx_main, and doShow
 * proposes the whole remainder as the quantity. Ticking a row writes a box line at once through
 * TempCDS1, which is opened on the record set of CDS_delta, so CDS_delta is refreshed after such
 * writes. The boxed amounts of the source lines change later, when RzBitBtn1Click passes the
 * marked rows to AddBoxed.
 */
#include "kv/boxup/BoxUpSelectTermUnit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/boxup/WholeSaleBoxUpListUnit.h"
#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/DataGrid.h"

namespace {

// A QPointer, so it reads as null once the dialog object is destroyed, whichever way that happens.
QPointer<TBoxUpSelectTerm> OpenDialog;

QString text(kv::DataSet& set, const char* field) { return set.fieldByName(field).asString().trimmed(); }

// Returns the zero-based row whose three codes match, or -1. Stored values are trimmed here but
// the arguments are not, so callers pass trimmed codes: a stored "a01 " matches "A01", while an
// argument "A01 " would match nothing.
int rowOf(kv::DataSet& set, const QString& product, const QString& colour, const QString& size)
{
    const int p = set.fieldByName(u"ProductID").index();
    const int c = set.fieldByName(u"SpProperty1").index();
    const int s = set.fieldByName(u"SpProperty2").index();
    const auto same = [](const QVariant& v, const QString& code) {
        return v.toString().trimmed().compare(code, Qt::CaseInsensitive) == 0;
    };
    for (int row = 0; row < set.recordCount(); ++row)
        if (same(set.valueAt(row, p), product) && same(set.valueAt(row, c), colour) && same(set.valueAt(row, s), size))
            return row;
    return -1;
}

} // namespace

TBoxUpSelectTerm* BoxUpSelectTerm() { return OpenDialog.data(); }

TBoxUpSelectTerm::TBoxUpSelectTerm(TWholeSaleBoxUpList& boxUpList) : kv::Form(&boxUpList), m_list(boxUpList)
{
    OpenDialog = this;
    setObjectName(QStringLiteral("BoxUpSelectTerm"));
    setCaption(QStringLiteral("装箱明细导入"));
    resize(760, 460);

    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    for (const char* field : {"zt", "ProductID", "ProductName", "SpProperty1", "SpProperty2", "GG1MC", "GG2MC"})
        dx_main->addDataField(QString::fromLatin1(field), kv::FieldType::String, 60);
    for (const char* field : {"sl", "sl1", "Spare7", "SL4"})
        dx_main->addDataField(QString::fromLatin1(field), kv::FieldType::Float);
    dx_main->addDataField(QStringLiteral("spxh"), kv::FieldType::Int32);
    dx_main->addCalcField(QStringLiteral("Spare6"), kv::FieldType::Int32);
    // Spare6 is the unboxed remainder in whole pieces: with FillMode "0", sl1 = 10 and Spare7 = 4
    // it gives 6. Mode "0" measures against sl1 because AddBoxed overwrites the source line's SL
    // with the boxed amount there.
    dx_main->setOnCalcFields([this](kv::DataSet& set) {
        const double limit =
            m_list.FillMode == u"0" ? set.fieldByName(u"sl1").asFloat() : set.fieldByName(u"sl").asFloat();
        set.fieldByName(u"Spare6").setInteger(qRound(limit) - qRound(set.fieldByName(u"Spare7").asFloat()));
    });
    // Takes effect while dx_main is filtered and then passes the ticked rows; RzBitBtn1Click
    // switches it off again before closing.
    dx_main->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"zt").asString() == u"1"; });
    // Remembers the quantity of the row just entered, so that quantityChanged can restore it or
    // work out the difference after an edit.
    dx_main->setAfterScroll([this](kv::DataSet& set) {
        if (set.isActive() && !set.isEmpty())
            PreviousQuantity = set.fieldByName(u"SL4").asFloat();
    });

    auto* top = new QWidget(this);
    auto* topLayout = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topLayout, top, cxTextEdit1, RzBitBtn3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    DBGridEh1->addColumn(ExecuteCandidates::markColumn());
    const std::pair<const char*, const char*> columns[] = {
        {"ProductID", "商品代码"},   {"ProductName", "商品名称"}, {"SpProperty1", "颜色代码"}, {"GG1MC", "颜色名称"},
        {"SpProperty2", "尺码代码"}, {"GG2MC", "尺码名称"},       {"Spare6", "未装箱数"},      {"SL4", "本次装箱数"}};
    for (const auto& [field, title] : columns) {
        const int index = DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
        // SL4 stays writable because it is the quantity the user decides; its changes go through
        // quantityChanged.
        if (qstrcmp(field, "SL4") != 0)
            DBGridEh1->setColumnReadOnly(index, true);
    }
    DBGridEh1->setDataSet(dx_main);

    auto* bottom = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomLayout, bottom);
    ExecuteCandidates::addOkExit(*bottomLayout, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, DBGridEh1, bottom);

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TBoxUpSelectTerm::DBGridEh1DblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TBoxUpSelectTerm::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TBoxUpSelectTerm::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TBoxUpSelectTerm::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TBoxUpSelectTerm::RzBitBtn3Click);
    kv::centreOnScreen(*this);
}

TBoxUpSelectTerm::~TBoxUpSelectTerm()
{
    // Child objects are destroyed after this body, and dx_main was created before the grid, so the
    // grid lets go of it first.
    DBGridEh1->setDataSet(nullptr);
    // A newer dialog may have stored itself here since doClose cleared the pointer; its entry must
    // survive this destructor.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

// Needs an open header list, source lines and box lines in the form. It must run before the dialog
// is shown, because doShow derives its proposals from the amounts copied here.
void TBoxUpSelectTerm::Prepare()
{
    BoxUpBillNo = m_list.CDS_main->fieldByName(u"DJBH").asString().trimmed();
    dx_main->close();
    dx_main->createDataSet();
    kv::DataSet& source = *m_list.Cds_InputDelta;
    source.setFiltered(true);
    // Fully boxed lines are hidden during the copy. The guard removes the filter even if a row
    // throws, since LocateSourceLine must be able to find those lines later.
    const auto unfiltered = qScopeGuard([&source] { source.setFiltered(false); });
    kv::DataSet& products = kv::mainWindow()->spList();
    for (source.first(); !source.eof(); source.next()) {
        dx_main->append();
        dx_main->fieldByName(u"zt").setString(QStringLiteral("0"));
        for (const char* field : {"ProductID", "SpProperty1", "SpProperty2"})
            dx_main->fieldByName(field).setString(text(source, field));
        dx_main->fieldByName(u"ProductName")
            .setValue(products.lookup(QStringLiteral("ProductID"), {text(source, "ProductID")},
                                      QStringLiteral("ProductName")));
        // A name table that did not load leaves the name null instead of failing the whole copy;
        // the codes are still there to choose by.
        dx_main->fieldByName(u"GG1MC").setValue(
            m_list.guige1->isActive()
                ? m_list.guige1->lookup(QStringLiteral("GGDM"), {text(source, "SpProperty1")}, QStringLiteral("GGMC"))
                : QVariant());
        dx_main->fieldByName(u"GG2MC").setValue(
            m_list.guige2->isActive()
                ? m_list.guige2->lookup(QStringLiteral("GGDM"), {text(source, "SpProperty2")}, QStringLiteral("GGMC"))
                : QVariant());
        dx_main->fieldByName(u"sl").setFloat(source.fieldByName(u"SL").asFloat());
        dx_main->fieldByName(u"sl1").setFloat(source.fieldByName(u"SL1").asFloat());
        dx_main->fieldByName(u"Spare7").setFloat(source.fieldByName(u"Spare7").asFloat());
        dx_main->fieldByName(u"spxh").setInteger(source.fieldByName(u"SPXH").asInteger());
        dx_main->post();
    }
    dx_main->acceptChanges();
    dx_main->first();
    TempCDS1->close();
    TempCDS1->open(m_list.CDS_delta->recordSet());
}

// Unticks the rows and sets SL4 to the full remainder, so a row with Spare6 = 6 starts with 6 to
// box and can be accepted by a double click.
void TBoxUpSelectTerm::doShow()
{
    Busy = false;
    cxTextEdit1->clear();
    const QSignalBlocker blocker(dx_main);
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(QStringLiteral("0"));
        dx_main->fieldByName(u"SL4").setFloat(dx_main->fieldByName(u"Spare6").asInteger());
        dx_main->post();
    }
    dx_main->first();
    dx_main->refresh();
    // Attached after the loop, so filling in the proposals does not run the limit check of
    // quantityChanged.
    dx_main->fieldByName(u"SL4").setOnChange([this](kv::Field) { quantityChanged(); });
}

void TBoxUpSelectTerm::doClose(kv::CloseAction& action)
{
    // The form is to be freed after closing; the pointer is cleared now so that BoxUpSelectTerm()
    // no longer hands out a closed dialog.
    action = kv::CloseAction::Free;
    OpenDialog = nullptr;
}

int TBoxUpSelectTerm::boxLineOfRow()
{
    return rowOf(*TempCDS1, text(*dx_main, "ProductID"), text(*dx_main, "SpProperty1"), text(*dx_main, "SpProperty2"));
}

// Puts the current row's SL4 into the box. An existing line of the same variant grows, 3 + 4
// giving 7, so a variant does not get a second line; otherwise a new one is appended. The source
// line's Spare7 is left alone here.
void TBoxUpSelectTerm::addToBox()
{
    const int quantity = qRound(dx_main->fieldByName(u"SL4").asFloat());
    const int row = boxLineOfRow();
    if (row >= 0) {
        TempCDS1->setRecNo(row);
        TempCDS1->edit();
        TempCDS1->fieldByName(u"SL").setFloat(qRound(TempCDS1->fieldByName(u"SL").asFloat()) + quantity);
        TempCDS1->post();
        return;
    }
    // Taken before append, so the new row itself has no part in the highest number.
    const int mxbh = NextMXBH(*TempCDS1);
    TempCDS1->append();
    TempCDS1->fieldByName(u"DJBH").setString(BoxUpBillNo);
    TempCDS1->fieldByName(u"MXBH").setInteger(mxbh);
    TempCDS1->fieldByName(u"SPXH").setInteger(dx_main->fieldByName(u"spxh").asInteger());
    for (const char* field : {"ProductID", "ProductName", "SpProperty1", "SpProperty2"})
        TempCDS1->fieldByName(field).setString(text(*dx_main, field));
    TempCDS1->fieldByName(u"SL").setFloat(quantity);
    TempCDS1->post();
}

void TBoxUpSelectTerm::DBGridEh1DblClick()
{
    if (Busy || dx_main->isEmpty())
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    // Posts a quantity still being typed, so addToBox reads the new SL4 and not the old one.
    dx_main->checkBrowseMode();
    const bool ticked = dx_main->fieldByName(u"zt").asString() == u"1";
    dx_main->edit();
    dx_main->fieldByName(u"zt").setString(ticked ? QStringLiteral("0") : QStringLiteral("1"));
    dx_main->post();
    if (ticked) {
        const int row = boxLineOfRow();
        if (row >= 0) {
            TempCDS1->setRecNo(row);
            TempCDS1->deleteRecord();
        }
    } else {
        addToBox();
    }
    m_list.CDS_delta->refresh();
}

// Checks a typed quantity against the remainder and carries it over to the box line if the row is
// already ticked. An unticked row just keeps the number for addToBox.
void TBoxUpSelectTerm::quantityChanged()
{
    if (m_reverting)
        return;
    const double quantity = dx_main->fieldByName(u"SL4").asFloat();
    if (quantity > dx_main->fieldByName(u"Spare6").asInteger()) {
        kv::messageBox(QStringLiteral("本次装箱数大于未装箱数！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        // Writing the old value back fires this handler again; the flag makes that inner call
        // return at once.
        m_reverting = true;
        const auto reverted = qScopeGuard([this] { m_reverting = false; });
        dx_main->fieldByName(u"SL4").setFloat(PreviousQuantity);
        return;
    }
    if (dx_main->fieldByName(u"zt").asString() == u"1") {
        const int row = boxLineOfRow();
        if (row >= 0) {
            TempCDS1->setRecNo(row);
            TempCDS1->edit();
            // The difference is applied, not the new value itself, because the line may hold more
            // than this row gave: a line of 9 with the quantity going from 6 to 4 becomes 7.
            TempCDS1->fieldByName(u"SL").setFloat(TempCDS1->fieldByName(u"SL").asFloat() - PreviousQuantity + quantity);
            TempCDS1->post();
            m_list.CDS_delta->refresh();
        }
    }
    PreviousQuantity = quantity;
}

void TBoxUpSelectTerm::cxCheckBox1Click()
{
    if (Busy || dx_main->isEmpty())
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    dx_main->checkBrowseMode();
    TempCDS1->last();
    while (!TempCDS1->isEmpty())
        TempCDS1->deleteRecord();
    TempCDS1->close();
    TempCDS1->open(m_list.CDS_delta->recordSet());
    const bool all = cxCheckBox1->isChecked();
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(all ? QStringLiteral("1") : QStringLiteral("0"));
        dx_main->post();
        if (all)
            addToBox();
    }
    dx_main->first();
    m_list.CDS_delta->refresh();
}

void TBoxUpSelectTerm::RzBitBtn1Click()
{
    if (Busy || dx_main->isEmpty())
        return;
    Busy = true;
    const auto done = qScopeGuard([this] { Busy = false; });
    dx_main->checkBrowseMode();
    if (!ExecuteCandidates::showMarked(*dx_main, [] { kv::showError(QStringLiteral("请至少选择一个商品！")); }))
        return;
    // The box lines were written when the rows were ticked; this loop books the same quantities on
    // the source. LocateSourceLine must come first, as AddBoxed changes whichever source line is
    // current.
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        if (!m_list.LocateSourceLine(text(*dx_main, "ProductID"), text(*dx_main, "SpProperty1"),
                                     text(*dx_main, "SpProperty2")))
            continue;
        m_list.AddBoxed(dx_main->fieldByName(u"SL4").asFloat());
    }
    dx_main->setFiltered(false);
    m_list.CDS_delta->refresh();
    close();
}

void TBoxUpSelectTerm::RzBitBtn2Click()
{
    dx_main->close();
    close();
}

void TBoxUpSelectTerm::RzBitBtn3Click() { dx_main->locate(QStringLiteral("ProductID"), cxTextEdit1->text().trimmed()); }

// An open dialog is closed first, so one dialog at a time works on the box lines. The new one is a
// child of the form and asks to be freed in doClose, so it is not deleted here.
void OpenBoxUpSelectTerm(TWholeSaleBoxUpList& boxUpList)
{
    if (OpenDialog)
        OpenDialog->close();
    auto* dialog = new TBoxUpSelectTerm(boxUpList);
    dialog->Prepare();
    dialog->showModal();
}
