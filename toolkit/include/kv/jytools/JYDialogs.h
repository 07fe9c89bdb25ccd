#pragma once

#include <set>
#include <string>

// The standard message dialog with a caption of the caller's choice, through the rtl message boxes
// (kv/rtl/Dialogs.h), so tests answer it through the dialog seam.
namespace JYDialogs {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;

// Answers the modal result of the button pressed. An empty caption keeps the type's own caption
// (the application title for mtCustom). The buttons are one of the message boxes' sets: OK;
// OK, Cancel; Yes, No; Yes, No, Cancel; Retry, Cancel; Abort, Retry, Ignore; Yes. Another set
// raises "Buttons not supported".
int JY_MessageBox(const std::string& message, TMsgDlgType type, const TMsgDlgButtons& buttons,
                  const std::string& caption);
// The custom type with the single OK button.
int ShowMessageBox(const std::string& message, const std::string& caption);

} // namespace JYDialogs
