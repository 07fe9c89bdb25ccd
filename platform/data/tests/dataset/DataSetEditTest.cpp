/*
 * Checks how a data set moves between browsing, inserting and editing, and how edits become
 * pending rows that are later accepted or undone. A value set on a field first belongs to the open
 * edit; post writes it to the underlying record set and gives the row a status. The change packet
 * is built from the rows with a pending status, and accepting or cancelling clears them. The
 * refusal cases share one parameterized body that compares a text snapshot from before and after
 * the refused call. Fields can be set while an insert or edit is open; outside of one the set
 * throws.
 */
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

#include "DataSetFixture.h"

using namespace kvtest;

namespace {

// What a data set looks like from outside: state, position, rows, pending rows.
QString snapshot(kv::DataSet& ds)
{
    // The SL values are part of the text because the beforePost case changes SL: a 99 left behind
    // by a refused post would show here even with state, position and row list unchanged.
    return QStringLiteral("state=%1 rec=%2 rows=%3 pending=%4 sl=%5")
        .arg(int(ds.state()))
        .arg(ds.recNo())
        .arg(column(ds, "DJBH"))
        .arg(ds.pendingCount())
        .arg(column(ds, "SL"));
}

// One way to refuse: install puts the throwing handler into one event of the set, and action makes
// the call that must fire it. The same event can appear with several actions, as beforeScroll does
// with next and locate.
struct RefusalCase {
    const char* name;
    std::function<void(kv::DataSet&, kv::DataSet::Handler)> install;
    std::function<void(kv::DataSet&)> action;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in its
// reports; without it a failing parameter would be shown as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DataSetRefusalCases : public ::testing::TestWithParam<RefusalCase> {};

// A before-handler's EAbort leaves the set as it was.
TEST_P(DataSetRefusalCases, LeavesTheSetAsItWas)
{
    const RefusalCase& c = GetParam();
    kv::DataSet ds;
    ds.open(lines());
    // Starts on the second row, A2, so that a move that went through would change rec: next would
    // give 2 and locate of A4 would give 3.
    ds.setRecNo(1);
    const QString before = snapshot(ds);
    int calls = 0;
    // Installed after the open and the positioning, so neither of those counts as a call. The
    // count of 1 checked below proves that the action really reached this handler and that the
    // event did not fire twice.
    c.install(ds, [&](kv::DataSet&) {
        ++calls;
        throw kv::EAbort();
    });
    EXPECT_THROW(c.action(ds), kv::EAbort) << c.name;
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_EQ(snapshot(ds), before) << c.name;
}

// The handler parameter is auto, so these lambdas convert to the std::function in the case without
// naming the handler type. The beforeOpen case opens a set that is already open: the refusal has
// to keep the old rows, not leave the set closed.
INSTANTIATE_TEST_SUITE_P(
    DataSetEvents, DataSetRefusalCases,
    ::testing::Values(RefusalCase{"beforeScroll/next", [](kv::DataSet& ds, auto h) { ds.setBeforeScroll(h); },
                                  [](kv::DataSet& ds) { ds.next(); }},
                      RefusalCase{"beforeScroll/locate", [](kv::DataSet& ds, auto h) { ds.setBeforeScroll(h); },
                                  [](kv::DataSet& ds) { ds.locate("DJBH", "A4"); }},
                      RefusalCase{"beforeDelete", [](kv::DataSet& ds, auto h) { ds.setBeforeDelete(h); },
                                  [](kv::DataSet& ds) { ds.deleteRecord(); }},
                      RefusalCase{"beforeEdit", [](kv::DataSet& ds, auto h) { ds.setBeforeEdit(h); },
                                  [](kv::DataSet& ds) { ds.edit(); }},
                      RefusalCase{"beforeInsert", [](kv::DataSet& ds, auto h) { ds.setBeforeInsert(h); },
                                  [](kv::DataSet& ds) { ds.append(); }},
                      RefusalCase{"onNewRecord", [](kv::DataSet& ds, auto h) { ds.setOnNewRecord(h); },
                                  [](kv::DataSet& ds) { ds.insert(); }},
                      RefusalCase{"beforePost/edit", [](kv::DataSet& ds, auto h) { ds.setBeforePost(h); },
                                  [](kv::DataSet& ds) {
                                      ds.edit();
                                      ds.fieldByName("SL").setInteger(99);
                                      // Unlike the other refusals, a refused post leaves the set
                                      // in Edit with SL at 99, which would not match the snapshot.
                                      // Cancelling here brings back the state from before the
                                      // action, and the rethrow lets the test still see the
                                      // EAbort.
                                      try {
                                          ds.post();
                                      } catch (...) {
                                          ds.cancel(); // the edit is still open after the refusal
                                          throw;
                                      }
                                  }},
                      RefusalCase{"beforeOpen", [](kv::DataSet& ds, auto h) { ds.setBeforeOpen(h); },
                                  [](kv::DataSet& ds) { ds.open(lines()); }}));

// While the edit is open the new value lives apart from the record set: the field reads 99, the
// stored cell still holds 5 and nothing counts as pending. The handler refuses while the flag is
// set and SL is above 50, so clearing the flag lets the same post succeed without entering the
// value again.
TEST(DataSetEvents, RefusedPostKeepsTheEditOpen)
{
    kv::DataSet ds;
    ds.open(lines());
    bool refuse = true;
    ds.setBeforePost([&](kv::DataSet& s) {
        if (refuse && s.fieldByName("SL").asInteger() > 50)
            throw kv::EAbort();
    });
    ds.edit();
    ds.fieldByName("SL").setInteger(99);
    EXPECT_THROW(ds.post(), kv::EAbort);
    EXPECT_EQ(ds.state(), kv::DataSetState::Edit);
    EXPECT_EQ(ds.fieldByName("SL").asInteger(), 99);
    EXPECT_EQ(ds.pendingCount(), 0);
    EXPECT_EQ(ds.recordSet()->int64At(0, 2), 5); // not written yet
    refuse = false;
    ds.post();
    EXPECT_EQ(ds.recordSet()->int64At(0, 2), 99);
    EXPECT_EQ(ds.rowStatus(), kv::RowStatus::Modified);
}

TEST(DataSetEvents, OrderOfTheHandlers)
{
    kv::DataSet ds;
    QStringList log;
    // The returned handler copies the pointer to the literal but refers to log, so log has to
    // outlive the set's use of the handlers.
    auto note = [&](const char* what) { return [&log, what](kv::DataSet&) { log << what; }; };
    ds.setBeforeOpen(note("beforeOpen"));
    ds.setAfterOpen(note("afterOpen"));
    ds.setBeforeScroll(note("beforeScroll"));
    ds.setAfterScroll(note("afterScroll"));
    ds.setBeforePost(note("beforePost"));
    ds.setAfterPost(note("afterPost"));
    ds.setBeforeDelete(note("beforeDelete"));
    ds.setAfterDelete(note("afterDelete"));
    ds.setOnNewRecord([&](kv::DataSet& s) {
        log << "onNewRecord";
        // Values set in onNewRecord go into the new row before append returns, which is how a form
        // supplies defaults; the read after the append below finds NEW.
        s.fieldByName("DJBH").setString("NEW");
    });
    ds.open(lines());
    EXPECT_EQ(log.join(','), "beforeOpen,afterOpen,afterScroll");
    log.clear();
    ds.next();
    ds.next();
    ds.first();
    EXPECT_EQ(log.join(','), "beforeScroll,afterScroll,beforeScroll,afterScroll,beforeScroll,afterScroll");
    log.clear();
    ds.prior(); // no move, no events
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(log.join(','), "");
    ds.first(); // first, last and a found row scroll even in place
    ds.locate("DJBH", "A1");
    EXPECT_EQ(log.join(','), "beforeScroll,afterScroll,beforeScroll,afterScroll");
    log.clear();
    ds.append();
    // onNewRecord runs between the two scroll events, so the after-scroll handler already meets a
    // row with its defaults filled in.
    EXPECT_EQ(log.join(','), "beforeScroll,onNewRecord,afterScroll");
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "NEW");
    log.clear();
    ds.fieldByName("SL").setInteger(1);
    ds.post();
    EXPECT_EQ(log.join(','), "beforePost,afterPost");
    log.clear();
    // Deleting the current row also moves the cursor, so the scroll events are interleaved with
    // the delete events, and afterDelete comes before afterScroll.
    ds.deleteRecord();
    EXPECT_EQ(log.join(','), "beforeDelete,beforeScroll,afterDelete,afterScroll");
}

// A move tells the controls before the after-scroll handler runs, so a handler that lets messages
// through (a load with a wait window) has them drawn on the new row already.
TEST(DataSetEvents, TheControlsFollowAMoveBeforeAfterScroll)
{
    kv::DataSet ds;
    ds.open(lines());
    // No record has number -1, so a scroll handler that ran before the first signal would fail the
    // comparison instead of passing by chance.
    int shown = -1;
    QObject::connect(&ds, &kv::DataSet::currentChanged, [&](int recNo) { shown = recNo; });
    QList<int> seen;
    ds.setAfterScroll([&](kv::DataSet& s) {
        EXPECT_EQ(s.recNo(), shown);
        seen << shown;
    });
    ds.next();
    ds.last();
    ds.locate("DJBH", "A1");
    ds.first();
    // From row 0: next gives 1, last gives 4, locate of A1 gives 0, and first gives 0 again
    // because it scrolls even in place. The open is not in the list, as the handler was set after
    // it.
    EXPECT_EQ(seen, QList<int>({1, 4, 0, 0}));
}

// The handler belongs to the SL field, whichever spelling of the name is used to set it. Setting
// Price adds nothing to the list, and neither does the cancel, although it turns SL back to 5.
TEST(DataSetEvents, FieldOnChangeAfterEachSet)
{
    kv::DataSet ds;
    ds.open(lines());
    QStringList seen;
    ds.fieldByName("SL").setOnChange([&](kv::Field f) { seen << f.asString(); });
    ds.edit();
    ds.fieldByName("SL").setInteger(7);
    ds.fieldByName("sl").setString("8");
    ds.fieldByName("Price").setFloat(1);
    ds.cancel();
    EXPECT_EQ(seen.join(','), "7,8");
    EXPECT_EQ(ds.fieldByName("SL").asInteger(), 5); // cancelled
}

TEST(DataSetStates, AppendInsertEditCancelDelete)
{
    kv::DataSet ds;
    ds.open(lines());
    EXPECT_EQ(ds.state(), kv::DataSetState::Browse);
    EXPECT_THROW(ds.fieldByName("SL").setInteger(1), kv::EDatabaseError); // not editing

    ds.setRecNo(2);
    ds.insert(); // before the current row
    EXPECT_EQ(ds.state(), kv::DataSetState::Insert);
    // The new row takes position 2 and pushes A3 down. It counts in recordCount before it is
    // posted, so the five rows are already six.
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_TRUE(ds.fieldByName("DJBH").isNull());
    ds.fieldByName("DJBH").setString("I1");
    ds.post();
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,I1,A3,A4,A5");
    EXPECT_EQ(ds.rowStatus(), kv::RowStatus::Inserted);

    ds.append();
    ds.cancel();
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,I1,A3,A4,A5");
    EXPECT_EQ(ds.state(), kv::DataSetState::Browse);

    // Moving away from an untouched new row drops it; from a changed one posts it.
    ds.append();
    ds.first();
    EXPECT_EQ(ds.recordCount(), 6);
    ds.append();
    ds.fieldByName("DJBH").setString("I2");
    ds.first();
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,I1,A3,A4,A5,I2");

    ds.edit();
    ds.fieldByName("SL").setInteger(50);
    EXPECT_EQ(ds.fieldByName("SL").asInteger(), 50);
    EXPECT_EQ(ds.recordSet()->int64At(0, 2), 5);
    ds.next(); // posts
    EXPECT_EQ(ds.recordSet()->int64At(0, 2), 50);

    // Deleting a row never sent removes it; an old row stays pending as deleted.
    ds.locate("DJBH", "I1");
    ds.deleteRecord();
    // After a delete the cursor stands on the row that followed, here A3, so the next deleteRecord
    // removes A3 without another move.
    EXPECT_EQ(ds.fieldByName("DJBH").asString(), "A3");
    ds.deleteRecord();
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,A4,A5,I2");
    EXPECT_EQ(ds.pendingCount(), 3); // A1 modified, A3 deleted, I2 inserted
    const kv::RecordSet packet = ds.changePacket();
    ASSERT_EQ(packet.rowCount(), 3);
    QStringList statuses;
    for (int r = 0; r < packet.rowCount(); ++r)
        statuses << QString::number(int(packet.status(r))) + packet.textAt(r, 0);
    // Each entry is the status number followed by the first column: 1 Modified, 3 Deleted, 2
    // Inserted. I1 is absent because it was inserted and deleted before any commit, so there is
    // nothing to send for it.
    EXPECT_EQ(statuses.join(','), "1A1,3A3,2I2");
}

TEST(DataSetStates, EditOfAnEmptySetAppendsAndRequiredFieldsAreChecked)
{
    kv::DataSet ds;
    ds.addDataField("Code", kv::FieldType::String, 6, "代码");
    ds.addDataField("Qty", kv::FieldType::Int32);
    ds.createDataSet();
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof() && ds.bof());
    EXPECT_TRUE(ds.fieldByName("Code").isNull()); // no row: reads are empty
    EXPECT_EQ(ds.fieldByName("Code").asString(), "");
    EXPECT_THROW(ds.deleteRecord(), kv::EDatabaseError);
    // With no row to edit, edit opens a new one, hence the Insert state.
    ds.edit();
    EXPECT_EQ(ds.state(), kv::DataSetState::Insert);
    ds.fieldByName("Code").setRequired(true);
    ds.fieldByName("Qty").setInteger(3);
    try {
        ds.post();
        FAIL() << "post without the required field";
    } catch (const kv::EDatabaseError& e) {
        // The message names the field by its display label, the text a user sees, and not by the
        // field name Code. The failed post keeps the insert open, so filling in the field and
        // posting again is enough.
        EXPECT_TRUE(e.message().contains("代码"));
    }
    EXPECT_EQ(ds.state(), kv::DataSetState::Insert);
    ds.fieldByName("Code").setString("X");
    ds.post();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.fieldByName("Qty").setReadOnly(true);
    ds.edit();
    EXPECT_THROW(ds.fieldByName("Qty").setInteger(1), kv::EDatabaseError);
    ds.cancel();
}

TEST(DataSetStates, ConversionsOfFieldReads)
{
    kv::DataSet ds;
    ds.open(lines());
    kv::Field mid = ds.fieldByName("ModelID");
    EXPECT_EQ(mid.asInteger(), 1);
    EXPECT_DOUBLE_EQ(ds.fieldByName("Price").asFloat(), 10.5);
    // 10.5 reads as 11: a fractional number is rounded, not cut off, and this half goes up.
    EXPECT_EQ(ds.fieldByName("Price").asInteger(), 11);
    EXPECT_TRUE(ds.fieldByName("Checked").asBoolean());
    EXPECT_EQ(ds.fieldByName("SL").asString(), "5");
    EXPECT_THROW(ds.fieldByName("DJBH").asInteger(), kv::EConvertError);
    EXPECT_THROW(ds.fieldByName("DJBH").asFloat(), kv::EConvertError);
    // Row 2 is A3, whose Price is NULL. Typed reads of a NULL give 0 or empty text without
    // throwing, so code that must tell NULL from zero has to ask isNull.
    ds.setRecNo(2);
    EXPECT_TRUE(ds.fieldByName("Price").isNull());
    EXPECT_EQ(ds.fieldByName("Price").asFloat(), 0);
    EXPECT_EQ(ds.fieldByName("Price").asString(), "");
    EXPECT_FALSE(ds.fieldByName("Checked").asBoolean());
    ds.edit();
    // A text that does not convert throws but leaves the edit open, so the next values go into the
    // same edit and are posted together.
    EXPECT_THROW(ds.fieldByName("SL").setString("abc"), kv::EConvertError);
    ds.fieldByName("SL").setString("42");
    ds.fieldByName("Price").setString("3.5");
    ds.post();
    EXPECT_EQ(ds.fieldByName("SL").asInteger(), 42);
    EXPECT_DOUBLE_EQ(ds.fieldByName("Price").asFloat(), 3.5);
    EXPECT_THROW(ds.fieldByName("Nope"), kv::EDatabaseError);
    EXPECT_FALSE(ds.findField("Nope").isValid());
    EXPECT_EQ(ds["djbh"].asString(), "A3");
}

TEST(DataSetStates, DisplayFormats)
{
    kv::DataSet ds;
    ds.addDataField("Amount", kv::FieldType::Float);
    ds.addDataField("Day", kv::FieldType::DateTime);
    ds.createDataSet();
    ds.append();
    ds.fieldByName("Amount").setFloat(-1234567.456);
    ds.fieldByName("Day").setDateTime(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
    ds.post();
    struct {
        const char* field;
        const char* format;
        const char* text;
    } cases[] = {
        {"Amount", "0.00", "-1234567.46"},   {"Amount", "#,##0.00", "-1,234,567.46"},
        {"Amount", "0.##", "-1234567.46"},   {"Amount", "0", "-1234567"},
        {"Day", "yyyy-mm-dd", "2024-03-05"}, {"Day", "yyyy-mm-dd hh:nn:ss", "2024-03-05 07:08:09"},
        {"Day", "yyyy/m/d", "2024/3/5"},
    };
    for (const auto& c : cases) {
        ds.fieldByName(c.field).setDisplayFormat(c.format);
        EXPECT_EQ(ds.fieldByName(c.field).displayText(), c.text) << c.format;
    }
}

TEST(DataSetPending, SurviveARefusedSaveAndClearOnAccept)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.edit();
    ds.fieldByName("SL").setInteger(6);
    ds.post();
    ds.append();
    ds.fieldByName("DJBH").setString("A6");
    ds.post();
    ds.locate("DJBH", "A4");
    ds.deleteRecord();
    ds.setFilter("DJBH='A2'");
    ds.setFiltered(true); // the pending rows are filtered out of sight

    // A save the server refuses: the packet is built, nothing is committed.
    const QByteArray first = kv::encodeRecordSet(*ds.recordSet(), {true});
    // The three are A1 modified, A6 inserted and A4 deleted. The filter shows just A2, which is
    // unchanged, so the count and the packet must come from the stored rows and not from the
    // visible ones.
    EXPECT_EQ(ds.pendingCount(), 3);
    EXPECT_EQ(ds.changePacket().rowCount(), 3);
    // The second save sends the same changes again.
    EXPECT_EQ(kv::encodeRecordSet(*ds.recordSet(), {true}), first);

    // Commits the hidden rows too, although the filter is still on. Six physical rows, with the
    // deleted A4 among them, become five.
    ds.acceptChanges();
    EXPECT_EQ(ds.pendingCount(), 0);
    EXPECT_FALSE(ds.pendingChanges());
    EXPECT_EQ(ds.recordSet()->rowCount(), 5); // the deleted row went
    ds.setFiltered(false);
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,A3,A5,A6");
    EXPECT_EQ(ds.changePacket().rowCount(), 0);
}

TEST(DataSetPending, AcceptOnlyTheRowsGivenAndCancelTheRest)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.edit();
    ds.fieldByName("SL").setInteger(6);
    ds.post();
    // Taken after the post and before moving on, so it names A1 when the cursor is already
    // elsewhere.
    const kv::Bookmark a1 = ds.bookmark();
    ds.next();
    ds.edit();
    ds.fieldByName("SL").setInteger(7);
    ds.post();
    ds.append();
    ds.fieldByName("DJBH").setString("A6");
    ds.fieldByName("SL").setInteger(1);
    ds.post();
    ds.acceptChanges({a1});
    EXPECT_EQ(ds.pendingCount(), 2);
    // A1 was accepted with 6, so 6 is now its base value and the cancel does not touch it. A2 goes
    // from 7 back to its original, and the inserted A6 has no original and disappears.
    ds.cancelChanges();
    EXPECT_EQ(ds.pendingCount(), 0);
    EXPECT_EQ(column(ds, "DJBH"), "A1,A2,A3,A4,A5");
    EXPECT_EQ(column(ds, "SL"), "6,3,12,0,8"); // A1 kept, A2 back to 3
}

TEST(DataSetPending, AcceptPostsAPendingEditFirst)
{
    kv::DataSet ds;
    ds.open(lines());
    ds.edit();
    ds.fieldByName("SL").setInteger(6);
    // An edit not yet posted already answers true here, so a check before closing does not miss
    // it. checkBrowseMode then posts it, and it appears in the packet.
    EXPECT_TRUE(ds.pendingChanges());
    ds.checkBrowseMode();
    EXPECT_EQ(ds.state(), kv::DataSetState::Browse);
    EXPECT_EQ(ds.changePacket().rowCount(), 1);
    ds.edit();
    ds.fieldByName("SL").setInteger(9);
    // Called in the middle of an edit: the 9 is posted first and then committed with the rest, so
    // it is neither lost nor left pending.
    ds.acceptChanges();
    EXPECT_EQ(ds.fieldByName("SL").asInteger(), 9);
    EXPECT_EQ(ds.pendingCount(), 0);
}

} // namespace
