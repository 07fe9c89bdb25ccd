#pragma once

#include <QString>

#include "ShopExecuteBaseUnit.h"

class QLabel;
class QPushButton;

// "订单执行": the open lines of a checked shop supply request (mode 1) or return application (mode
// 2), marked and turned into a new, unsaved notice (or return notice) in its own window. Not modal;
// frees itself when closed.
class TPeiHuoOrderExecute : public TShopExecuteBase {
    Q_OBJECT
public:
    TPeiHuoOrderExecute();
    ~TPeiHuoOrderExecute() override;

    QString Storage;     // DM2 of the source
    int UsableCount = 0; // fetches of the usable quantities since Prepare()

    kv::DataSet* ADOQ_main = nullptr;
    kv::DataSet* TempCDS3 = nullptr;  // "可用数"; TempCDS1 "未通知数", TempCDS2 "数量零"
    QPushButton* RzBitBtn4 = nullptr; // 获取商品可用数
    QLabel* cxLabel3 = nullptr;

    // The show steps: the open lines listed, the prepared sets opened empty, the methods offered and
    // the number drawn. Server errors reach the caller.
    void Prepare();
    void RzBitBtn4Click();

protected:
    QList<kv::DataSet*> preparedSets() const override;
    void appendRowLine(kv::DataSet& set) override;
    QString numberKey() const override;
    bool okAllowed() override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TTerminalBase& window) override;
    kv::DataSet* chosenLines(int method) const override;
    void doClose(kv::CloseAction& action) override;
};

// Execute of a source form (mode 1: the shop supply request, mode 2: the return application): closes
// an open dialog first, then opens a new one on the hand-over values. Errors of the opening reach
// the caller.
void OpenOrderExecute(const TShopHandOver& handOver, int mode);
// The open dialog, or none.
TPeiHuoOrderExecute* OrderExecuteDialog();
