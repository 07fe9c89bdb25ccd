#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QPushButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

// "单据选择": the documents of one party with an amount open, from the caller's source view, listed on
// "检索" between two optional dates; the operator ticks the ones to settle.
class TfrmSelDetail : public kv::Form {
    Q_OBJECT
public:
    explicit TfrmSelDetail(QWidget* parent = nullptr);
    ~TfrmSelDetail() override;

    QString SourceView; // caller
    QString PartyCode;  // caller
    void setParty(const QString& caption, const QString& name);

    kv::DataSet* cds;
    kv::ButtonEdit* dtBegin;
    kv::ButtonEdit* dtEnd;
    QLabel* lblParty;
    QLabel* lblPartyName;
    QPushButton* btnSearch;
    kv::DataGrid* grd1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnAll;
    QPushButton* btnNone;

    // The statement of "检索"; raises EConvertError for a date that is none.
    QString searchSql() const;
    void btnSearchClick();
    void btnOkClick();
    void tickAll(bool on);
    void grd1DblClick();
};
