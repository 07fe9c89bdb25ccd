// The batch transfer form's line entry: product lines by code through the product selection or by
// scan, the receiving warehouses of a product line (added, deleted, copied and pasted), "删行", and
// the hand-over of a product line and receiving warehouse to the out-store dialog.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "MusterFreightLines.h"
#include "TransferHelpers_p.h"
#include "UOutStoreMusterFreight.h"
#include "UProductSelect.h"
#include "WholeMusterFreightUnit.h"

using musterfreight::deleteRows;
using musterfreight::locateRow;

namespace {

void inform(const QString& message) { kv::messageDlg(message, kv::MessageKind::Information, kv::MessageButtons::Ok); }

// Null, closed and rowless sets count alike, so a false result means there is a current row to
// read from.
bool empty(const kv::DataSet* set) { return set == nullptr || !set->isActive() || set->isEmpty(); }

// The key columns' colours of the entry grids and the other cells striped by row.
void stripe(kv::DataGrid* grid, const QStringList& keyFields)
{
    // The key colour is tested first and therefore covers the striping. Rows count from 0, so the
    // second, fourth and following even-placed rows are tinted.
    grid->setOnCellParams([grid, keyFields](int row, int column, kv::GridCellParams& params) {
        if (keyFields.contains(grid->column(column).fieldName, Qt::CaseInsensitive))
            params.background = QColor(209, 231, 126);
        else if (row % 2 == 1)
            params.background = QColor(255, 251, 240);
    });
}

} // namespace

void TFrmWholeMusterFreight::buildEntry(QVBoxLayout* right)
{
    EntryPanel = new QWidget(this);
    EntryPanel->setObjectName(QStringLiteral("EntryPanel"));
    auto* row = new QHBoxLayout(EntryPanel);
    row->setContentsMargins(0, 0, 0, 0);
    RadioButton5 = new QRadioButton(QStringLiteral("商品"), EntryPanel);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    RadioButton5->setChecked(true);
    row->addWidget(RadioButton5);
    cxButtonEdit1 = new kv::ButtonEdit(EntryPanel);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit1->installEventFilter(this);
    row->addWidget(cxButtonEdit1);
    RadioButton6 = new QRadioButton(QStringLiteral("条码"), EntryPanel);
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    row->addWidget(RadioButton6);
    edttm = new QLineEdit(EntryPanel);
    edttm->setObjectName(QStringLiteral("edttm"));
    // Disabled by hand to match the checked 商品 button: that button was checked before its toggled
    // handler is connected further down, so the handler does not run for the initial state.
    edttm->setEnabled(false);
    edttm->installEventFilter(this);
    row->addWidget(edttm);
    const auto button = [this, row](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), EntryPanel);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", "新增仓库");
    SpeedButton2 = button("SpeedButton2", "删除仓库");
    SpeedButton4 = button("SpeedButton4", "复制全仓");
    SpeedButton3 = button("SpeedButton3", "粘贴");
    SpeedButton5 = button("SpeedButton5", "调货");
    row->addStretch();
    right->addWidget(EntryPanel);

    // Each click runs its handler inside kv::guard, so the handlers need no error handling of
    // their own at this level.
    const auto onClick = [this](QPushButton* b, void (TFrmWholeMusterFreight::*handler)()) {
        kv::connect(b, &QPushButton::clicked, this,
                    [this, handler] { kv::guard([this, handler] { (this->*handler)(); }); });
    };
    onClick(SpeedButton1, &TFrmWholeMusterFreight::SpeedButton1Click);
    onClick(SpeedButton2, &TFrmWholeMusterFreight::SpeedButton2Click);
    onClick(SpeedButton4, &TFrmWholeMusterFreight::SpeedButton4Click);
    onClick(SpeedButton3, &TFrmWholeMusterFreight::SpeedButton3Click);
    onClick(SpeedButton5, &TFrmWholeMusterFreight::SpeedButton5Click);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });
    // 商品 and 条码: only the chosen mode's box takes input.
    kv::connect(RadioButton5, &QRadioButton::toggled, this, [this](bool product) {
        // One connection serves both modes, because radio buttons under the same parent exclude
        // each other: checking 条码 unchecks 商品 and arrives here with false.
        cxButtonEdit1->setEnabled(product);
        edttm->setEnabled(!product);
    });
    // The two actions share a caption but serve different grids. They are only created here;
    // enableEntry attaches them.
    N1 = new QAction(QStringLiteral("删行"), this);
    N1->setObjectName(QStringLiteral("N1"));
    MenuItem1 = new QAction(QStringLiteral("删行"), this);
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    kv::connect(N1, &QAction::triggered, this, [this] { kv::guard([this] { N1Click(); }); });
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { kv::guard([this] { MenuItem1Click(); }); });
}

// Needs the three grids to exist already, so it is called after they are built.
void TFrmWholeMusterFreight::hookEntryGrids()
{
    stripe(cxGridPro, {QStringLiteral("productid"), QStringLiteral("productName"), QStringLiteral("productsave")});
    stripe(cxGridStore, {QStringLiteral("instoresave")});
    // With this policy the context menu is the grid's own action list, so enableEntry controls the
    // menu by adding and removing actions.
    for (kv::DataGrid* grid : {cxGridPro, cxGridOut})
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    kv::connect(cxGridPro, &kv::DataGrid::dblClick, this, [this] { kv::guard([this] { DBGridEh4DblClick(); }); });
    kv::connect(cxGridStore, &kv::DataGrid::dblClick, this, [this] {
        if (editing())
            kv::guard([this] { SpeedButton5Click(); });
    });
}

// Can be called again with the same value: an attached action is not added twice, and removing one
// that is not attached does nothing.
void TFrmWholeMusterFreight::enableEntry(bool edit)
{
    EntryPanel->setEnabled(edit);
    for (auto [grid, action] : {std::pair{cxGridPro, N1}, std::pair{cxGridOut, MenuItem1}}) {
        if (edit && !grid->actions().contains(action))
            grid->addAction(action);
        else if (!edit)
            grid->removeAction(action);
    }
}

bool TFrmWholeMusterFreight::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == cxButtonEdit1 || watched == edttm)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == cxButtonEdit1)
                kv::guard([this] { cxButtonEdit1KeyDown(); });
            else
                kv::guard([this] { edttmKeyPress(); });
            // The key is consumed, so Enter goes neither to the edit box nor to a default button
            // after the entry has been handled.
            return true;
        }
    }
    return TTransferForm::eventFilter(watched, event);
}

void TFrmWholeMusterFreight::rebuildViews()
{
    // Without product lines there is no current line to show warehouses for, so both dependent
    // views are emptied; the active test avoids emptying a set that has not been opened.
    if (empty(cds_Instore_1)) {
        for (kv::DataSet* view : {Cds_InStore, cds_CurrOutSt})
            if (view->isActive())
                view->emptyDataSet();
        return;
    }
    showStores();
}

// Opens the matrix dialog on this form's own sets, not on copies, so the sets need putting back in
// order however the dialog ends. True only after OK.
bool TFrmWholeMusterFreight::selectProduct(const QString& code)
{
    if (!editing())
        return false;
    TFrmProductSelect dialog;
    dialog.ProductCode = code;
    dialog.ProductLines = cds_Instore_1;
    dialog.InLines = Cds_Inst;
    dialog.OutLines = CDS_delta;
    m_loading = true;
    cxGridPro->setUpdatesEnabled(false);
    // Runs on cancel, on OK and on an exception. Filters are lifted from all three sets before the
    // views are rebuilt and the totals written. The rebuild has its own kv::guard because an
    // exception leaving a scope guard's destructor would end the program.
    const auto resume = qScopeGuard([this] {
        m_loading = false;
        cxGridPro->setUpdatesEnabled(true);
        for (kv::DataSet* set : {Cds_Inst, CDS_delta, cds_Instore_1})
            set->setFiltered(false);
        kv::guard([this] { rebuildViews(); });
        writeTotals();
    });
    dialog.LoadDeltaData();
    if (dialog.showModal() != kv::mrOk)
        return false;
    m_loading = true;
    // Done before the scope guard runs, so the rebuilt views start from the product just entered.
    locateRow(*cds_Instore_1, {{"productid", code.trimmed()}});
    return true;
}

// Enter in the product code box: a product of the cached product table opens its matrix.
void TFrmWholeMusterFreight::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed();
    // m_entering is shared with the double click on the product grid, so a second Enter or double
    // click cannot open another matrix while one is being handled.
    if (code.isEmpty() || m_entering || !editing())
        return;
    m_entering = true;
    const auto done = qScopeGuard([this] { m_entering = false; });
    m_productCode = code;
    // A product table that is not open is reported like an unknown code, since neither can confirm
    // the product.
    if (!SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), code.toUpper(), kv::LocateOption::CaseInsensitive)) {
        inform(QStringLiteral("此商品在本地列表中不存在，请先更新基础信息！！！"));
        return;
    }
    // The box is cleared after OK only; a cancelled code stays there to be corrected or entered
    // again.
    if (selectProduct(code))
        cxButtonEdit1->clear();
}

void TFrmWholeMusterFreight::cxButtonEdit1PropertiesButtonClick()
{
    TProductSel picker;
    // The choice only fills the box; Enter in the box is what looks the product up and opens its
    // matrix.
    if (picker.showModal() == kv::mrOk)
        cxButtonEdit1->setText(text(*picker.Temp, "ProductID").toUpper());
}

void TFrmWholeMusterFreight::DBGridEh4DblClick()
{
    if (!editing() || empty(cds_Instore_1) || m_entering)
        return;
    m_entering = true;
    const auto done = qScopeGuard([this] { m_entering = false; });
    // Reopens the matrix for the whole product of the current line, not for its one colour and
    // size.
    selectProduct(text(*cds_Instore_1, "productid"));
}

// A scanned variant the server knows becomes a product line numbered in its product's block; it
// adds no receiving warehouse and no quantity.
void TFrmWholeMusterFreight::edttmKeyPress()
{
    if (!editing() || empty(BarCode))
        return;
    ScannedVariant variant;
    // The text is taken and the box cleared before anything is tested, so the next scan starts in
    // an empty box even when this one is refused.
    const QString code = edttm->text();
    edttm->clear();
    if (!SplitScan(*BarCode, code, variant))
        return;
    const QString product = variant.product.trimmed();
    const QString colour = variant.colour.trimmed();
    const QString size = variant.size.trimmed();
    if (!CallCheckStandard(product, colour, size)) {
        inform(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    // With a filter on, locateRow could miss an existing line and the same product, colour and
    // size would be appended twice.
    cds_Instore_1->setFiltered(false);
    if (locateRow(*cds_Instore_1, {{"productid", product}, {"spproperty1", colour}, {"spproperty2", size}})) {
        inform(QStringLiteral("此条码已经存在，请重新输入！！！"));
        return;
    }
    {
        m_loading = true;
        const auto resume = qScopeGuard([this] { m_loading = false; });
        // Read before the append, while the set does not yet hold the new row; a base of 40 gives
        // the new line spxh 41.
        const int base = LineNumberBase(*cds_Instore_1, product);
        cds_Instore_1->append();
        cds_Instore_1->fieldByName(u"spxh").setInteger(base + 1);
        cds_Instore_1->fieldByName(u"productid").setString(product);
        cds_Instore_1->fieldByName(u"spproperty1").setString(colour);
        cds_Instore_1->fieldByName(u"spproperty2").setString(size);
        // "0" says that the line has no receiving warehouse yet; setProductSave raises it to "1"
        // when warehouses are added.
        cds_Instore_1->fieldByName(u"productsave").setString(QStringLiteral("0"));
        cds_Instore_1->post();
    }
    CDS_delta->setFiltered(false);
    rebuildViews();
}

// Acts on the current product line, so callers must be on the right row. An unchanged value is not
// written, which avoids a needless edit of the row, and m_loading is held while the row is posted.
void TFrmWholeMusterFreight::setProductSave(const QString& value)
{
    if (empty(cds_Instore_1) || text(*cds_Instore_1, "productsave") == value)
        return;
    m_loading = true;
    const auto resume = qScopeGuard([this] { m_loading = false; });
    cds_Instore_1->edit();
    cds_Instore_1->fieldByName(u"productsave").setString(value);
    cds_Instore_1->post();
}

// Writes one warehouse twice: to Cds_InStore, the list shown for the current product line, and to
// Cds_Inst, the document's transfer-in rows. Both get the same number and discount. A blank code
// or a warehouse already in the list returns false and changes nothing. The caller must be editing
// and on a product line, since the product, colour, size and spxh are copied from it.
bool TFrmWholeMusterFreight::addInStore(const QString& code, const QVariant& zk)
{
    const QString store = code.trimmed();
    if (store.isEmpty() || locateRow(*Cds_InStore, {{"instorecode", store}}))
        return false;
    // A missing, null or blank discount means 1.0, no reduction; "0.85" is used as 0.85, and a
    // stored 0 stays 0.
    const bool blankZk = !zk.isValid() || zk.isNull() || zk.toString().trimmed().isEmpty();
    const double discount = blankZk ? 1.0 : zk.toDouble();
    // Taken once before the append and used for both rows: SpeedButton2Click later finds the
    // transfer-in row by spxh and this number, so they must not differ.
    const int xh = musterfreight::nextInStoreNo(*Cds_InStore);
    // The cascade is off while the list row is appended and posted, and the scope guard turns it
    // on again even when a field assignment or the post throws.
    m_storeCascade = false;
    const auto resume = qScopeGuard([this] { m_storeCascade = true; });
    Cds_InStore->append();
    Cds_InStore->fieldByName(u"instorexh").setInteger(xh);
    Cds_InStore->fieldByName(u"instorecode").setString(store);
    Cds_InStore->fieldByName(u"zk").setFloat(discount);
    Cds_InStore->fieldByName(u"instoresave").setString(QStringLiteral("0"));
    for (const char* field : {"productid", "spproperty1", "spproperty2"})
        Cds_InStore->fieldByName(field).setString(text(*cds_Instore_1, field));
    Cds_InStore->post();
    Cds_Inst->setFiltered(false);
    Cds_Inst->append();
    Cds_Inst->fieldByName(u"djbh").setString(number());
    Cds_Inst->fieldByName(u"spxh").setInteger(cds_Instore_1->fieldByName(u"spxh").asInteger());
    for (const char* field : {"productid", "spproperty1", "spproperty2"})
        Cds_Inst->fieldByName(field).setString(text(*cds_Instore_1, field));
    Cds_Inst->fieldByName(u"zk").setFloat(discount);
    Cds_Inst->fieldByName(u"InstoreXh").setInteger(xh);
    Cds_Inst->fieldByName(u"InStoreCode").setString(store);
    Cds_Inst->fieldByName(u"InStoresave").setString(QStringLiteral("0"));
    Cds_Inst->fieldByName(u"productsave").setString(QStringLiteral("1"));
    Cds_Inst->post();
    return true;
}

// 新增仓库: the ticked warehouses not yet listed become receiving warehouses of the product line.
void TFrmWholeMusterFreight::SpeedButton1Click()
{
    if (!editing())
        return;
    if (empty(cds_Instore_1)) {
        inform(QStringLiteral("请先输入要调货的商品！！！"));
        return;
    }
    TStorageSel picker;
    picker.SelectMode = QStringLiteral("批量调货单");
    picker.AllowMulti = true;
    if (picker.showModal() != kv::mrOk)
        return;
    bool added = false;
    // The picker's list may lack this column; the field is then invalid and the cached warehouses
    // supply the discount. When valid, it is read anew for each row the loop stands on.
    const kv::Field pickedZk = picker.Temp->findField("zk");
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        const QString store = text(*picker.Temp, "storageID");
        // The warehouse's discount, from the cached warehouses when the picker's list lacks it.
        const QVariant zk = pickedZk.isValid() ? pickedZk.value()
                            : StorageList->isActive()
                                ? StorageList->lookup(QStringLiteral("StorageID"), {store}, QStringLiteral("ZK"))
                                : QVariant();
        // The call stands left of ||, so it runs for every picked row; the other way round, the
        // loop would stop adding after the first success.
        added = addInStore(store, zk) || added;
    }
    // When all picked warehouses were already listed, the line's mark is left alone.
    if (added)
        setProductSave(QStringLiteral("1"));
    cxButtonEdit1->setFocus();
    showOut();
}

// 删除仓库: the receiving warehouse with its transfer-in row and its transfer-out rows.
void TFrmWholeMusterFreight::SpeedButton2Click()
{
    if (!editing()
        || !confirmed(
            QStringLiteral("当前选中调入仓将被删除，如果继续，当前调入仓对应的调入信息、调出信息将会全部被删除。请"
                           "确认是否继续")))
        return;
    if (empty(Cds_InStore) || empty(cds_Instore_1))
        return;
    // The keys are copied first, because the deletions below take rows out of the sets that these
    // values select.
    const QString product = text(*cds_Instore_1, "productid");
    const QString colour = text(*cds_Instore_1, "spproperty1");
    const QString size = text(*cds_Instore_1, "spproperty2");
    const QString store = text(*Cds_InStore, "instorecode");
    // The transfer-in row is found by its line and warehouse numbers, the transfer-out rows by
    // product, colour, size and warehouse code. Both go before the list row, whose current record
    // supplies the keys.
    deleteRows(*Cds_Inst, {{"spxh", text(*cds_Instore_1, "spxh")}, {"instorexh", text(*Cds_InStore, "instorexh")}});
    deleteRows(*CDS_delta,
               {{"productid", product}, {"spproperty1", colour}, {"spproperty2", size}, {"instoreCode", store}});
    m_storeCascade = false;
    Cds_InStore->deleteRecord();
    m_storeCascade = true;
    // With three warehouses the mark stays "1" for the first two deletions and becomes "0" with
    // the third.
    if (Cds_InStore->isEmpty())
        setProductSave(QStringLiteral("0"));
    showOut();
    writeTotals();
}

// 复制全仓: the product line's receiving warehouses into the buffer, which lives with the form.
void TFrmWholeMusterFreight::SpeedButton4Click()
{
    if (!Cds_InStore->isActive())
        return;
    // The fields are defined on the first copy only; later copies reuse the open buffer, so its
    // contents can be pasted into another product line.
    if (!cds_InstoreCopy->isActive()) {
        cds_InstoreCopy->addDataField(QStringLiteral("InstoreXH"), kv::FieldType::Int32);
        cds_InstoreCopy->addDataField(QStringLiteral("InStoreCode"), kv::FieldType::String, 20);
        cds_InstoreCopy->addDataField(QStringLiteral("ZK"), kv::FieldType::Float);
        cds_InstoreCopy->addDataField(QStringLiteral("InstoreSave"), kv::FieldType::String, 1);
        cds_InstoreCopy->createDataSet();
    }
    // Each copy replaces the previous one. Copying an empty list leaves an empty buffer, and
    // pasting then does nothing.
    cds_InstoreCopy->emptyDataSet();
    // Rows are read by index, so the current row of Cds_InStore does not move while copying.
    for (int row = 0; row < Cds_InStore->recordCount(); ++row) {
        cds_InstoreCopy->append();
        for (const char* field : {"InstoreXH", "InStoreCode", "ZK", "InstoreSave"})
            cds_InstoreCopy->fieldByName(field).setValue(
                Cds_InStore->valueAt(row, Cds_InStore->fieldByName(field).index()));
        cds_InstoreCopy->post();
    }
}

// 粘贴: the buffered warehouses the product line lacks, without transfer-out rows.
void TFrmWholeMusterFreight::SpeedButton3Click()
{
    if (!editing() || empty(cds_Instore_1) || empty(cds_InstoreCopy))
        return;
    setProductSave(QStringLiteral("1"));
    // Only the code and discount are taken from the buffer; addInStore assigns a new number and
    // the mark "0". With warehouses 101 and 102 buffered and 101 already listed, only 102 is
    // added.
    for (cds_InstoreCopy->first(); !cds_InstoreCopy->eof(); cds_InstoreCopy->next())
        addInStore(text(*cds_InstoreCopy, "InStoreCode"), cds_InstoreCopy->fieldByName(u"ZK").value());
    showOut();
}

// "删行" of the product lines: the line with its transfer-in and transfer-out rows.
void TFrmWholeMusterFreight::N1Click()
{
    if (!editing() || empty(cds_Instore_1))
        return;
    // Copied before the deletions, because the line that supplies them is deleted last, after its
    // dependent rows.
    const QString product = text(*cds_Instore_1, "productid");
    const QString colour = text(*cds_Instore_1, "spproperty1");
    const QString size = text(*cds_Instore_1, "spproperty2");
    deleteRows(*Cds_Inst, {{"ProductID", product}, {"Spproperty1", colour}, {"Spproperty2", size}});
    deleteRows(*CDS_delta, {{"productid", product}, {"spproperty1", colour}, {"spproperty2", size}});
    // m_loading is held over the deletion, which moves the current row; rebuildViews below then
    // fills the views for the line that became current, or empties them when none is left.
    m_loading = true;
    cds_Instore_1->deleteRecord();
    m_loading = false;
    rebuildViews();
    writeTotals();
}

// "删行" of the transfer-out rows: the row of the document by its key; the receiving warehouse's
// InstoreSave stays.
void TFrmWholeMusterFreight::MenuItem1Click()
{
    if (!editing() || empty(cds_CurrOutSt))
        return;
    // The document's row goes first, since the shown row supplies its six key values. The shown
    // row is then deleted separately, so the view needs no rebuild.
    deleteRows(*CDS_delta, {{"djbh", text(*cds_CurrOutSt, "djbh")},
                            {"InStoreCode", text(*cds_CurrOutSt, "InStoreCode")},
                            {"OutStoreCode", text(*cds_CurrOutSt, "OutStoreCode")},
                            {"ProductID", text(*cds_CurrOutSt, "ProductID")},
                            {"SpProperty1", text(*cds_CurrOutSt, "SpProperty1")},
                            {"SpProperty2", text(*cds_CurrOutSt, "SpProperty2")}});
    cds_CurrOutSt->deleteRecord();
    writeTotals();
}

// 调货: the current product line and receiving warehouse handed to the out-store dialog, one at a
// time; a failure while it is prepared leaves this form's sets as they were and shows no dialog.
void TFrmWholeMusterFreight::SpeedButton5Click()
{
    if (!editing() || empty(cds_Instore_1) || empty(Cds_InStore))
        return;
    // Runs when the dialog returns and also when an exception passes through, so the transfer-out
    // rows are unfiltered again before the totals are written.
    const auto totals = qScopeGuard([this] {
        CDS_delta->setFiltered(false);
        writeTotals();
    });
    ShowOutStoreTransfer(this);
}
