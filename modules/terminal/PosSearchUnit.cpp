/*
 * Builds a select from the search boxes, shows the bills found in Cds_Main and loads the chosen
 * ones into the data set of the window that opened the search. Context supplies both the base
 * select and that target set. Each showing starts with fresh dates and empty boxes; the search
 * button fills the grid, and the two menu actions hand bills over through loadChosen. The shop
 * condition is kept apart from the shop box's text, so the two have to be cleared and read
 * together.
 */
#include "PosSearchUnit.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "POSBaseUnit.h"

QString PosSearchOwner;
QString PosSearchSQL;
// Becomes null by itself when the bill window's data set is destroyed, so it never dangles.
QPointer<kv::DataSet> PosSearchTarget;
TDocSearchInstance<TPosSearch> PosSearchForm;

TPosSearch::TPosSearch() : TDocSearchForm(QStringLiteral("PosSearch"))
{
    Cds_Main = new kv::DataSet(QStringLiteral("Cds_Main"), this);
    Route = new kv::DataSet(QStringLiteral("Route"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    // Adds a field that is looked up, not selected: the bill's key is searched in tableKey and the
    // row found gives result. A bill with DM1 'A01' takes its DM1MC from the storageName of the
    // StorageList row whose storageID is 'A01'. Text fields get a length of 30, numbers 0.
    const auto lookup = [this](const char* name, kv::FieldType type, kv::DataSet* table, const char* key,
                               const char* tableKey, const char* result) {
        Cds_Main->addLookupField(QString::fromLatin1(name), type, type == kv::FieldType::String ? 30 : 0, table,
                                 QString::fromLatin1(key), QString::fromLatin1(tableKey), QString::fromLatin1(result));
    };
    // Route and StorageList are still empty here; the names appear once the cache tables are
    // loaded at the end of the constructor.
    lookup("QDMC", kv::FieldType::String, Route, "QDDM", "QDDM", "QDMC");
    lookup("DM1MC", kv::FieldType::String, StorageList, "DM1", "storageID", "storageName");
    lookup("DM2MC", kv::FieldType::String, StorageList, "DM2", "storageID", "storageName");
    lookup("Price", kv::FieldType::String, StorageList, "DM1", "storageID", "JGXZ");
    lookup("zk", kv::FieldType::Float, StorageList, "DM1", "storageID", "ZK");
    lookup("KL", kv::FieldType::Float, StorageList, "DM1", "storageID", "KL");

    addInputGrid();
    const auto label = [this](const char* text, int row, int column) {
        addLabel(QString::fromUtf8(text), row, column);
    };
    label("单据编号", 0, 0);
    cxTextEdit1 = addTextEdit("cxTextEdit1", 0, 0);
    label("关联单号", 0, 1);
    cxTextEdit2 = addTextEdit("cxTextEdit2", 0, 1);
    label("商店代码", 1, 0);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 1, 0);
    fillByPicker(cxButtonEdit1);
    label("单据日期", 2, 0);
    cxButtonEdit2 = addButtonEdit("cxButtonEdit2", 2, 0);
    label("至", 2, 1);
    cxButtonEdit3 = addButtonEdit("cxButtonEdit3", 2, 1);

    QHBoxLayout* states = addRow();
    cxRadioGroup1 = stateGroup("cxRadioGroup1", "验收", "未验收");
    states->addWidget(cxRadioGroup1);
    addSearchButtons(states);

    addGrid(*Cds_Main,
            {
                {"DJBH", "单据编号"},    {"DJRQ", "日期"},      {"DJGL", "关联单号"},  {"YJWG", "完工日"},
                {"QDDM", "渠道代码"},    {"QDMC", "渠道名称"},  {"DM1", "终端代码"},   {"DM1MC", "终端名称"},
                {"DM2", "仓库代码"},     {"DM2MC", "仓库名称"}, {"Manager", "业务员"}, {"SL", "数量"},
                {"JE", "金额"},          {"BZJE", "标准金额"},  {"Acception", "验收"}, {"Accepter", "验收人"},
                {"AccTime", "验收日期"}, {"Stop", "终止"},      {"Stoper", "终止人"},  {"StopTime", "终止日期"},
                {"Remark", "备注"},      {"ZDR", "制单人"},     {"ZDRQ", "制单日期"},
            },
            {QStringLiteral("Acception"), QStringLiteral("Stop")});
    // A whole bill number shows.
    kv::GridColumn number = DBGridEh1->column(0);
    // number is a copy of the column, so the new width counts only after setColumn puts it back.
    number.width = 110;
    DBGridEh1->setColumn(0, number);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查看当前记录"));
    addGridMenu();

    pickDateOnClick(cxButtonEdit2);
    pickDateOnClick(cxButtonEdit3);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });

    // A cache file that cannot be loaded leaves the names empty.
    if (LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表")))
        LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
}

TPosSearch::~TPosSearch() = default;

// ShopFilter is cleared along with the shop box, since it holds the condition of an earlier pick
// and is not worked out from the box's text.
void TPosSearch::doShow()
{
    showLastMonth(cxButtonEdit2, cxButtonEdit3);
    clearEdits({cxTextEdit1, cxTextEdit2, cxButtonEdit1});
    ShopFilter.clear();
}

void TPosSearch::doClose(kv::CloseAction& action)
{
    // Emptied on closing so that the select of one bill kind does not linger for the next opener.
    PosSearchSQL.clear();
    TDocSearchForm::doClose(action);
}

// Turns each filled box into a fragment starting with " and" and appends them all to the warehouse
// test. A number typed as ZT001 gives " and djbh='ZT001' ", an exact match and not a search for
// part of a number.
void TPosSearch::RzBitBtn1Click()
{
    kv::application().processMessages();
    CheckDateRangeText(cxButtonEdit2, cxButtonEdit3);
    const auto text = [](const QLineEdit* e) { return e->text().trimmed(); };
    QString from;
    QString to;
    // A date that is not accepted ends the search before any query, so the grid keeps its earlier
    // result. An empty date passes and simply sets no bound on that side.
    if (!TypedSearchDate(text(cxButtonEdit2), QStringLiteral("单据日期"), from)
        || !TypedSearchDate(text(cxButtonEdit3), QStringLiteral("至"), to))
        return;
    QString conditions;
    if (!text(cxTextEdit1).isEmpty())
        conditions += QStringLiteral(" and djbh=") + quotedSql(text(cxTextEdit1)) + QLatin1Char(' ');
    if (!text(cxTextEdit2).isEmpty())
        conditions += QStringLiteral(" and DJGL=") + quotedSql(text(cxTextEdit2)) + QLatin1Char(' ');
    if (!from.isEmpty())
        conditions += QStringLiteral(" and djrq>=") + quotedSql(from);
    if (!to.isEmpty())
        conditions += QStringLiteral(" and djrq<=") + quotedSql(to) + QLatin1Char(' ');
    // Index 0 takes accepted bills and 1 the unaccepted ones, where a null Acception counts as not
    // accepted. With any other index both kinds are found.
    switch (stateIndex(cxRadioGroup1)) {
    case 0: conditions += QStringLiteral(" and Acception=1 "); break;
    case 1: conditions += QStringLiteral(" and (Acception=0 or Acception is null) "); break;
    default: break;
    }
    // The picked shops count only while the box has text, so emptying the box lifts the filter
    // although ShopFilter still holds its condition.
    if (!text(cxButtonEdit1).isEmpty())
        conditions += ShopFilter;
    const QString user = quotedSql(kv::mainWindow()->UserCode);
    // The base select must have no where clause of its own, as one is added here. The brackets
    // around the two EXISTS tests are needed: without them the later conditions would bind only to
    // the part after OR.
    const QString sql = Context.baseSql + QStringLiteral(" where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =")
                        + user
                        + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                        + user + QStringLiteral(" )) ") + conditions + QStringLiteral(" order by DJRQ DESC,DJBH DESC");
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Takes the wait message away on every way out, including an exception from the query.
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    OpenServerQuery(sql, QString(), *Cds_Main);
}

// Replaces the opener's list with the chosen bills. With none chosen it says so and leaves that
// list untouched.
void TPosSearch::loadChosen()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    try {
        const QString numbers = chosenNumbers();
        if (numbers.isEmpty()) {
            sayNoneChosen();
            return;
        }
        // The opener's data set may be gone by now; then nothing is loaded, but the window is
        // still minimized.
        if (Context.target)
            OpenServerQuery(handBackStatement(Context.baseSql + QStringLiteral(" where "), numbers), QString(),
                            *Context.target);
        // Reached only when the load did not throw. The search stays open with its results, so
        // more bills can be picked later.
        showMinimized();
    } catch (...) {
        // a failed load ends silently
    }
}

void TPosSearch::N1Click() { loadChosen(); }

void TPosSearch::N2Click()
{
    // The selection has to come first, because loadChosen works on the chosen rows.
    DBGridEh1->selectAllRows();
    loadChosen();
}

// Offers only customers whose SXDM is 3, 7 or 8, the same codes the return bill allows for its
// shops. The condition goes into a local first, so a pick that is not confirmed leaves the earlier
// ShopFilter in force.
void TPosSearch::cxButtonEdit1PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and SXDM IN ('3','7','8')");
    QString condition;
    if (PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit1, QStringLiteral("DM1"), condition))
        ShopFilter = condition;
}
