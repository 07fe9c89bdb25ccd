// CubeUnit: the field chooser, sorting and the cell-by-cell export of the cube's view.
#include <memory>

#include <QListWidget>
#include <QTabWidget>

#include "kv/excel/ExcelApplication.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/showitem.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/ProgressBar.h"

#include "CubeView_p.h"

using kv::CubeField;

namespace {

// Works on a cube that already has its fields and rows: a dialog sets visibility and subtotals, a
// list picks the field to sort by, and the view is written to an Excel sheet cell by cell. The
// export first measures the heading depths, since they fix where the data block starts, then
// writes column headings, row field captions and data rows. The heading walk hands its cells to a
// callback, so the rules for skipped levels stay apart from the code that writes them. The dialog
// and the list both tie entries to fields by position, so the fields must keep their order in
// between.
const QString TooManyColumns = QStringLiteral("列数太多已超出256极限数，不能导出！");
constexpr int MaxColumns = 256;

// SetupCubeFields uses this to lock entries. The test goes by the field name, not the caption, and
// ignores case and outer spaces.
bool isMoneyField(const CubeField& f)
{
    const QString key = f.name().trimmed().toUpper();
    return key == u"JE" || key == u"BZJ" || key == u"DJ" || key == u"BZJE" || key == u"ZK";
}

// The fields whose subtotals the chooser sets: row, column, page and hidden, each area in order.
QList<CubeField*> subtotalFields(kv::Cube* Cube)
{
    QList<CubeField*> out;
    for (const kv::CubeFieldList& list :
         {Cube->rowFields(), Cube->columnFields(), Cube->pageFields(), Cube->hiddenFields()})
        for (int i = 0; i < list.count(); ++i)
            out.append(list.field(i));
    return out;
}

void headingCell(kv::excel::Range cell)
{
    cell.setInteriorColor(12632256);
    // This is Excel's text format. It is set before the value, so a heading such as 001 keeps its
    // zeros.
    cell.setNumberFormat(QStringLiteral("@"));
    cell.setBorderLineStyle(kv::excel::xlContinuous);
}

void headingCell(kv::excel::Range cell, const QString& text)
{
    headingCell(cell);
    cell.setValue(text);
}

std::unique_ptr<Tbarform> exportProgress(int rows)
{
    try {
        auto bar = std::make_unique<Tbarform>();
        bar->setCaption(QStringLiteral("正在写入界面数据..."));
        bar->ProgressBar1->setPosition(0);
        bar->ProgressBar1->setRange(0, rows);
        return bar;
    } catch (const std::exception&) {
        // A null result means export without a gauge; the caller tests for it before each step.
        return nullptr;
    }
}

} // namespace

int cubeRowHeadingDepth(kv::Cube& cube)
{
    int depth = 0;
    // nextRow gives the next row to show, which need not be r + 1. The export steps the same way,
    // so the depth is measured over the very rows it writes.
    for (int r = 0; r < cube.rowCount(); r = cube.nextRow(r))
        depth = std::max(depth, cube.rowHeadingDepth(r));
    return depth;
}

int cubeColumnHeadingDepth(kv::Cube& cube)
{
    // Starting at 1 keeps one heading line even for a view with a single column, where the loop
    // does not run.
    int depth = 1;
    for (int c = 0; c < cube.columnCount() - 1; c = cube.nextColumn(c))
        depth = std::max(depth, cube.colHeadingDepth(c));
    return depth;
}

int visibleDataFieldCount(kv::Cube& cube)
{
    int n = 0;
    for (int i = 0; i < cube.dataFields().count(); ++i)
        n += cube.dataFields().field(i)->isVisible() ? 1 : 0;
    return n;
}

void walkCubeColumnHeadings(kv::Cube& cube, int levels, const std::function<void(const CubeHeadingCell&)>& cell)
{
    const int visibleData = visibleDataFieldCount(cube);
    for (int level = 1; level <= levels; ++level) {
        // n is the sheet column and d the next data field to take. Both start again at each level.
        int n = 0;
        int d = 0;
        for (int c = 0; c < cube.columnCount();) {
            const int depth = cube.colHeadingDepth(c);
            // With one level and no heading on the column, the captions of the visible data fields
            // serve as headings, taken in field order.
            if (levels == 1 && depth == 0) {
                const CubeField* field = cube.dataFields().field(d++);
                if (!field)
                    throw kv::EInvalidOperation(QStringLiteral("列表索引越界 (%1)").arg(d - 1));
                // Goes round again without moving c, so the same view column is tried with the
                // next data field. The loop still ends, because d grows until a field is found or
                // the list runs out.
                if (!field->isVisible())
                    continue; // a hidden data field takes no column
                cell({level, n, field->caption(), true});
            } else if (levels == 1 || depth >= levels) {
                cell({level, n, cube.colHeading(c, level), true});
            } else {
                // The column has fewer headings than the deepest one, so some levels are left out.
                // With 2 levels and depth 1, several visible data fields give "1", which keeps the
                // text on level 2; a single one gives "2", which keeps it on level 1.
                QString skipped;
                if (visibleData > 1)
                    for (int k = levels - 1; k >= depth; --k)
                        skipped += QString::number(k);
                else
                    for (int k = levels; k >= depth + 1; --k)
                        skipped += QString::number(k);
                const bool skip = skipped.contains(QString::number(level));
                // Two-level headings pass the skipped cell on as well, so that the caller can
                // format it without text. Deeper headings leave it out.
                if (levels == 2)
                    cell({level, n, cube.colHeading(c, level), !skip});
                else if (!skip && HasMultipleDataFields(&cube))
                    cell({level, n, cube.colHeading(c, level), true});
            }
            c = cube.nextColumn(c);
            // Counts even when no cell was passed, so the headings further right stay above their
            // data.
            ++n;
        }
    }
}

void SetupCubeFields(kv::Cube* Cube, const QString& Mode, bool AllowMoney)
{
    auto dialog = std::make_unique<TFrmShowItem>();
    dialog->setSummaryPageVisible(true);
    dialog->PageControl1->setCurrentWidget(dialog->TabSheet1);
    const kv::CubeFieldList data = Cube->dataFields();
    for (int i = 0; i < data.count(); ++i) {
        const CubeField* f = data.field(i);
        const int entry = dialog->clbox->addEntry(f->caption(), f->isVisible());
        // A locked entry can't be ticked by the user but keeps its state, so OK writes the field's
        // present visibility back.
        if (Mode == u"1" && !AllowMoney && isMoneyField(*f))
            dialog->clbox->item(entry)->setFlags(dialog->clbox->item(entry)->flags()
                                                 & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
    // The list is kept until after the dialog, because entry i of clbox1 stands for subtotals[i].
    const QList<CubeField*> subtotals = subtotalFields(Cube);
    for (const CubeField* f : subtotals)
        dialog->clbox1->addEntry(f->caption(), f->summaryKind() != kv::CubeSummary::NoSubtotals);
    // Leaving the dialog any other way than by OK changes nothing in the cube.
    if (dialog->showModal() != kv::mrOk)
        return;
    for (int i = 0; i < data.count(); ++i)
        data.field(i)->setVisible(dialog->clbox->isChecked(i));
    // Each listed field gets one of the two kinds, whatever summary kind it had before.
    for (int i = 0; i < subtotals.size(); ++i)
        subtotals[i]->setSummaryKind(dialog->clbox1->isChecked(i) ? kv::CubeSummary::Subtotals
                                                                  : kv::CubeSummary::NoSubtotals);
}

bool HasMultipleDataFields(kv::Cube* Cube)
{
    const int count = Cube->dataFields().count();
    if (count < 2)
        return false;
    // True when at least one of two or more data fields is visible. With 3 fields and 1 visible, 2
    // < 3 holds; with none visible, 3 < 3 does not.
    return count - visibleDataFieldCount(*Cube) < count;
}

// Entry i of the list is field i of the cube, and SortCubeField depends on that. A cube without
// fields leaves the old entries in place.
void ListCubeFields(kv::Cube* Cube, QListWidget* List, QWidget* Panel)
{
    const kv::CubeFieldList all = Cube->fields();
    if (all.count() > 0) {
        List->clear();
        for (int i = 0; i < all.count(); ++i)
            List->addItem(all.field(i)->caption());
    }
    List->setCurrentRow(0);
    Panel->setVisible(true);
}

void SortCubeField(kv::Cube* Cube, QListWidget* List, int Direction)
{
    const int index = List->currentRow();
    const QString text = List->currentItem() ? List->currentItem()->text() : QString();
    int matches = 0;
    // Sorting is offered for row and column fields alone, so the chosen caption must turn up in
    // one of those areas.
    for (const kv::CubeFieldList& list : {Cube->rowFields(), Cube->columnFields()})
        for (int i = 0; i < list.count(); ++i)
            matches += list.field(i)->caption() == text ? 1 : 0;
    if (matches == 0 || Cube->rowCount() == 0)
        return;
    // Found by list position, not by caption, so the list must still match the cube's fields.
    CubeField* field = Cube->fields().field(index);
    if (!field)
        return;
    const int mode = Direction == 1 ? kv::CubeSort::ByDataAscending : kv::CubeSort::ByDataDescending;
    const int order = Direction == 1 ? 0 : 1;
    // A field not sorted by its items is sorted by data in the wanted direction. One sorted by
    // items keeps that mode and changes its order, with a recalculation when the order really
    // differs.
    if (field->sortMode() != kv::CubeSort::ByItems) {
        field->setSortMode(mode);
        return;
    }
    field->setSortReference(0);
    if (field->sortOrder() != order) {
        field->setSortOrder(order);
        Cube->recalculate();
    }
}

bool ExportCubeViewToExcel(kv::Cube* Cube)
{
    // Checked before Excel is started, so a refusal leaves no workbook behind.
    if (Cube->columnCount() > MaxColumns) {
        kv::showMessage(TooManyColumns);
        return false;
    }
    kv::excel::ExcelApplication excel;
    kv::excel::Worksheet& sheet = excel.addWorkbook().activeSheet();
    std::unique_ptr<Tbarform> bar = exportProgress(Cube->rowCount());

    // At least one column is kept free on the left, even when no row has a heading.
    const int rowHeadings = std::max(1, cubeRowHeadingDepth(*Cube));
    const int levels = cubeColumnHeadingDepth(*Cube);
    walkCubeColumnHeadings(*Cube, levels, [&](const CubeHeadingCell& h) {
        // With 2 row heading columns, the first view column lands in sheet column 3.
        kv::excel::Range cell = sheet.cells(h.level, rowHeadings + 1 + h.column);
        if (h.written)
            headingCell(cell, h.text);
        else
            headingCell(cell);
    });
    const kv::CubeFieldList rows = Cube->rowFields();
    // The captions of the row fields stand on the last heading line, directly above their values.
    // Positions count from 0, sheet columns from 1.
    for (int i = 0; i < rows.count(); ++i)
        headingCell(sheet.cells(levels, rows.field(i)->position() + 1), rows.field(i)->caption());

    int t = levels + 1;
    for (int r = 0; r < Cube->rowCount(); r = Cube->nextRow(r)) {
        for (int i = 1; i <= Cube->rowHeadingDepth(r); ++i)
            headingCell(sheet.cells(t, i), Cube->rowHeading(r, i));
        int n = rowHeadings + 1;
        for (int c = 0; c < Cube->columnCount(); c = Cube->nextColumn(c)) {
            kv::excel::Range cell = sheet.cells(t, n);
            const double value = Cube->cellValue(r, c);
            // A zero is left out and its cell gets just the border.
            if (value != 0) {
                cell.setNumberFormat(QStringLiteral("@"));
                cell.setValue(value);
            }
            cell.setBorderLineStyle(kv::excel::xlContinuous);
            ++n;
        }
        ++t;
        if (bar)
            bar->ProgressBar1->stepBy(1);
    }
    // Takes the gauge away before the message box opens. Excel itself is shown once the message is
    // closed.
    bar.reset();
    kv::showMessage(QStringLiteral("成功导出excel！！！"));
    excel.setVisible(true);
    return true;
}
