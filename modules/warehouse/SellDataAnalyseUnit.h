#pragma once

#include "StorageAnalyzeBaseUnit.h"

// "仓库进销存数据分析": opening, movements and closing of a period, computed by the server into a work
// table of the run's own key and read back once with the table's drop.
class TSellDataAnalyse : public warehouse::TStorageAnalyzeBase {
    Q_OBJECT
public:
    TSellDataAnalyse();
    ~TSellDataAnalyse() override;

    void RzBitBtn2Click() override;
    void clearFormatClick() override;

    // The three statements filling the work table, and the reading one, of a run key.
    QString fillStatements(const QString& key) const;
    QString readStatement(const QString& key) const;
    static QString dropText(const QString& key);
    QString LastKey; // the key of the last run

protected:
    QStringList headerLines() const override;
    bool confirmRun() override;
    void openResult() override;
    void finishRun() override;

private:
    QString statement(const QString& key, const QString& kind, const QString& view) const;
    void fixedDefaultLayout();
};
