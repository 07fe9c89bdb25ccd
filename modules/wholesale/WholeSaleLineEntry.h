#pragma once

#include <optional>

#include <QObject>
#include <QString>

class QLineEdit;
class TWholeSaleDocument;

namespace kv {
class ButtonEdit;
} // namespace kv

// The line entry panel "明细输入" of a wholesale document form: the product looked up by its code,
// the prices and amounts kept consistent, the entered product's lines priced by "保存", the size/
// colour matrix opened from the quantity or a line, and the lines copied and pasted through the
// file every wholesale form shares.
class TWholeSaleLineEntry : public QObject {
    Q_OBJECT
public:
    explicit TWholeSaleLineEntry(TWholeSaleDocument* form);
    ~TWholeSaleLineEntry() override;

    void cxButtonEdit1PropertiesButtonClick();
    void cxButtonEdit1KeyDown(); // Enter
    void cxButtonEdit2KeyDown(); // Enter
    void cxTextEdit3KeyDown();
    void cxTextEdit4KeyDown();
    void cxTextEdit5KeyDown();
    void cxTextEdit6KeyDown();
    // Leaving the discount: blank is 1, and it must lie within 0 and 1; false when refused.
    bool cxTextEdit3Exit();
    void RzBitBtn4Click();
    void cxGrid1DBTableView1DblClick();
    void btnCopyClick();
    void btnplasterClick();

    struct Prices {
        std::optional<double> standard;
        std::optional<double> discount;
        std::optional<double> unit;
    };
    // The matrix of the product over the lines (with the product's lines whatever the input mode);
    // true when it was confirmed.
    bool openMatrix(const QString& product, const Prices& prices, QLineEdit* returnFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWholeSaleDocument* m_form;

    bool editing() const;
    void refreshState();
    void clearPanel();
    bool partyChosen();
    void pasteLines();
};
