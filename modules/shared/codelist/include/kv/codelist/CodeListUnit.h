#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QComboBox;
class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class DBEdit;
class DockPanel;
class ToolBar;
} // namespace kv

// The code-list form: an MDI child that keeps one server list of codes and names. It loads the
// whole list when shown, lets the operator add, change, delete, find, print and export rows, and
// sends the changes as one batch on save.
//
// How a list states what differs:
//  - its constructor passes a TCodeListParams (component and table names, statements, labels,
//    messages, rights code, export file): most lists are nothing more;
//  - extra data-aware editors go into entryLayout() in the constructor, bound to CDS_Main's fields
//    (the next free row is entryRowCount()); the read-only switch and the button states cover them;
//  - confirmDelete() asks before a delete (default: the params' confirmation) and
//    runDeleteStatement() sends the delete (default: CallUpDateTableSTR at once);
//  - checkFields() checks further fields between the blank and the duplicate checks (refuseSave()
//    refuses the save with a warning); postRow() posts the checked row;
//  - findCondition() builds the find's condition (default: the find choice's column like the text);
//  - codeKeyDown() handles the keys of the code edit (default: Enter moves the focus on);
//    moveFocusOnEnter() gives another editor that Enter.
// A list never copies a handler: a rule two lists share belongs here.
struct TCodeListParams {
    QString formName;     // objectName of the form ("PinPai")
    QString caption;      // "品牌维护"
    QString entryCaption; // the entry box, "品牌"
    QString codeLabel;    // "品牌代码"
    QString nameLabel;    // "品牌名称"
    QString table;        // the server table, "PinPai"
    QString codeField;    // "PPDM"
    QString nameField;    // "PPMC"
    QString listSql;      // the load statement before its ordering, "Select PPDM,PPMC from PINPAI "
    QString orderSql;     // its ordering, "order by PPdm "
    QString mainName;     // the main data set, "CDS_Main"
    QString lookupName;   // the lookup data set, "PinPai"
    QString rightsCode;   // "101-001": the buttons' items are its -001 to -008
    QString entityWord;   // 品牌, in the save checks' messages
    // The save checks' messages when they are not built from entityWord: code missing, name
    // missing, code taken, name taken.
    QStringList saveMessages;
    QString deleteConfirm; // "当前属性信息将被删除，请确认是否继续"
    QString saveRefused = QStringLiteral("代码重复，记录更新失败！"); // a save the server refused
    QString loadFailureText; // error.log line of a failed load, "品牌信息加载错误"
    QString exportFile;      // "品牌.xls", in the program folder
    QString exportTitle;     // header line and sheet title, "品牌"
    QStringList findChoices; // code, then name
    QStringList findFields;  // the column each find choice searches, when not the code and the name
    // A save the server refused shows these error dialogs in turn instead of raising saveRefused.
    QStringList saveRefusedDialogs;
    QString deleteRefusedFollowUp; // an error dialog after the refusal of a delete
    // The system parameter (a field of Information) that names the list: the caption becomes its
    // value + "维护", the entry box its value; a failure writes informationLogText to error.log.
    QString informationField;
    QString informationLogText;
    // A document-style toolbar: the buttons follow the operator's ListLimit row of this menu item ID
    // (no rights items), and the code stays editable while a row is edited.
    QString menuItemId;
    bool rightsAtCreation = false;        // the rights are applied once when created, not at each show
    bool cancelReturnsToPrevious = false; // a cancelled new row returns the list to the row current before it
    bool findUpperCase = false;           // letters typed into the find's text turn upper case
    bool logFailures = false;             // save and delete failures are also written to error.log
    bool noRights = false;                // no rights items govern the buttons
};

class TCodeListForm : public kv::Form {
    Q_OBJECT
public:
    explicit TCodeListForm(const TCodeListParams& params);
    ~TCodeListForm() override;

    const TCodeListParams& params() const { return m_params; }

    kv::DataSet* CDS_Main;    // the list and the operator's pending changes
    kv::DataSet* LookupSet;   // the list as last loaded (objectName params().lookupName)
    kv::DataSet* Information; // the system parameters, for the lists named by them
    QGroupBox* RzGroupBox1;
    QLabel* CodeLabel;
    QLabel* NameLabel;
    kv::DBEdit* RZ1;
    kv::DBEdit* RZ2;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnExcel;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    kv::DockPanel* dxDockPanel1;
    kv::DataGrid* DBGridEh1;
    kv::DockPanel* dxDockPanel2;
    QComboBox* cxComboBox1;
    QLineEdit* cxTextEdit1;
    QPushButton* RzBitBtn1;
    bool Busy = false;

    // Handlers, in the order the operator meets them.
    void FormShow();
    void btnNewClick();
    void btnEditClick();
    void BtnCancelClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnrefreshClick();
    void btnLocateClick();
    void RzBitBtn1Click(); // find
    void BtnPrintClick();
    void btnExcelClick();
    void btnCloseClick();

    void EnableButtonsByState(kv::DataSet& dataSet, kv::ToolBar& toolBar);
    void ApplyButtonRights();
    void SetEditorsReadOnly(kv::DataSet& dataSet);

    // The file the export writes (the program folder's params().exportFile).
    QString exportPath() const;

protected:
    QGridLayout* entryLayout() const;
    int entryRowCount() const;
    // Enter in the editor moves the focus to the next control.
    void moveFocusOnEnter(QWidget* editor);
    virtual void checkFields() {}
    // Posts the checked row (the last step of the save checks).
    virtual void postRow();
    // Shows the warning, focuses the field and ends the save; the row stays in edit or insert.
    [[noreturn]] static void refuseSave(const QString& text, QWidget* field);
    virtual bool confirmDelete();
    virtual bool runDeleteStatement(const QString& sql);
    virtual void codeKeyDown(QKeyEvent* event);
    // The find's condition, "where ..." with a trailing blank, or empty for the whole list; false when
    // the find is to do nothing.
    virtual bool findCondition(QString& where);

    void doShow() override;
    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshControls();
    void loadCaptions();
    void loadList();
    void saveChecks();
    void sendBatch();
    QString message(const char* pattern) const;
    template <typename F>
    void busyRun(F&& f);

    TCodeListParams m_params;
    QString m_oldCode; // code and name as they were when the edit began
    QString m_oldName;
    QString m_codeBeforeNew; // the current row's code when "新增" appended a row
    QList<QObject*> m_enterMovesOn;
};
