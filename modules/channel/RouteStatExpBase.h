#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatSizeGrid;

// What a channel size-column statistics window is made of: its caption, layout title and statement
// head, its document choice and views, its state filter, the delivery's date type and shop, its
// export right, the detail kinds' columns between DM2MC and SPLB and the pair after the maker's.
struct RouteStatExpValues {
    const char* formName = "";
    const char* caption = "";     // also the export title
    const char* layoutTitle = ""; // the layout names' title
    const char* head = "";        // "exec st_RouteStatExp "
    QStringList documents;        // "单据选择": the union, the documents, the returns
    QStringList views;            // for those items, padded as sent
    const char* stateCaption = "";
    QStringList states;           // "全部", "未验收", "已验收"
    const char* stateColumn = ""; // Acception, Checked
    QStringList captions;         // the dealer, brand, product and stop boxes' labels
    bool delivery = false;        // the date type and the shop
    const char* exportRight = "";
    QStringList headerColumns; // "field title" pairs between DM2MC and SPLB
    QStringList trailing;      // the state pair after ZDRQ, ZDR and Expr5
    bool reconnects = false;   // a failed run reconnects to the server
};

// The channel size-column statistics' scheme: the filter into a condition, one statement naming a
// view, the condition and one of four kinds, the rows with a quantity column per size position.
class TRouteStatExpWindow : public TStatWindow {
    Q_OBJECT
public:
    explicit TRouteStatExpWindow(const RouteStatExpValues& values);
    ~TRouteStatExpWindow() override;

    TStatSizeGrid* Frame = nullptr;
    QLineEdit* cxButtonEdit1 = nullptr; // 品牌
    QAction* N1 = nullptr;              // 过滤
    QAction* N5 = nullptr;              // 取消过滤
    QAction* N2 = nullptr;              // 显示格式
    QAction* N3 = nullptr;              // 保存格式
    QAction* N6 = nullptr;              // 清除格式
    QAction* MenuItem1 = nullptr;       // 显示商品图片

    void RzBitBtn1Click() override;
    int chosenKind() const;        // 0 detail with colour, 1 detail, 2 summary with colour, 3 summary
    QString conditionText() const; // without its leading " and"
    QString runStatement() const;
    QStringList exportLines() const { return m_lines; }

private:
    RouteStatExpValues m_route;
    QStringList m_lines; // the export's heading lines of the last run
};
