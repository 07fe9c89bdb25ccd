#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "kv/framework/PickerUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/Print.h"

namespace pickertest {

// A client session of the demo company with the server's call log and the picker rows (customers
// B01 and B02, supplier G09) besides fixtureSql, as the operator given (U001: warehouse CK02 only).
std::unique_ptr<kvtest::ClientSession> session(const QString& operatorCode = QStringLiteral("ADMIN"),
                                               const QStringList& fixtureSql = {});

// The SQL texts the client sent for record sets (GetDataFromSrvRdt) so far, in order, without the
// login's operator checks.
QStringList sentSql(kvtest::ClientSession& session);

// Runs drive once the showing has ended (the show's own query, whose wait window lets events run, is
// done); until then it looks again on a later turn of the event loop.
void whenShown(kv::Form& form, const std::function<void()>& drive);
QMetaObject::Connection trackShowing(kv::Form& form); // what whenShown asks

// The picker shown modally with drive run on it once it shows; answers the modal result.
template <typename Picker>
kv::ModalResult run(kvtest::ClientSession& session, Picker& picker, const std::function<void(Picker&)>& drive)
{
    session.dialogs().onModal(picker.objectName(),
                              [&picker, drive](QWidget*) { whenShown(picker, [&picker, drive] { drive(picker); }); });
    const QMetaObject::Connection shown = trackShowing(picker);
    const kv::ModalResult result = picker.showModal();
    QObject::disconnect(shown);
    return result;
}

// A multiple choice: the picker shown in mode, drive run on it, then "确定"; expects it closed with
// OK, condition and caption as its results and the mode cleared.
template <typename Picker>
void expectMultipleChoice(kvtest::ClientSession& session, Picker& picker, const QString& mode,
                          const std::function<void(Picker&)>& drive, const QString& condition, const QString& caption)
{
    picker.SelectMode = mode;
    const kv::ModalResult result = run<Picker>(session, picker, [&drive](Picker& p) {
        drive(p);
        kv::clickButton(&p, u"RzBitBtn2");
    });
    EXPECT_EQ(result, kv::mrOk);
    EXPECT_EQ(picker.ResultCondition, condition);
    EXPECT_EQ(picker.ResultCaption, caption);
    EXPECT_TRUE(picker.SelectMode.isEmpty()) << "closing clears it";
}

// Clicks the check mark of the tree node captioned so (its parents expanded first): the check
// flips, then the tree filter runs.
void pressCheckMark(TPickerForm& picker, const QString& caption);
// Double-clicks a row of the list (on its second column).
void doubleClickRow(TPickerForm& picker, int row);
// Clicks the tick box of a row of the list once; double-clicks it as the window system delivers a
// double click (press, release, press, double click, release).
void clickTickBox(TPickerForm& picker, int row);
void doubleClickTickBox(TPickerForm& picker, int row);
// The texts a grid shows in a field's column, top to bottom.
QStringList column(const kv::DataGrid* grid, const QString& field);
// A field of every row of the list (Temp), shown in the grid or not.
QStringList listValues(TPickerForm& picker, const QString& field);
// Types text into the search box key by key (the box drops what it refuses).
void typeSearch(TPickerForm& picker, const QString& text);
// Pastes text into the search box (its apostrophes stay) and clicks "查询".
void searchFor(TPickerForm& picker, const QString& text);

} // namespace pickertest
