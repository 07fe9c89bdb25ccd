#pragma once

#include <vector>

#include <QString>

#include "PurchaseExecuteBase.h"

class QCheckBox;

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
class TNoticeExecute : public TPurchaseExecuteBase {
    Q_OBJECT
public:
    explicit TNoticeExecute(TNoticeExecuteVariant variant);
    ~TNoticeExecute() override;

    // Set by the caller before the show, with the base's line tables.
    int ExecMode = 1;
    QString NoticeNumber;

    QCheckBox* cxCheckBox2 = nullptr; // 通知完成

    void FormShow() override;

protected:
    void doClose(kv::CloseAction& action) override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void made(TPurchaseBase1& window) override;

private:
    TNoticeExecuteVariant m_variant;
};

// A notice form's execute: the open dialog takes the notice (its earlier choices dropped), or a new
// one is made; then it is shown.
void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TNoticeExecuteVariant& variant = PurchaseNoticeExecuteVariant());
// The open dialog, or none.
TNoticeExecute* NoticeExecuteDialog();
