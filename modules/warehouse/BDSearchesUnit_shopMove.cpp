/*
 * Lets the user search shop moves and hands the chosen ones back to the shop move form. The
 * constructor builds the criteria fields and the result grid, searchStatement() turns the criteria
 * into one select, and RzBitBtn1Click() loads its rows into CDS_Search. N1Click() and N2Click()
 * then reopen the form's header set with a fresh query by document number, so no rows are copied
 * from the grid. OpenShopMoveSearch() has to supply the header and line sets first; without a
 * header both hand-backs do nothing.
 */
#include "BDSearchesUnit_shopMove.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace warehouse {

namespace {

// The one window that OpenShopMoveSearch() and CloseShopMoveSearch() share.
TDocSearchInstance<TBDSearches_shopMove> Instance;

} // namespace

TBDSearches_shopMove::TBDSearches_shopMove() : TDocSearchForm(QStringLiteral("BDSearches_shopMove"))
{
    CDS_Search = new kv::DataSet(QStringLiteral("CDS_Search"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("customerList"), QStringLiteral("CustomerList内存表"));

    auto* fields = new QFormLayout;
    searchLayout()->addLayout(fields);
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    typeCapitals(RzEdit1);
    fields->addRow(QStringLiteral("单据编号"), RzEdit1);
    RzDateTimeEdit1 = dateEdit("RzDateTimeEdit1");
    RzDateTimeEdit2 = dateEdit("RzDateTimeEdit2");
    fields->addRow(QStringLiteral("日期从"), RzDateTimeEdit1);
    fields->addRow(QStringLiteral("到"), RzDateTimeEdit2);
    // Creates one party field and ties it to its SQL condition. The condition is written only when
    // the picker ends with OK, so a cancelled pick leaves text and condition as they were. For DM1
    // it becomes " and DM1=" followed by the quoted customerID, while the field shows the
    // customer's name.
    const auto party = [this, fields](kv::ButtonEdit** edit, const char* name, const char* label, const char* column,
                                      QString* condition) {
        *edit = new kv::ButtonEdit(this);
        (*edit)->setObjectName(QString::fromLatin1(name));
        fields->addRow(QString::fromUtf8(label), *edit);
        kv::ButtonEdit* e = *edit;
        // Captures e by value, because edit is a parameter that is gone when the button is
        // clicked. condition points to a member and column to a literal, so both outlast the
        // connection.
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [e, column, condition] {
            TCustomerSel picker;
            if (picker.showModal() != kv::mrOk)
                return;
            e->setText(picker.Temp->fieldByName(u"customerName").asString().trimmed());
            *condition = QStringLiteral(" and %1=").arg(QLatin1String(column))
                         + quotedSql(picker.Temp->fieldByName(u"customerID").asString().trimmed());
        });
    };
    party(&cxButtonEdit2, "cxButtonEdit2", "移  入  仓", "DM1", &DM1Condition);
    party(&cxButtonEdit1, "cxButtonEdit1", "移  出  仓", "DM2", &DM2Condition);
    // The order of the items matters: searchStatement() reads index 0 as the flag being set and
    // index 1 as not set.
    const auto state = [this, fields](const char* name, const char* flag, const char* unsetItem) {
        QGroupBox* box = stateGroup(name, flag, unsetItem);
        box->setTitle(QString::fromUtf8(flag));
        fields->addRow(box);
        return box;
    };
    RadioGroup1 = state("RadioGroup1", "执行", "未执行");
    RadioGroup2 = state("RadioGroup2", "审核", "未审核");
    RadioGroup3 = state("RadioGroup3", "终止", "未终止");
    QHBoxLayout* buttons = addRow();
    addSearchButtons(buttons);
    buttons->addStretch();

    addGrid(*CDS_Search,
            {{"DJBH", "单据编号"},
             {"MoveRQ", "移店日期"},
             {"DM1", "移入方"},
             {"DM2", "移出方"},
             {"SL", "数量"},
             {"JE", "金额"},
             {"BZJE", "标准金额"},
             {"Spare8", "打印次数"},
             {"Checked", "审核"},
             {"Checker", "审核人"},
             {"CheckTime", "审核日期"},
             {"Executed", "执行"},
             {"Executer", "执行人"},
             {"ExecuteTime", "执行日期"},
             {"Stop", "终止"},
             {"Stoper", "终止人"},
             {"StopTime", "终止日期"},
             {"ZDR", "制单人"},
             {"ZDRQ", "制单日期"},
             {"Remark", "备注"}},
            {});
    // With this policy Qt shows the grid's own actions as its context menu, so N1 and N2 need no
    // separate menu object.
    DBGridEh1->setContextMenuPolicy(Qt::ActionsContextMenu);
    N1 = new QAction(QStringLiteral("具体数据"), DBGridEh1);
    N1->setObjectName(QStringLiteral("N1"));
    N2 = new QAction(QStringLiteral("全部记录"), DBGridEh1);
    N2->setObjectName(QStringLiteral("N2"));
    DBGridEh1->addAction(N1);
    DBGridEh1->addAction(N2);
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
}

TBDSearches_shopMove::~TBDSearches_shopMove() = default;

// Both dates go into every statement, so they are filled before the user can search.
void TBDSearches_shopMove::doShow() { showLastMonth(RzDateTimeEdit1, RzDateTimeEdit2); }

// Builds the select from the current criteria. Each later criterion is appended with " and ",
// which works because the WHERE clause always starts with the bracketed warehouse condition.
QString TBDSearches_shopMove::searchStatement() const
{
    kv::MainWindow* main = kv::mainWindow();
    const QString user = quotedSql(main ? main->UserCode.trimmed() : QString());
    // True for a party that the user has in UserListMX, and for every party when the user has no
    // rows there at all. A move is listed when this holds for either its DM1 or its DM2.
    const auto manages = [&user](const char* party) {
        return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user + QStringLiteral(" AND CKDM=")
               + QLatin1String(party) + QStringLiteral(") OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
               + user + QStringLiteral(" ))");
    };
    // The outer brackets keep the OR between the two parties together; without them the criteria
    // added below would bind to the DM2 half only.
    QString sql = QStringLiteral(" select * from shopMoveList WHERE (") + manages("DM1") + QStringLiteral(" OR ")
                  + manages("DM2") + u')';
    if (!RzEdit1->text().trimmed().isEmpty())
        sql += QStringLiteral(" and DJBH=") + quotedSql(RzEdit1->text().trimmed());
    sql += QStringLiteral(" and moveRQ>=") + quotedSql(RzDateTimeEdit1->text());
    sql += QStringLiteral(" and moveRQ<=") + quotedSql(RzDateTimeEdit2->text());
    // The visible text decides whether the picked condition counts. Emptying the field drops it,
    // even though DM1Condition still holds the last pick.
    if (!cxButtonEdit2->text().isEmpty())
        sql += DM1Condition;
    if (!cxButtonEdit1->text().isEmpty())
        sql += DM2Condition;
    // Example: RadioGroup2 at index 1 adds " and checked<>'1'", and at index 0 " and checked='1'".
    // Any other index adds nothing, so both states are listed.
    const struct {
        QGroupBox* box;
        const char* column;
    } states[] = {{RadioGroup1, "executed"}, {RadioGroup2, "checked"}, {RadioGroup3, "stop"}};
    for (const auto& s : states) {
        const int item = stateIndex(s.box);
        if (item == 0)
            sql += QStringLiteral(" and %1='1'").arg(QLatin1String(s.column));
        else if (item == 1)
            sql += QStringLiteral(" and %1<>'1'").arg(QLatin1String(s.column));
    }
    return sql;
}

void TBDSearches_shopMove::RzBitBtn1Click()
{
    CDS_Search->close();
    OpenServerQuery(searchStatement(), QString(), *CDS_Search);
}

// Hands back only the grid's current move.
void TBDSearches_shopMove::N1Click()
{
    kv::DataSet* header = Context.target;
    if (!header || !CDS_Search->isActive() || CDS_Search->isEmpty())
        return;
    header->close();
    OpenServerQuery(QStringLiteral("select * from shopMoveList where djbh=")
                        + quotedSql(CDS_Search->fieldByName(u"DJBH").asString().trimmed()),
                    QString(), *header);
    // The move may have gone since the search. With no header row left, the lines of the
    // previously shown document are closed too.
    if (header->isEmpty() && Lines)
        Lines->close();
    // Minimised rather than closed, so the results stay available for another choice.
    setWindowState(Qt::WindowMinimized);
}

// Hands back every move found: all rows are selected, their quoted numbers are joined with commas,
// and handBackStatement() makes one query of them.
void TBDSearches_shopMove::N2Click()
{
    kv::DataSet* header = Context.target;
    if (!header || !CDS_Search->isActive())
        return;
    DBGridEh1->selectAllRows();
    QStringList numbers;
    for (int row : DBGridEh1->selectedRows())
        numbers << quotedSql(CDS_Search->valueAt(row, CDS_Search->fieldByName(u"DJBH").index()).toString().trimmed());
    // Checked before the header is closed, so an empty result leaves the form's list as it is.
    if (numbers.isEmpty()) {
        kv::messageDlg(QStringLiteral("请选择需要检索的记录！"), kv::MessageKind::Information);
        return;
    }
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    try {
        header->close();
        OpenServerQuery(
            handBackStatement(QStringLiteral("select * from shopMoveList where 1=1 and "), numbers.join(u',')),
            QString(), *header);
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    setWindowState(Qt::WindowMinimized);
}

// Because the window is reused, the sets are assigned on every call, and those of the latest
// caller replace the earlier ones.
void OpenShopMoveSearch(kv::DataSet* header, kv::DataSet* lines)
{
    TBDSearches_shopMove& search = Instance.open({QString(), header, QString()});
    search.Lines = lines;
    search.show();
    search.setWindowState(Qt::WindowMaximized);
}

void CloseShopMoveSearch() { Instance.close(); }

KV_REGISTER_CLASS(TBDSearches_shopMove)

} // namespace warehouse
