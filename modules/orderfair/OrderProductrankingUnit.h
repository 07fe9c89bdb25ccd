#pragma once

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QComboBox;
class TStatCube;

// "订货商品排名报表": a fair's ordered products in the pivot, the self-run big areas' orders per
// customer as "直营", every other order summed as one "代理" party.
class TOrderProductranking : public TStatWindow {
    Q_OBJECT
public:
    TOrderProductranking();
    ~TOrderProductranking() override;

    QComboBox* cbFair = nullptr;
    TStatCube* Cube = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 清除格式

    void RzBitBtn1Click() override;
    // The statement of a run for the fair.
    static QString runStatement(const QString& fair);

protected:
    void doShow() override;

private:
    QString m_fair; // the last run's fair
};
