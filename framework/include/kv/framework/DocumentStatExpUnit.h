#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "kv/framework/DocumentStatUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/framework/StatWindowUnit.h"

class QAction;
class QObject;
class TStatCondition;

namespace kv {
class DataSet;
}

// The frame's ways these windows share: the totals after WZ25, fixed columns 60 wide, title clicks
// toggling descending and ascending, layouts by position, the even clear clause of the four names
// leaving the grid, the export from sheet row 5.
inline StatSizeGridOptions DocumentStatExpGrid()
{
    StatSizeGridOptions o;
    o.totalsAfterSizes = true;
    o.fixedWidth = 60;
    o.sortToggles = true;
    o.layoutByPosition = true;
    o.evenClearClause = true;
    o.clearKeepsGrid = true;
    o.exportRow = 5;
    return o;
}

// What one size-column statistics window over a flow's document lines is made of: its captions,
// layout word and export title, its rights, state filter, document choice and views, the statement
// head and the four kinds, the four sets' fields, its party and the ways its frame differs.
struct DocumentStatExpValues {
    const char* formName = "";
    const char* caption = "";
    const char* layoutWord = ""; // the layout names' word
    const char* exportTitle = "";
    const char* exportRight = "";
    const char* priceRight = ""; // empty: the money columns follow the layout
    DocumentStatParty party = DocumentStatParty::Shop;
    const char* stateCaption = "";
    QStringList states;           // "全部", "未验收", "已验收"
    const char* stateColumn = ""; // Acception, Checked
    const char* stateWord = "";   // the export's "验收："
    QStringList documents;        // "单据选择" after "全部"
    QStringList views;            // for the two documents, then for any other choice, padded as sent
    QStringList captions;         // the brand, product and stop boxes' labels
    bool dateKind = false;        // "日期类型" chooses the dates' column
    const char* head = "";        // "exec st_getQueryDataFromServer "
    QStringList kinds;            // detail with colour, detail, summary with colour, summary
    // The four sets' fields before WZ1 and after the detail's JE: "field=label" joined by ",", a "*"
    // where WZ1..WZ25, SUMSL, the price and JE stand.
    QStringList fields;
    bool summaryThroughQuery = false; // the summary without colour through OpenQueryDataFromServer
    const char* clearCaption = "清除格式";
    QStringList menuNames; // 过滤, 取消过滤, 显示格式, 保存格式, 清除格式
    const char* waitText = "系统正在检索数据，请稍等！";
    StatSizeGridOptions grid = DocumentStatExpGrid();
    bool reconnects = false;    // a failed run reconnects to the server first
    bool failureText = true;    // a failed run's message names the failure
    bool busyKeepsOpen = false; // "退出" does nothing during a run
    DocumentStatTarget first;   // a detail row's document found in first's table
    DocumentStatTarget second;  // otherwise; none: a double-click opens nothing
};

// The four sets' fields from the detail's with its colour pair (the detail without it drops SpProperty1
// and SX1MC), the two summaries', the pair after the detail's JE with and without the colour (empty:
// as with it) and the labels one set has of its own ("1:DM2MC=仓库名称 ", sets from 0).
QStringList DocumentStatExpFields(const QString& detail, const QString& after, const QString& afterPlain,
                                  const QString& summaryColour, const QString& summary,
                                  const QStringList& ownLabels = {});

// What every size-column statistics window does the same way on its frame.
// The columns of a set after its fixed fields: WZ1 to WZ25 ("#": an empty cell for none), SUMSL,
// the price (a detail's "bzj") and JE ("0.00").
void DeclareStatSizeFields(kv::DataSet& set, bool detail);
// "显示商品图片" on the frame grid's own menu, owned by owner: pictures of the shown rows.
QAction* AddStatSizePictures(TStatSizeGrid& frame, QObject* owner, const std::function<void(kv::DataSet&)>& pictures);
// The start of a run: false where a required box is blank; else the dates in order and the four
// sets closed.
bool StartStatSizeRun(TStatCondition& condition, TStatSizeGrid& frame, const QString& fromDate, const QString& toDate);
// After a failed run, where reconnects: ReconnectAfterRun (a failed reconnection ends the run with
// its own exception in place of the run's message).
void ReconnectAfterFailedRun(bool reconnects);

// The size-column statistics of one document flow: the filter into a condition, one statement
// naming a view, the condition and one of four kinds, the rows with a quantity column per size
// position on the size-column frame; the purchase windows' rows coloured by record and a detail
// row opening its document.
class TDocumentStatExpWindow : public TStatWindow {
    Q_OBJECT
public:
    explicit TDocumentStatExpWindow(const DocumentStatExpValues& values);
    ~TDocumentStatExpWindow() override;

    TStatSizeGrid* Frame = nullptr;
    QAction* MenuItem1 = nullptr; // 显示商品图片
    QAction* N8 = nullptr;        // 自适应列宽 (purchase)
    bool PriceRight = true;

    void RzBitBtn1Click() override;
    int chosenSet() const;         // 0 detail with colour, 1 detail, 2 summary with colour, 3 summary
    QString conditionText() const; // without its leading " and"
    QString chosenView() const;
    QString runStatement() const;
    QStringList exportLines() const { return m_lines; }
    void DBGridEh1DblClick();

private:
    DocumentStatExpValues m_exp;
    QStringList m_lines; // the export's heading lines of the last run
};
