#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include "kv/framework/StatConditionUnit.h"
#include "kv/rtl/Form.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QMenu;
class QStackedWidget;
class QToolButton;

class TStatCube;

namespace kv {
class DataSet;
} // namespace kv

namespace warehouse {

// A drop-down list of states ("审核": 全部/已审核/未审核); initial is the item shown on show.
struct AnalyzeChoice {
    QString name;
    QString caption;
    QStringList items;
    QString initial;
    bool enabled = true;
};

// Radio buttons, one per caption; the first is chosen at creation.
struct AnalyzeOption {
    QString name;
    QStringList captions;
};

// The layout entries of the menu in their order.
enum class AnalyzeMenuOrder { SaveShowClear, ShowSaveClear };

// What a pivot window is made of: its names, its condition panel and its menu.
struct AnalyzeParams {
    QString formName;    // "StorageStockAnalyze"
    QString caption;     // "仓库现存量数据分析"
    QString listName;    // the pivot layout's list name
    QString exportTitle; // the title of the exported sheet
    QString exportRight; // the rights item of "导出EXCEL"
    QString menuCaption = QStringLiteral("菜单操作");
    AnalyzeMenuOrder menuOrder = AnalyzeMenuOrder::SaveShowClear;
    StatConditionValues condition;
    QVector<AnalyzeChoice> choices;
    QVector<AnalyzeOption> options;
    QString fromDate; // the date names CheckDateRange orders; empty on one-date windows
    QString toDate;
    bool cubeOffDuringRun = false; // the pivot is disabled for the run
    bool reloadAfterClear = true;  // "清除格式" shows the default layout at once
};

// A result field of a window: its name, its label and whether it is a figure (decimal).
struct AnalyzeField {
    const char* name;
    const char* label;
    bool figure = false;
};

// The parts of the tables the windows share: the warehouse box (prefix " and CKDM " or " and DM2 "),
// the product box, the disabled "验收" and "发出" lists and the date basis "按验收发出日期"/"按单据日期".
StatPickerBox AnalyzeWarehouseBox(const QString& prefix, const QString& name = QStringLiteral("cxButtonEdit4"),
                                  const QString& caption = QStringLiteral("仓库"),
                                  const QString& required = QStringLiteral("仓库不能为空，请选择！"));
StatPickerBox AnalyzeProductBox();
QVector<AnalyzeChoice> AnalyzeIdleStates();
AnalyzeOption AnalyzeDateBasis();

// The common scheme of the warehouse pivot windows: the condition panel from a table of values, the
// menu "导出EXCEL", "保存格式", "显示格式", "清除格式", "统计" and "退出", the export entry shown by its
// right, the run (required inputs, wait window, header lines, the call into the result set, the
// pivot fed in its fetch event) with "远程数据连接错误！" on any failure, and the layouts of the
// list name. A window gives its table of values, its result fields and its call.
class TStorageAnalyzeBase : public kv::Form {
    Q_OBJECT
public:
    explicit TStorageAnalyzeBase(const AnalyzeParams& params);
    ~TStorageAnalyzeBase() override;

    const AnalyzeParams& params() const { return m_params; }

    TStatCondition* Condition = nullptr;
    TStatCube* Cube = nullptr;        // DCube1 and the result set CDS_Main
    QLineEdit* Brand = nullptr;       // cxButtonEdit1 "品牌": free text, shown in the export header only
    QToolButton* RzBitBtn1 = nullptr; // 统计
    QToolButton* RzBitBtn2 = nullptr; // 退出
    QToolButton* MenuButton = nullptr;
    QAction* EXCEL1 = nullptr;
    QAction* SaveFormat = nullptr;   // "保存格式"
    QAction* ShowFormat = nullptr;   // "显示格式"
    QAction* ClearFormat = nullptr;  // "清除格式"
    QStackedWidget* Views = nullptr; // the pivot and any view added by the window

    // The export header lines of the last run; empty before the first.
    QStringList HeaderLines;

    // Handlers (the menu entries may be replaced by a window with a second view).
    void RzBitBtn1Click(); // the run
    virtual void RzBitBtn2Click();
    virtual void EXCEL1Click();
    virtual void saveFormatClick();
    virtual void showFormatClick();
    virtual void clearFormatClick();

    kv::DataSet* result() const;      // the set the pivot is fed from
    kv::DataSet* layoutQuery() const; // ADOQ, on the local database
    QComboBox* choice(const QString& name) const;
    QString choiceText(const QString& name) const;
    int option(const QString& name) const; // the chosen radio button, from 0
    void setOption(const QString& name, int index);
    QButtonGroup* optionGroup(const QString& name) const;

    // A second view sharing the pivot's space; showView makes one of them visible.
    void addView(QWidget* view);
    void showView(QWidget* view);
    // The row heading of the selection's start row at the level of the row field named field
    // (letter case ignored); empty when the field is no row field or nothing is selected.
    QString selectedRowHeading(const QString& field) const;

    // Pieces of the condition and call texts.
    static QString quoted(const QString& value); // 'value' with inner quotes doubled
    // "exec " + procedure + " " + the quoted arguments separated by ",".
    static QString callText(const QString& procedure, const QStringList& arguments);
    // The piece of the choice's current item; nothing when the item has none (全部).
    QString choicePiece(const QString& name, const QVector<QPair<QString, QString>>& pieces) const;
    // prefix + "yyyy-mm-dd" + "'" when the date edit has text ("and djrq>='").
    QString datePiece(const QString& date, const QString& prefix) const;
    // The joined pieces without their first four characters (the leading " and").
    static QString withoutLeadingAnd(const QString& pieces);
    // The product piece then the warehouse piece of the kept fragments.
    QString pickedCondition(const QString& product, const QString& warehouse) const;
    // The four header lines of the one-date and the period windows: "日期: ", warehouse, brand, product.
    QStringList standardHeader(const QString& dates, const QString& warehouse = QStringLiteral("cxButtonEdit4"),
                               const QString& product = QStringLiteral("cxButtonEdit2")) const;
    // A date edit's text as shown, trimmed.
    QString shownDate(const QString& date) const;

    // The view the date basis chooses: " VW_CKJXCMX" or " VM_CKJXCMXByDJRQ".
    QString viewName() const;

    // Adds the window's result fields to an unopened set.
    static void declareFields(kv::DataSet* set, const QVector<AnalyzeField>& fields);
    // QYMC1..n of the deepest area level on the set.
    static void addAreaLevels(kv::DataSet* set);

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;

    // The run's parts a window gives: the header lines, a question before the run (false stops it),
    // the call opening the result set, showing the rows and what follows a good run.
    virtual QStringList headerLines() const = 0;
    virtual bool confirmRun();
    virtual QString runStatement() const;
    virtual void openResult();
    virtual void showRows();
    virtual void finishRun();
    // The pivot's layout on show.
    virtual void loadLayout();
    // A double-click on the pivot.
    virtual void cubeDblClick();

private:
    void buildLayout();
    AnalyzeParams m_params;
    QVector<QComboBox*> m_choices;
    QVector<QButtonGroup*> m_options;
    QMenu* m_menu = nullptr;
};

} // namespace warehouse
