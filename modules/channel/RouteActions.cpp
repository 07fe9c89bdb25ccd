// The frame of the toolbar actions and the steps the channel documents share.

#include <QApplication>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ToolBar.h"

#include "RouteBaseUnit.h"

void TRouteBase::runAction(QToolButton* pressed, bool detaches, const std::function<void()>& step)
{
    runAction(pressed, detaches, step, QStringLiteral("远程数据连接错误！"));
}

// The pressed button is greyed before the step runs, and the toolbar pass after it works out its
// new state from the header row. Any exception out of the step, EAbort included, counts as a
// failure: it ends in failureText and a new EAbort. A step that merely returns early, as after
// refuse, counts as done.
void TRouteBase::runAction(QToolButton* pressed, bool detaches, const std::function<void()>& step,
                           const QString& failureText)
{
    if (pressed != nullptr)
        pressed->setEnabled(false);
    // With the list detached, a move or deletion inside the step does not start a load of the
    // lines; AttachMainGrid loads them once afterwards.
    if (detaches)
        DetachMainGrid();
    bool failed = false;
    try {
        step();
    } catch (...) {
        failed = true;
    }
    // Reattaching loads lines and can throw; guarded, it cannot keep the toolbar pass and the
    // failure message from being reached.
    if (detaches)
        kv::guard([this] { AttachMainGrid(); });
    ControlBtnState(*CDS_main, *ToolBar1);
    SetEditControlsState();
    if (failed) {
        ShowWaitMessage(QString());
        kv::messageBox(failureText, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        if (pressed != nullptr)
            pressed->setEnabled(true);
        throw kv::EAbort();
    }
}

void TRouteBase::refuse(QToolButton* pressed, const QString& text) { refuse(pressed, text, kv::MessageKind::Error); }

void TRouteBase::refuse(QToolButton* pressed, const QString& text, kv::MessageKind kind)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kind);
    if (pressed != nullptr)
        pressed->setEnabled(true);
}

// Does not return: applyState relies on the EAbort to keep markState from running when the server
// procedure has failed.
void TRouteBase::fail(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
    throw kv::EAbort();
}

bool TRouteBase::confirmed(const QString& text)
{
    return kv::messageBox(text, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
}

bool TRouteBase::serverFlagSet(const QString& field)
{
    return CallCheckOperationState(currentNumber(), field, m_kind.headerTable);
}

// Sends four quoted arguments: number, number prefix, action and user. Number and user have their
// apostrophes doubled; prefix and action go in as they are and so must not contain any.
bool TRouteBase::runStateProcedure(const QString& action)
{
    const QString sql = QStringLiteral("EXEC dbo.st_RoutePeihuo_ToSDPeiHuo '") + doubledQuotes(currentNumber())
                        + QStringLiteral("',") + QStringLiteral("'") + m_kind.numberPrefix + QStringLiteral("','")
                        + action + QStringLiteral("','") + doubledQuotes(ModuleUserName.trimmed())
                        + QStringLiteral("'");
    return CallUpDateTableSTR(sql, QStringLiteral("0"));
}

// Repeats in the loaded row what the server procedure has already done, so the list need not be
// read again. acceptChanges follows the post so that these values do not remain as unsaved edits.
void TRouteBase::markState(const QString& flag, const QString& person, const QString& date)
{
    CDS_main->edit();
    CDS_main->fieldByName(flag).setString(QStringLiteral("1"));
    CDS_main->fieldByName(person).setString(ModuleUserName);
    CDS_main->fieldByName(date).setDateTime(QDateTime(GetServerDate(), QTime(0, 0)));
    CDS_main->post();
    CDS_main->acceptChanges();
}

void TRouteBase::applyState(const QString& action, const QString& failure, const QString& flag, const QString& person,
                            const QString& date)
{
    CDS_main->disableControls();
    const auto unfreeze = qScopeGuard([this] { CDS_main->enableControls(); });
    if (!runStateProcedure(action))
        fail(failure);
    markState(flag, person, date);
}

bool TRouteBase::refusesChange(QToolButton* pressed)
{
    // The flags are asked of the server one by one and the first one set gives the message, so the
    // order of changeRefusals decides which reason the user sees.
    for (const auto& r : m_kind.changeRefusals)
        if (serverFlagSet(r.field)) {
            refuse(pressed, r.message);
            return true;
        }
    return false;
}

void TRouteBase::btnDeleteClick()
{
    runAction(btnDelete, true, [this] {
        if (CDS_main->isEmpty() || refusesChange(btnDelete))
            return;
        if (!confirmed(QStringLiteral("当前终端配货单将被删除，请确认是否继续")))
            return;
        // Both keys are read now because after deleteRecord another row is current. A header
        // without an OrderID column gives afterDelete an empty order id.
        const QString number = CDS_main->fieldByName(u"DJBH").asString();
        const QString orderId = CDS_main->findField("OrderID").isValid()
                                    ? CDS_main->fieldByName(u"OrderID").asString().trimmed()
                                    : QString();
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        bool deleted = false;
        try {
            deleted = deleteOnServer(number);
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            deleted = false;
        }
        if (!deleted) {
            ShowWaitMessage(QString());
            kv::messageBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), QString(),
                           kv::MessageButtons::Ok, kv::MessageKind::Information);
            throw kv::EAbort();
        }
        if (CDS_delta->isActive() && !CDS_delta->isEmpty())
            CDS_delta->close();
        // The server has deleted the document already, so the local deletion is accepted at once
        // and not kept as a change still to be saved.
        CDS_main->deleteRecord();
        CDS_main->acceptChanges();
        afterDelete(number.trimmed(), orderId);
        ShowWaitMessage(QString());
    });
}

bool TRouteBase::deleteOnServer(const QString& number)
{
    // Lines and header in one text, so the server deletes both or neither.
    const QString key = doubledQuotes(number);
    return CallUpDateTableSTR(QStringLiteral("Delete ") + m_kind.linesTable + QStringLiteral(" Where DJBH='") + key
                                  + QStringLiteral("' Delete ") + m_kind.headerTable + QStringLiteral(" Where DJBH='")
                                  + key + QStringLiteral("'"),
                              QStringLiteral("0"));
}

void TRouteBase::afterDelete(const QString&, const QString&) {}

QList<TRouteBase*> TRouteBase::openForms(const QString& formName)
{
    QList<TRouteBase*> forms;
    kv::MdiHost* host = kv::application().mdiHost();
    if (host == nullptr)
        return forms;
    // Matching goes by the object name, which the constructor takes from the kind's formName, so
    // several open windows of one kind are all returned.
    for (kv::Form* form : host->mdiChildren())
        if (auto* route = qobject_cast<TRouteBase*>(form); route != nullptr && route->objectName() == formName)
            forms << route;
    return forms;
}
