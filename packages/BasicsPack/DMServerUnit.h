#pragma once

#include <QObject>

#include "kv/rtl/DataModule.h"

namespace kv {
class RecordSet;
class RemoteConnection;
} // namespace kv

namespace BasicsPack {

inline constexpr char16_t EarlyServerGUID[] = u"{40705CB4-6B46-4DF8-B847-2A9ACF6389B8}";
inline constexpr char16_t EarlyServerProgID[] = u"KVService.RDMKVServer";

// The early data module: the connection "Socket" to the application server under the early
// identity, to the selected account set of Data.dat. Registers itself as the application's data
// module until freed, so the framework's remote calls go through it.
class TDMServer : public QObject, public kv::DataModule {
    Q_OBJECT
public:
    TDMServer();
    ~TDMServer() override;

    kv::RemoteConnection* Socket = nullptr;

    kv::RemoteConnection* socket() const override { return Socket; }
    QString serverAddress() const override;
    int serverPort() const override;
    const kv::RecordSet& accountSets() const override;
};

} // namespace BasicsPack
