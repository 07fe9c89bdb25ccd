#pragma once

#include <optional>

#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

class QWidget;

namespace kv {
class DataSet;
} // namespace kv

// "商品明细输入" of the wholesale documents: the size/colour matrix of one product over a document's
// lines, with the party's and the warehouse's usable stock and the quantities billed so far.
// Made anew for every use, so no price of an earlier product carries over.
class TWholeSaleInputProductDelta : public TInputProductDeltaBase {
    Q_OBJECT
public:
    explicit TWholeSaleInputProductDelta(QWidget* owner);
    ~TWholeSaleInputProductDelta() override;

    // Handed over by the calling form before Prepare().
    QString SummaryCaption; // the third tab
    QString SummaryView;    // the view whose billed quantities the third tab sums
    QString CallerClassName;
    kv::DataSet* Header = nullptr;
    kv::DataSet* Lines = nullptr;
    QString ProductID;
    QString BillNumber;
    QString PartyCode;
    QString StorageCode;
    QString PartyName;
    QString StorageName;
    // BZJ, ZK and DJ of new lines; a changed line takes JE from the unit price when one is given.
    std::optional<double> StandardPrice;
    std::optional<double> Discount;
    std::optional<double> UnitPrice;

    void Prepare();

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    QWidget* firstPage() const override;
};
