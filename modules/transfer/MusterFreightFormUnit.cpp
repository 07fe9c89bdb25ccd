/*
 * Runs the delete, check, stop and execute actions of the batch transfer windows on the current
 * document, and builds the start of their header. Each action reads the document number, leaves
 * failures to serverAction and sends its statement to the server first. The local row follows only
 * after that succeeds: setFlag marks it, while a deletion removes it from CDS_main. Before an
 * execution the judge fills cds_ExeJudge, and any row there stops the run and opens a separate
 * window.
 */
#include "MusterFreightFormUnit.h"

#include <exception>
#include <utility>

#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "TransferHelpers_p.h"
#include "WholeMixOrder.h"
#include "WholeMusterFreightrNotExeMXUnit.h"

TMusterFreightForm::TMusterFreightForm(kv::DocumentKind kind, Options options)
    : TTransferForm(std::move(kind)), m_options(std::move(options))
{
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    Cds_Inst = set("Cds_Inst");
    cds_Instore_1 = set("cds_Instore_1");
    Cds_InStore = set("Cds_InStore");
    CDS_delta = set("CDS_delta");
    cds_CurrOutSt = set("cds_CurrOutSt");
    cds_ExeJudge = set("cds_ExeJudge");
    TransferType = set("TransferType");
    DeliveryType = set("DeliveryType");
    BarCode = set("BarCode");
    for (const auto& [table, cache] : {std::pair{TransferType, "TransferType"}, std::pair{DeliveryType, "DeliveryType"},
                                       std::pair{BarCode, "BarCode"}})
        LoadCacheTable(*table, QString::fromLatin1(cache), QString::fromLatin1(cache) + QStringLiteral("内存表加载"));
}

TMusterFreightForm::~TMusterFreightForm() = default;

TMusterFreightForm::HeaderStart TMusterFreightForm::buildHeaderStart()
{
    // The frame comes first because addListFilters needs the list layout and grid made there.
    // LoadData is pure virtual here and is reached only when a filter button is clicked, after the
    // derived form is built.
    QVBoxLayout* right = buildFrame();
    addListFilters([this] { LoadData(); });

    auto* header = new QGroupBox(QStringLiteral("单据信息"), this);
    HeaderGrid grid{new QGridLayout(header), 0};
    grid.place(QStringLiteral("单据编号"), readOnlyEdit(header, "edtDJBH", "DJBH"));
    edtDate = buttonEdit(header, "edtDate");
    grid.place(QStringLiteral("单据日期"), edtDate);
    const auto typeBox = [this, header](const char* name, const char* field, kv::DataSet* list) {
        auto* box = new kv::DBLookupCombo(QString::fromLatin1(name), header);
        box->setListSource(list, QStringLiteral("LXDM"), QStringLiteral("LXMC"));
        box->bind(CDS_main, QString::fromLatin1(field));
        return box;
    };
    cbTransferType = typeBox("cbTransferType", "TransferType", TransferType);
    grid.place(QStringLiteral("发货类型"), cbTransferType);
    cbDeliveryType = typeBox("cbDeliveryType", "DeliveryType", DeliveryType);
    grid.place(QStringLiteral("调货类型"), cbDeliveryType);
    // Four editors are placed by now, so grid.at is 4 and the caller's next one goes to row 1,
    // column 0.
    return {right, header, grid};
}

void TMusterFreightForm::pickDate(kv::ButtonEdit* box, const char* field)
{
    kv::connect(box, &kv::ButtonEdit::buttonClicked, this, [this, box, field] {
        kv::guard([this, box, field] {
            TSelectDateCon picker;
            picker.SetDate(today());
            if (picker.showModal() != kv::mrOk)
                return;
            box->setText(picker.GetDate());
            if (editing() && field != nullptr)
                CDS_main->fieldByName(field).setDateTime(
                    QDateTime(QDate::fromString(picker.GetDate(), Qt::ISODate), QTime(0, 0)));
        });
    });
}

void TMusterFreightForm::serverAction(const std::function<void()>& body)
{
    if (!m_options.guardActions) {
        body();
        return;
    }
    try {
        body();
    } catch (const kv::EAbort&) {
        // An abort is a deliberate stop, so it passes on without the connection message.
        throw;
    } catch (const std::exception&) {
        // The body may have thrown with its wait text still showing, so that is cleared before the
        // error box opens.
        ShowWaitMessage(QString());
        errorBox(QStringLiteral("远程数据连接错误！"));
        ControlBtnState();
    }
}

void TMusterFreightForm::btnDeleteClick()
{
    once([this] {
        serverAction([this] {
            const QString bill = number();
            if (bill.isEmpty())
                return;
            // The server is asked because the list row may be older than a check made at another
            // workstation. A checked document is refused before the confirmation is shown.
            if (CallCheckOperationState(bill, QStringLiteral("Checked"), m_kind.headerTable)) {
                errorBox(QStringLiteral("该单据已审核，操作取消！"));
                return;
            }
            if (!confirmed(QStringLiteral("当前终端配货单将被删除，请确认是否继续")))
                return;
            bool deleted = false;
            {
                ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
                const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
                try {
                    // One arg call fills all three %1 places with the quoted number. The in and
                    // out rows are deleted before the header, within a single server call.
                    deleted = CallUpDateTableSTR(
                        QStringLiteral("delete from WholeTransferManagent_in where rtrim(djbh)=%1 delete from "
                                       "WholeTransferManagent_Out where rtrim(djbh)=%1 delete from "
                                       "WholeTransferManagent where rtrim(djbh)=%1")
                            .arg(quotedSql(bill)),
                        QStringLiteral("0"));
                } catch (const std::exception&) {
                    // With guardActions the failure travels on to serverAction; otherwise deleted
                    // stays false and the refusal below reports it.
                    if (m_options.guardActions)
                        throw;
                }
            }
            if (!deleted) {
                errorBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"));
                return;
            }
            // The bookmark must be taken while the row still exists. The server has already
            // removed the document, so this one deletion is accepted locally instead of waiting in
            // the change log for a later save.
            const kv::Bookmark row = CDS_main->bookmark();
            CDS_main->deleteRecord();
            CDS_main->acceptChanges({row});
            LoadData();
        });
    });
}

bool TMusterFreightForm::setFlag(const QString& statement, const char* flag, const char* person, const char* time,
                                 const QString& refusal)
{
    if (!CallUpDateTableSTR(statement, QStringLiteral("0"))) {
        errorBox(refusal);
        return false;
    }
    wholemix::markLocally(*CDS_main, flag, person, time, m_userName);
    // The new mark can put the row outside the active filter, as when a document is checked while
    // the list shows unchecked ones, so the current document is loaded again.
    if (CDS_main->filtered())
        LoadData();
    return true;
}

void TMusterFreightForm::confirmClick()
{
    once([this] {
        serverAction([this] {
            const QString bill = number();
            // The three-argument arg fills its places in one pass, so a user name that itself
            // contains %2 is not expanded.
            if (!bill.isEmpty() && confirmed(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")))
                setFlag(
                    QStringLiteral("update WholeTransferManagent set Checked=1,Checker=%1,CheckTime=%2 Where DJBH=%3")
                        .arg(quotedSql(m_userName), quotedSql(today()), quotedSql(bill)),
                    "Checked", "Checker", "CheckTime", QStringLiteral("审核未被服务器接受！"));
            ControlBtnState();
        });
    });
}

void TMusterFreightForm::StopClick()
{
    once([this] {
        serverAction([this] {
            const QString bill = number();
            if (bill.isEmpty() || !confirmed(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
                return;
            // The server's present state decides whether the document can still be stopped. Asking
            // after the confirmation also catches a check made while the question was open.
            if (CallCheckOperationState(bill, QStringLiteral("checked"), m_kind.headerTable)) {
                errorBox(QStringLiteral("该单据已审核，操作取消！"));
                ControlBtnState();
                return;
            }
            setFlag(QStringLiteral("update WholeTransferManagent set stop=1,stoper=%1,Stoptime=%2 where djbh=%3")
                        .arg(quotedSql(m_userName), quotedSql(today()), quotedSql(bill)),
                    "Stop", "Stoper", "StopTime", QStringLiteral("终止未被服务器接受！"));
            ControlBtnState();
        });
    });
}

void TMusterFreightForm::ExecuteClick()
{
    once([this] {
        serverAction([this] {
            const QString bill = number();
            if (bill.isEmpty())
                return;
            ShowWaitMessage(QStringLiteral("请稍等"));
            const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
            // The judge's answer lands in cds_ExeJudge, where any row is a shortage. An inactive
            // or empty set lets the execution go on.
            CallWholeMusterFreightExeJudge(*cds_ExeJudge, bill, m_userName, QString());
            if (cds_ExeJudge->isActive() && !cds_ExeJudge->isEmpty()) {
                ShowWaitMessage(QString());
                // An earlier shortage window shows the same set, so it is closed before a new one
                // opens. The QPointer turns null by itself once a window is deleted.
                if (m_shortages)
                    m_shortages->close();
                m_shortages = new TWholeMusterFreightrNotExeMX(cds_ExeJudge);
                m_shortages->show();
                return;
            }
            if (!CallWholeMusterFreightExe(bill, m_userName, m_options.executeMode)) {
                refuseSelfSenders(bill);
                return;
            }
            setFlag(
                QStringLiteral("update WholeTransferManagent set Executed=1,Executer=%1,ExecuteTime=%2 Where DJBH=%3")
                    .arg(quotedSql(m_userName), quotedSql(today()), quotedSql(bill)),
                "Executed", "Executer", "ExecuteTime", QStringLiteral("执行标记未被服务器接受！"));
            ControlBtnState();
        });
    });
}

void TMusterFreightForm::refuseSelfSenders(const QString& bill)
{
    kv::DataSet rows;
    // Lines whose SL is null or zero are left out: a row sending 3 from A01 to A01 names A01, the
    // same row with 0 does not. A warehouse appears once however many lines it has.
    OpenServerQuery(QStringLiteral("select distinct rtrim(OutStoreCode) as CK from WholeTransferManagent_Out where "
                                   "DJBH=")
                        + quotedSql(bill)
                        + QStringLiteral(" and rtrim(OutStoreCode)=rtrim(InStoreCode) and IsNull(SL,0)<>0 order by 1"),
                    QString(), rows);
    QStringList warehouses;
    for (rows.first(); !rows.eof(); rows.next())
        warehouses << rows.fieldByName(u"CK").asString();
    if (!warehouses.isEmpty())
        kv::messageDlg(QStringLiteral("调出仓库与调入仓库相同，不能执行：") + warehouses.join(QStringLiteral("，")),
                       kv::MessageKind::Error);
}

void TMusterFreightForm::doClose(kv::CloseAction& action)
{
    // The shortage window shows cds_ExeJudge, which is deleted with this form, so the window has
    // to close before the base class asks for the form to be freed.
    if (m_shortages)
        m_shortages->close();
    TTransferForm::doClose(action);
}

bool TMusterFreightForm::closeQuery() { return ConfirmDiscardEdits({CDS_delta, Cds_Inst, CDS_main}); }
