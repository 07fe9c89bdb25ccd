/*
 * Runs an editor for batch transfer documents: a header list, and for the current header three
 * grids that narrow from product line to receiving warehouse to sending warehouse. LoadData
 * fetches the document's transfer-in and transfer-out rows into Cds_Inst and CDS_delta; showStores
 * and showOut then copy the rows matching the current line into the sets behind the second and
 * third grids. Those two sets are views, so saving sends the change logs of CDS_main, Cds_Inst and
 * CDS_delta, in that order. The scroll handlers tie the levels together and act in Browse state
 * alone, which keeps a document being edited from being reloaded.
 */
#include "WholeMusterFreightUnit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "FreightRowsUnit.h"
#include "TransferHelpers_p.h"
#include "UWholeMusterFreightListLook.h"
#include "U_WholeMusterFreightSearch.h"
#include "WholeMixOrder.h"

namespace {

const QString kFreightCaption = QStringLiteral("批量调货单");

// The rows of from whose fields equal the values (letter case ignored) copied into the emptied to.
void copyRows(kv::DataSet& from, kv::DataSet& to, const QList<std::pair<const char*, QString>>& equal)
{
    CopyFreightRows(from, to, [&equal](kv::DataSet& row) {
        // The pairs are joined by "and": the first field that differs rejects the row, and an
        // empty list would let every row through.
        for (const auto& [field, value] : equal)
            if (text(row, field).compare(value, Qt::CaseInsensitive) != 0)
                return false;
        return true;
    });
}

} // namespace

// The lookup fields come before buildLayout because its grids show them as columns, InStoreName
// for one. The scroll handlers come last, so they first act on a fully built form.
TFrmWholeMusterFreight::TFrmWholeMusterFreight()
    : TMusterFreightForm(transferKind(QStringLiteral("FrmWholeMusterFreight"), kFreightCaption,
                                      QStringLiteral("WholeTransferManagent"),
                                      QStringLiteral("WholeTransferManagent_Out"), QStringLiteral("WT"),
                                      QStringLiteral("00703"), QStringLiteral("010-002-")),
                         {QStringLiteral("1"), false})
{
    cds_InstoreCopy = new kv::DataSet(QStringLiteral("cds_InstoreCopy"), this);
    // Shows a name for a stored code: a line with spproperty1 "01" gets as gg1MC the GGMC of the
    // guige1 row whose GGDM is "01". Colours are looked up in guige1 and sizes in guige2.
    addLookup(cds_Instore_1, "productName", SpList, "productid", "ProductID", "ProductName", "商品名称");
    addLookup(cds_Instore_1, "gg1MC", guige1, "spproperty1", "GGDM", "GGMC", "颜色");
    addLookup(cds_Instore_1, "gg2MC", guige2, "spproperty2", "GGDM", "GGMC", "尺码");
    addLookup(Cds_InStore, "InStoreName", StorageList, "instorecode", "StorageID", "StorageName", "调入仓库");
    addLookup(cds_CurrOutSt, "OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName", "调出仓库");
    addLookup(cds_ExeJudge, "OutStoreName", StorageList, "OutStoreCode", "StorageID", "StorageName", "调出仓名称");
    addLookup(cds_ExeJudge, "ProductName", SpList, "ProductID", "ProductID", "ProductName", "商品名称");
    addLookup(cds_ExeJudge, "GG1MC", guige1, "SpProperty1", "GGDM", "GGMC", "颜色名");
    addLookup(cds_ExeJudge, "GG2MC", guige2, "SpProperty2", "GGDM", "GGMC", "尺码名");
    buildLayout();
    // Moving to another header loads its details. Outside Browse nothing is fetched, because
    // LoadData refills Cds_Inst and CDS_delta and would replace rows not yet saved.
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        kv::guard([this] {
            if (CDS_main->state() == kv::DataSetState::Browse)
                LoadData();
        });
    });
    // A new current product line refreshes its receiving warehouses and, through showStores, the
    // transfer-out rows as well.
    cds_Instore_1->setAfterScroll([this](kv::DataSet& lines) {
        if (!m_loading && lines.state() == kv::DataSetState::Browse)
            kv::guard([this] { showStores(); });
    });
    // This level has a switch of its own: m_storeCascade can be off while product lines still
    // cascade, whereas m_loading stops both handlers.
    Cds_InStore->setAfterScroll([this](kv::DataSet& stores) {
        if (!m_loading && m_storeCascade && stores.state() == kv::DataSetState::Browse)
            kv::guard([this] { showOut(); });
    });
}

TFrmWholeMusterFreight::~TFrmWholeMusterFreight() = default;

void TFrmWholeMusterFreight::buildLayout()
{
    const HeaderStart start = buildHeaderStart();
    QVBoxLayout* right = start.right;
    QGroupBox* header = start.header;
    HeaderGrid grid = start.grid;
    const auto total = [header](const char* name) { return totalBox(header, name); };
    edtTotalSL = total("edtTotalSL");
    grid.place(QStringLiteral("数量"), edtTotalSL);
    edtTotalJE = total("edtTotalJE");
    grid.place(QStringLiteral("金额"), edtTotalJE);
    edtTotalBZJE = total("edtTotalBZJE");
    grid.place(QStringLiteral("标准金额"), edtTotalBZJE);
    placePeopleAndStates(grid, header);
    right->addWidget(header);
    // The number is handed over as a function, so it can be asked for when needed instead of being
    // fixed while the form is built.
    right->addWidget(FreightViewButtons(this, {cds_Instore_1, Cds_InStore, CDS_delta, [this] { return number(); }}));
    buildEntry(right);
    pickDate(edtDate, "DJRQ");

    auto* grids = new QHBoxLayout;
    // Titles are Chinese literals and need fromUtf8; fromLatin1, enough for the field names, would
    // turn each byte of a title into a character of its own.
    const auto gridOf = [this](const char* name, kv::DataSet* set,
                               std::initializer_list<std::pair<const char*, const char*>> columns) {
        auto* g = new kv::DataGrid(QString::fromLatin1(name), this);
        g->setReadOnly(true);
        g->setRowSelect(true);
        for (const auto& [field, title] : columns)
            g->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 80);
        g->setDataSet(set);
        return g;
    };
    cxGridPro = gridOf("cxGridPro", cds_Instore_1,
                       {{"spxh", "序号"},
                        {"productid", "商品代码"},
                        {"productName", "商品名称"},
                        {"spproperty1", "颜色代码"},
                        {"gg1MC", "颜色"},
                        {"spproperty2", "尺码代码"},
                        {"gg2MC", "尺码"},
                        {"productsave", "调入"}});
    grids->addWidget(cxGridPro, 2);
    cxGridStore = gridOf("cxGridStore", Cds_InStore,
                         {{"instorexh", "序号"},
                          {"instorecode", "调入仓代码"},
                          {"InStoreName", "调入仓名称"},
                          {"zk", "折扣"},
                          {"instoresave", "调出"}});
    grids->addWidget(cxGridStore, 1);
    cxGridOut = gridOf("cxGridOut", cds_CurrOutSt,
                       {{"spxh", "序号"},
                        {"OutStoreCode", "调出仓代码"},
                        {"OutStoreName", "调出仓名称"},
                        {"SL", "调货数"},
                        {"BZJ", "标准价"},
                        {"ZK", "折扣"},
                        {"DJ", "单价"},
                        {"JE", "金额"},
                        {"BZJE", "标准金额"}});
    cxGridOut->setFooterRowCount(1);
    // The indexes count from 0 in the column list above: 3 is SL, 7 is JE and 8 is BZJE. Inserting
    // or moving a column there means changing them here.
    for (const auto& [index, format] : {std::pair{3, "0"}, std::pair{7, "0.00"}, std::pair{8, "0.00"}})
        cxGridOut->setFooter(index, kv::FooterKind::Sum, QString::fromLatin1(format));
    grids->addWidget(cxGridOut, 2);
    right->addLayout(grids, 1);
    hookEntryGrids();
}

void TFrmWholeMusterFreight::doShow()
{
    if (kv::MainWindow* main = kv::mainWindow())
        main->CurrentCDID = m_kind.menuItem;
    SetLimit();
    showList();
}

void TFrmWholeMusterFreight::btnrefreshClick() { showList(); }

// Each press makes a window of its own, filling this form's list.
void TFrmWholeMusterFreight::btnLocateClick()
{
    auto* window = new TWM_WholeMusterFreightSearch;
    window->Context = {QString(), CDS_main, m_kind.formName};
    window->show();
    window->showMaximized();
}

void TFrmWholeMusterFreight::showList()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Clears the wait message on every way out, also when a query throws.
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    // 1<>1 is never true, so this query and the next bring columns without rows. Both sets must be
    // open before LoadData, since showStores and showOut return at once when their target is
    // inactive.
    GetBasalData(*Cds_InStore, QStringLiteral("select instorexh,instorecode,instoresave,zk,productid,spproperty1,"
                                              "spproperty2 from WholeTransferManagent_In  where 1<>1"));
    GetBasalData(*cds_CurrOutSt, QStringLiteral("select  * from WholeTransferManagent_Out where 1<>1"));
    // A null stop counts as 0, so documents are left out only when stop is 1. The newest date
    // comes first, and within a date the highest number.
    GetBasalData(*CDS_main, QStringLiteral("select  * from WholeTransferManagent where isnull(stop,0)<>1 and ")
                                + QStringLiteral(" djrq >='") + listFrom() + QStringLiteral("'")
                                + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
    LoadData();
}

void TFrmWholeMusterFreight::LoadData()
{
    const QString quoted = quotedSql(number());
    // Without a document number the condition matches nothing, so the three sets come back empty
    // and the previous document's rows do not stay on screen.
    const QString where = number().isEmpty() ? QStringLiteral(" where 1<>1") : QStringLiteral(" where djbh=") + quoted;
    GetBasalData(*Cds_Inst, QStringLiteral("select  * from WholeTransferManagent_In") + where);
    // Grouping reduces the transfer-in rows to product lines: a variant going to three warehouses
    // is three rows in Cds_Inst but one here, as long as spxh and productsave agree.
    GetBasalData(*cds_Instore_1, QStringLiteral("select spxh,productid,spproperty1,spproperty2,productsave  from "
                                                "WholeTransferManagent_In")
                                     + where
                                     + QStringLiteral(" group by spxh,productid,spproperty1,spproperty2,productsave"));
    GetBasalData(*CDS_delta, QStringLiteral("select  * from WholeTransferManagent_Out") + where);
    // The views depend on the current line, so the cursor is placed first, and only once Cds_Inst
    // and CDS_delta both hold the new document.
    cds_Instore_1->first();
    showStores();
    ControlBtnState();
}

// The receiving warehouses of the current product line, from the transfer-in rows.
void TFrmWholeMusterFreight::showStores()
{
    if (!Cds_InStore->isActive())
        return;
    // Without a product line the filter asks for a control character as product code, which no
    // ordinary code equals, so the view is emptied and nothing is copied in.
    if (!cds_Instore_1->isActive() || cds_Instore_1->isEmpty())
        copyRows(*Cds_Inst, *Cds_InStore, {{"productid", QStringLiteral("\x01")}});
    else
        copyRows(*Cds_Inst, *Cds_InStore,
                 {{"productid", text(*cds_Instore_1, "productid")},
                  {"spproperty1", text(*cds_Instore_1, "spproperty1")},
                  {"spproperty2", text(*cds_Instore_1, "spproperty2")}});
    showOut();
}

// The transfer-out rows of the current product line and receiving warehouse.
void TFrmWholeMusterFreight::showOut()
{
    if (!cds_CurrOutSt->isActive())
        return;
    // A missing product line or receiving warehouse empties this view too; otherwise product, both
    // properties and the receiving warehouse must all match.
    if (!Cds_InStore->isActive() || Cds_InStore->isEmpty() || cds_Instore_1->isEmpty())
        copyRows(*CDS_delta, *cds_CurrOutSt, {{"ProductID", QStringLiteral("\x01")}});
    else
        copyRows(*CDS_delta, *cds_CurrOutSt,
                 {{"ProductID", text(*cds_Instore_1, "productid")},
                  {"SpProperty1", text(*cds_Instore_1, "spproperty1")},
                  {"SpProperty2", text(*cds_Instore_1, "spproperty2")},
                  {"InStoreCode", text(*Cds_InStore, "instorecode")}});
}

// Sums CDS_delta, the whole document, while the footers of cxGridOut cover just the rows shown for
// one line and warehouse.
void TFrmWholeMusterFreight::writeTotals() { writeSums(*CDS_delta, edtTotalSL, edtTotalJE, edtTotalBZJE); }

void TFrmWholeMusterFreight::ControlBtnState()
{
    if (CDS_main->isActive())
        kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    const bool edit = editing();
    // The list is locked during an edit, so the operator cannot move to another document with
    // changes still pending.
    ListPanel->setEnabled(!edit);
    edtDate->button()->setEnabled(edit);
    cbTransferType->setReadOnly(!edit);
    cbDeliveryType->setReadOnly(!edit);
    enableEntry(edit);
    // Without a current header the date stays invalid and the box is cleared.
    const QDateTime date =
        CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"DJRQ").asDateTime() : QDateTime();
    edtDate->setText(date.isValid() ? ShortDateText(date.date()) : QString());
    writeTotals();
}

void TFrmWholeMusterFreight::btnNewClick()
{
    once([this] {
        CDS_main->append();
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("WT")));
        // The date is the server's, set to midnight, so a wrong clock on the workstation does not
        // date the document.
        const QDateTime day(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJRQ").setDateTime(day);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(day);
        CDS_main->fieldByName(u"ZDR").setString(m_userName);
        for (const char* flag : {"Checked", "Stop", "Executed"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        // The sets still hold the document shown before; its rows would otherwise appear under the
        // new number.
        for (kv::DataSet* set : {Cds_InStore, cds_Instore_1, cds_CurrOutSt, CDS_delta, Cds_Inst})
            if (set->isActive())
                set->emptyDataSet();
        ControlBtnState();
    });
}

// The header's change log, then the transfer-in and transfer-out rows'; each merged only after the
// server took it, what it refused stays pending with the document in edit.
bool TFrmWholeMusterFreight::saveDocument()
{
    // Finishes a row still being edited, so that the checks, the sums and the change log include
    // it.
    CDS_delta->checkBrowseMode();
    if (!CDS_delta->isActive() || CDS_delta->isEmpty()) {
        errorBox(QStringLiteral("调出明细不能为空，系统不予以保存！！！"));
        return false;
    }
    QStringList unassigned;
    // Collects the spxh of lines whose productsave is not "1". Nothing is deleted until the
    // operator agrees; a refusal leaves the document as it was.
    for (cds_Instore_1->first(); !cds_Instore_1->eof(); cds_Instore_1->next())
        if (text(*cds_Instore_1, "productsave") != u"1")
            unassigned << text(*cds_Instore_1, "spxh");
    if (!unassigned.isEmpty()) {
        if (!confirmed(QStringLiteral("有商品未进行调入仓设置，如果继续这些商品将不能被保存。请您确认是否继续？")))
            return false;
        for (cds_Instore_1->first(); !cds_Instore_1->eof();)
            if (unassigned.contains(text(*cds_Instore_1, "spxh")))
                cds_Instore_1->deleteRecord();
            else
                cds_Instore_1->next();
        cds_Instore_1->first();
        showStores();
    }
    writeTotals();
    if (!editing())
        CDS_main->edit();
    CDS_main->fieldByName(u"SL").setFloat(edtTotalSL->text().toDouble());
    CDS_main->fieldByName(u"JE").setFloat(edtTotalJE->text().toDouble());
    CDS_main->fieldByName(u"BZJE").setFloat(edtTotalBZJE->text().toDouble());
    // Posted before the logs are sent, so that the header's log carries the new sums.
    CDS_main->post();
    Cds_Inst->checkBrowseMode();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    // CallApplyUpdateDelta takes six key fields, so a shorter list is filled up with empty
    // strings: the transfer-in table names five and gets one, the transfer-out table names all
    // six.
    const auto delta = [](const char* table, QStringList keys) {
        while (keys.size() < 6)
            keys << QString();
        return [table, keys](const QByteArray& log) {
            return CallApplyUpdateDelta(log, QString::fromLatin1(table), keys[0], keys[1], keys[2], keys[3], keys[4],
                                        keys[5]);
        };
    };
    // The first refusal ends the chain. If the transfer-in log fails, the header has already been
    // accepted and the transfer-out log is not sent.
    if (!sendLog(
            *CDS_main,
            [](const QByteArray& log) {
                return CallApplyUpdateMaster(log, QStringLiteral("WholeTransferManagent"), QStringLiteral("djbh"),
                                             QStringLiteral("djbh"), QString(), QString());
            },
            QStringLiteral("单据数据保存失败！"))
        || !sendLog(*Cds_Inst,
                    delta("WholeTransferManagent_in",
                          {QStringLiteral("djbh"), QStringLiteral("InStoreCode"), QStringLiteral("ProductID"),
                           QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2")}),
                    QStringLiteral("调入明细保存失败！"))
        || !sendLog(*CDS_delta,
                    delta("WholeTransferManagent_Out",
                          {QStringLiteral("djbh"), QStringLiteral("InStoreCode"), QStringLiteral("OutStoreCode"),
                           QStringLiteral("ProductID"), QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2")}),
                    QStringLiteral("调出明细保存失败！")))
        return false;
    // This set is a grouped query and no log of it is sent, so its changes are merged locally once
    // the three logs are through.
    if (cds_Instore_1->pendingChanges())
        cds_Instore_1->acceptChanges();
    return true;
}

void TFrmWholeMusterFreight::btnSaveClick()
{
    once([this] {
        if (!editing())
            return;
        // Reloading only after success matters: after a refusal LoadData would replace the rows
        // still waiting to be saved.
        if (saveDocument())
            LoadData();
        ControlBtnState();
    });
}

void TFrmWholeMusterFreight::BtnCancelClick()
{
    // The two view sets are not passed, because LoadData rebuilds them from the reloaded rows.
    if (cancelDocument({Cds_Inst, CDS_delta, cds_Instore_1}))
        LoadData();
}

KV_REGISTER_CLASS(TFrmWholeMusterFreight)
