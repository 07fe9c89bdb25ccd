#pragma once

#include <memory>

#include <QProxyStyle>

namespace kv {

// The application's style: the platform's default style, with the panel of a framed line edit
// drawn once per size, state and palette into a pixmap and blitted from then on (the default
// style draws it as antialiased paths, on every repaint of every edit). The pixels are those the
// base style draws: only the panel's opaque pixels come from the pixmap; the few it blends with
// what lies beneath (its rounded corners) the base style draws in place. Where a blit could differ
// (another base style, a patterned base brush, a painter that scales, fades or composes otherwise)
// the base style draws the whole panel as before. A column title of a header view is held the
// same way, by its text, state, size and palette, and so are a sub-window's frame and title bar
// a scroll bar and a framed widget's frame.
class EditPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit EditPanelStyle(QStyle* base = nullptr); // takes ownership of base
    ~EditPanelStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // The panels held, each drawn once (tests).
    int cachedPanels() const;
    // The column titles held, each drawn once (tests).
    int cachedHeaders() const;
    // The sub-window frames and title bars held, each drawn once (tests).
    int cachedWindowFrames() const;
    int cachedTitleBars() const;
    // The frames of framed widgets (panels, boxes, rules) held, each drawn once (tests).
    int cachedShapedFrames() const;
    // The scroll bars held, each drawn once per range, position and state (tests).
    int cachedScrollBars() const;

private:
    bool isFusion() const;
    void drawShapedFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawScrollBar(const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
