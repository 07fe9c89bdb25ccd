#pragma once

#include "kv/rtl/Form.h"

class QDateEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "系统一致性维护": rebuilds the stock journal of a date range kind by kind, and lists the repair log.
class TfrmSyetemDataRepare : public kv::Form {
    Q_OBJECT
public:
    TfrmSyetemDataRepare();

    QDateEdit* dtpStart = nullptr; // 开始日期
    QDateEdit* dtpEnd = nullptr;   // 结束日期
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 开始维护
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QDateEdit* dpt1 = nullptr;
    QDateEdit* dpt2 = nullptr;
    QPushButton* RzBitBtn3 = nullptr; // 查询
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* CDS_Log = nullptr;
    kv::DataSet* CDS_Days = nullptr;

    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormShow();
    bool repair(const QString& start, const QString& end);
    void writeLog(const QDate& start, const QDate& end, bool success);
};
