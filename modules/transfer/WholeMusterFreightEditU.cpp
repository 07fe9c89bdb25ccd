/*
 * Asks for one quantity and lets the dialog end with OK only when it is a non-zero number no
 * greater than the shown maximum. The text is tested when the box loses focus and again on OK,
 * since a click can come without a focus change. Three flags tie the two paths together: one stops
 * the test from re-entering itself, one cancels the click that caused a refused exit, and one
 * records that the present text has been tested.
 */
#include "WholeMusterFreightEditU.h"

#include <utility>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"

#include "MusterFreightLines.h"

using musterfreight::refuse;

TWholeMusterFreightEdit::TWholeMusterFreightEdit()
{
    setObjectName(QStringLiteral("WholeMusterFreightEdit"));
    setCaption(QStringLiteral("调出数量修改处理"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Digits and points alone can be typed, so no minus sign gets in; "1.2.3" still passes and is
    // refused by the conversion in Edit1Exit.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), Edit1));
    Edit1->installEventFilter(this);
    Edit9 = new QLineEdit(this);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setReadOnly(true);
    grid->addWidget(new QLabel(QStringLiteral("数量"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("最大数量"), this), 1, 0);
    grid->addWidget(Edit9, 1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzBitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    // textEdited fires for the user's typing but not for setText, so a quantity filled in by the
    // caller keeps m_checked true.
    kv::connect(Edit1, &QLineEdit::textEdited, this, [this] {
        m_checked = false;
        m_swallowClick = false;
    });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { RzBitBtn1Click(); }); });
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });
}

TWholeMusterFreightEdit::~TWholeMusterFreightEdit() = default;

bool TWholeMusterFreightEdit::Edit1Exit()
{
    // Set whatever the outcome, so OK does not repeat this test on unchanged text. Empty text
    // passes here, which lets the user leave the box; OK refuses it.
    m_checked = true;
    const QString quantity = Edit1->text().trimmed();
    if (quantity.isEmpty())
        return true;
    bool number = false;
    const double value = quantity.toDouble(&number);
    if (!number)
        return refuse(Edit1, QStringLiteral("非法数据，请重新输入！"));
    if (value == 0)
        return refuse(Edit1, QStringLiteral("数量不能为零，请重新输入！"));
    return true;
}

void TWholeMusterFreightEdit::RzBitBtn1Click()
{
    // The flag is consumed by this click, so the next one is judged normally.
    if (std::exchange(m_swallowClick, false))
        return;
    if (!m_checked && !Edit1Exit())
        return;
    const QString quantity = Edit1->text().trimmed();
    if (quantity.isEmpty()) {
        refuse(Edit1, QStringLiteral("数量不能为空，请输入！"));
        return;
    }
    const double value = quantity.toDouble();
    if (value == 0) {
        refuse(Edit1, QStringLiteral("数量不能为0，请输入！"));
        return;
    }
    // The maximum itself is allowed: with 12 shown, 12 passes and 12.5 is refused. An empty
    // maximum converts to 0 and refuses any positive quantity.
    if (value > Edit9->text().trimmed().toDouble()) {
        refuse(Edit1, QStringLiteral("数量已超出它相应的最大调整数，系统不允许该业务继续操作，请调整数量！！！"));
        return;
    }
    setModalResult(kv::mrOk);
}

bool TWholeMusterFreightEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Moving to 取消 skips the test, so a wrong quantity cannot block cancelling. m_checking keeps a
    // focus change during the refusal message from starting a second test.
    if (event->type() == QEvent::FocusOut && !m_checking && watched == Edit1 && QApplication::focusWidget() != RzBitBtn2
        && isVisible()) {
        m_checking = true;
        const bool toOk = QApplication::focusWidget() == RzBitBtn1;
        kv::guard([this, toOk] { m_swallowClick = !Edit1Exit() && toOk; });
        m_checking = false;
    }
    return kv::Form::eventFilter(watched, event);
}

void TWholeMusterFreightEdit::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TWholeMusterFreightEdit)
