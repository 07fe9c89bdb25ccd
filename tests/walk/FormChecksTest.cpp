// The walk's checks on windows made here, and its list of known findings.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/widgets/DataGrid.h"

#include "FormChecks.h"
#include "WalkReport.h"

namespace {

// Drops the details, whose sizes and places depend on fonts and style; the tests compare the
// stable texts only.
QStringList texts(const QList<walk::FormFault>& faults)
{
    QStringList result;
    for (const walk::FormFault& f : faults)
        result << f.text;
    return result;
}

// One window to build and the faults expected of it. Both lists are compared in full and in order,
// so an empty list demands that the check finds nothing.
struct Case {
    const char* name;
    std::function<void(QWidget&)> build;
    QStringList layout;   // layoutFaults' texts
    QStringList captions; // captionFaults' texts
};

// Puts a named label at a fixed place. The window owns it, and with no layout on the window the
// geometry stays as given.
QLabel* label(QWidget& w, const char* name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, &w);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

const Case Cases[] = {
    {"a laid-out window has no fault",
     [](QWidget& w) {
         // The layout gives the parentless widgets to the window and sizes them to at least their
         // minimum hints once the window is shown.
         auto* row = new QHBoxLayout(&w);
         row->addWidget(new QLabel(QStringLiteral("仓库代码")));
         row->addWidget(new QLineEdit);
         auto* ok = new QPushButton(QStringLiteral("确定"));
         ok->setObjectName(QStringLiteral("btnOk"));
         row->addWidget(ok);
     },
     {},
     {}},
    {"a label narrower than its text",
     [](QWidget& w) {
         // Eight characters do not fit into 20 pixels, while the height of 30 is enough, so only
         // "narrower" is expected.
         label(w, "Label1", QStringLiteral("仓库代码仓库代码"), {10, 10, 20, 30});
     },
     {QStringLiteral("QLabel Label1 is narrower than its minimum size hint")},
     {}},
    {"a label under a later sibling",
     [](QWidget& w) {
         // Label1 spans x from 10 to 69 and Label2 starts at 40. The later child lies on top, so
         // Label1 is named as the one underneath.
         label(w, "Label1", QStringLiteral("甲"), {10, 10, 60, 30});
         label(w, "Label2", QStringLiteral("乙"), {40, 10, 60, 30});
     },
     {QStringLiteral("QLabel Label1 lies under QLabel Label2")},
     {}},
    {"a control inside a plain frame is no overlap",
     [](QWidget& w) {
         // The 200x100 frame contains the whole label and is of the plain class QFrame, so it
         // counts as a backdrop. The label is its sibling, not its child; otherwise the two would
         // not be compared at all.
         auto* frame = new QFrame(&w);
         frame->setObjectName(QStringLiteral("Bevel1"));
         frame->setGeometry(0, 0, 200, 100);
         label(w, "Label1", QStringLiteral("甲"), {10, 10, 60, 30});
     },
     {},
     {}},
    {"the contents of a squeezed panel are not told one by one",
     [](QWidget& w) {
         auto* panel = new QWidget(&w);
         panel->setObjectName(QStringLiteral("Panel1"));
         auto* column = new QVBoxLayout(panel);
         column->addWidget(new QLineEdit);
         column->addWidget(new QLineEdit);
         // A layout enforces its minimum size only on a top-level window, so this inner panel
         // really shrinks to 20x10. The edits inside are squeezed with it but must not be
         // reported.
         panel->setGeometry(0, 0, 20, 10);
     },
     {QStringLiteral("QWidget Panel1 is narrower and lower than its minimum size hint")},
     {}},
    {"buttons without caption and icon",
     [](QWidget& w) {
         auto* push = new QPushButton(&w);
         push->setObjectName(QStringLiteral("btnBlank"));
         push->setGeometry(0, 0, 80, 30);
         // Left without a name, so that its description falls back to its place: the push button
         // is child 0 of the window and this one is child 1.
         auto* tool = new QToolButton(&w);
         tool->setGeometry(0, 40, 80, 30);
         // The last two buttons have no text either, but an icon or an arrow is enough to pass.
         auto* icon = new QToolButton(&w);
         icon->setObjectName(QStringLiteral("btnIcon"));
         icon->setIcon(w.style()->standardIcon(QStyle::SP_DialogOkButton));
         icon->setGeometry(0, 80, 80, 30);
         auto* arrow = new QToolButton(&w);
         arrow->setObjectName(QStringLiteral("btnDown"));
         arrow->setArrowType(Qt::DownArrow);
         arrow->setGeometry(0, 120, 80, 30);
     },
     {},
     {QStringLiteral("QPushButton btnBlank has neither caption nor icon"),
      QStringLiteral("QToolButton #1 in QWidget Window has neither caption nor icon")}},
    {"grid columns without caption or with a field code",
     [](QWidget& w) {
         // No rows are needed, as only the header is judged. A plain table knows no field names:
         // the empty second caption is reported by its number, and CKDM because it looks like an
         // identifier.
         auto* model = new QStandardItemModel(0, 3, &w);
         model->setHorizontalHeaderLabels({QStringLiteral("仓库代码"), QString(), QStringLiteral("CKDM")});
         auto* view = new QTableView(&w);
         view->setObjectName(QStringLiteral("Grid1"));
         view->setModel(model);
         view->setGeometry(0, 0, 400, 200);
     },
     {},
     {QStringLiteral("column 2 of QTableView Grid1 has no caption"),
      QStringLiteral("column \"CKDM\" of QTableView Grid1 shows its field code as caption")}},
};

class FormChecks : public ::testing::TestWithParam<Case> {};

// Runs both checks on the window of each case, so a case about layout also proves that its
// captions raise no fault, and the other way round.
TEST_P(FormChecks, FindTheFaultsOfTheWindow)
{
    const Case& c = GetParam();
    QWidget window;
    // The name appears in the expected text for the nameless tool button, which is described
    // through its parent.
    window.setObjectName(QStringLiteral("Window"));
    window.resize(400, 300);
    c.build(window);
    // Needed before the checks: until the window is shown its children are not visible and the
    // walk would find nothing.
    window.show();
    EXPECT_EQ(texts(walk::layoutFaults(&window)), c.layout) << c.name;
    EXPECT_EQ(texts(walk::captionFaults(&window)), c.captions) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Walk, FormChecks, ::testing::ValuesIn(Cases));

// Checks that the title drawn by the grid is what counts, with the column's field name to compare
// it to.
TEST(FormChecksGrid, ADataGridIsJudgedByTheTitlesItDraws)
{
    // Declared before the window, so it is destroyed after it and the grid never outlives its data
    // set.
    kv::DataSet set(QStringLiteral("CDS"));
    set.addDataField(QStringLiteral("ULDM"), kv::FieldType::String, 10);
    set.addDataField(QStringLiteral("CKDM"), kv::FieldType::String, 10);
    set.addDataField(QStringLiteral("CKMC"), kv::FieldType::String, 10);
    set.createDataSet();
    QWidget window;
    window.resize(400, 300);
    auto* grid = new kv::DataGrid(QStringLiteral("DBGridEh1"), &window);
    grid->setGeometry(0, 0, 400, 200);
    grid->addColumn(QStringLiteral("ULDM"), QStringLiteral("用户代码"));
    // Added without a title; the grid then shows the field name, which is the one fault expected
    // below.
    grid->addColumn(QStringLiteral("CKDM"));
    grid->addColumn(QStringLiteral("CKMC"), QStringLiteral("仓库名称"));
    grid->setDataSet(&set);
    window.show();
    EXPECT_EQ(texts(walk::captionFaults(&window)),
              QStringList{QStringLiteral("column \"CKDM\" of kv::DataGrid DBGridEh1 shows its field code as caption")});
}

// Covers loading the list from a file, looking up a finding, listing one operator's findings and
// taking the entry out of a finding's text.
TEST(KnownFindings, AreReadByOperatorEntryAndFinding)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("known.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A comment and a blank line come before the findings, which have the form operator/entry:
    // finding.
    file.write("# comment\n\nADMIN/品牌维护: no window opens\nU001/前台收银: no window opens\n");
    // Closing flushes the buffered text to disk, so that load can read the file by its path.
    file.close();
    const walk::KnownFindings known = walk::KnownFindings::load(path);
    EXPECT_TRUE(known.contains(QStringLiteral("ADMIN"), QStringLiteral("品牌维护"), QStringLiteral("no window opens")));
    // The same entry and finding are known for ADMIN only, and U001 has a different entry: all
    // three parts have to match.
    EXPECT_FALSE(known.contains(QStringLiteral("U001"), QStringLiteral("品牌维护"), QStringLiteral("no window opens")));
    EXPECT_EQ(known.of(QStringLiteral("U001")), QStringList{QStringLiteral("U001/前台收银: no window opens")});
    EXPECT_EQ(walk::findingEntry(QStringLiteral("U001/前台收银: no window opens")), QStringLiteral("前台收银"));
}

} // namespace
