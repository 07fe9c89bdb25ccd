#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kv {

// Column types of a record set. Decimal and Currency hold scaled 64-bit integers (Currency: scale 4);
// DateTime holds local wall-clock milliseconds since 1970-01-01 00:00 (no time-zone conversion).
enum class FieldType : std::uint8_t {
    String,     // text with a size (narrow on the original; UTF-8 here)
    WideString, // text with a size
    Int16,
    Int32,
    Int64,
    Float,    // double
    Decimal,  // precision and scale
    Currency, // scale 4
    Boolean,
    DateTime,
    Blob, // bytes
    Memo, // long text
};

bool isTextType(FieldType t);
bool isIntegerType(FieldType t);
bool isNumericType(FieldType t); // integers, Float, Decimal, Currency
QString fieldTypeName(FieldType t);

enum class RowStatus : std::uint8_t { Unchanged, Modified, Inserted, Deleted };

struct ColumnInfo {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;      // text columns: declared length (0 = unbounded)
    int precision = 0; // Decimal
    int scale = 0;     // Decimal; Currency always 4
    QString displayLabel;
    bool visible = true;
    QString baseTable;  // table the column comes from, for applying changes
    QString baseColumn; // its name there
    bool key = false;   // part of the base table's primary key
    bool nullable = true;
};

// A double as a Decimal column of `scale` places (0..18) holds it: as its 15-digit decimal text
// reads, extra digits rounded half away from zero (2.675 -> 268 at scale 2). False when it does not fit.
bool scaleDecimal(double v, int scale, qint64* out);

// Local wall-clock milliseconds <-> QDateTime, without any time-zone conversion.
qint64 dateTimeToMs(const QDateTime& dt);
QDateTime msToDateTime(qint64 ms);

// A table of typed columns and rows, with each row's change status and the original values of
// changed and deleted rows. Storage is packed per column (typed vectors, null bitmaps, and for a text
// column a 4-byte position per cell in one arena of length-prefixed UTF-8); originals are kept only
// for changed rows, row ids only once a removal leaves a gap.
//
// Physical rows are appended at the end and removed anywhere; each row has a stable id (increasing in
// append order) so cursors and bookmarks survive removals. Rows are addressed by physical index.
//
// The record set stores; it does not decide. setXxx writes a cell without touching the status;
// callers that edit (the DataSet) call markModified first, which keeps the originals once.
class RecordSet {
public:
    RecordSet();
    explicit RecordSet(const std::vector<ColumnInfo>& columns);
    RecordSet(const RecordSet& other);
    RecordSet& operator=(const RecordSet& other);
    RecordSet(RecordSet&&) noexcept;
    RecordSet& operator=(RecordSet&&) noexcept;
    ~RecordSet();

    // Columns
    int columnCount() const;
    const ColumnInfo& column(int col) const;
    ColumnInfo& column(int col);           // label, visibility, base info; not the type
    int indexOf(QStringView name) const;   // letter case ignored; -1 when missing
    int addColumn(const ColumnInfo& info); // existing rows get NULL
    const std::vector<ColumnInfo>& columns() const;

    // Rows
    int rowCount() const;                                               // physical rows, deleted ones included
    int appendRow(RowStatus status = RowStatus::Unchanged);             // all cells NULL
    int appendRows(int count, RowStatus status = RowStatus::Unchanged); // the first new row; all cells NULL
    void removeRow(int row);
    void clearRows();
    void reserveRows(int rows);
    std::uint32_t rowId(int row) const;
    int rowOfId(std::uint32_t id) const; // -1 when gone

    RowStatus status(int row) const;
    void setStatus(int row, RowStatus status);
    // Before the first change of an Unchanged row: keep its originals and mark it Modified.
    // Inserted rows stay Inserted; Modified rows keep their first originals.
    void markModified(int row);
    // Deleted with originals kept (an Inserted row should be removed instead; one marked anyway has no
    // originals, is left out of change packets and goes on commit or undo).
    void markDeleted(int row);
    bool hasOriginals(int row) const;
    bool pendingChanges() const; // any row not Unchanged

    // Current values
    bool isNull(int row, int col) const;
    qint64 int64At(int row, int col) const;  // integers, Boolean (0/1), DateTime (ms), Decimal/Currency (scaled)
    double doubleAt(int row, int col) const; // numbers; Decimal/Currency unscaled
    bool boolAt(int row, int col) const;
    std::string_view utf8At(int row, int col) const; // text, Memo, Blob bytes; valid until the cell changes
    QString textAt(int row, int col) const;          // any type as display text
    QByteArray bytesAt(int row, int col) const;
    QDateTime dateTimeAt(int row, int col) const;
    QVariant valueAt(int row, int col) const; // slow path for views and tests

    void setNull(int row, int col);
    void setInt64(int row, int col, qint64 v);  // raw: integers, Boolean, DateTime ms, scaled Decimal/Currency
    void setDouble(int row, int col, double v); // converts to the column's type
    void setBool(int row, int col, bool v);
    void setUtf8(int row, int col, std::string_view v);
    void setText(int row, int col, const QString& v); // converts to the column's type; throws EConvertError
    void setDateTime(int row, int col, const QDateTime& v);
    void setValue(int row, int col, const QVariant& v); // null QVariant = NULL; converts; throws EConvertError
    // The value of another set's cell (or this set's), as setValue(valueAt) writes it; between columns
    // of one type the stored value itself, not a converted one.
    void copyValue(int row, int col, const RecordSet& from, int fromRow, int fromCol);

    // Originals of a Modified or Deleted row (same accessors as current values). Unchanged rows answer
    // their current values, Inserted rows NULL.
    bool originalIsNull(int row, int col) const;
    qint64 originalInt64(int row, int col) const;
    double originalDouble(int row, int col) const;
    std::string_view originalUtf8(int row, int col) const;
    QVariant originalValue(int row, int col) const;
    bool cellChanged(int row, int col) const; // current differs from the original

    // Local commit: Deleted rows go, the others become Unchanged and drop their originals.
    // With rows given, only those rows are committed.
    void acceptChanges();
    void acceptChanges(const std::vector<int>& rows);
    // Undo: Inserted rows go, Modified and Deleted rows take their originals back.
    void cancelChanges();

    // A copy holding only the pending rows (statuses and originals kept): the change packet.
    RecordSet pendingRows() const;

private:
    struct Private;
    friend struct RecordSetAccess; // the stream codec reads and fills the packed storage
    std::unique_ptr<Private> d;
};

// Bytes held by a record set's storage (benchmarks and tests).
std::size_t recordSetMemoryBytes(const RecordSet& rs);

} // namespace kv
