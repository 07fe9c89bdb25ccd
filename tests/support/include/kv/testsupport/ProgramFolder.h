#pragma once

#include <memory>
#include <vector>

#include <QString>

#include "kv/data/DataDat.h"

namespace kvtest {

// A temporary program folder for a client under test, removed with the object.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const;
    QString filePath(const QString& name) const;

    // data.ini: [connect] server, port, ServerGUID, ServerName of the update server; [SoftType].
    void writeDataIni(const QString& updateServer, int updatePort, const QString& serverGuid = QString(),
                      const QString& serverName = QString());
    // Data.dat with the given account sets, or with one selected account set for a server.
    void writeDataDat(const std::vector<kv::AccountSet>& sets);
    void writeDataDat(const QString& serverAddress, int serverPort);
    // The account set writeDataDat(address, port) writes.
    static kv::AccountSet selectedAccountSet(const QString& serverAddress, int serverPort);

    void writeFile(const QString& name, const QByteArray& bytes); // raises std::runtime_error

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kvtest
