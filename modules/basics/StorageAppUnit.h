#pragma once

#include "ArchiveAppUnit.h"

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Applications for new warehouses (StorageAppList); an approved one becomes a StorageList row with
// its transfer warehouses and transfer areas.
class TStorageApp : public TArchiveAppForm {
    Q_OBJECT
public:
    TStorageApp();

    kv::DataSet* CDS_Delta;        // StorageListMX
    kv::DataSet* CDS_TransferArea; // TransferArea
    kv::DataSet* StorageArchive;   // every StorageList row, for the duplicate check
    kv::DataGrid* DBGridEh2;
    kv::DataGrid* DBGridEh3;

    void QDMCButtonClick();
    void QYMCButtonClick();
    void LBMCButtonClick();
    void JXSMCButtonClick();
    void DefMCButtonClick();
    void DefMMCButtonClick();
    void DefTMCButtonClick();

protected:
    void loadLists() override;
    void loadDetails() override;
    QList<ArchiveDetail> details() const override;
    void checkRecord(bool codeChecked) override;
    QString checkTimeField() const override { return QStringLiteral("CheckTime"); }

private:
    // The nature, then for the transit and transfer choosers the channel and the dealer, are filled.
    bool warehouseChooserMayOpen(bool ownDealer);
    QString ownWarehouses() const; // " where" the application's channel and dealer
    bool shopNature() const;
};
