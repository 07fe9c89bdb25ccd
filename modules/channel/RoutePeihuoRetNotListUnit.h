#pragma once

#include "RouteFamilyUnit.h"

// The channel return notice (QN).
class TRoutePeihuoRetNotList : public TRouteFamily {
    Q_OBJECT
public:
    TRoutePeihuoRetNotList();

    void ToolButton3Click() override; // execute
    void ToolButton6Click() override; // finish

protected:
    void afterSave(const QString& number) override;
    void afterDelete(const QString& number, const QString& orderId) override;
    QString liveSuccessorQuery(const QString& number) const override;
    QString liveSuccessorMessage() const override;
    void afterStop() override;

private:
    // UpdateOrderNoticeAmount over the application's live notices.
    void recomputeApplication(const QString& orderId);
};
