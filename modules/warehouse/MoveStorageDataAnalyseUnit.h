#pragma once

#include "StorageAnalyzeBaseUnit.h"

class QLineEdit;

namespace kv {
class DataGrid;
} // namespace kv

// "移仓单、商店配货单综合数据分析": the warehouse moves with the shop deliveries and returns of a
// period, in a fixed grid ("固定式") or the pivot ("灵活式"); a double-click opens the document.
class TMoveStorageDataAnalyse : public warehouse::TStorageAnalyzeBase {
    Q_OBJECT
public:
    TMoveStorageDataAnalyse();
    ~TMoveStorageDataAnalyse() override;

    QLineEdit* Edit1 = nullptr;        // 单据号
    kv::DataGrid* cxGrid1 = nullptr;   // the fixed grid
    static const QString GridListName; // "移仓单数据分析_固定式"
    static const QString DisplayMode;  // the radio group "固定式" / "灵活式"

    void EXCEL1Click() override;
    void saveFormatClick() override;
    void showFormatClick() override;
    void clearFormatClick() override;
    void cxGrid1DBTableView1DblClick();
    // Opens the document of a DJBH as "[移仓]YC0001", "[配货]…" or "[退货]…"; other kinds open nothing.
    Q_INVOKABLE void openDocument(const QString& djbh);

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    QStringList headerLines() const override;
    QString runStatement() const override;
    void openResult() override;
    void showRows() override;
    void loadLayout() override;
    void cubeDblClick() override;

private:
    bool gridShown() const;
    void openLater(const QString& djbh);
    void openShopDocument(const QString& className, const QString& formName, const QString& number);
    bool m_pivot = false; // the mode of the last run
};
