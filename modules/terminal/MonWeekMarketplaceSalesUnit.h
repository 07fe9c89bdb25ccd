#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "BandGridUnit.h"

class QLabel;
class QRadioButton;

namespace kv {
class ButtonEdit;
} // namespace kv

// "指标各商场指标完成情况 / 周销售对比情况表": per mall of the operator's scope, in two groups of
// three keys, one month's sales by day up to a chosen day against the year before and the targets,
// the daily averages, the year to date, and the sales of each week against the week before.
class TMonthWeekMarketplaceSales : public TBandGridForm {
    Q_OBJECT
public:
    TMonthWeekMarketplaceSales();
    ~TMonthWeekMarketplaceSales() override;

    kv::ButtonEdit* cxButtonEdit2 = nullptr; // 经销商
    kv::ButtonEdit* cxButtonEdit5 = nullptr; // products
    QRadioButton* RzRadioButton1 = nullptr;  // 参与商品
    QRadioButton* RzRadioButton2 = nullptr;  // 不参与商品
    QLabel* RzLabel1 = nullptr;
    kv::DataSet* ADOQ = nullptr;
    QString ReportYear;
    QString ReportMonth;
    int ReportDay = 0;
    QStringList WeekRanges; // six slots, the unused ones empty
    QString MallFilter;
    QString ProductSelection;

    void cxButtonEdit2PropertiesButtonClick();
    void cxButtonEdit5PropertiesButtonClick();
    void RzDateTimeEdit2PropertiesChange();
    // The weeks of the month up to the day: "[1-7]", "[8-14]", ... the last one ending at the day.
    static QStringList weekRanges(int day);
    QString runStatement();

protected:
    void doShow() override;
    bool checkInputs() override;
    bool fetch() override;
    void afterColumns() override;
    QString sheetHeader(int row, int column) const override;

private:
    QHash<int, QString> m_sheetTexts[2]; // by column: the header texts the sheet shows in place of the grid's
};
