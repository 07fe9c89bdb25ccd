#pragma once

#include "PurchaseRetBaseUnit.h"

class QComboBox;

// The purchase return notice (CN): made from a checked return application by the order execution
// dialog or entered by hand; its save, delete and stop have the application recomputed; finish.
class TPurchaseRetNotList : public TPurchaseRetBase {
    Q_OBJECT
public:
    TPurchaseRetNotList();
    ~TPurchaseRetNotList() override;

    kv::DBEdit* RzDBEdit1 = nullptr;  // OrderID
    QComboBox* cxComboBox4 = nullptr; // 完成

    void ExecuteClick();
    void ToolButton2Click();
    // The source application recomputed by the server and its Executed mirrored into an open
    // application window; nothing for a notice entered by hand.
    void OrdExeNumbAndOrdCapUpdate();

protected:
    QString ownPanelCondition() override;
    void afterSave() override { OrdExeNumbAndOrdCapUpdate(); }
    void afterDelete() override { OrdExeNumbAndOrdCapUpdate(); }
    void afterStop() override { OrdExeNumbAndOrdCapUpdate(); }

private:
    void mirrorIntoApplication(const QString& orderId);
};
