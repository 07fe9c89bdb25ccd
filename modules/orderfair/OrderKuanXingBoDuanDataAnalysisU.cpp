/*
 * Runs one stored procedure three times for the chosen fair and parties and shows the results as a
 * pivot and two pie charts. The constructor builds the inputs, the cube and the charts, and doShow
 * refills the fair list, empties the party box and loads the cube's layout. RzBitBtn1Click then
 * queries, refreshes the cube and passes the two smaller result sets to fillChart. Each chart
 * holds a quantity pie and an amount pie at once; showStyle and showWave only switch which one is
 * visible, so changing the view needs no new query.
 */
#include "OrderKuanXingBoDuanDataAnalysisU.h"

#include <QAction>
#include <QBoxLayout>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QPieSeries>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "FairAnalysisShared.h"

namespace {

const QString kStyleBandList = QStringLiteral("订货商品款向波段数据分析");

StatWindowValues styleBandWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("OrderKuanXingBoDuanDataAnalysis");
    values.caption = QStringLiteral("订货商品款向波段数据分析");
    values.exportRight = QStringLiteral("003-003-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

const StatCubeLayout& styleBandLayout()
{
    using kv::CubeOrientation;
    // Field names are plain ASCII while captions are Chinese, hence fromLatin1 for the first and
    // fromUtf8 for the second; a caption read as Latin-1 would come out garbled.
    const auto row = [](const char* name, const char* caption) {
        return StatCubeField{CubeOrientation::Row, QString::fromLatin1(name), QString::fromUtf8(caption), true, {}};
    };
    const auto data = [](const char* name, const char* caption) {
        return StatCubeField{CubeOrientation::Data, QString::fromLatin1(name), QString::fromUtf8(caption), true,
                             QStringLiteral("#,##0.00")};
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. doShow and the N3 menu item both pass this one table.
    static const StatCubeLayout table{{row("CustomerName", "经销商"), row("DLMC", "大类"), row("KXMC", "款向"),
                                       row("PDMC", "波段"), data("Quantity", "数量"), data("Money", "金额"),
                                       data("Rate", "金额比(%)")},
                                      {},
                                      QStringLiteral("#,##0.00")};
    return table;
}

// The chart's two series: quantity first, amount second.
QPieSeries* series(QChartView* view, int index)
{
    // The cast is unchecked and holds because the constructor puts nothing but QPieSeries into
    // either chart. An index past the last series gives null; the callers use 0 and 1, which exist
    // once the constructor's chart lambda has run.
    const QList<QAbstractSeries*> all = view->chart()->series();
    return index < all.size() ? static_cast<QPieSeries*>(all[index]) : nullptr;
}

} // namespace

TOrderKuanXingBoDuanDataAnalysis::TOrderKuanXingBoDuanDataAnalysis() : TStatWindow(styleBandWindowValues())
{
    cbFair = fairanalysis::addFairCombo(this, options, "cbFair", QStringLiteral("订货会类型"));
    edtParty = fairanalysis::addPartyBox(this, options, "edtParty", QStringLiteral("订货商"));
    // The filter text is built at each click, so it follows the fair selected at that moment. It
    // admits customers whose sxdm is 4 or 7 and who are linked to that fair in OrderClassGLJXS.
    // m_list goes to the picker here and to quotedParties in the run.
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        fairanalysis::pickParties(
            cbFair, edtParty,
            QStringLiteral(" AND (isnull(sxdm,'')=4 or isnull(sxdm,'')=7) and CustomerID in  (select CustID  FROM "
                           "OrderClassGLJXS  WHERE orderClassGLJXS.LBDM=%1)")
                .arg(quotedSql(fairanalysis::fairCode(cbFair))),
            QStringLiteral("请选择订货会类型..."), m_list);
    });
    StyleData = new kv::DataSet(QStringLiteral("StyleData"), this);
    WaveData = new kv::DataSet(QStringLiteral("WaveData"), this);
    Cube = new TStatCube(kStyleBandList, this);
    body->addWidget(Cube, 2);
    auto* charts = new QHBoxLayout;
    body->addLayout(charts, 1);
    // Builds one chart with its two buttons below it. The buttons come in as references to
    // pointers so that the class's own members are set, and the chart's name decides their object
    // names: "chartStyle" gives the btnStyle pair, anything else the btnWave pair.
    const auto chart = [this, charts](const char* name, const QString& quantity, const QString& amount,
                                      QPushButton*& bySL, QPushButton*& byJE) {
        auto* box = new QVBoxLayout;
        auto* view = new QChartView(this);
        view->setObjectName(QString::fromLatin1(name));
        // The order matters: the quantity pie becomes series 0 and the amount pie series 1, and
        // showStyle, showWave and fillChart address them by these numbers.
        for (const QString& title : {quantity, amount}) {
            auto* pie = new QPieSeries(view);
            pie->setName(title);
            view->chart()->addSeries(pie);
        }
        box->addWidget(view, 1);
        auto* buttons = new QHBoxLayout;
        bySL = kv::createButton(this, name == QLatin1String("chartStyle") ? "btnStyleSL" : "btnWaveSL",
                                QStringLiteral("数量占比"));
        byJE = kv::createButton(this, name == QLatin1String("chartStyle") ? "btnStyleJE" : "btnWaveJE",
                                QStringLiteral("金额占比"));
        buttons->addWidget(bySL);
        buttons->addWidget(byJE);
        box->addLayout(buttons);
        charts->addLayout(box);
        return view;
    };
    chartStyle = chart("chartStyle", QStringLiteral("款向各项数量占比"), QStringLiteral("款向各项金额占比"), btnStyleSL,
                       btnStyleJE);
    chartWave = chart("chartWave", QStringLiteral("波段各项数量占比"), QStringLiteral("波段各项金额占比"), btnWaveSL,
                      btnWaveJE);
    // The four buttons are null until the chart lambda has run for both charts, so they can be
    // connected only from here on.
    kv::connect(btnStyleSL, &QPushButton::clicked, this, [this] { showStyle(false); });
    kv::connect(btnStyleJE, &QPushButton::clicked, this, [this] { showStyle(true); });
    kv::connect(btnWaveSL, &QPushButton::clicked, this, [this] { showWave(false); });
    kv::connect(btnWaveJE, &QPushButton::clicked, this, [this] { showWave(true); });
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(kStyleBandList, {QStringLiteral("订货会：") + m_fair}); });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { Cube->deleteLayout(styleBandLayout()); });
    showStyle(false);
    showWave(false);
}

TOrderKuanXingBoDuanDataAnalysis::~TOrderKuanXingBoDuanDataAnalysis() = default;

void TOrderKuanXingBoDuanDataAnalysis::doShow()
{
    TStatWindow::doShow();
    fairanalysis::fillFairs(cbFair, QStringLiteral("select LBDM,LBMC from OrderClass"), true);
    edtParty->clear();
    Cube->loadTableLayout(styleBandLayout());
}

// Of the two buttons, the one for the pie on display is disabled. With amount true, series 0 is
// hidden, series 1 shown, btnStyleJE disabled and btnStyleSL enabled.
void TOrderKuanXingBoDuanDataAnalysis::showStyle(bool amount)
{
    series(chartStyle, 0)->setVisible(!amount);
    series(chartStyle, 1)->setVisible(amount);
    chartStyle->chart()->setTitle(amount ? QStringLiteral("款向金额占比") : QStringLiteral("款向数量占比"));
    btnStyleSL->setEnabled(amount);
    btnStyleJE->setEnabled(!amount);
}

void TOrderKuanXingBoDuanDataAnalysis::showWave(bool amount)
{
    series(chartWave, 0)->setVisible(!amount);
    series(chartWave, 1)->setVisible(amount);
    chartWave->chart()->setTitle(amount ? QStringLiteral("波段金额占比") : QStringLiteral("波段数量占比"));
    btnWaveSL->setEnabled(amount);
    btnWaveJE->setEnabled(!amount);
}

void TOrderKuanXingBoDuanDataAnalysis::fillChart(QChartView* view, kv::DataSet& data, const char* label)
{
    // Pass 0 fills the quantity pie from SL and pass 1 the amount pie from JE, each rewinding the
    // data because the pass before ended at eof. Clearing first drops the slices of the previous
    // run, and an empty result leaves an empty pie. Slices take their size from the sum:
    // quantities 30 and 10 fill 75% and 25%.
    for (int i = 0; i < 2; ++i) {
        QPieSeries* pie = series(view, i);
        pie->clear();
        for (data.first(); !data.eof(); data.next())
            pie->append(data.fieldByName(label).asString().trimmed(), data.fieldByName(i == 0 ? "SL" : "JE").asFloat());
    }
}

void TOrderKuanXingBoDuanDataAnalysis::RzBitBtn1Click()
{
    const QString fair = fairanalysis::fairCode(cbFair);
    if (fair.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择订货类型..."), kv::MessageKind::Error);
        cbFair->setFocus();
        return;
    }
    // Both charts go back to quantity before the query starts, so a new run does not keep an
    // amount view chosen earlier.
    showStyle(false);
    showWave(false);
    runWaiting([this, fair] {
        try {
            // The third argument, appended below, picks the breakdown: empty for the cube, 1 for
            // the KXMC rows, 2 for the PDMC rows. Passing both values to a single arg call
            // replaces them in one pass, so a "%1" inside a value is not taken for a placeholder.
            const QString head = QStringLiteral("exec st_JOrderKuanXingBoDuanAnalyze %1,%2")
                                     .arg(quotedSql(fair), fairanalysis::quotedParties(edtParty, m_list));
            Cube->result()->close();
            OpenServerQuery(head + QStringLiteral(",'','' "), QString(), *Cube->result());
            OpenServerQuery(head + QStringLiteral(",'1','' "), QString(), *StyleData);
            OpenServerQuery(head + QStringLiteral(",'2','' "), QString(), *WaveData);
            Cube->refresh();
            fillChart(chartStyle, *StyleData, "KXMC");
            fillChart(chartWave, *WaveData, "PDMC");
            // Set only after all three queries and both charts have succeeded. The export heading
            // uses it instead of the combo, whose selection may have changed since the run.
            m_fair = fair;
        } catch (const std::exception&) {
            // The wait message is blanked before the error dialog opens.
            ShowWaitMessage(QString());
            kv::messageDlg(QStringLiteral("远程连接错误..."), kv::MessageKind::Error);
        }
    });
}

KV_REGISTER_CLASS(TOrderKuanXingBoDuanDataAnalysis)
