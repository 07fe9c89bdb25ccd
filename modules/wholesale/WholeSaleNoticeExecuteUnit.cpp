/*
 * Turns a wholesale notice or return notice into a bill through an execution dialog.
 * OpenWholeSaleNoticeExecute reads the notice's header into Source, and Prepare draws a number and
 * loads the lines still open. The execution base then calls the overrides to find the target
 * window, write the header and pass on the finish mark. SourceView decides between sales and
 * return throughout, and OpenDialog keeps track of the one dialog in use.
 */
#include "WholeSaleNoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>

#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

// A QPointer turns null by itself when the dialog is destroyed, so it never refers to a freed one.
QPointer<TWholeSaleNoticeExecute> OpenDialog;

const QString NoticeView = QStringLiteral("vw_WholeSalePeihuoNotList");
const QString ReturnNoticeView = QStringLiteral("vw_WholeSalePeihuoRetNotList");

} // namespace

TWholeSaleNoticeExecute::TWholeSaleNoticeExecute()
    : TWholeSaleExecuteBase<TWholeSaleBill>(WholeSaleExecuteKind([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("WholeSaleNoticeExecute");
          kind.caption = QStringLiteral("通知单执行");
          kind.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色代码"},
                          {"GG1MC", "颜色名称"},     {"SpProperty2", "尺码代码"}, {"GG2MC", "尺码名称"},
                          {"sl", "通知数"},          {"sl2", "执行数"},           {"SL3", "未执行数"}};
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")};
          kind.doneColumn = QStringLiteral("SL3");
          kind.openColumn = QStringLiteral("sl3");
          kind.openInQuery = true;
          kind.openLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
          kind.zeroLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Open};
          kind.lineSl3 = true;
          return kind;
      }()))
{
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), cxCheckBox1->parentWidget());
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    // Placed by the position of cxCheckBox1, so the two boxes stay side by side wherever that one
    // sits in the bar.
    bottomBar->insertWidget(bottomBar->indexOf(cxCheckBox1) + 1, cxCheckBox2);
}

TWholeSaleNoticeExecute::~TWholeSaleNoticeExecute() = default;

// Needs Source filled beforehand: view, party, bill number and table names all go into the number
// and the query.
void TWholeSaleNoticeExecute::Prepare()
{
    offerMethods();
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    try {
        const bool sales = Source.SourceView == NoticeView;
        NewNumber = CallGetOutNumber((sales ? QStringLiteral("PH") : QStringLiteral("PK")) + Source.SourcePartyCode);
        // Lists only lines not fully executed, with null counting as 0. A line with SL 10 and SL3
        // 4 shows 4 as executed in SL2 and 6 as open in sl3; at SL3 10 it is left out.
        loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  "
                                "(IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,"
                                "D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
                 + Source.SourceLinesTable + QStringLiteral(" A")
                 + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                 + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                 + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
                 + quotedSql(Source.SourceBillNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL3,0)"));
        openPrepared(Source.TargetLinesTable);
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // a failed opening leaves what it loaded; OK then finds nothing marked
    }
}

// The base must append first, because edit() then works on the row it has just added.
void TWholeSaleNoticeExecute::appendRowLine(kv::DataSet& set)
{
    TWholeSaleExecuteBase<TWholeSaleBill>::appendRowLine(set);
    // The zero line carries the open quantity in SL3 as well.
    if (&set == TempCDS2) {
        set.edit();
        set.fieldByName(u"SL3").setInteger(openQuantity());
        set.post();
    }
}

// An unknown view gives an empty target. That is also the case after closing, since doClose clears
// SourceView.
kv::ExecuteTarget TWholeSaleNoticeExecute::target() const
{
    if (Source.SourceView == NoticeView)
        return {.className = QStringLiteral("TWholeSaleConsignment"),
                .busy = QStringLiteral("当前批发销货单正处于编辑状态，操作被取消！")};
    if (Source.SourceView == ReturnNoticeView)
        return {.className = QStringLiteral("TWholeSaleRetList"),
                .busy = QStringLiteral("当前批发退货单正处于编辑状态，操作被取消！")};
    return {};
}

// Links the new bill to its notice through NoticeID and keeps the notice's own OrderID, so the
// bill can be traced back to both.
void TWholeSaleNoticeExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    writeCommon(header, today);
    header.fieldByName(u"NoticeID").setString(Source.SourceBillNumber);
    header.fieldByName(u"OrderID").setString(Source.SourceOrderID);
    writeParties(header);
    // FillSL is written for sales only: the zero quantity method stores 0 and the open quantity
    // method 1. The blank bill, method 0, leaves the field untouched.
    if (Source.SourceView == NoticeView) {
        const int method = cxComboBox1->findText(cxComboBox1->currentText());
        if (method == 1)
            header.fieldByName(u"FillSL").setString(QStringLiteral("0"));
        else if (method == 2)
            header.fieldByName(u"FillSL").setString(QStringLiteral("1"));
    }
    for (const char* flag : {"send", "Acception", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

// Hands the "通知完成" choice to the new bill's window, as the dialog frees itself on closing.
void TWholeSaleNoticeExecute::made(TWholeSaleBill& window) { window.FinishNotice = cxCheckBox2->isChecked(); }

void TWholeSaleNoticeExecute::doClose(kv::CloseAction& action)
{
    TWholeSaleExecuteBase<TWholeSaleBill>::doClose(action);
    // Freeing may come later than closing, so the pointer is cleared here. The comparison keeps an
    // older dialog from wiping out the entry of a newer one.
    if (OpenDialog == this)
        OpenDialog = nullptr;
}

// Null while no execution dialog is open.
TWholeSaleNoticeExecute* WholeSaleNoticeExecuteDialog() { return OpenDialog; }

void OpenWholeSaleNoticeExecute(TWholeSaleDocument& notice)
{
    // A dialog open on another execution goes first, so that no bill mixes two notices.
    if (TWholeSaleNoticeExecute* open = OpenDialog) {
        OpenDialog = nullptr;
        open->close();
    }
    // The notice's header table tells sales from return, and this one flag picks the view and both
    // line tables, so they always belong together.
    const bool sales = notice.wholeSaleKind().headerTable == u"WholeSalePeihuoNotList";
    auto* dialog = new TWholeSaleNoticeExecute();
    dialog->Source = TWholeSaleSource::of(
        *notice.Cds_Main, sales ? NoticeView : ReturnNoticeView,
        sales ? QStringLiteral("WholeSalePeihuoNotListMX") : QStringLiteral("WholeSalePeihuoRetNotListMX"),
        sales ? QStringLiteral("WholeSalePeihuoListMX") : QStringLiteral("WholeSalePeihuoRetListMX"));
    dialog->Prepare();
    // Recorded only after Prepare() has returned, so other code cannot obtain a dialog that is
    // still loading.
    OpenDialog = dialog;
    dialog->showExecute();
}
