/*
 * Declares the return application form, which overrides execution and the two live-successor hooks
 * of the shared document form.
 */
#pragma once

#include "RouteFamilyUnit.h"

// The channel return application (QA).
class TRoutePeihuoRetAppList : public TRouteFamily {
    Q_OBJECT
public:
    TRoutePeihuoRetAppList();

    void ToolButton3Click() override; // execute

protected:
    QString liveSuccessorQuery(const QString& number) const override;
    QString liveSuccessorMessage() const override;
};
