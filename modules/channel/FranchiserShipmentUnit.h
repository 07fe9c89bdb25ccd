#pragma once

#include "RouteShipmentBase.h"

class QLineEdit;

// The dealers' shipments: per dealer warehouse the pieces and amounts delivered and returned, their nets
// and the cost amount, by the remote query of kind FranchiserShipment.
class TFranchiserShipment : public TRouteShipmentWindow {
    Q_OBJECT
public:
    TFranchiserShipment();

    QLineEdit* cxButtonEdit1 = nullptr; // 品牌
    QAction* N5 = nullptr;              // 排序

    QString conditionText() const override;

protected:
    void fill(kv::DataSet& set) override;
};
