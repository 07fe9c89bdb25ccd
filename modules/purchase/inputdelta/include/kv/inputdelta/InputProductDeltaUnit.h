#pragma once

#include <QPointer>
#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

class QWidget;

namespace kv {
class DataSet;
}

// "商品明细输入" of the purchase and warehouse documents: one product's quantities per colour and
// size (negative whole numbers too), written straight into the caller's lines; "附加信息" shows the
// stock of both parties and the product's earlier documents. The caller hands its context over in
// the shared values below, then calls ShowProductDelta().
class TInputProductDelta : public TInputProductDeltaBase {
    Q_OBJECT
public:
    explicit TInputProductDelta(QWidget* owner);
    ~TInputProductDelta() override;

    static QString ProductCode;
    static QPointer<kv::DataSet> SourceLines;
    static QPointer<kv::DataSet> HeaderSet; // only its state is read
    static QPointer<kv::DataSet> Lines;
    static QString DocumentNo; // DJBH of new lines
    static double StandardPrice;
    static double Discount;
    static double UnitPrice;
    static QPointer<QWidget> FocusEdit; // focused after OK; none from a double-click
    static QString Party1Code;
    static QString Party2Code;
    static QString Party1Name;
    static QString Party2Name;
    static QString HistoryCaption;
    static QString HistoryView;
    static QString HistoryKind;
    static QPointer<TInputProductDelta> ProductDeltaForm;

    // The dialog over the shared values, shown modally and freed again; true after its OK.
    // inputMode: 1 the product has lines, 2 it has none, 0 from a double-click.
    static bool ShowProductDelta(int inputMode);
    // The highest SPXH of the lines; -1 without lines.
    static int GetHighestLineNo(kv::DataSet& lines);

    int InputMode = 0;
    int HighestLineNo = 0;

    void SaveMatrixToCache();
    void RzBitBtn1Click() override;
    void RzBitBtn2Click() override;

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    void doClose(kv::CloseAction& action) override;
};
