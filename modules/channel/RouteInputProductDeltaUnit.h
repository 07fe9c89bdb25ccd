#pragma once

#include <memory>

#include <QString>

#include "kv/rtl/Form.h"

class QPushButton;
class QTabWidget;
class TSizeMatrix;

namespace kv {
class DataGrid;
class DataSet;
class StringGrid;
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

// "商品明细输入": the size/colour matrix of one product over a channel document's lines, with the
// stock and earlier quantities of "附加信息".
class TRouteInputProductDelta : public kv::Form {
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

    kv::StringGrid* StringGrid1 = nullptr; // the matrix
    kv::StringGrid* StringGrid2 = nullptr; // DM1's stock
    kv::StringGrid* StringGrid3 = nullptr; // DM2's stock
    kv::StringGrid* StringGrid4 = nullptr; // the dealer's earlier quantities
    QWidget* Panel2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    kv::DataGrid* cxGrid1 = nullptr; // the last delivery
    kv::DataGrid* cxGrid2 = nullptr; // the last return
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    kv::DataSet* ADO_SPGG1 = nullptr;
    kv::DataSet* ADO_SPGG2 = nullptr;
    kv::DataSet* ADOQ_Main = nullptr;
    kv::DataSet* ADOQ_Peihuo = nullptr;
    kv::DataSet* ADOQ_Ret = nullptr;

    TSizeMatrix& matrix() { return *m_matrix; }

    // The lines detached from their controls and unfiltered, the snapshot taken, the tabs set up and
    // the matrix built over the product's colours and sizes.
    void Prepare();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void PageControl1Change();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString documentPrefix() const;
    QString headerText(const char* field) const;
    QString checkLine(const QString& text, const QString& previous, int row, int col);
    void priceLine(kv::DataSet& lines, int quantity, bool isNew);
    std::unique_ptr<TSizeMatrix> m_matrix;
};
