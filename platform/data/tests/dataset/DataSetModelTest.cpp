/*
 * Checks that a DataSetModel shows a data set as a Qt item model and keeps the two in step.
 * Changes made on the data set must come out as model signals and new cell values, while edits,
 * sorting and selection made on the model must reach the data set. Several tests also run Qt's own
 * model tester beside the model, with a message handler that turns its warnings into test
 * failures. That handler has to be installed before the tester is created, since the tester begins
 * checking in its constructor.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>

#include "kv/data/DataSetModel.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSetFixture.h"

using namespace kvtest;

namespace {

// Counts what QAbstractItemModelTester reports while a test runs.
class ModelTesterWatch {
public:
    ModelTesterWatch()
    {
        // The count is static because Qt takes a plain function pointer as handler, which carries
        // no object. Resetting it here keeps one test's count out of the next.
        s_failures = 0;
        m_previous = qInstallMessageHandler(&ModelTesterWatch::handle);
    }
    // Puts the earlier handler back, so messages after the test no longer come here.
    ~ModelTesterWatch() { qInstallMessageHandler(m_previous); }
    int failures() const { return s_failures; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The tester in Warning mode logs under the category qt.modeltest instead of asserting.
        // ADD_FAILURE fails the running test at once, so a test need not ask for failures().
        if (context.category && QByteArray(context.category) == "qt.modeltest" && type != QtDebugMsg) {
            ++s_failures;
            ADD_FAILURE() << message.toStdString();
        }
    }
    static inline int s_failures = 0;
    QtMessageHandler m_previous;
};

TEST(DataSetModel, AnswersFromTheDataSet)
{
    kv::DataSet ds;
    ds.open(lines());
    // A hidden field takes no model column, so the later ones move up: Price is column 3, ModelID
    // 4 and Name 5.
    ds.fieldByName("Checked").setVisible(false);
    ds.fieldByName("DJBH").setDisplayLabel("单据编号");
    ds.fieldByName("Price").setDisplayFormat("0.00");
    ModelTesterWatch watch;
    kv::DataSetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.columns().join(','), "DJBH,ProductID,SL,Price,ModelID,Name");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "单据编号");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "ProductID");
    // The display role gives the text formatted with "0.00", while the edit role below gives the
    // plain number, so an editor does not start from rounded text.
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), "10.50");
    EXPECT_EQ(model.data(model.index(0, 3), Qt::EditRole).toDouble(), 10.5);
    EXPECT_TRUE(model.data(model.index(2, 3)).toString().isEmpty());
    EXPECT_EQ(model.data(model.index(1, 5)).toString(), "上海");
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // The answer is a position among the model's columns, found without regard to letter case; the
    // hidden Checked gives -1.
    EXPECT_EQ(model.columnOf(u"name"), 5);
    EXPECT_EQ(model.columnOf(u"Checked"), -1);

    // An unknown name is dropped and takes no column, so SL lands in column 1, and row 4 (A5)
    // shows its 8 there.
    model.setColumns({"Name", "SL", "Missing"});
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.data(model.index(4, 1)).toString(), "8");
}

TEST(DataSetModel, FollowsRowsAddedRemovedChangedAndFiltered)
{
    kv::DataSet ds;
    ds.open(lines());
    ModelTesterWatch watch;
    kv::DataSetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // Record numbers count from 0, so this is A2, and the insert opens the new row at index 1,
    // ahead of it.
    ds.setRecNo(1);
    ds.insert();
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(model.rowCount(), 6);
    ds.fieldByName("DJBH").setString("NEW"); // the typed value shows before the post
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "NEW");
    EXPECT_GE(changed.count(), 1);
    ds.cancel();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    // After the cancel the current row is A2 again; deleting it brings A3 up to index 1.
    ds.deleteRecord();
    EXPECT_EQ(removed.count(), 2);
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "A3");
    // A1, A3, A4 and A5 are left with SL 5, 12, 0 and 8, so three rows pass.
    ds.setFilter("SL>4");
    ds.setFiltered(true);
    EXPECT_GE(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    ds.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
}

// Columns asked for while the set is closed: the same names again reset nothing, other names are
// kept for the next open, and the open shows them.
TEST(DataSetModel, ColumnsOfAClosedSetWaitForItsOpen)
{
    kv::DataSet ds;
    ds.open(lines());
    ModelTesterWatch watch;
    kv::DataSetModel model(&ds);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    model.setColumns({"Name", "SL"});
    ds.close();
    // The spy starts after the close, so the reset count holds only what setColumns causes.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setColumns({"Name", "SL"});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    model.setColumns({"SL", "DJBH"});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.columnCount(), 0);
    ds.open(lines());
    EXPECT_EQ(model.columns().join(','), "SL,DJBH");
    EXPECT_EQ(model.rowCount(), 5);

    // Held controls: the set closed unseen still shows its old rows, so the names reset it.
    ds.disableControls();
    ds.close();
    // Clears the count from the open above, so the 1 below belongs to setColumns alone.
    reset.clear();
    model.setColumns({"SL", "DJBH"});
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    ds.enableControls();
}

TEST(DataSetModel, CurrentRowInStepBothWays)
{
    kv::DataSet ds;
    ds.open(lines());
    kv::DataSetModel model(&ds);
    QItemSelectionModel selection(&model);
    model.attachSelectionModel(&selection);
    EXPECT_EQ(selection.currentIndex().row(), 0);

    // The view moves first here: choosing row 3 must make A4 the current record.
    selection.setCurrentIndex(model.index(3, 2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A4");

    ds.locate("DJBH", "A2");
    EXPECT_EQ(selection.currentIndex().row(), 1);
    EXPECT_EQ(selection.currentIndex().column(), 2); // the column stays
    EXPECT_TRUE(selection.isRowSelected(1, QModelIndex()));

    // A refused move puts the view back on the data set's row.
    QSignalSpy errors(&model, &kv::DataSetModel::errorOccurred);
    // EAbort stops the move before it happens. The model still emits errorOccurred, with an empty
    // text, and the selection returns from row 4 to row 1.
    ds.setBeforeScroll([](kv::DataSet&) { throw kv::EAbort(); });
    selection.setCurrentIndex(model.index(4, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(selection.currentIndex().row(), 1);
    // Asserted, since the next line reads the first signal and needs one to be there.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), "");
}

TEST(DataSetModel, EditsThroughTheViewAndSorts)
{
    kv::DataSet ds;
    ds.open(lines());
    kv::DataSetModel model(&ds);
    QSignalSpy errors(&model, &kv::DataSetModel::errorOccurred);
    EXPECT_TRUE(model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEditable));
    // Editing a row that is not current moves the data set to it first, then puts it in Edit
    // state.
    EXPECT_TRUE(model.setData(model.index(2, 2), 77));
    EXPECT_EQ(ds.state(), kv::DataSetState::Edit);
    EXPECT_EQ(ds.recNo(), 2);
    // Text that is no number is refused for an integer field and reported once through
    // errorOccurred.
    EXPECT_FALSE(model.setData(model.index(2, 2), "abc"));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(model.setData(model.index(0, 2), 1)); // leaving the row posts it
    EXPECT_EQ(ds.recordSet()->int64At(2, 2), 77);
    // Posts the pending edit of row 0, so the sort starts with no open edit.
    ds.post();
    model.sort(2, Qt::DescendingOrder);
    EXPECT_EQ(ds.sort(), "SL DESC");
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "A3");
    ds.fieldByName("SL").setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEditable));
}

} // namespace
