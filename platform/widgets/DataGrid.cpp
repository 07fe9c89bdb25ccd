#include "kv/widgets/DataGrid.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleValidator>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>

#include "kv/data/DataSet.h"
#include "kv/data/DataSetModel.h"
#include "kv/data/DisplayFormat.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/GridGroupModel.h"
#include "kv/widgets/GridHeader.h"
#include "kv/widgets/GridPrint.h"

#include "GridCellPaint_p.h"

namespace kv {

namespace {

// A number through the column's own display format; other values as the model shows them.
QString formattedText(const QModelIndex& index, const QString& format)
{
    const QVariant v = index.data(Qt::EditRole);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short: return formatNumber(v.toDouble(), format);
    default: return index.data(Qt::DisplayRole).toString();
    }
}

// The leftmost column on screen (a hidden first field, as a row's key, is passed over).
int firstShownColumn(const QHeaderView* header)
{
    for (int v = 0; v < header->count(); ++v)
        if (!header->isSectionHidden(header->logicalIndex(v)))
            return header->logicalIndex(v);
    return 0;
}

// Errors of the operator's actions in the grid go where every handler's errors go.
void reportError(std::exception_ptr error)
{
    if (Application* app = Application::instance())
        app->handleException(error);
}

} // namespace

// What the grid asks of the data set, in one place.
namespace ds {

int fieldIndex(DataSet* s, const QString& name)
{
    const Field f = s ? s->findField(name) : Field();
    return f.isValid() ? f.index() : -1;
}

int fieldWidth(DataSet* s, int i)
{
    const Field f = s->field(i);
    const QFontMetrics fm(QApplication::font());
    const int label = fm.horizontalAdvance(f.displayLabel()) + 16;
    int chars = 10;
    if (isTextType(f.type()))
        chars = f.size() > 0 ? std::min(f.size(), 30) : 20;
    else if (f.type() == FieldType::DateTime)
        chars = 12;
    return std::clamp(std::max(label, chars * fm.averageCharWidth() + 12), 40, 320);
}

double aggregate(DataSet* s, FooterKind kind, const QString& field, bool* ok)
{
    *ok = false;
    if (!s || !s->isActive())
        return 0;
    if (kind == FooterKind::Count) {
        *ok = true;
        return s->recordCount();
    }
    if (!s->findField(field).isValid())
        return 0;
    *ok = true;
    switch (kind) {
    case FooterKind::Sum: return s->sum(field);
    case FooterKind::Average: {
        const int n = s->count(field);
        return n ? s->sum(field) / n : 0.0;
    }
    case FooterKind::Max:
    case FooterKind::Min: {
        const QVariant v = kind == FooterKind::Max ? s->max(field) : s->min(field);
        *ok = !v.isNull();
        return v.toDouble();
    }
    default: *ok = false; return 0;
    }
}

} // namespace ds

// The footer lines under the rows, cell by cell under the visible columns. The texts are worked out
// once per change of the rows or the columns, not on every paint.
class GridFooterBar : public QWidget {
public:
    explicit GridFooterBar(DataGrid* grid) : QWidget(grid), m_grid(grid)
    {
        setObjectName(QStringLiteral("footer"));
        setAutoFillBackground(true);
    }

    int lineHeight() const { return fontMetrics().height() + 6; }

    // The rows or the columns changed: the texts are worked out again at the next paint.
    void refresh()
    {
        m_stale = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const int lines = m_grid->footerRowCount();
        if (m_stale || m_texts.size() != m_grid->columnCount()) {
            m_texts.resize(m_grid->columnCount());
            for (int i = 0; i < m_texts.size(); ++i) {
                m_texts[i].clear();
                for (int line = 0; line < lines; ++line)
                    m_texts[i].append(m_grid->footerText(i, line));
            }
            m_stale = false;
        }
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        const QHeaderView* header = m_grid->horizontalHeader();
        const int lh = lineHeight();
        p.setPen(palette().color(QPalette::Mid));
        for (int i = 0; i < m_grid->columnCount(); ++i) {
            const int vc = m_grid->viewColumnOf(i);
            if (vc < 0 || header->isSectionHidden(vc))
                continue;
            const int x = header->sectionViewportPosition(vc);
            const int w = header->sectionSize(vc);
            if (x + w <= 0 || x >= width())
                continue; // scrolled out of sight
            const GridColumn& c = m_grid->columnAt(i);
            for (int line = 0; line < lines; ++line) {
                const QRect r(x, line * lh, w, lh);
                p.setPen(palette().color(QPalette::Mid));
                p.drawRect(r.adjusted(0, 0, -1, -1));
                const QString text = m_texts.at(i).value(line);
                if (text.isEmpty())
                    continue;
                p.setPen(palette().color(QPalette::ButtonText));
                const FooterKind kind = line < c.footers.size() ? c.footers.at(line).kind : FooterKind::None;
                const Qt::Alignment align = kind == FooterKind::Text ? Qt::AlignLeft : Qt::AlignRight;
                p.drawText(r.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter), text);
            }
        }
    }

private:
    DataGrid* m_grid;
    QVector<QStringList> m_texts; // per grid column, per footer line
    bool m_stale = true;
};

// Numbers as typed into a cell; an empty cell is accepted too (it stores NULL).
// The row indicator. Its width is set, so its size hint measures no row's number on a reset.
class RowIndicatorHeader : public QHeaderView {
public:
    explicit RowIndicatorHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override
    {
        if (minimumWidth() == maximumWidth())
            return {maximumWidth(), length()};
        return QHeaderView::sizeHint();
    }
};

class NumberValidator : public QDoubleValidator {
public:
    using QDoubleValidator::QDoubleValidator;
    State validate(QString& input, int& pos) const override
    {
        return input.trimmed().isEmpty() ? Acceptable : QDoubleValidator::validate(input, pos);
    }
};

// Check boxes for "1"/"0" columns; the other cells paint as usual.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(DataGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int gc = m_grid->gridColumnAt(index.column());
        if (gc < 0 || m_grid->isGroupRow(index.row())) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        const GridColumn& c = m_grid->columnAt(gc);
        if (!c.checkBox) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            if (!c.displayFormat.isEmpty())
                opt.text = formattedText(index, c.displayFormat);
            if (c.alignment)
                opt.displayAlignment = c.alignment;
            m_grid->styleCell(index, gc, opt);
            QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
            if (!paintPlainCell(p, opt, style))
                style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        if (!paintPlainCell(p, opt, style))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, p, opt.widget);
        const QSize s(style->pixelMetric(QStyle::PM_IndicatorWidth), style->pixelMetric(QStyle::PM_IndicatorHeight));
        paintTickBox(p, QRect(option.rect.center() - QPoint(s.width() / 2, s.height() / 2), s),
                     isTickedCell(index, c.checkedValue), style, opt.widget);
    }

    // Numbers with decimals are typed as text: a spin box would round them to two places.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (const Field f = editableLookupAt(index); f.isValid())
            return lookupEditor(parent, f);
        if (!isDecimalCell(index))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* v = new NumberValidator(editor);
        v->setNotation(QDoubleValidator::StandardNotation);
        v->setLocale(QLocale::c());
        editor->setValidator(v);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            box->setCurrentText(index.data(Qt::EditRole).toString());
            return;
        }
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || !isDecimalCell(index)) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const QVariant v = index.data(Qt::EditRole);
        line->setText(v.isNull() ? QString() : QString::number(v.toDouble(), 'g', 15));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* box = qobject_cast<QComboBox*>(editor)) {
            if (box->currentText() != index.data(Qt::EditRole).toString())
                model->setData(index, box->currentText(), Qt::EditRole);
            return;
        }
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line || !isDecimalCell(index)) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        const QString t = line->text().trimmed();
        bool ok = false;
        const double value = t.toDouble(&ok);
        if (t.isEmpty())
            model->setData(index, QVariant(), Qt::EditRole); // an empty number is NULL
        else if (ok)
            model->setData(index, value, Qt::EditRole);
    }

private:
    Field editableLookupAt(const QModelIndex& index) const
    {
        if (!m_grid->dataModel() || m_grid->isGroupRow(index.row()))
            return {};
        const Field f = m_grid->dataModel()->fieldAt(index.column());
        return f.isValid() && f.kind() == FieldKind::Lookup && f.lookupEditable() ? f : Field();
    }

    // A look-up list: the lookup set's values of the result field, in its order, each once.
    static QWidget* lookupEditor(QWidget* parent, const Field& f)
    {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setFrame(false);
        DataSet* l = f.def().lookupDataSet;
        const Field result = l && l->isActive() ? l->findField(f.def().lookupResultField) : Field();
        if (result.isValid()) {
            QStringList names;
            QSet<QString> seen;
            for (int r = 0, n = l->recordCount(); r < n; ++r) {
                const QString name = l->displayTextAt(r, result.index());
                if (!name.isEmpty() && !seen.contains(name)) {
                    seen.insert(name);
                    names.append(name);
                }
            }
            box->addItems(names);
        }
        box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        return box;
    }

    bool isDecimalCell(const QModelIndex& index) const
    {
        if (!m_grid->dataModel() || m_grid->isGroupRow(index.row()))
            return false;
        const FieldType t = m_grid->dataModel()->fieldAt(index.column()).type();
        return isNumericType(t) && !isIntegerType(t);
    }

    DataGrid* m_grid;
};

// The application's event filter of a grid with an open editor: hands it the mouse presses.
class DataGrid::PressWatch : public QObject {
public:
    explicit PressWatch(DataGrid* grid) : QObject(grid), m_grid(grid) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            m_grid->pressedElsewhere(watched);
        return false;
    }

private:
    DataGrid* m_grid;
};

struct DataGrid::Private {
    QPointer<DataSet> dataSet; // cleared as soon as the set is being destroyed
    DataSetModel* model = nullptr;
    GridHeader* header = nullptr;
    GridFooterBar* footer = nullptr;
    QVector<GridColumn> columns;
    QVector<int> viewColumn;  // grid column -> model column (field index), -1 when the field is missing
    QStringList askedColumns; // the fields last asked of the model
    bool autoColumns = true;
    bool readOnly = false;
    bool multiSelect = false;
    bool rowSelect = false;
    int footerLines = 0;
    int enterKey = 0;              // Enter pressed in a cell's editor, reported once the editor has written the cell
    QPointer<QWidget> editor;      // the cell's editor while one is open
    QObject* pressWatch = nullptr; // the application's filter of presses while it is open
    Qt::KeyboardModifiers enterModifiers;
    QString printTitle;
    QString sortField;
    bool sortDescending = false;
    bool syncing = false;
    bool applying = false;
    QMetaObject::Connection resetConnection;
    CellParamsHandler onCellParams;
    GridGroupModel* groups = nullptr; // between the data model and the view while grouped
    QString groupField;
    QString subGroupField;
    QSet<int> groupAverages; // columns whose group rows show the average

    bool grouped() const { return groups && !groupField.isEmpty(); }
    int dataRowOf(int viewRow) const { return grouped() ? groups->sourceRowOf(viewRow) : viewRow; }
    int viewRowOf(int dataRow) const { return grouped() ? groups->rowOfSource(dataRow) : dataRow; }
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), d(std::make_unique<Private>())
{
    d->header = new GridHeader(this);
    setHorizontalHeader(d->header);
    d->footer = new GridFooterBar(this);
    d->footer->hide();
    setItemDelegate(new GridDelegate(this));
    setVerticalHeader(new RowIndicatorHeader(this));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsMovable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setTabKeyNavigation(true);
    connect(d->header, &QHeaderView::sectionClicked, this, [this](int logical) {
        const int gc = gridColumnAt(logical);
        if (gc >= 0) {
            // A copy: a handler that re-sorts the data set rebuilds the columns under a reference.
            const QString field = d->columns.at(gc).fieldName;
            emit titleClick(gc, field);
        }
    });
    // Grouping from the titles, as the operator asks for it.
    d->header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(d->header, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int gc = gridColumnAt(d->header->logicalIndexAt(pos));
        QMenu menu(this);
        QAction* byColumn = gc >= 0 ? menu.addAction(QStringLiteral("按此列分组")) : nullptr;
        QAction* none = menu.addAction(QStringLiteral("取消分组"));
        none->setEnabled(d->grouped());
        QAction* chosen = menu.exec(d->header->mapToGlobal(pos));
        if (chosen && chosen == byColumn)
            setGroupField(d->columns.at(gc).fieldName);
        else if (chosen && chosen == none)
            setGroupField(QString());
    });
    auto repaintFooter = [this] { d->footer->update(); };
    connect(d->header, &QHeaderView::sectionResized, this, [this](int logical, int, int size) {
        // The operator's width stays when the rows are loaded again.
        const int gc = gridColumnAt(logical);
        if (!d->applying && gc >= 0 && size > 0)
            d->columns[gc].width = size;
        d->footer->update();
    });
    connect(d->header, &QHeaderView::sectionMoved, this, repaintFooter);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, repaintFooter);
}

DataGrid::DataGrid(const QString& name, QWidget* parent) : DataGrid(parent) { setObjectName(name); }

const GridColumn& DataGrid::columnAt(int index) const { return d->columns.at(index); }

DataGrid::~DataGrid() = default;

void DataGrid::setDataSet(DataSet* dataSet)
{
    if (d->dataSet == dataSet)
        return;
    QAbstractItemModel* old = d->model;
    QAbstractItemModel* oldGroups = d->groups;
    d->groups = nullptr;
    d->groupField.clear();
    if (d->dataSet)
        disconnect(d->dataSet, nullptr, this, nullptr);
    d->dataSet = dataSet;
    d->model = dataSet ? new DataSetModel(dataSet, this) : nullptr;
    d->askedColumns.clear();
    useModel(d->model);
    delete oldGroups;
    if (dataSet)
        connect(dataSet, &DataSet::currentChanged, this, [this] { followCursor(); });
    if (d->model) {
        auto refresh = [this] {
            d->footer->refresh();
            emit sumsChanged();
        };
        connect(d->model, &QAbstractItemModel::dataChanged, this, refresh);
        connect(d->model, &QAbstractItemModel::rowsInserted, this, refresh);
        connect(d->model, &QAbstractItemModel::rowsRemoved, this, refresh);
        connect(d->model, &QAbstractItemModel::modelReset, this, [this] {
            applyColumns();
            emit sumsChanged();
        });
        // An edit the data set refused (a before-handler, a bad value) is reported as any error.
        connect(d->model, &DataSetModel::errorOccurred, this, [](const QString& message) {
            if (!message.isEmpty())
                reportError(std::make_exception_ptr(Exception(message)));
        });
        connect(d->model, &QAbstractItemModel::layoutChanged, this, refresh);
    }
    delete old;
    applyColumns();
    followCursor();
}

void DataGrid::followCursor()
{
    if (!d->dataSet || !d->model || d->syncing || !d->dataSet->isActive())
        return;
    const int row = d->dataSet->recNo();
    if (row < 0 || row >= d->model->rowCount() || row == currentRow())
        return;
    d->syncing = true;
    int vc = currentIndex().isValid() ? currentIndex().column() : -1;
    if (vc < 0 || horizontalHeader()->isSectionHidden(vc))
        vc = firstShownColumn(horizontalHeader());
    const QModelIndex index = model()->index(d->viewRowOf(row), std::max(0, vc));
    // Several chosen rows stay chosen while the cursor moves.
    const auto how = d->multiSelect ? QItemSelectionModel::NoUpdate
                                    : QItemSelectionModel::ClearAndSelect
                                          | (d->rowSelect ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate);
    selectionModel()->setCurrentIndex(index, how);
    scrollTo(index);
    d->syncing = false;
}

void DataGrid::useModel(QAbstractItemModel* m)
{
    setModel(m);
    disconnect(d->resetConnection);
    // A reset model forgets the current row: take the data set's again, after the view and its
    // selection (connected by setModel) have reset.
    if (m)
        d->resetConnection = connect(m, &QAbstractItemModel::modelReset, this, [this] {
            applyGroupSpans();
            followCursor();
        });
    applyGroupSpans();
}

void DataGrid::applyGroupSpans()
{
    clearSpans();
    chooseGridLines();
    if (!d->grouped())
        return;
    // A group's caption runs from the first shown column up to the first column with a group sum.
    int first = -1, stop = d->model->columnCount();
    for (int i = 0; i < d->columns.size(); ++i) {
        const int vc = viewColumnOf(i);
        if (vc < 0 || !d->columns.at(i).visible)
            continue;
        if (first < 0)
            first = vc;
        if (d->columns.at(i).groupSum && vc > first) {
            stop = vc;
            break;
        }
    }
    if (first < 0 || stop - first < 2)
        return;
    for (int g = 0; g < d->groups->groupCount(); ++g)
        setSpan(d->groups->groupRow(g), first, 1, stop - first);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!d->dataSet || d->syncing || !current.isValid() || !d->dataSet->isActive())
        return;
    const int row = d->dataRowOf(current.row());
    if (row < 0 || row == d->dataSet->recNo())
        return; // a group's leading row has no data row
    d->syncing = true;
    try {
        d->dataSet->setRecNo(row); // posts a pending edit, as moving does
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        d->syncing = false;
        // The set refused to move (a before-handler, a failed post): the grid goes back to it.
        followCursor();
        reportError(error);
        return;
    }
    d->syncing = false;
}

DataSet* DataGrid::dataSet() const { return d->dataSet; }
DataSetModel* DataGrid::dataModel() const { return d->model; }

int DataGrid::addColumn(const GridColumn& column)
{
    if (d->autoColumns) {
        d->autoColumns = false;
        d->columns.clear();
    }
    d->columns.append(column);
    applyColumns();
    return int(d->columns.size()) - 1;
}

int DataGrid::addColumn(const QString& fieldName, const QString& title, int width)
{
    GridColumn c;
    c.fieldName = fieldName;
    c.title = title;
    c.width = width;
    return addColumn(c);
}

void DataGrid::clearColumns()
{
    d->columns.clear();
    d->autoColumns = false;
    applyColumns();
}

int DataGrid::columnCount() const { return int(d->columns.size()); }

GridColumn DataGrid::column(int index) const
{
    return index >= 0 && index < d->columns.size() ? d->columns.at(index) : GridColumn();
}

void DataGrid::setColumn(int index, const GridColumn& column)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    d->columns[index] = column;
    applyColumns();
}

int DataGrid::columnOfField(const QString& fieldName) const
{
    for (int i = 0; i < d->columns.size(); ++i)
        if (d->columns.at(i).fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DataGrid::columnTitle(int index) const
{
    const GridColumn c = column(index);
    if (!c.title.isEmpty())
        return c.title;
    if (d->dataSet) {
        const int f = ds::fieldIndex(d->dataSet, c.fieldName);
        if (f >= 0)
            return d->dataSet->field(f).displayLabel();
    }
    return c.fieldName;
}

void DataGrid::setColumnTitle(int index, const QString& title)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    d->columns[index].title = title;
    applyColumns();
}

void DataGrid::setColumnVisible(int index, bool visible)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    d->columns[index].visible = visible;
    applyColumns();
}

void DataGrid::setColumnReadOnly(int index, bool readOnly)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    d->columns[index].readOnly = readOnly;
}

void DataGrid::setColumnCheckBox(int index, const QString& checkedValue, const QString& uncheckedValue)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    GridColumn& c = d->columns[index];
    c.checkBox = true;
    c.checkedValue = checkedValue;
    c.uncheckedValue = uncheckedValue;
    viewport()->update();
}

void DataGrid::setFooter(int index, FooterKind kind, const QString& format, int line)
{
    if (index < 0 || index >= d->columns.size() || line < 0)
        return;
    d->autoColumns = false;
    GridColumn& c = d->columns[index];
    if (c.footers.size() <= line)
        c.footers.resize(line + 1);
    c.footers[line].kind = kind;
    c.footers[line].format = format;
    if (d->footerLines <= line)
        setFooterRowCount(line + 1);
    d->footer->refresh();
}

int DataGrid::viewColumnOf(int index) const
{
    return index >= 0 && index < d->viewColumn.size() ? d->viewColumn.at(index) : -1;
}

int DataGrid::gridColumnAt(int viewColumn) const
{
    const qsizetype i = d->viewColumn.indexOf(viewColumn);
    return i < 0 ? -1 : int(i);
}

void DataGrid::applyColumns()
{
    if (d->applying)
        return;
    d->applying = true;
    d->viewColumn.clear();
    if (!d->dataSet || !d->model) {
        d->header->clearTitles();
        d->applying = false;
        return;
    }
    if (d->autoColumns) {
        const QVector<GridColumn> before = d->columns;
        d->columns.clear();
        for (int f = 0; f < d->dataSet->fieldCount(); ++f) {
            if (!d->dataSet->field(f).visible())
                continue;
            GridColumn c;
            c.fieldName = d->dataSet->field(f).name();
            c.width = ds::fieldWidth(d->dataSet, f);
            for (const GridColumn& old : before)
                if (old.fieldName.compare(c.fieldName, Qt::CaseInsensitive) == 0)
                    c.width = old.width; // as the operator left it
            d->columns.append(c);
        }
    }
    // The model shows the grid's fields in the grid's order; a field the set lacks shows nothing.
    // The fields it lacks are asked for too: a closed set that has only its lookup fields gets the
    // others back on open, and the model then shows them at once instead of being narrowed again.
    QStringList names;
    bool found = false;
    for (const GridColumn& c : d->columns) {
        const Field f = d->dataSet->findField(c.fieldName);
        const QString name = f.isValid() ? f.name() : c.fieldName;
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names.append(name);
        found = found || f.isValid();
    }
    if (!found && d->dataSet->fieldCount() > 0)
        names = QStringList{d->dataSet->field(0).name()}; // an empty list would mean every field
    if (d->askedColumns != names) {
        d->askedColumns = names;
        d->model->setColumns(names);
    }

    QHeaderView* h = horizontalHeader();
    const int sections = d->model->columnCount();
    QVector<bool> shown(sections, false);
    QVector<QString> titles;
    for (const GridColumn& c : d->columns) {
        const int vc = d->model->columnOf(c.fieldName);
        d->viewColumn.append(vc);
        if (vc < 0 || vc >= sections)
            continue;
        shown[vc] = c.visible;
        if (vc >= titles.size())
            titles.resize(vc + 1);
        titles[vc] = columnTitle(int(d->viewColumn.size()) - 1);
        if (h->sectionSize(vc) != c.width || h->isSectionHidden(vc))
            h->resizeSection(vc, c.width);
    }
    d->header->setTitles(titles);
    for (int vc = 0; vc < sections; ++vc)
        if (h->isSectionHidden(vc) == shown[vc])
            h->setSectionHidden(vc, !shown[vc]);
    d->header->setSortMarker(-1, Qt::AscendingOrder);
    if (!d->sortField.isEmpty()) {
        const int gc = columnOfField(d->sortField);
        if (gc >= 0 && viewColumnOf(gc) >= 0)
            d->header->setSortMarker(viewColumnOf(gc), d->sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
    d->applying = false;
    updateGeometries();
    d->footer->refresh();
}

void DataGrid::refreshColumns() { applyColumns(); }

bool DataGrid::isReadOnly() const { return d->readOnly; }
void DataGrid::setReadOnly(bool readOnly) { d->readOnly = readOnly; }

bool DataGrid::rowSelect() const { return d->rowSelect; }
void DataGrid::setRowSelect(bool on)
{
    d->rowSelect = on;
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

bool DataGrid::multiSelect() const { return d->multiSelect; }
void DataGrid::setMultiSelect(bool on)
{
    d->multiSelect = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    if (on)
        setSelectionBehavior(QAbstractItemView::SelectRows);
    else
        setRowSelect(d->rowSelect);
}

QVector<int> DataGrid::selectedRows() const
{
    QVector<int> rows;
    if (!selectionModel())
        return rows;
    // Ranges, not indexes: selecting all of 100,000 rows stays one range.
    for (const QItemSelectionRange& r : selectionModel()->selection())
        for (int row = r.top(); row <= r.bottom(); ++row)
            if (const int dataRow = d->dataRowOf(row); dataRow >= 0)
                rows.append(dataRow);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void DataGrid::selectAllRows()
{
    if (d->multiSelect)
        selectAll();
}

void DataGrid::clearRowSelection()
{
    if (selectionModel())
        selectionModel()->clearSelection();
}

int DataGrid::footerRowCount() const { return d->footerLines; }

void DataGrid::setFooterRowCount(int lines)
{
    d->footerLines = std::max(0, lines);
    d->footer->setVisible(d->footerLines > 0);
    d->footer->refresh();
    updateGeometries();
}

bool DataGrid::titleButtons() const { return horizontalHeader()->sectionsClickable(); }
bool DataGrid::rowIndicator() const { return !verticalHeader()->isHidden(); }

void DataGrid::setRowIndicator(bool on, int width)
{
    verticalHeader()->setVisible(on);
    verticalHeader()->setFixedWidth(width);
    updateGeometries();
}

void DataGrid::setTitleButtons(bool on) { horizontalHeader()->setSectionsClickable(on); }

void DataGrid::setSortMarker(const QString& fieldName, bool descending)
{
    d->sortField = fieldName;
    d->sortDescending = descending;
    applyColumns();
}

QString DataGrid::footerText(int index, int line) const
{
    const GridColumn c = column(index);
    if (line < 0 || line >= c.footers.size() || !d->dataSet)
        return QString();
    const GridFooter& f = c.footers.at(line);
    if (f.kind == FooterKind::None)
        return QString();
    if (f.kind == FooterKind::Text)
        return f.text;
    bool ok = false;
    const double v = ds::aggregate(d->dataSet, f.kind, f.fieldName.isEmpty() ? c.fieldName : f.fieldName, &ok);
    if (!ok)
        return QString();
    return formatNumber(v, f.format);
}

QString DataGrid::cellText(int row, int index) const
{
    const int vc = viewColumnOf(index);
    if (!d->model || vc < 0)
        return QString();
    const QModelIndex cell = d->model->index(row, vc);
    const QString format = d->columns.at(index).displayFormat;
    return format.isEmpty() ? cell.data(Qt::DisplayRole).toString() : formattedText(cell, format);
}

int DataGrid::rowCount() const { return d->model ? d->model->rowCount() : 0; }

int DataGrid::currentRow() const { return currentIndex().isValid() ? d->dataRowOf(currentIndex().row()) : -1; }

void DataGrid::setCurrentRow(int row)
{
    if (!d->model || row < 0 || row >= d->model->rowCount())
        return;
    int vc = currentIndex().isValid() ? currentIndex().column() : -1;
    if (vc < 0 || horizontalHeader()->isSectionHidden(vc))
        vc = firstShownColumn(horizontalHeader());
    setCurrentIndex(model()->index(d->viewRowOf(row), std::max(0, vc)));
}

QString DataGrid::printTitle() const { return d->printTitle; }
void DataGrid::setPrintTitle(const QString& title) { d->printTitle = title; }

int DataGrid::print(QPagedPaintDevice* device) const
{
    GridPrintJob job;
    job.title = d->printTitle;
    job.model = model(); // grouped: with the groups' leading rows
    for (int i = 0; i < d->columns.size(); ++i) {
        const GridColumn& c = d->columns.at(i);
        const int vc = viewColumnOf(i);
        if (!c.visible || vc < 0)
            continue;
        GridPrintColumn pc;
        pc.title = columnTitle(i);
        pc.width = horizontalHeader()->sectionSize(vc);
        pc.modelColumn = vc;
        pc.checkBox = c.checkBox;
        pc.checkedValue = c.checkedValue;
        pc.displayFormat = c.displayFormat;
        pc.alignment = c.alignment ? c.alignment
                                   : (isNumericType(d->model->fieldAt(vc).type()) ? Qt::AlignRight | Qt::AlignVCenter
                                                                                  : Qt::AlignLeft | Qt::AlignVCenter);
        for (int line = 0; line < d->footerLines; ++line)
            pc.footers.append(footerText(i, line));
        job.columns.append(pc);
    }
    return printGrid(job, device);
}

void DataGrid::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { print(p); });
    execDialog(dialog, DialogKind::PrintPreview);
}

bool DataGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const int gc = gridColumnAt(index.column());
    if (d->readOnly || gc < 0 || d->columns.at(gc).readOnly)
        return false;
    if (d->columns.at(gc).checkBox)
        return false; // toggled by click and Space, never typed into
    if (!QTableView::edit(index, trigger, event))
        return false;
    // After the delegate's own filter, so this one sees the keys first.
    if (QWidget* editor = indexWidget(index)) {
        editor->installEventFilter(this);
        // A press elsewhere in the window writes the cell first (see pressedElsewhere).
        d->editor = editor;
        if (!d->pressWatch)
            d->pressWatch = new PressWatch(this);
        qApp->installEventFilter(d->pressWatch);
    }
    return true;
}

// A press outside the open editor, in its window, on a widget that takes no focus from a click (a
// toolbar button): nothing else would end the editor, so it writes its cell and closes before the
// press is delivered, and the pressed button acts on the written line and on what writing it changed.
void DataGrid::pressedElsewhere(QObject* watched)
{
    QWidget* editor = d->editor;
    if (!editor || !editor->isVisible()) {
        qApp->removeEventFilter(d->pressWatch);
        d->editor = nullptr;
        return;
    }
    auto* target = static_cast<QWidget*>(watched);
    if (target == editor || editor->isAncestorOf(target) || target->window() != editor->window())
        return;
    // A widget that takes the focus on a click ends the editor by that focus change already.
    if (target->focusPolicy() & Qt::ClickFocus)
        return;
    qApp->removeEventFilter(d->pressWatch);
    d->editor = nullptr;
    const QPointer<QWidget> open(editor);
    commitData(editor);
    if (open && indexWidget(currentIndex()) == editor)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DataGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == d->editor) {
        qApp->removeEventFilter(d->pressWatch);
        d->editor = nullptr;
    }
    const int key = std::exchange(d->enterKey, 0); // closing moves the focus out of the editor
    QTableView::closeEditor(editor, hint);
    if (key)
        emit keyDown(key, d->enterModifiers);
}

bool DataGrid::eventFilter(QObject* watched, QEvent* event)
{
    // An editor that loses the focus was not ended by Enter (one its validator refused).
    if (event->type() == QEvent::FocusOut)
        d->enterKey = 0;
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (editor && editor->parentWidget() == viewport()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Enter is reported once the delegate wrote the cell, so the form's handler sees the value.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                d->enterKey = key->key();
                d->enterModifiers = key->modifiers();
            } else {
                d->enterKey = 0;
                emit keyDown(key->key(), key->modifiers());
            }
        }
    }
    return QTableView::eventFilter(watched, event);
}

void DataGrid::toggleCheck(const QModelIndex& index)
{
    const int gc = gridColumnAt(index.column());
    if (d->readOnly || gc < 0 || !d->columns.at(gc).checkBox || d->columns.at(gc).readOnly)
        return;
    if (d->dataRowOf(index.row()) < 0)
        return;
    // A row the data set refused to move to (already reported) is not ticked.
    if (d->dataSet && d->dataSet->isActive() && d->dataRowOf(index.row()) != d->dataSet->recNo())
        return;
    const GridColumn& c = d->columns.at(gc);
    const bool on = isTickedCell(index, c.checkedValue);
    const bool boolean = index.data(Qt::EditRole).typeId() == QMetaType::Bool
                         || d->model->fieldAt(index.column()).type() == FieldType::Boolean;
    model()->setData(index, boolean ? QVariant(!on) : QVariant(on ? c.uncheckedValue : c.checkedValue), Qt::EditRole);
}

void DataGrid::mousePressEvent(QMouseEvent* event)
{
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || event->button() != Qt::LeftButton)
        return;
    emit cellClick(d->dataRowOf(index.row()), gridColumnAt(index.column()));
    toggleCheck(index);
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const int gc = index.isValid() ? gridColumnAt(index.column()) : -1;
    // A double click on a check box is two ticks, not an editor.
    if (gc >= 0 && d->columns.at(gc).checkBox)
        toggleCheck(index);
    else
        QTableView::mouseDoubleClickEvent(event);
    if (index.isValid())
        emit dblClick();
}

void DataGrid::keyPressEvent(QKeyEvent* event)
{
    // A key the cell's editor passed on was reported by the editor's filter.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->parentWidget() != viewport())
        emit keyDown(event->key(), event->modifiers());
    if (event->key() == Qt::Key_Space && currentIndex().isValid()) {
        const int gc = gridColumnAt(currentIndex().column());
        if (gc >= 0 && d->columns.at(gc).checkBox) {
            toggleCheck(currentIndex());
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::updateGeometries()
{
    const int footerHeight = d->footerLines > 0 ? d->footerLines * d->footer->lineHeight() : 0;
    const QMargins margins(verticalHeader()->isVisible() ? verticalHeader()->width() : 0,
                           horizontalHeader()->isVisible() ? horizontalHeader()->sizeHint().height() : 0, 0,
                           footerHeight);
    // Setting the same margins lays the scroll area out again for nothing.
    if (margins != viewportMargins())
        setViewportMargins(margins);
    QTableView::updateGeometries();
    const QRect vp = viewport()->geometry();
    const QRect footer(vp.left(), vp.bottom() + 1, vp.width(), footerHeight);
    if (footer != d->footer->geometry())
        d->footer->setGeometry(footer);
    d->footer->update();
}

// The table view draws its grid lines pixel row by pixel row. Where it lays out cells alone (no
// spans of group rows, no alternate colours, no lines forced at the left and top), its pen is set
// to none and the grid fills the same pixels as one-pixel rectangles after it.
void DataGrid::chooseGridLines()
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const bool own = !d->grouped() && !alternatingRowColors()
                     && !style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);
    const Qt::PenStyle pen = own ? Qt::NoPen : Qt::SolidLine;
    if (gridStyle() != pen)
        setGridStyle(pen);
}

void DataGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    if (!showGrid() || gridStyle() != Qt::NoPen || !model() || rows->count() == 0 || columns->count() == 0)
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const bool rightToLeft = isRightToLeft();
    const int lastX = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    const int lastY = rows->length() - rows->offset() - 1;
    QPainter painter(viewport());
    for (QRect area : event->region()) {
        // As the table view bounds its cells and lines: within the rows and columns there are.
        area.setBottom(std::min(area.bottom(), lastY));
        if (rightToLeft)
            area.setLeft(std::max(area.left(), viewport()->width() - lastX));
        else
            area.setRight(std::min(area.right(), lastX));
        if (!area.isValid())
            continue;
        int left = columns->visualIndexAt(area.left());
        int right = columns->visualIndexAt(area.right());
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int bottom = rows->visualIndexAt(area.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        const int top = rows->visualIndexAt(area.top());
        if (top == -1 || top > bottom)
            continue;
        for (int v = top; v <= bottom; ++v) {
            const int row = rows->logicalIndex(v);
            if (rows->isSectionHidden(row))
                continue;
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            painter.fillRect(QRect(area.left(), y, area.width(), 1), color);
        }
        for (int h = left; h <= right; ++h) {
            const int column = columns->logicalIndex(h);
            if (columns->isSectionHidden(column))
                continue;
            const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
            painter.fillRect(QRect(x, area.top(), 1, area.height()), color);
        }
    }
}

void DataGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx)
        d->footer->update();
}

void DataGrid::setGroupField(const QString& fieldName)
{
    if (!d->dataSet || !d->model)
        return;
    const int gc = fieldName.isEmpty() ? -1 : columnOfField(fieldName);
    const int source = gc >= 0 ? viewColumnOf(gc) : -1;
    const bool wasGrouped = d->grouped();
    d->groupField = source >= 0 ? fieldName : QString();
    if (d->groupField.isEmpty()) {
        if (wasGrouped) {
            useModel(d->model);
            applyColumns();
            followCursor();
        }
        return;
    }
    if (!d->groups) {
        d->groups = new GridGroupModel(this);
        d->groups->setSourceModel(d->model);
    }
    applyGroupSummaries();
    d->groups->setGroupColumn(source, columnTitle(gc).split(QLatin1Char('|')).last());
    if (!d->subGroupField.isEmpty()) {
        const int sc = columnOfField(d->subGroupField);
        d->groups->setSubGroupColumn(sc >= 0 ? viewColumnOf(sc) : -1,
                                     sc >= 0 ? columnTitle(sc).split(QLatin1Char('|')).last() : QString());
    }
    if (!wasGrouped) {
        useModel(d->groups);
        applyColumns();
    }
    applyGroupSpans();
    followCursor();
}

QString DataGrid::groupField() const { return d->groupField; }

void DataGrid::setSubGroupField(const QString& fieldName)
{
    d->subGroupField = fieldName;
    if (!d->groups)
        return;
    const int gc = fieldName.isEmpty() ? -1 : columnOfField(fieldName);
    d->groups->setSubGroupColumn(gc >= 0 ? viewColumnOf(gc) : -1,
                                 gc >= 0 ? columnTitle(gc).split(QLatin1Char('|')).last() : QString());
    applyGroupSpans();
    followCursor();
}

void DataGrid::setGroupAverage(int index, const QString& format)
{
    d->groupAverages.insert(index);
    setGroupSummary(index, format);
}

void DataGrid::setGroupSummary(int index, const QString& format)
{
    if (index < 0 || index >= d->columns.size())
        return;
    d->autoColumns = false;
    d->columns[index].groupFormat = format;
    d->columns[index].groupSum = true;
    if (d->grouped())
        applyGroupSummaries();
}

void DataGrid::applyGroupSummaries()
{
    if (!d->groups)
        return;
    QVector<GridGroupModel::Summary> sums;
    for (int i = 0; i < d->columns.size(); ++i)
        if (d->columns.at(i).groupSum && viewColumnOf(i) >= 0)
            sums.append({viewColumnOf(i), d->columns.at(i).groupFormat, d->groupAverages.contains(i)});
    d->groups->setSummaries(sums);
    // The group's caption stands in the first shown column.
    for (int i = 0; i < d->columns.size(); ++i)
        if (d->columns.at(i).visible && viewColumnOf(i) >= 0) {
            d->groups->setCaptionColumn(viewColumnOf(i));
            break;
        }
}

bool DataGrid::isGroupRow(int viewRow) const { return d->grouped() && d->groups->isGroupRow(viewRow); }

int DataGrid::viewRowCount() const { return model() ? model()->rowCount() : 0; }

QString DataGrid::viewCellText(int viewRow, int index) const
{
    const int vc = viewColumnOf(index);
    if (!model() || vc < 0)
        return QString();
    const QModelIndex cell = model()->index(viewRow, vc);
    const QString format = d->columns.at(index).displayFormat;
    if (format.isEmpty() || isGroupRow(viewRow))
        return cell.data(Qt::DisplayRole).toString();
    return formattedText(cell, format);
}

void DataGrid::setOnCellParams(CellParamsHandler handler)
{
    d->onCellParams = std::move(handler);
    viewport()->update();
}

void DataGrid::styleCell(const QModelIndex& index, int gridColumn, QStyleOptionViewItem& option) const
{
    const int row = d->dataRowOf(index.row());
    if (!d->onCellParams || row < 0)
        return;
    GridCellParams params;
    params.text = option.text;
    params.font = option.font;
    params.alignment = option.displayAlignment;
    params.background = option.backgroundBrush;
    try {
        d->onCellParams(row, gridColumn, params);
    } catch (...) {
        return; // a failing handler leaves the cell as the grid draws it
    }
    option.text = params.text;
    option.font = params.font;
    option.displayAlignment = params.alignment;
    if (params.background.style() != Qt::NoBrush)
        option.backgroundBrush = params.background;
    if (params.textColor.isValid()) {
        option.palette.setColor(QPalette::Text, params.textColor);
        option.palette.setColor(QPalette::HighlightedText, params.textColor);
    }
}

GridCellParams DataGrid::cellParams(int row, int index) const
{
    const int vc = viewColumnOf(index);
    GridCellParams params;
    if (!model() || vc < 0)
        return params;
    QStyleOptionViewItem opt;
    opt.initFrom(viewport());
    opt.text = cellText(row, index);
    opt.font = font();
    const QModelIndex cell = model()->index(d->viewRowOf(row), vc);
    opt.displayAlignment = Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt());
    if (d->columns.at(index).alignment)
        opt.displayAlignment = d->columns.at(index).alignment;
    styleCell(cell, index, opt);
    params.text = opt.text;
    params.font = opt.font;
    params.alignment = opt.displayAlignment;
    params.background = opt.backgroundBrush;
    params.textColor = d->onCellParams ? opt.palette.color(QPalette::Text) : QColor();
    return params;
}

// Cells of a grid without the focus, or in a window that is not active, are drawn in the palette's
// inactive colours: unless these differ from the active ones, the focus changes only the current
// cell's focus frame and the activation of the window nothing in the viewport.
bool DataGrid::focusChangesColours() const
{
    return !viewport()->palette().isEqual(QPalette::Active, QPalette::Inactive);
}

// The frame around the viewport and the current cell: what the focus changes when the colours stay.
void DataGrid::updateFocusLook()
{
    update(QRegion(rect()) - QRegion(viewport()->geometry()));
    const QModelIndex current = currentIndex();
    if (current.isValid())
        update(current);
}

void DataGrid::focusInEvent(QFocusEvent* event)
{
    // Without a current cell the view picks one; it and other colours repaint everything.
    const QModelIndex current = currentIndex();
    if (!current.isValid() || focusChangesColours()) {
        QTableView::focusInEvent(event);
        return;
    }
    setAttribute(Qt::WA_InputMethodEnabled, bool(current.flags() & Qt::ItemIsEditable));
    updateFocusLook();
}

void DataGrid::focusOutEvent(QFocusEvent* event)
{
    if (focusChangesColours()) {
        QTableView::focusOutEvent(event);
        return;
    }
    updateFocusLook();
    if (qApp->autoSipEnabled())
        QGuiApplication::inputMethod()->hide();
}

bool DataGrid::viewportEvent(QEvent* event)
{
    // The view draws every cell again when its window is activated or deactivated; the focus frame
    // that goes or comes with it is drawn by the focus events. The scroll area passes the event on.
    const QEvent::Type type = event->type();
    if ((type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) && !focusChangesColours())
        return QAbstractScrollArea::viewportEvent(event); // NOLINT(bugprone-parent-virtual-call)
    return QTableView::viewportEvent(event);
}

} // namespace kv
