/*
 * Shows two grids one above the other, the lower one limited to the detail rows that belong to the
 * current row of the upper one. The lower grid does not show the given detail set itself but an
 * internal cursor cloned from it, with a filter comparing link fields. A move or change in the
 * master leads to refreshDetails(), which takes the link values of the current row and then has
 * the clone filtered by them. Both given sets belong to the caller and may be destroyed first; the
 * widget then lets go of them.
 */
#include "kv/widgets/MasterDetailGrid.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/widgets/DataGrid.h"

namespace kv {

struct MasterDetailGrid::Private {
    DataGrid* master = nullptr;
    DataGrid* detail = nullptr;
    DataSet* masterSet = nullptr;
    DataSet* detailSet = nullptr;
    DataSet* shown = nullptr;
    QVector<GridLink> links;
    QStringList key; // the current master row's link values; empty: no master row
    QVector<QMetaObject::Connection> watched;

    // Needs a master set. Each link adds exactly one value, an empty one if the field is missing,
    // so positions in the key match positions in links.
    QStringList masterKey(int row) const
    {
        QStringList values;
        for (const GridLink& l : links) {
            const Field f = masterSet->findField(l.masterField);
            values << (f.isValid() ? masterSet->valueAt(row, f.index()).toString().trimmed() : QString());
        }
        return values;
    }
};

MasterDetailGrid::MasterDetailGrid(const QString& name, QWidget* parent) : QWidget(parent), d(new Private)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Vertical, this);
    layout->addWidget(split);
    d->master = new DataGrid(name + QStringLiteral("DBTableView1"), split);
    d->detail = new DataGrid(name + QStringLiteral("DBTableView2"), split);
    split->addWidget(d->master);
    split->addWidget(d->detail);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    d->shown = new DataSet(name + QStringLiteral("Details"), this);
    // Runs per detail row and reads the key at that moment, so the key must be up to date before
    // the clone is opened or refreshed. An empty key lets no row through, and a missing detail
    // field rejects them too.
    d->shown->setOnFilterRecord([this](DataSet& rows) {
        if (d->key.isEmpty())
            return false;
        for (int i = 0; i < d->links.size(); ++i) {
            const Field f = rows.findField(d->links.at(i).detailField);
            if (!f.isValid() || f.asString().trimmed() != d->key.at(i))
                return false;
        }
        return true;
    });
    d->detail->setDataSet(d->shown);
}

MasterDetailGrid::~MasterDetailGrid()
{
    // The handlers use d, and the QObject base would drop the connections only after this class's
    // members are gone.
    for (const QMetaObject::Connection& c : std::as_const(d->watched))
        disconnect(c);
    d->detail->setDataSet(nullptr);
}

DataGrid* MasterDetailGrid::master() const { return d->master; }
DataGrid* MasterDetailGrid::detail() const { return d->detail; }
DataSet* MasterDetailGrid::masterDataSet() const { return d->masterSet; }
DataSet* MasterDetailGrid::detailDataSet() const { return d->detailSet; }
DataSet* MasterDetailGrid::shownDetails() const { return d->shown; }

void MasterDetailGrid::setDataSets(DataSet* master, DataSet* detail)
{
    // Connections from an earlier call go first, or repeated calls would stack up handlers and old
    // sets would still trigger refreshes.
    for (const QMetaObject::Connection& c : std::as_const(d->watched))
        disconnect(c);
    d->watched.clear();
    d->masterSet = master;
    d->detailSet = detail;
    d->master->setDataSet(master);
    if (master) {
        d->watched << connect(master, &DataSet::currentChanged, this, [this] { refreshDetails(); })
                   << connect(master, &DataSet::dataSetChanged, this, [this] { refreshDetails(); })
                   << connect(master, &QObject::destroyed, this, [this] { setDataSets(nullptr, d->detailSet); });
    }
    if (detail) {
        // new detail rows: the lower grid's cursor goes over them
        d->watched << connect(detail, &DataSet::dataSetChanged, this, [this] {
            // While both cursors share one record set there is nothing to clone again; only a
            // closed or replaced one needs the refresh.
            if (!d->detailSet->isActive() || d->detailSet->recordSet() != d->shown->recordSet())
                refreshDetails();
        }) << connect(detail, &QObject::destroyed, this, [this] { setDataSets(d->masterSet, nullptr); });
    }
    refreshDetails();
}

void MasterDetailGrid::setLinks(const QVector<GridLink>& links)
{
    d->links = links;
    refreshDetails();
}

void MasterDetailGrid::refreshDetails()
{
    const bool masterRow = d->masterSet && d->masterSet->isActive() && d->masterSet->recNo() >= 0;
    // Set before the clone is touched, since its filter reads the key.
    d->key = masterRow ? d->masterKey(d->masterSet->recNo()) : QStringList();
    if (!d->detailSet || !d->detailSet->isActive()) {
        d->shown->close();
        return;
    }
    // Cloning happens only when the detail set has another record set or the clone is closed, and
    // the columns are then refreshed too. A mere move in the master changes just the key, for
    // which refresh() is enough.
    if (!d->shown->isActive() || d->shown->recordSet() != d->detailSet->recordSet()) {
        d->shown->cloneCursor(*d->detailSet);
        d->shown->setFiltered(true);
        d->detail->refreshColumns();
        return;
    }
    d->shown->refresh();
}

// Searches the detail set directly instead of the filtered clone, so it works for any master row
// without moving a cursor. The numbers returned are rows of the detail set. A row out of range or
// a missing detail field gives an empty list.
QVector<int> MasterDetailGrid::childRows(int masterRow) const
{
    QVector<int> rows;
    if (!d->masterSet || !d->detailSet || !d->detailSet->isActive() || masterRow < 0
        || masterRow >= d->masterSet->recordCount())
        return rows;
    const QStringList key = d->masterKey(masterRow);
    QVector<int> fields;
    for (const GridLink& l : std::as_const(d->links)) {
        const Field f = d->detailSet->findField(l.detailField);
        if (!f.isValid())
            return rows;
        fields << f.index();
    }
    for (int r = 0, n = d->detailSet->recordCount(); r < n; ++r) {
        bool same = true;
        for (int i = 0; same && i < fields.size(); ++i)
            same = d->detailSet->valueAt(r, fields.at(i)).toString().trimmed() == key.at(i);
        if (same)
            rows << r;
    }
    return rows;
}

} // namespace kv
