#pragma once

#include <QString>

namespace kv {
class DialogScript;
class Form;
} // namespace kv

namespace kvtest {

class TestServer;

// Types the code into the form's barcode box edttm and presses Enter. When the scan is to show the
// scanning message box (class TDialog), the box is answered with its OK and its text returned.
QString scanBarcode(kv::DialogScript& dialogs, kv::Form* form, const QString& code, bool shows = false);

// The last barcode check the client sent ("EXEC st_SPBarCodeCheck ..."); empty when none was.
QString lastBarcodeCheck(const TestServer& server);

} // namespace kvtest
