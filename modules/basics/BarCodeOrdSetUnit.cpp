/*
 * Edits the rules that say at which position and length a scanned barcode holds the product code
 * and its two axes, one row of BarCode per rule. All the editors and the grid share cds_main, so
 * the current grid row is also the row in the editors. New and edit open a row, save posts it and
 * sends the whole set to the server, and a successful save reloads the list. The state of cds_main
 * decides which buttons are on, so setButtons() has to follow each change of that state.
 */
#include "BarCodeOrdSetUnit.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace {

const QString ListSql = QStringLiteral("Select * from BarCode order by ID ");

// Also false for a closed set, so callers that mean "a row is being entered" test isActive() as
// well.
bool browsing(const kv::DataSet& set) { return set.state() == kv::DataSetState::Browse; }

} // namespace

TBarCodeOrdSet::TBarCodeOrdSet()
{
    setObjectName(QStringLiteral("BarCodeOrdSet"));
    setCaption(QStringLiteral("条形码解析规则设置"));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    cds_main = new kv::DataSet(QStringLiteral("cds_main"), this);

    auto* layout = new QVBoxLayout(this);
    auto* entry = new QGridLayout;
    // One entry per editor: the member to fill, its object name, the BarCode column it is bound to
    // and its label. The column names, "splengh" and "G1lengh" included, must match the table.
    const struct {
        kv::DBNumberEdit** edit;
        const char* name;
        const char* field;
        const char* label;
    } editors[] = {
        {&Edit1, "Edit1", "spstart", "货号起始位置"},   {&Edit2, "Edit2", "splengh", "长度"},
        {&Edit3, "Edit3", "G1start", "规格一起始位置"}, {&Edit4, "Edit4", "G1lengh", "长度"},
        {&Edit5, "Edit5", "G2start", "规格二起始位置"}, {&Edit6, "Edit6", "G2lengh", "长度"},
        {&SpinPRI, "SpinPRI", "PRI", "优先级"},
    };
    int k = 0;
    for (const auto& e : editors) {
        *e.edit = new kv::DBNumberEdit(QLatin1String(e.name), this);
        (*e.edit)->bind(cds_main, QLatin1String(e.field));
        // Two label and editor pairs to a row: k = 3 gives row 1, label in column 2 and editor in
        // column 3; the seventh entry, k = 6, stands alone in row 3.
        entry->addWidget(new QLabel(QString::fromUtf8(e.label), this), k / 2, (k % 2) * 2);
        entry->addWidget(*e.edit, k / 2, (k % 2) * 2 + 1);
        ++k;
    }
    layout->addLayout(entry);

    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    btnNew = ToolBar1->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    btnEdit = ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("退出"));
    layout->addWidget(ToolBar1);

    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    const char* const columns[][2] = {{"id", "序号"},
                                      {"spstart", "货号起始"},
                                      {"splengh", "货号长度"},
                                      {"G1start", "规格一起始"},
                                      {"G1lengh", "规格一长度"},
                                      {"G2start", "规格二起始"},
                                      {"G2lengh", "规格二长度"},
                                      {"PRI", "优先级"}};
    for (const auto& c : columns)
        DBGridEh1->addColumn(QLatin1String(c[0]), QString::fromUtf8(c[1]));
    DBGridEh1->setDataSet(cds_main);
    N1 = new QAction(QStringLiteral("删除当前规则"), DBGridEh1);
    N1->setObjectName(QStringLiteral("N1"));
    // With this policy Qt builds the context menu from the grid's own actions, so N1 needs no menu
    // object.
    DBGridEh1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGridEh1->addAction(N1);
    layout->addWidget(DBGridEh1, 1);

    kv::connect(btnNew, &QToolButton::clicked, this, &TBarCodeOrdSet::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TBarCodeOrdSet::btnEditClick);
    kv::connect(btnSave, &QToolButton::clicked, this, &TBarCodeOrdSet::btnSaveClick);
    kv::connect(btnClose, &QToolButton::clicked, this, &TBarCodeOrdSet::btnCloseClick);
    kv::connect(N1, &QAction::triggered, this, &TBarCodeOrdSet::N1Click);

    kv::guard([this] { ApplyRightsItems(NumberedRightsItems(QStringLiteral("001-006"), {btnNew, btnEdit, btnSave})); });
}

TBarCodeOrdSet::~TBarCodeOrdSet() = default;

void TBarCodeOrdSet::doShow() { FormShow(); }

void TBarCodeOrdSet::FormShow() { loadRows(); }

void TBarCodeOrdSet::loadRows()
{
    OpenServerQuery(ListSql, QString(), *cds_main);
    setButtons();
}

void TBarCodeOrdSet::setButtons()
{
    const bool browse = browsing(*cds_main);
    btnNew->setEnabled(browse);
    btnEdit->setEnabled(browse);
    btnClose->setEnabled(browse);
    DBGridEh1->setEnabled(browse);
    // While a row is being entered, save is the one button of the four left on and the grid is
    // off, so the current row cannot be changed by clicking another.
    btnSave->setEnabled(!browse && cds_main->isActive());
}

void TBarCodeOrdSet::btnNewClick()
{
    if (!browsing(*cds_main))
        return;
    cds_main->append();
    Edit1->setFocus();
    setButtons();
}

void TBarCodeOrdSet::btnEditClick()
{
    if (!browsing(*cds_main))
        return;
    cds_main->edit();
    Edit1->setFocus();
    setButtons();
}

void TBarCodeOrdSet::saveRows()
{
    // A row still being entered must be posted first, or its values would not be part of what is
    // sent. After a deletion the set is already browsing and this step is skipped.
    if (!browsing(*cds_main))
        cds_main->post();
    // On a refusal the throw skips the reload, so the rows in cds_main keep what the user entered.
    if (!SaveADODataSet(*cds_main)) {
        setButtons();
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
    loadRows();
}

void TBarCodeOrdSet::btnSaveClick()
{
    // Takes the focus off the editor before the post, so an editor that writes its field on losing
    // focus has done so by then.
    ToolBar1->setFocus();
    saveRows();
}

void TBarCodeOrdSet::N1Click()
{
    if (kv::messageDlg(QStringLiteral("当前条码解析规则将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                       kv::MessageButtons::YesNo)
        != kv::mrYes)
        return;
    // The deletion is local until saveRows() sends it. With an empty list nothing is deleted, but
    // the save and reload still run.
    if (!cds_main->isEmpty())
        cds_main->deleteRecord();
    saveRows();
}

void TBarCodeOrdSet::btnCloseClick()
{
    if (!browsing(*cds_main) && cds_main->isActive())
        cds_main->cancel();
    cds_main->close();
    close();
}

void TBarCodeOrdSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TBarCodeOrdSet)
