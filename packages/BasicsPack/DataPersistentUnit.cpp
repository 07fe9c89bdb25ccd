/*
 * Downloads the cache tables from the server and keeps them in memory and on disk. LoadBaseData
 * goes through the data sets of BaseData(), lets GetBasalData fetch each one by way of TGlobal,
 * then copies the result into the table and writes its .dat file. Events are processed during the
 * load, so a caller must guard against being started again meanwhile.
 */
#include "DataPersistentUnit.h"

#include <QCoreApplication>
#include <QDir>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ProgressBar.h"

#include "BaseDataUnit.h"

namespace {

// Shared body of both QueryInterface methods. A match adds a reference that the caller has to
// release; another id gives a null pointer.
template <typename Interface, typename Object>
int32_t answer(Object* object, Interface* face, std::string_view iid, std::string_view wanted, void** out)
{
    if (iid != wanted) {
        *out = nullptr;
        return jyTools::E_NOINTERFACE;
    }
    *out = face;
    object->_AddRef();
    return jyTools::S_OK;
}

// Bound controls stay suspended for the length of a call.
class ControlsOff {
public:
    explicit ControlsOff(kv::DataSet& set) : m_set(set) { m_set.disableControls(); }
    // Runs when an exception leaves the scope too, so a failed download does not leave the
    // controls disabled.
    ~ControlsOff() { m_set.enableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    kv::DataSet& m_set;
};

} // namespace

int32_t TGlobal::QueryInterface(std::string_view iid, void** out)
{
    return answer(this, static_cast<IGlobal*>(this), iid, IID_IGlobal, out);
}

bool TGlobal::GetDataFromServer(kv::DataSet& set, const QString& s1, const QString& s2, const QString& s3)
{
    // The leading :: selects the framework's free function; without it the call would resolve to
    // this method and recurse without end. ClearCDSdata below relies on the same.
    try {
        ::GetDataFromServer(set, s1, s2, s3);
    } catch (...) {
        throw kv::Exception(QStringLiteral("远程服务器连接错误！"));
    }
    QCoreApplication::processEvents();
    return true;
}

TDataPersistent::TDataPersistent()
{
    auto* global = new TGlobal;
    global->_AddRef();
    m_global = global;
}

TDataPersistent::~TDataPersistent() { m_global->_Release(); }

int32_t TDataPersistent::QueryInterface(std::string_view iid, void** out)
{
    return answer(this, static_cast<IDataPersistent*>(this), iid, IID_IDataPersistent, out);
}

void TDataPersistent::setLoginParts(kv::DataSet* cdsTemp, kv::ProgressBar* progress)
{
    m_cdsTemp = cdsTemp;
    m_progress = progress;
}

bool TDataPersistent::ClearCDSdata(kv::DataSet& set) { return ::ClearCDSdata(set); }

bool TDataPersistent::GetBasalData(kv::DataSet& set, const QString& sql)
{
    ClearCDSdata(set);
    kv::DataSet temporary;
    m_global->GetDataFromServer(temporary, sql, QString(), QString());
    insertCDSdata(temporary, set);
    ClearCDSdata(temporary);
    QCoreApplication::processEvents();
    return true;
}

bool TDataPersistent::insertCDSdata(kv::DataSet& source, kv::DataSet& target)
{
    // Remember the current row before appending. A closed target has none, so it gets a default
    // bookmark, which the validity test below has to turn down.
    const kv::Bookmark mark = target.isActive() ? target.bookmark() : kv::Bookmark();
    if (target.isActive())
        target.appendRows(source, kv::RowStatus::Unchanged);
    else
        target.loadFrom(source);
    if (target.isActive() && target.bookmarkValid(mark))
        target.gotoBookmark(mark);
    return true;
}

// If a table fails, the ones already loaded stay active, and a repeated call goes on with those
// still closed.
bool TDataPersistent::LoadBaseData()
{
    TBaseData* baseData = BaseData();
    kv::DataSet ownTemp;
    kv::DataSet& cdsTemp = m_cdsTemp ? *m_cdsTemp : ownTemp;
    const QList<kv::DataSet*> tables = baseData->memoryTables();
    const QString folder = kv::programDir() + QStringLiteral("/CacheData");
    QDir().mkpath(folder);
    int loaded = 0;
    for (kv::DataSet* table : tables.mid(0, 23)) {
        if (table->isActive())
            continue; // each table is loaded once
        const QString sql = QStringLiteral("select * from ") + table->objectName() + QLatin1Char(' ');
        // Tables differ in their columns, so the shared set is closed first: insertCDSdata appends
        // to an open set but replaces the data of a closed one.
        cdsTemp.close();
        QCoreApplication::processEvents();
        ControlsOff off(cdsTemp);
        if (GetBasalData(cdsTemp, sql)) {
            table->close();
            table->clearFields();
            table->loadFrom(cdsTemp);
            kv::saveRecordSet(*table->recordSet(),
                              folder + QLatin1Char('/') + table->objectName() + QStringLiteral(".dat"),
                              kv::StreamOptions{false, false});
            ++loaded;
            // Whole-number percentage: with 23 tables the first gives 100 / 23 = 4, the twelfth
            // 1200 / 23 = 52 and the last 100.
            if (m_progress)
                m_progress->setPosition(loaded * 100 / static_cast<int>(tables.size()));
        }
    }
    cdsTemp.close();
    return true;
}
