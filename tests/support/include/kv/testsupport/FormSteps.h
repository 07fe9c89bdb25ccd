#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"

class QObject;

namespace kv {
class DataSet;
class Form;
} // namespace kv

// What form tests share: operator sessions, the operator's typing and keys, the toolbar's buttons, the
// form's data sets, and what reached the server.
namespace kvtest::FormSteps {

// The demo company's administrator with the server's call log.
ClientSessionOptions adminSession(const QStringList& fixtureSql = {});
// The shop operator U001, whose group holds these rights items.
ClientSessionOptions shopOperator(const QStringList& items);
// U001 holding the brand list's items -002 to -008 (not the save).
ClientSessionOptions operatorWithoutSave();

// Types into an edit as the operator does, replacing its text.
void type(kv::Form* form, QStringView name, const QString& text);
void pressKey(kv::Form* form, int key);
bool enabled(kv::Form* form, QStringView button);
bool visible(kv::Form* form, QStringView button);

// The data set of a form (or dialog) by component name; null when it has none of that name.
kv::DataSet* dataSet(QObject* form, const char* name);

// The rows of an SQL answer of the server's database, each as its cells joined by ":" (NULL "-").
QStringList column(TestServer& server, const QString& sql);
// The first argument of every call of a method that the server logged, in order, as logged; without
// the login's operator checks.
QStringList sentTexts(const TestServer& server, const QString& method);
// The program folder's error.log.
QString errorLog();

} // namespace kvtest::FormSteps
