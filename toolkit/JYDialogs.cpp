/*
 * Shows message boxes by translating dialog types and button sets into their kv counterparts and
 * GBK text into QString. ShowMessageBox is a shortcut into JY_MessageBox, which does the work and
 * returns the result of kv::messageBox.
 */
#include "kv/jytools/JYDialogs.h"

#include "kv/jytools/JYTypes.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Encoding.h"

namespace JYDialogs {
namespace {

kv::MessageKind kindOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return kv::MessageKind::Warning;
    case mtError: return kv::MessageKind::Error;
    case mtInformation: return kv::MessageKind::Information;
    case mtConfirmation: return kv::MessageKind::Confirmation;
    // Custom dialogs leave the switch and end up as Plain, as would any value without a case.
    case mtCustom: break;
    }
    return kv::MessageKind::Plain;
}

kv::MessageButtons buttonsOf(const TMsgDlgButtons& buttons)
{
    struct Set {
        TMsgDlgButtons buttons;
        kv::MessageButtons kind;
    };
    // A set must match an entry exactly; mbYes with mbCancel, for instance, finds none and raises.
    static const Set sets[] = {
        {{mbOK}, kv::MessageButtons::Ok},
        {{mbOK, mbCancel}, kv::MessageButtons::OkCancel},
        {{mbYes, mbNo}, kv::MessageButtons::YesNo},
        {{mbYes, mbNo, mbCancel}, kv::MessageButtons::YesNoCancel},
        {{mbRetry, mbCancel}, kv::MessageButtons::RetryCancel},
        {{mbAbort, mbRetry, mbIgnore}, kv::MessageButtons::AbortRetryIgnore},
        {{mbYes}, kv::MessageButtons::Yes},
    };
    for (const Set& set : sets)
        if (set.buttons == buttons)
            return set.kind;
    jyTools::raise("Buttons not supported");
}

} // namespace

int JY_MessageBox(const std::string& message, TMsgDlgType type, const TMsgDlgButtons& buttons,
                  const std::string& caption)
{
    // Resolved first, so an unsupported button set raises before any box appears.
    const kv::MessageButtons kind = buttonsOf(buttons);
    QString title = kv::fromGbk(QByteArrayView(caption.data(), caption.size()));
    // An empty caption is replaced by the standard one for the kind, but custom boxes keep it
    // empty.
    if (title.isEmpty() && type != mtCustom)
        title = kv::messageKindCaption(kindOf(type));
    return kv::messageBox(kv::fromGbk(QByteArrayView(message.data(), message.size())), title, kind, kindOf(type));
}

int ShowMessageBox(const std::string& message, const std::string& caption)
{
    return JY_MessageBox(message, mtCustom, {mbOK}, caption);
}

} // namespace JYDialogs
