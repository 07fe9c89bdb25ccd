#pragma once

#include <QStringList>

#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// Where the two spend-and-get schemes differ: the cash gift (消费满X元送Y元) and the discount
// (消费满X元,打Y折).
struct TBuyAndGetKind {
    QString formName;
    QString caption;
    QString table;       // the list's table
    QString remoteTable; // the table named in the change log and state calls
    QString prefix;      // "CJ" / "CZ"
    QString kindCode;    // PromotionsCode
    QString amountField; // JE1 / ZK
    QString amountLabel; // "赠送" / "折扣率(Y)"
    QString thresholdLabel;
    QString numberLabel;                        // the search's number box
    QString checkLabel;                         // the search's check-state box
    bool cash = true;                           // picker, delete, search by shop and save button as the cash scheme
    QString loadFailure;                        // error.log text of a list that cannot be loaded
    QList<std::pair<QString, QString>> columns; // field, title
};

// The spend-and-get scheme window: a scheme (number, shops, period, threshold X and amount Y) is
// entered once, expanded by "确定" to one row per shop of its shop choice, saved as a change log and
// checked; a checked scheme is final. Not registered: the two schemes are.
class TBuyAndGetScheme : public kv::Form {
    Q_OBJECT
public:
    explicit TBuyAndGetScheme(const TBuyAndGetKind& kind);

    int EditMode = 0;      // 0 browsing, 1 new, 2 editing
    QString ShopCondition; // the shop choice as a condition over StorageList

    kv::DataSet* Cds_Main;
    kv::DataSet* StorageList;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* confirm;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1;
    QLineEdit* BuyandGetBH;
    kv::ButtonEdit* storageID;
    QLineEdit* JE;
    QLineEdit* Amount; // JE1 / ZK
    QDateEdit* StartDate;
    QDateEdit* StopDate;
    QLineEdit* Remark;
    QPushButton* cxButton1; // 确定
    kv::DockPanel* dxDockPanel1;
    QCheckBox* chkNumber;
    QLineEdit* RzEdit1;
    QCheckBox* chkShop; // the cash scheme's only
    QLineEdit* RzEdit2;
    QCheckBox* chkChecked;
    QComboBox* cbChecked;
    QPushButton* RzBitBtn1; // 查找
    QPushButton* RzBitBtn2; // 取消

    const TBuyAndGetKind& kind() const { return m_kind; }

    void FormShow();
    void btnNewClick();
    void btnEditClick();
    void StorageButtonClick();
    void cxButton1Click();
    void btnSaveClick();
    void BtnCancelClick();
    void btnDeleteClick();
    void confirmClick();
    void RzBitBtn1Click();
    void SetStates();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QString number() const;
    void clearEdits();
    QList<int> schemeRows(const QString& number);
    void removeScheme(const QString& number); // its rows out of the list
    // The server has the scheme checked: said, and true.
    bool refusedAsChecked(const QString& number);
    // Sends the change log; true when the server took it (merged then).
    bool applyChanges();
    TBuyAndGetKind m_kind;
    kv::ToolbarTable m_toolbar;
    bool m_busy = false;
};
