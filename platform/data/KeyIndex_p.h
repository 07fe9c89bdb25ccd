#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "kv/data/RecordSet.h"

namespace kv {

// A hash index over some columns of a record set, for exact lookups. Texts hash as compareText
// compares (case and trailing blanks ignored), so one index serves exact and case-blind searches;
// callers check each candidate. Physical rows: appends and value changes update it, removals
// need a rebuild. One search alone is cheaper as a scan than as a build: the index is built for the
// second search of its keys since it was made or last invalidated.
class KeyIndex {
public:
    explicit KeyIndex(std::vector<int> columns);

    const std::vector<int>& columns() const { return m_columns; }
    bool isBuilt() const { return m_built; }
    // Notes a search without the index; true when the index should be built for it.
    bool wantsBuild() { return ++m_unindexedSearches >= 2; }
    void build(const RecordSet& rs);
    void invalidate();
    void updateRow(const RecordSet& rs, int row); // the row's values changed, or it was appended

    // Visits the rows whose key hash equals hash; stops when visit returns true.
    template <typename Visit>
    void forEachCandidate(std::size_t hash, Visit&& visit) const
    {
        const auto it = m_heads.find(hash);
        if (it == m_heads.end())
            return;
        for (int r = it->second; r >= 0; r = m_next[std::size_t(r)]) {
            if (m_hashes[std::size_t(r)] == hash && visit(r))
                return;
        }
    }

    // The key hash of a row over the given columns (of any record set with the same types).
    static std::size_t hashRow(const RecordSet& rs, int row, const std::vector<int>& columns);

private:
    void link(int row, std::size_t hash);
    void unlink(int row);

    std::vector<int> m_columns;
    std::unordered_map<std::size_t, int> m_heads;
    std::vector<int> m_next;
    std::vector<std::size_t> m_hashes;
    std::vector<char> m_linked;
    bool m_built = false;
    int m_unindexedSearches = 0;
};

} // namespace kv
