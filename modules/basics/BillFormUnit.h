#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QVariant>

#include "kv/rtl/Form.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QAction;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kv {
class DockPanel;
class DataGrid;
class DataSet;
class Field;
class ToolBar;
} // namespace kv

// A document with lines: the document list on the left, the current header and its lines on the right.
// The family's rules live here (numbers drawn and given back, header saved before lines, state tests
// before every change, flags set on the server and then on the local row); a document form states its
// tables, number key, entry panel and the buttons beyond the common ones. Not registered.
// A form's button (component name) and the rights item code that shows it ("102-002-001").
struct ButtonRight {
    const char16_t* button;
    const char16_t* itemCode;
};

class TBillForm : public kv::Form {
    Q_OBJECT
public:
    TBillForm();
    ~TBillForm() override;

    kv::ToolBar* ToolBar1 = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnNew = nullptr;
    QToolButton* btnEdit = nullptr;
    QToolButton* BtnCancel = nullptr;
    QToolButton* btnDelete = nullptr;
    QToolButton* btnrefresh = nullptr;
    QToolButton* btnClose = nullptr;
    kv::DataSet* CDS_Main = nullptr;  // the document list
    kv::DataSet* cds_delta = nullptr; // the lines of the current document
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataGrid* DBGridEh2 = nullptr;

    virtual void btnNewClick();
    virtual void btnSaveClick();
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void btnDeleteClick();
    virtual void btnrefreshClick();
    void btnCloseClick();
    virtual void CDS_MainAfterScroll();
    // Enables the toolbar by the list's state; a closed list shows "数据读取失败，数据集未打开！".
    void EnableButtonsByState();
    virtual void SetEditorsReadOnly();
    void ApplyButtonRights();

    // The search panel "记录查找" (shown by the descendant's search button).
    kv::DockPanel* dxDockPanel2 = nullptr;
    QCheckBox* cbDJBH = nullptr;
    QLineEdit* edDJBH = nullptr;
    QCheckBox* cbDJRQ = nullptr;
    QLineEdit* edDJRQ = nullptr;
    QList<QCheckBox*> cbFlags;
    QList<QComboBox*> coFlags; // 全部, the not-yet choice, the done choice
    QCheckBox* cbProductID = nullptr;
    QLineEdit* edProductID = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 查找
    QPushButton* RzBitBtn2 = nullptr; // 取消
    void showSearchPanel();
    void RzBitBtn1Click();

    // The menu button "单据操作": N1 "导入关联制单人", N2 "导入关联日期", N3 "删除当前货品".
    QToolButton* RzMenuButton2 = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;
    void N1Click();
    void N2Click();
    void N3Click();

protected:
    // A state test of the server and the message that refuses the operation when the flag is set.
    struct StateRefusal {
        QString field;
        QString message;
    };

    virtual QString headerTable() const = 0;
    virtual QString linesTable() const = 0;
    virtual QString lineColumns() const = 0; // "DJBH,ProductID,..."
    virtual QString numberKey() const = 0;   // the key the current document's number is drawn under
    virtual QString listLoadLog() const = 0; // logged when the list cannot be loaded
    virtual QString deleteQuestion() const = 0;
    virtual QList<ButtonRight> buttonRights() const = 0;
    virtual QList<StateRefusal> editRefusals() const;
    virtual QList<StateRefusal> deleteRefusals() const;
    // The buttons beyond save, cancel, new, refresh and close, by the list's state.
    virtual void enableDocumentButtons(bool browse, bool rows) = 0;
    // The header values of a new document (the number, when it is drawn at once).
    virtual void newHeader();
    virtual void ClearLineEntry() {}
    virtual QWidget* lineEntryFocus() const { return nullptr; }
    // Whether the plain entry fields are read-only in browse and editable in edit and insert.
    virtual bool entryFieldsFollowState() const { return true; }
    // Whether closing the form gives back the number of an unsaved new document.
    virtual bool givesNumberBackOnClose() const { return false; }

    // A flag the search offers: its caption, field and the two choices beside 全部.
    struct SearchFlag {
        QString caption;
        QString field;
        QString notYet;
        QString done;
    };
    // Builds the search panel (in the descendant's constructor): the number, the date, the flags and,
    // with byProduct, a product code that one of the document's lines contains (documents without
    // lines are then never found).
    void addSearchPanel(const QList<SearchFlag>& flags, bool byProduct);
    // Builds the menu button into the entry panel. importFields: the line fields a bulk import copies
    // from the product (beside DJBH); empty: the imports are disabled and there is no N3.
    void addLinesMenu(const QStringList& importFields);

    // Builds the toolbar buttons after the common ones (in the descendant's constructor).
    QToolButton* addToolButton(const QString& name, const QString& caption);
    void addClosingButtons(); // 刷新 and 关闭, after the descendant's buttons
    // The right-hand column under the header: the descendant adds its header fields, entry panel and
    // its line grid's neighbours here.
    QBoxLayout* headerLayout() const;
    QBoxLayout* entryLayout() const;

    QString currentNumber() const;                // trimmed DJBH of the current document
    bool currentFlag(const QString& field) const; // "1"
    // Shows the refusal of the first state the server finds set; true when one was.
    bool refusedByState(const QList<StateRefusal>& refusals);
    // One UPDATE of the current header's fields on the server; when it answers true, the same values on
    // the local row, committed for that row only. A null value writes NULL.
    bool writeHeaderFields(const QList<QPair<QString, QVariant>>& values);
    void openList();
    // A price typed into an entry field: stored with two decimals; false (and nothing stored) for a
    // text that is not a number.
    static void addPriceColumn(kv::DataGrid& grid, const QString& field, const QString& title); // shown "0.00"
    static QString valueText(const kv::Field& field); // a price for an entry field: a plain number, NULL empty
    static bool setPriceText(kv::Field field, const QString& text);
    // The check of a document: the confirmation, the state test, the flag with the checker and the
    // server date (dateField) on the server and the local row, then apply(number) when given. When
    // apply answers false or fails the check is set back and "可能由于系统繁忙，审核失败，请重新审核" shown.
    void checkDocument(const QString& dateField, const std::function<bool(const QString&)>& apply);
    // In edit or insert (of the header).
    bool editing() const;

    bool Busy = false;
    // Makes a handler non-reentrant: a second entry leaves silently.
    class BusyScope {
    public:
        explicit BusyScope(TBillForm& form);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TBillForm& m_form;
    };

    void doShow() override;
    void doClose(kv::CloseAction& action) override;

private:
    QBoxLayout* m_header = nullptr;
    QBoxLayout* m_entry = nullptr;
    QBoxLayout* m_body = nullptr;
    bool m_searchByProduct = false;
    QStringList m_importFields;
    // Appends a line per product the header's maker (sameMaker) or anyone created on its make date.
    void importProducts(bool sameMaker);
};
