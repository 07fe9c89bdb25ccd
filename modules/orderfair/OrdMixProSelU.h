#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "组合产品选择": the product mixes in use, each with its products; a double click ticks or unticks a
// mix. On OK the caller reads the rows of Temp whose sel is "1".
class TOrdMixProSel : public kv::Form {
    Q_OBJECT
public:
    TOrdMixProSel();
    ~TOrdMixProSel() override;

    QString FairCode;               // the current fair, for "当前订货会组合商品"
    kv::DataSet* Temp = nullptr;    // sel, MixProductID, MixProductName
    kv::DataSet* Details = nullptr; // the products of the selected mix
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr;
    QPushButton* btnCurrent = nullptr; // 当前订货会组合商品
    QComboBox* cbLocate = nullptr;     // what 定位 compares: the mix code or name
    QLineEdit* edtLocate = nullptr;
    QPushButton* btnLocate = nullptr; // 定位
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    // The mixes in use, of the current fair only when currentFair.
    void readMixes(bool currentFair);
    void toggleCurrent();
    // Moves to the mix whose code or name equals the text, case aside.
    void locateClick();

protected:
    void doShow() override;

private:
    void readDetails();
    bool m_filling = false;
    bool m_reading = false;   // the products are being read
    bool m_readAgain = false; // the list moved while they were read
};
