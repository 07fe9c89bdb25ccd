/*
 * Keeps hash chains over the key columns of a record set. hashRow turns a row into a key hash,
 * m_heads maps that hash to the first row of its chain, and m_next leads from row to row until -1.
 * build links the rows, updateRow relinks one row after an append or a value change, and
 * invalidate empties the index, after which updateRow does nothing until the next build.
 */
#include <cstring>
#include <functional>
#include <string_view>

#include "KeyIndex_p.h"
#include "TextKey_p.h"

namespace kv {

KeyIndex::KeyIndex(std::vector<int> columns) : m_columns(std::move(columns)) {}

// The columns are mixed in the order given, so a search has to list its columns in the index's
// order to reach the same chain.
std::size_t KeyIndex::hashRow(const RecordSet& rs, int row, const std::vector<int>& columns)
{
    std::size_t h = 0x84222325u;
    for (int c : columns) {
        std::size_t v = 0;
        if (rs.isNull(row, c)) {
            v = 0x9E3779B97F4A7C15ull;
        } else {
            switch (rs.column(c).type) {
            case FieldType::String:
            case FieldType::WideString:
            case FieldType::Memo: v = hashText(rs.utf8At(row, c)); break;
            case FieldType::Blob: v = std::hash<std::string_view>()(rs.utf8At(row, c)); break;
            case FieldType::Float: {
                double d = rs.doubleAt(row, c);
                if (d == 0)
                    d = 0; // -0 and 0 are one key
                std::uint64_t bits = 0;
                std::memcpy(&bits, &d, sizeof bits);
                v = std::hash<std::uint64_t>()(bits);
                break;
            }
            default: v = std::hash<qint64>()(rs.int64At(row, c)); break;
            }
        }
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    return h;
}

void KeyIndex::build(const RecordSet& rs)
{
    const int n = rs.rowCount();
    m_heads.clear();
    m_heads.reserve(std::size_t(n));
    m_next.assign(std::size_t(n), -1);
    m_hashes.assign(std::size_t(n), 0);
    m_linked.assign(std::size_t(n), 0);
    // Linked from the last row down, so each chain runs in physical order.
    for (int r = n - 1; r >= 0; --r)
        link(r, hashRow(rs, r, m_columns));
    m_built = true;
}

void KeyIndex::invalidate()
{
    m_built = false;
    m_unindexedSearches = 0;
    m_heads.clear();
    m_next.clear();
    m_hashes.clear();
    m_linked.clear();
}

// The row becomes the head of its chain and the former head its successor. The arrays must already
// reach the row, and it must not be linked yet.
void KeyIndex::link(int row, std::size_t hash)
{
    const auto r = std::size_t(row);
    m_hashes[r] = hash;
    auto [it, inserted] = m_heads.try_emplace(hash, row);
    m_next[r] = inserted ? -1 : it->second;
    if (!inserted)
        it->second = row;
    m_linked[r] = 1;
}

void KeyIndex::unlink(int row)
{
    const auto r = std::size_t(row);
    if (!m_linked[r])
        return;
    const auto it = m_heads.find(m_hashes[r]);
    if (it != m_heads.end()) {
        if (it->second == row) {
            if (m_next[r] < 0)
                m_heads.erase(it);
            else
                it->second = m_next[r];
        } else {
            // In a chain 2, 5, 9, unlinking 5 sets m_next[2] to 9.
            for (int p = it->second; p >= 0; p = m_next[std::size_t(p)]) {
                if (m_next[std::size_t(p)] == row) {
                    m_next[std::size_t(p)] = m_next[r];
                    break;
                }
            }
        }
    }
    m_next[r] = -1;
    m_linked[r] = 0;
}

void KeyIndex::updateRow(const RecordSet& rs, int row)
{
    if (!m_built)
        return;
    const auto r = std::size_t(row);
    if (r >= m_next.size()) {
        m_next.resize(r + 1, -1);
        m_hashes.resize(r + 1, 0);
        m_linked.resize(r + 1, 0);
    } else {
        // The row's values have already changed, so its old chain is found through the hash kept
        // in m_hashes, not by hashing again.
        unlink(row);
    }
    link(row, hashRow(rs, row, m_columns));
}

} // namespace kv
