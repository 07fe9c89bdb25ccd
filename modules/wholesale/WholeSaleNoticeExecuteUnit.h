#pragma once

#include "WholeSaleBillUnit.h"
#include "WholeSaleExecuteBase.h"

class QCheckBox;

// "通知单执行": the open lines of a checked wholesale notice (return notice) into a new sales bill
// (return bill), blank, with zero quantities or with the open quantities; "通知完成" tells the new
// bill's first save to finish the notice. One at a time, modeless, on top.
class TWholeSaleNoticeExecute : public TWholeSaleExecuteBase<TWholeSaleBill> {
    Q_OBJECT
    Q_PROPERTY(bool Busy MEMBER Busy)
public:
    TWholeSaleNoticeExecute();
    ~TWholeSaleNoticeExecute() override;

    QCheckBox* cxCheckBox2 = nullptr; // 通知完成

    // The number drawn, the open lines listed, the collections opened; a failure ends silently.
    void Prepare();

protected:
    void appendRowLine(kv::DataSet& set) override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void made(TWholeSaleBill& window) override;
    void doClose(kv::CloseAction& action) override;
};

// The dialog open now, if any.
TWholeSaleNoticeExecute* WholeSaleNoticeExecuteDialog();
// Opens the dialog on a notice form's current notice; one open on another notice closes first.
void OpenWholeSaleNoticeExecute(TWholeSaleDocument& notice);
