#pragma once

#include <memory>

#include <QPointer>
#include <QString>

#include "kv/framework/SizeMatrixUnit.h"
#include "kv/rtl/Form.h"

class QPushButton;

namespace kv {
class DataSet;
class StringGrid;
} // namespace kv

// "商品明细输入" of the fair orders: one product's quantities by the colours the fair offers and the
// product's sizes, negative ones too, written into the order's lines as they are typed (read-only
// while the order is only viewed). "退出" puts the lines back as they were. The order form keeps one
// and sets its inputs before each showing.
class TfrmOrdersMeetSPCInput : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmOrdersMeetSPCInput(QWidget* parent = nullptr);
    ~TfrmOrdersMeetSPCInput() override;

    QString ProductCode;
    QString FairCode;
    QString DocumentNumber;
    QPointer<kv::DataSet> HeaderDataSet;
    QPointer<kv::DataSet> LineDataSet;
    double UnitPrice = 0;
    double StandardPrice = 0;
    double LineDiscount = 1;
    double PreferentialDiscount = 1;

    kv::StringGrid* StringGrid1;
    kv::DataSet* ADO_Colours;
    kv::DataSet* ADO_Sizes;
    QPushButton* btnOK;
    QPushButton* btnExit;

    void BuildMatrix();
    void btnOKClick();
    void btnExitClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doClose(kv::CloseAction& action) override;

private:
    void priceLine(kv::DataSet& lines, const TSizeMatrix::Cell& cell, bool isNew);
    std::unique_ptr<TSizeMatrix> m_matrix;
};
