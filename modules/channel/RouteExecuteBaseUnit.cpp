#include "RouteExecuteBaseUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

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

#include "RouteBaseUnit.h"
#include "RouteHandOver.h"

TRouteExecuteBase::TRouteExecuteBase(const QString& name, const QString& caption,
                                     const QList<std::pair<const char*, const char*>>& columns)
{
    setObjectName(name);
    setCaption(caption);
    setFormStyle(kv::FormStyle::StayOnTop);

    cds = new kv::DataSet(QStringLiteral("cds"), this);
    dx_main = new kv::DataSet(QStringLiteral("dx_main"), this);
    TempCDS1 = new kv::DataSet(QStringLiteral("TempCDS1"), this);
    TempCDS2 = new kv::DataSet(QStringLiteral("TempCDS2"), this);
    dx_main->setOnFilterRecord([](kv::DataSet& set) { return set.fieldByName(u"zt").asString() == u"1"; });

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Panel1"));
    topBar = new QHBoxLayout(top);
    ExecuteCandidates::addCodeSearch(*topBar, top, cxTextEdit1, RzBitBtn3);

    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), this);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->addColumn(ExecuteCandidates::markColumn());
    for (const auto& [field, title] : columns)
        cxGrid1DBTableView1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title));
    cxGrid1DBTableView1->setDataSet(dx_main);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("Panel2"));
    bottomBar = new QHBoxLayout(bottom);
    cxCheckBox1 = ExecuteCandidates::addAllBox(*bottomBar, bottom);
    bottomBar->addWidget(new QLabel(QStringLiteral("生成方式："), bottom));
    cxComboBox1 = new QComboBox(bottom);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    bottomBar->addWidget(cxComboBox1);
    ExecuteCandidates::addOkExit(*bottomBar, bottom, RzBitBtn1, RzBitBtn2);
    ExecuteCandidates::stack(*this, top, cxGrid1DBTableView1, bottom);

    kv::connect(cxGrid1DBTableView1, &kv::DataGrid::dblClick, this,
                &TRouteExecuteBase::cxGrid1DBTableView1CellDblClick);
    kv::connect(cxCheckBox1, &QCheckBox::clicked, this, &TRouteExecuteBase::cxCheckBox1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TRouteExecuteBase::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TRouteExecuteBase::RzBitBtn2Click);
    kv::connect(RzBitBtn3, &QPushButton::clicked, this, &TRouteExecuteBase::RzBitBtn3Click);
}

TRouteExecuteBase::~TRouteExecuteBase() = default;

void TRouteExecuteBase::loadList(const QString& quantities, const QString& done, const QString& skipped)
{
    cds->close();
    OpenServerQuery(QStringLiteral(" select '0' zt,A.ProductID,B.ProductName,A.BusinessWayID,") + quantities
                        + QStringLiteral("  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  "
                                         "A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark,A.DFJ,A.DFJE,A.DFBZJE,A.DFBZJ,A.DFZK  from ")
                        + SourceLinesTable + QStringLiteral(" A")
                        + QStringLiteral(" left join splist B on A.ProductID=B.ProductID ")
                        + QStringLiteral(" left join Guige1 C on A.SpProperty1=C.GGDM ")
                        + QStringLiteral(" left join Guige2 D on A.SpProperty2=D.GGDM ")
                        + QStringLiteral(" where A.djbh='") + doubledQuotes(SourceNumber)
                        + QStringLiteral("' and IsNull(A.SL,0)>IsNull(A.") + done + QStringLiteral(",0)"),
                    QString(), *cds);
    ExecuteCandidates::fillList(*dx_main, *cds, skipped, [this] { addListFields(); });
}

QList<kv::DataSet*> TRouteExecuteBase::preparedSets() const { return {TempCDS1, TempCDS2}; }

void TRouteExecuteBase::openPrepared() { ExecuteCandidates::openEmpty(preparedSets(), TargetLinesTable); }

void TRouteExecuteBase::appendLine(kv::DataSet& set, int sl, int sl1, int sl2, std::optional<int> sl3)
{
    kv::DataSet& row = *dx_main;
    set.append();
    set.fieldByName(u"DJBH").setString(NewNumber);
    for (const char* name : {"SPXH", "BusinessWayID", "ProductID", "SpProperty1", "SpProperty2", "BZJ", "DJ", "ZK",
                             "DFBZJ", "DFZK", "DFJ", "Remark"})
        set.fieldByName(name).setValue(row.fieldByName(name).value());
    set.fieldByName(u"SL").setInteger(sl);
    set.fieldByName(u"SL1").setInteger(sl1);
    set.fieldByName(u"SL2").setInteger(sl2);
    if (sl3)
        set.fieldByName(u"SL3").setInteger(*sl3);
    set.fieldByName(u"JE").setFloat(row.fieldByName(u"DJ").asFloat() * sl);
    set.fieldByName(u"BZJE").setFloat(row.fieldByName(u"BZJ").asFloat() * sl);
    set.fieldByName(u"DFJE").setFloat(row.fieldByName(u"DFJ").asFloat() * sl);
    set.fieldByName(u"DFBZJE").setFloat(row.fieldByName(u"DFBZJ").asFloat() * sl);
    set.post();
}

// The prepared lines of the current row, each appended unless its set holds the variant already.
void TRouteExecuteBase::addLines()
{
    ExecuteCandidates::pick(preparedSets(), *dx_main, [this](kv::DataSet& set) { appendRowLine(set); });
}

void TRouteExecuteBase::removeLines() { ExecuteCandidates::drop(preparedSets(), *dx_main); }

void TRouteExecuteBase::emptyPrepared() { ExecuteCandidates::emptyAll(preparedSets()); }

void TRouteExecuteBase::cxGrid1DBTableView1CellDblClick()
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
void TRouteExecuteBase::mark(bool on)
{
    emptyPrepared();
    dx_main->disableControls();
    try {
        for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
            dx_main->edit();
            dx_main->fieldByName(u"zt").setString(on ? QStringLiteral("1") : QStringLiteral("0"));
            dx_main->post();
            if (on)
                for (kv::DataSet* set : preparedSets())
                    appendRowLine(*set);
        }
    } catch (...) {
        dx_main->enableControls();
        throw;
    }
    dx_main->first();
    dx_main->enableControls();
}

void TRouteExecuteBase::cxCheckBox1Click()
{
    if (dx_main->isActive())
        mark(cxCheckBox1->isChecked());
}

void TRouteExecuteBase::RzBitBtn3Click() { ExecuteCandidates::locateProduct(*dx_main, *cxTextEdit1); }

void TRouteExecuteBase::RzBitBtn1Click()
{
    RzBitBtn1->setEnabled(false);
    const auto refuse = [this] { RzBitBtn1->setEnabled(true); };
    dx_main->checkBrowseMode();
    dx_main->first();
    if (!okAllowed())
        return refuse();
    if (!ExecuteCandidates::showMarked(
            *dx_main, [] { kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error); }))
        return refuse();
    try {
        makeTarget();
    } catch (...) {
        refuse();
        throw;
    }
}

// The target window with the new header and, for a method with lines, the method's prepared lines.
void TRouteExecuteBase::makeTarget()
{
    const Target kind = target();
    if (kind.className.isEmpty()) {
        close();
        return;
    }
    // Any open window of the kind holding an unsaved edit refuses, not only the active one.
    kv::Form* shown = ExecuteCandidates::openTarget(kind.className, kind.busy, [](kv::Form* form) {
        auto* open = qobject_cast<TRouteBase*>(form);
        return open && open->CDS_main->isEditing();
    });
    if (!shown) {
        RzBitBtn1->setEnabled(true);
        return;
    }
    auto* window = qobject_cast<TRouteBase*>(shown);
    if (!window)
        throw kv::EInvalidOperation(kind.className + QStringLiteral(" is not open"));

    const QString today = GetServerDate().toString(u"yyyy-MM-dd");
    kv::DataSet& header = *window->CDS_main;
    header.append();
    header.edit();
    header.fieldByName(u"djbh").setString(NewNumber);
    header.fieldByName(u"DJRQ").setString(today);
    header.fieldByName(u"ZDRQ").setString(today);
    header.fieldByName(u"QDDM").setString(HandOver.QDDM);
    header.fieldByName(u"DM1").setString(HandOver.DM1);
    header.fieldByName(u"DM2").setString(HandOver.DM2);
    header.fieldByName(u"DM3").setString(HandOver.DM3);
    header.fieldByName(u"Remark").setString(HandOver.Remark);
    header.fieldByName(u"zdr").setString(HandOver.ZDR);
    header.fieldByName(u"spare5").setFloat(double(HandOver.Spare5));
    writeHeader(header);
    window->DrawnKey = drawnKey;
    SetToolBarByBillState(window->CDS_main, window->ToolBar1);
    window->SetEditControlsState();
    targetShown(*window);

    const int method = cxComboBox1->currentIndex();
    if (method != 0 && !dx_main->isEmpty())
        window->CDS_delta->open(chosenLines(method)->recordSet());
    made();
    close();
}

void TRouteExecuteBase::RzBitBtn2Click()
{
    dx_main->close();
    close();
}

void TRouteExecuteBase::doClose(kv::CloseAction& action)
{
    RouteHandOver.sourceNumber.clear();
    RouteHandOver.orderId.clear();
    RouteHandOver.sourceView.clear();
    action = kv::CloseAction::Free;
}
