#pragma once

#include "WholeSaleExecuteBase.h"

class QLabel;
class QPushButton;

// "订单执行": the open lines of a checked wholesale order (return application) into a new notice
// (return notice), blank, with zero quantities, with the quantities not yet noticed or, for an order,
// with what the warehouse can give ("可用数", after "获取商品可用数"). One at a time, modeless, on top.
class TWholeSaleOrderExecute : public TWholeSaleExecuteBase<TWholeSaleDocument> {
    Q_OBJECT
    Q_PROPERTY(bool Busy MEMBER Busy)
public:
    TWholeSaleOrderExecute();
    ~TWholeSaleOrderExecute() override;

    kv::DataSet* TempCDS3 = nullptr; // "可用数"
    kv::DataSet* ADOQ_main = nullptr;
    QPushButton* RzBitBtn4 = nullptr; // 获取商品可用数
    QLabel* cxLabel3 = nullptr;
    int UsableFetchCount = 0;

    void Prepare();
    void RzBitBtn4Click();

protected:
    bool isOrder() const;
    QList<kv::DataSet*> preparedSets() const override;
    void appendRowLine(kv::DataSet& set) override;
    bool okAllowed() override;
    kv::DataSet* chosenLines(int method) const override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void doClose(kv::CloseAction& action) override;
};

TWholeSaleOrderExecute* WholeSaleOrderExecuteDialog();
// Opens the dialog on an order form's current order; one open on another order closes first.
void OpenWholeSaleOrderExecute(TWholeSaleDocument& order);
