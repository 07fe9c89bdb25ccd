#pragma once

#include <array>

#include "kv/rtl/Form.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class DBCheckBox;
class DBEdit;
class DataGrid;
class DataSet;
class DockPanel;
class ToolBar;
} // namespace kv

// Bill state revocations (documents CL): each names a source document by number and the states of
// it to take back; checking the revocation asks the server to revoke them, one call per state that
// is marked and still set on the source, and marks the revocation checked once all are revoked.
class TBillClearApply : public kv::Form {
    Q_OBJECT
public:
    TBillClearApply();

    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* confirm;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1;
    QGroupBox* RzGroupBox1; // 单据状态撤销
    kv::DBEdit* edYWMC;
    kv::DBEdit* edYWDH;
    // 审核, 复核, 执行, 发出, 验收, 终止, 通知完成
    std::array<kv::DBCheckBox*, 7> StateBoxes{};
    kv::DBEdit* edRemark;
    kv::DockPanel* dxDockPanel2;
    QCheckBox* CheckBox1; // 制单日期
    QDateEdit* DateEdit1;
    QCheckBox* CheckBox2; // 制单人
    QLineEdit* Edit2;
    QCheckBox* CheckBox3; // 撤销单号
    QLineEdit* Edit3;
    QCheckBox* CheckBox4; // 单据编号
    QLineEdit* Edit4;
    QPushButton* RzBitBtn1; // 查找
    QPushButton* RzBitBtn2; // 取消

    kv::DataSet* CDS_main;
    kv::DataSet* CDS_delta;
    kv::DataSet* Route;
    kv::DataSet* StorageList;
    kv::DataSet* BillList;

    void FormShow();
    void btnSaveClick();
    void btnNewClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void confirmClick();
    void btnLocateClick();
    void btnrefreshClick();
    void btnCloseClick();
    void RzBitBtn1Click();
    void CDS_mainAfterScroll();
    void YWDHKeyDown(); // Enter: the source's kind from its number

    void SetToolButtonsByState();
    void ApplyButtonRights();
    void SetEditorsReadOnly();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshControls();
    void loadLine();
    QString number() const;
    QString line(const char* field) const;
    // The source document's row (the fields asked for), or an empty set when there is none.
    bool openSource(kv::DataSet& source, const QString& fields);
    bool saveChecks(kv::DataSet& source);
    // Revokes the marked states still set on the source; false (with the message shown) when the
    // server refused one.
    bool revokeStates();
    bool m_busy = false;
    QList<QWidget*> m_headerFields;
};
