#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kv/olap/Cube.h"
#include "kv/olap/CubeFieldChooser.h"
#include "kv/olap/CubeGrid.h"

using kv::Cube;
using kv::CubeOrientation;

namespace {

void fill(Cube& cube)
{
    cube.addField("CKMC", "CKMC", CubeOrientation::Row)->setCaption("仓库");
    cube.addField("GG1MC", "GG1MC", CubeOrientation::Column)->setCaption("颜色");
    cube.addField("QDMC", "QDMC", CubeOrientation::Page)->setCaption("渠道");
    cube.addField("SL", "SL", CubeOrientation::Data)->setCaption("数量");
    cube.addRow({"北仓", "红", "甲", 3});
    cube.addRow({"北仓", "蓝", "乙", 4});
    cube.addRow({"南仓", "红", "甲", 5});
}

} // namespace

TEST(CubeGrid, ShowsHeadingsCellsAndPageChoices)
{
    Cube cube;
    fill(cube);
    kv::CubeGrid grid(&cube);
    grid.resize(600, 300);
    grid.show();
    QApplication::processEvents();

    ASSERT_EQ(grid.headingRows(), 1);
    ASSERT_EQ(grid.headingColumns(), 1);
    QStringList shown;
    for (int r = 0; r < grid.table()->model()->rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < grid.table()->model()->columnCount(); ++c)
            line.append(grid.table()->model()->index(r, c).data().toString());
        shown.append(line.join('|'));
    }
    EXPECT_EQ(shown, QStringList({"仓库|红|蓝|总计", "北仓|3|4|7", "南仓|5||5", "总计|8|4|12"}));

    auto* channel = grid.findChild<QComboBox*>("QDMC");
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->isVisible());
    ASSERT_EQ(channel->count(), 3);
    EXPECT_EQ(channel->itemText(0), "全部");
    channel->setCurrentIndex(2); // 甲 sorts after 乙 by code point
    emit channel->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(cube.pageFields().field(0)->hiddenItems(), QStringList({"乙"}));
    EXPECT_EQ(grid.table()->model()->columnCount(), 3) << "蓝 only came through 乙";
    EXPECT_EQ(grid.text(0, 2), "总计");
    EXPECT_EQ(grid.text(3, 2), "8") << "the grand total without channel 乙";
}

TEST(CubeGrid, FieldChooserMovesAFieldBetweenAreas)
{
    Cube cube;
    fill(cube);
    kv::CubeGrid grid(&cube);
    kv::CubeFieldChooser chooser(&cube);
    chooser.show();
    QApplication::processEvents();

    QListWidget* columns = chooser.areaList(int(CubeOrientation::Column));
    QListWidget* rows = chooser.areaList(int(CubeOrientation::Row));
    ASSERT_EQ(columns->count(), 1);
    EXPECT_EQ(columns->item(0)->text(), "颜色");
    QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, columns->visualItemRect(columns->item(0)).center());
    QTest::mouseClick(chooser.findChild<QPushButton*>("toRow"), Qt::LeftButton);

    EXPECT_EQ(cube.fieldByName("GG1MC")->orientation(), CubeOrientation::Row);
    EXPECT_EQ(cube.fieldByName("GG1MC")->position(), 1);
    EXPECT_EQ(columns->count(), 0);
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(1)->text(), "颜色");

    QTest::mouseClick(chooser.findChild<QPushButton*>("moveUp"), Qt::LeftButton);
    EXPECT_EQ(cube.rowFields().field(0)->name(), "GG1MC");
    QApplication::processEvents();
    EXPECT_EQ(grid.headingColumns(), 2) << "the grid follows";
    EXPECT_EQ(grid.text(1, 0), "红");
    EXPECT_EQ(grid.text(1, 1), "北仓");
}

TEST(CubeGrid, CellAttributesSelectionStartAndDoubleClick)
{
    Cube cube;
    fill(cube);
    kv::CubeGrid grid(&cube);
    grid.resize(600, 300);
    grid.show();
    QApplication::processEvents();
    QAbstractItemModel* model = grid.table()->model();

    EXPECT_FALSE(model->index(1, 1).data(Qt::BackgroundRole).isValid()) << "no hook: the table's own colour";
    QList<int> asked;
    grid.setCellAttributeHook([&asked](kv::CubeCellAttributes& cell) {
        asked.append(cell.attribute);
        if (cell.attribute % 2 == 0)
            cell.backColor = QColor(255, 251, 240);
    });
    const auto colour = [model](int row, int column) {
        return model->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    EXPECT_EQ(colour(1, 1), QColor(255, 251, 240)) << "view row 0";
    EXPECT_FALSE(model->index(2, 2).data(Qt::BackgroundRole).isValid()) << "view row 1 keeps its colour";
    EXPECT_EQ(colour(3, 3), QColor(255, 251, 240)) << "view row 2, the total";
    EXPECT_EQ(colour(0, 1), QColor(0xC0, 0xC0, 0xC0)) << "headings are not asked";
    EXPECT_FALSE(asked.isEmpty());

    EXPECT_EQ(grid.selStartRow(), -1);
    QItemSelectionModel* selection = grid.table()->selectionModel();
    selection->select(QItemSelection(model->index(2, 1), model->index(3, 2)), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.selStartRow(), 1);
    EXPECT_EQ(cube.rowHeading(grid.selStartRow(), 1), "南仓");
    selection->select(model->index(0, 1), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(grid.selStartRow(), -1) << "a heading row";

    int clicks = 0;
    QObject::connect(&grid, &kv::CubeGrid::dblClick, [&clicks] { ++clicks; });
    const QRect cell = grid.table()->visualRect(model->index(2, 1));
    QTest::mouseClick(grid.table()->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid.table()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.selStartRow(), 1) << "the double-clicked cell is selected";
}

// Twenty-five page fields in a narrow grid: every field button keeps its caption's width, the buttons
// wrap onto further lines inside their area, the four areas and the table show, and a click on a
// button opens the field chooser on its field.
TEST(CubeGrid, FieldButtonsWrapAtTheirCaptionsWidthInVisibleAreas)
{
    Cube cube;
    cube.addField("CKMC", "CKMC", CubeOrientation::Row)->setCaption("仓库名称");
    cube.addField("GG1MC", "GG1MC", CubeOrientation::Column)->setCaption("颜色名称");
    cube.addField("SL", "SL", CubeOrientation::Data)->setCaption("数量");
    QStringList pages;
    for (int i = 1; i <= 25; ++i) {
        pages.append(QStringLiteral("P%1").arg(i));
        cube.addField(pages.last(), pages.last(), CubeOrientation::Page)
            ->setCaption(QStringLiteral("页面字段%1").arg(i));
    }
    for (int r = 0; r < 3; ++r) {
        QVariantList row = {QStringLiteral("仓%1").arg(r), QStringLiteral("红")};
        for (int i = 0; i < 25; ++i)
            row.append(QStringLiteral("值%1").arg(i));
        row.append(r + 1);
        cube.addRow(row);
    }
    kv::CubeGrid grid(&cube);
    grid.resize(700, 600);
    grid.show();
    QApplication::processEvents();

    QWidget* pageArea = grid.area(int(CubeOrientation::Page));
    ASSERT_NE(pageArea, nullptr);
    QSet<int> lines;
    QList<QRect> placed;
    for (const QString& name : pages) {
        SCOPED_TRACE(name.toStdString());
        auto* button = grid.findChild<QToolButton*>(name + "Field");
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
        auto* choice = grid.findChild<QComboBox*>(name);
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->isVisible());
        EXPECT_GE(choice->width(), choice->minimumSizeHint().width());
        const QRect box(button->mapTo(pageArea, QPoint(0, 0)),
                        choice->mapTo(pageArea, QPoint(choice->width(), choice->height())) - QPoint(1, 1));
        EXPECT_TRUE(pageArea->rect().contains(box)) << "inside its area";
        for (const QRect& other : placed)
            EXPECT_FALSE(other.intersects(box)) << "no button covers another";
        placed.append(box);
        lines.insert(box.top());
    }
    EXPECT_GT(lines.size(), 2) << "the buttons wrap";

    for (const CubeOrientation o :
         {CubeOrientation::Page, CubeOrientation::Column, CubeOrientation::Row, CubeOrientation::Data}) {
        QWidget* area = grid.area(int(o));
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->isVisible()) << area->objectName().toStdString();
        EXPECT_GT(area->height(), 0) << area->objectName().toStdString();
    }
    auto* rowButton = grid.area(int(CubeOrientation::Row))->findChild<QToolButton*>("CKMCField");
    ASSERT_NE(rowButton, nullptr);
    EXPECT_TRUE(rowButton->isVisible());
    EXPECT_EQ(rowButton->text(), "仓库名称");
    EXPECT_NE(grid.area(int(CubeOrientation::Data))->findChild<QToolButton*>("SLField"), nullptr);
    EXPECT_GT(grid.table()->height(), grid.table()->rowHeight(0) * 3) << "the table keeps its rows";

    QTest::mouseClick(rowButton, Qt::LeftButton);
    auto* chooser = grid.findChild<kv::CubeFieldChooser*>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->selectedField(), cube.fieldByName("CKMC"));
    chooser->close();

    // A field moved on the shown grid shows its button in its new area at once.
    cube.fieldByName("GG1MC")->setOrientation(CubeOrientation::Row);
    QApplication::processEvents();
    auto* moved = grid.area(int(CubeOrientation::Row))->findChild<QToolButton*>("GG1MCField");
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->isVisible());
}
