#include <QAbstractButton>
#include <QFile>
#include <QLineEdit>
#include <QStackedWidget>

#include "kv/rtlcore/ProgramDir.h"

#include "../SaleSteps.h"

namespace {

using namespace coupontest;

class SalesGuide : public CouponForm {
protected:
    void start() { CouponForm::start("TCouponsSalesFrm"); }
    void TearDown() override
    {
        QFile::remove(kv::programFile(QStringLiteral("Guide.ini")));
        CouponForm::TearDown();
    }
    // Guide.ini with that text (none without one), read again by "刷新".
    void guide(const char* text)
    {
        const QString path = kv::programFile(QStringLiteral("Guide.ini"));
        QFile::remove(path);
        if (text) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        clickCaption(form, s("刷新"));
    }
    // "新增" with the wizard driven by drive; the sale form's own question after "放弃" answered yes.
    void newSale(const std::function<void(QWidget*)>& drive)
    {
        session->dialogs().onModal(QStringLiteral("TSalesGuideFrm"), drive);
        clickCaption(form, s("新增"));
    }
    static QString page(QWidget* wizard)
    {
        return kv::widgetByName<QStackedWidget>(wizard, u"cxPageControl1")->currentWidget()->objectName();
    }
};

// No wizard for a missing file, Mode 0 or Mode 2.
TEST_F(SalesGuide, OnlyModeOneOpensTheWizard)
{
    start();
    for (const char* text : {static_cast<const char*>(nullptr), "[Mode]\nMode=0\n", "[Mode]\nMode=2\n"}) {
        SCOPED_TRACE(text ? text : "no file");
        guide(text);
        clickCaption(form, s("新增"));
        EXPECT_TRUE(header()->isEditing());
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"));
        clickCaption(form, s("取消"));
    }
    guide("[Mode]\nMode=1\n");
    bool shown = false;
    // "放弃" runs the sale's cancel, which gives the number back.
    session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"));
    newSale([&shown](QWidget* wizard) {
        shown = true;
        EXPECT_EQ(page(wizard), QStringLiteral("cxTabSheet1"));
        clickCaption(wizard, s("放弃"));
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(header()->isEditing());
    EXPECT_TRUE(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetInNumber")).size() >= 1);
}

// A direct sale goes 1 → 2 → 4 and is finished only with lines; a scanned coupon becomes a line and
// the sale form saves it.
TEST_F(SalesGuide, DirectSaleRoad)
{
    start();
    guide("[Mode]\nMode=1\n");
    newSale([this](QWidget* wizard) {
        QStringList road{page(wizard)};
        EXPECT_FALSE(kv::widgetByName<QWidget>(wizard, u"btnPrior")->isVisible());
        type(static_cast<kv::Form*>(wizard), u"RzDBEdit1", s("周七"));
        clickCaption(wizard, s("下一步"));
        road << page(wizard);
        clickCaption(wizard, s("下一步"));
        road << page(wizard);
        EXPECT_EQ(road, (QStringList{QStringLiteral("cxTabSheet1"), QStringLiteral("cxTabSheet2"),
                                     QStringLiteral("cxTabSheet4")}));
        EXPECT_FALSE(kv::widgetByName<QWidget>(wizard, u"btnNext")->isVisible());
        // Back from the line page to the guest page.
        clickCaption(wizard, s("上一步"));
        EXPECT_EQ(page(wizard), QStringLiteral("cxTabSheet2"));
        clickCaption(wizard, s("下一步"));
        session->dialogs().answer(kv::mrOk, s("请输入明细数据！"));
        clickCaption(wizard, s("完成"));
        EXPECT_TRUE(wizard->isVisible());
        clickTab(wizard, s("条码录入"));
        typeKeys(wizard, u"edttm", QStringLiteral("XS0004"));
        session->dialogs().answer(kv::mrOk, s("对不起，券号不存在或已使用！"));
        pressKeyIn(wizard, u"edttm");
        typeKeys(wizard, u"edttm", QStringLiteral("XS0001"));
        pressKeyIn(wizard, u"edttm");
        EXPECT_EQ(rowsOf(lines(), QStringLiteral("CouponsID|JE")), QStringList{QStringLiteral("XS0001|50")});
        clickCaption(wizard, s("完成"));
    });
    const QString number = header()->fieldByName(u"DJBH").asString();
    EXPECT_EQ(db(QStringLiteral("select GuestName, JEPrintIF from CouponsSalesList where DJBH='%1'").arg(number)),
              s("周七:0"));
    EXPECT_EQ(db(QStringLiteral("select CouponsID from CouponsSalesListMX where DJBH='%1'").arg(number)),
              QStringLiteral("XS0001"));
}

// An amount-printing sale goes 1 → 2 → 3 → 5; the amount page wants an amount; ticking "是否打印礼券"
// deletes the lines picked before.
TEST_F(SalesGuide, AmountPrintingRoad)
{
    start();
    guide("[Mode]\nMode=1\n");
    newSale([this](QWidget* wizard) {
        clickCaption(wizard, s("下一步"));
        clickCaption(wizard, s("下一步"));
        clickTab(wizard, s("条码录入"));
        typeKeys(wizard, u"edttm", QStringLiteral("XS0001"));
        pressKeyIn(wizard, u"edttm");
        ASSERT_EQ(lines()->recordCount(), 1);
        clickCaption(wizard, s("上一步"));
        kv::widgetByName<QAbstractButton>(wizard, u"ChkPrint")->click();
        EXPECT_EQ(lines()->recordCount(), 0);
        QStringList road{QStringLiteral("cxTabSheet1"), page(wizard)};
        clickCaption(wizard, s("下一步"));
        road << page(wizard);
        session->dialogs().answer(kv::mrOk, s("金额不能为空！"));
        clickCaption(wizard, s("下一步"));
        EXPECT_EQ(page(wizard), QStringLiteral("cxTabSheet3"));
        typeKeys(wizard, u"RzDBEdit7", QStringLiteral("30"));
        for (const char16_t* edit : {u"RB3", u"RB2"}) {
            session->dialogs().onModal(QStringLiteral("TSelectDateCon"),
                                       [](QWidget* dlg) { kv::clickButton(dlg, u"btnOK"); });
            clickEditButton(wizard, edit);
        }
        clickCaption(wizard, s("下一步"));
        road << page(wizard);
        EXPECT_EQ(road, (QStringList{QStringLiteral("cxTabSheet1"), QStringLiteral("cxTabSheet2"),
                                     QStringLiteral("cxTabSheet3"), QStringLiteral("cxTabSheet5")}));
        typeKeys(wizard, u"edtsl2", QStringLiteral("2"));
        clickCaption(wizard, s("确定"));
        EXPECT_EQ(rowsOf(lines(), QStringLiteral("MXBH|UseState|JE")),
                  (QStringList{QStringLiteral("1|0|30"), QStringLiteral("2|0|30")}));
        session->dialogs().answer(kv::mrYes, s("当前所有单据的未保存信息都将被取消，请您确认是否继续？"));
        clickCaption(wizard, s("放弃"));
    });
    EXPECT_FALSE(header()->isEditing());
    EXPECT_EQ(db(QStringLiteral("select count(*) from CouponsSalesListMX where UseState='0' and JE=30")),
              QStringLiteral("0"));
}

} // namespace
