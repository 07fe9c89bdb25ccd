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

QPointer<TOrderExecute> OpenDialog;

// The target window's class and its busy text by the source kind; empty for another kind.
std::pair<QString, QString> targetOf(const QString& sourceKind)
{
    if (sourceKind == u"vw_PurchaseOrder")
        return {QStringLiteral("TPurchaseStoNotList"),
                QStringLiteral("当前采购入库通知单正处于编辑状态，操作被取消！")};
    if (sourceKind == u"vw_PurchaseRetAppList")
        return {QStringLiteral("TPurchaseRetNotList"),
                QStringLiteral("当前采购退货通知单正处于编辑状态，操作被取消！")};
    return {};
}

} // namespace

TOrderExecute::TOrderExecute()
    : TPurchaseExecuteBase(QStringLiteral("OrderExecute"), QStringLiteral("订单执行"),
                           {{"ProductID", "商品代码"},
                            {"ProductName", "商品名称"},
                            {"SpProperty1", "颜色"},
                            {"SpProperty2", "尺码"},
                            {"GG2MC", "尺码名"},
                            {"sl", "订单数"},
                            {"sl1", "通知数"},
                            {"sl2", "完成数"},
                            {"sl3", "未通知数"}})
{
    dx_main->setOnCalcFields([this](kv::DataSet& set) { dx_mainCalcFields(set); });
    addAllBox();
    addMethodBox(QStringLiteral("未通知数"));
    finishFrame();
}

TOrderExecute::~TOrderExecute() = default;

void TOrderExecute::FormShow()
{
    loadList(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  "
                            "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                            "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
                 + SourceLineTable + QStringLiteral(" A")
                 + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                 + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                 + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
                 + quotedSql(SourceNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL1,0)"),
             [this] { dx_main->addCalcField(QStringLiteral("sl3"), kv::FieldType::Int32); });

    NewNumber = CallGetOutNumber((ExecuteMode == 1 ? QStringLiteral("CT") : QStringLiteral("CN")) + m_source.DM1);
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

void TOrderExecute::dx_mainCalcFields(kv::DataSet& set)
{
    const auto whole = [&set](const char16_t* name) {
        const kv::Field f = set.fieldByName(name);
        return f.isNull() ? 0 : qint64(f.asFloat());
    };
    set.fieldByName(u"sl3").setInteger(int(whole(u"sl") - whole(u"sl1")));
}

// The target window with the new header and, by the method, the chosen candidate lines.
void TOrderExecute::makeTarget()
{
    const auto [className, busy] = targetOf(m_source.SourceKind);
    if (className.isEmpty()) {
        close();
        return;
    }
    for (kv::Form* form : kv::Form::forms()) {
        auto* open = qobject_cast<TPurchaseBase1*>(form);
        if (open && className == QLatin1String(form->metaObject()->className()) && open->CDS_main->isEditing()) {
            kv::messageDlg(busy, kv::MessageKind::Error);
            return;
        }
    }
    // The dialog closes at the end of this step: the event passes of its calls draw nothing of it
    // (a step that fails leaves it open and drawn again).
    setUpdatesEnabled(false);
    const auto redraw = qScopeGuard([this] { setUpdatesEnabled(true); });
    // The date is read before the window is shown: the call's event pass would draw the window
    // once more before the new header reaches it.
    const QString today = GetServerDate().toString(u"yyyy-MM-dd");
    const kv::ClassInfo target = kv::getClass(className);
    kv::Form* shown = nullptr;
    ShowOrCreateForm(target, shown);
    if (!shown) {
        const QList<kv::Form*> forms = kv::Form::forms();
        for (auto it = forms.crbegin(); it != forms.crend() && !shown; ++it)
            if ((*it)->metaObject() == target.metaObject)
                shown = *it;
    }
    auto* window = qobject_cast<TPurchaseBase1*>(shown);
    if (!window)
        throw kv::EInvalidOperation(className + QStringLiteral(" is not open"));

    kv::DataSet& header = *window->CDS_main;
    newHeader(header, today, [this](kv::DataSet& set) {
        set.fieldByName(u"OrderID").setString(SourceNumber);
        for (const char* flag : {"checked", "Executed", "stop"})
            set.fieldByName(flag).setString(QStringLiteral("0"));
    });
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    SetEditMode(window, header);

    handOverChosenLines(*window->CDS_delta);
    close();
    // The target's window is active at once: the next event pass draws it once, not once inactive
    // and again when the window system hands the activation back.
    QApplication::setActiveWindow(window->window());
}

void TOrderExecute::doClose(kv::CloseAction& action)
{
    SourceNumber.clear();
    ExecHandOver.SourceOrderID.clear();
    ExecHandOver.SourceKind.clear();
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
