#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QToolButton;

// The borderless calendar beside a document's or a period's date edit. The caller sets the
// starting date from a text, shows it modally and on OK reads the chosen date back as a text.
class TSelectDateCon : public kv::Form {
    Q_OBJECT
public:
    explicit TSelectDateCon(QWidget* parent = nullptr);
    ~TSelectDateCon() override;

    // A date text (a time may follow) becomes the calendar's date; a blank or unreadable text gives
    // the server date.
    void SetDate(const QString& Text);
    // The calendar's date in the short date format.
    QString GetDate() const;

    QToolButton* btnPreYear = nullptr;
    QToolButton* btnPreMonth = nullptr;
    QToolButton* btnCurDate = nullptr;
    QToolButton* btnNextMonth = nullptr;
    QToolButton* btnNextYear = nullptr;
    QLabel* btnToday = nullptr;
    QCalendarWidget* CldDate = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void doShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CldDateChange();
    void btnTodayClick();
};
