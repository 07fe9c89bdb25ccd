#pragma once

#include <QDateTime>
#include <QString>

#include "kv/rtl/Form.h"

class QDateEdit;
class QLabel;
class QPushButton;

// Whether TSelectDateForm may close: OK sets it by the date's check, Cancel sets it true. One per
// deliverable, false at load and kept between uses.
extern bool SelectDateCanClose;

// Asks for an operation date: OK refuses a date before MinDate, or inside a closed accounting
// month or on or before the latest profit-and-loss date of CheckStorageCode, and then stays open.
class TSelectDateForm : public kv::Form {
    Q_OBJECT
public:
    explicit TSelectDateForm(QWidget* parent = nullptr);
    ~TSelectDateForm() override;

    QDateTime MinDate;
    QString CheckStorageCode;

    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    bool closeQuery() override;

private:
    void btnOkClick();
    void btnCancelClick();
};
