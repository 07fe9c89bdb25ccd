#pragma once

#include <QPointer>

#include "kv/rtl/Application.h"

// The one instance a module library keeps of a shared dialog: created at the first use, given to
// the application (freed at its end, or earlier by whoever deletes it) and reused after.
template <typename T>
T* moduleInstance(QPointer<T>& slot)
{
    if (!slot) {
        slot = new T;
        if (kv::Application* app = kv::Application::instance())
            app->addComponent(slot);
    }
    return slot;
}
