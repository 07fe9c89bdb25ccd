/*
 * Adds a line number strip to the left of a plain text editor. The strip is a small child widget
 * that hands its painting back to the editor, which knows the block positions. Its width follows
 * the number of digits needed, and the viewport margin is always set together with it so that text
 * and numbers do not overlap.
 */
#include "kv/widgets/Memo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

namespace kv {

class MemoGutter : public QWidget {
public:
    explicit MemoGutter(Memo* memo) : QWidget(memo), m_memo(memo) {}

    QSize sizeHint() const override { return {m_memo->gutterWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_memo->paintGutter(event); }

private:
    Memo* m_memo;
};

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent), m_gutter(new MemoGutter(this))
{
    connect(this, &QPlainTextEdit::blockCountChanged, this, [this] { updateMargins(); });
    // Scrolling moves the strip's pixels by the same distance as the text; other updates repaint
    // just the matching height.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            m_gutter->scroll(0, dy);
        else
            m_gutter->update(0, rect.y(), m_gutter->width(), rect.height());
    });
    updateMargins();
}

Memo::~Memo() = default;

void Memo::setGutterVisible(bool visible)
{
    // Set before updateMargins(), because gutterWidth() reads it and returns 0 when hidden, which
    // gives the space back to the text.
    m_gutterVisible = visible;
    m_gutter->setVisible(visible);
    updateMargins();
}

int Memo::gutterWidth() const
{
    if (!m_gutterVisible)
        return 0;
    int digits = 1;
    // One digit up to 9 blocks, two from 10; 100 goes to 10, then 1, giving three.
    for (int top = qMax(1, blockCount()); top >= 10; top /= 10)
        ++digits;
    return 6 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void Memo::updateMargins()
{
    setViewportMargins(gutterWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_gutter->setGeometry(area.left(), area.top(), gutterWidth(), area.height());
}

void Memo::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    updateMargins();
}

void Memo::paintGutter(QPaintEvent* event)
{
    QPainter painter(m_gutter);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(font());
    // Starts at the first block on screen, so the cost does not grow with the text above it. A
    // wrapped block gets one number, at its first line, and a hidden block gets none but still
    // counts in the numbering.
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.drawText(0, top, m_gutter->width() - 3, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}

} // namespace kv
