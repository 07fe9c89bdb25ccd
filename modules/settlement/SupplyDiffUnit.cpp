/*
 * Lists supply differences, narrows them by source kind and execution state, and hands the open
 * lines of one to the execution window. The source kind goes into the query: a tab stores a prefix
 * in kindFilter and FormShow loads the list with it. The execution state is a filter on the rows
 * already loaded. Each new current row passes through afterScroll, which sets the source label,
 * loads the lines and updates the buttons. ExecuteClick copies the header into the shared
 * DiffContext before it opens the window.
 */
#include "SupplyDiffUnit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "BillSteps.h"
#include "RouteDiffExecuteUnit.h"

TSupplyDiffFrm::TSupplyDiffFrm(const TSupplyDiffKind& kind) : TPeihuoDiffBaseFrm(kind.diff), m_supply(kind)
{
    for (const char* hidden :
         {"btnSave", "btnNew", "btnEdit", "BtnCancel", "btnDelete", "ToolButton1", "confirm", "Stop"})
        button(hidden)->setVisible(false);
    button("btnClose")->setText(QStringLiteral("  关闭  "));
    kv::connect(button("Execute"), &QToolButton::clicked, this, &TSupplyDiffFrm::ExecuteClick);
    kv::connect(button("btnLocate"), &QToolButton::clicked, this, &TSupplyDiffFrm::btnLocateClick);
    kv::connect(button("BtnPrint"), &QToolButton::clicked, this, [this] { print(); });
    kv::connect(button("btnrefresh"), &QToolButton::clicked, this, [this] {
        // FormShow throws when the load fails, and the scope guard sets the buttons in that case
        // too. controlButtons swallows its exceptions, which this use needs: one leaving a guard's
        // destructor would end the program.
        const auto after = qScopeGuard([this] { controlButtons(); });
        FormShow();
    });

    addHeaderEdits(partiesBox, {{"RZ12", m_supply.partyLabel, m_supply.partyShown, m_supply.partyFocused},
                                {"RZ13", "仓    库", "DM2MC", "DM2"}});
    addHeaderEdits(infoBox, {{"RZ3", "订单单号", "OrderID", nullptr},
                             {"RZ4", "通知单号", "NoticeID", nullptr},
                             {"RZ6", "配/退货单号", "SingleID", nullptr}});
    RZ5 = new QLabel(infoBox);
    RZ5->setObjectName(QStringLiteral("RZ5"));
    static_cast<QFormLayout*>(infoBox->layout())->addRow(QStringLiteral("来源单据"), RZ5);

    // The tabs are added before the signal is connected, because a QTabBar reports a change of the
    // current tab as soon as it gets its first one. Connected earlier, the handler would run
    // during construction.
    for (const char* tab : m_supply.tabs)
        GridHead_PageControl->addTab(QString::fromUtf8(tab));
    GridHead_PageControl->show();
    kv::connect(GridHead_PageControl, &QTabBar::currentChanged, this, &TSupplyDiffFrm::GridHead_PageControlChange);

    auto* filters = new QGroupBox(QStringLiteral("执行状态"), this);
    auto* row = new QHBoxLayout(filters);
    auto* group = new QButtonGroup(filters);
    const auto radio = [&](const char* name, const char* caption) {
        auto* b = new QRadioButton(QString::fromUtf8(caption), filters);
        b->setObjectName(QString::fromLatin1(name));
        group->addButton(b);
        row->addWidget(b);
        return b;
    };
    RadioButton10 = radio("RadioButton10", "执行");
    RadioButton11 = radio("RadioButton11", "未执行");
    RadioButton12 = radio("RadioButton12", "全部");
    // Choosing a radio button does nothing by itself; RzBitBtn8 applies the choice. The start
    // value matches the unfiltered list.
    RadioButton12->setChecked(true);
    RzBitBtn8 = new QPushButton(QStringLiteral("过滤"), filters);
    RzBitBtn8->setObjectName(QStringLiteral("RzBitBtn8"));
    row->addWidget(RzBitBtn8);
    kv::connect(RzBitBtn8, &QPushButton::clicked, this, &TSupplyDiffFrm::RzBitBtn8Click);
    leftColumn->addWidget(filters);

    // SL4 is the quantity still open. Both values are cut to whole numbers before the subtraction:
    // SL 10 and SL3 4 give 6, SL -5 and SL3 -2 give -3.
    CDS_delta->addCalcField(QStringLiteral("SL4"), kv::FieldType::Int32);
    CDS_delta->setOnCalcFields([](kv::DataSet& lines) {
        lines.fieldByName(u"SL4").setInteger(int(lines.fieldByName(u"SL").asFloat())
                                             - int(lines.fieldByName(u"SL3").asFloat()));
    });
    setLineColumns(m_supply.lines);
}

TSupplyDiffFrm::~TSupplyDiffFrm() = default;

// Returns a reference that the tab handler assigns through. The first access for a form name
// inserts an empty string, which FormShow takes as no restriction.
QString& TSupplyDiffFrm::kindFilter() const
{
    // Kept per form class while the library stays loaded.
    static QHash<QString, QString> filters;
    return filters[diffKind().kind.formName];
}

// A line with nothing executed is offered. Otherwise 10 against 4 is open and 10 against 10 is
// done. Negative differences need the last test: -5 against -2 is still open although -5 is not
// greater than -2, and -5 against -5 is done.
bool TSupplyDiffFrm::openLine(int sl, int sl3) { return sl3 == 0 || sl > sl3 || (sl < 0 && sl3 != sl); }

void TSupplyDiffFrm::FormShow()
{
    QString more;
    // Compares the first two characters of SingleID with the stored prefix, so the QS tab lists
    // just numbers that begin with QS.
    if (!kindFilter().isEmpty())
        more = QStringLiteral(" and Substring(SingleID,1,2) = ") + quotedSql(kindFilter());
    RZ5->clear();
    const bool loaded = loadList(more);
    if (!loaded) {
        settlement::errorBox(QString::fromUtf8(settlement::ConnectionError));
        controlButtons();
        throw kv::EAbort();
    }
    controlButtons();
    // Reached after a successful load alone. Until then a tab change stores its filter without
    // loading, unless the kind sets reloadsBeforeShow.
    m_shown = true;
}

void TSupplyDiffFrm::afterScroll()
{
    if (!CDS_main->isActive() || CDS_main->state() != kv::DataSetState::Browse)
        return;
    // The upper-cased first two characters choose the label: qs00012 gives QS and so sources[0]. A
    // number with neither prefix leaves the label empty.
    const QString kind = headerText("SingleID").toUpper().left(2);
    RZ5->setText(kind == QLatin1String(m_supply.prefixes[0])   ? QString::fromUtf8(m_supply.sources[0])
                 : kind == QLatin1String(m_supply.prefixes[1]) ? QString::fromUtf8(m_supply.sources[1])
                                                               : QString());
    loadLines();
    controlButtons();
}

void TSupplyDiffFrm::controlButtons()
{
    try {
        const bool browsing = hasBills() && CDS_main->state() == kv::DataSetState::Browse;
        // Anything but 1 counts as not executed, an empty value included, in line with the filter
        // in RzBitBtn8Click.
        button("Execute")->setEnabled(browsing && headerText("Executed") != QLatin1String("1"));
        button("BtnPrint")->setEnabled(browsing);
    } catch (const std::exception&) {
    }
}

void TSupplyDiffFrm::GridHead_PageControlChange(int tab)
{
    kindFilter() = tab == 1   ? QString::fromLatin1(m_supply.prefixes[0])
                   : tab == 2 ? QString::fromLatin1(m_supply.prefixes[1])
                              : QString();
    if (m_shown || m_supply.reloadsBeforeShow)
        kv::guard([this] { FormShow(); });
}

void TSupplyDiffFrm::RzBitBtn8Click()
{
    // The old filter is switched off before another is set, and with neither of the first two
    // buttons chosen it stays off, which shows all bills.
    CDS_main->setFiltered(false);
    if (RadioButton10->isChecked()) {
        CDS_main->setFilter(QStringLiteral("Executed='1'"));
        CDS_main->setFiltered(true);
    } else if (RadioButton11->isChecked()) {
        CDS_main->setFilter(QStringLiteral("Executed='' or Executed is null or Executed='0'"));
        CDS_main->setFiltered(true);
    }
    // Filtering can put another bill in the current row, so the record of the last line load is
    // dropped and afterScroll is run by hand.
    m_lineLoad.forget();
    kv::guard([this] { afterScroll(); });
}

void TSupplyDiffFrm::btnLocateClick()
{
    if (findBill())
        kv::guard([this] { afterScroll(); });
    controlButtons();
}

void TSupplyDiffFrm::ExecuteClick()
{
    if (!hasBills()) {
        settlement::hint(QStringLiteral("不存在可执行单据！"));
        return;
    }
    TDiffContext& d = DiffContext();
    // DiffContext is shared, so it is reset before it is filled; no value of an earlier difference
    // can remain in it.
    d = TDiffContext{};
    d.DJBH = headerText("DJBH");
    d.OrderID = headerText("OrderID");
    d.NoticeID = headerText("NoticeID");
    d.SingleID = headerText("SingleID");
    d.QDDM = headerText("QDDM");
    d.DM1 = headerText("DM1");
    d.DM2 = headerText("DM2");
    d.DM3 = headerText("DM3");
    d.ZDR = headerText("ZDR");
    d.Spare5 = float(CDS_main->fieldByName(u"Spare5").asFloat());
    d.Remark = headerText("Remark");
    // A window still open for another difference is closed first: its lines and number are not this
    // difference's.
    TRouteDiffExecute* window = TRouteDiffExecute::create();
    CDS_delta->setOnFilterRecord([](kv::DataSet& lines) {
        return openLine(int(lines.fieldByName(u"SL").asFloat()), int(lines.fieldByName(u"SL3").asFloat()));
    });
    CDS_delta->setFiltered(true);
    // The filter hides finished lines from loadOffered and would also hide them in this form's own
    // grid. The guard lifts it when the method ends, by an exception too.
    const auto unfilter = qScopeGuard([this] {
        CDS_delta->setFiltered(false);
        CDS_delta->setOnFilterRecord({});
    });
    window->loadOffered(*CDS_delta);
    window->SourceTable = diffKind().kind.headerTable;
    window->showExecute();
}
