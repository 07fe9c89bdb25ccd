/*
 * Maintains the rule templates of table FA_Expression: a read-only grid on the left, and on the
 * right the fields of the current row with a toolbar. Showing the form loads the promotion kinds
 * and then the templates, and each button moves ADS_Expression between browsing, editing and
 * inserting. The state of that set decides what is enabled, so a handler that changes it has to
 * call refreshControls afterwards. The script text and its parameter list are written together by
 * the condition editor, and a save sends the pending changes as one batch.
 */
#include "MakeBaseCode.h"

#include <memory>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "MakeCondition.h"
#include "RuleParameters.h"
#include "SelBaseCode.h"

namespace {

// Passed for both title arguments of the grid export.
const QString ExportTitle = QStringLiteral("方案模板");

// Rich text is set explicitly because the caption carries markup for the red star. The starred
// fields have to match the list in CheckRequired.
QLabel* requiredLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption + QStringLiteral("<font color=\"red\">*</font>"), parent);
    label->setTextFormat(Qt::RichText);
    return label;
}

} // namespace

// The data sets come first, since the lookup fields, the grid and the bound editors all refer to
// them. Nothing is read from the template tables here; that waits for doShow.
TfrmMakeExpression::TfrmMakeExpression()
{
    setObjectName(QStringLiteral("frmMakeExpression"));
    setCaption(QStringLiteral("方案模板编辑"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);

    ADS_BaseCode = new kv::DataSet(QStringLiteral("ADS_BaseCode"), this);
    ADS_Expression = new kv::DataSet(QStringLiteral("ADS_Expression"), this);
    FilterTypes = new kv::DataSet(QStringLiteral("FilterTypes"), this);
    FilterTypes->addDataField(QStringLiteral("DM"), kv::FieldType::String, 1);
    FilterTypes->addDataField(QStringLiteral("MC"), kv::FieldType::String, 20);
    // The two fields must be defined before the set is created, and the set must exist before rows
    // are appended. It lives in memory only and feeds both the combo box and the FA_TypeName
    // lookup.
    FilterTypes->createDataSet();
    for (const auto& [code, text] : {std::pair{"1", "VIP过滤"}, std::pair{"2", "数据集过滤"}}) {
        FilterTypes->append();
        FilterTypes->fieldByName(u"DM").setString(QString::fromUtf8(code));
        FilterTypes->fieldByName(u"MC").setString(QString::fromUtf8(text));
        FilterTypes->post();
    }
    // Marks the two rows as the starting content, so they do not count as pending changes.
    FilterTypes->acceptChanges();
    // Shows the text for the stored type code: a template with FA_TypeCode 1 reads VIP过滤 in the
    // grid, one with 2 reads 数据集过滤.
    ADS_Expression->addLookupField(QStringLiteral("FA_TypeName"), kv::FieldType::String, 20, FilterTypes,
                                   QStringLiteral("FA_TypeCode"), QStringLiteral("DM"), QStringLiteral("MC"),
                                   QStringLiteral("过滤类型"));
    ADS_Expression->addLookupField(QStringLiteral("FA_BaseName"), kv::FieldType::String, 50, ADS_BaseCode,
                                   QStringLiteral("FA_BaseCode"), QStringLiteral("Code"), QStringLiteral("Descr"),
                                   QStringLiteral("促销名称"));
    // A new template starts in use: 0 is the unchecked value of chkState, so the box shows a
    // definite state from the start.
    ADS_Expression->setOnNewRecord([](kv::DataSet& set) { set.fieldByName(u"State").setString(QStringLiteral("0")); });

    auto* layout = new QVBoxLayout(this);
    cxSplitter1 = new QSplitter(Qt::Horizontal, this);
    cxSplitter1->setObjectName(QStringLiteral("cxSplitter1"));
    cxGrid1 = new kv::DataGrid(QStringLiteral("cxGrid1"), cxSplitter1);
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    // FA_BaseName and FA_TypeName are the lookup fields defined above; the names here must match
    // them exactly.
    const std::pair<const char*, const char*> columns[] = {
        {"Code", "代码"},
        {"Descr", "描述"},
        {"FA_BaseCode", "促销代码"},
        {"FA_BaseName", "促销名称"},
        {"FA_TypeName", "过滤类型"},
        {"ExFilters", "过滤条件"},
        {"expression", "表达式"},
        {"Parameters", "参数"},
        {"TableName", "方案表名"},
        {"State", "停用"},
    };
    for (const auto& [field, title] : columns) {
        kv::GridColumn column;
        column.fieldName = QString::fromUtf8(field);
        column.title = QString::fromUtf8(title);
        // The script column gets 200 because its text is long, the others 90; State is drawn as a
        // check box rather than as 0 or 1.
        column.width = column.fieldName == QLatin1String("expression") ? 200 : 90;
        column.checkBox = column.fieldName == QLatin1String("State");
        cxGrid1->addColumn(column);
    }
    cxGrid1->setDataSet(ADS_Expression);

    auto* right = new QWidget(cxSplitter1);
    right->setObjectName(QStringLiteral("Panel1"));
    auto* rightLayout = new QVBoxLayout(right);
    ToolBar1 = new kv::ToolBar(right);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    btnNew = ToolBar1->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    btnEdit = ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    btnCancel = ToolBar1->addButton(QStringLiteral("btnCancel"), QStringLiteral("取消"));
    btnDelete = ToolBar1->addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    btnExcel = ToolBar1->addButton(QStringLiteral("btnExcel"), QStringLiteral("EXCEL"));
    btnRefresh = ToolBar1->addButton(QStringLiteral("btnRefresh"), QStringLiteral("刷新"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    rightLayout->addWidget(ToolBar1);

    GroupBox1 = new QGroupBox(QStringLiteral("方案资料"), right);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* fields = new QFormLayout(GroupBox1);
    edtCode = new kv::DBEdit(QStringLiteral("edtCode"), GroupBox1);
    edtCode->bind(ADS_Expression, QStringLiteral("Code"));
    edtBaseCode = new kv::DBButtonEdit(QStringLiteral("edtBaseCode"), GroupBox1);
    edtBaseCode->bind(ADS_Expression, QStringLiteral("FA_BaseCode"));
    edtDescr = new kv::DBEdit(QStringLiteral("edtDescr"), GroupBox1);
    edtDescr->bind(ADS_Expression, QStringLiteral("Descr"));
    cbFilterType = new kv::DBLookupCombo(QStringLiteral("cbFilterType"), GroupBox1);
    cbFilterType->setListSource(FilterTypes, QStringLiteral("DM"), QStringLiteral("MC"));
    cbFilterType->bind(ADS_Expression, QStringLiteral("FA_TypeCode"));
    edtFilters = new kv::DBEdit(QStringLiteral("edtFilters"), GroupBox1);
    edtFilters->bind(ADS_Expression, QStringLiteral("ExFilters"));
    edtParameters = new kv::DBEdit(QStringLiteral("edtParameters"), GroupBox1);
    edtParameters->bind(ADS_Expression, QStringLiteral("Parameters"));
    edtTableName = new kv::DBEdit(QStringLiteral("edtTableName"), GroupBox1);
    edtTableName->bind(ADS_Expression, QStringLiteral("TableName"));
    memExpression = new kv::DBMemo(QStringLiteral("memExpression"), GroupBox1);
    memExpression->bind(ADS_Expression, QStringLiteral("expression"));
    memExpression->setToolTip(QStringLiteral("表达式内容，双击进行编辑！！！"));
    chkState = new kv::DBCheckBox(QStringLiteral("chkState"), QStringLiteral("停用"), GroupBox1);
    chkState->bind(ADS_Expression, QStringLiteral("State"));
    // The first value is stored when the box is checked, the second when it is not, so 1 means the
    // template is disabled.
    chkState->setValues(QStringLiteral("1"), QStringLiteral("0"));
    fields->addRow(requiredLabel(QStringLiteral("代码"), GroupBox1), edtCode);
    fields->addRow(requiredLabel(QStringLiteral("促销代码"), GroupBox1), edtBaseCode);
    fields->addRow(requiredLabel(QStringLiteral("描述"), GroupBox1), edtDescr);
    fields->addRow(QStringLiteral("过滤类型"), cbFilterType);
    fields->addRow(QStringLiteral("过滤条件"), edtFilters);
    fields->addRow(QStringLiteral("参数"), edtParameters);
    fields->addRow(QStringLiteral("方案表名"), edtTableName);
    fields->addRow(QStringLiteral("表达式"), memExpression);
    fields->addRow(QString(), chkState);
    rightLayout->addWidget(GroupBox1, 1);
    cxSplitter1->addWidget(cxGrid1);
    cxSplitter1->addWidget(right);
    // Grid and form are panes 0 and 1 in the order they were added, and the factors share the
    // width between them 3 to 2. Swapping the two addWidget calls would swap the shares as well.
    cxSplitter1->setStretchFactor(0, 3);
    cxSplitter1->setStretchFactor(1, 2);
    layout->addWidget(cxSplitter1, 1);

    kv::connect(btnSave, &QToolButton::clicked, this, &TfrmMakeExpression::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TfrmMakeExpression::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TfrmMakeExpression::btnEditClick);
    kv::connect(btnCancel, &QToolButton::clicked, this, &TfrmMakeExpression::btnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TfrmMakeExpression::btnDeleteClick);
    kv::connect(btnExcel, &QToolButton::clicked, this, &TfrmMakeExpression::btnExcelClick);
    kv::connect(btnRefresh, &QToolButton::clicked, this, &TfrmMakeExpression::btnRefreshClick);
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(edtBaseCode, &kv::DBButtonEdit::buttonClicked, this, &TfrmMakeExpression::edtBaseCodeButtonClick);
    previewKeys();
    // The filter sits on the viewport because that is where a scrolling text widget receives its
    // mouse events; on the memo itself the double click would not be seen.
    memExpression->viewport()->installEventFilter(this);
    kv::guard([this] { ApplyRights(); });
}

void TfrmMakeExpression::doShow() { LoadTemplates(); }

// Reads both tables again and brings the controls in line. Opening replaces the rows in memory, so
// it is called on show, after a deletion and from the refresh button, which is disabled during an
// edit.
void TfrmMakeExpression::LoadTemplates()
{
    // The promotion kinds are opened first, so that the FA_BaseName lookup finds its rows when the
    // templates arrive.
    OpenServerQuery(QStringLiteral("select * from FA_BaseCode"), QString(), *ADS_BaseCode);
    OpenServerQuery(QStringLiteral("select * from FA_Expression"), QString(), *ADS_Expression);
    refreshControls();
}

void TfrmMakeExpression::ApplyRights()
{
    // Refresh and close are not in the list, so no rights item is applied to them here. The items
    // are numbered from the prefix, so keep the order of the buttons when changing the list.
    ApplyRightsItems(
        NumberedRightsItems(QStringLiteral("009-001"), {btnSave, btnNew, btnEdit, btnCancel, btnDelete, btnExcel}));
}

// To be called after each change of state of ADS_Expression, since both parts read that state
// afresh and nothing here reacts to it automatically.
void TfrmMakeExpression::refreshControls()
{
    SetToolbarState();
    SetEditControls();
}

void TfrmMakeExpression::SetToolbarState()
{
    // With the set closed there is no state to go by, so the buttons keep the state they had.
    if (!ADS_Expression->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    // Save and cancel are the opposite of the other buttons. Edit, delete and export also need a
    // row: in an empty table that is not being edited, just new, refresh and close stay enabled.
    const bool editing = ADS_Expression->isEditing();
    const bool rows = !editing && !ADS_Expression->isEmpty();
    btnSave->setEnabled(editing);
    btnCancel->setEnabled(editing);
    btnNew->setEnabled(!editing);
    btnRefresh->setEnabled(!editing);
    btnClose->setEnabled(!editing);
    btnEdit->setEnabled(rows);
    btnDelete->setEnabled(rows);
    btnExcel->setEnabled(rows);
}

void TfrmMakeExpression::SetEditControls()
{
    const bool editing = ADS_Expression->isEditing();
    // Locked during an edit so that a click in the grid cannot move to another row and leave the
    // one being edited.
    cxGrid1->setEnabled(!editing);
    for (QWidget* field : std::initializer_list<QWidget*>{edtBaseCode, edtDescr, cbFilterType, edtFilters,
                                                          edtParameters, edtTableName, chkState})
        kv::setDataAwareReadOnly(field, !editing);
    // The code can be typed only for a new row: after btnNewClick the state is Insert and the box
    // opens, after btnEditClick it is Edit and the box stays locked. Deletion finds the row by
    // this code.
    kv::setDataAwareReadOnly(edtCode, ADS_Expression->state() != kv::DataSetState::Insert);
    // Locked in every state, because the text has to come through the condition editor, which also
    // renews Parameters.
    kv::setDataAwareReadOnly(memExpression, true);
}

void TfrmMakeExpression::btnNewClick()
{
    // Appending runs the new-record handler, which sets State to 0. The refresh has to follow it,
    // since it is the Insert state that unlocks the code box.
    ADS_Expression->append();
    refreshControls();
    edtCode->setFocus();
}

void TfrmMakeExpression::btnEditClick()
{
    ADS_Expression->edit();
    refreshControls();
    edtCode->setFocus();
}

void TfrmMakeExpression::btnCancelClick()
{
    // Drops the pending changes of the whole set, including a row that was posted locally but
    // refused by the server.
    ADS_Expression->cancelChanges();
    refreshControls();
}

// Stops at the first missing value, so the operator sees one message at a time, in the order of
// the list. Values are trimmed, so a field holding only spaces counts as empty.
bool TfrmMakeExpression::CheckRequired()
{
    const std::pair<const char*, const char*> required[] = {{"Code", "方案代码不允许为空！"},
                                                            {"FA_BaseCode", "促销代码不允许为空！"},
                                                            {"Descr", "描述不允许为空！"}};
    for (const auto& [field, message] : required) {
        if (ADS_Expression->fieldByName(field).asString().trimmed().isEmpty()) {
            kv::messageBox(QString::fromUtf8(message), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Error);
            return false;
        }
    }
    return true;
}

// A row missing a required value stays in its edit, nothing sent; a refused batch stays pending with
// the toolbar as it was, so the operator can save again or cancel.
void TfrmMakeExpression::btnSaveClick()
{
    if (m_busy || !ADS_Expression->isActive())
        return;
    // Message boxes run their own event loop, so a second click or F2 could arrive while a save is
    // under way. The flag turns it away, and the guard clears it on every exit, also when the save
    // throws.
    m_busy = true;
    const auto done = qScopeGuard([this] { m_busy = false; });
    // On a retry after a refused batch the row has already left its edit, so the check is passed
    // over and the pending changes are sent again.
    if (ADS_Expression->isEditing() && !CheckRequired())
        return;
    ADS_Expression->checkBrowseMode();
    // The exception leaves before refreshControls, which is what keeps save and cancel enabled
    // after a refusal.
    if (!SaveADODataSet(*ADS_Expression))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    refreshControls();
}

void TfrmMakeExpression::btnDeleteClick()
{
    if (ADS_Expression->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("确定删除此条记录？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    // Removes the row directly on the server and not through the set. A template is found by code
    // and promotion kind together: deleting T1 of kind A leaves a T1 of kind B in place.
    CallUpDateTableSTR(QStringLiteral("delete from FA_Expression where Code=")
                           + quotedSql(ADS_Expression->fieldByName(u"Code").asString())
                           + QStringLiteral(" and FA_BaseCode=")
                           + quotedSql(ADS_Expression->fieldByName(u"FA_BaseCode").asString()),
                       QStringLiteral("0"));
    // The set still holds the row after the direct deletion, so the tables are read again.
    LoadTemplates();
}

// A fixed name resolved by programFile, so each export goes to the same path.
QString TfrmMakeExpression::exportPath() { return kv::programFile(u"方案模板.xls"); }

void TfrmMakeExpression::btnExcelClick() { ExportGridToXls(*cxGrid1, exportPath(), ExportTitle, ExportTitle); }

void TfrmMakeExpression::btnRefreshClick() { LoadTemplates(); }

// Takes the promotion kind from the chooser. It also fills TableName from the kind's TableMXName,
// replacing whatever was typed there, so table and kind match after each choice.
void TfrmMakeExpression::edtBaseCodeButtonClick()
{
    if (!ADS_Expression->isEditing())
        return;
    TfrmSelBaseCode chooser;
    if (chooser.showModal() != kv::mrOk)
        return;
    ADS_Expression->fieldByName(u"FA_BaseCode").setString(chooser.ADS_BaseCode->fieldByName(u"Code").asString());
    ADS_Expression->fieldByName(u"TableName").setString(chooser.ADS_BaseCode->fieldByName(u"TableMXName").asString());
}

// Opens the script in the condition editor and, on OK, writes back the text and the parameters
// found in it. Cancelling changes neither field.
void TfrmMakeExpression::memExpressionDblClick()
{
    if (!ADS_Expression->isEditing())
        return;
    const QString kind = ADS_Expression->fieldByName(u"FA_BaseCode").asString();
    // The kind is needed before the editor opens, because the default script is built around it.
    if (kind.isEmpty()) {
        kv::messageBox(QStringLiteral("请先录入促销方案信息！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        return;
    }
    const QString script = ADS_Expression->fieldByName(u"expression").asString();
    auto editor = std::make_unique<TfrmMakeCondition>(this);
    // An existing script is passed on as it is. For an empty one the default script is used, with
    // #value in any letter case replaced by the kind in single quotes: kind 01 puts '01' in its
    // place.
    editor->setScript(!script.isEmpty() ? script
                                        : TfrmMakeCondition::defaultScript().replace(
                                            QStringLiteral("#value"), QLatin1Char('\'') + kind + QLatin1Char('\''),
                                            Qt::CaseInsensitive));
    if (editor->showModal() != kv::mrOk)
        return;
    const QString text = editor->script();
    ADS_Expression->fieldByName(u"expression").setString(text);
    // Derived from the very text just stored, so script and parameter list agree; parameters typed
    // by hand before are overwritten.
    ADS_Expression->fieldByName(u"Parameters").setString(ExtractParameters(text));
}

// Only the templates are asked about, since ADS_BaseCode is merely read and FilterTypes is fixed.
bool TfrmMakeExpression::closeQuery() { return ConfirmDiscardEdits({ADS_Expression}); }

// The form is freed on closing, so nothing may hold on to a pointer to it afterwards.
void TfrmMakeExpression::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TfrmMakeExpression::keyPressEvent(QKeyEvent* event)
{
    // F2 saves under the same conditions as the button. The key is used up even when the button is
    // hidden or disabled, so it does not reach the base form.
    if (event->key() == Qt::Key_F2) {
        if (btnSave->isVisible() && btnSave->isEnabled())
            kv::guard([this] { btnSaveClick(); });
        return;
    }
    TfrmBaseForm::keyPressEvent(event);
}

bool TfrmMakeExpression::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == memExpression->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        kv::guard([this] { memExpressionDblClick(); });
        // The double click is consumed here, so the memo does not also select a word.
        return true;
    }
    return TfrmBaseForm::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TfrmMakeExpression)
