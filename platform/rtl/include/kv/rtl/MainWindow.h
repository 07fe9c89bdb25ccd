#pragma once

#include <QString>

struct sqlite3;

namespace kv {

class DataSet;

// The shell's main window as every library sees it: the shell's Tmain implements it and registers
// itself with Application::setMainWindow. Module libraries cannot see the shell's classes, so module
// forms reach the operator, the rights and the reference tables through this interface only.
//
// The fields are the main window's public fields, set at its creation (DefaultStorageCode at its
// first show) and read directly; ProductFilterKey, OpenDocumentNumber, PosBusinessResult and CurrentCDID are
// written by forms during the run. Main thread only.
class MainWindow {
public:
    virtual ~MainWindow();

    // Memory tables loaded from the cache files when the window was created.
    virtual DataSet& userList() = 0;      // the operator's row
    virtual DataSet& listLimit() = 0;     // rights rows of the operator's group, by menu item (CDID)
    virtual DataSet& information() = 0;   // system parameters, one row
    virtual DataSet& spList() = 0;        // products; filtered on ProductFilterKey when its filter is on
    virtual DataSet& vwLimitListMX() = 0; // the operator's rights item codes (FunctionsItemID)
    virtual DataSet& storageList() = 0;   // filtered to the operator's own warehouse (CustomerCode)
    // The local database LocalBase/LocalData.mdb (ADOCon); nullptr when it could not be opened.
    virtual sqlite3* localConnection() const = 0;

    QString ChannelCode;
    QString CustomerCode;
    QString DealerCode;
    QString UserName;
    QString UserCode;
    QString RegionCode;
    QString DefaultReturnStorage;
    QString DefaultReturnRegion;
    QString StorageScopeAnd;
    QString StorageScopeWhere;
    QString Nature2StorageScopeAnd;
    QString Nature2StorageScopeWhere;
    QString StorageScopeAnd2;
    QString StorageScopeWhere2;
    QString NotNature3And;
    QString NotNature3Where;
    bool IsAdministrator = false;
    QString DefaultStorageCode;
    QString ProductFilterKey;
    QString OpenDocumentNumber;
    QString PosBusinessResult;
    QString CurrentCDID; // the menu item ID of the document form shown last, as the forms set it
};

// The application's main window; nullptr when none is registered or there is no application.
MainWindow* mainWindow();

} // namespace kv
