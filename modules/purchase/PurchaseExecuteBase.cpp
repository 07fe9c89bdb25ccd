/*
 * Carries the open lines of a source document into candidate sets for a new target document.
 * loadList keeps a copy of the global hand-over and reads the list; marking one row or the whole
 * list then turns list rows into lines through appendLines, with open quantities in TempCDS1 and
 * zeros in the other set. writeHeader fills the target's header from the kept hand-over. Header
 * and lines share NewNumber, so it must be drawn before lines are made.
 */
#include "PurchaseExecuteBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/ColumnCopy.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Runs before the base is constructed and overwrites what the caller put in these fields.
// lineFields are looked up by name in both the list and the target, and appendLines skips a field
// that either side lacks.
kv::ExecuteKind withFrame(kv::ExecuteKind kind)
{
    kind.listName = QStringLiteral("DBGridEh1");
    kind.listHint = QStringLiteral("鼠标双击选择");
    kind.takeRows = true;
    kind.lineFields = {QStringLiteral("SPXH"),        QStringLiteral("ProductID"), QStringLiteral("SpProperty1"),
                       QStringLiteral("SpProperty2"), QStringLiteral("BZJ"),       QStringLiteral("DJ"),
                       QStringLiteral("ZK"),          QStringLiteral("Remark")};
    return kind;
}

} // namespace

TPurchaseExecuteBase::TPurchaseExecuteBase(kv::ExecuteKind kind)
    : kv::TExecuteBase<TPurchaseBase1>(withFrame(std::move(kind)))
{
}

TPurchaseExecuteBase::~TPurchaseExecuteBase() = default;

// The call names kv::Form, so a doShow of a class in between is passed over. m_loaded is set
// before FormShow runs, so a load that fails is not tried again on a later show.
void TPurchaseExecuteBase::doShow()
{
    kv::Form::doShow();
    if (m_loaded)
        return;
    m_loaded = true;
    kv::guard([this] { FormShow(); });
}

void TPurchaseExecuteBase::loadList(const QString& sql)
{
    // Copied before the query: a later execute from another form overwrites ExecHandOver, and the
    // target header must still get the parties of the lines listed here.
    m_source = ExecHandOver;
    kv::ExecuteBaseForm::loadList(sql);
    openPrepared(TargetLineTable);
}

void TPurchaseExecuteBase::writeHeader(kv::DataSet& header, const QString& today)
{
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"QDDM").setString(m_source.QDDM);
    header.fieldByName(u"zdr").setString(m_source.ZDR);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"DM1").setString(m_source.DM1);
    header.fieldByName(u"DM2").setString(m_source.DM2);
    header.fieldByName(u"spare5").setFloat(double(m_source.Spare5));
    header.fieldByName(u"Remark").setString(m_source.Remark);
}

void TPurchaseExecuteBase::targetShown(TPurchaseBase1& window)
{
    SetToolBarByBillState(window.CDS_main, window.ToolBar1);
    SetEditMode(&window, *window.CDS_main);
}

namespace {

// A cell of a candidate line written by `set`; a value the column cannot hold leaves it NULL.
template <class Set>
void writeCell(kv::RecordSet& to, int row, int col, const Set& set)
{
    if (col < 0)
        return;
    try {
        set(row, col);
    } catch (const std::exception&) {
        to.setNull(row, col);
    }
}

} // namespace

// Works directly on the record sets under dx_main and target. For a list row with SL 10, 4 in the
// done column, dj 12.5 and bzj 20, the open quantity is 6, so SL becomes 6, JE 75 and BZJE 120;
// without quantities these three are 0.
void TPurchaseExecuteBase::appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity,
                                       const kv::DataSet* sameLines)
{
    const std::shared_ptr<kv::RecordSet> from = dx_main->recordSet();
    const std::shared_ptr<kv::RecordSet> to = target.recordSet();
    const auto in = [&from](const char16_t* name) { return from->indexOf(name); };
    const auto out = [&to](const char16_t* name) { return to->indexOf(name); };
    const int dj = in(u"dj"), bzj = in(u"bzj");
    // A row's open quantity, as whole numbers: the list's own open column, or SL less the done column.
    const bool given = kind().openInQuery;
    const int openCol = from->indexOf(given ? kind().openColumn : QStringLiteral("sl"));
    const int doneCol = given ? -1 : from->indexOf(kind().doneColumn);
    // NULL or a missing column counts as 0, and fractions are cut off before the subtraction
    // below: 10.9 less 4.5 gives 10 - 4 = 6. With openInQuery doneCol is -1, so nothing is taken
    // off the list's own open column.
    const auto whole = [&from](int row, int col) {
        return col < 0 || from->isNull(row, col) ? 0 : qint64(from->doubleAt(row, col));
    };
    const int quantity = out(u"SL"), amount = out(u"JE"), standard = out(u"BZJE");
    const auto writeQuantity = [&](int row, int r, qint64 taken) {
        writeCell(*to, row, quantity, [&](int x, int c) { to->setDouble(x, c, double(taken)); });
        writeCell(*to, row, amount, [&](int x, int c) { to->setDouble(x, c, double(taken) * from->doubleAt(r, dj)); });
        writeCell(*to, row, standard,
                  [&](int x, int c) { to->setDouble(x, c, double(taken) * from->doubleAt(r, bzj)); });
    };
    // The same lines made just before into an empty set of the same columns differ only in the
    // quantity and the two amounts: they are copied whole and those three are written again.
    if (sameLines && !withQuantity && to->rowCount() == 0
        && ExecuteCandidates::storedAlike(*sameLines->recordSet(), *to)
        && sameLines->recordSet()->rowCount() == int(sourceRows.size())) {
        // Row i is taken to be the line of sourceRows[i]. The checks above compare the number of
        // rows but not which rows they are, so sameLines must come from the same rows in the same
        // order.
        ExecuteCandidates::copyRows(*to, *sameLines->recordSet());
        for (std::size_t i = 0; i < sourceRows.size(); ++i)
            writeQuantity(int(i), sourceRows[i], 0);
        target.refresh();
        return;
    }
    struct Copied {
        int to;
        int from;
    };
    std::vector<Copied> copied;
    for (const QString& name : kind().lineFields)
        copied.push_back({to->indexOf(name), from->indexOf(name)});
    const int number = out(u"DJBH"), sl1 = out(u"SL1"), sl2 = out(u"SL2");
    const int ordered = in(u"sl");
    const auto& line = withQuantity ? kind().openLine : kind().zeroLine;
    const int first = to->appendRows(int(sourceRows.size()), kv::RowStatus::Inserted);
    // Columns stored alike are copied whole; the others cell by cell, converted.
    std::vector<char> columnWise(copied.size(), 0);
    for (std::size_t k = 0; k < copied.size(); ++k)
        columnWise[k] = copied[k].to >= 0 && copied[k].from >= 0
                        && kv::copyColumnRows(*to, copied[k].to, first, *from, copied[k].from, sourceRows);
    for (std::size_t i = 0; i < sourceRows.size(); ++i) {
        const int r = sourceRows[i];
        const int row = first + int(i);
        // The number is converted once; the other rows copy the first one's.
        if (row == first)
            writeCell(*to, row, number, [&](int x, int c) { to->setText(x, c, NewNumber); });
        else
            writeCell(*to, row, number, [&](int x, int c) { to->copyValue(x, c, *to, first, c); });
        for (std::size_t k = 0; k < copied.size(); ++k)
            if (!columnWise[k] && copied[k].from >= 0)
                writeCell(*to, row, copied[k].to, [&](int x, int c) { to->copyValue(x, c, *from, r, copied[k].from); });
        const qint64 open = whole(r, openCol) - whole(r, doneCol);
        // The kind chooses the figures for SL1 and SL2: with 10 ordered and 4 done, Open gives 6,
        // Ordered 10 and Zero 0.
        const auto quantityOf = [&](kv::ExecuteQuantity q) {
            switch (q) {
            case kv::ExecuteQuantity::Open: return double(open);
            case kv::ExecuteQuantity::Ordered: return double(whole(r, ordered));
            case kv::ExecuteQuantity::Zero: break;
            }
            return 0.0;
        };
        writeQuantity(row, r, withQuantity ? open : 0);
        writeCell(*to, row, sl1, [&](int x, int c) { to->setDouble(x, c, quantityOf(line.first)); });
        writeCell(*to, row, sl2, [&](int x, int c) { to->setDouble(x, c, quantityOf(line.second)); });
    }
    // The rows were written straight into the record set, past the data set, which therefore has
    // to be refreshed.
    target.refresh();
}

void TPurchaseExecuteBase::appendRowLine(kv::DataSet& set)
{
    // The bookmark's row id is turned into a physical row, which is what appendLines indexes by;
    // the row's place in the list may differ.
    const std::vector<int> row{dx_main->recordSet()->rowOfId(dx_main->bookmark().rowId)};
    appendLines(set, row, &set == TempCDS1);
}

void TPurchaseExecuteBase::markAll(bool on)
{
    // Emptied first, so that marking everything does not double the lines of rows already marked.
    emptyPrepared();
    dx_main->checkBrowseMode();
    dx_main->disableControls();
    // Runs on an exception too, so the controls do not stay disabled.
    const auto resume = qScopeGuard([this] {
        dx_main->refresh();
        dx_main->first();
        dx_main->enableControls();
    });
    // Every row of the list in its order, marked or unmarked in its record set.
    const std::shared_ptr<kv::RecordSet> rows = dx_main->recordSet();
    const int zt = rows->indexOf(u"zt");
    std::vector<int> listed;
    listed.reserve(size_t(dx_main->recordCount()));
    for (int r = 0, n = dx_main->recordCount(); r < n; ++r) {
        const int row = rows->rowOfId(dx_main->bookmarkAt(r).rowId);
        rows->setUtf8(row, zt, on ? "1" : "0");
        listed.push_back(row);
    }
    if (on) {
        appendLines(*TempCDS1, listed, true);
        // TempCDS1 now holds the lines of these same rows and can be copied from, so this call
        // must stay after the one above.
        appendLines(*TempCDS2, listed, false, TempCDS1);
    }
}
