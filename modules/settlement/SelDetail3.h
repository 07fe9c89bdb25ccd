#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// "选择单据": a party's documents and their amounts by settlement way from the caller's view, listed on
// "检索" between two optional dates, optionally only those that need settlement.
class TfrmSelDetail3 : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSelDetail3(QWidget* parent = nullptr);
    ~TfrmSelDetail3() override;

    QString PartyName;  // caller
    QString PartyCode;  // caller
    QString SourceView; // caller

    kv::DataSet* cds;
    kv::ButtonEdit* dtBegin;
    kv::ButtonEdit* dtEnd;
    QLabel* lblPartyName;
    QPushButton* btnSearch;
    QCheckBox* RzCheckBox1;
    kv::DataGrid* grd1;
    QPushButton* btn1; // 全选
    QPushButton* btn2; // 全清
    QPushButton* btnOk;
    QPushButton* btnCa;

    // The statement of "检索"; raises EConvertError for a date that is none.
    QString searchSql() const;
    void btnSearchClick();
    void tickAll(bool on);
    void grd1DblClick();
    void btnOkClick();

protected:
    void doShow() override;
    void keyPressEvent(QKeyEvent* event) override;
};
