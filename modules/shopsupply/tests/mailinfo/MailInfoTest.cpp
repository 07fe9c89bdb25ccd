// The courier details dialog as the executing operator meets it: the receiving warehouse's address,
// the carriers of the delivery type, the checks of OK and the delivery text it composes.

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/mailinfo/MailInfoUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Controls.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

namespace {

// This question comes up only after the entries have passed the checks, so the tests use it as the
// sign of acceptance. No leaves the dialog open, Yes ends it with mrOk.
const QString kConfirm = QStringLiteral("请确认所填信息是否准确无误，如果信息准确无误，请点'Yes'，否则点'No'！！！");
// The delivery text as it stands before the dialog opens. Yes appends the composed fields to it;
// No and Cancel must leave it exactly like this.
const QString kStart = QStringLiteral("★由无锡调出商店仓调入无锡调入商店仓");

// The session is declared before the table, so it is constructed first and destroyed last. The
// dialogs are locals of the test bodies and go before both.
class MailInfo : public ::testing::Test {
protected:
    kvtest::ClientSession session;
    kv::DataSet storage{QStringLiteral("StorageList")};

    void SetUp() override
    {
        // A fatal failure here keeps googletest from running the test body, so no dialog ever
        // works on an unloaded table.
        ASSERT_TRUE(LoadCacheTable(storage, QStringLiteral("StorageList"), QStringLiteral("StorageList")));
    }

    // The dialog as the execution fills it, shown; act runs while it is open. Answers its result.
    kv::ModalResult run(TMailInfo& dlg, const QString& deliveryType, const std::function<void(TMailInfo&)>& act)
    {
        // The dialog gets a pointer to the fixture's table, which therefore has to outlive it.
        dlg.StorageTable = &storage;
        // The blanks around the number matter: the first test expects the dialog to show it
        // trimmed.
        dlg.TransferNo = QStringLiteral(" THCK997100002 ");
        dlg.ReceiverStorageID = QStringLiteral("CK9972");
        dlg.TransferTypeCode = QStringLiteral("01");
        dlg.DeliveryTypeText = deliveryType;
        dlg.DeliveryInfo = kStart;
        // Comes back at the end of the composed text as "到货天数:3天".
        dlg.cxTextEdit10->setText(QStringLiteral("3"));
        // Registered before showModal, which blocks until the dialog closes. Capturing by
        // reference is fine because act runs inside that call, and act has to end by closing the
        // dialog.
        session.dialogs().onModal("TMailInfo", [&dlg, &act](QWidget*) { act(dlg); });
        return dlg.showModal();
    }
};

QStringList items(const QComboBox* box)
{
    QStringList got;
    for (int i = 0; i < box->count(); ++i)
        got << box->itemText(i);
    return got;
}

bool open(QWidget* dlg)
{
    // Pending events are handled first, so that a close already under way is not mistaken for a
    // dialog still open.
    QApplication::processEvents();
    return kv::runningModals().contains(dlg);
}

TEST_F(MailInfo, ACourierDeliveryShowsTheAddressListsItsCarriersAndComposesTheText)
{
    TMailInfo dlg;
    bool shown = false;
    const kv::ModalResult result = run(dlg, QStringLiteral("快递"), [&](TMailInfo& d) {
        shown = true;
        EXPECT_EQ(d.caption(), QStringLiteral("发货信息"));
        EXPECT_EQ(d.cxTextEdit1->text(), QStringLiteral("THCK997100002"));
        EXPECT_EQ(d.cxTextEdit2->text(), QStringLiteral("无锡调入商店仓"));
        EXPECT_EQ(d.cxTextEdit8->text(), QStringLiteral("王收货"));
        EXPECT_EQ(d.cxTextEdit5->text(), QStringLiteral("无锡市人民路1号"));
        EXPECT_EQ(d.cxTextEdit9->text(), QStringLiteral("01"));
        EXPECT_EQ(d.DeliveryTypeCode, QStringLiteral("91"));
        EXPECT_EQ(items(d.cxComboBox2), (QStringList{"无锡快递", "江南快递", "其他"}));
        EXPECT_EQ(d.lblCarrier->text(), QStringLiteral("快递公司名"));
        // Without a carrier the caption names what is missing.
        d.cxTextEdit11->setText(QStringLiteral("00-0000001"));
        // The answer is set before the click, because the message box opens and blocks inside the
        // click itself.
        session.dialogs().answer(kv::mrOk, QStringLiteral("快递公司名为必填项，请填写！！！"));
        kv::clickButton(&d, u"btnOK");
        EXPECT_TRUE(open(&d));
        d.cxComboBox2->setCurrentText(QStringLiteral("江南快递"));
        d.cxTextEdit4->setText(QStringLiteral("SF123"));
        // No keeps everything entered.
        session.dialogs().answer(kv::mrNo, kConfirm);
        kv::clickButton(&d, u"btnOK");
        EXPECT_TRUE(open(&d));
        EXPECT_EQ(d.DeliveryInfo, kStart);
        session.dialogs().answer(kv::mrYes, kConfirm);
        kv::clickButton(&d, u"btnOK");
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(result, kv::mrOk);
    // Phone and postcode are checked only here, as part of the text; the other address fields were
    // also compared in their edits above.
    EXPECT_EQ(dlg.DeliveryInfo,
              kStart
                  + QStringLiteral("★调货类型:01★收件店铺名:无锡调入商店仓★收件人姓名:王收货★联系方式:"
                                   "0510-81234567★邮编:214000★发货类型:快递★快递公司名:江南快递"
                                   "★快递单号:SF123★收件地址:无锡市人民路1号★到货天数:3天"));
    EXPECT_EQ(dlg.cxComboBox1->currentText(), QStringLiteral("快递"));
    EXPECT_EQ(dlg.cxTextEdit11->text(), QStringLiteral("00-0000001"));
}

TEST_F(MailInfo, TheManualNumberIsTwoCharactersAHyphenAndSeven)
{
    const QString refused = QStringLiteral("手工单单号输入方式错误，请检查！！！\r格式如：00-0000001");
    // Only the length of ten and the hyphen in third place decide these cases: "ab-12-4567" passes
    // although it has letters and a second hyphen, while "1-0000001" has its hyphen in second
    // place.
    const struct {
        const char* number;
        bool accepted;
    } cases[] = {
        {"00-0000001", true},  {"ab-12-4567", true}, {"1-0000001", false},   {"000-0000001", false},
        {"0000000001", false}, {"00-000001", false}, {"00-00000001", false},
    };
    TMailInfo dlg;
    run(dlg, QStringLiteral("自取"), [&](TMailInfo& d) {
        // A pick-up needs neither carrier nor number.
        EXPECT_FALSE(d.CarrierArea->isEnabled());
        session.dialogs().answer(kv::mrOk, QStringLiteral("手工单单号为必填项，请填写！！！"));
        kv::clickButton(&d, u"btnOK");
        for (const auto& k : cases) {
            SCOPED_TRACE(k.number);
            d.cxTextEdit11->setText(QString::fromLatin1(k.number));
            // An accepted number leads to the confirmation, answered No so that the dialog stays
            // open for the next case; a refused one only has its message acknowledged.
            session.dialogs().answer(k.accepted ? kv::mrNo : kv::mrOk, k.accepted ? kConfirm : refused);
            kv::clickButton(&d, u"btnOK");
            EXPECT_TRUE(open(&d));
        }
        kv::clickButton(&d, u"btnCancel");
    });
    EXPECT_EQ(dlg.modalResult(), kv::mrCancel);
    EXPECT_EQ(dlg.DeliveryInfo, kStart);
    // The last case left "00-00000001" in the field, so an empty field shows that Cancel cleared
    // it.
    EXPECT_TRUE(dlg.cxTextEdit11->text().isEmpty());
}

TEST_F(MailInfo, ATruckNeedsNoCarrierAndAnOtherCarrierItsName)
{
    TMailInfo truck;
    run(truck, QStringLiteral("车运"), [&](TMailInfo& d) {
        EXPECT_TRUE(d.CarrierArea->isEnabled());
        EXPECT_FALSE(d.CarrierPanel->isEnabled());
        // The edit that takes a courier's number takes the plate here; only its label changes, and
        // with it the label in the composed text.
        EXPECT_EQ(d.lblNumber->text(), QStringLiteral("货车号"));
        d.cxTextEdit4->setText(QStringLiteral("苏B12345"));
        d.cxTextEdit11->setText(QStringLiteral("00-0000002"));
        session.dialogs().answer(kv::mrYes, kConfirm);
        kv::clickButton(&d, u"btnOK");
    });
    EXPECT_EQ(truck.modalResult(), kv::mrOk);
    // The carrier's label stays in the text with nothing after it.
    EXPECT_TRUE(truck.DeliveryInfo.endsWith(
        QStringLiteral("★发货类型:车运★快递公司名:★货车号:苏B12345★收件地址:无锡市人民路1号★到货天数:3天")));

    TMailInfo other;
    run(other, QStringLiteral("快递"), [&](TMailInfo& d) {
        d.cxComboBox2->setCurrentText(QStringLiteral("其他"));
        EXPECT_TRUE(d.cxTextEdit3->isEnabled());
        // With a valid manual number in place, the carrier's name is all that is still missing.
        d.cxTextEdit11->setText(QStringLiteral("00-0000003"));
        session.dialogs().answer(kv::mrOk, QStringLiteral("快递公司名为必填项，请填写！！！"));
        kv::clickButton(&d, u"btnOK");
        EXPECT_TRUE(open(&d));
        d.cxTextEdit3->setText(QStringLiteral("城际速递"));
        session.dialogs().answer(kv::mrYes, kConfirm);
        kv::clickButton(&d, u"btnOK");
    });
    EXPECT_EQ(other.modalResult(), kv::mrOk);
    // No courier number was entered, so its label is left out and the address follows the carrier
    // directly.
    EXPECT_TRUE(other.DeliveryInfo.contains(QStringLiteral("★快递公司名:城际速递★收件地址:")));
}

} // namespace
