/*
 * Finds, deletes and numbers the lines of batch transfer documents. deleteRows walks the cursor
 * through the set and tests each row with rowMatches, while locateRow and nextInStoreNo read
 * values by row index, so searching does not move the cursor.
 */
#include "MusterFreightLines.h"

#include <algorithm>

#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"

namespace musterfreight {

bool rowMatches(kv::DataSet& set, Match match)
{
    // An empty match list fits any row, so deleteRows given one would empty the set.
    return std::all_of(match.begin(), match.end(), [&set](const std::pair<const char*, QString>& m) {
        return set.fieldByName(m.first).asString().trimmed() == m.second.trimmed();
    });
}

int deleteRows(kv::DataSet& set, Match match)
{
    if (!set.isActive())
        return 0;
    set.setFiltered(false);
    set.disableControls();
    const auto resume = qScopeGuard([&set] { set.enableControls(); });
    int deleted = 0;
    // A deletion brings the following row under the cursor, so next is called only for a kept row.
    for (set.first(); !set.eof();)
        if (rowMatches(set, match)) {
            set.deleteRecord();
            ++deleted;
        } else {
            set.next();
        }
    return deleted;
}

bool locateRow(kv::DataSet& set, Match match)
{
    if (!set.isActive())
        return false;
    for (int row = 0; row < set.recordCount(); ++row) {
        bool all = true;
        for (const auto& [field, value] : match)
            all = all && set.valueAt(row, set.fieldByName(field).index()).toString().trimmed() == value.trimmed();
        if (all) {
            set.setRecNo(row);
            return true;
        }
    }
    return false;
}

int nextInStoreNo(kv::DataSet& inStores)
{
    if (!inStores.isActive() || inStores.isEmpty())
        return 101;
    const int column = inStores.fieldByName(u"InstoreXh").index();
    // Gaps are not reused: with 101 and 103 present the result is 104.
    int highest = 100;
    for (int row = 0; row < inStores.recordCount(); ++row)
        highest = std::max(highest, inStores.valueAt(row, column).toInt());
    return highest + 1;
}

bool refuse(QLineEdit* box, const QString& text)
{
    kv::messageDlg(text, kv::MessageKind::Warning, kv::MessageButtons::Ok);
    box->setFocus();
    return false;
}

} // namespace musterfreight
