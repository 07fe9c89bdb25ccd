#include "DepartmentUnit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidgetItem>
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

void addCodeName(kv::DataSet& set)
{
    set.addCalcField(QStringLiteral("CodeName"), kv::FieldType::String, 80, true);
    set.setOnCalcFields([](kv::DataSet& s) {
        s.fieldByName(u"CodeName")
            .setString(QLatin1Char('[') + s.fieldByName(u"DeptCode").asString().trimmed() + QLatin1Char(']')
                       + s.fieldByName(u"DeptName").asString().trimmed());
    });
}

} // namespace

TDepartment::TDepartment()
{
    setObjectName(QStringLiteral("Department"));
    setCaption(QStringLiteral("部门维护"));
    setFormStyle(kv::FormStyle::MdiChild);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    addCodeName(*CDS_Main);
    UpList = new kv::DataSet(QStringLiteral("UpList"), this);
    CodeType = new kv::DataSet(QStringLiteral("CodeType"), this);
    Employee = new kv::DataSet(QStringLiteral("Employee"), this);
    ADOQuery1 = new kv::DataSet(QStringLiteral("ADOQuery1"), this);

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = organisation::createToolBar(this, false);
    layout->addWidget(ToolBar1);
    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    dxDockPanel2->hide();
    layout->addWidget(dxDockPanel2);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    dxDBTreeView1 = new kv::DBTreeView(QStringLiteral("dxDBTreeView1"), this);
    dxDBTreeView1->bind(CDS_Main, QStringLiteral("ID"), QStringLiteral("UpID"), QStringLiteral("CodeName"));
    lblCount = new QLabel(this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    left->addWidget(dxDBTreeView1, 1);
    left->addWidget(lblCount);
    body->addLayout(left, 1);
    auto* editors = new QFormLayout;
    const auto edit = [&](kv::DBEdit*& e, const char* name, const char* field, const char* caption) {
        e = new kv::DBEdit(QString::fromLatin1(name), this);
        e->bind(CDS_Main, QString::fromLatin1(field));
        editors->addRow(QString::fromUtf8(caption), e);
    };
    edit(edtDeptCode, "edtDeptCode", "DeptCode", "部门代码");
    edit(edtDeptName, "edtDeptName", "DeptName", "部门名称");
    edit(edtEngName, "edtEngName", "EngName", "英文名称");
    cbUP = new kv::DBLookupCombo(QStringLiteral("cbUP"), this);
    cbUP->setListSource(UpList, QStringLiteral("DeptCode"), QStringLiteral("DeptName"));
    cbUP->bind(CDS_Main, QStringLiteral("UP"));
    editors->addRow(QStringLiteral("上级部门"), cbUP);
    edit(edtTel, "edtTel", "Tel", "部门电话");
    cbEmpCode = new kv::DBLookupCombo(QStringLiteral("cbEmpCode"), this);
    cbEmpCode->setListSource(Employee, QStringLiteral("EmpCode"), QStringLiteral("EmpName"));
    cbEmpCode->bind(CDS_Main, QStringLiteral("EmpCode"));
    editors->addRow(QStringLiteral("负  责  人"), cbEmpCode);
    edit(edtAddress, "edtAddress", "Address", "部门地址");
    edtStopDate = new kv::DBDateEdit(QStringLiteral("edtStopDate"), this);
    edtStopDate->bind(CDS_Main, QStringLiteral("StopDate"));
    editors->addRow(QStringLiteral("停用日期"), edtStopDate);
    edit(edtRemark, "edtRemark", "Remark", "备        注");
    body->addLayout(editors, 2);
    layout->addLayout(body, 1);

    const auto on = [this](const char* name, void (TDepartment::*handler)()) {
        organisation::onClick(*ToolBar1, name, [this, handler] { (this->*handler)(); });
    };
    on("btnSave", &TDepartment::btnSaveClick);
    on("BtnCancel", &TDepartment::BtnCancelClick);
    on("btnNew", &TDepartment::btnNewClick);
    on("btnEdit", &TDepartment::btnEditClick);
    on("btnDelete", &TDepartment::btnDeleteClick);
    on("BtnExcel", &TDepartment::BtnExcelClick);
    on("btnLocate", &TDepartment::btnLocateClick);
    on("btnrefresh", &TDepartment::btnrefreshClick);
    on("btnClose", &TDepartment::btnCloseClick);
    kv::guard([this] { FormCreate(); });
}

// The controls go before the data sets they show.
TDepartment::~TDepartment() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

QToolButton* TDepartment::button(const char* name) const { return ToolBar1->buttonByName(QString::fromLatin1(name)); }

void TDepartment::FormCreate()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    organisation::applyButtonRights(*ToolBar1);
    OpenServerQuery(QStringLiteral("Select * from M_codeType where billno='010101'"), QString(), *CodeType);
    OpenServerQuery(QStringLiteral("Select * from Employee"), QString(), *Employee);
}

void TDepartment::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TDepartment::FormShow()
{
    const bool loaded =
        kv::guard([this] { OpenServerQuery(QStringLiteral("Select * from Department"), QString(), *CDS_Main); });
    if (CDS_Main->isActive())
        UpList->cloneCursor(*CDS_Main);
    cbUP->reloadList();
    refreshControls();
    dxDBTreeView1->expandAll();
    Q_UNUSED(loaded);
}

void TDepartment::refreshControls()
{
    organisation::setToolButtonsByState(*ToolBar1, *CDS_Main);
    SetEditorsReadOnly();
    lblCount->setText(QStringLiteral("当前记录数：")
                      + QString::number(CDS_Main->isActive() ? CDS_Main->recordCount() : 0));
}

void TDepartment::SetEditorsReadOnly()
{
    const bool edit = CDS_Main->isEditing();
    dxDBTreeView1->setEnabled(!edit);
    for (QObject* child : findChildren<QObject*>())
        kv::setDataAwareReadOnly(child, !edit);
    const bool hasCode = CDS_Main->isActive() && !CDS_Main->fieldByName(u"DeptCode").asString().trimmed().isEmpty();
    edtDeptCode->setEnabled(!hasCode);
    edtDeptCode->setReadOnly(!edit);
}

int TDepartment::nodeLevel() const
{
    const QTreeWidgetItem* node = dxDBTreeView1->currentItem();
    int level = 0;
    for (const QTreeWidgetItem* p = node ? node->parent() : nullptr; p; p = p->parent())
        ++level;
    return level;
}

QString TDepartment::nextCode(int level, const QString& parentId, const QString& parentCode)
{
    const QString n = QString::number(CodeType->fieldByName(QStringLiteral("LevelCount%1").arg(level + 1)).asInteger());
    OpenServerQuery(QStringLiteral("SELECT CONVERT(VARCHAR(") + n
                        + QStringLiteral("),ISNULL(MAX(CONVERT(INT,SUBSTRING(Deptcode,LEN(Deptcode)-") + n
                        + QStringLiteral("+1,") + n + QStringLiteral("))),0) + 1 ) AS MaxNumb")
                        + QStringLiteral(" FROM Department WHERE UpID=") + quotedSql(parentId),
                    QString(), *ADOQuery1);
    const QString number = ADOQuery1->fieldByName(u"MaxNumb").asString().trimmed();
    const QString prefix = level > 0 ? parentCode : QString();
    return prefix + number.rightJustified(n.toInt(), u'0');
}

void TDepartment::btnNewClick()
{
    const auto done = qScopeGuard([this] { refreshControls(); });
    const bool empty = CDS_Main->isEmpty();
    const bool hasParent = !empty && dxDBTreeView1->currentItem();
    const QString parentId = hasParent ? CDS_Main->fieldByName(u"ID").asString() : QStringLiteral("0");
    const QString parentCode = hasParent ? CDS_Main->fieldByName(u"DeptCode").asString().trimmed() : QString();
    const QString parentPath = hasParent ? CDS_Main->fieldByName(u"UpCode").asString().trimmed() : QString();
    OpenServerQuery(QStringLiteral("SELECT MAX(ISNULL(ID,0)) AS MAXID FROM Department"), QString(), *ADOQuery1);
    const int id = ADOQuery1->fieldByName(u"MAXID").asInteger() + 1;

    QString code;
    QString name;
    if (!CodeType->isEmpty() && CodeType->fieldByName(u"IsAuto").asString().trimmed() == u"1") {
        if (dxDBTreeView1->topLevelItemCount() == 0) {
            code = QStringLiteral("000");
            name = QStringLiteral("总部");
        } else {
            const int level = nodeLevel();
            const int levels = CodeType->fieldByName(u"LevelCount").asInteger();
            if (levels == level + 1) {
                kv::messageBox(QStringLiteral("系统设置允许最大级别为") + QString::number(levels)
                                   + QStringLiteral("级，不能添加下级！！"),
                               QString());
                CDS_Main->cancelChanges();
                return;
            }
            code = nextCode(level, parentId, parentCode);
        }
    }
    CDS_Main->append();
    CDS_Main->fieldByName(u"DeptCode").setString(code);
    CDS_Main->fieldByName(u"DeptName").setString(name);
    CDS_Main->fieldByName(u"UP").setString(parentCode);
    CDS_Main->fieldByName(u"UpID").setInteger(parentId.toInt());
    CDS_Main->fieldByName(u"IsTop").setString(empty ? QStringLiteral("1") : QString());
    CDS_Main->fieldByName(u"ID").setInteger(id);
    CDS_Main->fieldByName(u"UpCode").setString(parentPath + code + QLatin1Char(';'));
}

void TDepartment::btnEditClick()
{
    CDS_Main->edit();
    refreshControls();
}

void TDepartment::BtnCancelClick()
{
    if (kv::messageDlg(QStringLiteral("当前更改将被取消，请确认是否继续？"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        == kv::mrYes)
        CDS_Main->cancelChanges();
    refreshControls();
}

// Moves the paths of every department below the one moved from oldPath to newPath.
bool TDepartment::moveSubtree(const QString& oldPath, const QString& newPath, const QString& id)
{
    if (oldPath.isEmpty() || oldPath == newPath)
        return true;
    return CallUpDateTableSTR(QStringLiteral("UPDATE Department SET UpCode=") + quotedSql(newPath)
                                  + QStringLiteral("+SUBSTRING(UpCode,") + QString::number(oldPath.size() + 1)
                                  + QStringLiteral(",200) WHERE UpCode LIKE ") + quotedSql(oldPath + QLatin1Char('%'))
                                  + QStringLiteral(" AND ID<>") + quotedSql(id),
                              QStringLiteral("0"));
}

void TDepartment::btnSaveClick()
{
    const auto done = qScopeGuard([this] { refreshControls(); });
    if (!CDS_Main->isEditing())
        return;
    const QString code = CDS_Main->fieldByName(u"DeptCode").asString().trimmed();
    if (code.isEmpty()) {
        kv::showWarning(QStringLiteral("请输入部门代号！"));
        edtDeptCode->setFocus();
        return;
    }
    if (CDS_Main->fieldByName(u"DeptName").asString().trimmed().isEmpty()) {
        kv::showWarning(QStringLiteral("请输入部门名称！"));
        edtDeptName->setFocus();
        return;
    }
    // The path follows the parent chosen in the list and the code as typed.
    const QString id = CDS_Main->fieldByName(u"ID").asString();
    const QString up = CDS_Main->fieldByName(u"UP").asString().trimmed();
    const QString oldPath =
        CDS_Main->state() == kv::DataSetState::Edit ? CDS_Main->fieldByName(u"UpCode").asString().trimmed() : QString();
    QString parentId = QStringLiteral("0");
    QString parentPath;
    if (!up.isEmpty() && UpList->locate(QStringLiteral("DeptCode"), up, kv::LocateOption::CaseInsensitive)) {
        parentId = UpList->fieldByName(u"ID").asString();
        parentPath = UpList->fieldByName(u"UpCode").asString().trimmed();
        if (parentId == id || (!oldPath.isEmpty() && parentPath.startsWith(oldPath))) {
            kv::showWarning(QStringLiteral("不能把部门移到它自己或它的下级部门下面！"));
            cbUP->setFocus();
            return;
        }
    }
    const QString newPath = parentPath + code + QLatin1Char(';');
    CDS_Main->fieldByName(u"UpID").setInteger(parentId.toInt());
    CDS_Main->fieldByName(u"UpCode").setString(newPath);
    CDS_Main->post();
    if (!SaveADODataSet(*CDS_Main)) {
        kv::messageDlg(QStringLiteral("部门信息保存失败！"), kv::MessageKind::Error);
        return;
    }
    if (!moveSubtree(oldPath, newPath, id)) {
        kv::messageDlg(QStringLiteral("下级部门的路径更新失败！"), kv::MessageKind::Error);
        return;
    }
    if (!oldPath.isEmpty() && oldPath != newPath) {
        const QString current = id;
        FormShow();
        CDS_Main->locate(QStringLiteral("ID"), current.toInt());
    }
    kv::showInformation(QStringLiteral("部门信息成功保存"));
}

void TDepartment::btnDeleteClick()
{
    const auto done = qScopeGuard([this] { refreshControls(); });
    if (CDS_Main->isEmpty())
        return;
    const QTreeWidgetItem* node = dxDBTreeView1->currentItem();
    if (node && node->childCount() > 0) {
        kv::messageDlg(QStringLiteral("选择的类型存在下级分类，请先删除它的子级分类"), kv::MessageKind::Error);
        return;
    }
    const QString code = CDS_Main->fieldByName(u"DeptCode").asString().trimmed();
    if (!CallCanDelbaseDoc(0, code, QString(), QString())) {
        kv::messageDlg(QStringLiteral("当前部门存在使用信息，不能删除"), kv::MessageKind::Error);
        return;
    }
    if (kv::messageDlg(QStringLiteral("当前部门信息将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    if (!CallUpDateTableSTR(QStringLiteral(" delete from Department where rtrim(DeptCode)=") + quotedSql(code),
                            QStringLiteral("0"))) {
        kv::messageDlg(QStringLiteral("部门信息删除失败！"), kv::MessageKind::Error);
        return;
    }
    const kv::Bookmark row = CDS_Main->bookmark();
    CDS_Main->deleteRecord();
    CDS_Main->acceptChanges({row});
}

void TDepartment::BtnExcelClick()
{
    kv::DataGrid grid(QStringLiteral("ExportGrid"), this);
    grid.hide();
    grid.setDataSet(CDS_Main);
    ExportGridEhToExcel(*CDS_Main, grid, QStringLiteral("Excel (*.xls)"), QStringLiteral("部门档案"), 1, 1, {});
}

void TDepartment::btnLocateClick() { dxDockPanel2->show(); }

void TDepartment::btnrefreshClick() { FormShow(); }

void TDepartment::btnCloseClick() { organisation::confirmClose(*this); }

void TDepartment::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TDepartment)
