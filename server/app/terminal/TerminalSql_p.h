#pragma once

#include <QString>

namespace appterminal {

// A client's T-SQL select (its condition fragments included) as the database's SQL, without a
// closing ";", ready to stand as a sub-select.
QString translatedSelect(const QString& tsqlText);

} // namespace appterminal
