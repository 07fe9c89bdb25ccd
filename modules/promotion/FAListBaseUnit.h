#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QHBoxLayout;
class QKeyEvent;
class QToolButton;
class QVBoxLayout;

namespace kv {
class ButtonEdit;
class DataGrid;
class DockPanel;
class DataSet;
class ToolBar;
} // namespace kv

// One state button of a promotion bill: its confirmation, the flag with its person and time columns,
// and the refusal when the server has the flag set already.
struct TFAStateAction {
    QString button; // component name
    QString confirmation;
    QString flag;
    QString person;
    QString time;
    QString already;
};

// What a promotion bill states to its base: its document kind (tables, prefix, the rights map and the
// toolbar table, both filled by the base from the values below), the second state button's caption,
// the three state actions, the flags a new bill starts with "0" and the list's flag columns.
struct TFABillKind {
    kv::DocumentKind kind;
    // The search: the operator clause on UserListMX (%1 the operator's code, quoted), whether the
    // send drop-down and the outlet field are offered.
    QString searchOperatorClause;
    bool searchBySend = false;
    bool searchByOutlet = false;
    // The date fields' buttons open the date picker and Enter in a field starts the search.
    bool searchByKeys = false;
    QString secondStateCaption; // "复审" or "发出"
    QList<TFAStateAction> states;
    QStringList newFlags;
    QList<QPair<QString, QString>> listFlags; // field, title
};

// The base of the promotion bills "促销方案单据基类": the bill list, the toolbar with its state table
// and rights, the header groups, the line buttons and grid, a bottom panel, and the document life the
// bills share (new with a drawn number, cancel giving a new number back, edit and delete refused by
// the server's state, the state actions written by saving the header). Not registered.
class TListBaseFrm : public kv::Form {
    Q_OBJECT
public:
    explicit TListBaseFrm(const TFABillKind& bill);
    ~TListBaseFrm() override;

    kv::DataSet* CDS_main;      // the bill list
    kv::DataSet* CDS_delta;     // the lines of the current bill
    kv::DataSet* FA_Expression; // the rule template cache
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* btnCancel;
    QToolButton* btnDelete;
    QToolButton* btnCheck;
    QToolButton* btnSecond;
    QToolButton* btnStop;
    QToolButton* btnLocate;
    QToolButton* btnFind;
    QToolButton* btnPrint;
    QToolButton* btnPreview;
    QToolButton* btnRefresh;
    QToolButton* btnClose;
    QToolButton* RzMenuButton1;  // 单据导出
    kv::DataGrid* DBGridEh1;     // the bill list
    kv::DataGrid* cxGrid1;       // the lines
    QString UserName;            // the operator, as written into maker and state columns
    kv::DockPanel* dxDockPanel1; // 检索面板
    QLineEdit* RzEdit1;          // 单据编号
    kv::ButtonEdit* cxDateFrom;
    kv::ButtonEdit* cxDateTo;
    QComboBox* cbChecked;
    QComboBox* cbSend;          // the distribution bill's only
    QLineEdit* edtOutlet;       // the scheme bill's only
    QToolButton* btnSearch;     // 查找
    QToolButton* btnSearchExit; // 退出

    const TFABillKind& bill() const { return m_bill; }
    QString number() const; // the current bill's DJBH, trimmed

    void SetToolbarState();
    void SetLock();
    void SetDetailButtons();
    void ApplyRights();
    void refreshControls();

    void btnNewClick();
    void btnCancelClick();
    void btnEditClick();
    void stateClick(const TFAStateAction& action);
    void btnDeleteClick();
    void btnSaveClick();
    void btnRefreshClick();
    void exportStandard();
    void btnLocateClick();
    void btnSearchClick();
    void btnSearchExitClick();
    // The search's statement from the panel's fields; throws when a date field holds no date.
    QString searchSql() const;

protected:
    // The bill's own parts of the layout, in the order they stand.
    QFormLayout* headerGroup(const char* title); // a group of the header row
    QHBoxLayout* lineButtons() const { return m_lineButtons; }
    QVBoxLayout* bottomPanel() const { return m_bottom; }
    QFormLayout* extraGroup() const { return m_extra; }

    virtual QString listSql() const = 0;
    // The lines and the bill's further sets of the current bill, one load winning over another.
    virtual void loadLines(const kv::LineLoad::Ticket& ticket) = 0;
    // The bill's further sets' pending changes dropped on cancel.
    virtual void cancelBillSets() {}
    // Sends the bill; raises on a refusal.
    virtual void saveBill() = 0;
    // Deletes the bill on the server; false when refused.
    virtual bool deleteBill(const QString& number) = 0;
    // The new bill's own fields after the shared ones.
    virtual void newBill() {}
    // The export's columns and its two footer lines beyond maker and date.
    virtual QStringList exportColumns() const = 0;
    virtual QStringList exportFeet() const = 0;

    void loadList();
    void CDS_mainAfterScroll();
    kv::LineLoad m_lineLoad;

    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void buildSearchPanel(QHBoxLayout* layout);
    bool refusedByState(const QList<std::pair<QString, QString>>& states);
    template <typename Body>
    void busyRun(Body body);

    TFABillKind m_bill;
    QHBoxLayout* m_headerRow = nullptr;
    QFormLayout* m_extra = nullptr;
    QHBoxLayout* m_lineButtons = nullptr;
    QVBoxLayout* m_bottom = nullptr;
    QList<QObject*> m_searchFields; // Enter in them starts the search
    bool m_busy = false;
};
