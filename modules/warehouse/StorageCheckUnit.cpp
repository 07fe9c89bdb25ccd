/*
 * Sets up and runs the warehouse stock check document on top of TWarehouseDocument. CDS_main holds
 * the header and CDS_delta its lines; the warehouse chosen in RZ13ButtonClick goes into the header
 * and has to come first, since line entry on a document being edited and the dat import both
 * refuse to go on without it. Lines come from the entry box, from a dat file by way of DeltaCopy,
 * or from an Excel sheet cell by cell through mergeLine. Audit and stop are separate steps, each
 * writing a state, a person and a time to the document.
 */
#include "StorageCheckUnit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/ExcelDataImportUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/frmSelectDate.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ProgressBar.h"

#include "WarehouseShared_p.h"

namespace warehouse {

namespace {

TWarehouseParams checkParams()
{
    TWarehouseParams p;
    // The prefix SI is written out again in RZ13ButtonClick, where the document number is drawn;
    // change both together.
    p.formName = QStringLiteral("StorageCheck");
    p.caption = QStringLiteral("仓库盘点单");
    p.headerTable = QStringLiteral("StorageInvList");
    p.linesTable = QStringLiteral("StorageInvListMX");
    p.numberPrefix = QStringLiteral("SI");
    p.searchTitle = QStringLiteral("仓库盘点单");
    p.exportTitle = QStringLiteral("仓库盘点单");
    p.reportTitle = QStringLiteral("仓库盘点单");
    p.scanWarehouse = QStringLiteral("DM2");
    p.rightsPrefix = QStringLiteral("011-001-");
    // Some entries share a right: N1 and N2 both use 015, while N3 and N4 use 012 together with
    // BtnPrint, so granting one grants its companions.
    p.addRights({
        {"btnSave", "001"},
        {"btnNew", "002"},
        {"btnEdit", "003"},
        {"BtnCancel", "004"},
        {"btnDelete", "005"},
        {"confirm", "006"},
        {"Stop", "008"},
        {"btnLocate", "014"},
        {"ToolButton3", "011"},
        {"BtnPrint", "012"},
        {"ToolButton1", "013"},
        {"N1", "015"},
        {"N2", "015"},
        {"N3", "012"},
        {"N4", "012"},
    });
    p.toolbar = WarehouseToolbar(WarehouseStop::Unlinked);
    p.exportFields = QStringLiteral("SPXH,ProductID,Spproperty1,SpProperty2,SL,dj,zk,JE,BZJ,bzje,remark").split(u',');
    // In the head and foot entries the text before "=" is the printed label and the name after it
    // is a header field.
    p.exportHeads = {QStringLiteral("单据编号:=djbh"), QStringLiteral("单据日期：=djrq"),
                     QStringLiteral("仓库：=DM2MC")};
    p.exportFeet = {QStringLiteral("制单人:=ZDR"), QStringLiteral("制单日期:=ZDRQ"), QStringLiteral("审核人:=Checker"),
                    QStringLiteral("审核日期:=CheckTime")};
    // Both colon forms are listed, the narrow and the full-width one, as they are different
    // characters to a text comparison.
    p.sizeGridLabels = {QStringLiteral("仓库:"), QStringLiteral("仓库：")};
    return p;
}

} // namespace

TStorageCheck::TStorageCheck() : TWarehouseDocument(checkParams(), Parties::Warehouses)
{
    confirm->setText(QStringLiteral("审核"));
    Execute->setVisible(false);
    ToolButton2->setVisible(false);
    hideRow(RZ12);
    btnexpand->setText(QStringLiteral("导入盘点数据"));
    // The menu already exists here, made by the base; the two Excel entries are appended to it.
    QMenu* menu = RzMenuButton1->menu();
    Excel1 = menu->addAction(QStringLiteral("Excel格式导出"));
    Excel1->setObjectName(QStringLiteral("Excel1"));
    Excel2 = menu->addAction(QStringLiteral("Excel格式导入"));
    Excel2->setObjectName(QStringLiteral("Excel2"));
    // Of the state boxes only audited and stopped stay visible, the two states this document can
    // set itself.
    for (kv::DBCheckBox* box : StatePage->findChildren<kv::DBCheckBox*>())
        box->setVisible(box->objectName() == u"cbChecked" || box->objectName() == u"cbStop");
    hideRow(DBEdit3);
    hideRow(BasecxComboBox2);
    for (QLineEdit* e : {cxTextEdit3, cxTextEdit4, cxTextEdit5})
        hideRow(e);
    RzBitBtn4->setVisible(false);

    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    // The defaults give a plain read-only column. SL and Remark alone ask for editing, and SL, JE
    // and BZJE carry a footer format and a group text; JE is also created hidden.
    const auto line = [this](const char* field, const char* title, bool editable = false, const char* footer = nullptr,
                             const char* group = nullptr, bool hidden = false) {
        addLineColumn(*cxGrid1DBTableView1, field, title, editable, footer, group, hidden);
    };
    line("SPXH", "序号");
    line("ProductID", "商品代码");
    line("SPMC", "商品名称");
    line("SpProperty1", "颜色");
    line("GG1MC", "颜色名称");
    line("SpProperty2", "尺码");
    line("GG2MC", "尺码名称");
    line("SL", "数量", true, "0", "数量：0");
    line("DJ", "单价");
    line("ZK", "折扣");
    line("JE", "金额", false, "0.00", "金额：0.00", true);
    line("BZJ", "标准价");
    line("BZJE", "标准金额", false, "0.00", "标准金额：0.00");
    line("Remark", "备注", true);
    // Bound after the columns are in place, so the view meets the lines with its full column set.
    cxGrid1DBTableView1->setDataSet(CDS_delta);

    kv::connect(confirm, &QToolButton::clicked, this, [this] { confirmClick(); });
    kv::connect(Stop, &QToolButton::clicked, this, [this] { StopClick(); });
    kv::connect(RZ13, &kv::ButtonEdit::buttonClicked, this, [this] { RZ13ButtonClick(); });
    kv::connect(btnexpand, &QToolButton::clicked, this, [this] { btnexpandClick(); });
    kv::connect(Excel1, &QAction::triggered, this, [this] { Excel1Click(); });
    kv::connect(Excel2, &QAction::triggered, this, [this] { Excel2Click(); });
}

TStorageCheck::~TStorageCheck() = default;

void TStorageCheck::doShow()
{
    // Names TPurchaseBase directly, so a doShow in TWarehouseDocument would not run for this
    // window.
    TPurchaseBase::doShow();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        ApplyRights();
        kv::MainWindow* main = kv::mainWindow();
        // BillCount serves as a number of days, not of documents: with 30 and a server date of 31
        // March, the list starts at 1 March. The server's date is used so that a wrong clock on
        // the workstation does not shift the window.
        const int days = main->information().fieldByName(u"BillCount").asInteger();
        const QDate today = GetServerDate();
        const QString user = quotedSql(main->UserCode);
        // A user sees the checks of the warehouses listed for them in UserListMX; a user with no
        // rows there at all sees every warehouse, through the NOT EXISTS half.
        const QString condition = QStringLiteral(" djrq >='") + isoDay(today.addDays(-days))
                                  + QStringLiteral("' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                                  + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE "
                                                   "ULDM =")
                                  + user + QStringLiteral(" )) ");
        // The scroll handler is called by hand, and only when the load reports success.
        if (GetBasalADOData(*CDS_main, QStringLiteral("StorageInvList"), QStringLiteral("DJRQ DESC,DJBH DESC"),
                            condition, 0))
            CDS_mainAfterScroll();
    } catch (...) {
        // A failed load leaves the window open: the user is told, the buttons are refreshed and
        // the wait message is taken down, as on the good path.
        kv::messageDlg(QStringLiteral("系统数据加载失败！"), kv::MessageKind::Error);
        refreshState();
        ShowWaitMessage(QString());
        return;
    }
    ShowWaitMessage(QString());
    refreshState();
}

void TStorageCheck::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    TStorageSel picker;
    // Limits the choice to warehouses of the document's own channel, QDDM.
    picker.ExtraCondition =
        QStringLiteral(" and QDDM=") + quotedSql(CDS_main->fieldByName(u"QDDM").asString().trimmed());
    if (picker.showModal() != kv::mrOk)
        return;
    const QString code = picker.Temp->fieldByName(u"storageID").asString();
    // A check moves nothing between warehouses, so both warehouse fields get the same code. The
    // code is stored as picked and trimmed only for the number: "C01 " asks for a number under
    // "SIC01". Picking another warehouse on a new check draws a new number, since the warehouse is
    // part of the prefix.
    CDS_main->fieldByName(u"DM1").setString(code);
    CDS_main->fieldByName(u"DM2").setString(code);
    // A saved check keeps its number, as its lines do.
    if (CDS_main->state() == kv::DataSetState::Insert)
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(QStringLiteral("SI") + code.trimmed()));
}

void TStorageCheck::cxButtonEdit1KeyDown()
{
    // An empty box is ignored without a message, before the warehouse is looked at.
    if (cxButtonEdit1->text().trimmed().isEmpty())
        return;
    // The warehouse is demanded only while editing; when browsing, the key goes on to the base
    // handler.
    if (CDS_main->isEditing() && CDS_main->fieldByName(u"DM2").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择仓库！"), kv::MessageKind::Error);
        return;
    }
    TWarehouseDocument::cxButtonEdit1KeyDown();
}

void TStorageCheck::cxButtonEdit1PropertiesButtonClick()
{
    // Stricter than the key handler: a document that is not being edited is refused here too, with
    // the same message.
    if (!CDS_main->isEditing() || CDS_main->fieldByName(u"DM2").asString().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择仓库！"), kv::MessageKind::Error);
        return;
    }
    TWarehouseDocument::cxButtonEdit1PropertiesButtonClick();
}

void TStorageCheck::confirmClick()
{
    confirm->setEnabled(false);
    try {
        // confirmAction both asks the user and rejects a document whose Checked is already set;
        // false means nothing may be written.
        if (!confirmAction(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QStringLiteral("Checked"),
                           QStringLiteral("该单据已审核，操作取消！")))
            return;
        TSelectDateForm dialog;
        // The dialog proposes the server's date and is given the document date as the lower bound,
        // so that an audit is not dated before its check. Leaving it by any other result than mrOk
        // writes nothing, and the buttons are just refreshed.
        dialog.DateTimePicker1->setDate(GetServerDate());
        dialog.MinDate = CDS_main->fieldByName(u"DJRQ").asDateTime();
        if (dialog.showModal() == kv::mrOk) {
            const QDate day = dialog.DateTimePicker1->date();
            setState(QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"), day,
                     QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
        }
    } catch (...) {
        failHandler(confirm, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStorageCheck::StopClick()
{
    Stop->setEnabled(false);
    try {
        // The same gate as for the audit, on the Stop field. No date is asked for afterwards: the
        // stop is dated with the server's current day.
        if (!confirmAction(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QStringLiteral("Stop"),
                           QStringLiteral("该单据已终止，操作取消！")))
            return;
        setState(QStringLiteral("Stop"), QStringLiteral("Stoper"), QStringLiteral("StopTime"), GetServerDate(),
                 QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
    } catch (...) {
        failHandler(Stop, QStringLiteral("远程数据连接错误！"));
    }
    refreshState();
}

void TStorageCheck::btnexpandClick()
{
    // Only a check that is still being inserted takes a dat file; an existing one opened for
    // editing is ignored without a message. The Excel import accepts both states.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // Existing lines do not block the import, they only raise a question: Yes goes on with those
    // lines in place, and any other answer leaves the document as it was.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()
        && kv::messageBox(QStringLiteral("明细表中存在数据，无法加载外部数据!"), QString(), kv::MessageButtons::YesNo,
                          kv::MessageKind::Warning)
               != kv::mrYes)
        return;
    if (CDS_main->fieldByName(u"DM2").asString().trimmed().isEmpty()) {
        kv::showMessage(QStringLiteral("请先选择仓库!"));
        return;
    }
    const QString path = kv::openFileDialog(QString(), QString(), QStringLiteral("dat文件(*.dat)"));
    if (path.isEmpty())
        return;
    try {
        // The file is read into DeltaCopy and not into the lines, so an unreadable file ends here
        // with CDS_delta untouched. DeltaCopy is closed first because it is reused for each
        // import.
        DeltaCopy->close();
        DeltaCopy->open(kv::loadRecordSet(path));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("盘点数据导入失败：") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    // The result is an error text, and an empty one means that all rows went in. After a failure
    // the lines merged so far stay in the document, which the warning tells the user. Price and
    // Spare5 of the header go along as price column and discount, as in Excel2Click.
    const QString failure = mergeCopiedRows(*DeltaCopy, CDS_main->fieldByName(u"Price").asString(),
                                            CDS_main->fieldByName(u"Spare5").asFloat());
    DeltaCopy->close();
    if (failure.isEmpty())
        kv::messageDlg(QStringLiteral("数据处理完成！"), kv::MessageKind::Information);
    else
        kv::messageDlg(QStringLiteral("盘点数据未能全部导入，已导入的明细保留在单据中：") + failure,
                       kv::MessageKind::Warning);
}

void TStorageCheck::Excel1Click() { ExportStockSizeGridToExcel(); }

void TStorageCheck::Excel2Click()
{
    const auto refuse = [](const QString& text) {
        kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
    };
    // Three conditions in turn, each with its own refusal: the document is being edited, it has no
    // lines yet, and it has a number. Unlike the dat import, existing lines are a flat refusal.
    if (!CDS_main->isEditing()) {
        refuse(QStringLiteral("当前单据不在可编辑状况下，不可用"));
        return;
    }
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        refuse(QStringLiteral("当前单据明细存在数据，不能进行数据的加载"));
        return;
    }
    if (currentNumber().isEmpty()) {
        refuse(QStringLiteral("当前单据的单据编号不存在，不能进行数据的加载"));
        return;
    }
    TExcelDataImport dialog(this);
    if (dialog.showModal() != kv::mrOk)
        return;
    // The rows belong to the dialog, so it has to stay alive until the loop is done.
    kv::DataSet& rows = *dialog.ADO_ExcelData;
    Tbarform bar;
    bar.setCaption(QStringLiteral("正在写入界面数据..."));
    bar.ProgressBar1->setRange(0, rows.recordCount());
    bar.ProgressBar1->setPosition(0);
    bar.show();
    // This is the main window's shared product list, not a copy, so its filter must be off again
    // on every way out of the import.
    kv::DataSet& products = kv::mainWindow()->spList();
    QStringList missing; // "<product> <colour> <position>" of quantities under no size of the product
    QString failure;
    const QString priceColumn = CDS_main->fieldByName(u"Price").asString();
    const double discount = CDS_main->fieldByName(u"Spare5").asFloat();
    // Keeps the grid from redrawing for each merged line; paired with enableControls below, which
    // is reached after an error as well because the catch does not return.
    CDS_delta->disableControls();
    try {
        kv::DataSet highest;
        // The highest size position over all of GUIGE2 bounds the cell loop; the A and B columns
        // are constants that are not read.
        OpenServerQuery(
            QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2"),
            QString(), highest);
        const int positions = highest.fieldByName(u"GGWZ2").asInteger();
        kv::DataSet sizes;
        for (rows.first(); !rows.eof(); rows.next()) {
            // Fields count from 0: product in field 2, colour in field 3, quantities from field 5.
            // The count is tested first, so a narrow sheet yields empty texts and its rows are
            // skipped.
            const QString product = rows.fieldCount() > 2 ? rows.field(2).asString().trimmed() : QString();
            const QString colour = rows.fieldCount() > 3 ? rows.field(3).asString().trimmed() : QString();
            // Steps before the checks, so skipped rows move the bar too and it can reach the
            // record count.
            bar.ProgressBar1->stepBy(1);
            if (product.isEmpty() || colour.isEmpty())
                continue;
            OpenServerQuery(
                QStringLiteral("SELECT s.SPDM,s.GGDM,g.GGWZ1, g.GGWZ2   FROM SPGuige2 s INNER JOIN  Guige2 g ON "
                               "g.GGDM = s.GGDM  WHERE s.SPDM=")
                    + quotedSql(product) + QStringLiteral("  ORDER BY g.GGWZ1, g.GGWZ2 "),
                QString(), sizes);
            // The filter reads ProductFilterKey, so it is switched off and on to be evaluated
            // again for the new key. What remains shows whether the product is known; a row of an
            // unknown product is passed over and does not enter the missing list.
            kv::mainWindow()->ProductFilterKey = product;
            products.setFiltered(false);
            products.setFiltered(true);
            const bool known = !products.isEmpty();
            products.setFiltered(false);
            if (!known)
                continue;
            // Position p sits in field 4 + p. In a sheet of 9 fields, 0 to 8, the loop ends after
            // p = 4 even if GUIGE2 knows 10 positions.
            for (int p = 1; p <= positions && 4 + p < rows.fieldCount(); ++p) {
                const kv::Field cell = rows.field(4 + p);
                if (cell.isNull() || cell.asString().trimmed().isEmpty())
                    continue;
                // locate also moves sizes to the matching row, which is where GGDM is read below.
                // If the product has no size at position 3, the entry noted is for example "A100
                // 01 3", and the row's other cells are still imported.
                if (!sizes.locate(QStringLiteral("GGWZ2"), p)) {
                    missing << QStringLiteral("%1 %2 %3").arg(product, colour).arg(p);
                    continue;
                }
                // The quantity is cut to a whole number, so 12.7 becomes 12.
                mergeLine(product, colour, sizes.fieldByName(u"GGDM").asString(), qint64(cell.asFloat()), QString(),
                          priceColumn, false, discount);
            }
        }
    } catch (const std::exception& e) {
        // Drops the half-written line; lines posted before the error are kept.
        if (CDS_delta->isEditing())
            CDS_delta->cancel();
        failure = QString::fromUtf8(e.what());
    }
    bar.close();
    // Repeated here because an error may have struck while the product filter was on.
    products.setFiltered(false);
    CDS_delta->setFiltered(false);
    CDS_delta->enableControls();
    if (!failure.isEmpty())
        kv::messageDlg(QStringLiteral("盘点表未能全部导入，已导入的明细保留在单据中：") + failure,
                       kv::MessageKind::Warning);
    // Independent of the failure message: an import that broke off still reports the quantities it
    // could not place until then.
    if (!missing.isEmpty())
        kv::messageBox(QStringLiteral("以下数量所在的尺码位置商品没有，未导入：\n") + missing.join(u'\n'), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

KV_REGISTER_CLASS(TStorageCheck)

} // namespace warehouse
