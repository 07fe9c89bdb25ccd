#pragma once

#include <string_view>

#include <QString>

#include "kv/jytools/JYInterface.h"

namespace kv {
class DataSet;
class ProgressBar;
} // namespace kv

// The early generation of the remote-call and basal-data units, as two interfaced classes.

constexpr std::string_view IID_IGlobal = "{18B1D815-5A1D-4CEB-AD05-DE22657FF676}";
constexpr std::string_view IID_IDataPersistent = "{44CC94A2-BA0C-4043-9F77-77385BD7E7D0}";

class IGlobal : public virtual jyTools::IInterface {
public:
    virtual bool GetDataFromServer(kv::DataSet& set, const QString& s1, const QString& s2, const QString& s3) = 0;
};

class IDataPersistent : public virtual jyTools::IInterface {
public:
    virtual bool LoadBaseData() = 0;
};

class TGlobal : public jyTools::TInterfacedObject, public virtual IGlobal {
public:
    int32_t QueryInterface(std::string_view iid, void** out) override;
    // The framework's GetDataFromServer; every failure raises "远程服务器连接错误！".
    bool GetDataFromServer(kv::DataSet& set, const QString& s1, const QString& s2, const QString& s3) override;
};

class TDataPersistent : public jyTools::TInterfacedObject, public virtual IDataPersistent {
public:
    TDataPersistent();
    ~TDataPersistent() override;

    int32_t QueryInterface(std::string_view iid, void** out) override;

    // The login form's temporary set and progress bar, which LoadBaseData uses.
    void setLoginParts(kv::DataSet* cdsTemp, kv::ProgressBar* progress);
    // Loads every memory table of BaseData() once from the server and writes each as a record-set
    // stream CacheData/<name>.dat in the program folder; stops at the first table that fails.
    bool LoadBaseData() override;
    bool GetBasalData(kv::DataSet& set, const QString& sql);
    // Appends the source's rows to an open target; makes them a closed target's whole data.
    bool insertCDSdata(kv::DataSet& source, kv::DataSet& target);
    bool ClearCDSdata(kv::DataSet& set);

private:
    IGlobal* m_global = nullptr;
    kv::DataSet* m_cdsTemp = nullptr;
    kv::ProgressBar* m_progress = nullptr;
};
