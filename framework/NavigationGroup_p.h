#pragma once
// The filter groups of the pickers with a navigation tree (customers, storages), in the order of
// their conditions and caption parts.

#include <QString>

namespace navigation {

enum Group { Channel, AreaGroup, Class, Nature };

// The group of a navigation leaf by its node key.
inline int groupOfCode(const QString& code)
{
    if (code.contains(u"R_"))
        return Channel;
    if (code.contains(u"C_"))
        return Class;
    if (code.contains(u"S_"))
        return Nature;
    return AreaGroup;
}

} // namespace navigation
