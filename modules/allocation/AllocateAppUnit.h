#pragma once

#include <functional>

#include "AllocateBaseUnit.h"

class QToolButton;

// "商店调拨申请单", the allocation application (TA): a dealer's operator asks that goods be allocated
// to the applicant DM2 (the dealer itself or one of its customers) and its shop DM3; DM1 is the
// applicant's superior dealer. Entered with a transfer type, the applicant (it draws the number), the
// shop and lines; checked, executed through the execution dialog, or stopped.
class TAllocateApp : public TAllocateBase {
    Q_OBJECT
public:
    TAllocateApp();
    ~TAllocateApp() override;

    kv::DBButtonEdit* RZ14 = nullptr; // 商店 (DM3MC)
    kv::DBEdit* RzDBEdit1 = nullptr;  // 单据类型 (LXMC)
    QString ShopCondition;            // the search panel's shop filter

    // The base's, then the shop picker's button while editing.
    void toolbarRefresh() override;

    void btnNewClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void RZ13ButtonClick();  // applicant
    void RZ14ButtonClick();  // shop
    void ToolButton1Click(); // check
    void ToolButton3Click(); // execute
    void ToolButton2Click(); // stop
    void ToolButton6Click(); // the document search window
    void N4Click();          // 标准打印
    void btnFindDJClick() override;
    void beShopPropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    TAllocateEntryPrices newProductPrices(bool picked) override;
    void priceScannedLine(double quantity) override;
    void pricePastedLine() override;

private:
    // The applicant's price of the current product (the column named by Price2); false without one.
    bool applicantPrice(double& price) const;
    // The number key of give-backs: "TA" + the applicant in force.
    QString giveBackKey() const;
    void serverStep(QToolButton* button, const std::function<void()>& step);
    bool hasLines() const;
    void buildColumns();
    // A state flag set on the server by one statement, then on the row; false when refused.
    bool setState(const char* flag, const char* who, const char* when);
};
