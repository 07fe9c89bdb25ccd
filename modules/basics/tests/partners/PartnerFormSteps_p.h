#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

// Closes the window with its close button and frees it.
inline void closeForm(kv::Form* form)
{
    kv::clickButton(form, u"btnClose");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
