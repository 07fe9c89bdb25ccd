#pragma once

#include <functional>

#include "AllocateBaseUnit.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// "商店调拨单", the shop allocation (TH): goods move from the sending shop DM1 to the receiving shop
// DM2. Entered with a transfer type, the two shops (the sending one draws the number) and lines;
// checked (re-checked at once when a route leads between the shops), executed with the courier
// details, accepted, or stopped. Execution and acceptance run St_MusterFreightEx on the server.
class TAllocate : public TAllocateBase {
    Q_OBJECT
public:
    TAllocate();
    ~TAllocate() override;

    kv::DataSet* MailStorage = nullptr;      // the receiving shop's warehouse row for the courier details
    QLineEdit* CxFHXX = nullptr;             // 发货信息
    QComboBox* cxComboBox1 = nullptr;        // the search panel's 验收
    QLineEdit* cxTextEdit8 = nullptr;        // 关联单号
    QLineEdit* cxTextEdit9 = nullptr;        // 手工单号
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // 商品代码, filled by its picker only
    QString InShopCondition;
    QString OutShopCondition;
    QString ProductCondition;

    void btnNewClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void ToolButton1Click(); // check
    void ToolButton3Click(); // execute
    void ToolButton4Click(); // accept
    void ToolButton2Click(); // stop
    void ToolButton6Click(); // the document search window
    void btnFindDJClick() override;
    void beShopPropertiesButtonClick();
    void bePHFPropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool entryPartiesMissing() override;
    TAllocateEntryPrices newProductPrices(bool picked) override;
    void priceScannedLine(double quantity) override;
    void pricePastedLine() override;

private:
    // Runs a state action with its button disabled; a failure shows "远程数据连接错误！", hides the
    // wait window and enables the button again.
    void serverStep(QToolButton* button, const std::function<void()>& step);
    // The current header row read again from the server.
    void reloadHeaderRow();
    void buildColumns();
    void buildSearchFields();
};
