#pragma once

#include <exception>

#include <QByteArray>
#include <QString>

namespace kv {

// Base of every error the system raises; carries the text shown to the operator.
class Exception : public std::exception {
public:
    explicit Exception(QString message);
    ~Exception() override;
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Silent abort: handlers swallow it, nothing is shown.
class EAbort : public Exception {
public:
    EAbort();
    ~EAbort() override;
};

// A value that cannot be converted to the asked type.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    ~EConvertError() override;
};

// Damaged, truncated or unknown stream or file contents.
class EStreamError : public Exception {
public:
    using Exception::Exception;
    ~EStreamError() override;
};

// Misuse of a data set: missing field, wrong state, no current row.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    ~EDatabaseError() override;
};

// Transport or remote-call failure (connection, framing, timeout, server error).
class ERemoteError : public Exception {
public:
    using Exception::Exception;
    ~ERemoteError() override;
};

// A file that cannot be created, opened, read or written (error log, ini files).
class EInOutError : public Exception {
public:
    using Exception::Exception;
    ~EInOutError() override;
};

// A class name that nobody registered (the class registry's class-not-found error).
class EClassNotFound : public Exception {
public:
    using Exception::Exception;
    ~EClassNotFound() override;
};

// An operation that the object's state does not allow (showModal on a visible or MDI-child form).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
    ~EInvalidOperation() override;
};

} // namespace kv
