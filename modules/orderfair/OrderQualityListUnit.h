#pragma once

#include "kv/framework/StatWindowUnit.h"

class QComboBox;
class TStatLevels;

namespace kv {
class ButtonEdit;
}

// "订货指标统计": per participant and class of a fair the order indexes, the ordered figures and
// their difference, for one business way.
class TOrderQualityList : public TStatWindow {
    Q_OBJECT
public:
    TOrderQualityList();
    ~TOrderQualityList() override;

    QComboBox* cbWay = nullptr; // 业务类型
    QComboBox* cbFair = nullptr;
    kv::ButtonEdit* edtParty = nullptr;
    TStatLevels* cxGrid1 = nullptr;

    void RzBitBtn1Click() override;
    // The grid into a sheet (three rows of titles and captions, then the rows), saved where the
    // operator chooses and shown.
    void exportClick();

protected:
    void doShow() override;

private:
    QString m_list;
};
