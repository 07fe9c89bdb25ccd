/*
 * Runs the common part of a coupon document form, fitted to one kind of document by the
 * TCouponKind it is built from. Headers sit in CDS_main and the lines of the current header in
 * CDS_delta; each scroll of the header reads its lines again, and refreshState then sets the
 * toolbar and edits to match. State steps, saves and deletes go to the server first, and the local
 * rows follow only once that succeeds. Methods that fill m_relocate must do so before loadList,
 * which uses it once to find the row again.
 */
#include "CouponsBaseUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/document/ChangedElsewhere.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/report/Report.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/speech/SpeechVoice.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ProgressBar.h"
#include "kv/widgets/ToolBar.h"

// Builds a step's texts from its action word: "审核" gives the refusal "该单据已审核，操作取消！" and, when
// failure is empty, the failure text "审核失败！". The action and the statement are read as UTF-8, the
// button and field names as Latin-1, so those must stay plain. The statement is a template with
// three places that sendState fills in the order person, date, document number.
TCouponStateStep CouponStateStep(const char* button, const char* action, const char* flag, const char* person,
                                 const char* date, const char* statement, const QString& failure)
{
    TCouponStateStep s;
    s.button = QString::fromLatin1(button);
    s.action = QString::fromUtf8(action);
    s.refusal = QStringLiteral("该单据已") + s.action + QStringLiteral("，操作取消！");
    s.flag = QString::fromLatin1(flag);
    s.person = QString::fromLatin1(person);
    s.date = QString::fromLatin1(date);
    s.statement = QString::fromUtf8(statement);
    s.failure = failure.isEmpty() ? s.action + QStringLiteral("失败！") : failure;
    return s;
}

// Takes the step by value and returns it marked, so it can wrap a CouponStateStep call inside a
// table of steps. The mark makes sendState ask refusedCoupons before the statement, and once more
// if the statement fails.
TCouponStateStep CouponsMovingStep(TCouponStateStep step)
{
    step.movesCoupons = true;
    return step;
}

// The order matters: the data sets come first because buildLayout binds widgets to them, and the
// scroll and line handlers come after the layout because they reach into the grids and buttons it
// creates.
TCoupnsBase::TCoupnsBase(TCouponKind kind) : m_kind(std::move(kind))
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    CDS_delta = new kv::DataSet(QStringLiteral("CDS_delta"), this);
    Print = new kv::DataSet(QStringLiteral("Print"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    // Each pair of name and code adds a display field to the header that looks its code up as
    // CustomerID in CustomerList and shows the CustomerName. The list itself is filled at the end
    // of the constructor.
    for (const auto& [name, code] : m_kind.dealerNames)
        CDS_main->addLookupField(QString::fromLatin1(name), kv::FieldType::String, 30, CustomerList,
                                 QString::fromLatin1(code), QStringLiteral("CustomerID"),
                                 QStringLiteral("CustomerName"));
    // Sums the amount field JE over the lines. It holds a pointer to CDS_delta, which the
    // destructor takes away again.
    DBSumList1 = new kv::DBSumList(QStringLiteral("DBSumList1"), this);
    DBSumList1->setFields({QStringLiteral("JE")});
    DBSumList1->setDataSet(CDS_delta);

    buildLayout();

    CDS_main->setAfterScroll([this](kv::DataSet&) { CDS_mainAfterScroll(); });
    const auto lineChanged = [this](kv::DataSet&) { updateEditState(); };
    // Posting or deleting a line can change whether the document has lines, and updateEditState
    // enables numberingGroup by that.
    CDS_delta->setAfterPost(lineChanged);
    CDS_delta->setAfterDelete(lineChanged);

    // Without a main window the user name and channel code keep their initial values. sendState
    // later writes CurrentUserName as the person of a step.
    if (kv::MainWindow* main = kv::mainWindow()) {
        CurrentUserName = main->UserName;
        CurrentChannelCode = main->ChannelCode;
    }
    const kv::ScanVoice::Texts texts = kv::ScanVoice::readTexts();
    VoiceErrorText = texts.error;
    VoiceCorrectText = texts.correct;
    // release() gives up the smart pointer's ownership, and the form as Qt parent then deletes the
    // voice.
    SpVoice = kv::createSpeechVoice(this).release();
    SpVoice->setParent(this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表加载"));
}

// The sum list and the lines are both children of the form and are deleted after this body has
// run. Detaching here means the sum list no longer refers to CDS_delta, whichever of the two goes
// first.
TCoupnsBase::~TCoupnsBase() { DBSumList1->setDataSet(nullptr); }

// Builds toolbar, header groups, list grid, line page, line buttons and search panel, in that
// order. The line grid gets no columns here; addLineColumns gives it those of the kind.
void TCoupnsBase::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each entry pairs the member to fill with the button's object name and caption. The object
    // name is more than a label: the state steps below find their button by it, so renaming one
    // here breaks the steps that name it.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},       {&btnNew, "btnNew", "新增"},
        {&btnEdit, "btnEdit", "修改"},         {&BtnCancel, "BtnCancel", "取消"},
        {&btnDelete, "btnDelete", "删除"},     {&confirm, "confirm", "审核"},
        {&ToolButton4, "ToolButton4", "复审"}, {&ToolButton2, "ToolButton2", "发出"},
        {&Execute, "Execute", "执行"},         {&Stop, "Stop", "终止"},
        {&btnLocate, "btnLocate", "检索"},     {&ToolButton3, "ToolButton3", "查找"},
        {&BtnPrint, "BtnPrint", "打印"},       {&ToolButton1, "ToolButton1", "预览"},
        {&btnrefresh, "btnrefresh", "刷新"},   {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    kv::connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { btnLocateClick(); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(); });
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { btnrefreshClick(); });
    kv::connect(BtnCancel, &QToolButton::clicked, this, [this] { btnCancelClick(); });
    kv::connect(btnDelete, &QToolButton::clicked, this, [this] { btnDeleteClick(); });
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { BtnPrintClick(); });
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    // A step's button must be one of the toolbar buttons above, as the name found here is
    // connected without a check. The handler keeps only the name and looks the step up on each
    // click, and it runs the step only when it could take m_busy, so a second click during a
    // running step does nothing.
    for (const TCouponStateStep& s : m_kind.states) {
        auto* button = findChild<QToolButton*>(s.button);
        kv::connect(button, &QToolButton::clicked, this, [this, name = s.button] {
            const CouponBusy busy(m_busy);
            if (busy.taken())
                changeState(step(name));
        });
    }

    // The header: 单据信息, 供需方 and 附加信息 side by side.
    auto* header = new QHBoxLayout;
    headerLayout = header;
    layout->addLayout(header);
    // Makes one titled group with a form layout inside. The equal stretch of 1 shares the header's
    // width evenly among the three groups.
    const auto group = [&](QGroupBox** box, const char* name, const char* caption) {
        *box = new QGroupBox(QString::fromUtf8(caption), this);
        (*box)->setObjectName(QString::fromLatin1(name));
        header->addWidget(*box, 1);
        return new QFormLayout(*box);
    };
    infoLayout = group(&RzGroupBox3, "RzGroupBox3", "单据信息");
    partyLayout = group(&RzGroupBox2, "RzGroupBox2", "供需方");
    QFormLayout* extra = group(&RzGroupBox1, "RzGroupBox1", "附加信息");
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), this);
    RZ1->bind(CDS_main, m_kind.numberKey);
    // updateEditState makes bound edits writable while the header is edited; this property exempts
    // the document number from that.
    RZ1->setProperty("kvAlwaysReadOnly", true);
    infoLayout->addRow(QStringLiteral("单据编号"), RZ1);
    Rz2 = new kv::DBButtonEdit(QStringLiteral("Rz2"), this);
    Rz2->bind(CDS_main, QStringLiteral("DJRQ"));
    // The date text can't be typed even while editing. It changes only through the button, by way
    // of Rz2ButtonClick.
    Rz2->setProperty("kvAlwaysReadOnly", true);
    infoLayout->addRow(QStringLiteral("单据日期"), Rz2);
    kv::connect(Rz2, &kv::ButtonEdit::buttonClicked, this, [this] { Rz2ButtonClick(); });
    // The extra fields are for display only: the property keeps updateEditState from unlocking
    // them, and they are disabled as well, so they take no focus.
    for (const auto& [name, field, label] : m_kind.extraFields) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), this);
        e->bind(CDS_main, QString::fromLatin1(field));
        e->setProperty("kvAlwaysReadOnly", true);
        e->setReadOnly(true);
        e->setEnabled(false);
        extra->addRow(QString::fromUtf8(label), e);
    }

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setProperty("kvListGrid", true);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setTitleButtons(true);
    DBGridEh1->setDataSet(CDS_main);
    for (const TCouponColumn& c : m_kind.listColumns) {
        const int index = DBGridEh1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 70);
        if (c.checkBox)
            DBGridEh1->setColumnCheckBox(index);
    }
    // A click on a column title moves no row by itself that the scroll handler would be sure to
    // report, so the lines are read again for the header current at that moment.
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, [this](int, const QString&) { CDS_mainAfterScroll(); });
    body->addWidget(DBGridEh1, 1);

    auto* right = new QVBoxLayout;
    // Stretch 3 against the list's 1 gives the lines about three quarters of the width the two
    // share.
    body->addLayout(right, 3);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    TabSheet1 = new QWidget(RzPageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    RzPageControl1->addTab(TabSheet1, m_kind.lineCaption);
    right->addWidget(RzPageControl1, 1);
    auto* lines = new QVBoxLayout(TabSheet1);
    cxGrid1DBTableView1 = new kv::DataGrid(QStringLiteral("cxGrid1DBTableView1"), TabSheet1);
    cxGrid1DBTableView1->setProperty("kvLineGrid", true);
    cxGrid1DBTableView1->setReadOnly(true);
    cxGrid1DBTableView1->setRowSelect(true);
    cxGrid1DBTableView1->setRowIndicator(true, 30);
    cxGrid1DBTableView1->setFooterRowCount(1);
    cxGrid1DBTableView1->setTitleButtons(true);
    cxGrid1DBTableView1->setDataSet(CDS_delta);
    lines->addWidget(cxGrid1DBTableView1, 1);
    Panel16 = new QWidget(TabSheet1);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    // Left empty here: a place under the line grid for entry fields, without margins so that it
    // takes no room of its own.
    entryLayout = new QVBoxLayout(Panel16);
    entryLayout->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(Panel16);

    auto* panel8 = new QWidget(this);
    panel8->setObjectName(QStringLiteral("Panel8"));
    lineButtons = new QHBoxLayout(panel8);
    lineButtons->setContentsMargins(0, 0, 0, 0);
    // The stretch is the first item and pushes what follows to the right. The positions given to
    // addLineButton count it too.
    lineButtons->addStretch();
    RzMenuButton1 = new QToolButton(panel8);
    RzMenuButton1->setObjectName(QStringLiteral("RzMenuButton1"));
    RzMenuButton1->setText(QStringLiteral("单据导出"));
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(RzMenuButton1);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        QAction** action;
        const char* name;
        const char* caption;
    } items[] = {{&N1, "N1", "标准格式"}, {&N2, "N2", "扩展格式"}, {&N3, "N3", "打印设置"}, {&N4, "N4", "标准打印"}};
    for (const auto& i : items) {
        *i.action = menu->addAction(QString::fromUtf8(i.caption));
        (*i.action)->setObjectName(QString::fromLatin1(i.name));
    }
    RzMenuButton1->setMenu(menu);
    lineButtons->addWidget(RzMenuButton1);
    right->addWidget(panel8);
    kv::connect(N1, &QAction::triggered, this, [this] { N1Click(); });
    kv::connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    kv::connect(N4, &QAction::triggered, this, [this] { N4Click(); });

    // Must come before the next line, since it creates the dock panel that is added to the body.
    // The panel then stays hidden until btnLocateClick shows it.
    buildSearchPanel();
    body->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();
}

void TCoupnsBase::buildSearchPanel()
{
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("检索面板"), this);
    dxDockPanel2->setDockSide(Qt::BottomDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    QWidget* content = dxDockPanel2->content();
    searchLayout = new QFormLayout(content);
    RzEdit1 = new QLineEdit(content);
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    searchLayout->addRow(QStringLiteral("单据编号"), RzEdit1);
    const auto edit = [&](const char* name, const char* label) {
        auto* e = new kv::ButtonEdit(content);
        e->setObjectName(QString::fromLatin1(name));
        searchLayout->addRow(QString::fromUtf8(label), e);
        return e;
    };
    cxButtonEdit3 = edit("cxButtonEdit3", "日  期  起");
    cxButtonEdit4 = edit("cxButtonEdit4", "日  期  止");
    // The entries come as one text split at the commas, and each box starts on "全部".
    // comboCondition goes by the position of an entry, so changing their order changes what a
    // search means.
    const auto combo = [&](const char* name, const char* label, const char* items) {
        auto* c = new QComboBox(content);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(QString::fromUtf8(items).split(u','));
        c->setCurrentText(QStringLiteral("全部"));
        searchLayout->addRow(QString::fromUtf8(label), c);
        return c;
    };
    cxComboBox1 = combo("cxComboBox1", "审核", "未审核,审核,全部");
    cxComboBox2 = combo("cxComboBox2", "执行", "全部执行,部分执行,未执行,全部");
    cxComboBox3 = combo("cxComboBox3", "打印", "未打印,打印,全部");
    cxButtonEdit5 = edit("cxButtonEdit5", "厂商代码");
    cxButtonEdit6 = edit("cxButtonEdit6", "仓库代码");
    cxButtonEdit7 = edit("cxButtonEdit7", "商品代码");
    btnSearch = new QToolButton(content);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    btnSearch->setText(QStringLiteral("查找"));
    RzBitBtn2 = new QToolButton(content);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    RzBitBtn2->setText(QStringLiteral("退出"));
    searchLayout->addRow(btnSearch, RzBitBtn2);
    kv::connect(btnSearch, &QToolButton::clicked, this, [this] { btnSearchClick(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
    kv::connect(cxButtonEdit3, &kv::ButtonEdit::buttonClicked, this, [this] { pickSearchDate(cxButtonEdit3); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { pickSearchDate(cxButtonEdit4); });
    // Return in the number or in either date presses the search button, so it takes the same path
    // as a click.
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{RzEdit1, cxButtonEdit3, cxButtonEdit4})
        kv::connect(e, &QLineEdit::returnPressed, btnSearch, &QToolButton::click);
}

// Changes the caption of a search row for a kind that uses the field for something else. A field
// without a text label in the search layout is left alone.
void TCoupnsBase::relabelSearch(QWidget* field, const char* label)
{
    if (auto* l = qobject_cast<QLabel*>(searchLayout->labelForField(field)))
        l->setText(QString::fromUtf8(label));
}

// Position at counts the items of the row, where the stretch starts at 0. So 0 puts the button at
// the left edge, 1 puts it right of the stretch and before the buttons already there, and a
// negative number puts it last.
QToolButton* TCoupnsBase::addLineButton(const char* name, const char* caption, int at)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    lineButtons->insertWidget(at, button);
    return button;
}

// Replaces the header list with the result of a complete select. If the query fails, the user sees
// the server's text and the method ends before lines or toolbar are touched.
void TCoupnsBase::runSearch(const QString& sql)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(sql, QString(), *CDS_main);
        ShowWaitMessage(QString());
    } catch (const std::exception& e) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    // This stands outside the try: a failure to read the lines has shown its own message and
    // leaves as EAbort, so it isn't reported a second time as a connection error.
    CDS_mainAfterScroll();
    // Needed although the call before may refresh too, since that one does so only for a header in
    // browse state and a load that was not overtaken.
    refreshState();
}

// Must be called from inside a catch block: it throws the current exception again to sort it, and
// with none active the program would end. EAbort passes on to the caller because it stands for a
// stop already explained to the user; anything else becomes the connection message.
void TCoupnsBase::remoteError()
{
    try {
        throw;
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

// Returns the given field of the dealer chosen in the picker, trimmed, or an empty text when the
// picker is cancelled. The condition " and 1=1 " is true for every row and so narrows nothing.
QString TCoupnsBase::pickDealer(const char16_t* field)
{
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and 1=1 ");
    if (picker.showModal() != kv::mrOk)
        return {};
    return picker.Temp->fieldByName(field).asString().trimmed();
}

void TCoupnsBase::addLineColumns()
{
    for (const TCouponColumn& c : m_kind.lineColumns) {
        const int index = cxGrid1DBTableView1->addColumn(QString::fromLatin1(c.field), QString::fromUtf8(c.title), 90);
        // Only the column the kind names as countColumn gets a footer, which shows the number of
        // lines in countFormat.
        if (m_kind.countColumn == QLatin1String(c.field))
            cxGrid1DBTableView1->setFooter(index, kv::FooterKind::Count, m_kind.countFormat);
    }
}

// Empties the free entry fields when the form is shown. Bound edits and check boxes are skipped,
// since clearing them would touch the document's data, and so is the inner edit of a combo box,
// whose text belongs to the box.
void TCoupnsBase::doShow()
{
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (!kv::isDataAwareEdit(e) && qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QCheckBox* b : findChildren<QCheckBox*>())
        if (!kv::isDataAwareEdit(b))
            b->setChecked(false);
}

bool TCoupnsBase::closeQuery() { return ConfirmDiscardEdits({CDS_delta, CDS_main}); }

void TCoupnsBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TCoupnsBase::btnCloseClick() { close(); }

// Writes nothing to the server; that is the work of saveDocument. It only moves the focus to the
// document number, so the edit in use loses it, and does so only when the number can take it.
void TCoupnsBase::btnSaveClick()
{
    if (RZ1->isVisible() && RZ1->isEnabled())
        RZ1->setFocus();
}

// Offers the server's date rather than the workstation's. A cancelled picker gives an empty text,
// which callers take as "leave the date as it is".
QString TCoupnsBase::pickDate()
{
    TSelectDateCon picker;
    picker.SetDate(ShortDateText(GetServerDate()));
    if (picker.showModal() != kv::mrOk)
        return {};
    return picker.GetDate();
}

void TCoupnsBase::btnLocateClick()
{
    dxDockPanel2->setAutoHide(false);
    dxDockPanel2->showPanel();
    // BillCount is a number of days here, as in loadList. With 30 on 31 March the range runs from
    // 1 March to 31 March.
    const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
    const QDate today = GetServerDate();
    cxButtonEdit3->setText(today.addDays(-days).toString(Qt::ISODate));
    cxButtonEdit4->setText(today.toString(Qt::ISODate));
}

// Checks the two dates of the range only; the query itself goes through runSearch.
void TCoupnsBase::btnSearchClick() { CheckDateRangeText(cxButtonEdit3, cxButtonEdit4); }

void TCoupnsBase::pickSearchDate(kv::ButtonEdit* edit)
{
    // Pins the panel before the modal date picker opens, so that it doesn't fold away while the
    // picker has the focus.
    dxDockPanel2->setAutoHide(false);
    const QString date = pickDate();
    if (!date.isEmpty())
        edit->setText(date);
}

// Puts the panel back to a search without conditions, then lets it fold away. The edits inside
// combo boxes are skipped because the boxes are set to "全部" on their own.
void TCoupnsBase::RzBitBtn2Click()
{
    for (QLineEdit* e : dxDockPanel2->findChildren<QLineEdit*>())
        if (qobject_cast<QComboBox*>(e->parent()) == nullptr)
            e->clear();
    for (QComboBox* c : dxDockPanel2->findChildren<QComboBox*>())
        c->setCurrentText(QStringLiteral("全部"));
    dxDockPanel2->setAutoHide(true);
}

void TCoupnsBase::Rz2ButtonClick()
{
    // The button stays usable outside editing, so the check is made here; otherwise a pick would
    // write to a header that isn't open for change.
    if (!CDS_main->isEditing())
        return;
    const QString date = pickDate();
    // The picked text must be year-month-day, as it is parsed as an ISO date. The time is set to
    // midnight.
    if (!date.isEmpty())
        CDS_main->fieldByName(u"DJRQ").setDateTime(QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0)));
}

// Gives an empty text when the list is closed or has no rows, so callers can ask at any time. The
// number is trimmed because it is compared and put into SQL.
QString TCoupnsBase::currentNumber() const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(m_kind.numberKey).asString().trimmed()
                                                        : QString();
}

// Only the exact text "1" counts as set. Null, "0", or no current header at all give false.
bool TCoupnsBase::flag(const char16_t* field) const
{
    return CDS_main->isActive() && !CDS_main->isEmpty() && CDS_main->fieldByName(field).asString() == u"1";
}

void TCoupnsBase::loadList()
{
    // The number to return to must be read before the query replaces the rows. m_relocate wins
    // over the current row and is cleared at once, so it serves one load only.
    const QString before = m_relocate.isEmpty() ? currentNumber() : m_relocate;
    m_relocate.clear();
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        kv::ApplyDocumentRights(*this, m_kind);
        const int days = kv::mainWindow()->information().fieldByName(u"BillCount").asInteger();
        const QString from = ShortDateText(GetServerDate().addDays(-days));
        // Only the start is bounded: with BillCount 30 the list holds the documents dated from 30
        // days ago on, including those dated ahead.
        OpenServerQuery(QStringLiteral("select * from ") + m_kind.headerTable + QStringLiteral(" where ")
                            + QStringLiteral(" djrq >='") + from + QStringLiteral("'") + QStringLiteral(" order by ")
                            + m_kind.listOrder,
                        QString(), *CDS_main);
        // The document may have left the period or been deleted, so not finding it is no error.
        // PartialKey accepts a number that begins with the one sought.
        if (!before.isEmpty() && !CDS_main->isEmpty())
            CDS_main->locate(m_kind.numberKey, before, kv::LocateOption::PartialKey);
        // Reads the lines of the row now current. If that fails the user has already been told,
        // and the EAbort it throws is dropped below without a second message.
        CDS_mainAfterScroll();
    } catch (const kv::EAbort&) {
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("系统数据加载失败！"), kv::MessageKind::Error);
    }
    ShowWaitMessage(QString());
    refreshState();
}

void TCoupnsBase::btnrefreshClick()
{
    m_relocate = currentNumber();
    loadList();
}

// Loads the lines of the current header into CDS_delta. Another scroll can begin while this one
// waits, so each load takes a ticket and gives up as soon as a newer one exists. Without the
// checks, a slow answer for an earlier header could overwrite the lines of the one now selected.
void TCoupnsBase::CDS_mainAfterScroll()
{
    const kv::LineLoad::Ticket load = m_linesLoad.begin();
    ShowWaitMessage(QStringLiteral("等待"));
    if (load.overtaken())
        return;
    const QString number = currentNumber();
    try {
        kv::DataSet rows;
        // Runs without a current header too, with an empty number, so that CDS_delta is opened
        // anew and doesn't keep the lines of the header shown before. The rows go into a set of
        // their own first, which leaves the shown lines untouched if the query fails.
        OpenServerQuery(m_kind.lineQuery.arg(quotedSql(number)), QString(), rows);
        if (load.overtaken())
            return;
        // Keeps the grid from following the set through its closed state. The catch below switches
        // the controls on again only if they are still off, so the two calls stay paired.
        CDS_delta->disableControls();
        CDS_delta->close();
        CDS_delta->open(rows.recordSet());
        CDS_delta->enableControls();
        m_linesLoad.loaded(load, number);
    } catch (...) {
        if (CDS_delta->controlsDisabled())
            CDS_delta->enableControls();
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Confirmation);
        // The message has been shown, so EAbort stops the caller quietly: loadList drops it and
        // remoteError passes it on without a message.
        throw kv::EAbort();
    }
    ShowWaitMessage(QString());
    // While a header is being inserted or edited the toolbar is left as it is; whoever ends the
    // editing refreshes it.
    if (CDS_main->state() == kv::DataSetState::Browse)
        refreshState();
}

void TCoupnsBase::refreshState()
{
    kv::ApplyToolbarTable(m_kind.toolbar, *CDS_main, *ToolBar1);
    updateEditState();
}

// Brings the widgets in line with the header's state. The list is locked while editing, because
// moving to another header would load other lines over the ones being worked on.
void TCoupnsBase::updateEditState()
{
    const bool editing = CDS_main->isEditing();
    DBGridEh1->setEnabled(!editing);
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(!editing);
    // The numbering choice is open only as long as the document has no lines. The group doesn't
    // exist on every form, hence the check for null.
    if (numberingGroup)
        numberingGroup->setEnabled(!CDS_delta->isActive() || CDS_delta->isEmpty());
}

// Returns a reference into m_kind.states, valid as long as the kind's table isn't changed. An
// unknown button name throws instead of returning some default step.
const TCouponStateStep& TCoupnsBase::step(const QString& button) const
{
    for (const TCouponStateStep& s : m_kind.states)
        if (s.button == button)
            return s;
    throw kv::Exception(QStringLiteral("no state step for ") + button);
}

// Asks the user, then asks the server whether the flag is already set, and only then sends the
// step. The guard refreshes the toolbar on every way out, including a "no", a refusal and an
// error.
void TCoupnsBase::changeState(const TCouponStateStep& s, const QString& more)
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (kv::messageBox(QStringLiteral("当前正在进行单据") + s.action + QStringLiteral("操作，请确认是否继续！"),
                       QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        const QString number = currentNumber();
        // Asks the server and not the local row, which may be out of date when another workstation
        // has already taken the step.
        if (CallCheckOperationState(number, s.flag, m_kind.headerTable)) {
            kv::messageDlg(s.refusal, kv::MessageKind::Error);
            return;
        }
        sendState(s, more);
    } catch (...) {
        remoteError();
    }
}

// Sends the step and, if the server took it, repeats its result in the local row. Returns false
// when the step was refused, after telling the user why; errors of the connection go up to
// changeState.
bool TCoupnsBase::sendState(const TCouponStateStep& s, const QString& more)
{
    const QString name = CurrentUserName.trimmed();
    const QDate today = GetServerDate();
    // The three values are put in by one call of arg, so a percent sign inside a name is not taken
    // for a further place. The text of more is appended directly and must bring its own leading
    // space.
    const QString sql =
        s.statement.arg(quotedSql(name), quotedSql(today.toString(Qt::ISODate)), quotedSql(currentNumber())) + more;
    // refusedCoupons shows the coupons that stand in the way, so no other message is needed here.
    if (s.movesCoupons && refusedCoupons(s.action))
        return false;
    // The server checks the coupons again inside the step's transaction.
    if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // A coupon may have changed its state since the first check. If so its number is shown,
        // and only otherwise does the step's general failure text appear.
        if (!s.movesCoupons || !refusedCoupons(s.action))
            refused(s.failure);
        return false;
    }
    // The server already holds these three values; this makes the row on screen agree without
    // reading it again.
    CDS_main->edit();
    CDS_main->fieldByName(s.flag).setString(QStringLiteral("1"));
    CDS_main->fieldByName(s.person).setString(name);
    CDS_main->fieldByName(s.date).setDateTime(QDateTime(today, QTime(0, 0)));
    CDS_main->post();
    // Marks just this row as saved. Otherwise the next save would send the same change to the
    // server again.
    CDS_main->acceptChanges({CDS_main->bookmark()});
    return true;
}

void TCoupnsBase::refused(const QString& text) const
{
    if (m_kind.plainFailures)
        kv::showMessage(text);
    else
        kv::messageDlg(text, kv::MessageKind::Error);
}

// Saves the header first, then each part in the given order. The parts are independent: with parts
// A, B and C and B refused, A and C are saved and read again, B keeps its changes pending, the
// header goes back into editing and the result is false. Only a save in which nothing was refused
// gives true.
bool TCoupnsBase::saveDocument(const std::vector<TCouponSavePart>& parts)
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto wait = qScopeGuard([] { ShowWaitMessage(QString()); });
    // Ends open editing in the header and in each part before anything is sent, so that a row
    // still being typed in is part of the save.
    CDS_main->checkBrowseMode();
    for (const TCouponSavePart& part : parts)
        part.set->checkBrowseMode();
    // A kind without a number key of its own is saved by the field DJBH.
    const QString key = m_kind.numberKey.isEmpty() ? QStringLiteral("DJBH") : m_kind.numberKey;
    const QString number = CDS_main->isEmpty() ? QString() : CDS_main->fieldByName(key).asString().trimmed();
    // A document another workstation changed since it was read is shown as it is now.
    const auto readAgain = [&] {
        for (const TCouponSavePart& part : parts) {
            // The pending changes are dropped before the query, so what the user sees afterwards
            // is the server's state alone.
            part.set->cancelChanges();
            OpenServerQuery(part.reload, QString(), *part.set);
        }
        CDS_main->cancelChanges();
        kv::ReadRowAgain(*CDS_main, number, key);
    };
    // If the header isn't saved, no part is sent. The failure message appears only when the cause
    // wasn't a change made elsewhere, in which case the document has been read again instead.
    if (!SaveADODataSet(*CDS_main)) {
        if (!kv::ReloadWhenChangedElsewhere(*CDS_main, number, key, readAgain))
            kv::messageDlg(QStringLiteral("单据数据保存失败！"), kv::MessageKind::Error);
        return false;
    }
    bool saved = true;
    for (const TCouponSavePart& part : parts) {
        if (SaveADODataSet(*part.set)) {
            // Reading the part back brings in what the server holds for it after the save.
            OpenServerQuery(part.reload, QString(), *part.set);
            continue;
        }
        // By now readAgain has thrown away the pending changes of all parts, so there is nothing
        // left to save and the loop ends.
        if (kv::ReloadWhenChangedElsewhere(*CDS_main, number, key, readAgain))
            return false;
        saved = false;
        // The check for coupons on other documents names them itself when it finds some; the
        // part's own text is used when it finds none.
        if (!couponsOnOtherDocuments(*part.set))
            kv::messageDlg(part.refused, kv::MessageKind::Error);
    }
    // What was refused stays pending on a document still open for the next save.
    if (!saved)
        CDS_main->edit();
    return saved;
}

// Asks the server which coupons of the current document can't go through the step. True means
// there are some and the user has seen their numbers; false comes without a message, so the caller
// may go on or show its own.
bool TCoupnsBase::refusedCoupons(const QString& action) const
{
    kv::DataSet rows;
    OpenServerQuery(QStringLiteral("SELECT CouponsID FROM VW_CouponsRefused WHERE DJBH=") + quotedSql(currentNumber())
                        + QStringLiteral(" ORDER BY CouponsID"),
                    QString(), rows);
    if (rows.isEmpty())
        return false;
    QStringList coupons;
    for (rows.first(); !rows.eof(); rows.next())
        coupons << rows.fieldByName(u"CouponsID").asString().trimmed();
    kv::messageDlg(QStringLiteral("以下券号的状态不能") + action + QStringLiteral("，操作取消：")
                       + coupons.join(QStringLiteral("，")),
                   kv::MessageKind::Error);
    return true;
}

// Explains a refused save by looking for coupons that are already on another open document.
// Returns true once it has named them, and false when the set has no CouponsID field, no coupons,
// or no clash.
bool TCoupnsBase::couponsOnOtherDocuments(kv::DataSet& lines) const
{
    const kv::Field field = lines.findField(u"CouponsID");
    if (!field.isValid())
        return false;
    QStringList quoted;
    for (int row = 0; row < lines.recordCount(); ++row) {
        // Reading by row number leaves the current line where it is. Lines still without a coupon
        // number are passed over.
        const QString coupon = lines.valueAt(row, field.index()).toString().trimmed();
        if (!coupon.isEmpty())
            quoted << quotedSql(coupon);
    }
    // An empty list would give "IN ()", which SQL doesn't accept.
    if (quoted.isEmpty())
        return false;
    kv::DataSet rows;
    OpenServerQuery(QStringLiteral("SELECT DISTINCT CouponsID, DJBH FROM VW_CouponsOnOpen WHERE DJBH<>")
                        + quotedSql(currentNumber()) + QStringLiteral(" AND CouponsID IN (")
                        + quoted.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY CouponsID"),
                    QString(), rows);
    if (rows.isEmpty())
        return false;
    QStringList coupons;
    // Each coupon is shown with the document that holds it, so A100 on document X7 reads
    // "A100(X7)". A coupon on two documents appears twice.
    for (rows.first(); !rows.eof(); rows.next())
        coupons << rows.fieldByName(u"CouponsID").asString().trimmed() + u'('
                       + rows.fieldByName(u"DJBH").asString().trimmed() + u')';
    kv::messageDlg(QStringLiteral("以下券号已在其他未完成的单据中，保存失败：") + coupons.join(QStringLiteral("，")),
                   kv::MessageKind::Error);
    return true;
}

// Calls row once for each chosen record while a progress bar runs. The callback gets no argument
// and reads the current row of chosen, so it must not move that set. The bar is closed by the
// guard even if the callback throws.
void TCoupnsBase::eachChosen(kv::DataSet& chosen, const std::function<void()>& row)
{
    auto* bar = new Tbarform;
    bar->setCaption(QStringLiteral("正在整理数据请稍候 . . . . . ."));
    bar->ProgressBar1->setRange(0, chosen.recordCount());
    bar->show();
    const auto closeBar = qScopeGuard([bar] { bar->close(); });
    for (chosen.first(); !chosen.eof(); chosen.next()) {
        row();
        bar->ProgressBar1->stepBy();
    }
}

// A line counts as blank by its UseState "0", not by an empty coupon number; acceptanceScan sets
// "1" when it fills one. Goes by row number, so the current line stays put, and gives false when
// there are no lines.
bool TCoupnsBase::blankLines() const
{
    const int state = CDS_delta->fieldByName(u"UseState").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        if (CDS_delta->valueAt(row, state).toString() == u"0")
            return true;
    return false;
}

// Puts a scanned coupon on the current line and moves to the next. An unknown coupon warns and
// clears the edit, one already on the lines changes nothing and leaves its text standing, and the
// last blank line filled leads to the question about acceptance.
void TCoupnsBase::acceptanceScan(QLineEdit* edit, const QString& linesTable, QToolButton* accept)
{
    const QString coupon = edit->text().trimmed();
    try {
        kv::DataSet rows;
        // The coupon must belong to a creation list that is rechecked and not stopped, be in state
        // "0" and not be in linesTable. isnull inside the subquery is needed: one line with a null
        // coupon would make "not in" fail for every coupon, and each scan would be answered as
        // unknown.
        OpenServerQuery(QStringLiteral("SELECT CouponsID FROM CouponsCreateListMX A,CouponsCreateList B WHERE "
                                       "A.CreateDH=B.CreateDH AND ISNULL(STOP,'0')<>'1' AND ISNULL(rechecked,'0')='1' "
                                       "AND A.UseState='0' AND CouponsID=")
                            + quotedSql(coupon)
                            + QStringLiteral(" and CouponsID not in (select distinct isnull(CouponsID,'') from ")
                            + linesTable + u')',
                        QString(), rows);
        if (rows.isEmpty()) {
            kv::messageBox(QStringLiteral("对不起，券号不存在或已使用！"), QStringLiteral("提示"),
                           kv::MessageButtons::Ok, kv::MessageKind::Warning);
            edit->clear();
            edit->setFocus();
            return;
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    // The query sees only lines already saved, so the ones scanned since then are compared here,
    // with letter case ignored.
    const int index = CDS_delta->fieldByName(u"CouponsID").index();
    for (int row = 0; row < CDS_delta->recordCount(); ++row)
        if (CDS_delta->valueAt(row, index).toString().trimmed().compare(coupon, Qt::CaseInsensitive) == 0)
            return;
    // After the last line a scan starts again from the top, which gives lines left blank earlier
    // their turn.
    if (CDS_delta->eof())
        CDS_delta->first();
    CDS_delta->edit();
    CDS_delta->fieldByName(u"CouponsID").setString(coupon);
    CDS_delta->fieldByName(u"UseState").setString(QStringLiteral("1"));
    CDS_delta->fieldByName(u"UseStateName").setString(QStringLiteral("已打印金额"));
    CDS_delta->post();
    // Moving on does two things: it picks the line for the next scan, and at the last line it sets
    // eof, which the check below needs.
    CDS_delta->next();
    edit->clear();
    edit->setFocus();
    // With three blank lines scanned from the first, the third scan reaches the end with no blank
    // left and the question appears. Had scanning begun at the second line, the first would still
    // be blank, so no question comes and the next scan goes to it.
    if (CDS_delta->eof() && !blankLines()
        && kv::messageBox(QStringLiteral("扫描完成，是否进行验收操作？"), QStringLiteral("提示"),
                          kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
               == kv::mrYes
        && accept->isVisible() && accept->isEnabled())
        accept->click();
}

// Tells the caller whether to accept now. Without blank lines one question decides. With blank
// lines, "yes" to the first question starts scanning from the first line and returns false, so
// acceptance waits; "no" leads to a second question, whose "yes" accepts the document with its
// blank lines.
bool TCoupnsBase::acceptNow(const std::function<void()>& scan)
{
    if (!blankLines())
        return kv::messageBox(QStringLiteral("确定执行验收操作？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                              kv::MessageKind::Confirmation)
               == kv::mrYes;
    if (kv::messageDlg(QStringLiteral("验收动作，需要将打印的礼券一条条的扫描至系统中，请确认是否一定继续？"),
                       kv::MessageKind::Information, kv::MessageButtons::YesNo)
        == kv::mrYes) {
        CDS_delta->first();
        scan();
        return false;
    }
    return kv::messageBox(QStringLiteral("明细中存在没有券号的明细，确认执行验收操作？"), QStringLiteral("警告"),
                          kv::MessageButtons::YesNo, kv::MessageKind::Warning)
           == kv::mrYes;
}

// Saves the lines only. A refusal and an error are treated alike, except EAbort, which passes on.
// True means saved; on false the user has either the document as it now stands on the server or an
// error message.
bool TCoupnsBase::saveScannedLines()
{
    bool saved = false;
    try {
        saved = SaveADODataSet(*CDS_delta);
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        saved = false;
    }
    if (saved)
        return true;
    const QString number = currentNumber();
    // When another workstation changed the document, the header's changes are dropped, its row is
    // read again and its lines are loaded anew, so the scans not yet saved are gone.
    const bool reloaded = kv::ReloadWhenChangedElsewhere(*CDS_delta, number, m_kind.numberKey, [this, &number] {
        CDS_main->cancelChanges();
        kv::ReadRowAgain(*CDS_main, number, m_kind.numberKey);
        CDS_mainAfterScroll();
    });
    if (!reloaded)
        kv::messageBox(QStringLiteral("明细表保存错误，操作取消！"), QStringLiteral("警告"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
    return false;
}

// Drops the unsaved changes after a question and reads the list again. The row to return to is
// chosen before the changes are cancelled, since cancelling can remove the current row.
void TCoupnsBase::btnCancelClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (kv::messageBox(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        // A new document shows itself in two ways: still being inserted, or posted locally but not
        // yet saved on the server. Both must count, or the second would be looked for in the list
        // although it was never stored.
        if (CDS_main->state() == kv::DataSetState::Insert
            || (!CDS_main->isEmpty() && CDS_main->rowStatus() == kv::RowStatus::Inserted)) {
            const QString number = currentNumber();
            // The unused number is handed over with its prefix, but only if one had been given.
            // The list then returns to LastDocumentNumber, as the cancelled document has no row.
            if (!number.isEmpty())
                CallGetInNumber(m_kind.numberPrefix, number);
            m_relocate = LastDocumentNumber;
        } else {
            m_relocate = currentNumber();
        }
        CDS_delta->cancelChanges();
        CDS_main->cancelChanges();
        loadList();
    } catch (...) {
        remoteError();
    }
}

// Deletes on the server first and takes the row off the list only when that worked. States that
// forbid deleting are checked on the server before the user is asked.
void TCoupnsBase::btnDeleteClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = currentNumber();
        for (const QString& state : deleteRefusingStates())
            if (CallCheckOperationState(number, state, m_kind.headerTable)) {
                // Only "Stop" has a text of its own; any other refusing state is reported as 审核.
                kv::messageDlg(state == u"Stop" ? QStringLiteral("该单据已终止，操作取消！")
                                                : QStringLiteral("该单据已审核，操作取消！"),
                               kv::MessageKind::Error);
                return;
            }
        if (kv::messageBox(m_kind.deleteQuestion, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const auto wait = qScopeGuard([] { ShowWaitMessage(QString()); });
        const QString quoted = quotedSql(number);
        QString also;
        // The further tables come first, then the lines, then the header. Each statement ends in a
        // space because the texts are joined directly: for a table T and number 7 the piece is
        // "Delete T Where", the key, "='7'" and a space.
        for (const QString& table : m_kind.deleteAlso)
            also +=
                QStringLiteral("Delete ") + table + QStringLiteral(" Where ") + m_kind.numberKey + u'=' + quoted + u' ';
        const QString lines = also + QStringLiteral("Delete ") + m_kind.linesTable + QStringLiteral(" Where ")
                              + m_kind.numberKey + u'=' + quoted;
        const QString header = QStringLiteral("Delete ") + m_kind.headerTable + QStringLiteral(" Where ")
                               + m_kind.numberKey + u'=' + quoted;
        // In one call the lines and the header go as a single text. In two calls the header is
        // sent only after the lines were deleted, so a failure at the lines leaves the header in
        // place.
        const bool deleted = m_kind.deleteInOneCall ? CallUpDateTableSTR(lines + u' ' + header, QStringLiteral("0"))
                                                    : CallUpDateTableSTR(lines, QStringLiteral("0"))
                                                          && CallUpDateTableSTR(header, QStringLiteral("0"));
        if (!deleted) {
            if (m_kind.plainFailures)
                kv::showMessage(m_kind.deleteFailure);
            else
                kv::messageDlg(m_kind.deleteFailure, kv::MessageKind::Information);
            return;
        }
        // The lines are closed before the header row goes. acceptChanges then marks the deletion
        // as done, or the next save would send it again, and the last call loads the lines of the
        // row that is now current.
        CDS_delta->close();
        CDS_main->deleteRecord();
        CDS_main->acceptChanges();
        CDS_mainAfterScroll();
    } catch (...) {
        remoteError();
    }
}

// Each bound is used only if its edit holds more than spaces. The result begins with " and ", so
// it must follow a condition already in the query. With only the start filled and the column djrq
// it is " and djrq>='" with the date and a closing quote.
QString TCoupnsBase::periodConditions(const QString& column) const
{
    QString condition;
    if (!cxButtonEdit3->text().trimmed().isEmpty())
        condition += QStringLiteral(" and ") + column + QStringLiteral(">='") + ConditionDateText(cxButtonEdit3->text())
                     + QStringLiteral("'");
    if (!cxButtonEdit4->text().trimmed().isEmpty())
        condition += QStringLiteral(" and ") + column + QStringLiteral("<='") + ConditionDateText(cxButtonEdit4->text())
                     + QStringLiteral("'");
    return condition;
}

// Goes by position: for the entries "未审核,审核,全部" it gives first, second and no condition. A box
// with a third real choice, as cxComboBox2 has, gets no condition for it here and needs one from
// its caller.
QString TCoupnsBase::comboCondition(const QComboBox* box, const QString& first, const QString& second)
{
    if (box->currentIndex() == 0)
        return first;
    if (box->currentIndex() == 1)
        return second;
    return {};
}

// Fills Print with the current document for the report. The result tells whether the query worked,
// while loaded tells separately whether the kind's template exists on disk; nothing is loaded yet.
bool TCoupnsBase::openPrint(bool& loaded)
{
    loaded = false;
    try {
        OpenServerQuery(m_kind.printView.arg(quotedSql(currentNumber())), QString(), *Print);
    } catch (...) {
        kv::messageDlg(kv::Application::exceptionText(std::current_exception()), kv::MessageKind::Error);
        return false;
    }
    loaded = QFile::exists(kv::programFile(QStringLiteral("report/") + m_kind.reportTitle + QStringLiteral(".rtm")));
    return true;
}

namespace {

// The report works on the given rows, so they must outlive it. The callers use it within one
// statement, and it is destroyed as soon as its print, preview or design call returns.
std::unique_ptr<kv::report::Report> couponReport(kv::DataSet* rows, const QString& title)
{
    auto report = std::make_unique<kv::report::Report>(rows, title);
    report->loadTemplate(kv::programFile(QStringLiteral("report/") + title + QStringLiteral(".rtm")));
    return report;
}

} // namespace

// Goes on whenever the query worked, without regard to the template file, unlike the preview.
void TCoupnsBase::BtnPrintClick()
{
    bool loaded = false;
    if (openPrint(loaded))
        couponReport(Print, m_kind.reportTitle)->print();
}

// An empty list is answered with the kind's own text before any query is sent. A kind with
// previewNeedsTemplate opens the preview only if the template file exists.
void TCoupnsBase::ToolButton1Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty()) {
        kv::messageDlg(m_kind.emptyPreview, kv::MessageKind::Warning);
        return;
    }
    bool loaded = false;
    if (openPrint(loaded) && (loaded || !m_kind.previewNeedsTemplate))
        couponReport(Print, m_kind.reportTitle)->preview();
}

// Opens the designer under the same template condition as the preview, on the current document's
// rows.
void TCoupnsBase::N3Click()
{
    bool loaded = false;
    if (openPrint(loaded) && (loaded || !m_kind.previewNeedsTemplate))
        couponReport(Print, m_kind.reportTitle)->design();
}

// Prints by pressing the print button, so the menu entry follows whatever that button does and
// does nothing while it is hidden or disabled.
void TCoupnsBase::N4Click()
{
    QToolButton* button = printButton();
    if (button->isVisible() && button->isEnabled())
        button->click();
}

void TCoupnsBase::N1Click()
{
    if (!CDS_delta->isActive())
        return;
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls *.XLS)"));
    if (path.isEmpty())
        return;
    // Each entry has the form label=field and becomes the label followed by the header's displayed
    // value. The split is at the last equals sign, so the label may contain one: "No.=DJBH" gives
    // "No." and the document number.
    const auto labelled = [this](const QStringList& lines) {
        QStringList texts;
        for (const QString& line : lines) {
            const qsizetype at = line.lastIndexOf(u'=');
            texts << line.left(at) + CDS_main->fieldByName(line.mid(at + 1)).displayText();
        }
        return texts;
    };
    // The sheet starts with the report title, followed by the kind's head lines. The foot lines
    // are built in the same way and passed separately.
    QStringList heads{m_kind.reportTitle};
    heads << labelled(m_kind.exportHeads);
    ExportBillLinesToXls(*CDS_delta, path, m_kind.reportTitle, heads, exportColumns(), labelled(m_kind.exportFeet));
}
