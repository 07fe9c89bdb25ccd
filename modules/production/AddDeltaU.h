#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

class TProductInBase;

// "通知单执行": the lines of a production document's source that the document does not hold yet; a
// double click adds the row's line to the document with the open quantity, a second removes it. It
// works on the document's own line rows, shared with TempCDS1 and TempCDS2. Not modal, on top; freed
// when closed.
class TAddDelta : public kv::Form {
    Q_OBJECT
public:
    TAddDelta();
    ~TAddDelta() override;

    QString SourceNumber;
    QString SourceView;
    QString TargetTable;
    QString DocumentNumber;
    TProductInBase* Target = nullptr;

    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr;
    kv::DataSet* TempCDS2 = nullptr;
    kv::DataSet* cds = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出

    void DBGridEh1DblClick();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    // The document's line of the row's variant, found by each trimmed code exactly.
    bool locateHeld(const QString& product, const QString& colour, const QString& size);
    void appendLine();
};
