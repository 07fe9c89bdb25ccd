#pragma once

#include <QString>

#include "kv/testsupport/ClientSession.h"

namespace kv {
class Form;
}

// A text of the tests' UTF-8 source.
inline QString u8(const char* text) { return QString::fromUtf8(text); }

// One window of the module library opened on a fresh demo server; closed and freed at the end.
struct FormSession {
    FormSession(const kvtest::ClientSessionOptions& options, const QString& className);
    ~FormSession();
    FormSession(const FormSession&) = delete;
    FormSession& operator=(const FormSession&) = delete;
    // Makes the row whose first grid column shows code (trimmed) current.
    void selectCode(const QString& code);
    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};
