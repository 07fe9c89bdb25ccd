/*
 * Asks for a posting date and keeps the dialog open while the date is refused. The OK and Cancel
 * handlers set m_canClose before they set the modal result, and closeQuery reads that flag to let
 * the dialog go or hold it.
 */
#include "SelectDateFormStorU.h"

#include <QDateEdit>

#include "kv/framework/PublicFunUnit.h"
#include "kv/rtl/Dialogs.h"

namespace warehouse {

TSelectDateFormStor::TSelectDateFormStor(QWidget* parent) : TSelectDateForm(parent)
{
    setObjectName(QStringLiteral("SelectDateFormStor"));
    setCaption(QStringLiteral("选择日期..."));
}

TSelectDateFormStor::~TSelectDateFormStor() = default;

bool TSelectDateFormStor::choose(const QString& storage, const QDateTime& limit, const QString& limitName,
                                 QDate& chosen)
{
    TSelectDateFormStor dialog;
    // The limits are set before showModal because btnOkClick reads them; on Cancel the caller's
    // chosen date stays untouched.
    dialog.LimitStorage = storage;
    dialog.DateTimePicker1->setDate(GetServerDate());
    dialog.LimitDate = limit;
    dialog.LimitDateName = limitName;
    if (dialog.showModal() != kv::mrOk)
        return false;
    chosen = dialog.DateTimePicker1->date();
    return true;
}

void TSelectDateFormStor::doShow()
{
    TSelectDateForm::doShow();
    m_canClose = false;
}

bool TSelectDateFormStor::closeQuery()
{
    const bool allowed = m_canClose;
    // The refusal holds for one attempt. OK works the flag out again, so a second OK with a bad
    // date is still refused.
    m_canClose = true;
    return allowed;
}

void TSelectDateFormStor::btnOkClick()
{
    const DateTexts texts{QStringLiteral("审核日期不能小于") + LimitDateName + QStringLiteral(",操作终止！"),
                          QStringLiteral("当前日期不在当前会计月历之内,不能继续操作！！"),
                          QStringLiteral("当前单据在盈亏日期之内，不能继续操作！！")};
    m_canClose = dateAllowed(LimitDate.date(), LimitStorage, texts, [](const QString& text) {
        kv::messageDlg(text, kv::MessageKind::Warning, kv::MessageButtons::Yes);
    });
    setModalResult(kv::mrOk);
}

void TSelectDateFormStor::btnCancelClick()
{
    m_canClose = true;
    setModalResult(kv::mrCancel);
}

} // namespace warehouse
