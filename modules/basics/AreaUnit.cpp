/*
 * Maintains area types and the areas filed under them, on two tabs of one window that share a
 * toolbar and an edit state. FormShow opens the two edited lists, CDS_AreaType and CDS_Main, the
 * full copies AreaType1 and Area, and VW_Area1 behind the area tree. Toolbar handlers act on the
 * list of the current tab; a save checks the row against the copies, posts it, sends it and
 * reopens copies. A change must be followed by that reopening, or later duplicate checks judge old
 * rows, and by refreshControls, which brings buttons and editors in line with the list's state.
 */
#include "AreaUnit.h"

#include <functional>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "ArchiveEditSteps_p.h"

namespace {

// Used for both the edited type list and its copy AreaType1, so a reload gives the duplicate check
// the same rows and columns as the list.
const QString kAreaTypeQuery = QStringLiteral("Select * from AreaType order by AreaTypeCode ");
const QString kAreaTreeQuery = QStringLiteral("Select * from VW_Area1 ");
const QString kAreaQuery = QStringLiteral("Select * from Area order by QYDM ");

// "[code]name" of a tree row.
void treeText(kv::DataSet& set, const char* code, const char* name)
{
    set.fieldByName(u"TreeText")
        .setString(QLatin1Char('[') + set.fieldByName(code).asString().trimmed() + QLatin1Char(']')
                   + set.fieldByName(name).asString().trimmed());
}

// Whether the set holds a row whose column equals the text exactly.
bool holds(kv::DataSet& set, const char* column, const QString& text)
{
    // A set that is not open counts as holding nothing, so a duplicate check against it passes.
    if (!set.isActive())
        return false;
    // The column index is looked up once, and the rows are then read by number, without using the
    // set's current row.
    const int col = set.fieldByName(column).index();
    for (int row = 0; row < set.recordCount(); ++row) {
        if (set.valueAt(row, col).toString() == text)
            return true;
    }
    return false;
}

using archivesteps::refuse;
using archivesteps::toolButton;

} // namespace

// Builds the sets, the two trees, the tabs and the find panel, then connects them. No data is
// loaded here; that waits for FormShow.
TArea::TArea()
{
    setObjectName(QStringLiteral("Area"));
    setCaption(QStringLiteral("区域维护"));
    setFormStyle(kv::FormStyle::MdiChild);

    // CDS_AreaType and CDS_Main are the lists the user edits, and searching or picking a tree node
    // may narrow them. AreaType1 and Area are opened with whole tables, so duplicate checks do not
    // depend on what the lists show.
    CDS_AreaType = new kv::DataSet(QStringLiteral("CDS_AreaType"), this);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    AreaType1 = new kv::DataSet(QStringLiteral("AreaType1"), this);
    Area = new kv::DataSet(QStringLiteral("Area"), this);
    VW_Area1 = new kv::DataSet(QStringLiteral("VW_Area1"), this);
    // Shows the parent's name by finding UP among the type codes of AreaType1. The name comes from
    // the copy, not from the list itself, so it still resolves when a search has left the parent
    // out of CDS_AreaType.
    CDS_AreaType->addLookupField(QStringLiteral("UPMC"), kv::FieldType::String, 20, AreaType1, QStringLiteral("UP"),
                                 QStringLiteral("AreaTypeCode"), QStringLiteral("AreaTypeName"),
                                 QStringLiteral("上级类别"));
    CDS_AreaType->addCalcField(QStringLiteral("TreeText"), kv::FieldType::String, 60);
    CDS_AreaType->setOnCalcFields([](kv::DataSet& s) { treeText(s, "AreaTypeCode", "AreaTypeName"); });
    CDS_Main->addLookupField(QStringLiteral("LBMC"), kv::FieldType::String, 20, AreaType1, QStringLiteral("Spare2"),
                             QStringLiteral("AreaTypeCode"), QStringLiteral("AreaTypeName"),
                             QStringLiteral("类别名称"));
    VW_Area1->addCalcField(QStringLiteral("TreeText"), kv::FieldType::String, 60);
    VW_Area1->setOnCalcFields([](kv::DataSet& s) { treeText(s, "QYDM", "QYMC"); });

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this);
    layout->addWidget(ToolBar1);
    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    dxDockPanel1 = new kv::DockPanel(QStringLiteral("dxDockPanel1"), QStringLiteral("记录列表"), this);
    auto* treeLayout = new QVBoxLayout(dxDockPanel1->content());
    dxDBTreeView1 = new kv::DBTreeView(QStringLiteral("dxDBTreeView1"), dxDockPanel1->content());
    dxDBTreeView1->bind(CDS_AreaType, QStringLiteral("AreaTypeCode"), QStringLiteral("UP"), QStringLiteral("TreeText"));
    dxDBTreeView2 = new kv::DBTreeView(QStringLiteral("dxDBTreeView2"), dxDockPanel1->content());
    // The keys of this tree serve two purposes: btnNewClick takes the current key as a type code,
    // dxDBTreeView2Change takes a leaf's key as an area code. A code must therefore not be used by
    // both a type and an area, which the save checks enforce.
    dxDBTreeView2->bind(VW_Area1, QStringLiteral("QYDM"), QStringLiteral("UP"), QStringLiteral("TreeText"));
    treeLayout->addWidget(dxDBTreeView1);
    treeLayout->addWidget(dxDBTreeView2);
    body->addWidget(dxDockPanel1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* typeForm = new QFormLayout(TabSheet1);
    RZ11 = new kv::DBEdit(QStringLiteral("RZ11"), TabSheet1);
    RZ11->bind(CDS_AreaType, QStringLiteral("AreaTypeCode"));
    RZ12 = new kv::DBEdit(QStringLiteral("RZ12"), TabSheet1);
    RZ12->bind(CDS_AreaType, QStringLiteral("AreaTypeName"));
    RZ13 = new kv::DBLookupCombo(QStringLiteral("RZ13"), TabSheet1);
    RZ13->bind(CDS_AreaType, QStringLiteral("UP"));
    RZ13->setListSource(AreaType1, QStringLiteral("AreaTypeCode"), QStringLiteral("AreaTypeName"));
    typeForm->addRow(QStringLiteral("类别代码"), RZ11);
    typeForm->addRow(QStringLiteral("类别名称"), RZ12);
    typeForm->addRow(QStringLiteral("上级类别"), RZ13);
    RzPageControl1->addTab(TabSheet1, QStringLiteral("类别维护"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* areaLayout = new QVBoxLayout(TabSheet2);
    auto* areaForm = new QFormLayout;
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), TabSheet2);
    RZ1->bind(CDS_Main, QStringLiteral("QYDM"));
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), TabSheet2);
    RZ2->bind(CDS_Main, QStringLiteral("QYMC"));
    cxDBLookupC1 = new kv::DBLookupCombo(QStringLiteral("cxDBLookupC1"), TabSheet2);
    cxDBLookupC1->bind(CDS_Main, QStringLiteral("Spare2"));
    // The choices come from AreaType1, so reopening that copy after a type is saved or deleted
    // also updates this drop-down.
    cxDBLookupC1->setListSource(AreaType1, QStringLiteral("AreaTypeCode"), QStringLiteral("AreaTypeName"));
    areaForm->addRow(QStringLiteral("区域代码"), RZ1);
    areaForm->addRow(QStringLiteral("区域名称"), RZ2);
    areaForm->addRow(QStringLiteral("区域类别"), cxDBLookupC1);
    areaLayout->addLayout(areaForm);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), TabSheet2);
    DBGridEh2->setDataSet(CDS_Main);
    DBGridEh2->addColumn(QStringLiteral("QYDM"), QStringLiteral("区域代码"));
    DBGridEh2->addColumn(QStringLiteral("QYMC"), QStringLiteral("区域名称"), 160);
    DBGridEh2->addColumn(QStringLiteral("Spare2"), QStringLiteral("区域类别"));
    DBGridEh2->addColumn(QStringLiteral("LBMC"), QStringLiteral("类别名称"), 120);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    areaLayout->addWidget(DBGridEh2, 1);
    RzPageControl1->addTab(TabSheet2, QStringLiteral("区域维护"));
    body->addWidget(RzPageControl1, 1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->setAutoHide(true);
    auto* find = new QHBoxLayout(dxDockPanel2->content());
    find->addWidget(new QLabel(QStringLiteral("查找条件："), dxDockPanel2->content()));
    cxComboBox1 = new QComboBox(dxDockPanel2->content());
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("代码"), QStringLiteral("名称")});
    cxTextEdit1 = new QLineEdit(dxDockPanel2->content());
    cxTextEdit1->setObjectName(QStringLiteral("cxTextEdit1"));
    RzBitBtn1 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    find->addWidget(cxComboBox1);
    find->addWidget(cxTextEdit1);
    find->addWidget(RzBitBtn1);
    layout->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();

    const std::pair<const char*, void (TArea::*)()> handlers[] = {
        {"btnSave", &TArea::btnSaveClick},       {"btnNew", &TArea::btnNewClick},
        {"btnEdit", &TArea::btnEditClick},       {"BtnCancel", &TArea::BtnCancelClick},
        {"btnDelete", &TArea::btnDeleteClick},   {"btnLocate", &TArea::btnLocateClick},
        {"BtnPrint", &TArea::BtnPrintClick},     {"btnExcel", &TArea::btnExcelClick},
        {"btnrefresh", &TArea::btnrefreshClick}, {"btnClose", &TArea::btnCloseClick}};
    // Buttons are found by name and used directly, so each name in the table has to match a button
    // that CreateFrameToolBar makes.
    for (const auto& [name, handler] : handlers)
        kv::connect(toolButton(ToolBar1, name), &QToolButton::clicked, this, handler);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TArea::RzBitBtn1Click);
    kv::connect(RzPageControl1, &QTabWidget::currentChanged, this, &TArea::RzPageControl1Change);
    kv::connect(dxDBTreeView2, &kv::DBTreeView::nodeChanged, this, &TArea::dxDBTreeView2Change);
    // Remembers the code of the area being left, so a cancelled insert can return to it. The
    // Browse test keeps the code of a half-entered row from replacing it.
    CDS_Main->setBeforeScroll([this](kv::DataSet& s) {
        if (s.state() == kv::DataSetState::Browse && !s.isEmpty())
            m_codeBeforeNew = s.fieldByName(u"QYDM").asString();
    });

    // The first tab is already current, so setting index 0 emits no signal; the handler is called
    // directly to show the right tree. The sets are still closed then, so it skips
    // refreshControls.
    RzPageControl1->setCurrentIndex(0);
    RzPageControl1Change();
    ApplyButtonRights(QStringLiteral("103-003"), *ToolBar1);
}

// Tab 0 is the type page. The choice of list, key column and SQL rests on this test, so the tabs
// must keep their order.
bool TArea::typePage() const { return RzPageControl1->currentIndex() == 0; }

kv::DataSet& TArea::activeList() const { return typePage() ? *CDS_AreaType : *CDS_Main; }

// Call this after anything that changes the state of the current list, as runAction and
// btnSaveClick disable a button and count on this to set it again.
void TArea::refreshControls()
{
    kv::DataSet& list = activeList();
    SetToolButtonsByState(list, *ToolBar1);
    SetEditorsReadOnly(*this, list, findChild<QWidget*>(QStringLiteral("RZ1")));
    // A type's code can be typed only while the row is new. This comes after the general pass over
    // the editors so that its setting for RZ11 stands.
    kv::setDataAwareReadOnly(RZ11, list.state() != kv::DataSetState::Insert);
}

void TArea::doShow() { FormShow(); }

// Runs when the window is shown and again from btnrefreshClick, so it must work on sets that are
// already open.
void TArea::FormShow()
{
    cxTextEdit1->clear();
    ShowWaitMessage(QStringLiteral("请稍等"));
    // The trees follow their rows as they load; the list is loaded here.
    const QScopedValueRollback loading(m_loading, true);
    try {
        // AreaType1 comes first because the lookup names in CDS_AreaType and CDS_Main are read
        // from it. While m_loading is set, node changes in the area tree are ignored; otherwise
        // filling VW_Area1 could start a filtered query on CDS_Main in the middle of the load.
        OpenServerQuery(kAreaTypeQuery, QString(), *AreaType1);
        OpenServerQuery(kAreaTreeQuery, QString(), *VW_Area1);
        OpenServerQuery(kAreaQuery, QString(), *CDS_Main);
        OpenServerQuery(kAreaQuery, QString(), *Area);
        OpenServerQuery(kAreaTypeQuery, QString(), *CDS_AreaType);
        ShowWaitMessage(QString());
        dxDBTreeView1->expandAll();
        dxDBTreeView2->expandAll();
        refreshControls();
    } catch (...) {
        // A failed load is logged and not passed on, so callers see a normal return. Sets after
        // the failing one are not opened in this pass, while those before it already hold their
        // new rows.
        WriteErrorLog(QStringLiteral("Area信息加载错误"));
        refreshControls();
        ShowWaitMessage(QString());
    }
}

void TArea::RzPageControl1Change()
{
    static int shown = 0;
    const int page = RzPageControl1->currentIndex();
    // Both lists are tested, since the row being edited belongs to the page the user is trying to
    // leave.
    if (page != shown && (CDS_AreaType->isEditing() || CDS_Main->isEditing())) {
        // No page change while a row is being edited.
        const QSignalBlocker block(RzPageControl1);
        // currentChanged arrives after the tab has switched, so the old tab is put back. Signals
        // are blocked because the switch back would otherwise call this method again.
        RzPageControl1->setCurrentIndex(shown);
        return;
    }
    shown = page;
    dxDBTreeView1->setVisible(page == 0);
    dxDBTreeView2->setVisible(page == 1);
    // Both sets must be open, as the controls are set from the state of a list; before the first
    // load this is skipped.
    if (CDS_Main->isActive() && CDS_AreaType->isActive())
        refreshControls();
}

// Reloads CDS_Main to match the selected node of the area tree.
void TArea::dxDBTreeView2Change()
{
    // Reopening CDS_Main during an edit would throw away the row being entered.
    if (m_loading || CDS_Main->isEditing())
        return;
    QTreeWidgetItem* node = dxDBTreeView2->currentItem();
    if (!node || !VW_Area1->isActive())
        return;
    QString sql;
    // The first top node shows all areas. A node with children shows the areas of its type and of
    // the types below it, found by path prefix: with UpCode "01;" the pattern '01;%' matches "01;"
    // and "01;0102;" but not "010;", thanks to the semicolon. A leaf is taken as a single area and
    // sought by its key. The prefix is read from the current row of VW_Area1, which must be the
    // row of the selected node.
    if (node == dxDBTreeView2->topLevelItem(0))
        sql = kAreaQuery;
    else if (node->childCount() > 0)
        sql = QStringLiteral("Select * from Area where Spare2 IN (SELECT AreaTypeCode FROM AreaType WHERE Upcode LIKE ")
              + quotedSql(VW_Area1->fieldByName(u"UpCode").asString().trimmed() + QLatin1Char('%')) + QLatin1Char(')');
    else
        sql = QStringLiteral("Select * from Area where qydm=") + quotedSql(dxDBTreeView2->keyOf(node))
              + QStringLiteral(" order by QYDM ");
    OpenServerQuery(sql, QString(), *CDS_Main);
    refreshControls();
}

// Common frame of the new, edit, cancel and delete buttons. The pressed button stays disabled
// after a normal return, so the body has to set it again, through refreshControls or directly as
// the failed delete does.
void TArea::runAction(const char* button, const std::function<void()>& body)
{
    // A second action started while one is still running returns at once and changes nothing.
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    QToolButton* pressed = toolButton(ToolBar1, button);
    pressed->setEnabled(false);
    try {
        body();
    } catch (const kv::EAbort&) {
        // EAbort means the user has already been told, so it passes without another message. It
        // must be caught before the general handler, which would report it as a connection error.
        throw;
    } catch (...) {
        // Any other exception is shown here and turned into EAbort, so callers do not report it a
        // second time.
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        pressed->setEnabled(true);
        throw kv::EAbort();
    }
}

void TArea::btnNewClick()
{
    runAction("btnNew", [this] {
        if (typePage()) {
            RZ11->setFocus();
            // Counted before append adds the new row. Zero makes saveType treat the row as the
            // first type, which becomes the top one and needs no parent.
            m_typeRowsBeforeNew = CDS_AreaType->recordCount();
            m_codeBeforeNew =
                CDS_AreaType->isEmpty() ? QString() : CDS_AreaType->fieldByName(u"AreaTypeCode").asString();
            // Editing a top type may have left the parent drop-down disabled, and a new row needs
            // it.
            RZ13->setEnabled(true);
            CDS_AreaType->append();
        } else {
            RZ1->setFocus();
            const QString type = dxDBTreeView2->currentKey();
            // Taken before append, which makes the new empty row current. BtnCancelClick goes back
            // to this code; an empty one means there was no row to return to.
            m_codeBeforeNew = CDS_Main->isEmpty() ? QString() : CDS_Main->fieldByName(u"QYDM").asString();
            CDS_Main->append();
            // The new area starts with the key selected in the tree as its type, and the user can
            // pick another in cxDBLookupC1.
            CDS_Main->fieldByName(u"Spare2").setString(type);
        }
        refreshControls();
    });
}

void TArea::btnEditClick()
{
    runAction("btnEdit", [this] {
        if (typePage()) {
            RZ11->setFocus();
            const bool top = CDS_AreaType->fieldByName(u"IsTop").asString().trimmed() == u"1";
            // The parent cannot be chosen for a top type, nor when the list has a single row, as
            // there is no other type to put it under.
            RZ13->setEnabled(!(CDS_AreaType->recordCount() == 1 || top));
            // The values before the edit let the save skip the duplicate check for an unchanged
            // code or name; otherwise the row would be found in the copy and reported as a
            // duplicate of itself.
            m_oldCode = CDS_AreaType->fieldByName(u"AreaTypeCode").asString();
            m_oldName = CDS_AreaType->fieldByName(u"AreaTypeName").asString();
            CDS_AreaType->edit();
        } else {
            RZ1->setFocus();
            m_oldCode = CDS_Main->fieldByName(u"QYDM").asString();
            m_oldName = CDS_Main->fieldByName(u"QYMC").asString();
            CDS_Main->edit();
        }
        refreshControls();
    });
}

void TArea::BtnCancelClick()
{
    runAction("BtnCancel", [this] {
        kv::DataSet& list = activeList();
        if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
            == kv::mrYes) {
            // The state is read before cancelChanges, which ends the insert. Only a cancelled
            // insert moves back to the earlier row; a cancelled edit does no locate.
            const QString back = list.state() == kv::DataSetState::Insert ? m_codeBeforeNew : QString();
            list.cancelChanges();
            if (!back.trimmed().isEmpty())
                list.locate(typePage() ? QStringLiteral("AreaTypeCode") : QStringLiteral("QYDM"), back);
        }
        // Runs after a "no" as well, because runAction has disabled the button by then.
        refreshControls();
    });
}

void TArea::btnSaveClick()
{
    toolButton(ToolBar1, "btnSave")->setEnabled(false);
    // Takes the focus out of the editor being typed in before the checks read the row.
    ToolBar1->setFocus();
    try {
        if (typePage())
            saveType();
        else
            saveArea();
    } catch (const kv::EAbort&) {
        // A refused save leaves the row in edit, so the button is enabled again for another try
        // after the correction.
        toolButton(ToolBar1, "btnSave")->setEnabled(true);
        throw;
    }
}

// Checks the type, builds its path, posts and sends it. Checks that fail leave through refuse,
// before post, so nothing has been sent at that point.
void TArea::saveType()
{
    kv::DataSet& list = *CDS_AreaType;
    const bool inserting = list.state() == kv::DataSetState::Insert;
    const bool firstType = inserting && m_typeRowsBeforeNew == 0;
    if (firstType)
        list.fieldByName(u"IsTop").setString(QStringLiteral("1"));
    // With no row in edit there is nothing to save; the controls are still refreshed because
    // btnSaveClick has disabled its button.
    if (!list.isEditing()) {
        refreshControls();
        return;
    }
    kv::Field code = list.fieldByName(u"AreaTypeCode");
    kv::Field name = list.fieldByName(u"AreaTypeName");
    const QString codeText = code.asString();
    if (code.isNull() || codeText.trimmed().isEmpty())
        refuse(QStringLiteral("请输入类型代码！"), RZ11);
    if (name.asString().trimmed().isEmpty())
        refuse(QStringLiteral("请输入类型名称！"), RZ12);
    const bool codeChanged = inserting || m_oldCode.trimmed() != codeText.trimmed();
    if (codeChanged) {
        // A code is compared with both types and areas, since both can be keys in the area tree.
        if (holds(*AreaType1, "AreaTypeCode", codeText))
            refuse(QStringLiteral("类型代号重复,请重新输入！"), RZ11);
        if (holds(*Area, "QYDM", codeText))
            refuse(QStringLiteral("类型代号和区域代号重复,请重新输入！"), RZ11);
    }
    const bool nameChanged = inserting || m_oldName.trimmed() != name.asString().trimmed();
    if (nameChanged && holds(*AreaType1, "AreaTypeName", name.asString()))
        refuse(QStringLiteral("类型名称重复,请重新输入！"), RZ12);
    // A top type may have an empty parent; other types must name one.
    const bool top = list.fieldByName(u"IsTop").asString().trimmed() == u"1";
    const QString up = list.fieldByName(u"UP").asString().trimmed();
    if (!top && up.isEmpty())
        refuse(QStringLiteral("请输入上级类型！"), RZ13);
    QString path;
    // The parent's path comes from AreaType1, so that copy must already hold the parent. A first
    // type has no parent and keeps an empty path.
    if (!firstType)
        path = AreaType1->lookup(QStringLiteral("AreaTypeCode"), {up}, QStringLiteral("UpCode")).toString().trimmed();
    // The path lists the codes from the top type down, each ended by a semicolon. Code "0102"
    // under a parent with path "01;" gets "01;0102;", and a first type "01" gets "01;". The tree
    // filter relies on this form.
    list.fieldByName(u"UpCode").setString(path + codeText.trimmed() + QLatin1Char(';'));
    list.post();
    const bool accepted = SaveADODataSet(list);
    if (accepted) {
        // Reopens the type copy and the tree so that the next check, the drop-downs and the area
        // tree know the saved row.
        OpenServerQuery(kAreaTypeQuery, QString(), *AreaType1);
        OpenServerQuery(kAreaTreeQuery, QString(), *VW_Area1);
        dxDBTreeView2->expandAll();
    }
    refreshControls();
    // Thrown after refreshControls, so the buttons already match the list. It is no EAbort, so
    // btnSaveClick lets it pass without enabling the save button itself.
    if (!accepted)
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
}

void TArea::saveArea()
{
    kv::DataSet& list = *CDS_Main;
    // Unlike saveType, this goes on to send even when no row is in edit, so a row posted by an
    // earlier save that failed to reach the server can be sent again.
    if (list.isEditing()) {
        const bool inserting = list.state() == kv::DataSetState::Insert;
        kv::Field code = list.fieldByName(u"QYDM");
        const QString codeText = code.asString();
        const QString nameText = list.fieldByName(u"QYMC").asString();
        if (code.isNull() || codeText.trimmed().isEmpty())
            refuse(QStringLiteral("请输入区域代码！"), RZ1);
        if (nameText.trimmed().isEmpty())
            refuse(QStringLiteral("请输入区域名称！"), RZ2);
        if (inserting || m_oldCode.trimmed() != codeText.trimmed()) {
            if (holds(*Area, "QYDM", codeText))
                refuse(QStringLiteral("区域代号重复,请重新输入！"), RZ1);
            if (holds(*AreaType1, "AreaTypeCode", codeText))
                refuse(QStringLiteral("区域代号和类型代号重复,请重新输入！"), RZ1);
        }
        // Names are compared among areas only, so an area may carry the name of a type, whereas
        // codes must differ across both.
        if ((inserting || m_oldName.trimmed() != nameText.trimmed()) && holds(*Area, "QYMC", nameText))
            refuse(QStringLiteral("区域名称重复,请重新输入！"), RZ2);
        // The type is required because the tree filter finds areas through Spare2; without it an
        // area would show up under no type.
        if (list.fieldByName(u"Spare2").asString().trimmed().isEmpty())
            refuse(QStringLiteral("请输入区域类型！"), cxDBLookupC1);
        list.post();
    }
    bool accepted = false;
    try {
        accepted = SaveADODataSet(list);
    } catch (...) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        // The message has been shown, so EAbort ends the save quietly and makes btnSaveClick
        // enable its button for a retry.
        throw kv::EAbort();
    }
    if (!accepted) {
        kv::messageDlg(QStringLiteral("主表数据保存失败！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    // Area is reloaded in full, whatever part of the table CDS_Main shows, so the next duplicate
    // check sees the saved code and name.
    OpenServerQuery(kAreaQuery, QString(), *Area);
    refreshControls();
}

// Deletes on the server first and in the list only after that succeeds, so a failure leaves the
// row in view.
void TArea::btnDeleteClick()
{
    runAction("btnDelete", [this] {
        kv::DataSet& list = activeList();
        if (kv::messageDlg(QStringLiteral("当前区域信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                           kv::MessageButtons::YesNo)
                == kv::mrYes
            && !list.isEmpty()) {
            const bool types = typePage();
            // Trimmed to match the rtrim in the statement, so a code stored with trailing blanks
            // is still found.
            const QString code = list.fieldByName(types ? u"AreaTypeCode" : u"QYDM").asString().trimmed();
            const QString sql =
                types ? QStringLiteral(" delete from AreaType where rtrim(AreaTypeCode)=") + quotedSql(code)
                      : QStringLiteral(" delete from Area where rtrim(QYDM)=") + quotedSql(code);
            if (!CallUpDateTableSTR(sql, QStringLiteral("0"))) {
                kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
                // This path returns before refreshControls, so the button is enabled here.
                toolButton(ToolBar1, "btnDelete")->setEnabled(true);
                return;
            }
            // The bookmark is taken while the row still exists. The server row is already gone, so
            // acceptChanges settles the local deletion of just this row and a later save does not
            // send it again.
            const kv::Bookmark row = list.bookmark();
            list.deleteRecord();
            list.acceptChanges({row});
            if (types) {
                OpenServerQuery(kAreaTypeQuery, QString(), *AreaType1);
                OpenServerQuery(kAreaTreeQuery, QString(), *VW_Area1);
            } else {
                // The duplicate checks read just the code and the name from Area, so these few
                // columns are enough.
                OpenServerQuery(QStringLiteral("Select QYDM,QYMC,spare2 from Area order by QYDM "), QString(), *Area);
            }
        }
        refreshControls();
    });
}

void TArea::btnLocateClick() { dxDockPanel2->showPanel(); }

// Replaces the current page's list with the rows whose code or name contains the text. A row in
// edit blocks the search, as reopening the list would lose it.
void TArea::RzBitBtn1Click()
{
    kv::DataSet& list = activeList();
    if (list.isEditing())
        return;
    const bool types = typePage();
    // Percent signs are added before quoting, so they become part of the SQL literal: "12" gives
    // '%12%'. Empty text gives '%%', which matches every row whose column is not null.
    const QString text = quotedSql(QLatin1Char('%') + cxTextEdit1->text().trimmed() + QLatin1Char('%'));
    // Stays empty if neither choice is selected, and the statement then returns the whole table.
    QString condition;
    if (cxComboBox1->currentIndex() == 0)
        condition = (types ? QStringLiteral(" where AreaTypeCode LIKE ") : QStringLiteral(" where QYDM LIKE ")) + text;
    else if (cxComboBox1->currentIndex() == 1)
        condition = (types ? QStringLiteral(" where AreaTypeName LIKE ") : QStringLiteral(" where QYMC LIKE ")) + text;
    list.close();
    OpenServerQuery(types ? QStringLiteral("Select * from AreaType ") + condition
                                + QStringLiteral("  order by AreaTypeCode ")
                          : QStringLiteral("Select * from Area ") + condition + QStringLiteral("  order by QYDM "),
                    QString(), list);
    refreshControls();
}

// Prints from the area grid; the type page has no grid, so the button does nothing there.
void TArea::BtnPrintClick()
{
    if (typePage())
        return;
    DBGridEh2->printPreview();
}

// The list of the page: the area grid, or the type list's columns under their titles.
void TArea::btnExcelClick()
{
    if (!typePage()) {
        ExportListToXls(*DBGridEh2, kv::programFile(u"区域列表.xls"), QStringLiteral("区域列表"));
        return;
    }
    // The type page shows a tree and no grid, so a hidden one is built just to give the export its
    // columns and titles. It lives on the stack and is gone when the method returns.
    kv::DataGrid types(QStringLiteral("AreaTypeList"), this);
    types.hide();
    types.setDataSet(CDS_AreaType);
    types.addColumn(QStringLiteral("AreaTypeCode"), QStringLiteral("类别代码"));
    types.addColumn(QStringLiteral("AreaTypeName"), QStringLiteral("类别名称"));
    types.addColumn(QStringLiteral("UP"), QStringLiteral("上级类别"));
    ExportListToXls(types, kv::programFile(u"区域类型列表.xls"), QStringLiteral("区域类型列表"));
}

// Reloads through FormShow, which handles its own load errors, so runAction and its connection
// message are not used; the busy flag is still shared with the other actions.
void TArea::btnrefreshClick()
{
    BusyScope busy(m_busy);
    if (busy.busy())
        return;
    toolButton(ToolBar1, "btnrefresh")->setEnabled(false);
    // Close is disabled too, so the window cannot be closed with that button while its sets are
    // loading.
    toolButton(ToolBar1, "btnClose")->setEnabled(false);
    // The guard holds back exceptions, so the two lines that enable the buttons again always run.
    const bool ok = kv::guard([this] { FormShow(); });
    toolButton(ToolBar1, "btnrefresh")->setEnabled(true);
    toolButton(ToolBar1, "btnClose")->setEnabled(true);
    Q_UNUSED(ok);
}

void TArea::btnCloseClick() { close(); }

// Closing frees the window instead of hiding it.
void TArea::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TArea::keyPressEvent(QKeyEvent* event)
{
    // F2 saves like the button. A refused save throws EAbort, which must not leave a Qt event
    // handler, so the guard stops it here.
    if (event->key() == Qt::Key_F2) {
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

KV_REGISTER_CLASS(TArea)
