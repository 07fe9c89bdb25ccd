#pragma once

#include "WarehouseDocumentUnit.h"

class QAction;

namespace warehouse {

// "仓库盘点单" (SI): the counted stock of one warehouse by product, colour and size, entered by scan,
// the product detail entry, paste, a counted-lines file or a filled count sheet; checked and
// stopped here, taken by a profit and loss sheet, booking nothing.
class TStorageCheck : public TWarehouseDocument {
    Q_OBJECT
public:
    TStorageCheck();
    ~TStorageCheck() override;

    QAction* Excel1 = nullptr;
    QAction* Excel2 = nullptr;

    void RZ13ButtonClick();
    void confirmClick();
    void StopClick();
    void btnexpandClick();
    void Excel1Click();
    void Excel2Click();
    void cxButtonEdit1KeyDown() override;
    void cxButtonEdit1PropertiesButtonClick() override;

protected:
    void doShow() override;
};

} // namespace warehouse
