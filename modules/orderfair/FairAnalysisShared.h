#pragma once

#include <QString>

class QComboBox;
class QHBoxLayout;
class QWidget;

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

} // namespace fairanalysis
