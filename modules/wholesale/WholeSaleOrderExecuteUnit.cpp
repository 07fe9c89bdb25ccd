/*
 * Turns the open lines of an order or return application into a new notice through a modeless
 * dialog. OpenWholeSaleOrderExecute closes a dialog already open, fills Source and calls Prepare,
 * which draws the number and lists the lines. The base class handles the common part, while the
 * overrides here fill the prepared sets, guard OK, pick the set for the chosen method and name the
 * notice form. Usable stock is an extra for sales orders: it needs a fetch through RzBitBtn4Click
 * first and has its own set, TempCDS3.
 */
#include "WholeSaleOrderExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so it can't be left pointing at a
// deleted window.
QPointer<TWholeSaleOrderExecute> OpenDialog;

// These texts also tell the two kinds of source apart: isOrder and target compare
// Source.SourceView with them exactly.
const QString OrderView = QStringLiteral("vw_WholeSalePeihuoAppList");
const QString ReturnAppView = QStringLiteral("vw_WholeSalePeihuoRetAppList");

} // namespace

TWholeSaleOrderExecute::TWholeSaleOrderExecute()
    : TWholeSaleExecuteBase<TWholeSaleDocument>(WholeSaleExecuteKind([] {
          // The lambda runs at once, because the base class needs the finished kind before this
          // constructor's body starts.
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("WholeSaleOrderExecute");
          kind.caption = QStringLiteral("订单执行");
          kind.columns = {{"ProductID", "商品代码"},
                          {"ProductName", "商品名称"},
                          {"SpProperty1", "颜色代码"},
                          {"GG1MC", "颜色名称"},
                          {"SpProperty2", "尺码代码"},
                          {"GG2MC", "尺码名称"},
                          {"sl", "订单数"},
                          {"sl1", "通知数"},
                          {"sl2", "完成数"},
                          {"sl3", "未通知数"},
                          {"kys", "可用数"}};
          // The position is the method number: index 3, usable stock, is tested in okAllowed and
          // chosenLines and removed in Prepare. Inserting a method before it means changing all
          // three.
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数"),
                          QStringLiteral("可用数")};
          kind.doneColumn = QStringLiteral("SL1");
          kind.openColumn = QStringLiteral("sl3");
          return kind;
      }()))
{
    ADOQ_main = new kv::DataSet(QStringLiteral("ADOQ_main"), this);
    TempCDS3 = new kv::DataSet(QStringLiteral("TempCDS3"), this);
    RzBitBtn4 = kv::createButton(RzBitBtn3->parentWidget(), "RzBitBtn4", QStringLiteral("获取商品可用数"));
    topBar->insertWidget(topBar->indexOf(RzBitBtn3) + 1, RzBitBtn4);
    cxLabel3 = new QLabel(QStringLiteral("注意：以可用数执行时需先获取商品可用数"), cxCheckBox1->parentWidget());
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    cxLabel3->setStyleSheet(QStringLiteral("color: red"));
    bottomBar->insertWidget(0, cxLabel3);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TWholeSaleOrderExecute::RzBitBtn4Click);
}

TWholeSaleOrderExecute::~TWholeSaleOrderExecute() = default;

bool TWholeSaleOrderExecute::isOrder() const { return Source.SourceView == OrderView; }

// Source must be filled before this runs, since the document kind, the number and the query depend
// on it.
void TWholeSaleOrderExecute::Prepare()
{
    offerMethods();
    if (!isOrder()) {
        RzBitBtn4->hide();
        cxLabel3->hide();
        // Usable stock is the last entry, so removing it for a return application leaves methods 0
        // to 2 with their numbers.
        cxComboBox1->removeItem(3);
        list->setColumnVisible(list->columnOfField(QStringLiteral("kys")), false);
    }
    // Back to zero, so that okAllowed demands a fresh fetch before usable stock can be used.
    UsableFetchCount = 0;
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    try {
        // The prefix is that of the notice to be made, not of the source: a party code W01 gives
        // PGW01 for an order and PJW01 for a return application.
        NewNumber =
            CallGetOutNumber((isOrder() ? QStringLiteral("PG") : QStringLiteral("PJ")) + Source.SourcePartyCode);
        // A line is listed while its ordered quantity exceeds the quantity already noticed, with
        // null counted as 0: 10 ordered and 4 noticed is listed, 10 and 10 is not. The left joins
        // keep lines whose product, colour or size has no master record. The kys column starts at
        // 0.00 until the usable stock is fetched.
        loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  A.SpProperty1,C.GGMC "
                                "GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark,0.00 kys  from ")
                 + Source.SourceLinesTable + QStringLiteral(" A")
                 + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                 + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                 + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
                 + quotedSql(Source.SourceBillNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL1,0)"));
        openPrepared(Source.TargetLinesTable);
    } catch (const kv::EAbort&) {
        // An abort passes on to the caller; this handler has to stand before the general one,
        // which swallows what it catches.
        throw;
    } catch (const std::exception&) {
        // a failed opening leaves what it loaded; OK then finds nothing marked
    }
}

QList<kv::DataSet*> TWholeSaleOrderExecute::preparedSets() const { return {TempCDS1, TempCDS2, TempCDS3}; }

// For TempCDS3 the quantity is the smaller of open and usable: 6 open and 4 usable give 4, 3 open
// and 10 usable give 3. With nothing usable no line is added, and okAllowed later reports that
// gap. Other sets follow the base class.
void TWholeSaleOrderExecute::appendRowLine(kv::DataSet& set)
{
    if (&set != TempCDS3) {
        TWholeSaleExecuteBase<TWholeSaleDocument>::appendRowLine(set);
        return;
    }
    if (!isOrder())
        return;
    const int usable = dx_main->fieldByName(u"kys").asInteger();
    if (usable > 0) {
        const int q = std::min(openQuantity(), usable);
        appendLine(set, q, q, 0);
    }
}

void TWholeSaleOrderExecute::RzBitBtn4Click()
{
    if (Busy)
        return;
    Busy = true;
    // The guard runs on every way out, including the early return and a rethrown abort, so the
    // dialog can't stay locked as busy.
    const auto idle = qScopeGuard([this] {
        ShowWaitMessage(QString());
        Busy = false;
    });
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        // The bill number and warehouse code have their quotes doubled because they sit inside SQL
        // literals; the table name is one of the fixed names set in OpenWholeSaleOrderExecute.
        OpenServerQuery(QStringLiteral("Exec St_GetOrdExeUsableCount '") + GetServerDate().toString(u"yyyy-MM-dd")
                            + QStringLiteral("','") + Source.SourceLinesTable + QStringLiteral("','")
                            + doubledQuotes(Source.SourceBillNumber) + QStringLiteral("','")
                            + doubledQuotes(Source.SourceStorageCode) + QStringLiteral("','1','',''"),
                        QString(), *ADOQ_main);
    } catch (const kv::EAbort&) {
        throw;
    } catch (const kv::Exception& e) {
        // Cleared here already, since the guard would remove the wait text only after the user had
        // closed the message box.
        ShowWaitMessage(QString());
        kv::messageDlg(e.message(), kv::MessageKind::Warning);
        return;
    }
    // Lines prepared earlier were limited by the old kys values, so they are dropped before the
    // new ones are written.
    emptyPrepared();
    ExecuteCandidates::writeUsable(*dx_main, *ADOQ_main);
    // Counted only after success: a failed fetch returns above and leaves usable stock locked if
    // it was never fetched.
    ++UsableFetchCount;
    cxCheckBox1->setChecked(false);
}

bool TWholeSaleOrderExecute::okAllowed()
{
    if (Busy)
        return false;
    if (!isOrder() || cxComboBox1->currentIndex() != 3)
        return true;
    if (UsableFetchCount == 0) {
        kv::messageDlg(QStringLiteral("以可用数执行时，需先获取该仓库商品可用数！操作终止！"),
                       kv::MessageKind::Information, kv::MessageButtons::Yes);
        return false;
    }
    // With 5 lines in TempCDS2 and 3 in TempCDS3, 2 marked lines have no usable stock, and the
    // user must agree to go on without them.
    const int without = TempCDS2->recordCount() - TempCDS3->recordCount();
    return without <= 0
           || kv::messageDlg(QStringLiteral("选择的商品中有") + QString::number(without)
                                 + QStringLiteral("条记录小于0，不能执行到通知单，请确认是否继续？"),
                             kv::MessageKind::Information, kv::MessageButtons::YesNo)
                  == kv::mrYes;
}

kv::DataSet* TWholeSaleOrderExecute::chosenLines(int method) const
{
    return method == 3 && isOrder() ? TempCDS3 : TWholeSaleExecuteBase<TWholeSaleDocument>::chosenLines(method);
}

// The class names must match those the notice forms register. A source view that is neither of the
// two gives an empty target.
kv::ExecuteTarget TWholeSaleOrderExecute::target() const
{
    if (isOrder())
        return {.className = QStringLiteral("TWholeSalePeihuoNotList"),
                .busy = QStringLiteral("当前批发销货通知单正处于编辑状态，操作被取消！")};
    if (Source.SourceView == ReturnAppView)
        return {.className = QStringLiteral("TWholeSalePeihuoRetNotList"),
                .busy = QStringLiteral("当前批发退货通知单正处于编辑状态，操作被取消！")};
    return {};
}

void TWholeSaleOrderExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    writeCommon(header, today);
    // This link lets an order find its notices: the order forms name OrderID as their successor
    // link when a stop is requested.
    header.fieldByName(u"OrderID").setString(Source.SourceBillNumber);
    writeParties(header);
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

void TWholeSaleOrderExecute::doClose(kv::CloseAction& action)
{
    TWholeSaleExecuteBase<TWholeSaleDocument>::doClose(action);
    // The comparison keeps a closing dialog from clearing the pointer to another one opened in its
    // place.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

TWholeSaleOrderExecute* WholeSaleOrderExecuteDialog() { return OpenDialog; }

void OpenWholeSaleOrderExecute(TWholeSaleDocument& order)
{
    // A dialog open on another execution goes first, so that no notice mixes two orders.
    if (TWholeSaleOrderExecute* open = OpenDialog) {
        OpenDialog = nullptr;
        open->close();
    }
    // The form's header table decides the direction; a table other than the sales order's is
    // treated as a return application.
    const bool sales = order.wholeSaleKind().headerTable == u"WholeSalePeihuoAppList";
    auto* dialog = new TWholeSaleOrderExecute();
    dialog->Source = TWholeSaleSource::of(
        *order.Cds_Main, sales ? OrderView : ReturnAppView,
        sales ? QStringLiteral("WholeSalePeihuoAppListMX") : QStringLiteral("WholeSalePeihuoRetAppListMX"),
        sales ? QStringLiteral("WholeSalePeihuoNotListMX") : QStringLiteral("WholeSalePeihuoRetNotListMX"));
    // Runs after Source is set, and before the dialog is recorded as the open one and shown.
    dialog->Prepare();
    OpenDialog = dialog;
    dialog->showExecute();
}
