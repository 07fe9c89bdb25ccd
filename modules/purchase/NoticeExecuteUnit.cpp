#include "NoticeExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseBaseUnit.h"
#include "PurchaseHandOver.h"

namespace {

QPointer<TNoticeExecute> OpenDialog;

qint64 wholeOf(const kv::Field& f) { return f.isNull() ? 0 : qint64(f.asFloat()); }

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

TNoticeExecute::TNoticeExecute(TNoticeExecuteVariant variant) : m_variant(std::move(variant))
{
    setObjectName(QStringLiteral("NoticeExecute"));
    setCaption(QStringLiteral("通知单执行"));
    setFormStyle(kv::FormStyle::StayOnTop);
    resize(701, 456);

    cds = new kv::DataSet(QStringLiteral("cds"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    dx_main->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"zt").asString() == u"1"; });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topLayout = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topLayout, top, cxTextEdit1, RzBitBtn3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    DBGridEh1->addColumn(ExecuteCandidates::markColumn());
    const std::pair<const char*, const char*> columns[] = {{"ProductID", "商品代码"}, {"ProductName", "商品名称"},
                                                           {"SpProperty1", "颜色"},   {"SpProperty2", "尺码"},
                                                           {"GG2MC", "尺码名"},       {"sl", "数量"},
                                                           {"sl2", "执行数"},         {"sl3", "未执行数"}};
    for (const auto& [field, title] : columns)
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    DBGridEh1->setDataSet(dx_main);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->addWidget(new QLabel(QStringLiteral("生成方式："), bottom));
    cxComboBox1 = new QComboBox(bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未执行数")});
    bottomLayout->addWidget(cxComboBox1);
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomLayout, bottom);
    cxCheckBox2 = new QCheckBox(QStringLiteral("通知完成"), bottom);
    cxCheckBox2->setObjectName(QStringLiteral("cxCheckBox2"));
    bottomLayout->addWidget(cxCheckBox2);
    ExecuteCandidates::addOkExit(*bottomLayout, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, DBGridEh1, bottom);

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TNoticeExecute::DBGridEh1DblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TNoticeExecute::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TNoticeExecute::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TNoticeExecute::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TNoticeExecute::RzBitBtn3Click);
    kv::centreOnScreen(*this);
}

TNoticeExecute::~TNoticeExecute() = default;

void TNoticeExecute::doShow()
{
    kv::Form::doShow();
    if (m_loaded)
        return;
    m_loaded = true;
    kv::guard([this] { FormShow(); });
}

void TNoticeExecute::FormShow()
{
    m_source = ExecHandOver;
    cds->close();
    OpenServerQuery(
        QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  "
                       "(IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,"
                       "D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
            + SourceLineTable + QStringLiteral(" A") + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
            + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
            + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
            + quotedSql(NoticeNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL3,0)"),
        QString(), *cds);
    ExecuteCandidates::fillList(*dx_main, *cds, QString(), [] {});
    ExecuteCandidates::openEmpty({TempCDS1, TempCDS2}, TargetLineTable);

    QString prefix = m_variant.prefixes.empty() ? QString() : m_variant.prefixes.back().second;
    for (const auto& [mode, text] : m_variant.prefixes)
        if (mode == ExecMode)
            prefix = text;
    NewNumber = CallGetOutNumber(prefix + m_source.DM1);
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
}

// The current list row's line: the open quantity (a whole number) in SL and SL1 with its amounts,
// or SL 0 with the open quantity in SL1.
void TNoticeExecute::appendLine(kv::DataSet& target, bool withQuantity)
{
    const qint64 open = wholeOf(dx_main->fieldByName(u"sl3"));
    const qint64 quantity = withQuantity ? open : 0;
    target.append();
    target.fieldByName(u"DJBH").setString(NewNumber);
    for (const char16_t* name :
         {u"SPXH", u"ProductID", u"SpProperty1", u"SpProperty2", u"BZJ", u"DJ", u"ZK", u"Remark"})
        target.fieldByName(name).setValue(dx_main->fieldByName(name).value());
    target.fieldByName(u"SL").setFloat(double(quantity));
    target.fieldByName(u"SL1").setFloat(double(open));
    target.fieldByName(u"SL2").setFloat(0);
    target.fieldByName(u"JE").setFloat(double(quantity) * dx_main->fieldByName(u"DJ").asFloat());
    target.fieldByName(u"BZJE").setFloat(double(quantity) * dx_main->fieldByName(u"BZJ").asFloat());
    target.post();
}

void TNoticeExecute::DBGridEh1DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    kv::Field zt = dx_main->fieldByName(u"zt");
    if (zt.asString() != u"1") {
        zt.setString(QStringLiteral("1"));
        dx_main->post();
        ExecuteCandidates::pick({TempCDS1, TempCDS2}, *dx_main,
                                [this](kv::DataSet& set) { appendLine(set, &set == TempCDS1); });
    } else {
        zt.setString(QStringLiteral("0"));
        dx_main->post();
        ExecuteCandidates::drop({TempCDS1, TempCDS2}, *dx_main);
    }
}

void TNoticeExecute::cxCheckBox1Click()
{
    if (!dx_main->isActive())
        return;
    const bool on = cxCheckBox1->isChecked();
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    dx_main->checkBrowseMode();
    dx_main->disableControls();
    const auto resume = qScopeGuard([this] {
        dx_main->first();
        dx_main->enableControls();
    });
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(on ? QStringLiteral("1") : QStringLiteral("0"));
        dx_main->post();
        if (on) {
            appendLine(*TempCDS1, true);
            appendLine(*TempCDS2, false);
        }
    }
}

void TNoticeExecute::RzBitBtn3Click() { ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1); }

void TNoticeExecute::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    dx_main->checkBrowseMode();
    if (!ExecuteCandidates::showMarked(
            *dx_main, [] { kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error); })) {
        RzBitBtn1->setEnabled(true);
        return;
    }
    const auto enable = qScopeGuard([this] { RzBitBtn1->setEnabled(true); });
    makeTarget();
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
    header.append();
    header.edit();
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"QDDM").setString(m_source.QDDM);
    header.fieldByName(u"zdr").setString(m_source.ZDR);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"NoticeID").setString(NoticeNumber);
    header.fieldByName(u"OrderID").setString(m_source.SourceOrderID);
    header.fieldByName(u"DM1").setString(m_source.DM1);
    header.fieldByName(u"DM2").setString(m_source.DM2);
    header.fieldByName(u"spare5").setFloat(double(m_source.Spare5));
    header.fieldByName(u"Remark").setString(m_source.Remark);
    for (const char* flag : {"checked", "Executed", "stop", "Acception", "Send"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    SetEditMode(window, header);

    const int method = cxComboBox1->currentIndex();
    if ((method == 1 || method == 2) && !dx_main->isEmpty()) {
        kv::DataSet* lines = method == 1 ? TempCDS2 : TempCDS1;
        window->CDS_delta->open(kv::RecordSet(*lines->recordSet()));
    }
    if (cxCheckBox2->isChecked())
        window->NoticeCompletionFlag = true;
    close();
}

void TNoticeExecute::RzBitBtn2Click()
{
    dx_main->close();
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
