#pragma once

#include <memory>

#include <QString>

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
    void writeDataIni(const QString& updateServer, int updatePort,
                      const QString& serverGuid = QString(), const QString& serverName = QString());
    void writeFile(const QString& name, const QByteArray& bytes); // raises std::runtime_error

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kvtest
