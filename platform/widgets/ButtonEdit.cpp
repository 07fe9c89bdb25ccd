/*
 * A line edit with a button inside its right edge; a click or Ctrl+Enter emits buttonClicked.
 * placeButton sets the button's geometry and the text margin together, so it runs after each
 * change of size or button visibility.
 */
#include "kv/widgets/ButtonEdit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace kv {

ButtonEdit::ButtonEdit(QWidget* parent) : QLineEdit(parent)
{
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("button"));
    m_button->setText(QStringLiteral("…"));
    m_button->setCursor(Qt::ArrowCursor);
    m_button->setFocusPolicy(Qt::NoFocus);
    connect(m_button, &QToolButton::clicked, this, &ButtonEdit::buttonClicked);
    placeButton();
}

ButtonEdit::~ButtonEdit() = default;

// Asks isHidden because isVisible stays false until the window is shown, which would leave the
// button without width at construction.
bool ButtonEdit::buttonVisible() const { return !m_button->isHidden(); }

void ButtonEdit::setButtonVisible(bool on)
{
    m_button->setVisible(on);
    placeButton();
}

void ButtonEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeButton();
}

void ButtonEdit::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+Enter opens the button's choice from the keyboard; plain Enter stays the form's.
    if (buttonVisible() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && event->modifiers() & Qt::ControlModifier) {
        emit buttonClicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ButtonEdit::placeButton()
{
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int h = qMax(0, height() - 2 * frame);
    // With a frame of 2, a height of 24 gives a 20 by 20 button, a height of 16 one 18 wide and 12
    // high.
    const int w = buttonVisible() ? qMax(h, 18) : 0;
    m_button->setGeometry(width() - frame - w, frame, w, h);
    setTextMargins(0, 0, w, 0);
}

} // namespace kv
