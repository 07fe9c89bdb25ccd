#pragma once

#include "RouteShipmentBase.h"

// The agents' shipment summary: per dealer warehouse the pieces, the amount and the cost amount of the
// channel deliveries and returns, the period on the document, send or acceptance date.
class TAgentShipmentSum : public TRouteShipmentWindow {
    Q_OBJECT
public:
    TAgentShipmentSum();

    QAction* N5 = nullptr; // 取消过滤
    QAction* N6 = nullptr; // 清除格式

    QString conditionText() const override;
    QString runStatement() const;

protected:
    void fill(kv::DataSet& set) override;
};
