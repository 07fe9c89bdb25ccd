#pragma once

#include <QDateEdit>

namespace kv {

// A "yyyy-MM-dd" date box with a calendar that may be blank: its lowest date (1900-01-01) stands for
// no date and shows nothing. A digit typed into a blank box starts a date of its own (the typed one
// once all its digits are in); the calendar of a blank box opens at today's month.
class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
    ~DateEdit() override;

    bool isBlank() const { return date() == minimumDate(); }
    void setBlank() { setDate(minimumDate()); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kv
