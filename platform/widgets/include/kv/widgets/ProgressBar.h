#pragma once

#include <QColor>
#include <QProgressBar>

namespace kv {

// The gauge of progress windows: the caller sets a maximum and a position and advances it.
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    ~ProgressBar() override;

    int position() const { return value(); }
    void setPosition(int position); // clamped to the range
    void stepBy(int delta = 1);

    QColor barColor() const;
    void setBarColor(const QColor& color);
};

} // namespace kv
