#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "kv/testsupport/TestServer.h"

namespace kv {
class DialogScript;
class Form;
} // namespace kv

class Tmain;

namespace kvtest {

class ClientFolder;
class ModuleLibrary;

struct ClientSessionOptions {
    TestServerOptions server = demoServer();
    QString operatorCode = QStringLiteral("ADMIN"); // the demo company's administrator
    QString password = QStringLiteral("ADMIN");

    static TestServerOptions demoServer(); // the reference server with the demo company
};

// A logged-in client for a form test: a fresh reference server and update server, a client program
// folder pointing at them, the data module connected, the operator checked as the login checks it, the operator's
// cache tables downloaded by the login form (DownloadCacheTables("1")), the shell's main window
// Tmain created on them and shown (kv::mainWindow() with its memory tables and fields; the MDI frame
// of the forms) and a dialog script that answers every box (strict: a box nobody scripted fails the
// test). Failures of the set-up raise std::runtime_error.
//
//   kvtest::ClientSession session;
//   session.loadModule(QStringLiteral("BasicsModule"));
//   kv::Form* form = session.openForm(QStringLiteral("TShangPinList"));
//   session.dialogs().answer(kv::mrYes, QStringLiteral("是否删除"));
//   kv::clickButton(form, u"btnDelete");
//
// Module forms are found by component name (kv::widgetByName), never cast to their class: the
// class lives in the module library.
class ClientSession {
public:
    explicit ClientSession(const ClientSessionOptions& options = {});
    ~ClientSession(); // frees the open forms, closes and frees the main window (and so the data module), stops the
                      // server
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    TestServer& server();
    ClientFolder& folder();
    kv::DialogScript& dialogs();
    Tmain& mainForm(); // the shell's main window

    // What the login's operator check answered.
    QString operatorCode() const; // as typed, trimmed
    QString groupId() const;      // the operator's group list ("'000'" for the administrator)
    QString dept() const;         // C_Dept: the operator's rights group

    // A new login on the same server, as after restarting the client: the open forms, the main
    // window and the data module go, then the operator logs in and the cache tables download again.
    void logInAgain(const QString& operatorCode, const QString& password);

    // Loads a module library of the build's bin/ as the shell does (ModuleLibrary); forms opened
    // afterwards are asked of its GetForm.
    ModuleLibrary& loadModule(const QString& name);

    // Creates the registered class with no owner and shows it (an MDI child opens in the
    // main window), then lets pending events run. Raises kv::EClassNotFound for an unknown
    // class and std::runtime_error when the class is not a form.
    kv::Form* openForm(const QString& className);
    QList<kv::Form*> mdiChildren() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kvtest
