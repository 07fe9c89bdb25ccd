/*
 * Tests the fingerprint dialog as the operators window opens it, once with a simulated reader and
 * once with none. The fixture installs a reader factory and keeps a pointer to the reader it
 * makes, so the script running inside the modal dialog can feed it images and templates. An
 * accepted template goes into the row's FingerPrintCode field as Base64 text and reaches UserList
 * when the form is saved.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/fingerprint/FingerprintReader.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DBEdits.h"

#include "OperatorsFixture.h"

namespace {

class FingerPrint : public ::testing::Test {
protected:
    // The factory outlives a single test and its lambda captures the fixture, so it is cleared
    // before the fixture is destroyed.
    void TearDown() override { kv::setFingerprintReaderFactory({}); }

    // The operators window with ADMIN in edit, the fingerprint button pressed and the dialog driven.
    void enrol(optest::Session& s, kv::Form*& form, std::function<void(QWidget*)> drive)
    {
        form = s.client.openForm(QStringLiteral("TUserManage"));
        optest::click(form, "btnEdit");
        // The script is registered first because buttonClicked opens the dialog, and the script
        // runs while that call is still in progress.
        s.client.dialogs().onModal(QStringLiteral("TFingerPrintGathering"), std::move(drive));
        kv::widgetByName<kv::DBButtonEdit>(form, u"RzDBButtonEdit3")->buttonClicked();
    }

    // Not owned: the unique_ptr goes to the factory's caller. It stays null until a reader has
    // been made.
    kv::SimulatedFingerprintReader* reader = nullptr;
    void useSimulatedReader()
    {
        kv::setFingerprintReaderFactory([this](QObject* parent) {
            auto r = std::make_unique<kv::SimulatedFingerprintReader>(parent);
            reader = r.get();
            return r;
        });
    }
};

QImage print()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

TEST_F(FingerPrint, EnrolsWithTheReaderAndStoresTheTemplate)
{
    useSimulatedReader();
    optest::Session s;
    kv::Form* form = nullptr;
    enrol(s, form, [&](QWidget* dialog) {
        // A failed ASSERT leaves only this lambda, so the checks after enrol still run.
        ASSERT_NE(reader, nullptr);
        EXPECT_TRUE(reader->enrolling()); // the caller began the enrolment
        EXPECT_FALSE(kv::widgetByName<QLabel>(dialog, u"lblReader")->isVisible());
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("还未采集到指纹信息"));
        kv::clickButton(dialog, u"RzBitBtn4");

        EXPECT_TRUE(reader->touch(print()));
        EXPECT_FALSE(kv::widgetByName<QLabel>(dialog, u"img1")->pixmap().isNull());
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("指纹信息采集成功"));
        EXPECT_TRUE(reader->finishEnroll("first"));
        EXPECT_FALSE(reader->touch(print())); // no more images until the next enrolment

        // Stopping discards the template; a new enrolment takes the next one.
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("确认停止指纹信息采集？"));
        kv::clickButton(dialog, u"RzBitBtn2");
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("还未采集到指纹信息"));
        kv::clickButton(dialog, u"RzBitBtn4");
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("确认重新指纹信息采集？"));
        kv::clickButton(dialog, u"RzBitBtn1");
        EXPECT_TRUE(reader->enrolling());
        s.client.dialogs().answer(kv::mrOk, QStringLiteral("指纹信息采集成功"));
        reader->finishEnroll("second");
        kv::clickButton(dialog, u"RzBitBtn4");
    });
    // The reader delivers raw bytes and the field holds their Base64 form. The template "first"
    // was discarded by RzBitBtn2, so "second" is the one expected.
    const QString stored = QString::fromLatin1(QByteArray("second").toBase64());
    EXPECT_EQ(optest::dataSetOf(form, "DBGridEh1").fieldByName(u"FingerPrintCode").asString(), stored);
    // Until this click the template is only in the row being edited, not in the database.
    optest::click(form, "btnSave");
    EXPECT_EQ(s.value(QStringLiteral("SELECT FingerPrintCode FROM UserList WHERE ULDM='ADMIN'")), stored);
}

TEST_F(FingerPrint, WithoutAReaderTheDialogSaysSoAndKeepsTheOldTemplate)
{
    optest::Session s;
    s.exec(QStringLiteral("UPDATE UserList SET FingerPrintCode='OLD' WHERE ULDM='ADMIN'"));
    kv::Form* form = nullptr;
    enrol(s, form, [&](QWidget* dialog) {
        auto* note = kv::widgetByName<QLabel>(dialog, u"lblReader");
        EXPECT_TRUE(note->isVisible());
        EXPECT_EQ(note->text(), kv::noFingerprintReaderText());
        s.client.dialogs().answer(kv::mrYes, QStringLiteral("确认重新指纹信息采集？"));
        kv::clickButton(dialog, u"RzBitBtn1"); // nothing happens
        // RzBitBtn3 ends the dialog without a new template, and the row must still hold OLD.
        kv::clickButton(dialog, u"RzBitBtn3");
    });
    EXPECT_EQ(optest::dataSetOf(form, "DBGridEh1").fieldByName(u"FingerPrintCode").asString(), QStringLiteral("OLD"));
}

} // namespace
