#pragma once

#include <QString>

#include "RouteOpenRequests.h"

namespace kv {
class DataSet;
}

// The channel supply notice: its form's component name, which is also its header table.
extern const QString SupplyNoticeForm;

// Writes the notice's finished state, read back from the server into cds, into every open notice
// form named noticeForm (over the header table of that name) when its NoticeEnd equals what the
// change expects ("1" after a save, "0" after a delete or a stop): the form moves to the notice,
// sets the fields and the execute and finish buttons, and returns to the document it showed.
void UpdateOpenNotices(kv::DataSet& cds, const QString& noticeId, SourceChange change,
                       const QString& noticeForm = SupplyNoticeForm);

// Every open notice form named noticeForm that shows the notice moves to it again, so its lines are
// those the server now holds.
void ReloadOpenNotices(const QString& noticeId, const QString& noticeForm = SupplyNoticeForm);
