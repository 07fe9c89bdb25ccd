/*
 * Enters a barcode in a form as typed text followed by Return, and finds the check query in the
 * server's log.
 */
#include "kv/testsupport/BarcodeScan.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"

namespace kvtest {

QString scanBarcode(kv::DialogScript& dialogs, kv::Form* form, const QString& code, bool shows)
{
    QString shown;
    // The answer is registered before the key press, because a modal dialog runs while the key is
    // still being handled. With shows false the result is empty.
    if (shows)
        dialogs.onModal(QStringLiteral("TDialog"), [&shown](QWidget* dlg) {
            // Read before the click that may close the dialog.
            shown = kv::widgetByName<QLabel>(dlg, u"Label1")->text();
            kv::clickButton(dlg, u"RzBitBtn1");
        });
    auto* edit = kv::widgetByName<QLineEdit>(form, u"edttm");
    edit->setText(code);
    QTest::keyClick(edit, Qt::Key_Return);
    return shown;
}

QString lastBarcodeCheck(const TestServer& server)
{
    return lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), QStringLiteral("EXEC st_SPBarCodeCheck"));
}

} // namespace kvtest
