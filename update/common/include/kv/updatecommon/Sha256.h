#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct evp_md_ctx_st;

namespace kvupd {

// SHA-256 through libcrypto, which uses the CPU's hash instructions where it has them.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void addData(QByteArrayView bytes);
    QString hex(); // the digest of the bytes added, 64 lower-case hex digits; ends the hashing

    static QString hexOf(QByteArrayView bytes);

private:
    evp_md_ctx_st* m_ctx;
};

} // namespace kvupd
