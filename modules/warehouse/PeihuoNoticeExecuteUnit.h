#pragma once

#include <QString>

#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
} // namespace kv

namespace warehouse {

// "通知单执行": the warehouse's execution of checked channel and shop supply notices into a channel
// delivery (RoutePeihuoList) or a shop delivery (PeihuoStoList), saved here, with the notice's
// executed quantities recomputed by the server; print of the current notice by type.
class TPeihuoNoticeExecute : public kv::Form {
    Q_OBJECT
public:
    TPeihuoNoticeExecute();
    ~TPeihuoNoticeExecute() override;

    kv::DataGrid* DBGridEh1 = nullptr;       // notices
    kv::DataGrid* DBGridEh2 = nullptr;       // their open lines
    QAction* N1 = nullptr;                   // 全选
    QAction* N2 = nullptr;                   // 不选
    QAction* N3 = nullptr;                   // 反选
    kv::ButtonEdit* cxButtonEdit3 = nullptr; // 日期起
    kv::ButtonEdit* cxButtonEdit4 = nullptr; // 日期止
    QLineEdit* cxTextEdit1 = nullptr;        // 单据编号
    QLineEdit* cxTextEdit2 = nullptr;        // 申请单号
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // 商品代码
    kv::ButtonEdit* cxButtonEdit6 = nullptr; // 商店
    kv::ButtonEdit* cxButtonEdit7 = nullptr; // 配货方
    kv::ButtonEdit* cxButtonEdit8 = nullptr; // 店铺
    QCheckBox* CheckBox1 = nullptr;          // 通知完成
    QGroupBox* RadioGroup1 = nullptr;        // 打印类型
    QToolButton* BtnExecute = nullptr;
    QToolButton* BtnPrint = nullptr;
    QToolButton* RzBitBtn3 = nullptr; // 查找
    QToolButton* RzBitBtn2 = nullptr; // 关闭

    kv::DataSet* CDS_main = nullptr;
    kv::DataSet* CDS_delta = nullptr;
    kv::DataSet* dx_main = nullptr;
    kv::DataSet* Cds_Peihuo1 = nullptr; // PeihuoStoList
    kv::DataSet* Cds_Peihuo2 = nullptr; // RoutePeihuoList
    kv::DataSet* TempCDS1 = nullptr;    // PeihuoStoListMX
    kv::DataSet* TempCDS2 = nullptr;    // RoutePeihuoListMX
    kv::DataSet* StorageList = nullptr;
    kv::DataSet* SpList = nullptr;
    kv::DataSet* Guige1 = nullptr;
    kv::DataSet* Guige2 = nullptr;
    kv::DataSet* CustomerList = nullptr;
    kv::DataSet* Print = nullptr;
    kv::DataSet* SizeQuery = nullptr;
    kv::DataSet* LinesExport = nullptr; // the lines with their names, for the standard format

    QString NewNumber;
    QString OperatorName;
    QString DM1Condition;
    QString DM2Condition;
    QString DM3Condition;
    QString ProductCondition;

    bool isShopNotice() const;
    void CDS_mainAfterScroll();
    void RzBitBtn3Click();
    void DBGridEh2DblClick();
    void N1Click();
    void N2Click();
    void N3Click();
    void BtnExecuteClick();
    void BtnPrintClick();
    void cxButtonEdit5PropertiesButtonClick();
    void cxButtonEdit6PropertiesButtonClick();
    void cxButtonEdit7PropertiesButtonClick();
    void cxButtonEdit8PropertiesButtonClick();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    void buildLayout();
    void appendLine(kv::DataSet& lines);
    kv::DataSet& lineSet();
    bool saveHeader(const QString& notice, const QString& order);
    // The delivery header of the current number is on the server: a retry saves its lines only.
    bool m_headerSaved = false;
    kv::LineLoad m_linesLoad; // a load a newer move overtook leaves the notice alone
};

} // namespace warehouse
