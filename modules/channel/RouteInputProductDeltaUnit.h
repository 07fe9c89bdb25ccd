#pragma once

#include <QString>

#include "kv/framework/InputProductDeltaBase.h"

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The prices a new line of the matrix takes (from the double-clicked line or the entry panel).
struct TProductDeltaPrices {
    double BZJ = 0;
    double ZK = 0;
    double DJ = 0;
    double DFZK = 0;
    double DFBZJ = 0;
    double DFJ = 0;
};

// "商品明细输入" of the channel documents: the size/colour matrix of one product over a document's
// lines, with the stock and earlier quantities of "附加信息" (or the last delivery and return).
class TRouteInputProductDelta : public TInputProductDeltaBase {
    Q_OBJECT
public:
    explicit TRouteInputProductDelta(QWidget* owner);
    ~TRouteInputProductDelta() override;

    // Handed over by the calling form before Prepare().
    QString ProductID;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* CDS_main = nullptr;
    TProductDeltaPrices Prices;
    QString BusinessWayID;
    QString ThirdCaption; // the third tab of "附加信息"
    QString ViewName;     // the view of the third tab's figures
    QString CallerClass;  // "TRoutePeihuoNotList", "TRouteConsignment", "TRouteRetList" or empty
    QWidget* FocusOnOk = nullptr;

    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    kv::DataGrid* cxGrid1 = nullptr; // the last delivery
    kv::DataGrid* cxGrid2 = nullptr; // the last return
    kv::DataSet* ADOQ_Main = nullptr;
    kv::DataSet* ADOQ_Peihuo = nullptr;
    kv::DataSet* ADOQ_Ret = nullptr;

    // The lines detached from their controls and unfiltered, the snapshot taken, the tabs set up and
    // the matrix built over the product's colours and sizes.
    void Prepare();

protected:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew) override;
    QString pageSql(int page) override;
    QWidget* firstPage() const override;
};
