/*
 * Creates a dialog's OK and cancel buttons with their modal results, without placing them in a
 * layout, and centres the dialog when shown.
 */
#include "kv/framework/OkCancelDialog.h"

#include <QPushButton>

#include "kv/rtl/Controls.h"

TOkCancelDialog::TOkCancelDialog(const QString& name, const QString& caption)
{
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(caption);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // With auto-default on, Qt could make the button the dialog's default and press it on Enter.
    BitBtn1->setAutoDefault(false);
    setButtonModalResult(BitBtn1, kv::mrOk);
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    setButtonModalResult(BitBtn2, kv::mrCancel);
}

TOkCancelDialog::~TOkCancelDialog() = default;

void TOkCancelDialog::doShow() { kv::centreOnScreen(*this); }
