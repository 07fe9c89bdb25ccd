/*
 * Exercises the class registry through a static registration made at start-up, direct calls at run
 * time, and two module libraries whose static initialisers ask for the same name. The registry is
 * shared by the whole process, so tests take out the names they add, while the form registered at
 * start-up stays for the tests that look it up. Warnings are gathered by a temporary Qt message
 * handler into one list of this file.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"

namespace {

class TRtlRegistryForm : public QObject {
    Q_OBJECT
public:
    // The object name is the mark by which a test sees that the factory ran this constructor.
    TRtlRegistryForm() { setObjectName(QStringLiteral("RtlRegistryForm")); }
};

// Has a meta-object of its own, so registering it under the form's name counts as a different
// class.
class TRtlImpostor : public QObject {
    Q_OBJECT
};

} // namespace

// Stands outside the unnamed namespace because the macro opens its own. It pastes the class name
// into a variable name, so the name must be given without a namespace prefix.
KV_REGISTER_CLASS(TRtlRegistryForm)

namespace {

QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Other messages are dropped while this handler is installed; the category test keeps
    // unrelated Qt warnings out of the counts.
    if (type == QtWarningMsg && QLatin1String(context.category) == QLatin1String("kv.rtl.classes"))
        g_warnings << message;
}

// Empties the list before installing the handler and puts the previous handler back on scope exit,
// also when an ASSERT leaves the test early.
struct WarningCollector {
    WarningCollector() { g_warnings.clear(), previous = qInstallMessageHandler(collectWarnings); }
    ~WarningCollector() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

TEST(RtlCoreClassRegistry, StaticRegistrationIsFoundWithoutRegardToCase)
{
    kv::ClassInfo info = kv::findClass(QStringLiteral("trtlregistryFORM"));
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(info.name, QStringLiteral("TRtlRegistryForm"));
    EXPECT_EQ(info.className(), QStringLiteral("TRtlRegistryForm"));
    // The registry hands over an instance without an owner, so the test has to delete it.
    std::unique_ptr<QObject> instance(info.create());
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->objectName(), QStringLiteral("RtlRegistryForm"));
    EXPECT_NE(qobject_cast<TRtlRegistryForm*>(instance.get()), nullptr);
}

TEST(RtlCoreClassRegistry, RegistersByTemplateAndByFactory)
{
    EXPECT_TRUE(kv::registerClass<TRtlImpostor>());
    EXPECT_EQ(kv::findClass(QStringLiteral("trtlimpostor")).className(), QStringLiteral("TRtlImpostor"));
    kv::unregisterClass(QStringLiteral("TRtlImpostor"));
    EXPECT_TRUE(kv::findClass(QStringLiteral("TRtlImpostor")).isNull());

    EXPECT_TRUE(kv::registerClass(QStringLiteral("TByFactory"), &kv::createInstance<TRtlImpostor>));
    EXPECT_TRUE(kv::registerClass(QStringLiteral("TByFactory"), &kv::createInstance<TRtlImpostor>));
    // With no meta-object given, className() answers the registered name, although the factory
    // makes a TRtlImpostor.
    EXPECT_EQ(kv::findClass(QStringLiteral("TByFactory")).className(), QStringLiteral("TByFactory"));
    kv::unregisterClass(QStringLiteral("TByFactory"));
}

TEST(RtlCoreClassRegistry, UnknownNameGivesClassNotFound)
{
    EXPECT_TRUE(kv::findClass(QStringLiteral("TNoSuchForm")).isNull());
    try {
        kv::getClass(QStringLiteral("TNoSuchForm"));
        FAIL() << "no error";
    } catch (const kv::EClassNotFound& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Class TNoSuchForm not found"));
    }
}

TEST(RtlCoreClassRegistry, SameClassAgainIsAcceptedDifferentClassIsRefused)
{
    WarningCollector warnings;
    EXPECT_TRUE(kv::registerClass(QStringLiteral("TRtlRegistryForm"), &TRtlRegistryForm::staticMetaObject,
                                  &kv::createInstance<TRtlRegistryForm>));
    EXPECT_TRUE(g_warnings.isEmpty());
    // The capitals show that a clash is found without regard to letter case; the first
    // registration must survive it.
    EXPECT_FALSE(kv::registerClass(QStringLiteral("TRTLREGISTRYFORM"), &TRtlImpostor::staticMetaObject,
                                   &kv::createInstance<TRtlImpostor>));
    EXPECT_EQ(kv::findClass(QStringLiteral("TRtlRegistryForm")).className(), QStringLiteral("TRtlRegistryForm"));
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("TRtlRegistryForm")));
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("TRtlImpostor")));
}

TEST(RtlCoreClassRegistry, LibraryWithAClashingRegistrationIsRefusedWithBothNamesLogged)
{
    // A library stays resident after dlclose (C++ libraries often do), and its registrations run
    // only when it is first loaded: this test runs once per process.
    if (dlopen(KV_CLASH_MODULE_A, RTLD_NOW | RTLD_NOLOAD) || dlopen(KV_CLASH_MODULE_B, RTLD_NOW | RTLD_NOLOAD))
        GTEST_SKIP() << "the test modules are loaded already";
    // A is loaded first and so holds the name; B's registration of it is then the refused one.
    void* a = dlopen(KV_CLASH_MODULE_A, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(a, nullptr) << dlerror();
    EXPECT_TRUE(kv::checkLibraryRegistrations(QStringLiteral(KV_CLASH_MODULE_A)));
    ASSERT_FALSE(kv::findClass(QStringLiteral("TRtlClashForm")).isNull());

    void* b = dlopen(KV_CLASH_MODULE_B, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(b, nullptr) << dlerror();
    EXPECT_FALSE(kv::findClass(QStringLiteral("TRtlCleanForm")).isNull());

    // Installed only after B is loaded, so a warning logged during dlopen is not in the count
    // checked below.
    WarningCollector warnings;
    EXPECT_FALSE(kv::checkLibraryRegistrations(QStringLiteral(KV_CLASH_MODULE_B)));
    QList<kv::ClassClash> clashes = kv::registrationClashes(QStringLiteral(KV_CLASH_MODULE_B));
    ASSERT_EQ(clashes.size(), 1);
    // The clash keeps the spelling B asked for, not the one A registered.
    EXPECT_EQ(clashes[0].name, QStringLiteral("trtlclashform"));
    EXPECT_EQ(clashes[0].registered.className(), QStringLiteral("TRtlClashForm"));
    EXPECT_TRUE(clashes[0].registered.library.endsWith(QStringLiteral("RtlClashModuleA.so")));
    EXPECT_EQ(clashes[0].refusedClass, QStringLiteral("TRtlOtherClashForm"));
    EXPECT_TRUE(clashes[0].refusedLibrary.endsWith(QStringLiteral("RtlClashModuleB.so")));
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("TRtlClashForm")));
    EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("TRtlOtherClashForm")));

    // The loader refuses the library: its registrations go, module A's stay.
    kv::unregisterLibraryClasses(QStringLiteral(KV_CLASH_MODULE_B));
    // Closed only after its registrations are gone: they hold pointers to a factory and a
    // meta-object inside the library, which would dangle if dlclose unmapped it.
    dlclose(b);
    EXPECT_TRUE(kv::findClass(QStringLiteral("TRtlCleanForm")).isNull());
    EXPECT_EQ(kv::findClass(QStringLiteral("TRtlClashForm")).className(), QStringLiteral("TRtlClashForm"));
    EXPECT_TRUE(kv::registrationClashes(QStringLiteral(KV_CLASH_MODULE_B)).isEmpty());

    // A library that stays resident (dlclose of a C++ library may keep it) is cleared the same way.
    kv::unregisterLibraryClasses(QStringLiteral(KV_CLASH_MODULE_A));
    dlclose(a);
    EXPECT_TRUE(kv::findClass(QStringLiteral("TRtlClashForm")).isNull());
}

} // namespace

#include "ClassRegistryTest.moc"
