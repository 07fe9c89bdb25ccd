/*
 * Keeps the stock profit and loss sheet of one warehouse and day, whose lines the server makes
 * from checked count sheets. A new sheet gets its number and warehouse, then createLines tests for
 * usable count sheets, has the server build the lines, links the count sheets through DJGL and
 * saves. Checking the sheet also creates an adjustment, and stopping or deleting it gives the
 * count sheets back. These steps are separate server calls, so the handlers undo an earlier one
 * when a later one is refused. m_serverLines remembers which unsaved number already has rows on
 * the server.
 */
#include "StoragePLUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/Memo.h"

#include "ProfitLossABillJudgeU.h"
#include "WarehouseShared_p.h"

namespace warehouse {

namespace {

TWarehouseParams sheetParams()
{
    TWarehouseParams p;
    p.formName = QStringLiteral("StoragePL");
    p.caption = QStringLiteral("仓库盈亏表");
    p.headerTable = QStringLiteral("StoragePALList");
    p.linesTable = QStringLiteral("StoragePALListMX");
    p.numberPrefix = QStringLiteral("SP");
    // No number field is named here; btnNewClick draws the number with the SP prefix and writes it
    // to DJBH itself.
    p.numberField.clear();
    p.searchTitle = QStringLiteral("仓库盈亏单");
    p.exportTitle = QStringLiteral("仓库盈亏单");
    p.reportTitle = QStringLiteral("仓库盈亏单");
    p.scanWarehouse = QStringLiteral("DM2");
    p.linkedNumberSearch = true;
    p.rightsPrefix = QStringLiteral("011-002-");
    p.addRights({
        {"btnSave", "001"},
        {"btnNew", "002"},
        {"btnEdit", "003"},
        {"BtnCancel", "004"},
        {"btnDelete", "005"},
        {"confirm", "006"},
        {"Stop", "007"},
        {"btnLocate", "008"},
        {"ToolButton3", "009"},
        {"BtnPrint", "010"},
        {"ToolButton1", "011"},
        {"RzBitBtn6", "012"},
    });
    p.toolbar = WarehouseToolbar(WarehouseStop::Unlinked);
    p.exportFields = QStringLiteral("SPXH,ProductID,Spproperty1,SpProperty2,SL,SL1,SL2,JE,BZJ").split(u',');
    p.exportHeads = {QStringLiteral("单据编号:=djbh"), QStringLiteral("单据日期：=djrq"),
                     QStringLiteral("仓库：=DM2MC")};
    p.exportFeet = {QStringLiteral("制单人:=ZDR"), QStringLiteral("制单日期:=ZDRQ"), QStringLiteral("审核人:=Checker"),
                    QStringLiteral("审核日期:=CheckTime")};
    p.sizeGridLabels = {QStringLiteral("仓库："), QStringLiteral("仓库:")};
    return p;
}

// One check for unfinished bills. ABillJudge joins the parts into a select, so the texts must be
// valid SQL and the table and column names must exist on the server.
struct OpenBillQuery {
    const char* table;
    // The column that holds the warehouse on the side being checked; it differs between a bill and
    // its return.
    const char* warehouse;
    // The condition that marks the bill as unfinished on that side. Null flags count as not set
    // through isnull.
    const char* state;
    // A bill with a null quantity is left out in both forms, since null<>0 is not true in SQL.
    bool plainQuantity; // sl<>0 instead of isnull(sl,0)<>0
    const char* heading;
};

// Transfers are listed twice, once per side. For the receiving warehouse a bill is open when it
// was sent but not accepted; for the sending one it is open when it was not sent. MoveStorageList,
// for example, receives in dm2 and sends from dm1, while RoutePeihuoList has them the other way
// round. The other tables touch one warehouse and appear once.
constexpr OpenBillQuery kOpenBills[] = {
    {"POSSellList", "dm1", "isnull(Acception,'0')<>'1'", false, "终端销售单未验收单据："},
    {"POSRetList", "dm1", "isnull(Acception,'0')<>'1'", false, "终端销退货单未验收单据："},
    {"RoutePeihuoList", "dm1", "isnull(send,'0')='1' and isnull(Acception,'0')<>'1'", false,
     "渠道配货单作为入仓的未验收单据："},
    {"RoutePeihuoList", "dm2", "isnull(send,'0')<>'1'", false, "渠道配货单作为出仓的未发出单据："},
    {"RoutePeihuoRetList", "dm2", "isnull(send,'0')='1' and isnull(Acception,'0')<>'1'", false,
     "渠道退货单作为入仓未验收单据："},
    {"RoutePeihuoRetList", "dm1", "isnull(send,'0')<>'1'", false, "渠道退货单出仓未发出单据："},
    {"PeihuoStoList", "dm1", "isnull(send,'0')='1' and isnull(Acception,'0')<>'1'", false,
     "商店配货单作为入仓的未验收单据："},
    {"PeihuoStoList", "dm2", "isnull(send,'0')<>'1'", false, "商店配货单作为出仓的未发出单据："},
    {"PeihuoRetList", "dm2", "isnull(send,'0')='1' and isnull(Acception,'0')<>'1'", false,
     "商店退货单作为入仓未验收单据："},
    {"PeihuoRetList", "dm1", "isnull(send,'0')<>'1'", false, "商店退货单出仓未发出单据："},
    {"MoveStorageList", "dm2", "isnull(send,'0')='1' and isnull(Acception,'0')<>'1'", false,
     "商品移仓单作为入仓未验收单据："},
    {"MoveStorageList", "dm1", "isnull(send,'0')<>'1'", false, "商品移仓单作为出仓未发出单据："},
    {"StorageAdjList", "dm2", "isnull(Checked,'0')<>'1'", false, "库存调整单未审核单据："},
    {"PurchaseStoList", "dm2", "isnull(Acception,'0')<>'1'", true, "采购入库单未验收单据："},
    {"PurchaseRetList", "dm2", "isnull(send,'0')<>'1'", true, "采购退货单未发出单据："},
    {"WholeSalePeihuoList", "dm2", "isnull(send,'0')<>'1'", true, "批发销货单未发出单据："},
    {"WholeSalePeihuoRetList", "dm2", "isnull(Acception,'0')<>'1'", true, "批发退货单未验收单据："},
};

} // namespace

TStoragePL::TStoragePL() : TWarehouseDocument(sheetParams(), Parties::Warehouses)
{
    confirm->setText(QStringLiteral("审核"));
    // Lines are made by the server and not typed in, so the buttons and pages for entering,
    // copying and deleting them are hidden.
    Execute->setVisible(false);
    ToolButton2->setVisible(false);
    for (QToolButton* b : {btnDeldelta, btndelMain, btnCopy, btnplaster})
        b->setVisible(false);
    hideRow(RZ12);
    for (QWidget* page : {EntryPage, ScanPage})
        RzPageControl2->setTabVisible(RzPageControl2->indexOf(page), false);
    RzPageControl2->setCurrentWidget(StatePage);

    btnexpand->setText(QStringLiteral("差异导出"));
    RzMenuButton1->setText(QStringLiteral("创建盈亏单"));
    auto* menu = new QMenu(RzMenuButton1);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    for (const auto& [action, name, caption] :
         {std::tuple{&N5, "N5", "生成全部货品盈亏表"}, std::tuple{&N6, "N6", "生成以盘点表为参照货品的盈亏表"},
          std::tuple{&N7, "N7", "生成以货品大类为参照的盈亏表"}}) {
        *action = menu->addAction(QString::fromUtf8(caption));
        (*action)->setObjectName(QString::fromLatin1(name));
    }
    RzMenuButton1->setMenu(menu);
    RzBitBtn6 = new QToolButton(this);
    RzBitBtn6->setObjectName(QStringLiteral("RzBitBtn6"));
    RzBitBtn6->setText(QStringLiteral("导出"));
    auto* priceLabel = new QLabel(QStringLiteral("参 考 价 格"), this);
    cxComboBox3 = new QComboBox(this);
    cxComboBox3->setObjectName(QStringLiteral("cxComboBox3"));
    cxComboBox3->addItems(
        {QStringLiteral("售价1"), QStringLiteral("售价2"), QStringLiteral("售价3"), QStringLiteral("售价4")});
    cxComboBox3->setCurrentIndex(0);
    // The three widgets go directly behind the menu button: if it is at index 3, they take 4, 5
    // and 6. Each insert shifts what follows, so the positions have to rise in this order.
    if (QBoxLayout* row = boxOf(layout(), btnexpand)) {
        const int at = row->indexOf(RzMenuButton1) + 1;
        row->insertWidget(at, RzBitBtn6);
        row->insertWidget(at + 1, priceLabel);
        row->insertWidget(at + 2, cxComboBox3);
    }

    // Totals: counted quantity, difference amount, counted amount, difference quantity.
    DBSumList1->setFields({QStringLiteral("SL"), QStringLiteral("BZJ"), QStringLiteral("JE"), QStringLiteral("SL2")});
    // The sum numbers are positions in the setFields list above, so reordering that list means
    // changing them here and in ShowTotals and btnSaveClick. While the lines are filtered the
    // header keeps its totals, so a sum over part of the sheet is not stored.
    CDS_main->setBeforePost([this](kv::DataSet& main) {
        if (CDS_delta->filtered())
            return;
        kv::guard([&] {
            main.fieldByName(u"SL").setFloat(DBSumList1->sum(0));
            main.fieldByName(u"BZJ").setFloat(DBSumList1->sum(1));
            main.fieldByName(u"JE").setFloat(DBSumList1->sum(2));
            main.fieldByName(u"SL2").setFloat(DBSumList1->sum(3));
        });
    });
    setRowLabel(DBEdit1, QStringLiteral("盘点数"));
    setRowLabel(DBEdit2, QStringLiteral("盘点金额"));
    setRowLabel(DBEdit3, QStringLiteral("盈亏金额"));
    // This edit is not bound to a field; ShowTotals writes its text. It shares the parent of
    // DBEdit3 so that it can join the same form layout.
    DBEdit4 = new kv::DBEdit(QStringLiteral("DBEdit4"), DBEdit3->parentWidget());
    DBEdit4->setProperty("kvAlwaysReadOnly", true);
    DBEdit4->setReadOnly(true);
    // A form row holds two items, label and field, so half the item index is the row number. If
    // DBEdit3 has index 5, the new row goes in at 2 and pushes DBEdit3 down by one.
    for (auto* form : StatePage->findChildren<QFormLayout*>())
        if (form->indexOf(DBEdit3) >= 0)
            form->insertRow(form->indexOf(DBEdit3) / 2, QStringLiteral("盈亏数"), DBEdit4);
    // Of the state boxes, just the checked and stopped ones apply to this sheet; the rest are
    // hidden.
    for (kv::DBCheckBox* box : StatePage->findChildren<kv::DBCheckBox*>())
        box->setVisible(box->objectName() == u"cbChecked" || box->objectName() == u"cbStop");

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    kv::DataGrid& lines = *cxGrid1DBTableView1;
    addLineColumn(lines, "SPXH", "序号");
    addLineColumn(lines, "ProductID", "商品代码");
    addLineColumn(lines, "SPMC", "商品名称");
    addLineColumn(lines, "SpProperty1", "颜色");
    addLineColumn(lines, "GG1MC", "颜色名称");
    addLineColumn(lines, "SpProperty2", "尺码");
    addLineColumn(lines, "GG2MC", "尺码名称");
    addLineColumn(lines, "SL", "盘点数", false, "0", "盘点数：0");
    addLineColumn(lines, "SL1", "帐面数", false, "0", "帐面数：0");
    addLineColumn(lines, "SL2", "盈亏数", false, "0", "盈亏数：0");
    addLineColumn(lines, "JE", "盘点金额", false, "0.00", "盘点金额：0.00");
    addLineColumn(lines, "BZJ", "盈亏金额", false, "0.00", "盈亏金额：0.00");
    addLineColumn(lines, "SL3", "在途数", false, "0", "在途数：0");
    addLineColumn(lines, "BZJE", "在途金额");
    // The line columns show CDS_delta as it was read from the server; none of the differences are
    // worked out in this form.
    lines.setDataSet(CDS_delta);

    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(N5, &QAction::triggered, this, [this] { N5Click(); });
    kv::connect(N6, &QAction::triggered, this, [this] { N6Click(); });
    kv::connect(N7, &QAction::triggered, this, [this] { N7Click(); });
    kv::connect(RzBitBtn6, &QToolButton::clicked, this, [this] { RzBitBtn6Click(); });
    kv::connect(btnexpand, &QToolButton::clicked, this, [this] { btnexpandClick(); });
}

TStoragePL::~TStoragePL() = default;

// Gives the day as text for the SQL built in this form. Count sheets are matched by this day
// together with the warehouse, so creation and release must both use it.
QString TStoragePL::sheetDay() const { return isoDay(CDS_main->fieldByName(u"DJRQ").asDateTime().date()); }

// The list index plus 4 is the number the server calls expect: the first price gives 4 and the
// last 7. Both createLines and confirmClick read the box at the moment they run.
QString TStoragePL::priceNumber() const { return QString::number(cxComboBox3->currentIndex() + 4); }

void TStoragePL::doShow()
{
    // Calls TPurchaseBase directly, not the immediate base class, and then loads the document list
    // itself.
    TPurchaseBase::doShow();
    cxComboBox3->setEnabled(false);
    loadDocumentList();
}

void TStoragePL::messageReceived(int message, qintptr wParam, qintptr lParam)
{
    // This message refreshes the form and ends here; other messages go on to the base class.
    if (message == kv::UserMessage + 1) {
        kv::guard([this] { btnrefreshClick(); });
        return;
    }
    TWarehouseDocument::messageReceived(message, wParam, lParam);
}

void TStoragePL::SetEditControlsState(kv::DataSet& header)
{
    // The base sets the common state first, and the lines below then override it, so the order
    // matters.
    TWarehouseDocument::SetEditControlsState(header);
    const bool editing = header.isEditing();
    // Lines can be created only while the header is a newly inserted row, not while a stored sheet
    // is being edited.
    RzMenuButton1->setEnabled(header.state() == kv::DataSetState::Insert);
    Rz2->setEnabled(editing);
    Rz2->setReadOnly(!editing);
    // The lines stay locked even in edit mode, because they have to agree with what the server
    // created.
    cxGrid1DBTableView1->setReadOnly(true);
    RzPageControl2->setCurrentWidget(StatePage);
}

// A filter leaves the last full total in the box. The format gives up to 15 significant digits and
// no trailing zeros, so 12.5 shows as 12.5.
void TStoragePL::ShowTotals()
{
    TWarehouseDocument::ShowTotals();
    // The sum list reports while the form is built.
    if (DBEdit4 && !CDS_delta->filtered())
        DBEdit4->setText(QString::number(DBSumList1->sum(3), 'g', 15));
}

void TStoragePL::btnNewClick()
{
    // The base has to insert the header row first, since the number and the warehouse are written
    // into it.
    TWarehouseDocument::btnNewClick();
    try {
        kv::MainWindow* main = kv::mainWindow();
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("SP")));
        const QString warehouse = main->DefaultStorageCode.trimmed();
        // Both warehouse fields carry the same code, here and in RZ13ButtonClick. Without a
        // default warehouse they are left for the user to pick, and createLines refuses to run
        // until DM2 is filled.
        if (!warehouse.isEmpty()) {
            CDS_main->fieldByName(u"DM2").setString(warehouse);
            CDS_main->fieldByName(u"DM1").setString(warehouse);
        }
        // The fresh number has no rows on the server yet, so nothing may be released for it until
        // createLines succeeds.
        m_serverLines.clear();
        cxComboBox3->setEnabled(true);
    } catch (...) {
        failHandler(btnNew, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStoragePL::RZ13ButtonClick()
{
    // The picker opens only in edit mode, because its result is written straight to the header.
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString code = picker.Temp->fieldByName(u"storageID").asString();
    CDS_main->fieldByName(u"DM2").setString(code);
    CDS_main->fieldByName(u"DM1").setString(code);
}

void TStoragePL::btnSaveClick()
{
    // JE2 takes the same sum as BZJ, the difference amount. It must be set before the base saves,
    // and a filter leaves it unchanged for the same reason as the other totals.
    if (CDS_main->isEditing() && !CDS_delta->filtered())
        CDS_main->fieldByName(u"JE2").setFloat(DBSumList1->sum(1));
    try {
        TWarehouseDocument::btnSaveClick();
    } catch (...) {
        // A new sheet whose save was refused stays new, so it can be saved again or cancelled.
        if (!CDS_main->isEmpty() && CDS_main->rowStatus() == kv::RowStatus::Inserted) {
            // Guarded so that a failure to reopen the row does not replace the original error,
            // which is passed on below.
            kv::guard([this] { CDS_main->edit(); });
            refreshState();
        }
        throw;
    }
}

void TStoragePL::btnEditClick()
{
    TWarehouseDocument::btnEditClick();
    cxComboBox3->setEnabled(false);
}

void TStoragePL::BtnCancelClick()
{
    TWarehouseDocument::BtnCancelClick();
    cxComboBox3->setEnabled(false);
}

QString TStoragePL::releaseChecks(const QString& number) const
{
    // Puts the count sheets back into the state createLines looks for: no link, checked, not
    // stopped, no notice. The day and warehouse come from the current header row, so CDS_main must
    // stand on the sheet whose number is given.
    return QStringLiteral("Update StorageInvList Set DJGL='', checked='1', stop='0', Notice='0' Where DJGL=")
           + quotedSql(number) + QStringLiteral(" and DJRQ='") + sheetDay() + QStringLiteral("' and DM2=")
           + quotedSql(CDS_main->fieldByName(u"DM2").asString().trimmed());
}

QString TStoragePL::deleteStatements(const QString& number)
{
    const QString quoted = quotedSql(number.trimmed());
    // Lines, header and release go to the server as one text, so a deleted sheet also frees its
    // count sheets for another one.
    return QStringLiteral("Delete StoragePALListMX Where rtrim(djbh)=") + quoted
           + QStringLiteral("\nDelete StoragePALList Where rtrim(djbh)=") + quoted + QLatin1Char('\n')
           + releaseChecks(number);
}

void TStoragePL::releaseNewDocument(const QString& number)
{
    // Acts only when createLines has put rows on the server under this number. A new sheet without
    // created lines has nothing to remove.
    if (m_serverLines != number)
        return;
    // On refusal m_serverLines keeps its value, so another attempt still knows there are rows to
    // delete. The exception stops the caller from carrying on as if they were gone.
    if (!CallUpDateTableSTR(deleteStatements(number), QStringLiteral("0"))) {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        throw kv::Exception(QStringLiteral("release refused"));
    }
    m_serverLines.clear();
}

// Covers all goods, so this mode alone also looks for unfinished bills before creating; the other
// two pass false.
void TStoragePL::N5Click() { createLines(QStringLiteral("/ALL"), true); }

void TStoragePL::N6Click() { createLines(QStringLiteral("/Part"), false); }

void TStoragePL::N7Click() { createLines(QStringLiteral("/SPLB"), false); }

void TStoragePL::createLines(const QString& mode, bool judge)
{
    const QString warehouse = CDS_main->fieldByName(u"DM2").asString().trimmed();
    if (warehouse.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择仓库！"), kv::MessageKind::Error);
        return;
    }
    // The edit state is tested after the question is answered, since the server lines need a
    // header that is still being edited.
    if (kv::messageBox(QStringLiteral("当前正在进行盈亏表创建，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
            != kv::mrYes
        || !CDS_main->isEditing())
        return;
    RzMenuButton1->setEnabled(false);
    // The menu is enabled again however the function is left, by an early return or by an
    // exception.
    const auto enable = qScopeGuard([this] { RzMenuButton1->setEnabled(true); });
    const QString number = currentNumber();
    // Count sheets of the same day and warehouse that no profit and loss sheet has taken; a null
    // link and an empty one both count as free.
    const QString where = QStringLiteral(" where (djgl is null or djgl='') and DJRQ='") + sheetDay()
                          + QStringLiteral("' and DM2=") + quotedSql(warehouse);
    // Used for the search and again for the link below, so the sheets that are linked meet the
    // same conditions as those that were found.
    const QString collectable =
        where + QStringLiteral(" and Checked='1' and isnull(Stop,'0')<>'1' and isnull(Notice,'0')<>'1'");
    kv::DataSet checks;
    OpenServerQuery(QStringLiteral("select djbh from StorageInvList") + collectable, QString(), checks);
    if (checks.isEmpty()) {
        // Nothing can be collected, so this second query serves only to choose the message: either
        // unchecked count sheets are waiting, or there are none at all.
        OpenServerQuery(QStringLiteral("select djbh from StorageInvList") + where
                            + QStringLiteral(" and isnull(Checked,'0')='0' and isnull(Stop,'0')<>'1' and "
                                             "isnull(Notice,'0')<>'1'"),
                        QString(), checks);
        kv::showMessage(checks.isEmpty() ? QStringLiteral("没有可用盘点单！") : QStringLiteral("盘点单未审核！"));
        return;
    }
    if (judge) {
        TProfitLossABillJudge dialog;
        // ABillJudge runs first and fills the dialog's memo. The dialog opens only if something
        // was found, and the user can still accept it and go on.
        if (!ABillJudge(dialog) && dialog.showModal() != kv::mrOk)
            return;
    }
    // The last argument joins the price number and the mode, so the first price with all goods
    // gives 4/ALL.
    if (!CallStoragePLCreate(number, sheetDay(), warehouse, priceNumber() + mode))
        return;
    // Set before the link is tried, because the lines exist on the server from here on. If the
    // link fails, cancelling the new sheet can still remove them through releaseNewDocument.
    m_serverLines = number;
    if (!CallUpDateTableSTR(QStringLiteral("Update StorageInvList Set DJGL=") + quotedSql(number) + collectable,
                            QStringLiteral("0"))) {
        // The sheet is left unsaved here, so cancelling it and creating it again starts from
        // unlinked count sheets.
        kv::messageDlg(QStringLiteral("盘点单未能关联到盈亏表，请取消后重新创建！"), kv::MessageKind::Error);
        return;
    }
    // Must come before the save: the lines were made on the server, while btnSaveClick and the
    // before-post handler total what CDS_delta holds.
    CDS_mainAfterScroll();
    btnSaveClick();
}

bool TStoragePL::ABillJudge(TProfitLossABillJudge& judge)
{
    bool complete = true;
    judge.Memo1->clear();
    judge.Memo1->appendPlainText(QStringLiteral("系统正字检查单据流程完整性。。。"));
    const QString warehouse = quotedSql(CDS_main->fieldByName(u"DM2").asString().trimmed());
    const QString day = sheetDay();
    // The loop does not stop at the first hit, so the memo lists the open bills of each kind and
    // the result is false if any were found.
    for (const OpenBillQuery& q : kOpenBills) {
        // Bills dated up to and including the sheet's day count, stopped ones do not. The six
        // values are filled in by one arg call, so a percent sign inside a value is not taken for
        // a placeholder. For a MoveStorageList row on the sending side the text asks for dm1 equal
        // to the warehouse and send not 1.
        const QString sql = QStringLiteral("select djbh from %1 where isnull(stop,'0')<>'1' and %2 and %3=%4 and "
                                           "djrq<='%5' and %6 order by djbh")
                                .arg(QString::fromLatin1(q.table),
                                     q.plainQuantity ? QStringLiteral("sl<>0") : QStringLiteral("isnull(sl,0)<>0"),
                                     QString::fromLatin1(q.warehouse), warehouse, day, QString::fromLatin1(q.state));
        OpenServerQuery(sql, QString(), *cds);
        if (cds->isEmpty())
            continue;
        complete = false;
        judge.Memo1->appendPlainText(QString::fromUtf8(q.heading));
        for (cds->first(); !cds->eof(); cds->next())
            judge.Memo1->appendPlainText(QString(19, u' ') + cds->fieldByName(u"djbh").asString().trimmed());
    }
    judge.Memo1->appendPlainText(QStringLiteral("系统检查单据流程完整性结束。。。"));
    return complete;
}

void TStoragePL::confirmClick()
{
    // The button is disabled first so that a second click can't start the same check while the
    // server calls run.
    confirm->setEnabled(false);
    try {
        // The time is cut to midnight, so only the day of the sheet decides whether its month is
        // still open.
        if (!IsDateAfterMonthEnd(QDateTime(CDS_main->fieldByName(u"DJRQ").asDateTime().date(), QTime(0, 0)))) {
            kv::messageDlg(QStringLiteral("单据日期不在当前会计月历之内,不能进行审核（库存调整）！！"),
                           kv::MessageKind::Error);
            confirm->setEnabled(true);
            return;
        }
        if (!confirmAction(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QStringLiteral("Checked"),
                           QStringLiteral("该单据已审核，操作取消！")))
            return;
        const QString number = currentNumber();
        const QDate today = GetServerDate();
        const QString name = OperatorName.trimmed();
        const QString where = QStringLiteral(" Where DJBH=") + quotedSql(number);
        // The sheet is marked on the server before the adjustment is made. A refusal at this point
        // needs no undoing, because nothing else has been written yet.
        if (!CallUpDateTableSTR(stateStatement(QStringLiteral("Checked"), QStringLiteral("Checker"),
                                               QStringLiteral("CheckTime"), name, today),
                                QStringLiteral("0"))) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            throw kv::Exception(QStringLiteral("check refused"));
        }
        bool made = false;
        // An exception from the call is treated like a refusal, so both lead to the step below
        // that takes the mark back.
        try {
            made = CallCreateAdjustData(number, sheetDay(), CDS_main->fieldByName(u"QDDM").asString().trimmed(),
                                        CDS_main->fieldByName(u"ZDR").asString().trimmed(),
                                        CDS_main->fieldByName(u"DM2").asString().trimmed(), priceNumber());
        } catch (const std::exception&) {
            made = false;
        }
        if (!made) {
            // Without its adjustment the sheet is not checked.
            CallUpDateTableSTR(QStringLiteral("Update StoragePALList Set Checked='0', Checker='', CheckTime=NULL")
                                   + where,
                               QStringLiteral("0"));
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            throw kv::Exception(QStringLiteral("adjustment refused"));
        }
        // The local row changes only after the mark and the adjustment have both succeeded, so the
        // form does not show a check the server has withdrawn.
        setLocalState(QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"), name, today);
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStoragePL::StopClick()
{
    Stop->setEnabled(false);
    try {
        if (!confirmAction(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QStringLiteral("Stop"),
                           QStringLiteral("该单据已终止，操作取消！")))
            return;
        const QString number = currentNumber();
        const QDate day = GetServerDate();
        const QString today = isoDay(day);
        const QString name = quotedSql(OperatorName.trimmed());
        const QString where = QStringLiteral(" Where DJBH=") + quotedSql(number);
        // Stopping works in the same two steps as checking: the sheet's own mark first, then
        // everything linked to it.
        if (!CallUpDateTableSTR(stateStatement(QStringLiteral("Stop"), QStringLiteral("Stoper"),
                                               QStringLiteral("StopTime"), OperatorName.trimmed(), day),
                                QStringLiteral("0"))) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            throw kv::Exception(QStringLiteral("stop refused"));
        }
        // Frees the count sheets and stops the adjustments linked to this number in one text. The
        // count sheets can then be collected by a new sheet for the same day and warehouse.
        const QString release = releaseChecks(number) + QStringLiteral("\nUpdate StorageAdjList Set stop='1', Stoper=")
                                + name + QStringLiteral(", StopTime='") + today + QStringLiteral("' Where DJGL=")
                                + quotedSql(number);
        if (!CallUpDateTableSTR(release, QStringLiteral("0"))) {
            // The checks and adjustments stay as they were: so does the sheet.
            CallUpDateTableSTR(QStringLiteral("Update StoragePALList Set Stop='0', Stoper='', StopTime=NULL") + where,
                               QStringLiteral("0"));
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            throw kv::Exception(QStringLiteral("release refused"));
        }
        // Reached only when both server steps went through; until then the local row still shows
        // the sheet as active.
        setLocalState(QStringLiteral("Stop"), QStringLiteral("Stoper"), QStringLiteral("StopTime"),
                      OperatorName.trimmed(), day);
    } catch (...) {
        failHandler(Stop, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStoragePL::exportAndOpen(const QString& filter)
{
    const QString path = exportLines(filter);
    // An empty path means no file was written, so there is nothing to open.
    if (!path.isEmpty())
        kv::excel::openWithDesktop(path);
}

void TStoragePL::RzBitBtn6Click() { exportAndOpen(QString()); }

// Exports just the lines with a difference, gains and losses alike; RzBitBtn6Click passes an empty
// filter and exports the lines without this limit.
void TStoragePL::btnexpandClick() { exportAndOpen(QStringLiteral("SL2<>0")); }

KV_REGISTER_CLASS(TStoragePL)

} // namespace warehouse
