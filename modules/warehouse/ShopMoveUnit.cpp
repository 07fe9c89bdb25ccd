/*
 * Runs the shop move document: the headers stand in CDS_main and the lines of the current one in
 * CDS_delta. Scrolling the list loads the lines, and the header's state then sets the toolbar and
 * the edits. A new move starts as an inserted row with a number; a server procedure writes its
 * header and lines, and only then can it be saved. FormMode, Generated and NewNumber therefore
 * decide what save and cancel do on the server. Checking, stopping and executing ask the server
 * for the flags first, update the server and then copy the result into the row.
 */
#include "ShopMoveUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/purchasebase/HeaderGroups.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "BDSearchesUnit_shopMove.h"
#include "WarehouseShared_p.h"

namespace warehouse {

namespace {

const QString kTable = QStringLiteral("ShopMoveList");

// The shop move's rights map and toolbar table.
const kv::DocumentKind& shopMoveKind()
{
    // The kind is built on first use and shared by all shop move windows, so nothing may depend on
    // one window's state here.
    static const kv::DocumentKind kind = [] {
        using kv::notSetTrimmed;
        using kv::ToolbarState;
        kv::DocumentKind k;
        k.formName = QStringLiteral("ShopMove");
        k.headerTable = kTable;
        k.linesTable = QStringLiteral("ShopMoveListMX");
        k.numberPrefix = QStringLiteral("YD");
        k.rightsPrefix = QStringLiteral("011-005-");
        // The codes are joined to the prefix above, which makes the right for btnSave
        // "011-005-001". The keys are the object names given in buildLayout, N1 being a menu
        // action; a renamed control would lose its right.
        k.addRights({{"btnSave", "001"},
                     {"btnNew", "002"},
                     {"btnEdit", "003"},
                     {"BtnCancel", "004"},
                     {"btnDelete", "005"},
                     {"confirm", "006"},
                     {"Execute", "007"},
                     {"Stop", "008"},
                     {"btnLocate", "009"},
                     {"ToolButton3", "010"},
                     {"BtnPrint", "011"},
                     {"N1", "014"}});
        // Buttons are addressed by object name here. A move that is checked but not executed or
        // stopped loses edit, delete and check, and keeps execute and stop. Once it is executed,
        // none of these five is left except the check, which looks only at Stop and Checked.
        k.toolbar = {
            {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
            {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("ToolButton3"),
              QStringLiteral("BtnPrint"), QStringLiteral("ToolButton1"), QStringLiteral("btnrefresh"),
              QStringLiteral("btnClose")},
             ToolbarState::Browsing},
            {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")},
             ToolbarState::Document,
             {notSetTrimmed("Executed"), notSetTrimmed("Checked"), notSetTrimmed("Stop")}},
            {{QStringLiteral("confirm")}, ToolbarState::Document, {notSetTrimmed("Stop"), notSetTrimmed("Checked")}},
            {{QStringLiteral("Execute"), QStringLiteral("Stop")},
             ToolbarState::Document,
             {notSetTrimmed("Stop"), notSetTrimmed("Executed")}},
        };
        return k;
    }();
    return kind;
}

QString operatorName()
{
    kv::MainWindow* main = kv::mainWindow();
    // Without a main window the name is empty, and the statements then carry an empty operator.
    return main ? main->UserName.trimmed() : QString();
}

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

// The failure of a protected handler: its message, the button back, the wait window closed.
template <class Body>
void protectedAction(QToolButton* button, Body body)
{
    // The button goes off before the work starts, so a second click that arrives while the body
    // waits for the server cannot start it again.
    if (button)
        button->setEnabled(false);
    try {
        // On success the button is not touched afterwards, so the body has to end with
        // UpdateToolbarState to bring the buttons into line with the new state. A body gives up by
        // throwing, which skips its remaining steps.
        body();
    } catch (const std::exception&) {
        // The wait window has to go before the error box is shown, since the body may have thrown
        // while it was up.
        ShowWaitMessage(QString());
        errorBox(QStringLiteral("远程数据连接错误！"));
        if (button)
            button->setEnabled(true);
    }
}

QString dateText(const kv::Field& field) { return ShortDateText(field.asDateTime().date()); }

// The statements deleting a move with its lines.
QString deleteStatements(const QString& number)
{
    // Lines go before the header, so an interruption between the two cannot leave lines without
    // their header. The number passed in is trimmed, and rtrim does the same to the column.
    return QStringLiteral("delete from ShopMoveListMX where rtrim(djbh)=") + quotedSql(number)
           + QStringLiteral("\n delete from ShopMoveList where rtrim(djbh)=") + quotedSql(number)
           + QStringLiteral("\n");
}

// The server's state of the move, in order: the first state set shows its refusal; true then.
bool refusedByState(const QString& number, std::initializer_list<std::pair<const char*, const char*>> states)
{
    // The list order decides which message appears when several flags are set. For a move both
    // checked and executed, a list that starts with kChecked reports the check and asks no
    // further.
    for (const auto& [state, message] : states) {
        if (CallCheckOperationState(number, QString::fromLatin1(state), kTable)) {
            errorBox(QString::fromUtf8(message));
            return true;
        }
    }
    return false;
}

constexpr std::pair<const char*, const char*> kChecked{"Checked", "该单据已审核，操作取消！"};
constexpr std::pair<const char*, const char*> kStopped{"Stop", "该单据已终止，操作取消！"};
constexpr std::pair<const char*, const char*> kExecuted{"Executed", "该单据已执行，操作取消！"};

} // namespace

TShopMove::TShopMove()
{
    setObjectName(QStringLiteral("ShopMove"));
    setCaption(QStringLiteral("移店单"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    // The form is the parent of these sets and deletes them, so the raw pointers need no release
    // of their own.
    const auto set = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_main = set("CDS_main");
    CDS_delta = set("CDS_delta");
    SpList = set("SpList");
    CustomerList = set("CustomerList");
    Guige1 = set("Guige1");
    Guige2 = set("Guige2");
    Print = set("Print");
    cds_ExportToExcel = set("cds_ExportToExcel");
    // The list query reads plain ShopMoveList rows, which hold codes. The names are looked up
    // locally: DM1MC is the CustomerName of the row whose CustomerID equals DM1.
    CDS_main->addLookupField(QStringLiteral("DM1MC"), kv::FieldType::String, 30, CustomerList, QStringLiteral("DM1"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    CDS_main->addLookupField(QStringLiteral("DM2MC"), kv::FieldType::String, 30, CustomerList, QStringLiteral("DM2"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    CDS_delta->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 30, SpList,
                              QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    CDS_delta->addLookupField(QStringLiteral("SpProperty1MC"), kv::FieldType::String, 20, Guige1,
                              QStringLiteral("SpProperty1"), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    CDS_delta->addLookupField(QStringLiteral("SpProperty2MC"), kv::FieldType::String, 20, Guige2,
                              QStringLiteral("SpProperty2"), QStringLiteral("GGDM"), QStringLiteral("GGMC"));
    // The lines follow the header through this hook, and the guard keeps an exception of the
    // handler inside it.
    CDS_main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_mainAfterScroll(); }); });

    // While the header is edited (not inserted) its totals follow the lines.
    DBSumList1 = new kv::DBSumList(QStringLiteral("DBSumList1"), this);
    // The order fixes the indexes used by writeTotals: sum(0) is the quantity, sum(1) the amount
    // and sum(2) the standard amount.
    DBSumList1->setFields({QStringLiteral("sl"), QStringLiteral("je"), QStringLiteral("bzje")});
    DBSumList1->setDataSet(CDS_delta);
    const auto writeTotals = [this](kv::DataSet& main) {
        // In the Insert state the header is left alone, because the server procedure writes the
        // header of a new move. Browsing rows are skipped as well, since fields can only be set
        // while the row is being edited.
        if (main.state() != kv::DataSetState::Edit)
            return;
        main.fieldByName(u"SL").setFloat(DBSumList1->sum(0));
        main.fieldByName(u"JE").setFloat(DBSumList1->sum(1));
        main.fieldByName(u"BZJE").setFloat(DBSumList1->sum(2));
    };
    // The same function serves both events: a changed line updates the totals on the screen, and
    // posting writes them once more so that the saved header agrees with its lines.
    CDS_main->setBeforePost(writeTotals);
    kv::connect(DBSumList1, &kv::DBSumList::changed, this, [this, writeTotals] { writeTotals(*CDS_main); });

    buildLayout();

    const struct {
        kv::DataSet* set;
        const char* file;
        const char* log;
    } tables[] = {{SpList, "splist", "SpList内存表加载"},
                  {CustomerList, "CustomerList", "StorageList内存表加载"},
                  {Guige1, "guige1", "guige1内存表加载"},
                  {Guige2, "guige2", "guige2内存表加载"}};
    // These four tables back the lookup fields declared above; until they are loaded, names of
    // parties, products, colours and sizes have nothing to come from.
    for (const auto& t : tables)
        LoadCacheTable(*t.set, QString::fromLatin1(t.file), QString::fromUtf8(t.log));

    TBillPrintKind print;
    print.title = QStringLiteral("移店单");
    print.headerTable = kTable;
    print.linesTable = QStringLiteral("shopMoveListMX");
    print.counterSavedWithHeader = true;
    // The print object works on the form's own sets, so it is made after they exist.
    m_print = std::make_unique<TBillPrint>(print, TBillPrintSets{CDS_main, CDS_delta, Print, SpList, Guige1});
}

TShopMove::~TShopMove()
{
    // The sets and the sum list are children, deleted by the base destructors after this class's
    // part is gone. A changed signal sent at that point would run writeTotals on a half-destroyed
    // form, so the link is cut and the sum list taken off the lines first.
    QObject::disconnect(DBSumList1, nullptr, this, nullptr);
    DBSumList1->setDataSet(nullptr);
}

void TShopMove::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each row gives the member to fill, the object name, the caption and the handler. The object
    // names are the keys of the toolbar table and the rights map in shopMoveKind and must match
    // them.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
        void (TShopMove::*handler)();
    } tools[] = {
        {&btnSave, "btnSave", "保存F2", &TShopMove::btnSaveClick},
        {&btnNew, "btnNew", "新增", &TShopMove::btnNewClick},
        {&btnEdit, "btnEdit", "修改", &TShopMove::btnEditClick},
        {&BtnCancel, "BtnCancel", "取消", &TShopMove::BtnCancelClick},
        {&btnDelete, "btnDelete", "删除", &TShopMove::btnDeleteClick},
        {&confirm, "confirm", "审核", &TShopMove::confirmClick},
        {&Execute, "Execute", "执行", &TShopMove::ExecuteClick},
        {&Stop, "Stop", "终止", &TShopMove::StopClick},
        {&btnLocate, "btnLocate", "检索", &TShopMove::btnLocateClick},
        {&ToolButton3, "ToolButton3", "查找", &TShopMove::ToolButton3Click},
        {&BtnPrint, "BtnPrint", "打印", &TShopMove::BtnPrintClick},
        {&ToolButton1, "ToolButton1", "预览", &TShopMove::ToolButton1Click},
        {&btnrefresh, "btnrefresh", "刷新", &TShopMove::btnrefreshClick},
        {&btnClose, "btnClose", "关闭", nullptr},
    };
    for (const auto& t : tools) {
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
        // btnClose has no handler in the table because close() returns a bool and does not fit the
        // member pointer type; it is connected on its own below the loop.
        if (t.handler)
            kv::connect(*t.button, &QToolButton::clicked, this, t.handler);
    }
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    // The three flags as tick boxes, then the number and the date.
    for (const auto& [field, title] :
         {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"}, std::pair{"Stop", "终止"}})
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("MoveRQ"), QStringLiteral("移店日期"), 90);
    DBGridEh1->setDataSet(CDS_main);
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    HeaderGroups header(this, right, CDS_main);
    const auto group = [&header](const char* title) { return header.group(title); };
    const auto bound = [&header](QFormLayout* form, auto* e, const char* label, const char* field, bool fixed) {
        return header.bound(form, e, label, field, fixed);
    };
    QFormLayout* info = group("单据信息");
    RZ1 = bound(info, new kv::DBEdit(QStringLiteral("RZ1"), this), "单据编号", "DJBH", true);
    // The date is bound as a fixed field; it changes through the edit's button, whose handler
    // checks that no lines exist yet.
    RZ12 = bound(info, new kv::DBButtonEdit(QStringLiteral("RZ12"), this), "移店日期", "MoveRQ", true);
    QFormLayout* parties = group("移店双方");
    RZ2 = bound(parties, new kv::DBButtonEdit(QStringLiteral("RZ2"), this), "移进方", "DM1MC", false);
    RZ3 = bound(parties, new kv::DBButtonEdit(QStringLiteral("RZ3"), this), "移出方", "DM2MC", false);
    // The filter lets eventFilter see the focus changes of the two party edits, which switch
    // between showing the name and editing the code.
    RZ2->installEventFilter(this);
    RZ3->installEventFilter(this);
    kv::connect(RZ2, &kv::ButtonEdit::buttonClicked, this, [this] { RZ2ButtonClick(); });
    kv::connect(RZ3, &kv::ButtonEdit::buttonClicked, this, [this] { RZ3ButtonClick(); });
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    QFormLayout* extra = group("附加信息");
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单日期", "ZDRQ"}, std::tuple{"RZ22", "审核日期", "CheckTime"},
          std::tuple{"RZ23", "终止日期", "StopTime"}, std::tuple{"RZ31", "制单人", "ZDR"},
          std::tuple{"RZ32", "审核人", "Checker"}, std::tuple{"RZ33", "终止人", "Stoper"}})
        bound(extra, new kv::DBEdit(QString::fromLatin1(name), this), label, field, true);

    auto* lineTools = new QHBoxLayout;
    right->addLayout(lineTools);
    btnexpand = new QToolButton(this);
    btnexpand->setObjectName(QStringLiteral("btnexpand"));
    btnexpand->setText(QStringLiteral("导入移出方库存"));
    lineTools->addWidget(btnexpand);
    kv::connect(btnexpand, &QToolButton::clicked, this, [this] { btnexpandClick(); });
    RzMenuButton1 = new QToolButton(this);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    for (const auto& [action, name, caption] :
         {std::tuple{&N1, "N1", "标准格式"}, std::tuple{&N3, "N3", "打印设置"}, std::tuple{&N4, "N4", "标准打印"}}) {
        *action = menu->addAction(QString::fromUtf8(caption));
        (*action)->setObjectName(QString::fromLatin1(name));
    }
    RzMenuButton1->setMenu(menu);
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });
    lineTools->addWidget(RzMenuButton1);
    lineTools->addStretch();

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("RzPageControl1"));
    right->addWidget(pages, 1);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), pages);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    const struct {
        const char* field;
        const char* title;
        const char* footer;
    } lineColumns[] = {{"SPXH", "序号", nullptr},
                       {"ProductID", "商品代码", nullptr},
                       {"ProductName", "商品名称", nullptr},
                       {"SpProperty1", "颜色代码", nullptr},
                       {"SpProperty1MC", "颜色", nullptr},
                       {"SpProperty2", "尺码代码", nullptr},
                       {"SpProperty2MC", "尺码", nullptr},
                       {"SL", "数量", "0"},
                       {"DJ", "单价", nullptr},
                       {"ZK", "折扣", nullptr},
                       {"JE", "金额", "0.00"},
                       {"BZJ", "标准价", nullptr},
                       {"BZJE", "标准金额", "0.00"}};
    for (const auto& c : lineColumns) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(c.field);
        column.title = QString::fromUtf8(c.title);
        // The quantity is the one column the operator may change; the product, prices and amounts
        // come from the generated lines.
        column.readOnly = qstrcmp(c.field, "SL") != 0;
        if (c.footer)
            column.footers = {kv::GridFooter{kv::FooterKind::Sum, {}, QString::fromLatin1(c.footer), {}}};
        cxGrid1DBTableView1->addColumn(column);
    }
    cxGrid1DBTableView1->setDataSet(CDS_delta);
    pages->addTab(cxGrid1DBTableView1, QStringLiteral("商品信息"));
    auto* state = new QWidget(pages);
    auto* stateForm = new QFormLayout(state);
    for (const auto& [name, label, field] : {std::tuple{"DBEdit1", "数量", "SL"}, std::tuple{"DBEdit2", "金额", "JE"},
                                             std::tuple{"DBEdit3", "标准金额", "BZJE"}}) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), state);
        e->bind(CDS_main, QString::fromLatin1(field));
        // SetEditControlsState reads this property and passes over such widgets. Without it,
        // entering the edit state would open the totals for typing.
        e->setProperty("kvAlwaysReadOnly", true);
        e->setReadOnly(true);
        stateForm->addRow(QString::fromUtf8(label), e);
    }
    // The remark lacks the always-read-only mark, so it opens and locks together with the header's
    // edit state.
    CX4 = new kv::DBEdit(QStringLiteral("CX4"), state);
    CX4->bind(CDS_main, QStringLiteral("Remark"));
    stateForm->addRow(QStringLiteral("备注"), CX4);
    for (const auto& [box, name, caption, field] : {std::tuple{&DBCheckBox1, "DBCheckBox1", "执行", "Executed"},
                                                    std::tuple{&DBCheckBox2, "DBCheckBox2", "终止", "Stop"},
                                                    std::tuple{&DBCheckBox3, "DBCheckBox3", "审核", "Checked"}}) {
        *box = new kv::DBCheckBox(QString::fromLatin1(name), QString::fromUtf8(caption), state);
        (*box)->bind(CDS_main, QString::fromLatin1(field));
        (*box)->setProperty("kvAlwaysReadOnly", true);
        (*box)->setEnabled(false);
        stateForm->addRow(*box);
    }
    pages->addTab(state, QStringLiteral("状态信息"));

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    auto* panel = new QFormLayout(dxDockPanel2->content());
    RzEdit1 = new QLineEdit(dxDockPanel2->content());
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    panel->addRow(QStringLiteral("单据编号"), RzEdit1);
    cxButtonEdit3 = new kv::ButtonEdit(dxDockPanel2->content());
    cxButtonEdit3->setObjectName(QStringLiteral("cxButtonEdit3"));
    panel->addRow(QStringLiteral("日期起"), cxButtonEdit3);
    cxButtonEdit4 = new kv::ButtonEdit(dxDockPanel2->content());
    cxButtonEdit4->setObjectName(QStringLiteral("cxButtonEdit4"));
    panel->addRow(QStringLiteral("日期止"), cxButtonEdit4);
    // The order of the items is a contract with RzBitBtn8Click: index 0 asks for the flag unset, 1
    // for the flag set, and 2, "全部", adds no condition. Index 2 is also the start value and the
    // one RzBitBtn2Click goes back to.
    for (const auto& [box, name, first, second] : {std::tuple{&cxComboBox1, "cxComboBox1", "未审核", "审核"},
                                                   std::tuple{&cxComboBox2, "cxComboBox2", "未执行", "执行"},
                                                   std::tuple{&cxComboBox3, "cxComboBox3", "未打印", "打印"}}) {
        *box = new QComboBox(dxDockPanel2->content());
        (*box)->setObjectName(QString::fromLatin1(name));
        (*box)->addItems({QString::fromUtf8(first), QString::fromUtf8(second), QStringLiteral("全部")});
        (*box)->setCurrentIndex(2);
        panel->addRow(*box);
    }
    RzBitBtn8 = new QToolButton(dxDockPanel2->content());
    RzBitBtn8->setObjectName(QStringLiteral("RzBitBtn8"));
    RzBitBtn8->setText(QStringLiteral("查找"));
    RzBitBtn2 = new QToolButton(dxDockPanel2->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    panel->addRow(RzBitBtn8, RzBitBtn2);
    kv::connect(RzBitBtn8, &QToolButton::clicked, this, [this] { RzBitBtn8Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    dxDockPanel2->setAutoHide(true);
    body->addWidget(dxDockPanel2);
}

// The value is trimmed because it is compared and sent as a key; number() belongs to the current
// row, so handlers keep a copy before they move the cursor.
QString TShopMove::number() const { return CDS_main->fieldByName(u"DJBH").asString().trimmed(); }

QString TShopMove::partyName(const char* field) const { return CDS_main->fieldByName(field).asString().trimmed(); }

bool TShopMove::eventFilter(QObject* watched, QEvent* event)
{
    // A party edit shows the name and edits the code while the operator is in it.
    if ((watched == RZ2 || watched == RZ3) && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Entering RZ3 binds it to DM2, and leaving it binds it to DM2MC. A lookup field is not a
        // place to type a code into, which is why the binding changes with the focus.
        const bool in = event->type() == QEvent::FocusIn;
        auto* edit = static_cast<kv::DBButtonEdit*>(watched);
        const QString code = watched == RZ2 ? QStringLiteral("DM1") : QStringLiteral("DM2");
        edit->bind(CDS_main, in ? code : code + QStringLiteral("MC"));
    }
    // The event is passed on in every case, so the edit still gets its normal focus handling.
    return kv::Form::eventFilter(watched, event);
}

void TShopMove::SetLimit() { kv::ApplyDocumentRights(*this, shopMoveKind()); }

void TShopMove::UpdateToolbarState()
{
    // With a closed header there are no flags to judge the buttons by; the user gets a message and
    // the buttons stay as they were.
    if (!CDS_main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(shopMoveKind().toolbar, *CDS_main, *ToolBar1);
}

void TShopMove::SetEditControlsState()
{
    // Edits follow the header's state alone, so this must be called again after each step that
    // changes it, such as append, edit, cancel or post.
    const bool editing = CDS_main->isEditing();
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
    cxGrid1DBTableView1->setReadOnly(!editing);
    // While a move is being edited the list is disabled, so the row cannot change and load other
    // lines over the unsaved ones.
    DBGridEh1->setEnabled(!editing);
}

void TShopMove::openList(const QString& sql)
{
    // The lines are closed before their header, so the old lines do not stay on the screen while a
    // new list is read.
    CDS_delta->close();
    CDS_main->close();
    OpenServerQuery(sql, QString(), *CDS_main);
}

void TShopMove::doShow()
{
    SetLimit();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        kv::MainWindow* main = kv::mainWindow();
        // BillCount is used as a number of days: with 7, the list starts at the move date seven
        // days before the server's today. Without a main window it is 0 and the list starts today.
        // There is no upper limit, so later dates are included.
        const int days = main ? main->information().fieldByName(u"BillCount").asInteger() : 0;
        const QString start = ShortDateText(GetServerDate().addDays(-days));
        openList(QStringLiteral("select * from ShopMoveList WHERE MoveRQ>='") + start + QStringLiteral("' "));
    } catch (const std::exception&) {
        errorBox(QStringLiteral("远程数据连接错误！"));
    }
    ShowWaitMessage(QString());
    SetEditControlsState();
    UpdateToolbarState();
}

// Lines and header are both passed, because a changed quantity may be pending in the lines while
// the header has nothing to save.
bool TShopMove::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TShopMove::doClose(kv::CloseAction& action)
{
    action = kv::CloseAction::Free;
    // The search window was given this form's data sets by ToolButton3Click, and the form is freed
    // after closing, so the window has to close with it.
    CloseShopMoveSearch();
}

void TShopMove::CDS_mainAfterScroll()
{
    // The ticket is taken before the wait window is shown, because a newer load can begin during
    // that call; overtaken() then tells this older one to stop.
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    ShowWaitMessage(QStringLiteral("等待"));
    // The wait window's pass and the call's let messages through: a move in them loads its own
    // lines, and those stay.
    if (load.overtaken())
        return;
    try {
        CDS_delta->close();
        // With an empty or closed list the lines stay closed. Other handlers therefore test
        // isActive before they ask whether the lines are empty.
        if (CDS_main->isActive() && !CDS_main->isEmpty()) {
            // The rows arrive in a local set first. If a newer load has taken over during the
            // query, they are dropped and CDS_delta keeps the newer move's lines.
            kv::DataSet rows;
            OpenServerQuery(QStringLiteral("select * from ShopMoveListMX where DJBH=") + quotedSql(number()), QString(),
                            rows);
            if (load.overtaken())
                return;
            CDS_delta->open(rows.recordSet());
            // The load is marked with its number only once the lines are really in CDS_delta, so a
            // failed or overtaken load is not recorded as done.
            m_linesLoad.loaded(load, number());
        }
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QString());
    // In Insert or Edit state the handler that started it sets the controls. btnexpandClick calls
    // this method while the header is still inserted, and must not find the form switched to
    // browsing.
    if (CDS_main->state() == kv::DataSetState::Browse) {
        SetEditControlsState();
        UpdateToolbarState();
    }
}

void TShopMove::btnNewClick()
{
    protectedAction(btnNew, [this] {
        // FormMode outlives the data set's state: it tells save and cancel that the move began as
        // a new one, even when the row is no longer in the Insert state.
        FormMode = QStringLiteral("add");
        Generated = false;
        // The lines of the previously shown move are closed, so they cannot be taken for lines of
        // the new one.
        CDS_delta->close();
        CDS_main->append();
        // The number is kept in a member as well as in the row, because saving cancels the
        // inserted row and then needs the number to find the server's copy.
        NewNumber = CallGetOutNumber(QStringLiteral("YD"));
        CDS_main->fieldByName(u"DJBH").setString(NewNumber);
        // The date comes from the server and not from the workstation, with the time at midnight,
        // so comparisons by day come out right.
        const QDateTime today(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"MoveRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        CDS_main->fieldByName(u"ZDR").setString(operatorName());
        UpdateToolbarState();
        SetEditControlsState();
    });
}

void TShopMove::RZ2ButtonClick()
{
    // The receiving party can be chosen only on a new move. It may still change after the lines
    // are generated, since they are taken from the giving party's stock; SaveDocument then writes
    // the new DM1 to the server.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and sxdm in ('3','7', '4', '2')");
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM1").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
}

void TShopMove::RZ3ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // The lines are the giving party's stock, so once they exist DM2 must stay as it is. With a
    // different DM2 the move would list goods of another shop.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::showMessage(QStringLiteral("明细表中有数据，操作被取消！"));
        return;
    }
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and sxdm in ('3','7', '4', '2')");
    if (picker.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
}

void TShopMove::RZ12ButtonClick()
{
    // The date was an argument of the generation, so existing lines lock it just as they lock the
    // giving party.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        kv::showMessage(QStringLiteral("明细表中有数据, 操作被迫中止.."));
        return;
    }
    // Unlike the parties, the date may also be changed on an existing move in the Edit state,
    // provided that it has no lines.
    if (!CDS_main->isEditing())
        return;
    TSelectDateCon dialog;
    dialog.SetDate(CDS_main->fieldByName(u"MoveRQ").asString());
    if (dialog.showModal() == kv::mrOk)
        CDS_main->fieldByName(u"MoveRQ").setDateTime(
            QDateTime(QDate::fromString(dialog.GetDate(), Qt::ISODate), QTime(0, 0)));
}

void TShopMove::btnexpandClick()
{
    // Generation belongs to a new move only; an existing one already has its header and lines on
    // the server.
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    // The three values are arguments of the procedure, so they are checked first, and the first
    // empty one ends the call with its message.
    for (const auto& [field, message] :
         {std::pair{"DM1", "请选择移入方"}, std::pair{"DM2", "请选择移出方"}, std::pair{"MoveRQ", "请选择移店日期"}}) {
        if (CDS_main->fieldByName(field).asString().trimmed().isEmpty()) {
            kv::showMessage(QString::fromUtf8(message));
            return;
        }
    }
    // DM2 gives and DM1 receives in this document. The names are taken before the question and
    // used again in the closing message, so both speak of the same parties.
    const QString giving = partyName("DM2MC");
    const QString receiving = partyName("DM1MC");
    if (kv::messageBox(QStringLiteral("您将要生成从【") + giving + QStringLiteral("】到【") + receiving
                           + QStringLiteral("】的移店单，是否接续？"),
                       QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    ShowWaitMessage(QStringLiteral("开始生成。。。"));
    try {
        // The procedure writes the header and lines on the server under the number already drawn,
        // while the local row is still only inserted. From here on, abandoning the move means
        // deleting it on the server as well.
        const bool done = CallUpDateTableSTR(QStringLiteral("exec st_GenerateShopMove ") + quotedSql(number()) + u','
                                                 + quotedSql(partyName("DM1")) + u',' + quotedSql(partyName("DM2"))
                                                 + u',' + quotedSql(dateText(CDS_main->fieldByName(u"MoveRQ"))) + u','
                                                 + quotedSql(operatorName()) + QStringLiteral(",'0'"),
                                             QStringLiteral("0"));
        if (done) {
            // The flag is set before the lines are read back: the move exists on the server even
            // if the reading fails, and saving must then be possible.
            Generated = true;
            CDS_mainAfterScroll();
            ShowWaitMessage(QString());
            kv::showMessage(QStringLiteral("成功生成从【") + giving + QStringLiteral("】到【") + receiving
                            + QStringLiteral("】的移店单.."));
        } else {
            ShowWaitMessage(QString());
            kv::showMessage(QStringLiteral("生成从【") + giving + QStringLiteral("】到【") + receiving
                            + QStringLiteral("】的移店单失败.."));
        }
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
    }
}

void TShopMove::btnSaveClick()
{
    // The button is disabled against a second click; the early returns of SaveDocument switch it
    // on again themselves, and protectedAction does so after a failure.
    btnSave->setEnabled(false);
    SaveDocument();
}

void TShopMove::SaveDocument()
{
    if (FormMode == u"add") {
        if (CDS_main->state() == kv::DataSetState::Insert && !Generated) {
            // Nothing of it is on the server yet: a reload would lose the move and its number.
            errorBox(QStringLiteral("移店单尚未生成明细，请先导入移出方库存后再保存！"));
            btnSave->setEnabled(true);
            return;
        }
        protectedAction(btnSave, [this] {
            const QString moved = NewNumber;
            // On a new move only the remark, the receiving party and the line quantities can
            // differ from what the procedure stored, so only these are sent: remark and DM1 by an
            // update, the lines through their data set.
            if (CDS_main->state() == kv::DataSetState::Insert) {
                // What was typed after the generation goes to the generated header.
                if (!CallUpDateTableSTR(QStringLiteral("Update ShopMoveList Set Remark=")
                                            + quotedSql(CDS_main->fieldByName(u"Remark").asString())
                                            + QStringLiteral(", DM1=") + quotedSql(partyName("DM1"))
                                            + QStringLiteral(" Where DJBH=") + quotedSql(moved),
                                        QStringLiteral("0"))) {
                    errorBox(QStringLiteral("单据数据保存失败！"));
                    throw kv::EAbort();
                }
                // Without pending changes the lines are already what the server generated, and
                // nothing is sent for them.
                if (CDS_delta->isActive() && CDS_delta->pendingChanges()) {
                    if (!SaveADODataSet(*CDS_delta)) {
                        errorBox(QStringLiteral("明细表保存失败！"));
                        throw kv::EAbort();
                    }
                }
                // The inserted row was never meant to be saved; the server has its own header for
                // this number. Cancelling it before the list is opened again avoids a second row
                // with the same number.
                CDS_main->cancel();
            }
            // The whole list is read without the date limit of doShow, so the saved move is in it
            // whatever its move date, and locate can put the cursor on it.
            openList(QStringLiteral("select * from shopMoveList"));
            CDS_main->locate(QStringLiteral("DJBH"), moved);
            // The flag is cleared only after the save went through. After a throw it stays set
            // together with NewNumber, so the operator can press save again.
            Generated = false;
            UpdateToolbarState();
            SetEditControlsState();
        });
        return;
    }
    // This part is for an existing move. Both parties are needed before anything is sent, and the
    // button has to be given back by hand because protectedAction has not started yet.
    for (const auto& [field, message] : {std::pair{"DM1", "请选择移进方"}, std::pair{"DM2", "请选择移出方！"}}) {
        if (CDS_main->fieldByName(field).asString().trimmed().isEmpty()) {
            errorBox(QString::fromUtf8(message));
            btnSave->setEnabled(true);
            return;
        }
    }
    protectedAction(btnSave, [this] {
        kv::SaveSteps steps;
        steps.reloadTable = QStringLiteral("ShopMoveListMX");
        steps.number = number();
        // The header goes first and the lines after it; the steps name the table and the number
        // from which the lines are read again.
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
        UpdateToolbarState();
        SetEditControlsState();
    });
}

void TShopMove::btnEditClick()
{
    FormMode = QStringLiteral("edit");
    btnEdit->setEnabled(false);
    // The row on the screen may be older than the server's, so the flags are asked for again
    // before the edit state is entered.
    if (refusedByState(number(), {kExecuted, kStopped}))
        return;
    protectedAction(btnEdit, [this] {
        CDS_main->edit();
        UpdateToolbarState();
        SetEditControlsState();
    });
}

void TShopMove::BtnCancelClick()
{
    // The question comes before the branch because both ways need the answer; on No the data stays
    // as it is and only the controls are set again.
    const bool yes = kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                                    kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                     == kv::mrYes;
    if (FormMode != u"add") {
        protectedAction(BtnCancel, [this, yes] {
            if (!yes)
                return;
            if (CDS_main->state() == kv::DataSetState::Insert)
                CallGetInNumber(QStringLiteral("YD"), number());
            // cancel() ends the edit of the current row, and cancelChanges() then takes back
            // changes that were already posted locally but not sent.
            CDS_main->cancel();
            CDS_main->cancelChanges();
            if (CDS_delta->isActive())
                CDS_delta->cancelChanges();
        });
    } else if (yes) {
        // A new move may have been generated already, so it is deleted on the server first. If
        // nothing was generated, the statements match no rows and do no harm.
        const QString moved = number();
        if (CallUpDateTableSTR(deleteStatements(moved), QStringLiteral("0"))) {
            // The number is handed back only after the delete succeeded; otherwise the number
            // could be given out again while the old move still exists.
            CallGetInNumber(QStringLiteral("YD"), moved);
            // An inserted row that was not posted is dropped by cancel; one that was posted has to
            // be deleted from the local set.
            if (CDS_main->state() == kv::DataSetState::Insert)
                CDS_main->cancel();
            else
                CDS_main->deleteRecord();
            // The server has already lost the move, so the local removal is accepted and does not
            // remain as a pending change to be sent.
            CDS_main->acceptChanges();
            CDS_delta->close();
            Generated = false;
        }
    }
    UpdateToolbarState();
    SetEditControlsState();
}

void TShopMove::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    // The number is copied now because deleteRecord moves the cursor, after which number() would
    // name a different move.
    const QString moved = number();
    if (refusedByState(moved, {kChecked, kStopped, kExecuted}))
        return;
    if (kv::messageBox(QStringLiteral("当前单据将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes) {
        // The button was switched off at the start, so a No has to set the toolbar again to bring
        // it back.
        UpdateToolbarState();
        return;
    }
    protectedAction(btnDelete, [this, moved] {
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        if (!CallUpDateTableSTR(deleteStatements(moved), QStringLiteral("0"))) {
            errorBox(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
            throw kv::EAbort();
        }
        // The server rows are gone at this point, so the lines are closed and the number handed
        // back before the local row is removed.
        if (!CDS_main->isEmpty()) {
            CDS_delta->close();
            CallGetInNumber(QStringLiteral("YD"), moved);
        }
        CDS_main->deleteRecord();
        CDS_main->acceptChanges();
        ShowWaitMessage(QString());
        UpdateToolbarState();
        SetEditControlsState();
    });
}

void TShopMove::confirmClick()
{
    confirm->setEnabled(false);
    const QString moved = number();
    // A move already checked by another operator is caught here even if this list still shows it
    // as open.
    if (refusedByState(moved, {kChecked, kStopped, kExecuted}))
        return;
    // The three names are the flag, person and date columns that markState writes, both on the
    // server and in the row.
    markState(confirm, QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), moved,
              {"Checked", "Checker", "CheckTime"}, QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
}

void TShopMove::ExecuteClick()
{
    Execute->setEnabled(false);
    const QString moved = number();
    // The list may be stale: the server's state decides, so a move is never booked twice.
    if (refusedByState(moved, {kExecuted, kStopped})) {
        UpdateToolbarState();
        return;
    }
    const QDateTime moveDate = CDS_main->fieldByName(u"MoveRQ").asDateTime();
    // The period is judged for the giving party DM2 on the move date: 1 means the month is closed,
    // 2 that the date lies within a profit-and-loss sheet. Other results let the execution go on.
    switch (CheckBillDateClosed(partyName("DM2"), moveDate)) {
    case 1:
        errorBox(QStringLiteral("单据日期在月结日期之内,操作终止！！"));
        // These returns come before the scope guard below exists, so the button is given back by
        // hand.
        Execute->setEnabled(true);
        return;
    case 2:
        errorBox(QStringLiteral("单据日期在盈亏日期之内,操作终止！！"));
        Execute->setEnabled(true);
        return;
    default: break;
    }
    ShowWaitMessage(QStringLiteral("移店操作开始..."));
    // From here every way out, including a throw, sets the toolbar and edits from the row and
    // closes the wait window. The early return after a failed call relies on this to get the
    // button back.
    const auto done = qScopeGuard([this] {
        UpdateToolbarState();
        SetEditControlsState();
        ShowWaitMessage(QString());
    });
    const QString day = ShortDateText(moveDate.date());
    if (!CallUpDateTableSTR(QStringLiteral("exec st_CKGL_ShopMoveExecuted ") + quotedSql(moved) + u','
                                + quotedSql(partyName("DM1")) + u',' + quotedSql(partyName("DM2")) + u','
                                + quotedSql(operatorName()) + u',' + quotedSql(day),
                            QStringLiteral("0"))) {
        ShowWaitMessage(QString());
        errorBox(QStringLiteral("移店执行失败（st_CKGL_ShopMoveExecuted），操作取消！"));
        return;
    }
    // The row shows what the server stored: executed on the move date.
    CDS_main->edit();
    // The server has already booked the move; these values only bring the row into line. The
    // execute date is the move date and not today, the same day that was passed to the procedure.
    CDS_main->fieldByName(u"Executed").setString(QStringLiteral("1"));
    CDS_main->fieldByName(u"Executer").setString(operatorName());
    CDS_main->fieldByName(u"ExecuteTime").setDateTime(QDateTime(moveDate.date(), QTime(0, 0)));
    CDS_main->post();
    // The row is accepted by its bookmark, so the copied values do not count as unsaved edits that
    // closeQuery would ask about or a later save would send.
    CDS_main->acceptChanges({CDS_main->bookmark()});
    ShowWaitMessage(QString());
    kv::showMessage(QStringLiteral("恭喜，成功执行从【") + partyName("DM2MC") + QStringLiteral("】到【")
                    + partyName("DM1MC") + QStringLiteral("】的移店操作！"));
}

void TShopMove::StopClick()
{
    Stop->setEnabled(false);
    const QString moved = number();
    // A checked move may still be stopped, so the check is not among the refusing states; an
    // executed one may not.
    if (refusedByState(moved, {kStopped, kExecuted}))
        return;
    markState(Stop, QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"), moved, {"Stop", "Stoper", "StopTime"},
              QStringLiteral("可能由于系统繁忙，审核失败，请重新终止"));
}

void TShopMove::markState(QToolButton* button, const QString& question, const QString& moved, const StateColumns& state,
                          const QString& refusal)
{
    const bool yes =
        kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation) == kv::mrYes;
    // The toolbar is set again on No as well, because the caller has already switched the button
    // off.
    protectedAction(button, [&] {
        if (yes) {
            // The date is the server's day as "yyyy-mm-dd".
            if (!CallUpDateTableSTR(QStringLiteral("Update ShopMoveList Set %1='1', %2=")
                                            .arg(QLatin1String(state.flag), QLatin1String(state.person))
                                        + quotedSql(operatorName())
                                        + QStringLiteral(",%1=CONVERT(VARCHAR(10),GETDATE(),120)  Where DJBH=")
                                              .arg(QLatin1String(state.date))
                                        + quotedSql(moved),
                                    QStringLiteral("0"))) {
                errorBox(refusal);
                throw kv::EAbort();
            }
            // The row is changed only after the server accepted the update. Posting in the Edit
            // state also runs the totals hook, so the three totals take the sums of the loaded
            // lines.
            CDS_main->edit();
            CDS_main->fieldByName(state.flag).setString(QStringLiteral("1"));
            CDS_main->fieldByName(state.person).setString(operatorName());
            CDS_main->fieldByName(state.date).setDateTime(QDateTime(GetServerDate(), QTime(0, 0)));
            CDS_main->post();
            // Only this row is accepted, since its new values are already on the server; other
            // rows keep their pending state.
            CDS_main->acceptChanges({CDS_main->bookmark()});
        }
        UpdateToolbarState();
        SetEditControlsState();
    });
}

void TShopMove::btnrefreshClick()
{
    btnrefresh->setEnabled(false);
    // The close button is off during the reload because the wait window lets messages through, and
    // a click on it could close the form in the middle of doShow.
    btnClose->setEnabled(false);
    // The number is remembered because reopening the list puts the cursor elsewhere. If the move
    // is older than the period doShow reads, it is no longer in the list and the cursor stays
    // where the reload left it.
    const QString remembered = CDS_main->isActive() && !CDS_main->isEmpty() ? number() : QString();
    kv::guard([this] { doShow(); });
    if (CDS_main->isActive() && !CDS_main->isEmpty() && !remembered.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), remembered, kv::LocateOption::PartialKey);
    btnrefresh->setEnabled(true);
    btnClose->setEnabled(true);
}

void TShopMove::btnLocateClick()
{
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->show();
    kv::MainWindow* main = kv::mainWindow();
    // The panel starts with the same period that doShow uses, so a search without changes covers
    // the moves of the last BillCount days up to today.
    const int days = main ? main->information().fieldByName(u"BillCount").asInteger() : 0;
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(ShortDateText(today.addDays(-days)));
    cxButtonEdit4->setText(ShortDateText(today));
}

void TShopMove::RzBitBtn8Click()
{
    QString condition;
    // Each filled field adds one condition that starts with " and", so the parts can be joined in
    // any number behind the WHERE clause; blank fields add nothing.
    if (!RzEdit1->text().trimmed().isEmpty())
        condition += QStringLiteral(" and djbh=") + quotedSql(RzEdit1->text().trimmed()) + u' ';
    if (!cxButtonEdit3->text().trimmed().isEmpty())
        condition += QStringLiteral(" and moveRQ>=") + quotedSql(cxButtonEdit3->text().trimmed()) + u' ';
    // Move dates are stored at midnight by btnNewClick and RZ12ButtonClick, so the end day itself
    // is still included by <=.
    if (!cxButtonEdit4->text().trimmed().isEmpty())
        condition += QStringLiteral(" and moveRQ<=") + quotedSql(cxButtonEdit4->text().trimmed()) + u' ';
    // A flag that was never written is null and counts as unset through IsNull; index 2 matches
    // neither branch and leaves the flag out.
    if (cxComboBox1->currentIndex() == 0)
        condition += QStringLiteral(" and IsNull(Checked,'0')='0'");
    else if (cxComboBox1->currentIndex() == 1)
        condition += QStringLiteral(" and Checked = '1'");
    if (cxComboBox2->currentIndex() == 0)
        condition += QStringLiteral(" and IsNull(executed,'0')='0'");
    else if (cxComboBox2->currentIndex() == 1)
        condition += QStringLiteral(" and executed = '1'");
    if (cxComboBox3->currentIndex() == 0) {
        // The field spare8 is compared as the number of prints, with null meaning the same as 0.
        condition += QStringLiteral(" and (spare8=0 or spare8 is null)");
    } else if (cxComboBox3->currentIndex() == 1) {
        bool ok = false;
        // The operator enters the least number of prints: 3 gives spare8>='3'. Leaving the dialog
        // with Cancel drops this condition, and the search still runs with the others.
        const int count = QInputDialog::getInt(this, QStringLiteral("查询"), QStringLiteral("请输入要查询的打印次数"),
                                               1, 0, 9999, 1, &ok);
        if (ok)
            condition += QStringLiteral(" and spare8>='%1'").arg(count);
    }
    const QString user = quotedSql(operatorCode());
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        // An operator with rows in UserListMX sees the moves whose giving party DM2 is among them;
        // an operator without such rows sees the moves of all parties. The brackets keep this OR
        // apart from the conditions joined behind it.
        openList(QStringLiteral(" select * from shopMoveList WHERE (EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =")
                 + user + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =")
                 + user + QStringLiteral(" ))") + condition + QStringLiteral(" order by moveRQ DESC,DJBH DESC"));
    } catch (...) {
        // The wait window is closed before the exception goes on to the caller, otherwise it would
        // stay over the error message.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

void TShopMove::RzBitBtn2Click()
{
    RzEdit1->clear();
    cxButtonEdit3->clear();
    cxButtonEdit4->clear();
    // The boxes go back to "全部". The list itself is not read again, so the last search result
    // stays on the screen.
    for (QComboBox* box : {cxComboBox1, cxComboBox2, cxComboBox3})
        box->setCurrentIndex(2);
    dxDockPanel2->setAutoHide(true);
}

// The search window works directly on the form's sets; doClose takes care that it does not outlive
// them.
void TShopMove::ToolButton3Click() { OpenShopMoveSearch(CDS_main, CDS_delta); }

void TShopMove::BtnPrintClick()
{
    try {
        m_print->printAndCount();
    } catch (const std::exception&) {
        // a refused counter said "打印出错！"
    }
}

void TShopMove::ToolButton1Click()
{
    kv::guard([this] { m_print->preview(); });
}

void TShopMove::N3Click()
{
    kv::guard([this] { m_print->design(); });
}

void TShopMove::N4Click()
{
    // The layout the form holds now: the template is not read again, the print not counted.
    kv::guard([this] {
        // The data for the print has to be opened before the report runs, because the report
        // prints what is in it.
        m_print->openPrintData(false);
        m_print->report().print();
    });
}

void TShopMove::N1Click()
{
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls *.XLS)"));
    // An empty path means that the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    const auto text = [this](const char* label, const char* field) {
        return QString::fromUtf8(label) + CDS_main->fieldByName(field).displayText();
    };
    cds_ExportToExcel->close();
    // The export runs through its own cursor over the same lines, so the grid's current line does
    // not move while the rows are written.
    cds_ExportToExcel->cloneCursor(*CDS_delta);
    // The title lines name the giving party before the receiving one. The column list sets the
    // order in the sheet and matches the order of the line grid.
    ExportBillLinesToXls(*cds_ExportToExcel, path, QStringLiteral("移店单"),
                         {QStringLiteral("移店单"), text("单据编号:", "DJBH"), text("单据日期：", "MoveRQ"),
                          text("移出方：", "DM2MC"), text("移入方：", "DM1MC")},
                         {QStringLiteral("SPXH"), QStringLiteral("ProductID"), QStringLiteral("ProductName"),
                          QStringLiteral("Spproperty1"), QStringLiteral("Spproperty1MC"), QStringLiteral("SpProperty2"),
                          QStringLiteral("Spproperty2MC"), QStringLiteral("SL"), QStringLiteral("DJ"),
                          QStringLiteral("ZK"), QStringLiteral("JE"), QStringLiteral("BZJ"), QStringLiteral("BZJE")},
                         {text("制单人:", "ZDR"), text("制单日期:", "ZDRQ"), text("执行人:", "Executer"),
                          text("执行日期:", "ExecuteTime")});
}

KV_REGISTER_CLASS(TShopMove)

} // namespace warehouse
