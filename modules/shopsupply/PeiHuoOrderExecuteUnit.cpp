/*
 * Turns the marked lines of a supply request or return application into a notice. OpenOrderExecute
 * chooses the line tables by mode, and Prepare loads the lines, fits the method list to the source
 * and draws the number. For requests, RzBitBtn4Click fetches the usable quantities, appendRowLine
 * caps the lines of TempCDS3 with them, okAllowed checks that they were fetched, and chosenLines
 * hands that set to the base. Some steps look at Mode and others at HandOver.SourceKind, so the
 * two must agree.
 */
#include "PeiHuoOrderExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"

#include "TerminalBaseUnit.h"

namespace {

QPointer<TPeiHuoOrderExecute> OpenDialog;

bool fromRequest(const TShopHandOver& h) { return h.SourceKind == u"vw_PeihuoAPPList"; }

} // namespace

TPeiHuoOrderExecute::TPeiHuoOrderExecute()
    : TShopExecuteBase([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("PeiHuoOrderExecute");
          kind.caption = QStringLiteral("订单执行");
          kind.columns = {{"ProductID", "商品代码"},
                          {"ProductName", "商品名称"},
                          {"SpProperty1", "颜色代码"},
                          {"GG1MC", "颜色名称"},
                          {"SpProperty2", "尺码"},
                          {"GG2MC", "尺码名称"},
                          {"sl", "订单数"},
                          {"sl1", "通知数"},
                          {"sl2", "完成数"},
                          {"sl3", "未通知数"},
                          {"kys", "可用数"}};
          // Prepare removes one of the last two entries, so index 2 means the usable quantity for
          // a request and the quantity not yet notified for a return application.
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数"),
                          QStringLiteral("可用数")};
          kind.doneColumn = QStringLiteral("SL1");
          kind.openColumn = QStringLiteral("sl3");
          return kind;
      }())
{
    // The sets have the dialog as parent and are freed with it.
    ADOQ_main = new kv::DataSet(QStringLiteral("ADOQ_main"), this);
    TempCDS3 = new kv::DataSet(QStringLiteral("TempCDS3"), this);
    RzBitBtn4 = kv::createButton(RzBitBtn3->parentWidget(), "RzBitBtn4", QStringLiteral("获取商品可用数"));
    topBar->insertWidget(topBar->indexOf(RzBitBtn3) + 1, RzBitBtn4);
    cxLabel3 = new QLabel(QStringLiteral("注意：以可用数执行时需先获取商品可用数"), cxCheckBox1->parentWidget());
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    cxLabel3->setStyleSheet(QStringLiteral("color: red"));
    bottomBar->insertWidget(0, cxLabel3);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TPeiHuoOrderExecute::RzBitBtn4Click);
}

TPeiHuoOrderExecute::~TPeiHuoOrderExecute() = default;

// Reads HandOver throughout, so the hand-over values must be set before the call. It also starts
// the dialog afresh: the remark box is emptied, the first method chosen and the fetch counter set
// to zero.
void TPeiHuoOrderExecute::Prepare()
{
    // The kys column is not in the selected fields; it is added as a data field of its own and
    // gets its values from RzBitBtn4Click.
    loadList(QStringLiteral("A.SL,A.SL1,A.SL2, "),
             [this] { dx_main->addDataField(QStringLiteral("kys"), kv::FieldType::Float); });
    openPrepared();
    ShowWaitMessage(QStringLiteral("等待"));
    offerMethods();
    // Both indexes are those of the full list of four, which holds because a single entry is
    // removed in either branch.
    if (fromRequest(HandOver)) {
        cxComboBox1->removeItem(2);
    } else {
        RzBitBtn4->hide();
        cxLabel3->hide();
        cxComboBox1->removeItem(3);
    }
    Storage = HandOver.DM2;
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    UsableCount = 0;
    // The wait message has to be taken down before the error goes on to the caller, or it would
    // stay on the screen.
    try {
        NewNumber = CallGetOutNumber(numberKey());
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

QString TPeiHuoOrderExecute::numberKey() const
{
    // For DM1 "S01" the key is "PTS01" from a request and "PNS01" from any other source.
    return (fromRequest(HandOver) ? QStringLiteral("PT") : QStringLiteral("PN")) + HandOver.DM1;
}

// Adds TempCDS3 to the sets of the method, so that base steps working through this list cover it
// as well.
QList<kv::DataSet*> TPeiHuoOrderExecute::preparedSets() const { return {TempCDS1, TempCDS2, TempCDS3}; }

// The usable line takes the smaller of the open and the usable quantity: open 10 and kys 4 give 4,
// open 3 and kys 4 give 3. With kys at zero or below no line is added, which okAllowed later sees
// as a difference in the record counts. In mode 2 TempCDS3 stays without lines.
void TPeiHuoOrderExecute::appendRowLine(kv::DataSet& set)
{
    if (&set != TempCDS3) {
        TShopExecuteBase::appendRowLine(set);
    } else if (Mode == 1) {
        const int open = openQuantity();
        const int kys = dx_main->fieldByName(u"kys").asInteger();
        if (kys > 0) {
            const int usable = open < kys ? open : kys;
            appendLine(set, usable, usable, 0);
        }
    }
}

// Fetches the usable quantities of the source's lines in the warehouse and writes them into the
// list. The button is hidden during the query so that it cannot be clicked twice, and done() has
// to run on every way out to bring it back and clear the wait message.
void TPeiHuoOrderExecute::RzBitBtn4Click()
{
    RzBitBtn4->hide();
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto done = [this] {
        ShowWaitMessage(QString());
        RzBitBtn4->show();
    };
    try {
        // Storage is the DM2 that Prepare took over. The number and the warehouse have their
        // quotes doubled because they stand inside quoted SQL text.
        OpenServerQuery(QStringLiteral("EXEC St_GetOrdExeUsableCount '") + GetServerDate().toString(u"yyyy-MM-dd")
                            + QStringLiteral("','") + SourceLinesTable + QStringLiteral("','")
                            + doubledQuotes(SourceNumber) + QStringLiteral("','") + doubledQuotes(Storage)
                            + QStringLiteral("','1','','' "),
                        QString(), *ADOQ_main);
        // Lines prepared so far were capped with the former kys values, so they are dropped before
        // the new ones are written.
        emptyPrepared();
        ExecuteCandidates::writeUsable(*dx_main, *ADOQ_main);
        // Counted after the values are written; a failed fetch leaves the count as it was, and
        // okAllowed goes on refusing if there was none before.
        ++UsableCount;
        cxCheckBox1->setChecked(false);
    } catch (const kv::EAbort&) {
        done();
        throw;
    } catch (const kv::Exception& e) {
        done();
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
        return;
    } catch (...) {
        done();
        throw;
    }
    done();
}

// Lets everything through except the usable-quantity method of a request, which needs at least one
// fetch since Prepare. It compares the entry's text because the same index stands for another
// method in mode 2.
bool TPeiHuoOrderExecute::okAllowed()
{
    if (Mode != 1 || cxComboBox1->currentText() != u"可用数")
        return true;
    if (UsableCount == 0) {
        kv::messageDlg(QStringLiteral("以可用数执行时，需先获取该仓库商品可用数！操作终止！"),
                       kv::MessageKind::Information);
        return false;
    }
    // With 12 lines in TempCDS2 and 9 in TempCDS3, 3 chosen lines have no usable quantity and will
    // be missing from the notice, so the user is asked first.
    const int without = TempCDS2->recordCount() - TempCDS3->recordCount();
    return without <= 0
           || kv::messageDlg(QStringLiteral("选择的商品中有") + QString::number(without)
                                 + QStringLiteral("条记录小于0，不能执行到通知单，请确认是否继续？"),
                             kv::MessageKind::Information, kv::MessageButtons::YesNo)
                  == kv::mrYes;
}

kv::ExecuteTarget TPeiHuoOrderExecute::target() const
{
    // The source decides the window that receives the document; a source of neither kind gives a
    // target with an empty class name.
    if (fromRequest(HandOver))
        return {.className = QStringLiteral("TPeihuoStoNotList"),
                .busy = QStringLiteral("当前终端配货通知单正处于编辑状态，操作被取消！")};
    if (HandOver.SourceKind == u"vw_PeihuoRetAppList")
        return {.className = QStringLiteral("TPeihuoRetNotList"),
                .busy = QStringLiteral("当前终端退货通知单正处于编辑状态，操作被取消！")};
    return {};
}

void TPeiHuoOrderExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    TShopExecuteBase::writeHeader(header, today);
    // OrderID carries the source's number, which ties the notice to its request or application.
    header.fieldByName(u"OrderID").setString(HandOver.SourceNumber);
    header.fieldByName(u"Checked").setString(QStringLiteral("0"));
    header.fieldByName(u"Stop").setString(QStringLiteral("0"));
}

// A notice made from a request loses the barcode entry tab; a return notice keeps it.
void TPeiHuoOrderExecute::targetShown(TTerminalBase& window)
{
    TShopExecuteBase::targetShown(window);
    if (Mode == 1)
        window.RzPageControl2->setTabVisible(window.RzPageControl2->indexOf(window.TBSBarcodeInput), false);
}

// Index 2 is the usable set in mode 1 alone; other cases go to the base, including index 2 of a
// return application.
kv::DataSet* TPeiHuoOrderExecute::chosenLines(int method) const
{
    return method == 2 && Mode == 1 ? TempCDS3 : TShopExecuteBase::chosenLines(method);
}

void TPeiHuoOrderExecute::doClose(kv::CloseAction& action)
{
    TShopExecuteBase::doClose(action);
    // Cleared so that OrderExecuteDialog returns null after closing, even while the object still
    // exists. A pointer to a different dialog is left alone.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

TPeiHuoOrderExecute* OrderExecuteDialog() { return OpenDialog; }

void OpenOrderExecute(const TShopHandOver& handOver, int mode)
{
    OpenShopExecute(OpenDialog, handOver, mode,
                    mode == 1 ? QStringLiteral("PeihuoAPPListMX") : QStringLiteral("PeihuoRetAppListMX"),
                    mode == 1 ? QStringLiteral("PeihuoStoNotListMX") : QStringLiteral("PeihuoRetNotListMX"));
}
