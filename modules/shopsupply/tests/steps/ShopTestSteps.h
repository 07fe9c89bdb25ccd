#pragma once

#include <QString>

class QWidget;

// What the shop supply test programs share.
namespace shoptest {

// Picks the shop with that code in the shop picker dlg and presses OK, once the picker has listed its rows.
void chooseShopRow(QWidget* dlg, const QString& code);

} // namespace shoptest
