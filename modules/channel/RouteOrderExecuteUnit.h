#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TRouteBase;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// "订单执行": the open lines of a checked request (mode 1) or return application (mode 2), marked
// and turned into a new, unsaved notice (or return notice) in its own window. Not modal; frees
// itself when closed.
class TRouteOrderExecute : public kv::Form {
    Q_OBJECT
public:
    TRouteOrderExecute();
    ~TRouteOrderExecute() override;

    // Inputs, set before Prepare().
    int Mode = 1;
    QString TargetLinesTable;
    QString SourceNumber;
    QString Storage;
    QString SourceLinesTable;

    QString NewNumber;   // drawn by Prepare()
    int UsableCount = 0; // fetches of the usable quantities since Prepare()

    kv::DataSet* cds = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* ADOQ_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr; // "未通知数"
    kv::DataSet* TempCDS2 = nullptr; // "数量零"
    kv::DataSet* TempCDS3 = nullptr; // "可用数"
    kv::DataGrid* cxGrid1DBTableView1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QPushButton* RzBitBtn4 = nullptr; // 获取商品可用数
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr;
    QLabel* cxLabel3 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;

    // The show steps: the open lines listed, the prepared sets opened empty, the number drawn and the
    // methods offered. Server errors reach the caller.
    void Prepare();
    void cxGrid1DBTableView1CellDblClick();
    void cxCheckBox1Click();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();

protected:
    void doClose(kv::CloseAction& action) override;

private:
    void dx_mainCalcFields(kv::DataSet& set);
    void mark(bool on);
    void addLines();
    void appendLine(kv::DataSet& target, int quantity, int noticed);
    void removeLines();
    void emptyPrepared();
    void makeTarget();
};

// Execute of a source form (mode 1: the request, mode 2: the return application): closes an open
// dialog first, writes the hand-over values from the source's header and opens a new dialog on the
// source's open lines. Errors of the opening reach the caller.
void OpenOrderExecute(TRouteBase& source, int mode);
// The open dialog, or none.
TRouteOrderExecute* OrderExecuteDialog();
