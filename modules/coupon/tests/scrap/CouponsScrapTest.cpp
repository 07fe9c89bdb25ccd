#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

#include "../CouponSearchSteps.h"

namespace {

using namespace kvtest::FormSteps;

QString s(const char* text) { return QString::fromUtf8(text); }

QStringList rowsOf(kv::DataSet* set, const QString& field)
{
    QStringList rows;
    if (!set || !set->isActive())
        return rows;
    for (int r = 0; r < set->recordCount(); ++r)
        rows << set->valueAt(r, set->fieldByName(field).index()).toString().trimmed();
    return rows;
}

// A coupon whose number has two characters, of the re-checked demo creation document.
const QStringList TwoCharacterCoupon{
    QStringLiteral("INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, GGK_PW, WDLimitIF, SPLimitIF, "
                   "DateLimitIF, UseState, UseStateName) VALUES ('COC00003', 11, 'Q7', '0000000000', '0', '0', '1', "
                   "'0', '未打印金额')")};

class CouponsScrap : public ::testing::Test {
protected:
    void start()
    {
        kvtest::ClientSessionOptions options = adminSession();
        options.operatorCode = QStringLiteral("C001");
        options.password = QStringLiteral("1234");
        session = std::make_unique<kvtest::ClientSession>(options);
        {
            auto connection = session->server().connect();
            for (const QString& sql : TwoCharacterCoupon)
                kvtest::query(*connection, sql);
        }
        session->loadModule(QStringLiteral("CouponModule"));
        form = session->openForm(QStringLiteral("TCouponsScrapListFrm"));
    }

    kv::DataSet* lines() const { return dataSet(form, "CDS_delta"); }
    QString db(const QString& sql) { return column(session->server(), sql).value(0); }
    void exec(const QString& sql)
    {
        auto connection = session->server().connect();
        kvtest::query(*connection, sql);
    }

    void enter(const QString& coupon)
    {
        typeKeys(form, u"cxButtonEdit1", coupon);
        pressKeyIn(form, u"cxButtonEdit1");
    }

    // Picks through the picker opened by "新增明细"; drive runs in it, then "确定".
    void pick(const std::function<void(QWidget*)>& drive)
    {
        session->dialogs().onModal(QStringLiteral("TSearchCoupons"), [drive](QWidget* dialog) {
            drive(dialog);
            clickCaption(dialog, s("确定"));
        });
        clickCaption(form, s("新增明细"));
    }

    static QStringList candidates(QWidget* dialog)
    {
        return rowsOf(dataSet(dialog, "Ado_temp1"), QStringLiteral("CouponsID"));
    }

    std::unique_ptr<kvtest::ClientSession> session;
    kv::Form* form = nullptr;
};

// A number that is no coupon, one scrapped and one on a scrap line are refused; one typed twice
// stays one line.
TEST_F(CouponsScrap, TypedCouponsAreChecked)
{
    start();
    clickCaption(form, s("新增"));
    const struct {
        const char* coupon;
        const char* message;
    } refusals[] = {{"NOPE", "对不起，该券号不存在！"},
                    {"TQ0008", "对不起，券号已报废或已在报废单据中！"},
                    {"XJ0003", "对不起，券号已报废或已在报废单据中！"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.coupon);
        session->dialogs().answer(kv::mrOk, s(r.message));
        enter(s(r.coupon));
        EXPECT_EQ(session->dialogs().lastText(), s(r.message));
    }
    enter(QStringLiteral("TQ0001"));
    enter(QStringLiteral("tq0001"));
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("CouponsID")), QStringList{QStringLiteral("TQ0001")});
}

// Saved, checked, re-checked and executed: the execution scraps every coupon on the lines.
TEST_F(CouponsScrap, ExecutionScrapsTheLinesCoupons)
{
    start();
    clickCaption(form, s("新增"));
    const QString number = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString();
    enter(QStringLiteral("TQ0001"));
    enter(QStringLiteral("TQ0005"));
    clickCaption(form, s("保存"));
    ASSERT_EQ(db(QStringLiteral("select count(*) from CouponsScrapListMX where DJBH='%1'").arg(number)),
              QStringLiteral("2"));
    for (const auto& [caption, question] :
         {std::pair{"审核", "单据审核操作"}, std::pair{"复审", "单据复审操作"}, std::pair{"执行", "单据执行操作"}}) {
        session->dialogs().answer(kv::mrYes, s(question));
        clickCaption(form, s(caption));
    }
    EXPECT_TRUE(kvtest::sentFirstArgs(session->server(), QStringLiteral("UpDateTableSTR"))
                    .last()
                    .endsWith(s("UPDATE CouponsCreateListMX SET UseState = '3',UseStateName='已报废' WHERE CouponsID "
                                "IN (SELECT CouponsID FROM CouponsScrapListMX WHERE DJBH='%1')")
                                  .arg(number)));
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, UseState, UseStateName from "
                                                       "CouponsCreateListMX where CouponsID in ('TQ0001','TQ0005') "
                                                       "order by CouponsID")),
              (QStringList{s("TQ0001:3:已报废"), s("TQ0005:3:已报废")}));
    EXPECT_EQ(db(QStringLiteral("select Executed from CouponsScrapList where DJBH='%1'").arg(number)),
              QStringLiteral("1"));
}

// A sold coupon is not offered; one sold after it was put on a scrap refuses the execution by its
// number: it stays sold, the others stay as they were, the scrap unexecuted.
TEST_F(CouponsScrap, ASoldCouponIsNeverScrapped)
{
    start();
    exec(QStringLiteral("UPDATE CouponsCreateListMX SET UseState='4', UseStateName='已销售' WHERE CouponsID='TQ0006'"));
    clickCaption(form, s("新增"));
    const QString number = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString();
    pick([](QWidget* dialog) {
        clickCaption(dialog, s("查询"));
        EXPECT_FALSE(candidates(dialog).contains(QStringLiteral("TQ0006")));
        EXPECT_TRUE(candidates(dialog).contains(QStringLiteral("TQ0005")));
    });
    enter(QStringLiteral("TQ0001"));
    enter(QStringLiteral("TQ0005"));
    clickCaption(form, s("保存"));
    exec(QStringLiteral("UPDATE CouponsCreateListMX SET UseState='4', UseStateName='已销售' WHERE CouponsID='TQ0005'"));
    for (const auto& [caption, question] : {std::pair{"审核", "单据审核操作"}, std::pair{"复审", "单据复审操作"}}) {
        session->dialogs().answer(kv::mrYes, s(question));
        clickCaption(form, s(caption));
    }
    session->dialogs().answer(kv::mrYes, s("单据执行操作"));
    session->dialogs().answer(kv::mrOk, s("以下券号的状态不能执行，操作取消：TQ0005"));
    clickCaption(form, s("执行"));
    EXPECT_EQ(column(session->server(), QStringLiteral("select CouponsID, UseState, UseStateName from "
                                                       "CouponsCreateListMX where CouponsID in ('TQ0001','TQ0005') "
                                                       "order by CouponsID")),
              (QStringList{s("TQ0001:0:未打印金额"), s("TQ0005:4:已销售")}));
    EXPECT_EQ(db(QStringLiteral("select IsNull(Executed,'0') from CouponsScrapList where DJBH='%1'").arg(number)),
              QStringLiteral("0"));
}

// The picker leaves out the lines' coupons by exact number in every query: TQ0001 on the lines
// does not remove TQ00010, a two-character number is left out too; "前 n 条记录" limits the list;
// moving more than it holds is refused.
TEST_F(CouponsScrap, PickerExcludesExactNumbersInEveryQuery)
{
    start();
    clickCaption(form, s("新增"));
    enter(QStringLiteral("TQ0001"));
    enter(QStringLiteral("Q7"));
    pick([this](QWidget* dialog) {
        for (int query = 0; query < 2; ++query) {
            clickCaption(dialog, s("查询"));
            const QStringList offered = candidates(dialog);
            EXPECT_TRUE(offered.contains(QStringLiteral("TQ00010")));
            EXPECT_FALSE(offered.contains(QStringLiteral("TQ0001")));
            EXPECT_FALSE(offered.contains(QStringLiteral("Q7")));
        }
        typeKeys(dialog, u"cxTextEdit1", QStringLiteral("2"));
        clickCaption(dialog, s("查询"));
        EXPECT_EQ(candidates(dialog).size(), 2);
        typeKeys(dialog, u"cxTextEdit2", QStringLiteral("3"));
        session->dialogs().answer(kv::mrOk, s("输入的数字大于待选列表的值，请重新输入"));
        clickCaption(dialog, s("按数选入"));
        EXPECT_EQ(candidates(dialog).size(), 2);
        typeKeys(dialog, u"cxTextEdit2", QStringLiteral("2"));
        clickCaption(dialog, s("按数选入"));
        EXPECT_TRUE(candidates(dialog).isEmpty());
        EXPECT_EQ(rowsOf(dataSet(dialog, "Ado_temp2"), QStringLiteral("CouponsID")).size(), 2);
    });
    EXPECT_EQ(lines()->recordCount(), 4);
    EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
}

// The scrap mode finds coupons by the number of a document of each kind.
TEST_F(CouponsScrap, PickerFindsCouponsByDocumentKind)
{
    const struct {
        const char* kind;
        const char* number;
        const char* lines;
        bool known; // a kind whose lines the server lacks refuses the query, which ends the
                    // connection, so each kind has a session of its own
    } kinds[] = {
        {"制劵单", "COC00002", "CouponsCreateListMX where CreateDH=", true},
        {"打印单", "CPF00003", "CouponsPrintListMX where DJBH=", true},
        {"投放单", "COO00002", "CouponsOutListMX where DJBH=", true},
        {"销售单", "CSF00001", "CouponsSalesListMx where DJBH=", true},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        session.reset();
        start();
        clickCaption(form, s("新增"));
        pick([&](QWidget* dialog) {
            auto* byDocument = kv::widgetByName<QRadioButton>(dialog, u"RadioButton2");
            ASSERT_TRUE(byDocument->isVisibleTo(dialog));
            QTest::mouseClick(byDocument, Qt::LeftButton);
            for (QRadioButton* b : kv::widgetByName<QGroupBox>(dialog, u"RadioGroup1")->findChildren<QRadioButton*>())
                if (b->text() == s(k.kind))
                    QTest::mouseClick(b, Qt::LeftButton);
            typeKeys(dialog, u"edtCoupons", s(k.number));
            if (!k.known)
                session->dialogs().answer(kv::mrOk, s("远程服务器连接错误！"));
            clickCaption(dialog, s("查询"));
            EXPECT_EQ(kvtest::lastSentText(session->server(), QStringLiteral("GetDataFromSrvRdt"),
                                           QStringLiteral("Select * from VW_CouponsScrapOut")),
                      QStringLiteral("Select * from VW_CouponsScrapOut where 1=1 and CouponsID in (select CouponsID "
                                     "from %1'%2')")
                          .arg(s(k.lines), s(k.number)));
            if (k.known) {
                EXPECT_EQ(candidates(dialog),
                          column(session->server(),
                                 QStringLiteral("select CouponsID from VW_CouponsScrapOut where CouponsID in (select "
                                                "CouponsID from %1'%2')")
                                     .arg(s(k.lines), s(k.number))));
            }
        });
    }
}

// Each search condition alone, with the period "检索" fills in: the statement holds its condition and
// the list holds what the server answers to it. An end before the start is swapped; a period that is
// no date sends nothing.
TEST_F(CouponsScrap, SearchConditions)
{
    start();
    {
        auto connection = session->server().connect();
        for (const char* sql :
             {"update CouponsScrapList set Checked='1', ReChecked='1' where DJBH='CSK00001'",
              "update CouponsScrapList set Checked='0', ReChecked='0', Executed='1', WDDM='CK02' where "
              "DJBH='CSK00002'"})
            kvtest::query(*connection, QString::fromUtf8(sql));
    }
    const QString head = QStringLiteral(" select * from CouponsScrapList Where 1=1 ");
    coupontest::checkSearchCases(*session, form, head, QStringLiteral("CouponsScrapList"),
                                 {
                                     {"RzEdit1", "CSK00002", " and djbh='CSK00002'"},
                                     {"cxComboBox1", "未审核", " and Isnull(checked,'0') ='0'"},
                                     {"cxComboBox1", "审核", " and checked = 1"},
                                     {"cxComboBox4", "未复审", " and Isnull(Rechecked,'0') ='0'"},
                                     {"cxComboBox4", "复审", " and Rechecked = 1"},
                                     {"cxComboBox2", "未执行", " and Isnull(Executed,'0') ='0'"},
                                     {"cxComboBox2", "执行", " and Executed = 1"},
                                     {"cxButtonEdit6", "CK02", " and WDDM='CK02'"},
                                 });
    coupontest::checkSearchPeriod(*session, form, head);
}

} // namespace
