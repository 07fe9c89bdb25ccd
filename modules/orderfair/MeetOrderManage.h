#pragma once

#include <QPointer>
#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"

#include "OnePress.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class ButtonEdit;
class DataGrid;
class DataSet;
class DBEdit;
class DBLookupCombo;
class DBSumList;
class DockPanel;
class ToolBar;
} // namespace kv

class TfrmOrdersMeetSPCInput;

// "订货会订单处理界面": the orders of the current order fair, each for one participant, entered
// product by product in the size/colour matrix, saved header first, then checked, executed into a
// supply request or stopped. Orders of another fair are only shown.
class TfrmMeetOrderManage : public kv::Form {
    Q_OBJECT
public:
    TfrmMeetOrderManage();
    ~TfrmMeetOrderManage() override;

    kv::DataSet* CDS_main;  // OrdersGoodList
    kv::DataSet* CDS_delta; // OrdersGoodListMX
    kv::DataSet* CDS_copy;  // the export's copy of the lines
    kv::DataSet* BusinessWay;
    kv::DataSet* Fairs;
    kv::DataSet* DefFair;
    kv::DataSet* SpList;
    kv::DataSet* CustomerList;
    kv::DataSet* Route;
    kv::DataSet* Guige1;
    kv::DataSet* Guige2;
    kv::DBSumList* DBSumList1;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnModified;
    QToolButton* btnDelete;
    QToolButton* btnCheck;
    QToolButton* btnExecute;
    QToolButton* btnStop;
    QToolButton* btnRefresh;
    QToolButton* btnCancel;
    QToolButton* btnPrint;
    QToolButton* btnLocate;
    QToolButton* btnClose;
    kv::DataGrid* DBGridEh1; // the orders
    kv::DataGrid* cxGrid1;   // the lines
    QLabel* lblEnded;
    kv::DBEdit* edtQDMC;
    kv::DBEdit* edtDM1MC;
    kv::DBLookupCombo* cbBusinessWay;
    QPushButton* btnParty; // >>>
    QLineEdit* edtProduct;
    QPushButton* btnAddProduct;
    QPushButton* btnDelLine;
    QPushButton* btnDelProduct;
    QToolButton* RzMenuButton1; // 单据导出
    kv::DockPanel* dxDockPanel1;
    kv::ButtonEdit* edtDateFrom;
    kv::ButtonEdit* edtDateTo;
    QComboBox* cbChecked;
    QComboBox* cbExecuted;
    QComboBox* cbPrinted;
    QLineEdit* edtNumber;
    kv::ButtonEdit* edtParty;
    QComboBox* cbFair;
    QComboBox* cbSearchWay;
    QToolButton* btnSearch;
    QToolButton* btnSearchExit;

    QString CurrentFair; // empty unless OrderGMDefBillType holds one row

    void ControlBtnState(int mode);
    void SetLimit();
    void InputProductLines(const QString& product);
    void RecalcLineAmounts();
    bool IsFairProduct(const QString& product);

    void btnNewClick();
    void btnPartyClick();
    void addProductClick();
    void btnSaveClick();
    void btnCancelClick();
    void btnModifiedClick();
    void btnDeleteClick();
    void delLineClick();
    void delProductClick();
    void btnCheckClick();
    void btnStopClick();
    void btnExecuteClick();
    void btnRefreshClick();
    void btnLocateClick();
    void btnSearchClick();
    void btnSearchExitClick();
    void exportStandard();
    // The search's condition from the panel; throws naming a date box that holds no date.
    QString searchCondition() const;

protected:
    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildSearchPanel();
    void loadList(const QString& condition);
    void loadLines();
    QString number() const;
    QString headerText(const char* field) const;
    bool editing() const;
    bool lockedOrder() const;
    // The flag set on the server by statement, then in the loaded row alone.
    void markLocally(const char* flag, const char* person, const char* time);
    bool refusedByServer(const QList<std::pair<QString, QString>>& states);
    struct OrderState {
        const char* refusedFlag; // set in the loaded row: refused before the question
        QString refusedText;
        kv::MessageKind refusedKind;
        QString question;
        const char* flag;
        const char* person;
        const char* time;
        QString already; // the flag set in the loaded row
        QList<std::pair<QString, QString>> serverStates;
        QString update; // "update OrdersGoodList"
        QString declined;
        int mode;
    };
    void setOrderState(const OrderState& state);

    kv::DocumentKind m_kind;
    kv::LineLoad m_lineLoad;
    QString m_userName;
    QString m_partyCondition;
    QPointer<TfrmOrdersMeetSPCInput> m_matrix;
    int m_mode = 0;
    bool m_newDocument = false;
    OnePress m_press;
};
