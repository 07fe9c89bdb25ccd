/*
 * Copies rows between client sets by matching field names, and finds a row with a caller's test.
 * Both walks switch the set's controls off and go back to a bookmark afterwards, the search only
 * when no row passed.
 */
#include "FreightRowsUnit.h"

#include "kv/data/DataSet.h"

void CopyFreightFields(kv::DataSet& from, kv::DataSet& to)
{
    for (int i = 0; i < to.fieldCount(); ++i) {
        kv::Field field = to.field(i);
        // Fields of another kind are left out on both sides; a data field the source lacks keeps
        // its value in the target.
        if (field.kind() != kv::FieldKind::Data)
            continue;
        const kv::Field source = from.findField(field.name());
        if (source.isValid() && source.kind() == kv::FieldKind::Data)
            field.setValue(source.value());
    }
}

void CopyFreightRows(kv::DataSet& from, kv::DataSet& to, const std::function<bool(kv::DataSet&)>& passes)
{
    to.disableControls();
    to.emptyDataSet();
    // A closed source leaves the target emptied.
    if (from.isActive()) {
        const kv::Bookmark at = from.bookmark();
        from.disableControls();
        for (from.first(); !from.eof(); from.next()) {
            if (passes && !passes(from))
                continue;
            to.append();
            CopyFreightFields(from, to);
            to.post();
        }
        if (from.bookmarkValid(at))
            from.gotoBookmark(at);
        from.enableControls();
    }
    to.first();
    to.enableControls();
}

bool LocateFreightRow(kv::DataSet& rows, const std::function<bool(kv::DataSet&)>& passes)
{
    if (!rows.isActive())
        return false;
    const kv::Bookmark at = rows.bookmark();
    rows.disableControls();
    for (rows.first(); !rows.eof(); rows.next())
        if (passes(rows)) {
            // A hit leaves the cursor on the found row.
            rows.enableControls();
            return true;
        }
    if (rows.bookmarkValid(at))
        rows.gotoBookmark(at);
    rows.enableControls();
    return false;
}
