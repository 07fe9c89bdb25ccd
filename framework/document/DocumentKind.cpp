/*
 * Adds entries to a document kind's rights, each pairing a component name with the item code made
 * from its number.
 */
#include "kv/framework/document/DocumentKind.h"

namespace kv {

void DocumentKind::addRights(std::initializer_list<std::pair<const char*, const char*>> componentNumbers)
{
    for (const auto& [component, number] : componentNumbers)
        rights.append({QLatin1String(component), rightsItem(number)});
}

} // namespace kv
