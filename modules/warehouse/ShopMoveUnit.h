#pragma once

#include <memory>

#include <QString>

#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;
class TBillPrint;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBCheckBox;
class DBEdit;
class DBSumList;
class DockPanel;
class ToolBar;
} // namespace kv

namespace warehouse {

// "移店单" (YD): stock of the giving party (DM2) moved to the receiving party (DM1). The lines come
// from the giving party's stock (st_GenerateShopMove); the server carries the move out
// (st_CKGL_ShopMoveExecuted). Its own toolbar, edit-state, save and rights routines; modes "add"
// and "edit".
class TShopMove : public kv::Form {
    Q_OBJECT
public:
    TShopMove();
    ~TShopMove() override;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* confirm = nullptr;
    QToolButton* Execute = nullptr;
    QToolButton* Stop = nullptr;
    QToolButton* btnLocate = nullptr;
    QToolButton* ToolButton3 = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* ToolButton1 = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;
    QToolButton* btnexpand = nullptr;     // 导入移出方库存
    QToolButton* RzMenuButton1 = nullptr; // 单据导出
    QAction* N1 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;

    kv::DataGrid* DBGridEh1 = nullptr;           // the list
    kv::DataGrid* cxGrid1DBTableView1 = nullptr; // the lines
    kv::DBEdit* RZ1 = nullptr;                   // DJBH
    kv::DBButtonEdit* RZ12 = nullptr;            // MoveRQ
    kv::DBButtonEdit* RZ2 = nullptr;             // 移进方 DM1
    kv::DBButtonEdit* RZ3 = nullptr;             // 移出方 DM2
    kv::DBEdit* CX4 = nullptr;                   // Remark
    kv::DBCheckBox* DBCheckBox1 = nullptr;       // 执行
    kv::DBCheckBox* DBCheckBox2 = nullptr;       // 终止
    kv::DBCheckBox* DBCheckBox3 = nullptr;       // 审核

    kv::DockPanel* dxDockPanel2 = nullptr; // 检索面板
    QLineEdit* RzEdit1 = nullptr;
    kv::ButtonEdit* cxButtonEdit3 = nullptr;
    kv::ButtonEdit* cxButtonEdit4 = nullptr;
    QComboBox* cxComboBox1 = nullptr;
    QComboBox* cxComboBox2 = nullptr;
    QComboBox* cxComboBox3 = nullptr;
    QToolButton* RzBitBtn8 = nullptr;
    QToolButton* RzBitBtn2 = nullptr;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* cds_ExportToExcel = nullptr;
    kv::DBSumList* DBSumList1 = nullptr;

    QString FormMode;  // "add" or "edit"
    QString NewNumber; // the number New drew
    bool Generated = false;

    void UpdateToolbarState();
    void SetEditControlsState();
    void SaveDocument();
    void SetLimit();

    void CDS_mainAfterScroll();
    void btnNewClick();
    void btnexpandClick();
    void btnSaveClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void confirmClick();
    void ExecuteClick();
    void StopClick();
    void btnrefreshClick();
    void btnLocateClick();
    void RzBitBtn8Click();
    void RzBitBtn2Click();
    void ToolButton3Click();
    void BtnPrintClick();
    void ToolButton1Click();
    void N1Click();
    void N3Click();
    void N4Click();
    void RZ2ButtonClick();
    void RZ3ButtonClick();
    void RZ12ButtonClick();

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StateColumns {
        const char* flag;
        const char* person;
        const char* date;
    };
    // Sets a state of the move on the server after the question, then in its row.
    void markState(QToolButton* button, const QString& question, const QString& moved, const StateColumns& state,
                   const QString& refusal);
    void buildLayout();
    void openList(const QString& sql);
    QString number() const;
    QString partyName(const char* field) const;
    std::unique_ptr<TBillPrint> m_print;
    kv::LineLoad m_linesLoad; // a load a newer move overtook leaves the lines alone
};

} // namespace warehouse
