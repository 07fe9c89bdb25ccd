/*
 * Turns the open lines of one production notice into a new receipt or return shown in that
 * document's own window. OpenNoticeExecute fills the public fields of a new dialog and then shows
 * it; the first doShow reads them to list the lines and draw the new number, which writeHeader
 * later puts into the header. The view name in Source selects a row of kTargets, and with it the
 * number prefix and the window to open. The list, its columns and the ways of filling quantities
 * are described by noticeKind, while the base class does the work on them.
 */
#include "NoticeExecuteU.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Guard.h"

namespace {

// Becomes null by itself when the dialog is destroyed, so NoticeExecuteDialog never returns a
// dangling pointer.
QPointer<TNoticeExecute> OpenDialog;

// Each notice view: the number prefix of the new document, its window and the busy texts.
struct NoticeTarget {
    const char* view;
    const char* prefix;
    const char* targetClass;
    const char* targetBusy;
};
const NoticeTarget kTargets[] = {
    {"VWP_ProduceStorNotList", "PE", "TP_ProduceInStorage", "当前生产入库单正处于编辑状态，操作被取消！"},
    {"VWP_ProduceRetNotList", "PO", "TProduceRetList", "当前生产退货单正处于编辑状态，操作被取消！"},
};

// Matches without regard to case and returns a pointer into the static table, so nothing is to be
// freed. An unknown view gives null, which both callers have to handle.
const NoticeTarget* targetOf(const QString& view)
{
    for (const NoticeTarget& t : kTargets)
        if (view.compare(QLatin1String(t.view), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

kv::ExecuteKind noticeKind()
{
    kv::ExecuteKind kind;
    kind.formName = QStringLiteral("NoticeExecute");
    kind.caption = QStringLiteral("通知单执行");
    kind.listName = QStringLiteral("DBGridEh1");
    kind.listHint = QStringLiteral("鼠标双击选择");
    kind.columns = {
        {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"}, {"GG1MC", "颜色名称"},
        {"SpProperty2", "尺码"},   {"GG2MC", "尺码名称"},       {"sl", "数量"},          {"sl2", "执行数"},
        {"sl3", "未执行数"}};
    kind.methodsFirst = true;
    kind.methods = {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")};
    // The list's query computes the open quantity (SL - SL1) as sl3.
    kind.doneColumn = QStringLiteral("SL1");
    kind.openColumn = QStringLiteral("sl3");
    kind.openInQuery = true;
    // Each of these fields is also selected under the same name by the query in doShow; the two
    // lists have to change together.
    kind.lineFields = {QStringLiteral("SPXH"),        QStringLiteral("ProductID"), QStringLiteral("SpProperty1"),
                       QStringLiteral("SpProperty2"), QStringLiteral("BZJ"),       QStringLiteral("DJ"),
                       QStringLiteral("ZK"),          QStringLiteral("Remark")};
    kind.lineAmounts = {{QStringLiteral("JE"), QStringLiteral("DJ")}, {QStringLiteral("BZJE"), QStringLiteral("BZJ")}};
    // SL the open quantity (none in the zero set), SL1 the notice's open quantity, SL2 the difference.
    kind.openLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Zero};
    // With 10 on the notice and 4 done, sl3 is 6: the open set carries a difference of 0, the zero
    // set the full 6.
    kind.zeroLine = {kv::ExecuteQuantity::Open, kv::ExecuteQuantity::Open};
    return kind;
}

} // namespace

TNoticeExecute::TNoticeExecute() : kv::TExecuteBase<TProductInBase>(noticeKind()) {}

TNoticeExecute::~TNoticeExecute() = default;

void TNoticeExecute::doShow()
{
    kv::Form::doShow();
    if (m_loaded)
        return;
    // Set before the load, so a load that fails is not repeated by a later show, and a second show
    // neither resets the list nor draws another number.
    m_loaded = true;
    kv::guard([this] {
        // A line with SL 10 and SL1 4 is listed with sl3 6; a null SL1 counts as 0, and a line
        // with SL1 equal to SL drops out. The left joins keep lines whose product, colour or size
        // has no master row.
        loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL1 SL2,  "
                                "(IsNull(A.SL,0)-IsNull(A.SL1,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,"
                                "D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
                 + SourceLineTable + QStringLiteral(" A")
                 + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                 + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                 + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
                 + quotedSql(NoticeNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL1,0)"));
        openPrepared(TargetLineTable);
        const NoticeTarget* t = targetOf(Source.View);
        // An unknown view still gets a number, with the receipt's prefix PE, although target then
        // names no window.
        NewNumber = CallGetOutNumber(QLatin1String(t ? t->prefix : "PE"));
        cxTextEdit1->clear();
        cxComboBox1->setCurrentIndex(0);
    });
}

kv::ExecuteTarget TNoticeExecute::target() const
{
    const NoticeTarget* t = targetOf(Source.View);
    if (t == nullptr)
        return {};
    return {QLatin1String(t->targetClass), QString::fromUtf8(t->targetBusy), QStringLiteral("ProductInNotList"),
            QStringLiteral("当前采购通知单正处于编辑状态，操作被取消！")};
}

void TNoticeExecute::writeHeader(kv::DataSet& header, const QString& today)
{
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"QDDM").setString(Source.QDDM);
    header.fieldByName(u"zdr").setString(Source.ZDR);
    header.fieldByName(u"NoticeID").setString(NoticeNumber);
    header.fieldByName(u"DJGL").setString(Source.DJGL);
    header.fieldByName(u"DM1").setString(Source.DM1);
    header.fieldByName(u"DM2").setString(Source.DM2);
    header.fieldByName(u"spare5").setFloat(Source.Spare5);
    header.fieldByName(u"Remark").setString(Source.Remark);
    // Written out as "0" because in SQL a null flag meets neither an =0 nor a <>1 test.
    for (const char* flag : {"checked", "Executed", "stop", "Acception", "Send"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
}

void TNoticeExecute::targetShown(TProductInBase& window)
{
    window.ControlBtnState();
    window.SetEditControlsState();
}

void TNoticeExecute::doClose(kv::CloseAction& action)
{
    NoticeNumber.clear();
    Source = {};
    // When OpenNoticeExecute replaces a dialog it has already reset the pointer; the test keeps a
    // closing dialog from clearing a pointer that is no longer its own.
    if (OpenDialog == this)
        OpenDialog = nullptr;
    action = kv::CloseAction::Free;
}

TNoticeExecute* NoticeExecuteDialog() { return OpenDialog; }

void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TProduceNoticeSource& source)
{
    // One dialog holds one notice's header and lines: an open one goes first.
    if (TNoticeExecute* open = OpenDialog) {
        OpenDialog = nullptr;
        open->close();
    }
    auto* dialog = new TNoticeExecute();
    OpenDialog = dialog;
    // All fields have to be set before show, since doShow builds the query and picks the prefix
    // from them.
    dialog->SourceLineTable = sourceLineTable;
    dialog->TargetLineTable = targetLineTable;
    dialog->NoticeNumber = noticeNumber;
    dialog->ExecMode = mode;
    dialog->Source = source;
    dialog->show();
}
