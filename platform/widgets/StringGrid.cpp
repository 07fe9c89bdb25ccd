/*
 * Extends QTableWidget with fixed cells, per-cell edit permission and validated editing; its own
 * methods take the column before the row. An edit begins in edit, which records the cell in
 * m_editIndex. commitData then asks the validator, and closeEditor keeps the editor open while
 * m_refused points to it. submitEdit and cancelEdit run the same steps from code. m_setting marks
 * changes made by the grid itself, so that they do not emit cellEdited.
 */
#include "kv/widgets/StringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>

namespace kv {

StringGrid::StringGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDefaultColWidth(64);
    setDefaultRowHeight(24);
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_setting)
            emit cellEdited(item->column(), item->row());
    });
}

StringGrid::~StringGrid() = default;

QString StringGrid::cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    m_setting = true;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        setItem(row, col, it); // the grid owns it
        // Styled only once it is in the table, because styleCell asks the item for its row and
        // column.
        styleCell(it);
    } else {
        it->setText(text);
    }
    m_setting = false;
}

void StringGrid::clearCells()
{
    m_setting = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                it->setText(QString());
    m_setting = false;
}

int StringGrid::fixedRows() const { return m_fixedRows; }
int StringGrid::fixedCols() const { return m_fixedCols; }

void StringGrid::setFixedRows(int n)
{
    m_fixedRows = qMax(0, n);
    m_setting = true; // restyling is not an edit
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                styleCell(it);
    m_setting = false;
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    // Called with an unchanged count for the sake of its restyling pass over the existing items.
    setFixedRows(m_fixedRows);
}

bool StringGrid::isFixed(int col, int row) const { return col < m_fixedCols || row < m_fixedRows; }

void StringGrid::setDefaultColWidth(int w) { horizontalHeader()->setDefaultSectionSize(w); }

void StringGrid::setDefaultRowHeight(int h)
{
    // The smallest size allowed comes down first if h lies below it; qMin ensures that it is never
    // raised.
    verticalHeader()->setMinimumSectionSize(qMin(h, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(h);
}

bool StringGrid::isEditable() const { return m_editable; }
void StringGrid::setEditable(bool on) { m_editable = on; }

// Without an m_canEdit callback, every cell that is not fixed can be edited while the grid is
// editable.
bool StringGrid::canEditCell(int col, int row) const
{
    return m_editable && !isFixed(col, row) && (!m_canEdit || m_canEdit(col, row));
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (!index.isValid() || !canEditCell(index.column(), index.row()))
        return false;
    if (!QTableWidget::edit(index, trigger, event))
        return false;
    // Set only after the base class has accepted the edit, so a refused start leaves the former
    // index in place.
    m_editIndex = index;
    if (QWidget* editor = indexWidget(index)) {
        editor->removeEventFilter(this);
        editor->installEventFilter(this); // last installed, so it sees keys before the delegate
    }
    return true;
}

namespace {

QString editorText(QWidget* editor)
{
    // The user property is the one Qt marks as holding a widget's edited value, so this works for
    // different editor types. An editor without one gives an empty string.
    const QMetaProperty user = editor->metaObject()->userProperty();
    return user.isValid() ? user.read(editor).toString() : QString();
}

} // namespace

// The validator sees the text before the model does, so a refused text leaves the cell as it was.
void StringGrid::commitData(QWidget* editor)
{
    if (m_validating || !m_editIndex.isValid())
        return; // a message box of the validator took the focus
    const int col = m_editIndex.column();
    const int row = m_editIndex.row();
    const QString text = editorText(editor);
    if (m_validator) {
        m_validating = true;
        const bool ok = m_validator(col, row, text);
        m_validating = false;
        if (!ok) {
            m_refused = editor;
            editor->setFocus();
            return;
        }
    }
    m_refused = nullptr;
    // Kept for comparison, so that cellsChanged is emitted only when the stored text really
    // differs.
    const QString before = cell(col, row);
    QTableWidget::commitData(editor);
    if (cell(col, row) != before)
        emit cellsChanged(col, row);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (m_validating)
        return;
    if (m_refused && m_refused == editor && hint != QAbstractItemDelegate::RevertModelCache)
        return; // a refused text stays in its editor until corrected or given up (Escape)
    m_refused = nullptr;
    QTableWidget::closeEditor(editor, hint);
}

// Returns false only if the text was refused; having no open editor counts as success.
bool StringGrid::submitEdit()
{
    if (state() != EditingState)
        return true;
    QWidget* editor = indexWidget(m_editIndex);
    if (!editor)
        return true;
    commitData(editor);
    // commitData returns nothing, so m_refused tells how it went. This must be checked before
    // closing, as closeEditor would ignore a refused editor.
    if (m_refused == editor)
        return false;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void StringGrid::cancelEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(m_editIndex))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    // A filter that returns false swallows the key.
    if (m_keyFilter && !m_keyFilter(*event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // During an edit the keys go to the editor, not the grid, so the same filter is applied here.
    // Returning true keeps the key from the editor.
    if (event->type() == QEvent::KeyPress && m_keyFilter && m_editIndex.isValid() && watched == indexWidget(m_editIndex)
        && !m_keyFilter(static_cast<QKeyEvent&>(*event)))
        return true;
    return QTableWidget::eventFilter(watched, event);
}

void StringGrid::styleCell(QTableWidgetItem* it)
{
    const bool fixed = isFixed(it->column(), it->row());
    if (fixed) {
        it->setBackground(palette().button());
        // Leaving out the selectable and editable flags keeps fixed cells from being picked or
        // changed.
        it->setFlags(Qt::ItemIsEnabled);
    } else {
        // An empty brush brings back the view's normal background.
        it->setBackground(QBrush());
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    }
}

} // namespace kv
