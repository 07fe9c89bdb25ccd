// Loaded by ClassRegistryTest: registers TRtlClashForm.
#include <QObject>

#include "kv/rtlcore/ClassRegistry.h"

class TRtlClashForm : public QObject {
    Q_OBJECT
};

KV_REGISTER_CLASS(TRtlClashForm)

#include "RtlClashModuleA.moc"
