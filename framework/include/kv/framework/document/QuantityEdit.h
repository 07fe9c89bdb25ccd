#pragma once

class QLineEdit;

namespace kv {

// The line entry's quantity ("数量") is a whole number: the edit takes digits only, typed or pasted;
// the form's own texts (a picked product's "1", a line's quantity) are set as before.
void AcceptWholeQuantities(QLineEdit& edit);

} // namespace kv
