// The stock statistics of the warehouses: ST_StorageStatReport (the book at a date per product, colour
// and size, priced by a product price column), ST_StorageStockStatKzReport (the book at a date with a
// quantity column per size position) and st_NoticeUsableStatKzReport (the usable stock in the same
// shapes). The figures come from the stock journal's readers, per warehouse; the client's condition
// (over CKDM and ProductID) then keeps the rows it names.

#include <optional>
#include <vector>

#include <sqlite3.h>

#include "kv/appbase/ProcedureAnswer.h"
#include "kv/appbase/SqlHelpers.h"
#include "kv/appstock/StockBook.h"
#include "kv/data/RecordSet.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/tsql/Session.h"

#include "WarehouseSql.h"

namespace appwarehouse {

namespace {

using appbase::procedureArg;
using appbase::Statement;

// The highest size position with a quantity column of its own.
constexpr int kSizePositions = appbase::SizePositions;

enum class Figure { Book, Usable };

// Every warehouse's figure per variant at the day into temp.stk_stat, then only the rows the client's condition
// ("1=1 and CKDM in (...) and ProductID in (...)") lets through.
void collectStock(sqlite3* db, Figure figure, const QString& day, const QString& condition)
{
    run(db, QStringLiteral("DROP TABLE IF EXISTS temp.stk_stat"));
    run(db, QStringLiteral("CREATE TEMP TABLE stk_stat (RowNo INTEGER PRIMARY KEY, CKDM TEXT COLLATE KV, ProductID "
                           "TEXT COLLATE KV, SpProperty1 TEXT COLLATE KV, SpProperty2 TEXT COLLATE KV, SL FLOAT)"));
    QStringList warehouses;
    {
        Statement st(db, "SELECT StorageID FROM StorageList ORDER BY StorageID");
        while (st.step())
            warehouses << st.textColumn(0).trimmed();
    }
    Statement insert(db, "INSERT INTO temp.stk_stat (CKDM, ProductID, SpProperty1, SpProperty2, SL) "
                         "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const QString& warehouse : warehouses) {
        const appstock::StockScope scope{warehouse, {}, {}};
        const appstock::VariantSums sums = figure == Figure::Book
                                               ? appstock::book(db, scope, day)
                                               : appstock::usable(db, scope, appstock::UsableRule::Channel, false, day);
        for (const auto& [v, q] : sums) {
            insert.reset();
            insert.bindText(1, warehouse);
            insert.bindText(2, v.productId);
            insert.bindText(3, v.spProperty1);
            insert.bindText(4, v.spProperty2);
            sqlite3_bind_double(insert.get(), 5, q);
            insert.execute();
        }
    }
    if (!condition.trimmed().isEmpty())
        run(db, QStringLiteral("DELETE FROM temp.stk_stat WHERE RowNo NOT IN (%1)")
                    .arg(translatedSql(QStringLiteral("SELECT RowNo FROM stk_stat WHERE ") + condition)));
}

// The answer's columns: a text or a number each, so that an empty answer keeps its types.
struct Column {
    QString expression;
    QString name;
    bool number = false;
};

void answer(tsql::ProcedureCall& call, const std::vector<Column>& columns, const QString& from, const QString& group)
{
    QStringList select;
    std::vector<std::optional<kv::FieldType>> hints;
    for (const Column& c : columns) {
        select << c.expression + QStringLiteral(" AS ") + c.name;
        hints.emplace_back(c.number ? kv::FieldType::Float : kv::FieldType::String);
    }
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 GROUP BY %3 ORDER BY %3").arg(select.join(QStringLiteral(", ")), from, group);
    Statement st(call.session.db(), sql.toUtf8().toStdString());
    if (call.sink)
        call.sink->statementRows(st.get(), hints);
}

// The product, its major class and the price column's value, joined to the rows t.
QString productJoins(const QString& price)
{
    return QStringLiteral("temp.stk_stat t LEFT JOIN SpList p ON p.ProductID = t.ProductID LEFT JOIN SpProperty1 d ON "
                          "d.GGDM = p.SpProperty1 LEFT JOIN (SELECT ProductID, COALESCE(%1, 0) AS v FROM SpList) pr ON "
                          "pr.ProductID = t.ProductID")
        .arg(appbase::quoteName(price));
}

// EXEC ST_StorageStatReport date, condition, kind + price position + "/" + price column. The kinds:
// KCTJALL by product, colour and size; KCTJG1 by colour; KCTJG2 by size; KCTJnull by product.
void storageStatReport(tsql::ProcedureCall& call)
{
    const QString procedure = QStringLiteral("ST_StorageStatReport");
    sqlite3* db = call.session.db();
    const QString at = dayStart(db, procedure, procedureArg(call, 0));
    const QString third = procedureArg(call, 2);
    const qsizetype slash = third.indexOf(QLatin1Char('/'));
    const QString head = slash < 0 ? third : third.left(slash);
    struct Kind {
        const char* code;
        bool colour;
        bool size;
    };
    static const Kind kinds[] = {{"KCTJALL", true, true},
                                 {"KCTJG1", true, false},
                                 {"KCTJG2", false, true},
                                 {"KCTJnull", false, false}};
    const Kind* kind = nullptr;
    for (const Kind& k : kinds) {
        const QString code = QLatin1String(k.code);
        bool digits = true;
        for (const QChar ch : head.mid(code.size()))
            digits = digits && ch.isDigit();
        if (head.startsWith(code, Qt::CaseInsensitive) && digits)
            kind = &k;
    }
    if (!kind || slash < 0)
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, third));
    const QString price = productPriceColumn(db, procedure, third.mid(slash + 1).trimmed());
    collectStock(db, Figure::Book, at, procedureArg(call, 1));

    std::vector<Column> columns = {{QStringLiteral("t.ProductID"), QStringLiteral("ProductID")},
                                   {QStringLiteral("p.ProductName"), QStringLiteral("productname")},
                                   {QStringLiteral("p.SpProperty1"), QStringLiteral("DLDM")},
                                   {QStringLiteral("d.GGMC"), QStringLiteral("dlmc")}};
    QString from = productJoins(price);
    QString group = QStringLiteral("t.ProductID");
    if (kind->colour) {
        columns.push_back({QStringLiteral("t.SpProperty1"), QStringLiteral("SpProperty1")});
        columns.push_back({QStringLiteral("g1.GGMC"), QStringLiteral("sx1mc")});
        from += QStringLiteral(" LEFT JOIN Guige1 g1 ON g1.GGDM = t.SpProperty1");
        group += QStringLiteral(", t.SpProperty1");
    }
    if (kind->size) {
        columns.push_back({QStringLiteral("t.SpProperty2"), QStringLiteral("SpProperty2")});
        columns.push_back({QStringLiteral("g2.GGMC"), QStringLiteral("sx2mc")});
        from += QStringLiteral(" LEFT JOIN Guige2 g2 ON g2.GGDM = t.SpProperty2");
        group += QStringLiteral(", t.SpProperty2");
    }
    columns.push_back({QStringLiteral("round(SUM(t.SL), 2)"), QStringLiteral("SL"), true});
    columns.push_back({QStringLiteral("round(MAX(pr.v), 2)"), QStringLiteral("BZJ"), true});
    columns.push_back({QStringLiteral("round(SUM(t.SL) * MAX(pr.v), 4)"), QStringLiteral("BZJE"), true});
    answer(call, columns, from, group);
}

// EXEC ST_StorageStockStatKzReport / st_NoticeUsableStatKzReport date, condition, kind, price column.
// The kinds: MxNULL per warehouse and product, MxG1 per warehouse, product and colour, SumNULL per
// product, SumG1 per product and colour; WZn is the quantity of the sizes at position n (GGWZ2).
void sizeColumnReport(tsql::ProcedureCall& call, const QString& procedure, Figure figure)
{
    sqlite3* db = call.session.db();
    const QString at = dayStart(db, procedure, procedureArg(call, 0));
    const QString kind = procedureArg(call, 2);
    const bool detail = kind.startsWith(QLatin1String("Mx"), Qt::CaseInsensitive);
    const QString by = kind.mid(detail ? 2 : 3);
    if ((!detail && !kind.startsWith(QLatin1String("Sum"), Qt::CaseInsensitive))
        || (by.compare(QLatin1String("NULL"), Qt::CaseInsensitive) != 0
            && by.compare(QLatin1String("G1"), Qt::CaseInsensitive) != 0))
        throw kv::Exception(QStringLiteral("%1: no kind %2").arg(procedure, kind));
    const bool colour = by.compare(QLatin1String("G1"), Qt::CaseInsensitive) == 0;
    const QString price = productPriceColumn(db, procedure, procedureArg(call, 3));
    collectStock(db, figure, at, procedureArg(call, 1));

    std::vector<Column> columns;
    QString from = productJoins(price) + QStringLiteral(" LEFT JOIN Guige2 z ON z.GGDM = t.SpProperty2");
    QString group;
    if (detail) {
        columns.push_back({QStringLiteral("t.CKDM"), QStringLiteral("CKDM")});
        columns.push_back({QStringLiteral("s.StorageName"), QStringLiteral("ckmc")});
        from += QStringLiteral(" LEFT JOIN StorageList s ON s.StorageID = t.CKDM");
        group = QStringLiteral("t.CKDM, ");
    }
    columns.push_back({QStringLiteral("p.SpProperty1"), QStringLiteral("lbdm")});
    columns.push_back({QStringLiteral("d.GGMC"), QStringLiteral("splb")});
    columns.push_back({QStringLiteral("t.ProductID"), QStringLiteral("ProductID")});
    columns.push_back({QStringLiteral("p.ProductName"), QStringLiteral("spmc")});
    group += QStringLiteral("t.ProductID");
    if (colour) {
        columns.push_back({QStringLiteral("t.SpProperty1"), QStringLiteral("SpProperty1")});
        columns.push_back({QStringLiteral("g1.GGMC"), QStringLiteral("sxmc")});
        from += QStringLiteral(" LEFT JOIN Guige1 g1 ON g1.GGDM = t.SpProperty1");
        group += QStringLiteral(", t.SpProperty1");
    }
    for (int h = 1; h <= kSizePositions; ++h)
        columns.push_back({appbase::sizePositionSum(QStringLiteral("z.GGWZ2"), QStringLiteral("t.SL"), h),
                           QStringLiteral("WZ%1").arg(h), true});
    columns.push_back({QStringLiteral("SUM(t.SL)"), colour ? QStringLiteral("SUMSL") : QStringLiteral("sumsl"), true});
    columns.push_back({QStringLiteral("round(MAX(pr.v), 2)"), QStringLiteral("BZJ"), true});
    columns.push_back({QStringLiteral("round(SUM(t.SL) * MAX(pr.v), 2)"), QStringLiteral("BZJE"), true});
    answer(call, columns, from, group);
}

const tsql::ProcedureRegistrar statRegistrar(QStringLiteral("ST_StorageStatReport"), tsql::ProcedureAccess::Reads,
                                             storageStatReport);

const tsql::ProcedureRegistrar stockRegistrar(QStringLiteral("ST_StorageStockStatKzReport"),
                                              tsql::ProcedureAccess::Reads, [](tsql::ProcedureCall& call) {
                                                  sizeColumnReport(call, QStringLiteral("ST_StorageStockStatKzReport"),
                                                                   Figure::Book);
                                              });

const tsql::ProcedureRegistrar usableRegistrar(QStringLiteral("st_NoticeUsableStatKzReport"),
                                               tsql::ProcedureAccess::Reads, [](tsql::ProcedureCall& call) {
                                                   sizeColumnReport(call, QStringLiteral("st_NoticeUsableStatKzReport"),
                                                                    Figure::Usable);
                                               });

} // namespace

} // namespace appwarehouse
