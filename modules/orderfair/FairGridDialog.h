#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QFormLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// What a fair settings' editing dialog shows and asks.
struct FairGridDialogTexts {
    QString formName;
    QString caption;
    QString heading;
    QString okCaption;     // "确定" or "保存"
    QString cancelCaption; // "取消" or "退出"
    bool askFirst = false; // "请问确定保存修改的内容么？" before the save
};

// The fair settings' editing dialogs: a heading, read-only fields, the editing grid, OK and cancel.
// OK posts the edits and saves the dialog's record set: OK on success, "保存发生异常..." and the
// dialog stays on a refusal. The grid takes the focus when shown.
class TFairGridDialog : public kv::Form {
    Q_OBJECT
public:
    explicit TFairGridDialog(const FairGridDialogTexts& texts);
    ~TFairGridDialog() override;

    kv::DataGrid* DBGridEh1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();

protected:
    QLineEdit* addReadOnlyField(const char* name, const QString& caption);
    // The record set OK saves.
    virtual kv::DataSet* savedSet() const = 0;
    // Before the save, after the grid's edit is posted.
    virtual void beforeSave() {}
    void doShow() override;

private:
    FairGridDialogTexts m_texts;
    QFormLayout* m_fields = nullptr;
};
