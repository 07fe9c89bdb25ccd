/*
 * Edits user permission groups and the function rights each one holds, one edition tab at a time.
 * Choosing a tab sets m_edition and reloads the module tree, the function items and the group
 * list. Each scroll of that list reloads the rights of the current group: as rows in ModuleRights
 * and ModuleRightsMx, which are what gets saved, and as a matrix in dx_Data, which the four grids
 * and the inspector's check boxes share. A tick changes dx_Data first, and its change handler
 * carries it into the two rights sets. Nothing reaches the server until btnSaveClick submits the
 * group and both rights sets; cancelling reloads them instead.
 */
#include "UserGroupSetUnit.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringEncoder>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

// The order matters: the tab's index plus one is the MKLB value used in the queries and on new
// groups. The third page, 商店, has index 2 and so stands for MKLB "3", matching the cases of
// foreignEditionText.
const char* const EditionPages[] = {"总部", "分部", "商店", "代理商"};

// The message of a copy made in another edition, by the copy's MKLB.
QString foreignEditionText(const QString& edition)
{
    // Each text stops in mid-sentence. btnPasteRtClick completes it with the caption of the
    // current tab and a closing phrase.
    if (edition == u"1")
        return QStringLiteral("此权限所属总部ERP模块权限设置，不能再");
    if (edition == u"2")
        return QStringLiteral("此权限所属分部ERP模块权限设置，不能再");
    if (edition == u"3")
        return QStringLiteral("此权限所属前台商店POS收银模块权限设置，不能再");
    if (edition == u"4")
        return QStringLiteral("此权限所属代理商ERP模块权限设置，不能再");
    // An unknown or empty edition yields an empty text, which the paste takes as no objection.
    return {};
}

// Counts bytes and not characters, because a Chinese character takes two bytes in GBK and an ASCII
// one takes one. A title of two Chinese characters therefore measures 4, which
// BuildRightsGridColumns turns into a column width.
int gbkLength(const QString& text)
{
    QStringEncoder gbk("GBK");
    return int(QByteArray(gbk(text)).size());
}

// Only builds a path under CacheData; no file is copied here. Copy and paste both go through it,
// so they agree on where Right.Dat and RightMx.Dat lie.
QString copyFile(const char* name) { return kv::programFile(QStringLiteral("CacheData\\") + QLatin1String(name)); }

} // namespace

// Builds the widgets, connects them, and then runs the queries that fix the shape of the inspector
// and the grids. The groups themselves are loaded later, by doShow.
TUserGroupSet::TUserGroupSet()
{
    setObjectName(QStringLiteral("UserGroupSet"));
    setCaption(QStringLiteral("用户权限组设置"));
    setFormStyle(kv::FormStyle::MdiChild);

    auto ds = [this](const char* name) { return new kv::DataSet(QString::fromLatin1(name), this); };
    CDS_Main = ds("CDS_Main");
    MAIN_Clon = ds("MAIN_Clon");
    ModuleRights = ds("ModuleRights");
    ModuleRightsMx = ds("ModuleRightsMx");
    CpModuleRights = ds("CpModuleRights");
    CpModuleRightsMx = ds("CpModuleRightsMx");
    ADO_ModuleGroup = ds("ADO_ModuleGroup");
    ADO_ModuleFunItem = ds("ADO_ModuleFunItem");
    ADO_ModuleFunItemPos = ds("ADO_ModuleFunItemPos");
    ADO_Data = ds("ADO_Data");
    dx_Data = ds("dx_Data");

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = CreateFrameToolBar(this);
    layout->addWidget(ToolBar1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);

    auto* left = new QVBoxLayout;
    body->addLayout(left);
    RzPageControl2 = new QTabBar(this);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    for (const char* page : EditionPages)
        RzPageControl2->addTab(QString::fromUtf8(page));
    left->addWidget(RzPageControl2);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("GroupID"), QStringLiteral("用户组代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("GroupName"), QStringLiteral("用户组名称"), 120);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    left->addWidget(DBGridEh1, 1);
    auto* groupBox = new QGroupBox(QStringLiteral("用户组信息"), this);
    groupBox->setObjectName(QStringLiteral("RzGroupBox1"));
    auto* groupLayout = new QVBoxLayout(groupBox);
    groupLayout->addWidget(new QLabel(QStringLiteral("用户组代码"), groupBox));
    RZ1 = new kv::DBEdit(QStringLiteral("RZ1"), groupBox);
    RZ1->bind(CDS_Main, QStringLiteral("GroupID"));
    groupLayout->addWidget(RZ1);
    groupLayout->addWidget(new QLabel(QStringLiteral("用户组名称"), groupBox));
    RZ2 = new kv::DBEdit(QStringLiteral("RZ2"), groupBox);
    RZ2->bind(CDS_Main, QStringLiteral("GroupName"));
    groupLayout->addWidget(RZ2);
    left->addWidget(groupBox);
    btnCopyRt = kv::createButton(this, "btnCopyRt", QStringLiteral("权限复制"));
    btnPasteRt = kv::createButton(this, "btnPasteRt", QStringLiteral("权限粘贴"));
    left->addWidget(btnCopyRt);
    left->addWidget(btnPasteRt);

    dxDBTreeView1 = new kv::DBTreeView(QStringLiteral("dxDBTreeView1"), this);
    dxDBTreeView1->bind(ADO_ModuleGroup, QStringLiteral("Mop"), QStringLiteral("TopID"), QStringLiteral("Name"));
    body->addWidget(dxDBTreeView1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* radio = new QGroupBox(this);
    radio->setObjectName(QStringLiteral("cxRadioGroup1"));
    auto* radioLayout = new QHBoxLayout(radio);
    TreeDisplay = new QRadioButton(QStringLiteral("树形显示"), radio);
    TreeDisplay->setObjectName(QStringLiteral("TreeDisplay"));
    TreeDisplay->setChecked(true);
    ListDisplay = new QRadioButton(QStringLiteral("列表显示"), radio);
    ListDisplay->setObjectName(QStringLiteral("ListDisplay"));
    radioLayout->addWidget(TreeDisplay);
    radioLayout->addWidget(ListDisplay);
    right->addWidget(radio);

    DisplayPages = new QStackedWidget(this);
    DisplayPages->setObjectName(QStringLiteral("DisplayPages"));
    right->addWidget(DisplayPages, 1);
    auto* treePage = new QWidget(DisplayPages);
    auto* treeLayout = new QVBoxLayout(treePage);
    RightsTabs = new QTabWidget(treePage);
    RightsTabs->setObjectName(QStringLiteral("RightsTabs"));
    DBGridEh3 = new kv::DataGrid(QStringLiteral("DBGridEh3"), RightsTabs);
    DBGridEh4 = new kv::DataGrid(QStringLiteral("DBGridEh4"), RightsTabs);
    auto* specialPage = new QWidget(RightsTabs);
    auto* specialLayout = new QVBoxLayout(specialPage);
    DBGridEh5 = new kv::DataGrid(QStringLiteral("DBGridEh5"), specialPage);
    specialLayout->addWidget(DBGridEh5, 1);
    specialLayout->addWidget(
        new QLabel(QStringLiteral("此部分权限是全局权限，因此只能通过下方的按钮设置列全选，行全选无效"), specialPage));
    RightsTabs->addTab(DBGridEh3, QStringLiteral("按钮权限"));
    RightsTabs->addTab(DBGridEh4, QStringLiteral("数据权限"));
    RightsTabs->addTab(specialPage, QStringLiteral("特殊权限"));
    treeLayout->addWidget(RightsTabs, 1);
    auto* buttons = new QHBoxLayout;
    treeLayout->addLayout(buttons);
    const char* const selectionCaptions[] = {"行全选", "行反选", "此列全选", "此列反选", "全部全选", "全部反选"};
    // The names run from RzBitBtn2 to RzBitBtn7, since i starts at 0 and 2 is added.
    // SelectionButtons keeps the same order, and the connections further down pick their handlers
    // by index, so captions, list and handlers must be reordered together.
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = kv::createButton(treePage, QStringLiteral("RzBitBtn%1").arg(i + 2).toLatin1().constData(),
                                          QString::fromUtf8(selectionCaptions[i]));
        buttons->addWidget(b);
        SelectionButtons << b;
    }
    DisplayPages->addWidget(treePage);
    auto* listPage = new QWidget(DisplayPages);
    auto* listLayout = new QHBoxLayout(listPage);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), listPage);
    wwData = new QWidget(listPage);
    wwData->setObjectName(QStringLiteral("wwData"));
    new QVBoxLayout(wwData);
    listLayout->addWidget(DBGridEh2, 1);
    listLayout->addWidget(wwData);
    DisplayPages->addWidget(listPage);
    // All four grids show the same data set, so they share one current row and one filter, and a
    // tick made in one is the same cell in the others. They differ only in the columns they are
    // given.
    for (kv::DataGrid* grid : {DBGridEh2, DBGridEh3, DBGridEh4, DBGridEh5}) {
        grid->setDataSet(dx_Data);
        grid->setOnCellParams([grid](int, int column, kv::GridCellParams& params) {
            if (params.text == u"*" && grid->column(column).checkBox) {
                params.textColor = Qt::black;
                params.alignment = Qt::AlignCenter;
            }
        });
        // The lock depends on the cell the user stands on, so it is worked out again whenever the
        // current cell moves.
        kv::connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, grid] { gridCellChanged(grid); });
    }

    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnSave")), &QToolButton::clicked, this,
                &TUserGroupSet::btnSaveClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnNew")), &QToolButton::clicked, this,
                &TUserGroupSet::btnNewClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnEdit")), &QToolButton::clicked, this,
                &TUserGroupSet::btnEditClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("BtnCancel")), &QToolButton::clicked, this,
                &TUserGroupSet::BtnCancelClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnDelete")), &QToolButton::clicked, this,
                &TUserGroupSet::btnDeleteClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnrefresh")), &QToolButton::clicked, this,
                &TUserGroupSet::btnrefreshClick);
    kv::connect(ToolBar1->buttonByName(QStringLiteral("btnClose")), &QToolButton::clicked, this,
                &TUserGroupSet::btnCloseClick);
    // Connected after the tabs were added, because QTabBar emits currentChanged for the first tab
    // inserted and that would start a load while the form is half built.
    kv::connect(RzPageControl2, &QTabBar::currentChanged, this, &TUserGroupSet::RzPageControl2Change);
    kv::connect(dxDBTreeView1, &kv::DBTreeView::nodeChanged, this, &TUserGroupSet::dxDBTreeView1Click);
    kv::connect(TreeDisplay, &QRadioButton::toggled, this, &TUserGroupSet::cxRadioGroup1PropertiesChange);
    kv::connect(btnCopyRt, &QPushButton::clicked, this, &TUserGroupSet::btnCopyRtClick);
    kv::connect(btnPasteRt, &QPushButton::clicked, this, &TUserGroupSet::btnPasteRtClick);
    kv::connect(SelectionButtons[0], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn2Click);
    kv::connect(SelectionButtons[1], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn3Click);
    kv::connect(SelectionButtons[2], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn4Click);
    kv::connect(SelectionButtons[3], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn5Click);
    kv::connect(SelectionButtons[4], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn6Click);
    kv::connect(SelectionButtons[5], &QPushButton::clicked, this, &TUserGroupSet::RzBitBtn7Click);
    // This only warns and brings the focus back; it does not stop a save. btnSaveClick repeats the
    // check for an empty code on its own. In Browse state an empty field is accepted, as there may
    // be no group at all.
    kv::connect(RZ1, &QLineEdit::editingFinished, this, [this] {
        if (CDS_Main->state() != kv::DataSetState::Browse && RZ1->text().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入用户组代码!"), kv::MessageKind::Warning);
            RZ1->setFocus();
        }
    });
    kv::connect(RZ2, &QLineEdit::editingFinished, this, [this] {
        if (CDS_Main->state() != kv::DataSetState::Browse && RZ2->text().trimmed().isEmpty()) {
            kv::messageDlg(QStringLiteral("请输入用户组名称！"), kv::MessageKind::Warning);
            RZ2->setFocus();
        }
    });

    // This is what keeps the rights in step with the group list: each move to another group
    // replaces the contents of both rights sets and of the matrix.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { CDS_MainAfterScroll(); });
    // The path "000" lets every row through. Any other path must equal MOP exactly, so choosing a
    // node "01" does not bring in rows whose MOP is "01-02".
    dx_Data->setOnFilterRecord(
        [this](kv::DataSet& set) { return m_treePath == u"000" || set.fieldByName("MOP").asString() == m_treePath; });
    dx_Data->setAfterScroll([this](kv::DataSet&) { dx_DataAfterScroll(); });

    // Creation: the item positions, the inspector and the matrix's columns.
    showMaximized();
    // Must come before the inspector and the columns are built, since both read the positions from
    // ADO_ModuleFunItemPos.
    OpenServerQuery(QStringLiteral("select * from ModuleFunctionsItemsPosition"), QString(), *ADO_ModuleFunItemPos);
    BuildItemInspector();
    // Run with an empty group and edition: at this point only the result's field list is wanted,
    // from which the columns are made. LoadRightsMatrix later runs the same procedure with real
    // arguments, so the field names match.
    OpenServerQuery(QStringLiteral("exec ST_GetLimitTreeList_new '','','0'"), QString(), *ADO_Data);
    BuildRightsGridColumns(DBGridEh2, 3);
    BuildRightsGridColumns(DBGridEh3, 0);
    BuildRightsGridColumns(DBGridEh4, 1);
    BuildRightsGridColumns(DBGridEh5, 2);
}

// Makes one check box for each item position. They are not bound to data here; LoadRightsMatrix
// binds them after each load, and dx_DataAfterScroll decides which are visible.
void TUserGroupSet::BuildItemInspector()
{
    auto* layout = static_cast<QVBoxLayout*>(wwData->layout());
    for (ADO_ModuleFunItemPos->first(); !ADO_ModuleFunItemPos->eof(); ADO_ModuleFunItemPos->next()) {
        auto* box = new kv::DBCheckBox(wwData);
        const QString code = ADO_ModuleFunItemPos->fieldByName("ItemPositionCode").asString().trimmed();
        box->setObjectName(QStringLiteral("wwData_") + code);
        box->setText(ADO_ModuleFunItemPos->fieldByName("ItemName").asString().trimmed());
        box->setValues(QStringLiteral("1"), QStringLiteral("0"));
        // The position code doubles as the field name in dx_Data. Binding and visibility both read
        // it from this property, not from the prefixed object name.
        box->setProperty("position", code);
        layout->addWidget(box);
        m_inspector << box;
    }
    layout->addStretch();
}

// Derives a grid's columns from the fields of ADO_Data, which must be open. Kinds 0, 1 and 2 take
// the positions whose Attribute equals the kind; kind 3, used for the list page, gets only the
// function name and the view tick. Fields that match neither are left out.
void TUserGroupSet::BuildRightsGridColumns(kv::DataGrid* grid, int kind)
{
    grid->clearColumns();
    int nameColumn = -1;
    int showColumn = -1;
    for (int i = 0; i < ADO_Data->fieldCount(); ++i) {
        const QString name = ADO_Data->field(i).name();
        kv::GridColumn c;
        c.fieldName = name;
        if (name.compare(u"FunctionsName", Qt::CaseInsensitive) == 0) {
            c.title = QStringLiteral("模块名");
            c.width = 150;
            c.readOnly = true;
            nameColumn = grid->addColumn(c);
        } else if (name.compare(u"Show", Qt::CaseInsensitive) == 0) {
            // The view tick appears only on the button grid and the list grid. On the other two it
            // is still set indirectly, when ApplyRightsCellChange sees an item being ticked.
            if (kind != 0 && kind != 3)
                continue;
            c.title = QStringLiteral("查看");
            c.width = 30;
            c.checkBox = true;
            showColumn = grid->addColumn(c);
        } else if (kind != 3 && name.size() <= 6
                   && ADO_ModuleFunItemPos->locate(QStringLiteral("ItemPositionCode"), name,
                                                   kv::LocateOption::CaseInsensitive)
                   && ADO_ModuleFunItemPos->fieldByName("Attribute").asString().trimmed() == QString::number(kind)) {
            // The locate in the condition has left the cursor on this position's row, so the title
            // is read from the right record. Moving that call elsewhere would break this.
            c.title = ADO_ModuleFunItemPos->fieldByName("ItemName").asString();
            const int bytes = gbkLength(c.title);
            // Worked on GBK bytes: a title of two Chinese characters has 4 and gets 40, three have
            // 6 and get 50, four have 8 and get 90.
            c.width = bytes < 5 ? 40 : bytes < 7 ? 50 : 90;
            c.checkBox = true;
            grid->addColumn(c);
        }
    }
    // The function's name first, then "查看".
    QList<kv::GridColumn> columns;
    // The fields arrive in the order the procedure returns them, so the columns are collected and
    // added again. With fields A, FunctionsName, Show the indexes are 1 and 2, and the new order
    // is FunctionsName, Show, A. An index of -1 means the column was not added and is skipped.
    for (int i = 0; i < grid->columnCount(); ++i)
        columns << grid->column(i);
    QList<kv::GridColumn> ordered;
    if (nameColumn >= 0)
        ordered << columns[nameColumn];
    if (showColumn >= 0)
        ordered << columns[showColumn];
    for (int i = 0; i < columns.size(); ++i)
        if (i != nameColumn && i != showColumn)
            ordered << columns[i];
    grid->clearColumns();
    for (const kv::GridColumn& c : ordered)
        grid->addColumn(c);
}

// Sets the toolbar's rights first and then loads the edition of the current tab, so the refresh
// button, which calls this too, renews both.
void TUserGroupSet::doShow()
{
    ApplyButtonRights(QStringLiteral("001-003"), *ToolBar1);
    RzPageControl2Change();
}

void TUserGroupSet::btnrefreshClick() { doShow(); }

// Reloads everything that depends on the edition. m_edition has to be set first, because the group
// list's scroll handler uses it when it loads the rights.
void TUserGroupSet::RzPageControl2Change()
{
    m_edition = QString::number(RzPageControl2->currentIndex() + 1);
    const QString e = quotedSql(m_edition);
    try {
        // TopID is the part of Mop before its first dash: for '01-02' CHARINDEX gives 3, and
        // SUBSTRING from position 0 with length 3 returns two characters, '01'. Without a dash the
        // result is empty and becomes '000', the key of the root row that the UNION adds, so
        // top-level modules hang under 全部.
        OpenServerQuery(
            QStringLiteral("SELECT mg.ModuleID, mg.[Name], mg.Mop, mg.MKLB,  CASE WHEN "
                           "SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop))='' THEN '000' ELSE "
                           "SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop)) END  AS TopID  FROM ModuleGroup mg  WHERE MKLB=")
                + e + QStringLiteral(" UNION ")
                + QStringLiteral(" SELECT '000' AS ModuleID, '全部' as [Name], '000' as Mop, ") + e
                + QStringLiteral(" as MKLB,'' as TopID "),
            QString(), *ADO_ModuleGroup);
        dxDBTreeView1->expandAll();
        // Needed before any tick is made: ApplyRightsCellChange finds the item of a function and
        // position in this set.
        OpenServerQuery(QStringLiteral("SELECT * FROM ModuleFunctionsItems  where MKLB=")
                            + quotedSql(m_edition.trimmed()),
                        QString(), *ADO_ModuleFunItem);
        // The rights of the former edition are dropped before the new groups come in.
        // loadGroupRights opens these sets again for the group that becomes current.
        ModuleRights->close();
        ModuleRightsMx->close();
        ADO_Data->close();
        OpenServerQuery(QStringLiteral("Select * from UserGroup WHERE MKLB=") + e
                            + QStringLiteral(" order by GroupID "),
                        QString(), *CDS_Main);
        // The duplicate checks look at the groups of the edition shown.
        MAIN_Clon->cloneCursor(*CDS_Main);
    } catch (...) {
        // The buttons and editors are brought in line with whatever state the failed load left,
        // and the error then goes on to the caller.
        refreshControls();
        throw;
    }
    refreshControls();
}

// An EAbort is swallowed because loadGroupRights has already told the user about the failure. The
// wait text is then cleared and the controls refreshed as after a good load.
void TUserGroupSet::CDS_MainAfterScroll()
{
    ShowWaitMessage(QStringLiteral("系统正在检索数据,请稍等！"));
    try {
        loadGroupRights();
    } catch (const kv::EAbort&) {
    }
    ShowWaitMessage(QString());
    refreshControls();
}

// Loads the group's granted functions and granted items, limited to the current edition, and then
// the matrix that displays them. Any rights changes not yet submitted are replaced, which is why
// BtnCancelClick can use this route to undo ticks.
void TUserGroupSet::loadGroupRights()
{
    const QString code = quotedSql(groupCode());
    const QString e = quotedSql(m_edition);
    try {
        OpenServerQuery(QStringLiteral("select GroupID,FunctionsID,Rights,MKLB from ModuleRights  where GroupID=")
                            + code + QStringLiteral(" and MKLB=") + e + QStringLiteral(" "),
                        QString(), *ModuleRights);
        OpenServerQuery(
            QStringLiteral("select GroupID,FunctionsItemsID,Rights,MKLB from ModuleRightsMx  where GroupID=") + code
                + QStringLiteral(" and MKLB=") + e + QStringLiteral(" "),
            QString(), *ModuleRightsMx);
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("远程服务器连接错误！..."), kv::MessageKind::Error);
        // The message has been shown, so the error is turned into EAbort, which
        // CDS_MainAfterScroll takes as a quiet stop.
        throw kv::EAbort();
    }
    LoadRightsMatrix();
}

// Fills dx_Data with one row per function for the current group and attaches the handlers and
// check boxes to it.
void TUserGroupSet::LoadRightsMatrix()
{
    // Keeps the field handlers from treating loaded values as user ticks, which would write them
    // back into the rights sets.
    m_loading = true;
    try {
        dx_Data->close();
        OpenServerQuery(QStringLiteral("exec ST_GetLimitTreeList_new ") + quotedSql(groupCode()) + QStringLiteral(",")
                            + quotedSql(m_edition) + QStringLiteral(",") + quotedSql(QStringLiteral("0")),
                        QString(), *ADO_Data);
        dx_Data->loadFrom(*ADO_Data);
        for (int i = 0; i < dx_Data->fieldCount(); ++i) {
            const QString name = dx_Data->field(i).name();
            // The name is captured by value, so each handler knows its own column. A change counts
            // only while the group is being edited; outside of that the rights sets stay
            // untouched.
            dx_Data->field(i).setOnChange([this, name](kv::Field) {
                if (!m_loading && CDS_Main->isEditing())
                    ApplyRightsCellChange(name);
            });
        }
        dx_Data->setFiltered(true);
        for (kv::DataGrid* grid : {DBGridEh2, DBGridEh3, DBGridEh4, DBGridEh5})
            grid->refreshColumns();
        for (QCheckBox* box : std::as_const(m_inspector))
            static_cast<kv::DBCheckBox*>(box)->bind(dx_Data, box->property("position").toString());
    } catch (...) {
        // Without this reset a failed load would leave the handlers mute, and later ticks would
        // show in the grid but never reach the rights sets.
        m_loading = false;
        throw;
    }
    m_loading = false;
    // Called directly because the check boxes have just been bound and their visibility must fit
    // the current row.
    dx_DataAfterScroll();
}

// No current node counts as the root, which shows all functions. The filter reads m_treePath only
// when it is evaluated, so an open matrix has to be refreshed after the path changes.
void TUserGroupSet::dxDBTreeView1Click()
{
    const QString key = dxDBTreeView1->currentKey();
    m_treePath = key.isEmpty() ? QStringLiteral("000") : key;
    if (dx_Data->isActive())
        dx_Data->refresh();
}

// A check box is hidden when the matrix is closed or empty, when it lacks a field for that
// position, or when the cell holds "*", the mark of a function without such an item.
void TUserGroupSet::dx_DataAfterScroll()
{
    for (QCheckBox* box : std::as_const(m_inspector)) {
        const kv::Field f =
            dx_Data->isActive() ? dx_Data->findField(box->property("position").toString()) : kv::Field();
        box->setVisible(f.isValid() && !dx_Data->isEmpty() && f.asString() != u"*");
    }
}

void TUserGroupSet::cxRadioGroup1PropertiesChange() { DisplayPages->setCurrentIndex(TreeDisplay->isChecked() ? 0 : 1); }

void TUserGroupSet::gridCellChanged(kv::DataGrid* grid)
{
    // A tick column can be changed only while the group is edited, and never where the function
    // has no item.
    const QModelIndex index = grid->currentIndex();
    // The view's column index is translated to the grid's own index before the column is looked
    // up; -1 stands for no current cell.
    const int column = index.isValid() ? grid->gridColumnAt(index.column()) : -1;
    bool locked = !CDS_Main->isEditing();
    if (!locked && column >= 0 && grid->column(column).checkBox)
        locked = grid->cellText(grid->currentRow(), column) == u"*";
    // Read-only applies to the whole grid, not to one cell. Standing on a "*" cell locks the grid
    // until the user moves to another cell.
    grid->setReadOnly(locked);
}

// Tells item columns from the other fields of the matrix. The length limit is the same as in
// BuildRightsGridColumns, and the two must stay equal, or a column could be shown that the
// selection buttons ignore.
bool TUserGroupSet::isPositionField(const QString& name) const
{
    return name.size() <= 6
           && ADO_ModuleFunItemPos
                  ->lookup(QStringLiteral("ItemPositionCode"), {name}, QStringLiteral("ItemPositionCode"))
                  .isValid();
}

// Carries one changed cell into the rights sets: the Show column into ModuleRights, an item column
// into ModuleRightsMx. It keeps the rule that an item right needs the view right. Ticking an item
// while Show is "0" sets Show to "1", and that change comes through here again and adds the
// ModuleRights row. Clearing Show sets the row's ticked items to "0", and each of those changes
// deletes its ModuleRightsMx row.
void TUserGroupSet::ApplyRightsCellChange(const QString& field)
{
    const QString g = groupCode().trimmed();
    const QString e = m_edition.trimmed();
    const QString f = dx_Data->fieldByName("FunctionsID").asString();
    const QString value = dx_Data->fieldByName(field).asString();
    const kv::LocateOptions ci = kv::LocateOption::CaseInsensitive;
    if (field.compare(u"Show", Qt::CaseInsensitive) != 0) {
        // A function without an item at this position has nothing to grant, so the change is not
        // recorded.
        if (!ADO_ModuleFunItem->locate(QStringLiteral("FunctionsID;ItemPositionCode;MKLB"), {f, field, e}, ci))
            return;
        const QString item = ADO_ModuleFunItem->fieldByName("FunctionsItemID").asString().trimmed();
        const bool found = ModuleRightsMx->locate(QStringLiteral("FunctionsItemsID;MKLB;GroupID"), {item, e, g}, ci);
        // Anything but "1" means the right is withdrawn, and a withdrawn right is a missing row,
        // not a row with another value.
        if (value != u"1") {
            if (found)
                ModuleRightsMx->deleteRecord();
            return;
        }
        // Grants the view right before the item itself, through the handler of the Show field.
        if (dx_Data->fieldByName("Show").asString() == u"0") {
            dx_Data->fieldByName("Show").setString(QStringLiteral("1"));
            dx_Data->post();
        }
        // An existing row is reused, so ticking the same item twice does not add a second row for
        // the same group and edition.
        if (found) {
            ModuleRightsMx->edit();
        } else {
            ModuleRightsMx->append();
            ModuleRightsMx->fieldByName("FunctionsItemsID").setString(item);
            ModuleRightsMx->fieldByName("GroupID").setString(g);
            ModuleRightsMx->fieldByName("MKLB").setString(e);
        }
        ModuleRightsMx->fieldByName("Rights").setString(QStringLiteral("1"));
        ModuleRightsMx->post();
        return;
    }
    const bool found = ModuleRights->locate(QStringLiteral("FunctionsID;MKLB;GroupID"), {f, e, g}, ci);
    if (value != u"1") {
        if (found)
            ModuleRights->deleteRecord();
        // The handler may run after the row was posted, and the cells below can be written only in
        // an editing state.
        if (dx_Data->state() == kv::DataSetState::Browse)
            dx_Data->edit();
        // Only cells holding "1" are cleared. A "*" stays, as it marks that the function has no
        // such item.
        for (int i = 0; i < dx_Data->fieldCount(); ++i) {
            kv::Field cell = dx_Data->field(i);
            if (isPositionField(cell.name()) && cell.asString() == u"1")
                cell.setString(QStringLiteral("0"));
        }
        dx_Data->post();
        return;
    }
    if (found) {
        ModuleRights->edit();
    } else {
        ModuleRights->append();
        ModuleRights->fieldByName("FunctionsID").setString(f);
        ModuleRights->fieldByName("MKLB").setString(e);
        ModuleRights->fieldByName("GroupID").setString(g);
    }
    ModuleRights->fieldByName("Rights").setString(QStringLiteral("1"));
    ModuleRights->post();
}

// Follows the tab order set in the constructor. The default covers the button page and also the
// case of no current tab.
kv::DataGrid* TUserGroupSet::currentRightsGrid() const
{
    switch (RightsTabs->currentIndex()) {
    case 1: return DBGridEh4;
    case 2: return DBGridEh5;
    default: return DBGridEh3;
    }
}

namespace {

// Limits the selection buttons to the view tick and the item ticks, whatever other columns a grid
// may hold.
bool selectable(const kv::GridColumn& c, bool positionField)
{
    return c.checkBox && (positionField || c.fieldName.compare(u"show", Qt::CaseInsensitive) == 0);
}

// Writes one tick and posts it at once. Cells with "*" are never overwritten, and a cell that
// already has the value is skipped, so its change handler does not run again.
void setCell(kv::DataSet& set, const QString& field, const QString& value)
{
    kv::Field cell = set.fieldByName(field);
    if (cell.asString() == u"*" || cell.asString() == value)
        return;
    if (set.state() == kv::DataSetState::Browse)
        set.edit();
    cell.setString(value);
    set.post();
}

} // namespace

// Sets one column in every row the tree filter lets through, not in the whole matrix unless the
// root is chosen. A field that is not a tick column of the current grid is ignored. The cursor is
// left where the walk ends.
void TUserGroupSet::SetColumnRightsCells(const QString& field, const QString& value)
{
    kv::DataGrid* grid = currentRightsGrid();
    const int column = grid->columnOfField(field);
    if (column < 0 || !selectable(grid->column(column), isPositionField(field)))
        return;
    for (dx_Data->first(); !dx_Data->eof(); dx_Data->next())
        setCell(*dx_Data, field, value);
}

// Works on the current row of dx_Data and goes through the grid's columns from left to right. On
// the button grid Show comes before the items: clearing it already sets the ticked items to "0",
// so setCell then finds nothing left to do for them.
void TUserGroupSet::SetRowRightsCells(kv::DataGrid* grid, const QString& value)
{
    if (dx_Data->isEmpty())
        return;
    for (int i = 0; i < grid->columnCount(); ++i) {
        const kv::GridColumn c = grid->column(i);
        if (selectable(c, isPositionField(c.fieldName)))
            setCell(*dx_Data, c.fieldName, value);
    }
}

// Repeats the row action for each row that passes the tree filter, on the columns of the given
// grid only.
void TUserGroupSet::SetAllRightsCells(kv::DataGrid* grid, const QString& value)
{
    for (dx_Data->first(); !dx_Data->eof(); dx_Data->next())
        SetRowRightsCells(grid, value);
}

namespace {

// Gives an empty name when no cell is current. SetColumnRightsCells receives it as it is and looks
// it up among the columns.
QString selectedField(kv::DataGrid* grid)
{
    const QModelIndex index = grid->currentIndex();
    const int column = index.isValid() ? grid->gridColumnAt(index.column()) : -1;
    return column >= 0 ? grid->column(column).fieldName : QString();
}

} // namespace

// The six handlers come in pairs for row, column and whole grid; the first of each pair writes "1"
// and the second "0". The buttons captioned 反选 therefore clear the ticks and do not invert them.
void TUserGroupSet::RzBitBtn2Click() { SetRowRightsCells(currentRightsGrid(), QStringLiteral("1")); }
void TUserGroupSet::RzBitBtn3Click() { SetRowRightsCells(currentRightsGrid(), QStringLiteral("0")); }
void TUserGroupSet::RzBitBtn4Click() { SetColumnRightsCells(selectedField(currentRightsGrid()), QStringLiteral("1")); }
void TUserGroupSet::RzBitBtn5Click() { SetColumnRightsCells(selectedField(currentRightsGrid()), QStringLiteral("0")); }
void TUserGroupSet::RzBitBtn6Click() { SetAllRightsCells(currentRightsGrid(), QStringLiteral("1")); }
void TUserGroupSet::RzBitBtn7Click() { SetAllRightsCells(currentRightsGrid(), QStringLiteral("0")); }

void TUserGroupSet::btnNewClick()
{
    RZ1->setFocus();
    DBGridEh1->setEnabled(false);
    CDS_Main->append();
    // The edition is not entered by the user, so it is taken from the tab. The group queries
    // select by it, and a row without it would not be found again.
    CDS_Main->fieldByName("MKLB").setString(QString::number(RzPageControl2->currentIndex() + 1));
    refreshControls();
}

// Only the name and the rights can be changed from here, as SetEditorsReadOnly opens the code
// field in Insert state alone.
void TUserGroupSet::btnEditClick()
{
    RZ1->setFocus();
    CDS_Main->edit();
    refreshControls();
}

void TUserGroupSet::BtnCancelClick()
{
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes) {
        CDS_Main->cancel();
        // Cancelling restores just the group's row. The ticks live in other data sets, so they are
        // undone by loading the rights again from the server.
        CDS_MainAfterScroll();
    }
    refreshControls();
}

// Checks the group, posts it and submits it with its rights. On a failed check it returns with the
// row still in its editing state, so the user can correct it, except for code "000", whose new row
// is discarded.
void TUserGroupSet::btnSaveClick()
{
    // Takes the focus out of the field being typed in before the row is read.
    ToolBar1->setFocus();
    if (CDS_Main->state() == kv::DataSetState::Insert) {
        const QString code = CDS_Main->fieldByName("GroupID").asString().trimmed();
        if (code == u"000") {
            kv::messageDlg(QStringLiteral("超级管理员组无需维护！"), kv::MessageKind::Information);
            CDS_Main->cancel();
            CDS_MainAfterScroll();
            ShowWaitMessage(QString());
            refreshControls();
            return;
        }
        if (code.isEmpty()) {
            RZ1->setFocus();
            return;
        }
        // Checked before the post and with the trimmed code, so "A1 " is compared as "A1". An edit
        // skips this block, so a changed name is not compared with the other groups.
        if (MAIN_Clon->locate(QStringLiteral("GroupID"), code)) {
            kv::messageDlg(QStringLiteral("用户组代码重复,不可用，请重新输入"), kv::MessageKind::Warning);
            RZ1->setFocus();
            return;
        }
        if (MAIN_Clon->locate(QStringLiteral("GroupName"), CDS_Main->fieldByName("GroupName").asString().trimmed())) {
            kv::messageDlg(QStringLiteral("用户组名称重复,不可用，请重新输入"), kv::MessageKind::Warning);
            RZ2->setFocus();
            return;
        }
    }
    // Applies to new and edited groups alike. When the row is already in Browse state, as on a
    // second try after a failed submit, the block is skipped and the pending changes are sent
    // again.
    if (CDS_Main->isEditing()) {
        if (CDS_Main->fieldByName("GroupName").asString().trimmed().isEmpty()) {
            RZ2->setFocus();
            return;
        }
        CDS_Main->post();
    }
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool saved = false;
    try {
        // The group goes first, then its functions, then its items. The chain stops at the first
        // set that fails, and the ones after it are not sent.
        saved = SaveADODataSet(*CDS_Main) && SaveADODataSet(*ModuleRights) && SaveADODataSet(*ModuleRightsMx);
    } catch (...) {
        ShowWaitMessage(QString());
        refreshControls();
        throw;
    }
    ShowWaitMessage(QString());
    if (!saved) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        refreshControls();
        // The post has left CDS_Main in Browse state, and refreshControls sets the buttons by that
        // state. Save is enabled again afterwards so that the submit can be repeated; doing it
        // earlier could be undone by the refresh.
        ToolBar1->buttonByName(QStringLiteral("btnSave"))->setEnabled(true);
        return;
    }
    refreshControls();
}

void TUserGroupSet::btnDeleteClick()
{
    QToolButton* button = ToolBar1->buttonByName(QStringLiteral("btnDelete"));
    // Keeps a second click from starting another deletion while the question is open. A refusal
    // enables the button by hand; the other exits that return normally go through refreshControls.
    button->setEnabled(false);
    if (kv::messageDlg(QStringLiteral("当前组权限信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes) {
        button->setEnabled(true);
        return;
    }
    if (CDS_Main->isEmpty()) {
        refreshControls();
        return;
    }
    const QString code = quotedSql(groupCode().trimmed());
    try {
        // The item rights go first, then the function rights, then the group. The stored code is
        // trimmed on the right to match the trimmed one passed in, so "A1 " in the table still
        // equals 'A1'.
        if (CallUpDateTableSTR(QStringLiteral(" delete from ModuleRightsMX where rtrim(GroupID)=") + code
                                   + QStringLiteral(" delete from ModuleRights where rtrim(GroupID)=") + code
                                   + QStringLiteral(" delete from UserGroup where rtrim(GroupID)=") + code,
                               QStringLiteral("0"))) {
            // The bookmark is taken before the deletion, while the row is still current. The
            // server has already removed the group, so the local deletion is accepted instead of
            // being left as a change for the next save.
            const kv::Bookmark row = CDS_Main->bookmark();
            CDS_Main->deleteRecord();
            ModuleRights->close();
            ModuleRightsMx->close();
            CDS_Main->acceptChanges({row});
        } else {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        refreshControls();
        throw kv::EAbort();
    }
    refreshControls();
}

// Writes the two local rights sets to files, so the copy outlives a change of group, a change of
// tab and the form itself. Each copy replaces the one before.
void TUserGroupSet::btnCopyRtClick()
{
    if (CDS_Main->isEmpty())
        return;
    try {
        // The exception is caught a few lines below, so closed rights sets end in the same message
        // as a file that cannot be written.
        if (!ModuleRights->isActive() || !ModuleRightsMx->isActive())
            throw kv::Exception(QStringLiteral("no rights loaded"));
        // Settles a row that is still being edited before the record set is saved.
        ModuleRights->checkBrowseMode();
        ModuleRightsMx->checkBrowseMode();
        kv::saveRecordSet(*ModuleRights->recordSet(), copyFile("Right.Dat"));
        kv::saveRecordSet(*ModuleRightsMx->recordSet(), copyFile("RightMx.Dat"));
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("权限复制失败,请重试！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    kv::messageDlg(QStringLiteral("权限复制成功！"), kv::MessageKind::Information);
}

// Adds the copied rights to the current group. It merges and does not replace: rights the group
// already has stay, even if the copy lacks them. The result is local until the group is saved.
void TUserGroupSet::btnPasteRtClick()
{
    if (groupCode().trimmed().isEmpty()) {
        kv::messageDlg(QStringLiteral("请先输入用户组代码！"), kv::MessageKind::Information);
        return;
    }
    if (!QFile::exists(copyFile("Right.Dat"))) {
        kv::messageDlg(QStringLiteral("无待黏贴权限！"), kv::MessageKind::Warning);
        return;
    }
    try {
        CpModuleRights->open(kv::loadRecordSet(copyFile("Right.Dat")));
        // A copy without the item file is still usable. Closing the set drops the items of an
        // earlier paste, and the isActive test below then skips them.
        if (QFile::exists(copyFile("RightMx.Dat")))
            CpModuleRightsMx->open(kv::loadRecordSet(copyFile("RightMx.Dat")));
        else
            CpModuleRightsMx->close();
        CpModuleRights->first();
        // The first row speaks for the whole copy, since the rights were loaded for a single
        // edition. An empty copy gives an empty edition, passes the check and adds nothing.
        const QString copied = CpModuleRights->isEmpty() ? QString() : CpModuleRights->fieldByName("MKLB").asString();
        // With a copy from MKLB "2" and the first tab open, m_edition is "1", so the text for "2"
        // is shown and the paste stops. If the editions are equal, the text stays empty and the
        // paste goes on.
        const QString foreign = copied == m_edition ? QString() : foreignEditionText(copied.trimmed());
        if (!foreign.isEmpty()) {
            kv::messageDlg(foreign + RzPageControl2->tabText(RzPageControl2->currentIndex())
                               + QStringLiteral("模块下使用"),
                           kv::MessageKind::Warning);
            throw kv::EAbort();
        }
        const QString g = groupCode();
        const QString e = m_edition.trimmed();
        // The group and edition come from the target and never from the copy; only the key is
        // taken over. If the copy holds A and B and the group already has B, just A is appended. A
        // repeated key in the copy is found the second time and skipped.
        auto paste = [&](kv::DataSet& from, kv::DataSet& into, const char* key) {
            for (from.first(); !from.eof(); from.next()) {
                const QString id = from.fieldByName(key).asString();
                if (into.locate(QString::fromLatin1(key), id))
                    continue;
                into.append();
                into.fieldByName("GroupID").setString(g);
                into.fieldByName(key).setString(id);
                into.fieldByName("MKLB").setString(e);
                into.fieldByName("Rights").setString(QStringLiteral("1"));
                into.post();
            }
        };
        paste(*CpModuleRights, *ModuleRights, "FunctionsID");
        if (CpModuleRightsMx->isActive())
            paste(*CpModuleRightsMx, *ModuleRightsMx, "FunctionsItemsID");
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("权限粘贴失败,请重试！"), kv::MessageKind::Error);
        throw kv::EAbort();
    }
    kv::messageDlg(QStringLiteral("权限黏贴成功！"), kv::MessageKind::Information);
}

// Derives the access to all editors from the state of CDS_Main, so it has to run after each change
// of that state. Copying is not restricted here, while pasting and the selection buttons need an
// edit in progress.
void TUserGroupSet::SetEditorsReadOnly()
{
    const bool active = CDS_Main->isActive();
    const bool edit = active && CDS_Main->isEditing();
    for (kv::DataGrid* grid : {DBGridEh2, DBGridEh3, DBGridEh4, DBGridEh5})
        grid->setReadOnly(!edit);
    // Moving to another group during an edit would run the scroll handler, which reloads the
    // rights and loses the unsaved ticks. The edition tabs are locked below for the same reason.
    DBGridEh1->setEnabled(!edit);
    // The code is the key that ties the rights rows to the group, so it can be typed only for a
    // new group.
    RZ1->setReadOnly(!(active && CDS_Main->state() == kv::DataSetState::Insert));
    RZ2->setReadOnly(!edit);
    for (QPushButton* b : std::as_const(SelectionButtons))
        b->setEnabled(edit);
    btnPasteRt->setEnabled(edit);
    RzPageControl2->setEnabled(!edit);
    for (QCheckBox* box : std::as_const(m_inspector))
        static_cast<kv::DBCheckBox*>(box)->setReadOnly(!edit);
}

void TUserGroupSet::refreshControls()
{
    SetToolButtonsByState(*CDS_Main, *ToolBar1);
    SetEditorsReadOnly();
}

bool TUserGroupSet::groupEditing() const { return CDS_Main->isEditing(); }

// Returns an empty string when the list is closed or has no rows, so callers need no check of
// their own. The value is not trimmed; callers that compare or test it trim it themselves.
QString TUserGroupSet::groupCode() const
{
    return CDS_Main->isActive() && !CDS_Main->isEmpty() ? CDS_Main->fieldByName("GroupID").asString() : QString();
}

void TUserGroupSet::btnCloseClick() { close(); }

// Closing destroys the form and does not merely hide it, so its data sets are loaded afresh when
// it is next created.
void TUserGroupSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// F2 saves without going through the toolbar button, so the button's enabled state is not
// consulted. The call runs in kv::guard because btnSaveClick can rethrow, and Qt does not support
// exceptions leaving an event handler.
void TUserGroupSet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        kv::guard([this] { btnSaveClick(); });
        return;
    }
    kv::Form::keyPressEvent(event);
}

KV_REGISTER_CLASS(TUserGroupSet)
