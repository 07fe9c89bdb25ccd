#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QFlags>
#include <QObject>
#include <QString>
#include <QVariant>

#include "kv/data/Field.h"
#include "kv/data/RecordSet.h"

namespace kv {

enum class DataSetState : std::uint8_t { Inactive, Browse, Edit, Insert, CalcFields, Filter };

enum class LocateOption : std::uint8_t {
    CaseInsensitive = 1, // letter case ignored (as compareText)
    PartialKey = 2,      // a text value matches the texts it begins
};
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

// A row remembered across moves, filters and sorts; invalid once the row is gone.
struct Bookmark {
    std::uint32_t rowId = 0;
    bool valid = false;
    bool operator==(const Bookmark& o) const { return rowId == o.rowId && valid == o.valid; }
};

// A cursor with fields, states and events over the rows of a RecordSet: what the forms use for
// queries, client data sets and memory tables.
//
// Rows: the data set shows the rows of its record set that are not deleted, pass the filter (when
// filtered) and are ordered by the sort (when sorted); recNo() counts those visible rows from 0.
// Changes: post writes the row into the record set with its status (inserted, modified); delete marks
// it deleted. Every change stays pending until acceptChanges (the local commit once the server took
// them) or cancelChanges. Moving the cursor first posts a pending edit or insert that set a field,
// and drops one that set none.
//
// Events are single handlers; a before-handler throws EAbort (or any error) to refuse, and the set
// stays as it was. Controls (grids, edits, the item model) follow the signals, which
// disableControls holds back until enableControls.
class DataSet : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(DataSet&)>;
    using FilterHandler = std::function<bool(DataSet&)>; // true: the current row shows

    explicit DataSet(QObject* parent = nullptr);
    explicit DataSet(const QString& name, QObject* parent = nullptr); // objectName
    ~DataSet() override;

    // ---- Field definitions (kept across close and open)
    // A set with declared data fields shows exactly those (each binds to its column by name); a set
    // without them shows every column, plus its declared lookup and calculated fields.
    Field addField(const FieldDef& def); // data fields only while closed; throws on a duplicate name
    Field addDataField(const QString& name, FieldType type, int size = 0, const QString& label = QString());
    Field addLookupField(const QString& name, FieldType type, int size, DataSet* lookupDataSet,
                         const QString& keyFields, const QString& lookupKeyFields, const QString& lookupResultField,
                         const QString& label = QString());
    Field addCalcField(const QString& name, FieldType type, int size = 0, bool internal = false);
    void clearFields();                      // closed sets only
    bool hasFieldDefs() const;               // any declared field
    std::vector<FieldDef> fieldDefs() const; // the declared ones

    int fieldCount() const;
    Field field(int index);
    // Names: letter case ignored. fieldByName throws EDatabaseError naming a missing field,
    // findField answers an invalid handle. Neither allocates.
    Field findField(QStringView name);
    Field findField(const char* utf8Name);
    Field fieldByName(QStringView name);
    Field fieldByName(const char* utf8Name);
    Field fieldByName(const QString& name) { return fieldByName(QStringView(name)); }
    Field findField(const QString& name) { return findField(QStringView(name)); }
    Field operator[](const char* utf8Name) { return fieldByName(utf8Name); }
    Field operator[](QStringView name) { return fieldByName(name); }
    QString fieldNames() const; // "A;B;C"

    // ---- Open and close
    void open(std::shared_ptr<RecordSet> rows); // shares the rows (other sets may share them too)
    void open(RecordSet rows);
    void createDataSet(); // a memory table: empty rows with the declared data fields as columns
    void close();
    bool isActive() const;
    std::shared_ptr<RecordSet> recordSet() const; // after changing it directly, call refresh()
    void emptyDataSet();                          // removes every row, nothing pending

    // Copies: the structure of another set (its fields become this set's declared data fields);
    // another set's visible rows appended by column name, columns it lacks staying NULL.
    void copyStructure(const DataSet& source);
    void appendRows(const DataSet& source, RowStatus status = RowStatus::Inserted);
    // The source's structure and visible rows, as unchanged rows ("all columns").
    void loadFrom(const DataSet& source);

    // A second cursor on the same rows with this set's field definitions; its own filter, sort and
    // position (keepSettings copies filter and sort too).
    void cloneCursor(const DataSet& source, bool keepSettings = false);

    // ---- Cursor
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);
    bool eof() const;
    bool bof() const;
    bool isEmpty() const;
    int recNo() const;        // 0-based among the visible rows; -1 without a current row
    void setRecNo(int recNo); // clamped to the visible rows
    int recordCount() const;  // visible rows

    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark& b) const; // the row still exists and is visible
    void gotoBookmark(const Bookmark& b);        // throws EDatabaseError when not valid
    Bookmark bookmarkAt(int recNo) const;        // of any visible row (multi-select grids)
    int recNoOf(const Bookmark& b) const;        // -1 when not visible

    void disableControls();
    void enableControls();
    bool controlsDisabled() const;

    // ---- States and editing
    DataSetState state() const;
    bool isEditing() const; // in Edit or Insert state
    void append();          // a new row at the end
    void insert();          // a new row before the current one
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    void checkBrowseMode();      // posts a pending edit or insert
    bool modified() const;       // the edit or insert has set a field
    RowStatus rowStatus() const; // of the current row

    // ---- Events
    void setBeforeOpen(Handler h);
    void setAfterOpen(Handler h);
    void setBeforeClose(Handler h);
    void setBeforePost(Handler h);
    void setAfterPost(Handler h);
    void setBeforeEdit(Handler h);
    void setBeforeInsert(Handler h);
    void setAfterInsert(Handler h);
    void setBeforeCancel(Handler h);
    void setAfterCancel(Handler h);
    void setBeforeDelete(Handler h);
    void setAfterDelete(Handler h);
    void setBeforeScroll(Handler h);
    void setAfterScroll(Handler h);
    void setOnNewRecord(Handler h);
    void setOnCalcFields(Handler h);
    void setOnFilterRecord(FilterHandler h);

    // ---- Filter and order
    // A changed filter (its text while on, or switching it) moves to the first visible row, with
    // the scroll events.
    void setFilter(const QString& text); // checked when the filter is on; throws EDatabaseError
    QString filter() const;
    void setFiltered(bool on); // filter text and onFilterRecord, whichever is set
    bool filtered() const;
    void refresh(); // applies filter and order again (after outside changes)

    // One order at a time: setting one of the three clears the other two. Text compares as
    // compareText; NULL comes first ascending.
    void setSort(const QString& sort); // "F", "F DESC", "A, B DESC"
    QString sort() const;
    void setIndexFieldNames(const QString& fields); // "A;B", ascending
    QString indexFieldNames() const;
    // An index given caseInsFields compares those without letter case and its other text fields with
    // it; without them every text compares as compareText.
    void addIndex(const QString& name, const QString& fields, const QString& descFields = QString(),
                  const QString& caseInsFields = QString());
    bool hasIndex(const QString& name) const;
    void deleteIndex(const QString& name);  // the active one leaves the rows unordered; throws for an unknown name
    void setIndexName(const QString& name); // empty: no named index; throws for an unknown name
    QString indexName() const;

    // ---- Search
    // First visible row in the current order whose keyFields ("A;B") equal the values; moves there
    // (posting a pending edit first). Exact matches go through a hash index kept per key list.
    bool locate(const QString& keyFields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& keyField, const QVariant& value, LocateOptions options = {});
    // The resultField of the first row whose keys match without regard to case (as lookup fields
    // and the server's joins match), without moving; null QVariant when none.
    QVariant lookup(const QString& keyFields, const QVariantList& values, const QString& resultField);

    // ---- Aggregates over the visible rows (the row being edited included)
    double sum(QStringView fieldName);
    int count(QStringView fieldName); // non-null values
    QVariant max(QStringView fieldName);
    QVariant min(QStringView fieldName);

    // ---- Values at any visible row, for views (no cursor move)
    QVariant valueAt(int recNo, int fieldIndex);
    QString displayTextAt(int recNo, int fieldIndex);
    bool isNullAt(int recNo, int fieldIndex);

    // ---- Pending changes
    bool pendingChanges() const;
    int pendingCount() const;
    // Local commit after the server accepted the changes: every pending row, visible or not
    // (a pending edit is posted first), or only the rows given.
    void acceptChanges();
    void acceptChanges(const std::vector<Bookmark>& rows);
    void cancelChanges();           // every pending change undone (a pending edit is cancelled first)
    RecordSet changePacket() const; // the pending rows with statuses and originals

    struct Private;

signals:
    void dataSetChanged();               // rows, order, fields or activity changed: read everything again
    void recordChanged(int recNo);       // values of one visible row changed
    void aboutToInsertRecord(int recNo); // a visible row is about to appear at recNo
    void recordInserted(int recNo);      // ... and now it is there
    void aboutToRemoveRecord(int recNo); // the visible row at recNo is about to go
    void recordRemoved(int recNo);       // ... and now it is gone
    void currentChanged(int recNo);      // the cursor moved
    void stateChanged(kv::DataSetState state);

private:
    friend class Field;
    std::unique_ptr<Private> d;
};

} // namespace kv
