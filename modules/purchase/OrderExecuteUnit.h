#pragma once

#include <QString>

#include "PurchaseExecuteBase.h"

// "订单执行": the open lines of a checked purchase order (mode 1) or return application (other modes),
// picked and turned into a new, unsaved receipt notice or return notice in its own window. Not
// modal; frees itself when closed. Not registered.
class TOrderExecute : public TPurchaseExecuteBase {
    Q_OBJECT
public:
    TOrderExecute();
    ~TOrderExecute() override;

    // Set by the caller before the show, with the base's line tables.
    int ExecuteMode = 1;
    QString SourceNumber;

    void FormShow() override;

protected:
    void doClose(kv::CloseAction& action) override;
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
};

// A source form's execute: closes an open dialog first (its number is not given back), then opens a
// new one on the source's open lines with the hand-over as it now stands.
void OpenOrderExecute(const QString& sourceLineTable, const QString& targetLineTable, const QString& sourceNumber,
                      int mode);
// The open dialog, or none.
TOrderExecute* OrderExecuteDialog();
