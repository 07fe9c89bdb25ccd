/*
 * Drives the small widget controls through real widgets, mostly by synthetic clicks and keys, and
 * checks both the resulting state and the signals counted by QSignalSpy. Tests that depend on
 * layout or focus show the widget first, and many wait until it is exposed or active, because hit
 * positions and focus mean nothing before that. Within a test the steps build on each other: spies
 * are not reset, so a later count includes the earlier steps. Where a control queues work or
 * deletes an editor later, the test runs the event loop itself before it looks at the result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/CheckTree.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/Memo.h"
#include "kv/widgets/ProgressBar.h"
#include "kv/widgets/StringGrid.h"
#include "kv/widgets/ToolBar.h"

using kv::CheckTree;

// The three look-ups follow different rules: a caption must match exactly, a component name
// ignores case, and an index follows the order of adding. A miss gives nullptr instead of a
// default button.
TEST(WidgetsToolBar, FindsButtonsByCaptionAndByName)
{
    kv::ToolBar bar;
    bar.addButton("btnSave", "保存F2");
    bar.addButton("btnNew", "新增");
    bar.addSeparator();
    QToolButton* close = bar.addButton("btnClose", "关闭");

    // Four things were added, but the separator does not count as a button.
    EXPECT_EQ(bar.buttonCount(), 3);
    EXPECT_EQ(bar.buttonByCaption("关闭"), close);
    EXPECT_EQ(bar.buttonByName("BTNCLOSE"), close); // component names ignore case
    // One space inside the caption is enough to miss, so captions are not normalised before they
    // are compared.
    EXPECT_EQ(bar.buttonByCaption("关 闭"), nullptr);
    EXPECT_EQ(bar.buttonByName("btnDelete"), nullptr);
    EXPECT_EQ(bar.button(0)->objectName(), "btnSave");
    // Works because the component name is the button's objectName, which lets Qt's own child
    // search find it as well.
    EXPECT_EQ(bar.findChild<QToolButton*>("btnNew")->text(), "新增");

    QSignalSpy clicks(close, &QToolButton::clicked);
    bar.show();
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    close->setEnabled(false);
    QTest::mouseClick(close, Qt::LeftButton);
    // The spy still holds the click from before the button was disabled, so an unchanged 1 means
    // that no new click arrived.
    EXPECT_EQ(clicks.count(), 1) << "a disabled button does not click";
}

// The panel can go in two ways, by its close button and by losing the focus in auto-hide mode, and
// both report panelClosed. The edit outside the panel gives the focus somewhere to go within the
// same window.
TEST(WidgetsDockPanel, CloseButtonAndAutoHide)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* outside = new QLineEdit(&form);
    auto* panel = new kv::DockPanel("dxDockPanel2", "记录查找", &form);
    auto* inside = new QLineEdit(panel->content());
    layout->addWidget(outside);
    layout->addWidget(panel);
    panel->setDockSide(Qt::BottomDockWidgetArea);
    form.show();
    // A widget gets the real focus only while its window is active, so the setFocus calls below
    // depend on this.
    QApplication::setActiveWindow(&form);

    EXPECT_EQ(panel->caption(), "记录查找");
    EXPECT_EQ(panel->objectName(), "dxDockPanel2");
    EXPECT_EQ(panel->dockSide(), Qt::BottomDockWidgetArea);

    QSignalSpy closed(panel, &kv::DockPanel::panelClosed);
    QTest::mouseClick(panel->findChild<QToolButton*>("closeButton"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(closed.count(), 1);

    panel->showPanel();
    EXPECT_TRUE(panel->isVisible());
    // Without auto-hide the panel stays when the focus leaves it.
    inside->setFocus();
    outside->setFocus();
    EXPECT_TRUE(panel->isVisible());

    panel->setAutoHide(true);
    inside->setFocus();
    EXPECT_TRUE(panel->isVisible()) << "focus inside keeps it";
    QWidget box; // another window, as a message box
    auto* boxEdit = new QLineEdit(&box);
    box.show();
    // The focus leaves the panel here too, but for another top-level window. If that hid the
    // panel, a message box raised by work inside the panel would close it.
    QApplication::setActiveWindow(&box);
    boxEdit->setFocus();
    EXPECT_TRUE(panel->isVisible()) << "another window keeps it";
    QApplication::setActiveWindow(&form);
    outside->setFocus();
    // No events are processed after the focus moves, so with no mouse button held the panel must
    // hide during the focus change itself, not in a later pass of the event loop.
    EXPECT_FALSE(panel->isVisible());
    // One from the close button and one from auto-hide; showPanel in between adds none.
    EXPECT_EQ(closed.count(), 2);
}

// A press that activates the window moves the focus into it, beside the auto-hide panel: the panel
// goes once the press is released, so the pressed button does not move away from under the pointer
// and the first click after a dialog acts.
TEST(WidgetsDockPanel, AutoHideWaitsForTheReleaseOfThePressThatMovedTheFocus)
{
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    auto* panel = new kv::DockPanel("dxDockPanel1", "我的地盘", &form);
    panel->setAutoHide(true);
    // With the panel at the left of a horizontal layout, hiding it frees 200 pixels and the column
    // with the button shifts left. That makes an early hide visible as a lost click.
    panel->setFixedWidth(200);
    auto* inside = new QLineEdit(panel->content());
    auto* column = new QVBoxLayout;
    auto* outside = new QLineEdit(&form);
    auto* button = new QToolButton(&form); // takes no focus from a click, as a toolbar button
    button->setText("删明细");
    column->addWidget(outside);
    column->addWidget(button);
    layout->addWidget(panel);
    layout->addLayout(column, 1);
    form.resize(600, 200);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    inside->setFocus();
    // The activation by the press gives the focus back to the form's control.
    QObject::connect(button, &QToolButton::pressed, outside, [outside] { outside->setFocus(); });
    QSignalSpy clicks(button, &QToolButton::clicked);
    // The press goes to the window, which routes it to the widget under the point, so the button's
    // centre has to be given in the form's coordinates.
    const QPoint at = button->mapTo(&form, button->rect().center());
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(panel->isVisible()) << "not while the button is held";
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, at);
    // QToolButton clicks only when the release is over it too. Had the panel gone during the
    // press, the same point would no longer hit the shifted button.
    EXPECT_EQ(clicks.count(), 1);
    // The hide may be queued behind the release, so the event loop has to run before the panel is
    // checked.
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible()) << "gone after the release";
}

// QProgressBar::setValue ignores a value outside the range, so clamping has to be done on top of
// it: 2 + 5 = 7 must end at 3, not stay at 2, and -4 must end at 0.
TEST(WidgetsProgressBar, PositionStaysInRange)
{
    kv::ProgressBar bar;
    bar.setMaximum(3);
    bar.setPosition(0);
    bar.stepBy();
    bar.stepBy();
    EXPECT_EQ(bar.position(), 2);
    bar.stepBy(5);
    EXPECT_EQ(bar.position(), 3) << "advancing past the end keeps the bar full";
    bar.setPosition(-4);
    EXPECT_EQ(bar.position(), 0);
    bar.setBarColor(QColor(0, 0, 166));
    EXPECT_EQ(bar.barColor(), QColor(0, 0, 166));
}

namespace {

// The centre of a node's check mark, as the view lays it out.
QPoint checkMarkOf(CheckTree& tree, QTreeWidgetItem* node)
{
    const QModelIndex index = tree.indexFromItem(node);
    QStyleOptionViewItem opt;
    opt.initFrom(tree.viewport());
    opt.rect = tree.visualRect(index);
    // The style reserves room for the mark only when the option says there is one; without
    // HasCheckIndicator the rectangle would be empty and its centre useless as a click position.
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = node->text(0);
    return tree.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, &tree).center();
}

} // namespace

// Covers the three ways to flip a node (mouse on the mark, call from code, Space) and how a flip
// travels: down to the children, and up to a parent that becomes checked, unchecked or partly
// checked.
TEST(WidgetsCheckTree, PressOnCheckMarkFlipsAndPropagates)
{
    CheckTree tree;
    QTreeWidgetItem* root = tree.addNode(nullptr, "颜色");
    QTreeWidgetItem* red = tree.addNode(root, "01-红");
    QTreeWidgetItem* blue = tree.addNode(root, "02-蓝");
    QTreeWidgetItem* other = tree.addNode(nullptr, "尺码");
    tree.expandAll();
    tree.resize(300, 300);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));

    QSignalSpy pressed(&tree, &CheckTree::nodePressed);
    QSignalSpy toggled(&tree, &CheckTree::nodeCheckToggled);

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, checkMarkOf(tree, red));
    EXPECT_EQ(CheckTree::nodeState(red), Qt::Checked);
    // One of the root's two children is checked, so the root is neither checked nor unchecked.
    EXPECT_EQ(CheckTree::nodeState(root), Qt::PartiallyChecked);
    // The click changed two nodes, red and its parent, yet it is reported once: the signal stands
    // for the operator's flip, not for each state that follows from it.
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_EQ(pressed.count(), 1);

    // A press on the caption selects without flipping, and still reports the press.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(blue).center() + QPoint(40, 0));
    EXPECT_EQ(CheckTree::nodeState(blue), Qt::Unchecked);
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(toggled.count(), 1);

    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, checkMarkOf(tree, blue));
    EXPECT_EQ(CheckTree::nodeState(root), Qt::Checked) << "all children checked";

    // Partly checked flips to checked; checked flips to unchecked, down the whole subtree.
    tree.toggleNodeCheck(red);
    // Both children were checked, so flipping red clears it and leaves blue alone checked.
    EXPECT_EQ(CheckTree::nodeState(root), Qt::PartiallyChecked);
    tree.toggleNodeCheck(root);
    EXPECT_EQ(CheckTree::nodeState(root), Qt::Checked);
    EXPECT_EQ(CheckTree::nodeState(red), Qt::Checked);
    tree.toggleNodeCheck(root);
    EXPECT_EQ(CheckTree::nodeState(red), Qt::Unchecked);
    EXPECT_EQ(CheckTree::nodeState(blue), Qt::Unchecked);
    EXPECT_EQ(CheckTree::nodeState(other), Qt::Unchecked);

    // Space on the current node flips it too.
    tree.setCurrentItem(other);
    QTest::keyClick(&tree, Qt::Key_Space);
    EXPECT_EQ(CheckTree::nodeState(other), Qt::Checked);
    // The other tree was cleared above, so this root without children is the sole checked node.
    // allNodes counts parents and children alike: two roots and two children make 4.
    EXPECT_EQ(tree.checkedNodes(), QList<QTreeWidgetItem*>{other});
    EXPECT_EQ(tree.allNodes().size(), 4);
}

// Three levels show that a change climbs beyond the direct parent, and that a partly checked child
// makes its own parent partly checked.
TEST(WidgetsCheckTree, DeepParentsFollowTheirChildren)
{
    CheckTree tree;
    QTreeWidgetItem* a = tree.addNode(nullptr, "a");
    QTreeWidgetItem* b = tree.addNode(a, "b");
    QTreeWidgetItem* c1 = tree.addNode(b, "c1");
    QTreeWidgetItem* c2 = tree.addNode(b, "c2");
    QTreeWidgetItem* b2 = tree.addNode(a, "b2");

    // The node to flip and the states expected afterwards. The steps share one tree, so each
    // starts from the result of the one before and their order matters.
    struct Step {
        QTreeWidgetItem* node;
        Qt::CheckState a, b, c1, c2, b2;
    };
    // In the first row c1 alone is checked, so b and a are partly checked. In the second b is
    // complete, but a still lacks b2. In the fifth b goes from partly checked to checked and takes
    // c1 with it, which completes a; the last flips the checked a and clears the whole tree.
    const Step steps[] = {
        {c1, Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked},
        {c2, Qt::PartiallyChecked, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Unchecked},
        {b2, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked},
        {c1, Qt::PartiallyChecked, Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked, Qt::Checked},
        {b, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked, Qt::Checked},
        {a, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked},
    };
    int i = 0;
    for (const Step& s : steps) {
        tree.toggleNodeCheck(s.node);
        // Puts the step's index into a failure message, since the expectations below are the same
        // lines for each row of the table.
        SCOPED_TRACE(i++);
        EXPECT_EQ(CheckTree::nodeState(a), s.a);
        EXPECT_EQ(CheckTree::nodeState(b), s.b);
        EXPECT_EQ(CheckTree::nodeState(c1), s.c1);
        EXPECT_EQ(CheckTree::nodeState(c2), s.c2);
        EXPECT_EQ(CheckTree::nodeState(b2), s.b2);
    }
}

// Ticks set from code stay silent and ticks by the operator are signalled, so a form can fill the
// list without setting off its own handler.
TEST(WidgetsCheckListBox, OperatorTicksAreReported)
{
    kv::CheckListBox box;
    box.setObjectName("CheckListBox1");
    box.setEntries({"红", "蓝", "绿"});
    box.setChecked(2, true);
    box.resize(200, 200);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    QSignalSpy clicks(&box, &kv::CheckListBox::clickCheck);
    box.setChecked(0, true); // code is not the operator
    EXPECT_EQ(clicks.count(), 0);

    // The operator ticks "蓝" with the keyboard.
    box.setCurrentRow(1);
    QTest::keyClick(box.viewport(), Qt::Key_Space);
    // Space is sent to the viewport and to the box, and an unhandled key on the viewport can pass
    // on to its parent. The row may therefore flip more than once, so the count is a lower bound
    // and the check is on which row was reported first.
    QTest::keyClick(&box, Qt::Key_Space);
    ASSERT_GE(clicks.count(), 1);
    EXPECT_EQ(clicks.first().at(0).toInt(), 1);
    EXPECT_EQ(box.entries(), (QStringList{"红", "蓝", "绿"}));

    // Also settles the state of row 1, which the key presses above leave open.
    box.setAllChecked(true);
    EXPECT_EQ(box.checkedCount(), 3);
    box.setChecked(0, false);
    EXPECT_EQ(box.checkedTexts(), (QStringList{"蓝", "绿"}));
    EXPECT_EQ(box.checkedIndexes(), (QList<int>{1, 2}));
}

// Goes from plain cell access through a read-only grid to a real edit with the keyboard. Mind the
// two orders: cell, setCell and isFixed take (column, row), while the inherited setCurrentCell
// takes (row, column).
TEST(WidgetsStringGrid, CellsByColumnAndRowWithFixedHeadings)
{
    kv::StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(3);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setDefaultColWidth(35);
    grid.setDefaultRowHeight(21);
    grid.setColWidth(0, 40);
    grid.setCell(0, 2, "合计");
    grid.setCell(1, 0, "S");
    grid.setCell(1, 1, "5");
    grid.setCell(9, 9, "outside"); // ignored

    EXPECT_EQ(grid.cell(0, 2), "合计");
    EXPECT_EQ(grid.cell(1, 0), "S");
    EXPECT_EQ(grid.cell(1, 1), "5");
    EXPECT_EQ(grid.cell(2, 2), "");
    EXPECT_EQ(grid.cell(9, 9), "");
    EXPECT_EQ(grid.columnWidth(0), 40);
    EXPECT_EQ(grid.columnWidth(1), 35);
    EXPECT_EQ(grid.rowHeight(1), 21);
    EXPECT_TRUE(grid.isFixed(0, 1));
    EXPECT_TRUE(grid.isFixed(2, 0));
    // With one fixed row and one fixed column, (1, 1) is the first cell that is not a heading;
    // being in either of the two is enough to be fixed.
    EXPECT_FALSE(grid.isFixed(1, 1));

    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy edited(&grid, &kv::StringGrid::cellEdited);

    // Read-only grid: typing changes nothing.
    grid.setCurrentCell(1, 2);
    QTest::keyClicks(grid.viewport(), "7");
    QTest::keyClick(grid.viewport(), Qt::Key_Return);
    // The same cell as setCurrentCell(1, 2) above, with column and row swapped.
    EXPECT_EQ(grid.cell(2, 1), "");

    grid.setEditable(true);
    grid.setCurrentCell(1, 2); // row 1, column 2
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("7");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();                                       // the commit is queued
    // Without this the closed editor would still be a child of the viewport, and the search after
    // the heading cell below would find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
    EXPECT_EQ(grid.cell(2, 1), "7");
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.first().at(0).toInt(), 2);
    EXPECT_EQ(edited.first().at(1).toInt(), 1);

    // A heading cell never opens an editor.
    grid.setCurrentCell(0, 1);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);

    grid.clearCells();
    EXPECT_EQ(grid.cell(0, 2), "");
    EXPECT_EQ(grid.rowCount(), 3);
}

// Follows one cell through a refused text, an accepted one, an unchanged one, Escape and
// cancelEdit. The validator logs what it is asked, so the test also fixes how often it runs.
TEST(WidgetsStringGrid, CellChecksKeepARefusedTextInItsEditor)
{
    kv::StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.setEditable(true);
    grid.setCanEditCell([](int col, int row) { return !(col == 2 && row == 2); }); // a totals corner
    QStringList asked;
    // The log entry is "column,row:text". An empty text passes, and so does one that toInt reads
    // as a whole: "2" is accepted, "1.5" is not.
    grid.setCellValidator([&asked](int col, int row, const QString& text) {
        asked << QStringLiteral("%1,%2:%3").arg(col).arg(row).arg(text);
        bool whole = false;
        text.toInt(&whole);
        return text.isEmpty() || whole;
    });
    QString swallowed;
    grid.setKeyFilter([&swallowed](QKeyEvent& key) {
        if (key.text() == QLatin1String("x")) {
            swallowed += key.text();
            return false;
        }
        return true;
    });
    grid.resize(300, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy changed(&grid, &kv::StringGrid::cellsChanged);

    EXPECT_FALSE(grid.canEditCell(2, 2));
    // No fixed rows or columns were set here, so the grid's defaults of one each apply and column
    // 0 is a heading.
    EXPECT_FALSE(grid.canEditCell(0, 1)); // fixed
    EXPECT_TRUE(grid.canEditCell(1, 1));
    grid.setCurrentCell(2, 2);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), nullptr);

    grid.setCurrentCell(1, 1);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    auto* editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1x.5");
    // The filter also sees keys typed in the editor: the x of "1x.5" never reaches the text, while
    // the other three characters do.
    EXPECT_EQ(editor->text(), "1.5");
    EXPECT_EQ(swallowed, "x");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(grid.isCellEditing());
    // The same editor, not a new one, so the refused text stays open for correction.
    EXPECT_EQ(grid.viewport()->findChild<QLineEdit*>(), editor);
    EXPECT_EQ(grid.cell(1, 1), "");
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(grid.submitEdit());

    editor->setText("2");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(grid.isCellEditing());
    EXPECT_EQ(grid.cell(1, 1), "2");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toInt(), 1);
    EXPECT_EQ(changed.first().at(1).toInt(), 1);
    // Return and submitEdit each asked about "1.5", then Return asked about "2". A single commit
    // must not ask twice, or the operator would see the validator's message twice.
    EXPECT_EQ(asked, (QStringList{"1,1:1.5", "1,1:1.5", "1,1:2"}));

    // The same text again writes nothing new; Escape gives a refused text up.
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(grid.submitEdit());
    EXPECT_EQ(changed.count(), 1);
    QApplication::processEvents();
    // Removes the closed editor, so that findChild below returns the newly opened one and not the
    // old.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("0.5");
    EXPECT_FALSE(grid.submitEdit());
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(grid.isCellEditing());
    EXPECT_EQ(grid.cell(1, 1), "2");

    // Given up from code: nothing written, nothing validated.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    editor = grid.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("9");
    // Taken before the cancel, because the refused "0.5" has added to the log since the list was
    // compared above.
    const qsizetype askedBefore = asked.size();
    grid.cancelEdit();
    QApplication::processEvents();
    EXPECT_FALSE(grid.isCellEditing());
    EXPECT_EQ(grid.cell(1, 1), "2");
    EXPECT_EQ(asked.size(), askedBefore);
}

// Ctrl+Return in the edit raises the same signal as the mouse on the button, so a form needs one
// handler; ordinary typing goes into the text and raises nothing.
TEST(WidgetsButtonEdit, ButtonClickIsTheEvent)
{
    kv::ButtonEdit edit;
    edit.setObjectName("cxButtonEdit1");
    edit.resize(160, 24);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QSignalSpy clicks(&edit, &kv::ButtonEdit::buttonClicked);
    QTest::mouseClick(edit.button(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClicks(&edit, "ab");
    EXPECT_EQ(edit.text(), "ab");
    QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(clicks.count(), 2);
    edit.setButtonVisible(false);
    EXPECT_FALSE(edit.buttonVisible());
}

// The gutter numbers the lines: it widens with the number of digits of the last line, paints its
// numbers left of the text, and gives its room back when hidden.
TEST(WidgetsMemo, GutterNumbersTheLines)
{
    kv::Memo memo;
    memo.resize(300, 400);
    memo.setPlainText(QStringLiteral("a\nb\nc"));
    memo.show();
    const int oneDigit = memo.gutterWidth();
    EXPECT_GT(oneDigit, 0);
    // The gutter's room is taken from the viewport's left margin, so the text must start exactly
    // one gutter width inside the frame.
    EXPECT_EQ(memo.viewport()->geometry().left(), memo.contentsRect().left() + oneDigit);

    // Twelve lines make the highest number 12, the smallest step that needs a second digit beyond
    // the three lines before.
    memo.setPlainText(QStringList(12, QStringLiteral("x")).join(u'\n'));
    const int twoDigits = memo.gutterWidth();
    EXPECT_GT(twoDigits, oneDigit);
    EXPECT_EQ(memo.viewport()->geometry().left(), memo.contentsRect().left() + twoDigits);

    // Ink in the gutter beside the first line, none below the last.
    const QImage shot = memo.grab().toImage();
    const QRect gutter(memo.contentsRect().left(), memo.contentsRect().top(), twoDigits, shot.height());
    // The gutter's background, sampled near the bottom edge, far below the twelve lines in a memo
    // 400 pixels high.
    const QRgb ground = shot.pixel(gutter.left() + 1, shot.height() - 4);
    // Looks at rows top up to but not including bottom across the gutter's width; one pixel that
    // differs from the background is enough.
    const auto inked = [&shot, &gutter, ground](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = gutter.left(); x < gutter.left() + gutter.width(); ++x)
                if (shot.pixel(x, y) != ground)
                    return true;
        return false;
    };
    const int line = memo.fontMetrics().height();
    EXPECT_TRUE(inked(gutter.top(), gutter.top() + line + 4));
    // Twelve lines end before the height of fourteen, even with the document's margin, so a number
    // here would belong to a line that does not exist.
    EXPECT_FALSE(inked(gutter.top() + 14 * line, gutter.top() + 15 * line));

    memo.setGutterVisible(false);
    EXPECT_EQ(memo.gutterWidth(), 0);
    EXPECT_EQ(memo.viewport()->geometry().left(), memo.contentsRect().left());
}
