#pragma once

#include <QObject>
#include <QStringView>

namespace kv {

// The object named so (objectName, letter case ignored, as the system's FindComponent does) among
// root's descendants, depth first in creation order; nullptr when none. Root itself is not matched.
QObject* findChildByName(const QObject* root, QStringView name);

template <typename T>
T* findChildByName(const QObject* root, QStringView name)
{
    if (!root)
        return nullptr;
    const QList<T*> all = root->findChildren<T*>();
    for (T* object : all)
        if (object->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return object;
    return nullptr;
}

} // namespace kv
