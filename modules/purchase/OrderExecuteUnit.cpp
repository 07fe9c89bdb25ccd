#include "OrderExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PurchaseBaseUnit.h"

namespace {

QPointer<TOrderExecute> OpenDialog;

// A column that cannot be written stays empty; the others are written.
template <typename F>
void tryColumn(F&& write)
{
    try {
        write();
    } catch (const std::exception&) {
        // left empty
    }
}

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
{
    setObjectName(QStringLiteral("OrderExecute"));
    setCaption(QStringLiteral("订单执行"));
    setFormStyle(kv::FormStyle::StayOnTop);
    resize(701, 456);

    cds = new kv::DataSet(QStringLiteral("cds"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    dx_main->setOnCalcFields([this](kv::DataSet& set) { dx_mainCalcFields(set); });
    dx_main->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"zt").asString() == u"1"; });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topLayout = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topLayout, top, cxTextEdit1, RzBitBtn3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setToolTip(QStringLiteral("鼠标双击选择"));
    DBGridEh1->addColumn(ExecuteCandidates::markColumn());
    const std::pair<const char*, const char*> columns[] = {
        {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"},
        {"SpProperty2", "尺码"},   {"GG2MC", "尺码名"},         {"sl", "订单数"},
        {"sl1", "通知数"},         {"sl2", "完成数"},           {"sl3", "未通知数"}};
    for (const auto& [field, title] : columns)
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    DBGridEh1->setDataSet(dx_main);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomLayout, bottom);
    bottomLayout->addWidget(new QLabel(QStringLiteral("生成方式："), bottom));
    cxComboBox1 = new QComboBox(bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数")});
    bottomLayout->addWidget(cxComboBox1);
    ExecuteCandidates::addOkExit(*bottomLayout, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, DBGridEh1, bottom);

    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, &TOrderExecute::DBGridEh1DblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TOrderExecute::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TOrderExecute::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TOrderExecute::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TOrderExecute::RzBitBtn3Click);
    kv::centreOnScreen(*this);
}

TOrderExecute::~TOrderExecute() = default;

void TOrderExecute::doShow()
{
    kv::Form::doShow();
    if (m_loaded)
        return;
    m_loaded = true;
    kv::guard([this] { FormShow(); });
}

void TOrderExecute::FormShow()
{
    m_source = ExecHandOver;
    cds->close();
    OpenServerQuery(
        QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  "
                       "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                       "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from ")
            + SourceLineTable + QStringLiteral(" A") + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
            + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
            + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ") + QStringLiteral(" where A.djbh=")
            + quotedSql(SourceNumber) + QStringLiteral(" and IsNull(A.SL,0)>IsNull(A.SL1,0)"),
        QString(), *cds);

    ExecuteCandidates::fillList(*dx_main, *cds, QString(),
                                [this] { dx_main->addCalcField(QStringLiteral("sl3"), kv::FieldType::Int32); });
    ExecuteCandidates::openEmpty({TempCDS1, TempCDS2}, TargetLineTable);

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

// The candidate lines of the list's rows (physical rows of its record set), appended to the set:
// with their open quantities or with zero quantities. A value that cannot be written leaves its
// column empty.
void TOrderExecute::appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity)
{
    const std::shared_ptr<kv::RecordSet> from = dx_main->recordSet();
    const std::shared_ptr<kv::RecordSet> to = target.recordSet();
    const auto in = [&from](const char16_t* name) { return from->indexOf(name); };
    const auto out = [&to](const char16_t* name) { return to->indexOf(name); };
    const int sl = in(u"sl"), sl1 = in(u"sl1"), dj = in(u"dj"), bzj = in(u"bzj");
    const struct {
        int to;
        int from;
    } copied[] = {{out(u"SPXH"), in(u"SPXH")},
                  {out(u"ProductID"), in(u"ProductID")},
                  {out(u"SpProperty1"), in(u"SpProperty1")},
                  {out(u"SpProperty2"), in(u"SpProperty2")},
                  {out(u"BZJ"), bzj},
                  {out(u"DJ"), dj},
                  {out(u"ZK"), in(u"zk")},
                  {out(u"Remark"), in(u"Remark")}};
    const int number = out(u"DJBH"), quantity = out(u"SL"), amount = out(u"JE"), standard = out(u"BZJE");
    const int zeros[] = {out(u"SL1"), out(u"SL2")};
    const auto write = [&to](int row, int col, const auto& set) {
        if (col < 0)
            return;
        try {
            set(row, col);
        } catch (const std::exception&) {
            to->setNull(row, col);
        }
    };
    const int first = to->appendRows(int(sourceRows.size()), kv::RowStatus::Inserted);
    for (std::size_t i = 0; i < sourceRows.size(); ++i) {
        const int r = sourceRows[i];
        const int row = first + int(i);
        // The number is converted once; the other rows copy the first one's.
        if (row == first)
            write(row, number, [&](int x, int c) { to->setText(x, c, NewNumber); });
        else
            write(row, number, [&](int x, int c) { to->copyValue(x, c, *to, first, c); });
        for (const auto& column : copied)
            if (column.from >= 0)
                write(row, column.to, [&](int x, int c) { to->copyValue(x, c, *from, r, column.from); });
        const qint64 open = withQuantity ? openQuantity(*from, r, sl, sl1) : 0;
        write(row, quantity, [&](int x, int c) { to->setDouble(x, c, double(open)); });
        for (const int zero : zeros)
            write(row, zero, [&](int x, int c) { to->setDouble(x, c, 0); });
        write(row, amount, [&](int x, int c) { to->setDouble(x, c, double(open) * from->doubleAt(r, dj)); });
        write(row, standard, [&](int x, int c) { to->setDouble(x, c, double(open) * from->doubleAt(r, bzj)); });
    }
    target.refresh();
}

qint64 TOrderExecute::openQuantity(const kv::RecordSet& rows, int row, int sl, int sl1)
{
    const auto whole = [&](int col) { return rows.isNull(row, col) ? 0 : qint64(rows.doubleAt(row, col)); };
    return whole(sl) - whole(sl1);
}

void TOrderExecute::DBGridEh1DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    kv::Field zt = dx_main->fieldByName(u"zt");
    if (zt.asString() != u"1") {
        zt.setString(QStringLiteral("1"));
        dx_main->post();
        const std::vector<int> row{dx_main->recordSet()->rowOfId(dx_main->bookmark().rowId)};
        ExecuteCandidates::pick({TempCDS1, TempCDS2}, *dx_main,
                                [&](kv::DataSet& set) { appendLines(set, row, &set == TempCDS1); });
    } else {
        zt.setString(QStringLiteral("0"));
        dx_main->post();
        ExecuteCandidates::drop({TempCDS1, TempCDS2}, *dx_main);
    }
}

void TOrderExecute::cxCheckBox1Click()
{
    if (!dx_main->isActive())
        return;
    const bool on = cxCheckBox1->isChecked();
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    dx_main->checkBrowseMode();
    dx_main->disableControls();
    const auto resume = qScopeGuard([this] {
        dx_main->refresh();
        dx_main->first();
        dx_main->enableControls();
    });
    // Every row of the list in its order, marked or unmarked in its record set.
    const std::shared_ptr<kv::RecordSet> rows = dx_main->recordSet();
    const int zt = rows->indexOf(u"zt");
    std::vector<int> listed;
    listed.reserve(size_t(dx_main->recordCount()));
    for (int r = 0, n = dx_main->recordCount(); r < n; ++r) {
        const int row = rows->rowOfId(dx_main->bookmarkAt(r).rowId);
        rows->setUtf8(row, zt, on ? "1" : "0");
        listed.push_back(row);
    }
    if (on) {
        appendLines(*TempCDS1, listed, true);
        appendLines(*TempCDS2, listed, false);
    }
}

void TOrderExecute::RzBitBtn3Click() { ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1); }

void TOrderExecute::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    dx_main->checkBrowseMode();
    if (!ExecuteCandidates::showMarked(
            *dx_main, [] { kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error); })) {
        RzBitBtn1->setEnabled(true);
        return;
    }
    try {
        makeTarget();
    } catch (...) {
        RzBitBtn1->setEnabled(true);
        throw;
    }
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
            RzBitBtn1->setEnabled(true);
            return;
        }
    }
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
    header.append();
    header.edit();
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"QDDM").setString(m_source.QDDM);
    header.fieldByName(u"zdr").setString(m_source.ZDR);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"OrderID").setString(SourceNumber);
    header.fieldByName(u"DM1").setString(m_source.DM1);
    header.fieldByName(u"DM2").setString(m_source.DM2);
    header.fieldByName(u"spare5").setFloat(double(m_source.Spare5));
    header.fieldByName(u"Remark").setString(m_source.Remark);
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    SetEditMode(window, header);

    const int method = cxComboBox1->currentIndex();
    if (method == 1 || method == 2) {
        kv::DataSet* lines = method == 1 ? TempCDS2 : TempCDS1;
        window->CDS_delta->open(kv::RecordSet(*lines->recordSet()));
    }
    RzBitBtn1->setEnabled(true);
    close();
}

void TOrderExecute::RzBitBtn2Click()
{
    dx_main->close();
    close();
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
