#include "ShopHandOver.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/MdiHost.h"

#include "TerminalBaseUnit.h"

TShopHandOver ExecHandOver;
bool DeliveryNoticeFinishedChoice = false;
bool NoticeFinishedChoice = false;

TShopHandOver HandOverOf(kv::DataSet& header, const QString& sourceView, const QString& targetView)
{
    TShopHandOver h;
    h.SourceNumber = header.fieldByName(u"DJBH").asString().trimmed();
    h.SourceView = sourceView;
    h.TargetView = targetView;
    for (const auto& [field, value] :
         {std::pair{u"QDDM", &h.QDDM}, std::pair{u"DM1", &h.DM1}, std::pair{u"DM2", &h.DM2}, std::pair{u"DM3", &h.DM3},
          std::pair{u"ZDR", &h.ZDR}, std::pair{u"Remark", &h.Remark}})
        *value = header.fieldByName(field).asString().trimmed();
    h.ZK = float(header.fieldByName(u"zk").asFloat());
    return h;
}

QList<TTerminalBase*> OpenTerminalForms(const QString& formName)
{
    QList<TTerminalBase*> forms;
    kv::MdiHost* host = kv::application().mdiHost();
    if (host == nullptr)
        return forms;
    for (kv::Form* form : host->mdiChildren())
        if (auto* shop = qobject_cast<TTerminalBase*>(form); shop != nullptr && shop->objectName() == formName)
            forms << shop;
    return forms;
}

void WriteTerminalLocally(kv::DataSet& header, const std::function<void()>& write)
{
    const bool pending = header.pendingChanges();
    const auto accept = qScopeGuard([&] {
        if (!pending && header.state() == kv::DataSetState::Browse)
            header.acceptChanges();
    });
    header.edit();
    write();
    header.post();
}

void MirrorRequestExecuted(kv::DataSet& cds, const QString& orderId, const QString& expected)
{
    for (TTerminalBase* form : OpenTerminalForms(QStringLiteral("PeihuoAPPList"))) {
        try {
            kv::DataSet& header = *form->CDS_main;
            if (!header.isActive() || header.isEditing())
                continue;
            OpenServerQuery(QStringLiteral("select executed from PeihuoAPPList where  djbh=") + quotedSql(orderId),
                            QString(), cds);
            const QString flag = cds.isEmpty() ? QString() : cds.fieldByName(u"executed").asString().trimmed();
            QString returnTo = orderId;
            form->DetachMainGrid();
            const auto reattach = qScopeGuard([&] {
                header.locate(QStringLiteral("djbh"), returnTo);
                form->ReattachMainGrid();
            });
            if (flag != expected)
                continue;
            const QString shown = header.isEmpty() ? QString() : header.fieldByName(u"DJBH").asString().trimmed();
            if (shown != orderId) {
                returnTo = shown;
                if (!header.locate(QStringLiteral("djbh"), orderId))
                    continue;
            } else {
                form->ToolButton3->setEnabled(expected != u"1");
            }
            const bool set = expected == u"1";
            WriteTerminalLocally(header, [&] {
                header.fieldByName(u"Executed").setString(expected);
                header.fieldByName(u"Executer").setString(set ? OperatorName : QString());
                if (set)
                    header.fieldByName(u"ExecuteTime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                else
                    header.fieldByName(u"ExecuteTime").setValue(QVariant());
            });
        } catch (...) {
            // The notice's own step stands.
        }
    }
}

void MirrorNoticeFinished(kv::DataSet& cds, const QString& noticeId, bool saved)
{
    const QString expected = saved ? QStringLiteral("1") : QStringLiteral("0");
    for (TTerminalBase* form : OpenTerminalForms(QStringLiteral("PeihuoStoNotList"))) {
        try {
            kv::DataSet& header = *form->CDS_main;
            if (!header.isActive() || header.isEditing())
                continue;
            OpenServerQuery(QStringLiteral("select NoticeEnd from PeihuoStoNotList where  djbh=") + quotedSql(noticeId),
                            QString(), cds);
            const QString flag = cds.isEmpty() ? QString() : cds.fieldByName(u"NoticeEnd").asString().trimmed();
            QString returnTo = noticeId;
            form->DetachMainGrid();
            const auto reattach = qScopeGuard([&] {
                header.locate(QStringLiteral("djbh"), returnTo);
                form->ReattachMainGrid();
            });
            if (flag != expected)
                continue;
            const QString shown = header.isEmpty() ? QString() : header.fieldByName(u"DJBH").asString().trimmed();
            if (shown != noticeId) {
                returnTo = shown;
                if (!header.locate(QStringLiteral("djbh"), noticeId))
                    continue;
            } else {
                form->ToolButton3->setEnabled(!saved);
                form->ToolButton4->setEnabled(!saved);
            }
            WriteTerminalLocally(header, [&] {
                header.fieldByName(u"NoticeEnd").setString(expected);
                if (saved) {
                    header.fieldByName(u"Executer").setString(OperatorName);
                    header.fieldByName(u"executetime").setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
                } else {
                    header.fieldByName(u"Executed").setString(expected);
                    header.fieldByName(u"Executer").setString(QString());
                    header.fieldByName(u"executetime").setValue(QVariant());
                }
            });
        } catch (...) {
            // The delivery's own step stands.
        }
    }
}

void ReloadOpenForms(const QString& formName, const QString& number)
{
    for (TTerminalBase* form : OpenTerminalForms(formName)) {
        try {
            if (!form->CDS_main->isActive() || form->CDS_main->isEditing())
                continue;
            form->DetachMainGrid();
            form->CDS_main->locate(QStringLiteral("djbh"), number);
            form->ReattachMainGrid();
        } catch (...) {
            // The delivery's own step stands.
        }
    }
}
