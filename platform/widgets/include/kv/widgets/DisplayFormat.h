#pragma once

#include <QString>

namespace kv {

// Numbers shown through a display format as the forms write them: "0", "0.00", "#,##0.00",
// "数量：0" (text around the digits is kept), sections "positive;negative;zero", quoted literals.
// Halves round away from zero. An empty format gives the shortest plain text of the value.
QString formatNumber(double value, const QString& format);

} // namespace kv
