#pragma once

#include <memory>

#include <QString>

#include "kv/rtl/Form.h"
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
};
