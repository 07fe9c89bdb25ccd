#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QVector>

#include "kv/data/RecordSet.h"
#include "kv/rtl/Form.h"

class PickerTwoLists;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidgetItem;

namespace kv {
class ButtonEdit;
class CheckTree;
class DataGrid;
class DataSet;
} // namespace kv

// The base of the pickers: a modal dialog that the caller creates without owner, prepares, shows
// (showModal) and frees. On the left a filter tree with check marks (tv1), above the list a code or
// name search (edtsp), the list itself (DBGridEh1 on the memory table Temp, tick column sel "1"/"0"),
// tick-all and untick-all, "确定" and "取消". A click on a row's tick box ticks it as a double click
// on the row does; Enter is OK (in the search box it queries), Esc cancels. Not registered: callers
// create the descendants.
//
// Results. Single choice: Temp is left filtered to the ticked row (its current row). Multiple
// choice (SelectMode equal to the picker's multiSelectMode()): ResultCondition is an SQL fragment
// the caller appends after its own code column ("in ('A','B') ", "IN (SELECT ...)", " like 'x%'"
// or empty: no condition), ResultCaption a readable text for the caller's filter edit ("全部" when
// nothing limits it).
//
// What a descendant states (hooks):
//   constructor   the layout through PickerLayout; the list's fields with
//                 addListField / addLookupField (in Temp's order, after sel); the grid's columns
//                 with addGridColumn (none: Temp's fields; the tick column comes first), then
//                 createTemp(); the filter groups with addGroup.
//   FillTree()    the tree's nodes, on every show: addGroupRoot (a root that stands for its whole
//                 group) and addValueNode (a value of a group; code and name go into the group's
//                 lists when checked), or fillNavigationTree for a tree of navigation rows. Checked
//                 nodes with children that are no group root are expanded and add nothing.
//   baseQuery()   BaseQuery, built on show.
//   showQuery(), treeQuery(), searchQuery(), propertyQuery()
//                 the statement (and FilterText) for the list on show, after a tree press, for the
//                 query button and for property mode; an empty sql empties the list. groupConditions()
//                 gives the groups' "  and  COL in ('a','b')" pieces in group order.
//   searchCondition(byName)   TextCondition's text before the search text ("  and  ProductID like '").
//   searchField(byName)       the field Enter moves the list to before it queries; empty: none.
//   sortField()               Temp's order (empty: the query's).
//   multiSelectMode()         the SelectMode that asks for ResultCondition ("商品多选"); empty: none.
//   resultCodeField(), resultNameField()   what CollectSelection lists into ResultCondition and
//                 ResultCaption for the ticked rows.
//   allRowsResult(caption), propertyResult(caption)   the multiple-choice answer when every row is
//                 ticked in list mode, and in property mode.
//   noTickMessage()        a plain message for OK without a ticked row before any result (empty: none).
//   noRowMessage()         the information for a single choice without a ticked row.
//   severalRowsAllowed()   whether a single-choice result may hold several rows.
//   checkChosenRow()       last check of a single choice; false keeps the dialog open.
//   beforeConfirm(), allChosen(), pickerClosed()   OK's first step, AllChosen, closing.
//   confirmOwn(all, caption)   OK of a mode the picker answers itself, after the ticks are counted;
//                 true: handled (the picker sets its modal result or stays open).
//   canToggle(), tickChanged(ticked)   whether the current row may be ticked or unticked at all, and
//                 what follows each change of its tick (also by tick-all and untick-all).
class TPickerForm : public kv::Form {
    Q_OBJECT
public:
    ~TPickerForm() override;

    // Public state; all empty after creation.
    QString SelectMode;
    bool AllowMulti = false;
    int ChosenCount = 0;
    QString BaseQuery;
    QString TextCondition;
    QString FilterText;
    QString ResultCondition;
    QString ResultCaption;

    // Components (objectName = the member's name).
    QGroupBox* RzGroupBox1 = nullptr;
    kv::CheckTree* tv1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;       // 条件查询
    QRadioButton* RadioButton1 = nullptr; // 代码
    QRadioButton* RadioButton2 = nullptr; // 名称
    QLineEdit* edtsp = nullptr;
    QPushButton* RzBitBtn1 = nullptr;      // 查询
    QGroupBox* GroupBox4 = nullptr;        // 筛选类别; nullptr without property mode
    QRadioButton* RadioButton3 = nullptr;  // list mode
    QRadioButton* RadioButton4 = nullptr;  // property mode
    QGroupBox* GroupBox2 = nullptr;        // 条件信息
    QLabel* lblCondition = nullptr;        // value labels, cleared on show
    QLabel* lblCount = nullptr;            // the list's rows after each query
    QWidget* listPanel = nullptr;          // holds the grid
    QWidget* tickPanel = nullptr;          // tick-all and untick-all; nullptr without them
    QPushButton* RzShapeButton1 = nullptr; // 全选
    QPushButton* RzShapeButton2 = nullptr; // 不选
    QPushButton* RzBitBtn2 = nullptr;      // 确定
    QPushButton* RzBitBtn3 = nullptr;      // 取消
    kv::DataGrid* DBGridEh1 = nullptr;
    kv::DataSet* Cds_Main = nullptr; // every server query
    kv::DataSet* Temp = nullptr;     // the list

    // Handlers.
    void edtspChange();
    void RzBitBtn1Click(); // 查询
    void DBGridEh1DblClick();
    void DBGridEh1CellClick(int row, int index); // a click on the tick box ticks
    void RzShapeButton1Click();                  // 全选
    void RzShapeButton2Click();                  // 不选
    void RadioButton3Click();
    void RadioButton4Click();
    void BuildTreeFilter(); // after any press on a tree node
    void RzBitBtn2Click();  // 确定; the pickers differ in its hooks
    void CollectSelection();

    bool propertyMode() const;

    // What a picker's form looks like.
    struct PickerLayout {
        QString className; // objectName of the form
        QString caption;
        QString treeTitle;       // RzGroupBox1's title
        QString listModeCaption; // RadioButton3; empty: no GroupBox4 and no property mode
        QString countCaption;    // "商品数：" / "记录数："
        QString listPanelName = QStringLiteral("Panel6");
        QString tickPanelName;           // empty: no tick-all and untick-all
        QString buttonPanelName;         // may equal tickPanelName
        bool centreOnMainWindow = false; // else on the screen
    };

protected:
    explicit TPickerForm(const PickerLayout& layout);

    // One group of the filter: the codes and names of its checked values, or the whole group.
    struct FilterGroup {
        QString column; // "SpProperty1", "QDDM"
        QString title;  // the caption's word for it
        QString codes;  // 'a','b'
        QString names;  // 'x','y'
        bool whole = false;
    };
    QVector<FilterGroup> Groups;
    int addGroup(const QString& column, const QString& title);
    void clearGroups();
    QString groupConditions() const;

    // The eight product properties of the cache as groups on SpProperty1..8: their value tables
    // (CacheData\SpPropertyN.dat, GGDM code, GGMC name) and their names (CacheData\Information.dat).
    struct PropertyTables {
        int firstGroup = 0;
        kv::DataSet* values[8] = {};
        kv::DataSet* information = nullptr;
    };
    // Adds the tables and the groups and loads the cache; a table that fails to load is logged to
    // the error log and stays closed.
    PropertyTables addPropertyGroups();
    // The list's fields spsx1..8 "属性一".."属性八": the value names of the query's SpProperty1..8.
    void addPropertyFields(const PropertyTables& tables);
    // A root per property titled with its name (a ticked root voids its property), its values under it.
    void fillPropertyTree(const PropertyTables& tables);

    QTreeWidgetItem* addGroupRoot(const QString& caption, int group);
    QTreeWidgetItem* addValueNode(QTreeWidgetItem* parent, const QString& caption, int group, const QString& code,
                                  const QString& name);
    // The rows of a code table under root as values of group ("code-name", code and name trimmed),
    // sorted by code.
    void addTableValues(QTreeWidgetItem* root, int group, kv::DataSet* table, QStringView codeField,
                        QStringView nameField);
    // The navigation tree of navigation rows (DM code, MC name, Up parent key, Code node key): each row
    // under the row whose Code is its Up; a row without children and with a code is a value of the
    // group groupOf(Code) gives. Collapsed.
    void fillNavigationTree(kv::DataSet& rows, int (*groupOf)(const QString& code));

    // Temp's fields: a copy of the query's column of the same name, or a name looked up in a table.
    void addListField(const QString& name, const QString& caption, int size = 20,
                      kv::FieldType type = kv::FieldType::String);
    void addLookupField(const QString& name, const QString& caption, int size, kv::DataSet* table,
                        const QString& keyField, const QString& lookupKey, const QString& lookupResult);
    void addGridColumn(const QString& field, const QString& title = QString(), int width = 80);
    void createTemp();                               // after the fields and columns are given
    std::vector<kv::ColumnInfo> listColumns() const; // sel and the list's fields: Temp's structure
    void addBesideList(QWidget* panel);              // another panel in the list's place (hidden or not)
    // The two-list view "支持多类别" beside the list, its check box in GroupBox4, after createTemp(); a
    // moved row carries movedFields.
    PickerTwoLists* addTwoLists(const QStringList& movedFields);

    struct ListQuery {
        QString sql;       // empty: the list is emptied
        bool wait = false; // under the wait window
    };
    // Queries sql into Cds_Main and reloads the list; a failed query ends silently.
    void runListQuery(const ListQuery& query);
    void reloadList(); // Temp from Cds_Main, every sel as the mode asks ("0" list, "1" property)
    void emptyList();
    void setTicksVisible(bool visible); // tick-all and untick-all (their panel when it holds nothing else)
    int tickedCount();
    QString choiceCaption() const;
    QString searchText() const; // edtsp trimmed

    // Hooks, see above.
    virtual void FillTree() = 0;
    virtual QString baseQuery() = 0;
    virtual ListQuery showQuery() { return {}; }
    virtual ListQuery treeQuery() = 0;
    virtual ListQuery searchQuery() = 0;
    virtual ListQuery propertyQuery() { return {}; }
    virtual QString searchCondition(bool byName) const = 0;
    virtual QString searchField(bool byName) const;
    virtual QString sortField() const { return {}; } // Temp's order; empty: the query's
    virtual bool multiAllowed() const { return !SelectMode.isEmpty(); }
    virtual QString multiSelectMode() const { return {}; }
    virtual QString resultCodeField() const { return {}; }
    virtual QString resultNameField() const { return {}; }
    virtual QString selectionOpening() const { return QStringLiteral("in ("); } // before CollectSelection's list
    virtual void allRowsResult(const QString& caption);
    virtual void propertyResult(const QString& caption);
    virtual QString noTickMessage() const { return {}; }
    virtual QString noRowMessage() const = 0;
    virtual bool severalRowsAllowed() const { return false; }
    virtual QString severalRowsMessage() const { return QStringLiteral("当前操作不允许多选！"); }
    virtual bool checkChosenRow() { return true; }
    virtual void beforeConfirm() {}
    virtual bool allChosen(int ticked, int rows) const { return ticked == rows; }
    virtual bool confirmOwn(bool all, const QString& caption)
    {
        Q_UNUSED(all);
        Q_UNUSED(caption);
        return false;
    }
    virtual bool canToggle() { return true; }
    virtual void tickChanged(bool ticked) { Q_UNUSED(ticked); }
    virtual void applyMode(bool property); // enables and shows the components of the mode
    virtual void pickerClosed() {}

    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override; // Esc: cancel; Enter: OK

private:
    void setSel(const QString& value);
    bool onTickBox(int index) const;
    void toggleTick(); // the current row, as a double click on it does
    void confirmSingle();
    struct Private;
    std::unique_ptr<Private> d;
};

// Shows a picker in its multiple-choice mode; on OK the edit shows the choice and condition becomes
// " and  <column> " + the picker's list condition, or empty when that restricts nothing.
bool PickMany(TPickerForm& picker, const QString& mode, kv::ButtonEdit* edit, const QString& column,
              QString& condition);
