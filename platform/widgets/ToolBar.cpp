/*
 * Lines up tool buttons and separators in a row and finds buttons again by index, caption or name.
 * The constructor puts a stretch at the end of the layout; additions go in just before it, which
 * keeps them packed at the start. The list of buttons follows the order of adding and leaves
 * separators out, so an index need not match a layout position.
 */
#include "kv/widgets/ToolBar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>

namespace kv {

struct ToolBar::Private {
    QHBoxLayout* layout = nullptr;
    // Holds plain pointers; the buttons are children of the tool bar, which deletes them.
    QList<QToolButton*> buttons;
};

ToolBar::ToolBar(QWidget* parent) : QFrame(parent), d(std::make_unique<Private>())
{
    setFrameShape(QFrame::StyledPanel);
    d->layout = new QHBoxLayout(this);
    d->layout->setContentsMargins(2, 2, 2, 2);
    d->layout->setSpacing(1);
    d->layout->addStretch(1);
}

// Defined here, where Private is complete, as unique_ptr needs for deleting it.
ToolBar::~ToolBar() = default;

QToolButton* ToolBar::addButton(const QString& name, const QString& caption)
{
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    // Keep the stretch last.
    d->layout->insertWidget(d->layout->count() - 1, b);
    d->buttons.append(b);
    return b;
}

void ToolBar::addSeparator()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    d->layout->insertWidget(d->layout->count() - 1, line);
}

QList<QToolButton*> ToolBar::buttons() const { return d->buttons; }

int ToolBar::buttonCount() const { return int(d->buttons.size()); }

QToolButton* ToolBar::button(int index) const
{
    return index >= 0 && index < d->buttons.size() ? d->buttons.at(index) : nullptr;
}

// The caption must match exactly, and the first match in order of adding wins.
QToolButton* ToolBar::buttonByCaption(const QString& caption) const
{
    for (QToolButton* b : d->buttons)
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Unlike captions, names are compared without regard to case.
QToolButton* ToolBar::buttonByName(const QString& name) const
{
    for (QToolButton* b : d->buttons)
        if (b->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

} // namespace kv
