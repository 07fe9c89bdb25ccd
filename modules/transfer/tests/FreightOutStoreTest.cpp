#include <functional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"

#include "FreightSteps.h"

namespace {

using namespace kvtest::FormSteps;
using freightsteps::text;
using freightsteps::u8;

// Two warehouses of their own holding the T-shirt's black M (10 and 4, by a checked adjustment); WT90001's
// product line 1001 gets the second receiving warehouse CK9902, and CK8801 already sends 3 to CK02 and 5 to
// CK9902.
const QStringList Senders = {
    QStringLiteral("INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, "
                   "Xz, Stop, JGXZ, ZK, KL, Spare2) VALUES ('CK8801', '调出一仓', '2', '01', 'Z01', '01', '01', '', "
                   "'1', '0', '1', 'OutPrice2', 0.9, 1, 'T1'), ('CK8802', '调出二仓', '3', '01', 'Z01', '01', '01', "
                   "'', '1', '0', '1', '', 0.8, 1, 'T2')"),
    QStringLiteral("INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, Checked, Checker, CheckTime, Acception, "
                   "Stop, ZDR, ZDRQ) VALUES ('SA880101', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 "
                   "days'), '01', 'CK8801', 10, '1', 'x', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 "
                   "days'), '0', '0', 'x', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days')), "
                   "('SA880102', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'CK8802', 4, "
                   "'1', 'x', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', 'x', "
                   "strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'))"),
    QStringLiteral("INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, "
                   "JE, BZJ, BZJE) VALUES ('SA880101', 1, 1, 'A26001', '01', 'M', 10, 139, 1, 1390, 139, 1390), "
                   "('SA880102', 1, 1, 'A26001', '01', 'M', 4, 139, 1, 556, 139, 556)"),
    QStringLiteral("INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, "
                   "productsave, InStoreCode, zk, InstoreSave, InstoreXh) VALUES ('WT90001', 1001, 'A26001', '01', "
                   "'M', '1', 'CK9902', 0.8, '1', 102)"),
    QStringLiteral("INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, ProductID, "
                   "SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('WT90001', 11011002, 'CK02', "
                   "'CK8801', 'A26001', '01', 'M', 3, 125.1, 0.9, 375.3, 139, 417), ('WT90001', 11021001, "
                   "'CK9902', 'CK8801', 'A26001', '01', 'M', 5, 125.1, 0.9, 625.5, 139, 695)"),
    QStringLiteral("INSERT INTO UserListMX (ULDM, CKDM) SELECT 'ADMIN', StorageID FROM StorageList WHERE StorageID IN "
                   "('CK8801', 'CK8802', 'CK0101') AND StorageID NOT IN (SELECT CKDM FROM UserListMX WHERE ULDM = "
                   "'ADMIN')"),
};

// Opens the out-store transfer as "调货" does for the window's current product line and receiving warehouse;
// drive runs in it.
void transferOut(freightsteps::Session& s, const std::function<void(QWidget*)>& drive)
{
    // The script is registered first because showModal below does not return until the script has
    // ended the window.
    s.client.dialogs().onModal(QStringLiteral("TFrmOutStoreMusterFreight"), drive);
    auto* window = qobject_cast<kv::Form*>(kv::getClass(QStringLiteral("TFrmOutStoreMusterFreight")).create());
    // The ASSERT macros need a function returning void, and a failure leaves only this helper, not
    // the test that called it.
    ASSERT_NE(window, nullptr);
    bool ready = false;
    // Prepare is called by name through the meta-object system, so the test needs no declaration
    // of the window's class. It receives the main form and has to report true before the window
    // may be shown.
    QMetaObject::invokeMethod(window, "Prepare", Q_RETURN_ARG(bool, ready), Q_ARG(QObject*, s.form));
    ASSERT_TRUE(ready);
    window->showModal();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A warehouse's row of the candidates: s_kys:ydcs:xz.
QString candidate(QWidget* dlg, const QString& code)
{
    // The filter is lifted for the search and put back afterwards, so an empty result means that
    // the warehouse is not in the set at all, not merely filtered out. The search moves the set's
    // current row.
    kv::DataSet* kys = dataSet(dlg, "cds_kys");
    const bool filtered = kys->filtered();
    kys->setFiltered(false);
    QString row;
    // "10:8:1" reads as 10 usable, 8 already planned by the document, and a 1 because the current
    // receiving warehouse has a line from this sender. Without such a line the last part is 0.
    if (kys->locate(QStringLiteral("ckdm"), code))
        row = QStringLiteral("%1:%2:%3")
                  .arg(kys->fieldByName(u"s_kys").asFloat())
                  .arg(kys->fieldByName(u"ydcs").asFloat())
                  .arg(text(*kys, "xz"));
    kys->setFiltered(filtered);
    return row;
}

// Double-clicks the candidate; entry fills the detail dialog and ends it.
void enter(freightsteps::Session& s, QWidget* dlg, const QString& code, const std::function<void(QWidget*)>& entry)
{
    // The entry script has to be in place before the double click, since the signal opens the
    // detail dialog and the call comes back only when that dialog has ended.
    s.client.dialogs().onModal(QStringLiteral("TFrmWholeMusterFreightEdit"), entry);
    // The click makes the candidate the current row; the emitted signal itself says nothing about
    // which row is meant.
    clickRow(dlg, u"cxGridKys", QStringLiteral("ckdm"), code);
    emit kv::widgetByName<kv::DataGrid>(dlg, u"cxGridKys")->dblClick();
}

// The rows of a set as InStoreCode:OutStoreCode:SL (spxh when asked), sorted.
QStringList rows(kv::DataSet& set, bool numbers = false)
{
    // Sorting makes the comparison independent of the set's order. The walk covers the rows the
    // set currently shows: in the window those of the current receiving warehouse, in the main
    // form also those of other product lines. It leaves the set at its end.
    QStringList out;
    for (set.first(); !set.eof(); set.next())
        out << QStringList{text(set, "InStoreCode"), text(set, "OutStoreCode"), text(set, "SL")}.join(u':')
                   + (numbers ? u':' + text(set, "spxh") : QString());
    out.sort();
    return out;
}

void editProductLine(freightsteps::Session& s)
{
    s.select(QStringLiteral("WT90001"));
    clickCaption(s.form, u8("修改"));
    ASSERT_TRUE(s.header().isEditing());
    ASSERT_TRUE(dataSet(s.form, "cds_Instore_1")->locate(QStringLiteral("spxh"), 1001));
    ASSERT_TRUE(dataSet(s.form, "Cds_InStore")->locate(QStringLiteral("instorecode"), QStringLiteral("CK02")));
}

} // namespace

// The candidates with their usable stock and what the document plans from them; the maximum of a line
// here is usable + its quantity − planned, of a new one usable − planned; 确定 writes the receiving
// warehouse's lines, moves on dropping fully planned senders, and on an empty line list takes that
// warehouse's rows out; after the last receiving warehouse it closes, and the save stores the rows.
TEST(FreightOutStore, TheSendersTheirMaximaAndTheWalkThroughTheReceivingWarehouses)
{
    freightsteps::Session s(Senders);
    // Has to come before transferOut, which passes on the form with its current rows.
    editProductLine(s);
    // The six texts: the server date, the variant, two empty texts, the operator's warehouses (all for
    // the administrator, whose URLB is "1"), kind "3".
    const QStringList analyses = kvtest::joinedCalls(s.client.server(), QStringLiteral("StorageDataAnalyse"));
    // The server's own figure for CK8801, checked against the candidate's first part. It is 10
    // although the document plans 8 from there, so planned quantities are not taken off the usable
    // stock.
    const QString usable =
        s.server(QStringLiteral("select sl from VW_RouteUsableCount where StorageID = 'CK8801' and ProductID = "
                                "'A26001' and SpProperty1 = '01' and SpProperty2 = 'M'"))
            .value(0);
    // Filled inside the detail dialogs and compared after the window has closed, in the order of
    // the visits.
    QStringList seen;
    transferOut(s, [&](QWidget* dlg) {
        EXPECT_EQ(kv::editText(dlg, u"edtPosition"), QStringLiteral("1/2"));
        EXPECT_EQ(kv::editText(dlg, u"edtInStore"), QStringLiteral("CK02"));
        EXPECT_EQ(kv::widgetByName<QLabel>(dlg, u"lblFilter")->text(), u8("全部"));
        // The 8 is 3 for CK02 plus 5 for CK9902: the planned quantity counts every receiving
        // warehouse of the document, not just the current one.
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK8801")), QStringLiteral("10:8:1"));
        EXPECT_EQ(usable.toDouble(), 10.0);
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK8802")), QStringLiteral("4:0:0"));
        // The usable part is cut off because CK0101's stock comes from the demo data and not from
        // Senders.
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK0101")).section(u':', 1), QStringLiteral("2:1"));
        // CK8801's 5 for CK9902 does not show here, although it counts in the planned quantity.
        EXPECT_EQ(rows(*dataSet(dlg, "CDS_delta")),
                  (QStringList{QStringLiteral("CK02:CK0101:2"), QStringLiteral("CK02:CK8801:3")}));

        // Its line here: at most 10 + 3 − 8 = 5.
        s.client.dialogs().answer(kv::mrOk,
                                  u8("调货数已超出它相应的最大调货数，系统不允许该业务继续操作，请调整调货数！！！"));
        // One opening of the dialog takes both tries: 6 is above the maximum of 5, so the queued
        // message comes up and the dialog stays open, and then 5 is accepted.
        enter(s, dlg, QStringLiteral("CK8801"), [&](QWidget* e) {
            seen << kv::editText(e, u"Edit9") << kv::editText(e, u"Edit1");
            typeKeys(e, u"Edit1", QStringLiteral("6"));
            clickCaption(e, u8("确定"));
            typeKeys(e, u"Edit1", QStringLiteral("5"));
            clickCaption(e, u8("确定"));
        });
        // The line went from 3 to 5, so the planned quantity is 5 + 5 = 10 and nothing of the
        // usable 10 is left.
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK8801")), QStringLiteral("10:10:1"));
        // A new line: the warehouse's discount and price column, at most 4 − 0.
        enter(s, dlg, QStringLiteral("CK8802"), [&](QWidget* e) {
            // For a new line the quantity box starts empty, while discount and price are already
            // filled in from the warehouse.
            seen << kv::editText(e, u"Edit9") << kv::editText(e, u"Edit1") << kv::editText(e, u"Edit2")
                 << kv::editText(e, u"Edit3");
            typeKeys(e, u"Edit1", QStringLiteral("4"));
            pressKeyIn(e, u"Edit1");
            clickCaption(e, u8("确定"));
        });
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK8802")), QStringLiteral("4:4:1"));
        // The new line gets 11011003, one above 11011002, the highest number among CK02's lines.
        // CK9902's higher 11021001 does not count here.
        EXPECT_EQ(rows(*dataSet(dlg, "CDS_delta"), true),
                  (QStringList{QStringLiteral("CK02:CK0101:2:11011001"), QStringLiteral("CK02:CK8801:5:11011002"),
                               QStringLiteral("CK02:CK8802:4:11011003")}));

        // Confirms CK02's lines and brings up the next receiving warehouse in the same window, so
        // the script goes on with the same dlg.
        clickCaption(dlg, u8("确定"));
        EXPECT_EQ(kv::editText(dlg, u"edtPosition"), QStringLiteral("2/2"));
        EXPECT_EQ(kv::editText(dlg, u"edtInStore"), QStringLiteral("CK9902"));
        // CK8801 is at 10 of 10 and CK8802 at 4 of 4, so neither can send more and both have left
        // the candidates.
        EXPECT_TRUE(candidate(dlg, QStringLiteral("CK8801")).isEmpty()) << "fully planned";
        EXPECT_TRUE(candidate(dlg, QStringLiteral("CK8802")).isEmpty()) << "fully planned";
        // CK0101 stays a candidate but has no line to CK9902 yet, so its flag went from 1 to 0
        // with the change of receiving warehouse.
        EXPECT_EQ(candidate(dlg, QStringLiteral("CK0101")).section(u':', 2), QStringLiteral("0"));
        // Its existing line from a dropped sender can still be removed.
        EXPECT_EQ(rows(*dataSet(dlg, "CDS_delta")), QStringList{QStringLiteral("CK9902:CK8801:5")});
        // The line is picked in the grid of planned lines because its sender is no longer among
        // the candidates. The first action of that grid removes it.
        clickRow(dlg, u"cxGridOut", QStringLiteral("OutStoreCode"), QStringLiteral("CK8801"));
        kv::widgetByName<kv::DataGrid>(dlg, u"cxGridOut")->actions().value(0)->trigger();
        EXPECT_TRUE(dataSet(dlg, "CDS_delta")->isEmpty());
        // CK9902 is the last receiving warehouse, so this confirmation ends the window, and its
        // empty list takes the warehouse's rows out of the document.
        clickCaption(dlg, u8("确定"));
    });
    const QString price = s.server(QStringLiteral("select OutPrice1 from SpList where ProductID = 'A26001'")).value(0);
    // The first pair is CK8801's maximum, 10 + 3 − 8 = 5, and its old quantity 3. Then come
    // CK8802's maximum 4, its empty quantity, its discount 0.8 and OutPrice1, which applies
    // because the warehouse names no price column.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("4"), QString(),
                                 QStringLiteral("0.8"), price}));
    EXPECT_EQ(freightsteps::shownForm(QStringLiteral("FrmOutStoreMusterFreight")), nullptr);
    const QStringList calls = kvtest::joinedCalls(s.client.server(), QStringLiteral("StorageDataAnalyse"));
    // One stock analysis serves the walk through both receiving warehouses. The assertion also
    // guarantees that there is a last call to look at.
    ASSERT_EQ(calls.size(), analyses.size() + 1);
    EXPECT_EQ(calls.last(), QStringLiteral("%1| and productid='A26001' and spproperty1='01' and spproperty2='M'||||3")
                                .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    // The form now holds the confirmed lines of CK02, and CK8801's row for CK9902 is gone.
    EXPECT_EQ(rows(*dataSet(s.form, "CDS_delta")),
              (QStringList{QStringLiteral("CK02:CK0101:2"), QStringLiteral("CK02:CK8801:5"),
                           QStringLiteral("CK02:CK8802:4")}));
    kv::DataSet* inLines = dataSet(s.form, "Cds_Inst");
    ASSERT_TRUE(inLines->locate(QStringLiteral("instorecode"), QStringLiteral("CK9902")));
    // CK9902 started with "1" in the fixture; with its last line removed the mark drops to "0".
    EXPECT_EQ(text(*inLines, "instoresave"), QStringLiteral("0"));

    // Up to here the changes were checked in the form only; the queries below show that the save
    // brought them to the server.
    clickCaption(s.form, u8("保存F2"));
    EXPECT_FALSE(s.header().isEditing());
    // Each sender occurs once in the result, so ordering by OutStoreCode fixes the order of the
    // rows.
    EXPECT_EQ(s.server(QStringLiteral("select InStoreCode, OutStoreCode, cast(SL as int), spxh from "
                                      "WholeTransferManagent_Out where DJBH = 'WT90001' order by OutStoreCode")),
              (QStringList{QStringLiteral("CK02:CK0101:2:11011001"), QStringLiteral("CK02:CK8801:5:11011002"),
                           QStringLiteral("CK02:CK8802:4:11011003")}));
    EXPECT_EQ(s.server(QStringLiteral("select InstoreSave from WholeTransferManagent_In where DJBH = 'WT90001' and "
                                      "InStoreCode = 'CK9902'")),
              QStringList{QStringLiteral("0")});
}

// The first line of a receiving warehouse: line 1001 with warehouse 101 gets 11101001; a number another row
// of the document holds gives way to the document's highest plus 1. "取消" on the second receiving
// warehouse keeps the first one's.
TEST(FreightOutStore, FirstNumbersAndCancelKeepsWhatWasConfirmed)
{
    QStringList fixture = Senders;
    fixture << QStringLiteral("INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, "
                              "productsave, InStoreCode, zk, InstoreSave, InstoreXh) VALUES ('WT90001', 2001, "
                              "'A26001', '01', 'L', '1', 'CK02', 1, '1', 101)")
            << QStringLiteral("INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, "
                              "ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES ('WT90001', "
                              "11102001, 'CK02', 'CK0101', 'A26001', '01', 'L', 1, 139, 1, 139, 139, 139)");
    // An operator whose URLB is not "1" is offered his own warehouses only.
    freightsteps::Session s(fixture, QStringLiteral("TFrmWholeMusterFreight"),
                            {QStringLiteral("DELETE FROM WholeTransferManagent_Out WHERE DJBH = 'WT90001' AND spxh <> "
                                            "11102001"),
                             QStringLiteral("UPDATE UserList SET URLB = '2' WHERE ULDM = 'ADMIN'")});
    editProductLine(s);
    // The warehouses assigned to the operator, against which the candidates are checked below.
    const QStringList own = s.server(QStringLiteral("select CKDM from UserListMX where ULDM = 'ADMIN'"));
    QStringList seen;
    // The same entry serves all three visits: it notes the offered discount and price, then plans
    // a quantity of 1.
    const auto one = [&seen](QWidget* e) {
        seen << kv::editText(e, u"Edit2") + u'/' + kv::editText(e, u"Edit3");
        typeKeys(e, u"Edit1", QStringLiteral("1"));
        clickCaption(e, u8("确定"));
    };
    transferOut(s, [&](QWidget* dlg) {
        enter(s, dlg, QStringLiteral("CK8801"), one);
        enter(s, dlg, QStringLiteral("CK8802"), one);
        // CK02's second line is 11101002, one above its own first line, although the document
        // already holds 11102001.
        EXPECT_EQ(rows(*dataSet(dlg, "CDS_delta"), true),
                  (QStringList{QStringLiteral("CK02:CK8801:1:11101001"), QStringLiteral("CK02:CK8802:1:11101002")}));
        kv::DataSet* kys = dataSet(dlg, "cds_kys");
        for (kys->first(); !kys->eof(); kys->next())
            EXPECT_TRUE(own.contains(text(*kys, "ckdm"))) << text(*kys, "ckdm").toStdString();
        clickCaption(dlg, u8("确定"));
        // CK8802 is offered again because only 1 of its 4 pieces is planned.
        enter(s, dlg, QStringLiteral("CK8802"), one);
        // The document's highest number is 11102001, so the new line gets 11102001 + 1 = 11102002.
        EXPECT_EQ(rows(*dataSet(dlg, "CDS_delta"), true), QStringList{QStringLiteral("CK9902:CK8802:1:11102002")})
            << "11102001 is line 2001's";
        // Drops CK9902's new line only; the lines confirmed for CK02 were written when the window
        // moved on.
        clickCaption(dlg, u8("取消"));
    });
    // With no call recorded, value(0) gives an empty text and the check fails instead of reading
    // past the list.
    EXPECT_TRUE(kvtest::joinedCalls(s.client.server(), QStringLiteral("StorageDataAnalyse"))
                    .value(0)
                    .endsWith(QStringLiteral("| and ckdm in (Select CKDM From UserListMX Where ULDM='ADMIN')|3")));
    // The warehouse's discount and price column (CK8801: OutPrice2), else OutPrice1.
    const QStringList prices =
        s.server(QStringLiteral("select OutPrice2, OutPrice1 from SpList where ProductID = 'A26001'"))
            .value(0)
            .split(u':');
    // In order of visit: CK8801 for CK02 at 0.9 with OutPrice2, then CK8802 at 0.8 with OutPrice1,
    // once for CK02 and once for CK9902.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("0.9/") + prices.value(0), QStringLiteral("0.8/") + prices.value(1),
                                 QStringLiteral("0.8/") + prices.value(1)}));
    EXPECT_EQ(rows(*dataSet(s.form, "CDS_delta"), true),
              (QStringList{QStringLiteral("CK02:CK0101:1:11102001"), QStringLiteral("CK02:CK8801:1:11101001"),
                           QStringLiteral("CK02:CK8802:1:11101002")}));
}

// 筛选 by area type and warehouse nature, with its description; 全部 lifts it.
TEST(FreightOutStore, TheFilterBar)
{
    freightsteps::Session s(Senders);
    editProductLine(s);
    transferOut(s, [&](QWidget* dlg) {
        kv::DataSet* kys = dataSet(dlg, "cds_kys");
        // Taken before any filtering, as the count that 全部 has to bring back.
        const int all = kys->recordCount();
        // Returns the description and the sorted warehouse codes as one text, so that a single
        // comparison covers both. Each call sets both boxes, so no criterion is carried over from
        // the call before.
        const auto filter = [&](const QString& area, const QString& nature) {
            kv::setEditText(dlg, u"cbArea", area);
            kv::setEditText(dlg, u"cbNature", nature);
            clickCaption(dlg, u8("筛选"));
            QStringList codes;
            for (kys->first(); !kys->eof(); kys->next())
                codes << text(*kys, "ckdm");
            codes.sort();
            return kv::widgetByName<QLabel>(dlg, u"lblFilter")->text() + u'=' + codes.join(u',');
        };
        EXPECT_EQ(filter(u8("华东"), QString()), u8("区域类型_华东=CK8801"));
        // Lifts the filter between two trials, so each one starts from the full list.
        clickCaption(dlg, u8("全部"));
        EXPECT_EQ(kys->recordCount(), all);
        EXPECT_EQ(filter(QString(), u8("专卖店")), u8("区域类型_专卖店=CK8802"))
            << "CK02 receives: no sender to itself";
        clickCaption(dlg, u8("全部"));
        EXPECT_EQ(filter(u8("华南大区"), u8("专卖店")), u8("区域类型_华南大区、区域类型_专卖店=CK8802"))
            << "CK02 is of no area type";
        // The two criteria have to hold together: CK8802 matched 华南大区 with 专卖店, and changing only
        // the nature to 分部 leaves no warehouse, though the description still names both.
        EXPECT_EQ(filter(u8("华南大区"), u8("分部")), u8("区域类型_华南大区、区域类型_分部="));
        clickCaption(dlg, u8("全部"));
        EXPECT_EQ(kv::widgetByName<QLabel>(dlg, u"lblFilter")->text(), u8("全部"));
        EXPECT_EQ(kys->recordCount(), all);
        // Ends the window without confirming, so that transferOut can return.
        clickCaption(dlg, u8("取消"));
    });
}
