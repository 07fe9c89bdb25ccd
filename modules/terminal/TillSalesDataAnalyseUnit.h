#pragma once

#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLabel;
class TStatCube;

namespace kv {
class DataSet;
} // namespace kv

namespace till {

// The product-class sell-through: received and sold per product class in the period, this and last
// month, this and last week, from st_TillSalesDataAnalyse in the pivot; head office or own shops
// (per shop), each mode with its own layout.
class TTillSalesDataAnalyse : public TStatWindow {
    Q_OBJECT
public:
    TTillSalesDataAnalyse();
    ~TTillSalesDataAnalyse() override;

    TStatCube* Cube = nullptr;
    kv::DataSet* StockListAll = nullptr; // head office
    kv::DataSet* Ado_Shop = nullptr;     // own shops
    QLabel* lbl1 = nullptr;
    QAction* N2 = nullptr; // 显示格式
    QAction* N1 = nullptr; // 格式保存
    QAction* N5 = nullptr; // 清除格式

    void RzBitBtn1Click() override;
    QString runStatement() const;
    QString layoutName() const { return m_layoutName; }
    QStringList headerLines() const { return m_lines; }

protected:
    void doShow() override;

private:
    bool headOffice() const;
    void showMode();
    QString m_layoutName;
    bool m_lastHeadOffice = false;
    QStringList m_lines;
};

} // namespace till
