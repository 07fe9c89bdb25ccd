#pragma once

#include <functional>
#include <initializer_list>

#include <QByteArray>
#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/rtl/Form.h"

class QGridLayout;
class QLineEdit;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace kv {
class ButtonEdit;
class DBButtonEdit;
class DBEdit;
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// The kind of a transfer document window: its rights items (prefix + "001" to "009", "011") and the
// toolbar by the document's state flags.
kv::DocumentKind transferKind(const QString& formName, const QString& caption, const QString& headerTable,
                              const QString& linesTable, const QString& numberPrefix, const QString& menuItem,
                              const QString& rightsPrefix);

// What the transfer module's document windows share: the cached tables, the document list on the left,
// the toolbar of the document buttons, the header grid, the party boxes that show a code while focused
// and a name otherwise, the change-log step of a save and the edit, cancel and close shapes.
class TTransferForm : public kv::Form {
    Q_OBJECT
public:
    explicit TTransferForm(kv::DocumentKind kind);
    ~TTransferForm() override;

    kv::DataSet* CDS_main;
    kv::DataSet* Route;
    kv::DataSet* SpList;
    kv::DataSet* StorageList;
    kv::DataSet* guige1;
    kv::DataSet* guige2;
    kv::ToolBar* ToolBar1;
    QToolButton* btnSave;
    QToolButton* btnNew;
    QToolButton* btnEdit;
    QToolButton* BtnCancel;
    QToolButton* btnDelete;
    QToolButton* confirm;
    QToolButton* Execute;
    QToolButton* Stop;
    QToolButton* btnLocate;
    QToolButton* BtnPrint;
    QToolButton* btnrefresh;
    QToolButton* btnClose;
    QWidget* ListPanel;
    kv::DataGrid* DBGridEh1;

    void SetLimit();
    virtual void ControlBtnState() = 0;
    virtual void btnSaveClick() = 0;
    virtual void btnNewClick() = 0;
    // The document's Checked on the server refuses it ("该单据已审核，操作取消！"), else the header
    // goes into edit.
    virtual void btnEditClick();
    virtual void BtnCancelClick() = 0;
    virtual void btnDeleteClick() = 0;
    virtual void confirmClick() = 0;
    virtual void ExecuteClick() = 0;
    virtual void StopClick() = 0;
    virtual void btnLocateClick() {}
    virtual void btnrefreshClick() {}

protected:
    // The list on the left, the toolbar on top of the right column; the right column is returned.
    QVBoxLayout* buildFrame();
    QVBoxLayout* listLayout() const { return m_listLayout; }
    // Under the list the check and execution filter groups, each choice replacing the other's filter,
    // then reload.
    void addListFilters(const std::function<void()>& reload);

    // Label and editor pairs, four a row.
    struct HeaderGrid {
        QGridLayout* grid;
        int at = 0;
        void place(const QString& label, QWidget* editor);
        int nextRow() const { return at / 4 + 1; }
    };
    kv::DBEdit* readOnlyEdit(QWidget* parent, const char* name, const char* field);
    // A read-only box of a total.
    static QLineEdit* totalBox(QWidget* parent, const char* name);
    // The maker, checker and stopper with their dates, then the state boxes on a row of their own.
    void placePeopleAndStates(HeaderGrid& grid, QWidget* header);
    // The lines' sums of SL, JE and BZJE into the boxes (an absent box is skipped).
    static void writeSums(kv::DataSet& lines, QLineEdit* sl, QLineEdit* je, QLineEdit* bzje);
    kv::ButtonEdit* buttonEdit(QWidget* parent, const char* name);
    // A party box over CDS_main: the code field while focused (a code can be typed while editing),
    // the name field otherwise.
    kv::DBButtonEdit* codeBox(QWidget* parent, const char* name, const char* codeField, const char* nameField);
    // The party boxes editable (and their buttons) only while editing.
    void enableCodeBoxes(bool edit);
    void addLookup(kv::DataSet* on, const char* name, kv::DataSet* from, const char* key, const char* fromKey,
                   const char* result, const char* label);

    QString headerText(const char* field) const;
    QString number() const { return headerText("DJBH"); }
    bool editing() const;
    // The first day of the list: the server date less the BillCount days.
    QString listFrom() const;

    // A set's change log through the call; merged only after a true answer, else the refusal shown,
    // the header back in edit and false.
    bool sendLog(kv::DataSet& set, const std::function<bool(const QByteArray&)>& call, const QString& refusal);
    // The question, then a new document's number given back and every change of the header and the
    // details dropped; false when the operator said no. An empty question asks the standard one.
    bool cancelDocument(std::initializer_list<kv::DataSet*> details, const QString& question = {});

    bool eventFilter(QObject* watched, QEvent* event) override;
    void doClose(kv::CloseAction& action) override;

    template <typename Body>
    void once(Body body)
    {
        // A second press while the first one's server calls let events through does nothing.
        if (m_running)
            return;
        m_running = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{m_running};
        body();
    }

    kv::DocumentKind m_kind;
    QString m_userName;

private:
    struct CodeBox {
        kv::DBButtonEdit* edit;
        QString code;
        QString name;
    };
    QList<CodeBox> m_codeBoxes;
    QVBoxLayout* m_listLayout = nullptr;
    bool m_running = false;
};
