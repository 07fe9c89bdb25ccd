#pragma once

#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// "商品选择": the colours (down) by the sizes (across) of one product, a tick "√" on each variant that
// is a product line of the batch transfer document. On OK the newly ticked variants become product
// lines (numbered in the product's block) and the unticked ones go, with their transfer-in and
// transfer-out rows after a question. Works directly on the caller's sets.
class TFrmProductSelect : public kv::Form {
    Q_OBJECT
public:
    TFrmProductSelect();
    ~TFrmProductSelect() override;

    // Set by the caller before showing.
    QString ProductCode;
    QPointer<kv::DataSet> ProductLines; // spxh, ProductID, spproperty1, spproperty2, productsave
    QPointer<kv::DataSet> InLines;      // the transfer-in rows
    QPointer<kv::DataSet> OutLines;     // the transfer-out rows

    kv::StringGrid* StringGrid1; // colour codes down, size names across: the operator's ticks
    kv::StringGrid* StringGrid2; // hidden: colour names down, size codes across: the ticks as loaded
    kv::DataSet* cds_spgg1;
    kv::DataSet* cds_spgg2;
    kv::DataSet* guige1;
    kv::DataSet* guige2;
    QPushButton* BitBtn1; // 确定
    QPushButton* BitBtn2; // 取消

    // The matrix from the inputs; the caller runs it before showing.
    void LoadDeltaData();
    void BitBtn1Click();

protected:
    void doShow() override;

private:
    void toggle(int col, int row);
    void paintCell(int col, int row);
    void addLine(int col, int row);
    bool m_hasLines = false;
    int m_base = 1000;
};
