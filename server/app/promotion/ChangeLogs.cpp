// ApplyUpdateDelta: the change log of a detail table, whose rows a part of their key would not tell
// apart.

#include <QStringList>

#include "kv/appbase/ChangeApplier.h"
#include "kv/appcore/MethodRegistry.h"
#include "kv/data/RecordSetStream.h"

namespace apppromotion {

namespace {

// ApplyUpdateDelta(change packet, table, six key texts): the packet's pending rows applied to the
// table by the named keys (repeats and empty texts dropped; by the whole primary key where that
// holds them), all or nothing.
kv::RemoteValue applyUpdateDelta(appsrv::MethodCall& call)
{
    const kv::RecordSet rs = kv::decodeRecordSet(call.args.at(0).bytes(), QStringLiteral("ApplyUpdateDelta"));
    QStringList keys;
    for (int i = 2; i < 8; ++i)
        keys << call.text(i);
    appbase::applyChanges(call.db, rs, appbase::ApplyTarget{call.text(1), keys, true});
    return kv::RemoteValue::fromBool(true);
}

const appsrv::MethodRegistrar deltaRegistrar("ApplyUpdateDelta", applyUpdateDelta);

} // namespace

} // namespace apppromotion
