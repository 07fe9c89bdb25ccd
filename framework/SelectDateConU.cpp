/*
 * Shows a small frameless calendar window for choosing one date. The calendar's selected date is
 * the single state: the arrow buttons, Ctrl+Left and Ctrl+Right and the label for today change it,
 * and selectionChanged copies it to the caption of btnCurDate. Confirming and cancelling go
 * through two hidden buttons that carry the modal results. A caller sets the start with SetDate
 * and reads the outcome with GetDate.
 */
#include "kv/framework/SelectDateConU.h"

#include <optional>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Guard.h"

#include "PublicFunUnit_p.h"

namespace {

QToolButton* flatButton(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setText(text);
    button->setToolTip(hint);
    return button;
}

} // namespace

TSelectDateCon::TSelectDateCon(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("SelectDateCon"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFormStyle(kv::FormStyle::StayOnTop);

    btnPreYear = flatButton(this, "btnPreYear", QStringLiteral("<<"), QStringLiteral("上年"));
    btnPreMonth = flatButton(this, "btnPreMonth", QStringLiteral("<"), QStringLiteral("上月"));
    btnCurDate = flatButton(this, "btnCurDate", QString(), QStringLiteral("选择当前日期..."));
    QFont bold = btnCurDate->font();
    bold.setBold(true);
    btnCurDate->setFont(bold);
    btnCurDate->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    btnNextMonth = flatButton(this, "btnNextMonth", QStringLiteral(">"), QStringLiteral("下月"));
    btnNextYear = flatButton(this, "btnNextYear", QStringLiteral(">>"), QStringLiteral("下年"));

    btnToday = new QLabel(QStringLiteral("今天"), this);
    btnToday->setObjectName(QStringLiteral("btnToday"));
    btnToday->setFont(bold);
    QPalette blue = btnToday->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    btnToday->setPalette(blue);
    btnToday->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on it into the click.
    btnToday->installEventFilter(this);

    CldDate = new QCalendarWidget(this);
    CldDate->setObjectName(QStringLiteral("CldDate"));
    CldDate->setFirstDayOfWeek(Qt::Sunday);
    CldDate->setNavigationBarVisible(false);
    CldDate->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Key preview and double-clicks: the calendar's inner view gets them first.
    CldDate->installEventFilter(this);
    // findChildren also finds nested widgets, but just those that exist now, so this has to run
    // after the calendar is built and set up.
    for (QWidget* inner : CldDate->findChildren<QWidget*>())
        inner->installEventFilter(this);

    SpeedButton5 = flatButton(this, "SpeedButton5", QStringLiteral("确定"), QString());
    SpeedButton1 = flatButton(this, "SpeedButton1", QStringLiteral("取消"), QString());
    // These two are never seen. The visible tool buttons, a double-click and the label for today
    // all call click() on them, so each way of closing the form ends in the same modal result.
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->hide();
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->hide();
    setButtonModalResult(btnOk, kv::mrOk);
    setButtonModalResult(btnCancel, kv::mrCancel);

    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(btnPreYear);
    top->addWidget(btnPreMonth);
    top->addWidget(btnCurDate, 1);
    top->addWidget(btnNextMonth);
    top->addWidget(btnNextYear);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(SpeedButton5);
    bottom->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(top);
    layout->addWidget(btnToday);
    layout->addWidget(CldDate);
    layout->addLayout(bottom);

    kv::connect(CldDate, &QCalendarWidget::selectionChanged, this, &TSelectDateCon::CldDateChange);
    // Stepping by month or year keeps the day where it can and otherwise takes the last day of the
    // month: 31 March minus one month gives 28 or 29 February, and stepping forward again gives 28
    // or 29 March, not 31.
    kv::connect(btnPreYear, &QToolButton::clicked, this,
                [this] { CldDate->setSelectedDate(CldDate->selectedDate().addYears(-1)); });
    kv::connect(btnPreMonth, &QToolButton::clicked, this,
                [this] { CldDate->setSelectedDate(CldDate->selectedDate().addMonths(-1)); });
    kv::connect(btnNextMonth, &QToolButton::clicked, this,
                [this] { CldDate->setSelectedDate(CldDate->selectedDate().addMonths(1)); });
    kv::connect(btnNextYear, &QToolButton::clicked, this,
                [this] { CldDate->setSelectedDate(CldDate->selectedDate().addYears(1)); });
    kv::connect(btnCurDate, &QToolButton::clicked, this, [this] { btnOk->click(); });
    kv::connect(SpeedButton5, &QToolButton::clicked, this, [this] { btnOk->click(); });
    kv::connect(SpeedButton1, &QToolButton::clicked, this, [this] { btnCancel->click(); });

    // The calendar already has a selected date but has sent no signal since the connection was
    // made, so the caption is filled in by hand.
    CldDateChange();
    adjustSize();
    // The designed place on the screen, not centred on anything.
    move(445, 230);
}

TSelectDateCon::~TSelectDateCon() = default;

void TSelectDateCon::SetDate(const QString& Text)
{
    // Text that is not a date falls back to the server's date; a time part in the text is dropped.
    const std::optional<QDateTime> at = dateTimeOfText(Text);
    CldDate->setSelectedDate(at ? at->date() : GetServerDate());
    // Selecting the date that is already selected sends no selectionChanged, so the caption does
    // not depend on the signal here.
    CldDateChange();
}

// Returns the date highlighted now, even after a cancel, so the modal result has to be checked
// before the value is used.
QString TSelectDateCon::GetDate() const { return ShortDateText(CldDate->selectedDate()); }

// The date is asked for at each showing, so a form kept over midnight does not show yesterday's.
void TSelectDateCon::doShow() { btnToday->setText(QStringLiteral("今天") + ShortDateText(GetServerDate())); }

bool TSelectDateCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == btnToday) {
        if (event->type() == QEvent::MouseButtonRelease) {
            kv::guard([this] { btnTodayClick(); });
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Arrow keys may carry the keypad flag, which would spoil the exact comparison with Ctrl.
        // Ctrl+Shift+Left still does not match.
        const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
        if (held == Qt::ControlModifier && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            CldDate->setSelectedDate(CldDate->selectedDate().addMonths(key->key() == Qt::Key_Left ? -1 : 1));
            // Consumed, so that the calendar does not move the selection a second time for the
            // same key.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched->parent()
               && qobject_cast<QAbstractItemView*>(watched->parent())) {
        // The press before it has chosen the day; confirm once the calendar has handled it.
        QMetaObject::invokeMethod(btnOk, &QPushButton::click, Qt::QueuedConnection);
    }
    return kv::Form::eventFilter(watched, event);
}

void TSelectDateCon::CldDateChange() { btnCurDate->setText(ShortDateText(CldDate->selectedDate())); }

void TSelectDateCon::btnTodayClick()
{
    // The date is set before the click, because the click ends the dialog and GetDate reads the
    // selection afterwards.
    CldDate->setSelectedDate(GetServerDate());
    btnOk->click();
}
