#pragma once

#include <QPointer>
#include <QString>

#include "kv/rtl/Form.h"

class QLineEdit;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// The product whose colours or sizes the chooser lists; its callers set it in upper case.
extern QString SpecsProductCode;

// The colour and size chooser "规格选择": the colours (SpecKind "GUIGE1") or sizes ("GUIGE2") of one
// product, with their names from the cached tables; a search by exact code; OK by its button, a
// double click, Enter in the grid or F2. One instance in the module (SpecsChoose below): the bills
// show it modally and free it, the line rules show it without waiting.
class TSpecsChoose : public kv::Form {
    Q_OBJECT
public:
    TSpecsChoose();
    ~TSpecsChoose() override;

    QString SpecKind;

    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* CDS_GUIGE1 = nullptr;
    kv::DataSet* CDS_GUIGE2 = nullptr;
    QLineEdit* cxTextEdit1 = nullptr;
    kv::DataGrid* DBGridEh1 = nullptr;

    void LoadSpecs(const QString& product, const QString& kind);
    void RzBitBtn1Click(); // 查找
    void RzBitBtn2Click(); // 确定&F2
    // The chosen row's code and name (empty when the list is empty).
    QString chosenCode() const;
    QString chosenName() const;

protected:
    void doShow() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kv::DataSet* current() const;
};

// The module's one chooser, created when empty.
TSpecsChoose& SpecsChoose();
// The chooser modal for the product's colours (colour true) or sizes: true with code and name on OK;
// the chooser is freed afterwards.
bool ChooseSpec(const QString& product, bool colour, QString& code, QString& name);
// The chooser for the product's colours or sizes without waiting for it.
void ShowSpecs(const QString& product, bool colour);
