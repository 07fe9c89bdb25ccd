#pragma once

#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatCube;

namespace till {

// Sales against stock: per shop warehouse and variant the quantity sold in the period and the book
// at its end, from st_SellStoreComp, in the pivot.
class TTerminalSellBalance : public TStatWindow {
    Q_OBJECT
public:
    TTerminalSellBalance();
    ~TTerminalSellBalance() override;

    TStatCube* Cube = nullptr;
    QLineEdit* cxTextEdit1 = nullptr; // 品牌
    QLineEdit* cxTextEdit2 = nullptr; // 营业员
    QAction* N1 = nullptr;            // 显示格式
    QAction* N2 = nullptr;            // 保存格式
    QAction* N3 = nullptr;            // 清除格式

    void RzBitBtn1Click() override;
    // The statement of a run with that run key.
    QString runStatement(const QString& key) const;

protected:
    void doShow() override;

private:
    QStringList m_titles; // the export's lines of the last run
};

} // namespace till
