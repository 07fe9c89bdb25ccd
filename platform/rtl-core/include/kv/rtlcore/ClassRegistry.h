#pragma once

#include <memory>

#include <QList>
#include <QString>

class QObject;
struct QMetaObject;

namespace kv {

// The class registry: one per process (this library is shared), so a form class registered by a
// module library is found by the shell. Names are matched without regard to letter case.
//
// A factory creates an instance with no owner (a form: no parent); the caller owns it. It is a
// plain function so that a registration can run from a static initialiser.
using ClassFactory = QObject* (*)();

struct ClassInfo {
    QString name; // as registered
    const QMetaObject* metaObject = nullptr;
    ClassFactory factory = nullptr;
    QString library; // file of the library (or executable) that holds the class

    bool isNull() const { return factory == nullptr; }
    QString className() const;                                        // the C++ class's own name (its meta-object's)
    QObject* create() const { return factory ? factory() : nullptr; } // caller owns it
};

// Registers a class under a name. Never raises (it runs from static initialisers). The same class
// registered again under its name is accepted and changes nothing. A different class under a name
// that is taken is refused: the first registration stays, the refusal is recorded (see
// registrationClashes) and logged with both classes' names and libraries, and false is answered.
bool registerClass(const QString& name, const QMetaObject* metaObject, ClassFactory factory) noexcept;

// The same for a factory alone (the class is then told apart by its factory).
bool registerClass(const QString& name, ClassFactory factory) noexcept;

// Removes the name's registration, when it is of this class (nullptr: whatever class it is).
void unregisterClass(const QString& name, const QMetaObject* metaObject = nullptr) noexcept;

// The registration of the name; a null ClassInfo when none.
ClassInfo findClass(const QString& name);
// The same, raising EClassNotFound ("Class <name> not found") when none.
ClassInfo getClass(const QString& name);
QList<ClassInfo> registeredClasses();

// A refused registration.
struct ClassClash {
    QString name;         // the name asked for
    ClassInfo registered; // the registration that holds the name
    QString refusedClass; // class name of the refused one
    QString refusedLibrary;
    QString text() const; // one line naming both classes and both libraries
};

// For the module loader, after it has opened a library: the clashes of that library's
// registrations (the library matched by its canonical file path). Each is logged again (warning,
// category "kv.rtl.classes") with both names; a library with clashes is to be refused: the loader
// then calls unregisterLibraryClasses and leaves the library unused.
QList<ClassClash> registrationClashes(const QString& libraryFile);
// True when the library's registrations are clean; logs each clash (as above) otherwise.
bool checkLibraryRegistrations(const QString& libraryFile);
// Every clash recorded so far, of any library.
QList<ClassClash> allRegistrationClashes();
// Removes every registration whose class lives in the library, and forgets its clashes.
void unregisterLibraryClasses(const QString& libraryFile);

// A registration for a static object: registers when constructed, removes its own registration
// when destroyed (when the library is unloaded).
class ClassRegistration {
public:
    ClassRegistration(const char* name, const QMetaObject* metaObject, ClassFactory factory) noexcept;
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;
    bool accepted() const { return m_accepted; }

private:
    const char* m_name;
    const QMetaObject* m_metaObject;
    bool m_accepted;
};

template <typename T>
QObject* createInstance()
{
    return new T();
}

// registerClass<TLogin>() registers TLogin under its own class name (or the name given).
template <typename T>
bool registerClass(const QString& name = QString())
{
    return registerClass(name.isEmpty() ? QString::fromLatin1(T::staticMetaObject.className()) : name,
                         &T::staticMetaObject, &createInstance<T>);
}

} // namespace kv

// In a form's .cpp file: KV_REGISTER_CLASS(TLogin) registers TLogin under "TLogin" when the library
// (or program) is loaded. The class needs Q_OBJECT and a constructor callable with no arguments.
#define KV_REGISTER_CLASS(Class)                                                                                       \
    namespace {                                                                                                        \
    const ::kv::ClassRegistration kvClassRegistration_##Class(#Class, &Class::staticMetaObject,                        \
                                                              &::kv::createInstance<Class>);                           \
    }
