#pragma once

#include <QString>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLabel;
class QLineEdit;
class QStatusBar;
class TStatLevels;

namespace till {

// The retail statistics: the terminal sales and return bills summed by bill, product or product
// class, split by colour and size, from GetPosSellList1 into one of nine levels; a detail row opens
// its bill in the sales or the return bill window.
class TPosStat : public TStatWindow {
    Q_OBJECT
public:
    TPosStat();
    ~TPosStat() override;

    TStatLevels* cxGrid1 = nullptr;
    QLineEdit* cxButtonEdit2 = nullptr; // 品牌
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QAction* N1 = nullptr; // 显示格式
    QAction* N2 = nullptr; // 保存格式
    QAction* N3 = nullptr; // 清除格式
    QAction* N5 = nullptr; // 显示商品图片

    void RzBitBtn1Click() override;
    int chosenLevel() const;
    QString runStatement(int level) const;
    // Shows the bill in the sales or the return bill window; a window holding a new or edited bill
    // is left as it is.
    void ShowRecordMX(const QString& number);

protected:
    void doShow() override;
};

} // namespace till
