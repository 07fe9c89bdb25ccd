/*
 * Creates pickers while one of their cached tables is missing from disk, and checks that the error
 * log names the failed load and that the creation ends early. Each case starts its own session,
 * deletes one file and only then builds the picker, since the tables are read during creation.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/RouteSelUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/Print.h"

#include "PickerFixture.h"

namespace {

// The error log's text, GBK on disk.
QString errorLog()
{
    QFile file(errorLogFileName());
    // A log that cannot be opened reads as empty, so the search for the expected text fails.
    return file.open(QIODevice::ReadOnly) ? kv::fromGbk(file.readAll()) : QString();
}

TEST(PickerCacheFailure, AMissingCacheFileIsLoggedAndStopsTheCreation)
{
    struct Case {
        const char* file;
        const char* logged;
        std::function<std::unique_ptr<TPickerForm>()> create;
    };
    const Case cases[] = {
        {"SpProperty3.dat", "商品属性3内存表", [] { return std::make_unique<TProductSel>(); }},
        {"Information.dat", "Information内存表加载", [] { return std::make_unique<TProductSel>(); }},
        {"Area.dat", "区域内存表", [] { return std::make_unique<TRouteSel>(); }},
        {"StorageClass.dat", "StorageClass内存表", [] { return std::make_unique<TStorageSel>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto session = pickertest::session();
        const QString path = kv::programFile(QStringLiteral("CacheData\\") + QString::fromLatin1(c.file));
        // Without this check a wrong path would leave the cache whole and the case would test
        // nothing.
        ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
        std::unique_ptr<TPickerForm> picker = c.create();
        EXPECT_TRUE(errorLog().contains(QString::fromUtf8(c.logged)));
        EXPECT_FALSE(picker->AllowMulti); // the rest of the creation was skipped
    }
}

} // namespace
