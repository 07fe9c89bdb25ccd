#pragma once

#include <memory>

#include <QList>
#include <QMetaType>
#include <QString>

#include "kv/rtl/Form.h"

class QTimer;
#include "kv/rtl/MainWindow.h"

class QAction;
class QBoxLayout;
class QMenuBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class DockPanel;
}

// "major.minor.release.build" of a program file's version; empty when it carries none.
QString GetFileVersionText(const QString& fileName);

// The program's main window: an MDI frame in which every business form opens. Creating it loads
// the memory tables from the cache files and sets the public fields; when a required table cannot
// be loaded it shows "加载基础信息错误！" and ends the program (the application is terminated with
// LoadFailureExitCode). It is the application's main window and MDI host while it lives.
// One node of the function tree or one data-driven item of the main menu, owned by it for the whole
// run: ID is the group's ModuleID or the function's FunctionsID, name its caption, Mop the row's Mop.
struct MenuNodeRecord {
    QString ID;
    QString name;
    QString Mop;
};
Q_DECLARE_METATYPE(MenuNodeRecord)

// Opens the module form formName of class className from the module library of the program folder
// (a row's DllName: "ChannelModule.dll" is the shared object "ChannelModule.so"), or re-shows the MDI
// child whose component name is formName. Anything that fails from the loading on opens nothing
// and shows no message. A library once loaded stays loaded.
void OpenModuleForm(const QString& library, const QString& formName, const QString& className);
// The file name of a module library as the program folder holds it: a trailing ".dll" becomes ".so".
QString moduleLibraryFile(const QString& library);

class Tmain : public kv::Form, public kv::MainWindow {
    Q_OBJECT
public:
    static constexpr int LoadFailureExitCode = 1;

    Tmain();
    ~Tmain() override;

    kv::DataSet& userList() override;
    kv::DataSet& listLimit() override;
    kv::DataSet& information() override;
    kv::DataSet& spList() override;
    kv::DataSet& vwLimitListMX() override;
    kv::DataSet& storageList() override;
    sqlite3* localConnection() const override;

    // The shell's own tables, read by the function tree and the menu.
    kv::DataSet& basisList();
    kv::DataSet& limitList();
    kv::DataSet& route();
    kv::DataSet& vwLimitList();
    kv::DataSet& moduleGroup();

    // ---- The function tree and the menu (kvMainMenu.cpp): the tree in the docking panel "我的地盘"
    // and the main menu, built once at the first show from ModuleGroup and VW_LimitList; every
    // function item and fixed entry runs DispatchMenuCommand when clicked.
    kv::DockPanel* dxDockPanel1 = nullptr;
    QTreeWidget* RzTreeView1 = nullptr; // images 0 closed group, 1 expanded group, 2 function
    QToolButton* SpeedButton41 = nullptr;
    QToolButton* SpeedButton42 = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    static void BuildFunctionTree(QTreeWidget* tree, kv::DataSet& groups, kv::DataSet& functions);
    void BuildMainMenu(QMenuBar* menu, kv::DataSet& groups, kv::DataSet& functions);
    void ApplyPropertyCaptions();
    void DispatchMenuCommand(QAction* item);

    void RzTreeView1DblClick();
    void RzTreeView1Expanded(QTreeWidgetItem* node);
    void RzTreeView1Collapsed(QTreeWidgetItem* node);
    void SpeedButton41Click();
    void SpeedButton42Click();

    // The menu items of the main window in creation order: groups, functions, fixed entries.
    QList<QAction*> menuItems() const;
    // The "窗口" item's list of the open child windows, as it shows when opened.
    QList<QAction*> windowListItems();
    static MenuNodeRecord nodeRecord(const QTreeWidgetItem* node);
    static int nodeImage(const QTreeWidgetItem* node);
    static MenuNodeRecord itemRecord(const QAction* item);
    // The caption a relabelled item had before ApplyPropertyCaptions; empty for the others.
    static QString lookupKey(const QAction* item);

private:
    // Creates the panel beside the MDI area in body and the menu bar of layout.
    void CreateFunctionTreeAndMenu(QBoxLayout* layout, QBoxLayout* body);
    struct MenuState;
    struct MenuStateDeleter {
        void operator()(MenuState* state) const;
    };
    std::unique_ptr<MenuState, MenuStateDeleter> menuState;
    // ---- end of the function tree and the menu

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    bool StorageListFilterRecord(kv::DataSet& dataSet);
    bool SpListFilterRecord(kv::DataSet& dataSet);
    // The function tree, the main menu and the product-property captions; built at the first show.
    void BuildFunctionTreeAndMenu();

    struct Private;
    std::unique_ptr<Private> d;

    // ---- Idle disconnect and reconnect (kvMainIdle.cpp)
public:
    // The idle tick (1000 ms): on at the end of creation, off while Timer1Timer runs and at close.
    QTimer* Timer1 = nullptr;
    // Shows the idle seconds in panel 3, closes the data module's connection after 300 idle seconds,
    // and on input closes it when the network is down or starts the probe when it is closed.
    void Timer1Timer();
    // Whether the probe thread is running now.
    bool probeRunning() const;

protected:
    bool closeQuery() override; // FormCloseQuery
    void customEvent(QEvent* event) override;

private:
    void createIdleParts();
    // On the probe thread: opens a connection of its own to the data module's server, presents the
    // operator's login on it and, when the server answers, posts the "server answers" message here.
    void BMDThread2Execute();
    void startProbe();
    void stopProbe();
    // The "server answers" message, on the main thread: reopens the data module's connection.
    void MyMessage(QEvent* event);
    // Timer1 off, the probe asked to stop and waited for; the close goes on.
    void FormCloseQuery();

    struct Idle;
    struct IdleDeleter {
        void operator()(Idle* idle) const; // asks the probe to stop and waits for it
    };
    std::unique_ptr<Idle, IdleDeleter> m_idle;
};
