/*
 * Handles transfer documents whose lines the server proposes: the user enters variants and sales
 * limits, propose saves the header, runs a stored procedure and reads the resulting rows back.
 * Three grids depend on each other: the variant in cds_Instore_1 selects the receiving warehouses
 * in Cds_InStore, and both select the sending rows in cds_CurrOutSt. The last two sets are
 * filtered copies; Cds_Inst and CDS_delta hold the whole document and are what saveDocument sends.
 * A change made in a copy must therefore be made in the document's set as well. Scrolling
 * refreshes the copies through showStores and showOut, while LoadData refills everything for the
 * current header.
 */
#include "FrmWholeMusterFreightAutoU.h"

#include <cmath>

#include <QAction>
#include <QColor>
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
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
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

#include "FreightRowsUnit.h"
#include "TransferHelpers_p.h"
#include "UProductSelect.h"
#include "U_WholeMusterFreightSearch.h"
#include "WholeMixOrder.h"
#include "WholeMusterFreightEditU.h"

namespace {

const QString Caption = QStringLiteral("批量调货单(Auto)");

void infoBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Information, kv::MessageButtons::Ok); }

// The variant of a row: product, colour, size.
struct Variant {
    QString product, colour, size;
    // One spelling of the field names serves all the row sets, although cds_Instore_1 is loaded
    // with productid and spproperty1 in lower case. This relies on fields being found without
    // regard to case.
    bool of(kv::DataSet& row) const
    {
        return same(row, "ProductID", product) && same(row, "SpProperty1", colour) && same(row, "SpProperty2", size);
    }
};

Variant variantOf(kv::DataSet& row)
{
    return {presentText(row, "ProductID"), presentText(row, "SpProperty1"), presentText(row, "SpProperty2")};
}

// Deletes every row that passes; the controls are suspended meanwhile.
void deleteRows(kv::DataSet& rows, const std::function<bool(kv::DataSet&)>& passes)
{
    if (!rows.isActive())
        return;
    // A pending edit is finished before the cursor moves.
    rows.checkBrowseMode();
    rows.disableControls();
    // After a deletion the following row becomes the current one, so the loop moves on just when a
    // row is kept. With A, B and C of which A and B match, calling next after deleting A would
    // skip B.
    for (rows.first(); !rows.eof();)
        if (passes(rows))
            rows.deleteRecord();
        else
            rows.next();
    rows.first();
    rows.enableControls();
}

// Blank text is no number, so the required limits need no separate test for being empty. The form
// of the text is checked, not its range.
bool isNumber(const QString& value)
{
    bool ok = false;
    value.trimmed().toDouble(&ok);
    return ok;
}

// ConditionDateText throws on text it cannot read, and that is the whole test; its result is
// dropped. writeParameters converts the same boxes with the same function, so dates that pass here
// can be converted there.
bool isDate(const QString& value)
{
    try {
        ConditionDateText(value.trimmed());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TFrmWholeMusterFreightAuto::TFrmWholeMusterFreightAuto()
    : TMusterFreightForm(transferKind(QStringLiteral("FrmWholeMusterFreightAuto"), Caption,
                                      QStringLiteral("WholeTransferManagent"),
                                      QStringLiteral("WholeTransferManagent_Out"), QStringLiteral("WT"), QString(),
                                      QStringLiteral("0046-002-")),
                         {QStringLiteral("2"), true})
{
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    Cds_Instore_1T = set("Cds_Instore_1T");
    Adoq = set("Adoq");
    addLookup(cds_ExeJudge, "OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName", "调出方名称");
    addLookup(cds_ExeJudge, "ProductName", SpList, "ProductID", "ProductID", "ProductName", "商品名称");
    addLookup(cds_ExeJudge, "GG1MC", guige1, "SpProperty1", "GGDM", "GGMC", "颜色名");
    addLookup(cds_ExeJudge, "GG2MC", guige2, "SpProperty2", "GGDM", "GGMC", "尺码名");
    buildLayout();
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        kv::guard([this] {
            // An appended header is in insert state and has no stored rows to load. During an edit
            // a reload would replace the changed rows with those of the server. Both cases are
            // kept out by asking for browse state.
            if (CDS_main->state() == kv::DataSetState::Browse)
                LoadData();
        });
    });
    // The two handlers form a chain: another variant refills the warehouses, another warehouse
    // refills the sending rows. m_loading stops the first step while the product selection window
    // moves through the same set.
    cds_Instore_1->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { showStores(); }); });
    Cds_InStore->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { showOut(); }); });
}

TFrmWholeMusterFreightAuto::~TFrmWholeMusterFreightAuto() = default;

void TFrmWholeMusterFreightAuto::buildLayout()
{
    const HeaderStart start = buildHeaderStart();
    QVBoxLayout* right = start.right;
    QGroupBox* header = start.header;
    HeaderGrid grid = start.grid;
    edtTotalSL = totalBox(header, "edtTotalSL");
    grid.place(QStringLiteral("数量"), edtTotalSL);
    placePeopleAndStates(grid, header);
    right->addWidget(header);

    auto* parameters = new QGroupBox(QStringLiteral("调货参数"), this);
    auto* row = new QHBoxLayout(parameters);
    const auto label = [parameters, row](const char* caption) {
        row->addWidget(new QLabel(QString::fromUtf8(caption), parameters));
    };
    label("期间销售范围");
    edtSaleStart = buttonEdit(parameters, "edtSaleStart");
    row->addWidget(edtSaleStart);
    label("至");
    edtSaleEnd = buttonEdit(parameters, "edtSaleEnd");
    row->addWidget(edtSaleEnd);
    const auto numberBox = [parameters, row, &label](const char* name, const char* caption) {
        label(caption);
        auto* edit = new QLineEdit(parameters);
        edit->setObjectName(QString::fromLatin1(name));
        row->addWidget(edit);
        return edit;
    };
    edtMinDays = numberBox("edtMinDays", "最小存销天数");
    edtMaxDays = numberBox("edtMaxDays", "最大存销天数");
    edtMinQuantity = numberBox("edtMinQuantity", "最 小 调 货 量");
    right->addWidget(parameters);

    pickDate(edtDate, "DJRQ");
    // The two period boxes are tied to no header field, unlike the document date above. Their text
    // reaches the header in writeParameters, when a proposal is asked for.
    pickDate(edtSaleStart, nullptr);
    pickDate(edtSaleEnd, nullptr);

    const auto gridOf = [this](const char* name, kv::DataSet* rows,
                               std::initializer_list<std::pair<const char*, const char*>> columns,
                               std::initializer_list<const char*> marked) {
        auto* g = new kv::DataGrid(QString::fromLatin1(name), this);
        g->setReadOnly(true);
        g->setRowSelect(true);
        for (const auto& [field, title] : columns)
            g->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
        QList<int> coloured;
        // The columns must have been added before this, since the marked fields are looked up by
        // their position in the grid.
        for (const char* field : marked)
            coloured << g->columnOfField(QString::fromLatin1(field));
        // The list is captured by value because it ends with this call while the grid goes on
        // painting. A marked column keeps its colour on odd rows too, as the stripe is just the
        // second choice.
        g->setOnCellParams([coloured](int r, int column, kv::GridCellParams& params) {
            if (coloured.contains(column))
                params.background = QColor(209, 231, 126);
            else if (r % 2 == 1)
                params.background = QColor(255, 251, 240);
        });
        g->setDataSet(rows);
        // With this policy Qt builds the context menu from the actions attached to the widget.
        // ControlBtnState can thus offer or withdraw the delete entry by adding or removing the
        // action.
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        return g;
    };
    auto* grids = new QHBoxLayout;
    auto* products = new QVBoxLayout;
    cxGridPro = gridOf("cxGridPro", cds_Instore_1,
                       {{"spxh", "序号"},
                        {"productid", "商品代码"},
                        {"ProductName", "商品名称"},
                        {"spproperty1", "颜色码"},
                        {"gg1mc", "颜色名"},
                        {"spproperty2", "尺码"},
                        {"gg2mc", "尺码名"}},
                       {});
    products->addWidget(cxGridPro, 1);
    EntryBar = new QWidget(this);
    EntryBar->setObjectName(QStringLiteral("EntryBar"));
    auto* entry = new QHBoxLayout(EntryBar);
    RadioButton5 = new QRadioButton(QStringLiteral("商品"), EntryBar);
    RadioButton5->setObjectName(QStringLiteral("RadioButton5"));
    RadioButton6 = new QRadioButton(QStringLiteral("条码"), EntryBar);
    RadioButton6->setObjectName(QStringLiteral("RadioButton6"));
    cxButtonEdit1 = new kv::ButtonEdit(EntryBar);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    edttm = new QLineEdit(EntryBar);
    edttm->setObjectName(QStringLiteral("edttm"));
    btnAutoMove = new QPushButton(QStringLiteral("自动调货"), EntryBar);
    btnAutoMove->setObjectName(QStringLiteral("btnAutoMove"));
    entry->addWidget(RadioButton5);
    entry->addWidget(cxButtonEdit1, 1);
    entry->addWidget(RadioButton6);
    entry->addWidget(edttm, 1);
    entry->addWidget(btnAutoMove);
    products->addWidget(EntryBar);
    grids->addLayout(products, 2);
    cxGridStore = gridOf("cxGridStore", Cds_InStore,
                         {{"InStoreCode", "调入方代码"},
                          {"InStoreName", "调入方名称"},
                          {"InStore_CKKC", "当时可用数"},
                          {"InStore_Sale", "期间销售"}},
                         {"InStore_CKKC", "InStore_Sale"});
    grids->addWidget(cxGridStore, 1);
    cxGridOut = gridOf("cxGridOut", cds_CurrOutSt,
                       {{"OutStoreCode", "调出方代码"},
                        {"OutStoreName", "调出方名称"},
                        {"ProductID", "商品代码"},
                        {"ProductName", "商品名称"},
                        {"SpProperty1", "色码"},
                        {"GG1MC", "色名"},
                        {"SpProperty2", "尺码"},
                        {"GG2MC", "尺码名"},
                        {"OutStore_CKKC", "当时可用数"},
                        {"OutStore_Sale", "期间销售"},
                        {"SL", "调货数量"}},
                       {"OutStore_CKKC", "OutStore_Sale", "SL"});
    cxGridOut->setFooterRowCount(1);
    // The footer adds up the copy in cds_CurrOutSt, so it is the sum for the current variant and
    // receiving warehouse. The quantity of the whole document is in edtTotalSL.
    cxGridOut->setFooter(cxGridOut->columnOfField(QStringLiteral("SL")), kv::FooterKind::Sum, QStringLiteral("0"));
    grids->addWidget(cxGridOut, 3);
    right->addLayout(grids, 1);

    // Each entry names the member that receives the action, the grid that owns it and the method
    // it runs. The actions are created here but not yet attached to their grids; that is left to
    // ControlBtnState.
    const struct {
        QAction** action;
        const char* name;
        kv::DataGrid* grid;
        void (TFrmWholeMusterFreightAuto::*click)();
    } menus[] = {
        {&actDeleteProduct, "actDeleteProduct", cxGridPro, &TFrmWholeMusterFreightAuto::deleteProductClick},
        {&actDeleteInStore, "actDeleteInStore", cxGridStore, &TFrmWholeMusterFreightAuto::deleteInStoreClick},
        {&actDeleteOut, "actDeleteOut", cxGridOut, &TFrmWholeMusterFreightAuto::deleteOutClick},
    };
    for (const auto& m : menus) {
        *m.action = new QAction(QStringLiteral("删行"), m.grid);
        (*m.action)->setObjectName(QString::fromLatin1(m.name));
        // The method pointer is copied into the handler, because the table is a local that is gone
        // when the action is triggered.
        kv::connect(*m.action, &QAction::triggered, this,
                    [this, click = m.click] { kv::guard([this, click] { (this->*click)(); }); });
    }
    kv::connect(cxGridOut, &kv::DataGrid::dblClick, this, [this] { kv::guard([this] { cxGridOutDblClick(); }); });
    kv::connect(btnAutoMove, &QPushButton::clicked, this, [this] { kv::guard([this] { btnAutoMoveClick(); }); });
    // The two radio buttons share a parent and so exclude each other. Choosing either one toggles
    // RadioButton5, which makes this single connection enough to switch the two entry boxes.
    kv::connect(RadioButton5, &QRadioButton::toggled, this, [this] { ControlBtnState(); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { kv::guard([this] { edttmKeyPress(); }); });
    kv::connect(cxButtonEdit1, &QLineEdit::returnPressed, this,
                [this] { kv::guard([this] { cxButtonEdit1KeyDown(); }); });
    // The picker just puts the product code into the box. Lines are added when Enter in that box
    // runs cxButtonEdit1KeyDown.
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] {
        kv::guard([this] {
            TProductSel picker;
            if (picker.showModal() == kv::mrOk)
                cxButtonEdit1->setText(presentText(*picker.Temp, "ProductID").toUpper());
        });
    });
}

void TFrmWholeMusterFreightAuto::doShow()
{
    SetLimit();
    serverAction([this] { showList(); });
}

void TFrmWholeMusterFreightAuto::btnrefreshClick()
{
    serverAction([this] { showList(); });
}

void TFrmWholeMusterFreightAuto::btnLocateClick()
{
    auto* window = new TWM_WholeMusterFreightSearch;
    window->Context = {QString(), CDS_main, m_kind.formName};
    window->show();
    window->showMaximized();
}

void TFrmWholeMusterFreightAuto::showList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The wait message is taken away on every way out, also when a query throws.
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    // The condition 1<>1 matches no row, so these queries bring the columns alone. The five sets
    // are then open with their fields before a document is loaded, and lines can be appended even
    // when the list of documents is empty.
    for (kv::DataSet* rows : {Cds_Inst, cds_Instore_1, Cds_InStore})
        GetBasalData(*rows, QStringLiteral("select  * from VW_WholeTransferMana_In where 1<>1"));
    for (kv::DataSet* rows : {CDS_delta, cds_CurrOutSt})
        GetBasalData(*rows, QStringLiteral("select  * from VW_WholeTransferMana_Out where 1<>1"));
    RadioButton5->setChecked(true);
    // A null stop flag counts as 0, so such a document stays in the list. The newest date comes
    // first, and within a date the highest number.
    GetBasalData(*CDS_main, QStringLiteral("select  * from WholeTransferManagent where isnull(stop,0)<>1 and ")
                                + QStringLiteral(" djrq >='") + listFrom() + QStringLiteral("'")
                                + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    // Called outright, so that the grids are also emptied when the list has no document to scroll
    // to.
    LoadData();
}

void TFrmWholeMusterFreightAuto::LoadData()
{
    const QString bill = number();
    if (bill.isEmpty()) {
        // Emptying drops the rows and keeps the sets open, so the grids and later appends still
        // find their fields.
        for (kv::DataSet* rows : {Cds_Inst, cds_Instore_1, Cds_InStore, CDS_delta, cds_CurrOutSt})
            if (rows->isActive())
                rows->emptyDataSet();
    } else {
        const QString where = QStringLiteral(" where djbh=") + quotedSql(bill);
        GetBasalData(*Cds_Inst, QStringLiteral("select  * from VW_WholeTransferMana_In") + where);
        // Cds_Inst has a row for each variant and receiving warehouse, and the grouping folds them
        // into product lines. A variant sent to three warehouses is three rows there and one line
        // here, as long as its line number, names and productsave agree.
        GetBasalData(*cds_Instore_1,
                     QStringLiteral("select spxh,productid,ProductName,spproperty1,gg1mc,spproperty2,gg2mc,productsave "
                                    "from VW_WholeTransferMana_In")
                         + where
                         + QStringLiteral(" group by spxh,productid,ProductName,spproperty1,gg1mc,spproperty2,gg2mc,"
                                          "productsave"));
        GetBasalData(*CDS_delta, QStringLiteral("select  * from VW_WholeTransferMana_Out") + where);
        cds_Instore_1->first();
    }
    // CDS_delta is loaded last, so a refresh set off by scrolling during the loads above could
    // still meet the rows of the former document. This call works on the three sets of the new
    // one.
    showStores();
    showParameters();
    ControlBtnState();
}

// The receiving warehouses of the current product line, then their transfer-out rows.
void TFrmWholeMusterFreightAuto::showStores()
{
    // While m_loading is set the copies are left alone; cxButtonEdit1KeyDown calls this method
    // itself once the selection window is done.
    if (m_loading || !Cds_InStore->isActive() || !Cds_Inst->isActive())
        return;
    if (!cds_Instore_1->isActive() || cds_Instore_1->isEmpty()) {
        Cds_InStore->emptyDataSet();
    } else {
        const Variant line = variantOf(*cds_Instore_1);
        CopyFreightRows(*Cds_Inst, *Cds_InStore, [&line](kv::DataSet& row) { return line.of(row); });
    }
    // Called even though filling Cds_InStore may scroll it, because the sending rows must also be
    // emptied when no warehouse is left.
    showOut();
}

void TFrmWholeMusterFreightAuto::showOut()
{
    if (!cds_CurrOutSt->isActive() || !CDS_delta->isActive())
        return;
    // Without a variant and a warehouse there is nothing to match, so rows of an earlier choice
    // must not stay in view.
    if (!Cds_InStore->isActive() || Cds_InStore->isEmpty() || cds_Instore_1->isEmpty()) {
        cds_CurrOutSt->emptyDataSet();
        return;
    }
    const Variant line = variantOf(*cds_Instore_1);
    const QString store = presentText(*Cds_InStore, "InStoreCode");
    // A sending row is shown when both its variant and its receiving warehouse are the current
    // ones.
    CopyFreightRows(*CDS_delta, *cds_CurrOutSt,
                    [&](kv::DataSet& row) { return line.of(row) && same(row, "InStoreCode", store); });
}

void TFrmWholeMusterFreightAuto::showParameters()
{
    const auto date = [this](const char* field) {
        const QDateTime value =
            CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(field).asDateTime() : QDateTime();
        return value.isValid() ? ShortDateText(value.date()) : QString();
    };
    const auto number = [this](const char* field) {
        // A null limit is shown as a blank box, not as 0. A minimum quantity that writeParameters
        // cleared thus comes back blank, and an appended header starts with empty limits.
        if (!CDS_main->isActive() || CDS_main->isEmpty() || CDS_main->fieldByName(field).isNull())
            return QString();
        // Up to 15 significant digits without trailing zeros: 30 is shown as "30" and 2.5 as
        // "2.5".
        return QString::number(CDS_main->fieldByName(field).asFloat(), 'g', 15);
    };
    edtSaleStart->setText(date("CKSaleStaDate"));
    edtSaleEnd->setText(date("CKSaleEndDate"));
    edtMinDays->setText(number("MinKCSaleDNumb"));
    edtMaxDays->setText(number("MaxKCSaleDNumb"));
    edtMinQuantity->setText(number("MinMoveSL"));
}

void TFrmWholeMusterFreightAuto::ControlBtnState()
{
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    BtnPrint->setVisible(false);
    const bool edit = editing();
    // A new document stays entered after a proposal that found nothing, for another try.
    const bool entering = CDS_main->state() == kv::DataSetState::Insert || (edit && m_retrying);
    // The list is locked during an edit, so the user cannot move to another document while the
    // changed rows belong to this one.
    ListPanel->setEnabled(!edit);
    edtDate->button()->setEnabled(edit);
    cbTransferType->setReadOnly(!edit);
    cbDeliveryType->setReadOnly(!edit);
    for (kv::ButtonEdit* box : {edtSaleStart, edtSaleEnd}) {
        box->setReadOnly(!entering);
        box->button()->setEnabled(entering);
    }
    for (QLineEdit* box : {edtMinDays, edtMaxDays, edtMinQuantity})
        box->setReadOnly(!entering);
    // Parameters and product lines can be entered just before a proposal. An ordinary edit of a
    // saved document leaves the sending quantities and the deletion of rows.
    EntryBar->setVisible(entering);
    cxButtonEdit1->setEnabled(RadioButton5->isChecked());
    edttm->setEnabled(RadioButton6->isChecked());
    const std::pair<kv::DataGrid*, QAction*> menus[] = {{cxGridPro, actDeleteProduct},
                                                        {cxGridStore, actDeleteInStore},
                                                        {cxGridOut, actDeleteOut}};
    // The delete entries are attached to the grids just while the document is edited. Removing an
    // action does not destroy it, since its grid owns it, so the next edit can attach it again.
    // The test keeps repeated calls from handling an attached action again.
    for (const auto& [grid, action] : menus) {
        if (edit && !grid->actions().contains(action))
            grid->addAction(action);
        else if (!edit)
            grid->removeAction(action);
    }
    const QDateTime date =
        CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJRQ").asDateTime() : QDateTime();
    edtDate->setText(date.isValid() ? ShortDateText(date.date()) : QString());
    // The sum is taken over CDS_delta, the whole document, not over the rows in view. propose
    // reads its total from this box, so this must have run after the rows were loaded.
    writeSums(*CDS_delta, edtTotalSL, nullptr, nullptr);
}

void TFrmWholeMusterFreightAuto::btnNewClick()
{
    once([this] {
        serverAction([this] {
            cxButtonEdit1->clear();
            CDS_main->append();
            CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("WT")));
            // The day comes from the server and not from the local clock, with the time set to
            // midnight.
            const QDateTime day(GetServerDate(), QTime(0, 0));
            CDS_main->fieldByName(u"DJRQ").setDateTime(day);
            CDS_main->fieldByName(u"ZDRQ").setDateTime(day);
            CDS_main->fieldByName(u"ZDR").setString(m_userName);
            for (const char* flag : {"Checked", "Stop", "Executed"})
                CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
            // The scroll handler skips LoadData in insert state, so the rows of the document shown
            // before have to be emptied here.
            for (kv::DataSet* rows : {Cds_InStore, cds_Instore_1, cds_CurrOutSt, CDS_delta, Cds_Inst})
                if (rows->isActive())
                    rows->emptyDataSet();
            showParameters();
            ControlBtnState();
        });
    });
}

// Enter in the barcode box while the header is entered or edited: the variant the layout cuts out,
// known to the server and not listed yet, becomes a product line numbered in its product's block.
void TFrmWholeMusterFreightAuto::edttmKeyPress()
{
    // m_entering keeps a second Enter from running the method again while a message or the server
    // check of the first is still open. The barcode layouts must be loaded, as the code is cut up
    // by them.
    if (m_entering || !editing() || !BarCode->isActive() || BarCode->isEmpty())
        return;
    m_entering = true;
    const auto reset = qScopeGuard([this] { m_entering = false; });
    const QString code = edttm->text().trimmed();
    // The box is emptied before the checks, so the next scan starts in a blank box whether this
    // one is accepted or refused.
    edttm->clear();
    ScannedVariant scanned;
    if (!SplitScan(*BarCode, code, scanned))
        return;
    scanned.product = scanned.product.trimmed();
    scanned.colour = scanned.colour.trimmed();
    scanned.size = scanned.size.trimmed();
    if (!CallCheckStandard(scanned.product, scanned.colour, scanned.size)) {
        infoBox(QStringLiteral("当前条码规格不存在！"));
        return;
    }
    // A variant may be listed once: the grids and the deletions find rows by product, colour and
    // size, and a second line with the same three could not be told apart.
    if (LocateVariant(*cds_Instore_1, scanned.product, scanned.colour, scanned.size)) {
        infoBox(QStringLiteral("此条码已经存在，请重新输入！！！"));
        return;
    }
    const int number = LineNumberBase(*cds_Instore_1, scanned.product) + 1;
    // The name stays blank when the cached table is not loaded; the line is added all the same.
    const auto name = [](kv::DataSet& table, const char* key, const QString& value, const char* result) {
        return table.isActive()
                   ? table.lookup(QString::fromLatin1(key), {value}, QString::fromLatin1(result)).toString()
                   : QString();
    };
    cds_Instore_1->append();
    cds_Instore_1->fieldByName(u"spxh").setInteger(number);
    cds_Instore_1->fieldByName(u"productid").setString(scanned.product);
    cds_Instore_1->fieldByName(u"ProductName").setString(name(*SpList, "ProductID", scanned.product, "ProductName"));
    cds_Instore_1->fieldByName(u"spproperty1").setString(scanned.colour);
    cds_Instore_1->fieldByName(u"gg1mc").setString(name(*guige1, "GGDM", scanned.colour, "GGMC"));
    cds_Instore_1->fieldByName(u"spproperty2").setString(scanned.size);
    cds_Instore_1->fieldByName(u"gg2mc").setString(name(*guige2, "GGDM", scanned.size, "GGMC"));
    cds_Instore_1->fieldByName(u"productsave").setString(QStringLiteral("0"));
    cds_Instore_1->post();
    // A variant that was just added has no receiving rows before a proposal, so both dependent
    // grids become empty.
    showStores();
}

// Enter in the product code box: a product the cached list lacks is refused; the others open the product
// selection window on this document's product lines, which names the lines it adds.
void TFrmWholeMusterFreightAuto::cxButtonEdit1KeyDown()
{
    const QString code = cxButtonEdit1->text().trimmed();
    if (m_entering || code.isEmpty() || !editing())
        return;
    m_entering = true;
    const auto reset = qScopeGuard([this] { m_entering = false; });
    // A successful locate is also needed later, when the product's name is looked up in the same
    // list for the new lines.
    if (!SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), code.toUpper(), kv::LocateOption::CaseInsensitive)) {
        infoBox(QStringLiteral("此商品在本地列表中不存在，请先更新基础信息！！！"));
        return;
    }
    TFrmProductSelect dialog;
    dialog.ProductCode = code;
    // The window gets the form's own sets and not copies, so the lines it adds are already in the
    // document when it closes.
    dialog.ProductLines = cds_Instore_1;
    dialog.InLines = Cds_Inst;
    dialog.OutLines = CDS_delta;
    // Set before LoadDeltaData, because from there on the window works on the three sets and each
    // scroll of cds_Instore_1 would refill the grids behind it.
    m_loading = true;
    // Runs after OK, after Cancel and after an exception alike. The filters are dropped first, so
    // that showStores copies from the complete sets. The refresh is wrapped in kv::guard because
    // an exception leaving a scope guard's destructor would end the program.
    const auto resume = qScopeGuard([this] {
        m_loading = false;
        for (kv::DataSet* rows : {Cds_Inst, CDS_delta, cds_Instore_1})
            rows->setFiltered(false);
        kv::guard([this] { showStores(); });
        ControlBtnState();
    });
    dialog.LoadDeltaData();
    if (dialog.showModal() != kv::mrOk)
        return;
    // The names of the lines the window added.
    const auto name = [](kv::DataSet& table, const QString& value) {
        return table.isActive() ? table.lookup(QStringLiteral("GGDM"), {value}, QStringLiteral("GGMC")).toString()
                                : QString();
    };
    const QString productName =
        SpList->lookup(QStringLiteral("ProductID"), {code.toUpper()}, QStringLiteral("ProductName")).toString();
    // Lines that already have a name are passed over, so just the blank ones of the chosen product
    // are filled. m_loading is still set, which keeps the dependent grids from being refilled at
    // each step.
    for (cds_Instore_1->first(); !cds_Instore_1->eof(); cds_Instore_1->next())
        if (presentText(*cds_Instore_1, "ProductName").isEmpty() && same(*cds_Instore_1, "productid", code)) {
            cds_Instore_1->edit();
            cds_Instore_1->fieldByName(u"ProductName").setString(productName);
            cds_Instore_1->fieldByName(u"gg1mc").setString(name(*guige1, presentText(*cds_Instore_1, "spproperty1")));
            cds_Instore_1->fieldByName(u"gg2mc").setString(name(*guige2, presentText(*cds_Instore_1, "spproperty2")));
            cds_Instore_1->post();
        }
    // Leaves the cursor on a line of the chosen product, which is then the line whose warehouses
    // the closing refresh shows.
    LocateFreightRow(*cds_Instore_1, [&code](kv::DataSet& row) { return same(row, "productid", code); });
    cxButtonEdit1->clear();
}

bool TFrmWholeMusterFreightAuto::parametersHold()
{
    const auto refuse = [](const char* message) {
        errorBox(QString::fromUtf8(message));
        return false;
    };
    if (!isDate(edtSaleStart->text()) || !isDate(edtSaleEnd->text()))
        return refuse("期间销售范围不能为空！！！");
    if (!isNumber(edtMinDays->text()))
        return refuse("最小存销天数不能为空！！！");
    if (!isNumber(edtMaxDays->text()))
        return refuse("最大存销天数不能为空！！！");
    // The minimum quantity may be left blank; if it is given it must be a number.
    if (!edtMinQuantity->text().trimmed().isEmpty() && !isNumber(edtMinQuantity->text()))
        return refuse("最小调货量不是数字！！！");
    // At least one line is required, because propose builds an "in (...)" list from the lines and
    // an empty list is not valid SQL.
    if (!cds_Instore_1->isActive() || cds_Instore_1->isEmpty())
        return refuse("商品不能为空！！！");
    return true;
}

void TFrmWholeMusterFreightAuto::writeParameters()
{
    const auto date = [this](const char* field, kv::ButtonEdit* box) {
        // The text is first brought into ISO form and then stored as midnight of that day. The
        // header must be in insert or edit state, which btnAutoMoveClick has checked.
        CDS_main->fieldByName(field).setDateTime(
            QDateTime(QDate::fromString(ConditionDateText(box->text()), Qt::ISODate), QTime(0, 0)));
    };
    date("CKSaleStaDate", edtSaleStart);
    date("CKSaleEndDate", edtSaleEnd);
    CDS_main->fieldByName(u"MinKCSaleDNumb").setFloat(edtMinDays->text().trimmed().toDouble());
    CDS_main->fieldByName(u"MaxKCSaleDNumb").setFloat(edtMaxDays->text().trimmed().toDouble());
    // A blank minimum is stored as null, so it stays distinct from an entered 0. The stored
    // procedure is given "0" in both cases.
    if (edtMinQuantity->text().trimmed().isEmpty())
        CDS_main->fieldByName(u"MinMoveSL").clear();
    else
        CDS_main->fieldByName(u"MinMoveSL").setFloat(edtMinQuantity->text().trimmed().toDouble());
}

// The header saved with the parameters, then the server's proposal written into the document and read
// back; a proposal that finds nothing leaves the saved header in edit for another try.
void TFrmWholeMusterFreightAuto::btnAutoMoveClick()
{
    // Keeps a second click from starting another proposal while the first is still waiting for the
    // server.
    if (m_proposing || !editing())
        return;
    m_proposing = true;
    const auto reset = qScopeGuard([this] { m_proposing = false; });
    setFocus();
    if (parametersHold())
        serverAction([this] { propose(); });
}

void TFrmWholeMusterFreightAuto::propose()
{
    Cds_Instore_1T->close();
    Cds_Instore_1T->clearFields();
    // The keys are collected from a copy. Walking through cds_Instore_1 itself would move the
    // current line and refill the dependent grids at every step.
    Cds_Instore_1T->loadFrom(*cds_Instore_1);
    QStringList keys;
    for (Cds_Instore_1T->first(); !Cds_Instore_1T->eof(); Cds_Instore_1T->next())
        keys << quotedSql(presentText(*Cds_Instore_1T, "productid") + presentText(*Cds_Instore_1T, "spproperty1")
                          + presentText(*Cds_Instore_1T, "spproperty2"));
    // For product A01 in colour 02 and size M the key is 'A0102M', and the SQL side joins the
    // three trimmed columns in the same order. Two such lines give the text: and (... in
    // ('A0102M','A0103L')).
    const QString condition = QStringLiteral(" and (rtrim(ltrim(productid))+rtrim(ltrim(Spproperty1))+rtrim(ltrim("
                                             "SpproPerty2)) in (")
                              + keys.join(u',') + QStringLiteral("))");
    // The order matters: the parameters have to be in the header before it is posted, and the
    // header has to be on the server before the procedure is run with its number.
    writeParameters();
    CDS_main->post();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString bill = number();
    if (!sendLog(
            *CDS_main,
            [](const QByteArray& log) {
                return CallApplyUpdateMaster(log, QStringLiteral("WholeTransferManagent"), QStringLiteral("djbh"),
                                             QStringLiteral("djbh"), QString(), QString());
            },
            QStringLiteral("单据数据保存失败！")))
        return;
    const QString minQuantity = edtMinQuantity->text().trimmed();
    // The procedure takes these by position, so their order must not change. The condition is
    // itself a piece of SQL and is quoted once more below, so that it arrives as one string with
    // its inner quotes.
    const QStringList args = {bill,
                              ShortDateText(QDate::currentDate()),
                              edtMinDays->text().trimmed(),
                              edtMaxDays->text().trimmed(),
                              edtSaleStart->text().trimmed(),
                              edtSaleEnd->text().trimmed(),
                              minQuantity.isEmpty() ? QStringLiteral("0") : minQuantity,
                              QString(),
                              condition,
                              QStringLiteral("0")};
    QStringList quoted;
    for (const QString& arg : args)
        quoted << quotedSql(arg);
    OpenServerQuery(QStringLiteral("exec St_WholeMusFrAutoShowInOutStor ") + quoted.join(u','), QString(), *Adoq);
    if (!Adoq->isActive() || Adoq->isEmpty())
        return;
    Adoq->first();
    // A Type of 1 means that rows were proposed. With any other value the user is told that
    // nothing was found and can change the parameters.
    if (presentText(*Adoq, "Type") != u"1") {
        // The wait message is cleared now, since the scope guard would do so just after the
        // message box had been closed.
        ShowWaitMessage(QString());
        infoBox(QStringLiteral("根据调货参数，系统没有找到自动分配的调入、调出方！！！"));
        // Set before ControlBtnState runs: the header is now in edit and no longer in insert
        // state, and without the flag the parameter boxes and EntryBar would be closed to a second
        // try.
        m_retrying = true;
        CDS_main->edit();
        ControlBtnState();
        return;
    }
    // Reads back the rows that the procedure stored for this document. ControlBtnState, called at
    // its end, puts their sum into edtTotalSL, from where it is taken next.
    LoadData();
    const QString total = edtTotalSL->text().trimmed();
    if (!total.isEmpty()
        && CallUpDateTableSTR(QStringLiteral("update WholeTransferManagent set sl=%1 where  DJBH=%2")
                                  .arg(QString::number(total.toDouble(), 'g', 15), quotedSql(bill)),
                              QStringLiteral("0"))) {
        // The server already has the total by the direct update. The local header is given the
        // same value, and acceptChanges for this row keeps that from being sent again as a change
        // with the next save.
        const kv::Bookmark row = CDS_main->bookmark();
        CDS_main->edit();
        CDS_main->fieldByName(u"SL").setFloat(total.toDouble());
        CDS_main->post();
        CDS_main->acceptChanges({row});
    }
    ControlBtnState();
}

// The quantity of a proposed transfer-out row, at most what it holds plus what its sender has left.
void TFrmWholeMusterFreightAuto::cxGridOutDblClick()
{
    if (!editing() || !cds_CurrOutSt->isActive() || cds_CurrOutSt->isEmpty())
        return;
    const Variant line = variantOf(*cds_CurrOutSt);
    const QString sender = presentText(*cds_CurrOutSt, "OutStoreCode");
    const QString receiver = presentText(*cds_CurrOutSt, "InStoreCode");
    const double quantity = cds_CurrOutSt->fieldByName(u"SL").asFloat();
    double planned = 0;
    {
        CDS_delta->checkBrowseMode();
        // The cursor is put back after the count, and the controls are suspended so that nothing
        // on screen follows the loop.
        const kv::Bookmark at = CDS_delta->bookmark();
        CDS_delta->disableControls();
        // Adds up what this sender gives of this variant to all receivers, the current row
        // included.
        for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next())
            if (line.of(*CDS_delta) && same(*CDS_delta, "OutStoreCode", sender))
                planned += CDS_delta->fieldByName(u"SL").asFloat();
        if (CDS_delta->bookmarkValid(at))
            CDS_delta->gotoBookmark(at);
        CDS_delta->enableControls();
    }
    // The current row is part of planned, so its quantity is added back. With 10 available, 3 in
    // this row and 4 going to another receiver, planned is 7 and the maximum is 3 + 10 - 7 = 6; 6
    // and 4 then use up the 10.
    const double maximum = quantity + cds_CurrOutSt->fieldByName(u"OutStore_CKKC").asFloat() - planned;
    // A QPointer turns null when its window is destroyed, which may happen while it is shown. The
    // scope guard and the test after showModal therefore both look at it before using the window.
    QPointer<TWholeMusterFreightEdit> dialog = new TWholeMusterFreightEdit;
    const auto discard = qScopeGuard([&dialog] {
        if (dialog)
            dialog->close();
    });
    // Edit1 carries the quantity in and the chosen one out; Edit9 carries the maximum in.
    dialog->Edit1->setText(QString::number(quantity, 'g', 15));
    dialog->Edit9->setText(QString::number(maximum, 'g', 15));
    if (dialog->showModal() != kv::mrOk || !dialog)
        return;
    const double chosen = dialog->Edit1->text().trimmed().toDouble();
    // The document's row by its key, exactly.
    const QString bill = presentText(*cds_CurrOutSt, "DJBH");
    // The row in CDS_delta is the one that is saved and counted in the total. The copy is then
    // given the same number, so the grid agrees without being refilled and keeps its current row.
    if (LocateFreightRow(*CDS_delta, [&](kv::DataSet& row) {
            return presentText(row, "DJBH") == bill && presentText(row, "InStoreCode") == receiver
                   && presentText(row, "OutStoreCode") == sender && presentText(row, "ProductID") == line.product
                   && presentText(row, "SpProperty1") == line.colour && presentText(row, "SpProperty2") == line.size;
        })) {
        CDS_delta->edit();
        CDS_delta->fieldByName(u"SL").setFloat(chosen);
        CDS_delta->post();
    }
    cds_CurrOutSt->edit();
    cds_CurrOutSt->fieldByName(u"SL").setFloat(chosen);
    cds_CurrOutSt->post();
    ControlBtnState();
}

void TFrmWholeMusterFreightAuto::deleteOutClick()
{
    if (!editing() || !cds_CurrOutSt->isActive() || cds_CurrOutSt->isEmpty())
        return;
    // The key is read from the copy before anything is deleted, and the row then goes from both
    // sets. The receiving row in Cds_Inst stays, so the warehouse remains listed even without a
    // sender.
    const Variant line = variantOf(*cds_CurrOutSt);
    const QString bill = presentText(*cds_CurrOutSt, "DJBH");
    const QString receiver = presentText(*cds_CurrOutSt, "InStoreCode");
    const QString sender = presentText(*cds_CurrOutSt, "OutStoreCode");
    deleteRows(*CDS_delta, [&](kv::DataSet& row) {
        return presentText(row, "DJBH") == bill && presentText(row, "InStoreCode") == receiver
               && presentText(row, "OutStoreCode") == sender && presentText(row, "ProductID") == line.product
               && presentText(row, "SpProperty1") == line.colour && presentText(row, "SpProperty2") == line.size;
    });
    cds_CurrOutSt->deleteRecord();
    ControlBtnState();
}

void TFrmWholeMusterFreightAuto::deleteInStoreClick()
{
    if (!editing() || !Cds_InStore->isActive() || Cds_InStore->isEmpty() || cds_Instore_1->isEmpty())
        return;
    const Variant line = variantOf(*cds_Instore_1);
    const QString receiver = presentText(*Cds_InStore, "InStoreCode");
    // Just the rows of the current variant go; the same warehouse keeps its rows for other
    // variants. The sending rows are deleted with the receiving one, since without it they could
    // no longer be reached in the grids.
    deleteRows(*CDS_delta, [&](kv::DataSet& row) { return line.of(row) && same(row, "InStoreCode", receiver); });
    deleteRows(*Cds_Inst, [&](kv::DataSet& row) { return line.of(row) && same(row, "InStoreCode", receiver); });
    showStores();
    ControlBtnState();
}

void TFrmWholeMusterFreightAuto::deleteProductClick()
{
    if (!editing() || !cds_Instore_1->isActive() || cds_Instore_1->isEmpty())
        return;
    // The variant is held in a local, so it can still be matched while the rows are being deleted.
    // Other colours and sizes of the same product stay.
    const Variant line = variantOf(*cds_Instore_1);
    deleteRows(*Cds_Inst, [&line](kv::DataSet& row) { return line.of(row); });
    deleteRows(*CDS_delta, [&line](kv::DataSet& row) { return line.of(row); });
    // saveDocument does not send cds_Instore_1. The deletion reaches the server through the rows
    // taken out of Cds_Inst and CDS_delta above, and this removes the line from view.
    cds_Instore_1->deleteRecord();
    showStores();
    ControlBtnState();
}

// The header's change log, then the transfer-in and transfer-out rows' by ApplyUpdateMrpData; each
// merged only after the server took it.
bool TFrmWholeMusterFreightAuto::saveDocument()
{
    CDS_delta->checkBrowseMode();
    // A document without sending rows is refused before the header is touched, so the edit stays
    // open.
    if (!CDS_delta->isActive() || CDS_delta->isEmpty()) {
        errorBox(QStringLiteral("调出明细不能为空，系统不予以保存！！！"));
        return false;
    }
    // Quantity and the two amounts are added up over the whole document, so the header's totals
    // follow each changed or deleted row at the next save.
    double sums[3] = {0, 0, 0};
    for (CDS_delta->first(); !CDS_delta->eof(); CDS_delta->next()) {
        sums[0] += CDS_delta->fieldByName(u"SL").asFloat();
        sums[1] += CDS_delta->fieldByName(u"JE").asFloat();
        sums[2] += CDS_delta->fieldByName(u"BZJE").asFloat();
    }
    // btnSaveClick comes here with the header already in edit; this lets the method also work on a
    // header in browse state.
    if (!editing())
        CDS_main->edit();
    CDS_main->fieldByName(u"SL").setFloat(sums[0]);
    CDS_main->fieldByName(u"JE").setFloat(sums[1]);
    CDS_main->fieldByName(u"BZJE").setFloat(sums[2]);
    CDS_main->post();
    Cds_Inst->checkBrowseMode();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    // The call takes eight key names and the tables need five and four, so the list is filled up
    // with blanks. The returned function holds its own copy of the keys, because it is used after
    // this call has ended.
    const auto mrp = [](const char* table, QStringList keys) {
        while (keys.size() < 8)
            keys << QString();
        return [table, keys](const QByteArray& log) {
            return CallApplyUpdateMrpData(log, QString::fromLatin1(table), keys[0], keys[1], keys[2], keys[3], keys[4],
                                          keys[5], keys[6], keys[7]);
        };
    };
    // The steps are joined by &&, so the first failure stops the rest: rows are not sent when
    // their header was refused. If a later step fails, the earlier ones are already stored, and
    // the rows not taken keep their changes for another save.
    return sendLog(
               *CDS_main,
               [](const QByteArray& log) {
                   return CallApplyUpdateMaster(log, QStringLiteral("WholeTransferManagent"), QStringLiteral("djbh"),
                                                QStringLiteral("djbh"), QString(), QString());
               },
               QStringLiteral("单据数据保存失败！"))
           && sendLog(*Cds_Inst,
                      mrp("WholeTransferManagent_in",
                          {QStringLiteral("djbh"), QStringLiteral("InStoreCode"), QStringLiteral("ProductID"),
                           QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2")}),
                      QStringLiteral("调入明细保存失败！"))
           && sendLog(*CDS_delta,
                      mrp("WholeTransferManagent_Out", {QStringLiteral("djbh"), QStringLiteral("InStoreCode"),
                                                        QStringLiteral("OutStoreCode"), QStringLiteral("sPxh")}),
                      QStringLiteral("调出明细保存失败！"));
}

void TFrmWholeMusterFreightAuto::btnSaveClick()
{
    once([this] {
        serverAction([this] {
            if (!editing())
                return;
            // The document is read back just after a complete save. After a failure the rows must
            // stay as they are, since loading would throw away the changes not yet stored.
            if (saveDocument())
                LoadData();
            ControlBtnState();
        });
    });
}

void TFrmWholeMusterFreightAuto::BtnCancelClick()
{
    serverAction([this] {
        // Cds_InStore and cds_CurrOutSt are not in the list because they are copies; LoadData
        // rebuilds them from the restored document.
        if (cancelDocument({Cds_Inst, CDS_delta, cds_Instore_1},
                           QStringLiteral("当前单据将被取消，请您确认是否继续？")))
            LoadData();
    });
}

KV_REGISTER_CLASS(TFrmWholeMusterFreightAuto)
