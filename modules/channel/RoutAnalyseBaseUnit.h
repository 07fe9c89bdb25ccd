#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;
class TStatCube;

// What a channel analysis is made of: its names and export right, its state lists with their columns,
// its document choice and views, the captions of its picker fields, the delivery's business way and
// price, and its result columns ("NAME label", a "#" after the label for a figure).
struct RouteAnalyseValues {
    const char* formName = "";
    const char* caption = ""; // also the layout's list name and the export title
    const char* exportRight = "";
    QStringList documents; // "单据选择": the union, the documents, the returns
    QStringList views;     // for the documents, the returns and any other item
    bool delivery = false; // acceptance and send lists, business way, price; no brand field
    QStringList captions;  // the dealer and product fields' labels
    QStringList columns;
};

// The channel analyses' scheme on the cube frame: the filter into a condition, one call of
// st_PeihuoDataAnalyse naming a view, the rows fed into the pivot; the sort panel, the field
// chooser, layouts saved under the caption, the export with five header lines.
class TRouteAnalyseBaseFrm : public TStatWindow {
    Q_OBJECT
public:
    explicit TRouteAnalyseBaseFrm(const RouteAnalyseValues& values);
    ~TRouteAnalyseBaseFrm() override;

    TStatCube* Frame = nullptr;
    QLineEdit* cxButtonEdit1 = nullptr; // 品牌
    QWidget* RzPanel3 = nullptr;        // the sort panel
    QListWidget* ListBox1 = nullptr;
    QToolButton* RzButton1 = nullptr; // 关闭
    QToolButton* RzBitBtn3 = nullptr; // ascending
    QToolButton* RzBitBtn4 = nullptr; // descending
    QAction* N6 = nullptr;            // 排序设置
    QAction* N2 = nullptr;            // 显示格式
    QAction* N1 = nullptr;            // 保存格式
    QAction* N5 = nullptr;            // 清除格式

    void RzBitBtn1Click() override;
    QString conditionText() const; // without its leading " and"
    QString runStatement() const;
    QStringList headerLines() const { return m_lines; }

protected:
    void doShow() override;

private:
    void loadLayout();
    RouteAnalyseValues m_route;
    QStringList m_lines; // the export's header lines of the last run
};
