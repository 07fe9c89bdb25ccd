/*
 * Turns the open lines of a purchase notice into a purchase document through one shared, non-modal
 * dialog. OpenNoticeExecute hands over the tables, notice number and mode, and FormShow uses them
 * to list the open lines and draw a new document number. The execute base class then calls back
 * for the target window, the header values and the finished window. The variant supplies what
 * differs between kinds of notice: target windows, messages and number prefixes.
 */
#include "NoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseBaseUnit.h"
#include "PurchaseHandOver.h"

namespace {

// Becomes null by itself when the dialog is destroyed, so it never points to a deleted one.
QPointer<TNoticeExecute> OpenNoticeDialog;

} // namespace

TNoticeExecuteVariant PurchaseNoticeExecuteVariant()
{
    TNoticeExecuteVariant v;
    const QString noticeBusy = QStringLiteral("当前采购通知单正处于编辑状态，操作被取消！");
    // Each entry ties a notice view to the window its document is made in, with the messages for
    // either side being in edit: stock-in notices go to TPurchaseOrder, return notices to
    // TPurchaseMove.
    v.targets = {
        {QStringLiteral("vw_PurchaseStoNotList"), QStringLiteral("PurchaseStoNotList"),
         QStringLiteral("TPurchaseOrder"), noticeBusy,
         QStringLiteral("当前商品采购入库单正处于编辑状态，操作被取消！")},
        {QStringLiteral("vw_PurchaseRetNotList"), QStringLiteral("PurchaseRetNotList"), QStringLiteral("TPurchaseMove"),
         noticeBusy, QStringLiteral("当前商品采购退货单正处于编辑状态，操作被取消！")},
    };
    v.prefixes = {{1, QStringLiteral("CS")}, {2, QStringLiteral("CR")}};
    return v;
}

TNoticeExecute::TNoticeExecute(TNoticeExecuteVariant variant)
    : TPurchaseExecuteBase([] {
          kv::ExecuteKind kind;
          kind.formName = QStringLiteral("NoticeExecute");
          kind.caption = QStringLiteral("通知单执行");
          kind.columns = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
                          {"SpProperty2", "尺码"},   {"GG2MC", "尺码名"},         {"sl", "数量"},
                          {"sl2", "执行数"},         {"sl3", "未执行数"}};
          kind.methodsFirst = true;
          kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")};
          // The list's query computes the open quantity (SL - SL3) as sl3.
          kind.doneColumn = QStringLiteral("SL3");
          // Differs from the column above only in case but means the opposite: SL3 is the quantity
          // already executed, sl3 the one still open.
          kind.openColumn = QStringLiteral("sl3");
          kind.openInQuery = true;
          kind.openLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
          kind.zeroLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
          return kind;
      }()),
      m_variant(std::move(variant))
{
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), cxCheckBox1->parentWidget());
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    // Placed just before RzBitBtn1 in the bottom bar.
    bottomBar->insertWidget(bottomBar->indexOf(RzBitBtn1), cxCheckBox2);
}

TNoticeExecute::~TNoticeExecute() = default;

void TNoticeExecute::FormShow()
{
    // The stored SL3 is returned as SL2, and sl3 is computed: with SL 10 and SL3 4 the row shows 4
    // executed and 6 open. Missing quantities count as 0, and lines with nothing left open are not
    // listed.
    loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  "
                            "(IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,"
                            "D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
             + SourceLineTable + QStringLiteral(" A")
             + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
             + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
             + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
             + quotedSql(NoticeNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.") + kind().doneColumn
             + QStringLiteral(",0)"));

    // The last prefix is the fallback for a mode not in the list: with the variant above, mode 1
    // gives CS, and mode 2 or an unknown one gives CR.
    QString prefix = m_variant.prefixes.empty() ? QString() : m_variant.prefixes.back().second;
    for (const auto& [mode, text] : m_variant.prefixes)
        if (mode == ExecMode)
            prefix = text;
    NewNumber = CallGetOutNumber(prefix + m_source.DM1);
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

kv::ExecuteTarget TNoticeExecute::target() const
{
    // The view's name is matched without regard to case; an unknown view yields an empty target.
    for (const TNoticeExecuteTarget& t : m_variant.targets)
        if (t.noticeView.compare(m_source.NoticeView, Qt::CaseInsensitive) == 0)
            return {t.targetClass, t.targetBusy, t.noticeForm, t.noticeBusy};
    return {};
}

void TNoticeExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    TPurchaseExecuteBase::writeHeader(header, today);
    // Links the new document to its notice and to the order behind that notice, on top of what the
    // base class writes. The flags below all start at "0".
    header.fieldByName(u"NoticeID").setString(NoticeNumber);
    header.fieldByName(u"OrderID").setString(m_source.SourceOrderID);
    for (const char* flag : {"checked", "Executed", "stop", "Acception", "Send"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

// Passes the tick of 通知完成 on to the document window. Without the tick the window's flag is left as
// it is, not reset.
void TNoticeExecute::made(TPurchaseBase1& window)
{
    if (cxCheckBox2->isChecked())
        window.NoticeCompletionFlag = true;
}

void TNoticeExecute::doClose(kv::CloseAction& action)
{
    // The notice is forgotten here, including the part kept in the shared hand-over record, so the
    // next opening does not start from old values.
    NoticeNumber.clear();
    ExecHandOver.SourceOrderID.clear();
    ExecHandOver.NoticeView.clear();
    // Cleared at once, as the freed dialog may live a little longer; an opening in between must
    // create a new one. The comparison protects a dialog that has since taken its place.
    if (OpenNoticeDialog == this)
        OpenNoticeDialog = nullptr;
    action = kv::CloseAction::Free;
}

TNoticeExecute* NoticeExecuteDialog() { return OpenNoticeDialog; }

void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TNoticeExecuteVariant& variant)
{
    TNoticeExecute* dialog = OpenNoticeDialog;
    if (!dialog) {
        // The variant is used only when a dialog is created; one that is still open keeps the
        // variant it was made with.
        dialog = new TNoticeExecute(variant);
        OpenNoticeDialog = dialog;
    }
    // Set before the dialog is shown or reloaded, because FormShow builds its query and number
    // from them.
    dialog->SourceLineTable = sourceLineTable;
    dialog->TargetLineTable = targetLineTable;
    dialog->NoticeNumber = noticeNumber;
    dialog->ExecMode = mode;
    if (dialog->isVisible()) {
        // The dialog takes the new notice; the earlier choices go.
        kv::guard([dialog] { dialog->FormShow(); });
        dialog->raise();
    } else {
        dialog->show();
    }
}
