#pragma once

#include <QString>
#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatCube;
class TStatLevels;
class TStatSizeGrid;

// What tells a production statistics window from its twin: names, rights, the state list and its
// pieces, the stop pieces, the documents and their views, the header fields and the titles.
struct ProduceStatValues {
    QString formName;
    QString caption; // also the layout names' head
    QString exportRight;
    QString costRight;
    QString stateCaption;    // "审       核"
    QStringList states;      // "全部" first
    QStringList statePieces; // for the second and third item
    QStringList stopPieces;  // for "未终止" and "已终止"
    QStringList documents;   // "单据选择": "全部" first
    QStringList views;       // for those items, padded as sent
    // The header fields that differ between the twins, "field title" each.
    QStringList headerFields;
    QString stateTitle; // "审核：" in the export titles
    QString sheetTitle;
};

// The production statistics' scheme: the filter bar (documents, dates, processor, warehouse, state,
// stop, brand, product) into a condition without its leading " and", the view the documents choose,
// the cost rights; the frame and its statement are the window's.
class TProduceStatWindow : public TStatWindow {
    Q_OBJECT
public:
    TProduceStatWindow(const ProduceStatValues& values, bool colour, bool size, int shapes);
    ~TProduceStatWindow() override;

    QLineEdit* cxTextEdit1 = nullptr; // 品牌: shows "全部", limits nothing
    bool CanSeePrices = false;

    QString conditionText() const;
    QString viewName() const;
    const ProduceStatValues& values() const { return m_values; }

protected:
    void doShow() override;
    QString boxText(const char* name) const;
    QString choiceText(const char* name) const;
    QString dateTitle(const char* between) const;

private:
    ProduceStatValues m_values;
};

// The nine-level statistics (detail and summary by colour and size, the product class).
class TProduceLevelStat : public TProduceStatWindow {
    Q_OBJECT
public:
    explicit TProduceLevelStat(const ProduceStatValues& values);
    ~TProduceLevelStat() override;

    TStatLevels* cxGrid1 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 清除格式

    int chosenLevel() const;
    QString runStatement(int level) const;
    void RzBitBtn1Click() override;

protected:
    void doShow() override;
};

// The extended statistics: the sizes spread into columns, by document or product, with or without colour.
class TProduceSizeStat : public TProduceStatWindow {
    Q_OBJECT
public:
    explicit TProduceSizeStat(const ProduceStatValues& values);
    ~TProduceSizeStat() override;

    TStatSizeGrid* Frame = nullptr;
    QAction* N1 = nullptr; // 过滤
    QAction* N2 = nullptr; // 取消过滤
    QAction* N3 = nullptr; // 显示格式
    QAction* N4 = nullptr; // 保存格式
    QAction* N5 = nullptr; // 清除格式

    int chosenShape() const; // 0 detail with colour, 1 detail, 2 summary with colour, 3 summary
    QString runStatement() const;
    QStringList exportTitles() const { return m_titles; }
    void RzBitBtn1Click() override;

private:
    QStringList m_titles;
};

// The analyses: every line into the pivot.
class TProduceAnalyse : public TProduceStatWindow {
    Q_OBJECT
public:
    explicit TProduceAnalyse(const ProduceStatValues& values);
    ~TProduceAnalyse() override;

    TStatCube* Cube = nullptr;
    QAction* N1 = nullptr; // 保存格式
    QAction* N2 = nullptr; // 显示格式
    QAction* N3 = nullptr; // 清除格式

    QString runStatement() const;
    QStringList exportTitles() const { return m_titles; }
    void RzBitBtn1Click() override;

protected:
    void doShow() override;

private:
    QStringList m_titles;
};
