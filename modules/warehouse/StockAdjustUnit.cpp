/*
 * Runs the stock adjustment document on top of the shared warehouse document window. adjustParams
 * supplies the tables, titles and rights, and the constructor trims the inherited controls and
 * wires the buttons. A filled DJGL marks a document made from a profit and loss sheet: checking it
 * saves the state with the document, while a handmade one first asks for a date. Deleting or
 * stopping a linked document also unchecks its sheet by SQL and posts a message to the TStoragePL
 * windows. After a change of state refreshState brings the controls in line with the row.
 */
#include "StockAdjustUnit.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/FormMessage.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "SelectDateFormStorU.h"

namespace warehouse {

namespace {

TWarehouseParams adjustParams()
{
    TWarehouseParams p;
    p.formName = QStringLiteral("StockAdjust");
    p.caption = QStringLiteral("库存调整单");
    p.headerTable = QStringLiteral("StorageAdjList");
    p.linesTable = QStringLiteral("StorageAdjListMX");
    // btnNewClick writes the same prefix out again when it draws a number, so a change here has to
    // be made there too.
    p.numberPrefix = QStringLiteral("SA");
    p.numberField.clear();
    p.searchTitle = QStringLiteral("库存调整单");
    p.exportTitle = QStringLiteral("商品库存调整单");
    p.reportTitle = QStringLiteral("商品调整单");
    // DM2 is the working warehouse throughout this unit: btnNewClick presets it, RZ13ButtonClick
    // fills it and confirmClick passes it to the closed-month test and the date choice.
    p.scanWarehouse = QStringLiteral("DM2");
    p.linkedNumberSearch = true;
    p.saveInOpenMonth = true;
    p.rightsPrefix = QStringLiteral("011-003-");
    // One right can govern several controls: BtnPrint, N3 and N4 share 010, and N1 and N2 share
    // 015. Execute has no entry because the constructor hides that button.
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
        {"N3", "010"},
        {"N4", "010"},
        {"ToolButton1", "011"},
        {"N1", "015"},
        {"N2", "015"},
    });
    p.toolbar = WarehouseToolbar(WarehouseStop::Always);
    p.exportFields =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,DJ,ZK,JE,BZJ,BZJE,Remark")
            .split(u',');
    p.exportHeads = {QStringLiteral("单据编号:=djbh"), QStringLiteral("单据日期：=djrq"),
                     QStringLiteral("仓库：=DM1MC"), QStringLiteral("仓库：=DM2MC")};
    p.exportFeet = {QStringLiteral("制单人:=ZDR"), QStringLiteral("制单日期:=ZDRQ"), QStringLiteral("验收人:=Accepter"),
                    QStringLiteral("验收日期:=AccTime")};
    p.sizeGridLabels = {QStringLiteral("仓库:"), QStringLiteral("仓库：")};
    return p;
}

} // namespace

TStockAdjust::TStockAdjust() : TWarehouseDocument(adjustParams(), Parties::Warehouses)
{
    confirm->setText(QStringLiteral("审核"));
    Execute->setVisible(false);
    ToolButton2->setVisible(false);
    hideRow(RZ12);
    for (QLineEdit* e : {cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5})
        hideRow(e);
    RzBitBtn4->setVisible(false);
    hideRow(DBEdit3);
    // Of the state boxes only cbChecked and cbStop stay visible. The loop goes by object name, so
    // a box added to StatePage later is hidden until it is named here.
    for (kv::DBCheckBox* box : StatePage->findChildren<kv::DBCheckBox*>())
        box->setVisible(box->objectName() == u"cbChecked" || box->objectName() == u"cbStop");
    hideRow(BasecxComboBox2);

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    addDocumentLineColumns(*cxGrid1DBTableView1);
    cxGrid1DBTableView1->setDataSet(CDS_delta);

    // These three handlers are declared in this class and override nothing, so they have to be
    // connected here. btnNewClick is an override and gets no connection of its own.
    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
}

TStockAdjust::~TStockAdjust() = default;

void TStockAdjust::doShow()
{
    // The call names TPurchaseBase and not the direct base, so a doShow in TWarehouseDocument
    // would be passed over. The list is loaded after the inherited part is done.
    TPurchaseBase::doShow();
    loadDocumentList();
}

void TStockAdjust::messageReceived(int message, qintptr wParam, qintptr lParam)
{
    // Only kv::UserMessage is handled here; everything else must reach the base class or its own
    // messages would be lost.
    if (message != kv::UserMessage) {
        TWarehouseDocument::messageReceived(message, wParam, lParam);
        return;
    }
    // MyMessage: the entry boxes ready for the next product.
    cxButtonEdit1->clear();
    cxTextEdit1->clear();
    cxButtonEdit2->clear();
    if (RzPageControl2->currentWidget() == EntryPage)
        cxButtonEdit1->setFocus();
}

// The base handler runs first, and the values below go into the row it leaves current. A failure
// while drawing the number or setting a field ends in failHandler, and the controls are refreshed
// either way.
void TStockAdjust::btnNewClick()
{
    TWarehouseDocument::btnNewClick();
    try {
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("SA")));
        CDS_main->fieldByName(u"Checked").clear();
        CDS_main->fieldByName(u"Acception").setString(QStringLiteral("0"));
        // Without a default warehouse DM2 is left as the base handler set it, and the user picks
        // one through RZ13.
        const QString warehouse = kv::mainWindow()->DefaultStorageCode.trimmed();
        if (!warehouse.isEmpty())
            CDS_main->fieldByName(u"DM2").setString(warehouse);
    } catch (...) {
        failHandler(btnNew, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStockAdjust::RZ13ButtonClick()
{
    // The picker writes straight into the row, so it opens only while the header is being edited.
    // Closing it without OK leaves DM2 unchanged.
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"storageID").asString());
}

// The leading space lets the statement be appended directly to another one, as deleteStatements
// does. The number is quoted here, so callers pass it raw.
QString TStockAdjust::uncheckSheet(const QString& sheet)
{
    return QStringLiteral(" Update StoragePALList Set Checked='0', Checker='', CheckTime=NULL Where DJBH=")
           + quotedSql(sheet);
}

void TStockAdjust::refreshSheets()
{
    // The message is one above the kv::UserMessage that messageReceived handles, so the two
    // signals stay distinct.
    kv::postMdiChildrenMessage(QStringLiteral("TStoragePL"), kv::UserMessage + 1, 0, 0);
}

QString TStockAdjust::deleteStatements(const QString& number)
{
    // The sheet number is kept in a member because documentDeleted needs it later, when the
    // deleted row can no longer be relied on for it. Each call overwrites it, so a number left
    // from a deletion that did not finish does no harm to the next.
    m_deletedSheet = CDS_main->fieldByName(u"DJGL").asString().trimmed();
    QString sql = TWarehouseDocument::deleteStatements(number);
    if (!m_deletedSheet.isEmpty())
        sql += uncheckSheet(m_deletedSheet);
    return sql;
}

void TStockAdjust::documentDeleted()
{
    if (!m_deletedSheet.isEmpty())
        refreshSheets();
    m_deletedSheet.clear();
}

// The button is disabled first so that a second click cannot start another check. A linked
// document is refused when today's server date fails the closed-month test. A handmade one is
// refused when it is already stopped, and then gets the date chosen by the user.
void TStockAdjust::confirmClick()
{
    confirm->setEnabled(false);
    try {
        if (!confirmAction(QStringLiteral("当前正在进行单据验收操作，请确认是否继续！"), QStringLiteral("Checked"),
                           QStringLiteral("该单据已验收，操作取消！")))
            return;
        const QString number = currentNumber();
        const QString warehouse = CDS_main->fieldByName(u"DM2").asString().trimmed();
        const QString name = OperatorName.trimmed();
        if (!CDS_main->fieldByName(u"DJGL").asString().trimmed().isEmpty()) {
            // Made from a sheet: checked at its own date, the state saved with the document.
            if (CheckBillDateClosed(warehouse, QDateTime(GetServerDate(), QTime(0, 0))) == 1) {
                kv::messageDlg(QStringLiteral("当前日期（审核日期）不在当前会计月历之内,不能进行审核（库存调整）！！"),
                               kv::MessageKind::Error);
                confirm->setEnabled(true);
                return;
            }
            // CheckTime takes the document date DJRQ, although the month test above used the
            // current server date.
            saveWithState({{QStringLiteral("Checked"), QStringLiteral("1")},
                           {QStringLiteral("Checker"), name},
                           {QStringLiteral("CheckTime"), CDS_main->fieldByName(u"DJRQ").value()}});
        } else {
            if (CallCheckOperationState(number, QStringLiteral("Stop"), QStringLiteral("StorageAdjList"))) {
                kv::messageDlg(QStringLiteral("该单据已终止，操作取消！"), kv::MessageKind::Error);
                confirm->setEnabled(true);
                refreshState();
                return;
            }
            // day is filled by the dialog and used only when choose returns true; a cancelled
            // choice changes nothing and goes on to refreshState.
            QDate day;
            if (TSelectDateFormStor::choose(warehouse, CDS_main->fieldByName(u"DJRQ").asDateTime(),
                                            QStringLiteral("单据日期"), day)) {
                setState(QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"), day,
                         QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            }
        }
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStockAdjust::StopClick()
{
    Stop->setEnabled(false);
    try {
        if (!confirmAction(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QStringLiteral("Stop"),
                           QStringLiteral("该单据已终止，操作取消！")))
            return;
        // Read once before the state changes, so that the extra statement and the later refresh go
        // by the same sheet. A handmade document has none and passes an empty extra statement.
        const QString sheet = CDS_main->fieldByName(u"DJGL").asString().trimmed();
        setState(QStringLiteral("Stop"), QStringLiteral("Stoper"), QStringLiteral("StopTime"), GetServerDate(),
                 QStringLiteral("可能由于系统繁忙，审核失败，请重新终止"),
                 sheet.isEmpty() ? QString() : uncheckSheet(sheet));
        if (!sheet.isEmpty())
            refreshSheets();
    } catch (...) {
        failHandler(Stop, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

KV_REGISTER_CLASS(TStockAdjust)

} // namespace warehouse
