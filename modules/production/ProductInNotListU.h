#pragma once

#include "ProductInBaseU.h"

class QComboBox;

// The production receipt notice (PM): made from an approved production plan, saved header then
// lines with the plan's noticed quantities recomputed around the save, checked, stopped, finished.
class TProductInNotList : public TProductInBase {
    Q_OBJECT
public:
    TProductInNotList();
    ~TProductInNotList() override;

    QComboBox* cxComboBox4 = nullptr; // 完成

    void btnNewClick() override;
    void btnSaveClick();
    void btnDeleteClick();
    void confirmClick();
    void StopClick();
    void ToolButton2Click();
    // "执行": the notice's open lines into a new receipt through the notice execution dialog.
    void ExecuteClick();
    void baseRzBitBtn8Click() override;
    void N1Click(); // "标准格式"
    void N3Click(); // "打印设置"

    // The plan's noticed quantities recomputed with this notice ("PI11") or without it ("PI10");
    // nothing for a notice without a plan.
    void OrdExeNumbAndOrdCapUpdate(const QString& mode = QStringLiteral("PI11"));

protected:
    void doShow() override;
};
