/*
 * Shows, for each warehouse and product variant, the goods in, out and sold on each day of a month
 * and the stock left that evening. A run has the server work out the current stock and then the
 * stock at the start of the month, and reads stock records and daily movements into two data sets.
 * Refreshing the pivot calls the feed, which joins the two sets in memory and writes one pivot row
 * per stock record and day. The daily stock comes from no column: the feed carries it forward from
 * the opening stock. That is why the period has to begin on the first of the month.
 */
#include "EveryDayInOutStockUnit.h"

#include <memory>
#include <vector>

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHash>
#include <QVariantList>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/bar.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/ProgressBar.h"

#include "TerminalNames_p.h"
#include "TerminalPivot.h"

namespace till {

namespace {

// Names of the condition controls, used both to create them and to look them up later.
const char* const kDailyShop = "cxButtonEdit3";
const char* const kDailyProduct = "cxButtonEdit1";
const char* const kPrice = "cxComboBox2";
const char* const kFrom = "RzDateTimeEdit1";
const char* const kTo = "RzDateTimeEdit2";

StatWindowValues dailyWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("FrmEveryDayInOutStock");
    values.caption = QStringLiteral("商场每日进销存数据分析");
    values.exportRight = QStringLiteral("205-012-001");
    values.menuCaption = QStringLiteral("操作");
    values.failureText = true;
    values.waitText.clear(); // the run shows its progress window instead
    StatConditionValues& c = values.condition;
    // The mall box carries a message for an empty choice, so a mall is required; the product box
    // has none and may stay empty.
    c.boxes = {{name(kDailyShop), QStringLiteral("商场"), StatPicker::Customer, QStringLiteral("经销商多选"),
                QStringLiteral(" and CKDM "), true, QStringLiteral("商场不能为空，请选择！"),
                QStringLiteral(" and SXDM IN ('3','7','8')"), false, QString()},
               {name(kDailyProduct), QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"),
                QStringLiteral(" and  ProductID "), true, QString(), QString(), false, QString()}};
    // Both dates open blank; the start (not typed) follows the end to the first of its month.
    c.dates = {{name(kFrom), QStringLiteral("日期"), QString(), false, true, true},
               {name(kTo), QStringLiteral("至"), QString(), false, true, true}};
    // A run sends the position in this list and not the text: 售价1 goes as 0, 售价4 as 3. Reordering
    // the entries would change the price asked for.
    c.choices = {{name(kPrice),
                  QStringLiteral("标准价"),
                  {QStringLiteral("售价1"), QStringLiteral("售价2"), QStringLiteral("售价3"), QStringLiteral("售价4")},
                  QStringLiteral("售价1")}};
    return values;
}

// The table is built on the first call and then shared by reference, so callers must not expect a
// copy of their own.
const StatCubeLayout& layoutTable()
{
    using kv::CubeOrientation;
    const auto row = [](const char* n, const char* caption, bool totals) {
        return StatCubeField{CubeOrientation::Row, QString::fromLatin1(n), QString::fromUtf8(caption), totals, {}};
    };
    const auto data = [](const char* n, const char* caption) {
        return StatCubeField{CubeOrientation::Data, QString::fromLatin1(n), QString::fromUtf8(caption), true,
                             QStringLiteral("##")};
    };
    // feed() finds its values by these source names, ignoring case. PRODUCTNAME, D and RS get
    // special treatment there; js, cs and xs must also be columns of the movement set. Renaming a
    // source here means changing feed() too.
    static const StatCubeLayout table{
        {row("dm1mc", "仓库", true), row("productname", "商品", true), row("spp1name", "颜色", false),
         row("spp2name", "尺码", false), row("price", "单价", false), row("yckc", "上月结存", false),
         row("dqkc", "当前库存", false), row("dqje", "库存金额", false),
         StatCubeField{CubeOrientation::Column, QStringLiteral("d"), QStringLiteral("日期"), false, {}},
         data("js", "进货数"), data("cs", "出货数"), data("xs", "销货数"), data("rs", "日库存")},
        {QStringLiteral("DM1MC"), QStringLiteral("PRODUCTNAME")},
        QStringLiteral("##")};
    return table;
}

// The progress windows' own failures never stop a run.
template <typename F>
void quietly(F&& f) noexcept
{
    // The exception is dropped without a trace, so only work on the progress window belongs in
    // here. A failed query must reach the caller instead.
    try {
        f();
    } catch (...) {
    }
}

// An already empty pointer does no harm, which lets a failed step close the window before its
// message and the end of the run close it once more.
void closeBar(std::unique_ptr<Tbarform>& bar)
{
    quietly([&bar] { bar.reset(); });
}

} // namespace

TFrmEveryDayInOutStock::TFrmEveryDayInOutStock() : TStatWindow(dailyWindowValues())
{
    RzDateTimeEdit1 = Condition->date(name(kFrom));
    RzDateTimeEdit2 = Condition->date(name(kTo));
    RzDateTimeEdit1->setEnabled(false);
    Cube = new TStatCube(QStringLiteral("每日进销存数据分析"), this);
    CDS_Main = Cube->result();
    cds1 = new kv::DataSet(QStringLiteral("cds1"), this);
    // The pivot gets its rows from feed(), not from the columns of its result set.
    Cube->setFeed([this] { feed(); });
    body->addWidget(Cube, 1);
    kv::connect(RzDateTimeEdit2, &QDateEdit::dateChanged, this, [this] { endDateChanged(); });
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { ExportCubeViewToExcel(Cube->cube()); });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(QStringLiteral("0"), true); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
}

TFrmEveryDayInOutStock::~TFrmEveryDayInOutStock() = default;

void TFrmEveryDayInOutStock::doShow()
{
    TStatWindow::doShow();
    // Each show starts again with 售价1.
    Condition->choice(name(kPrice))->setCurrentIndex(0);
    // Unbound, because the rows are written one by one through addRow().
    Cube->cube()->setConnectType(kv::Cube::UnboundConnect);
    Cube->loadTableLayout(layoutTable());
}

void TFrmEveryDayInOutStock::endDateChanged()
{
    // A blank end date leaves the start as it is. Otherwise the start becomes the first of that
    // month: 17 March gives 1 March. feed() counts its days from 1 and depends on this.
    const QString end = PivotDay(RzDateTimeEdit2);
    if (end.isEmpty())
        return;
    const QDate d = RzDateTimeEdit2->date();
    RzDateTimeEdit1->setDate(QDate(d.year(), d.month(), 1));
}

QString TFrmEveryDayInOutStock::condition() const
{
    return Condition->condition(name(kDailyShop)) + Condition->condition(name(kDailyProduct));
}

void TFrmEveryDayInOutStock::RzBitBtn1Click()
{
    // Lets waiting events be handled first, so that the checks below see the inputs after them.
    QCoreApplication::processEvents();
    if (!Condition->checkRequired())
        return;
    // The run cannot do without the end date: it gives the period, and its day number gives the
    // number of days to show.
    if (PivotDay(RzDateTimeEdit2).isEmpty()) {
        kv::showMessage(QStringLiteral("日期不能为空，请输入！！！"));
        RzDateTimeEdit2->setFocus();
        return;
    }
    runWaiting([this] {
        const QString text = condition();
        const QString price = QString::number(Condition->choice(name(kPrice))->currentIndex());
        const QString start = RzDateTimeEdit1->text().trimmed();
        const QString end = RzDateTimeEdit2->text().trimmed();
        kv::Cube* cube = Cube->cube();
        cube->setAutoDataRefresh(false);
        // From here on, both the normal path and the catch below have to call enableControls(), or
        // the set would stay cut off from its controls.
        CDS_Main->disableControls();
        std::unique_ptr<Tbarform> bar;
        // The window may fail to open; bar is then null and the run goes on without it, which is
        // why step tests it.
        quietly([&bar] {
            bar = std::make_unique<Tbarform>();
            bar->setCaption(QStringLiteral("正在读取数据..."));
            // Three steps: the current stock, the stock at the start of the month, and the two
            // queries together.
            bar->ProgressBar1->setRange(0, 3);
            bar->ProgressBar1->setPosition(0);
        });
        const auto step = [&bar] {
            if (bar)
                quietly([&bar] { bar->ProgressBar1->stepBy(1); });
        };
        try {
            // Runs one server calculation. The text sent is the kind, the condition, a backslash
            // and the price index, so the current stock at 售价2 starts with 1/ and ends with a
            // backslash and 1. On failure the progress window goes first, so that it does not
            // stand beside the message.
            const auto computed = [&](const char* kind, const char* message) {
                if (CallCustAveryDayInOutStockSub(QLatin1String(kind) + text + QLatin1Char('\\') + price, end))
                    return true;
                closeBar(bar);
                kv::showMessage(QString::fromUtf8(message));
                return false;
            };
            // The order counts: the second calculation runs only after the first has succeeded,
            // and the queries only after both.
            if (computed("1/", "服务器可能繁忙，当前库存统计失败，请重试！！！")) {
                step();
                if (computed("2/", "服务器可能繁忙，月初库存统计失败，请重试！！！")) {
                    step();
                    // The condition has quotes of its own around dates and codes, so the whole
                    // text goes through quotedSql as one argument.
                    OpenServerQuery(
                        QStringLiteral("exec st_CustAveryDayInOutStock '") + doubledQuotes(end) + QStringLiteral("',")
                            + quotedSql(QStringLiteral(" and djrq>='") + start + QStringLiteral("' and djrq<='") + end
                                        + QStringLiteral("' ") + text),
                        QString(), *CDS_Main);
                    // The daily movements, one column per figure; feed() indexes them by
                    // warehouse, variant and day.
                    OpenServerQuery(QStringLiteral("select * from temp_0911"), QString(), *cds1);
                    step();
                }
            }
        } catch (...) {
            // Tidies up and passes the error on, so that it is not mistaken for a finished run.
            closeBar(bar);
            CDS_Main->enableControls();
            throw;
        }
        CDS_Main->enableControls();
        cube->setConnectType(kv::Cube::UnboundConnect);
        // Refreshing is what leads to feed(), so both data sets must have been read by now.
        // Automatic refresh comes back only afterwards.
        cube->refresh();
        cube->setAutoDataRefresh(true);
        closeBar(bar);
        update();
    });
}

void TFrmEveryDayInOutStock::feed()
{
    kv::Cube* cube = Cube->cube();
    // Without stock records there is nothing to write, even if there are movements.
    if (!CDS_Main->isActive() || CDS_Main->isEmpty())
        return;
    // The day number of the end date is the number of rows per record: the 17th gives the days 01
    // to 17.
    const int days = RzDateTimeEdit2->date().day();
    // the first movement row of each warehouse, variant and day
    QHash<QString, int> moves;
    std::vector<std::vector<QString>> moveValues;
    QStringList moveColumns;
    // If the movement set is not open, the index and the column list stay empty; movements then
    // come out as 0 and the stock stays at its opening value.
    if (cds1->isActive()) {
        // Upper case, because the field sources looked up in this list below are put in upper case
        // too.
        for (int i = 0; i < cds1->fieldCount(); ++i)
            moveColumns << cds1->field(i).name().toUpper();
        const auto col = [this](const char16_t* n) { return cds1->fieldByName(QStringView(n)); };
        const kv::Field dm1 = col(u"dm1"), product = col(u"productid"), sp1 = col(u"spproperty1"),
                        sp2 = col(u"spproperty2"), day = col(u"d");
        for (cds1->first(); !cds1->eof(); cds1->next()) {
            // The control character between the parts keeps keys apart: without it, A with BC and
            // AB with C would give the same key.
            const QString key = dm1.asString().trimmed() + QChar(1) + product.asString().trimmed() + QChar(1)
                                + sp1.asString().trimmed() + QChar(1) + sp2.asString().trimmed() + QChar(1)
                                + day.asString().trimmed();
            if (moves.contains(key))
                continue;
            std::vector<QString> values;
            for (int i = 0; i < cds1->fieldCount(); ++i)
                values.push_back(cds1->field(i).isNull() ? QString() : cds1->field(i).asString());
            // The index holds the row's place in moveValues, so it is taken before the row is
            // appended.
            moves.insert(key, int(moveValues.size()));
            moveValues.push_back(std::move(values));
        }
    }
    // the fed fedSlots: row, column and page fields by source, then the data fields that are not calculated
    struct Slot {
        QString source;
        bool data;
        int stockColumn; // -1: not in the stock set
        int moveColumn;  // -1: not in the movement set
    };
    std::vector<Slot> fedSlots;
    const auto columnOf = [](kv::DataSet* set, const QString& source) {
        for (int i = 0; i < set->fieldCount(); ++i)
            if (set->field(i).name().compare(source, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    for (const kv::CubeFieldList& list : {cube->rowFields(), cube->columnFields(), cube->pageFields()})
        for (int i = 0; i < list.count(); ++i) {
            const QString source = list.field(i)->source().trimmed().toUpper();
            fedSlots.push_back({source, false, columnOf(CDS_Main, source), -1});
        }
    const kv::CubeFieldList data = cube->dataFields();
    // Calculated fields are worked out by the pivot and get no slot; giving them one would shift
    // the values after them.
    for (int i = 0; i < data.count(); ++i)
        if (data.field(i)->summaryKind() != kv::CubeSummary::Calculated) {
            const QString source = data.field(i)->source().trimmed().toUpper();
            // A source the movement set does not have, such as RS, gets -1.
            fedSlots.push_back({source, true, -1, int(moveColumns.indexOf(source))});
        }
    std::unique_ptr<Tbarform> bar;
    quietly([&] {
        bar = std::make_unique<Tbarform>();
        bar->setCaption(QStringLiteral("正在写入界面数据..."));
        bar->ProgressBar1->setRange(0, CDS_Main->recordCount());
        bar->ProgressBar1->setPosition(0);
    });
    const auto number = [](const QString& t) { return t.trimmed().isEmpty() ? 0.0 : t.toDouble(); };
    const int js = int(moveColumns.indexOf(QStringLiteral("JS")));
    const int cs = int(moveColumns.indexOf(QStringLiteral("CS")));
    const int xs = int(moveColumns.indexOf(QStringLiteral("XS")));
    const kv::Field dm1 = CDS_Main->fieldByName(u"DM1"), product = CDS_Main->fieldByName(u"ProductID"),
                    sp1 = CDS_Main->fieldByName(u"SpProperty1"), sp2 = CDS_Main->fieldByName(u"SpProperty2"),
                    opening = CDS_Main->fieldByName(u"yckc"), name = CDS_Main->fieldByName(u"productname");
    // The kind of a slot is settled once here, so that the inner loop needs no text comparison per
    // record and day. RS is the running stock; the other data fields are plain movements.
    enum class Kind { Product, Day, Stock, Balance, Move };
    std::vector<Kind> kinds;
    for (const Slot& s : fedSlots)
        kinds.push_back(!s.data ? (s.source == u"PRODUCTNAME" ? Kind::Product
                                   : s.source == u"D"         ? Kind::Day
                                                              : Kind::Stock)
                                : (s.source == u"RS" ? Kind::Balance : Kind::Move));
    QStringList dayTexts;
    // Two digits, so day 1 is 01. The day column of the movement set must hold the same form, or
    // the keys do not meet and the day counts as one without movement.
    for (int k = 1; k <= days; ++k)
        dayTexts << QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    // One list serves all rows. Its size and order must match fedSlots, since addRow() gets values
    // without names.
    QVariantList row;
    for (int i = 0; i < int(fedSlots.size()); ++i)
        row.append(QVariant());
    for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next()) {
        // Starts anew for each record from the opening stock yckc; a blank counts as 0.
        double balance = number(opening.asString());
        const QString keyHead = dm1.asString().trimmed() + QChar(1) + product.asString().trimmed() + QChar(1)
                                + sp1.asString().trimmed() + QChar(1) + sp2.asString().trimmed() + QChar(1);
        // the record's own slots once; the day's slots below
        for (int i = 0; i < int(fedSlots.size()); ++i) {
            // Shown as the code in square brackets followed by the name, such as [A100]Shirt.
            if (kinds[size_t(i)] == Kind::Product)
                row[i] = QLatin1Char('[') + product.asString().trimmed() + QLatin1Char(']') + name.asString().trimmed();
            else if (kinds[size_t(i)] == Kind::Stock)
                row[i] = fedSlots[size_t(i)].stockColumn < 0
                             ? QString()
                             : CDS_Main->field(fedSlots[size_t(i)].stockColumn).asString();
        }
        // Days without movement get a row as well, so the stock shows without gaps. Opening 10, in
        // 5 and sold 3 on day 01 gives 12; day 02 without movement stays 12; out 2 on day 03 gives
        // 10.
        for (const QString& dd : dayTexts) {
            const auto found = moves.constFind(keyHead + dd);
            const std::vector<QString>* move = found == moves.cend() ? nullptr : &moveValues.at(size_t(found.value()));
            if (move) {
                // A missing column or blank text counts as 0, so the balance can still be carried
                // on.
                const auto term = [move](int c) { return c < 0 ? 0.0 : move->at(size_t(c)).trimmed().toDouble(); };
                balance += term(js) - term(cs) - term(xs);
            }
            for (int i = 0; i < int(fedSlots.size()); ++i) {
                // Only the slots that change with the day are written; product and stock slots
                // keep the values set once for the record above.
                switch (kinds[size_t(i)]) {
                case Kind::Day: row[i] = dd; break;
                case Kind::Balance: row[i] = balance; break;
                case Kind::Move: {
                    const int c = fedSlots[size_t(i)].moveColumn;
                    // Three cases: no movement that day gives 0, a movement without such a column
                    // gives an empty text, and otherwise the text as read.
                    row[i] = !move ? QVariant(0) : c < 0 ? QVariant(QString()) : QVariant(move->at(size_t(c)));
                    break;
                }
                default: break;
                }
            }
            // One call per record and day: 200 records up to the 17th make 3400 rows.
            cube->addRow(row);
        }
        if (bar)
            quietly([&bar] { bar->ProgressBar1->stepBy(1); });
    }
    closeBar(bar);
    update();
}

KV_REGISTER_CLASS(TFrmEveryDayInOutStock)

} // namespace till
