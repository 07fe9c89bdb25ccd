#pragma once

#include <memory>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kv {

// An ini file with the semantics of the Windows profile functions, which the system's ini files
// are written for: sections and keys without regard to letter case; "key=value" with blanks
// around key and value dropped and one pair of enclosing quotes removed from a value; lines
// beginning with ";" are comments; the first of duplicate sections or keys counts. Texts are
// GBK on disk unless another code page is named (a file beginning with a UTF-8 byte-order mark
// is read and written as UTF-8).
//
// Every write goes to the file at once (as WritePrivateProfileString does) and keeps every other
// line as it was: other sections, comments, blank lines, line endings. Reads see changes other
// programs made to the file since the last read. A missing file reads as empty and is created by
// the first write.
//
// Failures: a write that cannot reach the disk raises EInOutError; a value or name holding a
// character the code page cannot hold raises EConvertError, and nothing is written.
class IniFile {
public:
    // The name is resolved like programFile's: "\\" as "/", letter case of existing parts ignored.
    explicit IniFile(const QString& fileName, QByteArray codePage = "GBK");
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    QString fileName() const;
    bool fileExists() const;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Decimal, or hexadecimal with "0x" or "$"; anything else (also an empty value) gives the default.
    int readInteger(const QString& section, const QString& key, int defaultValue = 0) const;
    // An integer other than 0 is true (written as "1" and "0").
    bool readBool(const QString& section, const QString& key, bool defaultValue = false) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;                   // in file order, as spelled in the file
    QStringList keys(const QString& section) const; // in file order, as spelled in the file
    QList<QPair<QString, QString>> sectionValues(const QString& section) const;

    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

    // Off: writes stay in memory until updateFile() (for many writes in a row).
    void setWriteThrough(bool on);
    void updateFile();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
