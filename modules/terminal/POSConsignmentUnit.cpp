/*
 * Runs the terminal sales bill on top of TPOSBase: listing, editing, saving, accepting, stopping,
 * deleting, printing and searching. openList fills CDS_main with headers, and a scroll hook then
 * loads the lines of the current bill into CDS_delta, with m_lines keeping track of the bill whose
 * lines are held. Many toolbar handlers test the connection first, then work inside serverStep,
 * and finish by reloading the lines and refreshing the toolbar. Accept, stop and delete change the
 * server by SQL text first and mirror the result in CDS_main afterwards. Bill numbers are taken
 * out per warehouse when a shop is picked and are handed back when the bill is cancelled or
 * deleted, or its shop changed.
 */
#include "POSConsignmentUnit.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/QuantityEdit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/report/Report.h"
#include "kv/rtl/DataModule.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PosSearchUnit.h"
#include "SpecsChooseUnit.h"

namespace {

// The texts below are spliced into SQL as they stand, so their leading and trailing blanks and
// commas count. The table names, the title and the caption also feed the delete, print, export and
// search steps.
TPOSFormValues consignmentValues()
{
    TPOSFormValues v;
    v.formName = QStringLiteral("POSConsignment");
    v.caption = QStringLiteral("终端销售单");
    v.headerTable = QStringLiteral("POSSellList");
    v.linesTable = QStringLiteral("POSSellListMX");
    v.numberPrefix = QStringLiteral("ZX");
    v.numberField = QStringLiteral("DM1");
    v.rightsPrefix = QStringLiteral("008-001-");
    v.reportTitle = QStringLiteral("终端销售单");
    v.paymentsTable = QStringLiteral("POSEachSellList");
    v.shopPrice = QStringLiteral("JGXZ");
    v.shopDiscount = QStringLiteral("ZK");
    v.storageRate = QStringLiteral("kl");
    v.searchBase = QStringLiteral(" select * from POSSellList");
    v.shopTerms = QStringLiteral("1");
    // Begins with " and" because RZ12ButtonClick appends it straight after the channel's code. A
    // shop whose Stop is null is read as '1' and is offered; only '0' is left out.
    v.shopCondition = QStringLiteral(" and SXDM in ('3','7','8') and ISNULL(Stop,'1')<>'0'");
    // The order is relied on elsewhere by position: DBGridEh2DblClick takes 2 and 4 for the colour
    // and size codes, and the Enter key jumps from 0, 2, 4 and 6. Moving or inserting a column
    // means changing those numbers too.
    v.lineColumns = QStringLiteral("ProductID,ProductName,SpProperty1,GG1MC,SpProperty2,GG2MC,SL,BZJ,ZK,DJ,JE,VIP,"
                                   "BZJE,BCJE,LQJE,Remark")
                        .split(u',');
    v.readOnlyLines = QStringLiteral("ProductName,GG1MC,GG2MC,BZJ,BZJE,BCJE,LQJE").split(u',');
    v.moneyLines = QStringLiteral("DJ,ZK,JE,BZJ,BZJE").split(u',');
    v.linesOrder = QStringLiteral(" Order by spare3 ,MXBH");
    v.acceptGroupEnd = QStringLiteral("   ");
    v.stopTimeLead = QStringLiteral(",");
    v.stopWhereLead = QStringLiteral("  ");
    return v;
}

// The line grid's captions by field.
QString lineTitle(const QString& field)
{
    // Built once, on the first call, and shared by later calls.
    static const QHash<QString, QString> titles{
        {QStringLiteral("ProductID"), QStringLiteral("商品代码")},
        {QStringLiteral("ProductName"), QStringLiteral("商品名称")},
        {QStringLiteral("SpProperty1"), QStringLiteral("颜色代码")},
        {QStringLiteral("GG1MC"), QStringLiteral("颜色名称")},
        {QStringLiteral("SpProperty2"), QStringLiteral("尺码代码")},
        {QStringLiteral("GG2MC"), QStringLiteral("尺码名称")},
        {QStringLiteral("SL"), QStringLiteral("数量")},
        {QStringLiteral("BZJ"), QStringLiteral("标准价")},
        {QStringLiteral("ZK"), QStringLiteral("折扣")},
        {QStringLiteral("DJ"), QStringLiteral("单价")},
        {QStringLiteral("JE"), QStringLiteral("金额")},
        {QStringLiteral("VIP"), QStringLiteral("会员卡号")},
        {QStringLiteral("BZJE"), QStringLiteral("标准金额")},
        {QStringLiteral("BCJE"), QStringLiteral("补差金额")},
        {QStringLiteral("LQJE"), QStringLiteral("抵扣金额")},
        {QStringLiteral("Remark"), QStringLiteral("备注")},
    };
    // A field without an entry gets an empty caption, so a column added to lineColumns needs a
    // title here as well.
    return titles.value(field);
}

void errorBox(const QString& text) { kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error); }

QString operatorName() { return kv::mainWindow()->UserName.trimmed(); }

// Relative to the program's directory; kv::programFile makes the full path of it.
QString chooserFile() { return QStringLiteral("Config/GuigeshowConfig.ini"); }

// The operator's warehouses, or all when none is assigned to him; column the header's.
QString warehouseScope(const QString& user, const char* column)
{
    // For a user with a UserListMX row for warehouse A01 only, the first EXISTS lets through just
    // the rows whose column is A01. For a user with no rows the NOT EXISTS holds for every row, so
    // nothing is filtered. The outer parentheses keep the OR from loosening conditions joined to
    // it with AND.
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + quotedSql(user)
           + QStringLiteral(" AND CKDM=") + QLatin1String(column)
           + QStringLiteral(") OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + quotedSql(user)
           + QStringLiteral(" ))");
}

} // namespace

// Delegates to the constructor below, which lets another terminal bill reuse this form with values
// of its own.
TPOSConsignment::TPOSConsignment() : TPOSConsignment(consignmentValues()) {}

TPOSConsignment::TPOSConsignment(TPOSFormValues bill) : TPOSBase(std::move(bill))
{
    // Columns are added in the order of lineColumns, since the key and double-click handlers
    // address them by index. A money column shows 3.5 as 3.50.
    for (const QString& field : values().lineColumns) {
        kv::GridColumn column;
        column.fieldName = field;
        column.title = lineTitle(field);
        column.readOnly = values().readOnlyLines.contains(field);
        if (values().moneyLines.contains(field))
            column.displayFormat = QStringLiteral("0.00");
        DBGridEh2->addColumn(column);
    }

    TBillPrintKind kind;
    kind.title = values().reportTitle;
    kind.headerTable = values().headerTable;
    kind.linesTable = values().linesTable;
    kind.counterSavedWithHeader = true;
    // The print helper works on the form's own data sets, handed over as pointers, so it is bound
    // to this window's current bill.
    m_print = std::make_unique<TBillPrint>(kind, TBillPrintSets{CDS_main, CDS_delta, Print, SpList, Guige1});

    kv::connect(N1, &QAction::triggered, this, [this] { kv::guard([this] { N1Click(); }); });
    kv::connect(N4, &QAction::triggered, this, [this] { kv::guard([this] { N4Click(); }); });
    kv::connect(N3, &QAction::triggered, this, [this] { setChooserSwitch(true, true); });
    kv::connect(N6, &QAction::triggered, this, [this] { setChooserSwitch(true, false); });
    kv::connect(N5, &QAction::triggered, this, [this] { setChooserSwitch(false, true); });
    kv::connect(N7, &QAction::triggered, this, [this] { setChooserSwitch(false, false); });
    kv::connect(DBGridEh2, &kv::DataGrid::dblClick, this, [this] { kv::guard([this] { DBGridEh2DblClick(); }); });
    // Grid keys pass through eventFilter before the grid sees them, which is how DBGridEh2KeyDown
    // can take over Enter and the arrows.
    DBGridEh2->installEventFilter(this);
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit5PropertiesButtonClick(); }); });

    // The two switches outlast the window: setChooserSwitch writes them to this file. Whatever is
    // not "TRUE", in any letter case, counts as off, an empty text included.
    const kv::IniFile ini(kv::programFile(chooserFile()));
    ColourChooserSwitch = ini.readString(QStringLiteral("Guige_Ini"), QStringLiteral("GG1"));
    SizeChooserSwitch = ini.readString(QStringLiteral("Guige_Ini"), QStringLiteral("GG2"));
    showChooserSwitches();
}

// Defined here, where TBillPrint is a complete type, as the owning pointer m_print needs for
// deleting it.
TPOSConsignment::~TPOSConsignment() = default;

// The menu item of the present state is ticked and disabled, so only the opposite can be picked.
// With the colour switch at "TRUE", N3 is ticked and grey while N6 is open to choose. N5 and N7 do
// the same for the size.
void TPOSConsignment::showChooserSwitches()
{
    const bool colour = ColourChooserSwitch.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    const bool size = SizeChooserSwitch.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
    N3->setEnabled(!colour);
    N3->setChecked(colour);
    N6->setEnabled(colour);
    N6->setChecked(!colour);
    N5->setEnabled(!size);
    N5->setChecked(size);
    N7->setEnabled(size);
    N7->setChecked(!size);
}

void TPOSConsignment::setChooserSwitch(bool colour, bool on)
{
    const QString value = on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    const QString file = kv::programFile(chooserFile());
    // The folder is made first, so that the file can be written where the Config folder does not
    // exist yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    kv::IniFile ini(file);
    ini.writeString(QStringLiteral("Guige_Ini"), colour ? QStringLiteral("GG1") : QStringLiteral("GG2"), value);
    (colour ? ColourChooserSwitch : SizeChooserSwitch) = value;
    showChooserSwitches();
}

// Lets the user pick a colour or size for the current line's product. Only the code goes into the
// line; the name that comes back is not used here. A cancelled choice leaves the line untouched
// and out of edit state.
void TPOSConsignment::chooseLineSpec(bool colour)
{
    QString code;
    QString name;
    if (!ChooseSpec(CDS_delta->fieldByName(u"ProductID").asString().trimmed(), colour, code, name))
        return;
    // A field can be set only in an editing state, so a line merely being looked at is switched to
    // edit first.
    if (!CDS_delta->isEditing())
        CDS_delta->edit();
    CDS_delta->fieldByName(colour ? u"SpProperty1" : u"SpProperty2").setString(code);
}

void TPOSConsignment::DBGridEh2ColEnter(const QString& field)
{
    const QString f = field.toUpper();
    // Columns that may be entered before a product is known. ProductID has to be among them: the
    // refusal below sends the focus there, and would otherwise refuse its own move.
    static const QStringList free{QStringLiteral("SPPROPERTY1"), QStringLiteral("SPPROPERTY2"),
                                  QStringLiteral("PRODUCTID"), QStringLiteral("SL"), QStringLiteral("JE")};
    if (!free.contains(f) && CDS_delta->fieldByName(u"ProductID").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先输入商品！！！"), QString());
        focusColumn(QStringLiteral("ProductID"));
        // The abort ends the caller's step as well; the message has already told the user why.
        throw kv::EAbort();
    }
    const auto on = [](const QString& value) { return value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; };
    if (f == u"SPPROPERTY1" && on(ColourChooserSwitch))
        chooseLineSpec(true);
    else if (f == u"SPPROPERTY2" && on(SizeChooserSwitch))
        chooseLineSpec(false);
}

// Opens the chooser again for a cell that is already current, where no column entry would occur.
// It works only while the header is being edited.
void TPOSConsignment::DBGridEh2DblClick()
{
    if (!CDS_main->isEditing())
        return;
    // The view's column is turned into the index within lineColumns: 2 is SpProperty1 and 4 is
    // SpProperty2.
    const int index = DBGridEh2->gridColumnAt(DBGridEh2->currentIndex().column());
    const auto on = [](const QString& value) { return value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0; };
    if (index == 2 && on(ColourChooserSwitch))
        chooseLineSpec(true);
    else if (index == 4 && on(SizeChooserSwitch))
        chooseLineSpec(false);
}

// Tells whether the current line may be left or followed by another: its product must be filled
// in, stand in the cached SpList and not carry stop '1'. The look-up moves SpList's current row,
// so callers must not count on that row staying where it was.
bool TPOSConsignment::lineProductUsable()
{
    const QString product = CDS_delta->fieldByName(u"ProductID").asString().trimmed().toUpper();
    return !product.isEmpty() && SpList->isActive() && SpList->locate(QStringLiteral("ProductID"), product)
           && SpList->fieldByName(u"stop").asString().trimmed() != u"1";
}

void TPOSConsignment::appendLine()
{
    CDS_delta->append();
    focusColumn(QStringLiteral("ProductID"));
}

// Returns true when the key is used up and the grid must not see it, false to leave it to the
// grid. Nothing is taken over unless the header is being edited and the lines are open.
bool TPOSConsignment::DBGridEh2KeyDown(int key)
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || DBGridEh2->model() == nullptr)
        return false;
    const int column = DBGridEh2->gridColumnAt(DBGridEh2->currentIndex().column());
    const int last = DBGridEh2->columnCount() - 1;
    // Puts the user back on the product code and reports the key as used, so the grid does not
    // move off the unfinished line.
    const auto refused = [this] {
        focusColumn(QStringLiteral("ProductID"));
        return true;
    };
    const auto moveTo = [this](int index) {
        // Without a current row the grid may report a negative one; row 0 is used then.
        const int row = std::max(0, DBGridEh2->currentRow());
        DBGridEh2->setCurrentIndex(DBGridEh2->model()->index(row, DBGridEh2->viewColumnOf(index)));
        return true;
    };
    // A line just appended stands at the end of the lines.
    const bool atEnd = CDS_delta->state() == kv::DataSetState::Insert || CDS_delta->isEmpty()
                       || CDS_delta->recNo() == CDS_delta->recordCount() - 1;
    // recNo counts from zero here: of three lines the last has recNo 2, which equals recordCount -
    // 1.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter skips the read-only neighbour: from the product code (0) over its name to the
        // colour code (2), then to the size code (4), the quantity (6) and the discount (8).
        if (column == 0 || column == 2 || column == 4 || column == 6)
            return moveTo(column + 2);
        // From the remaining columns Enter goes one to the right, read-only columns included, for
        // example from JE (10) to VIP (11).
        if (column >= 0 && column < last)
            return moveTo(column + 1);
        // Enter in the last column starts a new line only behind a usable product. In either case
        // the key is used up, so the grid never acts on Enter while the bill is edited.
        if (column == last && lineProductUsable())
            appendLine();
        return true;
    case Qt::Key_Up:
        // A line just appended cannot be left upwards, even with a usable product; the focus goes
        // back to its product code.
        if (!lineProductUsable() || CDS_delta->state() == kv::DataSetState::Insert)
            return refused();
        return false;
    // Only the step to the right out of the colour code is held back for lack of a usable product;
    // from other columns the grid moves as usual.
    case Qt::Key_Right: return column == 2 && !lineProductUsable() ? refused() : false;
    case Qt::Key_Down:
        if (!lineProductUsable())
            return refused();
        if (atEnd) {
            // The current line is settled before the next one is appended. If that throws, no line
            // is added and eventFilter uses up the key.
            CDS_delta->checkBrowseMode();
            appendLine();
            return true;
        }
        return false;
    default: return false;
    }
}

bool TPOSConsignment::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses are the only events handled here. A key that DBGridEh2KeyDown leaves alone goes
    // on to the base filter, together with everything else. Exceptions are caught because they
    // must not travel through Qt's event dispatch.
    if (watched == DBGridEh2 && event->type() == QEvent::KeyPress) {
        bool taken = false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        try {
            taken = DBGridEh2KeyDown(key);
        } catch (...) {
            // a failure swallows the key
            taken = true;
        }
        if (taken)
            return true;
    }
    return TPOSBase::eventFilter(watched, event);
}

// Makes the lines follow the current header. It is called after the first list has been opened, so
// that opening does not fire it, and the flag keeps later openings from setting the handler again.
void TPOSConsignment::hookScroll()
{
    if (m_scrollHooked)
        return;
    m_scrollHooked = true;
    CDS_main->setAfterScroll([this](kv::DataSet&) {
        // A header set handed in from outside had its current bill's lines loaded already.
        const QString number = currentNumber();
        // Both conditions are needed: once CDS_delta is closed its lines are gone, even if m_lines
        // still names this bill.
        if (!number.isEmpty() && CDS_delta->isActive() && m_lines.holds(number))
            return;
        loadLines();
    });
}

// Common path for every new header list, from the show, the refresh and the search. The caller's
// function fills CDS_main; the rest is the same for all: wait message, closing the old lines,
// error text, scroll hook and the lines of the first bill.
void TPOSConsignment::openList(const std::function<void()>& open)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Runs on success and on failure alike, so the wait message never stays up and the toolbar
    // matches the list actually there.
    const auto ends = qScopeGuard([this] {
        ShowWaitMessage(QString());
        toolbarRefresh();
    });
    try {
        // Closed before the headers change, so that lines of the former bill do not stand under a
        // new one and the scroll handler cannot mistake them for loaded.
        if (CDS_delta->isActive())
            CDS_delta->close();
        open();
    } catch (const kv::EAbort&) {
        // An abort is passed on without a second box; other failures are shown as a connection
        // error and turned into an abort, which skips the loading of lines.
        throw;
    } catch (...) {
        errorBox(QStringLiteral("远程数据连接错误！"));
        throw kv::EAbort();
    }
    hookScroll();
    loadLines();
}

// Selects the bills of the last BillCount days, newest first. With 30 and a server date of 31 May
// the list starts at 1 May. With 0 it starts at today's date on this workstation, and the server
// is not asked for its date.
QString TPOSConsignment::listStatement()
{
    kv::MainWindow* main = kv::mainWindow();
    const int days = main->information().fieldByName(u"BillCount").asInteger();
    const QDate from = days != 0 ? GetServerDate().addDays(-days) : QDate::currentDate();
    const QString condition = QStringLiteral(" djrq >='") + ShortDateText(from) + QStringLiteral("' AND ")
                              + warehouseScope(main->UserCode.trimmed(), days != 0 ? "DM2" : "DM1");
    return QStringLiteral(" select * from POSSellList where ") + condition
           + QStringLiteral(" order by DJRQ DESC,DJBH DESC");
}

// Rights are applied before the list is opened. btnrefreshClick calls this too, so a refresh
// applies the rights again.
void TPOSConsignment::showStep()
{
    kv::ApplyDocumentRights(*this, values());
    openList([this] { OpenServerQuery(listStatement(), QString(), *CDS_main); });
}

// A missing data module counts as disconnected. The button is enabled again on failure; callers
// that have no button to restore pass null.
bool TPOSConsignment::connected(QToolButton* pressed)
{
    kv::DataModule* data = kv::dataModule();
    if (data != nullptr && data->socket()->connected())
        return true;
    errorBox(QStringLiteral("远程数据连接断开了！"));
    if (pressed != nullptr)
        pressed->setEnabled(true);
    return false;
}

// True means refused: the box has been shown and the button is enabled again, so the caller just
// returns. The flag, a column of the header table, is asked of the server because another window
// may have changed the bill since this list was read.
bool TPOSConsignment::refusedByState(QToolButton* pressed, const char* flag, const char* text)
{
    if (!CallCheckOperationState(currentNumber(), QLatin1String(flag), values().headerTable))
        return false;
    errorBox(QString::fromUtf8(text));
    pressed->setEnabled(true);
    return true;
}

// Starts a bill with no shop, warehouse or number. These come from RZ12ButtonClick, as the number
// depends on the warehouse of the chosen shop.
void TPOSConsignment::btnNewClick()
{
    if (!connected(btnNew))
        return;
    btnNew->setEnabled(false);
    serverStep(btnNew, [this] {
        CDS_main->append();
        // The three dates come from the server's clock, so a wrong clock on the workstation does
        // not reach the bill.
        const QString today = ShortDateText(GetServerDate());
        for (const char* field : {"DJRQ", "SupplementTime", "ZDRQ"})
            CDS_main->fieldByName(field).setString(today);
        CDS_main->fieldByName(u"QDDM").setString(kv::mainWindow()->ChannelCode.trimmed());
        CDS_main->fieldByName(u"ZDR").setString(operatorName());
        CDS_main->fieldByName(u"DM1").setString(QString());
        CDS_main->fieldByName(u"DM2").setString(QString());
        CDS_main->fieldByName(u"Acception").setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"Stop").setString(QStringLiteral("0"));
        toolbarRefresh();
    });
}

// Picks the shop of a new bill and derives its warehouse, number and price column from it. It
// works only on a header being inserted and only while there are no lines, so the price column
// never changes under lines already entered.
void TPOSConsignment::RZ12ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        errorBox(QStringLiteral("明细表中有数据，不可在修改终端名称"));
        return;
    }
    TCustomerSel picker;
    picker.PriceCheck = values().shopTerms;
    picker.ExtraCondition =
        QStringLiteral(" AND QDDM=") + quotedSql(CDS_main->fieldByName(u"QDDM").asString()) + values().shopCondition;
    if (picker.showModal() != kv::mrOk)
        return;
    FilterCustomerID = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
    // The shop must also be in the locally cached CustomerList with a price column and a discount
    // above zero. Otherwise nothing in the header is changed, and the user is asked to log in
    // again to reload the cache.
    const bool found = CustomerList->isActive() && CustomerList->locate(QStringLiteral("CustomerID"), FilterCustomerID);
    if (!found || CustomerList->fieldByName(u"JGXZ").asString().trimmed().isEmpty()
        || CustomerList->fieldByName(u"ZK").asFloat() <= 0) {
        errorBox(QStringLiteral("请重新登录系统，并加载本地内存表!"));
        return;
    }
    // The number held so far goes back under its old warehouse before DM1 and DJBH are
    // overwritten. Numbers are kept per prefix and warehouse: for stock A01 the key is "ZXA01".
    CallGetInNumber(values().numberPrefix + CDS_main->fieldByName(u"DM1").asString().trimmed(),
                    CDS_main->fieldByName(u"DJBH").asString().trimmed());
    const QString stock = picker.Temp->fieldByName(u"DefStock").asString().trimmed();
    CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(values().numberPrefix + stock));
    CDS_main->fieldByName(u"DM1").setString(stock);
    CDS_main->fieldByName(u"DM2").setString(stock);
    // Price is a look-up of the shop's price column, so it is copied only after the shop fields
    // have been set.
    CDS_main->fieldByName(u"JGXZ").setString(CDS_main->fieldByName(u"Price").asString());
}

// Checks the header, the closed periods, the connection and the lines in turn, then writes header
// and lines. Each refusal enables the button again, so the user can correct the bill and retry.
void TPOSConsignment::btnSaveClick()
{
    btnSave->setEnabled(false);
    // Taking the focus away makes the lines grid run its exit check on the current column before
    // anything is validated.
    ToolBar1->setFocus();
    const struct {
        const char* field;
        const char* text;
    } checks[] = {{"QDDM", "请选择渠道！"},
                  {"DM1", "请选择商店！"},
                  {"DM2", "请选择仓库！"},
                  {"DJBH", "单据编号不能为空！"}};
    // Only the first empty field is reported. The number comes last because it is derived from the
    // shop, so a missing shop is named before it.
    for (const auto& c : checks)
        if (CDS_main->fieldByName(c.field).asString().trimmed().isEmpty()) {
            errorBox(QString::fromUtf8(c.text));
            btnSave->setEnabled(true);
            return;
        }
    serverStep(btnSave, [this] {
        // Zero means the date is open; 1 means it lies within the monthly closing, and other
        // values within the stock gain and loss date.
        const int closed = CheckBillDateClosed(CDS_main->fieldByName(u"DM1").asString().trimmed(),
                                               CDS_main->fieldByName(u"DJRQ").asDateTime());
        if (closed != 0) {
            kv::messageBox(closed == 1 ? QStringLiteral("单据日期在月结日期之内,不能保存！！")
                                       : QStringLiteral("单据日期在盈亏日期之内,不能保存！！"),
                           QString());
            btnSave->setEnabled(true);
        }
    });
    // A return inside the step above leaves only the lambda. The enabled button is the sign that
    // the date was refused, so this test must stay directly behind that step.
    if (btnSave->isEnabled())
        return;
    if (kv::dataModule() == nullptr || !kv::dataModule()->socket()->connected()) {
        errorBox(QStringLiteral("远程数据连接错误！"));
        btnSave->setEnabled(true);
        return;
    }
    // The line still being typed is posted first, so that the quantity check and the save include
    // it. A line its own checks refuse stops the save silently here.
    if (CDS_delta->isActive() && CDS_delta->isEditing()) {
        try {
            CDS_delta->post();
        } catch (...) {
            btnSave->setEnabled(true);
            throw kv::EAbort();
        }
    }
    if (const QString refusal = kv::LineQuantityRefusal(*CDS_delta); !refusal.isEmpty()) {
        errorBox(refusal);
        btnSave->setEnabled(true);
        return;
    }
    // Kept before saving, because the save may move the current row; the bill is found again by it
    // afterwards.
    const QString number = currentNumber();
    serverStep(btnSave, [this, &number] {
        kv::SaveSteps steps;
        steps.raises = false;
        steps.reload = [this] {
            // Forgetting first makes the lines count as not loaded, so those on screen are
            // replaced by what the server holds.
            m_lines.forget();
            loadLines();
            toolbarRefresh();
        };
        const bool saved = kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
        if (!saved) {
            btnSave->setEnabled(true);
            return;
        }
        CDS_main->locate(QStringLiteral("DJBH"), number);
        m_lines.forget();
        loadLines();
        toolbarRefresh();
        if (CDS_delta->isActive())
            CDS_delta->last();
    });
}

// Drops the pending changes of the whole list, not just those of the current bill, which is what
// the question warns of. Answering no only refreshes the toolbar.
void TPOSConsignment::BtnCancelClick()
{
    if (!connected(BtnCancel))
        return;
    serverStep(BtnCancel, [this] {
        if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            == kv::mrYes) {
            // Only a bill being inserted gives its number back; an existing one keeps it. This has
            // to come before the cancel, which removes the row holding the warehouse and the
            // number.
            if (CDS_main->state() == kv::DataSetState::Insert)
                CallGetInNumber(values().numberPrefix + CDS_main->fieldByName(u"DM1").asString().trimmed(),
                                CDS_main->fieldByName(u"DJBH").asString().trimmed());
            if (CDS_delta->isActive()) {
                CDS_delta->cancel();
                CDS_delta->cancelChanges();
            }
            CDS_main->cancel();
            CDS_main->cancelChanges();
            m_lines.forget();
            loadLines();
        }
        toolbarRefresh();
    });
}

// Opens the bill for editing unless the server already has it accepted or stopped. editStarted is
// called last, when header and line are both ready.
void TPOSConsignment::btnEditClick()
{
    if (asksConnection() && !connected(btnEdit))
        return;
    btnEdit->setEnabled(false);
    serverStep(btnEdit, [this] {
        if (refusedByState(btnEdit, "Acception", "该单据已验收，操作取消！")
            || refusedByState(btnEdit, "Stop", "该单据已终止，操作取消！"))
            return;
        // The header goes into edit state first, since the key and double-click handlers of the
        // lines do nothing without it. An empty bill then gets a first line to type into.
        CDS_main->edit();
        if (CDS_delta->isEmpty())
            CDS_delta->append();
        else
            CDS_delta->last();
        toolbarRefresh();
        editStarted();
    });
}

void TPOSConsignment::btnDeleteClick()
{
    if (asksConnection() && !connected(btnDelete))
        return;
    serverStep(btnDelete, [this] {
        if (refusedByState(btnDelete, "Acception", "该单据已验收，操作取消！")
            || refusedByState(btnDelete, "Stop", "该单据已终止，操作取消！"))
            return;
        if (kv::messageBox(QStringLiteral("当前") + values().caption + QStringLiteral("将被删除，请确认是否继续"),
                           QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        // An empty list has no bill to delete.
        if (!CDS_main->isActive() || CDS_main->isEmpty())
            return;
        // The number is read now because it is needed again after the row has been deleted, when
        // currentNumber would name another bill.
        const QString n = currentNumber();
        const QString key = quotedSql(n);
        // One text with three deletes goes to the server: lines, payments, then the header. The
        // local row is removed only if that call succeeds.
        const QString sql = QStringLiteral("delete From ") + values().linesTable + QStringLiteral(" where DJBH=") + key
                            + QStringLiteral("  delete From ") + values().paymentsTable + QStringLiteral(" where djbh=")
                            + key + QStringLiteral(" Delete From ") + values().headerTable
                            + QStringLiteral(" where DJBH=") + key + QStringLiteral(" ");
        if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
            // Shop and bookmark are taken while the row still exists. Closing the lines before the
            // row goes makes the scroll handler load those of the bill that becomes current.
            const QString shop = CDS_main->fieldByName(u"DM1").asString().trimmed();
            CDS_delta->close();
            m_lines.forget();
            // Only the deleted row is committed: a change the server refused earlier stays pending.
            const kv::Bookmark row = CDS_main->bookmark();
            CDS_main->deleteRecord();
            CDS_main->acceptChanges({row});
            // The number is handed back last, when no bill uses it any more.
            CallGetInNumber(values().numberPrefix + shop, n);
        }
        toolbarRefresh();
    });
}

// Accepts the bill on the server, then marks the local row to match. Leaving the date choice empty
// ends it before the server is touched.
void TPOSConsignment::ToolButton1Click()
{
    if (!connected(ToolButton1))
        return;
    QString date;
    SelectDate(QStringLiteral("选择验收日期。。。"), CDS_main->fieldByName(u"DM2").asString().trimmed(), date,
               CDS_main->fieldByName(u"DJRQ").asDateTime());
    if (date.isEmpty())
        return;
    serverStep(ToolButton1, [this] {
        // A bill stopped from another window is not accepted.
        if (refusedByState(ToolButton1, "Acception", "该单据已验收，操作取消！")
            || refusedByState(ToolButton1, "Stop", "该单据已终止，操作取消！"))
            return;
        const QString number = currentNumber();
        ShowWaitMessage(QStringLiteral("请稍等"));
        const auto wait = qScopeGuard([] { ShowWaitMessage(QString()); });
        // The server refuses a bill whose line is not a whole number above zero: the window names the
        // line as the server holds it.
        const auto namedRefusal = [this] {
            m_lines.forget();
            loadLines();
            const QString refusal =
                kv::LineQuantityRefusal(*CDS_delta, QStringLiteral("SL"), {}, {}, QStringLiteral("验收"));
            if (!refusal.isEmpty())
                errorBox(refusal);
            return !refusal.isEmpty();
        };
        bool accepted = false;
        try {
            accepted = CallUpDateTableSTR(acceptStatement(number), QStringLiteral("0"));
        } catch (...) {
            // A failure that no line explains is thrown on to serverStep, which reports it as a
            // connection error.
            if (!namedRefusal())
                throw;
            toolbarRefresh();
            return;
        }
        if (!accepted) {
            namedRefusal();
            toolbarRefresh();
            return;
        }
        // The statement joins the line sums: a bill without lines stays as it was.
        if (!CallCheckOperationState(number, QStringLiteral("Acception"), values().headerTable)) {
            errorBox(QStringLiteral("该单据没有明细，未验收！"));
        } else {
            CDS_main->edit();
            CDS_main->fieldByName(u"Acception").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Accepter").setString(operatorName());
            CDS_main->fieldByName(u"AccTime").setString(ShortDateText(GetServerDate()));
            CDS_main->post();
            // The server holds the row so: it is no pending change of the window.
            CDS_main->acceptChanges({CDS_main->bookmark()});
        }
        m_lines.forget();
        loadLines();
        toolbarRefresh();
    });
}

// Stops a bill that is not accepted. The local row is marked only when the server took the
// statement; the lines and the toolbar are refreshed in both cases.
void TPOSConsignment::ToolButton2Click()
{
    if (!connected(ToolButton2))
        return;
    serverStep(ToolButton2, [this] {
        if (kv::messageBox(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        if (refusedByState(ToolButton2, "Acception", "该单据已验收，操作取消！"))
            return;
        if (CallUpDateTableSTR(stopStatement(currentNumber()), QStringLiteral("0"))) {
            CDS_main->edit();
            CDS_main->fieldByName(u"Stop").setString(QStringLiteral("1"));
            CDS_main->fieldByName(u"Stoper").setString(operatorName());
            CDS_main->fieldByName(u"StopTime").setString(ShortDateText(GetServerDate()));
            CDS_main->post();
            // The server already holds these values, so the row is committed locally and a later
            // save does not send it again.
            CDS_main->acceptChanges({CDS_main->bookmark()});
        }
        m_lines.forget();
        loadLines();
        toolbarRefresh();
    });
}

void TPOSConsignment::BtnPrintClick()
{
    if (!connected(nullptr))
        return;
    m_print->openPrintData();
    m_print->report().print();
    // The print counter is raised after printing, and only if the list holds a bill.
    if (!CDS_main->isEmpty() && !m_print->countPrint())
        errorBox(QStringLiteral("代码重复，记录更新失败！"));
    m_lines.forget();
    loadLines();
}

void TPOSConsignment::btnPreClick()
{
    if (connected(nullptr))
        m_print->preview();
}

void TPOSConsignment::N4Click() { m_print->design(); }

void TPOSConsignment::N1Click()
{
    static const QStringList columns =
        QStringLiteral("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,DJ,ZK,JE,BZJ,BZJE,Remark")
            .split(u',');
    ExportBillToXls(*CDS_main, *CDS_delta, *DeltaPrint, values().reportTitle, QStringLiteral("终端："), columns);
}

// Reopening the list loses the current row, so the number is kept and looked up again. If the
// fresh list no longer holds that bill, for instance one found by a search outside the period, the
// position stays where the opening left it.
void TPOSConsignment::btnrefreshClick()
{
    const QString number = currentNumber();
    showStep();
    if (!number.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), number);
    toolbarRefresh();
}

// Builds the condition from the search panel and opens the result as the new list. Empty fields
// add nothing, and the user's warehouse scope applies in every case.
void TPOSConsignment::RzBitBtn1Click()
{
    TPOSBase::RzBitBtn1Click();
    // A date field that holds no date is refused before anything is sent.
    const struct {
        kv::ButtonEdit* edit;
        const char* condition;
        const char* label;
    } dates[] = {{cxButtonEdit3, " and djrq>=", "日期从"}, {cxButtonEdit4, " and djrq<=", "日期到"}};
    QString conditions;
    for (const auto& d : dates) {
        QString date;
        if (!TypedSearchDate(d.edit->text(), QString::fromUtf8(d.label), date))
            return;
        if (!date.isEmpty())
            conditions += QLatin1String(d.condition) + quotedSql(date);
    }
    conditions += PanelShopFilter;
    const QString number = cxTextEdit8->text().trimmed();
    // Matches any part of the number: typing 12 adds " and djbh like '%12%'".
    if (!number.isEmpty())
        conditions += QStringLiteral(" and djbh like ") + quotedSql(QLatin1Char('%') + number + QLatin1Char('%'));
    const struct {
        QComboBox* box;
        const char* on;
        const char* off;
    } boxes[] = {{cxComboBox1, " and Acception ='1'", " and Acception ='0'"},
                 {cxComboBox3, " and spare8 >='1'", " and spare8 ='0'"},
                 {cxComboBox2, " and Stop ='1'", " and Stop ='0'"}};
    // Entry 0 of a box asks for the flag set and entry 1 for it not set; another entry, or none
    // chosen, leaves the flag out. For printed bills the flag is the counter spare8, at least '1'
    // or equal to '0'.
    for (const auto& b : boxes) {
        if (b.box->currentIndex() == 0)
            conditions += QLatin1String(b.on);
        else if (b.box->currentIndex() == 1)
            conditions += QLatin1String(b.off);
    }
    const QString user = quotedSql(kv::mainWindow()->UserCode.trimmed());
    const QString sql = QStringLiteral(" select * from ") + values().headerTable
                        + QStringLiteral("  where  ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
                        + QStringLiteral(" AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                        + user + QStringLiteral(" ))") + conditions.trimmed();
    openList([this, &sql] { OpenServerQuery(sql, QString(), *CDS_main); });
}

// Sums the lines in a subselect and joins it to the header: lines of 2 and 3 pieces give the
// header SL 5. A bill without lines yields no group, so its header row is not updated. ISNULL
// turns the sum of a column holding only nulls into 0.
QString TPOSConsignment::acceptStatement(const QString& number) const
{
    const TPOSFormValues& v = values();
    return QStringLiteral("UPdate ") + v.headerTable + QStringLiteral(" SET Acception='1',Accepter=")
           + quotedSql(operatorName())
           + QStringLiteral(", AccTime=CONVERT(VARCHAR(10),GETDATE(),120) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),"
                            "BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje "
                            "FROM dbo.")
           + v.linesTable + QStringLiteral("  WHERE djbh=") + quotedSql(number) + QStringLiteral(" GROUP BY djbh")
           + v.acceptGroupEnd + QStringLiteral(") A WHERE ") + v.headerTable + QStringLiteral(".DJBH=A.DJBH ");
}

QString TPOSConsignment::stopStatement(const QString& number) const
{
    const TPOSFormValues& v = values();
    // For this bill the leads give "Stoper='name',StopTime=CONVERT(...)  WHERE DJBH='number'".
    // stopTimeLead has to bring the comma and stopWhereLead the blank before WHERE, or the
    // statement does not parse. Style 120 cut to ten characters is yyyy-mm-dd.
    return QStringLiteral("UPDATE ") + v.headerTable + QStringLiteral(" SET Stop='1',Stoper=")
           + quotedSql(operatorName()) + v.stopTimeLead + QStringLiteral("StopTime=CONVERT(VARCHAR(10),GETDATE(),120)")
           + v.stopWhereLead + QStringLiteral("WHERE DJBH=") + quotedSql(number) + QStringLiteral(" ");
}

void TPOSConsignment::ToolButton3Click()
{
    if (!connected(nullptr))
        return;
    // The search gets the select to extend, the set to fill and the owner's name. It delivers
    // straight into CDS_main, and doClose uses the same name to find it again.
    PosSearchSQL = values().searchBase;
    PosSearchTarget = CDS_main;
    PosSearchOwner = values().formName;
    TPosSearch& search = PosSearchForm.open({PosSearchSQL, PosSearchTarget, PosSearchOwner});
    search.show();
    search.setWindowState(Qt::WindowMaximized);
}

// The search window was given this form's CDS_main, so it is closed along with the form.
void TPOSConsignment::doClose(kv::CloseAction& action)
{
    TPOSBase::doClose(action);
    PosSearchForm.closeFor(values().formName);
}

void TPOSConsignment::cxButtonEdit5PropertiesButtonClick()
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and SXDM IN ('3','7','8')");
    QString condition;
    // A cancelled choice keeps the former filter. An accepted one is stored as a ready condition
    // on DM1, which RzBitBtn1Click puts into the next search.
    if (!PickMany(picker, QStringLiteral("经销商多选"), cxButtonEdit5, QStringLiteral("DM1"), condition))
        return;
    PanelShopFilter = condition;
}

// Registration lets the shell open this form through the class registry.
KV_REGISTER_CLASS(TPOSConsignment)
