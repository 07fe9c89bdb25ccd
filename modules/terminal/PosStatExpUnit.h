#pragma once

#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QLineEdit;
class TStatSizeGrid;

namespace till {

// The extended retail statistics: the terminal bills with a quantity column per size position, by
// bill or by product, with or without the colour, from st_GetQueryDataFromServer over the
// size-column views.
class TPosStatExp : public TStatWindow {
    Q_OBJECT
public:
    TPosStatExp();
    ~TPosStatExp() override;

    TStatSizeGrid* Frame = nullptr;
    QLineEdit* cxButtonEdit2 = nullptr; // 品牌
    QAction* N1 = nullptr;              // 过滤
    QAction* N2 = nullptr;              // 取消过滤
    QAction* N3 = nullptr;              // 显示格式
    QAction* N4 = nullptr;              // 保存格式
    QAction* N6 = nullptr;              // 清除格式
    QAction* N5 = nullptr;              // 显示商品图片

    void RzBitBtn1Click() override;
    int chosenShape() const; // 0 detail with colour, 1 detail, 2 summary with colour, 3 summary
    QString runStatement() const;

private:
    QStringList m_titles; // the export's lines of the last run
};

} // namespace till
