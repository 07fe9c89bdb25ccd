#include "kv/framework/PendingEditsUnit.h"

#include <QList>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"

const QString DiscardEditsQuestion = QStringLiteral("当前有未保存的数据，关闭将放弃这些数据，是否确认关闭？");

bool ConfirmDiscardEdits(std::initializer_list<kv::DataSet*> sets)
{
    QList<kv::DataSet*> editing;
    for (kv::DataSet* set : sets)
        if (set && set->isActive() && set->isEditing())
            editing.append(set);
    if (editing.isEmpty())
        return true;
    if (kv::messageDlg(DiscardEditsQuestion, kv::MessageKind::Confirmation, kv::MessageButtons::YesNo) != kv::mrYes)
        return false;
    for (kv::DataSet* set : editing)
        if (set->isEditing())
            set->cancel();
    return true;
}
