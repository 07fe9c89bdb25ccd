/*
 * Maintains a list of groups kept in one server table, with each group's members in a second
 * table; the names of both tables come in through SpecGroupParams, so the same class serves more
 * than one axis. Showing the form loads the group list into CDS_Main and a second copy into
 * Lookup, and each scroll in CDS_Main queries that group's members into CDS_Delta. Edits gather in
 * CDS_Main and CDS_Delta, and saving sends the groups first and the members after them. Lookup is
 * only read, to find duplicate codes and names, so it has to be reloaded after a save or delete.
 * Busy keeps most of the button handlers from starting while another one is still running.
 */
#include "SpecGroupFormUnit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "GuigeGroupSelUnit.h"
#include "MaintenanceStates_p.h"

namespace {

const QString kWordCode = QStringLiteral("规格组代码");
const QString kWordName = QStringLiteral("规格组名称");

} // namespace

// The data sets are made before the widgets because the grids and editors are bound to them while
// the layout is built. Groups are not queried here: that waits for doShow, while the axis values
// and captions come from cache files at the end of the constructor.
TSpecGroupForm::TSpecGroupForm(const SpecGroupParams& params) : m_params(params)
{
    setObjectName(params.objectName);
    setCaption(params.layoutCaption);
    setFormStyle(kv::FormStyle::MdiChild);

    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    Lookup = new kv::DataSet(params.groupTable, this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    // The data set takes the upper-cased cache name, so Guige1 gives GUIGE1, while the cache
    // itself is loaded further down under the unchanged name.
    GUIGE = new kv::DataSet(params.axisCache.toUpper(), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);

    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    m_buttons = addMaintenanceButtons(*ToolBar1);
    btnSave = m_buttons.btnSave;
    btnNew = m_buttons.btnNew;
    btnEdit = m_buttons.btnEdit;
    BtnCancel = m_buttons.BtnCancel;
    btnDelete = m_buttons.btnDelete;
    btnLocate = m_buttons.btnLocate;
    BtnPrint = m_buttons.BtnPrint;
    btnExcel = m_buttons.btnExcel;
    btnrefresh = m_buttons.btnrefresh;
    btnClose = m_buttons.btnClose;

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录列表"), this);
    dxDockPanel1->setDockSide(Qt::LeftDockWidgetArea);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), dxDockPanel1->content());
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("GroupID"), kWordCode, 80);
    DBGridEh1->addColumn(QStringLiteral("GroupName"), kWordName, 140);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    (new QVBoxLayout(dxDockPanel1->content()))->addWidget(DBGridEh1);

    RzGroupBox1 = new QGroupBox(params.layoutBoxTitle, this);
    RzGroupBox1->setObjectName(QStringLiteral("RzGroupBox1"));
    RzLabel1 = new QLabel(kWordCode, RzGroupBox1);
    RzLabel2 = new QLabel(kWordName, RzGroupBox1);
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), RzGroupBox1);
    RZ1->bind(CDS_Main, QStringLiteral("GroupID"));
    RZ1->setMaxLength(6);
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), RzGroupBox1);
    RZ2->bind(CDS_Main, QStringLiteral("GroupName"));
    RZ2->setMaxLength(30);
    auto* members = new QLabel(QStringLiteral("维护明细"), RzGroupBox1);
    cxButtonEdit1 = new kv::ButtonEdit(RzGroupBox1);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    // The box shows only a member count written by the code. Its button opens the picker, so
    // typing is shut off.
    cxButtonEdit1->setReadOnly(true);
    auto* box = new QGridLayout(RzGroupBox1);
    box->addWidget(RzLabel1, 0, 0);
    box->addWidget(RZ1, 0, 1);
    box->addWidget(RzLabel2, 1, 0);
    box->addWidget(RZ2, 1, 1);
    box->addWidget(members, 2, 0);
    box->addWidget(cxButtonEdit1, 2, 1);

    cxPageControl1 = new QTabWidget(this);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), cxPageControl1);
    DBGridEh2->setDataSet(CDS_Delta);
    DBGridEh2->addColumn(QStringLiteral("GGDM"), QStringLiteral("规格代码"), 80);
    DBGridEh2->addColumn(QStringLiteral("GGMC"), QStringLiteral("规格名称"), 140);
    DBGridEh2->setReadOnly(true);
    cxPageControl1->addTab(DBGridEh2, QStringLiteral("规格明细"));

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setDockSide(Qt::BottomDockWidgetArea);
    dxDockPanel2->setAutoHide(true);
    cxComboBox1 = new QComboBox(dxDockPanel2->content());
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    // The order matters: RzBitBtn1Click searches by GroupName when index 1 is selected and by
    // GroupID otherwise.
    cxComboBox1->addItems({QStringLiteral("规格代码"), QStringLiteral("规格名称")});
    cxTextEdit1 = new QLineEdit(dxDockPanel2->content());
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    RzBitBtn1 = kv::createButton(dxDockPanel2->content(), "RzBitBtn1", QStringLiteral("查找"));
    auto* find = new QHBoxLayout(dxDockPanel2->content());
    find->addWidget(new QLabel(QStringLiteral("查找条件："), dxDockPanel2->content()));
    find->addWidget(cxComboBox1);
    find->addWidget(cxTextEdit1);
    find->addWidget(RzBitBtn1);
    dxDockPanel2->hide();

    auto* right = new QVBoxLayout;
    right->addWidget(RzGroupBox1);
    right->addWidget(cxPageControl1, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(dxDockPanel1);
    body->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addLayout(body, 1);
    layout->addWidget(dxDockPanel2);

    kv::connect(btnSave, &QToolButton::clicked, this, &TSpecGroupForm::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TSpecGroupForm::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TSpecGroupForm::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TSpecGroupForm::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TSpecGroupForm::btnDeleteClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, &TSpecGroupForm::btnLocateClick);
    kv::connect(BtnPrint, &QToolButton::clicked, this, &TSpecGroupForm::BtnPrintClick);
    kv::connect(btnExcel, &QToolButton::clicked, this, &TSpecGroupForm::btnExcelClick);
    kv::connect(btnrefresh, &QToolButton::clicked, this, &TSpecGroupForm::btnrefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, &TSpecGroupForm::btnCloseClick);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TSpecGroupForm::RzBitBtn1Click);
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                &TSpecGroupForm::cxButtonEdit1PropertiesButtonClick);
    // Needed for eventFilter to see the Enter key pressed in the code editor.
    RZ1->installEventFilter(this);
    // Scrolling and inserting share one handler, so a fresh row does not go on showing the members
    // of the row that was current before it. btnExcelClick sets the same scroll handler again, so
    // a change here has to be repeated there.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); });
    CDS_Main->setAfterInsert([this](kv::DataSet&) { CDS_MainAfterScroll(); });

    // Creation: the axis values for the members' names, then the captions.
    LoadCacheTable(*GUIGE, params.axisCache, params.axisCache + QStringLiteral("内存表加载"));
    // The member query returns only GroupID and GGDM. GGMC is looked up in GUIGE by GGDM, which is
    // what fills the name column of DBGridEh2.
    CDS_Delta->addLookupField(QStringLiteral("GGMC"), kv::FieldType::String, 30, GUIGE, QStringLiteral("GGDM"),
                              QStringLiteral("GGDM"), QStringLiteral("GGMC"), QStringLiteral("规格名称"));
    // The caption set at the top of the constructor and the box title from the layout are the
    // fallback: if the file or the field can't be read, the failure is only logged and the form
    // opens with those texts.
    try {
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
        const QString name = Information->fieldByName(params.captionField).asString();
        setCaption(name + QStringLiteral("组维护"));
        RzGroupBox1->setTitle(name);
    } catch (const std::exception&) {
        logQuietly(params.captionField + QStringLiteral("组维护内存表加载"));
    }
    Busy = false;
}

TSpecGroupForm::~TSpecGroupForm() = default;

QString TSpecGroupForm::loadStatement() const
{
    // Shared by CDS_Main and Lookup so that both hold the same columns. A search narrows CDS_Main
    // only, and Lookup goes on covering the whole table for the duplicate tests.
    return QStringLiteral("Select GroupID,GroupName from %1 order by GroupID ").arg(m_params.groupTable);
}

void TSpecGroupForm::refreshControls()
{
    SetToolButtonsByState(*CDS_Main, *ToolBar1);
    SetEditorsReadOnly(*this, *CDS_Main, RZ1);
}

void TSpecGroupForm::ApplyButtonRights()
{
    ApplyRightsItems(NumberedRightsItems(m_params.rightsCode, m_buttons.rightsButtons()));
}

// Runs on first show and on refresh. A failure in the rights or in either query is logged and not
// passed on, and the controls are set on both paths so that they match whatever state CDS_Main
// ended in.
void TSpecGroupForm::loadList()
{
    try {
        ApplyButtonRights();
        {
            // The inner block limits the wait window to the two queries; it is gone before the
            // controls are updated.
            const WaitWindow wait;
            OpenServerQuery(loadStatement(), QString(), *CDS_Main);
            OpenServerQuery(loadStatement(), QString(), *Lookup);
        }
        refreshControls();
    } catch (const std::exception&) {
        logQuietly(m_params.groupTable + QStringLiteral("信息加载错误"));
        refreshControls();
    }
    // Emptied whatever the load did; the next scroll or pick writes the count again.
    cxButtonEdit1->clear();
}

void TSpecGroupForm::doShow() { loadList(); }

void TSpecGroupForm::btnrefreshClick()
{
    if (Busy)
        return;
    Busy = true;
    // Busy is cleared when the scope is left, so an early return or an exception can't leave the
    // buttons blocked.
    const AtEnd end{[this] { Busy = false; }};
    loadList();
}

void TSpecGroupForm::CDS_MainAfterScroll()
{
    // Closing first drops the previous group's rows, along with members picked but not saved. If
    // the query then fails to open the set, the isActive test below leaves the count empty.
    CDS_Delta->close();
    const QString group = CDS_Main->fieldByName(u"GroupID").asString();
    OpenServerQuery(
        QStringLiteral("Select GroupID,GGDM from %1 where GroupID=%2").arg(m_params.memberTable, quotedSql(group)),
        QString(), *CDS_Delta);
    if (CDS_Delta->isActive() && CDS_Delta->recordCount() > 0)
        cxButtonEdit1->setText(QStringLiteral("规格数：%1").arg(CDS_Delta->recordCount()));
    else
        cxButtonEdit1->clear();
}

void TSpecGroupForm::btnNewClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] { Busy = false; }};
    RZ1->setFocus();
    CDS_Main->append();
    refreshControls();
}

void TSpecGroupForm::btnEditClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] { Busy = false; }};
    RZ1->setFocus();
    // Kept for btnSaveClick, which must tell an unchanged code or name from a new one: the row
    // being edited is itself in Lookup and would otherwise count as its own duplicate.
    m_editCode = CDS_Main->fieldByName(u"GroupID").asString();
    m_editName = CDS_Main->fieldByName(u"GroupName").asString();
    CDS_Main->edit();
    refreshControls();
}

void TSpecGroupForm::BtnCancelClick()
{
    if (Busy)
        return;
    Busy = true;
    // The controls are refreshed even when the question is answered with no, in which case the
    // edit stays open.
    const AtEnd end{[this] {
        refreshControls();
        Busy = false;
    }};
    if (kv::messageBox(QStringLiteral("当前更改将被取消，请确认是否继续？"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    if (CDS_Main->isEditing()) {
        CDS_Main->cancel();
        // Queries the members again, so picks made during the cancelled edit disappear from
        // CDS_Delta as well.
        CDS_MainAfterScroll();
    }
}

void TSpecGroupForm::btnSaveClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] {
        refreshControls();
        Busy = false;
    }};
    ToolBar1->setFocus();
    // With no edit open, the checks and the post are skipped, but the group and member batches
    // below are still sent. This matters for members, which live in their own data set.
    if (CDS_Main->isEditing()) {
        // Has to be read before post, which ends the insert state.
        const bool inserting = CDS_Main->state() == kv::DataSetState::Insert;
        const kv::Field code = CDS_Main->fieldByName(u"GroupID");
        const kv::Field name = CDS_Main->fieldByName(u"GroupName");
        if (code.isNull() || code.asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入规格组代码！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        if (name.asString().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入规格组名称！"), kv::MessageKind::Warning);
            RZ2->setFocus();
            return;
        }
        // A new row is always tested, an edited one only if its code changed. Editing group 01
        // from name A to B skips this test, since m_editCode is still 01, but the name test below
        // looks for B in Lookup.
        if ((inserting || m_editCode.trimmed() != code.asString().trimmed())
            && !Lookup->lookup(QStringLiteral("GroupID"), {code.asString()}, QStringLiteral("GroupID")).isNull()) {
            kv::messageDlg(QStringLiteral("规格组代号重复,请重新输入！"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        if ((inserting || m_editName.trimmed() != name.asString().trimmed())
            && !Lookup->lookup(QStringLiteral("GroupName"), {name.asString()}, QStringLiteral("GroupName")).isNull()) {
            kv::messageDlg(QStringLiteral("规格组名称重复,请重新输入！"), kv::MessageKind::Warning);
            RZ2->setFocus();
            return;
        }
        CDS_Main->post();
    }
    // The group batch goes first, and a failure throws here, so members are never sent for a group
    // that was not stored.
    if (!SaveADODataSet(*CDS_Main))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    // Brings the stored code and name into Lookup, so the next save is tested against them.
    OpenServerQuery(loadStatement(), QString(), *Lookup);
    // Members chosen before the group's code was typed take the code now.
    const QString group = CDS_Main->fieldByName(u"GroupID").asString();
    if (CDS_Delta->isActive()) {
        const kv::Bookmark at = CDS_Delta->bookmark();
        for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next()) {
            // Only rows with another code are touched, which keeps the rest out of the batch as
            // changes. The loop also carries a renamed code: when group 01 becomes 02, its member
            // rows change from 01 to 02.
            if (CDS_Delta->fieldByName(u"GroupID").asString() != group) {
                CDS_Delta->edit();
                CDS_Delta->fieldByName(u"GroupID").setString(group);
                CDS_Delta->post();
            }
        }
        // The loop ends past the last row, so the row the user had selected is restored if it
        // still exists.
        if (CDS_Delta->bookmarkValid(at))
            CDS_Delta->gotoBookmark(at);
        // The group batch has already gone through by now, so this exception concerns the members
        // alone.
        if (!SaveADODataSet(*CDS_Delta))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
}

void TSpecGroupForm::btnDeleteClick()
{
    if (Busy)
        return;
    Busy = true;
    const AtEnd end{[this] { Busy = false; }};
    if (kv::messageBox(QStringLiteral("当前规格信息将被删除，请确认是否继续"), QString(), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    if (CDS_Main->isEmpty())
        return;
    const QString code = quotedSql(CDS_Main->fieldByName(u"GroupID").asString().trimmed());
    // Both deletes go in one call, members before their group. For Group1 and code 01 it clears 01
    // from Group1MX and then from Group1. The three values are filled in by a single arg call, so
    // a percent sign with a digit inside a code is not taken for a placeholder.
    const QString sql = QStringLiteral("delete from %1 where rtrim(GroupID)=%3 delete from %2 where rtrim(GroupID)=%3")
                            .arg(m_params.memberTable, m_params.groupTable, code);
    if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // The server has already removed the group. The local row is deleted to match and that
        // change accepted, so it doesn't wait for the next save; the bookmark must be taken while
        // the row is still current.
        const kv::Bookmark row = CDS_Main->bookmark();
        CDS_Main->deleteRecord();
        CDS_Main->acceptChanges({row});
        refreshControls();
        OpenServerQuery(loadStatement(), QString(), *Lookup);
    } else {
        kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        refreshControls();
    }
}

void TSpecGroupForm::btnLocateClick() { dxDockPanel2->showPanel(); }

void TSpecGroupForm::RzBitBtn1Click()
{
    // Reopening CDS_Main would throw away the row being edited.
    if (CDS_Main->isEditing())
        return;
    const QString text = cxTextEdit1->text().trimmed();
    QString sql = QStringLiteral("Select GroupID,GroupName from %1 ").arg(m_params.groupTable);
    // Blank text lists every group again. Otherwise the match is anywhere in the field: A searches
    // for %A%.
    if (!text.isEmpty()) {
        const QString field =
            cxComboBox1->currentIndex() == 1 ? QStringLiteral("GroupName") : QStringLiteral("GroupID");
        sql += QStringLiteral("where %1 like %2 ").arg(field, quotedSql(QLatin1Char('%') + text + QLatin1Char('%')));
    }
    sql += QStringLiteral("order by GroupID ");
    CDS_Main->close();
    OpenServerQuery(sql, QString(), *CDS_Main);
    refreshControls();
}

void TSpecGroupForm::BtnPrintClick() { DBGridEh1->printPreview(); }

void TSpecGroupForm::btnExcelClick()
{
    // The callback lets the export put the scroll handler back. It sets the scroll handler alone,
    // not the insert one.
    exportListToSheet(*CDS_Main, *DBGridEh1, m_params.exportName,
                      [this] { CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); }); });
}

void TSpecGroupForm::btnCloseClick() { close(); }

void TSpecGroupForm::cxButtonEdit1PropertiesButtonClick()
{
    if (!CDS_Main->isEditing())
        return;
    // The picker works directly on CDS_Delta, and its rows are stored only by btnSaveClick. The
    // group code is passed as a function, so it is read when the picker asks for it; it may still
    // be blank on a new group.
    TGuigeGroupSel::execute(m_params.pickerMode, CDS_Delta,
                            [this] { return CDS_Main->fieldByName(u"GroupID").asString(); });
    // Picking members does not scroll CDS_Main, so the count has to be renewed here.
    if (CDS_Delta->isActive() && CDS_Delta->recordCount() > 0)
        cxButtonEdit1->setText(QStringLiteral("规格数：%1").arg(CDS_Delta->recordCount()));
    else
        cxButtonEdit1->clear();
}

void TSpecGroupForm::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TSpecGroupForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2 && !btnSave->isHidden()) {
        // The save can throw, and an exception must not leave a Qt event handler, hence the guard
        // around the call.
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

bool TSpecGroupForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Returning true consumes the key,
        // so the editor does not handle it too.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}
