/*
 * Configures the shared purchase form for warehouse documents. The constructor hands the base a
 * variant built from the parties and the pricing warehouse, with the lookups, page names, entry
 * cells, state flags and query panel, and then takes pointers to the panel's widgets. From there
 * the header's state drives the form: one method applies the kind's toolbar table, the other opens
 * or locks the edits, grids and pages. Both work on the header passed in and keep no state of
 * their own.
 */
#include "PurchaseBaseUnit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace warehouse {

// The rows name their buttons by caption, so a caption changed here has to change on the button as
// well.
kv::ToolbarTable WarehouseToolbar(WarehouseStop stop)
{
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    const QString save = QStringLiteral("保存F2");
    kv::ToolbarTable table = {
        {{save, QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增")}, ToolbarState::Browsing},
        {{QStringLiteral("修改"), QStringLiteral("删除")},
         ToolbarState::Document,
         {notSetTrimmed("Acception"), notSetTrimmed("Checked"), notSetTrimmed("Send"), notSetTrimmed("Stop")}},
        {{QStringLiteral("审核")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Checked")}},
        {{QStringLiteral("执行")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Executed")}},
        {{QStringLiteral("发出")}, ToolbarState::Document, {notSetTrimmed("Send"), notSetTrimmed("Stop")}},
        {{QStringLiteral("验收")},
         ToolbarState::Document,
         {kv::isSetTrimmed("Send"), notSetTrimmed("Acception"), notSetTrimmed("Stop")}},
    };
    // For None neither branch runs, and the table holds no row for "终止".
    if (stop == WarehouseStop::Always)
        table.append({{QStringLiteral("终止")}, ToolbarState::Document, {notSetTrimmed("Stop")}});
    else if (stop == WarehouseStop::Unlinked)
        table.append({{QStringLiteral("终止")},
                      ToolbarState::Document,
                      {},
                      {},
                      [](const kv::ToolbarContext& c) -> std::optional<bool> {
                          // A predicate takes the place of the flag conditions because DJGL holds
                          // a number, not a flag. Stop "1" or a DJGL of "A12" gives false, while a
                          // DJGL of blanks counts as empty and leaves the button available.
                          return c.document() && c.text("Stop").trimmed() != u"1"
                                 && c.header.fieldByName(u"DJGL").asString().trimmed().isEmpty();
                      }});
    return table;
}

namespace {

TPurchaseBaseVariant warehouseVariant(TPurchaseBase::Parties parties, const QString& pricingWarehouse)
{
    using kv::FieldType;
    using Source = TPurchaseBaseVariant::Source;
    TPurchaseBaseVariant v;
    v.productListName = QStringLiteral("SpList");
    v.productListFile = QStringLiteral("splist");
    const QString dm1 = QStringLiteral("DM1");
    const QString dm2 = QStringLiteral("DM2");
    // A lookup lists its own name, type and size, the source, the header field with the key, the
    // key column of the source and the column it returns. DM2 is a warehouse in both cases, so its
    // name is added before the choice.
    v.headerLookups = {{"DM2MC", FieldType::String, 30, Source::Storages, dm2, "StorageID", "StorageName"}};
    // Both branches define DefCK, JG and ZKK under the same names, so code reading them need not
    // know the parties. In this one pricingWarehouse plays no part.
    if (parties == TPurchaseBase::Parties::Supplier) {
        v.headerLookups.insert(v.headerLookups.end(),
                               {{"DM1MC", FieldType::String, 30, Source::Suppliers, dm1, "SupplierID", "SupplierName"},
                                {"DefCK", FieldType::String, 6, Source::Storages, dm2, "StorageID", "DefCK"},
                                {"JG", FieldType::String, 10, Source::Suppliers, dm1, "SupplierID", "JGXZ"},
                                {"ZKK", FieldType::Float, 0, Source::Suppliers, dm1, "SupplierID", "ZK"}});
    } else {
        // JG and ZKK stay with DM2 while price, zk and kl follow pricingWarehouse. With the
        // default "DM2", price and JG read the same JGXZ; with "DM1", price comes from the DM1
        // warehouse and JG still from DM2.
        v.headerLookups.insert(
            v.headerLookups.end(),
            {{"DM1MC", FieldType::String, 30, Source::Storages, dm1, "StorageID", "StorageName"},
             {"DefCK", FieldType::String, 6, Source::Storages, dm2, "StorageID", "DefCK"},
             {"JG", FieldType::String, 10, Source::Storages, dm2, "StorageID", "JGXZ"},
             {"price", FieldType::String, 10, Source::Storages, pricingWarehouse, "StorageID", "JGXZ"},
             {"zk", FieldType::Float, 0, Source::Storages, pricingWarehouse, "StorageID", "ZK"},
             {"kl", FieldType::Float, 0, Source::Storages, pricingWarehouse, "StorageID", "KL"},
             {"ZKK", FieldType::Float, 0, Source::Storages, dm2, "StorageID", "ZK"}});
    }
    v.fixedParties = true;
    v.extraFields = {{"RZ21", "制单日期", "ZDRQ"}, {"RZ22", "审核日期", "CheckTime"}, {"RZ23", "终止日期", "StopTime"},
                     {"RZ31", "制单人", "ZDR"},    {"RZ32", "审核人", "Checker"},     {"RZ33", "终止人", "Stoper"}};
    v.entryPageName = "TabSheet2";
    v.scanPageName = "TabSheet3";
    v.statePageName = "TabSheet4";
    v.entryCells = {{"商品代码", 0, 0}, {"商品名称", 0, 1}, {"数量", 0, 2}, {"标准价", 0, 3}, {"折扣", 1, 0},
                    {"单价", 1, 1},     {"金额", 1, 2},     {"备注", 1, 3}, {"", -1, 0}};
    // The cells above fill rows 0 and 1, so the button goes to the row below them.
    v.entryButtonRow = 2;
    v.entryButtonColumn = 1;
    v.scanBoxFirst = false;
    v.stateFlags = {{"Checked", "审核", true},    {"Executed", "执行", true},      {"Acception", "验收", true},
                    {"Stop", "终止", true},       {"Send", "发出", true},          {"Notice", "通知", true},
                    {"RKEnd", "入库完成", false}, {"NoticeEnd", "通知完成", false}};
    v.stateLabelEnd = QStringLiteral(":");
    v.totalsOnPost = true;
    v.searchNumber = {"BaseRzEdit1", "单据编号"};
    v.searchFrom = {"BasecxButtonEdit3", "日  期  起"};
    v.searchTo = {"BasecxButtonEdit4", "日  期  止"};
    // The constructor takes the boxes by position, 0 to 2, so the order and the number of these
    // entries must match it.
    v.searchStates = {{"BasecxComboBox1", "审核", "未审核,审核,全部"},
                      {"BasecxComboBox2", "执行", "未执行,执行,全部"},
                      {"BasecxComboBox3", "打印", "未打印,打印,全部"}};
    v.searchStatesStartEmpty = false;
    v.searchExitClearsAll = false;
    v.entryLocatesProduct = false;
    // JG is one of the header lookups that both party branches define, so this name holds for
    // either kind of document.
    v.scanPriceField = QStringLiteral("JG");
    v.scanPriceFallback = QStringLiteral("OutPrice1");
    v.scanAlwaysUnfilters = true;
    return v;
}

} // namespace

TPurchaseBase::TPurchaseBase(const kv::DocumentKind& kind, Parties parties, const QString& pricingWarehouse)
    : TPurchaseBaseForm(kind, warehouseVariant(parties, pricingWarehouse))
{
    // The base constructor has already made these widgets from the variant; the members are second
    // names for them. at(2) throws if the variant has fewer than three search states.
    BaseRzEdit1 = SearchNumber;
    BasecxButtonEdit3 = SearchFrom;
    BasecxButtonEdit4 = SearchTo;
    BasecxComboBox1 = SearchStates.at(0);
    BasecxComboBox2 = SearchStates.at(1);
    BasecxComboBox3 = SearchStates.at(2);
    for (kv::ButtonEdit* e : {SearchFrom, SearchTo})
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, e] { pickSearchDate(e); });
    cxTextEdit2->setEnabled(false);
    cxTextEdit2->setReadOnly(true);
    cxTextEdit4->setReadOnly(true);
    cbVoices->setToolTip(QStringLiteral("语音选择"));
}

void TPurchaseBase::UpdateToolbarState(kv::DataSet& header, kv::ToolBar& toolBar)
{
    if (!header.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(kind().toolbar, header, toolBar);
}

void TPurchaseBase::SetEditControlsState(kv::DataSet& header)
{
    const bool editing = header.isEditing();
    const bool browsing = header.state() == kv::DataSetState::Browse;
    // A closed header is neither editing nor browsing. Edits and grids then keep their last
    // read-only state, while the lines after this block still lock the entry and scan pages.
    if (editing || browsing) {
        for (QWidget* w : findChildren<QWidget*>())
            if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
                kv::setDataAwareReadOnly(w, !editing);
        for (kv::DataGrid* grid : findChildren<kv::DataGrid*>()) {
            // The list is disabled outright, so the operator cannot move to another document in
            // the middle of an edit. The other grids turn read-only instead and can still be
            // scrolled.
            if (grid == DBGridEh1)
                grid->setEnabled(!editing);
            else
                grid->setReadOnly(!editing);
        }
        RZ3->setReadOnly(!editing);
    }
    Rz2->setEnabled(editing);
    Rz2->setButtonVisible(editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(EntryPage), editing);
    RzPageControl2->setTabEnabled(RzPageControl2->indexOf(ScanPage), editing);
    // The page is chosen last because QTabWidget moves to another page by itself when the current
    // tab is disabled.
    RzPageControl2->setCurrentWidget(editing ? EntryPage : StatePage);
}

} // namespace warehouse
