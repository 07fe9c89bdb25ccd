#pragma once

#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"

// The program's main window: an MDI frame in which every business form opens. Creating it loads
// the memory tables from the cache files and sets the public fields; when a required table cannot
// be loaded it shows "加载基础信息错误！" and ends the program (the application is terminated).
class Tmain : public kv::Form, public kv::MainWindow {
    Q_OBJECT
public:
    Tmain();
    ~Tmain() override;

    kv::DataSet& userList() override;
    kv::DataSet& listLimit() override;
    kv::DataSet& information() override;
    kv::DataSet& spList() override;
    kv::DataSet& vwLimitListMX() override;
    kv::DataSet& storageList() override;
    sqlite3* localConnection() const override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
