#pragma once

#include <QList>
#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;

namespace kv {
class StringGrid;
} // namespace kv

// "配货明细输入": for one receiving warehouse and variant, the quantity picked for each order of the
// fair, each at most what the order holds and all together at most Maximum. The opener reads the
// confirmed quantities (rows) and writes its lines from them.
class TFrmPickingEdit : public kv::Form {
    Q_OBJECT
public:
    explicit TFrmPickingEdit(QWidget* parent = nullptr);
    ~TFrmPickingEdit() override;

    struct Row {
        QString gldh;
        int sl = 0;  // picked
        int sl1 = 0; // ordered
    };
    QList<Row> rows; // set before showing; the confirmed quantities after OK
    int Maximum = 0;

    kv::StringGrid* StringGrid1;
    QLabel* lblMaximum;
    QLabel* lblDescription;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void setDescription(const QString& text);
    void Fill();
    void btnOKClick();

private:
    void cellEdited(int col, int row);
    int total() const;
};
