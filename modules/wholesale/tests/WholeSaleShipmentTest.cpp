// The wholesale shipment list and the agent statement through the module library, on the demo company
// with rows of their own in March 2019: wholesalers WX91 and WX92 (their warehouses of the same codes),
// products WX9001 (cost 40) and WX9002 (cost 25).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPair>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffReader.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/FilterUnit.h"
#include "kv/framework/UOrderManger.h"
#include "kv/framework/showitem.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/PickerSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Decodes a UTF-8 literal, so the Chinese captions, titles and messages in the tests can be
// compared with the QString texts the forms return.
QString s(const char* text) { return QString::fromUtf8(text); }

// Each header agrees with its detail lines, e.g. PHWX0001 has 4 + 2 = 6 pieces and 400 + 100 = 500
// in amount. In March WX91 ships 6 and returns 1, WX92 ships 3 + 1. PHWX0003 lies in April, so a
// March run must leave it out and a run to the end of April must take it in. The sums, footers and
// row orders expected below are worked out from these rows, so a changed figure here changes them
// too.
const QStringList kRows = {
    QStringLiteral(
        "INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, "
        "JGXZ, ZK, KL) VALUES ('WX91', '甲批发仓', '2', '01', '000', '01', '01', '', '0', '1', '0', 'OutPrice1', 1, 1), "
        "('WX92', '乙批发仓', '2', '01', '000', '01', '01', '', '0', '1', '0', 'OutPrice1', 1, 1)"),
    QStringLiteral(
        "INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, "
        "KL, Stop) VALUES ('WX91', '甲批发商', '5', '01', '000', 'CK01', 'WX91', '01', '02', 'OutPrice2', 0.9, 0.9, '0'), "
        "('WX92', '乙批发商', '5', '01', '000', 'CK01', 'WX92', '01', '02', 'OutPrice2', 0.9, 0.9, '0')"),
    QStringLiteral(
        "INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, OutPrice1, CostPrice, Stop) "
        "VALUES ('WX9001', '测试外套', '件', 'A01', 'E1', 125, 40, '0'), ('WX9002', '测试短裤', '条', 'A01', 'E1', 60, "
        "25, '0')"),
    QStringLiteral(
        "INSERT INTO WholeSalePeihuoList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Send, Acception, Stop) VALUES "
        "('PHWX0001', '2019-03-05 00:00:00', '01', 'WX91', 'CK01', 6, 500, 620, '0', '0', '0'), "
        "('PHWX0002', '2019-03-10 00:00:00', '01', 'WX92', 'CK01', 3, 270, 300, '0', '0', '0'), "
        "('PHWX0004', '2019-03-25 00:00:00', '01', 'WX92', 'CK01', 1, 90, 100, '0', '0', '0'), "
        "('PHWX0003', '2019-04-02 00:00:00', '01', 'WX91', 'CK01', 9, 900, 900, '0', '0', '0')"),
    QStringLiteral(
        "INSERT INTO WholeSalePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, "
        "BZJE) VALUES ('PHWX0001', 1, 1, 'WX9001', '01', 'M', 4, 100, 0.8, 400, 125, 500), "
        "('PHWX0001', 2, 2, 'WX9002', '01', 'S', 2, 50, 0.83, 100, 60, 120), "
        "('PHWX0002', 1, 1, 'WX9001', '01', 'M', 3, 90, 0.9, 270, 100, 300), "
        "('PHWX0004', 1, 1, 'WX9001', '01', 'M', 1, 90, 0.9, 90, 100, 100), "
        "('PHWX0003', 1, 1, 'WX9001', '01', 'M', 9, 100, 1, 900, 100, 900)"),
    QStringLiteral(
        "INSERT INTO WholeSalePeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Send, Acception, Stop) VALUES "
        "('PKWX0001', '2019-03-20 00:00:00', '01', 'WX91', 'CK01', 1, 100, 125, '0', '0', '0')"),
    QStringLiteral(
        "INSERT INTO WholeSalePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, "
        "BZJ, BZJE) VALUES ('PKWX0001', 1, 1, 'WX9001', '01', 'M', 1, 100, 0.8, 100, 125, 125)")};

// Builds the session with the rows above, and any further statements from the caller appended
// after them. Another operator is logged in before the module is loaded, so the forms open under
// that operator's rights.
std::unique_ptr<kvtest::ClientSession> startSession(const QString& user = QString(), const QStringList& more = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession(kRows + more));
    if (!user.isEmpty())
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("WholesaleModule"));
    return session;
}

// Drives one open form through its named widgets and the session's scripted dialogs. It holds a
// reference to the session, which must outlive it, and looks up the grid and the data set anew on
// each call. It has no destructor that closes the form, so a test that opens the form again closes
// the first one itself.
class Window {
public:
    Window(kvtest::ClientSession& client, const char* formClass) : session(client)
    {
        form = session.openForm(s(formClass));
    }
    void pick(const char* box, const char* picker, const char* field, const char* code)
    {
        const QString c = s(code);
        const QString f = s(field);
        // The script is registered before the click because the click opens the modal dialog, and
        // the next statement runs after the dialog has closed. The strings are captured by value,
        // so the script does not depend on this function's locals.
        session.dialogs().onModal(s(picker), [c, f](QWidget* dlg) { pickRow(dlg, f, c); });
        clickEditButton(form, s(box));
    }
    void pickWholesaler(const char* code) { pick("cxButtonEdit3", "TCustomerSel", "CustomerID", code); }
    void pickProduct(const char* code) { pick("cxButtonEdit2", "TProductSel", "ProductID", code); }
    void setDates(const QDate& from, const QDate& to)
    {
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit1")->setDate(from);
        kv::widgetByName<QDateEdit>(form, u"RzDateTimeEdit2")->setDate(to);
    }
    void march() { setDates(QDate(2019, 3, 1), QDate(2019, 3, 31)); }
    void run() { kv::clickButton(form, u"RzBitBtn1"); }
    // The arguments of the latest query call: the view at 0, the condition at 1 and the statement
    // word at 2. Run the form first, otherwise this still reports an earlier call.
    QStringList call() const
    {
        return kvtest::lastCallArgs(session.server(), QStringLiteral("GetQueryDataFromServer"));
    }
    kv::DataGrid* grid() const { return kv::widgetByName<kv::DataGrid>(form, u"cxGrid1DBTableView1"); }
    kv::DataSet* rows() const { return dataSet(form, "CDS_Main"); }
    QAction* action(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
    void menu(const char* caption) { chooseMenuItem(form, s("操作"), s(caption)); }
    // A grid without a CBJE column counts as not showing the cost, the same as a column that is
    // there but hidden.
    bool costShown() const
    {
        const int cost = grid()->columnOfField(QStringLiteral("CBJE"));
        return cost >= 0 && grid()->column(cost).visible;
    }
    // The rows' values of a field in the order shown, joined by ",".
    QString column(const char16_t* field) const
    {
        // Walks the data set itself, so the result follows the filter and the sort in force. The
        // walk leaves the cursor at the end, so a row found earlier with locate has to be located
        // again before its fields are read.
        QStringList values;
        kv::DataSet* set = rows();
        for (set->first(); !set->eof(); set->next())
            values << set->fieldByName(QStringView(field)).asString().trimmed();
        return values.join(u',');
    }
    // The field must have a column in the grid, as the index found is passed on unchecked.
    QString footer(const char* field) const
    {
        return grid()->footerText(grid()->columnOfField(QString::fromLatin1(field)));
    }
    // "过滤" with one condition.
    void filter(const char* field, const char* op, const char* value)
    {
        // The field is given as the dialog lists it, the column title with the field name in
        // brackets, such as "出货件数(SL1)". The dialog is filled and closed while the menu call runs,
        // so the caller can check the rows right after it.
        const QString f = s(field), o = s(op), v = s(value);
        session.dialogs().onModal(QStringLiteral("TFormFilterUnit"), [f, o, v](QWidget* dlg) {
            kv::setEditText(dlg, u"cbbFieldName", f);
            kv::setEditText(dlg, u"cbbOperator", o);
            kv::setEditText(dlg, u"cxValues", v);
            kv::clickButton(dlg, u"rzbtnsave");
            kv::clickButton(dlg, u"rzbtOK");
        });
        menu("过滤");
    }
    // "排序" on the fields in this order, each ascending or not.
    void sort(const QList<QPair<QString, bool>>& fields)
    {
        // Brings the wanted fields to the top of the dialog's grid one by one. For JE2 ascending
        // then SUMSL descending, JE2 moves to row 1 with marks in columns 1 and 3, then SUMSL to
        // row 2 with a mark in column 1 alone. The search starts at the current place, so rows
        // already placed stay put, and row 0 is left out. A field that is not in the grid is
        // passed over without a failure.
        session.dialogs().onModal(QStringLiteral("TFrmOrderManager"), [fields](QWidget* dlg) {
            auto* order = static_cast<TFrmOrderManager*>(dlg);
            int place = 1;
            for (const auto& [field, ascending] : fields)
                for (int row = place; row < order->Rzgrid->rowCount(); ++row)
                    if (order->Rzgrid->cell(4, row) == field) {
                        // The marks are set after the move, at the row's new place. The break that
                        // follows is needed because the move has changed the rows this loop is
                        // counting through.
                        order->moveRow(row, place);
                        order->Rzgrid->setCell(1, place, s("√"));
                        order->Rzgrid->setCell(3, place, ascending ? s("√") : QString());
                        ++place;
                        break;
                    }
            kv::clickButton(order, u"BitBtn1");
        });
        menu("排序");
    }

    kvtest::ClientSession& session;
    kv::Form* form = nullptr;
};

QString textOf(QWidget* form, QStringView name) { return kv::widgetByName<kv::ButtonEdit>(form, name)->text(); }

// Runs a statement on the workstation's local database.
void localSql(const QString& sql)
{
    // On failure sqlite3_exec allocates the message and the caller has to free it; on success the
    // pointer stays null, which sqlite3_free accepts. EXPECT rather than ASSERT lets the function
    // go on to that call after a failure. The connection belongs to the main window, so a session
    // must be running.
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(kv::mainWindow()->localConnection(), sql.toUtf8().constData(), nullptr, nullptr, &error),
              SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
}

} // namespace

// The defaults on show and the condition sent: the period always, the pieces in their order, an end
// before the start unchanged; a picker closed with OK and nothing chosen empties its piece, a cancelled
// one keeps it.
TEST(WholeSaleShipment, TheConditionAndTheCall)
{
    auto session = startSession();
    Window w(*session, "TWholeSaleShipment");
    ASSERT_NE(w.form, nullptr);
    EXPECT_EQ(w.form->caption(), s("批发出货明细表"));
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate::currentDate());
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit2")->date(), QDate::currentDate());
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"cxComboBox1")->currentText(), s("全部"));
    EXPECT_EQ(kv::widgetByName<QComboBox>(w.form, u"cxComboBox3")->currentText(), s("全部"));
    EXPECT_EQ(textOf(w.form, u"cxButtonEdit3"), QString());
    EXPECT_EQ(textOf(w.form, u"cxButtonEdit2"), s("全部"));
    EXPECT_TRUE(w.action("EXCEL1")->isVisible());

    // No row of this file's own lies in 2024; these steps check the text of the condition, not the
    // rows it finds.
    w.setDates(QDate(2024, 3, 1), QDate(2024, 3, 31));
    w.run();
    EXPECT_EQ(w.call(), (QStringList{QStringLiteral("vw_WholeSalePeihuo"),
                                     QStringLiteral(" djrq>='2024-03-01' and djrq<='2024-03-31'"),
                                     QStringLiteral("WholeSaleShipment")}));

    chooseItem(w.form, u"cxComboBox1", s("未验收"));
    chooseItem(w.form, u"cxComboBox3", s("已发出"));
    w.pickProduct("WX9001");
    w.pickWholesaler("WX91");
    w.run();
    // The pieces come in a fixed order: acceptance, period, sending, product, wholesaler. The
    // product is matched as a prefix with LIKE and the wholesaler through an IN list. The uneven
    // blanks are part of the expected text, since the comparison is exact.
    const QString full = s(" Acception<>1  and djrq>='2024-03-01' and djrq<='2024-03-31' and Send=1  and  ProductID "
                           "like 'WX9001%' and  DM1 in ('WX91')");
    EXPECT_EQ(w.call().value(1), full) << w.call().value(1).toStdString();

    // A cancelled picker must leave the wholesaler piece standing, so the whole condition is
    // expected again unchanged.
    session->dialogs().answerModal(QStringLiteral("TCustomerSel"), kv::mrCancel);
    clickEditButton(w.form, u"cxButtonEdit3");
    w.run();
    EXPECT_EQ(w.call().value(1), full) << w.call().value(1).toStdString();
    // OK without a chosen row clears the product, so its LIKE piece drops out while the wholesaler
    // piece stays.
    session->dialogs().answerModal(QStringLiteral("TProductSel"), kv::mrOk);
    clickEditButton(w.form, u"cxButtonEdit2");
    w.run();
    EXPECT_EQ(w.call().value(1), s(" Acception<>1  and djrq>='2024-03-01' and djrq<='2024-03-31' and Send=1  and  DM1 "
                                   "in ('WX91')"));

    chooseItem(w.form, u"cxComboBox1", s("已验收"));
    chooseItem(w.form, u"cxComboBox3", s("未发出"));
    // The start lies after the end on purpose: the dates go to the server as entered, neither
    // swapped nor corrected, and no row can satisfy both bounds.
    w.setDates(QDate(2019, 3, 31), QDate(2019, 3, 1));
    w.run();
    EXPECT_EQ(w.call().value(1), s(" Acception=1  and djrq>='2019-03-31' and djrq<='2019-03-01' and Send<>1  and  DM1 "
                                   "in ('WX91')"));
    EXPECT_EQ(kv::widgetByName<QDateEdit>(w.form, u"RzDateTimeEdit1")->date(), QDate(2019, 3, 31));
    // An active set with no rows shows that the query was run and found nothing, which a bare
    // count of 0 would not tell apart from a set that was never opened.
    ASSERT_TRUE(w.rows()->isActive());
    EXPECT_EQ(w.rows()->recordCount(), 0);
}

// The month's rows per wholesaler with the names from the warehouse cache and the footers; the footers
// follow "过滤", "取消过滤" shows every row; "排序" on two fields, one descending, orders the rows and the
// next run drops it; a saved layout applies at the next show and after each run.
TEST(WholeSaleShipment, TheRowsTheFilterTheSortAndTheLayout)
{
    auto session = startSession();
    {
        // The first window lives in its own block and is closed at its end, while the session goes
        // on, so the second window below meets the layout saved here.
        Window w(*session, "TWholeSaleShipment");
        w.march();
        w.run();
        kv::DataSet* rows = w.rows();
        ASSERT_TRUE(rows->locate(QStringLiteral("DM1"), QStringLiteral("WX91")));
        EXPECT_EQ(rows->fieldByName(u"DM1MC").asString().trimmed(), s("甲批发仓"));
        // The shipped figures come from PHWX0001 and the returned ones from PKWX0001; the sums are
        // the difference, 6 - 1 = 5 pieces and 500 - 100 = 400 in amount.
        EXPECT_EQ(rows->fieldByName(u"SL1").asFloat(), 6);
        EXPECT_EQ(rows->fieldByName(u"JE1").asFloat(), 500);
        EXPECT_EQ(rows->fieldByName(u"SL2").asFloat(), 1);
        EXPECT_EQ(rows->fieldByName(u"JE2").asFloat(), 100);
        EXPECT_EQ(rows->fieldByName(u"SUMSL").asFloat(), 5);
        EXPECT_EQ(rows->fieldByName(u"SUMJE").asFloat(), 400);
        // The cost is taken on the net pieces at the product's cost price: WX9001 has 4 - 1 = 3 at
        // 40 and WX9002 has 2 at 25, which gives 170.
        EXPECT_EQ(rows->fieldByName(u"CBJE").asFloat(), 3 * 40 + 2 * 25);
        ASSERT_TRUE(rows->locate(QStringLiteral("DM1"), QStringLiteral("WX92")));
        // WX92 has two shipments and no return, 3 + 1 = 4 pieces of WX9001, so the cost is 4 * 40
        // = 160.
        EXPECT_EQ(rows->fieldByName(u"SUMSL").asFloat(), 4);
        EXPECT_EQ(rows->fieldByName(u"CBJE").asFloat(), 4 * 40);
        // The count is remembered instead of written as a number, so the later checks do not
        // depend on how many other wholesalers the demo company shows for March.
        const int all = rows->recordCount();
        EXPECT_EQ(w.grid()->footerText(1), s("合计："));

        w.pickWholesaler("WX92");
        w.run();
        ASSERT_EQ(w.rows()->recordCount(), 1);
        // OK with nothing chosen takes the wholesaler out of the condition again, and the full row
        // count must come back.
        session->dialogs().answerModal(QStringLiteral("TCustomerSel"), kv::mrOk);
        clickEditButton(w.form, u"cxButtonEdit3");
        w.run();
        ASSERT_EQ(w.rows()->recordCount(), all);
        // Summed over the unfiltered rows now, to be compared with the footer both before the
        // filter and after it is removed.
        const double sl1 = w.rows()->sum(u"SL1");
        EXPECT_EQ(w.footer("SL1"), QString::number(sl1));

        // WX91 with 6 shipped pieces passes and WX92 with 4 does not. The footers must then cover
        // the remaining row alone: 6 pieces and a cost of 170, the latter with two decimals.
        w.filter("出货件数(SL1)", ">", "5");
        EXPECT_EQ(w.column(u"DM1"), QStringLiteral("WX91"));
        EXPECT_EQ(w.footer("SL1"), QStringLiteral("6"));
        EXPECT_EQ(w.footer("CBJE"), QStringLiteral("170.00"));
        w.menu("取消过滤");
        EXPECT_EQ(w.rows()->recordCount(), all);
        EXPECT_EQ(w.footer("SL1"), QString::number(sl1));

        // ours only: WX92 before WX91 by SUMSL descending, JE2 ascending after it
        w.pickWholesaler("WX91");
        // Chooses WX92 while WX91 is still the form's wholesaler. Both have rows in March, so the
        // single row expected after the run shows that the new choice was not added to the old
        // one.
        session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
            kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WX92"));
        });
        clickEditButton(w.form, u"cxButtonEdit3");
        w.run();
        ASSERT_EQ(w.rows()->recordCount(), 1);
        // April brings in PHWX0003 with 9 more pieces. With the product limited to WX9001, WX91
        // then has 4 + 9 - 1 = 12 net pieces and WX92 has 4.
        w.setDates(QDate(2019, 3, 1), QDate(2019, 4, 30));
        session->dialogs().answerModal(QStringLiteral("TCustomerSel"), kv::mrOk);
        clickEditButton(w.form, u"cxButtonEdit3");
        w.pickProduct("WX9001");
        w.run();
        // Keeps the two wholesalers of this file and drops any others, so the order of the rows
        // can be checked as a plain text.
        w.filter("经销商代码(DM1)", "LIKE", "WX9%");
        EXPECT_EQ(w.column(u"DM1"), QStringLiteral("WX91,WX92"));
        w.sort({{QStringLiteral("SUMSL"), false}, {QStringLiteral("JE2"), true}});
        EXPECT_EQ(w.column(u"DM1"), QStringLiteral("WX91,WX92")); // 12 before 4
        w.sort({{QStringLiteral("JE2"), false}, {QStringLiteral("DM1"), true}});
        EXPECT_EQ(w.column(u"DM1"), QStringLiteral("WX91,WX92")); // 100 before 0
        // The two sorts before this one end in the order the rows already had. This one has to
        // reverse it: ascending JE2 puts WX92 with 0 before WX91 with 100, so it cannot pass
        // unless the sort takes effect.
        w.sort({{QStringLiteral("JE2"), true}, {QStringLiteral("SUMSL"), false}});
        EXPECT_EQ(w.column(u"DM1"), QStringLiteral("WX92,WX91"));
        // The sort is held as a named index on the data set, and the run that follows must leave
        // the set without one.
        EXPECT_EQ(w.rows()->indexName(), QStringLiteral("xx"));
        w.run();
        EXPECT_TRUE(w.rows()->indexName().isEmpty());

        // a layout with the returns hidden
        w.grid()->setColumnVisible(4, false);
        w.grid()->setColumnVisible(5, false);
        // The answer is queued before the menu item is chosen, because the message appears while
        // the menu call is still running.
        session->dialogs().answer(kv::mrOk, s("格式成功保存！"));
        w.menu("保存格式");
        EXPECT_EQ(session->dialogs().lastText(), s("格式成功保存！"));
        // Shown again by hand after the save, so the column can be hidden after the next run only
        // if that run applies the saved layout anew.
        w.grid()->setColumnVisible(4, true);
        w.run();
        EXPECT_FALSE(w.grid()->column(4).visible);
        w.form->close();
    }
    Window again(*session, "TWholeSaleShipment");
    // Checked without a run, so the layout must already apply when the form is shown. Column 3 was
    // left visible when the layout was saved and serves as the counter-check.
    EXPECT_FALSE(again.grid()->column(5).visible);
    EXPECT_TRUE(again.grid()->column(3).visible);
}

// The cost column by the ListLimit row "01301" of the operator's group: Show "0" (W001) hides it after
// each run, over a saved layout showing it, and the chooser cannot show it; Show "1" (the administrator)
// shows it after each run; without the row (Q009) the layout decides.
TEST(WholeSaleShipment, TheCostRight)
{
    // What is expected for one operator: hides means the cost stays away whatever the layout says,
    // shownOverAHidingLayout means it appears even when the layout hides it. With both false the
    // layout decides.
    struct Case {
        const char* user;
        bool hides;
        bool shownOverAHidingLayout;
    };
    for (const Case& c : {Case{"", false, true}, Case{"W001", true, false}, Case{"Q009", false, false}}) {
        SCOPED_TRACE(c.user);
        auto session = startSession(s(c.user));
        for (const bool showing : {false, true}) {
            // The rows of the pass before would otherwise remain beside the new ones, as both
            // passes write the same layout name, the form's caption.
            localSql(s("delete from List_view where cListName = '批发出货明细表'"));
            const QStringList fields = {"DM1", "DM1MC", "SL1", "JE1", "SL2", "JE2", "SUMSL", "SUMJE", "CBJE"};
            // Writes a full layout of nine columns, each 80 wide. Index 8 is CBJE, the one column
            // whose show flag changes between the two passes.
            for (int i = 0; i < fields.size(); ++i)
                localSql(QStringLiteral("insert into List_view (cListName, iNo, cFieldName, iWidth, cShowName, bShow) "
                                        "values ('%1', %2, '%3', 80, '%3', %4)")
                             .arg(s("批发出货明细表"))
                             .arg(i)
                             .arg(fields.at(i))
                             .arg(i == 8 && !showing ? 0 : 1));
            Window w(*session, "TWholeSaleShipment");
            // With the layout hiding the cost, the administrator still gets true (false || true)
            // and Q009 gets false (false || false). With the layout showing it, both get true, and
            // W001 gets false either way.
            const bool expected = c.hides ? false : showing || c.shownOverAHidingLayout;
            EXPECT_EQ(w.costShown(), expected) << showing;
            w.march();
            w.run();
            EXPECT_EQ(w.costShown(), expected) << showing;
            bool locked = false;
            // Ticks everything in the chooser after noting whether the cost entry, item 8, is
            // disabled. Capturing by reference works because the dialog runs and closes inside the
            // menu call below, while these locals still exist.
            session->dialogs().onModal(QStringLiteral("TFrmShowItem"), [&](QWidget* dlg) {
                auto* items = static_cast<TFrmShowItem*>(dlg);
                locked = !(items->clbox->item(8)->flags() & Qt::ItemIsEnabled);
                items->clbox->setAllChecked(true);
                kv::clickButton(items, u"BitBtn1");
            });
            w.menu("显示格式");
            EXPECT_EQ(locked, c.hides);
            // Without a denying right the chooser can show the cost even over a layout that hides
            // it, hence !c.hides here and not expected.
            EXPECT_EQ(w.costShown(), !c.hides);
            // The chooser's change was not saved, so the next run goes back to what the layout and
            // the right give. For Q009 with a hiding layout the cost disappears again.
            w.run();
            EXPECT_EQ(w.costShown(), expected) << showing;
            w.form->close();
        }
    }
}

// The export through the grid writer: the title, the wholesalers and the period, the operator, the
// titles, rows and footers, into the chosen name + ".xls"; an existing file is replaced only on Yes.
TEST(WholeSaleShipment, TheExport)
{
    auto session = startSession();
    Window w(*session, "TWholeSaleShipment");
    w.pickWholesaler("WX91");
    w.march();
    w.run();
    QTemporaryDir dir;
    // The name is chosen without an extension, and the export has to add ".xls" itself.
    const QString chosen = dir.filePath(QStringLiteral("x"));
    session->dialogs().answerFile(chosen);
    w.action("EXCEL1")->trigger();
    const QString file = chosen + QStringLiteral(".xls");
    ASSERT_TRUE(QFileInfo::exists(file));
    // Cells by row and column, both counted from 0. With one wholesaler the sheet has the title in
    // row 0, the wholesaler and period in row 1, the operator in row 2, the column titles in row
    // 3, the data in row 4 and the footers in row 5.
    QMap<QPair<int, int>, QString> cells;
    for (const kv::excel::BiffCell& c : kv::excel::readBiffSheet(file))
        cells[{c.row, c.column}] = c.value.toString();
    EXPECT_EQ(cells.value({0, 3}), s("经销商出货明细表"));
    EXPECT_EQ(cells.value({1, 0}), s("批发仓库:") + textOf(w.form, u"cxButtonEdit3"));
    // The check before this one compares the sheet with the edit's own text and would also pass if
    // that text lacked the wholesaler, so the name is looked for separately.
    EXPECT_TRUE(textOf(w.form, u"cxButtonEdit3").contains(s("甲批发商")));
    EXPECT_EQ(cells.value({1, 5}), s("统计日期:2019-03-01至2019-03-31"));
    EXPECT_EQ(cells.value({2, 0}), s("制表人：") + kv::mainWindow()->UserName);
    EXPECT_EQ(cells.value({3, 0}), s("经销商代码"));
    EXPECT_EQ(cells.value({3, 8}), s("成本额"));
    EXPECT_EQ(cells.value({4, 0}), QStringLiteral("WX91"));
    EXPECT_EQ(cells.value({4, 1}), s("甲批发仓"));
    EXPECT_EQ(cells.value({4, 7}), QStringLiteral("400"));
    EXPECT_EQ(cells.value({5, 1}), s("合计："));
    EXPECT_EQ(cells.value({5, 2}), QStringLiteral("6"));

    // The extension is added even to a name that already ends in it, so this export goes to
    // "x.xls.xls" and raises no question about the existing "x.xls".
    session->dialogs().answerFile(file);
    w.action("EXCEL1")->trigger();
    EXPECT_TRUE(QFileInfo::exists(file + QStringLiteral(".xls")));

    // the first file again: No keeps it as it is
    QFile first(file);
    // Replaces the exported sheet with a short marker, so any write by the refused export would
    // show in the file's content.
    ASSERT_TRUE(first.open(QIODevice::WriteOnly | QIODevice::Truncate));
    first.write("kept");
    first.close();
    session->dialogs().answerFile(chosen);
    // The question must name the file with its extension added, although the name chosen was
    // without it; the check for an existing file therefore concerns the final name.
    session->dialogs().answer(kv::mrNo, s("已存在文件（") + file + s("），是否覆盖？"));
    w.action("EXCEL1")->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("已存在文件（") + file + s("），是否覆盖？"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("kept"));
}

namespace {

// The statement's workbook as the operator is handed it: its caption and the sheet's values by place.
struct HandedOver {
    // Counts the workbooks handed over, so a test can tell that none was produced or exactly one.
    int count = 0;
    QString caption;
    // Keyed by row and column counted from 1, as the worksheet counts them, so A2 is {2, 1}. Empty
    // cells have no entry, which lets contains() tell whether something was written.
    QMap<QPair<int, int>, QVariant> cells;
};

// Takes the place of the hand-over hook for as long as it lives and puts the former hook back at
// the end. The hook is shared by the whole program and captures this object's address, so copying
// is ruled out and the object must stay alive while exports run.
class Recorder {
public:
    Recorder()
    {
        m_old = kv::excel::ExcelApplication::setHandOverHook([this](kv::excel::ExcelApplication& excel) {
            ++got.count;
            got.caption = excel.caption();
            // Cleared first, so the cells come from the latest workbook alone. Rows 1 to 10 and
            // columns 1 to 8 are kept; with data starting at row 5, that covers six documents.
            got.cells.clear();
            kv::excel::Worksheet& sheet = excel.activeWorkbook().worksheet(1);
            for (int row = 1; row <= 10; ++row)
                for (int column = 1; column <= 8; ++column)
                    if (!sheet.value(row, column).isNull())
                        got.cells[{row, column}] = sheet.value(row, column);
        });
    }
    ~Recorder() { kv::excel::ExcelApplication::setHandOverHook(m_old); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    HandedOver got;

private:
    kv::excel::ExcelApplication::HandOverHook m_old;
};

QString templatePath() { return QDir(kv::programDir()).filePath(s("PrintTemplate/经销商对账单模板.xls")); }

// The template as a sheet file of BIFF records, or as a compound workbook.
void writeTemplate(bool compound)
{
    QDir().mkpath(QFileInfo(templatePath()).absolutePath());
    // Shared by both kinds of file, so they hold the same labels. The writer counts from 0 and the
    // recorder from 1: the label at (3, 0) is read back at {4, 1}. The one at (4, 0) stands where
    // the first document goes and has to be overwritten by the export.
    const auto cells = [](kv::excel::BiffWriter& w) {
        w.writeLabelAt(0, 0, s("经销商对账单"));
        w.writeLabelAt(3, 0, s("单据编号"));
        w.writeLabelAt(4, 0, s("旧行"));
    };
    if (compound) {
        kv::excel::saveXlsWorkbook(templatePath(), s("对账单"), cells);
        return;
    }
    QFile file(templatePath());
    // A failed ASSERT in a helper leaves this function and not the test that called it, so the
    // test goes on with the failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kv::excel::BiffWriter w(file);
    // The plain sheet file needs its opening and closing records written by hand around the cells;
    // the compound branch leaves the framing to saveXlsWorkbook.
    w.writeBof();
    cells(w);
    w.writeEof();
}

// Gives an empty array when the file cannot be opened, so a template that vanished during an
// export differs from the bytes read before it.
QByteArray templateBytes()
{
    QFile file(templatePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// "导出EXCEL" only with 014-503-001 (an administrator always; the demo's wholesale operators hold it
// through the sales analysis, which shares it); "导入EXCEL模板" for everyone. The statement's rows per
// document, the returns negative.
TEST(WholeSaleCheckList, TheRightsAndTheRows)
{
    {
        auto session = startSession(QStringLiteral("Q009"));
        Window w(*session, "TWholeSaleCheckList");
        ASSERT_NE(w.form, nullptr);
        EXPECT_EQ(w.form->caption(), s("批发代理商对账单"));
        EXPECT_FALSE(w.action("EXCEL1")->isVisible());
        EXPECT_TRUE(w.action("EXCEL2")->isVisible());
        QStringList captions;
        for (const char* name : {"EXCEL1", "EXCEL2", "N1", "N2", "N3", "N4", "N5"})
            captions << w.action(name)->text();
        EXPECT_EQ(captions.join(u','), s("导出EXCEL,导入EXCEL模板,过滤,撤消过滤,显示格式,保存格式,排序"));
    }
    {
        auto session = startSession(QStringLiteral("W001"));
        Window w(*session, "TWholeSaleCheckList");
        EXPECT_TRUE(w.action("EXCEL1")->isVisible());
    }
    auto session = startSession();
    Window w(*session, "TWholeSaleCheckList");
    EXPECT_TRUE(w.action("EXCEL1")->isVisible());
    w.march();
    w.run();
    EXPECT_EQ(w.call(), (QStringList{QStringLiteral("vw_WholeSalePeihuo"),
                                     QStringLiteral(" djrq>='2019-03-01' and djrq<='2019-03-31'"),
                                     QStringLiteral("WholeSaleCheckList")}));
    // The documents come in date order with the return of 20 March between the shipments of the
    // 10th and the 25th, and without PHWX0003 from April.
    EXPECT_EQ(w.column(u"DJBH"), QStringLiteral("PHWX0001,PHWX0002,PKWX0001,PHWX0004"));
    kv::DataSet* rows = w.rows();
    ASSERT_TRUE(rows->locate(QStringLiteral("DJBH"), QStringLiteral("PKWX0001")));
    EXPECT_EQ(rows->fieldByName(u"DJRQ").asDateTime().date(), QDate(2019, 3, 20));
    EXPECT_EQ(rows->fieldByName(u"SL").asFloat(), -1);
    EXPECT_EQ(rows->fieldByName(u"BZJE").asFloat(), -125);
    EXPECT_EQ(rows->fieldByName(u"SJJE").asFloat(), -100);
    // The pieces and amounts of a return turn negative but the discount does not: -100 / -125 is
    // still 0.8.
    EXPECT_DOUBLE_EQ(rows->fieldByName(u"ZK").asFloat(), 0.8);
    // The return is subtracted in the footers: 6 + 3 - 1 + 1 = 9 pieces and 500 + 270 - 100 + 90 =
    // 760 in amount.
    EXPECT_EQ(w.footer("SL"), QStringLiteral("9"));
    EXPECT_EQ(w.footer("SJJE"), QStringLiteral("760.00"));
}

// The template: none gives the message and no workbook; an empty result nothing; otherwise A2 and the
// rows from row 5 in the grid's order and filter, typed, the caption with the wholesalers, the template
// file untouched, a compound template the same; a template that does not open "导出EXCEL模板出错!".
TEST(WholeSaleCheckList, TheTemplateIsFilled)
{
    auto session = startSession();
    // Declared after the session, so it is destroyed first and the former hook is back before the
    // session ends.
    Recorder excel;
    Window w(*session, "TWholeSaleCheckList");
    w.march();
    w.action("EXCEL2")->trigger(); // nothing run yet
    EXPECT_EQ(excel.got.count, 0);
    w.run();
    QFile::remove(templatePath());
    session->dialogs().answer(kv::mrOk, s("经销商对账单模板未找到！"));
    w.action("EXCEL2")->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("经销商对账单模板未找到！"));
    EXPECT_EQ(excel.got.count, 0);

    w.setDates(QDate(2019, 2, 1), QDate(2019, 2, 28));
    w.run();
    ASSERT_EQ(w.rows()->recordCount(), 0);
    // The template is still missing here, yet no further message may appear: an empty result has
    // to end the export before the template is looked for.
    const qsizetype messages = session->dialogs().texts().size();
    w.action("EXCEL2")->trigger();
    EXPECT_EQ(session->dialogs().texts().size(), messages);
    EXPECT_EQ(excel.got.count, 0);

    for (const bool compound : {false, true}) {
        SCOPED_TRACE(compound);
        writeTemplate(compound);
        const QByteArray before = templateBytes();
        w.march();
        w.run();
        // Drops the return with its -1 pieces. The sort by SJJE then gives 90, 270, 500, an order
        // that differs from the date order, so the export must follow the grid to pass.
        w.filter("出货数量(SL)", ">", "0");
        w.sort({{QStringLiteral("SJJE"), true}});
        ASSERT_EQ(w.column(u"DJBH"), QStringLiteral("PHWX0004,PHWX0002,PHWX0001"));
        // Reset on each pass, so the count of 1 and the cells belong to this export and not to the
        // one before.
        excel.got = {};
        w.action("EXCEL2")->trigger();
        ASSERT_EQ(excel.got.count, 1);
        EXPECT_EQ(excel.got.caption, s("经销商对账单"));
        EXPECT_EQ(excel.got.cells.value({1, 1}), QVariant(s("经销商对账单")));
        // No wholesaler is chosen, so A2 holds the label with nothing after it.
        EXPECT_EQ(excel.got.cells.value({2, 1}), QVariant(s("客户名称：")));
        EXPECT_EQ(excel.got.cells.value({4, 1}), QVariant(s("单据编号")));
        // Sheet row 5 takes the first document shown, so row - 5 is the index into the grid's
        // list. Row 5 also checks that the template's old label is gone.
        for (int row = 5; row <= 7; ++row) {
            const QVariant number = excel.got.cells.value({row, 1});
            EXPECT_EQ(number.toString().trimmed(), w.column(u"DJBH").split(u',').value(row - 5)) << row;
        }
        // The date must arrive as a date value and not as text. Row 5 holds PHWX0004, hence 25
        // March.
        EXPECT_EQ(excel.got.cells.value({5, 2}).typeId(), QMetaType::QDateTime);
        EXPECT_EQ(excel.got.cells.value({5, 2}).toDateTime().date(), QDate(2019, 3, 25));
        // Row 7 is PHWX0001, the largest amount and so the last in the sort: 6 pieces, 620 at
        // standard price and 500 actual, each as a number.
        EXPECT_EQ(excel.got.cells.value({7, 3}), QVariant(6.0));
        EXPECT_EQ(excel.got.cells.value({7, 4}), QVariant(620.0));
        EXPECT_EQ(excel.got.cells.value({7, 6}), QVariant(500.0));
        EXPECT_FALSE(excel.got.cells.contains({8, 1})); // the filtered return is not written
        EXPECT_FALSE(excel.got.cells.contains({5, 7}));
        EXPECT_EQ(templateBytes(), before);
        // Takes the filter off so the second pass starts from the unfiltered rows.
        w.menu("撤消过滤");
    }

    // a template that is no workbook
    QFile broken(templatePath());
    // The rows of the last run are still there and the file exists, so the export gets past the
    // empty and missing checks and fails on opening the template.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(600, 'x'));
    broken.close();
    session->dialogs().answer(kv::mrOk, s("导出EXCEL模板出错!"));
    w.action("EXCEL2")->trigger();
    EXPECT_EQ(session->dialogs().lastText(), s("导出EXCEL模板出错!"));
    // Puts a readable template back for the exports that follow.
    writeTemplate(false);

    // one wholesaler and two
    w.pickWholesaler("WX91");
    w.run();
    excel.got = {};
    w.action("EXCEL2")->trigger();
    EXPECT_EQ(excel.got.cells.value({2, 1}), QVariant(s("客户名称：甲批发商")));
    // The caption takes the text of the wholesaler edit as it stands, while A2 is expected to
    // carry just the name after its label.
    EXPECT_EQ(excel.got.caption, s("经销商对账单") + textOf(w.form, u"cxButtonEdit3"));
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        auto* list = kv::widgetByName<kv::DataGrid>(dlg, u"DBGridEh1");
        // The picker's list may still be empty when the dialog opens, so the choice waits until it
        // has rows.
        whenReady(
            dlg, [list] { return list->rowCount() > 0; },
            [dlg] {
                // Each double click adds a wholesaler to the choice, and the button then closes
                // the picker with both. A2 must list the two names in that order, joined by a
                // comma.
                EXPECT_TRUE(kvtest::doubleClickPickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WX91")));
                EXPECT_TRUE(kvtest::doubleClickPickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("WX92")));
                kv::clickButton(dlg, u"RzBitBtn2");
            });
    });
    clickEditButton(w.form, u"cxButtonEdit3");
    w.run();
    excel.got = {};
    w.action("EXCEL2")->trigger();
    EXPECT_EQ(excel.got.cells.value({2, 1}), QVariant(s("客户名称：甲批发商,乙批发商")));
}
