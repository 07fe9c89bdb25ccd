#pragma once

#include <QPointer>
#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

namespace kv {
class DataSet;
}

namespace warehouse {

// "商品明细输入" of the warehouse documents: one product's quantities per colour and size (negative
// whole numbers too: adjustments lower stock), written cell by cell into the caller's lines;
// "附加信息" shows the product's stock in the document's two warehouses. The caller sets the
// fields, calls PrepareMatrix, shows it modally and frees it.
class TInputProductDelta : public TInputProductDeltaBase {
    Q_OBJECT
public:
    explicit TInputProductDelta(QWidget* owner = nullptr);
    ~TInputProductDelta() override;

    QString ProductCode;
    QPointer<kv::DataSet> HeaderDataSet;
    QPointer<kv::DataSet> ShowLines;
    QPointer<kv::DataSet> EditLines;
    double StandardPrice = 0;
    double Discount = 0;
    double UnitPrice = 0;
    int EntryMode = 0;
    int LastLineNo = 0;

    void PrepareMatrix();

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    void doClose(kv::CloseAction& action) override;
};

// Opens the dialog for the product over the form's header and lines, with the prices of new
// lines; true after its OK. The form's drawing is locked meanwhile.
bool ShowProductDelta(QWidget* form, const QString& product, kv::DataSet& header, kv::DataSet& lines,
                      double standardPrice, double discount, double unitPrice, int entryMode);

} // namespace warehouse
