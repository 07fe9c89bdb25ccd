// st_SaleIndexCompRote: per mall the till sales of one month up to a chosen day against the same days
// of the year before and against the sales targets (the month's and January's to the month's, the
// current ones from CustomerSaleIndex, the initial ones from the newest history row marked as a
// baseline), the daily averages and the sales of each week of the month with each week against the one
// before. Sales only, from the terminal bills (MallSales_p.h).

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <sqlite3.h>

#include <QDate>
#include <QStringList>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "MallSales_p.h"
#include "TerminalSql_p.h"

namespace appterminal {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// Both the name the procedure is registered under and the prefix of its error text, so the two
// cannot drift apart.
const char kSaleIndexCompRote[] = "st_SaleIndexCompRote";
// Calendar order matters: targets() selects these columns in this order and reads them back by
// position, so index 0 must stay January.
const char* const kMonths[12] = {"JanSaleIndex", "FebSaleIndex", "MarSaleIndex", "AprSaleIndex",
                                 "MaySaleIndex", "JunSaleIndex", "JulSaleIndex", "AugSaleIndex",
                                 "SepSaleINdex", "OctSaleIndex", "NovSaleIndex", "DecSaleIndex"};

// Amount per warehouse and day ("yyyy-mm-dd") of the sales from..to the condition lets through.
std::map<QString, std::map<QString, double>> dailySales(sqlite3* db, const QString& condition, const QDate& from,
                                                        const QDate& to)
{
    // The date bounds are appended behind the caller's condition and translated with it, so the
    // condition must be empty or a run of complete " and ..." terms. Both bounds are inclusive.
    const QString sql = QStringLiteral("SELECT DM1, DJRQ, SUM(JE) FROM (%1) GROUP BY DM1, DJRQ")
                            .arg(mallSales(condition
                                           + QStringLiteral(" and djrq>='%1' and djrq<='%2'")
                                                 .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))));
    Statement st(db, sql.toUtf8().toStdString());
    std::map<QString, std::map<QString, double>> sums;
    // The day is cut to its ten date characters because sumOf looks days up by ISO text. A day
    // without sales gets no entry.
    while (st.step())
        sums[st.textColumn(0)][st.textColumn(1).left(10)] = sqlite3_column_double(st.get(), 2);
    return sums;
}

// Adds the days from..to, both ends included. ISO dates sort as text in calendar order, so the
// walk starts at the first key not before "from" and stops after "to". Days without an entry add
// nothing, and passing the same date twice gives that single day.
double sumOf(const std::map<QString, double>& days, const QDate& from, const QDate& to)
{
    double s = 0;
    const QString a = from.toString(Qt::ISODate);
    const QString b = to.toString(Qt::ISODate);
    for (auto it = days.lower_bound(a); it != days.end() && it->first <= b; ++it)
        s += it->second;
    return s;
}

// The twelve month targets per customer of one year: the current ones, or the newest baseline row.
std::map<QString, std::vector<double>> targets(sqlite3* db, const QString& year, bool initial)
{
    // A month without a target is read as 0, so it adds nothing to the sums.
    QStringList columns;
    for (const char* m : kMonths)
        columns << QStringLiteral("IFNULL(%1, 0)").arg(QLatin1String(m));
    // The history can hold several baseline rows for a customer. The loop below overwrites earlier
    // ones, so the result depends on this ORDER BY; rowid decides between rows with the same
    // OperateDate.
    const QString sql =
        initial ? QStringLiteral("SELECT CustomerID, %1 FROM CustomerSaleIndexHistore WHERE YearId = ?1 AND "
                                 "(IFNULL(IsFirstIndex, '0') = '1' OR IFNULL(IsEditFirstIndex, '0') = '1') "
                                 "ORDER BY CustomerID, OperateDate, rowid")
                      .arg(columns.join(QStringLiteral(", ")))
                : QStringLiteral("SELECT CustomerID, %1 FROM CustomerSaleIndex WHERE YearId = ?1")
                      .arg(columns.join(QStringLiteral(", ")));
    Statement st(db, sql.toUtf8().toStdString());
    st.bindText(1, year);
    std::map<QString, std::vector<double>> rows;
    while (st.step()) { // the newest baseline row comes last and stays
        // Every stored vector has twelve entries, which lets the caller index it with month - 1
        // unchecked. Column 0 is the customer, hence m + 1.
        std::vector<double> months(12);
        for (int m = 0; m < 12; ++m)
            months[size_t(m)] = sqlite3_column_double(st.get(), m + 1);
        rows[st.textColumn(0).trimmed()] = months;
    }
    return rows;
}

// Targets from January through the given month: month 3 adds the entries 0, 1 and 2.
double sumTo(const std::vector<double>& months, int month)
{
    double s = 0;
    for (int m = 0; m < month && m < int(months.size()); ++m)
        s += months[size_t(m)];
    return s;
}

// exec st_SaleIndexCompRote year, month, day + "/" + malls, chosen day, products, acceptance, scope.
void saleIndexCompRote(tsql::ProcedureCall& call)
{
    sqlite3* db = call.session.db();
    const QString procedure = QLatin1String(kSaleIndexCompRote);
    const QDate chosen = QDate::fromString(appbase::dayOf(db, procedure, procedureArg(call, 3)), Qt::ISODate);
    bool ok = false;
    // The month is parsed only when the year was a number; otherwise ok stays false and the check
    // below throws.
    const int year = procedureArg(call, 0).trimmed().toInt(&ok);
    const int month = ok ? procedureArg(call, 1).trimmed().toInt(&ok) : 0;
    if (!ok || month < 1 || month > 12 || !chosen.isValid())
        throw kv::Exception(
            QStringLiteral("%1: no month %2-%3").arg(procedure, procedureArg(call, 0), procedureArg(call, 1)));
    const QString third = procedureArg(call, 2);
    const qsizetype slash = third.indexOf(QLatin1Char('/'));
    // Text that is no number parses as 0 and becomes day 1, while 45 becomes 31. The limit to the
    // month's real length follows below.
    const int day = std::clamp((slash < 0 ? third : third.left(slash)).trimmed().toInt(), 1, 31);
    const QString mallFilter = slash < 0 ? QString() : third.mid(slash + 1);
    const QDate first(year, month, 1);
    // Day 31 asked for April gives 30, so the date built from it is valid.
    const int reportDay = std::min(day, first.daysInMonth());
    const QDate last(year, month, reportDay);
    const QDate lastYearFirst = first.addYears(-1);
    // Limited again for the year before: a report to 29 February 2024 is compared with sales to 28
    // February 2023.
    const QDate lastYearLast(year - 1, month, std::min(reportDay, lastYearFirst.daysInMonth()));
    const QString condition = procedureArg(call, 4) + procedureArg(call, 5);

    // Both reads start at 1 January rather than at the month's first day, because the year-to-date
    // sums are taken from the same maps as the day, week and month figures.
    const auto thisYear = dailySales(db, condition, QDate(year, 1, 1), last);
    const auto yearBefore = dailySales(db, condition, QDate(year - 1, 1, 1), lastYearLast);
    const auto current = targets(db, QString::number(year), false);
    const auto initial = targets(db, QString::number(year), true);
    std::vector<std::pair<int, int>> weeks; // first and last day: 1-7, 8-14, ..., 29 to the chosen day
    // The last week may be short: report day 10 gives 1-7 and 8-10.
    for (int s = 1; s <= reportDay; s += 7)
        weeks.emplace_back(s, std::min(s + 6, reportDay));

    // Cells are written further down with a running column counter, so the columns must be added
    // in exactly the order in which the row loop fills them. Their number varies: report day 10
    // gives 6 texts, 10 days, 17 figures, 2 weeks and 1 week comparison, 36 in all.
    kv::RecordSet rs;
    const auto column = [&rs](const QString& name, kv::FieldType type) {
        kv::ColumnInfo info;
        info.name = name;
        info.type = type;
        rs.addColumn(info);
    };
    for (const char* t : {"qydm", "lbdm", "ABCName", "customerid", "customername", "empName"})
        column(QLatin1String(t), kv::FieldType::String);
    for (int d = 1; d <= reportDay; ++d)
        column(QStringLiteral("rq%1").arg(d), kv::FieldType::Float);
    for (const char* n : {"monf", "L_je", "YMRote", "LocMonOldIndex", "OLd_ComPRote", "LocMonIndex", "ComPRote",
                          "DayAveIndex", "DayAveSale", "DCompRote", "ToLocMonindex", "s_je", "ToMComPRote", "Ls_je",
                          "SumSaleRote", "ToLocMonOldIndex", "Old_ToMComPRote"})
        column(QLatin1String(n), kv::FieldType::Float);
    for (size_t k = 0; k < weeks.size(); ++k)
        column(QStringLiteral("w%1").arg(k + 1), kv::FieldType::Float);
    // Starts at 1 because the first week has none before it; WR1 sets w2 against w1.
    for (size_t k = 1; k < weeks.size(); ++k)
        column(QStringLiteral("WR%1").arg(k), kv::FieldType::Float);

    const auto rounded = [](double v) { return std::round(v * 10000) / 10000; };
    static const std::map<QString, double> kNone;
    static const std::vector<double> kNoTargets(12, 0.0);
    std::vector<MallRow> rows = malls(db, mallFilter, procedureArg(call, 6));
    // A mall without sales or targets still gets its row, filled with zeros.
    for (const MallRow& m : rows) {
        // Sales are keyed by warehouse but targets by the mall's own ID. Malls sharing a warehouse
        // would each show all of its sales.
        const auto& days = thisYear.count(m.warehouse) ? thisYear.at(m.warehouse) : kNone;
        const auto& before = yearBefore.count(m.warehouse) ? yearBefore.at(m.warehouse) : kNone;
        const auto& now = current.count(m.mall) ? current.at(m.mall) : kNoTargets;
        const auto& base = initial.count(m.mall) ? initial.at(m.mall) : kNoTargets;
        const int row = rs.appendRow();
        const QString texts[] = {m.area, m.kind, m.abc, m.mall, m.name, m.salesman};
        int c = 0;
        for (const QString& t : texts)
            rs.setText(row, c++, t);
        for (int d = 1; d <= reportDay; ++d)
            rs.setDouble(row, c++, sumOf(days, QDate(year, month, d), QDate(year, month, d)));
        const double monf = sumOf(days, first, last);
        const double lje = sumOf(before, lastYearFirst, lastYearLast);
        const double oldIndex = base[size_t(month - 1)];
        const double index = now[size_t(month - 1)];
        // The target is spread over the whole month, the sales only over the days reported: a
        // March target of 31000 gives 1000 a day, and 12000 sold by day 10 gives 1200.
        const double dayIndex = index / first.daysInMonth();
        const double daySale = monf / reportDay;
        // Includes the full target of the reported month, even when the sales stop at an earlier
        // day.
        const double toIndex = sumTo(now, month);
        const double sje = sumOf(days, QDate(year, 1, 1), last);
        const double lsje = sumOf(before, QDate(year - 1, 1, 1), lastYearLast);
        const double toOldIndex = sumTo(base, month);
        // Same order as the seventeen names from "monf" on. The third value is growth, 120 after
        // 100 giving 0.2, and is set to 0 when the year before had no sales.
        const double values[] = {monf,
                                 lje,
                                 lje == 0 ? 0 : (monf - lje) / lje,
                                 oldIndex,
                                 ratio(monf, oldIndex),
                                 index,
                                 ratio(monf, index),
                                 dayIndex,
                                 daySale,
                                 ratio(daySale, dayIndex),
                                 toIndex,
                                 sje,
                                 ratio(sje, toIndex),
                                 lsje,
                                 ratio(sje, lsje),
                                 toOldIndex,
                                 ratio(sje, toOldIndex)};
        for (const double v : values)
            rs.setDouble(row, c++, rounded(v));
        // Kept unrounded so that the week comparisons are worked out from the exact sums.
        std::vector<double> weekSums;
        for (const auto& [from, to] : weeks)
            weekSums.push_back(sumOf(days, QDate(year, month, from), QDate(year, month, to)));
        for (const double w : weekSums)
            rs.setDouble(row, c++, rounded(w));
        for (size_t k = 1; k < weekSums.size(); ++k)
            rs.setDouble(row, c++, rounded(ratio(weekSums[k], weekSums[k - 1])));
    }
    if (call.sink)
        call.sink->recordSetRows(rs);
}

// Constructing this object ties the handler to its name; nothing else here calls it.
const tsql::ProcedureRegistrar saleIndexCompRoteRegistrar(QLatin1String(kSaleIndexCompRote),
                                                          tsql::ProcedureAccess::Reads, saleIndexCompRote);

} // namespace

} // namespace appterminal
