/*
 * A modal picker that searches one bill table and hands back the number of the chosen bill. The
 * caller sets TableName, and UseKind with BillKind where wanted, before the form is shown; doShow
 * then fits the party columns to that table. The search button builds a select from the filled-in
 * edits and runs it into CDS_main, which feeds the grid. A double-click stores the number in
 * SelectedNumber and closes with mrOk, so SelectedNumber is to be read after that result.
 */
#include "BDSearchesUnit2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "SettlementDialogs.h"

TBDSearches2::TBDSearches2(QWidget* parent) : kv::Form(parent)
{
    setObjectName(QStringLiteral("BDSearches2"));
    setCaption(QStringLiteral("渠道配货差异单查询"));
    resize(900, 520);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    Route = set("Route");
    StorageList = set("StorageList");
    CustomerList = set("CustomerList");
    LoadCacheTable(*Route, QStringLiteral("Route"), QStringLiteral("Route内存表"));
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表"));
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表加载"));
    // Lookup columns take their value from a cached table: the row's QDDM is matched with QDDM in
    // Route, and the QDMC found there is shown. The names thus need no join in the search
    // statement.
    CDS_main->addLookupField(QStringLiteral("QDMC"), kv::FieldType::String, 50, Route, QStringLiteral("QDDM"),
                             QStringLiteral("QDDM"), QStringLiteral("QDMC"));
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 60, StorageList, QStringLiteral("DM2"),
                             QStringLiteral("StorageID"), QStringLiteral("StorageName"));
    CDS_main->addLookupField(QStringLiteral("JXSDM"), kv::FieldType::String, 20, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("DefStock"), QStringLiteral("CustomerID"));
    CDS_main->addLookupField(QStringLiteral("JXSMC"), kv::FieldType::String, 60, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    top->addWidget(new QLabel(QStringLiteral("单据编号"), this));
    RzEdit1 = new QLineEdit(this);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    top->addWidget(RzEdit1);
    RzDateTimeEdit1 = settlement::addDateEdit(this, top, "RzDateTimeEdit1", "单据日期");
    RzDateTimeEdit2 = settlement::addDateEdit(this, top, "RzDateTimeEdit2", "至");
    RzBitBtn1 = settlement::addButton(this, top, "RzBitBtn1", "检索");
    RzBitBtn2 = settlement::addButton(this, top, "RzBitBtn2", "退出");
    top->addStretch(1);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TBDSearches2::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { setModalResult(kv::mrCancel); });

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    for (const auto& [field, title] :
         {std::pair{"DJBH", "单据编号"}, std::pair{"DJRQ", "单据日期"}, std::pair{"DJGL", "关联单号"},
          std::pair{"QDDM", "渠道代码"}, std::pair{"QDMC", "渠道名称"}, std::pair{"DM2", "仓库代码"},
          std::pair{"DM2MC", "仓库名称"}, std::pair{"JXSDM", "代理商代码"}, std::pair{"JXSMC", "代理商名称"},
          std::pair{"OrderID", "订单单号"}, std::pair{"NoticeID", "通知单号"}, std::pair{"SingleID", "配退货单号"}})
        DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 90);
    DBGridEh1->setDataSet(CDS_main);
    // The first click on a title sorts by that field, a second click turns it round, and a third
    // finds "DJBH DESC" unequal to "DJBH" and sorts upwards again. Before the first search the set
    // is closed, so the click is ignored.
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this](int, const QString& field) {
        if (!CDS_main->isActive() || field.isEmpty())
            return;
        CDS_main->setSort(CDS_main->sort() == field ? field + QStringLiteral(" DESC") : field);
    });
    // With no row there is no number to return, so the form stays open.
    kv::connect(DBGridEh1, &kv::DataGrid::dblClick, this, [this] {
        if (!CDS_main->isActive() || CDS_main->isEmpty())
            return;
        SelectedNumber = CDS_main->fieldByName(u"DJBH").asString().trimmed();
        setModalResult(kv::mrOk);
    });
    layout->addWidget(DBGridEh1, 1);
    kv::centreOnScreen(*this);
}

TBDSearches2::~TBDSearches2() = default;

// Done on show and not in the constructor, because TableName, UseKind and BillKind are not known
// until the caller has set them. Titles and visibility are both set again on each show, so nothing
// is left over from an earlier table.
void TBDSearches2::doShow()
{
    QString code = QStringLiteral("代理商代码");
    QString name = QStringLiteral("代理商名称");
    bool shown = true;
    if (TableName.compare(QLatin1String("PeihuoDiffList"), Qt::CaseInsensitive) == 0) {
        code = QStringLiteral("终端代码");
        name = QStringLiteral("终端名称");
    } else if (TableName.compare(QLatin1String("FinAdjustmentList"), Qt::CaseInsensitive) == 0) {
        // An adjustment has its two party columns hidden; their default titles are still set.
        shown = false;
    } else if (TableName.compare(QLatin1String("ScrapList"), Qt::CaseInsensitive) == 0 && UseKind
               && (BillKind == QLatin1String("0") || BillKind == QLatin1String("1"))) {
        // A scrap bill of kind "0" gets the titles "渠道仓库代码" and "渠道仓库名称", kind "1" those of
        // "商店仓库". Other kinds, or UseKind unset, keep the dealer titles.
        const QString side = BillKind == QLatin1String("0") ? QStringLiteral("渠道仓库") : QStringLiteral("商店仓库");
        code = side + QStringLiteral("代码");
        name = side + QStringLiteral("名称");
    }
    for (const auto& [field, title] :
         {std::pair{QStringLiteral("JXSDM"), code}, std::pair{QStringLiteral("JXSMC"), name}}) {
        const int column = DBGridEh1->columnOfField(field);
        DBGridEh1->setColumnTitle(column, title);
        DBGridEh1->setColumnVisible(column, shown);
    }
}

QString TBDSearches2::searchSql()
{
    // Comes before the edits are read, so the conditions below are built from the dates as the
    // check leaves them.
    CheckDateRangeText(RzDateTimeEdit1, RzDateTimeEdit2);
    const QString head = QStringLiteral("select *  from ") + TableName;
    QString condition;
    if (const QString number = RzEdit1->text().trimmed(); !number.isEmpty())
        condition += QStringLiteral(" and djbh=") + quotedSql(number) + QLatin1Char(' ');
    if (const QString from = RzDateTimeEdit1->text().trimmed(); !from.isEmpty())
        condition += QStringLiteral(" and djrq>=") + quotedSql(ConditionDateText(from)) + QLatin1Char(' ');
    if (const QString to = RzDateTimeEdit2->text().trimmed(); !to.isEmpty())
        condition += QStringLiteral(" and djrq<=") + quotedSql(ConditionDateText(to)) + QLatin1Char(' ');
    // Added even if BillKind is empty, so with UseKind set the statement always has a where part.
    if (UseKind)
        condition += QStringLiteral(" and djlx=") + quotedSql(BillKind) + QLatin1Char(' ');
    // Cuts the four characters " and" from the first condition. For the number A1 alone, " and
    // djbh='A1' " becomes " djbh='A1' ", which then follows "where 1=1 and ". Each piece must
    // therefore start with exactly " and". With no pieces the result is empty and all bills are
    // listed, newest first.
    condition = condition.mid(4);
    if (condition.trimmed().isEmpty())
        return head + QStringLiteral(" ORDER BY djrq DESC");
    return head + QStringLiteral(" where 1=1 and ") + condition + QStringLiteral(" ORDER BY djrq DESC");
}

void TBDSearches2::RzBitBtn1Click()
{
    // Passed as a function and not as finished text, so the date check and the reading of the
    // edits happen inside runSearch.
    settlement::runSearch(*CDS_main, [this] { return searchSql(); });
}

KV_REGISTER_CLASS(TBDSearches2)
