/*
 * Configures the shared form TSpecGroupForm for the Group1 tables; the behaviour comes from that
 * base class, and the parameters are complete before its constructor runs.
 */
#include "MaintenanceOneUnit.h"

#include "kv/rtlcore/ClassRegistry.h"

namespace {
SpecGroupParams maintenanceOneParams()
{
    SpecGroupParams p;
    p.objectName = QStringLiteral("MaintenanceOne");
    p.layoutCaption = QStringLiteral("规格一组维护");
    p.layoutBoxTitle = QStringLiteral("规格一组");
    p.captionField = QStringLiteral("GG1MC");
    p.groupTable = QStringLiteral("Group1");
    p.memberTable = QStringLiteral("Group1MX");
    p.axisCache = QStringLiteral("Guige1");
    p.rightsCode = QStringLiteral("101-003");
    // Must be a mode string TGuigeGroupSel knows; this one selects group members keyed by GroupID.
    p.pickerMode = QStringLiteral("guige1");
    p.exportName = QStringLiteral("规格一组");
    return p;
}
} // namespace

TMaintenanceOne::TMaintenanceOne() : TSpecGroupForm(maintenanceOneParams()) {}

KV_REGISTER_CLASS(TMaintenanceOne)
