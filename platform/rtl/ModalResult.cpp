/*
 * Turns a modal result number into its constant's name through a table lookup.
 */
#include "kv/rtl/ModalResult.h"

namespace kv {

const char* modalResultName(ModalResult result)
{
    // The position is the value: 6 gives "mrYes", 15 is past the end and gives "".
    static const char* const names[] = {"mrNone",     "mrOk",       "mrCancel", "mrAbort",   "mrRetry",
                                        "mrIgnore",   "mrYes",      "mrNo",     "mrClose",   "mrHelp",
                                        "mrTryAgain", "mrContinue", "mrAll",    "mrNoToAll", "mrYesToAll"};
    if (result >= 0 && result < int(sizeof(names) / sizeof(names[0])))
        return names[result];
    return "";
}

} // namespace kv
