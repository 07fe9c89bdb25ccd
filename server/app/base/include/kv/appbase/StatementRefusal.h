#pragma once

#include "kv/rtlcore/Exceptions.h"

namespace appbase {

// Thrown by a procedure that declines what it was asked: the text's transaction rolls back and
// UpDateTableSTR answers false instead of failing.
class StatementRefused : public kv::Exception {
public:
    using kv::Exception::Exception;
    ~StatementRefused() override;
};

} // namespace appbase
