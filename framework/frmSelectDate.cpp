#include "kv/framework/frmSelectDate.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

bool SelectDateCanClose = false;

TSelectDateForm::TSelectDateForm(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("SelectDateForm"));
    setCaption(QStringLiteral("选择日期...")); // callers with a title of their own replace it
    // A single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Label1 = new QLabel(QStringLiteral("请选择日期："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    btnOk = new QPushButton(QStringLiteral("确定(&O)"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("取消(&C)"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(Label1);
    pickerRow->addWidget(DateTimePicker1, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(btnOk);
    buttonRow->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pickerRow);
    layout->addLayout(buttonRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    kv::connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    kv::connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    // The default and the cancel button of the dialog.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, btnOk, &QPushButton::click);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, btnCancel, &QPushButton::click);
}

TSelectDateForm::~TSelectDateForm() = default;

bool TSelectDateForm::closeQuery() { return SelectDateCanClose; }

bool TSelectDateForm::dateAllowed(const QDate& earliest, const QString& storage, const DateTexts& texts,
                                  const std::function<void(const QString&)>& earlyBox)
{
    const QDate chosen = DateTimePicker1->date();
    bool allowed = true;
    if (chosen < earliest) {
        earlyBox(texts.early);
        allowed = false;
    } else {
        switch (CheckBillDateClosed(storage, QDateTime(chosen, QTime(0, 0)))) {
        case 1:
            kv::showMessage(texts.closedMonth);
            allowed = false;
            break;
        case 2:
            kv::showMessage(texts.profitLoss);
            allowed = false;
            break;
        default: break;
        }
    }
    if (!allowed)
        DateTimePicker1->setFocus();
    return allowed;
}

void TSelectDateForm::btnOkClick()
{
    const DateTexts texts{
        QStringLiteral("操作日期不能小于") + ShortDateText(MinDate.date()) + QStringLiteral(",操作终止！"),
        QStringLiteral("操作日期在月结日期之内,操作终止！！"), QStringLiteral("操作日期在盈亏日期之内,操作终止！！")};
    SelectDateCanClose = dateAllowed(MinDate.date(), CheckStorageCode, texts, [](const QString& text) {
        kv::messageDlg(text, kv::MessageKind::Warning, kv::MessageButtons::Ok);
    });
    setModalResult(kv::mrOk);
}

void TSelectDateForm::btnCancelClick()
{
    SelectDateCanClose = true;
    setModalResult(kv::mrCancel);
}
