// TAllocate: the check with its re-check, the execution with the courier details, the acceptance
// and the stop.
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/StateSteps.h"
#include "kv/mailinfo/MailInfoUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"

#include "AllocateUnit.h"
#include "AllocationMessages_p.h"

namespace {

// Trimmed so that the name in the SQL text, the procedure arguments and the local row is the same
// string.
QString operatorName() { return kv::mainWindow()->UserName.trimmed(); }

// ISO text, so the same value can go into an SQL literal and be turned back into a date by dayOf.
QString serverDay() { return GetServerDate().toString(Qt::ISODate); }

// Midnight of an ISO day. Text in another form gives an invalid date, so callers pass serverDay or
// the trimmed answer of SelectDate.
QDateTime dayOf(const QString& text) { return QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0)); }

} // namespace

// Checks the document on the server first and copies the result into the local row only after the
// update was accepted. A second update, the re-check, may follow. The button is disabled before
// the step starts, so a second click cannot start it again; paths that leave without a change
// enable it by hand or end in toolbarRefresh.
void TAllocate::ToolButton1Click()
{
    ToolButton1->setEnabled(false);
    serverStep(ToolButton1, [this] {
        if (!kv::StateDateOpen(text("DM2"), CDS_main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton1->setEnabled(true);
            return;
        }
        if (kv::messageBox(QStringLiteral("您将对此单据进行审核操作，如果确认需要审核请点'Yes',否则请点'No'！！！"),
                           QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString current = number();
            // Asked after the confirmation, because another workstation may have checked the
            // document while the question stood open.
            if (CallCheckOperationState(current, QStringLiteral("Checked"), values().headerTable)) {
                error(QStringLiteral("该单据已被审核，操作取消，请刷新此单据！！！"));
                ToolButton1->setEnabled(true);
            } else {
                // Read once, so both updates and the local row carry the same day even if midnight
                // passes between the calls.
                const QString today = serverDay();
                // The re-check follows an accepted check only.
                if (CallUpDateTableSTR(QStringLiteral("update transferManagement set checked='1', checker=")
                                           + quotedSql(operatorName()) + QStringLiteral(",checkTime=")
                                           + quotedSql(today) + QStringLiteral(" where djbh=") + quotedSql(current),
                                       QStringLiteral("0"))) {
                    // The server already holds these values; the row repeats them so that the list
                    // and the toolbar agree with it without a reload.
                    CDS_main->edit();
                    CDS_main->fieldByName(u"Checked").setString(QStringLiteral("1"));
                    CDS_main->fieldByName(u"Checker").setString(operatorName());
                    CDS_main->fieldByName(u"CheckTime").setDateTime(dayOf(today));
                    CDS_main->post();
                    // The conditions run left to right: a sending party must be set,
                    // CallNonBusinessDays must agree for the pair, and only then is the re-check
                    // update sent. The pair goes in receiving first, so DM2 "A01" and DM1 "B02"
                    // are passed as "A01/B02". If any of the three fails, the check made above
                    // stands and only the re-check is left out.
                    if (!text("DM1").isEmpty()
                        && CallNonBusinessDays(QString(), text("DM2") + QStringLiteral("/") + text("DM1"))
                        && CallUpDateTableSTR(QStringLiteral("update transferManagement set Spare1='1', Spare2=")
                                                  + quotedSql(AllocateUserName.trimmed()) + QStringLiteral(",Spare10=")
                                                  + quotedSql(today) + QStringLiteral(" where djbh=")
                                                  + quotedSql(current),
                                              QStringLiteral("0"))) {
                        CDS_main->edit();
                        CDS_main->fieldByName(u"Spare1").setString(QStringLiteral("1"));
                        // The re-check is signed with AllocateUserName, whereas the check above
                        // carries the logged-in operator.
                        CDS_main->fieldByName(u"Spare2").setString(AllocateUserName.trimmed());
                        CDS_main->fieldByName(u"Spare10").setDateTime(dayOf(today));
                        CDS_main->post();
                    }
                    markSaved();
                } else {
                    ToolButton1->setEnabled(true);
                }
            }
        }
        toolbarRefresh();
    });
}

// Executes the document: period test, execution date, storage lookup, courier dialog, then one
// procedure call on the server whose values are copied into the local row. Nothing is written
// before the procedure call, so leaving a dialog without an answer changes nothing on the server.
void TAllocate::ToolButton3Click()
{
    ToolButton3->setEnabled(false);
    serverStep(ToolButton3, [this] {
        if (!kv::StateDateOpen(text("DM2"), CDS_main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton3->setEnabled(true);
            return;
        }
        QString date;
        SelectDate(QStringLiteral("选择执行日期。。。"), text("DM2"), date,
                   CDS_main->fieldByName(u"DJRQ").asDateTime());
        date = date.trimmed();
        // An empty date means none was chosen. The scope guard below does not exist yet, so this
        // return enables the button itself.
        if (date.isEmpty()) {
            ToolButton3->setEnabled(true);
            return;
        }
        // These two go between quotes already written in the query text, so only the inner quotes
        // are doubled; quotedSql is for values that need the whole literal.
        const QString receiving = doubledQuotes(text("DM2"));
        const QString sending = doubledQuotes(text("DM1"));
        // Finds the default storage of the receiving party, with the arrival days of the route
        // that starts at the sending party's default storage. The left join keeps the storage row
        // when no such route exists, and Arrivaldays is then null.
        OpenServerQuery(
            QStringLiteral("SELECT A.*, B.Arrivaldays FROM StorageList A  Left join ( SELECT * FROM StorageListMX "
                           "WHERE   EXISTS(SELECT 1 FROM Customerlist where CustomerID='")
                + receiving + QStringLiteral("' ")
                + QStringLiteral(" AND StorageListMX.StorageID=Customerlist.DefStock )  ")
                + QStringLiteral(" AND EXISTS(SELECT 1 FROM Customerlist where CustomerID='") + sending
                + QStringLiteral("' ")
                + QStringLiteral(" AND StorageListMX.MoveCKDM=Customerlist.DefStock ) ) B ON A.StorageID=B.StorageID ")
                + QStringLiteral(" WHERE EXISTS(SELECT 1 FROM Customerlist where CustomerID='") + receiving
                + QStringLiteral("' ") + QStringLiteral(" AND A.StorageID=Customerlist.DefStock ) "),
            QString(), *MailStorage);
        // Without a storage row the dialog still opens, with empty storage and arrival days;
        // reading fields of an empty result is avoided.
        const bool found = !MailStorage->isEmpty();
        const std::optional<TMailAnswer> mail =
            AskMailInfo({MailStorage, found ? MailStorage->fieldByName(u"StorageID").asString().trimmed() : QString(),
                         found ? MailStorage->fieldByName(u"Arrivaldays").asString().trimmed() : QString(), number(),
                         text("TransferType"), text("DeliveryType"),
                         QStringLiteral("★由") + CDS_main->fieldByName(u"DM1MC").asString() + QStringLiteral("调入")
                             + CDS_main->fieldByName(u"DM2MC").asString()});
        // From here on each way out, an exception included, takes the wait message down and
        // refreshes the toolbar. It is declared after the dialog, so the returns above do not pass
        // through it.
        const auto ends = qScopeGuard([this] {
            ShowWaitMessage(QString());
            toolbarRefresh();
        });
        if (!mail) {
            ToolButton3->setEnabled(true);
            return;
        }
        const QString& info = mail->info;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const QString current = number();
        // The dialogs can stay open for long, so the state is asked again just before the
        // procedure call to keep a document from being executed twice.
        if (CallCheckOperationState(current, QStringLiteral("Executed"), values().headerTable)) {
            // Hidden by hand, because the guard runs only when the step ends and the wait message
            // would still be up beside the error.
            ShowWaitMessage(QString());
            error(QStringLiteral("该单据已被执行，操作被取消，请刷新此单据！！！"));
            return;
        }
        // The arguments are positional: number, receiving party, sending party, operator, delivery
        // text, delivery type, manual number, courier, date, step. The acceptance calls the same
        // procedure with the same ten places, so a change of order has to be made in both.
        const QStringList args{quotedSql(current),          quotedSql(text("DM2")),   quotedSql(text("DM1")),
                               quotedSql(operatorName()),   quotedSql(info),          quotedSql(mail->deliveryType),
                               quotedSql(mail->manual),     quotedSql(mail->courier), quotedSql(date),
                               QStringLiteral("'Executed'")};
        if (!CallUpDateTableSTR(QStringLiteral(" EXEC St_MusterFreightEx ") + args.join(QLatin1Char(',')),
                                QStringLiteral("0")))
            return;
        // Copies what was sent to the procedure, using the same variables as the argument list. No
        // save of the data set follows; markSaved ends the local change.
        CDS_main->edit();
        CDS_main->fieldByName(u"Executed").setString(QStringLiteral("1"));
        CDS_main->fieldByName(u"Executer").setString(operatorName());
        CDS_main->fieldByName(u"ExecuteTime").setDateTime(dayOf(date));
        CDS_main->fieldByName(u"FHXX").setString(info);
        CDS_main->fieldByName(u"DeliveryType").setString(mail->deliveryType);
        CDS_main->fieldByName(u"SGDH").setString(mail->manual);
        CDS_main->fieldByName(u"Spare4").setString(mail->courier);
        CDS_main->post();
        markSaved();
    });
}

// Accepts an executed document. It follows the path of the execution without the courier dialog,
// but saves the header row as well after the procedure call, so a failure can come at either of
// two points and each is handled differently.
void TAllocate::ToolButton4Click()
{
    ToolButton4->setEnabled(false);
    serverStep(ToolButton4, [this] {
        if (!kv::StateDateOpen(text("DM1"), CDS_main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton4->setEnabled(true);
            return;
        }
        QString date;
        // Given the execution time where the execution step gives the document date, since
        // acceptance follows execution.
        SelectDate(QStringLiteral("选择验收日期。。。"), text("DM1"), date,
                   CDS_main->fieldByName(u"ExecuteTime").asDateTime());
        date = date.trimmed();
        if (date.isEmpty()) {
            ToolButton4->setEnabled(true);
            return;
        }
        const QString current = number();
        const auto ends = qScopeGuard([this] {
            ShowWaitMessage(QString());
            toolbarRefresh();
        });
        if (CallCheckOperationState(current, QStringLiteral("Acception"), values().headerTable)) {
            error(QStringLiteral("该单据已被验收，操作被取消，请刷新单据！！！"));
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // The acceptance has no courier details; empty literals keep the four places filled so
        // that date and step stay ninth and tenth.
        const QString empty = QStringLiteral("''");
        const QStringList args{quotedSql(current),
                               quotedSql(text("DM2")),
                               quotedSql(text("DM1")),
                               quotedSql(operatorName()),
                               empty,
                               empty,
                               empty,
                               empty,
                               quotedSql(date),
                               QStringLiteral("'Acception'")};
        // A refused call returns before the local row is touched, so there is nothing to undo; the
        // guard restores message and toolbar.
        if (!CallUpDateTableSTR(QStringLiteral(" EXEC St_MusterFreightEx ") + args.join(QLatin1Char(',')),
                                QStringLiteral("0")))
            return;
        CDS_main->edit();
        CDS_main->fieldByName(u"Acception").setString(QStringLiteral("1"));
        CDS_main->fieldByName(u"Accepter").setString(operatorName());
        CDS_main->fieldByName(u"AccTime").setDateTime(dayOf(date));
        CDS_main->post();
        if (SaveADODataSet(*CDS_main)) {
            markSaved();
        } else {
            ShowWaitMessage(QString());
            error(QStringLiteral("验收失败"));
            ToolButton4->setEnabled(true);
            // The unsaved edit is dropped first, so that reloadHeaderRow writes over a row without
            // pending changes.
            CDS_main->cancelChanges();
            // The server holds the acceptance already: the row shows what it holds.
            reloadHeaderRow();
        }
        // Runs after both outcomes of the save: the record of the loaded lines is dropped before
        // the scroll handler runs, so the handler does not take the old lines as current.
        m_linesLoad.forget();
        CDS_mainAfterScroll();
    });
}

// Stops a document that is not yet executed. Unlike the check and the execution, it has no update
// statement of its own: the flag is set in the local row and reaches the server through
// SaveADODataSet.
void TAllocate::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    serverStep(ToolButton2, [this] {
        const QString current = number();
        // Execution rules out a stop, so it is tested before the user is asked; the stop flag is
        // tested after the answer, when another user may have set it.
        if (CallCheckOperationState(current, QStringLiteral("Executed"), values().headerTable)) {
            error(QStringLiteral("该单据已被执行，操作取消！"));
            ToolButton2->setEnabled(true);
            return;
        }
        if (kv::messageBox(QStringLiteral("您将对此单据进行终止，如果确认要终止请点'Yes',否则请点'N0'！！！"),
                           QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            if (CallCheckOperationState(current, QStringLiteral("Stop"), values().headerTable)) {
                error(QStringLiteral("该单据已被终止，操作取消！"));
                ToolButton2->setEnabled(true);
            } else {
                CDS_main->edit();
                CDS_main->fieldByName(u"Stop").setString(QStringLiteral("1"));
                CDS_main->fieldByName(u"Stoper").setString(operatorName());
                CDS_main->fieldByName(u"StopTime").setDateTime(dayOf(serverDay()));
                CDS_main->post();
                if (SaveADODataSet(*CDS_main)) {
                    markSaved();
                } else {
                    error(QStringLiteral("终止失败"));
                    ToolButton2->setEnabled(true);
                    // Takes the stop flag, name and time back out of the row, so that the list
                    // does not show a stop the server refused.
                    CDS_main->cancelChanges();
                }
            }
        }
        toolbarRefresh();
    });
}
