/*
 * Takes the quantity and discount for one row and works out the unit price and amounts from the
 * standard price. Typing marks a box as unchecked, leaving it runs Edit1Exit or Edit2Exit through
 * the event filter, and 确定 runs whichever check is still open before its own tests. The caller has
 * to fill the boxes first, including the standard price and the largest quantity.
 */
#include "UWholeMusterFreightEdit.h"

#include <utility>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "kv/framework/document/QuantityEdit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "MusterFreightLines.h"

namespace {

// The shortest decimal text of the value.
QString general(double value) { return QString::number(value, 'g', 15); }

} // namespace

using musterfreight::refuse;

TFrmWholeMusterFreightEdit::TFrmWholeMusterFreightEdit()
{
    setObjectName(QStringLiteral("FrmWholeMusterFreightEdit"));
    setCaption(QStringLiteral("调出商品明细输入"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("输入调货信息"), this);
    auto* grid = new QGridLayout(group);
    // The table holds the addresses of the member pointers, so the loop below both makes the boxes
    // and sets the members.
    const struct {
        QLineEdit** box;
        const char* name;
        const char* label;
        bool editable;
    } boxes[] = {
        {&Edit1, "Edit1", "调货数量", true},    {&Edit2, "Edit2", "折扣", true},  {&Edit3, "Edit3", "标准价", false},
        {&Edit4, "Edit4", "标准金额", false},   {&Edit5, "Edit5", "单价", false}, {&Edit6, "Edit6", "金额", false},
        {&Edit9, "Edit9", "最大调货数", false},
    };
    int at = 0;
    for (const auto& b : boxes) {
        *b.box = new QLineEdit(group);
        (*b.box)->setObjectName(QString::fromLatin1(b.name));
        (*b.box)->setReadOnly(!b.editable);
        (*b.box)->installEventFilter(this);
        // Two boxes share a grid row, each with its label to the left: Edit2, at index 1, lands in
        // row 0, columns 2 and 3, and Edit9, at index 6, in row 3, columns 0 and 1.
        grid->addWidget(new QLabel(QString::fromUtf8(b.label), group), at / 2, (at % 2) * 2);
        grid->addWidget(*b.box, at / 2, (at % 2) * 2 + 1);
        ++at;
    }
    kv::AcceptWholeQuantities(*Edit1);
    // Digits and points only, so no minus sign can be typed. A text such as 1.2.3 still passes
    // here and is refused in Edit2Exit.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit2));
    layout->addWidget(group);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzBitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    // textEdited fires for typing but not for setText, so values filled in by the caller count as
    // checked. Typing also drops a pending swallow, so the next click on 确定 is not lost.
    kv::connect(Edit1, &QLineEdit::textEdited, this, [this] {
        m_quantityChecked = false;
        m_swallowClick = false;
    });
    kv::connect(Edit2, &QLineEdit::textEdited, this, [this] {
        m_discountChecked = false;
        m_swallowClick = false;
    });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TFrmWholeMusterFreightEdit::~TFrmWholeMusterFreightEdit() = default;

// With quantity 5, standard price 120 and unit price 96, the amounts become 600 and 480. An empty
// quantity clears both and passes, so the box can be left; 确定 refuses it later.
bool TFrmWholeMusterFreightEdit::Edit1Exit()
{
    m_quantityChecked = true;
    const QString quantity = Edit1->text().trimmed();
    if (quantity.isEmpty()) {
        Edit4->clear();
        Edit6->clear();
        return true;
    }
    bool whole = false;
    const qlonglong value = quantity.toLongLong(&whole);
    if (!whole)
        return refuse(Edit1, QStringLiteral("非法数据，请重新输入！"));
    if (value == 0)
        return refuse(Edit1, QStringLiteral("调货数量不能为零，请重新输入！"));
    if (!Edit3->text().trimmed().isEmpty())
        Edit4->setText(general(double(value) * Edit3->text().trimmed().toDouble()));
    if (!Edit5->text().trimmed().isEmpty())
        Edit6->setText(general(double(value) * Edit5->text().trimmed().toDouble()));
    return true;
}

// With discount 0.8, standard price 120 and quantity 5, the unit price becomes 96 and the amount
// 480. A discount of exactly 1 passes, 1.01 does not.
bool TFrmWholeMusterFreightEdit::Edit2Exit()
{
    m_discountChecked = true;
    const QString discount = Edit2->text().trimmed();
    if (discount.isEmpty()) {
        Edit5->clear();
        Edit6->clear();
        return true;
    }
    bool number = false;
    const double value = discount.toDouble(&number);
    if (!number)
        return refuse(Edit2, QStringLiteral("非法数据，请重新输入！"));
    if (value > 1)
        return refuse(Edit2, QStringLiteral("折扣应该在0~1之间，请重新输入！！！"));
    if (!Edit3->text().trimmed().isEmpty()) {
        const double price = value * Edit3->text().trimmed().toDouble();
        Edit5->setText(general(price));
        if (!Edit1->text().trimmed().isEmpty())
            Edit6->setText(general(price * Edit1->text().trimmed().toDouble()));
    }
    return true;
}

void TFrmWholeMusterFreightEdit::RzBitBtn1Click()
{
    // This click already caused a refusal when the focus left the box; going on would bring a
    // second message.
    if (std::exchange(m_swallowClick, false))
        return;
    // A box typed into and not yet left is checked as leaving it would.
    if ((!m_quantityChecked && !Edit1Exit()) || (!m_discountChecked && !Edit2Exit()))
        return;
    const struct {
        QLineEdit* box;
        const char* refusal;
    } required[] = {
        {Edit1, "调货数量不能为空，请输入！"}, {Edit2, "折扣不能为空，请输入！"}, {Edit3, "标准价不能为空，请输入！"},
        {Edit4, "标准金额不能为空，请输入！"}, {Edit5, "单价不能为空，请输入！"}, {Edit6, "金额不能为空，请输入！"},
    };
    for (const auto& r : required)
        if (r.box->text().trimmed().isEmpty()) {
            refuse(r.box, QString::fromUtf8(r.refusal));
            return;
        }
    // A quantity equal to the limit passes. An empty 最大调货数 reads as 0, so any positive quantity is
    // then refused.
    if (Edit1->text().trimmed().toLongLong() > Edit9->text().trimmed().toLongLong()) {
        refuse(Edit1, QStringLiteral("调货数已超出它相应的最大调货数，系统不允许该业务继续操作，请调整调货数！！！"));
        return;
    }
    setModalResult(kv::mrOk);
}

bool TFrmWholeMusterFreightEdit::eventFilter(QObject* watched, QEvent* event)
{
    // By now the focus widget is the one receiving the focus. Leaving for 取消 is not checked, so
    // the operator can give up with a bad value in the box. m_checking stops the focus changes
    // caused by a refusal from starting another check.
    if (event->type() == QEvent::FocusOut && !m_checking && (watched == Edit1 || watched == Edit2)
        && QApplication::focusWidget() != RzBitBtn2 && isVisible()) {
        m_checking = true;
        const bool toOk = QApplication::focusWidget() == RzBitBtn1;
        kv::guard([this, watched, toOk] { m_swallowClick = !(watched == Edit1 ? Edit1Exit() : Edit2Exit()) && toOk; });
        m_checking = false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter moves through the boxes in this order and presses 确定 on Edit6. Edit9 is not in
            // the list, so Enter there goes to the base class.
            QLineEdit* order[] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
            for (int i = 0; i < 6; ++i)
                if (watched == order[i]) {
                    if (i == 5)
                        RzBitBtn1->click();
                    else
                        order[i + 1]->setFocus();
                    return true;
                }
        }
    }
    return kv::Form::eventFilter(watched, event);
}

// Closing frees the window, so its boxes must be read before that.
void TFrmWholeMusterFreightEdit::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TFrmWholeMusterFreightEdit)
