#pragma once

#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

namespace kv {
class DataSet;
}

// "商品明细输入" of the shop documents: one product's quantities per colour and size, written
// straight into the caller's lines; "附加信息" shows the shop's and the warehouse's usable stock and
// the product's earlier deliveries or returns to the shop.
class TTerminalInputProductDelta : public TInputProductDeltaBase {
    Q_OBJECT
public:
    explicit TTerminalInputProductDelta(QWidget* owner);
    ~TTerminalInputProductDelta() override;

    // The history tab, set before the dialog is created; cleared by OK and Exit (empty: no tab).
    static QString HistoryCaption;
    static QString HistoryView;
    static QString HistoryKind;

    // Handed over by the caller before SaveMatrixToCache().
    QString ProductCode;
    kv::DataSet* SourceLines = nullptr;
    kv::DataSet* HeaderSet = nullptr;
    kv::DataSet* Lines = nullptr;
    double StandardPrice = 0;
    double Discount = 0;
    double UnitPrice = 0;
    QString CallerClassName; // "TPeihuoStoNotList", "TTerminalConsignment", "TPeihuoRetList" or empty
    int HighestLineNo = 0;

    // The lines' snapshot, the tabs set up and the matrix built from the caller's lines.
    void SaveMatrixToCache();
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    void doClose(kv::CloseAction& action) override;
};
