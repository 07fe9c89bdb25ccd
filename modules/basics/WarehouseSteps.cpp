/*
 * Builds the widgets and runs the dialogs with which warehouse rows are filled: a tree per kind,
 * the two transfer grids, the code and area choosers and the warehouse picker. The builders bind
 * grids to the caller's datasets, create the tree datasets themselves, and give everything back
 * through reference parameters or a returned struct. The chooser functions read the current rows,
 * show a modal dialog and write the picked codes back into the dataset they were given. If a
 * dialog is not closed with OK, the rows stay as they were.
 */
#include <memory>

#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"

#include "ChoiseAreaUnit.h"
#include "WarehouseSteps_p.h"

namespace warehousesteps {

QString kindCaption(int kind)
{
    // The position carries the meaning, because a kind is its index plus one: kind 4 reads
    // captions[3], "代理商". A reordered entry would mislabel both the tabs and everything else that
    // asks for a caption.
    static const char* const captions[] = {"总部",   "分部",   "专卖店",   "代理商",
                                           "批发商", "中转仓", "代理商店", "分部商店"};
    // The range test comes before the array access, so 0 or 9 gives an empty string instead of
    // reading past the table.
    return kind >= 1 && kind <= 8 ? QString::fromUtf8(captions[kind - 1]) : QString();
}

// Fills all eight slots of trees and sets, overwriting what they held. Slot n belongs to kind n +
// 1, which is also the number in both object names.
void buildKindTrees(QObject* owner, QTabWidget* tabs, std::array<kv::DBTreeView*, 8>& trees,
                    std::array<kv::DataSet*, 8>& sets, const std::function<void(int)>& onChange)
{
    for (int n = 0; n < 8; ++n) {
        sets[n] = new kv::DataSet(QStringLiteral("ADOTree%1").arg(n + 1), owner);
        // The tree is given no parent here; addTab below hands it to the tab widget, which then
        // owns it.
        trees[n] = new kv::DBTreeView(QStringLiteral("dxDBTreeView%1").arg(n + 1), nullptr);
        trees[n]->bind(sets[n], QStringLiteral("qydm"), QStringLiteral("UP"), QStringLiteral("qymc"));
        trees[n]->setStyleSheet(QStringLiteral("QTreeView::item:selected { background: #E4E4E2; color: black; }"));
        tabs->addTab(trees[n], kindCaption(n + 1));
        // n is captured by value, since the loop variable is gone when the signal arrives. The
        // page with index 3 reports kind 4.
        kv::connect(trees[n], &kv::DBTreeView::nodeChanged, tabs, [onChange, n] { onChange(n + 1); });
    }
}

// tabs is an output: whatever pointer the caller passes in is replaced by the new tab widget.
QGroupBox* buildKindGroup(QWidget* form, const QString& caption, QTabWidget*& tabs,
                          std::array<kv::DBTreeView*, 8>& trees, std::array<kv::DataSet*, 8>& sets,
                          const std::function<void(int)>& onChange)
{
    auto* group = new QGroupBox(caption, form);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* layout = new QVBoxLayout(group);
    tabs = new QTabWidget(group);
    tabs->setObjectName(QStringLiteral("RzPageControl9"));
    tabs->setTabPosition(QTabWidget::West);
    // The form, not the group, is passed as owner of the datasets, while the trees end up under
    // tabs.
    buildKindTrees(form, tabs, trees, sets, onChange);
    layout->addWidget(tabs);
    return group;
}

// Only builds and binds the pages. No button is connected here, so the caller wires the clicks
// through the returned pointers.
TransferPages buildTransferPages(QWidget* parent, kv::DataSet* moves, kv::DataSet* areas,
                                 const TransferPageNames& names)
{
    const auto button = [](QWidget* page, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), page);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    TransferPages p;
    p.tabs = new QTabWidget(parent);
    p.tabs->setObjectName(QLatin1String(names.tabs));
    auto* movePage = new QWidget;
    auto* moveLayout = new QVBoxLayout(movePage);
    p.movesGrid = new kv::DataGrid(QLatin1String(names.movesGrid), movePage);
    p.movesGrid->setDataSet(moves);
    p.movesGrid->addColumn(QStringLiteral("MoveCKDM"), QStringLiteral("调货仓代码"));
    p.movesGrid->addColumn(QStringLiteral("MoveCKMC"), QStringLiteral("调货仓名称"), 160);
    p.movesGrid->addColumn(QStringLiteral("Arrivaldays"), QStringLiteral("到货天数"));
    // Column numbers follow the order of the addColumn calls above. Code and name are locked, and
    // Arrivaldays, column 2, is left open for typing.
    p.movesGrid->setColumnReadOnly(0, true);
    p.movesGrid->setColumnReadOnly(1, true);
    moveLayout->addWidget(p.movesGrid);
    auto* moveButtons = new QHBoxLayout;
    p.addMoves = button(movePage, names.addMoves, "增加调货仓库");
    p.deleteMove = button(movePage, names.deleteMove, "删除调货仓库");
    moveButtons->addWidget(p.addMoves);
    moveButtons->addWidget(p.deleteMove);
    moveLayout->addLayout(moveButtons);
    p.tabs->addTab(movePage, QStringLiteral("调货仓库"));
    auto* areaPage = new QWidget;
    auto* areaLayout = new QVBoxLayout(areaPage);
    p.areasGrid = new kv::DataGrid(QLatin1String(names.areasGrid), areaPage);
    p.areasGrid->setDataSet(areas);
    p.areasGrid->addColumn(QStringLiteral("QYDM"), QStringLiteral("调货区域代码"));
    p.areasGrid->addColumn(QStringLiteral("QYMC"), QStringLiteral("调货区域名称"), 160);
    p.areasGrid->setColumnReadOnly(0, true);
    p.areasGrid->setColumnReadOnly(1, true);
    areaLayout->addWidget(p.areasGrid);
    p.chooseAreas = button(areaPage, names.chooseAreas, "增加调货区域");
    areaLayout->addWidget(p.chooseAreas);
    p.tabs->addTab(areaPage, QStringLiteral("调货区域"));
    return p;
}

bool chooseCode(kv::DataSet& target, const QString& caption, const QString& sql, const char* codeField,
                bool addHeadOffice)
{
    QString chosen;
    // The current code is trimmed before it is passed as the preselection, so padding in the
    // column does not take part in the comparison. The extra entry is an empty string when no head
    // office is wanted.
    if (!TChoiseArea::chooseOne(caption, sql, target.fieldByName(codeField).asString().trimmed(), chosen,
                                addHeadOffice ? QStringLiteral("000---总代理") : QString()))
        return false;
    // The field is set but not posted, so the caller must have the target in a state that accepts
    // a change and has to post or cancel it.
    target.fieldByName(codeField).setString(chosen);
    return true;
}

void alternateRows(kv::DataGrid* grid)
{
    // The handler keeps the grid pointer and asks for the current row each time a cell is styled,
    // so the red text follows the selection without another call of this function.
    grid->setOnCellParams([grid](int row, int, kv::GridCellParams& params) {
        // Rows count from 0: row 0 is white, row 1 light blue, row 2 white again.
        params.background = row % 2 == 1 ? QColor(0xD6, 0xE7, 0xFF) : QColor(Qt::white);
        params.textColor = row == grid->currentRow() ? QColor(Qt::red) : QColor(Qt::black);
    });
}

void DeleteAllRows(kv::DataSet& set)
{
    // A closed or empty set is left alone before the cursor is moved.
    if (!set.isActive() || set.isEmpty())
        return;
    set.last();
    // The loop ends only because each deleteRecord takes one row away; it relies on the set having
    // a current row after every deletion.
    while (!set.isEmpty())
        set.deleteRecord();
}

void chooseTransferAreas(kv::DataSet& areas, kv::DataSet& transferAreas, const QString& storageId)
{
    auto chooser = std::make_unique<TChoiseArea>();
    chooser->NAreaList->clear();
    chooser->AreaList->clear();
    // The column positions are looked up once, and the loop then reads by row number instead of
    // moving through areas.
    const int code = areas.fieldByName(u"QYDM").index();
    const int name = areas.fieldByName(u"QYMC").index();
    for (int row = 0; row < areas.recordCount(); ++row) {
        // An area that already has a transfer row starts in the chosen list, any other in the list
        // on offer. The locate call moves the cursor of transferAreas as a side effect.
        const QString qydm = areas.valueAt(row, code).toString();
        (transferAreas.locate(QStringLiteral("QYDM"), qydm) ? chooser->AreaList : chooser->NAreaList)
            ->addItem(TChoiseArea::entryText(qydm, areas.valueAt(row, name).toString()));
    }
    if (chooser->NAreaList->count() > 0)
        chooser->NAreaList->setCurrentRow(0);
    chooser->SingleChoice = false;
    // Leaving here, before the deletion, is what keeps the earlier areas when the user cancels.
    if (chooser->showModal() != kv::mrOk)
        return;
    // The chosen list holds the kept areas as well as the new ones, so the set is emptied and
    // written anew; appending alone would double the kept ones.
    DeleteAllRows(transferAreas);
    for (int i = 0; i < chooser->AreaList->count(); ++i) {
        transferAreas.append();
        transferAreas.fieldByName(u"StorageID").setString(storageId.trimmed());
        // The list holds display texts only, so entryCode takes the code back out of what
        // entryText put together.
        transferAreas.fieldByName(u"QYDM").setString(TChoiseArea::entryCode(chooser->AreaList->item(i)->text()));
        transferAreas.post();
    }
}

void pickTransferWarehouses(kv::DataSet& warehouse, kv::DataSet& transferAreas, kv::DataSet& moves)
{
    QStringList areas;
    const int qydm = transferAreas.fieldByName(u"QYDM").index();
    for (int row = 0; row < transferAreas.recordCount(); ++row)
        areas << quotedSql(transferAreas.valueAt(row, qydm).toString().trimmed());
    auto picker = std::make_unique<TStorageSel>();
    picker->SelectMode = QStringLiteral("仓库多选");
    // The text begins with AND because it extends a condition. With the areas 01 and 02 it ends in
    // QYDM IN ('01','02'); with none, an empty IN list would be invalid SQL, so dealer and area of
    // the warehouse narrow the choice instead. The kinds 3, 7 and 8 are 专卖店, 代理商店 and 分部商店 in
    // kindCaption.
    picker->ExtraCondition = areas.isEmpty() ? QStringLiteral(" AND XZDM IN ('3','7','8') AND JXSDM =")
                                                   + quotedSql(warehouse.fieldByName(u"JXSDM").asString().trimmed())
                                                   + QStringLiteral("  AND QYDM =")
                                                   + quotedSql(warehouse.fieldByName(u"QYDM").asString())
                                             : QStringLiteral(" AND XZDM IN ('3','7','8') AND QYDM IN (")
                                                   + areas.join(QLatin1Char(',')) + QLatin1Char(')');
    if (picker->showModal() != kv::mrOk)
        return;
    // One row is added per ticked warehouse. Only the two codes are written; the name and the
    // arrival days are not set here.
    for (const QString& chosen : TickedValues(*picker->Temp, QStringLiteral("storageID"))) {
        moves.append();
        moves.fieldByName(u"StorageID").setString(warehouse.fieldByName(u"StorageID").asString());
        moves.fieldByName(u"MoveCKDM").setString(chosen);
        moves.post();
    }
}

void addToExistingWarehouses(const QString& storageId)
{
    // The blank after the procedure name separates it from the quoted argument. When the call
    // answers false, no message comes from here.
    if (CallUpDateTableSTR(QStringLiteral("exec st_InsertMoveCkByNew ") + quotedSql(storageId), QStringLiteral("0")))
        kv::messageDlg(QStringLiteral("添加成功"), kv::MessageKind::Information);
}

} // namespace warehousesteps
