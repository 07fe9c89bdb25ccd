/*
 * Lists delivery notices with their lines and turns the marked lines into a delivery: a header,
 * its lines, then a server call that updates the amounts of notice and order. Each move to a
 * notice reloads the lines, empties the candidate sets and draws a new document number; marking a
 * line copies it into a candidate set, and executing saves the header before the lines. Shop
 * notices use Cds_Peihuo1 and TempCDS1, all others Cds_Peihuo2 and TempCDS2, with isShopNotice
 * deciding. CDS_delta holds the lines as read, dx_main the list with the marks. m_headerSaved lets
 * a failed execution be repeated under the same number until the next load.
 */
#include "PeihuoNoticeExecuteUnit.h"

#include <utility>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ExecuteCandidates.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "PickManyUnit.h"
#include "WarehouseShared_p.h"

namespace warehouse {

namespace {

// appendLine copies fields by name from lines read with this list, and the SL4 calculation needs
// SL and SL3, so a column removed here must go there as well.
const char* const kLineColumns =
    "ZT, DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, VIP, BZJE, BCJE, "
    "Remark, CXCL, YYY1, YYY2, YYY3, YYY4, Spare1, Spare2, Spare3, Spare4, Spare5, Spare6, Spare7, Spare8, Spare9, "
    "Spare10, BusinessWayID, DFJ, DFJE, DFBZJE, DFBZJ, DFZK";

// Lets a notice through if its DM1 is assigned to the operator in UserListMX, or if the operator
// has no assignment at all. An operator without rows therefore sees every notice, and the first
// row added narrows the view to that one code. DM1 is unqualified and binds to the outer query,
// which works for the plain select in doShow and for the join in the search.
QString managesDM1()
{
    const QString user = quotedSql(operatorCode());
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) ");
}

// Takes the day from the server, so the workstation's clock has no influence on document dates.
QString serverDay() { return ShortDateText(GetServerDate()); }

} // namespace

// The order matters: the data sets come first because the lookups, handlers and grids bind to
// them, and the notices are not read before doShow, when the cache tables are already loaded.
TPeihuoNoticeExecute::TPeihuoNoticeExecute()
{
    setObjectName(QStringLiteral("PeihuoNoticeExecute"));
    setCaption(QStringLiteral("通知单执行"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    dx_main = set("dx_main");
    Cds_Peihuo1 = set("Cds_Peihuo1");
    Cds_Peihuo2 = set("Cds_Peihuo2");
    TempCDS1 = set("TempCDS1");
    TempCDS2 = set("TempCDS2");
    StorageList = set("StorageList");
    SpList = set("SpList");
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    CustomerList = set("CustomerList");
    Print = set("Print");
    SizeQuery = set("SizeQuery");
    LinesExport = set("LinesExport");
    // All three names come from StorageList by StorageID. The list is still empty at this point,
    // which does no harm as CDS_main is opened later.
    for (const auto& [name, key] : {std::pair{"QDMC", "QDDM"}, std::pair{"DM1MC", "DM1"}, std::pair{"DM2MC", "DM2"}})
        CDS_main->addLookupField(QString::fromLatin1(name), kv::FieldType::String, 30, StorageList,
                                 QString::fromLatin1(key), QStringLiteral("StorageID"), QStringLiteral("StorageName"));
    // The open quantity, in whole numbers.
    dx_main->setOnCalcFields([](kv::DataSet& s) {
        // A line with SL 10 and SL3 4 leaves 6 open. The result is not limited to zero, so SL3
        // above SL gives a negative number.
        s.fieldByName(u"SL4").setInteger(s.fieldByName(u"SL").asInteger() - s.fieldByName(u"SL3").asInteger());
    });
    // Accepts marked lines. It matters only while filtering is on, which is during
    // BtnExecuteClick; the marking loops walk the unfiltered list.
    dx_main->setOnFilterRecord([](kv::DataSet& s) { return s.fieldByName(u"zt").asString().trimmed() == u"1"; });
    CDS_main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_mainAfterScroll(); }); });

    buildLayout();
    const struct {
        kv::DataSet* set;
        const char* file;
        const char* log;
    } tables[] = {{SpList, "SpList", "SpList内存表加载"},
                  {StorageList, "StorageList", "StorageList内存表加载"},
                  {Guige1, "guige1", "guige1内存表加载"},
                  {Guige2, "guige2", "guige2内存表加载"},
                  {CustomerList, "CustomerList", "CustomerList内存表加载"}};
    // The file names are plain ASCII, but the log texts are Chinese and would be garbled by
    // fromLatin1.
    for (const auto& t : tables)
        LoadCacheTable(*t.set, QString::fromLatin1(t.file), QString::fromUtf8(t.log));
    // Without a main window the name stays empty, and headers and server calls then carry an empty
    // operator.
    if (kv::MainWindow* main = kv::mainWindow())
        OperatorName = main->UserName.trimmed();
}

TPeihuoNoticeExecute::~TPeihuoNoticeExecute() = default;

void TPeihuoNoticeExecute::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    auto* search = new QGridLayout;
    layout->addLayout(search);
    int at = 0;
    // Lays out label and edit in pairs, four pairs to a row. The sixth field has at = 5, so it
    // goes to row 1 with its label in column 2 and its edit in column 3.
    const auto field = [this, search, &at](QLineEdit* e, const char* name, const char* label) {
        e->setObjectName(QString::fromLatin1(name));
        search->addWidget(new QLabel(QString::fromUtf8(label), this), at / 4, at % 4 * 2);
        search->addWidget(e, at / 4, at % 4 * 2 + 1);
        ++at;
    };
    field(cxButtonEdit3 = new kv::ButtonEdit(this), "cxButtonEdit3", "日期起");
    field(cxButtonEdit4 = new kv::ButtonEdit(this), "cxButtonEdit4", "日期止");
    field(cxTextEdit1 = new QLineEdit(this), "cxTextEdit1", "单据编号");
    field(cxTextEdit2 = new QLineEdit(this), "cxTextEdit2", "申请单号");
    field(cxButtonEdit5 = new kv::ButtonEdit(this), "cxButtonEdit5", "商品代码");
    field(cxButtonEdit6 = new kv::ButtonEdit(this), "cxButtonEdit6", "商店");
    field(cxButtonEdit7 = new kv::ButtonEdit(this), "cxButtonEdit7", "配货方");
    field(cxButtonEdit8 = new kv::ButtonEdit(this), "cxButtonEdit8", "店铺");
    for (kv::ButtonEdit* date : {cxButtonEdit3, cxButtonEdit4})
        kv::connect(date, &kv::ButtonEdit::buttonClicked, this, [date] {
            TSelectDateCon dialog;
            // The dialog opens on the server's day, whatever the box contains; cancelling leaves
            // the box unchanged.
            dialog.SetDate(ShortDateText(GetServerDate()));
            if (dialog.showModal() == kv::mrOk)
                date->setText(dialog.GetDate());
        });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(cxButtonEdit7, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit7PropertiesButtonClick(); });
    kv::connect(cxButtonEdit8, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit8PropertiesButtonClick(); });
    // Takes the address of the member pointer, so the member is already set when the button is
    // connected in a later statement.
    const auto button = [this](QToolButton** b, const char* name, const char* caption) {
        *b = new QToolButton(this);
        (*b)->setObjectName(QString::fromLatin1(name));
        (*b)->setText(QString::fromUtf8(caption));
        return *b;
    };
    // The eight fields fill rows 0 and 1. A ninth would land in row 2, column 0, the cell of this
    // button.
    search->addWidget(button(&RzBitBtn3, "RzBitBtn3", "查找"), 2, 0);
    search->addWidget(button(&RzBitBtn2, "RzBitBtn2", "关闭"), 2, 1);
    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { close(); });

    auto* split = new QSplitter(Qt::Vertical, this);
    layout->addWidget(split, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), split);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->addColumn(QStringLiteral("DJLX"), QStringLiteral("单据类型"));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 120);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 100);
    DBGridEh1->setDataSet(CDS_main);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this](int, const QString& f) {
        // Sorting can leave the cursor on another notice, so the lines are loaded explicitly
        // afterwards.
        ToggleIndexSort(CDS_main, f);
        CDS_mainAfterScroll();
    });
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), split);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->addColumn(ExecuteCandidates::markColumn());
    for (const auto& [f, title] :
         {std::pair{"ProductID", "商品代码"}, std::pair{"ProductName", "商品名称"},
          std::pair{"SpProperty1", "颜色代码"}, std::pair{"GG1MC", "颜色名称"}, std::pair{"SpProperty2", "尺码代码"},
          std::pair{"GG2MC", "尺码名称"}, std::pair{"sl", "数量"}, std::pair{"sl2", "执行数"},
          std::pair{"SL3", "完成数"}, std::pair{"SL4", "未执行数"}})
        DBGridEh2->addColumn(QString::fromLatin1(f), QString::fromUtf8(title));
    DBGridEh2->setDataSet(dx_main);
    // With this policy Qt builds the context menu from the grid's own actions, so adding them
    // below is enough.
    DBGridEh2->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The loop fills the members N1 to N3 through their addresses, so the connects have to come
    // after it.
    for (const auto& [action, name, caption] :
         {std::tuple{&N1, "N1", "全选"}, std::tuple{&N2, "N2", "不选"}, std::tuple{&N3, "N3", "反选"}}) {
        *action = new QAction(QString::fromUtf8(caption), DBGridEh2);
        (*action)->setObjectName(QString::fromLatin1(name));
        DBGridEh2->addAction(*action);
    }
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N2, &QAction::triggered, this, [this] { N2Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(DBGridEh2, &kv::DataGrid::dblClick, this, [this] { DBGridEh2DblClick(); });

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    CheckBox1 = new QCheckBox(QStringLiteral("通知完成"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    bottom->addWidget(CheckBox1);
    RadioGroup1 = new QGroupBox(QStringLiteral("打印类型"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* types = new QHBoxLayout(RadioGroup1);
    // The order of these captions is the type number that BtnPrintClick switches on: 0 prints, 1
    // previews, 2 exports the lines and 3 exports the size grid. Sharing one parent makes the
    // buttons exclusive, and the first starts checked so that a type is always chosen.
    for (const char* type : {"标准打印", "打印预览", "标准格式", "扩展格式"}) {
        auto* b = new QRadioButton(QString::fromUtf8(type), RadioGroup1);
        b->setChecked(qstrcmp(type, "标准打印") == 0);
        types->addWidget(b);
    }
    bottom->addWidget(RadioGroup1);
    bottom->addStretch();
    bottom->addWidget(button(&BtnExecute, "BtnExecute", "执行"));
    bottom->addWidget(button(&BtnPrint, "BtnPrint", "打印"));
    kv::connect(BtnExecute, &QToolButton::clicked, this, [this] { BtnExecuteClick(); });
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
}

// Also false for a closed or empty list, so without a current notice callers get the sets of the
// non-shop kind.
bool TPeihuoNoticeExecute::isShopNotice() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty()
           && CDS_main->fieldByName(u"DJLX").asString().trimmed() == QStringLiteral("商店");
}

// The answer follows the current notice, so the reference should be fetched anew for each action
// and not kept across a move.
kv::DataSet& TPeihuoNoticeExecute::lineSet() { return isShopNotice() ? *TempCDS1 : *TempCDS2; }

// Reads the notices of the last BillCount days. On 31 March a value of 30 gives 1 March as the
// start; without a main window the value is 0 and the list starts today.
void TPeihuoNoticeExecute::doShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    CDS_delta->close();
    try {
        kv::MainWindow* main = kv::mainWindow();
        const int days = main ? main->information().fieldByName(u"BillCount").asInteger() : 0;
        const QString start = ShortDateText(GetServerDate().addDays(-days));
        CDS_main->close();
        OpenServerQuery(QStringLiteral("select * from VW_PeihuoNoticeExecute where  djrq >='") + start
                            + QStringLiteral("' AND ") + managesDM1(),
                        QString(), *CDS_main);
    } catch (const std::exception&) {
        // The wait window is taken down before the message box appears, and the return skips the
        // normal call at the end.
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QString());
}

// A closed window is freed, not hidden, so opening it again starts with new sets and a new query.
void TPeihuoNoticeExecute::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Loads the current notice in a fixed order: lines, visible list, candidate sets, document number.
// After each server call the ticket is checked, and an overtaken load returns at once without
// writing its result or touching the wait window, which the newer load handles itself.
void TPeihuoNoticeExecute::CDS_mainAfterScroll()
{
    // The wait window's pass and each call's let messages through: a move in them loads its own
    // notice, and what it loaded stays.
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    const auto overtaken = [&load] { return load.overtaken(); };
    ShowWaitMessage(QStringLiteral("等待"));
    if (overtaken())
        return;
    try {
        CDS_delta->close();
        // Flag and number belong to the previous notice's delivery. If the flag stayed true, the
        // next execution would skip its header and save lines that have none.
        m_headerSaved = false;
        NewNumber.clear();
        if (CDS_main->isActive() && !CDS_main->isEmpty()) {
            // The query fills a local set first. If another move overtakes it, the rows are
            // dropped here and the lines of the newer notice in CDS_delta stay untouched.
            kv::DataSet rows;
            OpenServerQuery(QStringLiteral("select ") + QLatin1String(kLineColumns)
                                + QStringLiteral(" from  VW_PeihuoNoticeExecuteMX  where djbh=")
                                + quotedSql(CDS_main->fieldByName(u"DJBH").asString().trimmed()),
                            QString(), rows);
            if (overtaken())
                return;
            CDS_delta->open(rows.recordSet());
            // The callback adds the fields that the view does not deliver: SL4, computed by the
            // handler set in the constructor, and three names looked up in the cache tables.
            ExecuteCandidates::fillList(*dx_main, *CDS_delta, QString(), [this] {
                dx_main->addCalcField(QStringLiteral("SL4"), kv::FieldType::Int32);
                dx_main->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 30, SpList,
                                        QStringLiteral("ProductID"), QStringLiteral("ProductID"),
                                        QStringLiteral("ProductName"));
                dx_main->addLookupField(QStringLiteral("GG1MC"), kv::FieldType::String, 20, Guige1,
                                        QStringLiteral("SpProperty1"), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
                dx_main->addLookupField(QStringLiteral("GG2MC"), kv::FieldType::String, 20, Guige2,
                                        QStringLiteral("SpProperty2"), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
            });
        } else {
            dx_main->close();
        }
        // Each candidate set is read once; a load overtaken between the reads leaves the rest to the newer one.
        const std::pair<kv::DataSet*, const char*> candidates[] = {{Cds_Peihuo1, "PeihuoStoList"},
                                                                   {Cds_Peihuo2, "RoutePeihuoList"},
                                                                   {TempCDS1, "PeihuoStoListMX"},
                                                                   {TempCDS2, "RoutePeihuoListMX"}};
        for (const auto& [set, table] : candidates) {
            // An open set already has its structure, and the rows from the last notice are removed
            // after the loop.
            if (set->isActive())
                continue;
            // top 0 brings the table's columns without rows, which is all that appending new
            // records needs.
            OpenServerQuery(QStringLiteral("select top 0 * from ") + QLatin1String(table), QString(), *set);
            if (overtaken())
                return;
        }
        // Runs on every load, so lines marked for the previous notice cannot end up in this one's
        // delivery.
        ExecuteCandidates::emptyAll({Cds_Peihuo1, Cds_Peihuo2, TempCDS1, TempCDS2});
        if (CDS_main->isActive() && !CDS_main->isEmpty()) {
            // The number is requested by kind and DM1: for DM1 = A01 a shop notice asks with
            // PSA01, any other with QSA01. It is held in a local until the check below, so that an
            // overtaken load does not replace the number of the newer one.
            const QString drawn = CallGetOutNumber((isShopNotice() ? QStringLiteral("PS") : QStringLiteral("QS"))
                                                   + CDS_main->fieldByName(u"DM1").asString().trimmed());
            if (overtaken())
                return;
            NewNumber = drawn;
        }
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Confirmation);
        return;
    }
    ShowWaitMessage(QString());
}

// Joins the lines so that a product condition can be applied. A notice with three matching lines
// would come back three times, hence Distinct, and the left join keeps notices without lines.
void TPeihuoNoticeExecute::RzBitBtn3Click()
{
    QString sql = QStringLiteral(" select Distinct\tA.* from VW_PeihuoNoticeExecute A left join  "
                                 "VW_PeihuoNoticeExecutemx B ON A.DJBH=B.DJBH  WHERE ")
                  + managesDM1();
    const auto text = [](QLineEdit* e) { return e->text().trimmed(); };
    if (!text(cxButtonEdit3).isEmpty())
        sql += QStringLiteral(" and A.djrq>=") + quotedSql(ConditionDateText(text(cxButtonEdit3)));
    if (!text(cxButtonEdit4).isEmpty())
        sql += QStringLiteral(" and A.djrq<=") + quotedSql(ConditionDateText(text(cxButtonEdit4)));
    // The condition texts are written by the pickers and stay in their members, but they count
    // only while the box has text. Emptying a box is therefore enough to drop its condition.
    if (!text(cxButtonEdit6).isEmpty())
        sql += DM1Condition;
    if (!text(cxButtonEdit7).isEmpty())
        sql += DM2Condition;
    if (!text(cxButtonEdit8).isEmpty())
        sql += DM3Condition;
    if (!text(cxButtonEdit5).isEmpty())
        sql += ProductCondition;
    // The percent signs belong inside the literal, so it is put together by hand with doubled
    // quotes. Part of a number is enough: 12 finds every number that contains it.
    if (!text(cxTextEdit1).isEmpty())
        sql += QStringLiteral(" and A.djbh like '%") + doubledQuotes(text(cxTextEdit1)) + QStringLiteral("%'");
    if (!text(cxTextEdit2).isEmpty())
        sql += QStringLiteral(" and A.OrderID like '%") + doubledQuotes(text(cxTextEdit2)) + QStringLiteral("%'");
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        CDS_main->close();
        OpenServerQuery(sql, QString(), *CDS_main);
    } catch (...) {
        // The wait window is removed here, and the exception goes on to the caller; no message of
        // its own is shown, unlike in doShow.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

// The box and ProductCondition are handed over together, since the search uses one to decide and
// the other as SQL. The column is unqualified, so only one of the two joined views may have it;
// the same holds for DM1, DM2 and DM3 below.
void TPeihuoNoticeExecute::cxButtonEdit5PropertiesButtonClick()
{
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit5, QStringLiteral(" and  ProductID "), ProductCondition);
}

void TPeihuoNoticeExecute::cxButtonEdit6PropertiesButtonClick()
{
    TCustomerSel picker;
    // The restriction has to be set before PickMany shows the picker.
    picker.ExtraCondition = QStringLiteral("  and SXDM in ('3','4') ");
    PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit6, QStringLiteral(" and  DM1 "), DM1Condition);
}

void TPeihuoNoticeExecute::cxButtonEdit7PropertiesButtonClick()
{
    TStorageSel picker;
    picker.ExtraCondition = QStringLiteral("  and XZDM not in ('3','7') ");
    PickMany(picker, QStringLiteral("仓库多选"), cxButtonEdit7, QStringLiteral(" and  DM2 "), DM2Condition);
}

// Takes a single shop, so it works without PickMany. The box shows the code with its quotes, for
// example 'A01', and the condition becomes and DM3='A01'. Cancelling keeps both old values.
void TPeihuoNoticeExecute::cxButtonEdit8PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND SXDM in ('3','7') ");
    if (picker.showModal() != kv::mrOk)
        return;
    const QString shop = quotedSql(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    cxButtonEdit8->setText(shop);
    DM3Condition = QStringLiteral(" and DM3=") + shop;
}

// Copies the current line of dx_main into a candidate set, so the caller must have placed the
// cursor and chosen the set that fits the notice. With 6 still open, SL1 and SL2 become 6, while
// SL and the amounts start at 0.
void TPeihuoNoticeExecute::appendLine(kv::DataSet& lines)
{
    kv::DataSet& row = *dx_main;
    // Recognised by address: only TempCDS2 gets the additional DF fields, SL3 and BusinessWayID.
    const bool channel = &lines == TempCDS2;
    const double open = row.fieldByName(u"SL4").asInteger();
    lines.append();
    // The same number that saveHeader writes into the header; it is what links line and header.
    lines.fieldByName(u"DJBH").setString(NewNumber);
    for (const char* f : {"SPXH", "ProductID", "SpProperty1", "SpProperty2", "Remark", "BZJ", "DJ", "ZK"})
        lines.fieldByName(f).setValue(row.fieldByName(f).value());
    lines.fieldByName(u"SL").setFloat(0);
    lines.fieldByName(u"SL1").setFloat(open);
    lines.fieldByName(u"SL2").setFloat(open);
    lines.fieldByName(u"JE").setFloat(0);
    lines.fieldByName(u"BZJE").setFloat(0);
    if (channel) {
        for (const char* f : {"BusinessWayID", "DFJ", "DFBZJ", "DFZK"})
            lines.fieldByName(f).setValue(row.fieldByName(f).value());
        lines.fieldByName(u"SL3").setFloat(0);
        lines.fieldByName(u"DFJE").setFloat(0);
        lines.fieldByName(u"DFBZJE").setFloat(0);
    }
    lines.post();
}

void TPeihuoNoticeExecute::DBGridEh2DblClick()
{
    if (!dx_main->isActive() || dx_main->isEmpty())
        return;
    kv::DataSet& lines = lineSet();
    // Read before the edit, because after the post the field already holds the new mark.
    const bool chosen = dx_main->fieldByName(u"zt").asString().trimmed() == u"1";
    dx_main->edit();
    dx_main->fieldByName(u"zt").setString(chosen ? QStringLiteral("0") : QStringLiteral("1"));
    dx_main->post();
    // A line that loses its mark is removed from both sets, so it does not matter which one held
    // it. A new mark goes only into the set of the current notice.
    if (chosen)
        ExecuteCandidates::drop({TempCDS1, TempCDS2}, *dx_main);
    else
        ExecuteCandidates::pick({&lines}, *dx_main, [this](kv::DataSet& set) { appendLine(set); });
}

void TPeihuoNoticeExecute::N1Click()
{
    if (!dx_main->isActive())
        return;
    // Emptied first because the loop appends every line without a check; lines that were already
    // marked would otherwise be there twice.
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    kv::DataSet& lines = lineSet();
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(QStringLiteral("1"));
        dx_main->post();
        appendLine(lines);
    }
    dx_main->first();
}

void TPeihuoNoticeExecute::N2Click()
{
    if (!dx_main->isActive())
        return;
    // Clears the sets as a whole, so the loop only has to reset the marks.
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(QStringLiteral("0"));
        dx_main->post();
    }
    dx_main->first();
}

// Because the sets start empty, only lines that become marked have to be added. With the first of
// three lines marked, the sets end up with the second and third.
void TPeihuoNoticeExecute::N3Click()
{
    if (!dx_main->isActive())
        return;
    ExecuteCandidates::emptyAll({TempCDS1, TempCDS2});
    kv::DataSet& lines = lineSet();
    for (dx_main->first(); !dx_main->eof(); dx_main->next()) {
        const bool chosen = dx_main->fieldByName(u"zt").asString().trimmed() == u"1";
        dx_main->edit();
        dx_main->fieldByName(u"zt").setString(chosen ? QStringLiteral("0") : QStringLiteral("1"));
        dx_main->post();
        if (!chosen)
            ExecuteCandidates::pick({&lines}, *dx_main, [this](kv::DataSet& set) { appendLine(set); });
    }
    dx_main->first();
}

// Writes the header for the drawn number and returns false after showing its own message, so
// callers simply stop.
bool TPeihuoNoticeExecute::saveHeader(const QString& notice, const QString& order)
{
    const bool shop = isShopNotice();
    kv::DataSet& header = shop ? *Cds_Peihuo1 : *Cds_Peihuo2;
    kv::DataSet& main = *CDS_main;
    // Read once so that both date fields agree, even if midnight passes between them.
    const QString day = serverDay();
    header.append();
    header.fieldByName(u"djbh").setString(NewNumber.trimmed());
    header.fieldByName(u"DJRQ").setString(day);
    header.fieldByName(u"ZDRQ").setString(day);
    header.fieldByName(u"NoticeID").setString(notice);
    header.fieldByName(u"OrderID").setString(order);
    for (const char* f : {"QDDM", "DM1", "DM2", "spare5", "Remark"})
        header.fieldByName(f).setValue(main.fieldByName(f).value());
    // DM3 is copied for the non-shop kind only.
    if (!shop)
        header.fieldByName(u"DM3").setValue(main.fieldByName(u"DM3").value());
    header.fieldByName(u"zdr").setString(OperatorName);
    header.fieldByName(u"FillSL").setString(QStringLiteral("0"));
    // Written as 0 and not left NULL, because conditions such as stop<>1 in the later server call
    // would not match a NULL.
    for (const char* f : {"send", "Acception", "stop"})
        header.fieldByName(f).setString(QStringLiteral("0"));
    header.post();
    if (!SaveADODataSet(header)) {
        // Nothing of the delivery is on the server: the next execution starts it afresh.
        header.cancelChanges();
        kv::messageDlg(QStringLiteral("单据数据保存失败！"), kv::MessageKind::Error);
        return false;
    }
    // Set only after the server has accepted the header; from here on a repeated execution goes
    // straight to the lines.
    m_headerSaved = true;
    return true;
}

// Saves the marked lines as a delivery in the order header, lines, amounts. Each step runs only if
// the one before succeeded, so the amounts are not updated for a delivery whose lines were
// refused.
void TPeihuoNoticeExecute::BtnExecuteClick()
{
    if (!dx_main->isActive() || !CDS_main->isActive() || CDS_main->isEmpty())
        return;
    // Posts an edit that is still open, so that the following test sees the latest mark.
    dx_main->checkBrowseMode();
    if (!ExecuteCandidates::showMarked(
            *dx_main, [] { kv::messageDlg(QStringLiteral("请至少选择一个商品！"), kv::MessageKind::Error); }))
        return;
    // Taken once at the start, so the header and the server calls carry the same order, notice and
    // operator.
    const bool finish = CheckBox1->isChecked();
    const QString order = CDS_main->fieldByName(u"OrderID").asString().trimmed();
    const QString notice = CDS_main->fieldByName(u"DJBH").asString().trimmed();
    const QString person = OperatorName;
    // Covers the early returns and exceptions, which would otherwise leave the list showing just
    // the marked lines.
    const auto filterOff = qScopeGuard([this] { dx_main->setFiltered(false); });
    if (!isShopNotice()) {
        // A header saved by an earlier execution whose lines were refused is not made again.
        if (!m_headerSaved && !saveHeader(notice, order))
            return;
        if (!SaveADODataSet(*TempCDS2)) {
            kv::messageDlg(QStringLiteral("明细表保存失败！"), kv::MessageKind::Error);
            return;
        }
        // The part after the slash in the first argument passes on the check box: 1 for a finished
        // notice, 0 otherwise. The fifth argument joins a condition and the operator in the same
        // way; for notice T01 it reads NoticeID='T01'  And Stop<>1  / followed by the name.
        CallUpdateOrderNoticeAmount(
            finish ? QStringLiteral("vw_RoutePeihuoList/1") : QStringLiteral("vw_RoutePeihuoList/0"),
            QStringLiteral("RoutePeihuoNotListMX/RoutePeihuoNotList"),
            QStringLiteral("RoutePeihuoAppListMX/RoutePeihuoAppList"),
            QStringLiteral("OrderID=") + quotedSql(order) + QStringLiteral(" And Stop<>1 "),
            QStringLiteral(" NoticeID=") + quotedSql(notice) + QStringLiteral("  And Stop<>1  /") + person,
            QStringLiteral(" and RoutePeihuoAppListMX.djbh=") + quotedSql(order) + u' ',
            QStringLiteral("and RoutePeihuoNotListMX.djbh=") + quotedSql(notice), QStringLiteral("0"));
    } else {
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // Takes the wait window down on every way out of this branch, including the returns after
        // a refused save.
        const auto waitOff = qScopeGuard([] { ShowWaitMessage(QString()); });
        if (!m_headerSaved) {
            if (!saveHeader(notice, order))
                return;
            // Sits inside the header step, so repeating an execution whose lines were refused does
            // not send this call again. Without a notice number there is no row to address.
            if (!notice.isEmpty())
                CallUpdateOrderNoticeAmount(QStringLiteral("PeihuoStoNotList"), {}, {},
                                            QStringLiteral("DJBH=") + quotedSql(notice), {}, {}, {},
                                            QStringLiteral("4"));
        }
        if (!SaveADODataSet(*TempCDS1)) {
            kv::messageDlg(QStringLiteral("明细表保存失败！"), kv::MessageKind::Error);
            return;
        }
        // The same update as for the other kind, with the shop tables and views. The header and
        // lines must already be on the server.
        CallUpdateOrderNoticeAmount(
            finish ? QStringLiteral("vw_PeihuoStoList/1") : QStringLiteral("vw_PeihuoStoList/0"),
            QStringLiteral("PeihuoStoNotListMX/PeihuoStoNotList"), QStringLiteral("PeihuoAPPListMX/PeihuoAPPList"),
            QStringLiteral("OrderID=") + quotedSql(order) + QStringLiteral(" and stop<>1"),
            QStringLiteral(" NoticeID=") + quotedSql(notice)
                + (finish ? QStringLiteral("  and stop<>1  /") : QStringLiteral("  and stop<>1   /")) + person,
            QStringLiteral(" and PeihuoAPPListMX.djbh=") + quotedSql(order) + u' ',
            QStringLiteral(" and PeihuoStoNotListMX.djbh=") + quotedSql(notice), QStringLiteral("0"));
    }
    // Switched off now and not just by the guard, so that the reload below works with an
    // unfiltered list.
    dx_main->setFiltered(false);
    // Removes the notice from the local list whether or not it was marked as finished. A notice
    // with open quantities can come back only when a later query reads it again.
    CDS_main->deleteRecord();
    // Makes the removal final in the local set, so that it is not kept as a pending change.
    CDS_main->acceptChanges();
    // Explicit load for the notice that is now current: it clears the header flag and the
    // candidates and draws the next number.
    CDS_mainAfterScroll();
    kv::showMessage(QStringLiteral("执行成功！"));
}

void TPeihuoNoticeExecute::BtnPrintClick()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    const bool shop = isShopNotice();
    const QString title = shop ? QStringLiteral("商店配货通知单") : QStringLiteral("渠道配货通知单");
    const QString first = shop ? QStringLiteral("商店：") : QStringLiteral("代理：");
    const QString second = shop ? QStringLiteral("配货方：") : QStringLiteral("仓库：");
    int type = 0;
    // The index relies on the buttons being found in the order they were created in buildLayout.
    // If none is checked, type stays 0 and the notice is printed.
    const QList<QRadioButton*> types = RadioGroup1->findChildren<QRadioButton*>();
    for (int i = 0; i < types.size(); ++i)
        if (types[i]->isChecked())
            type = i;
    const QString notice = CDS_main->fieldByName(u"DJBH").asString().trimmed();
    // The title in kind names the print form by notice kind; the exports below use the separate
    // heading in title. The lines view is the same for both kinds, the header table is not.
    TBillPrintKind kind;
    kind.title = shop ? QStringLiteral("通知单执行_商店") : QStringLiteral("通知单执行_渠道");
    kind.headerTable = shop ? QStringLiteral("PeihuoStoNotList") : QStringLiteral("RoutePeihuoNotList");
    kind.linesTable = QStringLiteral("VW_PeihuoNoticeExecuteMX");
    TBillPrint print(kind, TBillPrintSets{CDS_main, CDS_delta, Print, SpList, Guige1});
    switch (type) {
    case 0: print.printAndCount(); break;
    case 1: print.preview(); break;
    case 2: {
        const QString path =
            kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls *.XLS)"));
        if (path.isEmpty())
            return;
        // Uses the display text, so the heading shows looked-up names and dates as the grids do.
        const auto text = [this](const QString& label, const char* field) {
            return label + CDS_main->fieldByName(field).displayText();
        };
        // The names of products, colours and sizes are the list's lookups.
        LinesExport->close();
        // A clone has a cursor of its own over the same rows, so the export can run through them
        // without moving the user's place in the grid. It is closed first because an earlier
        // export may have left it open.
        LinesExport->cloneCursor(*dx_main);
        ExportBillLinesToXls(
            *LinesExport, path, title,
            {title, text(QStringLiteral("单据编号:"), "DJBH"), text(QStringLiteral("单据日期："), "DJRQ"),
             text(first, "DM1MC"), text(second, "DM2MC")},
            {QStringLiteral("SPXH"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
             QStringLiteral("SpProperty1"), QStringLiteral("GG1MC"), QStringLiteral("SpProperty2"),
             QStringLiteral("GG2MC"), QStringLiteral("SL"), QStringLiteral("SL1"), QStringLiteral("SL2"),
             QStringLiteral("SL3"), QStringLiteral("DJ"), QStringLiteral("ZK"), QStringLiteral("JE"),
             QStringLiteral("BZJ"), QStringLiteral("BZJE"), QStringLiteral("Remark")},
            {text(QStringLiteral("制单人:"), "ZDR"), text(QStringLiteral("制单日期:"), "ZDRQ"),
             text(QStringLiteral("审核人:"), "Checker"), text(QStringLiteral("审核日期:"), "CheckTime")});
        break;
    }
    default: {
        const TBillPrintSets sets{CDS_main, CDS_delta, Print, SpList, Guige1};
        // Print needs its fields declared before the export uses it.
        DeclareSizeGridExportFields(*Print, sets, true, false);
        ExportSizeGridAmountToExcel(*Print, *SizeQuery, kind.linesTable, notice, title, QString(), first, second,
                                    QStringLiteral("库位："), QStringLiteral("1"));
    }
    }
}

// Makes the window available by class name; nothing in this code creates one directly.
KV_REGISTER_CLASS(TPeihuoNoticeExecute)

} // namespace warehouse
