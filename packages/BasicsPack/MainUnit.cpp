/*
 * Runs the main window: the constructor builds the menu and calls FormCreate, which waits for the
 * login to end. After an accepted login it loads BasicsPack.so, calls its initialize entry and
 * keeps the finalize entry for the destructor. N1Click depends on this, because the package's
 * initialisation registers the class that it looks up by name.
 */
#include "MainUnit.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "kv/os/Library.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"

#include "LoginUnit.h"
#include "PackageEntry.h"

namespace BasicsPack {

// The result is a reference to one static function object, so assigning to it changes the runner
// for windows created later.
std::function<kv::ModalResult(TLogin&)>& Tmain::loginRunner()
{
    static std::function<kv::ModalResult(TLogin&)> runner = [](TLogin& login) { return login.showModal(); };
    return runner;
}

Tmain::Tmain(QWidget* owner) : kv::Form(owner)
{
    setObjectName(QStringLiteral("main"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    N1 = MainMenu1->addAction(QStringLiteral("商品信息"));
    N1->setObjectName(QStringLiteral("N1"));
    connect(N1, &QAction::triggered, this, &Tmain::N1Click);
    layout->setMenuBar(MainMenu1);
    FormCreate();
}

Tmain::~Tmain()
{
    if (m_finalize)
        m_finalize();
}

void Tmain::FormCreate()
{
    // The login form ends with this function, but the data module it created lives on in the
    // application.
    TLogin login;
    if (loginRunner()(login) != kv::mrOk) {
        close();
        kv::Application::instance()->terminate();
        return;
    }
    QString error;
    void* library = kv::loadLibrary(kv::programDir() + QStringLiteral("/BasicsPack.so"), &error);
    auto* initialize =
        library ? reinterpret_cast<kv::PackageEntry>(kv::resolveSymbol(library, kv::PackageInitializeName)) : nullptr;
    auto* finalize =
        library ? reinterpret_cast<kv::PackageEntry>(kv::resolveSymbol(library, kv::PackageFinalizeName)) : nullptr;
    if (!initialize || !finalize) {
        kv::showError(QStringLiteral("BasicsPack: ") + error);
        return;
    }
    initialize();
    // Stored after initialize() has returned, so the destructor does not finalize a package that
    // was not initialised.
    m_finalize = finalize;
}

void Tmain::N1Click()
{
    const kv::ClassInfo info = kv::getClass(QStringLiteral("TShangPinList"));
    if (auto* form = qobject_cast<kv::Form*>(info.factory())) {
        // Owned by the application object: freed with it.
        QObject::connect(kv::Application::instance(), &QObject::destroyed, form, [form] { delete form; });
        form->show();
    }
}

} // namespace BasicsPack
