#pragma once

#include <memory>

#include "ProductInBaseU.h"

class QComboBox;
class TBillPrint;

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
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void confirmClick();
    void StopClick();
    void ToolButton2Click();
    void btnrefreshClick() override;
    void baseRzBitBtn8Click() override;
    void CDS_mainAfterScroll();
    void DBGridEh1TitleClick(const QString& field) override;
    void RZ13ButtonClick();
    void cxGrid1DBTableView1EditValueChanged(const QString& field);
    void cxGrid1DBTableView1EditKeyDown(int key);
    void BtnPrintClick();    // "打印": print without a dialog and count
    void ToolButton1Click(); // "预览"
    void N1Click();          // "标准格式"
    void N3Click();          // "打印设置"
    void N4Click();          // "标准打印"

    // The plan's noticed quantities recomputed with this notice ("PI11") or without it ("PI10");
    // nothing for a notice without a plan.
    void OrdExeNumbAndOrdCapUpdate(const QString& mode = QStringLiteral("PI11"));

protected:
    void doShow() override;

private:
    // The print with the lines' prices, and the standard print of the header's lines.
    std::unique_ptr<TBillPrint> m_print;
    std::unique_ptr<TBillPrint> m_standardPrint;
    // An edit, delete or state change is running, its plan guard too: a second press does nothing.
    bool m_busy = false;
    // The header is changed by the form itself: its state changes redraw nothing.
    bool m_quietState = false;

    void refreshState();
    void loadList(const QString& sql);
    // The operator's warehouse restriction of the lists.
    static QString warehouseScope();
    // The refusals of edit and delete: checked, stopped; true when refused.
    bool refusedByState(const QString& number);
    // The current row takes the flags, the operator and the day, as saved.
    void markState(const QStringList& flags, const QString& userColumn, const QString& timeColumn, const QString& day);
};
