#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"
#include "kv/testsupport/ClientSession.h"

class QListWidget;

namespace kv {
class DataSet;
class RemoteConnection;
} // namespace kv

namespace optest {

// A session of the demo company (ADMIN unless told) with BasicsModule loaded, and a connection of
// its own to the server's database.
struct Session {
    explicit Session(const kvtest::ClientSessionOptions& options = {});
    ~Session();
    kvtest::ClientSession client;
    std::unique_ptr<kv::RemoteConnection> db;

    QStringList column(const QString& sql); // the first column of every row
    QString value(const QString& sql);      // the first column of the first row ("" without one)
    void exec(const QString& sql);
};

// The list set behind a form's component (a grid, tree or data-aware edit) by name.
kv::DataSet& dataSetOf(QWidget* form, const char* component);
// Runs action on a later turn of the event loop once ready() holds (a dialog's show still loading).
void whenReady(QWidget* dialog, std::function<bool()> ready, std::function<void()> action);
// Types into a line edit of the form (as the operator does, so its validators apply).
void type(kv::Form* form, const char* edit, const QString& text);
void click(kv::Form* form, const char* button);

// The two-list chooser as the operator uses it: moves the entries whose codes are given to the
// chosen list (and every other one back) and presses "确定".
void chooseInTwoLists(QWidget* dialog, const QStringList& codes);

// Makes sure a two-list chooser "TChoiseArea" is registered: a plain stand-in with its component
// names when the module library brings none.
void ensureTwoListChooser();

// The MD5 hex digest of a text.
QString md5(const QString& text);

} // namespace optest
