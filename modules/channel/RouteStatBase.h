#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class TStatLevels;

// What a channel statistics window is made of: its caption and layout title, its statement head
// and kind prefix, its document choice and views, its state filter, the further filters of the
// delivery statistics, its export right, the columns that differ and the forms a detail row opens.
struct RouteStatValues {
    const char* formName = "";
    const char* caption = ""; // also the layout names' title
    const char* head = "";    // "exec st_RouteStat "
    const char* kindPrefix = "";
    QStringList documents; // "单据选择": the union, the documents, the returns
    QStringList views;     // for those items, padded as sent
    const char* stateCaption = "";
    QStringList states;           // "全部", "未验收", "已验收"
    const char* stateColumn = ""; // Acception, Checked
    bool delivery = false;        // the dates' column, send, business way, transfer and the shop
    const char* exportRight = "";
    QStringList headerColumns;    // detail columns between DJRQ and DM1, with their titles
    const char* colourTitle = ""; // SX1MC on level 1
    QStringList quantities;       // SL.. in view order, with their titles
    const char* foundTable = "";  // the number is looked up here
    const char* foundForm = "";
    const char* otherTable = "";
    const char* otherForm = "";
    bool classTotalsBZJE = true;
};

// A condition box's name from its constant.
inline QString RouteBoxName(const char* name) { return QString::fromLatin1(name); }

// A channel statistics window's values: its names and export right, the menu "操作", a failed run's
// message naming the failure, and the two date edits cxDateEdit1 and cxDateEdit2 (the month before the
// server date to it, each may be blanked; fromCaption on the first).
StatWindowValues RouteWindowValues(const char* formName, const char* caption, const char* exportRight,
                                   const QString& fromCaption = QStringLiteral("日期"));
// A picker box in multiple-choice mode (the products', else the dealers' and shops') whose fragment
// follows prefix.
StatPickerBox RoutePickerBox(const QString& name, const QString& caption, StatPicker picker, const QString& prefix,
                             const QString& required = {}, const QString& extra = {}, const QString& initial = {});

// A state list's piece: its second item " and <column><>1 ", its third " and <column>=1 ", else none.
QString RouteFlagPiece(const TStatCondition& condition, const QString& list, const QString& column);
// The bounds of the two date edits on the column, each when its edit holds a date.
QString RouteDatePieces(const TStatCondition& condition, const QString& from, const QString& to, const QString& column);

// Shows or creates the document form, the main window's active child then, and opens the document of
// that number from the header table in it, its lines closed first.
void OpenRouteDocument(const QString& formClass, const QString& table, const QString& number);

// The channel statistics' scheme: the filter into a condition, one statement naming a view, the
// condition and a kind, the kind's rows in one of nine levels; a detail row opens its document.
class TRouteStatWindow : public TStatWindow {
    Q_OBJECT
public:
    explicit TRouteStatWindow(const RouteStatValues& values);
    ~TRouteStatWindow() override;

    TStatLevels* cxGrid1 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 清除格式
    QAction* N5 = nullptr; // 显示商品图片

    void RzBitBtn1Click() override;
    int chosenLevel() const;
    QString conditionText() const; // without its leading " and"
    QString runStatement(int level) const;
    void ShowRecordMX(const QString& number);

protected:
    void doShow() override;

private:
    RouteStatValues m_route;
};
