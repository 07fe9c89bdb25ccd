#pragma once

#include "WarehouseDocumentUnit.h"

class QRadioButton;

namespace warehouse {

// "商品移仓单" (YC): goods from the giving warehouse DM1 to the receiving warehouse DM2, sent by the
// one and accepted by the other, each on a date of the check-date dialog; stopped by a whole save.
class TProductMove : public TWarehouseDocument {
    Q_OBJECT
public:
    TProductMove();
    ~TProductMove() override;

    QComboBox* cxComboBox1 = nullptr;
    // The list filters: sent, accepted, printed; each "全部" and its "Replace".
    QRadioButton* RzRadioSend[3] = {};
    QRadioButton* RzRadioAccept[3] = {};
    QRadioButton* RzRadioPrint[3] = {};
    QToolButton* RzBitBtn6 = nullptr;
    QToolButton* RzBitBtn5 = nullptr;
    QToolButton* RzBitBtn7 = nullptr;

    void btnNewClick() override;
    void confirmClick();
    void ExecuteClick();
    void StopClick();
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void RzBitBtn6Click();
    void RzBitBtn5Click();
    void RzBitBtn7Click();

protected:
    void doShow() override;
    QString stateConditions() override;
    bool refusedByState() override;
    QString searchCondition() override;

private:
    // Sets a state flag with its person and date on the server from the check-date dialog.
    void setDatedState(QToolButton* button, const QString& flag, const QString& person, const QString& date,
                       const QString& warehouse, const QString& limitField, const QString& limitName,
                       const QString& refusal);
    void pickWarehouse(const char* field);
};

} // namespace warehouse
