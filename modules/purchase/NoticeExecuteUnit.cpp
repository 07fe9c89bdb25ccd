#include "NoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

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

QPointer<TNoticeExecute> OpenDialog;

bool headerEditing(kv::Form* form)
{
    auto* window = qobject_cast<TPurchaseBase1*>(form);
    return window && window->CDS_main->isEditing();
}

} // namespace

TNoticeExecuteVariant PurchaseNoticeExecuteVariant()
{
    TNoticeExecuteVariant v;
    const QString noticeBusy = QStringLiteral("当前采购通知单正处于编辑状态，操作被取消！");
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
    : TPurchaseExecuteBase(QStringLiteral("NoticeExecute"), QStringLiteral("通知单执行"),
                           {{"ProductID", "商品代码"},
                            {"ProductName", "商品名称"},
                            {"SpProperty1", "颜色"},
                            {"SpProperty2", "尺码"},
                            {"GG2MC", "尺码名"},
                            {"sl", "数量"},
                            {"sl2", "执行数"},
                            {"sl3", "未执行数"}}),
      m_variant(std::move(variant))
{
    // The list's query computes the open quantity (SL - SL3) as sl3.
    m_openColumn = QStringLiteral("sl3");
    m_doneColumn.clear();
    m_openInSl1 = true;
    addMethodBox(QStringLiteral("未执行数"));
    addAllBox();
    cxCheckBox2 = addCheckBox(QStringLiteral("cxCheckBox2"), QStringLiteral("通知完成"));
    finishFrame();
}

TNoticeExecute::~TNoticeExecute() = default;

void TNoticeExecute::FormShow()
{
    loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  "
                            "(IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,"
                            "D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
                 + SourceLineTable + QStringLiteral(" A")
                 + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                 + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                 + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
                 + quotedSql(NoticeNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL3,0)"),
             [] {});

    QString prefix = m_variant.prefixes.empty() ? QString() : m_variant.prefixes.back().second;
    for (const auto& [mode, text] : m_variant.prefixes)
        if (mode == ExecMode)
            prefix = text;
    NewNumber = CallGetOutNumber(prefix + m_source.DM1);
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

// The target window with the new header and, by the method, the chosen candidate lines.
void TNoticeExecute::makeTarget()
{
    const TNoticeExecuteTarget* target = nullptr;
    for (const TNoticeExecuteTarget& t : m_variant.targets)
        if (t.noticeView.compare(m_source.NoticeView, Qt::CaseInsensitive) == 0)
            target = &t;
    if (!target) {
        close();
        return;
    }
    for (kv::Form* form : kv::Form::forms()) {
        if (form->objectName() == target->noticeForm && headerEditing(form)) {
            kv::messageDlg(target->noticeBusy, kv::MessageKind::Error);
            return;
        }
    }
    auto* window = qobject_cast<TPurchaseBase1*>(
        ExecuteCandidates::openTarget(target->targetClass, target->targetBusy, headerEditing));
    if (!window)
        return;

    const QString today = GetServerDate().toString(u"yyyy-MM-dd");
    kv::DataSet& header = *window->CDS_main;
    newHeader(header, today, [this](kv::DataSet& set) {
        set.fieldByName(u"NoticeID").setString(NoticeNumber);
        set.fieldByName(u"OrderID").setString(m_source.SourceOrderID);
        for (const char* flag : {"checked", "Executed", "stop", "Acception", "Send"})
            set.fieldByName(flag).setString(QStringLiteral("0"));
    });
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    SetEditMode(window, header);

    handOverChosenLines(*window->CDS_delta);
    if (cxCheckBox2->isChecked())
        window->NoticeCompletionFlag = true;
    close();
}

void TNoticeExecute::doClose(kv::CloseAction& action)
{
    NoticeNumber.clear();
    ExecHandOver.SourceOrderID.clear();
    ExecHandOver.NoticeView.clear();
    if (OpenDialog == this)
        OpenDialog = nullptr;
    action = kv::CloseAction::Free;
}

TNoticeExecute* NoticeExecuteDialog() { return OpenDialog; }

void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TNoticeExecuteVariant& variant)
{
    TNoticeExecute* dialog = OpenDialog;
    if (!dialog) {
        dialog = new TNoticeExecute(variant);
        OpenDialog = dialog;
    }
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
