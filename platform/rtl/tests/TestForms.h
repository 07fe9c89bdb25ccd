/*
 * Builds a small dialog in code, with a password edit above an OK and a Cancel button. Each button
 * is tied to a modal result through the form base class. The widgets are children of the dialog,
 * which deletes them.
 */
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Form.h"

// A month-end-pass-like dialog: one edit and two buttons with modal results.
class TRtlPassDialog : public kv::Form {
    Q_OBJECT
public:
    explicit TRtlPassDialog(QWidget* parent = nullptr) : kv::Form(parent)
    {
        setObjectName(QStringLiteral("RtlPassDialog"));
        setCaption(QStringLiteral(u"月结密钥"));
        auto* layout = new QVBoxLayout(this);
        Edit1 = new QLineEdit(this);
        // Object names match the member names, so a lookup by name finds the same widget.
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Edit1->setEchoMode(QLineEdit::Password);
        btnOk = new QPushButton(QStringLiteral(u"确定"), this);
        btnOk->setObjectName(QStringLiteral("btnOk"));
        btnCancel = new QPushButton(QStringLiteral(u"取消"), this);
        btnCancel->setObjectName(QStringLiteral("btnCancel"));
        layout->addWidget(Edit1);
        layout->addWidget(btnOk);
        layout->addWidget(btnCancel);
        setButtonModalResult(btnOk, kv::mrOk);
        setButtonModalResult(btnCancel, kv::mrCancel);
    }

    QLineEdit* Edit1;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
