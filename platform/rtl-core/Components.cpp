/*
 * Looks up a named child through the template version, accepting any QObject.
 */
#include "kv/rtlcore/Components.h"

namespace kv {

QObject* findChildByName(const QObject* root, QStringView name) { return findChildByName<QObject>(root, name); }

} // namespace kv
