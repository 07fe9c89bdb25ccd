#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

class QAction;

namespace kv {
class DataSet;
class MasterDetailGrid;
} // namespace kv

namespace till {

// The sales settlement report: the chosen shops' tickets with the amount each took in every payment
// mode of AccountCloseMode (one column per mode, added on show), and under the current ticket its
// lines; exported ticket by ticket with the lines as outline groups.
class TPosSellAccounts : public TStatWindow {
    Q_OBJECT
public:
    TPosSellAccounts();
    ~TPosSellAccounts() override;

    kv::MasterDetailGrid* cxGrid1 = nullptr;
    kv::DataSet* CDS_Main = nullptr;      // the tickets
    kv::DataSet* CDS_Detail = nullptr;    // the lines of every ticket
    kv::DataSet* ADO_CloseMode = nullptr; // AccountCloseMode
    QAction* N1 = nullptr;                // 显示格式
    QAction* N2 = nullptr;                // 自适应列宽
    QAction* N3 = nullptr;                // 保存格式
    QAction* N4 = nullptr;                // 清除格式

    void RzBitBtn1Click() override;
    QString conditionText() const;
    QString kindText() const; // "Sell ", "RetSell " or "ALL"

protected:
    void doShow() override;

private:
    void addModeColumns();
    bool m_modesAdded = false;
};

} // namespace till
