#pragma once

#include <initializer_list>
#include <tuple>

#include <QString>

#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QTabBar;
class QToolButton;
class QVBoxLayout;

namespace kv {
class DataGrid;
class DataSet;
class DBButtonEdit;
class DBEdit;
class DBSumList;
class ToolBar;
} // namespace kv

// What a supply difference, scrap or red-offset form states to the base beyond its document kind:
// its list's kind condition, the refresh notice it reloads on, its template and print file, and how
// its search is opened.
struct TDiffKind {
    kv::DocumentKind kind; // formName, caption, header and lines tables, rights
    QString kindCondition; // appended to the date condition of the list: " and DJLX='0'"
    int reloadMessage = 0; // 1025, 1027, 1028, 1030 or 1031
    QString printTemplate; // report/<name>.rtm
    QString printFile;     // the lines' record-set file in the program folder
    QString searchTable;   // TBDSearches2's TableName
    bool searchUseKind = false;
    QString searchKind;    // its BillKind
    QString findStatement; // the chosen bill's statement, the quoted number after it
};

// The line grid's column: field, title, width, a footer sum, editable while the bill is edited.
struct TDiffColumn {
    TDiffColumn(const char* f, const char* t, int w = 80, bool s = false, bool e = false, bool v = true)
        : field(f), title(t), width(w), sum(s), editable(e), visible(v)
    {
    }
    const char* field;
    const char* title;
    int width;
    bool sum;
    bool editable;
    bool visible;
};

// The base form of the supply difference bills and of the scrap and red-offset bills made from them
// "差异单基类": the bill list on the left, the toolbar, the header groups, the line grid with its sums and
// the state boxes; the cache tables and the operator; the list load, the line load (the last move
// wins), the rights, the header totals, the date button, the list's sort, printing from the lines'
// record-set file, the refresh notices and EnableCommonButtons. Not registered.
class TPeihuoDiffBaseFrm : public kv::Form {
    Q_OBJECT
public:
    explicit TPeihuoDiffBaseFrm(const TDiffKind& kind);
    ~TPeihuoDiffBaseFrm() override;

    const TDiffKind& diffKind() const { return m_kind; }

    kv::DataSet* CDS_main;  // the bill list
    kv::DataSet* CDS_delta; // the current bill's lines
    kv::DBSumList* DBSumList1;
    kv::DataSet* Route;
    kv::DataSet* SpList;
    kv::DataSet* StorageList;
    kv::DataSet* guige1;
    kv::DataSet* guige2;
    kv::DataSet* CustomerList;
    kv::DataSet* BusinessWayList;
    kv::DataSet* Information;
    kv::ToolBar* ToolBar1;
    kv::DataGrid* DBGridEh1;           // the bill list
    kv::DataGrid* cxGrid1DBTableView1; // the lines
    kv::DBEdit* RZ1;                   // 单据编号
    kv::DBButtonEdit* Rz2;             // 单据日期
    kv::DBEdit* RZ11;                  // 渠道
    QTabBar* GridHead_PageControl;
    QString UserName;
    QString ChannelCode;

    // The toolbar's buttons in the base's order (0 to 12).
    QToolButton* button(const char* name) const;
    QString number() const; // the current bill's DJBH, trimmed
    bool hasBills() const;
    bool editing() const;
    QString headerText(const char* field) const;

    // Every line's JE := SL × DJ and BZJE := SL × BZJ, posted.
    void RecalcLineAmounts();

    // The list loaded again (the form's FormShow).
    virtual void FormShow() = 0;
    // The form's toolbar routine.
    virtual void controlButtons() = 0;

    // The print, preview, refresh, find and close buttons by the query's state; a closed query says
    // "数据读取失败，数据集未打开！" and changes nothing.
    static void EnableCommonButtons(kv::DataSet& query, kv::ToolBar& toolBar);
    // The same on the form's list and toolbar.
    Q_INVOKABLE void EnableCommonButtons() { EnableCommonButtons(*CDS_main, *ToolBar1); }
    // Posts the refresh notice to every open window of the class.
    static void notify(const char* className, int message);

protected:
    // The base's list load: the rights, the wait window, the bills from BillCount days back with the
    // condition after it; false when the load failed (the list then empty).
    bool loadList(const QString& more);
    // The current bill's lines; a failure says "数据加载出错！" and ends in EAbort.
    void loadLines();
    void SetLimit();
    void print();
    void Rz2ButtonClick();
    // The chosen bill of the search dialog into the list; false when none was chosen or the bill is
    // being edited.
    bool findBill();
    void sortList(const QString& field);
    // Header edits of the group: name, label, field shown and the field shown while focused (empty:
    // the same).
    void addHeaderEdits(QGroupBox* box,
                        std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> edits);
    void setLineColumns(const QList<TDiffColumn>& columns);
    // The line grid's editable columns open while editing.
    void setLinesEditable(bool on);
    // The list and the lines after a move in browse.
    virtual void afterScroll();

    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool closeQuery() override;
    void messageReceived(int message, qintptr wParam, qintptr lParam) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QVBoxLayout* leftColumn = nullptr;
    QVBoxLayout* rightColumn = nullptr;
    QHBoxLayout* headerRow = nullptr;
    QGroupBox* infoBox = nullptr;
    QGroupBox* partiesBox = nullptr;
    QGroupBox* extraBox = nullptr;
    QHBoxLayout* statusRow = nullptr;
    kv::LineLoad m_lineLoad;

private:
    void buildLayout();

    TDiffKind m_kind;
    QList<std::tuple<kv::DBEdit*, QString, QString>> m_codeFields; // edit, shown, focused
    QStringList m_editableColumns;
};
