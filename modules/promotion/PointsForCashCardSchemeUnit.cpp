/*
 * Maintains the schemes that exchange points for cash cards, together with the shops each one
 * applies to. CDS_Main holds the schemes and CDS_Delta the shops of the current one; moving to
 * another scheme loads its shops, and edits to both stay local until btnSaveClick sends the scheme
 * and then the shops. Checking, executing, stopping and deleting go straight to the server, and
 * the local rows follow after it has agreed. SetStates derives the buttons, fields and grids from
 * the edit state and the flags Checked, Executed and Stoped, so it has to run after each change of
 * these.
 */
#include "PointsForCashCardSchemeUnit.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/ChangedElsewhere.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PromotionMessages_p.h"
#include "SalesPromStorageTermUnit.h"
#include "SchemeSteps.h"

namespace {

// The table name for the calls that take it as an argument; the statements below spell it out in
// their own text.
const QString Table = QStringLiteral("PointsForCashCardScheme");

// The server's date as "yyyy-mm-dd" in the statements' text.
const QString ServerDay = QStringLiteral("CONVERT(VARCHAR(10),GETDATE(),120)");

} // namespace

// Builds the window and its data sets without reading schemes; these are opened by FormShow.
TPointsForCashCardScheme::TPointsForCashCardScheme()
{
    setObjectName(QStringLiteral("PointsForCashCardScheme"));
    setCaption(QStringLiteral("积分兑换现金卡方案"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    // The shop query returns codes only. The names shown as SDMC are looked up in this list, with
    // SDDM matched to storageID.
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    CDS_Delta->addLookupField(QStringLiteral("SDMC"), kv::FieldType::String, 60, StorageList, QStringLiteral("SDDM"),
                              QStringLiteral("storageID"), QStringLiteral("storageName"));
    CDS_Delta->addCalcField(QStringLiteral("StatusMC"), kv::FieldType::String, 20);
    // StatusMC is the readable form of the shop's status. Shops added here start with "0" and
    // btnExecutedClick sets "2"; a value outside the four known ones shows as empty text.
    CDS_Delta->setOnCalcFields([](kv::DataSet& s) {
        const QString status = s.fieldByName(u"STATUS").asString().trimmed();
        const char* text = status == u"0"   ? "等待审核"
                           : status == u"1" ? "等待执行"
                           : status == u"2" ? "正在执行"
                           : status == u"9" ? "方案冲突"
                                            : "";
        s.fieldByName(u"StatusMC").setString(QString::fromUtf8(text));
    });

    auto* layout = new QHBoxLayout(this);
    auto* listBox = new QGroupBox(QStringLiteral("兑换方案列表"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), listBox);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    for (const auto& [field, title] :
         {std::pair{"Checked", "审核"}, std::pair{"Executed", "执行"}, std::pair{"Stoped", "终止"}})
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    DBGridEh1->addColumn(QStringLiteral("SchemeName"), QStringLiteral("方案名称"), 160);
    DBGridEh1->setDataSet(CDS_Main);
    listLayout->addWidget(DBGridEh1);
    layout->addWidget(listBox, 1);

    auto* right = new QVBoxLayout;
    layout->addLayout(right, 3);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The object names matter beyond the widgets: m_toolbar at the end of the constructor refers
    // to the buttons by the same texts, so a renamed button must be renamed there too.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},   {&btnNew, "btnNew", "新增"},         {&btnEdit, "btnEdit", "修改"},
        {&BtnCancel, "BtnCancel", "取消"}, {&btnCheck, "btnCheck", "审核"},     {&btnExecuted, "btnExecuted", "执行"},
        {&btnDelete, "btnDelete", "删除"}, {&btnStop, "btnStop", "终止"},       {&btnLocate, "btnLocate", "查找"},
        {&BtnPrint, "BtnPrint", "打印"},   {&btnrefresh, "btnrefresh", "刷新"}, {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    right->addWidget(ToolBar1);

    auto* header = new QGroupBox(QStringLiteral("方案信息"), this);
    auto* form = new QFormLayout(header);
    // Fields made with readOnly carry kvAlwaysReadOnly, which SetStates looks for; without it they
    // would open for typing as soon as a scheme is edited.
    const auto edit = [this, header, form](const char* name, const char* caption, const char* field, bool readOnly) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), header);
        e->bind(CDS_Main, QString::fromLatin1(field));
        if (readOnly) {
            e->setProperty("kvAlwaysReadOnly", true);
            e->setReadOnly(true);
        }
        form->addRow(QString::fromUtf8(caption), e);
        return e;
    };
    // A date cannot be typed, only chosen through the button. The click handler keeps field as a
    // bare pointer, so the caller must pass a text that outlives the widget, such as a literal.
    const auto date = [this, header, form](const char* name, const char* caption, const char* field) {
        auto* e = new kv::DBButtonEdit(QString::fromLatin1(name), header);
        e->bind(CDS_Main, QString::fromLatin1(field));
        e->setProperty("kvAlwaysReadOnly", true);
        e->setReadOnly(true);
        form->addRow(QString::fromUtf8(caption), e);
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, field] { DateButtonClick(field); });
    };
    edit("edtSchemeID", "方案代码", "SchemeID", true);
    date("edtBeginDate", "开始日期", "BeginDate");
    date("edtEndDate", "结束日期", "EndDate");
    edtSchemeName = edit("edtSchemeName", "方案名称", "SchemeName", false);
    edtPointsUnit = edit("edtPointsUnit", "积分单元", "PointsUnit", false);
    edtCashCardJE = edit("edtCashCardJE", "兑换金额", "CashCardJE", false);
    edit("edtChecker", "审  核  人", "Checker", true);
    edit("edtCheckedTime", "审核日期", "CheckedTime", true);
    edit("edtExecuter", "执  行 人", "Executer", true);
    edit("edtExecutedTime", "执行日期", "ExecutedTime", true);
    edit("edtStoper", "终  止  人", "Stoper", true);
    edit("edtStopedTime", "终止日期", "StopedTime", true);
    right->addWidget(header);

    auto* shops = new QGroupBox(QStringLiteral("商店列表"), this);
    auto* shopLayout = new QVBoxLayout(shops);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), shops);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->addColumn(QStringLiteral("SDDM"), QStringLiteral("商店代码"), 100);
    DBGridEh2->addColumn(QStringLiteral("SDMC"), QStringLiteral("商店名称"), 200);
    DBGridEh2->addColumn(QStringLiteral("StatusMC"), QStringLiteral("状态"), 100);
    DBGridEh2->setDataSet(CDS_Delta);
    // Shops in conflict with another scheme show red.
    DBGridEh2->setOnCellParams([this](int row, int, kv::GridCellParams& params) {
        // The status is read by row number, which leaves the current record of CDS_Delta where it
        // is while the grid is painted.
        const int status = CDS_Delta->fieldByName(u"STATUS").index();
        const bool conflict = CDS_Delta->valueAt(row, status).toString().trimmed() == u"9";
        params.background = conflict ? QColor(255, 0, 0) : QColor(255, 251, 240);
    });
    shopLayout->addWidget(DBGridEh2, 1);
    auto* shopButtons = new QHBoxLayout;
    RzAllSel = new QPushButton(QStringLiteral("单删"), shops);
    RzAllSel->setObjectName(QStringLiteral("RzAllSel"));
    RzNOALLSel = new QPushButton(QStringLiteral("全删"), shops);
    RzNOALLSel->setObjectName(QStringLiteral("RzNOALLSel"));
    RzBitBtn1 = new QPushButton(QStringLiteral("新增商店"), shops);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    shopButtons->addWidget(RzAllSel);
    shopButtons->addWidget(RzNOALLSel);
    shopButtons->addWidget(RzBitBtn1);
    shopButtons->addStretch(1);
    shopLayout->addLayout(shopButtons);
    right->addWidget(shops, 1);

    kv::connect(btnSave, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TPointsForCashCardScheme::BtnCancelClick);
    kv::connect(btnCheck, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnCheckClick);
    kv::connect(btnExecuted, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnExecutedClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnDeleteClick);
    kv::connect(btnStop, &QToolButton::clicked, this, &TPointsForCashCardScheme::btnStopClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TPointsForCashCardScheme::RzBitBtn1Click);
    kv::connect(RzAllSel, &QPushButton::clicked, this, &TPointsForCashCardScheme::RzAllSelClick);
    kv::connect(RzNOALLSel, &QPushButton::clicked, this, &TPointsForCashCardScheme::RzNOALLSelClick);
    // Keeps the shop list in step with the selected scheme; the handler itself decides when a
    // scroll is to be ignored.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_MainAfterScroll(); }); });

    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using kv::ToolbarState;
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* n : list)
            out << QString::fromLatin1(n);
        return out;
    };
    // Each row names buttons, the state they need and the flags the current scheme must show. A
    // scheme that is checked but neither executed nor stopped meets the flags for btnExecuted and
    // btnStop, but not those for btnEdit, btnCheck and btnDelete.
    m_toolbar = {
        {names({"btnSave", "BtnCancel"}), ToolbarState::Editing},
        {names({"btnNew", "btnLocate", "BtnPrint", "btnrefresh", "btnClose"}), ToolbarState::Browsing},
        {names({"btnEdit", "btnCheck"}), ToolbarState::Document, {notSetTrimmed("Checked"), notSetTrimmed("Stoped")}},
        {names({"btnExecuted"}),
         ToolbarState::Document,
         {isSetTrimmed("Checked"), notSetTrimmed("Executed"), notSetTrimmed("Stoped")}},
        {names({"btnDelete"}),
         ToolbarState::Document,
         {notSetTrimmed("Checked"), notSetTrimmed("Stoped"), notSetTrimmed("Executed")}},
        {names({"btnStop"}), ToolbarState::Document, {notSetTrimmed("Stoped")}},
    };
}

void TPointsForCashCardScheme::doShow() { FormShow(); }

void TPointsForCashCardScheme::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// The id of the current row in CDS_Main, so its value changes with the selection; the handlers use
// it for the scheme they act on.
QString TPointsForCashCardScheme::schemeId() const { return CDS_Main->fieldByName(u"SchemeID").asString().trimmed(); }

// Without a main window the name is empty, and the callers store it as it is.
QString TPointsForCashCardScheme::user() const
{
    return kv::mainWindow() ? kv::mainWindow()->UserName.trimmed() : QString();
}

// The common frame of saving, cancelling, checking, executing, stopping and deleting. They share
// the one flag m_busy, and SetStates is handed along here, which is why their bodies do not call
// it. As a template defined in this source file it can be used from here only.
template <typename Body>
void TPointsForCashCardScheme::busyRun(QToolButton* button, Body body)
{
    RunOnce(m_busy, button, body, [this] { SetStates(); });
}

void TPointsForCashCardScheme::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The guard runs on every way out, so an exception from a query does not leave the wait
    // message standing or the buttons in their old state.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        SetStates();
    });
    OpenServerQuery(
        QStringLiteral("select SchemeID, SchemeName, PointsUnit, CashCardJE, BeginDate, EndDate, Checked, "
                       "CheckedTime, Checker, Executed, ExecutedTime, Executer, Stoped, StopedTime, Stoper, "
                       "Documenter, DocumentTime, Remark from PointsForCashCardScheme order by SchemeID"),
        QString(), *CDS_Main);
    // Brings in the shops of the scheme the list opens on, without relying on a scroll event for
    // the first row.
    loadShops();
}

void TPointsForCashCardScheme::loadShops()
{
    // A scheme still being inserted has no shops on the server, and an empty list has no current
    // scheme. The query runs with an empty id then, so CDS_Delta is opened with its columns all
    // the same.
    const QString id = CDS_Main->isActive() && !CDS_Main->isEmpty() && CDS_Main->state() != kv::DataSetState::Insert
                           ? schemeId()
                           : QString();
    // Opening replaces the rows of CDS_Delta, so unsaved shop changes must be saved or given up
    // before this is called.
    OpenServerQuery(QStringLiteral("SELECT  SchemeID,SDDM,Status FROM PointsForCashCardSchemeMX where SchemeID=")
                        + quotedSql(id) + QStringLiteral("  "),
                    QString(), *CDS_Delta);
}

void TPointsForCashCardScheme::CDS_MainAfterScroll()
{
    // While a scheme is inserted or edited, CDS_Delta may hold shops not yet saved, and a reload
    // would drop them. btnNewClick therefore calls loadShops and SetStates itself.
    if (CDS_Main->state() != kv::DataSetState::Browse)
        return;
    loadShops();
    SetStates();
}

// Brings the whole window in line with CDS_Main. It may be called before the schemes are open and
// does nothing then.
void TPointsForCashCardScheme::SetStates()
{
    if (!CDS_Main->isActive())
        return;
    kv::ApplyToolbarTable(m_toolbar, *CDS_Main, *ToolBar1);
    const bool editing = CDS_Main->isEditing();
    // The fields are found by what they are, not by a list, so a new data-bound field follows the
    // edit state without a change here.
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
    // The scheme list is locked during editing, because choosing another row would take the
    // current scheme away from under the unsaved shops.
    DBGridEh1->setEnabled(!editing);
    for (QPushButton* b : {RzAllSel, RzNOALLSel, RzBitBtn1})
        b->setEnabled(editing);
}

void TPointsForCashCardScheme::btnNewClick()
{
    // The number is fetched before append(), so an exception in the call leaves no half-made row
    // behind. On 5 March 2024 the text passed is "PGC240305".
    const QString id =
        CallGetOutNumber(QStringLiteral("PGC") + QDate::currentDate().toString(QStringLiteral("yyMMdd")));
    CDS_Main->append();
    CDS_Main->fieldByName(u"SchemeID").setString(id);
    CDS_Main->fieldByName(u"Documenter").setString(user());
    CDS_Main->fieldByName(u"DocumentTime").setString(QDate::currentDate().toString(Qt::ISODate));
    // The flags are set to "0" outright, as the conditions of the toolbar and the check boxes of
    // the list read them.
    for (const char* flag : {"Checked", "Stoped", "Executed"})
        CDS_Main->fieldByName(flag).setString(QStringLiteral("0"));
    // Zero is a starting value only: btnSaveClick refuses both fields until they are above 0.
    CDS_Main->fieldByName(u"PointsUnit").setFloat(0);
    CDS_Main->fieldByName(u"CashCardJE").setFloat(0);
    // The row is in insert state now, so this empties the shop list of the scheme selected before.
    loadShops();
    SetStates();
    edtSchemeName->setFocus();
}

void TPointsForCashCardScheme::btnEditClick()
{
    if (CDS_Main->isEmpty())
        return;
    // edit() changes the state without moving to another row, so SetStates has to be called here.
    CDS_Main->edit();
    SetStates();
}

void TPointsForCashCardScheme::DateButtonClick(const char* field) { PickDateInto(*CDS_Main, field); }

// Adds the shops ticked in the picker to the current scheme. They stay pending in CDS_Delta until
// the scheme is saved.
void TPointsForCashCardScheme::RzBitBtn1Click()
{
    if (!CDS_Main->isEditing())
        return;
    TSalesPromStorageTerm picker(TSalesPromStorageTerm::cashKind());
    picker.ExtraCondition = QStringLiteral(" and xzdm in ('3','7')");
    picker.SelectMode = QStringLiteral("PointsForCashCardScheme");
    if (picker.showModal() != kv::mrOk)
        return;
    // The codes already in the list are collected first, trimmed like those from the picker, so
    // that padding does not hide a match.
    QStringList present;
    const int shopField = CDS_Delta->fieldByName(u"SDDM").index();
    for (int r = 0; r < CDS_Delta->recordCount(); ++r)
        present << CDS_Delta->valueAt(r, shopField).toString().trimmed();
    // A filter left on in the picker would hide ticked rows from the loop; without it all rows are
    // visited and sel decides.
    picker.Temp->setFiltered(false);
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        if (picker.Temp->fieldByName(u"sel").asString() != u"1")
            continue;
        const QString shop = picker.Temp->fieldByName(u"storageID").asString().trimmed();
        if (present.contains(shop))
            continue;
        // Noting the code at once also catches a shop that appears twice in the picker: with A
        // listed and A, B, B ticked, only one B is added.
        present << shop;
        CDS_Delta->append();
        CDS_Delta->fieldByName(u"SchemeID").setString(schemeId());
        CDS_Delta->fieldByName(u"SDDM").setString(shop);
        // A new shop starts as waiting for the check, which StatusMC shows.
        CDS_Delta->fieldByName(u"Status").setString(QStringLiteral("0"));
        CDS_Delta->post();
    }
}

void TPointsForCashCardScheme::RzAllSelClick()
{
    // There must be a current shop to delete, and the scheme must be in edit, since the deletion
    // is sent only by saving it.
    if (!CDS_Main->isEditing() || CDS_Delta->isEmpty())
        return;
    if (askYes(QStringLiteral("当前记录明细将被删除，请确认是否继续")))
        CDS_Delta->deleteRecord();
}

void TPointsForCashCardScheme::RzNOALLSelClick()
{
    if (!CDS_Main->isEditing() || CDS_Delta->isEmpty())
        return;
    if (!askYes(QStringLiteral("当前商品将被删除，请确认是否继续")))
        return;
    // Deletes from the end towards the front until no row is left; like a single deletion, this
    // reaches the server only when the scheme is saved.
    CDS_Delta->last();
    while (!CDS_Delta->isEmpty())
        CDS_Delta->deleteRecord();
}

// Checks the input, posts both data sets locally and sends them. The input is checked before the
// first post, so a refused scheme is still in edit with the cursor in the field concerned.
void TPointsForCashCardScheme::btnSaveClick()
{
    busyRun(btnSave, [this] {
        if (!CDS_Main->isEditing())
            return;
        if (edtSchemeName->text().trimmed().isEmpty()) {
            errorBox(QStringLiteral("请填写特卖方案名称。。。"));
            edtSchemeName->setFocus();
            return;
        }
        // Zero and negative values are both refused, which includes the 0 a new scheme starts
        // with.
        if (CDS_Main->fieldByName(u"PointsUnit").asFloat() <= 0) {
            errorBox(QStringLiteral("积分单元必须大于0！"));
            edtPointsUnit->setFocus();
            return;
        }
        if (CDS_Main->fieldByName(u"CashCardJE").asFloat() <= 0) {
            errorBox(QStringLiteral("兑换金额必须大于0！"));
            edtCashCardJE->setFocus();
            return;
        }
        if (beginDateMissing())
            return;
        // Ends an edit still open on a shop row, so that the row is part of the changes sent
        // below.
        CDS_Delta->checkBrowseMode();
        CDS_Main->post();
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const QString id = QStringLiteral("SchemeID");
        const QString shop = QStringLiteral("SDDM");
        bool saved = ApplyChangeLog(*CDS_Main, Table, id, id);
        // The shops follow only after the scheme itself was accepted, and the call is left out
        // when none of them changed.
        if (saved && CDS_Delta->pendingChanges()) {
            saved =
                CallApplyUpdateDelta(kv::encodeRecordSet(CDS_Delta->changePacket()),
                                     QStringLiteral("PointsForCashCardSchemeMX"), id, shop, id, shop, shop, QString());
            // Marks the sent shop changes as done; otherwise the next save would send them again.
            if (saved)
                CDS_Delta->acceptChanges();
        }
        if (!saved) {
            // The wait message goes before a message box can come up.
            ShowWaitMessage(QString());
            // A scheme another workstation changed since it was read is shown as it is now.
            const QString scheme = CDS_Main->fieldByName(u"SchemeID").asString().trimmed();
            // The scheme and its shops are read again together. Pending shop changes are cancelled
            // first, since they belong to the state that has just been replaced.
            if (kv::ReloadWhenChangedElsewhere(*CDS_Main, scheme, id, [this, &scheme, &id] {
                    if (CDS_Delta->pendingChanges())
                        CDS_Delta->cancelChanges();
                    kv::ReadRowAgain(*CDS_Main, scheme, id);
                    loadShops();
                }))
                return;
            // What the server refused stays pending, the scheme in edit to be saved again.
            CDS_Main->edit();
            errorBox(ConnectionError);
        }
    });
}

// The period's start is the server's check date: a scheme without one is refused before any call.
bool TPointsForCashCardScheme::beginDateMissing()
{
    if (!CDS_Main->fieldByName(u"BeginDate").asDateTime().isValid()) {
        errorBox(QStringLiteral("请选择开始日期！"));
        // The date fields are not kept as members, so the field is found by the object name the
        // constructor gave it.
        if (auto* begin = findChild<QWidget*>(QStringLiteral("edtBeginDate")))
            begin->setFocus();
        return true;
    }
    return false;
}

void TPointsForCashCardScheme::BtnCancelClick()
{
    busyRun(BtnCancel, [this] {
        if (!askYes(QStringLiteral("您将对此单据进行取消操作，如果确认取消请点'Yes',否则点'No'\n( "
                                   "注意：取消后，界面上未保存的数据信息都将取消)")))
            return;
        // For a new scheme this also removes the appended row, so another scheme may be current
        // afterwards; loadShops comes last to read the shops of that one.
        CDS_Main->cancelChanges();
        if (CDS_Delta->pendingChanges())
            CDS_Delta->cancelChanges();
        loadShops();
    });
}

// Repeats in the local row what the server has already stored, which spares a reload of the
// schemes. Call it only after the server call succeeded.
void TPointsForCashCardScheme::markLocally(const char* flag, const char* person, const char* time)
{
    CDS_Main->edit();
    CDS_Main->fieldByName(flag).setString(QStringLiteral("1"));
    CDS_Main->fieldByName(person).setString(user());
    // This is the date of the workstation; when executing or stopping, the statement sent writes
    // the server's own date, which shows after the next load.
    CDS_Main->fieldByName(time).setString(QDate::currentDate().toString(Qt::ISODate));
    CDS_Main->post();
    // Only this row is accepted, after post() has ended its edit. Left pending, the flag would be
    // sent a second time with the next save.
    CDS_Main->acceptChanges(std::vector<kv::Bookmark>{CDS_Main->bookmark()});
}

void TPointsForCashCardScheme::btnCheckClick()
{
    busyRun(btnCheck, [this] {
        // The question comes first: after a "no" the start date is not looked at and its message
        // does not appear.
        if (!askYes(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！")) || beginDateMissing())
            return;
        kv::DataSet answer;
        // The three values are put in by one arg() call, so a "%2" inside a value is not taken for
        // a place to fill.
        OpenServerQuery(
            QStringLiteral(" Exec st_PointForCashCardChecked%1,%2,%3")
                .arg(quotedSql(schemeId()),
                     quotedSql(CDS_Main->fieldByName(u"BeginDate").asDateTime().date().toString(Qt::ISODate)),
                     quotedSql(user())),
            QString(), answer);
        // If no result set came back, item stays empty and none of the cases below applies; the
        // scheme then remains as it was.
        const QString item = answer.isActive() ? answer.fieldByName(u"item").asString().trimmed() : QString();
        // "1" reports conflicts: the scheme is not marked, and reloading the shops brings in their
        // current status, with those in conflict in red. "2" is success, "0" a failed call.
        if (item == u"1") {
            errorBox(QStringLiteral("存在方案冲突的商店。。。"));
            loadShops();
        } else if (item == u"2") {
            markLocally("Checked", "Checker", "CheckedTime");
            loadShops();
        } else if (item == u"0") {
            errorBox(ConnectionError);
        }
    });
}

void TPointsForCashCardScheme::btnExecutedClick()
{
    busyRun(btnExecuted, [this] {
        if (!askYes(QStringLiteral("当前正在进行执行审核操作，请确认是否继续！")))
            return;
        const QString id = quotedSql(schemeId());
        // One call updates the scheme and all its shops; the id is used twice through the repeated
        // %3. Status "2" is the one shown as being executed.
        if (!CallUpDateTableSTR(QStringLiteral("UPdate PointsForCashCardScheme set Executed ='1',Executer=%1,"
                                               "ExecutedTime=%2 WHERE SchemeID =%3  UPdate PointsForCashCardSchemeMX "
                                               "SET STATUS='2' WHERE SchemeID =%3 ")
                                    .arg(quotedSql(user()), ServerDay, id),
                                QStringLiteral("0"))) {
            errorBox(QStringLiteral("执行失败！"));
            return;
        }
        // The mark covers the scheme's row only. The shops were changed on the server as well, so
        // they are read again.
        markLocally("Executed", "Executer", "ExecutedTime");
        loadShops();
    });
}

void TPointsForCashCardScheme::btnStopClick()
{
    busyRun(btnStop, [this] {
        if (!askYes(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
            return;
        // Stopping changes the scheme alone and leaves the status of its shops, so no reload of
        // the shop list follows.
        if (!CallUpDateTableSTR(QStringLiteral("UPdate PointsForCashCardScheme set Stoped ='1',Stoper=%1,StopedTime=%2 "
                                               "WHERE SchemeID =%3 ")
                                    .arg(quotedSql(user()), ServerDay, quotedSql(schemeId())),
                                QStringLiteral("0"))) {
            errorBox(QStringLiteral("终止失败！"));
            return;
        }
        markLocally("Stoped", "Stoper", "StopedTime");
    });
}

void TPointsForCashCardScheme::btnDeleteClick()
{
    busyRun(btnDelete, [this] {
        if (CDS_Main->isEmpty())
            return;
        const QString id = schemeId();
        // The flags are asked from the server although the toolbar has tested them, because the
        // local row may be older than a check or stop made at another workstation.
        if (CallCheckOperationState(id, QStringLiteral("Checked"), Table)) {
            errorBox(QStringLiteral("该方案已被审核，操作被取消，请刷新。。。"));
            return;
        }
        if (CallCheckOperationState(id, QStringLiteral("Stoped"), Table)) {
            errorBox(QStringLiteral("该方案已被终止，操作被取消，请刷新。。。"));
            return;
        }
        if (!askYes(QStringLiteral("您将对此方案进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！")))
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // The local rows go only once the server has removed them.
        if (!CallUpDateTableSTR(QStringLiteral(" DELETE FROM PointsForCashCardSchemeMX WHERE SchemeID=%1 DELETE FROM "
                                               "PointsForCashCardScheme WHERE SchemeID=%1 ")
                                    .arg(quotedSql(id)),
                                QStringLiteral("0"))) {
            ShowWaitMessage(QString());
            errorBox(QStringLiteral("删除失败！"));
            return;
        }
        // The shops and the scheme are already gone on the server, so the local rows are removed
        // to match it.
        CDS_Delta->emptyDataSet();
        CDS_Main->deleteRecord();
        // Takes the deletion out of the pending changes, or the next save would try to delete the
        // scheme again.
        CDS_Main->acceptChanges();
        // Another scheme may be current now, or none; loadShops handles both.
        loadShops();
    });
}

KV_REGISTER_CLASS(TPointsForCashCardScheme)
