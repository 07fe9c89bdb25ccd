/*
 * Tests the dealer picker as a dialog of its own, run by the helpers of the picker fixture without
 * the windows that normally open it. A test creates a TCustomerSel1, sets its mode and fair codes,
 * and hands run() a function that marks rows and presses buttons while the dialog is open. The
 * marks live in the picker's Temp dataset, and what the picker leaves there, or writes to the
 * server, is checked afterwards. The modes covered are a single choice, participants of a fair,
 * and a multiple choice that answers with an SQL condition and a caption.
 */
#include <memory>

#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"

#include "CustomerSel1Unit.h"
#include "PickerFixture.h"

namespace {

using pickertest::column;
using pickertest::doubleClickRow;
using pickertest::pressCheckMark;
using pickertest::searchFor;

QString u8(const char* text) { return QString::fromUtf8(text); }

// Gives -1 for a code that is not listed, as indexOf does; tick() tests for it.
int rowOf(TCustomerSel1& picker, const char* code)
{
    return int(column(picker.DBGridEh1, QStringLiteral("CustomerID")).indexOf(QString::fromLatin1(code)));
}

// A double click turns the mark over, so a second tick() on the same code takes it back. A failed
// assertion leaves this function only, and the calling test goes on.
void tick(TCustomerSel1& picker, const char* code)
{
    const int row = rowOf(picker, code);
    ASSERT_GE(row, 0) << code;
    doubleClickRow(picker, row);
}

// Reads the marks from the dataset behind the grid, where sel is "1" for a marked row. The walk
// leaves the dataset's cursor behind the last row.
QStringList ticked(TCustomerSel1& picker)
{
    QStringList out;
    kv::DataSet& temp = *picker.Temp;
    for (temp.first(); !temp.eof(); temp.next())
        if (temp.fieldByName(u"sel").asString() == u"1")
            out << temp.fieldByName(u"CustomerID").asString().trimmed();
    return out;
}

// Checks which codes are offered, then how single choice behaves: with A01 marked, a mark on F02
// is ignored; once A01 is taken back, F02 can be marked.
TEST(FairPicker, ListsKindsThreeFourAndSevenInUseButNoneUnderASelfRunBigArea)
{
    auto session = pickertest::session();
    TCustomerSel1 picker;
    // Set before the dialog runs, so the whole run is a single choice.
    picker.AllowMultiSelect = false;
    pickertest::run<TCustomerSel1>(*session, picker, [&](TCustomerSel1& dlg) {
        const QStringList codes = column(dlg.DBGridEh1, QStringLiteral("CustomerID"));
        EXPECT_TRUE(codes.contains(u"A01"));
        EXPECT_TRUE(codes.contains(u"F02"));
        for (const char* absent : {"F08", "F09", "F05", "000", "B02"})
            EXPECT_FALSE(codes.contains(QString::fromLatin1(absent))) << absent;
        // Single choice: a second mark does nothing until the first is taken back.
        tick(dlg, "A01");
        tick(dlg, "F02");
        EXPECT_EQ(ticked(dlg), QStringList{QStringLiteral("A01")});
        // An agent shop without its superior dealer is refused.
        session->dialogs().answer(kv::mrYes, u8("请设置代理商店的上级经销商..."));
        tick(dlg, "F03");
        tick(dlg, "A01");
        tick(dlg, "F02");
        EXPECT_EQ(ticked(dlg), QStringList{QStringLiteral("F02")});
        kv::clickButton(&dlg, u"RzBitBtn2");
    });
    // The picker outlives its dialog, so the choice can be read from Temp after the run. The
    // current row has to be the marked one, although ticked() had moved the cursor to the end.
    EXPECT_EQ(picker.Temp->fieldByName(u"CustomerID").asString().trimmed(), QStringLiteral("F02"));
}

// The fixture adds a checked fair without participants, so the rows found later come from this
// picker alone. F02 is stored as CustID F02 with CustomerID A01, its superior dealer, while A01
// stands for itself in both columns.
TEST(FairPicker, ParticipantsAreWrittenIntoTheFairAnAgentShopForItsSuperiorDealer)
{
    auto session = pickertest::session(QStringLiteral("ADMIN"),
                                       {QStringLiteral("INSERT INTO OrderClass (LBDM, LBMC, Checked) VALUES "
                                                       "('OG270100001', '新', '1');")});
    const QString fair = QStringLiteral("OG270100001");
    TCustomerSel1 picker;
    picker.SelectMode = QStringLiteral("OrderCustomerSel");
    picker.QueryFairCode = fair;
    picker.FairCode = fair;
    EXPECT_EQ(pickertest::run<TCustomerSel1>(*session, picker,
                                             [&](TCustomerSel1& dlg) {
                                                 tick(dlg, "F02");
                                                 tick(dlg, "A01");
                                                 kv::clickButton(&dlg, u"RzBitBtn2");
                                             }),
              kv::mrOk);
    // Rows are sorted by CustID, so the order of the marks, F02 before A01, does not matter.
    EXPECT_EQ(kvtest::FormSteps::column(session->server(), QStringLiteral("select CustID, CustomerID, DLSD, SXDM from "
                                                                          "OrderClassGLJXS where LBDM='OG270100001' "
                                                                          "order by CustID")),
              (QStringList{QStringLiteral("A01:A01:A01:4"), QStringLiteral("F02:A01:F02:7")}));

    // A search empties the working set: OK without a new mark is refused.
    TCustomerSel1 again;
    again.SelectMode = QStringLiteral("OrderCustomerSel");
    again.QueryFairCode = fair;
    again.FairCode = fair;
    pickertest::run<TCustomerSel1>(*session, again, [&](TCustomerSel1& dlg) {
        searchFor(dlg, QStringLiteral("A0"));
        session->dialogs().answer(kv::mrOk, u8("请选择经销商..."));
        kv::clickButton(&dlg, u"RzBitBtn2");
        // The refused OK must not close the dialog; the next click cancels it, as the run would
        // not end otherwise.
        EXPECT_TRUE(dlg.isVisible());
        kv::clickButton(&dlg, u"RzBitBtn3");
    });
}

// The answer is a piece of SQL for a warehouse column plus a caption for the operator. Marks give
// a list of warehouses, here CK03 for A01 and CK02 for F02, a searched code gives a like pattern,
// the property mode gives a subquery, and choosing all without a search gives an empty condition.
TEST(FairPicker, SeveralDealersAnswerAConditionOnTheirWarehouses)
{
    // One way of choosing, with the condition and the caption it must lead to. The name goes into
    // the trace, so a failure tells which case it belongs to.
    struct Case {
        const char* name;
        std::function<void(TCustomerSel1&)> drive;
        QString condition;
        QString caption;
    };
    const Case cases[] = {
        {"some ticked",
         [](TCustomerSel1& dlg) {
             tick(dlg, "A01");
             tick(dlg, "F02");
         },
         QStringLiteral("in ('CK03','CK02') "), u8("'杭州代理商','订货代理店'")},
        {"all, nothing narrowing", [](TCustomerSel1& dlg) { kv::clickButton(&dlg, u"RzShapeButton1"); }, QString(),
         u8("全部")},
        {"all of a code search",
         [](TCustomerSel1& dlg) {
             searchFor(dlg, QStringLiteral("F0"));
             kv::clickButton(&dlg, u"RzShapeButton1");
         },
         QStringLiteral("like 'F0%'"), u8("属性_代码[F0]")},
        // A code typed but not searched counts for nothing: the last search's condition holds.
        {"a code typed, not searched",
         [](TCustomerSel1& dlg) {
             kv::clickButton(&dlg, u"RzShapeButton1");
             kv::setEditText(&dlg, u"edtsp", QStringLiteral("A0"));
         },
         QString(), u8("全部")},
        {"property mode",
         [](TCustomerSel1& dlg) {
             pressCheckMark(dlg, u8("4-代理商"));
             kv::clickButton(&dlg, u"RadioButton4");
         },
         QStringLiteral("IN (SELECT DISTINCT DEFSTOCK FROM CustomerList WHERE  SXDM in ('4'))"),
         u8("属性_性质['代理商']")},
    };
    auto session = pickertest::session();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by the cases but the picker is new for each, so no marks or search
        // texts carry over.
        TCustomerSel1 picker;
        pickertest::expectMultipleChoice<TCustomerSel1>(*session, picker, u8("经销商多选"), c.drive, c.condition,
                                                        c.caption);
    }
}

} // namespace
