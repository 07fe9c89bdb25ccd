/*
 * Collects fed rows in one column per field and answers heading and cell queries from a view
 * computed out of them on demand. Field setters report to fieldChanged, which drops the slot
 * mapping on a layout change and, under auto refresh, the view; the queries call ensureView, which
 * recomputes only a dropped view. With auto refresh off, queries keep answering from the old view
 * until recalculate, refresh or switching it on. The fields, columns and slotOf lists run in
 * parallel by field index, while the areas hold each orientation's own order.
 */
#include "kv/olap/Cube.h"

#include <algorithm>
#include <cmath>

#include <QDateTime>

#include "kv/data/DisplayFormat.h"

#include "Cube_p.h"

namespace kv {

namespace {

bool isDataArea(CubeOrientation o) { return o == CubeOrientation::Data; }

int defaultSummary(CubeOrientation o) { return isDataArea(o) ? CubeSummary::Sum : CubeSummary::Subtotals; }

// A value cast from outside 0 to 4, such as 7, becomes Hidden, so addField and setOrientation
// store nothing out of range.
CubeOrientation checkedOrientation(CubeOrientation o)
{
    const int v = int(o);
    return v >= 0 && v <= 4 ? o : CubeOrientation::Hidden;
}

// Gives kNone, which the columns test for with isnan, for null and for text that is no number.
// Text is trimmed and read with a decimal point: " 12.5 " gives 12.5, "1,234" gives kNone.
double numberOf(const QVariant& v)
{
    if (v.isNull())
        return kNone;
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return v.toDouble();
    default: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : kNone;
    }
    }
}

} // namespace

// ---- fed columns

int32_t FedColumn::intern(const QString& text)
{
    // An id is the text's position in texts, given in order of first appearance: interning B, A, B
    // returns 0, 1, 0.
    auto it = index.constFind(text);
    if (it != index.constEnd())
        return *it;
    const auto id = int32_t(texts.size());
    texts.push_back(text);
    index.insert(text, id);
    return id;
}

void FedColumn::appendValue(const QVariant& value)
{
    // Null is stored as empty text, so null and an empty string become the same item.
    if (value.isNull()) {
        appendText(QString());
        return;
    }
    if (value.metaType().id() != QMetaType::QDateTime) {
        appendText(value.toString());
        return;
    }
    const QDateTime at = value.toDateTime();
    // Times with another zone or offset are formatted each time, because the key below could not
    // tell their offsets apart.
    if (!at.isValid() || (at.timeSpec() != Qt::LocalTime && at.timeSpec() != Qt::UTC)) {
        appendText(value.toString());
        return;
    }
    // keyed by the wall-clock fields and whether the value is in UTC: no zone arithmetic needed
    const qint64 key = ((at.date().toJulianDay() * 86'400'000 + at.time().msecsSinceStartOfDay()) << 1)
                       | (at.timeSpec() == Qt::UTC ? 1 : 0);
    // Only the first appearance of a date and time is formatted. The key's lowest bit is the UTC
    // flag, so 10:00 local and 10:00 UTC on one day stay apart.
    auto it = dateTimes.constFind(key);
    if (it == dateTimes.constEnd())
        it = dateTimes.insert(key, intern(value.toString()));
    ids.push_back(*it);
}

void FedColumn::appendNumber(double v)
{
    // Noted while feeding, so asNumbers can report it without a scan.
    if (std::isnan(v))
        hasNulls = true;
    numbers.push_back(v);
}

void FedColumn::appendNull()
{
    if (kind == Kind::Numbers)
        appendNumber(kNone);
    else
        appendText(QString());
}

// Serves a field that moved out of the data area after its rows were fed. The converted copy is
// kept while its length matches; values are only appended, so equal length means it is current.
const FedColumn& FedColumn::asIds()
{
    if (kind == Kind::Ids)
        return *this;
    if (!idsFromNumbers || idsFromNumbers->ids.size() != numbers.size()) {
        idsFromNumbers = std::make_unique<FedColumn>();
        idsFromNumbers->ids.reserve(numbers.size());
        // Fifteen significant digits let 0.1 + 0.2 and 0.3 fall into one item. NaN becomes the
        // empty text.
        for (double v : numbers)
            idsFromNumbers->appendText(std::isnan(v) ? QString() : QString::number(v, 'g', 15));
    }
    return *idsFromNumbers;
}

const std::vector<double>& FedColumn::asNumbers(bool* nulls)
{
    if (kind == Kind::Numbers) {
        *nulls = hasNulls;
        return numbers;
    }
    // Each distinct text is parsed once and the rows look it up by id: texts "5" and "x" with ids
    // 0, 1, 0 give 5, NaN, 5 and report nulls.
    if (numbersFromIds.size() != ids.size()) {
        std::vector<double> byId(texts.size());
        numbersFromIdsNulls = false;
        for (size_t i = 0; i < texts.size(); ++i)
            byId[i] = numberOf(texts[i]);
        numbersFromIds.resize(ids.size());
        for (size_t r = 0; r < ids.size(); ++r) {
            numbersFromIds[r] = byId[ids[r]];
            numbersFromIdsNulls = numbersFromIdsNulls || std::isnan(numbersFromIds[r]);
        }
    }
    *nulls = numbersFromIdsNulls;
    return numbersFromIds;
}

// ---- fields

CubeField::CubeField(Cube* cube, const QString& source, const QString& name, CubeOrientation orientation)
    : m_cube(cube), m_name(name), m_source(source), m_caption(name), m_orientation(orientation),
      m_summaryKind(defaultSummary(orientation))
{
}

CubeField::~CubeField() = default;

void CubeField::changed() { m_cube->fieldChanged(false); }

void CubeField::setName(const QString& name)
{
    m_name = name;
    changed();
}

void CubeField::setSource(const QString& source)
{
    m_source = source;
    changed();
}

void CubeField::setCaption(const QString& caption)
{
    m_caption = caption;
    changed();
}

void CubeField::setOrientation(CubeOrientation orientation, int position)
{
    orientation = checkedOrientation(orientation);
    auto& from = m_cube->d->area(m_orientation);
    // The field is listed in the area m_orientation names, which erase relies on. It leaves before
    // the position is applied, so moving A to 1 in A, B, C gives B, A, C.
    from.erase(std::find(from.begin(), from.end(), this));
    // The summary kind is reset only on entering or leaving the data area; a move from row to
    // column keeps it.
    if (isDataArea(orientation) != isDataArea(m_orientation))
        m_summaryKind = defaultSummary(orientation);
    m_orientation = orientation;
    auto& to = m_cube->d->area(orientation);
    // A negative position appends, and one past the end is cut to the end.
    const int at = position < 0 ? int(to.size()) : std::min(position, int(to.size()));
    to.insert(to.begin() + at, this);
    m_cube->fieldChanged(true);
}

int CubeField::position() const
{
    const auto& a = m_cube->d->area(m_orientation);
    return int(std::find(a.begin(), a.end(), this) - a.begin());
}

// Here a negative position means first, where setOrientation would append.
void CubeField::setPosition(int position) { setOrientation(m_orientation, std::max(0, position)); }

void CubeField::setWidth(float width)
{
    m_width = width;
    changed();
}

void CubeField::setVisible(bool visible)
{
    m_visible = visible;
    changed();
}

void CubeField::setNumberFormat(const QString& format)
{
    m_numberFormat = format;
    changed();
}

void CubeField::setSummaryKind(int kind)
{
    m_summaryKind = kind;
    // a calculated field takes no slot in a fed row
    m_cube->fieldChanged(isDataArea(m_orientation));
}

void CubeField::setFormula(bool formula)
{
    m_formula = formula;
    changed();
}

void CubeField::setSortMode(int mode)
{
    m_sortMode = mode;
    changed();
}

void CubeField::setSortReference(int dataField)
{
    m_sortReference = dataField;
    changed();
}

void CubeField::setSortOrder(int order)
{
    m_sortOrder = order;
    changed();
}

QStringList CubeField::items() const
{
    FedColumn& col = *m_cube->d->columns[m_cube->d->indexOf(this)];
    const FedColumn& ids = col.asIds();
    // Marks the ids rows hold, so the ordered pass below lists a text only if some row uses it.
    std::vector<char> seen(ids.texts.size(), 0);
    for (int32_t id : ids.ids)
        seen[id] = 1;
    QStringList out;
    for (int i : cubeItemOrder(ids.texts))
        if (seen[size_t(i)])
            out.append(ids.texts[size_t(i)]);
    return out;
}

void CubeField::setItemVisible(const QString& item, bool visible)
{
    // Only hidden items are kept, by text, so an item can be hidden before any row holds it and a
    // new one starts visible.
    if (visible)
        m_hiddenItems.removeAll(item);
    else if (!m_hiddenItems.contains(item))
        m_hiddenItems.append(item);
    changed();
}

void CubeField::setHiddenItems(const QStringList& items)
{
    m_hiddenItems = items;
    m_hiddenItems.removeDuplicates();
    changed();
}

int CubeFieldList::count() const
{
    // A negative area stands for all fields in the order they were added.
    return m_area < 0 ? int(m_cube->d->fields.size()) : int(m_cube->d->areas[m_area].size());
}

CubeField* CubeFieldList::field(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return m_area < 0 ? m_cube->d->fields[index].get() : m_cube->d->areas[m_area][index];
}

// ---- cube

int Cube::Private::indexOf(const CubeField* f) const
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].get() == f)
            return int(i);
    return -1;
}

void Cube::Private::computeSlots()
{
    // Fed values come in area order, not in the order fields were added: with a data field added
    // first and a row field second, slotOf is 1, 0. Hidden fields and calculated data fields keep
    // -1.
    slotOf.assign(fields.size(), -1);
    int slot = 0;
    for (CubeOrientation o : {CubeOrientation::Row, CubeOrientation::Column, CubeOrientation::Page})
        for (CubeField* f : areas[int(o)])
            slotOf[indexOf(f)] = slot++;
    for (CubeField* f : areas[int(CubeOrientation::Data)])
        if (f->summaryKind() != CubeSummary::Calculated)
            slotOf[indexOf(f)] = slot++;
    slotsValid = true;
}

Cube::Cube(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Cube::~Cube() = default;

CubeField* Cube::addField(const QString& source, const QString& name, CubeOrientation orientation)
{
    orientation = checkedOrientation(orientation);
    d->fields.push_back(std::unique_ptr<CubeField>(new CubeField(this, source, name, orientation)));
    auto col = std::make_unique<FedColumn>();
    col->kind = isDataArea(orientation) ? FedColumn::Kind::Numbers : FedColumn::Kind::Ids;
    // Each column needs one entry per record, so a field added after feeding gets nulls for the
    // earlier rows.
    for (qsizetype r = 0; r < d->records; ++r)
        col->appendNull();
    d->columns.push_back(std::move(col));
    CubeField* f = d->fields.back().get();
    d->area(orientation).push_back(f);
    fieldChanged(true);
    return f;
}

void Cube::clearFields()
{
    // This destroys the fields, ending the pointers addField returned. The areas hold plain
    // pointers to them and must be emptied too.
    d->fields.clear();
    d->columns.clear();
    for (auto& a : d->areas)
        a.clear();
    // Otherwise the next field added would be padded with nulls for rows that are gone.
    d->records = 0;
    fieldChanged(true);
}

CubeField* Cube::fieldByName(const QString& name) const
{
    for (const auto& f : d->fields)
        if (f->name().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

void Cube::setAutoDataRefresh(bool on)
{
    m_autoDataRefresh = on;
    // Changes made while it was off left the view marked valid, so it is dropped now.
    if (on)
        d->viewValid = false;
}

void Cube::fieldChanged(bool layout)
{
    if (layout)
        d->slotsValid = false;
    if (m_autoDataRefresh)
        d->viewValid = false;
    // Raised after the invalidation, so under auto refresh a listener that queries the cube gets a
    // fresh view.
    emit fieldsChanged();
}

void Cube::refresh()
{
    clearRows();
    // The rows must be added before emit returns, so listeners need a direct connection; the view
    // is computed right after.
    if (m_connectType == UnboundConnect)
        emit fetchData();
    recalculate();
}

void Cube::recalculate()
{
    d->viewValid = false;
    ensureView();
}

void Cube::addRow(const QVariantList& values)
{
    if (!d->slotsValid)
        d->computeSlots();
    const auto n = d->fields.size();
    for (size_t i = 0; i < n; ++i) {
        FedColumn& col = *d->columns[i];
        const int slot = d->slotOf[i];
        // Fields without a slot and values missing from a short row still get a null, which keeps
        // the columns equally long. Surplus values are ignored.
        if (slot < 0 || slot >= values.size()) {
            col.appendNull();
            continue;
        }
        const QVariant& v = values[slot];
        // The column's kind decides, not the field's present orientation: a field moved since the
        // last clear keeps filling its old kind, and asIds or asNumbers converts it.
        if (col.kind == FedColumn::Kind::Numbers)
            col.appendNumber(numberOf(v));
        else
            col.appendValue(v);
    }
    ++d->records;
    if (m_autoDataRefresh)
        d->viewValid = false;
}

void Cube::clearRows()
{
    for (size_t i = 0; i < d->fields.size(); ++i) {
        auto col = std::make_unique<FedColumn>();
        // The kind follows the present orientation, so a field moved earlier needs no conversion
        // for the rows fed next.
        col->kind = isDataArea(d->fields[i]->orientation()) ? FedColumn::Kind::Numbers : FedColumn::Kind::Ids;
        d->columns[i] = std::move(col);
    }
    d->records = 0;
    if (m_autoDataRefresh)
        d->viewValid = false;
}

qsizetype Cube::recordCount() const { return d->records; }

void Cube::ensureView()
{
    if (d->viewValid)
        return;
    CubeInput input;
    for (size_t i = 0; i < d->fields.size(); ++i) {
        input.fields.push_back(d->fields[i].get());
        input.columns.push_back(d->columns[i].get());
    }
    input.areas = d->areas;
    input.records = d->records;
    d->view = computeCubeView(input);
    // Set before the signal, so a listener that reads cells does not start another computation and
    // signal from inside this one.
    d->viewValid = true;
    emit viewChanged();
}

int Cube::rowCount()
{
    ensureView();
    return int(d->view.rows.size());
}

int Cube::columnCount()
{
    ensureView();
    return d->view.columns();
}

int Cube::rowLevels()
{
    ensureView();
    return d->view.rowLevels;
}

int Cube::columnLevels()
{
    ensureView();
    return d->view.columnLevels;
}

int Cube::rowHeadingDepth(int row)
{
    ensureView();
    return row >= 0 && row < int(d->view.rows.size()) ? d->view.rows[row].depth : 0;
}

QString Cube::rowHeading(int row, int level)
{
    ensureView();
    if (row < 0 || row >= int(d->view.rows.size()))
        return {};
    // Levels count from 1, and a level outside the row's headings gives an empty text.
    return d->view.rows[row].headings.value(level - 1);
}

int Cube::colHeadingDepth(int column)
{
    ensureView();
    const CubeViewData& v = d->view;
    if (column < 0 || column >= v.columns() || v.columnFieldCount == 0)
        return 0;
    // A group spans dataPerGroup columns: with 2, column 5 belongs to group 2. Several data
    // captions add one level below the group's own headings.
    return v.columnGroups[column / v.dataPerGroup].depth + (v.dataCaptions.size() > 1 ? 1 : 0);
}

QString Cube::colHeading(int column, int level)
{
    ensureView();
    const CubeViewData& v = d->view;
    if (column < 0 || column >= v.columns())
        return {};
    const ViewLine& group = v.columnGroups[column / v.dataPerGroup];
    if (level >= 1 && level <= group.depth)
        return group.headings.value(level - 1);
    // Data captions take the last level, shown when there are no column fields or several
    // captions. With 3 levels and a group of depth 1, level 1 is the heading, level 2 empty and
    // level 3 the caption.
    const bool captionLevel = v.columnFieldCount == 0 || v.dataCaptions.size() > 1;
    if (captionLevel && level == v.columnLevels)
        return v.dataCaptions.value(column % v.dataPerGroup);
    return {};
}

bool Cube::isCellEmpty(int row, int column)
{
    ensureView();
    const CubeViewData& v = d->view;
    if (row < 0 || row >= int(v.rows.size()) || column < 0 || column >= v.columns())
        return true;
    // Cells lie row by row, so row 2, column 3 of 5 columns is at 13, and NaN marks an empty one.
    // The cast keeps the product from overflowing int in large views.
    return std::isnan(v.cells[size_t(row) * v.columns() + column]);
}

double Cube::cellValue(int row, int column)
{
    // This call also brings the view up to date and checks the range, so the index below is valid.
    // An empty cell gives 0 as well; only isCellEmpty tells it from a real 0.
    if (isCellEmpty(row, column))
        return 0;
    return d->view.cells[size_t(row) * d->view.columns() + column];
}

QString Cube::cellText(int row, int column)
{
    if (isCellEmpty(row, column))
        return {};
    return formatNumber(cellValue(row, column), d->view.dataFormats.value(column % d->view.dataPerGroup));
}

int Cube::columnDataField(int column)
{
    ensureView();
    const CubeViewData& v = d->view;
    if (column < 0 || column >= v.columns())
        return -1;
    // The place within the group picks the entry, so with two per group columns 1 and 3 give the
    // same answer.
    return v.dataIndex[column % v.dataPerGroup];
}

} // namespace kv
