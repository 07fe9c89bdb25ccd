#pragma once

#include "WarehouseDocumentUnit.h"

namespace warehouse {

// "库存调整单" (SA): changes the book stock of one warehouse by its lines once checked; made by hand
// or by the server from a checked profit and loss sheet (DJGL), whose check it then follows.
class TStockAdjust : public TWarehouseDocument {
    Q_OBJECT
public:
    TStockAdjust();
    ~TStockAdjust() override;

    void btnNewClick() override;
    void confirmClick();
    void StopClick();
    void RZ13ButtonClick();

protected:
    void doShow() override;
    void messageReceived(int message, qintptr wParam, qintptr lParam) override;
    QString deleteStatements(const QString& number) override;
    void documentDeleted() override;

private:
    // The statement that unchecks the sheet the adjustment was made from.
    static QString uncheckSheet(const QString& sheet);
    static void refreshSheets();
    QString m_deletedSheet;
};

} // namespace warehouse
