#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QComboBox;
class QPushButton;
class TStatCube;

namespace kv {
class ButtonEdit;
class DataSet;
} // namespace kv

QT_BEGIN_NAMESPACE
class QChartView;
class QPieSeries;
QT_END_NAMESPACE

// "订货商品款向波段数据分析": a fair's orders per party, class, style direction and wave in the
// pivot, and two pies of the style directions' and the waves' shares, by quantity or by amount.
class TOrderKuanXingBoDuanDataAnalysis : public TStatWindow {
    Q_OBJECT
public:
    TOrderKuanXingBoDuanDataAnalysis();
    ~TOrderKuanXingBoDuanDataAnalysis() override;

    QComboBox* cbFair = nullptr;
    kv::ButtonEdit* edtParty = nullptr;
    TStatCube* Cube = nullptr;
    kv::DataSet* StyleData = nullptr; // KXMC, SL, JE
    kv::DataSet* WaveData = nullptr;  // PDMC, SL, JE
    QChartView* chartStyle = nullptr; // 款向图形
    QChartView* chartWave = nullptr;  // 波段图形
    QPushButton* btnStyleSL = nullptr;
    QPushButton* btnStyleJE = nullptr;
    QPushButton* btnWaveSL = nullptr;
    QPushButton* btnWaveJE = nullptr;
    QAction* N1 = nullptr;
    QAction* N2 = nullptr;
    QAction* N3 = nullptr;

    void RzBitBtn1Click() override;
    // Shows the chart's quantity (false) or amount (true) series.
    void showStyle(bool amount);
    void showWave(bool amount);

protected:
    void doShow() override;

private:
    void fillChart(QChartView* view, kv::DataSet& data, const char* label);
    QString m_list;
    QString m_fair;
};
