/*
 * Runs the form that keeps the list of sale schemes: a read-only grid for choosing a row, bound
 * edits below it and a toolbar, all working on the one data set cds_Main. FormShow loads the rows;
 * New or Edit puts the data set into edit state, Save posts the row and sends the change log
 * through applyChanges, and Cancel drops what is pending. What the user may touch follows from the
 * data set's state, so handlers that change that state call SetControls and SetToolbar afterwards.
 */
#include "SDTMSchemeUnit.h"

#include <QDate>
#include <QFormLayout>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/DataPersistentUnit.h"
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
#include "SchemeSteps.h"

TSDTMScheme::TSDTMScheme()
{
    setObjectName(QStringLiteral("SDTMScheme"));
    setCaption(QStringLiteral("特卖方案设置"));
    setFormStyle(kv::FormStyle::MdiChild);
    cds_Main = new kv::DataSet(QStringLiteral("cds_Main"), this);

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    // Each entry holds the address of a button member, so the loop below fills the members in. It
    // has to run before the connect calls, which use those pointers.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},   {&btnNew, "btnNew", "新增"},         {&btnEdit, "btnEdit", "修改"},
        {&BtnCancel, "BtnCancel", "取消"}, {&btnDelete, "btnDelete", "删除"},   {&btnLocate, "btnLocate", "查找"},
        {&BtnPrint, "BtnPrint", "打印"},   {&btnrefresh, "btnrefresh", "刷新"}, {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));

    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), this);
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    cxGrid1->addColumn(QStringLiteral("SchemeID"), QStringLiteral("方案代码"), 120);
    cxGrid1->addColumn(QStringLiteral("SchemeName"), QStringLiteral("方案名称"), 240);
    cxGrid1->setDataSet(cds_Main);
    layout->addWidget(cxGrid1, 1);

    auto* entry = new QFormLayout;
    layout->addLayout(entry);
    // The kvAlwaysReadOnly property set here is what SetControls looks for: without it, these
    // fields would become writable as soon as a row is edited.
    const auto label = [this, entry](const char* name, const char* caption, const char* field) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), this);
        edit->bind(cds_Main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        entry->addRow(QString::fromUtf8(caption), edit);
        return edit;
    };
    // The date fields can't be typed into; a value comes in through the button only. The lambda
    // keeps the bare field pointer beyond this constructor, so callers must pass a string literal
    // or other text that outlives the form.
    const auto dateEdit = [this, entry](const char* name, const char* caption, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), this);
        edit->bind(cds_Main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        entry->addRow(QString::fromUtf8(caption), edit);
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, field] { DateButtonClick(field); });
        return edit;
    };
    cxDBLabel1 = label("cxDBLabel1", "方案代码", "SchemeID");
    cxDBTextEdit1 = new kv::DBEdit(QStringLiteral("cxDBTextEdit1"), this);
    cxDBTextEdit1->bind(cds_Main, QStringLiteral("SchemeName"));
    entry->addRow(QStringLiteral("方案名称"), cxDBTextEdit1);
    cxDBButtonEdit1 = dateEdit("cxDBButtonEdit1", "开始日期", "BeginDatetime");
    cxDBButtonEdit2 = dateEdit("cxDBButtonEdit2", "结束日期", "EndDatetime");
    cxDBLabel2 = label("cxDBLabel2", "做  单  人", "ZDR");
    cxDBLabel3 = label("cxDBLabel3", "做单日期", "ZDRQ");

    kv::connect(btnNew, &QToolButton::clicked, this, &TSDTMScheme::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TSDTMScheme::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TSDTMScheme::BtnCancelClick);
    kv::connect(btnSave, &QToolButton::clicked, this, &TSDTMScheme::btnSaveClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TSDTMScheme::btnDeleteClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });

    using kv::ToolbarState;
    // Buttons are listed by the names given to addButton above, so renaming one there means
    // renaming it here too. Edit and Delete are kept apart from the Browsing group under the
    // Document state.
    m_toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnLocate"), QStringLiteral("BtnPrint"),
          QStringLiteral("btnrefresh"), QStringLiteral("btnClose")},
         ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete")}, ToolbarState::Document},
    };
}

void TSDTMScheme::doShow() { FormShow(); }

void TSDTMScheme::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TSDTMScheme::FormShow()
{
    // Set up before the query so that it runs after it, on an early exit or exception as well; the
    // controls and toolbar then reflect the state the load left behind.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        SetControls();
        SetToolbar();
    });
    GetBasalData(*cds_Main, QStringLiteral("SELECT SchemeID,SchemeName,BeginDatetime,EndDatetime,ZDR,ZDRQ FROM "
                                           "SDTMScheme  Order by  SchemeID "));
}

// Makes the bound edits writable only while a row is being edited, apart from those marked
// kvAlwaysReadOnly; in this form that leaves the scheme name. The grid is disabled meanwhile, so
// the user can't move to another row through it in the middle of an edit.
void TSDTMScheme::SetControls()
{
    const bool editing = cds_Main->isEditing();
    for (QWidget* w : findChildren<QWidget*>())
        if (kv::isDataAwareEdit(w) && !w->property("kvAlwaysReadOnly").toBool())
            kv::setDataAwareReadOnly(w, !editing);
    cxGrid1->setEnabled(!editing);
}

void TSDTMScheme::SetToolbar()
{
    if (cds_Main->isActive())
        kv::ApplyToolbarTable(m_toolbar, *cds_Main, *ToolBar1);
}

void TSDTMScheme::btnNewClick()
{
    // The number is fetched before append, so an exception there leaves no half-filled row behind.
    const QString number = CallGetOutNumber(QStringLiteral("TS"));
    cds_Main->append();
    cds_Main->fieldByName(u"SchemeID").setString(number);
    // Without a main window the operator is stored as an empty string instead of dereferencing a
    // null pointer.
    cds_Main->fieldByName(u"ZDR").setString(kv::mainWindow() ? kv::mainWindow()->UserName.trimmed() : QString());
    cds_Main->fieldByName(u"ZDRQ").setString(QDate::currentDate().toString(Qt::ISODate));
    SetControls();
    SetToolbar();
    cxDBTextEdit1->setFocus();
}

void TSDTMScheme::btnEditClick()
{
    if (cds_Main->isEmpty())
        return;
    cds_Main->edit();
    SetControls();
    SetToolbar();
}

void TSDTMScheme::DateButtonClick(const char* field) { PickDateInto(*cds_Main, field); }

// Shared by save and delete. It only reports failure; the caller decides what becomes of the
// pending change: save keeps it, delete rolls it back.
bool TSDTMScheme::applyChanges()
{
    return ApplyChangeLog(*cds_Main, QStringLiteral("SDTMScheme"), QStringLiteral("SchemeID"),
                          QStringLiteral("SchemeID"));
}

void TSDTMScheme::btnSaveClick()
{
    if (!cds_Main->isActive())
        return;
    // The checks stop at the first missing value, and because of the trim a name of three blanks
    // counts as missing. They return before the button is disabled or the row posted, so the edit
    // simply goes on. When no row is in edit, checks and post are skipped and the change log is
    // still sent.
    if (cds_Main->isEditing()) {
        if (cxDBTextEdit1->text().trimmed().isEmpty()) {
            errorBox(QStringLiteral("请输入方案名称！"));
            cxDBTextEdit1->setFocus();
            return;
        }
        if (cds_Main->fieldByName(u"BeginDatetime").asString().trimmed().isEmpty()) {
            errorBox(QStringLiteral("请选择开始日期！"));
            return;
        }
        if (cds_Main->fieldByName(u"EndDatetime").asString().trimmed().isEmpty()) {
            errorBox(QStringLiteral("请选择结束日期！"));
            return;
        }
        cds_Main->post();
    }
    btnSave->setEnabled(false);
    // Read before sending, because a reload replaces the rows and the code is needed to find this
    // scheme again.
    const QString scheme = cds_Main->fieldByName(u"SchemeID").asString().trimmed();
    const bool saved = applyChanges();
    ShowWaitMessage(QString());
    if (!saved) {
        // A scheme another workstation changed since it was read is shown as it is now; other refusals
        // leave the row in edit with its changes pending, to be saved again or cancelled.
        const bool reloaded =
            kv::ReloadWhenChangedElsewhere(*cds_Main, scheme, QStringLiteral("SchemeID"), [this, &scheme] {
                FormShow();
                cds_Main->locate(QStringLiteral("SchemeID"), scheme);
            });
        if (!reloaded) {
            // The post above ended the edit, so it is reopened here; SetControls below then
            // unlocks the name and keeps the grid disabled.
            cds_Main->edit();
            errorBox(ConnectionError);
        }
    }
    SetControls();
    SetToolbar();
}

void TSDTMScheme::BtnCancelClick()
{
    // Disabled while the question is open; SetToolbar at the end sets the button again from the
    // data set's state, also when the answer is No.
    BtnCancel->setEnabled(false);
    if (kv::messageDlg(QStringLiteral("您将对此单据进行取消操作，如果确认取消请点'Yes',否则点'No'\n( "
                                      "注意：取消后，界面上未保存的数据信息都将取消)"),
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
        == kv::mrYes)
        cds_Main->cancelChanges();
    SetToolbar();
    SetControls();
}

void TSDTMScheme::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    // The empty check comes after the question, so confirming on an empty list deletes nothing and
    // sends nothing.
    if (kv::messageDlg(QStringLiteral("您将对此单据进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！"),
                       kv::MessageKind::Confirmation, kv::MessageButtons::YesNo)
            == kv::mrYes
        && !cds_Main->isEmpty()) {
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // This removes the row from the data set only; applyChanges carries the deletion to the
        // table.
        cds_Main->deleteRecord();
        if (!applyChanges()) {
            // A refused delete brings the row back: nothing stays pending that the next save would send.
            cds_Main->cancelChanges();
            ShowWaitMessage(QString());
            errorBox(ConnectionError);
        } else {
            ShowWaitMessage(QString());
        }
    }
    SetToolbar();
    SetControls();
}

KV_REGISTER_CLASS(TSDTMScheme)
