#pragma once

#include <QString>
#include <QStringList>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"

namespace kv {
class Form;
}

// What the code-list tests share: sessions, the operator's typing, and what reached the server.
namespace codelists {

// The demo company's administrator with the server's call log.
kvtest::ClientSessionOptions adminSession(const QStringList& fixtureSql = {});
// The shop operator U001, whose group holds these rights items.
kvtest::ClientSessionOptions shopOperator(const QStringList& items);
// U001 holding the brand list's items -002 to -008 (not the save).
kvtest::ClientSessionOptions operatorWithoutSave();

// Types into an edit as the operator does, replacing its text.
void type(kv::Form* form, QStringView name, const QString& text);
void pressKey(kv::Form* form, int key);
bool enabled(kv::Form* form, QStringView button);
bool visible(kv::Form* form, QStringView button);

// The rows of an SQL answer of the server's database, each as its cells joined by ":" (NULL "-").
QStringList column(kvtest::TestServer& server, const QString& sql);
// The first argument of every call of a method that the server logged, in order.
QStringList sentTexts(const kvtest::TestServer& server, const QString& method);
// The program folder's error.log.
QString errorLog();

} // namespace codelists
