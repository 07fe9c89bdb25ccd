#pragma once

#include <QString>

#include "kv/framework/OkCancelDialog.h"

class QPushButton;

namespace kv {
class CheckListBox;
class DataSet;
} // namespace kv

// "区域选择": areas (mode 1) or customer classes (mode 2) from the cache files, checked in a list;
// hands back the checked codes and names, each quoted and joined by commas. Created by its callers
// directly (not registered).
class TFrmAreaSel : public TOkCancelDialog {
    Q_OBJECT
public:
    TFrmAreaSel();
    ~TFrmAreaSel() override;

    int SelectMode = 1;
    QString CodeList; // '01','03': ready for an SQL membership clause
    QString NameList;

    kv::DataSet* Area = nullptr;
    kv::DataSet* CustomerClass = nullptr;
    kv::CheckListBox* SX1 = nullptr;
    QPushButton* btn1 = nullptr; // 全选
    QPushButton* btn2 = nullptr; // 不选

    void SX1Click();
    void btn1Click();
    void btn2Click();

protected:
    void doShow() override;
};
