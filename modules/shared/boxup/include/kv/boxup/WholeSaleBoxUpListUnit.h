#pragma once

#include <QString>

#include "kv/boxup/BoxUpOpen.h"
#include "kv/rtl/Form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class TBoxUpScanPanel;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class ToolBar;
} // namespace kv

// "装箱单": the box-up lists of one delivery, return or sales bill, one box each, filled by scan or
// from the source lines; the source lines' boxed quantity Spare7 follows. Shown modally by the
// source's form while that form is in browse state.
class TWholeSaleBoxUpList : public kv::Form {
    Q_OBJECT
public:
    explicit TWholeSaleBoxUpList(const kv::ScanVoice::Texts& voiceTexts);
    ~TWholeSaleBoxUpList() override;

    QString RelatedBillNo;
    QString SourceWarehouseCode;
    QString SourceCustomerCode;
    QString SourceSent;
    QString FillMode;
    QString SourceHeaderTable;
    QString SourceLinesTable;
    int EditState = 0; // 0 browse, 1 new list, 2 editing a list
    bool Busy = false;
    bool Scanning = false;
    double PreviousQuantity = 0;

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* Cds_InputDelta = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* guige1 = nullptr;
    kv::DataSet* guige2 = nullptr;
    kv::DataSet* BarCode = nullptr;
    kv::DataSet* ADO_SpBarcode = nullptr;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* ToolButton4 = nullptr; // 新增
    QToolButton* ToolButton1 = nullptr; // 修改
    QToolButton* BtnCancel = nullptr;
    QToolButton* ToolButton5 = nullptr; // 删除
    QToolButton* ToolButton3 = nullptr; // 预览
    QToolButton* BtnPrint = nullptr;
    QToolButton* ToolButton2 = nullptr; // 关闭
    QPushButton* btnDeldelta = nullptr;
    QPushButton* btndelMain = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 明细导入
    QPushButton* RzBitBtn2 = nullptr; // 打印设置
    kv::DataGrid* cxGrid1 = nullptr;  // the lists
    kv::DataGrid* cxGrid2 = nullptr;  // the lines of the current list
    kv::DBEdit* RzDBEdit_DJBH = nullptr;
    kv::DBButtonEdit* Rz2 = nullptr; // DJRQ
    kv::DBEdit* RzDBEdit_BoxID = nullptr;
    QLabel* LabelDM1 = nullptr; // what DM1 names: the warehouse, or the sales bill's wholesaler
    kv::DBEdit* RzDBEdit_DM1 = nullptr;
    kv::DBEdit* RzDBEdit_DM3 = nullptr;
    kv::DBEdit* RzDBEdit_Remark = nullptr;
    QTabWidget* RzPageControl1 = nullptr;
    TBoxUpScanPanel* ScanPanel = nullptr;
    QCheckBox* CheckBox3 = nullptr; // 条码输入

    // The source lines' record set, shared with the caller's lines data set.
    void setSourceLines(kv::DataSet& callerLines);

    void btnSaveClick();
    void ToolButton4Click();
    void ToolButton1Click();
    void BtnCancelClick();
    void ToolButton5Click();
    void ToolButton3Click();
    void BtnPrintClick();
    void ToolButton2Click();
    void btnDeldeltaClick();
    void btndelMainClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void Rz2ButtonClick();
    void edttm1KeyPress();
    void CheckBox3Click();

    // The source line of the variant (exact codes) made current; false when none.
    bool LocateSourceLine(const QString& product, const QString& colour, const QString& size);
    // The unboxed quantity of the current source line.
    double UnboxedQuantity();
    // Spare7 of the current source line raised by delta, the fill-mode rewrite, posted.
    void AddBoxed(double delta);
    void SetToolBar();
    void SetEditControls();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void loadLines();
    void reopenSourceLines();
    void lineQuantityChanged();
    void beforeDeleteLine();
    bool limitAllows(double quantity);
    int nextSpxh(const QString& product);
    void openPrint();
    bool m_reverting = false;
};

// The line number of a new line of a box: one above the highest.
int NextMXBH(kv::DataSet& boxLines);
// The open box-up list form of the library, or none.
TWholeSaleBoxUpList* WholeSaleBoxUpList();
