#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

class QDateTimeEdit;
class QLineEdit;

namespace kv {
class ButtonEdit;
}

// The current day and the open document dates. The current day is the application server's
// date; a document date is open when it lies after the end of the last closed accounting month and
// after the warehouse's latest profit-and-loss document. Every call reads the server afresh.

// The workstation's short date format: year, month and day joined by "-".
QString ShortDateText(const QDate& date);

// A date text as the workstation reads it, given back as "yyyy-mm-dd" for a query condition; a text
// that is not a date raises EConvertError.
QString ConditionDateText(const QString& text);

// The server's current date (SELECT GETDATE()). A failed read or conversion shows its error in an
// error box; the workstation's date is answered then.
QDate GetServerDate();

// 0 the date is open; 1 on or before the end of the last closed accounting month; 2 after it (or
// no month closed) but on or before the latest profit-and-loss date of the warehouse (stopped
// documents do not count). Server errors are raised.
int CheckBillDateClosed(const QString& WarehouseCode, const QDateTime& BillDate);

// True when the calendar day of BillDate lies after the last closed accounting month (or no mode
// is set or no month closed). Server errors are raised.
bool IsDateAfterMonthEnd(const QDateTime& BillDate);

// Asks for one date in TSelectDateForm preset to the server date: DateText is the chosen date as
// "yyyy-mm-dd", or empty when the operator cancels.
void SelectDate(const QString& Caption, const QString& WarehouseCode, QString& DateText, const QDateTime& MinDate);

// Put two date edits in order: when both trimmed texts are dates and the end is earlier than the
// start, the texts are exchanged. A text that is not a date leaves both edits as they are.
void CheckDateRange(QDateTimeEdit* StartEdit, QDateTimeEdit* EndEdit);
void CheckDateRangeText(kv::ButtonEdit* StartEdit, kv::ButtonEdit* EndEdit);
void CheckDateRangeMask(QLineEdit* StartEdit, QLineEdit* EndEdit);
