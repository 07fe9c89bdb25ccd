/*
 * Builds a modal question box: a read-only memo, left empty here, above two buttons whose modal
 * results are the whole answer.
 */
#include "ProfitLossABillJudgeU.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/widgets/Memo.h"

namespace warehouse {

TProfitLossABillJudge::TProfitLossABillJudge(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("ProfitLossABillJudge"));
    setCaption(QStringLiteral("单据流程完整性"));
    Memo1 = new kv::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // A fixed-width font keeps text that is laid out in columns with spaces aligned from row to
    // row.
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    RzBitBtn1 = new QPushButton(QStringLiteral("继续盈亏"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("取消盈亏"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    // The modal result ends showModal without a click handler, so the caller compares the return
    // value with kv::mrOk.
    setButtonModalResult(RzBitBtn1, kv::mrOk);
    setButtonModalResult(RzBitBtn2, kv::mrCancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(560, 420);
}

TProfitLossABillJudge::~TProfitLossABillJudge() = default;

} // namespace warehouse
