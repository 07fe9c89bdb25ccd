#pragma once

#include <memory>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include "kv/framework/SizeMatrixUnit.h"
#include "kv/rtl/Form.h"

class QPushButton;
class QTabWidget;

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// "商品明细输入" of the batch distribution orders: one product's colours by its sizes with row and
// column totals. With a warehouse it shows that warehouse's quantities of the product; without one
// it starts blank. Only while the header is edited can the cells be typed into and confirmed; the
// opener reads the confirmed cells (entries()) and writes its own lines from them. "附加信息&F3" shows
// the product's stock in StockStoreCode.
class TWM_RouteInputProductDelta : public kv::Form {
    Q_OBJECT
public:
    explicit TWM_RouteInputProductDelta(QWidget* parent = nullptr);
    ~TWM_RouteInputProductDelta() override;

    QString ProductCode;
    QString StoreCode;
    QPointer<kv::DataSet> HeaderSet;
    QPointer<kv::DataSet> LineSet;
    // Set by the opener before the stock panel is shown.
    QString StockProductCode;
    QString StockStoreCode;
    QString StockCaption;

    kv::StringGrid* StringGrid1;
    kv::StringGrid* StringGrid2; // the stock panel's
    QTabWidget* StockPanel;
    kv::DataSet* cds_spgg1;
    kv::DataSet* cds_SPGG2;
    kv::DataSet* CDS_Main; // the stock rows
    kv::DataSet* SpList;
    kv::DataSet* guige2;
    QPushButton* btnOK;
    QPushButton* btnExit;
    QPushButton* btnStock;

    // A data cell as confirmed: its variant, its text (trimmed) and what it held when the matrix
    // opened.
    struct Entry {
        QString colour;
        QString size;
        QString text;
        QString previous;
    };
    const QList<Entry>& entries() const { return m_entries; }

    void FillLineMatrix();
    void btnOKClick();
    void btnExitClick();
    void btnStockClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void blankTotals();
    kv::DataSet* m_cells; // the matrix's own lines: one per filled cell
    std::unique_ptr<TSizeMatrix> m_matrix;
    QList<Entry> m_entries;
    QHash<QString, QString> m_original; // colour \t size -> the warehouse's quantity when opened
};
