#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"

class QObject;
class QWidget;

namespace kv {
class DataSet;
class Form;
} // namespace kv

namespace kvtest {
class ClientSession;
class TestServer;
} // namespace kvtest

namespace movesteps {

QString s(const char* text);
using kvtest::FormSteps::dataSet;
QString value(kvtest::TestServer& server, const QString& sql);
QString today();

// The demo company changed by the statements, logged in as the operator, the warehouse module loaded.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {},
                                                    const QStringList& fixture = {});

// Runs step once the picker lists rows.
void whenListed(QWidget* dlg, const std::function<void()>& step, int turns = 500);
// Ticks the code (codeField of the picker's Temp) in a multiple-choice picker, then its OK. The
// picker lists by the code when it lists nothing yet, or always by search when one is given (so that
// the code is one of several listed rows).
void tickCode(QWidget* dlg, const QString& codeField, const QString& code, const QString& search = {});

// The last text sent to the method that begins with begins.
QString lastSent(kvtest::TestServer& server, const QString& method, const QString& begins);

// Copies the shipped report template into the program folder's report folder (of a session).
bool shipTemplate(const char* name);
// The cells of an exported sheet, its first row first.
QStringList sheetCells(const QString& path, const QString& sheet);

} // namespace movesteps
