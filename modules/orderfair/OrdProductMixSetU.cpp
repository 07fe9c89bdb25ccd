/*
 * Maintains product mixes: a list of mixes in CDS_Mix and the products of the current one in
 * CDS_MX. Outside editing, a move in the list reads that mix's lines; New and Edit switch
 * m_editing on, which locks the list until Save or Cancel. m_reading silences the scroll handler
 * while the code itself moves through CDS_Mix, and those paths then set up the lines themselves.
 * Changes stay in the two sets until Save sends the mix first and its lines second, whereas Delete
 * goes to the server at once.
 */
#include "OrdProductMixSetU.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PendingEditsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "OrdMix_ProductSelU.h"

namespace {

void errorBox(const QString& text) { kv::messageDlg(text, kv::MessageKind::Error); }

// Reduces a save to yes or no: a set without pending changes counts as saved with no server call,
// and an exception counts as a failure, so the caller has one case to handle.
bool saved(kv::DataSet& set)
{
    try {
        return !set.pendingChanges() || SaveADODataSet(set);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TOrdProductMixSet::TOrdProductMixSet()
{
    setObjectName(QStringLiteral("OrdProductMixSet"));
    setCaption(QStringLiteral("组合产品设置"));
    setFormStyle(kv::FormStyle::StayOnTop);
    CDS_Mix = new kv::DataSet(QStringLiteral("CDS_Mix"), this);
    CDS_MX = new kv::DataSet(QStringLiteral("CDS_MX"), this);
    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    Fairs = new kv::DataSet(QStringLiteral("Fairs"), this);
    LoadCacheTable(*SpList, QStringLiteral("SpList"), QStringLiteral("SpList内存表加载"));
    kv::guard([this] { OpenServerQuery(QStringLiteral("select * from OrderClass"), QString(), *Fairs); });
    // The lines keep only the product code; the name shown in the grid is looked up in SpList by
    // that code.
    CDS_MX->addLookupField(QStringLiteral("ProductName"), kv::FieldType::String, 50, SpList,
                           QStringLiteral("ProductID"), QStringLiteral("ProductID"), QStringLiteral("ProductName"));
    // The fair's name is looked up too, from the LBDM stored with the mix, which is why its edit
    // is read-only further down.
    CDS_Mix->addLookupField(QStringLiteral("LBMC"), kv::FieldType::String, 50, Fairs, QStringLiteral("LBDM"),
                            QStringLiteral("LBDM"), QStringLiteral("LBMC"));

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    layout->addWidget(ToolBar1);
    btnSave = ToolBar1->addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    BtnCancel = ToolBar1->addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    btnNew = ToolBar1->addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    btnEdit = ToolBar1->addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    btnDelete = ToolBar1->addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    btnLocate = ToolBar1->addButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    btnrefresh = ToolBar1->addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    btnClose = ToolBar1->addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    // Wraps a method so that it runs through m_press. The one m_press is shared by the buttons
    // wired this way, so while a refresh waits for the server, a press on Save or Delete is
    // dropped as well, not just a second refresh.
    const auto once = [this](void (TOrdProductMixSet::*action)()) {
        return [this, action] { m_press.run([this, action] { (this->*action)(); }); };
    };
    kv::connect(btnSave, &QToolButton::clicked, this, once(&TOrdProductMixSet::btnSaveClick));
    kv::connect(BtnCancel, &QToolButton::clicked, this, once(&TOrdProductMixSet::BtnCancelClick));
    kv::connect(btnNew, &QToolButton::clicked, this, once(&TOrdProductMixSet::btnNewClick));
    kv::connect(btnEdit, &QToolButton::clicked, this, once(&TOrdProductMixSet::btnEditClick));
    kv::connect(btnDelete, &QToolButton::clicked, this, once(&TOrdProductMixSet::btnDeleteClick));
    kv::connect(btnrefresh, &QToolButton::clicked, this, once(&TOrdProductMixSet::btnrefreshClick));
    // Goes through closeQuery, so unsaved edits are asked about before the form closes.
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(btnLocate, &QToolButton::clicked, this, &TOrdProductMixSet::btnLocateClick);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->addColumn(QStringLiteral("MixProductID"), QStringLiteral("组合代码"), 80);
    DBGridEh1->addColumn(QStringLiteral("MixProductName"), QStringLiteral("组合名称"), 140);
    DBGridEh1->setDataSet(CDS_Mix);
    body->addWidget(DBGridEh1, 1);
    auto* right = new QVBoxLayout;
    body->addLayout(right, 2);
    auto* form = new QFormLayout;
    edtCode = new kv::DBEdit(QStringLiteral("edtCode"), this);
    edtCode->bind(CDS_Mix, QStringLiteral("MixProductID"));
    form->addRow(QStringLiteral("组合代码"), edtCode);
    edtName = new kv::DBEdit(QStringLiteral("edtName"), this);
    edtName->bind(CDS_Mix, QStringLiteral("MixProductName"));
    form->addRow(QStringLiteral("组合名称"), edtName);
    auto* fair = new kv::DBEdit(QStringLiteral("edtFair"), this);
    fair->bind(CDS_Mix, QStringLiteral("LBMC"));
    fair->setReadOnly(true);
    form->addRow(QStringLiteral("参考订货会代码"), fair);
    auto* person = new kv::DBEdit(QStringLiteral("edtOperater"), this);
    person->bind(CDS_Mix, QStringLiteral("Operater"));
    person->setReadOnly(true);
    form->addRow(QStringLiteral("操作人"), person);
    edtRemark = new kv::DBEdit(QStringLiteral("edtRemark"), this);
    edtRemark->bind(CDS_Mix, QStringLiteral("remark"));
    form->addRow(QStringLiteral("备   注"), edtRemark);
    chkStop = new kv::DBCheckBox(QStringLiteral("chkStop"), QStringLiteral("停用"), this);
    chkStop->bind(CDS_Mix, QStringLiteral("Stop"));
    form->addRow(chkStop);
    right->addLayout(form);
    // Holds the buttons that change the lines; ControlBtnState shows it only while a mix is being
    // edited.
    GroupBox1 = new QGroupBox(QStringLiteral("操作"), this);
    auto* operations = new QHBoxLayout(GroupBox1);
    btnAddProducts = kv::createButton(GroupBox1, "btnAddProducts", QStringLiteral("添加商品"));
    btnRemoveProduct = kv::createButton(GroupBox1, "btnRemoveProduct", QStringLiteral("删除商品"));
    operations->addWidget(btnAddProducts);
    operations->addWidget(btnRemoveProduct);
    operations->addStretch();
    right->addWidget(GroupBox1);
    kv::connect(btnAddProducts, &QPushButton::clicked, this, &TOrdProductMixSet::addProductsClick);
    kv::connect(btnRemoveProduct, &QPushButton::clicked, this, &TOrdProductMixSet::removeProductClick);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 160);
    DBGridEh2->setDataSet(CDS_MX);
    right->addWidget(DBGridEh2, 1);

    SearchPanel = new QGroupBox(QStringLiteral("记录查找"), this);
    SearchPanel->setObjectName(QStringLiteral("SearchPanel"));
    auto* search = new QHBoxLayout(SearchPanel);
    // Makes one captioned search box. The object name is plain ASCII, but the captions are Chinese
    // text in narrow literals and must be read as UTF-8.
    const auto field = [this, search](const char* name, const char* caption) {
        auto* edit = new QLineEdit(SearchPanel);
        edit->setObjectName(QString::fromLatin1(name));
        auto* row = new QFormLayout;
        row->addRow(QString::fromUtf8(caption), edit);
        search->addLayout(row);
        return edit;
    };
    edtFindCode = field("edtFindCode", "组合代码");
    edtFindName = field("edtFindName", "组合名称");
    edtFindProductID = field("edtFindProductID", "商品代码");
    edtFindProductName = field("edtFindProductName", "商品名称");
    chkFindStop = new QCheckBox(QStringLiteral("停用"), SearchPanel);
    chkFindStop->setObjectName(QStringLiteral("chkFindStop"));
    search->addWidget(chkFindStop);
    btnFind = kv::createButton(SearchPanel, "btnFind", QStringLiteral("查找"));
    btnFindCancel = kv::createButton(SearchPanel, "btnFindCancel", QStringLiteral("取消"));
    search->addWidget(btnFind);
    search->addWidget(btnFindCancel);
    layout->addWidget(SearchPanel);
    // The panel stays hidden until btnLocateClick shows it.
    SearchPanel->hide();
    kv::connect(btnFind, &QPushButton::clicked, this, once(&TOrdProductMixSet::btnFindClick));

    // While m_reading is set, the method that moves the row takes care of the lines itself. While
    // m_editing is set, a read would replace the unsaved lines in CDS_MX.
    CDS_Mix->setAfterScroll([this](kv::DataSet&) {
        if (!m_reading && !m_editing)
            kv::guard([this] { readLines(); });
    });
    resize(760, 480);
}

TOrdProductMixSet::~TOrdProductMixSet() = default;

void TOrdProductMixSet::doShow()
{
    kv::centreOnScreen(*this);
    readMixes();
}

// Both sets are passed, since either the mix or its lines alone may hold unsaved changes.
bool TOrdProductMixSet::closeQuery() { return ConfirmDiscardEdits({CDS_MX, CDS_Mix}); }

// The form is freed once closed, so a pointer to it must not be used afterwards.
void TOrdProductMixSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// The trimmed code of the current mix. An empty result stands for "no mix" in readLines, Edit,
// Delete and Refresh, whether the set is closed, has no rows or the code is blank.
QString TOrdProductMixSet::mixCode() const
{
    return CDS_Mix->isActive() && !CDS_Mix->isEmpty() ? CDS_Mix->fieldByName(u"MixProductID").asString().trimmed()
                                                      : QString();
}

// Loads the mixes and then the lines of the one it lands on. An empty sql reads them all, stopped
// ones included; btnFindClick passes its own statement.
void TOrdProductMixSet::readMixes(const QString& sql)
{
    {
        // Opening the set moves its row, and the handler would read lines for that; with the flag
        // up they are read once, below. The block ends before readLines, so moves made by the user
        // count again from then on.
        m_reading = true;
        const auto done = qScopeGuard([this] { m_reading = false; });
        OpenServerQuery(sql.isEmpty() ? QStringLiteral("select * from OrdMixProduct where  1=1  order by MixProductID")
                                      : sql,
                        QString(), *CDS_Mix);
    }
    readLines();
}

// Reads the lines of the current mix into CDS_MX, dropping whatever was there, so it must not run
// while unsaved lines are to be kept.
void TOrdProductMixSet::readLines()
{
    ShowWaitMessage(QStringLiteral("请稍等......!"));
    // Runs on failure too, so the wait message is reset and the buttons fit the flags either way.
    // Callers that end an edit therefore clear m_editing and m_inserting first.
    const auto done = qScopeGuard([this] {
        ShowWaitMessage(QString());
        ControlBtnState();
    });
    const QString code = mixCode();
    // With no mix, the condition 1<>1 brings no rows but still opens the set with the table's
    // columns.
    OpenServerQuery(
        code.isEmpty()
            ? QStringLiteral("select * from OrdMixProductMX where 1<>1")
            : QStringLiteral("select * from OrdMixProductMX where MixProductID=%1 order by Mxbh").arg(quotedSql(code)),
        QString(), *CDS_MX);
}

// Derives the state of the buttons and edits from m_editing, m_inserting and whether there are
// mixes. It has to run after each change of these flags.
void TOrdProductMixSet::ControlBtnState()
{
    const bool rows = CDS_Mix->isActive() && !CDS_Mix->isEmpty();
    btnSave->setEnabled(m_editing);
    BtnCancel->setEnabled(m_editing);
    btnNew->setEnabled(!m_editing);
    btnEdit->setEnabled(!m_editing && rows);
    btnDelete->setEnabled(!m_editing && rows);
    btnrefresh->setEnabled(!m_editing);
    btnLocate->setEnabled(!m_editing);
    // The code can be typed for a new mix only: the stored lines refer to their mix by it, and
    // Save updates no other reference.
    edtCode->setReadOnly(!m_inserting);
    edtName->setReadOnly(!m_editing);
    edtRemark->setReadOnly(!m_editing);
    chkStop->setEnabled(m_editing);
    GroupBox1->setVisible(m_editing);
    // The list is locked during an edit, so the user cannot leave the row being edited.
    DBGridEh1->setEnabled(!m_editing);
}

void TOrdProductMixSet::btnNewClick()
{
    // Appending moves the current row; without the flag the handler would start a read of lines
    // for the new, still codeless mix.
    m_reading = true;
    const auto done = qScopeGuard([this] { m_reading = false; });
    CDS_Mix->append();
    CDS_Mix->fieldByName(u"LBDM").setString(FairCode);
    CDS_Mix->fieldByName(u"Stop").setString(QStringLiteral("0"));
    // Without a main window the new mix is left without an operator.
    if (kv::MainWindow* main = kv::mainWindow())
        CDS_Mix->fieldByName(u"Operater").setString(main->UserName.trimmed());
    // The server's date with midnight as the time, so the hour of entry is not recorded.
    CDS_Mix->fieldByName(u"Operattime").setDateTime(QDateTime(GetServerDate(), QTime(0, 0)));
    // Clears the previous mix's lines and leaves an open, empty set that addProductsClick can
    // append to.
    OpenServerQuery(QStringLiteral("select * from OrdMixProductMX where 1<>1"), QString(), *CDS_MX);
    m_editing = true;
    m_inserting = true;
    ControlBtnState();
    edtCode->setFocus();
}

// The lines of the current mix are already loaded by the scroll handler, so only the mix row is
// put into edit and the flags are switched.
void TOrdProductMixSet::btnEditClick()
{
    if (mixCode().isEmpty())
        return;
    CDS_Mix->edit();
    m_editing = true;
    m_inserting = false;
    ControlBtnState();
}

void TOrdProductMixSet::BtnCancelClick()
{
    // Undoing the changes can move the current row, for instance when a new mix disappears; the
    // lines are read once below instead.
    m_reading = true;
    {
        const auto done = qScopeGuard([this] { m_reading = false; });
        CDS_Mix->cancelChanges();
        CDS_MX->cancelChanges();
    }
    // Cleared before readLines, whose end sets the buttons from these flags. The read also brings
    // the lines of the mix on which the cancel has landed.
    m_editing = false;
    m_inserting = false;
    readLines();
}

// Checks the mix and its lines, gives the lines their final code and sends both sets. Each refused
// check returns with m_editing still set, so the user can correct the entry and save again.
void TOrdProductMixSet::btnSaveClick()
{
    // Takes the focus from the edits, so that a value still being typed reaches its field before
    // the checks read it.
    ToolBar1->setFocus();
    const QString code = CDS_Mix->fieldByName(u"MixProductID").asString().trimmed();
    if (code.isEmpty()) {
        errorBox(QStringLiteral("组合代码不能为空！"));
        edtCode->setFocus();
        return;
    }
    if (CDS_Mix->fieldByName(u"MixProductName").asString().trimmed().isEmpty()) {
        errorBox(QStringLiteral("组合名称不能为空！"));
        edtName->setFocus();
        return;
    }
    // Asked for a new mix only: an existing one would find its own row and be refused.
    if (m_inserting) {
        kv::DataSet found;
        OpenServerQuery(
            QStringLiteral("select MixProductID from OrdMixProduct where MixProductID=%1").arg(quotedSql(code)),
            QString(), found);
        if (!found.isEmpty()) {
            kv::messageDlg(QStringLiteral("组合代码已存在，请重新输入代码！！！"), kv::MessageKind::Warning);
            edtCode->setFocus();
            return;
        }
    }
    // Ends a pending edit of a line before the loop moves through the set.
    CDS_MX->checkBrowseMode();
    // Stops at the first line whose quantity is null or 0 and leaves it as the current row, where
    // the user can see it.
    for (CDS_MX->first(); !CDS_MX->eof(); CDS_MX->next())
        if (CDS_MX->fieldByName(u"SL").isNull() || CDS_MX->fieldByName(u"SL").asFloat() == 0.0) {
            kv::messageDlg(QStringLiteral("明细商品存在数量为0或空的，请检查！！！"), kv::MessageKind::Warning);
            return;
        }
    CDS_Mix->checkBrowseMode();
    // Lines take the code that stood in the mix when they were added. If products were added
    // before the code was typed, they carry an empty one, and saving under "A1" rewrites each of
    // them to "A1". Lines that already match are not touched and cause no update.
    for (CDS_MX->first(); !CDS_MX->eof(); CDS_MX->next())
        if (CDS_MX->fieldByName(u"MixProductID").asString().trimmed() != code) {
            CDS_MX->edit();
            CDS_MX->fieldByName(u"MixProductID").setString(code);
            CDS_MX->post();
        }
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    // The mix goes first, and if it fails the lines are not sent, so no lines arrive for a mix the
    // server has refused.
    const bool ok = saved(*CDS_Mix) && saved(*CDS_MX);
    ShowWaitMessage(QString());
    if (!ok) {
        errorBox(QStringLiteral("远程数据连接错误！"));
        return;
    }
    m_editing = false;
    m_inserting = false;
    readLines();
}

void TOrdProductMixSet::btnDeleteClick()
{
    const QString code = mixCode();
    // The question is asked only when there is a mix with a code; any answer but Yes leaves
    // everything as it is.
    if (code.isEmpty()
        || kv::messageDlg(QStringLiteral("当前组合产品将被删除，请确认是否继续"), kv::MessageKind::Confirmation,
                          kv::MessageButtons::YesNo)
               != kv::mrYes)
        return;
    bool deleted = false;
    try {
        // Lines first, then the mix they belong to. Both %1 places are filled by the single arg
        // call, as QString replaces every occurrence of the lowest marker.
        deleted = CallUpDateTableSTR(QStringLiteral("delete from OrdMixProductMX where MixProductID=%1; delete from "
                                                    "OrdMixProduct where MixProductID=%1")
                                         .arg(quotedSql(code)),
                                     QStringLiteral("0"));
    } catch (const std::exception&) {
        deleted = false;
    }
    // Without a confirmed delete on the server, the loaded list keeps its row.
    if (!deleted)
        return;
    {
        m_reading = true;
        const auto done = qScopeGuard([this] { m_reading = false; });
        // The server has already deleted the mix, so the row is removed here and that one change
        // accepted; otherwise it would stay pending and be sent again with the next save. The
        // bookmark is taken first, while the row is still current.
        const kv::Bookmark row = CDS_Mix->bookmark();
        CDS_Mix->deleteRecord();
        CDS_Mix->acceptChanges({row});
    }
    // The list now stands on another mix, or on none, and its lines replace the deleted ones.
    readLines();
}

void TOrdProductMixSet::btnrefreshClick()
{
    // The code is remembered because reading the list anew loses the current row.
    const QString code = mixCode();
    // Reads the full list, so the conditions of an earlier search no longer apply.
    readMixes();
    // If the mix is still there, the list returns to it and its lines are read; if it is gone, the
    // row and lines from readMixes stay.
    if (!code.isEmpty() && CDS_Mix->locate(QStringLiteral("MixProductID"), code))
        readLines();
}

// A product already among the lines is not added again.
void TOrdProductMixSet::addProductsClick()
{
    TOrdMix_ProductSel picker;
    // Must be set before showModal, since the picker builds its queries from it while opening.
    picker.FairCode = FairCode;
    if (picker.showModal() != kv::mrOk)
        return;
    kv::DataSet* chosen = picker.Chosen;
    for (chosen->first(); !chosen->eof(); chosen->next()) {
        const QString product = chosen->fieldByName(u"ProductID").asString().trimmed();
        // Case is ignored, so a chosen "a1" is skipped when "A1" is already a line.
        if (CDS_MX->locate(QStringLiteral("ProductID"), product, kv::LocateOption::CaseInsensitive))
            continue;
        CDS_MX->append();
        // The code as typed so far, possibly still empty; btnSaveClick brings it into line later.
        CDS_MX->fieldByName(u"MixProductID").setString(CDS_Mix->fieldByName(u"MixProductID").asString().trimmed());
        CDS_MX->fieldByName(u"ProductID").setString(product);
        // A quantity of 1 lets the new line pass the check for null or 0 on saving.
        CDS_MX->fieldByName(u"SL").setFloat(1);
        CDS_MX->post();
    }
}

// Removes the line from the loaded set; the server learns of it on Save, and Cancel brings it
// back.
void TOrdProductMixSet::removeProductClick()
{
    if (CDS_MX->isActive() && !CDS_MX->isEmpty())
        CDS_MX->deleteRecord();
}

void TOrdProductMixSet::btnLocateClick() { SearchPanel->show(); }

// Builds one statement from the filled boxes and hands it to readMixes. An empty box adds no
// condition.
void TOrdProductMixSet::btnFindClick()
{
    // The panel can still be open when an edit begins, and a search would then replace the unsaved
    // rows.
    if (m_editing)
        return;
    // Puts the wildcards on before quoting, so "12" becomes the literal '%12%' and matches
    // anywhere in the value.
    const auto contains = [](const QLineEdit* edit) {
        return quotedSql(QLatin1Char('%') + edit->text().trimmed() + QLatin1Char('%'));
    };
    QString sql = QStringLiteral("select * from OrdMixProduct where 1=1 ");
    // The search shows either stopped mixes or those in use, never both together; a mix with a
    // null Stop counts as in use.
    sql += chkFindStop->isChecked() ? QStringLiteral(" and isnull(Stop,'0')='1' ")
                                    : QStringLiteral(" and isnull(Stop,'0')<>'1' ");
    if (!edtFindCode->text().trimmed().isEmpty())
        sql += QStringLiteral(" and MixProductID like %1 ").arg(contains(edtFindCode));
    if (!edtFindName->text().trimmed().isEmpty())
        sql += QStringLiteral(" and MixProductName like %1 ").arg(contains(edtFindName));
    const bool byCode = !edtFindProductID->text().trimmed().isEmpty();
    const bool byName = !edtFindProductName->text().trimmed().isEmpty();
    // Product conditions go through the lines, and the subquery is added only when one of them is
    // filled. Code and name are tested on the same joined row, so with both given, a single
    // product of the mix has to match both.
    if (byCode || byName) {
        sql += QStringLiteral(" and MixProductID in (select a.MixProductID from OrdMixProductMX a join Splist b on "
                              "a.ProductID=b.ProductID where 1=1 ");
        if (byCode)
            sql += QStringLiteral(" and b.ProductID like %1 ").arg(contains(edtFindProductID));
        if (byName)
            sql += QStringLiteral(" and b.ProductName like %1 ").arg(contains(edtFindProductName));
        sql += QLatin1Char(')');
    }
    // The order is added last, outside the subquery, and matches that of the plain list.
    readMixes(sql + QStringLiteral(" order by MixProductID"));
}
