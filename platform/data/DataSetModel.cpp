/*
 * Presents a DataSet as a Qt table model and keeps the set's current record and a view's selection
 * on the same row. Columns come from a resolved list of field indexes and rows from a cached
 * record count, both rebuilt inside a model reset whenever the set, its activity or the requested
 * names change. Signals of the set drive the model's notifications, while edits, sorting and
 * selection moves from the view go back into the set. One flag, shared by both directions, stops a
 * move from echoing. Exceptions raised by the set during such an action become errorOccurred, with
 * an empty text for EAbort.
 */
#include "kv/data/DataSetModel.h"

#include <vector>

#include <QItemSelectionModel>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

struct DataSetModel::Private {
    QPointer<DataSet> ds;
    QStringList names;         // asked for; empty: the visible fields
    // Indexed by model column. With visible fields 0, 2 and 5, column 1 maps to field 2.
    std::vector<int> fieldIdx; // field of each column
    // Cached rather than read live, because Qt needs rowCount to keep its old value until the
    // begin call of an insert or removal has run.
    int rows = 0;
    QPointer<QItemSelectionModel> selection;
    // True selects the whole row on each move; false moves only the current index and leaves the
    // selection alone.
    bool selectRow = true;
    // Set while one side moves the other, so the handler of the resulting signal returns at once.
    bool syncing = false;

    // Rebuilds columns and row count together. An inactive or destroyed set leaves both empty.
    // Once the model is in use, call it only between beginResetModel and endResetModel.
    void resolve()
    {
        fieldIdx.clear();
        rows = 0;
        if (!ds || !ds->isActive())
            return;
        if (names.isEmpty()) {
            for (int i = 0; i < ds->fieldCount(); ++i) {
                if (ds->field(i).visible())
                    fieldIdx.push_back(i);
            }
        } else {
            // Names the set does not know are skipped, so there can be fewer columns than names.
            // The order asked for is kept, and a repeated name gives a repeated column.
            for (const QString& n : names) {
                const Field f = ds->findField(n);
                if (f.isValid())
                    fieldIdx.push_back(f.index());
            }
        }
        rows = ds->recordCount();
    }
};

DataSetModel::DataSetModel(DataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), d(std::make_unique<Private>())
{
    d->ds = dataSet;
    d->resolve();
    if (!dataSet)
        return;
    connect(dataSet, &DataSet::dataSetChanged, this, [this] {
        beginResetModel();
        d->resolve();
        endResetModel();
    });
    connect(dataSet, &DataSet::recordChanged, this, [this](int row) {
        // Without columns, the right-hand index would be column -1, which is no valid range for
        // dataChanged.
        if (row < 0 || row >= d->rows || d->fieldIdx.empty())
            return;
        emit dataChanged(index(row, 0), index(row, int(d->fieldIdx.size()) - 1));
    });
    connect(dataSet, &DataSet::aboutToInsertRecord, this,
            [this](int row) { beginInsertRows(QModelIndex(), row, row); });
    connect(dataSet, &DataSet::recordInserted, this, [this](int) {
        // The count changes between the begin and end calls, so views see the new size exactly
        // when endInsertRows tells them of it.
        d->rows = d->ds->recordCount();
        endInsertRows();
    });
    connect(dataSet, &DataSet::aboutToRemoveRecord, this,
            [this](int row) { beginRemoveRows(QModelIndex(), row, row); });
    connect(dataSet, &DataSet::recordRemoved, this, [this](int) {
        d->rows = d->ds->recordCount();
        endRemoveRows();
    });
    connect(dataSet, &DataSet::currentChanged, this, [this](int row) {
        if (!d->selection || d->syncing || row < 0 || row >= d->rows)
            return;
        const QModelIndex cur = d->selection->currentIndex();
        // Already on that row: leaving now keeps the user's selection from being cleared and set
        // again.
        if (cur.isValid() && cur.row() == row)
            return;
        d->syncing = true;
        // Keeps the user's column when only the row changes; column 0 serves when nothing was
        // current.
        const QModelIndex target = index(row, cur.isValid() ? cur.column() : 0);
        d->selection->setCurrentIndex(target, d->selectRow
                                                  ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                  : QItemSelectionModel::NoUpdate);
        d->syncing = false;
    });
    connect(dataSet, &QObject::destroyed, this, [this] {
        beginResetModel();
        d->ds = nullptr;
        d->resolve();
        endResetModel();
    });
}

DataSetModel::~DataSetModel() = default;

DataSet* DataSetModel::dataSet() const { return d->ds; }

void DataSetModel::setColumns(const QStringList& fieldNames)
{
    // A closed set shows nothing with any names: the same names again change nothing.
    if (fieldNames == d->names && (!d->ds || !d->ds->isActive()) && d->fieldIdx.empty() && d->rows == 0)
        return;
    beginResetModel();
    d->names = fieldNames;
    d->resolve();
    endResetModel();
}

// Gives the columns really shown, not the names asked for, so unknown names are absent and an
// empty request lists the visible fields.
QStringList DataSetModel::columns() const
{
    QStringList out;
    for (int f : d->fieldIdx)
        out << d->ds->field(f).name();
    return out;
}

Field DataSetModel::fieldAt(int column) const
{
    if (!d->ds || column < 0 || column >= int(d->fieldIdx.size()))
        return Field();
    return d->ds->field(d->fieldIdx[std::size_t(column)]);
}

// Returns -1 both for an unknown field and for one that exists but is not shown. A field shown
// twice gives its first column.
int DataSetModel::columnOf(QStringView fieldName) const
{
    if (!d->ds)
        return -1;
    const Field f = d->ds->findField(fieldName);
    if (!f.isValid())
        return -1;
    for (int c = 0; c < int(d->fieldIdx.size()); ++c) {
        if (d->fieldIdx[std::size_t(c)] == f.index())
            return c;
    }
    return -1;
}

void DataSetModel::attachSelectionModel(QItemSelectionModel* selection, bool selectRow)
{
    // Drops the handlers of the previous selection model, which also keeps a second attach of the
    // same one from connecting twice.
    if (d->selection)
        disconnect(d->selection, nullptr, this, nullptr);
    d->selection = selection;
    d->selectRow = selectRow;
    if (!selection)
        return;
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (d->syncing || !d->ds || !d->ds->isActive() || !current.isValid() || current.row() == d->ds->recNo())
            return;
        d->syncing = true;
        QString refusal;
        bool refused = false;
        // setRecNo may throw when the set will not leave its record. The exception must end here,
        // since it may not pass through Qt's signal delivery, and syncing still has to be cleared.
        try {
            d->ds->setRecNo(current.row());
        } catch (const EAbort&) {
            refused = true;
        } catch (const Exception& e) {
            refused = true;
            refusal = e.message();
        }
        // Example: the view goes from row 3 to row 7 and the set refuses. recNo is still 3, so the
        // selection returns to row 3 in the column the user had chosen.
        if (d->ds->recNo() != current.row() && d->ds->recNo() >= 0 && d->ds->recNo() < d->rows) {
            // The set did not move (or moved elsewhere): the view follows it.
            d->selection->setCurrentIndex(index(d->ds->recNo(), current.column()),
                                          d->selectRow ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                       : QItemSelectionModel::NoUpdate);
        }
        d->syncing = false;
        // Emitted after syncing is cleared, so a slot that moves the selection is handled as
        // usual.
        if (refused)
            emit errorOccurred(refusal);
    });
    // Puts the view on the set's record at once. syncing keeps the handler connected above from
    // treating this as a move by the user.
    const int row = d->ds ? d->ds->recNo() : -1;
    if (row >= 0 && row < d->rows) {
        d->syncing = true;
        selection->setCurrentIndex(index(row, 0), selectRow
                                                      ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                                      : QItemSelectionModel::NoUpdate);
        d->syncing = false;
    }
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : d->rows; }

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(d->fieldIdx.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!d->ds || !index.isValid() || index.row() >= d->rows || index.column() >= int(d->fieldIdx.size()))
        return QVariant();
    const int f = d->fieldIdx[std::size_t(index.column())];
    try {
        switch (role) {
        case Qt::DisplayRole: return d->ds->displayTextAt(index.row(), f);
        case Qt::EditRole: return d->ds->valueAt(index.row(), f);
        // Numbers align right so their digits line up; other types align left.
        case Qt::TextAlignmentRole:
            if (isNumericType(d->ds->field(f).type()))
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default: return QVariant();
        }
    } catch (const Exception&) {
        // A failing calculation shows an empty cell rather than breaking the paint.
        return QVariant();
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        const Field f = fieldAt(section);
        return f.isValid() ? QVariant(f.displayLabel()) : QVariant();
    }
    // Row headers count from 1, so section 0 shows 1.
    return section + 1;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Every valid cell can be selected. Editing also needs a writable field that is stored,
    // internally calculated, or a lookup that allows it.
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Field f = fieldAt(index.column());
    if (f.isValid() && !f.readOnly()
        && (f.kind() == FieldKind::Data || f.kind() == FieldKind::InternalCalc
            || (f.kind() == FieldKind::Lookup && f.lookupEditable())))
        fl |= Qt::ItemIsEditable;
    return fl;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !d->ds || !index.isValid())
        return false;
    Field f = fieldAt(index.column());
    if (!f.isValid())
        return false;
    try {
        // The set edits only its current record, so it moves to the cell's row first. Edit mode is
        // entered only from Browse; a record already being edited or inserted takes the value as
        // it is.
        if (d->ds->recNo() != index.row())
            d->ds->setRecNo(index.row());
        if (d->ds->state() == DataSetState::Browse)
            d->ds->edit();
        f.setValue(value);
        return true;
    } catch (const EAbort&) {
        emit errorOccurred(QString());
    } catch (const Exception& e) {
        emit errorOccurred(e.message());
    }
    return false;
}

void DataSetModel::sort(int column, Qt::SortOrder order)
{
    // Column -1, which Qt views use for no sorting, gives an invalid field and leaves the order
    // unchanged.
    const Field f = fieldAt(column);
    if (!f.isValid())
        return;
    try {
        // A descending sort on a field named City passes "City DESC"; ascending passes the bare
        // name.
        d->ds->setSort(order == Qt::DescendingOrder ? f.name() + QStringLiteral(" DESC") : f.name());
    } catch (const EAbort&) {
        emit errorOccurred(QString());
    } catch (const Exception& e) {
        emit errorOccurred(e.message());
    }
}

} // namespace kv
