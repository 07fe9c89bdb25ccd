// The purchase return documents' lists: the period's list on show and the search panel's query.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/InputQuery.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "PurchaseRetBaseUnit.h"

// A document passes when UserListMX links the user to its DM2 warehouse, or when the user has no
// rows there at all, so a user without entries sees every warehouse. The outer parentheses keep
// the OR from absorbing the conditions that callers join with AND.
QString TPurchaseRetBase::warehouseScope()
{
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ");
}

// Loads the list on the first show only. m_shown is set before the load, so a later show returns
// at once even if that first load failed.
void TPurchaseRetBase::doShow()
{
    if (m_shown)
        return;
    m_shown = true;
    TPurchaseBase1::doShow();
    kv::guard([this] { loadList(); });
}

// Swaps the rows of CDS_main with its scroll handler detached, so opening the query does not run
// the handler for passing rows. Callers run CDS_mainAfterScroll themselves once the list is open.
void TPurchaseRetBase::openList(const QString& sql)
{
    CDS_main->setAfterScroll(nullptr);
    CDS_main->disableControls();
    // The guard also runs when the query throws, so the grid is not left frozen or without its
    // handler. Controls come back before the handler does, which keeps a scroll raised by enabling
    // them from reaching it.
    const auto reattach = qScopeGuard([this] {
        CDS_main->enableControls();
        CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    });
    OpenServerQuery(sql, QString(), *CDS_main);
}

void TPurchaseRetBase::loadList()
{
    loadHeaders();
    CDS_mainAfterScroll();
}

// Fetches the headers from BillCount days before the server's date onward, with no upper limit: a
// count of 30 on 31 March gives djrq >= 1 March. On failure it shows the message and throws
// EAbort, so loadList does not go on to the scroll handler.
void TPurchaseRetBase::loadHeaders()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    cxComboBox2->setCurrentIndex(3);
    try {
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString since = ShortDateText(GetServerDate().addDays(-days));
        openList(m_params.listHead + QStringLiteral(" djrq >='") + since + QStringLiteral("' AND ") + warehouseScope()
                 + m_params.listOrder);
        SetCurrentMenuItem(m_params.menuItem);
        maskPrices();
        QApplication::processEvents();
        ShowWaitMessage(QString());
        refreshState();
    } catch (...) {
        ShowWaitMessage(QString());
        refreshState();
        // A catch-all has no exception object, so the inner rethrow recovers one to read its text.
        // Exceptions not derived from std::exception leave no log entry.
        if (m_params.listFailureLogged) {
            try {
                throw;
            } catch (const std::exception& e) {
                kv::guard([&e] { WriteErrorLog(QString::fromUtf8(e.what())); });
            } catch (...) {
                // no text to write
            }
        }
        kv::messageDlg(m_params.listFailure, kv::MessageKind::Error);
        throw kv::EAbort();
    }
}

// Hides the price columns and masks the price edits when ShowPrices is off. It never shows them
// again, and the masked edits still hold their text.
void TPurchaseRetBase::maskPrices()
{
    if (ShowPrices)
        return;
    for (const char* field : {"BZJ", "DJ", "JE", "BZJE", "ZK"}) {
        // A negative index means this grid has no column for the field, as the documents need not
        // share one set of columns.
        const int index = cxGrid1DBTableView1->columnOfField(QString::fromLatin1(field));
        if (index >= 0)
            cxGrid1DBTableView1->setColumnVisible(index, false);
    }
    // The casts give the braced list a single element type, since the DBEdit members are of
    // another class than the cxTextEdit ones.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(DBEdit2), static_cast<QLineEdit*>(DBEdit3), cxTextEdit2,
                            cxTextEdit3, cxTextEdit4, cxTextEdit5})
        edit->setEchoMode(QLineEdit::Password);
}

// Builds the search from the panel. Each condition starts with "and", so they can follow
// warehouseScope in any number, and an empty box adds nothing.
void TPurchaseRetBase::baseRzBitBtn8Click()
{
    TPurchaseBase1::baseRzBitBtn8Click();
    try {
        QString conditions;
        const QString number = RzEdit1->text().trimmed();
        if (!number.isEmpty())
            conditions += QStringLiteral(" and A.djbh=") + quotedSql(number) + m_params.numberTail;
        if (!cxButtonEdit3->text().trimmed().isEmpty())
            conditions +=
                QStringLiteral(" and A.djrq>='") + ConditionDateText(cxButtonEdit3->text()) + QStringLiteral("' ");
        if (!cxButtonEdit4->text().trimmed().isEmpty())
            conditions +=
                QStringLiteral(" and A.djrq<='") + ConditionDateText(cxButtonEdit4->text()) + QStringLiteral("' ");
        // Index 0 takes documents not yet marked, with null counted as '0', and index 1 the marked
        // ones; other positions add no condition. A document kind can replace either default with
        // its own text.
        const int checked = cxComboBox1->currentIndex();
        if (checked == 0)
            conditions += m_params.unsetCondition.isEmpty()
                              ? QStringLiteral(" and IsNull(A.%1,'0')='0'").arg(m_params.checkedColumn)
                              : m_params.unsetCondition;
        else if (checked == 1)
            conditions += m_params.setCondition.isEmpty() ? QStringLiteral(" and A.%1 = 1").arg(m_params.checkedColumn)
                                                          : m_params.setCondition;
        // Full execution is read from the header, the other two states from line sums. With SL
        // totalling 10, an open column sum of 4 is partial and 0 or null is unexecuted; a document
        // without lines matches neither subquery.
        const QString executed = cxComboBox2->currentText();
        if (executed == u"全部执行")
            conditions += QStringLiteral(" and IsNull(A.Executed,'0') ='1'");
        else if (executed == u"部分执行")
            conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM %1  GROUP BY djbh HAVING "
                                         "SUM(sl)>SUM(%2) AND SUM(%2)>0)")
                              .arg(m_params.linesTable, m_params.openColumn);
        else if (executed == u"未执行")
            conditions += QStringLiteral(" and A.DJBH in (SELECT djbh FROM %1  GROUP BY djbh HAVING "
                                         "IsNull(SUM(%2),0)=0)")
                              .arg(m_params.linesTable, m_params.openColumn);
        conditions += ownPanelCondition();
        const QString printed = cxComboBox3->currentText();
        if (printed == u"未打印") {
            conditions += QStringLiteral(" and (A.spare8=0 or A.spare8 is null)");
        } else if (printed == u"打印") {
            QString count = QStringLiteral("1");
            // Cancelling the prompt leaves the print condition out. An entry such as "2.5" is
            // reported and dropped while the search goes on; "2" finds documents with spare8 of 2
            // or more.
            if (kv::inputQuery(QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"), count)) {
                bool whole = false;
                const int times = count.trimmed().toInt(&whole);
                if (whole)
                    conditions += QStringLiteral(" and A.spare8>=") + QString::number(times);
                else
                    kv::messageDlg(QStringLiteral("打印次数须为整数，已忽略此条件！"), kv::MessageKind::Information);
            }
        }
        if (!cxButtonEdit5->text().trimmed().isEmpty())
            conditions += SupplierCondition;
        if (!cxButtonEdit6->text().trimmed().isEmpty())
            conditions += StorageCondition;
        if (!cxButtonEdit7->text().trimmed().isEmpty())
            conditions += ProductCondition;
        const QString sql =
            m_params.searchHead + warehouseScope() + conditions + QStringLiteral(" order by A.DJRQ DESC,A.DJBH DESC");
        ShowWaitMessage(QStringLiteral("请稍等"));
        openList(sql);
        ShowWaitMessage(QString());
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    // The handler was detached while the list opened, so it runs once here for the record now
    // current.
    CDS_mainAfterScroll();
}
