#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QWidget;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// What the order-fair analyses share: the fair combos (name shown, code kept) and their preset.
namespace fairanalysis {

// A labelled drop-down of fairs in the analysis window's options row; typing is refused.
QComboBox* addFairCombo(QWidget* parent, QHBoxLayout* options, const char* name, const QString& caption);
// Fills the combo from sql (LBDM, LBMC) and chooses the current fair when preset.
void fillFairs(QComboBox* combo, const QString& sql, bool preset);
// The chosen fair's code, trimmed; empty when none is chosen.
QString fairCode(const QComboBox* combo);
// The trimmed OrderGMDefTypeCode of the current fair; empty without one.
QString currentFair();

// A labelled party box ("订货商"): filled by the dealer/shop picker only; Backspace empties it.
kv::ButtonEdit* addPartyBox(QWidget* parent, QHBoxLayout* options, const char* name, const QString& caption);
// The dealer/shop picker in mode "OrderQualityList" with the extra condition; on OK the box shows its
// text and list becomes its result list. Without a chosen fair: noFair as an error, the fair focused.
void pickParties(QComboBox* fair, kv::ButtonEdit* box, const QString& extra, const QString& noFair, QString& list);
// The kept list as the procedures take it: quoted (its quotes doubled) when the box holds text, ''
// otherwise.
QString quotedParties(const kv::ButtonEdit* box, const QString& list);

// Before the first query: the grid's set, when closed, opens empty with a column for each of the
// grid's fields, so that the grid shows its titles.
void showTitles(kv::DataGrid& grid, kv::DataSet& set);

} // namespace fairanalysis
