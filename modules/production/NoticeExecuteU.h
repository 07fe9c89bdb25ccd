#pragma once

#include <QString>

#include "kv/framework/document/ExecuteBase.h"

#include "ProductInBaseU.h"

class TNoticeExecute;

// What a notice form hands to the notice execution dialog: the notice's view (its kind) and its
// header values.
struct TProduceNoticeSource {
    QString View; // "VWP_ProduceStorNotList" or "VWP_ProduceRetNotList"
    QString DJGL;
    QString QDDM;
    QString DM1;
    QString DM2;
    QString ZDR;
    double Spare5 = 0;
    QString Remark;
};

// "通知单执行" of the production notices: the open lines (SL above SL1) of a checked notice picked and
// turned into a new, unsaved receipt (or return) in its own window. Not modal, on top; one instance,
// freed when closed. Not registered.
class TNoticeExecute : public kv::TExecuteBase<TProductInBase> {
    Q_OBJECT
public:
    TNoticeExecute();
    ~TNoticeExecute() override;

    // Set by the caller before the show.
    QString SourceLineTable;
    QString TargetLineTable;
    QString NoticeNumber;
    int ExecMode = 1;
    TProduceNoticeSource Source;

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void targetShown(TProductInBase& window) override;

private:
    bool m_loaded = false;
};

// A notice form's execute: an open dialog is closed first, then a new one takes the notice and shows.
void OpenNoticeExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& noticeNumber,
                       int mode, const TProduceNoticeSource& source);
// The open dialog, or none.
TNoticeExecute* NoticeExecuteDialog();
