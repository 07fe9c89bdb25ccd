// The transfer's check, execution, acceptance and stop.
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/StateSteps.h"
#include "kv/mailinfo/MailInfoUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"

#include "PeiHuoMusterFreightUnit.h"
#include "ShopHandOver.h"
#include "ShopSupplyMessages_p.h"

namespace {

const QString& connectionError()
{
    static const QString text = QStringLiteral("远程数据连接错误！");
    return text;
}

QString operatorName() { return kv::mainWindow()->UserName.trimmed(); }

} // namespace

// Packs two values into each of three arguments with a slash: a DM2 of "S01" with mode "INSERT" is
// sent as "S01/INSERT", and the date travels behind DM3 in the same way. Execution passes
// "INSERT", acceptance "UPDATE". False is reported by both callers as a connection error.
bool TPeiHuoMusterFreight::moveGoods(const char* mode, const QString& date)
{
    return CallMusterFreightCreate(text("DJBH"), text("DM1") + QStringLiteral("/") + kv::mainWindow()->UserName,
                                   text("DM2") + QStringLiteral("/") + QLatin1String(mode),
                                   text("DM3") + QStringLiteral("/") + date, text("Price1"), text("Price2"),
                                   float(main->fieldByName(u"DRZK").asFloat()),
                                   float(main->fieldByName(u"DCZK").asFloat()));
}

// Checks the document: the date test, the question, the server's current state, the server update
// and last the local copy. The local record changes after the server has accepted the statement,
// so a failure leaves it as it was.
void TPeiHuoMusterFreight::ToolButton1Click()
{
    // Disabled before the step starts, so a second click cannot start it again; the paths that
    // give up early have to enable the button themselves.
    ToolButton1->setEnabled(false);
    serverStep(ToolButton1, [this] {
        // Check and execution test the document date against DM2, acceptance tests it against DM1.
        if (!kv::StateDateOpen(text("DM2").trimmed(), main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton1->setEnabled(true);
            return;
        }
        if (kv::messageBox(QStringLiteral("您将对此单据进行审核操作，如果确认需要审核请点'Yes',否则点'No'！！！"),
                           QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            const QString number = currentNumber();
            // Asked of the server after the confirmation, because another operator may have
            // checked the document since it was loaded here.
            if (CallCheckOperationState(number, QStringLiteral("Checked"), values().headerTable)) {
                error(QStringLiteral("该单据已被审核，操作取消，请刷新此单据！！！"));
            } else {
                const QString name = quotedSql(operatorName());
                // One statement sets the check fields and Spare1, Spare2 and Spare10 to the same
                // flag, operator and day, so the two groups cannot end up half written. Style 120
                // cut to 10 characters gives a date as yyyy-mm-dd from the server's clock.
                if (!CallUpDateTableSTR(
                        QStringLiteral("UPDATE TransferManagement SET Checked='1' ,Checker=") + name
                            + QStringLiteral(", CheckTime=convert(varchar(10),getdate(),120) , Spare1='1', Spare2=")
                            + name + QStringLiteral(", Spare10=convert(varchar(10),getdate(),120) where djbh=")
                            + quotedSql(number) + QStringLiteral(" "),
                        QStringLiteral("0"))) {
                    error(connectionError());
                    ToolButton1->setEnabled(true);
                    return;
                }
                // The day comes from serverDay and not from the local clock, to go with the
                // getdate() in the statement. The block below repeats the six fields of that
                // statement; a field added to one has to be added to the other.
                const QString today = serverDay();
                WriteTerminalLocally(*main, [&] {
                    main->fieldByName(u"Checked").setString(QStringLiteral("1"));
                    main->fieldByName(u"Checker").setString(operatorName());
                    main->fieldByName(u"CheckTime").setString(today);
                    main->fieldByName(u"Spare1").setString(QStringLiteral("1"));
                    main->fieldByName(u"Spare2").setString(operatorName());
                    main->fieldByName(u"Spare10").setString(today);
                });
            }
        }
        // Also reached when the question is answered with No or the document was checked already.
        toolbarRefresh();
    });
}

// Executes the transfer: a date is chosen, the delivery details are asked for, the server state is
// tested, the goods are moved and then the flags are written. Both dialogs come before the state
// test, so the time spent in them cannot make its answer stale.
void TPeiHuoMusterFreight::ToolButton3Click()
{
    ToolButton3->setEnabled(false);
    serverStep(ToolButton3, [this] {
        if (!kv::StateDateOpen(text("DM2").trimmed(), main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton3->setEnabled(true);
            return;
        }
        QString date;
        SelectDate(QStringLiteral("选择执行日期。。。"), text("DM2").trimmed(), date,
                   main->fieldByName(u"DJRQ").asDateTime());
        // An empty date means none was chosen; nothing has been sent yet, so the button is just
        // enabled again.
        if (date.trimmed().isEmpty()) {
            ToolButton3->setEnabled(true);
            return;
        }
        date = date.trimmed();
        const std::optional<TMailAnswer> mail =
            AskMailInfo({StorageList, text("DM2").trimmed(), arrivalDays(), currentNumber(),
                         text("TransferType").trimmed(), text("DeliveryType").trimmed(),
                         QStringLiteral("★由") + text("DM1MC") + QStringLiteral("调入") + text("DM2MC")});
        // Runs on each exit from here on, also when the delivery dialog gives no answer: the wait
        // message goes and the toolbar is refreshed. On the failure paths this refresh comes after
        // the button has been enabled.
        const auto ends = qScopeGuard([this] {
            ShowWaitMessage(QString());
            toolbarRefresh();
        });
        if (!mail)
            return;
        // References into mail, which lives until the end of this step; the statement and the
        // local copy thus use the same answers.
        const QString& info = mail->info;
        const QString& deliveryType = mail->deliveryType;
        const QString& manual = mail->manual;
        const QString& courier = mail->courier;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Executed"), values().headerTable)) {
            error(QStringLiteral("该单据已被执行，操作被取消，请刷新此单据！！！"));
            return;
        }
        // The goods move before the flag is set. The other way round, a failed move would leave a
        // document marked as executed, and the state test above would refuse to repeat it.
        if (!moveGoods("INSERT", date)) {
            ShowWaitMessage(QString());
            error(connectionError());
            ToolButton3->setEnabled(true);
            return;
        }
        // The goods have moved; a refused flag statement is reported, and the execution may be repeated
        // (the server moves nothing twice).
        if (!CallUpDateTableSTR(QStringLiteral("UPDATE TransferManagement SET Executed='1', Executer=")
                                    + quotedSql(kv::mainWindow()->UserName) + QStringLiteral(",  ExecuteTime=")
                                    + quotedSql(date) + QStringLiteral(" ,FHXX=") + quotedSql(info)
                                    + QStringLiteral(",DeliveryType=") + quotedSql(deliveryType)
                                    + QStringLiteral(", SGDH=") + quotedSql(manual) + QStringLiteral(",Spare4=")
                                    + quotedSql(courier) + QStringLiteral(" where djbh=") + quotedSql(number)
                                    + QStringLiteral(" "),
                                QStringLiteral("0"))) {
            // Taken down before the error is shown, since the guard would clear the wait message
            // after it.
            ShowWaitMessage(QString());
            error(connectionError());
            ToolButton3->setEnabled(true);
            return;
        }
        // Mirrors the fields of the statement above in the loaded record, with the chosen date as
        // the execution time and not today's.
        WriteTerminalLocally(*main, [&] {
            main->fieldByName(u"Executed").setString(QStringLiteral("1"));
            main->fieldByName(u"Executer").setString(operatorName());
            main->fieldByName(u"ExecuteTime").setString(date);
            main->fieldByName(u"FHXX").setString(info);
            main->fieldByName(u"DeliveryType").setString(deliveryType);
            main->fieldByName(u"SGDH").setString(manual);
            main->fieldByName(u"Spare4").setString(courier);
        });
    });
}

// Accepts the delivery along the same path as the execution, but without delivery details, and
// with DM1 for both the date test and the date choice.
void TPeiHuoMusterFreight::ToolButton4Click()
{
    ToolButton4->setEnabled(false);
    serverStep(ToolButton4, [this] {
        if (!kv::StateDateOpen(text("DM1").trimmed(), main->fieldByName(u"DJRQ").asDateTime())) {
            ToolButton4->setEnabled(true);
            return;
        }
        QString date;
        // The date dialog is given the execution time here, where the execution gives it the
        // document date.
        SelectDate(QStringLiteral("选择验收日期。。。"), text("DM1").trimmed(), date,
                   main->fieldByName(u"ExecuteTime").asDateTime());
        if (date.trimmed().isEmpty()) {
            ToolButton4->setEnabled(true);
            return;
        }
        date = date.trimmed();
        const QString number = currentNumber();
        // Stands before the state test, so a document accepted already still gets its toolbar
        // refreshed; the wait message is first shown after that test.
        const auto ends = qScopeGuard([this] {
            ShowWaitMessage(QString());
            toolbarRefresh();
        });
        if (CallCheckOperationState(number, QStringLiteral("Acception"), values().headerTable)) {
            error(QStringLiteral("该单据已被验收，操作被取消，请刷新单据！！！"));
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // A refused acceptance, and a refused flag statement after it, are reported; either may be
        // repeated (the server accepts the delivery once).
        const bool accepted =
            moveGoods("UPDATE", date)
            && CallUpDateTableSTR(QStringLiteral("UPdate TransferManagement set Acception='1',Accepter=")
                                      + quotedSql(operatorName()) + QStringLiteral(", AccTime=") + quotedSql(date)
                                      + QStringLiteral(" where djbh=") + quotedSql(number) + QStringLiteral(" "),
                                  QStringLiteral("0"));
        // The flag statement runs after a successful moveGoods and not otherwise, so one false
        // covers both failures, and the local record stays unaccepted in either case.
        if (!accepted) {
            ShowWaitMessage(QString());
            error(connectionError());
            ToolButton4->setEnabled(true);
            return;
        }
        WriteTerminalLocally(*main, [&] {
            main->fieldByName(u"Acception").setString(QStringLiteral("1"));
            main->fieldByName(u"Accepter").setString(operatorName());
            main->fieldByName(u"AccTime").setString(date);
        });
    });
}

// Stops a transfer that has not been executed. The goods are not touched: the stop consists of a
// flag, an operator and a day, on the server and then in the local record.
void TPeiHuoMusterFreight::ToolButton2Click()
{
    ToolButton2->setEnabled(false);
    serverStep(ToolButton2, [this] {
        const QString number = currentNumber();
        // Execution rules out a stop, so this is tested before the operator is asked anything.
        if (CallCheckOperationState(number, QStringLiteral("Executed"), values().headerTable)) {
            error(QStringLiteral("该单据已执行，操作取消！"));
            return;
        }
        if (kv::messageBox(QStringLiteral("您将对此单据进行终止，如果确认要终止请点'Yes',否则请点'N0'！！！"),
                           QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            // Tested after the confirmation, to notice a stop made by someone else while the
            // question was open.
            if (CallCheckOperationState(number, QStringLiteral("Stop"), values().headerTable)) {
                error(QStringLiteral("该单据已被终止，操作取消！"));
            } else if (CallUpDateTableSTR(QStringLiteral("UPDATE TransferManagement SET Stop='1',Stoper=")
                                              + quotedSql(operatorName())
                                              + QStringLiteral(", StopTime=convert(varchar(10),getdate(),120) where "
                                                               "djbh=")
                                              + quotedSql(number) + QStringLiteral(" "),
                                          QStringLiteral("0"))) {
                // Reached after the server has taken the stop; a refused statement goes to the
                // last branch and leaves the local record alone.
                const QString today = serverDay();
                WriteTerminalLocally(*main, [&] {
                    main->fieldByName(u"Stop").setString(QStringLiteral("1"));
                    main->fieldByName(u"Stoper").setString(operatorName());
                    main->fieldByName(u"StopTime").setString(today);
                });
            } else {
                error(connectionError());
                ToolButton2->setEnabled(true);
                return;
            }
        }
        // Shared by a No, a document stopped already and a successful stop.
        toolbarRefresh();
    });
}
