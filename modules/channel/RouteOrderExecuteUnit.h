#pragma once

#include <QString>

#include "RouteExecuteBaseUnit.h"

class QLabel;
class QPushButton;

// "订单执行": the open lines of a checked request (mode 1) or return application (mode 2), marked
// and turned into a new, unsaved notice (or return notice) in its own window. Not modal; frees
// itself when closed.
class TRouteOrderExecute : public TRouteExecuteBase {
    Q_OBJECT
public:
    TRouteOrderExecute();
    ~TRouteOrderExecute() override;

    // Input besides the shared ones, set before Prepare().
    QString Storage;

    int UsableCount = 0; // fetches of the usable quantities since Prepare()

    kv::DataSet* ADOQ_main = nullptr;
    kv::DataSet* TempCDS3 = nullptr;  // "可用数"; TempCDS1 "未通知数", TempCDS2 "数量零"
    QPushButton* RzBitBtn4 = nullptr; // 获取商品可用数
    QLabel* cxLabel3 = nullptr;

    // The show steps: the open lines listed, the prepared sets opened empty, the number drawn and the
    // methods offered. Server errors reach the caller.
    void Prepare();
    void RzBitBtn4Click();

protected:
    QList<kv::DataSet*> preparedSets() const override;
    void appendRowLine(kv::DataSet& set) override;
    bool okAllowed() override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TRouteBase& window) override;
    kv::DataSet* chosenLines(int method) const override;
    void doClose(kv::CloseAction& action) override;
};

// Execute of a source form (mode 1: the request, mode 2: the return application): closes an open
// dialog first, writes the hand-over values from the source's header and opens a new dialog on the
// source's open lines. Errors of the opening reach the caller.
void OpenOrderExecute(TRouteBase& source, int mode);
// The open dialog, or none.
TRouteOrderExecute* OrderExecuteDialog();
