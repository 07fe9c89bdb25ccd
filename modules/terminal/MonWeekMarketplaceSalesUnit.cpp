/*
 * Shows a month's mall sales by day and by week, with targets and ratios, in a banded grid whose
 * columns come from a stored procedure's result. The chosen end day fixes the start of the month;
 * checkInputs refuses equal groups or an empty day, fetch opens the query, and afterColumns
 * captions the header and sets up the ratios. Building the statement also stores the report year,
 * month and week ranges that afterColumns reads, so the query has to come first. Header texts that
 * differ in the sheet are kept apart and served by sheetHeader.
 */
#include "MonWeekMarketplaceSalesUnit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"

#include "MallPickers.h"

namespace {

const QString kState = QStringLiteral("cxComboBox1");
const QString kFirstGroup = QStringLiteral("cxComboBox2");
const QString kSecondGroup = QStringLiteral("cxComboBox3");
// Same order as the entries of the two group boxes, because fetch indexes this array with their
// currentIndex. Moving an entry there needs the same move here.
const char* const kGroupFields[3] = {"qydm", "lbdm", "ABCName"};

BandGridValues marketplaceWeekValues()
{
    BandGridValues v =
        bandWindow("MonthWeekMarketplaceSales", "指标各商场指标完成情况 / 周销售对比情况表", "205-004-001");
    StatDateBox start = bandDate(kBandStart, "日期", false);
    start.mayBeBlank = false;
    v.window.condition.dates = {start, bandDate(kBandEnd, "", false)};
    v.window.condition.choices = {bandChoice("cxComboBox1", "销售单状态", {"全部", "确认"}),
                                  bandChoice("cxComboBox2", "第一分组", {"区域", "经销商类别", "ABC分类"}),
                                  bandChoice("cxComboBox3", "第二分组", {"区域", "经销商类别", "ABC分类"})};
    // Entry 1 corresponds to lbdm, the firstGroup set below. Both group boxes offer the same list,
    // and checkInputs refuses a run while they stand on the same entry.
    v.window.condition.choices[1].initial = QStringLiteral("经销商类别");
    v.headerRows = 2;
    v.textColumns = 6;
    v.totalsAbove = 5;
    v.lastLeftColumn = 4;
    v.fixedColumns = 5;
    v.firstGroup = QStringLiteral("lbdm");
    v.secondGroup = QStringLiteral("qydm");
    v.width = [](int i) { return i < 4 ? 90 : 100; };
    return v;
}

bool is(const QString& name, const char* field, bool anyCase = false)
{
    return name.compare(QLatin1String(field), anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

} // namespace

TMonthWeekMarketplaceSales::TMonthWeekMarketplaceSales() : TBandGridForm(marketplaceWeekValues())
{
    ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    options->addWidget(new QLabel(QStringLiteral("经销商"), this));
    cxButtonEdit2 = addBox(options, "cxButtonEdit2", nullptr);
    auto* products = new QGroupBox(this);
    auto* productsLayout = new QHBoxLayout(products);
    RzRadioButton1 = new QRadioButton(QStringLiteral("参与商品"), products);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    RzRadioButton2 = new QRadioButton(QStringLiteral("不参与商品"), products);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));
    RzRadioButton2->setChecked(true);
    productsLayout->addWidget(RzRadioButton1);
    productsLayout->addWidget(RzRadioButton2);
    cxButtonEdit5 = addBox(productsLayout, "cxButtonEdit5", nullptr);
    options->addWidget(products);
    RzLabel1 = addScopeNote();
    // The start day is derived from the end day, so it is shown but cannot be edited.
    Condition->date(QString::fromLatin1(kBandStart))->setEnabled(false);
    kv::connect(Condition->date(QString::fromLatin1(kBandEnd)), &QDateEdit::dateChanged, this,
                [this] { RzDateTimeEdit2PropertiesChange(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
}

TMonthWeekMarketplaceSales::~TMonthWeekMarketplaceSales() = default;

void TMonthWeekMarketplaceSales::doShow()
{
    TBandGridForm::doShow();
    cxButtonEdit2->clear();
    // QDateEdit emits dateChanged only when the date really changes, so the start day and report
    // month are set explicitly for the day the form opens with.
    RzDateTimeEdit2PropertiesChange();
}

// Keeps the start on the first of the end day's month: 17 May sets 1 May and ReportMonth "5",
// without a leading zero. A cleared end box gives no valid date and leaves the earlier values
// standing.
void TMonthWeekMarketplaceSales::RzDateTimeEdit2PropertiesChange()
{
    const QString text = Condition->dateText(QString::fromLatin1(kBandEnd));
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid())
        return;
    Condition->date(QString::fromLatin1(kBandStart))->setDate(QDate(day.year(), day.month(), 1));
    ReportYear = QString::number(day.year());
    ReportMonth = QString::number(day.month());
}

void TMonthWeekMarketplaceSales::cxButtonEdit2PropertiesButtonClick() { PickMalls(cxButtonEdit2, MallFilter); }

void TMonthWeekMarketplaceSales::cxButtonEdit5PropertiesButtonClick()
{
    // The clause is stored without a prefix because the radio buttons may still change after the
    // pick; runStatement puts "ProductID" or "ProductID not" in front of it when the query is
    // built.
    PickProducts(cxButtonEdit5, ProductSelection, QString());
}

// Walks the days and closes a range at each multiple of seven or at the chosen day. Day 17 gives
// "[1-7]", "[8-14]", "[15-17]" and three empty slots; day 31 fills five slots, the last being
// "[29-31]". A day below 1 leaves all six empty.
QStringList TMonthWeekMarketplaceSales::weekRanges(int day)
{
    QStringList ranges(6, QString());
    int start = 1;
    int slot = 0;
    for (int d = 1; d <= day && slot < 6; ++d) {
        // Tested before the multiple of seven, so day 14 writes "[8-14]" and stops instead of also
        // opening a range that starts at 15.
        if (d == day) {
            ranges[slot] = QStringLiteral("[%1-%2]").arg(start).arg(d);
            break;
        }
        if (d % 7 == 0) {
            ranges[slot++] = QStringLiteral("[%1-%2]").arg(start).arg(d);
            start = d + 1;
        }
    }
    return ranges;
}

bool TMonthWeekMarketplaceSales::checkInputs()
{
    // Comparing positions is enough because both boxes list the same entries in the same order.
    // fetch depends on the two being different.
    if (Condition->choice(kFirstGroup)->currentIndex() == Condition->choice(kSecondGroup)->currentIndex()) {
        kv::messageDlg(QStringLiteral("第一分组和第二分组不能相同，请重新选择分组！！！"), kv::MessageKind::Plain);
        return false;
    }
    // a cleared day box sends nothing
    if (Condition->dateText(QString::fromLatin1(kBandEnd)).isEmpty())
        return refuse(Condition->date(QString::fromLatin1(kBandEnd)), QStringLiteral("日期不能为空！"));
    return true;
}

QString TMonthWeekMarketplaceSales::runStatement()
{
    const QString scope = MallScope(*ADOQ, CustomerListScope());
    // An empty box means no mall restriction, even if MallFilter still holds an earlier pick.
    // doShow relies on this, as it clears the box but not the filter.
    const QString customer = cxButtonEdit2->text().trimmed().isEmpty() ? QString() : MallFilter;
    QString product;
    if (!ProductSelection.isEmpty())
        product =
            (RzRadioButton1->isChecked() ? QStringLiteral(" and  ProductID ") : QStringLiteral(" and  ProductID not "))
            + ProductSelection;
    // Entry 1 is 确认. A null Acception counts as 0, so such rows drop out along with the
    // unconfirmed ones.
    const QString accept =
        Condition->choice(kState)->currentIndex() == 1 ? QStringLiteral(" and isnull(Acception,0)=1 ") : QString();
    const QDate day = QDate::fromString(Condition->dateText(QString::fromLatin1(kBandEnd)), Qt::ISODate);
    ReportYear = QString::number(day.year());
    ReportMonth = QString::number(day.month());
    ReportDay = day.day();
    WeekRanges = weekRanges(ReportDay);
    // The third argument carries two values in one literal, the day and the mall clause split by a
    // slash: '17/' when no mall is chosen. Its outer quotes are written here, so the clause only
    // gets its inner quotes doubled, while the later arguments are quoted whole by quotedSql.
    return QStringLiteral("Exec st_SaleIndexCompRote '") + ReportYear + QStringLiteral("','") + ReportMonth
           + QStringLiteral("','") + QString::number(ReportDay) + QLatin1Char('/') + doubledQuotes(customer)
           + QStringLiteral("','") + Condition->date(QString::fromLatin1(kBandEnd))->text().trimmed()
           + QStringLiteral("',") + quotedSql(product) + QLatin1Char(',') + quotedSql(accept) + QLatin1Char(',')
           + quotedSql(scope);
}

bool TMonthWeekMarketplaceSales::fetch()
{
    const int first = Condition->choice(kFirstGroup)->currentIndex();
    const int second = Condition->choice(kSecondGroup)->currentIndex();
    // The three indexes add up to 3, so the remaining key is found by subtraction: first 1 (lbdm)
    // and second 0 (qydm) leave 2, ABCName. This holds only for different groups; 0 and 0 would
    // read index 3, past the end of the array.
    const QString third = QLatin1String(kGroupFields[3 - first - second]);
    setGroups(QLatin1String(kGroupFields[first]), QLatin1String(kGroupFields[second]));
    OpenServerQuery(runStatement(), QString(), *CDS_Main);
    // Sorting by the chosen keys in order brings the rows of one group together, with the malls by
    // CustomerID inside it.
    if (CDS_Main->isActive() && !CDS_Main->isEmpty())
        CDS_Main->setSort(QLatin1String(kGroupFields[first]) + QStringLiteral(", ")
                          + QLatin1String(kGroupFields[second]) + QStringLiteral(", ") + third
                          + QStringLiteral(", CustomerID"));
    return true;
}

// The header bands by field; the ratios by position.
void TMonthWeekMarketplaceSales::afterColumns()
{
    const QString y = ReportYear;
    const QString m = ReportMonth;
    const QString before = QString::number(ReportYear.toInt() - 1);
    const QString month = y + QStringLiteral("年") + m + QStringLiteral("月");
    const QString toMonth = y + QStringLiteral("年：1-") + m + QStringLiteral("月");
    // The columns shift with the number of days, so texts left from an earlier run would land on
    // the wrong columns.
    m_sheetTexts[0].clear();
    m_sheetTexts[1].clear();
    int days = 0;
    QVector<int> weekColumns;
    int ratios = 0;
    int weekCount = 0;
    // Counted ahead of the main loop, because the ratio branch needs the number of weeks to
    // recognise its last column.
    for (const QString& name : FieldNames)
        if (name.size() == 2 && name.startsWith(QLatin1Char('w')))
            ++weekCount;
    const auto put = [this](int row, int column, const QString& text) { advs->setCell(row, column, text); };
    const auto band = [this](int column, int width) {
        if (width > 1)
            advs->mergeCells(0, column, 1, width);
    };
    for (int i = 0; i < FieldNames.size(); ++i) {
        const QString& name = FieldNames.at(i);
        // Field i sits in grid column i + 1. setFieldRatio takes the field index for its target
        // but grid columns for its two operands, so i and c must not be mixed up.
        const int c = i + 1;
        static const struct {
            const char* field;
            const char* caption;
            bool anyCase;
        } kTexts[] = {{"qydm", "区域", false},
                      {"lbdm", "类别", false},
                      {"ABCName", "ABC分类", true},
                      {"customerid", "商场代码", false},
                      {"customername", "商场名称", false},
                      {"empName", "业务员", true}};
        bool text = false;
        for (const auto& t : kTexts)
            if (is(name, t.field, t.anyCase)) {
                put(0, c, QString::fromUtf8(t.caption));
                advs->mergeCells(0, c, 2, 1);
                text = true;
            }
        if (text)
            continue;
        if (name.startsWith(QLatin1String("rq"))) {
            put(1, c, name.mid(2));
            ++days;
        } else if (is(name, "monf")) {
            // The day columns directly precede this field, and their band can be placed only now
            // that they are counted. With 17 days and monf in column 24, it starts at 24 - 17 = 7
            // and spans 7 to 23.
            if (days > 0) {
                put(0, c - days, m + QStringLiteral("月"));
                band(c - days, days);
            }
            put(0, c, QStringLiteral("销售额"));
            put(1, c, month);
        } else if (is(name, "L_je")) {
            put(0, c, QStringLiteral("销售额"));
            put(1, c, before + QStringLiteral("年") + m + QStringLiteral("月"));
        } else if (is(name, "YMRote")) {
            put(1, c, QStringLiteral("同比涨幅"));
            band(c - 2, 3);
            setFieldRatio(i, BandRatioForm::Growth, c - 2, c - 1);
        } else if (is(name, "LocMonOldIndex", true)) {
            put(0, c, month + QStringLiteral("：原指标"));
            put(1, c, QStringLiteral("原指标"));
        } else if (is(name, "OLd_ComPRote", true)) {
            put(1, c, QStringLiteral("完成率"));
            band(c - 1, 2);
            // The offsets count on the fields arriving in the order of these branches. With monf
            // in column 24, this field is in 28, so c - 4 is the month's sales and c - 1 the old
            // target in 27. A column added or moved in the result shifts these operands without
            // any error.
            setFieldRatio(i, BandRatioForm::Share, c - 4, c - 1);
        } else if (is(name, "LocMonIndex")) {
            put(0, c, month + QStringLiteral("：现指标"));
            put(1, c, QStringLiteral("现指标"));
        } else if (is(name, "ComPRote")) {
            put(1, c, QStringLiteral("完成率"));
            setFieldRatio(i, BandRatioForm::Share, c - 6, c - 1);
        } else if (is(name, "DayAveIndex")) {
            put(1, c, QStringLiteral("日均指标"));
        } else if (is(name, "DayAveSale")) {
            put(1, c, QStringLiteral("日均销售"));
        } else if (is(name, "DCompRote")) {
            put(1, c, QStringLiteral("日完成率"));
            m_sheetTexts[1][c] = QStringLiteral("日均完成率");
            // Spans the current target, its completion rate and the three daily columns, so the
            // band begins where LocMonIndex put its caption.
            band(c - 4, 5);
            setFieldRatio(i, BandRatioForm::Share, c - 1, c - 2);
        } else if (is(name, "ToLocMonindex")) {
            put(0, c, toMonth + QStringLiteral("（现指标）"));
            m_sheetTexts[0][c] = y + QStringLiteral("年1-") + m + QStringLiteral("月：现指标");
            put(1, c, QStringLiteral("累计指标"));
        } else if (is(name, "s_je")) {
            put(1, c, QStringLiteral("累计销售"));
        } else if (is(name, "ToMComPRote")) {
            put(1, c, QStringLiteral("完成率"));
            band(c - 2, 3);
            setFieldRatio(i, BandRatioForm::Share, c - 1, c - 2);
        } else if (is(name, "Ls_je", true)) {
            put(0, c, QStringLiteral("累计销售"));
            put(1, c, before + QStringLiteral("年：1-") + m + QStringLiteral("月"));
        } else if (is(name, "SumSaleRote", true)) {
            put(1, c, QStringLiteral("同比涨幅"));
            band(c - 1, 2);
            setFieldRatio(i, BandRatioForm::Share, c - 3, c - 1);
        } else if (is(name, "ToLocMonOldIndex", true)) {
            put(0, c, y + QStringLiteral("年1-") + m + QStringLiteral("月：原累计指标"));
            m_sheetTexts[0][c] = y + QStringLiteral("年1-") + m + QStringLiteral("月：原指标");
            put(1, c, QStringLiteral("累计原指标"));
        } else if (is(name, "Old_ToMComPRote", true)) {
            put(1, c, QStringLiteral("完成率"));
            m_sheetTexts[1][c] = QStringLiteral("累计完成率");
            band(c - 1, 2);
            setFieldRatio(i, BandRatioForm::Share, c - 5, c - 1);
        } else if (name.startsWith(QLatin1String("WR"))) {
            // The week fields must come before these, since their columns are collected in
            // weekColumns. The first ratio is headed "2/1" and takes weekColumns 1 and 0, that is
            // week 2 against week 1. The first one also places the band over the weeks.
            ++ratios;
            put(1, c, QStringLiteral("%1/%2").arg(ratios + 1).arg(ratios));
            m_sheetTexts[1][c] = QStringLiteral("%1\\%2").arg(ratios + 1).arg(ratios);
            if (ratios == 1 && !weekColumns.isEmpty()) {
                put(0, weekColumns.first(), QStringLiteral("周销售"));
                band(weekColumns.first(), int(weekColumns.size()));
            }
            // Five weeks give four ratios; at the fourth, the band starts three columns back and
            // spans four.
            if (ratios == weekCount - 1) {
                put(0, c - ratios + 1, QStringLiteral("周比"));
                band(c - ratios + 1, ratios);
            }
            // A ratio whose later week has no column keeps its caption but gets no calculation.
            if (ratios < weekColumns.size())
                setFieldRatio(i, BandRatioForm::Share, weekColumns.at(ratios), weekColumns.at(ratios - 1));
        } else if (name.size() == 2 && name.startsWith(QLatin1Char('w'))) {
            weekColumns << c;
            // Weeks pair with WeekRanges by order of arrival, giving for example "第1周[1-7]". A
            // position beyond the list yields an empty range.
            put(1, c,
                QStringLiteral("第") + name.at(1) + QStringLiteral("周")
                    + WeekRanges.value(int(weekColumns.size()) - 1));
        }
    }
}

QString TMonthWeekMarketplaceSales::sheetHeader(int row, int column) const
{
    // Only columns with a text of their own are answered here; the rest fall back to the base
    // form.
    if (row >= 0 && row < 2 && m_sheetTexts[row].contains(column))
        return m_sheetTexts[row].value(column);
    return TBandGridForm::sheetHeader(row, column);
}

KV_REGISTER_CLASS(TMonthWeekMarketplaceSales)
