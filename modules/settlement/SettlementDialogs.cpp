/*
 * Builds the small controls the settlement dialogs share and runs two dataset jobs for them,
 * marking all rows and searching. Nothing is kept between calls: each function works on the
 * widgets or dataset it is given, and the owner passed in becomes the Qt parent that deletes the
 * new widgets.
 */
#include "SettlementDialogs.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"

namespace settlement {

kv::ButtonEdit* addDateEdit(QWidget* owner, QBoxLayout* row, const char* name, const char* label)
{
    // A null label adds no text, only the edit.
    if (label != nullptr)
        row->addWidget(new QLabel(QString::fromUtf8(label), owner));
    auto* edit = new kv::ButtonEdit(owner);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(110);
    row->addWidget(edit);
    // The picker starts from the edit's current text, and only OK writes back, so a cancelled
    // calendar leaves the date alone.
    kv::connect(edit, &kv::ButtonEdit::buttonClicked, owner, [edit] {
        TSelectDateCon picker;
        picker.SetDate(edit->text());
        if (picker.showModal() == kv::mrOk)
            edit->setText(picker.GetDate());
    });
    return edit;
}

QPushButton* addButton(QWidget* owner, QBoxLayout* row, const char* name, const char* caption)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), owner);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

PickButtons addPickButtons(QWidget* owner, QBoxLayout* layout, const char* all, const char* none, const char* ok,
                           const char* cancel)
{
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    PickButtons b{};
    b.all = addButton(owner, row, all, "全选");
    b.none = addButton(owner, row, none, "全清");
    // The stretch takes the spare width and pushes the last two buttons to the right.
    row->addStretch(1);
    b.ok = addButton(owner, row, ok, "确定");
    b.cancel = addButton(owner, row, cancel, "取消");
    return b;
}

void setEveryRow(kv::DataSet& set, const char* field, const QVariant& value)
{
    if (!set.isActive())
        return;
    // A row still being edited is settled before the loop moves through the set.
    set.checkBrowseMode();
    set.disableControls();
    for (set.first(); !set.eof(); set.next()) {
        set.edit();
        set.fieldByName(field).setValue(value);
        set.post();
    }
    set.first();
    set.enableControls();
}

void runSearch(kv::DataSet& result, const std::function<QString()>& statement)
{
    QString sql;
    try {
        // The statement is built before the wait window opens, so a date that cannot be converted
        // is reported with its own text and no query is sent.
        sql = statement();
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(sql, QString(), result);
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QString());
}

} // namespace settlement
