#pragma once

#include <functional>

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
    virtual void btnOkClick();
    virtual void btnCancelClick();

    // The refusal texts of one date check.
    struct DateTexts {
        QString early;       // the date lies before the earliest
        QString closedMonth; // in a closed accounting month
        QString profitLoss;  // on or before the warehouse's latest profit-and-loss date
    };
    // True when the picker's date is not before earliest and lies after the closed months and the
    // profit-and-loss dates of storage; otherwise its text is shown (earlyBox shows the first) and the
    // focus goes back to the picker.
    bool dateAllowed(const QDate& earliest, const QString& storage, const DateTexts& texts,
                     const std::function<void(const QString&)>& earlyBox);
};
