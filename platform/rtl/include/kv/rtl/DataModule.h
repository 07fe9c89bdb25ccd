#pragma once

#include <mutex>

#include <QString>

namespace kv {

class RecordSet;
class RemoteConnection;

// The shell's data module as every library sees it: the shell's TDMServer implements it and
// registers itself with Application::setDataModule. A module library holds its own copy of the
// framework, so its TDMServer is another class than the shell's: module code reaches the shell's
// data module through this interface, never by a cast or by properties looked up by name.
class DataModule {
public:
    virtual ~DataModule();
    // The one connection to the application server (the child "Socket"); never null.
    virtual RemoteConnection* socket() const = 0;
    // The server address and port of the selected account set, as read when the module was created.
    virtual QString serverAddress() const = 0;
    virtual int serverPort() const = 0;
    // The account sets read from Data.dat.
    virtual const RecordSet& accountSets() const = 0;

    // The operator's login as it was sent once the server accepted it: the code and the password
    // digest, held here in memory only (never written, never logged) so that every connection the
    // client opens after it presents it again. Empty before the login. Any thread may read it.
    void setOperatorLogin(const QString& code, const QString& passwordDigest);
    void clearOperatorLogin();
    QString operatorCode() const;
    QString operatorDigest() const;

private:
    mutable std::mutex m_loginMutex;
    QString m_operatorCode;
    QString m_operatorDigest;
};

// The application's data module; nullptr when none is registered or there is no application.
DataModule* dataModule();

} // namespace kv
