#pragma once

#include "ShopExecuteBaseUnit.h"

class QCheckBox;

// "通知单执行": the open lines of a checked shop supply notice (mode 1) or return notice (mode 2),
// marked and turned into a new, unsaved delivery (or return bill) in its own window; "通知完成" asks
// that the notice be finished when that document is saved. Not modal; frees itself when closed.
class TPeiHuoNoticeExecute : public TShopExecuteBase {
    Q_OBJECT
public:
    TPeiHuoNoticeExecute();
    ~TPeiHuoNoticeExecute() override;

    QCheckBox* cxCheckBox2 = nullptr; // 通知完成; TempCDS1 "未配货执行数", TempCDS2 "数量零"

    // The show steps: the open lines listed, the prepared sets opened empty and the number drawn.
    // Server errors reach the caller.
    void Prepare();

protected:
    QString numberKey() const override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void made(TTerminalBase& window) override;
    void doClose(kv::CloseAction& action) override;
};

// Execute of a notice (mode 1: the shop supply notice, mode 2: the return notice): closes an open
// dialog first, then opens a new one on the hand-over values. Errors of the opening reach the caller.
void OpenNoticeExecute(const TShopHandOver& handOver, int mode);
