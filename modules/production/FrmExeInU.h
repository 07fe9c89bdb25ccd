#pragma once

#include "FrmExeBaseU.h"

class QComboBox;

// The execution window of a production receipt, return notice or return: the checked sources with
// quantity left, their open lines ticked into a quantity buffer and a zero buffer, and the generation
// mode ("空白单", "数量零", "未执行数") choosing what the new document takes. The target kind
// ("生产入库单", "生产退货通知单", "生产退货单") is given when the window is made.
class TFrmExeIn : public TFrmExeBase {
    Q_OBJECT
public:
    explicit TFrmExeIn(const QString& targetKind);
    ~TFrmExeIn() override;

    QComboBox* cxComboBox1 = nullptr; // 生成方式

    // The source documents read by sql into cds_Bill; false when there is none.
    bool openSources(const QString& sql);

protected:
    void writeHeader(kv::DataSet& header) override;
    QList<kv::DataSet*> preparedSets() const override;
    void appendLine(kv::DataSet& set) override;
    bool needsTicks() const override;
    kv::DataSet* chosenLines() const override;
};
