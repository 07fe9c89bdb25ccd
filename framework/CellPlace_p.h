#pragma once

#include <QString>

// A size matrix cell's place as refusals name it: "第<row>行,第<col>列,".
inline QString cellPlace(int row, int col)
{
    return QStringLiteral("第") + QString::number(row) + QStringLiteral("行,第") + QString::number(col)
           + QStringLiteral("列,");
}
