// The view of a cube: records grouped into row and column leaves by interned ids, summed into flat
// arrays indexed by row leaf x column leaf, then sorted and widened by subtotals and grand totals.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "CubeFormula_p.h"
#include "Cube_p.h"

namespace kv {

namespace {

// Also marks a slot in group() that has no leaf yet and a cellOf entry to skip, so no real leaf or
// cell index may reach this value; kMaxCells keeps cell indexes far below it.
constexpr uint32_t kOut = std::numeric_limits<uint32_t>::max(); // a record the filters drop
// Leaf matrices beyond this are not computed (the view would be unreadable anyway).
constexpr size_t kMaxCells = size_t(1) << 25;

const QString kSubtotal = QStringLiteral(" 合计");
const QString kGrandTotal = QStringLiteral("总计");

// One area's grouping of the records.
struct Dim {
    // fields, cols and rank run in parallel, one entry per level, outermost level first.
    std::vector<CubeField*> fields;
    std::vector<const FedColumn*> cols;       // ids per level
    std::vector<std::vector<int>> rank;       // per level: item rank by id
    std::vector<uint32_t> leafOf;             // per record
    std::vector<std::vector<int32_t>> tuples; // per leaf: id per level
    std::vector<int> order;                   // sorted position -> leaf
    // The first and last of each line are positions in order, not leaf numbers.
    std::vector<ViewLine> lines;
};

// Inverts the sorted id list so that two items compare by two array reads. Texts "10", "b", "2"
// sort as ids 2, 0, 1, which gives the ranks 1, 2, 0.
std::vector<int> itemRanks(const FedColumn& col)
{
    const std::vector<int> ids = cubeItemOrder(col.texts);
    std::vector<int> rank(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        rank[ids[i]] = int(i);
    return rank;
}

// Numbers the leaves in the order their first kept record appears, so only combinations that occur
// in the records get a leaf. An empty keep means that nothing is filtered.
void group(Dim& dim, const std::vector<char>& keep, qsizetype records)
{
    dim.leafOf.assign(size_t(records), 0);
    for (qsizetype r = 0; r < records; ++r)
        if (!keep.empty() && !keep[r])
            dim.leafOf[r] = kOut;
    // Without fields all kept records share leaf 0, whose tuple is empty. If no record is kept
    // there is no leaf at all, which computeCubeView takes as an empty view.
    if (dim.cols.empty()) {
        if (std::find(dim.leafOf.begin(), dim.leafOf.end(), 0u) != dim.leafOf.end())
            dim.tuples.push_back({});
        return;
    }
    // level by level: the leaves so far x the ids of the next level, made dense again
    std::vector<std::vector<int32_t>> tuples(1);
    for (const FedColumn* col : dim.cols) {
        // An id is below width, so leaf * width + id is different for each pair: with width 10,
        // leaf 2 and id 3 give 23. The minimum of 1 keeps the span above zero for a column without
        // texts.
        const uint64_t width = std::max<size_t>(col->texts.size(), 1);
        const uint64_t span = tuples.size() * width;
        std::vector<std::vector<int32_t>> next;
        const int32_t* ids = col->ids.data();
        // The first record of a pair opens a new leaf by extending the old leaf's tuple; later
        // ones find the number in slot. leaf refers to the record's entry in leafOf, so it may be
        // overwritten only after tuples[leaf] has been read.
        auto place = [&](uint32_t& leaf, uint32_t& slot, qsizetype r) {
            if (slot == kOut) {
                slot = uint32_t(next.size());
                std::vector<int32_t> t = tuples[leaf];
                t.push_back(ids[r]);
                next.push_back(std::move(t));
            }
            leaf = slot;
        };
        // Up to 4,194,304 pairs a plain table of at most 16 MiB does the lookup; beyond that a
        // hash map holds only the pairs met. Both number the leaves alike, since records are
        // visited in the same order.
        if (span <= (uint64_t(1) << 22)) {
            std::vector<uint32_t> dense(span, kOut);
            for (qsizetype r = 0; r < records; ++r) {
                uint32_t& leaf = dim.leafOf[r];
                if (leaf != kOut)
                    place(leaf, dense[leaf * width + uint64_t(ids[r])], r);
            }
        } else {
            std::unordered_map<uint64_t, uint32_t> sparse;
            for (qsizetype r = 0; r < records; ++r) {
                uint32_t& leaf = dim.leafOf[r];
                if (leaf != kOut)
                    place(leaf, sparse.try_emplace(leaf * width + uint64_t(ids[r]), kOut).first->second, r);
            }
        }
        tuples = std::move(next);
    }
    dim.tuples = std::move(tuples);
}

// How a data field's cell value comes from the summed arrays.
struct DataRule {
    CubeField* field = nullptr;
    // Stays -1 for a calculated field, which reads nameSum and nameCount instead.
    int sum = -1;  // array of sums
    int count = 0; // array of counts
    CubeFormula formula;
    // Runs parallel to formula.names(), the order in which evaluate() is given the values.
    std::vector<int> nameSum; // per formula name: its sum array, -1 unknown
    std::vector<int> nameCount;
};

// The arrays summed per cell: 0 counts the records, then each input's sums and, where it has
// empty values, its own counts.
struct Sums {
    int arrays = 1;
    std::vector<const double*> values; // per input
    std::vector<int> sumArray;
    std::vector<int> countArray;
    std::vector<bool> nulls;
    std::vector<FedColumn*> inputOf; // to find an input again
};

// Registers a column once however many rules use it, so its numbers are summed once. A first
// column without empty values gets sum array 1 and count array 0; a second with empty values gets
// 2 and 3, and arrays ends at 4.
int inputFor(Sums& sums, FedColumn* col)
{
    for (size_t i = 0; i < sums.inputOf.size(); ++i)
        if (sums.inputOf[i] == col)
            return int(i);
    bool nulls = false;
    const std::vector<double>& numbers = col->asNumbers(&nulls);
    sums.inputOf.push_back(col);
    // Only the pointer is kept, so the column's numbers must stay in place until computeCubeView
    // has summed them.
    sums.values.push_back(numbers.data());
    sums.nulls.push_back(nulls);
    sums.sumArray.push_back(sums.arrays++);
    sums.countArray.push_back(nulls ? sums.arrays++ : 0);
    return int(sums.inputOf.size()) - 1;
}

// A match on any field's name wins over a match on a source, even if the source belongs to an
// earlier field. Null means the formula names an unknown column.
FedColumn* columnByName(const CubeInput& in, const QString& name)
{
    for (size_t i = 0; i < in.fields.size(); ++i)
        if (in.fields[i]->name().compare(name, Qt::CaseInsensitive) == 0)
            return in.columns[i];
    for (size_t i = 0; i < in.fields.size(); ++i)
        if (in.fields[i]->source().compare(name, Qt::CaseInsensitive) == 0)
            return in.columns[i];
    return nullptr;
}

// prepareDim and computeCubeView use the result without a null test, so every field placed in an
// area must also be in in.fields.
FedColumn* columnOf(const CubeInput& in, const CubeField* f)
{
    for (size_t i = 0; i < in.fields.size(); ++i)
        if (in.fields[i] == f)
            return in.columns[i];
    return nullptr;
}

// get(array) gives an array's value for the cell at hand
template <typename Get>
double valueOf(const DataRule& rule, const Get& get)
{
    // Array 0 counts the records, so a cell that no record falls into is empty rather than 0.
    if (get(0) == 0)
        return kNone;
    const CubeField* f = rule.field;
    if (f->summaryKind() == CubeSummary::Calculated) {
        // A name that is unknown or has no values here goes into the formula as kNone, not as 0.
        std::vector<double> values(rule.nameSum.size());
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = rule.nameSum[i] < 0 || get(rule.nameCount[i]) == 0 ? kNone : get(rule.nameSum[i]);
        return rule.formula.evaluate(values);
    }
    // For the values 5, empty and 7 the count is 2 and the sum 12. Every kind other than
    // Calculated and Count yields the sum.
    const double n = get(rule.count);
    if (n == 0)
        return kNone;
    return f->summaryKind() == CubeSummary::Count ? n : get(rule.sum);
}

// totals[a][leaf]: an area's leaf totals, over the other area
void sortLeaves(Dim& dim, const std::vector<DataRule>& rules, const std::vector<std::vector<double>>& totals)
{
    const size_t leaves = dim.tuples.size();
    const size_t levels = dim.fields.size();
    dim.order.resize(leaves);
    std::iota(dim.order.begin(), dim.order.end(), 0);
    auto byItems = [&](int a, int b) {
        for (size_t j = 0; j < levels; ++j) {
            const int ra = dim.rank[j][dim.tuples[a][j]];
            const int rb = dim.rank[j][dim.tuples[b][j]];
            if (ra != rb)
                return ra < rb;
        }
        return false;
    };
    // Brings leaves with the same leading items next to each other; the scan for groups below
    // finds each group as one run and depends on this.
    std::sort(dim.order.begin(), dim.order.end(), byItems);
    // per level sorted by data: the total of each leaf's group at that level
    std::vector<std::vector<double>> key(levels);
    for (size_t j = 0; j < levels; ++j) {
        const CubeField* f = dim.fields[j];
        const int ref = f->sortReference();
        // A level sorted by items, or one whose reference is no valid rule index, keeps an empty
        // key and is compared by item rank alone.
        if (f->sortMode() == CubeSort::ByItems || ref < 0 || ref >= int(rules.size()))
            continue;
        key[j].assign(leaves, kNone);
        size_t start = 0;
        // Runs one step past the last leaf so that the final group is closed too.
        for (size_t i = 1; i <= leaves; ++i) {
            bool same = i < leaves;
            for (size_t l = 0; same && l <= j; ++l)
                same = dim.tuples[dim.order[i]][l] == dim.tuples[dim.order[start]][l];
            if (same)
                continue;
            // The arrays are added up before valueOf is applied, so a calculated field sorts by
            // the formula over the group's sums, not by a sum of the leaves' results.
            std::vector<double> groupSums(totals.size(), 0.0);
            for (size_t p = start; p < i; ++p)
                for (size_t a = 0; a < totals.size(); ++a)
                    groupSums[a] += totals[a][dim.order[p]];
            const double v = valueOf(rules[ref], [&](int a) { return groupSums[a]; });
            for (size_t p = start; p < i; ++p)
                key[j][dim.order[p]] = v;
            start = i;
        }
    }
    // An outer level decides before an inner one. Groups with equal totals fall back to the item
    // rank, which keeps the leaves of two tied groups from mixing; buildLines needs each group in
    // one run.
    std::stable_sort(dim.order.begin(), dim.order.end(), [&](int a, int b) {
        for (size_t j = 0; j < levels; ++j) {
            const CubeField* f = dim.fields[j];
            if (!key[j].empty()) {
                const double ka = key[j][a];
                const double kb = key[j][b];
                if (ka != kb && !(std::isnan(ka) && std::isnan(kb))) {
                    // The sort direction is not consulted here, so empty totals come last in
                    // descending order as well.
                    if (std::isnan(ka) || std::isnan(kb))
                        return std::isnan(kb); // empty totals last
                    return f->sortMode() == CubeSort::ByDataDescending ? ka > kb : ka < kb;
                }
            }
            const int ra = dim.rank[j][dim.tuples[a][j]];
            const int rb = dim.rank[j][dim.tuples[b][j]];
            if (ra != rb)
                return f->sortOrder() == 1 ? ra > rb : ra < rb;
        }
        return false;
    });
}

// Turns the sorted leaves into view lines, each covering a range of positions. The leaves A/x,
// A/y, B/x give lines over 0-0, 1-1, the subtotal of A over 0-1, then 2-2, the subtotal of B over
// 2-2 and the grand total over 0-2.
void buildLines(Dim& dim)
{
    const int leaves = int(dim.order.size());
    const int levels = int(dim.fields.size());
    if (leaves == 0)
        return;
    // Without fields there is just the one leaf, so a single line without headings stands for
    // everything and no grand total is added.
    if (levels == 0) {
        dim.lines.push_back({0, {}, 0, 0});
        return;
    }
    auto text = [&](int leaf, int level) { return dim.cols[level]->texts[dim.tuples[leaf][level]]; };
    std::vector<int> groupStart(levels, 0);
    for (int i = 0; i < leaves; ++i) {
        const int leaf = dim.order[i];
        ViewLine line{levels, {}, i, i};
        for (int j = 0; j < levels; ++j)
            line.headings.append(text(leaf, j));
        dim.lines.push_back(line);
        // the groups that end here, innermost first (the last level has no subtotals)
        for (int j = levels - 2; j >= 0; --j) {
            // A group at level j ends at the last leaf or where the next leaf differs in any level
            // from 0 to j, so a change further out closes the inner groups too.
            bool ends = i + 1 == leaves;
            for (int l = 0; !ends && l <= j; ++l)
                ends = dim.tuples[dim.order[i + 1]][l] != dim.tuples[leaf][l];
            if (!ends)
                continue;
            if (dim.fields[j]->summaryKind() != CubeSummary::NoSubtotals) {
                ViewLine sub{j + 1, {}, groupStart[j], i};
                for (int l = 0; l < j; ++l)
                    sub.headings.append(text(leaf, l));
                sub.headings.append(text(leaf, j) + kSubtotal);
                dim.lines.push_back(sub);
            }
            // Moves on even when the field shows no subtotals, so the start always belongs to the
            // current group.
            groupStart[j] = i + 1;
        }
    }
    dim.lines.push_back({1, {kGrandTotal}, 0, leaves - 1});
}

// Keeps the address of each id column, so the columns must outlive the Dim.
void prepareDim(Dim& dim, const std::vector<CubeField*>& fields, const CubeInput& in)
{
    dim.fields = fields;
    for (CubeField* f : fields) {
        const FedColumn& ids = columnOf(in, f)->asIds();
        dim.cols.push_back(&ids);
        dim.rank.push_back(itemRanks(ids));
    }
}

} // namespace

// Numbers come before other texts and compare by value, so "2" precedes "10" and both precede "a".
// Equal numbers spelled differently, such as "1" and "1.0", are ordered by their text.
bool cubeItemLess(const QString& a, const QString& b)
{
    bool okA = false;
    bool okB = false;
    const double na = a.toDouble(&okA);
    const double nb = b.toDouble(&okB);
    if (okA && okB && na != nb)
        return na < nb;
    if (okA != okB)
        return okA;
    return a < b;
}

// Returns the ids in sorted order, an id being the index into texts. The comparison must stay in
// step with cubeItemLess.
std::vector<int> cubeItemOrder(const std::vector<QString>& texts)
{
    struct Key {
        bool number = false;
        double value = 0;
    };
    std::vector<Key> keys(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        keys[i].value = texts[i].toDouble(&keys[i].number);
    std::vector<int> ids(texts.size());
    std::iota(ids.begin(), ids.end(), 0);
    // cubeItemLess with each text's number read once
    std::sort(ids.begin(), ids.end(), [&](int a, int b) {
        const Key& ka = keys[size_t(a)];
        const Key& kb = keys[size_t(b)];
        if (ka.number && kb.number && ka.value != kb.value)
            return ka.value < kb.value;
        if (ka.number != kb.number)
            return ka.number;
        return texts[size_t(a)] < texts[size_t(b)];
    });
    return ids;
}

CubeViewData computeCubeView(const CubeInput& in)
{
    CubeViewData view;
    const auto& rowFields = in.areas[int(CubeOrientation::Row)];
    const auto& colFields = in.areas[int(CubeOrientation::Column)];
    const auto& dataFields = in.areas[int(CubeOrientation::Data)];
    view.rowLevels = int(rowFields.size());
    view.columnFieldCount = int(colFields.size());

    // the data fields' rules, and which numbers they sum
    Sums sums;
    // Indexed like dataFields, hidden ones included, because a field's sortReference counts in
    // this list.
    std::vector<DataRule> rules(dataFields.size());
    for (size_t i = 0; i < dataFields.size(); ++i) {
        DataRule& rule = rules[i];
        rule.field = dataFields[i];
        if (rule.field->summaryKind() == CubeSummary::Calculated) {
            rule.formula.parse(rule.field->source());
            for (const QString& name : rule.formula.names()) {
                FedColumn* col = columnByName(in, name);
                const int k = col ? inputFor(sums, col) : -1;
                rule.nameSum.push_back(k < 0 ? -1 : sums.sumArray[k]);
                rule.nameCount.push_back(k < 0 ? 0 : sums.countArray[k]);
            }
        } else {
            const int k = inputFor(sums, columnOf(in, rule.field));
            rule.sum = sums.sumArray[k];
            rule.count = sums.countArray[k];
        }
        // An invisible data field still has its arrays summed, so rows and columns can be sorted
        // by it; it just gets no column in the view.
        if (rule.field->isVisible()) {
            view.dataIndex.push_back(int(i));
            view.dataCaptions.append(rule.field->caption());
            view.dataFormats.append(rule.field->numberFormat());
        }
    }
    const int visibleData = int(view.dataIndex.size());
    view.dataPerGroup = std::max(1, visibleData);
    // With no visible data field each group keeps one column, and the -1 leaves its cells at
    // kNone.
    if (view.dataIndex.empty())
        view.dataIndex.push_back(-1);
    // Several visible data fields need one more heading level below the column fields: 2 column
    // fields with 3 data fields give 3 levels. Without column fields it stays at 1.
    view.columnLevels = std::max(1, view.columnFieldCount + (visibleData > 1 && view.columnFieldCount > 0 ? 1 : 0));

    // filters of the row, column and page fields
    std::vector<char> keep;
    // keep stays empty until a field with hidden items turns up. After that a record must pass the
    // filter of every such field.
    for (CubeOrientation o : {CubeOrientation::Row, CubeOrientation::Column, CubeOrientation::Page})
        for (CubeField* f : in.areas[int(o)]) {
            if (f->hiddenItems().isEmpty())
                continue;
            const FedColumn& ids = columnOf(in, f)->asIds();
            // Visibility is looked up once per item, so the loop over the records needs only an
            // array read.
            std::vector<char> hidden(ids.texts.size(), 0);
            for (size_t i = 0; i < ids.texts.size(); ++i)
                hidden[i] = !f->isItemVisible(ids.texts[i]);
            if (keep.empty())
                keep.assign(size_t(in.records), 1);
            for (qsizetype r = 0; r < in.records; ++r)
                keep[r] = keep[r] && !hidden[ids.ids[r]];
        }

    Dim rows;
    Dim cols;
    prepareDim(rows, rowFields, in);
    prepareDim(cols, colFields, in);
    group(rows, keep, in.records);
    group(cols, keep, in.records);
    const size_t nRL = rows.tuples.size();
    const size_t nCL = cols.tuples.size();
    // The captions, formats and level counts are already set, but rows, columnGroups and cells
    // stay untouched. 10,000 x 4,000 leaves, for instance, exceed the limit of 33,554,432 cells.
    if (nRL == 0 || nCL == 0 || nRL * nCL > kMaxCells)
        return view;

    // sum the records into leaf x leaf arrays
    const size_t cells = nRL * nCL;
    std::vector<uint32_t> cellOf(size_t(in.records));
    for (qsizetype r = 0; r < in.records; ++r) {
        const uint32_t a = rows.leafOf[r];
        // Both areas were grouped with the same keep, so testing the row leaf covers the column
        // leaf as well. With 4 column leaves, row leaf 2 and column leaf 3 share cell 11.
        cellOf[r] = a == kOut ? kOut : uint32_t(a * nCL + cols.leafOf[r]);
    }
    std::vector<std::vector<double>> leaf(sums.arrays, std::vector<double>(cells, 0.0));
    {
        double* n = leaf[0].data();
        for (uint32_t c : cellOf)
            if (c != kOut)
                n[c] += 1;
    }
    for (size_t k = 0; k < sums.values.size(); ++k) {
        double* s = leaf[sums.sumArray[k]].data();
        const double* v = sums.values[k];
        if (!sums.nulls[k]) {
            for (qsizetype r = 0; r < in.records; ++r)
                if (cellOf[r] != kOut)
                    s[cellOf[r]] += v[r];
            continue;
        }
        // Empty values are NaN here; adding one would turn the whole cell's sum into NaN, so they
        // are left out of both sum and count.
        double* n = leaf[sums.countArray[k]].data();
        for (qsizetype r = 0; r < in.records; ++r)
            if (cellOf[r] != kOut && !std::isnan(v[r])) {
                s[cellOf[r]] += v[r];
                n[cellOf[r]] += 1;
            }
    }

    // leaf totals over the other area, for sorting by data
    std::vector<std::vector<double>> rowTotals(sums.arrays, std::vector<double>(nRL, 0.0));
    std::vector<std::vector<double>> colTotals(sums.arrays, std::vector<double>(nCL, 0.0));
    for (int a = 0; a < sums.arrays; ++a)
        for (size_t rl = 0; rl < nRL; ++rl)
            for (size_t cl = 0; cl < nCL; ++cl) {
                const double v = leaf[a][rl * nCL + cl];
                rowTotals[a][rl] += v;
                colTotals[a][cl] += v;
            }
    sortLeaves(rows, rules, rowTotals);
    sortLeaves(cols, rules, colTotals);
    buildLines(rows);
    buildLines(cols);

    // widen: view rows x column leaves, then view rows x column groups
    const size_t nVR = rows.lines.size();
    const size_t nG = cols.lines.size();
    // Summing rows first and columns second lets all column groups of a view row reuse its row
    // sums instead of going back to the leaves.
    std::vector<std::vector<double>> byRow(sums.arrays, std::vector<double>(nVR * nCL, 0.0));
    std::vector<std::vector<double>> byCell(sums.arrays, std::vector<double>(nVR * nG, 0.0));
    for (int a = 0; a < sums.arrays; ++a) {
        for (size_t vr = 0; vr < nVR; ++vr) {
            double* out = &byRow[a][vr * nCL];
            // The positions of a line go through order to reach the leaf numbers by which the
            // arrays are indexed.
            for (int i = rows.lines[vr].first; i <= rows.lines[vr].last; ++i) {
                const double* in = &leaf[a][size_t(rows.order[i]) * nCL];
                for (size_t cl = 0; cl < nCL; ++cl)
                    out[cl] += in[cl];
            }
            for (size_t g = 0; g < nG; ++g) {
                double s = 0;
                for (int i = cols.lines[g].first; i <= cols.lines[g].last; ++i)
                    s += out[cols.order[i]];
                byCell[a][vr * nG + g] = s;
            }
        }
    }
    view.rows = std::move(rows.lines);
    view.columnGroups = std::move(cols.lines);
    const size_t nColumns = size_t(view.columns());
    view.cells.assign(nVR * nColumns, kNone);
    for (size_t vr = 0; vr < nVR; ++vr)
        for (size_t g = 0; g < nG; ++g)
            for (int d = 0; d < view.dataPerGroup; ++d) {
                const int rule = view.dataIndex[d];
                if (rule < 0)
                    continue;
                const size_t at = vr * nG + g;
                // Rules are applied after widening, so totals of a calculated field come from
                // summed inputs: for a/b with 1/2 and 3/2 the total is 4/4 = 1, not 0.5 + 1.5 = 2.
                view.cells[vr * nColumns + g * view.dataPerGroup + d] =
                    valueOf(rules[rule], [&](int a) { return byCell[a][at]; });
            }
    return view;
}

} // namespace kv
