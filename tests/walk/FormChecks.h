#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace walk {

// One fault a check saw in a window: text names the widget and the fault and stays the same from
// run to run while the fault does; detail holds the figures (sizes, places) that may move.
struct FormFault {
    QString text;
    QString detail;
};

// The visible controls of a window, parents before their children: what a user sees of it,
// without the parts Qt's own composite widgets are made of (the edit inside a spin box, a view's
// scroll bars, a tab bar's arrows).
QList<QWidget*> visibleControls(QWidget* window);

// Visible controls smaller than their minimum size hint, and visible controls lying under a
// visible sibling.
QList<FormFault> layoutFaults(QWidget* window);

// Visible push and tool buttons with neither caption nor icon, and visible grid columns with an
// empty caption or with their bare field code (the field's name, or a name like one) as caption.
QList<FormFault> captionFaults(QWidget* window);

// How a fault names a control: its class and component name, or its caption, or its place.
QString describeControl(const QWidget* control);

} // namespace walk
