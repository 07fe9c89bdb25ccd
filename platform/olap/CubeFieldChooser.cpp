/*
 * Builds a dialog with one list per field area and buttons that move the selected field to another
 * area or shift its position. A click or a change of current item goes through picked(), which
 * stores the field in m_selected; the buttons then act on that field alone. The changes are made
 * on the field itself, and the cube's fieldsChanged signal leads to fill(), which rebuilds the
 * lists and restores the selection.
 */
#include "kv/olap/CubeFieldChooser.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "kv/olap/Cube.h"

namespace kv {

namespace {

struct Area {
    CubeOrientation orientation;
    const char* list;
    const char* button;
    const char* caption;
};

// The order here is the order of the grid columns. The lists are stored by orientation value
// instead, so the values must stay within the 0 to 4 that areaList and moveSelected accept.
const Area kAreas[] = {
    {CubeOrientation::Row, "rowList", "toRow", "行"},
    {CubeOrientation::Column, "columnList", "toColumn", "列"},
    {CubeOrientation::Data, "dataList", "toData", "数据"},
    {CubeOrientation::Page, "pageList", "toPage", "页"},
    {CubeOrientation::Hidden, "hiddenList", "toHidden", "隐藏"},
};

} // namespace

CubeFieldChooser::CubeFieldChooser(Cube* cube, QWidget* parent) : QDialog(parent), m_cube(cube)
{
    setWindowTitle(QStringLiteral("字段选择"));
    auto* grid = new QGridLayout(this);
    int column = 0;
    for (const Area& a : kAreas) {
        grid->addWidget(new QLabel(QString::fromUtf8(a.caption), this), 0, column);
        auto* list = new QListWidget(this);
        list->setObjectName(QLatin1String(a.list));
        m_lists[int(a.orientation)] = list;
        connect(list, &QListWidget::itemClicked, this, &CubeFieldChooser::picked);
        // Covers selection by keyboard, while itemClicked covers a click on an item that is
        // already current. The item is null when a list loses its current item, and then the
        // selection stays.
        connect(list, &QListWidget::currentItemChanged, this,
                [this](QListWidgetItem* item) { item ? picked(item) : void(); });
        grid->addWidget(list, 1, column);
        auto* to = new QPushButton(QStringLiteral("→") + QString::fromUtf8(a.caption), this);
        to->setObjectName(QLatin1String(a.button));
        connect(to, &QPushButton::clicked, this, [this, o = a.orientation] { moveSelected(int(o)); });
        grid->addWidget(to, 2, column);
        ++column;
    }
    auto* up = new QPushButton(QStringLiteral("上移"), this);
    up->setObjectName(QStringLiteral("moveUp"));
    connect(up, &QPushButton::clicked, this, [this] { shiftSelected(-1); });
    auto* down = new QPushButton(QStringLiteral("下移"), this);
    down->setObjectName(QStringLiteral("moveDown"));
    connect(down, &QPushButton::clicked, this, [this] { shiftSelected(1); });
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(up, 3, 0);
    grid->addWidget(down, 3, 1);
    // column has gone one past the last area, so this puts the button under the last list.
    grid->addWidget(close, 3, column - 1);
    connect(cube, &Cube::fieldsChanged, this, &CubeFieldChooser::fill);
    fill();
}

CubeFieldChooser::~CubeFieldChooser() = default;

QListWidget* CubeFieldChooser::areaList(int orientation) const
{
    return orientation >= 0 && orientation < 5 ? m_lists[orientation] : nullptr;
}

void CubeFieldChooser::fill()
{
    // The selected field may have been removed from the cube, so its pointer is only compared with
    // the present fields and dropped if it is not among them.
    bool selectedExists = false;
    for (int i = 0; i < m_cube->fields().count(); ++i)
        selectedExists = selectedExists || m_cube->fields().field(i) == m_selected;
    if (!selectedExists)
        m_selected = nullptr;
    for (const Area& a : kAreas) {
        QListWidget* list = m_lists[int(a.orientation)];
        // Without this, clearing the list and setting its current item would call picked() in the
        // middle of the rebuild.
        const QSignalBlocker quiet(list);
        list->clear();
        const CubeFieldList fields = m_cube->areaFields(a.orientation);
        for (int i = 0; i < fields.count(); ++i) {
            CubeField* f = fields.field(i);
            auto* item = new QListWidgetItem(f->caption(), list);
            // The item stores the position in the full field list, not in the area, because
            // picked() looks the field up there.
            for (int k = 0; k < m_cube->fields().count(); ++k)
                if (m_cube->fields().field(k) == f)
                    item->setData(Qt::UserRole, k); // index among all fields
            if (f == m_selected)
                list->setCurrentItem(item);
        }
    }
}

void CubeFieldChooser::picked(QListWidgetItem* item)
{
    m_selected = m_cube->fields().field(item->data(Qt::UserRole).toInt());
    // Clears the other lists so that only one item in the dialog looks selected; their signals are
    // blocked so that this doesn't start further selection handling.
    for (QListWidget* list : m_lists)
        if (list != item->listWidget()) {
            const QSignalBlocker quiet(list);
            list->setCurrentItem(nullptr);
        }
}

void CubeFieldChooser::selectField(CubeField* field)
{
    // fill() resets this to null if the field is not one of the cube's.
    m_selected = field;
    fill();
}

void CubeFieldChooser::moveSelected(int orientation)
{
    // A move to the area the field is already in does nothing.
    if (m_selected && orientation >= 0 && orientation < 5 && int(m_selected->orientation()) != orientation)
        m_selected->setOrientation(CubeOrientation(orientation));
}

void CubeFieldChooser::shiftSelected(int by)
{
    // The first field of an area can't move further up, since its position would become negative.
    if (m_selected && m_selected->position() + by >= 0)
        m_selected->setPosition(m_selected->position() + by);
}

} // namespace kv
