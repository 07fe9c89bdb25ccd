/*
 * Finds the next line number in one pass that tracks the highest number overall and the product's
 * own highest.
 */
#include "SpxhRule.h"

#include <algorithm>

#include "kv/data/DataSet.h"

int NextSPXH(kv::DataSet& lines, const QString& productId)
{
    lines.setIndexFieldNames(QStringLiteral("SPXH"));
    const int spxh = lines.fieldByName(u"SPXH").index();
    const int product = lines.fieldByName(u"ProductID").index();
    const int rows = lines.recordCount();
    if (rows == 0)
        return 1001;
    int highest = 0;
    // -1 means no line of the product, so a line numbered 0 still counts as found.
    int highestOfProduct = -1;
    for (int row = 0; row < rows; ++row) {
        const int number = lines.valueAt(row, spxh).toInt();
        highest = std::max(highest, number);
        if (lines.valueAt(row, product).toString().trimmed().compare(productId.trimmed(), Qt::CaseInsensitive) == 0)
            highestOfProduct = std::max(highestOfProduct, number);
    }
    if (highestOfProduct >= 0)
        return highestOfProduct + 1;
    // Integer division drops the last two digits: 1003 gives 1000 + 1001 = 2001.
    return highest / 100 * 100 + 1001;
}
