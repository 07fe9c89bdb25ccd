// The shop allocation window on the demo company as its operator meets it.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"

namespace {

using namespace kvtest::FormSteps;

std::unique_ptr<kvtest::ClientSession> startSession()
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    session->loadModule(QStringLiteral("AllocationModule"));
    return session;
}

} // namespace

TEST(Allocate, Opens)
{
    auto session = startSession();
    kv::Form* form = session->openForm(QStringLiteral("TAllocate"));
    ASSERT_NE(form, nullptr);
}
