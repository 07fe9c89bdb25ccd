/*
 * Holds helpers without state of their own: data set, busy flag and callbacks belong to the
 * caller. ApplyChangeLog turns a failed call into false, so when it runs inside RunOnce the error
 * box there does not appear and the body has to check the result.
 */
#include "SchemeSteps.h"

#include <QDate>
#include <QDateTime>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"

void PickDateInto(kv::DataSet& set, const char* field)
{
    if (!set.isEditing())
        return;
    TSelectDateCon dialog;
    dialog.SetDate(QString());
    if (dialog.showModal() == kv::mrOk)
        set.fieldByName(field).setDateTime(QDateTime(QDate::fromString(dialog.GetDate(), Qt::ISODate), QTime(0, 0)));
}

bool ApplyChangeLog(kv::DataSet& set, const QString& table, const QString& key1, const QString& key2)
{
    // Must come before the pendingChanges test, or a row still being edited would not count as a
    // change.
    set.checkBrowseMode();
    if (!set.pendingChanges())
        return true;
    bool accepted = false;
    try {
        accepted =
            CallApplyUpdateMaster(kv::encodeRecordSet(set.changePacket()), table, key1, key2, QString(), QString());
    } catch (const std::exception&) {
        accepted = false;
    }
    // After a refusal the log stays as it was, so a second try sends the same changes again.
    if (accepted)
        set.acceptChanges();
    return accepted;
}

// Nothing here enables the button again; after has to do it. It runs last, with busy already
// false, and must not throw because it is called from a destructor.
void RunOnce(bool& busy, QToolButton* button, const std::function<void()>& body, const std::function<void()>& after)
{
    if (busy)
        return;
    busy = true;
    button->setEnabled(false);
    const auto done = qScopeGuard([&busy, &after] {
        busy = false;
        ShowWaitMessage(QString());
        after();
    });
    try {
        body();
    } catch (const std::exception&) {
        // Closes the wait window before the error box opens. The guard runs only once the box is
        // dismissed, so the button stays locked until then.
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}
