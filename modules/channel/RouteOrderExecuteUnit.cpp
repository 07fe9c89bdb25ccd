#include "RouteOrderExecuteUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

namespace {

QPointer<TRouteOrderExecute> OpenDialog;

const QString VariantKeys = QStringLiteral("ProductID;SpProperty1;SpProperty2");

QString variantKey(const QVariant& product, const QVariant& colour, const QVariant& size)
{
    return product.toString().trimmed() + QChar(0x1f) + colour.toString().trimmed() + QChar(0x1f)
           + size.toString().trimmed();
}

QVariantList variantOf(kv::DataSet& set)
{
    return {set.fieldByName(u"ProductID").value(), set.fieldByName(u"SpProperty1").value(),
            set.fieldByName(u"SpProperty2").value()};
}

} // namespace

TRouteOrderExecute::TRouteOrderExecute()
{
    setObjectName(QStringLiteral("RouteOrderExecute"));
    setCaption(QStringLiteral("订单执行"));
    setFormStyle(kv::FormStyle::StayOnTop);
    resize(701, 456);

    cds = new kv::DataSet(QStringLiteral("cds"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    ADOQ_main = new kv::DataSet(QStringLiteral("ADOQ_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    TempCDS3 = new kv::DataSet(QStringLiteral("TempCDS3"), this);
    dx_main->setOnCalcFields([this](kv::DataSet& set) { dx_mainCalcFields(set); });
    dx_main->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"zt").asString() == u"1"; });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    auto* topLayout = new QHBoxLayout(top);
    topLayout->addWidget(new QLabel(QStringLiteral("商品代码："), top));
    cxTextEdit1 = new QLineEdit(top);
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    topLayout->addWidget(cxTextEdit1);
    RzBitBtn3 = kv::createButton(top, "RzBitBtn3", QStringLiteral("定位"));
    topLayout->addWidget(RzBitBtn3);
    RzBitBtn4 = kv::createButton(top, "RzBitBtn4", QStringLiteral("获取商品可用数"));
    topLayout->addWidget(RzBitBtn4);
    topLayout->addStretch();

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setReadOnly(true);
    kv::GridColumn mark;
    mark.fieldName = QStringLiteral("zt");
    mark.title = QStringLiteral("状态");
    mark.width = 40;
    mark.checkBox = true;
    mark.readOnly = true;
    cxGrid1DBTableView1->addColumn(mark);
    const std::pair<const char*, const char*> columns[] = {
        {"ProductID", "商品代码"}, {"ProductName", "商品名称"}, {"SpProperty1", "颜色"}, {"GG1MC", "颜色名称"},
        {"SpProperty2", "尺码"},   {"GG2MC", "尺码名称"},       {"sl", "订单数"},        {"sl1", "通知数"},
        {"sl2", "完成数"},         {"sl3", "未通知数"},         {"kys", "可用数"}};
    for (const auto& [field, title] : columns)
        cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    cxGrid1DBTableView1->setDataSet(dx_main);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    auto* bottomLayout = new QHBoxLayout(bottom);
    cxLabel3 = new QLabel(QStringLiteral("注意：以可用数执行时需先获取商品可用数"), bottom);
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    cxLabel3->setStyleSheet(QStringLiteral("color: red"));
    bottomLayout->addWidget(cxLabel3);
    cxCheckBox1 = new QCheckBox(QStringLiteral("全部"), bottom);
    cxCheckBox1->setObjectName(QStringLiteral("cxCheckBox1"));
    bottomLayout->addWidget(cxCheckBox1);
    bottomLayout->addStretch();
    bottomLayout->addWidget(new QLabel(QStringLiteral("生成方式："), bottom));
    cxComboBox1 = new QComboBox(bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    bottomLayout->addWidget(cxComboBox1);
    RzBitBtn1 = kv::createButton(bottom, "RzBitBtn1", QStringLiteral("确定"));
    bottomLayout->addWidget(RzBitBtn1);
    RzBitBtn2 = kv::createButton(bottom, "RzBitBtn2", QStringLiteral("退出"));
    bottomLayout->addWidget(RzBitBtn2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(cxGrid1DBTableView1, 1);
    layout->addWidget(bottom);

    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this,
                &TRouteOrderExecute::cxGrid1DBTableView1CellDblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TRouteOrderExecute::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TRouteOrderExecute::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TRouteOrderExecute::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TRouteOrderExecute::RzBitBtn3Click);
    kv::connect(RzBitBtn4, &QPushButton::clicked, this, &TRouteOrderExecute::RzBitBtn4Click);
    kv::centreOnScreen(*this);
}

TRouteOrderExecute::~TRouteOrderExecute() = default;

void TRouteOrderExecute::Prepare()
{
    cds->close();
    OpenServerQuery(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.BusinessWayID,A.SL,A.SL1,A.SL2,A.SL3,  "
                                   "A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                                   "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark,A.DFJ,A.DFJE,A.DFBZJE,A.DFBZJ,A.DFZK  from ")
                        + SourceLinesTable + QStringLiteral(" A")
                        + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                        + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                        + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ")
                        + QStringLiteral(" where A.djbh='") + doubledQuotes(SourceNumber)
                        + QStringLiteral("' and IsNull(A.SL,0)>IsNull(A.SL1,0)"),
                    QString(), *cds);

    dx_main->close();
    dx_main->setFiltered(false);
    dx_main->clearFields();
    // The list's sl3 is its own calculated open quantity, not the line's SL3.
    for (int i = 0; i < cds->fieldCount(); ++i)
        if (cds->field(i).name().compare(u"SL3", Qt::CaseInsensitive) != 0)
            dx_main->addField(cds->field(i).def());
    dx_main->addDataField(QStringLiteral("kys"), kv::FieldType::Float);
    dx_main->addCalcField(QStringLiteral("sl3"), kv::FieldType::Int32);
    dx_main->createDataSet();
    dx_main->disableControls();
    dx_main->appendRows(*cds, kv::RowStatus::Unchanged);
    dx_main->setIndexFieldNames(QStringLiteral("SPXH"));
    dx_main->first();
    dx_main->enableControls();

    for (kv::DataSet* set : {TempCDS1, TempCDS2, TempCDS3})
        OpenServerQuery(QStringLiteral("select Top 0 * from ") + TargetLinesTable, QString(), *set);

    cxComboBox1->clear();
    cxComboBox1->addItems(
        {QStringLiteral("空白单"), QStringLiteral("数量零"), QStringLiteral("未通知数"), QStringLiteral("可用数")});
    if (Mode == 1) {
        NewNumber = CallGetOutNumber(QStringLiteral("QT") + RouteHandOver.DM1);
        cxComboBox1->removeItem(2);
    } else {
        NewNumber = CallGetOutNumber(QStringLiteral("QN") + RouteHandOver.DM1);
        RzBitBtn4->hide();
        cxLabel3->hide();
        cxComboBox1->removeItem(3);
    }
    cxTextEdit1->clear();
    cxComboBox1->setCurrentIndex(0);
    UsableCount = 0;
}

void TRouteOrderExecute::dx_mainCalcFields(kv::DataSet& set)
{
    set.fieldByName(u"sl3").setInteger(set.fieldByName(u"sl").asInteger() - set.fieldByName(u"sl1").asInteger());
}

void TRouteOrderExecute::appendLine(kv::DataSet& target, int quantity, int noticed)
{
    kv::DataSet& row = *dx_main;
    target.append();
    target.fieldByName(u"DJBH").setString(NewNumber);
    for (const char* name : {"SPXH", "BusinessWayID", "ProductID", "SpProperty1", "SpProperty2", "BZJ", "DJ", "ZK",
                             "DFBZJ", "DFZK", "DFJ", "Remark"})
        target.fieldByName(name).setValue(row.fieldByName(name).value());
    target.fieldByName(u"SL").setInteger(quantity);
    target.fieldByName(u"SL1").setInteger(noticed);
    target.fieldByName(u"SL2").setInteger(0);
    target.fieldByName(u"JE").setFloat(row.fieldByName(u"DJ").asFloat() * quantity);
    target.fieldByName(u"BZJE").setFloat(row.fieldByName(u"BZJ").asFloat() * quantity);
    target.fieldByName(u"DFJE").setFloat(row.fieldByName(u"DFJ").asFloat() * quantity);
    target.fieldByName(u"DFBZJE").setFloat(row.fieldByName(u"DFBZJ").asFloat() * quantity);
    target.post();
}

// The prepared lines of the current row, each appended unless its set holds the variant already.
void TRouteOrderExecute::addLines()
{
    const QVariantList variant = variantOf(*dx_main);
    const int sl = dx_main->fieldByName(u"sl").asInteger();
    const int sl3 = dx_main->fieldByName(u"sl3").asInteger();
    const int kys = dx_main->fieldByName(u"kys").asInteger();
    if (!TempCDS1->locate(VariantKeys, variant))
        appendLine(*TempCDS1, sl3, sl);
    if (!TempCDS2->locate(VariantKeys, variant))
        appendLine(*TempCDS2, 0, sl);
    if (Mode == 1 && kys > 0 && !TempCDS3->locate(VariantKeys, variant)) {
        const int usable = sl < kys ? sl : kys;
        appendLine(*TempCDS3, usable, usable);
    }
}

void TRouteOrderExecute::removeLines()
{
    const QVariantList variant = variantOf(*dx_main);
    for (kv::DataSet* set : {TempCDS1, TempCDS2, TempCDS3})
        if (set->locate(VariantKeys, variant))
            set->deleteRecord();
}

void TRouteOrderExecute::emptyPrepared()
{
    for (kv::DataSet* set : {TempCDS1, TempCDS2, TempCDS3})
        set->emptyDataSet();
}

void TRouteOrderExecute::cxGrid1DBTableView1CellDblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    if (dx_main->state() == kv::DataSetState::Browse)
        dx_main->edit();
    kv::Field zt = dx_main->fieldByName(u"zt");
    if (zt.asString() != u"1") {
        zt.setString(QStringLiteral("1"));
        dx_main->post();
        addLines();
    } else {
        zt.setString(QStringLiteral("0"));
        dx_main->post();
        removeLines();
    }
}

// Every row marked with its lines, or every row unmarked without any.
void TRouteOrderExecute::mark(bool on)
{
    emptyPrepared();
    dx_main->disableControls();
    try {
        for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
            dx_main->edit();
            dx_main->fieldByName(u"zt").setString(on ? QStringLiteral("1") : QStringLiteral("0"));
            dx_main->post();
            if (!on)
                continue;
            const int sl = dx_main->fieldByName(u"sl").asInteger();
            const int kys = dx_main->fieldByName(u"kys").asInteger();
            appendLine(*TempCDS1, dx_main->fieldByName(u"sl3").asInteger(), sl);
            appendLine(*TempCDS2, 0, sl);
            if (Mode == 1 && kys > 0) {
                const int usable = sl < kys ? sl : kys;
                appendLine(*TempCDS3, usable, usable);
            }
        }
    } catch (...) {
        dx_main->enableControls();
        throw;
    }
    dx_main->first();
    dx_main->enableControls();
}

void TRouteOrderExecute::cxCheckBox1Click()
{
    if (dx_main->isActive())
        mark(cxCheckBox1->isChecked());
}

void TRouteOrderExecute::RzBitBtn3Click()
{
    const QString product = cxTextEdit1->text().trimmed();
    if (dx_main->isActive() && !product.isEmpty())
        dx_main->locate(QStringLiteral("ProductID"), product);
}

void TRouteOrderExecute::RzBitBtn4Click()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        OpenServerQuery(QStringLiteral("EXEC St_GetOrdExeUsableCount '") + GetServerDate().toString(u"yyyy-MM-dd")
                            + QStringLiteral("','") + SourceLinesTable + QStringLiteral("','")
                            + doubledQuotes(SourceNumber) + QStringLiteral("','") + doubledQuotes(Storage)
                            + QStringLiteral("','3','','' "),
                        QString(), *ADOQ_main);
        // The usable quantity by variant, then one pass over the list that writes it and unmarks the row.
        QHash<QString, QVariant> usable;
        if (ADOQ_main->isActive()) {
            const int product = ADOQ_main->fieldByName(u"ProductID").index();
            const int colour = ADOQ_main->fieldByName(u"SpProperty1").index();
            const int size = ADOQ_main->fieldByName(u"SpProperty2").index();
            const int kys = ADOQ_main->fieldByName(u"kys").index();
            for (int r = 0, n = ADOQ_main->recordCount(); r < n; ++r)
                usable.insert(variantKey(ADOQ_main->valueAt(r, product), ADOQ_main->valueAt(r, colour),
                                         ADOQ_main->valueAt(r, size)),
                              ADOQ_main->valueAt(r, kys));
        }
        emptyPrepared();
        dx_main->checkBrowseMode();
        dx_main->setFiltered(false);
        dx_main->disableControls();
        try {
            kv::Field zt = dx_main->fieldByName(u"zt");
            kv::Field kys = dx_main->fieldByName(u"kys");
            kv::Field product = dx_main->fieldByName(u"ProductID");
            kv::Field colour = dx_main->fieldByName(u"SpProperty1");
            kv::Field size = dx_main->fieldByName(u"SpProperty2");
            for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
                const auto found = usable.constFind(variantKey(product.value(), colour.value(), size.value()));
                if (found == usable.constEnd() && zt.asString() == u"0")
                    continue;
                dx_main->edit();
                if (found != usable.constEnd())
                    kys.setValue(*found);
                zt.setString(QStringLiteral("0"));
                dx_main->post();
            }
        } catch (...) {
            dx_main->enableControls();
            throw;
        }
        dx_main->first();
        dx_main->enableControls();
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

void TRouteOrderExecute::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    const auto refuse = [this] { RzBitBtn1->setEnabled(true); };
    dx_main->checkBrowseMode();
    dx_main->first();
    const int method = cxComboBox1->currentIndex();
    if (Mode == 1 && method == 2) {
        if (UsableCount == 0) {
            kv::messageDlg(QStringLiteral("以可用数执行时，需先获取该仓库商品可用数！操作终止！"),
                           kv::MessageKind::Information);
            return refuse();
        }
        const int without = TempCDS2->recordCount() - TempCDS3->recordCount();
        if (without > 0
            && kv::messageDlg(QStringLiteral("选择的商品中有") + QString::number(without)
                                  + QStringLiteral("条记录小于0，不能执行到通知单，请确认是否继续？"),
                              kv::MessageKind::Information, kv::MessageButtons::YesNo)
                   != kv::mrYes)
            return refuse();
    }
    dx_main->setFiltered(false);
    dx_main->setFiltered(true);
    if (dx_main->isEmpty()) {
        kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error);
        dx_main->setFiltered(false);
        return refuse();
    }
    try {
        makeTarget();
    } catch (...) {
        refuse();
        throw;
    }
}

// The target window with the new header and, for a method with lines, the method's prepared lines.
void TRouteOrderExecute::makeTarget()
{
    QString className;
    QString busy;
    const bool notice = RouteHandOver.sourceView == u"vw_RoutePeihuoAppList";
    if (notice) {
        className = QStringLiteral("TRoutePeihuoNotList");
        busy = QStringLiteral("当前渠道配货通知单正处于编辑状态，操作被取消！");
    } else if (RouteHandOver.sourceView == u"vw_RoutePeihuoRetAppList") {
        className = QStringLiteral("TRoutePeihuoRetNotList");
        busy = QStringLiteral("当前渠道退货通知单正处于编辑状态，操作被取消！");
    } else {
        close();
        return;
    }
    const kv::ClassInfo target = kv::getClass(className);
    const auto ofTarget = [&](kv::Form* form) { return form->metaObject() == target.metaObject; };
    for (kv::Form* form : kv::Form::forms()) {
        auto* open = qobject_cast<TRouteBase*>(form);
        if (open && ofTarget(form) && open->CDS_main->isEditing()) {
            kv::messageDlg(busy, kv::MessageKind::Error);
            RzBitBtn1->setEnabled(true);
            return;
        }
    }
    kv::Form* shown = nullptr;
    ShowOrCreateForm(target, shown);
    if (!shown) {
        const QList<kv::Form*> forms = kv::Form::forms();
        for (auto it = forms.crbegin(); it != forms.crend() && !shown; ++it)
            if (ofTarget(*it))
                shown = *it;
    }
    auto* window = qobject_cast<TRouteBase*>(shown);
    if (!window)
        throw kv::EInvalidOperation(className + QStringLiteral(" is not open"));

    const QString today = GetServerDate().toString(u"yyyy-MM-dd");
    kv::DataSet& header = *window->CDS_main;
    header.append();
    header.edit();
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"QDDM").setString(RouteHandOver.QDDM);
    header.fieldByName(u"DM1").setString(RouteHandOver.DM1);
    header.fieldByName(u"DM2").setString(RouteHandOver.DM2);
    header.fieldByName(u"DM3").setString(RouteHandOver.DM3);
    header.fieldByName(u"Remark").setString(RouteHandOver.Remark);
    header.fieldByName(u"zdr").setString(RouteHandOver.ZDR);
    header.fieldByName(u"OrderID").setString(RouteHandOver.sourceNumber);
    header.fieldByName(u"spare5").setFloat(double(RouteHandOver.Spare5));
    for (const char* flag : {"checked", "Executed", "stop"})
        header.fieldByName(flag).setString(QStringLiteral("0"));
    if (notice)
        header.fieldByName(u"Spare1").setString(QStringLiteral("0"));
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    window->SetEditControlsState();
    if (notice && window->TabSheet3)
        window->RzPageWriteList->setTabVisible(window->RzPageWriteList->indexOf(window->TabSheet3), false);

    const int method = cxComboBox1->currentIndex();
    if (method != 0 && !dx_main->isEmpty()) {
        kv::DataSet* lines = method == 1 ? TempCDS2 : (Mode == 1 ? TempCDS3 : TempCDS1);
        window->CDS_delta->open(kv::RecordSet(*lines->recordSet()));
    }
    close();
}

void TRouteOrderExecute::RzBitBtn2Click()
{
    dx_main->close();
    close();
}

void TRouteOrderExecute::doClose(kv::CloseAction& action)
{
    RouteHandOver.sourceNumber.clear();
    RouteHandOver.orderId.clear();
    RouteHandOver.sourceView.clear();
    if (OpenDialog == this)
        OpenDialog = nullptr;
    action = kv::CloseAction::Free;
}

TRouteOrderExecute* OrderExecuteDialog() { return OpenDialog; }

void OpenOrderExecute(TRouteBase& source, int mode)
{
    // A dialog open on another execution goes first, so that no document mixes two sources.
    if (TRouteOrderExecute* open = OpenDialog) {
        OpenDialog = nullptr;
        open->close();
    }
    WriteRouteHandOver(*source.CDS_main,
                       mode == 1 ? QStringLiteral("vw_RoutePeihuoAppList") : QStringLiteral("vw_RoutePeihuoRetAppList"),
                       false);

    auto* dialog = new TRouteOrderExecute();
    dialog->Mode = mode;
    dialog->TargetLinesTable =
        mode == 1 ? QStringLiteral("RoutePeihuoNotListMX") : QStringLiteral("RoutePeihuoRetNotListMX");
    dialog->SourceNumber = RouteHandOver.sourceNumber;
    if (mode == 1)
        dialog->Storage = RouteHandOver.DM2;
    dialog->SourceLinesTable =
        mode == 1 ? QStringLiteral("RoutePeihuoAppListMX") : QStringLiteral("RoutePeihuoRetAppListMX");
    try {
        dialog->Prepare();
    } catch (...) {
        delete dialog;
        throw;
    }
    OpenDialog = dialog;
    dialog->show();
}
