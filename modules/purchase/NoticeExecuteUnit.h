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
} // namespace kv

// Where a notice kind is executed into: the notice view of the hand-over, the notice window's name,
// the target window's class, and the busy texts of the two windows.
struct TNoticeExecuteTarget {
    QString noticeView;
    QString noticeForm;
    QString targetClass;
    QString noticeBusy;
    QString targetBusy;
};

// What a module gives the dialog: its targets and the number prefix of each execution mode.
struct TNoticeExecuteVariant {
    std::vector<TNoticeExecuteTarget> targets;
    std::vector<std::pair<int, QString>> prefixes; // mode, prefix; the last one for any other mode
};

// The purchase module's variant: receipt notices into receipts (mode 1, "CS"), return notices into
// returns ("CR").
TNoticeExecuteVariant PurchaseNoticeExecuteVariant();

// "通知单执行": the open lines of a checked notice picked and turned into a new, unsaved document in
// its own window. Not modal, on top; one instance, freed when closed. Not registered.
class TNoticeExecute : public kv::Form {
    Q_OBJECT
public:
    explicit TNoticeExecute(TNoticeExecuteVariant variant);
    ~TNoticeExecute() override;

    // Set by the caller before the show.
    int ExecMode = 1;
    QString SourceLineTable;
    QString TargetLineTable;
    QString NoticeNumber;

    QString NewNumber; // drawn on show

    kv::DataSet* cds = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* TempCDS1 = nullptr; // "未执行数"
    kv::DataSet* TempCDS2 = nullptr; // "数量零"
    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 确定
    QPushButton* RzBitBtn2 = nullptr; // 退出
    QPushButton* RzBitBtn3 = nullptr; // 定位
    QComboBox* cxComboBox1 = nullptr;
    QCheckBox* cxCheckBox1 = nullptr;
    QCheckBox* cxCheckBox2 = nullptr; // 通知完成
    QLineEdit* cxTextEdit1 = nullptr;

    // The open lines listed, the candidate sets opened empty, the number drawn. Server errors reach
    // the caller.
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
    TNoticeExecuteVariant m_variant;
    TPurchaseExecHandOver m_source; // the hand-over as the lines were loaded
    bool m_loaded = false;

    // The candidate's line of the current list row appended to the set.
    void appendLine(kv::DataSet& target, bool withQuantity);
    void makeTarget();
};

// A notice form's execute: the open dialog takes the notice (its earlier choices dropped), or a new
// one is made; then it is shown.
void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TNoticeExecuteVariant& variant = PurchaseNoticeExecuteVariant());
// The open dialog, or none.
TNoticeExecute* NoticeExecuteDialog();
