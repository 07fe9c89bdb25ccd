#pragma once

#include <functional>
#include <initializer_list>

#include <QList>
#include <QString>
#include <QStringList>

#include "kv/rtl/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class DockPanel;
class ToolBar;
} // namespace kv

// What a window of the application family states about its list.
struct ArchiveAppParams {
    QString formName;      // objectName of the window
    QString caption;       // "经销商档案申请"
    QString menuItemId;    // CDID of its rights row
    QString table;         // the application table
    QString keyField;      // its key (the future archive code)
    QString nameField;     // the name column
    QString natureField;   // SXDM or XZDM
    QString natureTitle;   // the tree's group box
    QString loadSql;       // the list's statement
    QString archiveSuffix; // "_CustomerList": the key of CreateStorageList after the code
    QString excelButton;   // component name of the Excel button
    QString exportFile;    // "经销商.xls"
    QString exportTitle;   // "经销商"
    QString deleteQuestion;
};

// A detail set sent to the archive when an approved application is saved.
struct ArchiveDetail {
    kv::DataSet* set;
    QString table;
    QString key1;
    QString key2;
};

// The base of the application windows: the nature tree, the toolbar following the rights row of
// the menu item, entry, approval and saving. Approval writes the archive rows first and stores the
// application as approved only when they are in. Not registered.
class TArchiveAppForm : public kv::Form {
    Q_OBJECT
public:
    explicit TArchiveAppForm(const ArchiveAppParams& params);

    enum class Mode { Idle, New, Modify };

    kv::ToolBar* ToolBar1;
    QGroupBox* RzGroupBox1;
    QTreeWidget* TreeView1;
    kv::DataGrid* DBGridEh1;
    QTabWidget* RzPageControl1;
    kv::DataSet* CDS_Main;
    kv::DataSet* CDS_Copy;       // codes and names of the applications, for the duplicate check
    kv::DockPanel* dxDockPanel2; // 记录查找
    QPushButton* RzBitBtn2;      // 查找
    QPushButton* RzBitBtn3;      // 取消

    virtual void btnSaveClick();
    virtual void btnNewClick();
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void btnCheckedClick();
    virtual void btnDeleteClick();
    virtual void btnrefreshClick();
    virtual void BtnPrintClick();
    virtual void btnExcelClick();
    virtual void btnCloseClick();
    virtual void btnLocateClick();
    virtual void RzBitBtn2Click();
    virtual void TreeView1Click(QTreeWidgetItem* node);
    virtual void TreeView1Expanding(QTreeWidgetItem* node);

    void SetApplicationToolButtons();
    virtual void SetEditorsReadOnly();

    Mode mode() const { return m_mode; }
    static QStringList natureNames();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

    // Called at the end of the descendant's constructor: loads its lists and builds the tree.
    void openLists();
    virtual void loadLists() {}
    // The detail sets of the current application, reloaded on every move.
    virtual void loadDetails() = 0;
    virtual QList<ArchiveDetail> details() const = 0;
    // Checks of a save in edit or insert state; a failed one calls refuse().
    virtual void checkRecord(bool codeChecked) = 0;
    // Steps of a save after the checks (the automatic warehouse).
    virtual void prepareRecord() {}
    // Approve asks this first; false: nothing changes.
    virtual bool mayApprove() { return true; }
    virtual QString checkTimeField() const = 0;
    // Lookup fields of a set: name shown from table.result where table.tableKey = key.
    struct LookupSpec {
        const char* name;
        const char* key;
        kv::DataSet* table;
        const char* tableKey;
        const char* result;
    };
    static void addLookups(kv::DataSet& set, std::initializer_list<LookupSpec> specs);
    // A page of the detail tabs.
    QWidget* addPage(const char* name, const char* caption);
    // Rows of editors over the application, each named "Ed" + field: 'e' an edit, 'r' an edit the
    // choosers fill (read-only), 'b' an edit with a chooser button (handler), 'l' a drop-down over
    // list (DM codes, MC names).
    struct EditorSpec {
        const char* field;
        const char* caption;
        char kind;
        kv::DataSet* list = nullptr;
        std::function<void()> handler = {};
    };
    void addEditorRows(QWidget* page, std::initializer_list<EditorSpec> rows);
    // An editable drop-down of the codes of a cached table, for the find panel.
    static QComboBox* codeBox(const char* name, kv::DataSet* table, const char* code);
    // A box of the find panel: when ticked, column LIKE '%value%'.
    void addFindRow(const char* boxName, const QString& caption, const QString& column, QWidget* input,
                    std::function<QString()> value);
    // The two-list chooser over the statement's code and name rows; OK writes the chosen code into
    // the field (an empty choice clears it). Only while the application is entered.
    void chooseFromList(const QString& caption, const QString& sql, const QString& codeField);
    // The warehouse chooser under the condition; OK writes the chosen warehouse code.
    void chooseWarehouse(const QString& condition, const QString& codeField, const QString& caption = {});
    [[noreturn]] void refuse(const QString& text, QWidget* editor, int page = 0);
    bool editing() const;
    QString text(const QString& field) const;
    QString listCode() const; // the current application's trimmed code
    void reloadList(const QString& sql);
    void buildTree();
    kv::DataSet* cacheTable(const QString& name);
    QWidget* m_codeEdit = nullptr;
    QWidget* m_nameEdit = nullptr;
    QList<QWidget*> m_inspectors;
    QList<QWidget*> m_alwaysReadOnly; // rows the choosers fill

private:
    struct FindRow {
        QCheckBox* box;
        QString column;
        std::function<QString()> value;
    };
    QList<FindRow> m_findRows;
    void loadCurrent();
    void takeCopy();
    void saveRecord();
    void sendApplication();
    void sendApproval();
    void setApproval(bool approved, const QString& checker, const QVariant& when);
    ArchiveAppParams m_params;
    Mode m_mode = Mode::Idle;
    bool m_busy = false;
    bool m_loading = false;
    QString m_originalCode;
    QString m_archiveCreated; // the code whose archive row this window created, for a repeated save
};
