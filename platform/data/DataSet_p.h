#pragma once

// The inside of DataSet, shared by its units (DataSet.cpp: rows, cursor, editing; DataSetFields.cpp;
// DataSetView.cpp: filter and order; DataSetSearch.cpp: locate and key indexes) and Field.cpp.
// Not for other users.

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"

#include "FilterExpression_p.h"
#include "KeyIndex_p.h"

namespace kv {

// What Private::notify tells the views.
enum DataSetNotify {
    NotifyReset,
    NotifyRecord,
    NotifyAboutInsert,
    NotifyInserted,
    NotifyAboutRemove,
    NotifyRemoved,
    NotifyCurrent,
    NotifyState
};

QString notFound(QStringView name);
[[noreturn]] void fail(const QString& message); // throws EDatabaseError
QStringList splitNames(const QString& names);   // "a; b;c" -> a, b, c
bool isTextLike(FieldType t);
// Order of two record-set cells of one column type: NULL first, texts as compareText.
int compareCells(const RecordSet& a, int ra, int ca, const RecordSet& b, int rb, int cb, bool cased = false);
// Order of two values of non-data fields.
int compareVariants(const QVariant& a, const QVariant& b, bool cased = false);

// A field as the open set uses it.
struct FieldRt {
    FieldDef def;
    std::function<void(Field)> onChange;
    bool declared = false;
    int col = -1;                   // Data: column of the record set
    int slot = -1;                  // Calculated, InternalCalc: place among the calculated values
    std::vector<int> keyFields;     // Lookup: this set's key fields
    std::vector<int> lookupKeyCols; // Lookup: columns of the lookup set
    int lookupResult = -1;          // Lookup: field of the lookup set
};

// The rows behind one or more cursors (a set and its clones).
struct RowsHub {
    std::shared_ptr<RecordSet> rs;
    std::vector<DataSet::Private*> cursors;
};

// Where a read goes: a row of the record set, the edit buffer, or nowhere (no current row).
struct RowRef {
    const RecordSet* rs = nullptr; // null: every field reads NULL
    int row = -1;                  // row of rs (0 for the buffer)
    int phys = -1;                 // physical row; -1 for the buffer
    bool buffer = false;
};

struct IndexDef {
    QString name;
    QString fields;
    QString descFields;
    QString caseInsFields; // when set, the index's other text fields compare with letter case
};

struct SortKey {
    int field = -1;
    bool desc = false;
    bool cased = false; // text compared with letter case
};

struct CalcEntry {
    std::uint64_t gen = 0;
    std::vector<QVariant> values;
};

struct DataSet::Private {
    explicit Private(DataSet* q) : q(q) {}

    DataSet* q;
    std::vector<FieldRt> declared;
    std::vector<FieldRt> fields;
    std::unordered_multimap<std::size_t, int> byName; // name hash (letter case ignored)
    std::vector<QByteArray> namesUtf8;
    int calcSlots = 0;

    std::shared_ptr<RowsHub> hub;
    RecordSet* rs = nullptr;
    DataSetState state = DataSetState::Inactive;

    std::vector<int> view;  // physical rows in order; -1 stands for the row being inserted
    std::vector<int> posOf; // physical row -> place in view, -1 when not shown
    int cur = -1;
    bool bofFlag = true;
    bool eofFlag = true;

    std::unique_ptr<RecordSet> buf; // the row being edited or inserted
    int editRow = -1;               // physical row being edited
    bool bufModified = false;
    std::vector<QVariant> bufCalc;
    bool bufCalcDirty = true;

    std::unordered_map<std::uint32_t, CalcEntry> calc; // by row id
    std::uint64_t calcGen = 1;
    RowRef ctx; // row of onCalcFields / onFilterRecord
    bool ctxOn = false;
    DataSetState ctxSavedState = DataSetState::Browse;

    QString filterText;
    bool filteredOn = false;
    FilterExpression filterExpr;
    FilterHandler onFilterRecord;

    QString sortText;
    QString indexFields;
    QString indexName;
    std::vector<IndexDef> indexes;
    std::vector<SortKey> order;

    std::vector<std::unique_ptr<KeyIndex>> keyIndexes;
    std::unique_ptr<RecordSet> probe; // scratch row for converting search values
    std::vector<int> probeCols;

    // Row ids of the current and the edited row, taken before rows are removed (physical rows shift).
    bool kept = false;
    std::uint32_t keptCur = 0;
    bool keptCurValid = false;
    std::uint32_t keptEdit = 0;
    bool keptEditValid = false;

    int disableCount = 0;
    bool notifyPending = false;

    Handler beforeOpen, afterOpen, beforeClose, beforePost, afterPost, beforeEdit, beforeInsert, afterInsert,
        beforeCancel, afterCancel, beforeDelete, afterDelete, beforeScroll, afterScroll, onNewRecord, onCalcFields;

    std::vector<DataSet::Private*> lookupUsers; // sets whose lookup fields read this one

    // ---- helpers used by Field
    void checkActive() const;
    FieldRt& rt(int field) { return fields[std::size_t(field)]; }
    RowRef activeRef() const;
    RowRef refAt(int pos) const;
    bool isNullRef(const RowRef& ref, int field);
    QVariant valueRef(const RowRef& ref, int field);
    QString textRef(const RowRef& ref, int field);
    QString displayRef(const RowRef& ref, int field);
    const std::vector<QVariant>& calcValues(const RowRef& ref);
    QVariant lookupValue(const RowRef& ref, int field);
    void writeLookupKeys(int field, const QVariant& value); // an editable lookup field's keys
    // Writes: prepares the place (edit buffer or calculated value) and calls write there.
    void writeField(int field, const std::function<void(RecordSet&, int row, int col)>& writeData,
                    const QVariant& calcValue);
    FieldRt* declaredOf(const QString& name);

    // ---- inner workings
    void bindFields();
    void unbindFields();
    void rebuildNames();
    int resolveField(QStringView name) const;
    int resolveField(std::string_view utf8Name) const;
    std::vector<int> fieldList(const QString& names) const; // throws naming a missing field
    void compileFilter();
    bool passes(int phys);
    void compileOrder();
    int compareRows(int a, int b);
    void rebuildView(bool keepCurrent = true);
    void joinHub(const std::shared_ptr<RowsHub>& rows);
    void rebuildPos();
    void placeRow(int pos); // after a post: filter and order again
    void setCurrent(int pos, bool events = true);
    void notify(int kind, int pos);
    void notifyOthers();
    void keepRowsBeforeRemoval(); // this cursor and the others on the same rows
    void onRowsChangedElsewhere();
    void startBuffer(int phys);
    void clearBuffer();
    int findRow(const std::vector<int>& fieldIdx, const RecordSet& keys, const std::vector<int>& keyCols, int keyRow,
                LocateOptions options, bool needVisible);
    // The index on cols; nullptr for the first search since it was made or invalidated (a scan of
    // the visible rows costs less than a build), unless always.
    KeyIndex* keyIndexFor(const std::vector<int>& cols, bool always);
    void invalidateKeys();
    void detachHub();
    void runCalc(const RowRef& ref, std::vector<QVariant>& into);
};

// Scoped switch of the row that field reads go to (onCalcFields, onFilterRecord).
class ContextRow {
public:
    ContextRow(DataSet::Private* d, const RowRef& ref, DataSetState state)
        : m_d(d), m_saved(d->ctx), m_savedOn(d->ctxOn), m_savedState(d->state)
    {
        d->ctx = ref;
        d->ctxOn = true;
        d->state = state;
    }
    ~ContextRow()
    {
        m_d->ctx = m_saved;
        m_d->ctxOn = m_savedOn;
        m_d->state = m_savedState;
    }
    ContextRow(const ContextRow&) = delete;
    ContextRow& operator=(const ContextRow&) = delete;

private:
    DataSet::Private* m_d;
    RowRef m_saved;
    bool m_savedOn;
    DataSetState m_savedState;
};

} // namespace kv
