/*
 * Shows the employees of the department picked in a tree and edits one of them at a time on a
 * second page. Picking a node runs DeptChange, which reloads CDS_Main, and scrolling CDS_Main
 * reloads the customers of the current employee. The new, edit, cancel, save and delete handlers
 * change CDS_Main and then call refreshControls, which works out buttons and read-only state from
 * the data set. CDS_Dept has to be open before employees can be queried, so FormShow loads it
 * first. Saving posts the record and then sends it with SaveADODataSet, while deleting runs its
 * own SQL statement.
 */
#include "EmployeeUnit.h"

#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "OrganisationFrame_p.h"

namespace {

// The editors of the edit page: field, caption, kind and the values a choice field offers.
enum class Kind { Text, Date, Number };
// One row of an editor table. The defaults let a row name just field and caption: {"EngName",
// "英文名称"} becomes a plain text editor with no offered values. The pointers refer to string
// literals, so nothing has to be freed.
struct EditorDef {
    const char* field;
    const char* caption;
    Kind kind = Kind::Text;
    const char* offered = nullptr; // "a,b,c"
};

// The order of the rows is the order on the page. Each field name must be a column of Employee,
// because it is used for the binding as well as for the editor's object name.
const EditorDef kEditors[] = {
    {"EngName", "英文名称"},
    {"Sex", "性        别", Kind::Text, "男,女"},
    {"IDCard", "证件号码"},
    {"Birthday", "出生年月", Kind::Date},
    {"BeginDate", "入职年月", Kind::Date},
    {"EndDate", "离职年月", Kind::Date},
    {"Education", "教育程度", Kind::Text, "无,小学,初中,高中,中技,大专,本科,硕士,博士"},
    {"PolitVisage", "政治面貌", Kind::Text, "无,团员,党员"},
    {"Marriage", "婚姻状况", Kind::Text, "未婚,已婚"},
    {"Height", "身高(cm)", Kind::Number},
    {"Weight", "体重(kg)", Kind::Number},
    {"health", "健康状况", Kind::Text, "差,良,优"},
    {"NativePlace", "籍        贯"},
    {"Duty", "职       责"},
};

// Two rows share the caption 邮政编码; only the field name tells the home and the living address
// apart.
const EditorDef kContacts[] = {
    {"HomeAddress", "家庭地址"}, {"HomePost", "邮政编码"}, {"HomeTel", "家庭电话"}, {"LiveAddress", "居住地址"},
    {"LivePost", "邮政编码"},    {"LiveTel", "固定电话"},  {"Mobile", "手机号码"},
};

// Builds one editor for each row from first up to, but not including, last. The owner becomes the
// Qt parent of the editors, and the set has to outlive them because they stay bound to it.
void addEditors(QWidget* owner, QFormLayout* layout, kv::DataSet* set, const EditorDef* first, const EditorDef* last)
{
    for (const EditorDef* e = first; e != last; ++e) {
        const QString field = QString::fromLatin1(e->field);
        QWidget* editor = nullptr;
        if (e->kind == Kind::Date) {
            // The object name is "edt" plus the field, so Birthday gives edtBirthday. Renaming a
            // field in a table therefore renames its widget too.
            auto* d = new kv::DBDateEdit(QStringLiteral("edt") + field, owner);
            d->bind(set, field);
            editor = d;
        } else if (e->kind == Kind::Number) {
            auto* n = new kv::DBNumberEdit(QStringLiteral("edt") + field, owner);
            n->bind(set, field);
            editor = n;
        } else {
            auto* t = new kv::DBEdit(QStringLiteral("edt") + field, owner);
            t->bind(set, field);
            if (e->offered) { // offered values; other text may be typed
                // "男,女" is split at the comma into two suggestions, so an offered value can't
                // contain a comma itself. The completer is a child of the editor and goes with it.
                auto* c = new QCompleter(QString::fromUtf8(e->offered).split(u','), t);
                // Unfiltered mode lists all the offered values whatever has been typed, which
                // makes the editor work much like a drop-down list.
                c->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
                t->setCompleter(c);
            }
            editor = t;
        }
        layout->addRow(QString::fromUtf8(e->caption), editor);
    }
}

} // namespace

// Creates the data sets first because the widgets below are bound to them, and connects the
// signals last, when the widgets exist. The data sets are not opened by this code; FormShow does
// that.
TEmployee::TEmployee()
{
    setObjectName(QStringLiteral("Employee"));
    setCaption(QStringLiteral("员工维护"));
    setFormStyle(kv::FormStyle::MdiChild);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Dept = new kv::DataSet(QStringLiteral("CDS_Dept"), this);
    CDS_Customer = new kv::DataSet(QStringLiteral("CDS_Customer"), this);
    ADOQuery1 = new kv::DataSet(QStringLiteral("ADOQuery1"), this);

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = organisation::createToolBar(this, true);
    layout->addWidget(ToolBar1);
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->hide();
    layout->addWidget(dxDockPanel2);
    auto* body = new QHBoxLayout;
    dxDBTreeView1 = new kv::DBTreeView(QStringLiteral("dxDBTreeView1"), this);
    // DeptCode is the key of a node, Up names its parent and CodeName is the text shown. The
    // department query in FormShow has to keep returning these three columns.
    dxDBTreeView1->bind(CDS_Dept, QStringLiteral("DeptCode"), QStringLiteral("Up"), QStringLiteral("CodeName"));
    dxDBTreeView1->setToolTip(QStringLiteral("点击右键新增部门"));
    // With this policy Qt emits customContextMenuRequested instead of showing a menu itself; the
    // connection below answers it with PopupMenu1.
    dxDBTreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("新增部门"));
    N1->setObjectName(QStringLiteral("N1"));
    body->addWidget(dxDBTreeView1, 1);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName(QStringLiteral("RzPageControl1"));
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), RzPageControl1);
    DBGridEh1->setDataSet(CDS_Main);
    DBGridEh1->addColumn(QStringLiteral("EmpCode"), QStringLiteral("员工代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("EmpName"), QStringLiteral("员工名称"), 100);
    DBGridEh1->addColumn(QStringLiteral("DeptCode"), QStringLiteral("部门代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("Duty"), QStringLiteral("职责"), 100);
    DBGridEh1->addColumn(QStringLiteral("Mobile"), QStringLiteral("手机号码"), 100);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setPrintTitle(QStringLiteral("职员档案"));
    // The list must stay tab 0 and the edit page tab 1, since showEditPage and refreshControls
    // address them by index.
    RzPageControl1->addTab(DBGridEh1, QStringLiteral("员工列表"));
    auto* editPage = new QWidget(RzPageControl1);
    editPage->setObjectName(QStringLiteral("TabSheet2"));
    auto* editLayout = new QHBoxLayout(editPage);
    auto* fields = new QFormLayout;
    edtEmpCode = new kv::DBEdit(QStringLiteral("edtEmpCode"), editPage);
    edtEmpCode->bind(CDS_Main, QStringLiteral("EmpCode"));
    fields->addRow(QStringLiteral("员工代码"), edtEmpCode);
    edtEmpName = new kv::DBEdit(QStringLiteral("edtEmpName"), editPage);
    edtEmpName->bind(CDS_Main, QStringLiteral("EmpName"));
    fields->addRow(QStringLiteral("员工名称"), edtEmpName);
    cbDeptCode = new kv::DBLookupCombo(QStringLiteral("cbDeptCode"), editPage);
    // The list comes from the same data set as the tree, while the chosen DeptCode goes into the
    // employee record of CDS_Main.
    cbDeptCode->setListSource(CDS_Dept, QStringLiteral("DeptCode"), QStringLiteral("CodeName"));
    cbDeptCode->bind(CDS_Main, QStringLiteral("DeptCode"));
    fields->addRow(QStringLiteral("部门名称"), cbDeptCode);
    addEditors(editPage, fields, CDS_Main, std::begin(kEditors), std::end(kEditors));
    editLayout->addLayout(fields, 1);
    RzPageControl2 = new QTabWidget(editPage);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), RzPageControl2);
    DBGridEh2->setDataSet(CDS_Customer);
    DBGridEh2->addColumn(QStringLiteral("CustomerID"), QStringLiteral("客户代码"), 80);
    DBGridEh2->addColumn(QStringLiteral("CustomerName"), QStringLiteral("客户名称"), 120);
    DBGridEh2->setReadOnly(true);
    // Customers are tab 0 and contacts tab 1; CDS_MainAfterScroll relies on this order.
    RzPageControl2->addTab(DBGridEh2, QStringLiteral("管理客户"));
    auto* contacts = new QWidget(RzPageControl2);
    contacts->setObjectName(QStringLiteral("cxDBVerticalGrid1"));
    auto* contactLayout = new QFormLayout(contacts);
    // The contact editors are bound to CDS_Main as well, so they are part of the same record and
    // are saved along with the main fields.
    addEditors(contacts, contactLayout, CDS_Main, std::begin(kContacts), std::end(kContacts));
    RzPageControl2->addTab(contacts, QStringLiteral("联系方式"));
    editLayout->addWidget(RzPageControl2, 1);
    RzPageControl1->addTab(editPage, QStringLiteral("员工维护"));
    body->addWidget(RzPageControl1, 3);
    layout->addLayout(body, 1);

    // Binds a toolbar button to a member function by the button's name, so the strings below have
    // to match the names given to the toolbar buttons.
    const auto on = [this](const char* name, void (TEmployee::*handler)()) {
        organisation::onClick(*ToolBar1, name, [this, handler] { (this->*handler)(); });
    };
    on("btnSave", &TEmployee::btnSaveClick);
    on("BtnCancel", &TEmployee::BtnCancelClick);
    on("btnNew", &TEmployee::btnNewClick);
    on("btnEdit", &TEmployee::btnEditClick);
    on("btnDelete", &TEmployee::btnDeleteClick);
    on("BtnPrint", &TEmployee::BtnPrintClick);
    on("BtnExcel", &TEmployee::BtnExcelClick);
    on("btnLocate", &TEmployee::btnLocateClick);
    on("btnrefresh", &TEmployee::btnrefreshClick);
    on("btnClose", &TEmployee::btnCloseClick);
    on("btnReturn", &TEmployee::btnReturnClick);
    connect(DBGridEh1, &QAbstractItemView::doubleClicked, this, [this] { kv::guard([this] { DBGridEh1DblClick(); }); });
    connect(N1, &QAction::triggered, this, [this] { kv::guard([this] { N1Click(); }); });
    connect(dxDBTreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(dxDBTreeView1->mapToGlobal(at)); });
    connect(dxDBTreeView1, &kv::DBTreeView::nodeChanged, this, [this] { kv::guard([this] { DeptChange(); }); });
    // Keeps the customer list in step with the current employee, whichever way the cursor moves.
    CDS_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_MainAfterScroll(); }); });

    setWindowState(windowState() | Qt::WindowMaximized);
    kv::guard([this] { organisation::applyButtonRights(*ToolBar1); });
}

// The controls go before the data sets they show.
TEmployee::~TEmployee() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

QToolButton* TEmployee::button(const char* name) const { return ToolBar1->buttonByName(QString::fromLatin1(name)); }

void TEmployee::doShow()
{
    kv::guard([this] { FormShow(); });
}

// Runs on each showing and also for the refresh button. The departments are loaded first because
// the lookup list and DeptChange both read them.
void TEmployee::FormShow()
{
    kv::guard([this] {
        // CodeName joins code and name for display: code 01 with name Sales gives "[01]Sales". The
        // conversion cuts the result at 200 characters.
        OpenServerQuery(
            QStringLiteral("Select DeptCode,DeptName,Up,UpCode,convert(varchar(200),'['+DeptCode+']'+DeptName) "
                           "CodeName from Department "),
            QString(), *CDS_Dept);
    });
    // The combo takes its entries from CDS_Dept, so it is reloaded only after the query has filled
    // that set.
    cbDeptCode->reloadList();
    showEditPage(false);
    // An open CDS_Main means employees were already loaded, so the direct call is needed only
    // while it is closed.
    if (!CDS_Main->isActive())
        kv::guard([this] { DeptChange(); });
    refreshControls();
    dxDBTreeView1->expandAll();
}

// Loads the employees of the current department and of the departments below it.
void TEmployee::DeptChange()
{
    // Reopening CDS_Main during an edit would throw away the record being typed, so a node change
    // is ignored until the edit ends.
    if (!CDS_Dept->isActive() || CDS_Main->isEditing())
        return;
    const QString path = CDS_Dept->fieldByName(u"UpCode").asString().trimmed();
    // quotedSql escapes the path and puts quotes around it; mid(1) and chopped(1) take off the
    // outer quotes so that the percent signs can go inside them. A path ABC ends up as LIKE
    // '%ABC%', which also finds longer paths containing it. An empty path gives '%%', which
    // matches each department whose Upcode is not null.
    OpenServerQuery(QStringLiteral("SELECT * FROM Employee where DeptCode IN (SELECT DeptCode FROM Department WHERE "
                                   "Upcode LIKE '%")
                        + quotedSql(path).mid(1).chopped(1) + QStringLiteral("%')"),
                    QString(), *CDS_Main);
    // Called directly so that the customer list fits the new employee list even if opening the set
    // causes no scroll.
    CDS_MainAfterScroll();
    refreshControls();
}

void TEmployee::CDS_MainAfterScroll()
{
    // A closed set has no current employee, and during an insert or edit the customer list is left
    // as it was.
    if (CDS_Main->state() != kv::DataSetState::Browse)
        return;
    OpenServerQuery(QStringLiteral("SELECT * FROM CustomerList where EmpCode=")
                        + quotedSql(CDS_Main->fieldByName(u"EmpCode").asString().trimmed()),
                    QString(), *CDS_Customer);
    // Just one of the two tabs is visible: an employee with three customers shows the customer
    // tab, one with none shows the contacts.
    const bool customers = !CDS_Customer->isEmpty();
    RzPageControl2->setTabVisible(0, customers);
    RzPageControl2->setTabVisible(1, !customers);
    RzPageControl2->setCurrentIndex(customers ? 0 : 1);
}

// Leaves one page visible at a time. Call it before refreshControls, which reads the current page
// to choose between the return and close buttons.
void TEmployee::showEditPage(bool edit)
{
    RzPageControl1->setTabVisible(1, edit);
    RzPageControl1->setTabVisible(0, !edit);
    RzPageControl1->setCurrentIndex(edit ? 1 : 0);
}

// Brings the buttons and editors in line with the state of CDS_Main. Handlers call it after
// changing that state, as it doesn't follow the data set by itself.
void TEmployee::refreshControls()
{
    // The calls below read the state and the fields of CDS_Main, so it has to be open by then. The
    // condition 1=0 returns the columns without any rows.
    if (!CDS_Main->isActive()) {
        // No department chosen yet: an empty list of the employee columns.
        OpenServerQuery(QStringLiteral("SELECT * FROM Employee WHERE 1=0"), QString(), *CDS_Main);
    }
    organisation::setToolButtonsByState(*ToolBar1, *CDS_Main);
    SetEditorsReadOnly();
    // The two buttons take turns: return on the edit page, close on the list page.
    const bool editPage = RzPageControl1->currentIndex() == 1;
    button("btnReturn")->setVisible(editPage);
    button("btnClose")->setVisible(!editPage);
}

void TEmployee::SetEditorsReadOnly()
{
    const bool edit = CDS_Main->isEditing();
    // The tree is locked during an edit, so the department can't be switched under an unsaved
    // record.
    dxDBTreeView1->setEnabled(!edit);
    // The search goes through all descendants, so editors on nested tabs are reached without being
    // listed here.
    for (QObject* child : findChildren<QObject*>())
        kv::setDataAwareReadOnly(child, !edit);
    const bool hasCode = !CDS_Main->fieldByName(u"EmpCode").asString().trimmed().isEmpty();
    edtEmpCode->setEnabled(!hasCode);
    edtEmpCode->setReadOnly(!edit);
}

void TEmployee::DBGridEh1DblClick()
{
    // Without a record there is nothing to show on the edit page.
    if (CDS_Main->isEmpty())
        return;
    // This opens the page without starting an edit, so the fields stay read-only until the edit
    // button is used.
    showEditPage(true);
    refreshControls();
}

void TEmployee::btnReturnClick()
{
    showEditPage(false);
    refreshControls();
}

void TEmployee::btnNewClick()
{
    showEditPage(true);
    // The selected department becomes the default for the new employee. With no open department
    // set the default is empty, and btnSaveClick then asks for a department.
    const QString dept = CDS_Dept->isActive() ? CDS_Dept->fieldByName(u"DeptCode").asString() : QString();
    CDS_Main->append();
    // This has to follow append(); before it, the value would be aimed at the record that was
    // current until then.
    CDS_Main->fieldByName(u"DeptCode").setString(dept);
    refreshControls();
    edtEmpCode->setFocus();
}

void TEmployee::btnEditClick()
{
    showEditPage(true);
    // The edit has to start before refreshControls, which unlocks the editors only if it finds the
    // set in an editing state.
    CDS_Main->edit();
    refreshControls();
}

void TEmployee::BtnCancelClick()
{
    // Answering no leaves the record and its pending changes as they are.
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        CDS_Main->cancelChanges();
    refreshControls();
}

void TEmployee::btnSaveClick()
{
    // The guard refreshes the controls on every way out of the function, including refused input
    // and a failed save.
    const auto done = qScopeGuard([this] { refreshControls(); });
    if (!CDS_Main->isEditing())
        return;
    const QString code = CDS_Main->fieldByName(u"EmpCode").asString().trimmed();
    // The lambda returns void, so "return refuse(...)" both warns the user and ends the save in
    // one statement.
    const auto refuse = [](const char* text, QWidget* editor) {
        kv::showWarning(QString::fromUtf8(text));
        editor->setFocus();
    };
    if (code.isEmpty())
        return refuse("请输入员工代号！", edtEmpCode);
    if (CDS_Main->fieldByName(u"EmpName").asString().trimmed().isEmpty())
        return refuse("请输入员工名称！", edtEmpName);
    // Only a new record is checked for a duplicate code, because an existing one would find its
    // own row. The search uses ADOQuery1 so that CDS_Main keeps its unsaved record.
    if (CDS_Main->state() == kv::DataSetState::Insert) {
        OpenServerQuery(QStringLiteral("select * from Employee where EmpCode=") + quotedSql(code), QString(),
                        *ADOQuery1);
        if (!ADOQuery1->isEmpty())
            return refuse("员工代号重复,请重新输入！", edtEmpCode);
    }
    if (CDS_Main->fieldByName(u"DeptCode").asString().trimmed().isEmpty())
        return refuse("请选择所属部门", cbDeptCode);
    // Post completes the record locally; SaveADODataSet then sends the pending changes to the
    // server.
    CDS_Main->post();
    if (!SaveADODataSet(*CDS_Main)) {
        kv::messageDlg(QStringLiteral("员工信息保存失败！"), kv::MessageKind::Error);
        return;
    }
    kv::showInformation(QStringLiteral("员工信息成功保存"));
}

void TEmployee::btnDeleteClick()
{
    const auto done = qScopeGuard([this] { refreshControls(); });
    // The empty test comes first, so no question is asked when there is nothing to delete.
    if (CDS_Main->isEmpty()
        || kv::messageDlg(QStringLiteral("当前员工信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                          kv::MessageButtons::YesNo)
               != kv::mrYes)
        return;
    // Both sides lose their trailing blanks, so a code stored with padding still matches.
    if (!CallUpDateTableSTR(QStringLiteral(" delete from Employee where rtrim(EmpCode)=")
                                + quotedSql(CDS_Main->fieldByName(u"EmpCode").asString().trimmed()),
                            QStringLiteral("0"))) {
        kv::messageDlg(QStringLiteral("员工信息删除失败！"), kv::MessageKind::Error);
        return;
    }
    // The bookmark is taken while the row is still current. The server row is already gone, so
    // accepting the change settles the local deletion instead of leaving it for a later save.
    const kv::Bookmark row = CDS_Main->bookmark();
    CDS_Main->deleteRecord();
    CDS_Main->acceptChanges({row});
}

void TEmployee::BtnPrintClick() { DBGridEh1->printPreview(); }

void TEmployee::BtnExcelClick()
{
    ExportGridEhToExcel(*CDS_Main, *DBGridEh1, QStringLiteral("Excel (*.xls)"), QStringLiteral("职员档案"), 1, 1, {});
}

void TEmployee::btnLocateClick() { dxDockPanel2->show(); }

// Refreshing repeats the steps of showing the form, so it also returns to the list page.
void TEmployee::btnrefreshClick() { FormShow(); }

void TEmployee::btnCloseClick() { organisation::confirmClose(*this); }

void TEmployee::N1Click()
{
    kv::Form* open = nullptr;
    // The department form is looked up by its registered name, so this file needs no header of it,
    // but the name has to match the registration.
    ShowOrCreateForm(kv::getClass(QStringLiteral("TDepartment")), open);
}

// The form is freed on closing, so no state is carried over to the next opening.
void TEmployee::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Registers the class so that it can be created by name, the same way N1Click opens the department
// form.
KV_REGISTER_CLASS(TEmployee)
