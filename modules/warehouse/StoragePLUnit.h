#pragma once

#include "WarehouseDocumentUnit.h"

class QAction;
class QComboBox;

namespace warehouse {

class TProfitLossABillJudge;

// "仓库盈亏表" (SP): the counted, book, difference and in-transit quantities of one warehouse and
// date, written by the server from the checked stock checks it collects; its check makes the stock
// adjustment of the differences, its stop or delete releases the checks.
class TStoragePL : public TWarehouseDocument {
    Q_OBJECT
public:
    TStoragePL();
    ~TStoragePL() override;

    QComboBox* cxComboBox3 = nullptr;
    QToolButton* RzBitBtn6 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    kv::DBEdit* DBEdit4 = nullptr;

    void ShowTotals() override;
    void btnNewClick() override;
    void btnSaveClick() override;
    void btnEditClick() override;
    void BtnCancelClick() override;
    void confirmClick();
    void StopClick();
    void RZ13ButtonClick();
    void N5Click();
    void N6Click();
    void N7Click();
    // Lists the warehouse's open bills on or before the sheet's date into the judge's memo; true when
    // there is none.
    bool ABillJudge(TProfitLossABillJudge& judge);
    void RzBitBtn6Click();
    void btnexpandClick();
    void SetEditControlsState(kv::DataSet& header) override;

protected:
    void doShow() override;
    void messageReceived(int message, qintptr wParam, qintptr lParam) override;
    QString deleteStatements(const QString& number) override;
    void releaseNewDocument(const QString& number) override;

private:
    void createLines(const QString& mode, bool judge);
    // The sheet's exports open the file they wrote.
    void exportAndOpen(const QString& filter);
    // The statement that gives the sheet's collected checks back.
    QString releaseChecks(const QString& number) const;
    QString sheetDay() const;
    QString priceNumber() const;
    // The number of a new sheet whose lines the server wrote.
    QString m_serverLines;
};

} // namespace warehouse
