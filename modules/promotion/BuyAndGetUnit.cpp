/*
 * Edits promotion schemes that give a benefit once spending reaches a threshold. A scheme is a set
 * of rows in Cds_Main, one per shop, that share one BuyandGetBH. FormShow loads the list,
 * btnNewClick or btnEditClick opens the edits, cxButton1Click turns them into pending rows, and
 * btnSaveClick sends those to the server. EditMode ties the steps together: 0 is browsing, 1 a new
 * scheme, 2 a change to an existing one, and SetStates must run after it changes. TBuyAndGetKind
 * supplies the table, number prefix, amount column and labels, so one form serves both the cash
 * kind and the other.
 */
#include "BuyAndGetUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ChangedElsewhere.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "SalesPromStorageTermUnit.h"
#include "SchemeSteps.h"

namespace {

const QString AlreadyChecked = QStringLiteral("该单据已审核，操作取消！");

void information(const QString& text) { kv::messageDlg(text, kv::MessageKind::Information); }

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Without a main window the name is empty, and rows are stamped with an empty user.
QString userName() { return kv::mainWindow() ? kv::mainWindow()->UserName : QString(); }

} // namespace

// Builds and wires the controls but loads no schemes; that waits for doShow.
TBuyAndGetScheme::TBuyAndGetScheme(const TBuyAndGetKind& kind) : m_kind(kind)
{
    setObjectName(kind.formName);
    setCaption(kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    Cds_Main = new kv::DataSet(QStringLiteral("Cds_Main"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    // The shop's name is looked up in StorageList by matching the row's StorageID, so rows made in
    // cxButton1Click set the ID alone.
    Cds_Main->addLookupField(QStringLiteral("StorageName"), kv::FieldType::String, 60, StorageList,
                             QStringLiteral("StorageID"), QStringLiteral("storageID"), QStringLiteral("storageName"));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Each entry holds the address of a member pointer, so the loop below both creates the button
    // and stores it. The names must match those in m_toolbar, which finds buttons by name.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},   {&btnNew, "btnNew", "新增"},       {&btnEdit, "btnEdit", "修改"},
        {&BtnCancel, "BtnCancel", "取消"}, {&btnDelete, "btnDelete", "删除"}, {&confirm, "confirm", "审核"},
        {&btnLocate, "btnLocate", "查找"}, {&BtnPrint, "BtnPrint", "打印"},   {&btnrefresh, "btnrefresh", "刷新"},
        {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    layout->addWidget(ToolBar1);

    auto* entry = new QGridLayout;
    layout->addLayout(entry);
    // A logical column takes two grid columns, the label at col * 2 and the field beside it: col 1
    // lands in grid columns 2 and 3. That is why cxButton1 is added at 3, 3, under the second
    // column's fields.
    const auto place = [this, entry](int row, int col, const QString& caption, QWidget* w) {
        entry->addWidget(new QLabel(caption, this), row, col * 2);
        entry->addWidget(w, row, col * 2 + 1);
    };
    const auto lineEdit = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    const auto dateEdit = [this](const char* name) {
        auto* edit = new QDateEdit(QDate::currentDate(), this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        return edit;
    };
    BuyandGetBH = lineEdit("BuyandGetBH");
    BuyandGetBH->setReadOnly(true);
    storageID = new kv::ButtonEdit(this);
    storageID->setObjectName(QStringLiteral("storageID"));
    // The shops come from the picker alone.
    storageID->setReadOnly(true);
    JE = lineEdit("JE");
    // The edit is named after the kind's amount column, the same name btnEditClick and
    // cxButton1Click use to reach the field. The temporary byte array lives until the call ends,
    // so the pointer stays valid inside lineEdit.
    Amount = lineEdit(kind.amountField.toLatin1().constData());
    StartDate = dateEdit("StartDate");
    StopDate = dateEdit("StopDate");
    Remark = lineEdit("Remark");
    cxButton1 = new QPushButton(QStringLiteral("确定"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    place(0, 0, QStringLiteral("促销编号"), BuyandGetBH);
    place(0, 1, QStringLiteral("终端代号"), storageID);
    place(1, 0, kind.thresholdLabel, JE);
    place(1, 1, kind.amountLabel, Amount);
    place(2, 0, QStringLiteral("有效期起"), StartDate);
    place(2, 1, QStringLiteral("有效期止"), StopDate);
    place(3, 0, QStringLiteral("备注"), Remark);
    entry->addWidget(cxButton1, 3, 3);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    // Rows are not typed into the grid; they change through the form's handlers, which treat a
    // scheme's rows as one unit.
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    for (const auto& [field, title] : kind.columns)
        DBGridEh1->addColumn(field, title, 100);
    DBGridEh1->setDataSet(Cds_Main);
    layout->addWidget(DBGridEh1, 1);

    auto* below = new QHBoxLayout;
    // These edits are bound to Cds_Main and show the current row, unlike the entry edits above,
    // which are filled and read by hand.
    for (const auto& [name, caption, field] :
         {std::tuple{"edtZDR", "制单人", "ZDR"}, std::tuple{"edtCreateTime", "创建日期", "CreateTime"},
          std::tuple{"edtChecker", "审核人", "Checker"}, std::tuple{"edtCheckTime", "审核日期", "CheckTime"}}) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), this);
        edit->bind(Cds_Main, QString::fromLatin1(field));
        edit->setReadOnly(true);
        below->addWidget(new QLabel(QString::fromUtf8(caption), this));
        below->addWidget(edit);
    }
    layout->addLayout(below);

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录查找"), this);
    auto* find = new QGridLayout(dxDockPanel1->content());
    chkNumber = new QCheckBox(kind.numberLabel, dxDockPanel1->content());
    chkNumber->setObjectName(QStringLiteral("chkNumber"));
    RzEdit1 = new QLineEdit(dxDockPanel1->content());
    RzEdit1->setObjectName(QStringLiteral("RzEdit1"));
    find->addWidget(chkNumber, 0, 0);
    find->addWidget(RzEdit1, 0, 1);
    // Null marks the search by shop as absent for this kind; RzBitBtn1Click tests chkShop before
    // using either control.
    chkShop = nullptr;
    RzEdit2 = nullptr;
    if (kind.cash) {
        chkShop = new QCheckBox(QStringLiteral("店铺终端编号"), dxDockPanel1->content());
        chkShop->setObjectName(QStringLiteral("chkShop"));
        RzEdit2 = new QLineEdit(dxDockPanel1->content());
        RzEdit2->setObjectName(QStringLiteral("RzEdit2"));
        find->addWidget(chkShop, 1, 0);
        find->addWidget(RzEdit2, 1, 1);
    }
    chkChecked = new QCheckBox(kind.checkLabel, dxDockPanel1->content());
    chkChecked->setObjectName(QStringLiteral("chkChecked"));
    cbChecked = new QComboBox(dxDockPanel1->content());
    cbChecked->setObjectName(QStringLiteral("cbChecked"));
    // The order counts: RzBitBtn1Click reads index 1 as unchecked, 2 as checked and anything else
    // as no restriction.
    cbChecked->addItems({QStringLiteral("全部"), QStringLiteral("未审核"), QStringLiteral("已审核")});
    find->addWidget(chkChecked, 2, 0);
    find->addWidget(cbChecked, 2, 1);
    RzBitBtn1 = new QPushButton(QStringLiteral("查找"), dxDockPanel1->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("取消"), dxDockPanel1->content());
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    find->addWidget(RzBitBtn1, 3, 0);
    find->addWidget(RzBitBtn2, 3, 1);
    layout->addWidget(dxDockPanel1);
    dxDockPanel1->hidePanel();

    kv::connect(btnSave, &QToolButton::clicked, this, &TBuyAndGetScheme::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TBuyAndGetScheme::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TBuyAndGetScheme::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TBuyAndGetScheme::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TBuyAndGetScheme::btnDeleteClick);
    kv::connect(confirm, &QToolButton::clicked, this, &TBuyAndGetScheme::confirmClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { dxDockPanel1->showPanel(); });
    // Refreshing repeats the load done on opening, which also empties the edits and returns to
    // mode 0.
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TBuyAndGetScheme::FormShow);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(storageID, &kv::ButtonEdit::buttonClicked, this, &TBuyAndGetScheme::StorageButtonClick);
    kv::connect(cxButton1, &QPushButton::clicked, this, &TBuyAndGetScheme::cxButton1Click);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TBuyAndGetScheme::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, [this] { dxDockPanel1->hidePanel(); });

    // The toolbar follows the mode and whether the list holds rows.
    const auto when = [this](const std::function<bool(bool rows)>& test) {
        // The test is captured by copy, since the reference passed to when would dangle once it
        // returns. It runs each time the table is applied, so it sees the mode and rows of that
        // moment. An inactive data set counts as having no rows.
        return [this, test](const kv::ToolbarContext&) -> std::optional<bool> {
            return test(Cds_Main->isActive() && !Cds_Main->isEmpty());
        };
    };
    using kv::ToolbarState;
    // BtnCancel is for entry and btnNew for browsing; the buttons that act on the list need
    // browsing and at least one row. The mode must therefore be set before the table is applied.
    m_toolbar = {
        {{QStringLiteral("BtnCancel")}, ToolbarState::Document, {}, {}, when([this](bool) { return EditMode != 0; })},
        {{QStringLiteral("btnNew")}, ToolbarState::Document, {}, {}, when([this](bool) { return EditMode == 0; })},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm"),
          QStringLiteral("btnLocate"), QStringLiteral("BtnPrint"), QStringLiteral("btnrefresh")},
         ToolbarState::Document,
         {},
         {},
         when([this](bool rows) { return EditMode == 0 && rows; })},
        {{QStringLiteral("btnClose")}, ToolbarState::Document, {}, {}, when([](bool) { return true; })},
    };
    // For the non-cash kind saving is open throughout entry. The cash kind has no row for btnSave
    // here, so the handlers switch it themselves: on in btnEditClick and once cxButton1Click has
    // made pending rows, off after a save or a cancel. They do so after SetStates, so that their
    // choice is the last one.
    if (!kind.cash)
        m_toolbar << kv::ToolbarRow{{QStringLiteral("btnSave")}, ToolbarState::Document, {}, {}, when([this](bool) {
                                        return EditMode != 0;
                                    })};
}

void TBuyAndGetScheme::doShow() { FormShow(); }

void TBuyAndGetScheme::doClose(kv::CloseAction& action)
{
    // A new scheme that was never saved gives its drawn number back. In mode 2 the number belongs
    // to an existing scheme, and after a save the mode is 0, so neither returns it.
    if (EditMode == 1 && !number().isEmpty())
        CallGetInNumber(m_kind.prefix, number());
    action = kv::CloseAction::Free;
}

QString TBuyAndGetScheme::number() const { return BuyandGetBH->text().trimmed(); }

// Loads the whole table and returns to browsing. If the load throws, the failure is logged, and
// the edits and EditMode stay as they were.
void TBuyAndGetScheme::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The guard runs on both exits, after EditMode has been set, so the wait message goes away and
    // the controls match the final mode.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        SetStates();
    });
    try {
        GetBasalData(*Cds_Main,
                     QStringLiteral("Select * from ") + m_kind.table + QStringLiteral(" order by BuyandGetBH "));
    } catch (const std::exception&) {
        WriteErrorLog(m_kind.loadFailure);
        return;
    }
    clearEdits();
    EditMode = 0;
}

// Brings the toolbar and controls in line with EditMode and the rows; call it after changing
// either. storageID is left out because it stays read-only and StorageButtonClick checks the mode
// itself. The grid is disabled during entry, so the user cannot move to another scheme there while
// one is being edited.
void TBuyAndGetScheme::SetStates()
{
    kv::ApplyToolbarTable(m_toolbar, *Cds_Main, *ToolBar1);
    const bool entering = EditMode != 0;
    for (QLineEdit* edit : {JE, Amount, Remark})
        edit->setReadOnly(!entering);
    for (QDateEdit* edit : {StartDate, StopDate})
        edit->setEnabled(entering);
    cxButton1->setEnabled(entering);
    DBGridEh1->setEnabled(!entering);
}

void TBuyAndGetScheme::clearEdits()
{
    // The cast gives the braced list a single element type, without which it would not compile.
    // The dates are not cleared; btnNewClick and btnEditClick set them.
    for (QLineEdit* edit : {BuyandGetBH, static_cast<QLineEdit*>(storageID), JE, Amount, Remark})
        edit->clear();
    // The condition must go together with the text, or the next scheme would inherit the shops of
    // the previous one.
    ShopCondition.clear();
}

// Returns zero-based row indexes without moving the current record. Stored numbers are trimmed for
// the comparison, so the argument must come trimmed too. The indexes hold only while no row is
// added or removed, which is why confirmClick may edit through them.
QList<int> TBuyAndGetScheme::schemeRows(const QString& scheme)
{
    QList<int> rows;
    const int field = Cds_Main->fieldByName(u"BuyandGetBH").index();
    for (int r = 0; r < Cds_Main->recordCount(); ++r)
        if (Cds_Main->valueAt(r, field).toString().trimmed() == scheme)
            rows << r;
    return rows;
}

// Sends the pending changes to the server table. On false the caller decides what becomes of them:
// btnSaveClick keeps them for another try, while btnDeleteClick and confirmClick cancel them.
bool TBuyAndGetScheme::applyChanges()
{
    return ApplyChangeLog(*Cds_Main, m_kind.remoteTable, QStringLiteral("BuyandGetBH"), QStringLiteral("BuyandGetBH"));
}

// Deletes every shop's row of the scheme, in the local list only; the deletions stay pending until
// applied, accepted or cancelled.
void TBuyAndGetScheme::removeScheme(const QString& scheme)
{
    for (Cds_Main->first(); !Cds_Main->eof();) {
        // After a deletion the next record becomes the current one, so next is called only for
        // rows that stay. With rows A, A, B, advancing after the first deletion would skip the
        // second A.
        if (Cds_Main->fieldByName(u"BuyandGetBH").asString().trimmed() == scheme)
            Cds_Main->deleteRecord();
        else
            Cds_Main->next();
    }
}

// Asks about the server table instead of trusting the loaded Checked value, which may be out of
// date. On true the message has already been shown, and the caller just returns.
bool TBuyAndGetScheme::refusedAsChecked(const QString& scheme)
{
    if (!CallCheckOperationState(scheme, QStringLiteral("Checked"), m_kind.remoteTable))
        return false;
    kv::messageDlg(AlreadyChecked, kv::MessageKind::Error);
    return true;
}

// Starts a scheme without adding a row; rows come from cxButton1Click. The number is drawn at
// once, so leaving mode 1 without saving has to hand it back, as doClose and BtnCancelClick do.
void TBuyAndGetScheme::btnNewClick()
{
    clearEdits();
    EditMode = 1;
    // A number drawn under another key is drawn again, up to three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        BuyandGetBH->setText(CallGetOutNumber(m_kind.prefix));
        if (number().startsWith(m_kind.prefix))
            break;
    }
    StartDate->setDate(QDate::currentDate());
    StopDate->setDate(QDate::currentDate());
    SetStates();
}

// Fills the edits from the current row. Any row of the scheme will do, because cxButton1Click
// writes the same values to all of them apart from the shop.
void TBuyAndGetScheme::btnEditClick()
{
    if (Cds_Main->isEmpty())
        return;
    const QString scheme = Cds_Main->fieldByName(u"BuyandGetBH").asString().trimmed();
    if (refusedAsChecked(scheme))
        return;
    EditMode = 2;
    clearEdits();
    BuyandGetBH->setText(scheme);
    StartDate->setDate(Cds_Main->fieldByName(u"StartDate").asDateTime().date());
    StopDate->setDate(Cds_Main->fieldByName(u"StopDate").asDateTime().date());
    JE->setText(Cds_Main->fieldByName(u"JE").asString());
    Amount->setText(Cds_Main->fieldByName(m_kind.amountField).asString());
    Remark->setText(Cds_Main->fieldByName(u"Remark").asString());
    storageID->setText(Cds_Main->fieldByName(u"StorageStr").asString());
    // Restoring the stored condition lets cxButton1Click rebuild the rows for the same choice of
    // shops without opening the picker again.
    ShopCondition = Cds_Main->fieldByName(u"StorageStr1").asString();
    storageID->setFocus();
    SetStates();
    // Comes after SetStates so that the cash kind, whose toolbar table does not govern btnSave,
    // can save as well.
    btnSave->setEnabled(true);
}

void TBuyAndGetScheme::StorageButtonClick()
{
    if (EditMode == 0)
        return;
    TSalesPromStorageTerm picker(m_kind.cash ? TSalesPromStorageTerm::cashKind()
                                             : TSalesPromStorageTerm::discountKind());
    picker.SelectMode = m_kind.cash ? QStringLiteral("促销方案一买满赠送") : QStringLiteral("促销方案一买满打折");
    if (picker.showModal() != kv::mrOk)
        return;
    // The condition is a piece of SQL that cxButton1Click puts after "where"; the caption is only
    // the text shown for it. Leaving the picker without OK returns above and keeps both.
    ShopCondition = picker.ResultCondition;
    if (!picker.ResultCaption.isEmpty())
        storageID->setText(picker.ResultCaption);
    else if (ShopCondition.trimmed().isEmpty())
        storageID->setText(QStringLiteral("全部")); // an empty choice expands to every shop: so says the text
}

// Checks the edits and replaces the scheme's rows with one per chosen shop: three shops give three
// rows with the same number, dates and amounts. Old rows go first, so pressing the button twice
// does not double them. Nothing reaches the server until btnSaveClick.
void TBuyAndGetScheme::cxButton1Click()
{
    if (number().isEmpty())
        return;
    const struct {
        QWidget* field;
        bool empty;
        const char* message;
    } checks[] = {
        {storageID, storageID->text().trimmed().isEmpty(), "终端代号不能为空！"},
        {StartDate, StartDate->text().trimmed().isEmpty(), "有效期起不能为空！"},
        {StopDate, StopDate->text().trimmed().isEmpty(), "有效期止不能为空！"},
        {JE, JE->text().trimmed().isEmpty(), "消费金额不能为空！"},
        {Amount, Amount->text().trimmed().isEmpty(), "折扣不能为空！"},
    };
    // The first empty field in table order is reported and focused, so the user gets one message
    // at a time.
    for (const auto& c : checks)
        if (c.empty) {
            information(QString::fromUtf8(c.message));
            c.field->setFocus();
            return;
        }
    // The amounts are checked before any row goes.
    for (QLineEdit* edit : {JE, Amount})
        if (!isNumber(edit->text())) {
            kv::messageDlg(QStringLiteral("'%1' is not a valid floating point value").arg(edit->text()),
                           kv::MessageKind::Error);
            edit->setFocus();
            return;
        }
    // An empty choice is every shop the picker offers.
    kv::DataSet shops;
    // The shops are fetched before any row is removed: if the query throws, the scheme keeps its
    // present rows.
    GetBasalData(shops,
                 QStringLiteral("Select StorageID from Storagelist where ")
                     + (ShopCondition.trimmed().isEmpty() ? QStringLiteral("xzdm not in ('1','2')") : ShopCondition));
    const QString scheme = number();
    // Bound controls stay still while the rows are replaced; the guard switches them on again even
    // if a step throws.
    Cds_Main->disableControls();
    const auto enable = qScopeGuard([this] { Cds_Main->enableControls(); });
    removeScheme(scheme);
    // Taken once, before the loop, so that all rows of the scheme carry the same creation time.
    const QString made = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (shops.first(); !shops.eof(); shops.next()) {
        Cds_Main->append();
        Cds_Main->fieldByName(u"BuyandGetBH").setString(scheme);
        Cds_Main->fieldByName(u"StorageID").setString(shops.fieldByName(u"StorageID").asString());
        Cds_Main->fieldByName(u"PromotionsCode").setString(m_kind.kindCode);
        Cds_Main->fieldByName(u"StartDate").setString(StartDate->date().toString(Qt::ISODate));
        Cds_Main->fieldByName(u"StopDate").setString(StopDate->date().toString(Qt::ISODate));
        Cds_Main->fieldByName(u"JE").setFloat(JE->text().trimmed().toDouble());
        Cds_Main->fieldByName(m_kind.amountField).setFloat(Amount->text().trimmed().toDouble());
        Cds_Main->fieldByName(u"ZDR").setString(userName());
        Cds_Main->fieldByName(u"CreateTime").setString(made);
        Cds_Main->fieldByName(u"Remark").setString(Remark->text());
        // The shown text and the condition behind it are kept in every row, which lets
        // btnEditClick restore both from whichever row is current.
        Cds_Main->fieldByName(u"StorageStr").setString(storageID->text());
        Cds_Main->fieldByName(u"StorageStr1").setString(ShopCondition);
        Cds_Main->fieldByName(u"Checked").setString(QStringLiteral("0"));
        Cds_Main->post();
    }
    // A filter left on could hide some of the new rows.
    Cds_Main->setFiltered(false);
    SetStates();
    // With a new number and no matching shop nothing is pending, and the button is not switched on
    // here.
    if (Cds_Main->pendingChanges())
        btnSave->setEnabled(true);
}

// Sends the pending rows, not the edits: what was typed counts only once cxButton1Click has turned
// it into rows.
void TBuyAndGetScheme::btnSaveClick()
{
    // A second press while the call runs does nothing.
    if (m_busy || EditMode == 0)
        return;
    m_busy = true;
    const auto done = qScopeGuard([this] { m_busy = false; });
    // Copied before the call because FormShow clears the edit that number() reads, and locate
    // still needs the value afterwards.
    const QString scheme = number();
    if (!applyChanges()) {
        // A scheme another workstation changed since it was read is shown as it is now; other
        // refusals leave the changes pending, to be saved again or cancelled.
        kv::ReloadWhenChangedElsewhere(*Cds_Main, scheme, QStringLiteral("BuyandGetBH"), [this, &scheme] {
            // The reload drops the local changes and returns to mode 0; locate then brings the
            // user back to the same scheme.
            FormShow();
            Cds_Main->locate(QStringLiteral("BuyandGetBH"), scheme);
            btnSave->setEnabled(false);
        });
        return;
    }
    clearEdits();
    // Mode 0 also marks the number as used, so closing the form no longer gives it back.
    EditMode = 0;
    SetStates();
    btnSave->setEnabled(false);
}

void TBuyAndGetScheme::BtnCancelClick()
{
    if (kv::messageDlg(QStringLiteral("当前所有单据的未保存信息都将被取消，请您确认是否继续？"),
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
        == kv::mrYes) {
        // Must come before the mode is reset and the edits are cleared, since it depends on both.
        if (EditMode == 1)
            CallGetInNumber(m_kind.prefix, number());
        // Drops every pending change in the list, as the question warns, including rows that
        // cxButton1Click removed or added.
        Cds_Main->cancelChanges();
        EditMode = 0;
        SetStates();
        btnSave->setEnabled(false);
    }
    clearEdits();
}

// Removes the current scheme for all its shops, after checking the server's state and asking the
// user. The cash kind deletes with a direct statement, the other through the change log.
void TBuyAndGetScheme::btnDeleteClick()
{
    if (Cds_Main->isEmpty())
        return;
    const QString scheme = Cds_Main->fieldByName(u"BuyandGetBH").asString().trimmed();
    if (refusedAsChecked(scheme))
        return;
    if (kv::messageDlg(QStringLiteral("当前促销方案将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    if (m_kind.cash) {
        // The server removes every shop's row: so does the list, with nothing left pending.
        if (!CallUpDateTableSTR(QStringLiteral(" delete from ") + m_kind.table
                                    + QStringLiteral(" where rtrim(BuyandGetBH)=") + quotedSql(scheme),
                                QStringLiteral("0"))) {
            kv::messageDlg(QStringLiteral("删除失败！"), kv::MessageKind::Error);
            SetStates();
            return;
        }
        removeScheme(scheme);
        // The server has already deleted these rows. Left pending, the local deletions would be
        // sent again with the next applyChanges.
        Cds_Main->acceptChanges();
    } else {
        removeScheme(scheme);
        if (!applyChanges()) {
            // Puts the removed rows back in the list, since the server still has them.
            Cds_Main->cancelChanges();
            kv::messageDlg(QStringLiteral("远程数据连接错误！！"), kv::MessageKind::Error);
        }
    }
    SetStates();
}

// Marks the current scheme as checked, after which btnEditClick and btnDeleteClick refuse it.
void TBuyAndGetScheme::confirmClick()
{
    if (m_busy || Cds_Main->isEmpty())
        return;
    if (kv::messageDlg(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    m_busy = true;
    // Every exit from here on, including the refusal below, clears the busy flag and refreshes the
    // buttons.
    const auto done = qScopeGuard([this] {
        m_busy = false;
        SetStates();
    });
    const QString scheme = Cds_Main->fieldByName(u"BuyandGetBH").asString().trimmed();
    // Asked after the user's answer, so that a check made elsewhere while the question was open is
    // still noticed.
    if (refusedAsChecked(scheme))
        return;
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // All shops' rows are marked before one applyChanges call, so a scheme is not sent half
    // checked.
    for (int r : schemeRows(scheme)) {
        Cds_Main->setRecNo(r);
        Cds_Main->edit();
        Cds_Main->fieldByName(u"Checked").setString(QStringLiteral("1"));
        Cds_Main->fieldByName(u"Checker").setString(userName());
        Cds_Main->fieldByName(u"CheckTime").setString(today);
        Cds_Main->post();
    }
    if (!applyChanges()) {
        // The marks go back: the scheme is as the server has it.
        Cds_Main->cancelChanges();
        kv::messageDlg(QStringLiteral("审核失败！"), kv::MessageKind::Error);
    }
}

// Builds the search from the ticked boxes, joined with "and", and replaces the list with the
// result. With nothing ticked the list stays as it is.
void TBuyAndGetScheme::RzBitBtn1Click()
{
    QStringList terms;
    if (chkNumber->isChecked())
        terms << QStringLiteral("BuyandGetBH=") + quotedSql(RzEdit1->text().trimmed());
    if (chkShop != nullptr && chkShop->isChecked())
        terms << QStringLiteral("StorageId=") + quotedSql(RzEdit2->text().trimmed());
    if (chkChecked->isChecked()) {
        if (cbChecked->currentIndex() == 1)
            terms << QStringLiteral("(Checked='0' or Checked is null)");
        else if (cbChecked->currentIndex() == 2)
            terms << QStringLiteral("Checked='1'");
        else
            terms << QStringLiteral("1=1");
    }
    if (terms.isEmpty())
        return;
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        SetStates();
    });
    try {
        // Highest number first, whereas FormShow lists them in ascending order.
        GetBasalData(*Cds_Main, QStringLiteral("select * from ") + m_kind.table + QStringLiteral(" where ")
                                    + terms.join(QStringLiteral(" and "))
                                    + QStringLiteral(" order by BuyandGetBH desc"));
    } catch (const std::exception&) {
        // a failed search is not reported
    }
}
