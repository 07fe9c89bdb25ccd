/*
 * Walks the widget tree of a shown window and reports faults a user could see. One recursive walk
 * gathers the visible controls, parents first, and both public checks work on its result: one
 * compares sizes and sibling positions, the other looks at button and column captions. Faults are
 * collected in a list in walk order, and controls are named in them by a description that does not
 * depend on their geometry. The window must be shown before a check, since hidden widgets are
 * passed over.
 */
#include "FormChecks.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

#include "kv/widgets/DataGrid.h"

namespace walk {

namespace {

// Parts of Qt's composite widgets carry names of Qt's own ("qt_scrollarea_viewport").
bool isQtPart(const QWidget* w) { return w->objectName().startsWith(QLatin1String("qt_")); }

// Widgets left out together with everything below them, because collect neither lists them nor
// descends into them.
bool isPart(const QWidget* w)
{
    return isQtPart(w) || qobject_cast<const QScrollBar*>(w) || qobject_cast<const QSplitterHandle*>(w)
           || qobject_cast<const QMenu*>(w) || qobject_cast<const QTabBar*>(w);
}

// Composite controls whose inside is Qt's own, not the form's.
bool isClosed(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
           || qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractButton*>(w);
}

// Appends the visible controls below parent, depth first, without parent itself. A control goes in
// before its own children, and siblings keep the order of children(); layoutFaults and
// overlapFaults rely on both.
void collect(QWidget* parent, QList<QWidget*>& out)
{
    auto take = [&](QWidget* w) {
        // A child that is a window of its own, such as a dialog, is not part of this window's
        // layout.
        if (!w || w->isWindow() || !w->isVisible())
            return;
        out.append(w);
        collect(w, out);
    };
    // Only the current page is taken, so the tab widget's own inner widgets stay out of the list.
    if (auto* tabs = qobject_cast<QTabWidget*>(parent)) {
        take(tabs->currentWidget());
        return;
    }
    // Must come before the isClosed test: a QScrollArea is also a QAbstractScrollArea, and the
    // form's controls inside it would be skipped.
    if (auto* area = qobject_cast<QScrollArea*>(parent)) {
        take(area->widget());
        return;
    }
    if (parent != nullptr && isClosed(parent))
        return;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !isPart(w))
            take(w);
    }
}

QString quoted(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The caption a user reads on a button, label or group box; empty for other kinds of widget.
QString shownText(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QString();
}

QString sizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

QString rectText(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Where a control is smaller than its minimum size hint (a direction its size policy ignores aside).
struct Shortfall {
    bool narrow = false;
    bool low = false;
    bool any() const { return narrow || low; }
};

// Compares the actual size with the hint, each direction by itself. A plain widget without a
// layout has an invalid hint of -1 by -1, which the tests for a hint above 0 let pass. A label 20
// wide with a hint of 100 is narrow.
Shortfall shortfall(const QWidget* w)
{
    const QSize hint = w->minimumSizeHint();
    const QSizePolicy policy = w->sizePolicy();
    return {hint.width() > 0 && policy.horizontalPolicy() != QSizePolicy::Ignored && w->width() < hint.width(),
            hint.height() > 0 && policy.verticalPolicy() != QSizePolicy::Ignored && w->height() < hint.height()};
}

// Expects a shortfall with at least one direction set; with neither, the wording would fall
// through to "lower".
void sizeFault(QWidget* w, const Shortfall& s, QList<FormFault>& faults)
{
    const QString what = s.narrow && s.low ? QStringLiteral("narrower and lower")
                         : s.narrow        ? QStringLiteral("narrower")
                                           : QStringLiteral("lower");
    faults.append({QStringLiteral("%1 is %2 than its minimum size hint").arg(describeControl(w), what),
                   QStringLiteral("%1, hint %2").arg(sizeText(w->size()), sizeText(w->minimumSizeHint()))});
}

// A plain container wholly behind a control is its backdrop, not a control hidden under it.
bool isBackdrop(const QWidget* lower, const QWidget* upper)
{
    // The exact class name is compared, not the inheritance: a QLabel is a QFrame too, but a label
    // covered by another control is a real fault.
    const QByteArray cls = lower->metaObject()->className();
    const bool plain = cls == "QWidget" || cls == "QFrame" || cls == "QGroupBox";
    return plain && lower->geometry().contains(upper->geometry());
}

// Compares each pair of direct children of parent once. Only widgets found in controls take part,
// so hidden ones and Qt's inner parts cannot raise a fault.
void overlapFaults(QWidget* parent, const QList<QWidget*>& controls, QList<FormFault>& faults)
{
    QList<QWidget*> siblings;
    for (QWidget* w : controls) {
        if (w->parentWidget() == parent)
            siblings.append(w);
    }
    // children() runs from the bottom of the stack to its top.
    for (qsizetype i = 0; i < siblings.size(); ++i) {
        for (qsizetype j = i + 1; j < siblings.size(); ++j) {
            QWidget* lower = siblings[i];
            QWidget* upper = siblings[j];
            if (lower->geometry().isEmpty() || upper->geometry().isEmpty())
                continue;
            // Labels at 10,10 and 40,10, both 60x30, share a 30x30 area and are reported. A shared
            // strip up to 2 pixels wide or high is tolerated, as are controls that merely touch.
            const QRect common = lower->geometry() & upper->geometry();
            if (common.width() <= 2 || common.height() <= 2 || isBackdrop(lower, upper))
                continue;
            faults.append(
                {QStringLiteral("%1 lies under %2").arg(describeControl(lower), describeControl(upper)),
                 QStringLiteral("%1 under %2").arg(rectText(lower->geometry()), rectText(upper->geometry()))});
        }
    }
}

// Null for views without a column header, such as lists, which gridFaults then leaves alone.
QHeaderView* columnHeader(QAbstractItemView* view)
{
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->header();
    return nullptr;
}

// True for a caption that looks like an identifier: CKDM matches, while 仓库代码 or a caption with a
// space does not. An empty caption does not match either.
bool isFieldCode(const QString& caption)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return code.match(caption).hasMatch();
}

// Checks the columns a user can see in a table, tree or data grid. Rows play no part, so an empty
// grid is judged too.
void gridFaults(QAbstractItemView* view, QList<FormFault>& faults)
{
    QHeaderView* header = columnHeader(view);
    QAbstractItemModel* model = view->model();
    if (!header || !model || header->isHidden())
        return;
    auto* grid = qobject_cast<kv::DataGrid*>(view);
    struct Column {
        int section;
        QString caption;
        QString field;
    };
    QList<Column> columns;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        Column c{section, model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString().trimmed(), {}};
        // The grid's header draws its columns' titles itself.
        const int index = grid ? grid->gridColumnAt(section) : -1;
        // The index is -1 for a view that is not a DataGrid, so this test also keeps the null grid
        // pointer from being used.
        if (index >= 0 && index < grid->columnCount()) {
            c.caption = grid->columnTitle(index).trimmed();
            c.field = grid->column(index).fieldName.trimmed();
        }
        columns.append(c);
    }
    // A column of the form's own knows its field; any other is judged by its caption.
    auto bare = [](const Column& c) {
        // With a known field only that field's name counts, in any letter case: the caption "ckdm"
        // over field CKDM is bare, but "Name" over CKMC is not. Without a field, "Name" would be
        // taken for a code.
        return c.field.isEmpty() ? isFieldCode(c.caption) : c.caption.compare(c.field, Qt::CaseInsensitive) == 0;
    };
    for (const Column& c : std::as_const(columns)) {
        // The empty caption is tested first, so a column gets at most one fault. The column is
        // named by its field, or else by its position counted from 1.
        if (c.caption.isEmpty())
            faults.append(
                {QStringLiteral("column %1 of %2 has no caption")
                     .arg(c.field.isEmpty() ? QString::number(c.section + 1) : c.field, describeControl(view)),
                 QString()});
        else if (bare(c))
            faults.append({QStringLiteral("column %1 of %2 shows its field code as caption")
                               .arg(quoted(c.caption), describeControl(view)),
                           QString()});
    }
}

} // namespace

// Tries the object name, then the caption, then the place in the parent. The last step recurses
// upwards until an ancestor has a name or caption, or there is no parent left.
QString describeControl(const QWidget* control)
{
    const QString cls = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        return QStringLiteral("%1 %2").arg(cls, control->objectName());
    QString text = shownText(control);
    // Drops the mnemonic mark, so "&OK" reads as "OK".
    text.remove(u'&');
    if (!text.trimmed().isEmpty())
        return QStringLiteral("%1 %2").arg(cls, quoted(text.trimmed()));
    const QWidget* parent = control->parentWidget();
    // The place counts from 0 among all child objects, including layouts and other non-widgets.
    const int index = parent ? int(parent->children().indexOf(const_cast<QWidget*>(control))) : 0;
    return QStringLiteral("%1 #%2 in %3")
        .arg(cls)
        .arg(index)
        .arg(parent ? describeControl(parent) : QStringLiteral("the window"));
}

QList<QWidget*> visibleControls(QWidget* window)
{
    QList<QWidget*> controls;
    collect(window, controls);
    return controls;
}

// Reports the size faults first, in walk order, and then the overlaps, starting with the window's
// direct children.
QList<FormFault> layoutFaults(QWidget* window)
{
    QList<FormFault> faults;
    // Inside a control too small for its contents the contents are squeezed too: the control is
    // the fault, not each of them.
    QList<QWidget*> controls;
    QSet<const QWidget*> squeezed;
    for (QWidget* w : visibleControls(window)) {
        // Parents come first in the list, so a parent's mark is already set here. Marking the
        // skipped child as well carries the mark on to its own children.
        if (squeezed.contains(w->parentWidget())) {
            squeezed.insert(w);
            continue;
        }
        controls.append(w);
        if (const Shortfall s = shortfall(w); s.any()) {
            sizeFault(w, s, faults);
            squeezed.insert(w);
        }
    }
    overlapFaults(window, controls, faults);
    // A squeezed control is still compared with its siblings through its parent; only its inside
    // is skipped.
    for (QWidget* w : std::as_const(controls)) {
        if (!squeezed.contains(w))
            overlapFaults(w, controls, faults);
    }
    return faults;
}

// Uses the full list of visible controls, so captions are checked inside squeezed controls as
// well.
QList<FormFault> captionFaults(QWidget* window)
{
    QList<FormFault> faults;
    for (QWidget* w : visibleControls(window)) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        auto* tool = qobject_cast<QToolButton*>(w);
        const bool arrow = tool && tool->arrowType() != Qt::NoArrow; // an arrow is its picture
        // Check boxes and radio buttons are buttons too but are not judged here. A caption of
        // blanks counts as none.
        if (button && (qobject_cast<QPushButton*>(w) || tool) && !arrow && button->text().trimmed().isEmpty()
            && button->icon().isNull())
            faults.append({QStringLiteral("%1 has neither caption nor icon").arg(describeControl(w)), QString()});
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            gridFaults(view, faults);
    }
    return faults;
}

} // namespace walk
