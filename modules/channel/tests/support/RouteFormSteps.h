#pragma once

#include <memory>

#include <QString>
#include <QStringList>

class QToolButton;

namespace kv {
class DataSet;
class Form;
} // namespace kv

namespace kvtest {
class ClientSession;
}

// What the channel document tests do with a form on the demo company.
namespace routesteps {

QString s(const char* text); // a UTF-8 literal

// A session of the operator (password 1234) with the channel module loaded.
std::unique_ptr<kvtest::ClientSession> channelSession(const QString& operatorCode);

kv::DataSet* header(kv::Form* form);
kv::DataSet* lines(kv::Form* form);
QToolButton* button(kv::Form* form, const char16_t* name);
QString field(kv::Form* form, const char* name); // the header's, trimmed

// Moves the document list to the document of that number; false when the list lacks it.
bool moveTo(kv::Form* form, const QString& number);

// The standard totals under the lines, as shown; and as they are for the document's lines on the
// server (the sums of DFJE and DFBZJE with two decimals).
QStringList shownTotals(kv::Form* form);
QStringList documentTotals(kvtest::ClientSession& session, const QString& linesTable, const QString& number);

// The first value of the query's first column.
QString one(kvtest::ClientSession& session, const QString& sql);

} // namespace routesteps
