/*
 * Asks before unsaved edits are thrown away, or postpones an action until they are gone.
 * ConfirmDiscardEdits() cancels the sets in edit state once the user agrees.
 * FollowUpWhenBrowsing() runs its follow-up at once when nothing is pending and otherwise leaves
 * it to a FollowUpWaiter, which listens to the sets and runs it at most once.
 */
#include "kv/framework/PendingEditsUnit.h"

#include <utility>

#include <QList>
#include <QObject>
#include <QPointer>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"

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
    // The state is tested again because a set may have left editing while the question was open or
    // when an earlier set was cancelled.
    for (kv::DataSet* set : editing)
        if (set->isEditing())
            set->cancel();
    return true;
}

namespace {

bool holdsTypedWork(const QList<QPointer<kv::DataSet>>& sets)
{
    for (const QPointer<kv::DataSet>& set : sets)
        if (set && set->isActive() && (set->isEditing() || set->pendingChanges()))
            return true;
    return false;
}

// One waiting follow-up: it checks again after each change of the sets' state or rows, once the
// handler that made the change has returned (a deferred delete is delivered only after the loop
// that posted it has returned).
class FollowUpWaiter : public QObject {
public:
    FollowUpWaiter(QObject* window, QList<QPointer<kv::DataSet>> sets, std::function<void()> followUp)
        : m_window(window), m_sets(std::move(sets)), m_followUp(std::move(followUp))
    {
        for (const QPointer<kv::DataSet>& set : m_sets) {
            if (!set)
                continue;
            QObject::connect(set, &kv::DataSet::stateChanged, this, [this] { checkLater(); });
            QObject::connect(set, &kv::DataSet::dataSetChanged, this, [this] { checkLater(); });
        }
        QObject::connect(window, &QObject::destroyed, this, [this] { drop(); });
    }

private:
    // m_checking folds a burst of signals into one check: ten changes in one handler post one
    // helper object.
    void checkLater()
    {
        if (m_checking || m_done)
            return;
        m_checking = true;
        auto* later = new QObject;
        QObject::connect(later, &QObject::destroyed, this, [this] {
            m_checking = false;
            if (m_done || !m_window || holdsTypedWork(m_sets))
                return;
            // Ends the waiting first, so changes the follow-up makes to the sets start no new
            // check.
            drop();
            kv::guard(m_followUp);
        });
        later->deleteLater();
    }
    // Reached when the follow-up is due or the window is destroyed. The waiter has no parent and
    // deletes itself here.
    void drop()
    {
        m_done = true;
        for (const QPointer<kv::DataSet>& set : m_sets)
            if (set)
                QObject::disconnect(set.data(), nullptr, this, nullptr);
        deleteLater();
    }

    QPointer<QObject> m_window;
    QList<QPointer<kv::DataSet>> m_sets;
    std::function<void()> m_followUp;
    bool m_checking = false;
    bool m_done = false;
};

} // namespace

bool HoldsTypedWork(std::initializer_list<kv::DataSet*> sets)
{
    return holdsTypedWork(QList<QPointer<kv::DataSet>>(sets.begin(), sets.end()));
}

void FollowUpWhenBrowsing(QObject* window, std::initializer_list<kv::DataSet*> sets, std::function<void()> followUp)
{
    QList<QPointer<kv::DataSet>> held(sets.begin(), sets.end());
    // Without a window there is nothing whose end could stop the waiting, so the follow-up runs at
    // once, pending work or not.
    if (!window || !holdsTypedWork(held)) {
        followUp();
        return;
    }
    new FollowUpWaiter(window, std::move(held), std::move(followUp));
}
