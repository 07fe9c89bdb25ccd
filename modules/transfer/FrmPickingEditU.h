#pragma once

#include <QList>
#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;

namespace kv {
class DataGrid;
class DataSet;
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
    kv::DataSet* aa;       // the order rows: gldh, sl, sl1
    kv::DataGrid* DBGrid1; // over aa, sl typed digit by digit
    QLabel* lblMaximum;
    QLabel* lblDescription;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    void setDescription(const QString& text);
    void Fill();
    void btnOKClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cellEdited(int col, int row);
    bool gridKey(int key, const QString& text);
    int total() const;
    bool m_typing = false; // a number is being typed into aa's current row
};
