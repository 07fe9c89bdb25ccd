#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QComboBox;
class TStatCube;

namespace kv {
class ButtonEdit;
}

// "两次订货会订货商品差异一览表": the order lines of a target fair against a comparison fair in the
// pivot, per fair, party, product, colour and size.
class TTwoOrderOrdProDifference : public TStatWindow {
    Q_OBJECT
public:
    TTwoOrderOrdProDifference();
    ~TTwoOrderOrdProDifference() override;

    QComboBox* cbTarget = nullptr;     // 目的订货会
    QComboBox* cbComparison = nullptr; // 对比订货会
    kv::ButtonEdit* edtParty = nullptr;
    TStatCube* Cube = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;

    void RzBitBtn1Click() override;

protected:
    void doShow() override;

private:
    QString m_list;
    QString m_targetName;
    QString m_comparisonName;
};
