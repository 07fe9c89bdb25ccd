/*
 * Maintains promotion packages: a header in PromotionRegular, its lines in PromotionRegularMx and
 * the shops it is limited to in PromotionRegSD. CDS_Main holds the list of headers, and moving its
 * cursor makes loadRows fetch the lines into CDS_Delta and the shops into CDS_Shop. The toolbar
 * actions that change or reload data run through busyRun, with SetRules deriving from the state of
 * CDS_Main what may be clicked or typed. Lines and shops change only while the header is being
 * edited, and they stay pending until btnSaveClick sends header, lines and shops in that order.
 * Deleting and checking a package bypass the pending changes: they run SQL on the server first and
 * then bring the local row into step.
 */
#include "SetRegularUnit.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/PropertyListsUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "PromotionMessages_p.h"
#include "SchemeSteps.h"
#include "SelRegMxUnit.h"

namespace {

// Shared by edit, delete and check, which all refuse a package that has been checked.
const QString AlreadyChecked = QStringLiteral("该套餐已审核，操作取消！");

// Describes the document as data: the constructor takes the form's name and caption from it,
// doShow its rights and SetRules its toolbar table.
kv::DocumentKind packageKind()
{
    using kv::ToolbarState;
    kv::DocumentKind k;
    k.formName = QStringLiteral("SetRegular");
    k.caption = QStringLiteral("促销套餐设置");
    k.headerTable = QStringLiteral("PromotionRegular");
    k.linesTable = QStringLiteral("PromotionRegularMx");
    // btnNewClick and BtnCancelClick pass the same prefix as a literal, so a change here has to be
    // made there too.
    k.numberPrefix = QStringLiteral("PRS");
    k.rightsPrefix = QStringLiteral("009-005-");
    k.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"BtnCancel", "004"},
                 {"btnDelete", "005"},
                 {"btnConfirm", "006"},
                 {"btnLocate", "007"}});
    // 删除 and 审核 only for a package whose Checked is "0" (an empty one is not).
    const auto unchecked = [](const kv::ToolbarContext& c) -> std::optional<bool> {
        return c.document() && c.text("Checked").trimmed() == u"0";
    };
    // The names are those given to addButton in the constructor, mixed capitals included:
    // BtnCancel but btnSave.
    k.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew"), QStringLiteral("btnrefresh"), QStringLiteral("btnClose")}, ToolbarState::Browsing},
        {{QStringLiteral("btnEdit")}, ToolbarState::Document, {kv::notSet("Checked")}},
        {{QStringLiteral("btnDelete"), QStringLiteral("btnConfirm")}, ToolbarState::Document, {}, {}, unchecked},
        {{QStringLiteral("btnLocate"), QStringLiteral("BtnPrint"), QStringLiteral("BtnExcel")}, ToolbarState::Document},
    };
    return k;
}

} // namespace

// The data sets are made first because the grids and edits bind to them. No package is read yet;
// that waits for doShow.
TSetRegular::TSetRegular() : m_kind(packageKind())
{
    setObjectName(m_kind.formName);
    setCaption(m_kind.caption);
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    CDS_Delta = new kv::DataSet(QStringLiteral("CDS_Delta"), this);
    CDS_Shop = new kv::DataSet(QStringLiteral("CDS_Shop"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表"));
    // SDMC isn't part of the shop query. It is looked up by matching SDID with CustomerID in
    // CustomerList, and shows CustomerName.
    CDS_Shop->addLookupField(QStringLiteral("SDMC"), kv::FieldType::String, 60, CustomerList, QStringLiteral("SDID"),
                             QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    CDS_Delta->addCalcField(QStringLiteral("JE"), kv::FieldType::Float);
    // The line amount is price times quantity, so 12.5 and 4 give 50. With either one null it is
    // left unset instead of counting as zero.
    CDS_Delta->setOnCalcFields([](kv::DataSet& s) {
        if (!s.fieldByName(u"DJ").isNull() && !s.fieldByName(u"SL").isNull())
            s.fieldByName(u"JE").setFloat(s.fieldByName(u"DJ").asFloat() * s.fieldByName(u"SL").asFloat());
    });

    auto* layout = new QVBoxLayout(this);
    ToolBar1 = new kv::ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Holds the addresses of the button members, so that the loop below can both create a button
    // and store it. The order here is the order on the toolbar.
    const struct {
        QToolButton** button;
        const char* name;
        const char* caption;
    } tools[] = {
        {&btnSave, "btnSave", "保存F2"},     {&btnNew, "btnNew", "新增"},       {&btnEdit, "btnEdit", "修改"},
        {&BtnCancel, "BtnCancel", "取消"},   {&btnDelete, "btnDelete", "删除"}, {&btnConfirm, "btnConfirm", "审核"},
        {&btnLocate, "btnLocate", "查找"},   {&BtnPrint, "BtnPrint", "打印"},   {&BtnExcel, "BtnExcel", "EXCEL"},
        {&btnrefresh, "btnrefresh", "刷新"}, {&btnClose, "btnClose", "关闭"},
    };
    for (const auto& t : tools)
        *t.button = ToolBar1->addButton(QString::fromLatin1(t.name), QString::fromUtf8(t.caption));
    layout->addWidget(ToolBar1);

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto* listBox = new QGroupBox(QStringLiteral("记录列表"), this);
    auto* listLayout = new QVBoxLayout(listBox);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), listBox);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("套餐编号"), 100);
    DBGridEh1->addColumn(QStringLiteral("DJMC"), QStringLiteral("套餐名称"), 140);
    DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QStringLiteral("Checked"), QStringLiteral("审核"), 40));
    DBGridEh1->addColumn(QStringLiteral("ZDRQ"), QStringLiteral("制单日期"), 90);
    DBGridEh1->setDataSet(CDS_Main);
    listLayout->addWidget(DBGridEh1);
    body->addWidget(listBox, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 3);
    auto* header = new QGroupBox(QStringLiteral("套餐信息"), this);
    auto* form = new QFormLayout(header);
    // Makes a header edit bound to CDS_Main and returns it. SetRules later switches only edtDJMC,
    // so the edits made with readOnly set stay closed to typing in every state.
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
    edtDJBH = edit("edtDJBH", "套餐编号", "DJBH", true);
    edtDJMC = edit("edtDJMC", "套餐名称", "DJMC", false);
    RZ3 = new kv::DBButtonEdit(QStringLiteral("RZ3"), header);
    RZ3->bind(CDS_Main, QStringLiteral("EndDate"));
    // The end date can't be typed; it is picked through the edit's button, which calls
    // PickDateInto.
    RZ3->setProperty("kvAlwaysReadOnly", true);
    RZ3->setReadOnly(true);
    form->addRow(QStringLiteral("有效期"), RZ3);
    edit("edtZDR", "制单人", "ZDR", true);
    edit("edtZDRQ", "制单日期", "ZDRQ", true);
    edit("edtChecker", "审核人", "Checker", true);
    edit("edtCheckTime", "审核日期", "CheckTime", true);
    right->addWidget(header);

    auto* shops = new QGroupBox(QStringLiteral("商店限制"), this);
    auto* shopLayout = new QVBoxLayout(shops);
    auto* shopButtons = new QHBoxLayout;
    const auto button = [](QWidget* parent, QHBoxLayout* row, const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        row->addWidget(b);
        return b;
    };
    RzBitBtn15 = button(shops, shopButtons, "RzBitBtn15", "商店选择");
    RzBitBtn16 = button(shops, shopButtons, "RzBitBtn16", "删除明细");
    RzBitBtn14 = button(shops, shopButtons, "RzBitBtn14", "全部删除");
    shopButtons->addStretch(1);
    shopLayout->addLayout(shopButtons);
    DBGridEh3 = new kv::DataGrid(QStringLiteral("DBGridEh3"), shops);
    DBGridEh3->setReadOnly(true);
    DBGridEh3->addColumn(QStringLiteral("SDID"), QStringLiteral("商店代码"), 100);
    DBGridEh3->addColumn(QStringLiteral("SDMC"), QStringLiteral("商店名称"), 200);
    DBGridEh3->setDataSet(CDS_Shop);
    shopLayout->addWidget(DBGridEh3);
    right->addWidget(shops);

    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("RzPageControl1"));
    auto* detail = new QWidget(pages);
    auto* detailLayout = new QVBoxLayout(detail);
    auto* detailButtons = new QHBoxLayout;
    RzBitBtn5 = button(detail, detailButtons, "RzBitBtn5", "新增套餐明细");
    RzBitBtn6 = button(detail, detailButtons, "RzBitBtn6", "删除套餐明细");
    detailButtons->addStretch(1);
    detailLayout->addLayout(detailButtons);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), detail);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->addColumn(QStringLiteral("XH"), QStringLiteral("序号"), 40);
    kv::DataSet& information = kv::mainWindow()->information();
    const char* const numbers[] = {"一", "二", "三", "四", "五", "六", "七", "八"};
    // The grid shows the names, not the codes: for i = 0 the column is SpProperty1MC. Its title
    // comes from SpProperty1 of the main window's information set, or is 属性一 when that set is
    // closed, empty or lacks the field.
    for (int i = 0; i < 8; ++i) {
        QString title = QStringLiteral("属性") + QString::fromUtf8(numbers[i]);
        const QString name = QStringLiteral("SpProperty%1").arg(i + 1);
        if (information.isActive() && !information.isEmpty() && information.findField(name).isValid())
            title = information.fieldByName(name).asString().trimmed();
        DBGridEh2->addColumn(name + QStringLiteral("MC"), title, 90);
    }
    DBGridEh2->addColumn(QStringLiteral("DJ"), QStringLiteral("单价"), 70);
    DBGridEh2->addColumn(QStringLiteral("SL"), QStringLiteral("数量"), 60);
    DBGridEh2->addColumn(QStringLiteral("JE"), QStringLiteral("金额"), 70);
    DBGridEh2->setColumnCheckBox(DBGridEh2->addColumn(QStringLiteral("IsReq"), QStringLiteral("必选"), 40));
    // Only the price and the quantity are typed into, while the package is edited.
    for (int c = 0; c < DBGridEh2->columnCount(); ++c) {
        const QString field = DBGridEh2->column(c).fieldName;
        DBGridEh2->setColumnReadOnly(c, field != u"DJ" && field != u"SL");
    }
    DBGridEh2->setFooterRowCount(1);
    DBGridEh2->setFooter(DBGridEh2->columnOfField(QStringLiteral("JE")), kv::FooterKind::Sum,
                         QStringLiteral("合计金额:0"));
    DBGridEh2->setDataSet(CDS_Delta);
    // A price or quantity typed into the grid changes the package's amount.
    CDS_Delta->setAfterPost([this](kv::DataSet&) { sumAmount(); });
    detailLayout->addWidget(DBGridEh2, 1);
    pages->addTab(detail, QStringLiteral("促销套餐明细"));
    right->addWidget(pages, 1);

    dxDockPanel2 = new kv::DockPanel(QStringLiteral("dxDockPanel2"), QStringLiteral("记录查找"), this);
    auto* find = new QHBoxLayout(dxDockPanel2->content());
    cbFind = new QComboBox(dxDockPanel2->content());
    cbFind->setObjectName(QStringLiteral("cbFind"));
    cbFind->addItems({QStringLiteral("套餐编号"), QStringLiteral("套餐名称")});
    // No search field is chosen at first, and RzBitBtn1Click then lists the packages without a
    // condition.
    cbFind->setCurrentIndex(-1);
    edtFind = new QLineEdit(dxDockPanel2->content());
    edtFind->setObjectName(QStringLiteral("edtFind"));
    RzBitBtn1 = new QPushButton(QStringLiteral("查找"), dxDockPanel2->content());
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    find->addWidget(cbFind);
    find->addWidget(edtFind, 1);
    find->addWidget(RzBitBtn1);
    layout->addWidget(dxDockPanel2);
    dxDockPanel2->hidePanel();

    kv::connect(btnSave, &QToolButton::clicked, this, &TSetRegular::btnSaveClick);
    kv::connect(btnNew, &QToolButton::clicked, this, &TSetRegular::btnNewClick);
    kv::connect(btnEdit, &QToolButton::clicked, this, &TSetRegular::btnEditClick);
    kv::connect(BtnCancel, &QToolButton::clicked, this, &TSetRegular::BtnCancelClick);
    kv::connect(btnDelete, &QToolButton::clicked, this, &TSetRegular::btnDeleteClick);
    kv::connect(btnConfirm, &QToolButton::clicked, this, &TSetRegular::btnConfirmClick);
    kv::connect(btnLocate, &QToolButton::clicked, this, [this] { dxDockPanel2->showPanel(); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TSetRegular::RzBitBtn1Click);
    kv::connect(BtnPrint, &QToolButton::clicked, this, [this] { DBGridEh1->printPreview(); });
    kv::connect(BtnExcel, &QToolButton::clicked, this, &TSetRegular::BtnExcelClick);
    kv::connect(btnrefresh, &QToolButton::clicked, this, [this] { busyRun(btnrefresh, [this] { FormShow(); }); });
    kv::connect(btnClose, &QToolButton::clicked, this, [this] { close(); });
    kv::connect(RZ3, &kv::ButtonEdit::buttonClicked, this, [this] { PickDateInto(*CDS_Main, "EndDate"); });
    kv::connect(RzBitBtn15, &QPushButton::clicked, this, &TSetRegular::RzBitBtn15Click);
    kv::connect(RzBitBtn16, &QPushButton::clicked, this, &TSetRegular::RzBitBtn16Click);
    kv::connect(RzBitBtn14, &QPushButton::clicked, this, &TSetRegular::RzBitBtn14Click);
    kv::connect(RzBitBtn5, &QPushButton::clicked, this, &TSetRegular::RzBitBtn5Click);
    kv::connect(RzBitBtn6, &QPushButton::clicked, this, &TSetRegular::RzBitBtn6Click);
    // Runs while the cursor is still on the old row, so PreviousDJBH is the number of the package
    // being left. BtnCancelClick uses it to go back after a new package is dropped.
    CDS_Main->setBeforeScroll([this](kv::DataSet&) { PreviousDJBH = number(); });
    CDS_Main->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { CDS_MainAfterScroll(); }); });
}

void TSetRegular::doShow()
{
    kv::ApplyDocumentRights(*this, m_kind);
    FormShow();
}

void TSetRegular::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

// Gives a blank number while the list is closed, so the scroll handlers and loadRows can call it
// before the first query has succeeded.
QString TSetRegular::number() const
{
    return CDS_Main->isActive() ? CDS_Main->fieldByName(u"DJBH").asString().trimmed() : QString();
}

// Hands RunOnce the shared m_busy flag, the clicked button, the body and SetRules as the
// follow-up. Most bodies do not call SetRules themselves and count on that follow-up to refresh
// the buttons after a change of state.
template <typename Body>
void TSetRegular::busyRun(QToolButton* button, Body body)
{
    RunOnce(m_busy, button, body, [this] { SetRules(); });
}

// Loads the list, newest first, then the rows of the current package. A failed header query is
// logged and the method goes on: the wait message is still cleared, and SetRules tells the user if
// the set is not open. An error in loadRows is outside the try and reaches the caller.
void TSetRegular::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("SELECT * FROM PromotionRegular order by ZDRQ DESC,DJBH DESC "), QString(),
                        *CDS_Main);
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("系统数据加载异常！"));
    }
    ShowWaitMessage(QString());
    loadRows();
    SetRules();
}

// Replaces the lines and shops with those stored for the current package. Pending changes in both
// sets are lost, so it belongs after a save, a cancel or a move, not in the middle of an edit.
void TSetRegular::loadRows()
{
    // A package being inserted has no stored rows. The queries still run, with a blank number,
    // because they open both sets with their columns, ready for appends.
    const QString bill = CDS_Main->state() == kv::DataSetState::Insert ? QString() : number();
    OpenServerQuery(QStringLiteral("select * from PromotionRegularMx where DJBH=") + quotedSql(bill), QString(),
                    *CDS_Delta);
    OpenServerQuery(QStringLiteral("select DJBH,SDID from PromotionRegSD where DJBH=") + quotedSql(bill), QString(),
                    *CDS_Shop);
}

void TSetRegular::CDS_MainAfterScroll()
{
    // Moves that come with an insert or an edit are ignored, otherwise the pending lines and shops
    // would be reloaded away.
    if (CDS_Main->state() != kv::DataSetState::Browse)
        return;
    try {
        loadRows();
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Confirmation);
        return;
    }
    SetRules();
}

// The one place that turns the state of CDS_Main into enabled and read-only controls. It can be
// repeated at will, since it sets each control afresh from the current state.
void TSetRegular::SetRules()
{
    if (!CDS_Main->isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    kv::ApplyToolbarTable(m_kind.toolbar, *CDS_Main, *ToolBar1);
    const bool editing = CDS_Main->isEditing();
    edtDJMC->setReadOnly(!editing);
    // The list is locked during an edit: moving to another package would leave the pending lines
    // and shops under the wrong header.
    DBGridEh1->setEnabled(!editing);
    DBGridEh2->setReadOnly(!editing);
    for (QPushButton* b : {RzBitBtn15, RzBitBtn16, RzBitBtn14, RzBitBtn5, RzBitBtn6})
        b->setEnabled(editing);
}

// Writes the total of the lines into the header: lines of 50 and 30 give 80. The header field can
// be written only in an editing state, so outside one the call does nothing.
void TSetRegular::sumAmount()
{
    if (CDS_Main->isEditing() && CDS_Delta->isActive())
        CDS_Main->fieldByName(u"JE").setFloat(CDS_Delta->sum(u"JE"));
}

void TSetRegular::btnNewClick()
{
    busyRun(btnNew, [this] {
        // The number and the server date are fetched before the append, so a failure of either
        // leaves no half-filled row behind.
        const QString bill = CallGetOutNumber(QStringLiteral("PRS"));
        const QDate day = GetServerDate();
        CDS_Main->append();
        CDS_Main->fieldByName(u"DJBH").setString(bill);
        CDS_Main->fieldByName(u"EndDate").setString(day.toString(Qt::ISODate));
        CDS_Main->fieldByName(u"ZDR").setString(kv::mainWindow()->UserName.trimmed());
        CDS_Main->fieldByName(u"ZDRQ").setString(day.toString(Qt::ISODate));
        // Has to be "0" and not blank, because the toolbar rule for delete and check compares with
        // "0".
        CDS_Main->fieldByName(u"Checked").setString(QStringLiteral("0"));
        // Must follow the append: the Insert state is what makes loadRows ask for a blank number
        // and clear the former package's rows from view.
        loadRows();
        edtDJMC->setFocus();
    });
}

void TSetRegular::btnEditClick()
{
    busyRun(btnEdit, [this] {
        // Asks the server instead of trusting the loaded row, which may date from before another
        // user checked the package.
        if (CallCheckOperationState(number(), QStringLiteral("Checked"), QStringLiteral("PromotionRegular"))) {
            errorBox(AlreadyChecked);
            return;
        }
        CDS_Main->edit();
    });
}

void TSetRegular::btnSaveClick()
{
    busyRun(btnSave, [this] {
        // Takes the focus out of the header edits before their values are tested.
        DBGridEh2->setFocus();
        // Refused only if both the field and the visible text are blank, so a name that is typed
        // but not yet in the field is accepted.
        if (CDS_Main->fieldByName(u"DJMC").asString().trimmed().isEmpty() && edtDJMC->text().trimmed().isEmpty()) {
            errorBox(QStringLiteral("请输入套餐名称！"));
            return;
        }
        CDS_Shop->checkBrowseMode();
        // Posts a line still being typed. This comes before the header is posted because the
        // line's AfterPost runs sumAmount, which can write the total only while CDS_Main is still
        // editing.
        CDS_Delta->checkBrowseMode();
        CDS_Main->checkBrowseMode();
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // Each step only after the one before it was taken; a refusal keeps what is left pending.
        const struct {
            // The header goes first, so the lines and shops are not sent for a package whose
            // header was refused.
            kv::DataSet* set;
            const char* refused;
        } steps[] = {{CDS_Main, "套餐数据保存失败！"},
                     {CDS_Delta, "套餐明细保存失败！"},
                     {CDS_Shop, "限制商店保存失败！"}};
        for (const auto& step : steps)
            if (!SaveADODataSet(*step.set)) {
                ShowWaitMessage(QString());
                CDS_Main->edit(); // the package stays open for the next save
                errorBox(QString::fromUtf8(step.refused));
                return;
            }
        // Reads the rows back from the server now that nothing is pending.
        loadRows();
    });
}

void TSetRegular::BtnCancelClick()
{
    busyRun(BtnCancel, [this] {
        if (!askYes(QStringLiteral("当前更改将被取消，请确认是否继续？")))
            return;
        // The state alone is not enough: after a refused save the new row has been posted and
        // reopened with edit, so it is no longer in Insert, but its row status is still Inserted.
        const bool fresh =
            CDS_Main->state() == kv::DataSetState::Insert || CDS_Main->rowStatus() == kv::RowStatus::Inserted;
        // Copied first because cancelChanges may move the cursor, and the scroll handler would
        // then overwrite PreviousDJBH.
        const QString previous = PreviousDJBH;
        // Hands the unused number back. It must come before cancelChanges, which removes the row
        // that number() reads.
        if (fresh)
            CallGetInNumber(QStringLiteral("PRS"), number());
        CDS_Main->cancelChanges();
        CDS_Delta->cancelChanges();
        CDS_Shop->cancelChanges();
        if (fresh && !previous.isEmpty())
            CDS_Main->locate(QStringLiteral("DJBH"), previous);
        // The cursor may now stand on another package, so its stored rows replace the cancelled
        // ones.
        loadRows();
    });
}

void TSetRegular::btnDeleteClick()
{
    busyRun(btnDelete, [this] {
        // Kept in a variable so that the check and the SQL concern the same package, whatever
        // happens to the cursor while the question is open.
        const QString bill = number();
        if (CallCheckOperationState(bill, QStringLiteral("Checked"), QStringLiteral("PromotionRegular"))) {
            errorBox(AlreadyChecked);
            return;
        }
        if (!askYes(QStringLiteral("当前套餐将被删除，请确认是否继续")))
            return;
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        const QString q = quotedSql(bill);
        // One call carries three statements, with the shops and lines removed before their header.
        // The single arg fills all three occurrences of %1.
        if (!CallUpDateTableSTR(QStringLiteral("Delete PromotionRegSD Where DJBH=%1 Delete PromotionRegularMx Where "
                                               "DJBH=%1 Delete PromotionRegular Where DJBH=%1")
                                    .arg(q),
                                QStringLiteral("0"))) {
            ShowWaitMessage(QString());
            kv::showMessage(QStringLiteral("可能由于系统繁忙，删除失败，请重新删除"));
            return;
        }
        // From here on the package is gone on the server. Its lines and shops are closed without
        // saving, as there is nothing left to send for them.
        CDS_Delta->close();
        CDS_Shop->close();
        CDS_Main->deleteRecord();
        // Marks the local removal as settled, so that the next save does not send the delete a
        // second time.
        CDS_Main->acceptChanges();
        loadRows();
    });
}

// Checks the package on the server first and repeats the change in the local row only if that
// succeeded, so a failure leaves the list as it was.
void TSetRegular::btnConfirmClick()
{
    busyRun(btnConfirm, [this] {
        if (!askYes(QStringLiteral("当前正在进行套餐审核操作，请确认是否继续！")))
            return;
        const QString bill = number();
        if (CallCheckOperationState(bill, QStringLiteral("Checked"), QStringLiteral("PromotionRegular"))) {
            errorBox(AlreadyChecked);
            return;
        }
        // The user and date are taken once and used for both the SQL and the local row, which
        // keeps the two equal without a reload.
        const QString who = kv::mainWindow()->UserName.trimmed();
        const QString day = GetServerDate().toString(Qt::ISODate);
        // The form of arg with several arguments fills the places in one pass, so a percent sign
        // in the user name is not taken for another place.
        if (!CallUpDateTableSTR(QStringLiteral("Update PromotionRegular Set Checked='1', Checker=%1,CheckTime=%2Where "
                                               "DJBH=%3")
                                    .arg(quotedSql(who), quotedSql(day), quotedSql(bill)),
                                QStringLiteral("0"))) {
            kv::showMessage(QStringLiteral("可能由于系统繁忙，审核失败，请重新审核"));
            return;
        }
        CDS_Main->edit();
        CDS_Main->fieldByName(u"Checked").setString(QStringLiteral("1"));
        CDS_Main->fieldByName(u"Checker").setString(who);
        CDS_Main->fieldByName(u"CheckTime").setString(day);
        CDS_Main->post();
        // Settles just this row, through its bookmark. Without it the next save would treat the
        // posted values as a change still to be sent.
        CDS_Main->acceptChanges(std::vector<kv::Bookmark>{CDS_Main->bookmark()});
    });
}

void TSetRegular::RzBitBtn1Click()
{
    // The search reopens CDS_Main, which would throw away a package being edited.
    if (CDS_Main->isEditing())
        return;
    QString condition;
    const QString text = edtFind->text().trimmed();
    // Finds the text anywhere in the number or the name: "A1" becomes %A1%. With no field chosen
    // the condition stays blank and the whole list returns.
    if (cbFind->currentIndex() == 0)
        condition = QStringLiteral("where DJBH like ") + quotedSql(u'%' + text + u'%');
    else if (cbFind->currentIndex() == 1)
        condition = QStringLiteral("where DJMC like ") + quotedSql(u'%' + text + u'%');
    OpenServerQuery(QStringLiteral("Select * from PromotionRegular ") + condition
                        + QStringLiteral("  order by ZDRQ DESC,DJBH DESC "),
                    QString(), *CDS_Main);
    loadRows();
    SetRules();
}

void TSetRegular::BtnExcelClick()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Clears the wait message on leaving the method, also when the export throws.
    const auto done = qScopeGuard([] { ShowWaitMessage(QString()); });
    ExportGridToXls(*DBGridEh1, QStringLiteral("促销套餐.xls"), QStringLiteral("促销套餐"), QStringLiteral("促销套餐"));
}

// Shops already limiting the package are not added again: codes compared whole.
void TSetRegular::RzBitBtn15Click()
{
    if (!CDS_Main->isEditing())
        return;
    TCustomerSel picker;
    picker.SelectMode = QStringLiteral("经销商多选");
    if (picker.showModal() != kv::mrOk || !picker.Temp->isActive())
        return;
    QStringList present;
    // valueAt reads by row and field index, so collecting the present codes does not move the
    // cursor of the shop grid.
    const int shopField = CDS_Shop->fieldByName(u"SDID").index();
    for (int r = 0; r < CDS_Shop->recordCount(); ++r)
        present << CDS_Shop->valueAt(r, shopField).toString().trimmed();
    // The picker may come back with its list filtered. The filter is lifted and sel is tested row
    // by row instead.
    picker.Temp->setFiltered(false);
    for (picker.Temp->first(); !picker.Temp->eof(); picker.Temp->next()) {
        if (picker.Temp->fieldByName(u"sel").asString() != u"1")
            continue;
        const QString code = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
        if (present.contains(code))
            continue;
        // The code is remembered at once, so a repeat within the picker's own list is skipped too.
        // With S01 present and S01, S02, S02 marked, one row is added, for S02.
        present << code;
        CDS_Shop->append();
        CDS_Shop->fieldByName(u"DJBH").setString(number());
        CDS_Shop->fieldByName(u"SDID").setString(code);
        CDS_Shop->post();
    }
}

void TSetRegular::RzBitBtn16Click()
{
    // The question comes last in the condition, so the user is not asked when there is nothing to
    // delete or the package isn't being edited. The removal reaches the server with the next save.
    if (CDS_Main->isEditing() && !CDS_Shop->isEmpty()
        && askYes(QStringLiteral("当前记录选中的明细将被删除，请确认是否继续")))
        CDS_Shop->deleteRecord();
}

void TSetRegular::RzBitBtn14Click()
{
    if (!CDS_Main->isEditing() || CDS_Shop->isEmpty()
        || !askYes(QStringLiteral("当前记录明细将全部被删除，请确认是否继续")))
        return;
    CDS_Shop->last();
    // Deletes from the end until the set is empty. The rows go one at a time, so each is recorded
    // as a pending deletion for the save; closing the set would only drop them from view.
    while (!CDS_Shop->isEmpty())
        CDS_Shop->deleteRecord();
}

// A new row that meets an existing one on all eight properties (values compared whole) conflicts.
void TSetRegular::RzBitBtn5Click()
{
    if (!CDS_Main->isEditing())
        return;
    TSelRegMx dialog(this);
    // Has to be set before showModal, since the dialog takes the allowed length of each code list
    // from these fields.
    dialog.DetailDataSet = CDS_Delta;
    if (dialog.showModal() != kv::mrOk)
        return;
    // The new row gets the highest XH plus one: rows 1, 2 and 4 give 5, and an empty set gives 1.
    // Counting the rows would give 4 in the first case, a number already used.
    int highest = 0;
    const int xh = CDS_Delta->fieldByName(u"XH").index();
    for (int r = 0; r < CDS_Delta->recordCount(); ++r) {
        highest = std::max(highest, CDS_Delta->valueAt(r, xh).toInt());
        bool all = true;
        // Stops at the first property without a common value, as one such property is enough to
        // tell the rows apart. "01,02," and "02,03," share 02, so rows with these lists conflict
        // only if the other seven properties meet as well.
        for (int i = 0; i < 8 && all; ++i) {
            const int field = CDS_Delta->fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).index();
            all = ListsOverlap(dialog.PropertyCodes[i], CDS_Delta->valueAt(r, field).toString());
        }
        if (all) {
            kv::messageDlg(QStringLiteral("此方案有冲突，请检查!!!"), kv::MessageKind::Warning);
            // Leaves before the append, so a conflict changes nothing; the dialog's entries are
            // gone with it.
            return;
        }
    }
    CDS_Delta->append();
    CDS_Delta->fieldByName(u"DJBH").setString(number());
    CDS_Delta->fieldByName(u"XH").setInteger(highest + 1);
    for (int i = 0; i < 8; ++i) {
        // The codes are what later conflict checks compare; the names beside them feed the grid
        // columns.
        CDS_Delta->fieldByName(QStringLiteral("SpProperty%1").arg(i + 1)).setString(dialog.PropertyCodes[i].trimmed());
        CDS_Delta->fieldByName(QStringLiteral("SpProperty%1MC").arg(i + 1))
            .setString(dialog.PropertyNames[i].trimmed());
    }
    // The dialog has already accepted both texts as numbers, so the conversions need no check
    // here.
    CDS_Delta->fieldByName(u"DJ").setFloat(dialog.edtDJ->text().trimmed().toDouble());
    CDS_Delta->fieldByName(u"SL").setFloat(dialog.edtSL->text().trimmed().toDouble());
    CDS_Delta->fieldByName(u"IsReq").setString(dialog.chkIsReq->isChecked() ? QStringLiteral("1")
                                                                            : QStringLiteral("0"));
    CDS_Delta->post();
    sumAmount();
}

void TSetRegular::RzBitBtn6Click()
{
    if (!CDS_Main->isEditing() || CDS_Delta->isEmpty()
        || !askYes(QStringLiteral("当前套餐明细信息将被删除，请确认是否继续")))
        return;
    CDS_Delta->deleteRecord();
    // The total is otherwise refreshed after a post, and a deletion posts nothing, so it has to be
    // asked for here.
    sumAmount();
}

// Enters the class in the class registry, so that the form can be created by its name.
KV_REGISTER_CLASS(TSetRegular)
