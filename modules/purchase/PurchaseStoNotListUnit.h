#pragma once

#include <QList>

#include "PurchaseNoticeBaseUnit.h"

class QGroupBox;

// The purchase receipt notice (CT): from a checked purchase order, executed into receipts.
class TPurchaseStoNotList : public TPurchaseNoticeBase {
    Q_OBJECT
public:
    TPurchaseStoNotList();
    ~TPurchaseStoNotList() override;

    // The list filters under the document list: 审核, 执行 (the execution count) and 打印.
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn7Click();

private:
    QList<QGroupBox*> m_filterRows;

    // The list's filter of one row's choice; empty for "全部".
    void applyListFilter(const QString& filter);
    int chosen(int row) const;
};
