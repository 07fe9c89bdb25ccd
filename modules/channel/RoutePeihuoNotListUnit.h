#pragma once

#include "RouteFamilyUnit.h"

// The channel supply notice (QT).
class TRoutePeihuoNotList : public TRouteFamily {
    Q_OBJECT
public:
    TRoutePeihuoNotList();

    void ToolButton1Click() override; // check
    void ToolButton5Click() override; // re-check
    void ToolButton3Click() override; // execute
    void ToolButton6Click() override; // finish

protected:
    void afterSave(const QString& number) override;
    void afterDelete(const QString& number, const QString& orderId) override;
    QString liveSuccessorQuery(const QString& number) const override;
    QString liveSuccessorMessage() const override;
    void afterStop() override;
    void initNewHeader() override;

private:
    // UpdateOrderNoticeAmount over the request's live notices; condition: the live-notice text.
    void recomputeRequest(const QString& orderId, const QString& condition);
};
