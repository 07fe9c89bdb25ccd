/*
 * Lists the lines of a purchase order or return application that still have quantity left to
 * notify, and supplies what the base needs to turn the picked ones into a notice. OpenOrderExecute
 * replaces an open dialog, fills the new one's public fields and shows it; FormShow then loads the
 * lines and fetches the new number. The hand-over record ExecHandOver is shared with the callers
 * and partly cleared on close, so closing, restoring and reopening have to keep their order.
 */
#include "OrderExecuteUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseBaseUnit.h"

namespace {

// A QPointer turns null by itself once the dialog is destroyed, so OrderExecuteDialog then returns
// null instead of a stale pointer.
QPointer<TOrderExecute> OpenDialog;

} // namespace

TOrderExecute::TOrderExecute()
    : TPurchaseExecuteBase([] {
          // Built in a lambda without captures because it is an argument of the base constructor,
          // which runs before this class's own members exist.
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("OrderExecute");
          kind.caption = QStringLiteral("订单执行");
          kind.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
                          {"SpProperty2", "尺码"},   {"GG2MC", "尺码名"},         {"sl", "订单数"},
                          {"sl1", "通知数"},         {"sl2", "完成数"},           {"sl3", "未通知数"}};
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数")};
          // FormShow also splices this name into its WHERE clause, so it must be a real column of
          // the source line table.
          kind.doneColumn = QStringLiteral("SL1");
          kind.openColumn = QStringLiteral("sl3");
          kind.openLine = {kv::ExecuteQuantity::Zero, kv::ExecuteQuantity::Zero};
          kind.zeroLine = {kv::ExecuteQuantity::Zero, kv::ExecuteQuantity::Zero};
          return kind;
      }())
{
}

TOrderExecute::~TOrderExecute() = default;

// Lists the lines whose SL exceeds SL1, a null counting as 0: 10 against 4 and 5 against null
// appear, 10 against 10 does not. The left joins keep a line whose product, colour or size has no
// master row.
void TOrderExecute::FormShow()
{
    loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  "
                            "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                            "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
             + SourceLineTable + QStringLiteral(" A")
             + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
             + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
             + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
             + quotedSql(SourceNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.") + kind().doneColumn
             + QStringLiteral(",0)"));

    // In mode 1 a DM1 of 01 asks for a number under CT01, in any other mode under CN01.
    NewNumber = CallGetOutNumber((ExecuteMode == 1 ? QStringLiteral("CT") : QStringLiteral("CN")) + m_source.DM1);
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

// The choice rests on SourceKind while the number prefix rests on ExecuteMode, so a caller must
// set the two to match. Another kind yields an empty class name.
kv::ExecuteTarget TOrderExecute::target() const
{
    if (m_source.SourceKind == u"vw_PurchaseOrder")
        return {.className = QStringLiteral("TPurchaseStoNotList"),
                .busy = QStringLiteral("当前采购入库通知单正处于编辑状态，操作被取消！")};
    if (m_source.SourceKind == u"vw_PurchaseRetAppList")
        return {.className = QStringLiteral("TPurchaseRetNotList"),
                .busy = QStringLiteral("当前采购退货通知单正处于编辑状态，操作被取消！")};
    return {};
}

void TOrderExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    // The base writes first, so the values below stand over whatever it put into the same fields.
    TPurchaseExecuteBase::writeHeader(header, today);
    header.fieldByName(u"OrderID").setString(SourceNumber);
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

void TOrderExecute::doClose(kv::CloseAction& action)
{
    SourceNumber.clear();
    ExecHandOver.SourceOrderID.clear();
    ExecHandOver.SourceKind.clear();
    // False for a dialog that OpenOrderExecute is replacing, since that one has already been taken
    // out of OpenDialog.
    if (OpenDialog == this)
        OpenDialog = nullptr;
    action = kv::CloseAction::Free;
}

TOrderExecute* OrderExecuteDialog() { return OpenDialog; }

void OpenOrderExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& sourceNumber,
                      int mode)
{
    if (TOrderExecute* open = OpenDialog) {
        // Its close clears hand-over values the caller has just written.
        const TPurchaseExecHandOver written = ExecHandOver;
        OpenDialog = nullptr;
        open->close();
        // Put back before the new dialog is made, because doClose has just emptied SourceOrderID
        // and SourceKind.
        ExecHandOver = written;
    }
    auto* dialog = new TOrderExecute();
    dialog->SourceLineTable = sourceLineTable;
    dialog->TargetLineTable = targetLineTable;
    dialog->SourceNumber = sourceNumber;
    dialog->ExecuteMode = mode;
    OpenDialog = dialog;
    dialog->show();
}
