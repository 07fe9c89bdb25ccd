/*
 * Turns the lines of a channel order into a new notice through a dialog built on
 * TRouteExecuteBase. OpenOrderExecute writes the shared hand-over, copies it into a new dialog,
 * sets mode, tables and storage, and then calls Prepare. Mode 1 adds a method that executes by
 * usable quantity: the user fetches those quantities first, marked rows then also fill TempCDS3,
 * and okAllowed checks both before the base makes the notice. The base calls the other overrides
 * for the target window, its header and the lines to take.
 */
#include "RouteOrderExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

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

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

namespace {

// Becomes null by itself when the dialog is destroyed, so OrderExecuteDialog never returns a freed
// window.
QPointer<TRouteOrderExecute> OpenDialog;

} // namespace

TRouteOrderExecute::TRouteOrderExecute()
    : TRouteExecuteBase([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("RouteOrderExecute");
          kind.caption = QStringLiteral("订单执行");
          kind.columns = {
              {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"}, {"GG1MC", "颜色名称"},
              {"SpProperty2", "尺码"},   {"GG2MC", "尺码名称"},       {"sl", "订单数"},        {"sl1", "通知数"},
              {"sl2", "完成数"},         {"sl3", "未通知数"},         {"kys", "可用数"}};
          // All four methods are declared here, and Prepare removes the one that does not apply to
          // the mode.
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数"),
                          QStringLiteral("可用数")};
          // The list's sl3 is its own calculated open quantity, not the line's SL3.
          kind.doneColumn = QStringLiteral("SL1");
          kind.openColumn = QStringLiteral("sl3");
          return kind;
      }())
{
    // Both sets have the dialog as their parent, so Qt deletes them together with it.
    ADOQ_main = new kv::DataSet(QStringLiteral("ADOQ_main"), this);
    TempCDS3 = new kv::DataSet(QStringLiteral("TempCDS3"), this);

    RzBitBtn4 = kv::createButton(RzBitBtn3->parentWidget(), "RzBitBtn4", QStringLiteral("获取商品可用数"));
    topBar->insertWidget(topBar->indexOf(RzBitBtn3) + 1, RzBitBtn4);
    cxLabel3 = new QLabel(QStringLiteral("注意：以可用数执行时需先获取商品可用数"), cxCheckBox1->parentWidget());
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    cxLabel3->setStyleSheet(QStringLiteral("color: red"));
    bottomBar->insertWidget(0, cxLabel3);

    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TRouteOrderExecute::RzBitBtn4Click);
}

TRouteOrderExecute::~TRouteOrderExecute() = default;

void TRouteOrderExecute::Prepare()
{
    loadList(QStringLiteral("A.SL,A.SL1,A.SL2,A.SL3,"),
             [this] { dx_main->addDataField(QStringLiteral("kys"), kv::FieldType::Float); });
    openPrepared();

    offerMethods();
    // The removal shifts the indexes. In mode 1 未通知数 goes and 可用数 moves to index 2; otherwise 可用数
    // goes and 未通知数 stays at 2. okAllowed and chosenLines therefore test Mode together with index
    // 2.
    if (Mode == 1) {
        drawnKey = QStringLiteral("QT") + HandOver.DM1;
        NewNumber = CallGetOutNumber(drawnKey);
        cxComboBox1->removeItem(2);
    } else {
        drawnKey = QStringLiteral("QN") + HandOver.DM1;
        NewNumber = CallGetOutNumber(drawnKey);
        RzBitBtn4->hide();
        cxLabel3->hide();
        cxComboBox1->removeItem(3);
    }
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    // No quantities have been fetched for this list yet, so okAllowed refuses the usable method
    // until the button has succeeded.
    UsableCount = 0;
}

// Names the sets the base treats as prepared. TempCDS3 has to be among them to be opened and
// emptied along with the other two.
QList<kv::DataSet*> TRouteOrderExecute::preparedSets() const { return {TempCDS1, TempCDS2, TempCDS3}; }

// The first two sets get the base's line. TempCDS3 gets one in mode 1 when kys is above zero, with
// the smaller of sl and kys: sl 10 and kys 4 give 4, sl 3 and kys 8 give 3, and kys 0 adds no
// line.
void TRouteOrderExecute::appendRowLine(kv::DataSet& set)
{
    if (&set != TempCDS3) {
        TRouteExecuteBase::appendRowLine(set);
    } else if (Mode == 1) {
        const int sl = dx_main->fieldByName(u"sl").asInteger();
        const int kys = dx_main->fieldByName(u"kys").asInteger();
        if (kys > 0) {
            const int usable = sl < kys ? sl : kys;
            appendLine(set, usable, usable, 0);
        }
    }
}

void TRouteOrderExecute::RzBitBtn4Click()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        // The number and storage are free text inside quoted literals, so their quotes are
        // doubled.
        OpenServerQuery(QStringLiteral("EXEC St_GetOrdExeUsableCount '") + GetServerDate().toString(u"yyyy-MM-dd")
                            + QStringLiteral("','") + SourceLinesTable + QStringLiteral("','")
                            + doubledQuotes(SourceNumber) + QStringLiteral("','") + doubledQuotes(Storage)
                            + QStringLiteral("','3','','' "),
                        QString(), *ADOQ_main);
        // Lines prepared from rows marked earlier rest on the old kys, so they are emptied before
        // the new quantities are written, and the box is unticked afterwards to match.
        emptyPrepared();
        ExecuteCandidates::writeUsable(*dx_main, *ADOQ_main);
        // Reached after the query and the writing have both succeeded, so a failed fetch does not
        // unlock the usable method.
        ++UsableCount;
        cxCheckBox1->setChecked(false);
    } catch (const kv::EAbort&) {
        ShowWaitMessage(QString());
        throw;
    } catch (const kv::Exception& e) {
        ShowWaitMessage(QString());
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
        return;
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

// Decides whether execution may go ahead. Anything but the usable method in mode 1 passes at once;
// that method needs one successful fetch, and then a confirmation if some marked rows have nothing
// usable.
bool TRouteOrderExecute::okAllowed()
{
    if (Mode != 1 || cxComboBox1->currentIndex() != 2)
        return true;
    if (UsableCount == 0) {
        kv::messageDlg(QStringLiteral("以可用数执行时，需先获取该仓库商品可用数！操作终止！"),
                       kv::MessageKind::Information);
        return false;
    }
    // Rows without usable stock have a line in TempCDS2 but none in TempCDS3. With 5 lines against
    // 3 the question names 2, and any answer but Yes stops the execution.
    const int without = TempCDS2->recordCount() - TempCDS3->recordCount();
    return without <= 0
           || kv::messageDlg(QStringLiteral("选择的商品中有") + QString::number(without)
                                 + QStringLiteral("条记录小于0，不能执行到通知单，请确认是否继续？"),
                             kv::MessageKind::Information, kv::MessageButtons::YesNo)
                  == kv::mrYes;
}

// The handed-over view decides which notice window is the target; a view matching neither gives an
// empty target.
kv::ExecuteTarget TRouteOrderExecute::target() const
{
    if (HandOver.sourceView == u"vw_RoutePeihuoAppList")
        return {.className = QStringLiteral("TRoutePeihuoNotList"),
                .busy = QStringLiteral("当前渠道配货通知单正处于编辑状态，操作被取消！")};
    if (HandOver.sourceView == u"vw_RoutePeihuoRetAppList")
        return {.className = QStringLiteral("TRoutePeihuoRetNotList"),
                .busy = QStringLiteral("当前渠道退货通知单正处于编辑状态，操作被取消！")};
    return {};
}

void TRouteOrderExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    TRouteExecuteBase::writeHeader(header, today);
    // The order itself is the source here, so its own number becomes the notice's OrderID.
    header.fieldByName(u"OrderID").setString(HandOver.sourceNumber);
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
    if (HandOver.sourceView == u"vw_RoutePeihuoAppList")
        header.fieldByName(u"Spare1").setString(QStringLiteral("0"));
}

void TRouteOrderExecute::targetShown(TRouteBase& window)
{
    TRouteExecuteBase::targetShown(window);
    // Hides the TabSheet3 page in a supply notice's window; the null test covers windows without
    // that page.
    if (HandOver.sourceView == u"vw_RoutePeihuoAppList" && window.TabSheet3)
        window.RzPageWriteList->setTabVisible(window.RzPageWriteList->indexOf(window.TabSheet3), false);
}

// Index 2 means 可用数 in mode 1 alone. In mode 2 the same index is 未通知数, which the base resolves.
kv::DataSet* TRouteOrderExecute::chosenLines(int method) const
{
    return method == 2 && Mode == 1 ? TempCDS3 : TRouteExecuteBase::chosenLines(method);
}

void TRouteOrderExecute::doClose(kv::CloseAction& action)
{
    TRouteExecuteBase::doClose(action);
    // Clears the registration if it is still this dialog's, so that a newer dialog is not
    // forgotten.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

TRouteOrderExecute* OrderExecuteDialog() { return OpenDialog; }

void OpenOrderExecute(TRouteBase& source, int mode)
{
    // A dialog open on another execution goes first, so that no document mixes two sources.
    if (TRouteOrderExecute* open = OpenDialog) {
        // Cleared before the close, so the old dialog's doClose finds itself no longer registered.
        OpenDialog = nullptr;
        open->close();
    }
    WriteRouteHandOver(*source.CDS_main,
                       mode == 1 ? QStringLiteral("vw_RoutePeihuoAppList") : QStringLiteral("vw_RoutePeihuoRetAppList"),
                       false);

    auto* dialog = new TRouteOrderExecute();
    dialog->Mode = mode;
    dialog->HandOver = RouteHandOver;
    dialog->TargetLinesTable =
        mode == 1 ? QStringLiteral("RoutePeihuoNotListMX") : QStringLiteral("RoutePeihuoRetNotListMX");
    dialog->SourceNumber = RouteHandOver.sourceNumber;
    // Storage feeds the usable quantity query, whose button is hidden outside mode 1.
    if (mode == 1)
        dialog->Storage = RouteHandOver.DM2;
    dialog->SourceLinesTable =
        mode == 1 ? QStringLiteral("RoutePeihuoAppListMX") : QStringLiteral("RoutePeihuoRetAppListMX");
    // Prepare reads the mode, hand-over and table names set above, so it must come last. If it
    // fails, the unshown dialog is deleted here and never registered.
    try {
        dialog->Prepare();
    } catch (...) {
        delete dialog;
        throw;
    }
    OpenDialog = dialog;
    dialog->show();
}
