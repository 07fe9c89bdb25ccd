// Loaded by ClassRegistryTest: registers TRtlClashForm.
#include <QObject>

#include "ClassRegistry.h"

class TRtlClashForm : public QObject {
    Q_OBJECT
};

KV_REGISTER_CLASS(TRtlClashForm)

#include "RtlClashModuleA.moc"
