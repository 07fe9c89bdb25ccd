#pragma once

#include <vector>

#include <QString>

#include "kv/rtl/Form.h"

#include "PurchaseHandOver.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
class RecordSet;
} // namespace kv

// "订单执行": the open lines of a checked purchase order (mode 1) or return application (other modes),
// picked and turned into a new, unsaved receipt notice or return notice in its own window. Not
// modal; frees itself when closed. Not registered.
class TOrderExecute : public kv::Form {
    Q_OBJECT
public:
    TOrderExecute();
    ~TOrderExecute() override;

    // Set by the caller before the show.
    int ExecuteMode = 1;
    QString SourceLineTable;
    QString TargetLineTable;
    QString SourceNumber;

    QString NewNumber; // drawn on show

    kv::DataSet* cds = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr; // "未通知数"
    kv::DataSet* TempCDS2 = nullptr; // "数量零"
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;

    // The show's steps: the open lines listed, the candidate sets opened empty, the number drawn.
    // Server errors reach the caller.
    void FormShow();
    void DBGridEh1DblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    TPurchaseExecHandOver m_source; // the hand-over as the lines were loaded
    bool m_loaded = false;

    void dx_mainCalcFields(kv::DataSet& set);
    void appendLines(kv::DataSet& target, const std::vector<int>& sourceRows, bool withQuantity);
    // sl - sl1 of a row, each taken as a whole number, NULL as 0.
    static qint64 openQuantity(const kv::RecordSet& rows, int row, int sl, int sl1);
    void makeTarget();
};

// A source form's execute: closes an open dialog first (its number is not given back), then opens a
// new one on the source's open lines with the hand-over as it now stands.
void OpenOrderExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& sourceNumber,
                      int mode);
// The open dialog, or none.
TOrderExecute* OrderExecuteDialog();
