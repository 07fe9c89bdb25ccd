/*
 * Gives the purchase document forms their common rights map, toolbar rules, layout values and
 * search pickers. purchaseVariant describes the layout to the shared base form, which creates the
 * widgets; the TPurchaseBase1 constructor then takes them over by position, wires the buttons and
 * applies the user's rights. AddPurchaseRightsAndToolbar fills the kind that ApplyRights and
 * UpdateToolbarState later read, so it has to run on the kind before the form is constructed.
 * SetEditMode works on any form with the same object names and grid properties.
 */
#include "PurchaseBaseUnit.h"

#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/SupplierSelUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

// Appends to the kind's rights but assigns its toolbar table, so toolbar rows put in earlier are
// lost and a caller's extra rows must be added afterwards. Every row pairs buttons with the edit
// state they need and the header flags that must be set or unset.
void AddPurchaseRightsAndToolbar(kv::DocumentKind& kind, const char* stateField, bool ownExecute)
{
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"Stop", "008"},
                    {"ToolButton3", "010"},
                    {"BtnPrint", "011"},
                    {"ToolButton1", "012"},
                    {"btnLocate", "013"},
                    {"RzMenuButton1", "014"}});
    // Without ownExecute neither the rights map nor the toolbar table names these two buttons, so
    // their state is left to the form.
    if (ownExecute)
        kind.addRights({{"Execute", "007"}, {"ToolButton2", "015"}});

    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    // Shared by the rows that need an unconfirmed document. With stateField "Checked", a header
    // whose Checked is 1 fails this test and loses edit, delete and confirm.
    const kv::FlagTest state = notSetTrimmed(stateField);
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton3"),
          QStringLiteral("BtnPrint"), QStringLiteral("ToolButton1"), QStringLiteral("btnrefresh")},
         ToolbarState::NotEditing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")},
         ToolbarState::NotEditing,
         {state, notSetTrimmed("Stop")}},
    };
    // Confirm needs stateField unset and Execute needs it set, so the two are never enabled for
    // the same header. With stateField at 1 and Executed, Stop and NoticeEnd at 0, confirm is off
    // while Execute, ToolButton2 and Stop are on.
    if (ownExecute) {
        kind.toolbar.append({{QStringLiteral("confirm")},
                             ToolbarState::NotEditing,
                             {state, notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
        kind.toolbar.append(
            {{QStringLiteral("Execute")},
             ToolbarState::NotEditing,
             {isSetTrimmed(stateField), notSetTrimmed("Executed"), notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")}});
        kind.toolbar.append({{QStringLiteral("ToolButton2")},
                             ToolbarState::NotEditing,
                             {isSetTrimmed(stateField), notSetTrimmed("NoticeEnd"), notSetTrimmed("Executed")}});
        // A confirmed document of such a kind can still be stopped until it is executed, which is
        // why stateField is not tested here, unlike in the other branch.
        kind.toolbar.append(
            {{QStringLiteral("Stop")}, ToolbarState::NotEditing, {notSetTrimmed("Stop"), notSetTrimmed("Executed")}});
    } else {
        kind.toolbar.append({{QStringLiteral("confirm")}, ToolbarState::NotEditing, {state, notSetTrimmed("Stop")}});
        kind.toolbar.append({{QStringLiteral("Stop")},
                             ToolbarState::NotEditing,
                             {notSetTrimmed("Stop"), notSetTrimmed("Executed"), state}});
    }
}

// Derives everything from the header's state, so it can be called again after any state change.
// Widgets are found by property or object name, and a form lacking one of them just skips that
// step.
void SetEditMode(kv::Form* form, kv::DataSet& header)
{
    const bool editing = header.isEditing();
    const bool browsing = header.state() == kv::DataSetState::Browse;
    // In a state that is neither edit nor browse, such as a closed dataset, the data-aware edits
    // and the grids keep their last setting, while the steps after this block still run as for
    // browsing.
    if (editing || browsing) {
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
                kv::setDataAwareReadOnly(w, !editing);
        }
        // The list grid is disabled as a whole during editing, so the user can't move to another
        // document with changes pending; the line grid stays enabled and only switches its
        // read-only mode. A grid carrying both properties counts as a list grid.
        for (kv::DataGrid* grid : form->findChildren<kv::DataGrid*>()) {
            if (grid->property("kvListGrid").toBool())
                grid->setEnabled(!editing);
            else if (grid->property("kvLineGrid").toBool())
                grid->setReadOnly(!editing);
        }
    }
    if (auto* date = form->findChild<kv::DBButtonEdit*>(QStringLiteral("Rz2")))
        date->setButtonVisible(editing);
    if (auto* link = form->findChild<kv::DBEdit*>(QStringLiteral("RZ3")))
        link->setReadOnly(!editing);
    auto* pages = form->findChild<QTabWidget*>(QStringLiteral("RzPageControl2"));
    if (pages == nullptr)
        return;
    // Entry and scan pages exist for the user only while editing. Their visibility is settled
    // before a page is made current, because hiding the current tab makes Qt choose another one by
    // itself.
    for (const char* name : {"TabSheet1", "TabSheet2"})
        if (auto* page = pages->findChild<QWidget*>(QString::fromLatin1(name)))
            pages->setTabVisible(pages->indexOf(page), editing);
    auto* active = pages->findChild<QWidget*>(QString::fromLatin1(editing ? "TabSheet1" : "TabSheet3"));
    if (active)
        pages->setCurrentWidget(active);
}

namespace {

// The lists here are positional: the constructor below takes searchStates and searchPickers by
// index, so entries may be appended but not reordered or removed without changing it.
TPurchaseBaseVariant purchaseVariant()
{
    using kv::FieldType;
    using Source = TPurchaseBaseVariant::Source;
    TPurchaseBaseVariant v;
    v.productListName = QStringLiteral("Splist");
    v.productListFile = QStringLiteral("SpList");
    v.headerLookups = {
        {"DM1MC", FieldType::String, 30, Source::Suppliers, QStringLiteral("DM1"), "SupplierID", "SupplierName"},
        {"DM2MC", FieldType::String, 30, Source::Storages, QStringLiteral("DM2"), "StorageID", "StorageName"},
        {"JG", FieldType::String, 10, Source::Suppliers, QStringLiteral("DM1"), "SupplierID", "JGXZ"},
        {"ZKK", FieldType::Float, 0, Source::Suppliers, QStringLiteral("DM1"), "SupplierID", "ZK"},
        {"DefCK", FieldType::String, 6, Source::Storages, QStringLiteral("DM1"), "StorageID", "DefCK"},
    };
    v.fixedParties = false;
    v.extraFields = {{"RZ31", "制单人", "ZDR"},         {"RZ21", "制单日期", "ZDRQ"}, {"RZ32", "审核人", "Checker"},
                     {"RZ22", "审核日期", "CheckTime"}, {"RZ33", "终止人", "Stoper"}, {"RZ23", "终止日期", "StopTime"}};
    v.entryPageName = "TabSheet1";
    v.scanPageName = "TabSheet2";
    v.statePageName = "TabSheet3";
    // Caption, row and column of each entry cell, counted from 0; a blank caption marks a cell
    // without a label of its own, as beside 商品代码 in row 0.
    v.entryCells = {{"商品代码", 0, 0}, {"", 0, 1},     {"数量", 0, 2}, {"标准价", 1, 0}, {"折扣", 1, 1},
                    {"单价", 1, 2},     {"金额", 1, 3}, {"备注", 2, 0}, {"", 2, 1}};
    v.entryButtonRow = 2;
    v.entryButtonColumn = 4;
    v.scanBoxFirst = true;
    v.stateFlags = {{"RKEnd", "入库完成", true}, {"Executed", "执行", true}, {"NoticeEnd", "通知完成", true},
                    {"Stop", "终止", true},      {"Checked", "审核", true},  {"Acception", "验收", true},
                    {"Send", "发出", true},      {"Notice", "通知", true}};
    v.totalsOnPost = false;
    v.searchNumber = {"RzEdit1", "单据编号"};
    v.searchFrom = {"cxButtonEdit3", "开始日期"};
    v.searchTo = {"cxButtonEdit4", "结束日期"};
    // The third part is the choice list, split at the commas; its order is the order of the combo
    // box items, so code that goes by index depends on it.
    v.searchStates = {{"cxComboBox1", "审核", "未审核,审核,全部"},
                      {"cxComboBox2", "执行", "全部执行,部分执行,未执行,全部"},
                      {"cxComboBox3", "打印", "未打印,打印,全部"}};
    v.searchPickers = {{"cxButtonEdit5", "厂商代码"}, {"cxButtonEdit6", "仓库代码"}, {"cxButtonEdit7", "商品代码"}};
    v.searchStatesStartEmpty = true;
    v.searchExitClearsAll = true;
    v.entryLocatesProduct = true;
    v.scanPriceField = QStringLiteral("JGXZ");
    v.scanAlwaysUnfilters = false;
    return v;
}

} // namespace

// The base constructor has already created the search widgets, so the members assigned here are
// only further names for them and own nothing.
TPurchaseBase1::TPurchaseBase1(const kv::DocumentKind& kind) : TPurchaseBaseForm(kind, purchaseVariant())
{
    RzEdit1 = SearchNumber;
    cxButtonEdit3 = SearchFrom;
    cxButtonEdit4 = SearchTo;
    cxComboBox1 = SearchStates.at(0);
    cxComboBox2 = SearchStates.at(1);
    cxComboBox3 = SearchStates.at(2);
    cxButtonEdit5 = SearchPickers.at(0);
    cxButtonEdit6 = SearchPickers.at(1);
    cxButtonEdit7 = SearchPickers.at(2);
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit3PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit4PropertiesButtonClick(); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });

    // SupplierFilterCode is read whenever a record is tested, so a new code needs no new handler.
    // The comparison is exact: blanks and letter case count.
    SupplierList->setOnFilterRecord(
        [this](kv::DataSet& s) { return s.fieldByName(u"SupplierID").asString() == SupplierFilterCode; });
    // Comes last because it works on the finished form.
    ApplyRights();
}

// An administrator, or a form without a main window, sees the prices and skips the rights map
// altogether. For other users item 016 decides the prices, and the map then governs the buttons.
void TPurchaseBase1::ApplyRights()
{
    kv::MainWindow* main = kv::mainWindow();
    if (main == nullptr || main->IsAdministrator) {
        ShowPrices = true;
        return;
    }
    try {
        ShowPrices = HasRightsItem(kind().rightsItem("016"));
    } catch (const std::exception& e) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：") + QString::fromUtf8(e.what()), QStringLiteral("错误"),
                       kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    kv::ApplyDocumentRights(*this, kind());
}

void TPurchaseBase1::UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    kv::ApplyToolbarTable(kind().toolbar, header, toolBar);
}

void TPurchaseBase1::priceEditLeft(QLineEdit* edit)
{
    // The discount field goes through the virtual cxTextEdit3Exit, so a descendant's own check
    // also runs when the focus leaves it; the other price fields get the plain number check.
    if (edit == cxTextEdit3)
        cxTextEdit3Exit();
    else
        checkNumberField(edit);
}

bool TPurchaseBase1::cxTextEdit3Exit() { return checkNumberField(cxTextEdit3); }

void TPurchaseBase1::cxButtonEdit3PropertiesButtonClick() { pickSearchDate(cxButtonEdit3); }

void TPurchaseBase1::cxButtonEdit4PropertiesButtonClick()
{
    pickSearchDate(cxButtonEdit4);
    // The end date is the last part of the range, so the search panel may fold away again
    // afterwards.
    dxDockPanel2->setAutoHide(true);
}

void TPurchaseBase1::cxButtonEdit5PropertiesButtonClick()
{
    // Pins the search panel, so that it does not slide away while the picker has the focus. The
    // same holds for the two pickers below.
    dxDockPanel2->setAutoHide(false);
    TSupplierSel picker;
    // The picker lives on the stack for this one call. The choice goes into the edit, and its
    // condition on the DM1 column into SupplierCondition for the search to use.
    PickMany(picker, QStringLiteral("厂商多选"), cxButtonEdit5, QStringLiteral("DM1"), SupplierCondition);
}

void TPurchaseBase1::cxButtonEdit6PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TStorageSel picker;
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit6, QStringLiteral("DM2"), StorageCondition);
}

void TPurchaseBase1::cxButtonEdit7PropertiesButtonClick()
{
    dxDockPanel2->setAutoHide(false);
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("ProductID"), ProductCondition);
}
