#include "kv/rtl/InputQuery.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/rtl/Dialogs.h"

namespace kv {

bool inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    QDialog box;
    box.setObjectName(QStringLiteral("InputQuery"));
    box.setWindowTitle(caption);
    auto* layout = new QVBoxLayout(&box);
    auto* label = new QLabel(prompt, &box);
    label->setObjectName(QStringLiteral("Prompt"));
    layout->addWidget(label);
    auto* edit = new QLineEdit(value, &box);
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(buttonCaption(mrOk), &box);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(buttonCaption(mrCancel), &box);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &box, &QDialog::reject);
    if (execDialog(box, DialogKind::Modal) != mrOk)
        return false;
    value = edit->text();
    return true;
}

} // namespace kv
