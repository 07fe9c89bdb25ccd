/*
 * Edits batch distribution orders: the header sits in CDS_main, its lines in CDS_delta, one line
 * per product, warehouse, colour and size. Moving to an order runs LoadData, which reads the
 * lines, the product list Cds_Pro and the sums cds_Instore_1; showStores then copies the current
 * product's sums into Cds_InStore for the warehouse grid. Quantities come from the colour-by-size
 * dialog of openMatrix, and applyEntries turns them into lines. After a change to the lines,
 * rebuildSums has to run before showStores, because the latter reads what the former wrote. Saving
 * sends CDS_main and CDS_delta; the other sets are working copies for the screen.
 */
#include "WholeMixNotListUnit.h"

#include <cmath>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/SizeMatrixUnit.h"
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

#include "TransferHelpers_p.h"
#include "WMRouteSearchUnit.h"
#include "WM_RouteInputProductDeltaUnit.h"
#include "WholeMixOrder.h"

namespace {

const QString kMixNoticeCaption = QStringLiteral("批量配货订单");
const QString NoProduct = QStringLiteral("增加明细时商品不能为空，请选择要增加的商品！！！");
// The condition 1<>1 matches no row, so this opens Cds_InStore with its columns and nothing in it.
// Its rows are appended later by showStores and addStoreClick.
const QString StoreQuery =
    QStringLiteral("select instorecode,productid,dj,zk,bzj, sl,je, bzje from WholeMixNotListMX where 1<>1");

void inform(const QString& text) { kv::messageDlg(text, kv::MessageKind::Information); }

QString serverDayText() { return ShortDateText(GetServerDate()); }
// Midnight of the server's day, so a new order's DJRQ carries no time of day.
QDateTime serverDay() { return QDateTime(GetServerDate(), QTime(0, 0)); }

// The line of the variant in that warehouse, made current; false when there is none.
bool locateLine(kv::DataSet& lines, const QString& product, const QString& store, const QString& colour,
                const QString& size)
{
    // A scan from the first line on each call, so the cost grows with lines times entered cells.
    // It moves the cursor of the set, and applyEntries depends on that: its edit() and
    // deleteRecord() act on the line found here.
    for (lines.first(); !lines.eof(); lines.next())
        if (text(lines, "ProductID") == product && text(lines, "InStoreCode") == store
            && text(lines, "SpProperty1") == colour && text(lines, "SpProperty2") == size)
            return true;
    // The cursor now stands past the last line, so a caller must append and not edit.
    return false;
}

} // namespace

// The lookups come before buildLayout because the grids show ProductName and InStoreName, which
// the queries behind Cds_Pro and Cds_InStore do not return; these fields exist only as lookups.
// The scroll handler is attached last, when the widgets that LoadData touches have been built.
TFrmWholeMixNot::TFrmWholeMixNot()
    : TTransferForm(
        wholemix::orderKind(QStringLiteral("FrmWholeMixNot"), kMixNoticeCaption, QStringLiteral("006-007-")))
{
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_delta = set("CDS_delta");
    Cds_Pro = set("Cds_Pro");
    cds_Instore_1 = set("cds_Instore_1");
    Cds_InStore = set("Cds_InStore");
    const auto lookup = [this](kv::DataSet* on, const char* name, kv::DataSet* from, const char* key,
                               const char* fromKey, const char* result,
                               const char* label) { addLookup(on, name, from, key, fromKey, result, label); };
    lookup(CDS_main, "QDMC", Route, "QDDM", "QDDM", "QDMC", "渠道名称");
    lookup(CDS_main, "OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName", "发出仓库");
    lookup(CDS_delta, "InStoreName", StorageList, "InStoreCode", "StorageID", "StorageName", "仓库名称");
    lookup(CDS_delta, "ProductName", SpList, "ProductID", "ProductID", "ProductName", "商品名称");
    lookup(CDS_delta, "GG1MC", guige1, "SpProperty1", "GGDM", "GGMC", "颜色");
    lookup(CDS_delta, "GG2MC", guige2, "SpProperty2", "GGDM", "GGMC", "尺码");
    lookup(Cds_Pro, "ProductName", SpList, "productid", "ProductID", "ProductName", "商品名称");
    lookup(Cds_InStore, "InStoreName", StorageList, "instorecode", "StorageID", "StorageName", "仓库名称");
    buildLayout();
    // Scrolling to another order loads its lines. The Browse test keeps this from happening while
    // the header is being inserted or edited, since LoadData starts by emptying the detail sets
    // and would discard lines not yet saved.
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        kv::guard([this] {
            if (CDS_main->state() == kv::DataSetState::Browse)
                LoadData();
        });
    });
}

TFrmWholeMixNot::~TFrmWholeMixNot() = default;

// Builds the header box, the entry row and the two grids, and routes each click to its handler
// through kv::guard. Widgets are only created here; whether they are enabled is decided in
// ControlBtnState.
void TFrmWholeMixNot::buildLayout()
{
    QVBoxLayout* right = buildFrame();
    // After a filter change a different order may be current, so its lines are read again.
    addListFilters([this] { LoadData(); });

    auto* header = new QGroupBox(QStringLiteral("单据信息"), this);
    HeaderGrid grid{new QGridLayout(header), 0};
    const auto place = [&grid](const QString& label, QWidget* editor) { grid.place(label, editor); };
    const auto readOnly = [this, header](const char* name, const char* field) {
        return readOnlyEdit(header, name, field);
    };
    place(QStringLiteral("单据编号"), readOnly("edtDJBH", "DJBH"));
    edtDate = buttonEdit(header, "edtDate");
    place(QStringLiteral("单据日期"), edtDate);
    const auto total = [header](const char* name) { return totalBox(header, name); };
    edtTotalSL = total("edtTotalSL");
    place(QStringLiteral("数量"), edtTotalSL);
    edtTotalJE = total("edtTotalJE");
    place(QStringLiteral("金额"), edtTotalJE);
    edtTotalBZJE = total("edtTotalBZJE");
    place(QStringLiteral("标准金额"), edtTotalBZJE);
    edtChannel = codeBox(header, "edtChannel", "QDDM", "QDMC");
    place(QStringLiteral("渠道"), edtChannel);
    edtOutStore = codeBox(header, "edtOutStore", "OutStoreCode", "OutStoreName");
    place(QStringLiteral("发出仓库"), edtOutStore);
    placePeopleAndStates(grid, header);
    right->addWidget(header);
    kv::connect(edtDate, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { dateClick(); }); });
    kv::connect(edtChannel, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { channelClick(); }); });
    kv::connect(edtOutStore, &kv::ButtonEdit::buttonClicked, this, [this] { kv::guard([this] { outStoreClick(); }); });

    EntryPanel = new QWidget(this);
    EntryPanel->setObjectName(QStringLiteral("EntryPanel"));
    auto* entry = new QHBoxLayout(EntryPanel);
    entry->addWidget(new QLabel(QStringLiteral("商品代码"), EntryPanel));
    edtProduct = new kv::ButtonEdit(EntryPanel);
    edtProduct->setObjectName(QStringLiteral("edtProduct"));
    edtProduct->installEventFilter(this);
    entry->addWidget(edtProduct);
    entry->addWidget(new QLabel(QStringLiteral("数量"), EntryPanel));
    edtSL = new QLineEdit(QStringLiteral("1"), EntryPanel);
    edtSL->setObjectName(QStringLiteral("edtSL"));
    edtSL->installEventFilter(this);
    entry->addWidget(edtSL);
    rbBatch = new QRadioButton(QStringLiteral("批量仓库商品输入"), EntryPanel);
    rbBatch->setObjectName(QStringLiteral("rbBatch"));
    rbSingle = new QRadioButton(QStringLiteral("单个仓库商品输入"), EntryPanel);
    rbSingle->setObjectName(QStringLiteral("rbSingle"));
    rbBatch->setChecked(true);
    entry->addWidget(rbBatch);
    entry->addWidget(rbSingle);
    btnAddStore = new QPushButton(QStringLiteral("增加仓库"), EntryPanel);
    btnAddStore->setObjectName(QStringLiteral("btnAddStore"));
    btnDelStore = new QPushButton(QStringLiteral("删除仓库"), EntryPanel);
    btnDelStore->setObjectName(QStringLiteral("btnDelStore"));
    entry->addWidget(btnAddStore);
    entry->addWidget(btnDelStore);
    entry->addStretch();
    right->addWidget(EntryPanel);
    kv::connect(edtProduct, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { productPickerClick(); }); });
    kv::connect(btnAddStore, &QPushButton::clicked, this, [this] { kv::guard([this] { addStoreClick(); }); });
    kv::connect(btnDelStore, &QPushButton::clicked, this, [this] { kv::guard([this] { delStoreClick(); }); });

    auto* grids = new QHBoxLayout;
    cxGridPro = new kv::DataGrid(QStringLiteral("cxGridPro"), this);
    cxGridPro->setReadOnly(true);
    cxGridPro->setRowSelect(true);
    cxGridPro->addColumn(QStringLiteral("productid"), QStringLiteral("商品代码"), 100);
    cxGridPro->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 140);
    cxGridPro->setDataSet(Cds_Pro);
    // The action is created but not added to the grid. ControlBtnState adds it during editing and
    // removes it afterwards, and with ActionsContextMenu the grid's menu consists of exactly the
    // actions it holds.
    actDeleteProduct = new QAction(QStringLiteral("删行"), cxGridPro);
    actDeleteProduct->setObjectName(QStringLiteral("actDeleteProduct"));
    cxGridPro->setContextMenuPolicy(Qt::ActionsContextMenu);
    kv::connect(actDeleteProduct, &QAction::triggered, this, [this] { kv::guard([this] { deleteProductClick(); }); });
    kv::connect(cxGridPro, &kv::DataGrid::cellClick, this, [this] { kv::guard([this] { productClick(); }); });
    grids->addWidget(cxGridPro, 1);
    cxGridStore = new kv::DataGrid(QStringLiteral("cxGridStore"), this);
    cxGridStore->setReadOnly(true);
    cxGridStore->setRowSelect(true);
    cxGridStore->setFooterRowCount(1);
    const struct {
        const char* field;
        const char* title;
        bool sum;
    } columns[] = {
        {"instorecode", "仓库代码", false},
        {"InStoreName", "仓库名称", false},
        {"sl", "数量", true},
        {"BZJ", "标准价", false},
        {"ZK", "折扣", false},
        {"DJ", "单价", false},
        {"je", "金额", true},
        {"bzje", "标准金额", true},
    };
    // Titles are Chinese literals and need fromUtf8, while the field names are plain ASCII. The
    // columns marked sum get a footer, which adds up the rows of Cds_InStore and therefore covers
    // the product on display; the header boxes cover the whole order.
    for (const auto& c : columns) {
        const int index = cxGridStore->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 80);
        if (c.sum)
            cxGridStore->setFooter(index, kv::FooterKind::Sum, QStringLiteral("0.00"));
    }
    cxGridStore->setDataSet(Cds_InStore);
    kv::connect(cxGridStore, &kv::DataGrid::dblClick, this, [this] { kv::guard([this] { storeDoubleClick(); }); });
    grids->addWidget(cxGridStore, 2);
    right->addLayout(grids, 1);
}

// Enter in the product box or the quantity box runs that box's step, and returning true stops the
// key from being handled further. Key_Enter is the keypad's key, Key_Return the main one. F2
// saves, but only while btnSave is visible and enabled, so the shortcut cannot do what the button
// would refuse. Other events go to the base class.
bool TFrmWholeMixNot::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtProduct) {
                kv::guard([this] { productEnter(); });
                return true;
            }
            if (watched == edtSL) {
                kv::guard([this] { quantityEnter(); });
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && btnSave->isVisible()
        && btnSave->isEnabled()) {
        kv::guard([this] { btnSaveClick(); });
        return true;
    }
    return TTransferForm::eventFilter(watched, event);
}

// Brings the toolbar, panels, code boxes, date and totals in line with the current state of
// CDS_main. Handlers call it at their end, after the data has changed, since it reads the sets and
// does not watch them.
void TFrmWholeMixNot::ControlBtnState()
{
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    const bool edit = editing();
    // The list and the entry row are enabled in turn, never together: the list is locked while an
    // order is being edited, and quantities cannot be entered outside editing.
    ListPanel->setEnabled(!edit);
    EntryPanel->setEnabled(edit);
    enableCodeBoxes(edit);
    if (edit) {
        if (!cxGridPro->actions().contains(actDeleteProduct))
            cxGridPro->addAction(actDeleteProduct);
    } else {
        // This takes the entry out of the context menu without destroying it; the grid is still
        // the action's parent, so it can be added again at the next edit.
        cxGridPro->removeAction(actDeleteProduct);
    }
    const QDateTime date =
        CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJRQ").asDateTime() : QDateTime();
    edtDate->setText(date.isValid() ? ShortDateText(date.date()) : QString());
    writeTotals();
}

void TFrmWholeMixNot::doShow()
{
    if (kv::MainWindow* main = kv::mainWindow())
        main->CurrentCDID = m_kind.menuItem;
    SetLimit();
    showList();
}

// Reopens the order list from the filter's start date, newest first. An order whose stop field is
// null counts as not stopped through isnull(stop,0), so it stays in the list.
void TFrmWholeMixNot::showList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString from = listFrom();
    // The record of which order's lines are loaded is dropped before the list is replaced, as it
    // belongs to the old list.
    m_lineLoad.forget();
    GetBasalData(*CDS_main, QStringLiteral("select  * from WholeMixNotList where isnull(stop,0)<>1 and ")
                                + QStringLiteral(" djrq >='") + from + QStringLiteral("'")
                                + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    // An empty list has no order whose lines could be read, so the detail sets are opened here to
    // give them their columns for a first new order.
    if (CDS_main->isEmpty())
        openStructures();
    rbBatch->setChecked(true);
    ControlBtnState();
}

// Opens the detail sets for their columns alone. The "top 1" queries may bring a row of some
// unrelated order, so emptyDetails has to follow before anything is shown or appended.
void TFrmWholeMixNot::openStructures()
{
    GetBasalData(*cds_Instore_1,
                 QStringLiteral("select * from (select  top 1 instorecode,productid,dj,zk,bzj,convert(numeric(18,2),"
                                "sum(isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert("
                                "numeric(18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX  group by "
                                "instorecode,productid,dj,zk,bzj) a order by instorecode"));
    GetBasalData(*Cds_InStore, StoreQuery);
    GetBasalData(*Cds_Pro, QStringLiteral("select top 1 productid from WholeMixNotListMX group by productid "));
    GetBasalData(*CDS_delta, QStringLiteral("select top 1 * from WholeMixNotListMX  order by id"));
    emptyDetails();
}

// Sets that have not been opened yet are skipped, which lets LoadData call this before the first
// load.
void TFrmWholeMixNot::emptyDetails()
{
    for (kv::DataSet* set : {cds_Instore_1, Cds_InStore, Cds_Pro, CDS_delta})
        if (set->isActive())
            set->emptyDataSet();
}

// Replaces all detail data with that of the current order and then shows its first product.
// Without an order number the detail stays empty and only the buttons are refreshed. Since it
// begins by emptying CDS_delta, it must not run while lines wait to be saved, unless they are
// meant to be dropped as in BtnCancelClick.
void TFrmWholeMixNot::LoadData()
{
    const kv::LineLoad::Ticket ticket = m_lineLoad.begin();
    cxGridPro->setUpdatesEnabled(false);
    cxGridStore->setUpdatesEnabled(false);
    // The guard turns painting of both grids on again at every way out, including the early
    // returns for a missing number and for an overtaken load.
    const auto release = qScopeGuard([this] {
        cxGridPro->setUpdatesEnabled(true);
        cxGridStore->setUpdatesEnabled(true);
    });
    emptyDetails();
    const QString bill = number();
    if (bill.isEmpty()) {
        ControlBtnState();
        return;
    }
    const QString quoted = quotedSql(bill);
    GetBasalData(*cds_Instore_1,
                 QStringLiteral("select * from (select instorecode,productid,dj,zk,bzj,convert(numeric(18,2),sum("
                                "isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert(numeric("
                                "18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX where rtrim(djbh)=")
                     + quoted + QStringLiteral("  group by instorecode,productid,dj,zk,bzj) a order by instorecode"));
    GetBasalData(*Cds_Pro, QStringLiteral("select productid from WholeMixNotListMX where djbh=") + quoted
                               + QStringLiteral(" group by productid"));
    GetBasalData(*Cds_InStore, StoreQuery);
    GetBasalData(*CDS_delta, QStringLiteral("select * from WholeMixNotListMX where djbh=") + quoted
                                 + QStringLiteral("  order by id"));
    // When another load has overtaken this one, stop before recording the order as loaded and
    // before filling the warehouse grid.
    if (ticket.overtaken())
        return;
    m_lineLoad.loaded(ticket, bill);
    Cds_Pro->first();
    // No warehouse rows are kept here: those listed before belong to the previous order.
    showStores(currentProduct(), false);
    ControlBtnState();
}

// The product under the cursor of Cds_Pro, or an empty string when that set is closed or has no
// rows. Callers use the empty string as their test for "no product".
QString TFrmWholeMixNot::currentProduct() const
{
    if (!Cds_Pro->isActive() || Cds_Pro->isEmpty())
        return {};
    return Cds_Pro->fieldByName(u"productid").asString().trimmed();
}

// Recomputes cds_Instore_1 from the lines in memory, giving the same grouping that LoadData's
// query asks of the server: warehouse, product, unit price, discount and standard price. It is
// needed because edited lines are not on the server yet. Two lines of 3 and 2 pieces in one
// warehouse at the same prices become one row of 5; at different prices they remain two rows.
void TFrmWholeMixNot::rebuildSums()
{
    struct Sum {
        QString store, product;
        double dj = 0, zk = 0, bzj = 0, sl = 0, je = 0, bzje = 0;
    };
    QMap<QString, Sum> sums;
    // Closes an edit still open on a line before the cursor is moved, so that the pass works on
    // posted values.
    CDS_delta->checkBrowseMode();
    const kv::Bookmark at = CDS_delta->bookmark();
    CDS_delta->disableControls();
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        const auto n = [this](const char* field) { return CDS_delta->fieldByName(field).asFloat(); };
        const QString key = QStringList{text(*CDS_delta, "InStoreCode"), text(*CDS_delta, "ProductID"),
                                        QString::number(n("DJ")), QString::number(n("ZK")), QString::number(n("BZJ"))}
                                .join(QLatin1Char('\t'));
        Sum& s = sums[key];
        s.store = text(*CDS_delta, "InStoreCode");
        s.product = text(*CDS_delta, "ProductID");
        s.dj = n("DJ");
        s.zk = n("ZK");
        s.bzj = n("BZJ");
        s.sl += n("SL");
        s.je += n("JE");
        s.bzje += n("BZJE");
    }
    // The bookmark puts the cursor back on the line where the caller had it, provided that line
    // still exists.
    if (CDS_delta->bookmarkValid(at))
        CDS_delta->gotoBookmark(at);
    CDS_delta->enableControls();
    cds_Instore_1->emptyDataSet();
    // QMap yields its keys sorted and the warehouse code comes first in the key, so the rows come
    // out by warehouse, as in the query's "order by instorecode". Amounts are added unrounded and
    // rounded once here.
    for (const Sum& s : sums) {
        cds_Instore_1->append();
        cds_Instore_1->fieldByName(u"instorecode").setString(s.store);
        cds_Instore_1->fieldByName(u"productid").setString(s.product);
        cds_Instore_1->fieldByName(u"dj").setFloat(s.dj);
        cds_Instore_1->fieldByName(u"zk").setFloat(s.zk);
        cds_Instore_1->fieldByName(u"bzj").setFloat(s.bzj);
        cds_Instore_1->fieldByName(u"sl").setFloat(TSizeMatrix::round2(s.sl));
        cds_Instore_1->fieldByName(u"je").setFloat(TSizeMatrix::round2(s.je));
        cds_Instore_1->fieldByName(u"bzje").setFloat(TSizeMatrix::round2(s.bzje));
        cds_Instore_1->post();
    }
}

// Refills Cds_InStore with the sums of one product. With keepListed, warehouses already in the
// grid that have no sum for the product come back as rows holding just their code: with A and B
// listed and quantities only in A, A shows its figures and B stays blank, ready for entry. Without
// it such rows disappear. The codes have to be collected before the set is emptied.
void TFrmWholeMixNot::showStores(const QString& product, bool keepListed)
{
    QStringList listed;
    if (keepListed && Cds_InStore->isActive())
        for (Cds_InStore->first(); !Cds_InStore->eof(); Cds_InStore->next())
            if (!listed.contains(text(*Cds_InStore, "instorecode")))
                listed << text(*Cds_InStore, "instorecode");
    Cds_InStore->disableControls();
    const auto resume = qScopeGuard([this] { Cds_InStore->enableControls(); });
    Cds_InStore->emptyDataSet();
    QStringList shown;
    if (!product.isEmpty() && cds_Instore_1->isActive())
        for (cds_Instore_1->first(); !cds_Instore_1->eof(); cds_Instore_1->next()) {
            if (text(*cds_Instore_1, "productid") != product)
                continue;
            Cds_InStore->append();
            // Null values are not copied, so they stay null in the grid's row and do not turn into
            // zeros.
            for (const char* field : {"instorecode", "productid", "bzj", "dj", "zk", "sl", "je", "bzje"})
                if (!cds_Instore_1->fieldByName(field).isNull())
                    Cds_InStore->fieldByName(field).setValue(cds_Instore_1->fieldByName(field).value());
            Cds_InStore->post();
            shown << text(*cds_Instore_1, "instorecode");
        }
    for (const QString& store : listed)
        if (!shown.contains(store)) {
            Cds_InStore->append();
            Cds_InStore->fieldByName(u"instorecode").setString(store);
            Cds_InStore->post();
        }
    Cds_InStore->first();
}

// Adds up CDS_delta and not the warehouse grid, so the totals cover every product of the order.
void TFrmWholeMixNot::writeTotals() { writeSums(*CDS_delta, edtTotalSL, edtTotalJE, edtTotalBZJE); }

// Starts an order with a fresh number, the server's date and the main window's default channel and
// warehouse. The number must be set before any quantity is entered, because applyEntries copies it
// into each line it appends.
void TFrmWholeMixNot::btnNewClick()
{
    once([this] {
        edtProduct->clear();
        if (!CDS_delta->isActive())
            openStructures();
        CDS_main->append();
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("WM")));
        const QDateTime today = serverDay();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        kv::MainWindow* main = kv::mainWindow();
        CDS_main->fieldByName(u"QDDM").setString(main != nullptr ? main->ChannelCode.trimmed() : QString());
        CDS_main->fieldByName(u"ZDR").setString(m_userName);
        for (const char* flag : {"Checked", "Stop", "Executed"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        if (main != nullptr && !main->DefaultStorageCode.trimmed().isEmpty())
            CDS_main->fieldByName(u"OutStoreCode").setString(main->DefaultStorageCode.trimmed());
        // In insert state the scroll handler loads nothing, so the lines of the order shown before
        // are still in the detail sets and have to be cleared here.
        m_lineLoad.forget();
        emptyDetails();
        ControlBtnState();
    });
}

void TFrmWholeMixNot::dateClick()
{
    TSelectDateCon picker;
    picker.SetDate(serverDayText());
    if (picker.showModal() != kv::mrOk)
        return;
    edtDate->setText(picker.GetDate());
    // A valid date combined with an empty time gives midnight, the same form serverDay() uses for
    // a new order.
    if (editing())
        CDS_main->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), {}));
}

void TFrmWholeMixNot::channelClick()
{
    if (!editing())
        return;
    TRouteSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"QDDM").setString(text(*picker.Temp, "QDDM"));
    ControlBtnState();
}

void TFrmWholeMixNot::outStoreClick()
{
    if (!editing())
        return;
    TStorageSel picker;
    // The warehouse goods leave from and those they go to are offered by different filters. One
    // with xzdm 2 appears in both pickers, 1 only here, and 3 only in addStoreClick.
    picker.ExtraCondition = QStringLiteral(" and ((xzdm=1) or (xzdm=2))");
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"OutStoreCode").setString(text(*picker.Temp, "storageID"));
    ControlBtnState();
}

// Lists further warehouses for entry, skipping blank codes and those already in the grid. The new
// rows hold nothing but the code and create no order line; a warehouse becomes part of the order
// when applyEntries writes a quantity for it.
void TFrmWholeMixNot::addStoreClick()
{
    if (!editing())
        return;
    TStorageSel picker;
    picker.ExtraCondition = QStringLiteral(" and ((xzdm=3) or (xzdm=2))");
    picker.SelectMode = QStringLiteral("批量配货单");
    picker.AllowMulti = true;
    if (picker.showModal() != kv::mrOk)
        return;
    QStringList listed;
    for (Cds_InStore->first(); !Cds_InStore->eof(); Cds_InStore->next())
        listed << text(*Cds_InStore, "instorecode");
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        const QString store = text(*picker.Temp, "storageID");
        if (store.isEmpty() || listed.contains(store))
            continue;
        Cds_InStore->append();
        Cds_InStore->fieldByName(u"instorecode").setString(store);
        Cds_InStore->post();
        listed << store;
    }
    edtProduct->setFocus();
}

// Removes the selected warehouse for the current product only; lines of other products in that
// warehouse stay.
void TFrmWholeMixNot::delStoreClick()
{
    if (!editing())
        return;
    if (!confirmed(QStringLiteral("当前选中仓库将被删除，如果继续它所对应的商品也信息也相应的被删除。请确认是否继续")))
        return;
    if (!Cds_InStore->isActive() || Cds_InStore->isEmpty())
        return;
    // Both codes are read before the loop, which needs them unchanged for every line it compares.
    const QString store = text(*Cds_InStore, "instorecode");
    const QString product = currentProduct();
    CDS_delta->disableControls();
    // The cursor is advanced only when nothing was deleted, because deleting brings the following
    // line under the cursor; calling next() as well would skip that line.
    for (CDS_delta->first(); !CDS_delta->eof();) {
        if (text(*CDS_delta, "ProductID") == product && text(*CDS_delta, "InStoreCode") == store)
            CDS_delta->deleteRecord();
        else
            CDS_delta->next();
    }
    CDS_delta->enableControls();
    rebuildSums();
    // This deletes the row selected at the start: rebuildSums rewrites cds_Instore_1 and leaves
    // the cursor of Cds_InStore alone.
    Cds_InStore->deleteRecord();
    writeTotals();
}

void TFrmWholeMixNot::productPickerClick()
{
    TProductSel picker;
    if (picker.showModal() == kv::mrOk)
        edtProduct->setText(text(*picker.Temp, "ProductID").toUpper());
}

// Makes the typed product current, adding it to Cds_Pro if the order lacks it, and moves on to the
// quantity box. The code is replaced by the spelling found in SpList, so input in another letter
// case does not add the product twice. A product added here has no line until quantities are
// confirmed in the matrix.
void TFrmWholeMixNot::productEnter()
{
    ProductCode = edtProduct->text().trimmed();
    if (ProductCode.isEmpty())
        return;
    if (!SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), ProductCode.toUpper(), kv::LocateOption::CaseInsensitive)) {
        inform(QStringLiteral("此商品在本地列表中不存在，请先更新基础信息！！！"));
        return;
    }
    const QString code = text(*SpList, "ProductID");
    edtProduct->setText(code);
    if (Cds_Pro->locate(QStringLiteral("productid"), code, kv::LocateOption::CaseInsensitive)) {
        edtSL->setFocus();
        return;
    }
    if (editing()) {
        Cds_Pro->append();
        Cds_Pro->fieldByName(u"productid").setString(code);
        Cds_Pro->post();
        // An empty product matches no sums, so the warehouses stay listed with their figures
        // blanked, as is right for a product that has no quantities yet.
        showStores(QString(), true);
    }
    edtSL->setFocus();
}

// Opens the matrix after checking that there is a product and at least one warehouse. The product
// is taken from the current row of Cds_Pro, not from the text box. It must be found in SpList,
// because applyEntries reads the standard price there and returns without writing anything when it
// is missing.
void TFrmWholeMixNot::quantityEnter()
{
    if (!editing())
        return;
    if (edtProduct->text().trimmed().isEmpty()) {
        inform(NoProduct);
        return;
    }
    if (!Cds_InStore->isActive() || Cds_InStore->isEmpty()) {
        inform(QStringLiteral("增加明细时仓库不能为空，请选择要增加的仓库！！！"));
        return;
    }
    const QString product = currentProduct();
    if (product.isEmpty() || !SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), product)) {
        inform(QStringLiteral("此商品在本地内存表中不存在,请重新输入！！！"));
        return;
    }
    // An empty warehouse code stands for batch entry. With warehouses A and B listed, 5 in one
    // cell then gives a line of 5 in each, 10 pieces in total.
    openMatrix(product, rbBatch->isChecked() ? QString() : text(*Cds_InStore, "instorecode"));
}

// Outside editing a double click opens the matrix just for viewing; openMatrix writes nothing back
// in that case. During editing it is entry for the one warehouse clicked, whatever the radio
// buttons say.
void TFrmWholeMixNot::storeDoubleClick()
{
    if (!editing()) {
        if (Cds_InStore->isActive() && !Cds_InStore->isEmpty() && !currentProduct().isEmpty())
            openMatrix(currentProduct(), text(*Cds_InStore, "instorecode"));
        return;
    }
    if (currentProduct().isEmpty()) {
        inform(NoProduct);
        return;
    }
    if (!Cds_InStore->isActive() || Cds_InStore->isEmpty()) {
        inform(QStringLiteral("增加明细时仓库列表不能为空，请选择要增加的仓库！！！"));
        return;
    }
    openMatrix(currentProduct(), text(*Cds_InStore, "instorecode"));
}

// Runs the dialog and passes its confirmed cells to applyEntries. The dialog's fields must be set
// before FillLineMatrix, which builds the matrix for them. Nothing is written unless the dialog
// was confirmed and the header is being edited.
void TFrmWholeMixNot::openMatrix(const QString& product, const QString& store)
{
    TWM_RouteInputProductDelta dialog;
    dialog.ProductCode = product;
    dialog.StoreCode = store;
    dialog.HeaderSet = CDS_main;
    dialog.LineSet = CDS_delta;
    dialog.FillLineMatrix();
    if (dialog.showModal() != kv::mrOk || !editing())
        return;
    QStringList stores;
    if (!store.isEmpty()) {
        stores << store;
    } else {
        // The codes are copied out first because applyEntries refills Cds_InStore through
        // showStores. Duplicates are dropped, since a warehouse with two prices for the product
        // takes up two rows.
        for (Cds_InStore->first(); !Cds_InStore->eof(); Cds_InStore->next())
            if (!stores.contains(text(*Cds_InStore, "instorecode")))
                stores << text(*Cds_InStore, "instorecode");
    }
    QList<QStringList> entries;
    for (const TWM_RouteInputProductDelta::Entry& e : dialog.entries())
        entries.append({e.colour, e.size, e.text});
    applyEntries(product, stores, entries);
}

// A filled cell adds or replaces the variant's line in each warehouse, priced by the product's
// standard price and the warehouse's discount; an emptied one deletes it.
void TFrmWholeMixNot::applyEntries(const QString& product, const QStringList& stores, const QList<QStringList>& entries)
{
    if (!SpList->locate(QStringLiteral("ProductID"), product))
        return;
    const double bzj = SpList->fieldByName(u"OutPrice1").asFloat();
    CDS_delta->disableControls();
    const auto resume = qScopeGuard([this] { CDS_delta->enableControls(); });
    for (const QString& store : stores) {
        // Without a usable discount, that is when the warehouse is not found or its ZK is null or
        // blank, goods go at the full standard price.
        double zk = 1;
        if (StorageList->isActive() && StorageList->locate(QStringLiteral("StorageID"), store)
            && !StorageList->fieldByName(u"ZK").isNull()
            && !StorageList->fieldByName(u"ZK").asString().trimmed().isEmpty())
            zk = StorageList->fieldByName(u"ZK").asFloat();
        // The unit price is rounded before it is multiplied, so that JE equals the price shown
        // times the quantity. A standard price of 99.99 at 0.85 gives 84.9915, stored as 84.99;
        // 100 pieces then cost 8499.00 and not 8499.15.
        const double dj = TSizeMatrix::round2(bzj * zk);
        for (const QStringList& e : entries) {
            const QString& colour = e.at(0);
            const QString& size = e.at(1);
            const QString& entered = e.at(2);
            const bool found = locateLine(*CDS_delta, product, store, colour, size);
            if (entered.isEmpty()) {
                if (found)
                    CDS_delta->deleteRecord();
                continue;
            }
            const int sl = entered.toInt();
            if (found) {
                // An existing line keeps its key fields; its quantity is replaced, not added to,
                // and its prices are set anew from the current standard price and discount.
                CDS_delta->edit();
            } else {
                CDS_delta->append();
                CDS_delta->fieldByName(u"DJBH").setString(number());
                CDS_delta->fieldByName(u"ProductID").setString(product);
                CDS_delta->fieldByName(u"InStoreCode").setString(store);
                CDS_delta->fieldByName(u"SpProperty1").setString(colour);
                CDS_delta->fieldByName(u"SpProperty2").setString(size);
            }
            CDS_delta->fieldByName(u"SL").setFloat(sl);
            CDS_delta->fieldByName(u"BZJ").setFloat(bzj);
            CDS_delta->fieldByName(u"ZK").setFloat(zk);
            CDS_delta->fieldByName(u"DJ").setFloat(dj);
            CDS_delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(dj * sl));
            CDS_delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(bzj * sl));
            CDS_delta->post();
        }
    }
    rebuildSums();
    // Warehouses that received no quantity stay listed, so entry for them can go on.
    showStores(product, true);
    writeTotals();
}

void TFrmWholeMixNot::productClick()
{
    const QString product = currentProduct();
    if (product.isEmpty())
        return;
    edtProduct->setText(product);
    showStores(product, false);
}

// Drops the product with its lines in all warehouses of the order.
void TFrmWholeMixNot::deleteProductClick()
{
    if (!editing())
        return;
    const QString product = currentProduct();
    if (product.isEmpty())
        return;
    CDS_delta->disableControls();
    for (CDS_delta->first(); !CDS_delta->eof();) {
        if (text(*CDS_delta, "ProductID") == product)
            CDS_delta->deleteRecord();
        else
            CDS_delta->next();
    }
    CDS_delta->enableControls();
    Cds_Pro->deleteRecord();
    rebuildSums();
    // After the deletion another product may be current, or none, so currentProduct() is asked
    // again. With none left the warehouse grid becomes empty.
    showStores(currentProduct(), false);
    writeTotals();
}

// The header's change log, then the lines'; each merged only after the server took it. What the
// server refused stays pending and the order stays in edit for the next save.
bool TFrmWholeMixNot::saveOrder()
{
    if (headerText("QDDM").isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择渠道！"), kv::MessageKind::Error, kv::MessageButtons::Ok);
        return false;
    }
    if (headerText("OutStoreCode").isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择发出仓库！"), kv::MessageKind::Error, kv::MessageButtons::Ok);
        return false;
    }
    // The totals are computed from the lines first, because the header takes its SL, JE and BZJE
    // from these boxes. An empty box leaves its header field as it was.
    writeTotals();
    if (!editing())
        CDS_main->edit();
    // Read as a double first, because text such as "12.00" would not convert with toInt(); the
    // cast then drops the decimals.
    if (!edtTotalSL->text().trimmed().isEmpty())
        CDS_main->fieldByName(u"SL").setInteger(static_cast<int>(edtTotalSL->text().trimmed().toDouble()));
    if (!edtTotalJE->text().trimmed().isEmpty())
        CDS_main->fieldByName(u"JE").setFloat(edtTotalJE->text().trimmed().toDouble());
    if (!edtTotalBZJE->text().trimmed().isEmpty())
        CDS_main->fieldByName(u"BZJE").setFloat(edtTotalBZJE->text().trimmed().toDouble());
    CDS_main->post();
    // Closes a line edit that is still open, so that it is part of the change log sent below.
    CDS_delta->checkBrowseMode();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    if (!sendLog(
            *CDS_main,
            [](const QByteArray& log) {
                return CallApplyUpdateMaster(log, QStringLiteral("WholeMixNotList"), QStringLiteral("djbh"),
                                             QStringLiteral("djbh"), QString(), QString());
            },
            QStringLiteral("单据数据保存失败！")))
        return false;
    return sendLog(
        *CDS_delta,
        [](const QByteArray& log) {
            return CallApplyUpdateDelta(log, QStringLiteral("WholeMixNotListMX"), QStringLiteral("djbh"),
                                        QStringLiteral("ProductID"), QStringLiteral("InStoreCode"),
                                        QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"), QString());
        },
        QStringLiteral("明细表保存失败！"));
}

void TFrmWholeMixNot::btnSaveClick()
{
    once([this] {
        // There may be something to save outside editing too: changes the server refused earlier
        // are still pending, so pressing save again sends them.
        if (!editing() && !CDS_main->pendingChanges() && !(CDS_delta->isActive() && CDS_delta->pendingChanges()))
            return;
        if (!saveOrder())
            return;
        // Reads the lines back, so that the sums and the product list come from what the server
        // now holds.
        LoadData();
        ControlBtnState();
    });
}

// The reload is needed because Cds_Pro, Cds_InStore and cds_Instore_1 are not passed to
// cancelDocument and would still show products and warehouses added during the edit. When
// cancelDocument returns false, everything is left as it is.
void TFrmWholeMixNot::BtnCancelClick()
{
    if (!cancelDocument({CDS_delta}))
        return;
    LoadData();
    ControlBtnState();
}

// After a successful deletion the detail sets still hold the deleted order's lines, so they are
// loaded again for whatever order is current now.
void TFrmWholeMixNot::btnDeleteClick()
{
    once([this] {
        if (wholemix::deleteOrder(*CDS_main))
            LoadData();
        ControlBtnState();
    });
}

// A row that took its state may have left a filtered list.
void TFrmWholeMixNot::afterState()
{
    if (CDS_main->filtered())
        LoadData();
}

void TFrmWholeMixNot::confirmClick()
{
    once([this] {
        if (wholemix::setState(*CDS_main, wholemix::StateStep::Check, m_userName))
            afterState();
        ControlBtnState();
    });
}

void TFrmWholeMixNot::StopClick()
{
    once([this] {
        if (wholemix::setState(*CDS_main, wholemix::StateStep::Stop, m_userName)) {
            afterState();
            if (CDS_delta->isActive() && CDS_delta->pendingChanges())
                saveOrder();
        }
        ControlBtnState();
    });
}

void TFrmWholeMixNot::ExecuteClick()
{
    once([this] {
        if (wholemix::execute(*CDS_main, m_userName))
            afterState();
        ControlBtnState();
    });
}

// The number is taken before showList, which replaces the rows of CDS_main and with them the
// current position. An order that was stopped or lies before the start date is no longer listed,
// and the attempt to find it again then has no effect.
void TFrmWholeMixNot::btnrefreshClick()
{
    const QString bill = number();
    showList();
    if (!bill.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), bill);
}

// Both sets are named because either can hold unsaved work: lines may be pending when the header
// is not.
bool TFrmWholeMixNot::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

// The search window is given CDS_main, the set of this form, and is shown without blocking. It
// therefore has to be closed with the form, which doClose does by the form name passed here.
void TFrmWholeMixNot::btnLocateClick()
{
    TWM_RouteSearch& window = OpenWMRouteSearch({QString(), CDS_main, m_kind.formName});
    window.show();
    window.showMaximized();
}

void TFrmWholeMixNot::doClose(kv::CloseAction& action)
{
    // This comes before the base class closes the form, while the CDS_main that the search window
    // was given still exists.
    CloseWMRouteSearchFor(m_kind.formName);
    TTransferForm::doClose(action);
}

KV_REGISTER_CLASS(TFrmWholeMixNot)
