#pragma once

#include <QString>

namespace kv {

// Numbers shown through a display format as the forms write them: "0", "0.00", "#,##0.00",
// "数量：0" (text around the digits is kept), sections "positive;negative;zero", quoted literals.
// Halves round away from zero on the value's 15-significant-digit decimal text (2.675 -> 2.68), as a
// decimal column scales a double. An empty format gives the shortest plain text of the value.
// The one number formatter: a field's display text, the grid's cells, footers, group sums and prints.
QString formatNumber(double value, const QString& format);

} // namespace kv
