#pragma once

namespace kv {

// A form's modal result and a message box's answer: the system's values (equal to the Windows
// message-box answers IDOK, IDCANCEL, ... for the first eight). Forms may use other numbers too.
using ModalResult = int;

inline constexpr ModalResult mrNone = 0;
inline constexpr ModalResult mrOk = 1;
inline constexpr ModalResult mrCancel = 2;
inline constexpr ModalResult mrAbort = 3;
inline constexpr ModalResult mrRetry = 4;
inline constexpr ModalResult mrIgnore = 5;
inline constexpr ModalResult mrYes = 6;
inline constexpr ModalResult mrNo = 7;
inline constexpr ModalResult mrClose = 8;
inline constexpr ModalResult mrHelp = 9;
inline constexpr ModalResult mrTryAgain = 10;
inline constexpr ModalResult mrContinue = 11;
inline constexpr ModalResult mrAll = 12;
inline constexpr ModalResult mrNoToAll = 13;
inline constexpr ModalResult mrYesToAll = 14;

const char* modalResultName(ModalResult result); // "mrOk"; "" for other numbers

} // namespace kv
