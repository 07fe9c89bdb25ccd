/*
 * Shows and edits batch picking orders: the header is in CDS_main, the lines per warehouse and
 * fair order in CDS_delta, the variants with planned and picked quantities in Cds_Pro1.
 * CDS_DeltaSub1 holds the warehouse rows and is filtered to the current variant; PeihuoProductlist
 * carries the plans to the server. Product entry adds plans, then an allotment sends them, runs
 * the server procedure, saves and reloads through LoadData. Deletions and quantity edits by hand
 * must change these sets together, because saveOrder sends the header, lines and plans from them.
 */
#include "FrmBatchPickingU.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "FrmPickingEditU.h"
#include "TransferHelpers_p.h"
#include "WMRouteSearchUnit.h"
#include "WM_RouteInputProductDeltaUnit.h"
#include "WholeMixOrder.h"

namespace {

const QString Caption = QStringLiteral("批量配货新");
const QString NoUnpicked = QStringLiteral("不存在未配货商品！！");

QString serverDayText() { return ShortDateText(GetServerDate()); }
// Midnight of the server's day, so the date fields of a new order carry no time of day.
QDateTime serverDay() { return QDateTime(GetServerDate(), QTime(0, 0)); }

// The rows of a set whose fields equal the values (trimmed, letter case ignored), deleted.
void deleteWhere(kv::DataSet& set, const QList<std::pair<const char*, QString>>& equal)
{
    set.checkBrowseMode();
    // The filter is lifted for the walk and put back after it. CDS_DeltaSub1 normally shows one
    // variant, yet removing a warehouse has to reach its rows under the other variants too.
    const bool filtered = set.filtered();
    set.setFiltered(false);
    set.disableControls();
    // There is no step in the loop head: after a deletion the following row takes the cursor's
    // place, and a next() there would skip it.
    for (set.first(); !set.eof();) {
        bool match = true;
        // The conditions are joined by "and": one differing field keeps the row. An empty list
        // would match every row, so callers name at least one field.
        for (const auto& [field, value] : equal)
            match = match && text(set, field).compare(value, Qt::CaseInsensitive) == 0;
        if (match)
            set.deleteRecord();
        else
            set.next();
    }
    set.enableControls();
    set.setFiltered(filtered);
}

} // namespace

TFrmBatchPicking::TFrmBatchPicking()
    : TTransferForm(wholemix::orderKind(QStringLiteral("FrmBatchPicking"), Caption, QStringLiteral("0046-001-")))
{
    // Each set gets the window as its parent and its own name, by which it can be found from
    // outside.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_delta = set("CDS_delta");
    PeihuoProductlist = set("PeihuoProductlist");
    Cds_Pro1 = set("Cds_Pro1");
    CDS_DeltaSub1 = set("CDS_DeltaSub1");
    temp = set("temp");
    OrderClass = set("OrderClass");
    // The header stores codes; these lookups add the channel and warehouse names that the code
    // boxes show beside them.
    addLookup(CDS_main, "QDMC", Route, "QDDM", "QDDM", "QDMC", "渠道名称");
    addLookup(CDS_main, "OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName", "发出仓库");
    buildLayout();
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        kv::guard([this] {
            // Appending a new order moves the cursor as well. Loading in that state would replace
            // the detail sets while the user is entering them, so only a browsing header loads its
            // details.
            if (CDS_main->state() == kv::DataSetState::Browse)
                LoadData();
        });
    });
    // Each move in the variant list narrows the warehouse grid to the new variant. Code that moves
    // this cursor therefore also changes which warehouse rows are visible.
    Cds_Pro1->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { filterStores(); }); });
}

TFrmBatchPicking::~TFrmBatchPicking() = default;

// Builds the header box, the entry panel and the two grids from top to bottom, then ties their
// buttons to the handlers. Most editors here are not bound to fields: their handlers write the
// header, and ControlBtnState writes the header back into them.
void TFrmBatchPicking::buildLayout()
{
    QVBoxLayout* right = buildFrame();
    BtnPrint->setVisible(false);
    addListFilters([this] { LoadData(); });

    auto* header = new QGroupBox(QStringLiteral("单据信息"), this);
    HeaderGrid grid{new QGridLayout(header), 0};
    const auto place = [&grid](const QString& label, QWidget* editor) { grid.place(label, editor); };
    const auto readOnly = [this, header](const char* name, const char* field) {
        return readOnlyEdit(header, name, field);
    };
    const auto dateBox = [this, header](const char* name) { return buttonEdit(header, name); };
    place(QStringLiteral("单据编号"), readOnly("edtDJBH", "DJBH"));
    edtDate = dateBox("edtDate");
    place(QStringLiteral("单据日期"), edtDate);
    edtTotalSL = totalBox(header, "edtTotalSL");
    place(QStringLiteral("数量"), edtTotalSL);
    edtChannel = codeBox(header, "edtChannel", "QDDM", "QDMC");
    place(QStringLiteral("渠道"), edtChannel);
    edtOutStore = codeBox(header, "edtOutStore", "OutStoreCode", "OutStoreName");
    place(QStringLiteral("发出仓库"), edtOutStore);
    cbFair = new QComboBox(header);
    cbFair->setObjectName(QStringLiteral("cbFair"));
    place(QStringLiteral("订货会"), cbFair);
    edtKsrq = dateBox("edtKsrq");
    place(QStringLiteral("期间销售"), edtKsrq);
    edtJsrq = dateBox("edtJsrq");
    place(QStringLiteral("止"), edtJsrq);
    placePeopleAndStates(grid, header);
    auto* stores = new QGroupBox(QStringLiteral("仓库信息"), header);
    auto* storesRow = new QHBoxLayout(stores);
    rbUserStores = new QRadioButton(QStringLiteral("用户管理仓"), stores);
    rbUserStores->setObjectName(QStringLiteral("rbUserStores"));
    rbCustomStores = new QRadioButton(QStringLiteral("自定配货仓"), stores);
    rbCustomStores->setObjectName(QStringLiteral("rbCustomStores"));
    storesRow->addWidget(rbUserStores);
    storesRow->addWidget(rbCustomStores);
    CustomPanel = new QWidget(stores);
    CustomPanel->setObjectName(QStringLiteral("CustomPanel"));
    auto* custom = new QHBoxLayout(CustomPanel);
    custom->addWidget(new QLabel(QStringLiteral("配货类别"), CustomPanel));
    cbCategory = new QComboBox(CustomPanel);
    cbCategory->setObjectName(QStringLiteral("cbCategory"));
    cbCategory->addItems({QStringLiteral("请选择"), QStringLiteral("代理商"), QStringLiteral("自营店")});
    custom->addWidget(cbCategory);
    custom->addWidget(new QLabel(QStringLiteral("配货仓库"), CustomPanel));
    edtPickStore = new kv::ButtonEdit(CustomPanel);
    edtPickStore->setObjectName(QStringLiteral("edtPickStore"));
    edtPickStore->installEventFilter(this);
    custom->addWidget(edtPickStore);
    storesRow->addWidget(CustomPanel);
    grid.grid->addWidget(stores, grid.nextRow(), 0, 1, 8);
    right->addWidget(header);

    // The date boxes share this handler. It works only while editing, starts the picker on the
    // server's day, and sets both the shown text and the header field, since neither follows the
    // other by itself.
    const auto pickDate = [this](kv::ButtonEdit* edit, const char* field) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, edit, field] {
            kv::guard([&] {
                if (!editing())
                    return;
                TSelectDateCon picker;
                picker.SetDate(serverDayText());
                if (picker.showModal() != kv::mrOk)
                    return;
                edit->setText(picker.GetDate());
                // The picker's text is read as an ISO date, so a date such as 2024-03-05 is stored
                // as that day at midnight.
                CDS_main->fieldByName(field).setDateTime(
                    QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
            });
        });
    };
    pickDate(edtDate, "DJRQ");
    pickDate(edtKsrq, "ksrq");
    pickDate(edtJsrq, "jsrq");
    kv::connect(edtChannel, &kv::ButtonEdit::buttonClicked, this, [this] {
        kv::guard([this] {
            TRouteSel picker;
            // The editing test comes first, so while browsing the button does not even open the
            // picker.
            if (editing() && picker.showModal() == kv::mrOk) {
                CDS_main->fieldByName(u"QDDM").setString(text(*picker.Temp, "QDDM"));
                ControlBtnState();
            }
        });
    });
    kv::connect(edtOutStore, &kv::ButtonEdit::buttonClicked, this, [this] {
        kv::guard([this] {
            TStorageSel picker;
            // Limits the issuing warehouse to the classes 1 and 2; the picking warehouses below
            // use the classes 3 and 4.
            picker.ExtraCondition = QStringLiteral(" and ((xzdm=1) or (xzdm=2))");
            if (editing() && picker.showModal() == kv::mrOk) {
                CDS_main->fieldByName(u"OutStoreCode").setString(text(*picker.Temp, "storageID"));
                ControlBtnState();
            }
        });
    });
    kv::connect(cbFair, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        // The box shows the fair's name but carries its code as item data, and the code is what
        // the order stores.
        if (editing())
            CDS_main->fieldByName(u"DHBH").setString(cbFair->itemData(index).toString());
    });
    // A structured binding cannot be captured by name in C++17, so the lambda takes its own copy
    // of the value. CKXZ becomes "0" for the user's own warehouses and "1" for custom ones, and
    // only the latter shows the custom panel.
    for (const auto& [radio, value] : {std::pair{rbUserStores, "0"}, std::pair{rbCustomStores, "1"}})
        kv::connect(radio, &QRadioButton::clicked, this, [this, value = value] {
            if (!editing())
                return;
            CDS_main->fieldByName(u"CKXZ").setString(QLatin1String(value));
            CustomPanel->setVisible(QLatin1String(value) == u"1");
        });
    // Warehouses chosen under one category do not belong to the other, so a change of category
    // drops both the shown text and the SQL condition behind it.
    kv::connect(cbCategory, qOverload<int>(&QComboBox::activated), this, [this] {
        PickStoreCondition.clear();
        edtPickStore->clear();
    });
    kv::connect(edtPickStore, &kv::ButtonEdit::buttonClicked, this, [this] {
        kv::guard([this] {
            if (cbCategory->currentIndex() == 0) {
                kv::showMessage(QStringLiteral("请选择自定配货仓类别"));
                return;
            }
            // The second entry of the category box (index 1) selects class 4 and the third class
            // 3. orderCondition uses the same mapping, so the two must be changed together.
            StoreClassCondition = cbCategory->currentIndex() == 1 ? QStringLiteral("  and XZDM in ('4') ")
                                                                  : QStringLiteral("  and XZDM in ('3') ");
            TStorageSel picker;
            picker.ExtraCondition = StoreClassCondition;
            picker.SelectMode = QStringLiteral("仓库多选");
            if (picker.showModal() != kv::mrOk)
                return;
            edtPickStore->setText(picker.ResultCaption.trimmed());
            const QString condition = picker.ResultCondition.trimmed();
            // The picker's condition is written straight after the DM1 column name. It stays empty
            // when the picker gives none, and orderCondition then falls back to the whole
            // category.
            PickStoreCondition = condition.isEmpty() ? QString() : QStringLiteral(" and  DM1 ") + condition;
        });
    });

    EntryPanel = new QWidget(this);
    EntryPanel->setObjectName(QStringLiteral("EntryPanel"));
    auto* entry = new QHBoxLayout(EntryPanel);
    entry->addWidget(new QLabel(QStringLiteral("商品代码"), EntryPanel));
    edtProduct = new kv::ButtonEdit(EntryPanel);
    edtProduct->setObjectName(QStringLiteral("edtProduct"));
    // Enter in this box is handled by eventFilter, which calls productEnter.
    edtProduct->installEventFilter(this);
    entry->addWidget(edtProduct);
    edtProductName = new QLineEdit(EntryPanel);
    edtProductName->setObjectName(QStringLiteral("edtProductName"));
    edtProductName->setReadOnly(true);
    entry->addWidget(edtProductName);
    btnAllot = new QPushButton(QStringLiteral("订货分配"), EntryPanel);
    btnAllot->setObjectName(QStringLiteral("btnAllot"));
    btnReference = new QPushButton(QStringLiteral("参考销存"), EntryPanel);
    btnReference->setObjectName(QStringLiteral("btnReference"));
    auto* delProduct = new QPushButton(QStringLiteral("删除商品"), EntryPanel);
    delProduct->setObjectName(QStringLiteral("btnDelProduct"));
    auto* delVariant = new QPushButton(QStringLiteral("删除明细"), EntryPanel);
    delVariant->setObjectName(QStringLiteral("btnDelVariant"));
    // The list type is spelled out because the elements are pointers to different button classes,
    // which must convert to a common widget pointer.
    for (QWidget* w : std::initializer_list<QWidget*>{btnAllot, btnReference, delProduct, delVariant})
        entry->addWidget(w);
    entry->addStretch();
    right->addWidget(EntryPanel);
    kv::connect(btnAllot, &QPushButton::clicked, this, [this] { kv::guard([this] { allotClick(); }); });
    kv::connect(btnReference, &QPushButton::clicked, this, [this] { kv::guard([this] { referenceClick(); }); });
    kv::connect(delProduct, &QPushButton::clicked, this, [this] { kv::guard([this] { deleteProductClick(); }); });
    kv::connect(delVariant, &QPushButton::clicked, this, [this] { kv::guard([this] { deleteVariantClick(); }); });

    auto* grids = new QHBoxLayout;
    cxGridPro = new kv::DataGrid(QStringLiteral("cxGridPro"), this);
    cxGridPro->setReadOnly(true);
    cxGridPro->setRowSelect(true);
    for (const auto& [field, title] :
         {std::pair{"ProductID", "商品代码"}, std::pair{"ProductName", "商品名称"},
          std::pair{"SpProperty1", "颜色代码"}, std::pair{"GG1MC", "颜色"}, std::pair{"SpProperty2", "尺码代码"},
          std::pair{"GG2MC", "尺码"}, std::pair{"SL", "计划数量"}, std::pair{"Psl", "已配数量"},
          std::pair{"ispick", "是否配货"}})
        cxGridPro->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
    cxGridPro->setDataSet(Cds_Pro1);
    grids->addWidget(cxGridPro, 1);
    auto* storeSide = new QVBoxLayout;
    cxGridStore = new kv::DataGrid(QStringLiteral("cxGridStore"), this);
    cxGridStore->setReadOnly(true);
    cxGridStore->setRowSelect(true);
    cxGridStore->setFooterRowCount(1);
    for (const auto& [field, title] : {std::pair{"InStoreCode", "仓库代码"}, std::pair{"InStorename", "仓库名称"},
                                       std::pair{"sl", "配货数"}, std::pair{"sl1", "订单数"}}) {
        const int index = cxGridStore->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
        // The quantity columns are recognised by their lower-case first letter: "sl" and "sl1" get
        // a sum in the footer, "InStoreCode" and "InStorename" do not.
        if (field[0] == 's')
            cxGridStore->setFooter(index, kv::FooterKind::Sum, QStringLiteral("0"));
    }
    cxGridStore->setDataSet(CDS_DeltaSub1);
    kv::connect(cxGridStore, &kv::DataGrid::dblClick, this, [this] { kv::guard([this] { storeDoubleClick(); }); });
    storeSide->addWidget(cxGridStore, 1);
    auto* storeButtons = new QHBoxLayout;
    auto* delStore = new QPushButton(QStringLiteral("删除仓库"), this);
    // This name and that of the button below it are how ControlBtnState finds the two buttons,
    // which have no member of their own. Renaming either one would leave it visible while
    // browsing.
    delStore->setObjectName(QStringLiteral("btnDelStore"));
    auto* delStoreLine = new QPushButton(QStringLiteral("删除明细"), this);
    delStoreLine->setObjectName(QStringLiteral("btnDelStoreLine"));
    storeButtons->addWidget(delStore);
    storeButtons->addWidget(delStoreLine);
    storeButtons->addStretch();
    storeSide->addLayout(storeButtons);
    grids->addLayout(storeSide, 1);
    right->addLayout(grids, 1);
    kv::connect(delStore, &QPushButton::clicked, this, [this] { kv::guard([this] { deleteStoreClick(); }); });
    kv::connect(delStoreLine, &QPushButton::clicked, this, [this] { kv::guard([this] { deleteStoreLineClick(); }); });
}

// Handles the keys of the product box and the custom warehouse box; returning true stops the key
// from reaching the box. Everything else goes on to the base class.
bool TFrmBatchPicking::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == edtProduct && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            kv::guard([this] { productEnter(); });
            return true;
        }
        // The custom warehouses come from their picker; Backspace clears them.
        if (watched == edtPickStore && key != Qt::Key_Tab) {
            // Tab is let through so that the focus can leave the box. Other keys are swallowed,
            // because typed text would have no condition behind it; Backspace clears text and
            // condition together.
            if (key == Qt::Key_Backspace) {
                edtPickStore->clear();
                PickStoreCondition.clear();
            }
            return true;
        }
    }
    return TTransferForm::eventFilter(watched, event);
}

// Brings buttons and editors in line with the header's state and values. It runs after each load,
// state change or new order, and can be repeated without changing any data.
void TFrmBatchPicking::ControlBtnState()
{
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    const bool edit = editing();
    // The order list is locked while editing, so the user cannot move to another order in it with
    // changes still open.
    ListPanel->setEnabled(!edit);
    EntryPanel->setVisible(edit);
    for (QWidget* w : std::initializer_list<QWidget*>{cbFair, edtKsrq, edtJsrq, rbUserStores, rbCustomStores})
        w->setEnabled(edit);
    enableCodeBoxes(edit);
    // The two warehouse buttons are looked up by object name, and are offered only while editing.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->objectName() == u"btnDelStore" || b->objectName() == u"btnDelStoreLine")
            b->setVisible(edit);
    const QString ckxz = headerText("CKXZ");
    rbUserStores->setChecked(ckxz == u"0");
    rbCustomStores->setChecked(ckxz == u"1");
    CustomPanel->setVisible(edit && ckxz == u"1");
    // An unknown or empty fair code gives index -1, which leaves the box without a selection.
    // Setting the index from code does not emit activated, so the header is not written back.
    const int fair = cbFair->findData(headerText("DHBH"));
    cbFair->setCurrentIndex(fair);
    const auto dateText = [this](const char* field) {
        // A closed or empty header, or a date without a value, shows as empty text.
        if (!CDS_main->isActive() || CDS_main->isEmpty())
            return QString();
        const QDateTime d = CDS_main->fieldByName(field).asDateTime();
        return d.isValid() ? ShortDateText(d.date()) : QString();
    };
    edtDate->setText(dateText("DJRQ"));
    edtKsrq->setText(dateText("ksrq"));
    edtJsrq->setText(dateText("jsrq"));
    // A half-typed product code does not survive a change of state.
    edtProduct->clear();
    edtProductName->clear();
    writeTotals();
}

// Only the quantity box is filled; the two null pointers stand for totals this window does not
// show. saveOrder reads the box back as the header's quantity, so each change to the lines has to
// be followed by this call.
void TFrmBatchPicking::writeTotals() { writeSums(*CDS_delta, edtTotalSL, nullptr, nullptr); }

// Prepares the window for the menu entry it was opened from. The fair box must be filled before
// showList, because the load ends in ControlBtnState, which looks up the order's fair in it.
void TFrmBatchPicking::doShow()
{
    if (kv::MainWindow* main = kv::mainWindow())
        main->CurrentCDID = m_kind.menuItem;
    SetLimit();
    // Hidden again after SetLimit, so the button stays away whatever the rights say.
    BtnPrint->setVisible(false);
    try {
        OpenServerQuery(QStringLiteral("select * from OrderClass where isnull(NoticeEnd,0)=1 "), QString(),
                        *OrderClass);
    } catch (const std::exception& e) {
        // A failed load of the fairs is only logged: the order list still opens, with an empty
        // fair box.
        WriteErrorLog(QStringLiteral("订货会加载：") + QString::fromUtf8(e.what()));
    }
    cbFair->clear();
    // The query may have failed above, in which case the set can be closed.
    if (OrderClass->isActive())
        for (OrderClass->first(); !OrderClass->eof(); OrderClass->next())
            cbFair->addItem(text(*OrderClass, "LBMC"), text(*OrderClass, "LBDM"));
    showList();
}

void TFrmBatchPicking::showList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Takes the wait message down on each way out, including an exception from one of the queries.
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    // Selecting no rows still brings the columns.
    GetBasalData(*PeihuoProductlist, QStringLiteral("select top 0 * from PH_PeihuoProductlist"));
    // A null stop flag counts as not stopped. Orders start at the day of the list filter, the
    // newest first.
    GetBasalData(*CDS_main, QStringLiteral("select  * from WholeMixNotList where isnull(stop,0)<>1 and ")
                                + QStringLiteral(" djrq >='") + listFrom() + QStringLiteral("'")
                                + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    LoadData();
}

// Reloads the details of the current order: its lines, variants, plans and warehouse rows. It
// replaces the contents of these sets, so callers run it only after a successful save, a cancel,
// or when nothing is being edited.
void TFrmBatchPicking::LoadData()
{
    const QString bill = quotedSql(number());
    GetBasalData(*CDS_delta, QStringLiteral("select * from WholeMixNotListMx where djbh=") + bill);
    GetBasalData(*Cds_Pro1, QStringLiteral("exec st_GetDeltaSub ") + bill + QStringLiteral(",'','','3'"));
    GetBasalData(*PeihuoProductlist, QStringLiteral("select * from PH_PeihuoProductlist where djbh=") + bill);
    // The last argument selects the procedure's mode and depends on the variants fetched above:
    // '1' when there are some, '2' when there are none. The variant query must therefore come
    // first.
    OpenServerQuery(QStringLiteral("EXEC st_GetDeltaSub ") + bill
                        + (Cds_Pro1->isEmpty() ? QStringLiteral(",'','','2'") : QStringLiteral(",'','','1'")),
                    QString(), *CDS_DeltaSub1);
    // The filter is built from the current variant, so the cursor is placed before filterStores
    // runs.
    Cds_Pro1->first();
    filterStores();
    ControlBtnState();
}

// The warehouse rows of the current variant.
void TFrmBatchPicking::filterStores()
{
    if (!CDS_DeltaSub1->isActive())
        return;
    // Without a current variant there is nothing to filter by, so the warehouse rows are shown
    // unfiltered.
    if (!Cds_Pro1->isActive() || Cds_Pro1->isEmpty()) {
        CDS_DeltaSub1->setFiltered(false);
        return;
    }
    // Quotes inside a code are doubled to keep the filter text valid: O'1 is written as 'O''1'.
    const QString product = doubledQuotes(text(*Cds_Pro1, "ProductID"));
    // The three values are replaced in one pass, so a percent sign inside a code is not taken for
    // a placeholder. For product A1, colour 01 and size M the filter asks for Productid='A1',
    // spproperty1='01' and spproperty2='M'.
    CDS_DeltaSub1->setFilter(QStringLiteral(" Productid='%1' and Productid='%1' AND spproperty1='%2' AND "
                                            "spproperty2='%3'")
                                 .arg(product, doubledQuotes(text(*Cds_Pro1, "SpProperty1")),
                                      doubledQuotes(text(*Cds_Pro1, "SpProperty2"))));
    CDS_DeltaSub1->setFiltered(true);
}

// Starts an order in the client sets; its header is not sent before saveOrder. The appended header
// stays open for input, which is what makes editing() true for the other handlers.
void TFrmBatchPicking::btnNewClick()
{
    once([this] {
        CDS_main->append();
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("WM")));
        const QDateTime today = serverDay();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        kv::MainWindow* main = kv::mainWindow();
        // Without a main window the channel stays blank, and headerReady will ask for it before
        // saving.
        CDS_main->fieldByName(u"QDDM").setString(main != nullptr ? main->ChannelCode.trimmed() : QString());
        CDS_main->fieldByName(u"ZDR").setString(m_userName);
        for (const char* flag : {"Checked", "Stop", "Executed"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        // The user's default warehouse is only a proposal; when there is none the field is left
        // untouched.
        if (main != nullptr && !main->DefaultStorageCode.trimmed().isEmpty())
            CDS_main->fieldByName(u"OutStoreCode").setString(main->DefaultStorageCode.trimmed());
        // The sets of the previous order are emptied but remain open, because productEnter appends
        // to them.
        for (kv::DataSet* set : {Cds_Pro1, CDS_delta, PeihuoProductlist})
            if (set->isActive())
                set->emptyDataSet();
        // The warehouse rows come only from the server, so their set is closed until the next
        // load. That is why the handlers below test isActive before they touch it.
        CDS_DeltaSub1->close();
        ControlBtnState();
    });
}

// The product's planned quantities from the matrix: each new variant joins the product and picking
// lists unpicked; a variant they hold keeps its row.
void TFrmBatchPicking::productEnter()
{
    ProductCode = edtProduct->text().trimmed();
    if (ProductCode.isEmpty())
        return;
    // The code is checked against the local product list, not the server; letter case does not
    // matter.
    if (!SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), ProductCode, kv::LocateOption::CaseInsensitive)) {
        kv::showMessage(QStringLiteral("此商品在本地列表中不存在，请先更新基础信息！！！"));
        return;
    }
    // The code is taken from the list, not from the box, so "ab1" typed for AB1 is stored in the
    // list's spelling.
    const QString product = text(*SpList, "ProductID");
    const QString name = text(*SpList, "ProductName");
    edtProductName->setText(name);
    // While browsing, Enter only shows the product's name.
    if (!editing())
        return;
    TWM_RouteInputProductDelta dialog;
    dialog.ProductCode = product;
    // The dialog works on this window's header and line sets; the stock column it adds is for the
    // one warehouse named below.
    dialog.HeaderSet = CDS_main;
    dialog.LineSet = CDS_delta;
    dialog.StockProductCode = product;
    dialog.StockCaption = QStringLiteral("总仓库存数");
    dialog.StockStoreCode = QStringLiteral("CK0101");
    dialog.FillLineMatrix();
    if (dialog.showModal() != kv::mrOk)
        return;
    const auto nameOf = [](kv::DataSet* names, const QString& code) {
        // A colour or size missing from its list gets an empty name; the code is stored all the
        // same.
        return names->isActive() && names->locate(QStringLiteral("GGDM"), code) ? text(*names, "GGMC") : QString();
    };
    for (const TWM_RouteInputProductDelta::Entry& e : dialog.entries()) {
        // An empty cell of the matrix means the variant is not wanted.
        if (e.text.isEmpty())
            continue;
        if (Cds_Pro1->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                             QVariantList{product, e.colour, e.size}, kv::LocateOption::CaseInsensitive))
            continue;
        const int sl = e.text.toInt();
        // Each new variant is written twice: here for the server, and below, with names and a
        // picked quantity of 0, for the grid. Both rows need the same codes, since the delete
        // handlers find them by product, colour and size.
        PeihuoProductlist->append();
        PeihuoProductlist->fieldByName(u"djbh").setString(number());
        PeihuoProductlist->fieldByName(u"ProductID").setString(product);
        PeihuoProductlist->fieldByName(u"ispick").setString(QStringLiteral("0"));
        PeihuoProductlist->fieldByName(u"SpProperty1").setString(e.colour);
        PeihuoProductlist->fieldByName(u"SpProperty2").setString(e.size);
        PeihuoProductlist->fieldByName(u"SL").setFloat(sl);
        PeihuoProductlist->post();
        Cds_Pro1->append();
        Cds_Pro1->fieldByName(u"ProductID").setString(product);
        Cds_Pro1->fieldByName(u"ProductName").setString(name);
        Cds_Pro1->fieldByName(u"ispick").setString(QStringLiteral("0"));
        Cds_Pro1->fieldByName(u"SpProperty1").setString(e.colour);
        Cds_Pro1->fieldByName(u"GG1MC").setString(nameOf(guige1, e.colour));
        Cds_Pro1->fieldByName(u"SpProperty2").setString(e.size);
        Cds_Pro1->fieldByName(u"GG2MC").setString(nameOf(guige2, e.size));
        Cds_Pro1->fieldByName(u"SL").setFloat(sl);
        Cds_Pro1->fieldByName(u"Psl").setFloat(0);
        Cds_Pro1->post();
    }
    edtProduct->clear();
    edtProductName->clear();
}

// Reports the first missing header value and stops there, in the order channel, warehouse, fair. A
// null fair text waives the fair check, which saveOrder uses because an order can be saved without
// one.
bool TFrmBatchPicking::headerReady(const char* noChannel, const char* noStore, const char* noFair)
{
    if (headerText("QDDM").isEmpty()) {
        errorBox(QString::fromUtf8(noChannel));
        return false;
    }
    if (headerText("OutStoreCode").isEmpty()) {
        errorBox(QString::fromUtf8(noStore));
        return false;
    }
    if (noFair != nullptr && headerText("DHBH").isEmpty()) {
        errorBox(QString::fromUtf8(noFair));
        return false;
    }
    return true;
}

// True as soon as one variant is not marked picked, leaving the cursor on it. Anything but "1"
// counts as unpicked, a blank too; a closed or fully picked list shows the message and returns
// false.
bool TFrmBatchPicking::anyUnpicked()
{
    if (Cds_Pro1->isActive())
        for (Cds_Pro1->first(); !Cds_Pro1->eof(); Cds_Pro1->next())
            if (text(*Cds_Pro1, "ispick") != u"1")
                return true;
    kv::showMessage(NoUnpicked);
    return false;
}

// The picking list's unsaved rows go first: the server allots what it holds.
bool TFrmBatchPicking::sendPlans()
{
    // Nothing pending counts as success, so an order whose plans are already on the server goes
    // straight to the allotment.
    if (!PeihuoProductlist->isActive() || !PeihuoProductlist->pendingChanges())
        return true;
    // Order number, product, colour and size together identify a plan row; the two unused key
    // places stay empty.
    if (!CallApplyUpdateDelta(kv::encodeRecordSet(PeihuoProductlist->changePacket()),
                              QStringLiteral("PH_PeihuoProductlist"), QStringLiteral("djbh"),
                              QStringLiteral("ProductID"), QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"),
                              QString(), QString()))
        return false;
    // The changes are marked as saved only once the server has taken them. After a refusal they
    // stay pending, and saveOrder can send them again.
    PeihuoProductlist->acceptChanges();
    return true;
}

// Builds the tail of the WHERE clause that the procedure receives: the fair, then possibly a limit
// on the warehouses. For an allotment to custom warehouses with category index 1, fair F1 and "全部"
// in the box, the result is the fair condition followed by dm1 in the default warehouses of
// customers with sxdm '4'.
QString TFrmBatchPicking::orderCondition(bool reference) const
{
    kv::MainWindow* main = kv::mainWindow();
    const bool administrator = main != nullptr && main->IsAdministrator;
    const QString ckxz = headerText("CKXZ");
    QString condition =
        QStringLiteral(" and OrderGMBilltype='") + doubledQuotes(headerText("DHBH")) + QLatin1Char('\'');
    const auto custom = [&](bool chosenCounts) {
        const QString sxdm = cbCategory->currentIndex() == 1 ? QStringLiteral("4") : QStringLiteral("3");
        // The warehouses picked by hand count only if a condition exists and the caller accepts
        // the box's text; otherwise the default warehouses of the whole category are used.
        if (!PickStoreCondition.isEmpty() && chosenCounts)
            condition += PickStoreCondition;
        else
            condition += QStringLiteral(" and dm1 in(select defstock from CustomerList where sxdm='%1')").arg(sxdm);
    };
    // Only a user whose scope is "0" is limited to the warehouses listed for that user. With
    // another scope, or without a main window, no limit is added.
    const auto ownStores = [&] {
        if (main != nullptr && main->userList().isActive() && text(main->userList(), "scope") == u"0")
            condition += QStringLiteral(" and dm1 in (Select CKDM From UserListMX Where ULDM=")
                         + quotedSql(main->UserCode) + QLatin1Char(')');
    };
    if (reference) {
        // For the sales reference an administrator gets no warehouse limit, not even when custom
        // warehouses are chosen.
        if (administrator)
            return condition;
        if (ckxz == u"1")
            custom(!edtPickStore->text().trimmed().isEmpty());
        else
            ownStores();
        return condition;
    }
    // For the allotment the custom choice binds administrators too. They are free of a limit only
    // when the order is not set to custom warehouses.
    if (ckxz != u"0" || administrator) {
        if (ckxz == u"1")
            custom(edtPickStore->text().trimmed() != u"全部");
    } else {
        ownStores();
    }
    return condition;
}

// The allotment, then the save and the reload whatever it answered.
void TFrmBatchPicking::runPick(const QString& statement)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        // The procedure runs only if the plans arrived. Its answer goes into temp, which is not
        // read here: the result comes back with LoadData.
        if (sendPlans())
            GetBasalData(*temp, statement);
    } catch (const kv::EAbort&) {
        // An abort goes on to the caller, so neither the save nor the reload below takes place;
        // other exceptions end here and the save still follows.
        throw;
    } catch (const std::exception&) {
    }
    // After a failed save the sets are not reloaded, as that would throw away the rows still
    // waiting to be sent.
    if (saveOrder())
        LoadData();
}

// Allots by the fair's orders. The header and warehouse choice are checked first, since the
// condition is built from them and the server would otherwise get an incomplete one.
void TFrmBatchPicking::allotClick()
{
    once([this] {
        if (!headerReady("请选择渠道！", "请选择发出仓库！", "请选择订货会"))
            return;
        const QString ckxz = headerText("CKXZ");
        if (ckxz.isEmpty()) {
            errorBox(QStringLiteral("请在仓库信息中选择配货仓库类别！！"));
            return;
        }
        // Index 0 is the prompt entry of the box, not a category.
        if (ckxz == u"1" && cbCategory->currentIndex() == 0) {
            errorBox(QStringLiteral("请在选择配货仓库类别！！"));
            return;
        }
        if (!anyUnpicked())
            return;
        // Mode '1' with empty dates. The condition is built before runPick starts, because the
        // save inside it clears the category and the chosen warehouses.
        runPick(QStringLiteral("exec ST_FrmBatchPick '','','','1',") + quotedSql(orderCondition(false))
                + QLatin1Char(',') + quotedSql(number()));
    });
}

// Allots with reference to the sales of a period. It differs from allotClick in needing both
// dates, in its mode and in the rules for the warehouse limit.
void TFrmBatchPicking::referenceClick()
{
    once([this] {
        if (!anyUnpicked())
            return;
        if (!headerReady("请选择渠道！!", "请选择发出仓库！1", "请选择订货会！！"))
            return;
        const QDateTime from = CDS_main->fieldByName(u"ksrq").asDateTime();
        const QDateTime to = CDS_main->fieldByName(u"jsrq").asDateTime();
        if (!from.isValid()) {
            errorBox(QStringLiteral("请选择开始日期！！"));
            return;
        }
        if (!to.isValid()) {
            errorBox(QStringLiteral("请选择结束日期！！"));
            return;
        }
        // Only an end before the start is refused: a period from 5 March to 5 March passes as a
        // single day.
        if (to.date() < from.date()) {
            errorBox(QStringLiteral("参考销存的结束日期必须大于开始日期！！"));
            return;
        }
        const QString ckxz = headerText("CKXZ");
        if (ckxz.isEmpty()) {
            errorBox(QStringLiteral("请在仓库信息中选择配货仓库类别！！"));
            return;
        }
        if (ckxz == u"1" && cbCategory->currentIndex() == 0) {
            errorBox(QStringLiteral("请在选择配货仓库类别！！"));
            return;
        }
        // Mode '2' takes the period as its two dates, and the condition is built with the
        // reference rules.
        runPick(QStringLiteral("exec ST_FrmBatchPick '',") + quotedSql(ShortDateText(from.date())) + QLatin1Char(',')
                + quotedSql(ShortDateText(to.date())) + QStringLiteral(",'2',") + quotedSql(orderCondition(true))
                + QLatin1Char(',') + quotedSql(number()));
    });
}

// Header, lines and picking list as change logs, each merged only after the server took it.
bool TFrmBatchPicking::saveOrder()
{
    // The fair is not demanded here, so an order without one can be saved; only the allotments
    // insist on it.
    if (!headerReady("请选择渠道！", "请选择发出仓库！", nullptr))
        return false;
    // Must come before the header's quantity is set, because that value is read from the box
    // filled here.
    writeTotals();
    // The save also runs when the header is only being browsed, for example after a stop, and then
    // has to open it for the totals.
    if (!editing())
        CDS_main->edit();
    CDS_main->fieldByName(u"SL").setInteger(static_cast<int>(edtTotalSL->text().toDouble()));
    // The two amounts are summed from the lines on each save, so the header matches the lines even
    // after deletions by hand.
    double je = 0;
    double bzje = 0;
    CDS_delta->checkBrowseMode();
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        je += CDS_delta->fieldByName(u"JE").asFloat();
        bzje += CDS_delta->fieldByName(u"BZJE").asFloat();
    }
    CDS_main->fieldByName(u"JE").setFloat(je);
    CDS_main->fieldByName(u"BZJE").setFloat(bzje);
    // Posting closes the header's edit, so that the new totals are part of the change log sent
    // below.
    CDS_main->post();
    // Makes a sender for one table. The server call takes eight key names, so the rest is filled
    // with empty ones: the six keys of the lines get two, the four of the plans get four.
    const auto mrp = [](const char* table, std::initializer_list<const char*> keys) {
        QStringList named;
        for (const char* key : keys)
            named << QString::fromLatin1(key);
        return [table, named](const QByteArray& log) {
            QStringList k = named;
            while (k.size() < 8)
                k << QString();
            return CallApplyUpdateMrpData(log, QString::fromLatin1(table), k[0], k[1], k[2], k[3], k[4], k[5], k[6],
                                          k[7]);
        };
    };
    // The parts go in the order header, lines, plans, and the first refusal ends the chain. What
    // was sent before it is not taken back here.
    if (!sendLog(
            *CDS_main,
            [](const QByteArray& log) {
                return CallApplyUpdateMaster(log, QStringLiteral("WholeMixNotList"), QStringLiteral("djbh"),
                                             QStringLiteral("djbh"), QString(), QString());
            },
            QStringLiteral("单据数据保存失败！"))
        || !sendLog(
            *CDS_delta,
            // A warehouse holds a line per fair order of a variant: the order names the line.
            mrp("WholeMixNotListMX", {"djbh", "GLDH", "ProductID", "InStoreCode", "SpProperty1", "SpProperty2"}),
            QStringLiteral("明细表保存失败！"))
        || !sendLog(*PeihuoProductlist,
                    mrp("PH_PeihuoProductlist", {"djbh", "ProductID", "SpProperty1", "SpProperty2"}),
                    QStringLiteral("配货商品保存失败！")))
        return false;
    // The category and custom warehouses are not part of the order, so they are reset after a
    // complete save. After a failure they remain, and the user can try again with the same choice.
    cbCategory->setCurrentIndex(0);
    edtPickStore->clear();
    PickStoreCondition.clear();
    return true;
}

void TFrmBatchPicking::btnSaveClick()
{
    once([this] {
        if (!editing())
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
        // A refused save leaves the user's rows in place; only a completed one is replaced by the
        // server's state.
        if (saveOrder())
            LoadData();
    });
}

// The lines and plans are handed over with the header so that their changes go too. The reload
// runs only if the cancel went through.
void TFrmBatchPicking::BtnCancelClick()
{
    if (cancelDocument({CDS_delta, PeihuoProductlist}))
        LoadData();
}

void TFrmBatchPicking::btnDeleteClick()
{
    once([this] {
        if (wholemix::deleteOrder(*CDS_main))
            LoadData();
    });
}

void TFrmBatchPicking::confirmClick()
{
    once([this] {
        // The buttons are refreshed whatever the answer, and nothing is reloaded, since only the
        // header is involved.
        wholemix::setState(*CDS_main, wholemix::StateStep::Check, m_userName);
        ControlBtnState();
    });
}

// A stopped order's unsaved lines and picking list follow it to the server.
void TFrmBatchPicking::StopClick()
{
    once([this] {
        // The tests run from left to right: a refused stop saves nothing, and an accepted one
        // saves only if lines or plans are pending.
        if (wholemix::setState(*CDS_main, wholemix::StateStep::Stop, m_userName)
            && ((CDS_delta->isActive() && CDS_delta->pendingChanges())
                || (PeihuoProductlist->isActive() && PeihuoProductlist->pendingChanges())))
            saveOrder();
        ControlBtnState();
    });
}

void TFrmBatchPicking::ExecuteClick()
{
    once([this] {
        // A successful execution reloads the details from the server; a refused one leaves the
        // window as it is.
        if (wholemix::execute(*CDS_main, m_userName))
            LoadData();
    });
}

// Takes a removed quantity off the variant's picked total: 10 picked lowered by 4 leaves 6. It
// moves the cursor of Cds_Pro1, and with it the warehouse filter, so callers read the values they
// need beforehand. An unknown variant is ignored.
void TFrmBatchPicking::lowerPicked(const QString& product, const QString& colour, const QString& size, double by)
{
    if (!Cds_Pro1->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"), QVariantList{product, colour, size},
                          kv::LocateOption::CaseInsensitive))
        return;
    Cds_Pro1->edit();
    Cds_Pro1->fieldByName(u"Psl").setFloat(Cds_Pro1->fieldByName(u"Psl").asFloat() - by);
    Cds_Pro1->post();
}

// Removes a warehouse from the whole order, not just from the current variant, and gives its
// quantities back to the variants they were picked for.
void TFrmBatchPicking::deleteStoreClick()
{
    if (!editing() || !CDS_DeltaSub1->isActive() || CDS_DeltaSub1->isEmpty()
        || !confirmed(
            QStringLiteral("当前选中仓库将被删除，如果继续它所对应的商品也信息也相应的被删除。请确认是否继续")))
        return;
    // Read before the loop, because lowerPicked can change the filter and so the current warehouse
    // row.
    const QString store = text(*CDS_DeltaSub1, "InStoreCode");
    const kv::Bookmark at = Cds_Pro1->bookmark();
    CDS_delta->disableControls();
    for (CDS_delta->first(); !CDS_delta->eof();) {
        if (text(*CDS_delta, "InStoreCode") != store) {
            CDS_delta->next();
            continue;
        }
        // The quantity is taken off before the line is deleted, as it is read from that line.
        lowerPicked(text(*CDS_delta, "ProductID"), text(*CDS_delta, "SpProperty1"), text(*CDS_delta, "SpProperty2"),
                    CDS_delta->fieldByName(u"SL").asFloat());
        CDS_delta->deleteRecord();
    }
    CDS_delta->enableControls();
    // The displayed warehouse rows are not derived from the lines, so they have to be removed
    // separately.
    deleteWhere(*CDS_DeltaSub1, {{"InStoreCode", store}});
    // Returns to the variant the user was on, which lowerPicked moved away from.
    if (Cds_Pro1->bookmarkValid(at))
        Cds_Pro1->gotoBookmark(at);
    filterStores();
    writeTotals();
}

// Removes one warehouse from one variant. The warehouse row stands for possibly several lines, one
// per fair order: with lines of 2 and 3 it shows 5, both lines go, and the variant's picked total
// falls by 5.
void TFrmBatchPicking::deleteStoreLineClick()
{
    if (!editing() || !CDS_DeltaSub1->isActive() || CDS_DeltaSub1->isEmpty()
        || !confirmed(
            QStringLiteral("当前选中仓库将被删除，如果继续它所对应的商品也信息也相应的被删除。请确认是否继续")))
        return;
    // All values are copied first, since the row they come from is deleted below.
    const QString store = text(*CDS_DeltaSub1, "InStoreCode");
    const QString product = text(*CDS_DeltaSub1, "Productid");
    const QString colour = text(*CDS_DeltaSub1, "spproperty1");
    const QString size = text(*CDS_DeltaSub1, "spproperty2");
    const double sl = CDS_DeltaSub1->fieldByName(u"sl").asFloat();
    deleteWhere(*CDS_delta,
                {{"InStoreCode", store}, {"ProductID", product}, {"SpProperty1", colour}, {"SpProperty2", size}});
    // Deleted before lowerPicked runs, which could refilter the set and leave the cursor on
    // another row.
    CDS_DeltaSub1->deleteRecord();
    lowerPicked(product, colour, size, sl);
    filterStores();
    writeTotals();
}

// Removes a product with all its colours and sizes from the four sets. No picked totals need
// lowering, as the variant rows that hold them disappear as well.
void TFrmBatchPicking::deleteProductClick()
{
    if (!editing() || !Cds_Pro1->isActive() || Cds_Pro1->isEmpty()
        || !confirmed(
            QStringLiteral("当前选中商品将被删除，如果继续它所对应的商品也信息也相应的被删除。请确认是否继续")))
        return;
    const QString product = text(*Cds_Pro1, "ProductID");
    deleteWhere(*CDS_delta, {{"ProductID", product}});
    // The set is closed in an order that has not been loaded yet.
    if (CDS_DeltaSub1->isActive())
        deleteWhere(*CDS_DeltaSub1, {{"Productid", product}});
    // Without this the plans would stay in the picking list, and the server would still have them
    // to allot.
    deleteWhere(*PeihuoProductlist, {{"ProductID", product}});
    deleteWhere(*Cds_Pro1, {{"ProductID", product}});
    Cds_Pro1->first();
    filterStores();
    writeTotals();
}

// Like deleteProductClick, but for one colour and size of the product; its other variants keep
// their lines and plans.
void TFrmBatchPicking::deleteVariantClick()
{
    if (!editing() || !Cds_Pro1->isActive() || Cds_Pro1->isEmpty()
        || !confirmed(
            QStringLiteral("当前选中产品明细将被删除，如果继续它所对应的仓库配货信息也相应的被删除。请确认是否继续")))
        return;
    const QString product = text(*Cds_Pro1, "ProductID");
    const QString colour = text(*Cds_Pro1, "SpProperty1");
    const QString size = text(*Cds_Pro1, "SpProperty2");
    deleteWhere(*CDS_delta, {{"ProductID", product}, {"SpProperty1", colour}, {"SpProperty2", size}});
    if (CDS_DeltaSub1->isActive())
        deleteWhere(*CDS_DeltaSub1, {{"Productid", product}, {"spproperty1", colour}, {"spproperty2", size}});
    deleteWhere(*PeihuoProductlist, {{"ProductID", product}, {"SpProperty1", colour}, {"SpProperty2", size}});
    // The current row is still the chosen variant, because the deletions above work on other sets.
    Cds_Pro1->deleteRecord();
    Cds_Pro1->first();
    filterStores();
    writeTotals();
}

// While editing, the picked quantities of the warehouse row's orders; browsing, its matrix.
void TFrmBatchPicking::storeDoubleClick()
{
    if (!CDS_DeltaSub1->isActive() || CDS_DeltaSub1->isEmpty() || !Cds_Pro1->isActive() || Cds_Pro1->isEmpty())
        return;
    const QString store = text(*CDS_DeltaSub1, "InStoreCode");
    const QString product = text(*Cds_Pro1, "ProductID");
    const QString colour = text(*Cds_Pro1, "SpProperty1");
    const QString size = text(*Cds_Pro1, "SpProperty2");
    if (!editing()) {
        TWM_RouteInputProductDelta dialog;
        dialog.ProductCode = product;
        dialog.StoreCode = store;
        dialog.HeaderSet = CDS_main;
        dialog.LineSet = CDS_delta;
        dialog.FillLineMatrix();
        dialog.showModal();
        return;
    }
    TFrmPickingEdit dialog;
    int held = 0;
    // Tests the current line of CDS_delta, so it has to be called again after each move of that
    // cursor.
    const auto matches = [&] {
        return text(*CDS_delta, "InStoreCode") == store && text(*CDS_delta, "ProductID") == product
               && text(*CDS_delta, "SpProperty1") == colour && text(*CDS_delta, "SpProperty2") == size;
    };
    // Gathers one row per fair order and adds up what this warehouse already holds of the variant.
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next())
        if (matches()) {
            const int sl = static_cast<int>(CDS_delta->fieldByName(u"SL").asFloat());
            dialog.rows.append(
                {text(*CDS_delta, "GLDH"), sl, static_cast<int>(CDS_delta->fieldByName(u"SL1").asFloat())});
            held += sl;
        }
    if (dialog.rows.isEmpty())
        return;
    const int plan = static_cast<int>(Cds_Pro1->fieldByName(u"SL").asFloat());
    const int picked = static_cast<int>(Cds_Pro1->fieldByName(u"Psl").asFloat());
    // What the warehouse may hold at most: the unpicked rest plus its own share. With a plan of
    // 10, 7 picked and 3 of them here, the limit is 10 - 7 + 3 = 6.
    dialog.Maximum = plan - picked + held;
    dialog.setCaption(text(*CDS_DeltaSub1, "InStorename") + QStringLiteral("编辑配货数量"));
    dialog.setDescription(QStringLiteral("商品：%1[%2]  颜色：%3[%4]  尺码：%5[%6]")
                              .arg(product, text(*Cds_Pro1, "ProductName"), colour, text(*Cds_Pro1, "GG1MC"), size,
                                   text(*Cds_Pro1, "GG2MC")));
    dialog.Fill();
    if (dialog.showModal() != kv::mrOk)
        return;
    int total = 0;
    for (const TFrmPickingEdit::Row& r : dialog.rows) {
        total += r.sl;
        // The fair order's number is needed besides the variant, since one warehouse can have
        // several lines for it. Both amounts are recalculated from the unit prices: 3 pieces at 20
        // give 60.
        for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next())
            if (matches() && text(*CDS_delta, "GLDH") == r.gldh) {
                CDS_delta->edit();
                CDS_delta->fieldByName(u"SL").setFloat(r.sl);
                CDS_delta->fieldByName(u"JE").setFloat(CDS_delta->fieldByName(u"DJ").asFloat() * r.sl);
                CDS_delta->fieldByName(u"BZJE").setFloat(CDS_delta->fieldByName(u"BZJ").asFloat() * r.sl);
                CDS_delta->post();
            }
    }
    // The warehouse row shows the sum over the fair orders, so it takes the new total.
    CDS_DeltaSub1->edit();
    CDS_DeltaSub1->fieldByName(u"sl").setFloat(total);
    CDS_DeltaSub1->post();
    Cds_Pro1->edit();
    // The same as the old picked total less the old share plus the new one. In the example above,
    // a new total of 5 gives 10 + 5 - 6 = 9, which is 7 - 3 + 5.
    Cds_Pro1->fieldByName(u"Psl").setFloat(plan + total - dialog.Maximum);
    Cds_Pro1->post();
    writeTotals();
}

void TFrmBatchPicking::btnrefreshClick() { showList(); }

void TFrmBatchPicking::btnLocateClick()
{
    // The search window gets this window's header set, and the form name under which doClose finds
    // it again.
    TWM_RouteSearch& window = OpenWMRouteSearch({QString(), CDS_main, m_kind.formName});
    window.show();
    window.showMaximized();
}

// Unsaved changes in the lines, the plans or the header make the closing depend on the user's
// answer.
bool TFrmBatchPicking::closeQuery() { return ConfirmDiscardEdits({CDS_delta, PeihuoProductlist, CDS_main}); }

void TFrmBatchPicking::doClose(kv::CloseAction& action)
{
    // The search window was given CDS_main, so it is closed before this window goes.
    CloseWMRouteSearchFor(m_kind.formName);
    TTransferForm::doClose(action);
}

KV_REGISTER_CLASS(TFrmBatchPicking)
