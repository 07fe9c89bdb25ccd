#include "kv/widgets/ProgressBar.h"

#include <algorithm>

#include <QPalette>

namespace kv {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

ProgressBar::~ProgressBar() = default;

void ProgressBar::setPosition(int position)
{
    // QProgressBar ignores values outside its range; a gauge driven past its end stays full instead.
    setValue(std::clamp(position, minimum(), maximum()));
}

void ProgressBar::stepBy(int delta) { setPosition(value() + delta); }

QColor ProgressBar::barColor() const { return palette().color(QPalette::Highlight); }

void ProgressBar::setBarColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    setPalette(p);
}

} // namespace kv
