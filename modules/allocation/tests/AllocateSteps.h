#pragma once

#include <memory>

#include <QString>
#include <QStringList>

namespace kv {
class DataSet;
class DialogScript;
class Form;
} // namespace kv

namespace kvtest {
class ClientSession;
class TestServer;
} // namespace kvtest

class QLineEdit;
class QLabel;
class QToolButton;

// What the shop allocation tests share: the demo company with its allocations in the list, the window,
// its sets and buttons, and the steps of a new document.
namespace allocsteps {

QString s(const char* text);
// Today as yyyy-MM-dd.
QString today();

// ADMIN on the demo changed by the statements (before the login, so the cache holds them), the
// allocation module loaded.
std::unique_ptr<kvtest::ClientSession> startSession(const QStringList& changes = {});
// The window, on the document of that number when one is given.
kv::Form* openAllocate(kvtest::ClientSession& session, const QString& number = {});
// The allocation application's window, on the document of that number when one is given.
kv::Form* openAllocateApp(kvtest::ClientSession& session, const QString& number = {});
bool moveTo(kv::Form* form, const QString& number);

kv::DataSet* header(kv::Form* form);
kv::DataSet* lines(kv::Form* form);
QString field(kv::Form* form, const char* name);
QToolButton* button(kv::Form* form, const char16_t* name);
// The label that shows the document's state.
QLabel* stateLabel(kv::Form* form);
// The first row of an SQL answer of the server's database, its cells joined by ":".
QString db(kvtest::TestServer& server, const QString& sql);

// Answers the next choice dialog with the item of that caption.
void answerChoice(kv::DialogScript& dialogs, const QString& caption);
// Answers the next dealer/shop picker with the row of that CustomerID.
void pickCustomer(kv::DialogScript& dialogs, const QString& code);
// Clicks the button of a button edit.
void clickPicker(kv::Form* form, const char16_t* edit);
// A new document of type 01 from S9981 to S9982.
void newAllocation(kvtest::ClientSession& session, kv::Form* form, const char* receiving = "S9982",
                   const char* sending = "S9981");

// The line entry page: an edit, Enter in it, and a product typed into the code with its Enter.
QLineEdit* edit(kv::Form* form, const char16_t* name);
void enterIn(kv::Form* form, const char16_t* name);
void enterProduct(kv::Form* form, const QString& product);

// The lines as "product-colour-size:SL DJ ZK JE BZJE #SPXH", sorted by SPXH.
QStringList lineTexts(kv::DataSet* lines);

// The statements the window sent through UpDateTableSTR, in order.
QStringList statements(kvtest::TestServer& server);

// The book of a warehouse in a product, as vw_ckjxcmx reads it.
int stock(kvtest::TestServer& server, const char* warehouse, const char* product = "H99801");

} // namespace allocsteps
