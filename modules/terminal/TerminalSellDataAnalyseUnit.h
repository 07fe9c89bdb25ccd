#pragma once

#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatCube;

namespace till {

// The terminal sales pivot: the lines of the chosen shops' sales and return bills over a period from
// ST_ZDXS_SellDataAnalyse_New in the pivot, priced by a list the operator's rights offer, with the
// layout kept under the caption.
class TTerminalSellDataAnalyse : public TStatWindow {
    Q_OBJECT
public:
    TTerminalSellDataAnalyse();
    ~TTerminalSellDataAnalyse() override;

    TStatCube* Cube = nullptr;
    QLineEdit* cxButtonEdit1 = nullptr; // 品牌, hidden
    QLineEdit* cxButtonEdit3 = nullptr; // 营业员, hidden
    QAction* N2 = nullptr;              // 显示格式
    QAction* N1 = nullptr;              // 保存格式
    QAction* N5 = nullptr;              // 清除格式

    void RzBitBtn1Click() override;
    QString conditionText() const;
    QString runStatement() const;
    QStringList headerLines() const { return m_lines; }

protected:
    void doShow() override;

private:
    void buildCubeFields();
    QStringList m_lines; // the export's header lines of the last run
};

} // namespace till
