#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QMenu;
class TStatLevels;

namespace kv {
class DataGrid;
} // namespace kv

// A document form a detail row opens: its class and caption, the look-up of the number in its header
// table and the text its header rows are opened with.
struct DocumentStatTarget {
    const char* formClass = ""; // "TTerminalConsignment"
    const char* caption = "";   // "商店配货单"
    const char* table = "";     // "PeihuoStoList"
};

enum class DocumentStatParty { Shop, Wholesaler, Purchase };
enum class DocumentStatClear { AllKept, AllShown, ActiveKept, ActiveShown };

// What one statistics window over a flow's document lines is made of: its captions, statement head
// and kind words, document choice and views, its state filters, its party, the columns that differ,
// its menu and the two document forms a detail row opens.
struct DocumentStatValues {
    const char* formName = "";
    const char* caption = "";
    const char* layoutTitle = ""; // the layout names' prefix
    const char* head = "";        // "exec st_getQueryDataFromServer "
    const char* kindPrefix = "";  // "PeiHuo"
    QStringList documents;        // "单据选择" after "全部"
    QStringList views;            // the union, then the views of the two documents, padded as sent
    const char* stateCaption = "";
    QStringList states;           // "全部", "未验收", "已验收"
    const char* stateColumn = ""; // Acception, Checked
    const char* stopBox = "";     // the stop list
    const char* sendBox = "";     // the send list; empty: none
    bool dateKind = false;        // "日期类型" chooses the dates' column
    DocumentStatParty party = DocumentStatParty::Shop;
    const char* exportRight = "";
    const char* priceRight = "";  // empty: the money columns follow the layout
    QStringList headerColumns;    // detail columns between DJRQ and DM1, "field title"
    QStringList quantities;       // SL.. in view order, "field title"
    bool wholesaleTitles = false; // the wholesale captions; levels 6 and 7 name colour and size Spsx1, spsx2
    bool classTotalsBZJE = true;
    QStringList firstLevelTitles;  // level 1's own captions, "field title"
    QVector<int> plainMoneyLevels; // levels whose prices and amounts show unformatted; others "0.00"
    bool plainMoney = false;       // every level's unformatted
    bool keysIgnored = false;      // the state list and the document choice change only by picking
    bool exportTexts = false;      // the export writes the cells' shown texts
    DocumentStatClear clear = DocumentStatClear::AllKept;
    QStringList menuNames;       // 显示格式, 保存格式, 清除格式
    bool formMenu = false;       // a right-click outside the grid opens the menu
    bool gridMenus = false;      // the views' titles and footers have menus of their own
    bool extendedOption = false; // a fourth, never shown switch "扩展"
    bool failureText = true;     // a failed run's message names the failure
    bool closesOtherSets = true;
    DocumentStatTarget first;
    DocumentStatTarget second;
};

// The documents' header rows into the header set (CDS_main or Cds_Main) of the main window's active
// child after the form of the class is shown or made; refused with "当前<caption>正处于编辑状态，
// 操作被取消！" while an open form of the class holds an unsaved document. False when refused.
bool OpenDocumentRows(const DocumentStatTarget& target, const QString& sql);

// A purchase detail row's document: the number (trimmed) found in found's header table opens found's
// form, otherwise other's, on "select * from  <table> where  DJBH='<number>' order by DJBH".
void ShowPurchaseDocument(const DocumentStatTarget& found, const DocumentStatTarget& other, const QString& number);

// The condition of a document statistics run on the panel's boxes: the state piece on stateColumn,
// the dates on dateColumn, the stop piece (and the send piece when sendBox is named), then the
// product, the warehouse (purchase) and the party fragments; without its leading " and".
QString DocumentStatCondition(const TStatCondition& condition, const char* stateColumn, const QString& dateColumn,
                              const char* stopBox, const char* sendBox, bool purchase);

// The statistics of one document flow: the filter into a condition, one statement naming a view, the
// condition and a kind, the kind's rows in one of nine levels; a detail row opens its document.
class TDocumentStatWindow : public TStatWindow {
    Q_OBJECT
public:
    explicit TDocumentStatWindow(const DocumentStatValues& values);
    ~TDocumentStatWindow() override;

    TStatLevels* cxGrid1 = nullptr;
    QAction* ShowItems = nullptr;   // 显示格式
    QAction* SaveLayout = nullptr;  // 保存格式
    QAction* ClearLayout = nullptr; // 清除格式
    QAction* N5 = nullptr;          // 显示商品图片
    QAction* MenuItem2 = nullptr;   // 全部记录 (purchase)
    QMenu* HeaderMenu = nullptr;    // a view's title: order, width, columns
    QMenu* FooterMenu = nullptr;    // a view's footer: the column's total
    bool PriceRight = true;

    void RzBitBtn1Click() override;
    int chosenLevel() const;
    QString conditionText() const; // without its leading " and"
    QString runStatement(int level) const;
    void ShowRecordMX(const QString& number);
    void showAllRecords(); // 全部记录

protected:
    void doShow() override;

private:
    void addGridMenus(kv::DataGrid* view);
    DocumentStatValues m_stat;
    kv::DataGrid* m_menuView = nullptr; // the view and column a grid menu was opened on
    int m_menuColumn = -1;
};
