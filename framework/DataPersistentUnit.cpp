/*
 * Loads rows into a data set while its bound controls are held back, then lets waiting events run.
 * The two loaders differ on failure: GetBasalData lets the exception through, while
 * GetBasalADOData closes the set and returns false.
 */
#include "kv/framework/DataPersistentUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Application.h"

namespace {

void ProcessMessages()
{
    if (kv::Application* app = kv::Application::instance())
        app->processMessages();
}

// Holds the set's bound controls back for one load, resuming them however it ends.
class ControlsHeld {
public:
    explicit ControlsHeld(kv::DataSet& set) : m_set(set) { m_set.disableControls(); }
    ~ControlsHeld() { m_set.enableControls(); }
    ControlsHeld(const ControlsHeld&) = delete;
    ControlsHeld& operator=(const ControlsHeld&) = delete;

private:
    kv::DataSet& m_set;
};

} // namespace

bool GetBasalData(kv::DataSet& set, const QString& sql)
{
    ClearCDSdata(set);
    ControlsHeld held(set);
    GetDataFromServer(set, sql, QString(), QString());
    ProcessMessages();
    return true;
}

bool GetBasalDataWhere(kv::DataSet& set, const QString& fields, const QString& table, const QString& condition)
{
    // The three-argument arg() fills all places in one pass, so a "%1" inside a field list or
    // condition is left as it is.
    return GetBasalData(set, QStringLiteral("select %1 from   %2 where %3").arg(fields, table, condition));
}

bool ClearCDSdata(kv::DataSet& set)
{
    set.close();
    return true;
}

bool GetBasalADOData(kv::DataSet& set, const QString& table, const QString& orderBy, const QString& condition,
                     int /*ignored*/)
{
    try {
        ControlsHeld held(set);
        set.close();
        OpenServerQuery(QStringLiteral(" select * from   %1 where %2  order  by  %3  ").arg(table, condition, orderBy),
                        QString(), set);
        ProcessMessages();
        return true;
    } catch (...) {
        // The stack is unwound before this handler runs, so held has already enabled the controls
        // again.
        set.close();
        return false;
    }
}
