#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "kv/framework/PickerUnit.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"

class QTreeWidgetItem;

namespace pickertest {

// A client session of the demo company with the server's call log, as ADMIN or as the shop
// operator U001 (warehouse CK02 only).
std::unique_ptr<kvtest::ClientSession> session(bool shopOperator = false, const QStringList& fixtureSql = {});

// The SQL texts of the queries (GetDataFromSrvRdt) the server logged so far, in order.
QStringList queries(const kvtest::TestServer& server);

// Runs drive once the showing has ended (the show's own query, whose wait window lets events run, is
// done); until then it looks again on the next turn of the event loop.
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

QTreeWidgetItem* node(TPickerForm& picker, const QString& caption);
// A press on a node's check mark: the check flips, then the tree filter runs.
void pressNode(TPickerForm& picker, const QString& caption);
// A double click on a row of the list.
void doubleClickRow(TPickerForm& picker, int row);
// A field of the list's visible rows.
QStringList column(TPickerForm& picker, const QString& field);
// Types text into the search box key by key.
void typeSearch(TPickerForm& picker, const QString& text);

} // namespace pickertest
