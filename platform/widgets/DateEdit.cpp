#include "kv/widgets/DateEdit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>

namespace kv {

DateEdit::DateEdit(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setCalendarPopup(true);
    setMinimumDate(QDate(1900, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    setDate(minimumDate());
    calendarWidget()->installEventFilter(this);
}

DateEdit::~DateEdit() = default;

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    // The blank text has no sections to type into: the first digit goes into the year of a real
    // date, and the month and day follow as in any date box.
    const QString typed = event->text();
    if (!isReadOnly() && isBlank() && typed.size() == 1 && typed.at(0).isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::YearSection);
    }
    QDateEdit::keyPressEvent(event);
}

bool DateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == calendarWidget() && isBlank()) {
        const QDate today = QDate::currentDate();
        calendarWidget()->setCurrentPage(today.year(), today.month());
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace kv
