/*
 * Checks the dialog script itself: that scripted boxes, modals and file dialogs get their answers
 * and are recorded, and that anything unscripted, mismatched, left open or unused is reported as a
 * failure. The calls go through the ordinary dialog functions, which pass them to the script that
 * is alive at the time. The failure paths sit in free functions whose script is created and
 * destroyed inside the failure-catching macro, so reports made by the script's destructor are
 * caught too. One test takes the handler away and runs a real message box.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "kv/rtl/Application.h"
#include "kv/rtl/DialogSeam.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtltest/DialogScript.h"

#include "TestForms.h"

namespace {

TEST(RtlDialogScript, ScriptedYesAnswersTheConfirmation)
{
    kv::DialogScript script;
    // The text is checked by containment: the scripted fragment 是否继续 occurs inside the longer
    // question shown below.
    script.answer(kv::mrYes, QStringLiteral(u"是否继续"));
    EXPECT_TRUE(kv::confirm(QStringLiteral(u"正在退出系统，请确认是否继续？")));
    ASSERT_EQ(script.shown().size(), 1);
    const kv::ShownDialog& box = script.shown()[0];
    EXPECT_EQ(box.kind, kv::DialogKind::Message);
    EXPECT_EQ(box.messageKind, kv::MessageKind::Confirmation);
    EXPECT_EQ(box.text, QStringLiteral(u"正在退出系统，请确认是否继续？"));
    EXPECT_EQ(box.answer, kv::mrYes);
    EXPECT_TRUE(box.expected);
}

TEST(RtlDialogScript, RecordsEveryTextWithItsKind)
{
    kv::DialogScript script;
    // The answers are used up in order, one for each box. The fourth is mrNo, so the messageBox
    // call below can prove that it received its own answer and not a neighbour's.
    script.answer(kv::mrOk).answer(kv::mrOk).answer(kv::mrOk).answer(kv::mrNo).answer(kv::mrOk);
    kv::application().setTitle(QStringLiteral("BRISVEL DRP"));
    kv::showWarning(QStringLiteral(u"尚未开始营业！"));
    kv::showError(QStringLiteral(u"用户验证过程异常！"));
    kv::showMessage(QStringLiteral(u"密钥错误，打开月结方式窗口失败！！！"));
    EXPECT_EQ(kv::messageBox(QStringLiteral("?"), QStringLiteral(u"提示"), kv::MessageButtons::YesNoCancel,
                             kv::MessageKind::Confirmation),
              kv::mrNo);
    kv::messageDlg(QStringLiteral("info"), kv::MessageKind::Information);
    EXPECT_EQ(script.texts(), (QStringList{QStringLiteral(u"尚未开始营业！"), QStringLiteral(u"用户验证过程异常！"),
                                           QStringLiteral(u"密钥错误，打开月结方式窗口失败！！！"), QStringLiteral("?"),
                                           QStringLiteral("info")}));
    const auto& s = script.shown();
    EXPECT_EQ(s[0].messageKind, kv::MessageKind::Warning);
    // A box called without a caption takes the application title. One that passes a caption keeps
    // it, as s[3] does, and messageDlg with the Information kind supplies its own, as s[4] shows.
    EXPECT_EQ(s[0].caption, QStringLiteral("BRISVEL DRP"));
    EXPECT_EQ(s[1].messageKind, kv::MessageKind::Error);
    EXPECT_EQ(s[2].messageKind, kv::MessageKind::Plain);
    EXPECT_EQ(s[3].caption, QStringLiteral(u"提示"));
    EXPECT_EQ(s[4].caption, QStringLiteral(u"信息"));
}

TEST(RtlDialogScript, ScriptedModalSetsFieldsAndClicksTheFormsButtons)
{
    kv::DialogScript script;
    // Component names are matched without regard to letter case: "edit1" finds Edit1 and "BTNOK"
    // finds btnOk. The drive function runs once the form shows, hence the visibility check inside
    // it.
    script.onModal(QStringLiteral("TRtlPassDialog"), [](QWidget* dlg) {
        EXPECT_TRUE(dlg->isVisible());
        kv::setEditText(dlg, u"edit1", QStringLiteral(" rkw708142 "));
        kv::clickButton(dlg, u"BTNOK");
    });
    TRtlPassDialog dlg;
    ASSERT_EQ(dlg.showModal(), kv::mrOk);
    // The blanks and the lower case reach the edit as typed, and the test normalises them: "
    // rkw708142 " becomes "RKW708142".
    EXPECT_EQ(dlg.Edit1->text().trimmed().toUpper(), QStringLiteral("RKW708142"));
    ASSERT_EQ(script.shown().size(), 1);
    EXPECT_EQ(script.shown()[0].kind, kv::DialogKind::Modal);
    EXPECT_EQ(script.shown()[0].className, QStringLiteral("TRtlPassDialog"));
    EXPECT_EQ(script.shown()[0].caption, QStringLiteral(u"月结密钥"));
    EXPECT_EQ(script.shown()[0].answer, kv::mrOk);
}

TEST(RtlDialogScript, ModalAnsweredWithoutShowing)
{
    kv::DialogScript script;
    // Names the form by objectName, without the leading T of its class. No drive function is
    // involved, since the form is never shown.
    script.answerModal(QStringLiteral("RtlPassDialog"), kv::mrCancel);
    TRtlPassDialog dlg;
    EXPECT_EQ(dlg.showModal(), kv::mrCancel);
}

TEST(RtlDialogScript, BoxesInsideAModalAreScriptedToo)
{
    kv::DialogScript script;
    // The warning comes up while the modal is being driven, so its answer has to be in the script
    // before showModal is called. Entries for modals and for boxes are matched separately, so the
    // order in which the two are scripted does not matter.
    script.onModal(QStringLiteral("TRtlPassDialog"), [](QWidget* dlg) {
        kv::showWarning(QStringLiteral(u"两次密码输入不一致！"));
        kv::clickButton(dlg, u"btnCancel");
    });
    script.answer(kv::mrOk, QStringLiteral(u"两次密码输入不一致！"));
    TRtlPassDialog dlg;
    EXPECT_EQ(dlg.showModal(), kv::mrCancel);
    EXPECT_EQ(script.lastText(), QStringLiteral(u"两次密码输入不一致！"));
}

TEST(RtlDialogScript, FileDialogsAndOtherModalDialogs)
{
    kv::DialogScript script;
    // One queue serves both save and open dialogs, in order. The first call gets the path; the
    // second gets the empty string, which stands for a cancelled dialog.
    script.answerFile(QStringLiteral("/tmp/out.xls")).answerFile(QString());
    EXPECT_EQ(kv::saveFileDialog(QStringLiteral(u"导出"), {}, QStringLiteral("Excel (*.xls)")),
              QStringLiteral("/tmp/out.xls"));
    EXPECT_EQ(kv::openFileDialog(QStringLiteral(u"导入")), QString());

    QDialog preview;
    // The script can find this dialog only by objectName, because its class is plain QDialog, as
    // the recorded className at the end confirms.
    preview.setObjectName(QStringLiteral("ppPrintPreview"));
    preview.setWindowTitle(QStringLiteral(u"打印预览"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &preview);
    // QDialogButtonBox creates the button itself, so the name that clickButton looks for has to be
    // given afterwards.
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    // Close has the reject role, so a click emits rejected, which ends the dialog and gives
    // mrCancel.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &preview, &QDialog::reject);
    (new QVBoxLayout(&preview))->addWidget(buttons);
    script.onModal(QStringLiteral("ppPrintPreview"), [](QWidget* w) { kv::clickButton(w, u"btnClose"); });
    EXPECT_EQ(kv::execDialog(preview, kv::DialogKind::PrintPreview), kv::mrCancel);
    ASSERT_EQ(script.shown().size(), 3);
    EXPECT_EQ(script.shown()[0].kind, kv::DialogKind::SaveFile);
    EXPECT_EQ(script.shown()[1].kind, kv::DialogKind::OpenFile);
    EXPECT_EQ(script.shown()[2].kind, kv::DialogKind::PrintPreview);
    EXPECT_EQ(script.shown()[2].className, QStringLiteral("QDialog"));
}

// The failure paths, checked without failing this suite: each statement runs in a reporter of
// its own (EXPECT_NONFATAL_FAILURE), which takes no local variables, hence the functions.

void showUnexpectedBox()
{
    // The script is empty, so the box is unexpected and falls back to No, the refusing button of a
    // Yes/No box. The comparison here has to hold, because the surrounding macro accepts exactly
    // one failure.
    kv::DialogScript script;
    EXPECT_EQ(kv::messageBox(QStringLiteral(u"帐套配置错误，请重新配置！"), QStringLiteral(u"提示"),
                             kv::MessageButtons::YesNo, kv::MessageKind::Warning),
              kv::mrNo);
}

TEST(RtlDialogScript, UnexpectedBoxFailsTheTestWithItsText)
{
    // The macro looks for this as part of the failure message, so the kind, caption and text must
    // appear in this order and wording.
    EXPECT_NONFATAL_FAILURE(showUnexpectedBox(), "unexpected message box [Warning] caption \"提示\" text "
                                                 "\"帐套配置错误，请重新配置！\"");
}

TEST(RtlDialogScript, UnexpectedBoxUnderTheStrictDefaultScriptFails)
{
    // No script of the test's own: the one kvrtltest_main puts around every test answers.
    EXPECT_NONFATAL_FAILURE(kv::showError(QStringLiteral("boom")), "unexpected message box [Error]");
}

// An unexpected modal is answered mrCancel without being shown. Both checks must hold so that the
// script's own report stays the only failure.
void showUnexpectedModal()
{
    kv::DialogScript script;
    TRtlPassDialog dlg;
    EXPECT_EQ(dlg.showModal(), kv::mrCancel);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(RtlDialogScript, UnexpectedModalFailsWithItsClassAndCaption)
{
    EXPECT_NONFATAL_FAILURE(showUnexpectedModal(),
                            "unexpected modal of class TRtlPassDialog (name \"RtlPassDialog\") caption \"月结密钥\"");
}

void wrongText()
{
    // The scripted text and the shown one differ, which gives one failure. The entry must count as
    // used all the same: a second report from the destructor would break the macro's rule of a
    // single failure.
    kv::DialogScript script;
    script.answer(kv::mrOk, QStringLiteral("expected"));
    kv::showInformation(QStringLiteral("other"));
}

TEST(RtlDialogScript, BoxWithAnotherTextFails)
{
    EXPECT_NONFATAL_FAILURE(wrongText(), "where the script expected a text with \"expected\"");
}

void modalLeftOpen()
{
    kv::DialogScript script;
    // Shortens the wait from 10 seconds to 200 ms, which the report prints as 0.2 s.
    script.setModalTimeout(200);
    script.onModal(QStringLiteral("TRtlPassDialog"), [](QWidget*) {}); // clicks nothing
    TRtlPassDialog dlg;
    // After the timeout the script ends the modal itself with mrCancel; otherwise showModal would
    // never return.
    EXPECT_EQ(dlg.showModal(), kv::mrCancel);
}

TEST(RtlDialogScript, ModalStillOpenAfterTheTimeoutFails)
{
    EXPECT_NONFATAL_FAILURE(modalLeftOpen(),
                            "TRtlPassDialog (name \"RtlPassDialog\") caption \"月结密钥\" still open after 0.2 s");
}

void unusedAnswer()
{
    // Nothing shows a box, so the failure is raised when the script is destroyed at the end of
    // this function, still inside the macro's statement.
    kv::DialogScript script;
    script.answer(kv::mrYes, QStringLiteral(u"确认删除"));
}

TEST(RtlDialogScript, ScriptedAnswerNothingUsedFails)
{
    EXPECT_NONFATAL_FAILURE(unusedAnswer(), "no message box came for the scripted answer mrYes");
}

TEST(RtlDialogScript, FailureReporterCanBeReplaced)
{
    // Declared outside the inner block because the reporter holds a reference to it and may still
    // be called from the script's destructor. Closing the block before the checks makes the count
    // final.
    QStringList failures;
    {
        kv::DialogScript script;
        script.setFailureReporter([&](const QString& text) { failures << text; });
        kv::showWarning(QStringLiteral("x"));
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("text \"x\"")));
}

TEST(RtlDialogScript, AllowedMessagesAreRecordedNotFailed)
{
    kv::DialogScript script;
    script.allowMessages();
    // allowMessages() was given no answer, so the box's first button is used: Yes for YesNo.
    EXPECT_EQ(kv::messageBox(QStringLiteral("a"), {}, kv::MessageButtons::YesNo), kv::mrYes);
    kv::showMessage(QStringLiteral("b"));
    EXPECT_EQ(script.texts(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

// The button Enter answers: the one asked for when the box has it, else the first; the script
// records it and an allowed box answers it.
TEST(RtlDialogScript, DefaultButtonIsRecordedAndAnswersAllowedBoxes)
{
    kv::DialogScript script;
    script.allowMessages();
    EXPECT_EQ(kv::messageDlg(QStringLiteral("a"), kv::MessageKind::Warning, kv::MessageButtons::YesNo, kv::mrNo),
              kv::mrNo);
    EXPECT_EQ(kv::messageBox(QStringLiteral("b"), {}, kv::MessageButtons::YesNo), kv::mrYes);
    // mrNo is asked for, but an OkCancel box has no such button, so the default falls back to the
    // first one, mrOk.
    EXPECT_EQ(kv::messageBox(QStringLiteral("c"), {}, kv::MessageButtons::OkCancel, kv::MessageKind::Plain, kv::mrNo),
              kv::mrOk);
    const auto& s = script.shown();
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].defaultButton, kv::mrNo);
    EXPECT_EQ(s[1].defaultButton, kv::mrYes);
    EXPECT_EQ(s[2].defaultButton, kv::mrOk);
}

// Without a handler the real box runs: Enter answers its default button.
TEST(RtlDialogScript, EnterOnARealBoxAnswersItsDefaultButton)
{
    // Takes the current handler out so that the real box appears. It is kept and put back at the
    // end, since later tests rely on it.
    kv::DialogHandler* previous = kv::setDialogHandler(nullptr);
    // Both buttons are tried, so a box that always answered its first button would fail in the
    // mrNo round.
    for (kv::ModalResult wanted : {kv::mrNo, kv::mrYes}) {
        // Queued before the call because messageBox blocks. The timer fires inside the box's own
        // event loop, when the box is the active modal widget.
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack.
            QCoreApplication::sendEvent(box, &enter);
        });
        EXPECT_EQ(kv::messageBox(QStringLiteral("?"), {}, kv::MessageButtons::YesNo, kv::MessageKind::Warning, wanted),
                  wanted);
    }
    kv::setDialogHandler(previous);
}

} // namespace
