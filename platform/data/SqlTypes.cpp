/*
 * Turns a column type as declared in SQL into the type, size, precision and scale of a ColumnInfo.
 * A regular expression splits the text into a name and up to two arguments, and a chain of name
 * comparisons picks the field type. The result is built in a local and copied out at the end, so a
 * declaration that is refused leaves the caller's info untouched.
 */
#include "kv/data/SqlTypes.h"

#include <QRegularExpression>

namespace kv {

bool typeFromSqlDeclared(const QString& declared, ColumnInfo* info)
{
    // Anchored at both ends, so "VARCHAR(20) NOT NULL" does not match. The first argument takes
    // word characters, not just digits, to let MAX through.
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*([A-Za-z_][A-Za-z0-9_ ]*?)\s*(?:\(\s*(\w+)\s*(?:,\s*(\d+)\s*)?\))?\s*$)"));
    const auto m = re.match(declared);
    if (!m.hasMatch())
        return false;
    // Inner runs of spaces collapse to one, so "double   precision" still finds DOUBLE PRECISION.
    const QString name = m.captured(1).toUpper().simplified();
    const QString a1 = m.captured(2);
    // An absent or non-numeric argument reads as 0.
    const int n1 = a1.toInt();
    const int n2 = m.captured(3).toInt();
    ColumnInfo t;
    if (name == QLatin1String("VARCHAR") || name == QLatin1String("CHAR") || name == QLatin1String("CHARACTER")
        || name == QLatin1String("VARYING CHARACTER")) {
        t.type = FieldType::String;
        t.size = n1;
    } else if (name == QLatin1String("NVARCHAR") || name == QLatin1String("NCHAR")
               || name == QLatin1String("NATIVE CHARACTER")) {
        t.type = FieldType::WideString;
        t.size = n1;
    } else if (name == QLatin1String("TEXT") || name == QLatin1String("NTEXT") || name == QLatin1String("CLOB")
               || name == QLatin1String("MEMO")) {
        t.type = FieldType::Memo;
    } else if (name == QLatin1String("BIT") || name == QLatin1String("BOOLEAN")) {
        t.type = FieldType::Boolean;
    } else if (name == QLatin1String("TINYINT") || name == QLatin1String("SMALLINT")) {
        t.type = FieldType::Int16;
    } else if (name == QLatin1String("INT") || name == QLatin1String("MEDIUMINT")) {
        t.type = FieldType::Int32;
    } else if (name == QLatin1String("INTEGER") || name == QLatin1String("BIGINT")) {
        t.type = FieldType::Int64; // SQLite's own integers are 64-bit
    } else if (name == QLatin1String("DECIMAL") || name == QLatin1String("NUMERIC")) {
        t.type = FieldType::Decimal;
        // DECIMAL(10,2) gives precision 10 and scale 2; a bare DECIMAL gives 18 and 0.
        t.precision = a1.isEmpty() ? 18 : n1;
        t.scale = n2;
    } else if (name == QLatin1String("MONEY") || name == QLatin1String("SMALLMONEY")) {
        t.type = FieldType::Currency;
        t.scale = 4;
    } else if (name == QLatin1String("FLOAT") || name == QLatin1String("REAL") || name == QLatin1String("DOUBLE")
               || name == QLatin1String("DOUBLE PRECISION")) {
        t.type = FieldType::Float;
    } else if (name == QLatin1String("DATETIME") || name == QLatin1String("DATE")
               || name == QLatin1String("SMALLDATETIME") || name == QLatin1String("DATETIME2")) {
        t.type = FieldType::DateTime;
    } else if (name == QLatin1String("BLOB") || name == QLatin1String("IMAGE") || name == QLatin1String("VARBINARY")
               || name == QLatin1String("BINARY")) {
        t.type = FieldType::Blob;
    } else if (name == QLatin1String("UNIQUEIDENTIFIER")) {
        t.type = FieldType::String;
        t.size = 38;
    } else {
        return false;
    }
    if (a1.compare(QLatin1String("MAX"), Qt::CaseInsensitive) == 0)
        t.size = 0;
    // Only these four fields are written; whatever else info holds, the caller keeps.
    info->type = t.type;
    info->size = t.size;
    info->precision = t.precision;
    info->scale = t.scale;
    return true;
}

} // namespace kv
