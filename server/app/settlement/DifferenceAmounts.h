#pragma once

#include <QString>

struct sqlite3;

namespace appsettlement {

// UpdateOrderNoticeAmount "30" and "1030": each line of the difference the text names (lines and header
// of one difference family) takes as SL3 the quantity of the saved, live scrap and red-offset bills
// whose Spare3 names it, on their lines of its SPXH and variant; "<difference>/<bill>" leaves that bill
// out. The difference is executed when no line stays open. An empty number changes nothing.
void recountDifference(sqlite3* db, const QString& lines, const QString& header, const QString& text);

} // namespace appsettlement
