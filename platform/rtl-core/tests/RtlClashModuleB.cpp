// Loaded by ClassRegistryTest after RtlClashModuleA: registers a clean class, and a different class
// under the name that module A holds (in another letter case).
#include <QObject>

#include "kv/rtlcore/ClassRegistry.h"

class TRtlOtherClashForm : public QObject {
    Q_OBJECT
};

class TRtlCleanForm : public QObject {
    Q_OBJECT
};

KV_REGISTER_CLASS(TRtlCleanForm)

namespace {
const kv::ClassRegistration clashing("trtlclashform", &TRtlOtherClashForm::staticMetaObject,
                                     &kv::createInstance<TRtlOtherClashForm>);
}

#include "RtlClashModuleB.moc"
