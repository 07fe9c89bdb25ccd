#pragma once

#include "StorageAnalyzeBaseUnit.h"

// "仓库盘点数据分析": the stock check lines of a period in the pivot, by st_StorageCheckAnalyze over
// vw_StorageInvList. The adjustment pivot is the same window over the adjustment lines.
class TStorageCheckAnalyze : public warehouse::TStorageAnalyzeBase {
    Q_OBJECT
public:
    TStorageCheckAnalyze();
    ~TStorageCheckAnalyze() override;

    // What the adjustment pivot changes: the view, the captions and the texts of its export.
    struct Lines {
        QString formName;
        QString caption;
        QString listName;
        QString view;          // " vw_StorageInvList "
        QString warehouse;     // the warehouse's caption
        QString required;      // its message when blank
        QString dateCaption;   // "盘点日期"
        QString warehouseLine; // "仓库："
        QString exportRight;
        QString priceRight;
        bool people = false; // the lines carry Checker, CheckTime, ZDR and ZDRQ
    };

protected:
    explicit TStorageCheckAnalyze(const Lines& lines);

    QStringList headerLines() const override;
    QString runStatement() const override;
    void doClose(kv::CloseAction& action) override;

private:
    Lines m_lines;
};
