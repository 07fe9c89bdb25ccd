/*
 * Drives the package libraries and the client's start-up from outside and checks what they leave
 * behind. The package tests call the entry points resolved from a shared library and look at the
 * class registry before and after; one of them also builds the purchase order browser and feeds a
 * record through it. The cache table tests run against a test server that logs its calls, so they
 * count requests as well as results. Registry, MDI host, program folder, login runner and
 * BaseData() outlive a single test, which is why tests undo what they set, in an order that leaves
 * no object behind its package.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/os/Library.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiAreaHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/ProgramFolder.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/PropertyGrid.h"

#include "BaseDataUnit.h"
#include "BasicsPack/DMServerUnit.h"
#include "BasicsPack/LoginUnit.h"
#include "BasicsPack/MainUnit.h"
#include "DataPersistentUnit.h"
#include "PackageEntry.h"

namespace {

// Both pointers come from the same library. They start as null, so a test can assert them before
// the first call through them.
struct Package {
    kv::PackageEntry initialize = nullptr;
    kv::PackageEntry finalize = nullptr;
};

// Loads the library that lies beside the test program, so "BasicsPack" becomes "BasicsPack.so" in
// that directory. A failed load throws with the loader's text, which fails the calling test. The
// handle is not returned, so tests undo a package with finalize and not by unloading it.
Package package(const char* name)
{
    const QString path =
        QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".so");
    QString error;
    void* library = kv::loadLibrary(path, &error);
    if (!library)
        throw std::runtime_error(error.toStdString());
    return {reinterpret_cast<kv::PackageEntry>(kv::resolveSymbol(library, kv::PackageInitializeName)),
            reinterpret_cast<kv::PackageEntry>(kv::resolveSymbol(library, kv::PackageFinalizeName))};
}

// A name counts as registered when its registry entry carries a factory, the same pointer the
// tests call to create the form.
bool registered(const char* name) { return kv::findClass(QLatin1String(name)).factory != nullptr; }

// Two initialisations need two finalisations: after the first finalize the class must still be
// there, after the second it must be gone. The third finalize is one more than was started and
// must change nothing.
TEST(Packages, OrderFormPackRegistersAtFirstLoadAndUnregistersAtLastUnload)
{
    const Package orderForms = package("OrderFormPack");
    ASSERT_TRUE(orderForms.initialize && orderForms.finalize);
    // Loading the library must not register anything by itself. This also fails if an earlier test
    // in the same process left the package initialised.
    EXPECT_FALSE(registered("TProductStockOrder"));
    orderForms.initialize();
    EXPECT_TRUE(registered("TProductStockOrder"));
    orderForms.initialize();
    orderForms.finalize();
    EXPECT_TRUE(registered("TProductStockOrder"));
    orderForms.finalize();
    EXPECT_FALSE(registered("TProductStockOrder"));
    orderForms.finalize();
    EXPECT_FALSE(registered("TProductStockOrder"));
}

TEST(Packages, BasicsPackRegistersTheCatalogueButNotTheCacheTables)
{
    const Package basics = package("BasicsPack");
    basics.initialize();
    EXPECT_TRUE(registered("TShangPinList"));
    EXPECT_FALSE(registered("TBaseData"));
    // The cast gives null when the factory made something other than a form, so the assertion
    // below covers the kind of class too.
    kv::Form* catalogue = qobject_cast<kv::Form*>(kv::findClass(QStringLiteral("TShangPinList")).factory());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->caption(), QStringLiteral("商品目录"));
    EXPECT_EQ(catalogue->size(), QSize(870, 500));
    // Children that are not widgets are tolerated; what must be absent is a child widget.
    EXPECT_TRUE(catalogue->children().isEmpty() || catalogue->findChildren<QWidget*>().isEmpty());
    delete catalogue;
    basics.finalize();
    EXPECT_FALSE(registered("TShangPinList"));
}

// Creates the form inside an MDI area and checks its layout while no data set is open, then opens
// one set by hand to see the inspector follow it.
TEST(Packages, PurchaseOrderBrowserOpensEmptyInAnMdiWindow)
{
    const Package orderForms = package("OrderFormPack");
    orderForms.initialize();
    QMdiArea area;
    kv::MdiAreaHost host(&area);
    // The host has to be in place before the factory runs, since the form is expected to be
    // embedded and visible as soon as it exists.
    kv::Application::instance()->setMdiHost(&host);
    area.resize(1000, 700);
    // Shown first because a child widget reports itself visible only when its ancestors are.
    area.show();
    auto* form = qobject_cast<kv::Form*>(kv::findClass(QStringLiteral("TProductStockOrder")).factory());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isEmbedded());
    EXPECT_EQ(form->caption(), QStringLiteral("商品采购订单"));
    auto* grid1 = kv::widgetByName<kv::DataGrid>(form, u"DBGrid1");
    auto* grid2 = kv::widgetByName<kv::DataGrid>(form, u"DBGrid2");
    ASSERT_TRUE(grid1 && grid2);
    // The columns come from the form definition and need no open set, hence 3 and 21 columns over
    // 0 rows.
    EXPECT_EQ(grid1->model()->rowCount(), 0);
    EXPECT_EQ(grid2->model()->rowCount(), 0);
    EXPECT_EQ(grid1->columnCount(), 3);
    EXPECT_EQ(grid2->columnCount(), 21);
    auto* inspector1 = kv::widgetByName<kv::PropertyGrid>(form, u"wwDataInspector1");
    auto* inspector2 = kv::widgetByName<kv::PropertyGrid>(form, u"wwDataInspector2");
    ASSERT_TRUE(inspector1 && inspector2);
    EXPECT_EQ(inspector1->rowCount(), 15);
    EXPECT_EQ(inspector2->rowCount(), 24);
    EXPECT_EQ(inspector1->captionAt(0), QStringLiteral("单据编号"));
    EXPECT_EQ(inspector1->captionAt(5), QStringLiteral("代码一库位"));
    EXPECT_EQ(inspector2->captionAt(23), QStringLiteral("备注"));
    for (int row = 0; row < inspector2->rowCount(); ++row)
        EXPECT_TRUE(inspector2->valueAt(row).isEmpty()) << row;
    auto* pages = kv::widgetByName<QTabWidget>(form, u"RzPageControl1");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentIndex(), 2);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("单据信息"));
    auto* all = kv::widgetByName<QRadioButton>(form, u"RadioButton1");
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isChecked());
    for (const char16_t* name : {u"ClientDataSet1", u"ClientDataSet2", u"ClientDataSet3", u"ClientDataSet4"}) {
        // Found by object name, so the sets must be both named and owned by the form.
        auto* set = form->findChild<kv::DataSet*>(QString::fromUtf16(name));
        ASSERT_NE(set, nullptr);
        EXPECT_FALSE(set->isActive());
    }
    EXPECT_EQ(form->findChild<kv::DataSet*>(QStringLiteral("ClientDataSet1"))->fieldDefs().size(), 47u);
    EXPECT_EQ(form->findChild<kv::DataSet*>(QStringLiteral("ClientDataSet4"))->fieldDefs().size(), 30u);
    // The inspector follows its record once a set is opened.
    auto* header = form->findChild<kv::DataSet*>(QStringLiteral("ClientDataSet2"));
    // Builds an empty record set from the declared data fields, so no server is needed to put a
    // record under the inspector.
    header->createDataSet();
    header->append();
    header->fieldByName(u"DJBH").setValue(QStringLiteral("CG0001"));
    header->fieldByName(u"Manager").setValue(QStringLiteral("Li"));
    header->post();
    // Rows 0 and 14 are the first and last of the inspector's 15, so both ends of the field list
    // are checked.
    EXPECT_EQ(inspector1->valueAt(0), QStringLiteral("CG0001"));
    EXPECT_EQ(inspector1->valueAt(14), QStringLiteral("Li"));
    inspector1->setCurrentCell(0, 1);
    // Sent straight to the inspector, so the test does not depend on keyboard focus. Return must
    // move from row 0 to row 1.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(inspector1, &enter);
    EXPECT_EQ(inspector1->currentRow(), 1);
    header->close();
    EXPECT_TRUE(inspector1->valueAt(0).isEmpty());
    (void)form->grab();
    // The form goes while its host and the package are still in place; only then is the host
    // withdrawn and the class unregistered.
    delete form;
    kv::Application::instance()->setMdiHost(nullptr);
    orderForms.finalize();
}

// Calls LoadBaseData() twice in one session: the first call must send 23 selects and write 23
// files, the second must succeed without sending anything.
TEST(Packages, LoadBaseDataFillsTheCacheTablesOnceAndWritesTheirFiles)
{
    kvtest::ClientSessionOptions options;
    options.server.logCalls = true;
    kvtest::ClientSession session(options);
    // Opening the session may already have sent requests of this kind, so later counts are taken
    // relative to this one.
    const int before =
        static_cast<int>(kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromServer")).size());
    auto* persistent = new TDataPersistent;
    // The object is held by a reference count; the matching _Release() below takes the place of a
    // delete.
    persistent->_AddRef();
    kv::DataSet cdsTemp(QStringLiteral("CDS_temp"));
    persistent->setLoginParts(&cdsTemp, nullptr);
    EXPECT_TRUE(persistent->LoadBaseData());
    const QStringList sent = kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromServer")).mid(before);
    ASSERT_EQ(sent.size(), 23);
    EXPECT_EQ(sent.first(), QStringLiteral("select * from SpList "));
    EXPECT_EQ(sent.last(), QStringLiteral("select * from AdjustClass "));
    const QList<kv::DataSet*> tables = BaseData()->memoryTables();
    ASSERT_EQ(tables.size(), 23);
    for (kv::DataSet* table : tables) {
        EXPECT_TRUE(table->isActive()) << table->objectName().toStdString();
        EXPECT_GT(table->fieldCount(), 0) << table->objectName().toStdString();
        const QString file =
            kv::programDir() + QStringLiteral("/CacheData/") + table->objectName() + QStringLiteral(".dat");
        ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
        // Reads the written file back, so a file that exists but holds fewer or more rows than its
        // table is noticed.
        EXPECT_EQ(kv::loadRecordSet(file).rowCount(), table->recordCount()) << file.toStdString();
    }
    EXPECT_FALSE(cdsTemp.isActive());
    EXPECT_TRUE(persistent->LoadBaseData());
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromServer")).size() - before, 23);
    persistent->_Release();
    delete BaseData(); // the next test starts without it
}

// Walks through a refused and an accepted login while the main window is being constructed, then
// uses the loaded package and takes everything down again.
TEST(Packages, EarlyLoginChecksTheOperatorThenLoadsTheCacheTablesOnce)
{
    kvtest::TestServerOptions serverOptions = kvtest::ClientSessionOptions::demoServer();
    serverOptions.logCalls = true;
    kvtest::TestServer server;
    server.start(serverOptions);
    kvtest::ProgramFolder folder;
    folder.writeDataDat(server.address(), server.port());
    // The program folder is overridden to a temporary one, so the package must be copied there for
    // the main window to load it.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/BasicsPack.so"),
                folder.filePath(QStringLiteral("BasicsPack.so")));
    kv::setProgramDirOverride(folder.path());
    kv::DialogScript dialogs;
    dialogs.answer(kv::mrOk, QStringLiteral("密码错误请重新输入！"));
    const auto sent = [&](const char* method) { return kvtest::sentFirstArgs(server, QLatin1String(method)); };
    BasicsPack::TDMServer* module = nullptr;
    int pressesDuringLoad = 0;

    // Stands in for the modal dialog and runs inside the Tmain constructor. It captures locals by
    // reference, so it must be replaced before the test returns.
    BasicsPack::Tmain::loginRunner() = [&](BasicsPack::TLogin& login) {
        login.edtQD->setText(QStringLiteral("000"));
        login.edtUser->setText(QStringLiteral("ADMIN"));
        login.edtPwd->setText(QStringLiteral("WRONG"));
        login.imgLogin->click();
        EXPECT_EQ(login.modalResult(), kv::mrNone);
        EXPECT_FALSE(login.edtPwd->isHidden());
        EXPECT_TRUE(login.imgLogin->isEnabled());
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("密码错误请重新输入！")});
        EXPECT_TRUE(sent("GetDataFromServer").isEmpty());
        module = login.dataModule();
        login.edtPwd->setText(QStringLiteral("ADMIN"));
        // The zero timer fires only once events are processed, which happens during the load
        // started by the click below. Return pressed at that moment must not start a second login.
        QTimer::singleShot(0, &login, [&] {
            ++pressesDuringLoad;
            emit login.edtPwd->returnPressed();
        });
        login.imgLogin->click();
        EXPECT_EQ(login.modalResult(), kv::mrOk);
        EXPECT_EQ(login.dataModule(), module);
        return login.modalResult();
    };
    auto* mainWindow = new BasicsPack::Tmain;
    EXPECT_EQ(pressesDuringLoad, 1);
    EXPECT_TRUE(mainWindow->packageLoaded());
    // One check for the wrong password and one for the right one; a third would mean that the key
    // press during the load got through.
    EXPECT_EQ(sent("GetDataFromSrvRdt").filter(QStringLiteral("st_CheckUserLoginNew")).size(), 2);
    const QStringList loads = sent("GetDataFromServer");
    ASSERT_EQ(loads.size(), 23);
    EXPECT_EQ(loads.first(), QStringLiteral("select * from SpList "));
    for (kv::DataSet* table : BaseData()->memoryTables())
        EXPECT_TRUE(
            QFile::exists(folder.filePath(QStringLiteral("CacheData/") + table->objectName() + QStringLiteral(".dat"))))
            << table->objectName().toStdString();

    mainWindow->N1->trigger();
    kv::Form* catalogue = nullptr;
    for (kv::Form* form : kv::Form::forms())
        if (form->caption() == QStringLiteral("商品目录"))
            catalogue = form;
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(catalogue->isVisible());
    delete catalogue;
    delete mainWindow; // unloads the package
    EXPECT_FALSE(registered("TShangPinList"));
    delete module;
    delete BaseData();
    // Puts back a runner that shows the dialog, as the one above refers to variables of this test.
    BasicsPack::Tmain::loginRunner() = [](BasicsPack::TLogin& login) { return login.showModal(); };
    kv::setProgramDirOverride(QString());
}

} // namespace
