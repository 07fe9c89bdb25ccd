#pragma once

#include <QDateTime>
#include <QString>

#include "kv/framework/frmSelectDate.h"

namespace warehouse {

// "选择日期...": the check and posting date of a warehouse document. OK refuses a date before
// LimitDate, in a closed accounting month or on or before the latest profit-and-loss date of
// LimitStorage, and then stays open; the close box closes it at the second attempt. Not registered.
class TSelectDateFormStor : public TSelectDateForm {
    Q_OBJECT
public:
    explicit TSelectDateFormStor(QWidget* parent = nullptr);
    ~TSelectDateFormStor() override;

    QString LimitStorage;
    QDateTime LimitDate;
    QString LimitDateName;

    // Asks a date from the server date on; true with the date on OK.
    static bool choose(const QString& storage, const QDateTime& limit, const QString& limitName, QDate& chosen);

protected:
    void doShow() override;
    bool closeQuery() override;
    void btnOkClick() override;
    void btnCancelClick() override;

private:
    bool m_canClose = false;
};

} // namespace warehouse
