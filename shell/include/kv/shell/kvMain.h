#pragma once

#include <memory>

#include <QString>

#include "kv/rtl/Form.h"

class QTimer;
#include "kv/rtl/MainWindow.h"

// "major.minor.release.build" of a program file's version; empty when it carries none.
QString GetFileVersionText(const QString& fileName);

// The program's main window: an MDI frame in which every business form opens. Creating it loads
// the memory tables from the cache files and sets the public fields; when a required table cannot
// be loaded it shows "加载基础信息错误！" and ends the program (the application is terminated with
// LoadFailureExitCode). It is the application's main window and MDI host while it lives.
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
