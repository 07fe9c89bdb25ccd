#include <cmath>

#include "DateFormats_p.h"

namespace kv::excel {

bool isDateFormat(int index, const QString& code)
{
    if ((index >= 14 && index <= 22) || (index >= 45 && index <= 47))
        return true;
    bool quoted = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i].toLower();
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\\')
            ++i;
        else if (c == u'[')
            while (i < code.size() && code[i] != u']')
                ++i;
        else if (c == u'y' || c == u'd' || c == u'm' || c == u'h' || c == u's')
            return true;
    }
    return false;
}

QDateTime serialDate(double day)
{
    static const QDate epoch(1899, 12, 30);
    const double whole = std::floor(day);
    const auto ms = static_cast<int>(std::llround((day - whole) * 86400000.0));
    QDateTime out(epoch.addDays(static_cast<qint64>(whole)), QTime(0, 0));
    return out.addMSecs(ms);
}

} // namespace kv::excel
