/*
 * Keeps one process-wide list of classes by name, compared without regard to letter case, and a
 * list of the registrations that were refused. A ClassRegistration object registers its class when
 * built and takes it out when destroyed; findClass and getClass look classes up. Entries note the
 * library they came from, so one library's clashes can be queried and its entries dropped
 * together. The functions that touch the lists hold the registry's mutex while they do.
 */
#include "kv/rtlcore/ClassRegistry.h"

#include <mutex>

#include <dlfcn.h>

#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QObject>

#include "kv/rtlcore/Exceptions.h"

Q_LOGGING_CATEGORY(lcClasses, "kv.rtl.classes")

namespace kv {
namespace {

struct Registry {
    std::recursive_mutex mutex;
    QList<ClassInfo> classes;
    QList<ClassClash> clashes;
};

// Never destroyed: registrations of libraries unloaded at exit may reach it after static
// destruction of this library would have run.
Registry& registry()
{
    // Created on first use, so a registration made during static initialisation works whichever
    // source file is initialised first.
    static Registry* r = new Registry;
    return *r;
}

// Resolves links, so that a path reported by the loader and one passed in by a caller compare
// equal. canonicalFilePath is empty for a file that does not exist; the absolute path then stands
// in.
QString canonical(const QString& file)
{
    QString c = QFileInfo(file).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(file).absoluteFilePath() : c;
}

// The file of the library or executable that holds an address.
QString libraryOf(const void* address)
{
    Dl_info info{};
    if (address && dladdr(address, &info) && info.dli_fname && *info.dli_fname)
        return canonical(QString::fromLocal8Bit(info.dli_fname));
    return {};
}

QString nameOf(const QMetaObject* meta) { return meta ? QString::fromLatin1(meta->className()) : QString(); }

// The caller must hold the mutex, and the index holds good only until the list changes or the
// mutex is released.
qsizetype indexOf(const Registry& r, const QString& name)
{
    for (qsizetype i = 0; i < r.classes.size(); ++i)
        if (r.classes[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void logClash(const ClassClash& clash) { qCWarning(lcClasses).noquote() << clash.text(); }

} // namespace

QString ClassInfo::className() const { return metaObject ? nameOf(metaObject) : name; }

QString ClassClash::text() const
{
    return QStringLiteral("Class registry: \"%1\" is already registered as class %2 (%3); class %4 (%5) refused")
        .arg(name, registered.className(), registered.library, refusedClass, refusedLibrary);
}

// The first class to take a name keeps it. Registering the same class again succeeds without a
// second entry; a different class is recorded as a clash and refused. Exceptions become false,
// because one leaving a noexcept function would end the program.
bool registerClass(const QString& name, const QMetaObject* metaObject, ClassFactory factory) noexcept
{
    try {
        if (name.isEmpty() || !factory)
            return false;
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        qsizetype i = indexOf(r, name);
        if (i < 0) {
            r.classes.append(ClassInfo{
                name, metaObject, factory,
                libraryOf(metaObject ? static_cast<const void*>(metaObject) : reinterpret_cast<const void*>(factory))});
            return true;
        }
        const ClassInfo& existing = r.classes[i];
        // With a meta object, identity rests on it alone and the factory is not compared. Without
        // one, the factory pointer decides.
        if (metaObject ? existing.metaObject == metaObject : existing.factory == factory)
            return true;
        ClassClash clash;
        clash.name = name;
        clash.registered = existing;
        clash.refusedClass = metaObject ? nameOf(metaObject) : name;
        clash.refusedLibrary =
            libraryOf(metaObject ? static_cast<const void*>(metaObject) : reinterpret_cast<const void*>(factory));
        r.clashes.append(clash);
        logClash(clash);
        return false;
    } catch (...) {
        return false;
    }
}

bool registerClass(const QString& name, ClassFactory factory) noexcept { return registerClass(name, nullptr, factory); }

// A null metaObject removes whatever holds the name; otherwise the entry goes only if it belongs
// to that class.
void unregisterClass(const QString& name, const QMetaObject* metaObject) noexcept
{
    try {
        Registry& r = registry();
        std::lock_guard lock(r.mutex);
        qsizetype i = indexOf(r, name);
        if (i >= 0 && (!metaObject || r.classes[i].metaObject == metaObject))
            r.classes.removeAt(i);
    } catch (...) {
    }
}

// Returns a copy, so the caller needs no lock afterwards. Its pointers still lead into the library
// that registered the class and are good only while that library is loaded.
ClassInfo findClass(const QString& name)
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    qsizetype i = indexOf(r, name);
    return i < 0 ? ClassInfo{} : r.classes[i];
}

ClassInfo getClass(const QString& name)
{
    ClassInfo info = findClass(name);
    if (info.isNull())
        throw EClassNotFound(QStringLiteral("Class %1 not found").arg(name));
    return info;
}

QList<ClassInfo> registeredClasses()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.classes;
}

QList<ClassClash> registrationClashes(const QString& libraryFile)
{
    // Clashes store canonical paths, so the argument has to be brought to the same form before
    // comparing.
    QString lib = canonical(libraryFile);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    QList<ClassClash> result;
    for (const ClassClash& c : std::as_const(r.clashes))
        if (c.refusedLibrary == lib)
            result.append(c);
    return result;
}

bool checkLibraryRegistrations(const QString& libraryFile)
{
    const QList<ClassClash> clashes = registrationClashes(libraryFile);
    for (const ClassClash& c : clashes)
        logClash(c);
    return clashes.isEmpty();
}

QList<ClassClash> allRegistrationClashes()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.clashes;
}

// Also drops the clashes in which this library was refused, so loading it again is judged afresh.
void unregisterLibraryClasses(const QString& libraryFile)
{
    QString lib = canonical(libraryFile);
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.classes.removeIf([&](const ClassInfo& c) { return c.library == lib; });
    r.clashes.removeIf([&](const ClassClash& c) { return c.refusedLibrary == lib; });
}

ClassRegistration::ClassRegistration(const char* name, const QMetaObject* metaObject, ClassFactory factory) noexcept
    : m_name(name), m_metaObject(metaObject), m_accepted(false)
{
    try {
        m_accepted = registerClass(QString::fromLatin1(name), metaObject, factory);
    } catch (...) {
    }
}

ClassRegistration::~ClassRegistration()
{
    // A refused registration must not remove the entry of the class that holds the name.
    if (m_accepted)
        unregisterClass(QString::fromLatin1(m_name), m_metaObject);
}

} // namespace kv
