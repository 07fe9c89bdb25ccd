#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv {
class DataSet;
}

// The discount dialog of the channel documents' lines: one discount on every line of a product
// (mode 0) or of a product class (mode 1). The caller sets the inputs, shows it modally; it frees
// itself when closed.
class TFrmDiscount : public kv::Form {
    Q_OBJECT
public:
    explicit TFrmDiscount(QWidget* owner = nullptr);
    ~TFrmDiscount() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr; // 确定
    QPushButton* BitBtn2 = nullptr; // 取消
    kv::DataSet* cds = nullptr;     // the product classes

    // Inputs.
    int Mode = 0;
    kv::DataSet* Lines = nullptr;   // the calling form's lines
    kv::DataSet* ProType = nullptr; // productid, dldm, dlmc: the class of a line's product
    QString ClassCode;              // the class to preselect
    QString ClassName;

    void FormShow();
    void BitBtn1Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyTo(double discount);
    QString classOf(const QString& productId);
};
