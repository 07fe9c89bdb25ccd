#pragma once

#include <QPointer>

#include "kv/rtl/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The single warehouse picker: a window on top of the others that looks up a warehouse by code or
// name and writes the chosen code into its opener's editor. Not registered: its opener creates it.
class TStorageSelSingle : public kv::Form {
    Q_OBJECT
public:
    explicit TStorageSelSingle(QLineEdit* editor);

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* cbbcbocx;
    QLineEdit* edtcx;
    QPushButton* rzbtbtn1;
    kv::DataGrid* dbgrdh1;
    kv::DataSet* ds1;

    void rzbtbtn1Click(); // 检索
    void dbgrdh1DblClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void load(const QString& sql);
    QPointer<QLineEdit> m_editor;
};

// The one open picker; cleared when it closes.
extern QPointer<TStorageSelSingle> StorageSelSingle;

// The opener's button: shows the open picker, or a new one for the editor.
void ShowStorageSelSingle(QLineEdit* editor);
