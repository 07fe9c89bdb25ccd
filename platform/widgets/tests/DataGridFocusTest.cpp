#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/testsupport/Columns.h"
#include "kv/widgets/DataGrid.h"

using namespace kvtest;

namespace {

// The parts of the viewport drawn since the last look.
class PaintWatch : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

struct FocusCase {
    const char* name;
    bool rowSelect;
    bool readOnly;
    bool editor;          // a cell's editor takes the focus, then another control
    bool inactiveDiffers; // the palette's inactive highlight is not the active one
};

// A grid with rows, a current cell and a selection next to another control, in an active window.
struct FocusWindow {
    kv::DataSet set{"Lines"};
    QWidget window;
    kv::DataGrid* grid = new kv::DataGrid(QStringLiteral("grid"), &window);
    QLineEdit* other = new QLineEdit(&window);
    PaintWatch watch;
    PaintWatch titlesWatch;
    QRect titlesDrawn; // the column titles drawn before the last look

    explicit FocusWindow(const FocusCase& c)
    {
        set.open(rows({text("ProductID", 20, "商品代码"), text("ProductName", 30, "商品名称"), number("SL", "数量")},
                      {{"P01", "衬衫", "2"}, {"P02", "长裤", "3"}, {"P03", "外套", "5"}, {"P04", "帽子", "1"}}));
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(other);
        if (c.inactiveDiffers) {
            QPalette pal = grid->palette();
            pal.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
            grid->setPalette(pal);
        }
        grid->setRowSelect(c.rowSelect);
        grid->setMultiSelect(c.rowSelect);
        grid->setReadOnly(c.readOnly);
        grid->setDataSet(&set);
        window.resize(420, 260);
        window.show();
        QApplication::setActiveWindow(&window);
        grid->setCurrentRow(1);
        grid->setCurrentIndex(grid->model()->index(1, 1));
        if (c.rowSelect)
            grid->selectionModel()->select(grid->model()->index(3, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        grid->viewport()->installEventFilter(&watch);
        grid->horizontalHeader()->viewport()->installEventFilter(&titlesWatch);
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // What the screen shows against the window drawn afresh; the viewport's parts drawn before.
    QRect expectShownAsDrawnAfresh(const char* step)
    {
        watch.painted = QRegion();
        titlesWatch.painted = QRegion();
        settle();
        const QRect drawn = watch.painted.boundingRect();
        titlesDrawn = titlesWatch.painted.boundingRect();
        const QImage shown =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), fresh.size()) << step;
        EXPECT_TRUE(shown == fresh) << step;
        return drawn;
    }
};

} // namespace

// A grid that loses or gains the focus, or whose window is deactivated or activated, draws again
// only the current cell and its frame when the palette's colours do not change with the focus,
// everything otherwise; either way the screen then shows what a full paint shows: rows, the
// current cell, a selection, an editor, a read-only grid.
TEST(DataGridFocus, FocusChangesLookAsAFullPaint)
{
    const FocusCase cases[] = {
        {"cells", false, false, false, false},
        {"selected rows", true, false, false, false},
        {"read-only", true, true, false, false},
        {"editor", false, false, true, false},
        {"inactive colours differ", true, false, false, true},
    };
    for (const FocusCase& c : cases) {
        SCOPED_TRACE(c.name);
        FocusWindow w(c);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        kv::DataGrid& grid = *w.grid;
        grid.setFocus();
        w.expectShownAsDrawnAfresh("focus in");
        const QRect viewport = grid.viewport()->rect();
        const QRect current = grid.visualRect(grid.currentIndex());

        w.other->setFocus();
        const QRect drawn = w.expectShownAsDrawnAfresh("focus out");
        if (c.inactiveDiffers)
            EXPECT_EQ(drawn, viewport);
        else
            EXPECT_TRUE(current.contains(drawn)) << drawn.width() << "x" << drawn.height();

        grid.setFocus();
        const QRect drawnBack = w.expectShownAsDrawnAfresh("focus back");
        if (!c.inactiveDiffers) {
            EXPECT_TRUE(current.contains(drawnBack));
        }

        // Another window taking the activation, as a wait window does, and handing it back.
        QWidget wait;
        wait.resize(120, 40);
        wait.show();
        wait.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wait));
        const QRect drawnAway = w.expectShownAsDrawnAfresh("window deactivated");
        w.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        const QRect drawnActive = w.expectShownAsDrawnAfresh("window activated");
        if (c.inactiveDiffers) {
            EXPECT_EQ(drawnAway, viewport);
            EXPECT_EQ(drawnActive, viewport);
        } else {
            EXPECT_TRUE(current.contains(drawnAway)) << drawnAway.width() << "x" << drawnAway.height();
            EXPECT_TRUE(current.contains(drawnActive)) << drawnActive.width() << "x" << drawnActive.height();
        }

        // The same with the focus on another control: the column titles are drawn again only when
        // their colours change.
        w.other->setFocus();
        w.expectShownAsDrawnAfresh("focus on another control");
        wait.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&wait));
        w.expectShownAsDrawnAfresh("window deactivated, grid without focus");
        const QRect titlesAway = w.titlesDrawn;
        w.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        w.expectShownAsDrawnAfresh("window activated, grid without focus");
        const QRect titlesActive = w.titlesDrawn;
        const QRect titles = c.inactiveDiffers ? grid.horizontalHeader()->viewport()->rect() : QRect();
        EXPECT_EQ(titlesAway, titles);
        EXPECT_EQ(titlesActive, titles);
        wait.hide();
        grid.setFocus();
        w.expectShownAsDrawnAfresh("grid focused again");

        if (c.editor) {
            static_cast<QAbstractItemView&>(grid).edit(grid.currentIndex());
            w.expectShownAsDrawnAfresh("editor open");
            ASSERT_NE(QApplication::focusWidget(), &grid);
            w.other->setFocus();
            w.expectShownAsDrawnAfresh("editor left");
            grid.setFocus();
            w.expectShownAsDrawnAfresh("grid again");
        }
    }
}

// A cell typed into, then a toolbar button (which takes no focus) pressed at once: the editor
// writes its cell and closes before the press reaches the button, so the first click acts on the
// written line.
TEST(DataGridEditor, TheFirstClickAfterAnEditActsOnTheWrittenCell)
{
    kv::DataSet set{"Lines"};
    set.open(rows({text("ProductID", 20, "商品代码"), number("SL", "数量")}, {{"P01", "2"}, {"P02", "3"}}));
    QWidget window;
    auto* grid = new kv::DataGrid(QStringLiteral("grid"), &window);
    auto* button = new QToolButton(&window);
    button->setText(QStringLiteral("删明细"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(grid);
    layout->addWidget(button);
    grid->setDataSet(&set);
    QList<int> seen; // the quantity of the current line at each click
    QObject::connect(button, &QToolButton::clicked, [&] { seen << set.fieldByName("SL").asInteger(); });
    window.resize(420, 260);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QModelIndex cell = grid->model()->index(0, 1);
    grid->setCurrentIndex(cell);
    grid->setFocus();
    static_cast<QAbstractItemView*>(grid)->edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seen, QList<int>{7});
    EXPECT_EQ(grid->indexWidget(cell), nullptr) << "the editor closed";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(seen, (QList<int>{7, 7}));
}
