/*
 * Configures the shared form TSpecGroupForm for the Group2 tables; the behaviour comes from that
 * base class, and the parameters are complete before its constructor runs.
 */
#include "MaintenanceTwoUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {
SpecGroupParams maintenanceTwoParams()
{
    SpecGroupParams p;
    p.objectName = QStringLiteral("MaintenanceTwo");
    p.layoutCaption = QStringLiteral("规格二组维护");
    p.layoutBoxTitle = QStringLiteral("规格一组");
    p.captionField = QStringLiteral("GG2MC");
    p.groupTable = QStringLiteral("Group2");
    p.memberTable = QStringLiteral("Group2MX");
    p.axisCache = QStringLiteral("Guige2");
    p.rightsCode = QStringLiteral("101-005");
    // Must be a mode string TGuigeGroupSel knows; this one selects group members keyed by GroupID.
    p.pickerMode = QStringLiteral("guige2");
    p.exportName = QStringLiteral("规格二组");
    return p;
}
} // namespace

TMaintenanceTwo::TMaintenanceTwo() : TSpecGroupForm(maintenanceTwoParams()) {}

KV_REGISTER_CLASS(TMaintenanceTwo)
