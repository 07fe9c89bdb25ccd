/*
 * Runs the goods-transfer document, in which one warehouse sends to another through a transit
 * warehouse. A block of settings goes to the shared terminal base, and the constructor then adds
 * header lookups, grid columns and a state line on the base's header and line sets. The overrides
 * carry a transfer through its life: choose a type, receiver, then sender, enter lines, save,
 * edit, cancel or delete. Checking, rechecking, execution and acceptance are flags in the header,
 * and toolbarRefresh works out buttons and status text from them. Most handlers rely on the
 * receiver being set before the sender.
 */
#include "PeiHuoMusterFreightUnit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "ShopSupplyMessages_p.h"

namespace {

// Who sees which transfers: those of the operator's warehouses, on either side, or all when he
// manages none; "%1" the quoted operator code.
const char* const kOwnTransfers = " EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =%1 AND CKDM=DM2)  OR  "
                                  "EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =%1 AND CKDM=DM1) OR NOT "
                                  "EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =%1 ))";

TTerminalFormValues musterFreightValues()
{
    TTerminalFormValues v;
    v.formName = QStringLiteral("PeiHuoMusterFreight");
    v.caption = QStringLiteral("商品调货管理");
    // btnEditClick and btnDeleteClick pass this name on when they ask for a transfer's state. The
    // list query, the search query and the delete statements spell the table names out, so a
    // renamed table has to be changed there as well.
    v.headerTable = QStringLiteral("TransferManagement");
    v.linesTable = QStringLiteral("TransferManagementMX");
    // The prefix is joined to the sending warehouse's code wherever a number is drawn or handed
    // in: a sender S01 gives THS01. A number therefore belongs to its sender, and a change of
    // sender needs a new one.
    v.numberPrefix = QStringLiteral("TH");
    v.numberField = QStringLiteral("DM1");
    v.reportFile = QStringLiteral("商店调货管理.rtm");
    v.exportTitle = QStringLiteral("商品调货管理");
    v.searchTitle = QStringLiteral("商品调货管理");
    v.menuItem = QStringLiteral("00701");
    v.deltaCaller = QStringLiteral("TPeiHuoMusterFreight");
    v.copyFile = QStringLiteral("CacheData/MusterFreight.dat");
    v.pasteNeedsParty = false;
    v.matrixKeepsQuantity = true;
    v.exportShopLabel = QStringLiteral("调出仓名称：");
    v.exportWarehouseLabel = QStringLiteral("调入仓名称：");
    v.gridShopLabel = QStringLiteral("调出仓名称:");
    v.gridWarehouseLabel = QStringLiteral("调入仓名称：");
    v.noShopText = QStringLiteral("请先输入调出店仓！！！");
    v.searchShopNatures = QStringLiteral("('3','7')");
    v.lineColumns = QStringLiteral("DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,"
                                   "VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,"
                                   "Spare5,Spare6,Spare7,Spare8,Spare9,Spare10");
    // The join multiplies a header by its lines, so a transfer with five lines would come five
    // times without Distinct. The left join keeps transfers that have no lines yet. A is the
    // header and B the lines, and the panel conditions below rely on the alias A.
    const QString joined = QStringLiteral(" select Distinct\tA.* from TransferManagement A left join  "
                                          "TransferManagementmx B ON A.DJBH=B.DJBH where ");
    // kOwnTransfers closes one parenthesis more than it opens, so the text before it must supply
    // the opening one. That also keeps its ORs together, apart from conditions appended later. The
    // %1 for the operator code is still open in both queries.
    v.documentSearchSql = joined + QStringLiteral("(") + QLatin1String(kOwnTransfers);
    v.panelBaseSql = joined + QStringLiteral(" (") + QLatin1String(kOwnTransfers);
    v.trimPanelConditions = true;
    // The two lists pair up by position: DM3 with DM3MC, CustomerID with CustomerName, JXSDM with
    // JXSMC. The names, and the last two codes, are lookup fields that the constructor adds to the
    // header.
    v.partyCodes = {QStringLiteral("DM3"), QStringLiteral("CustomerID"), QStringLiteral("JXSDM")};
    v.partyNames = {QStringLiteral("DM3MC"), QStringLiteral("CustomerName"), QStringLiteral("JXSMC")};
    v.addPanelText("cxTextEdit9", "手工单号", "SGDH");
    // The three conditions follow the order of the items: flag set, flag not set, and an empty one
    // that restricts nothing. For Checked the first item gives " and A.Checked ='1'". The second
    // finds only a stored '0', not a null.
    const auto box = [&v](const char* component, const char* caption, const char* items, const char* column) {
        const QString c = QString::fromLatin1(column);
        v.addPanelBox(component, caption, items,
                      {QStringLiteral(" and A.%1 ='1'").arg(c), QStringLiteral(" and A.%1 ='0'").arg(c), {}});
    };
    box("cxComboBox1", "审核", "审核,未审核,全部", "Checked");
    box("cxComboBox2", "执行", "执行,未执行,全部", "Executed");
    // This box can't use the helper above, because any spare8 from '1' upwards counts as printed,
    // not just the value '1'.
    v.addPanelBox("cxComboBox3", "打印", "打印,未打印,全部",
                  {QStringLiteral(" and A.spare8 >='1'"), QStringLiteral(" and A.spare8 ='0'"), {}});
    box("cxComboBox4", "复审", "复审,未复审,全部", "Spare1");
    box("cxComboBox5", "验收", "验收,未验收,全部", "Acception");
    box("cxComboBox6", "终止", "终止,未终止,全部", "Stop");
    // The transfer's rows: its flags are trimmed, an edit or a delete needs no state.
    using kv::isSetTrimmed;
    using kv::notSetTrimmed;
    using State = kv::ToolbarState;
    // The rows are only data here; ControlTransferBtnState has them applied to the toolbar.
    // ShowTransferStatus then decides again for the check, recheck, execute, accept and stop
    // buttons, so a changed rule for one of those has to be made in both places.
    const auto row = [&v](const char* caption, State state, QList<kv::FlagTest> flags = {}) {
        v.toolbar.append({{QString::fromUtf8(caption)}, state, std::move(flags)});
    };
    row("修改", State::Browsing);
    row("删除", State::Document);
    row("审核", State::Document, {notSetTrimmed("Checked"), notSetTrimmed("Stop"), notSetTrimmed("Executed")});
    row("复审", State::Document, {isSetTrimmed("Checked"), notSetTrimmed("Stop"), notSetTrimmed("Spare1")});
    row("执行", State::Document, {notSetTrimmed("Executed"), notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")});
    row("验收", State::Document, {notSetTrimmed("Acception"), notSetTrimmed("Stop")});
    row("终止", State::Document, {notSetTrimmed("Stop")});
    row("发出", State::Document, {notSetTrimmed("Send"), notSetTrimmed("Stop")});
    row("完成", State::Document,
        {isSetTrimmed("Checked"), notSetTrimmed("Executed"), notSetTrimmed("Stop"), notSetTrimmed("NoticeEnd")});
    v.rightsPrefix = QStringLiteral("010-001-");
    v.addRights({{"btnSave", "001"},
                 {"btnNew", "002"},
                 {"btnEdit", "003"},
                 {"BtnCancel", "004"},
                 {"btnDelete", "005"},
                 {"ToolButton1", "006"},
                 {"ToolButton3", "008"},
                 {"ToolButton4", "009"},
                 {"ToolButton2", "010"},
                 {"btnLocate", "011"},
                 {"ToolButton6", "012"},
                 {"BtnPrint", "013"},
                 {"btnPre", "014"},
                 {"btnrefresh", "015"},
                 {"RzMenuButton1", "020"}});
    return v;
}

// A field the set doesn't have counts as not set instead of raising an error. Trimming lets a
// value padded with blanks, such as "1 ", count as set.
bool flag(kv::DataSet& set, const char* field)
{
    const kv::Field f = set.findField(field);
    return f.isValid() && f.asString().trimmed() == u"1";
}

// The state line's colours.
const QColor kBlue(0, 0, 255);
// Red marks a transfer that has come to its end, accepted or stopped; blue is for one that still
// waits for a step.
const QColor kRed(255, 0, 0);

} // namespace

TPeiHuoMusterFreight::TPeiHuoMusterFreight() : TTerminalBase(musterFreightValues())
{
    // These are second names for the base's own header and line sets, not copies, so the base and
    // this class work on the same rows.
    main = CDS_main;
    Delta = CDS_delta;
    main->setObjectName(QStringLiteral("main"));
    Delta->setObjectName(QStringLiteral("Delta"));
    TransferType = new kv::DataSet(QStringLiteral("TransferType"), this);
    qryLocal = new kv::DataSet(QStringLiteral("qryLocal"), this);
    // The types must be in memory before they are used: the LXMC lookup below turns a type code
    // into its name from this set, and btnNewClick offers its rows as choices.
    LoadCacheTable(*TransferType, QStringLiteral("TransferType"), QStringLiteral("TransferType内存表加载"));

    // The header's lookups: the customers are found by their default warehouse.
    using kv::FieldType;
    // Clearing has to come before the lookups, as it would otherwise remove them again.
    main->clearFields();
    addHeaderLookup("DM1MC", FieldType::String, 30, StorageList, "DM1", "storageID", "storageName");
    addHeaderLookup("DM2MC", FieldType::String, 30, StorageList, "DM2", "storageID", "storageName");
    addHeaderLookup("DM3MC", FieldType::String, 30, StorageList, "DM3", "storageID", "storageName");
    // The default transit warehouse hangs on DM2, the receiver. It changes with the receiver,
    // which is why the handlers write DM2 first and copy DefMCK into DM3 afterwards.
    addHeaderLookup("DefMCK", FieldType::String, 6, StorageList, "DM2", "storageID", "DefMCK");
    addHeaderLookup("CustomerID", FieldType::String, 20, CustomerList, "DM1", "DefStock", "CustomerID");
    addHeaderLookup("CustomerName", FieldType::String, 50, CustomerList, "DM1", "DefStock", "CustomerName");
    addHeaderLookup("JXSDM", FieldType::String, 20, CustomerList, "DM2", "DefStock", "CustomerID");
    addHeaderLookup("JXSMC", FieldType::String, 50, CustomerList, "DM2", "DefStock", "CustomerName");
    // Mind the names: Price, Price1 and zk1 come from the sender's customer through DM1, while
    // Price2, zk2 and also the plain zk come from the receiver's through DM2. linePricing and the
    // sender's picker depend on this split.
    addHeaderLookup("Price", FieldType::String, 10, CustomerList, "DM1", "DefStock", "JGXZ");
    addHeaderLookup("Price1", FieldType::String, 10, CustomerList, "DM1", "DefStock", "JGXZ");
    addHeaderLookup("Price2", FieldType::String, 10, CustomerList, "DM2", "DefStock", "JGXZ");
    addHeaderLookup("zk1", FieldType::Float, 0, CustomerList, "DM1", "DefStock", "ZK");
    addHeaderLookup("zk", FieldType::Float, 0, CustomerList, "DM2", "DefStock", "ZK");
    addHeaderLookup("zk2", FieldType::Float, 0, CustomerList, "DM2", "DefStock", "ZK");
    addHeaderLookup("LXMC", FieldType::String, 30, TransferType, "TransferType", "LXDM", "LXMC");
    addHeaderLookup("QDMC", FieldType::String, 30, Route, "QDDM", "QDDM", "QDMC");

    ToolButton1->setText(QStringLiteral("审核"));
    ToolButton4->setText(QStringLiteral("验收"));
    ToolButton4->setVisible(true);
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { ToolButton1Click(); });
    kv::connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    kv::connect(ToolButton4, &QToolButton::clicked, this, [this] { ToolButton4Click(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] { ToolButton2Click(); });

    cxGrid2->clearColumns();
    for (const auto& [field, title] : {std::pair{"Checked", "审核"}, std::pair{"Spare1", "复审"},
                                       std::pair{"Executed", "执行"}, std::pair{"Acception", "验收"}})
        cxGrid2->setColumnCheckBox(cxGrid2->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 40));
    cxGrid2->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    cxGrid2->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);
    cxGrid2->setColumnVisible(cxGrid2->addColumn(QStringLiteral("DJGL"), QStringLiteral("关联单号")), false);

    // The last argument is false for SL and Remark, the quantity and the remark, and true for the
    // other columns. The comparison minds case, so "Remark" has to be written here just as it is
    // in the call below.
    const auto lineColumn = [this](const char* field, const char* title, const char* footer = nullptr) {
        addLineColumn(field, title, footer, qstrcmp(field, "SL") != 0 && qstrcmp(field, "Remark") != 0);
    };
    lineColumn("SPXH", "序号");
    lineColumn("ProductID", "商品代码");
    lineColumn("SPMC", "商品名称");
    lineColumn("SpProperty1", "颜色代码");
    lineColumn("GG1MC", "颜色");
    lineColumn("SpProperty2", "尺码代码");
    lineColumn("GG2MC", "尺码");
    lineColumn("SL", "数量", "数量：0");
    lineColumn("DJ", "单价");
    lineColumn("ZK", "折扣");
    lineColumn("JE", "金额", "金额：0.00");
    lineColumn("BZJE", "标准金额", "标准金额：0.00");
    lineColumn("BZJ", "标准价");
    lineColumn("Remark", "备注");

    // The parties: sending shop, receiving shop and transit warehouse.
    RZ11->bind(main, QStringLiteral("DM3MC"));
    RZ13->bind(main, QStringLiteral("JXSMC"));
    // The labels already stand in the base's form layout, so they are looked up through their
    // edits and given new text in place. An edit without a label, or a parent with another kind of
    // layout, is passed over.
    if (auto* form = qobject_cast<QFormLayout*>(RZ11->parentWidget()->layout())) {
        for (const auto& [edit, label] :
             {std::pair{static_cast<QWidget*>(RZ12), "调出商店"}, std::pair{static_cast<QWidget*>(RZ13), "调入商店"},
              std::pair{static_cast<QWidget*>(RZ11), "中转仓库"}})
            if (auto* l = qobject_cast<QLabel*>(form->labelForField(edit)))
                l->setText(QString::fromUtf8(label));
    }
    auto* transfer = new QGroupBox(QStringLiteral("调货信息"), this);
    auto* transferForm = new QFormLayout(transfer);
    const struct {
        const char* name;
        const char* label;
        const char* field;
    } details[] = {
        {"edtDCZK", "调出折扣", "DCZK"},       {"edtDRZK", "调入折扣", "DRZK"},
        {"edtSpare4", "快递单号", "Spare4"},   {"edtDeliveryType", "发货类型", "DeliveryType"},
        {"edtLXMC", "调货类型", "LXMC"},       {"edtSGDH", "手工单号", "SGDH"},
        {"edtSpare2", "复审人", "Spare2"},     {"edtSpare10", "复审日期", "Spare10"},
        {"edtExecuter", "执行人", "Executer"}, {"edtExecuteTime", "执行日期", "ExecuteTime"},
        {"edtAccepter", "验收人", "Accepter"}, {"edtAccTime", "验收日期", "AccTime"},
    };
    // These edits only show header values. The two discounts among them are written by the shop
    // pickers, DCZK with the sender and DRZK with the receiver.
    for (const auto& d : details) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(d.name), transfer);
        edit->bind(main, QString::fromLatin1(d.field));
        keepReadOnly(edit);
        transferForm->addRow(QString::fromUtf8(d.label), edit);
    }
    HeaderLayout->addWidget(transfer);

    // The state tab: the transfer's flags, sums, remark and state line.
    for (const char* hidden : {"cbRKEnd", "cbNoticeEnd", "cbNotice", "cbSend"})
        if (auto* box = findChild<QCheckBox*>(QString::fromLatin1(hidden)))
            box->setVisible(false);
    // The tab page owns the edit as its parent. ShowTransferStatus fills it and hides it whenever
    // the header is not being browsed.
    CxEditStatus = new QLineEdit(TBSStatusInfo);
    CxEditStatus->setObjectName(QStringLiteral("CxEditStatus"));
    CxEditStatus->setReadOnly(true);
    TBSStatusInfo->layout()->addWidget(CxEditStatus);

    // The filter lets eventFilter below keep typed characters out of the three search pickers.
    cxButtonEdit5->installEventFilter(this);
    cxButtonEdit6->installEventFilter(this);
    cxButtonEdit7->installEventFilter(this);
}

TPeiHuoMusterFreight::~TPeiHuoMusterFreight() = default;

// Reads a header field as text, giving an empty string for a field that doesn't exist, where
// fieldByName is used for fields that must be there. The value comes back untrimmed, so callers
// trim it before comparing.
QString TPeiHuoMusterFreight::text(const char* field) const
{
    const kv::Field f = main->findField(field);
    return f.isValid() ? f.asString() : QString();
}

// Loads the transfer list. It serves for the first showing and again after a save, so the rows in
// main are replaced and the current position is lost.
void TPeiHuoMusterFreight::showStep()
{
    showListStep([this] {
        kv::MainWindow* window = kv::mainWindow();
        // BillCount is used as a number of days back from the server's date, not as a number of
        // documents: 30 lists transfers dated from thirty days ago onwards. The server's date
        // keeps a wrong local clock from moving the range.
        const int days = window->information().fieldByName(u"BillCount").asInteger();
        const QString from = ShortDateText(GetServerDate().addDays(-days));
        // The "AND (" opened here is closed by the end of kOwnTransfers. One arg() call is enough
        // for its three %1 marks, since QString::arg replaces each occurrence of the
        // lowest-numbered mark.
        OpenServerQuery(QStringLiteral("select * from TransferManagement where  djrq >='") + from
                            + QStringLiteral("' AND (")
                            + QString::fromLatin1(kOwnTransfers).arg(quotedSql(window->UserCode))
                            + QStringLiteral(" order by DJRQ DESC,DJBH DESC"),
                        QString(), *main);
        SetCurrentMenuItem(values().menuItem);
        QApplication::processEvents();
    });
}

// The order counts: the general toolbar rules come first, and ShowTransferStatus then overrides
// them for the step buttons using the user's type, shop and rights.
void TPeiHuoMusterFreight::toolbarRefresh()
{
    ControlTransferBtnState();
    ShowTransferStatus();
    SetEditControls();
}

void TPeiHuoMusterFreight::ControlTransferBtnState() { ControlBtnState(*main, *ToolBar1); }

// Goes through check, recheck, execute, accept and stop in turn, each stage setting its button and
// perhaps replacing the text and colour, so the last stage to write wins. With Checked, Spare1 and
// Executed set and DM2 the user's own shop, the first three buttons go off, accept goes on if
// permitted with "请验收", and stop stays off because the user is the receiver.
void TPeiHuoMusterFreight::ShowTransferStatus()
{
    kv::MainWindow* window = kv::mainWindow();
    // Without a row, or outside browsing, the two helpers below answer false. The stages then
    // treat the transfer as unchecked and leave all five step buttons disabled, without reading
    // flags from an empty set.
    const bool browsing = main->isActive() && main->state() == kv::DataSetState::Browse;
    const bool rows = browsing && !main->isEmpty();
    // A user of this type is required for check and recheck. For execute and accept the type lifts
    // the rule that only the sending or the receiving shop may act.
    const bool typeOne = window->userList().isActive() && !window->userList().isEmpty()
                         && window->userList().fieldByName(u"URLB").asString().trimmed() == u"1";
    const QString own = window->CustomerCode.trimmed();
    const auto set = [this, rows](const char* field) { return rows && flag(*main, field); };
    // isVisibleTo asks whether the button would show if the toolbar did. isVisible would be false
    // while the form is off the screen and would disable every step.
    const auto permitted = [this, rows](QToolButton* b) { return rows && b->isVisibleTo(ToolBar1); };
    QString line = CxEditStatus->text();
    QColor colour = CxEditStatus->palette().color(QPalette::Text);
    // Button and text are set together: an enabled step asks the user to act ("请…"), a disabled
    // one says that the transfer still waits for it ("待…").
    const auto show = [&](QToolButton* b, bool enabled, const char* on, const char* off) {
        b->setEnabled(enabled);
        line = QString::fromUtf8(enabled ? on : off);
    };
    // Closes a step for a finished transfer. Acceptance is tested first, so a transfer carrying
    // both flags is shown as accepted. The accept and stop stages may both come here and then
    // write the same result.
    const auto ends = [&](QToolButton* b) {
        b->setEnabled(false);
        if (set("Acception") || set("Stop")) {
            line = set("Acception") ? QStringLiteral("已验收") : QStringLiteral("被终止");
            colour = kRed;
        }
    };
    // 审核
    if (!set("Checked")) {
        show(ToolButton1, typeOne && permitted(ToolButton1), "请审核", "待审核");
        colour = kBlue;
    } else {
        ToolButton1->setEnabled(false);
    }
    // 复审
    colour = kBlue;
    if (!set("Checked")) {
        ToolButton5->setEnabled(false);
        line = QStringLiteral("待审核");
    } else if (!set("Spare1") && !set("Stop")) {
        kv::DataSet& limits = window->listLimit();
        // locate moves the window's shared rights list to the row of the current menu entry, and
        // ReChecked is read from that row. With no list or no such row, nobody can recheck here.
        const bool rechecks = limits.isActive() && limits.locate(QStringLiteral("CDID"), CurrentCDID.trimmed())
                              && limits.fieldByName(u"ReChecked").asString().trimmed() == u"1";
        show(ToolButton5, typeOne && rechecks && permitted(ToolButton5), "请复审", "待复审");
    } else {
        ToolButton5->setEnabled(false);
        if (set("Stop")) {
            line = QStringLiteral("被终止");
            colour = kRed;
        }
    }
    // 执行
    if (!set("Spare1")) {
        ToolButton3->setEnabled(false);
    } else {
        colour = kBlue;
        // Executing is the sender's step: unless the user is of type one, DM1 must be his own
        // shop. It comes into question only after the recheck, tested just above.
        if (text("DM1").trimmed() != own && !typeOne)
            show(ToolButton3, false, "", "待执行");
        else if (set("Executed") || set("Stop"))
            ToolButton3->setEnabled(false);
        else
            show(ToolButton3, permitted(ToolButton3), "请执行", "待执行");
    }
    // 验收
    if (!set("Acception") && !set("Stop")) {
        if (!set("Executed")) {
            ToolButton4->setEnabled(false);
        } else {
            // Accepting mirrors executing on the other side: DM2, the receiver, must be the user's
            // own shop, and the goods must have been executed first. The stop button further down
            // works the other way round and is refused to the receiver, whatever the user's type.
            if (text("DM2").trimmed() != own && !typeOne)
                show(ToolButton4, false, "", "待验收");
            else
                show(ToolButton4, permitted(ToolButton4), "请验收", "待验收");
            colour = kBlue;
        }
    } else {
        ends(ToolButton4);
    }
    // 终止
    if (!set("Stop") && !set("Acception"))
        ToolButton2->setEnabled(text("DM2").trimmed() != own && permitted(ToolButton2));
    else
        ends(ToolButton2);
    // Text and colour are written once, after all stages, so the values in between never reach the
    // screen. The line is hidden during an edit, when the stored flags say nothing about the
    // pending changes.
    CxEditStatus->setText(line);
    QPalette palette = CxEditStatus->palette();
    palette.setColor(QPalette::Text, colour);
    CxEditStatus->setPalette(palette);
    CxEditStatus->setVisible(browsing);
}

void TPeiHuoMusterFreight::SetEditControls()
{
    SetEditControlsState();
    const bool editing = main->isEditing();
    if (auto* remark = findChild<QWidget*>(QStringLiteral("CX4")))
        kv::setDataAwareReadOnly(remark, !editing);
    RZ3->setEnabled(editing);
}

// Asks for the transfer type, then appends a header with its starting values. No number is set
// here, because it depends on the sender: RZ12ButtonClick draws it once the sender is picked.
void TPeiHuoMusterFreight::btnNewClick()
{
    TChoiseType* choice = ChoiseType();
    choice->setCaption(QStringLiteral("选择调拨类型"));
    choice->RadioType->setTitle(QStringLiteral("调拨类型  "));
    // RZ12ButtonClick takes its dialog from the same function with other items, so title and
    // choices are set anew before each showing.
    choice->clearItems();
    if (TransferType->isActive())
        for (TransferType->first(); !TransferType->eof(); TransferType->next())
            choice->addItem(TransferType->fieldByName(u"LXMC").asString().trimmed(),
                            TransferType->fieldByName(u"LXDM").asString().trimmed());
    if (choice->showModal() != kv::mrOk)
        return;
    const QString type = choice->itemValue().trimmed();
    btnNew->setEnabled(false);
    serverStep(btnNew, [this, &type] {
        main->append();
        const QString today = GetServerDate().toString(Qt::ISODate);
        main->fieldByName(u"DJRQ").setString(today);
        main->fieldByName(u"ZDRQ").setString(today);
        main->fieldByName(u"QDDM").setString(kv::mainWindow()->ChannelCode);
        main->fieldByName(u"zdr").setString(OperatorName);
        // The flags start as a stored '0' and not as null, because the search panel's "not yet"
        // choices compare with ='0' and would miss a null.
        for (const char* state : {"Checked", "Spare1", "Executed", "Acception", "Stop"})
            main->fieldByName(state).setString(QStringLiteral("0"));
        main->fieldByName(u"TransferType").setString(type);
        main->fieldByName(u"DM1").setString(QString());
        main->fieldByName(u"DM2").setString(QString());
        main->fieldByName(u"DM3").setString(main->fieldByName(u"DefMCK").asString());
        clearEntryRow();
        QApplication::processEvents();
        toolbarRefresh();
    });
}

// Picks the receiving shop, the first of the two parties to be entered, as the sender's picker
// needs it for its conditions.
void TPeiHuoMusterFreight::RZ13ButtonClick()
{
    if (!main->isEditing())
        return;
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" and SXDM in ('3','7','4','2') ");
    if (picker.showModal() != kv::mrOk)
        return;
    // The shop is stored as its default warehouse, the key by which the header lookups find the
    // customer again. DM2 must be written before DM3 is filled, as DefMCK is looked up through it.
    main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"DefStock").asString().trimmed());
    main->fieldByName(u"DRZK").setFloat(picker.Temp->fieldByName(u"ZK").asFloat());
    main->fieldByName(u"DM3").setString(main->fieldByName(u"DefMCK").asString());
}

// Picks the sending shop from those allowed to supply the receiver, and gives the transfer its
// number. It therefore needs the receiver first.
void TPeiHuoMusterFreight::RZ12ButtonClick()
{
    if (!main->isEditing())
        return;
    const QString receiver = text("DM2").trimmed();
    if (receiver.isEmpty()) {
        error(QStringLiteral("请先输入调入店仓！！！"));
        cxButtonEdit1->clear();
        return;
    }
    // Once there are lines the sender is fixed: their price column was taken from this sender, and
    // a new sender would also mean a new document number.
    if (Delta->isActive() && !Delta->isEmpty()) {
        error(QStringLiteral("明细表已有数据，调出店仓名称不可再修改！！"));
        return;
    }
    TChoiseType* choice = ChoiseType();
    choice->setCaption(QStringLiteral("选择调货区域"));
    choice->RadioType->setTitle(QStringLiteral("调货区域  "));
    choice->clearItems();
    for (const char* area : {"同区商店", "外区商店", "代理商"})
        choice->addItem(QString::fromUtf8(area), QString::fromUtf8(area));
    if (choice->showModal() != kv::mrOk)
        return;
    const QString area = choice->itemValue();
    // Same area: if the receiver has entries in storageListMX, only shops whose warehouse is named
    // there are offered and areas play no part; without entries, the shops in its TransferAREA
    // areas are. Other area: shops found neither in those areas nor among those entries. Any other
    // choice means natures 4 and 7, leaving out the receiver itself.
    const QString dm2 = quotedSql(receiver);
    QString condition;
    if (area == u"同区商店")
        condition = QStringLiteral(" and  sxdm in ('3','7') and (  EXISTS(Select MoveCKDM From storageListMX Where "
                                   "storageID=")
                    + dm2
                    + QStringLiteral(" AND CustomerList.defstock=dbo.StorageListMX.MoveCKDM) OR (NOT EXISTS(Select 1 "
                                     "From storageListMX Where storageID=")
                    + dm2 + QStringLiteral(")  AND QYDM IN (SELECT QYDM FROM dbo.TransferAREA WHERE storageID=") + dm2
                    + QStringLiteral(") )) ");
    else if (area == u"外区商店")
        condition =
            QStringLiteral(" and  sxdm in ('3','7')  AND ( QYDM NOT IN (SELECT QYDM FROM dbo.TransferAREA WHERE "
                           "storageID=")
            + dm2
            + QStringLiteral(")    AND ( DefStock NOT IN (SELECT MoveCKDM as item FROM StorageListMX A WHERE "
                             "A.StorageID =")
            + dm2 + QStringLiteral(") ) )");
    else
        condition = QStringLiteral(" and  SXDM in ('4','7') and DefStock <>") + dm2;
    TCustomerSel picker;
    picker.ExtraCondition = condition;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString stock = picker.Temp->fieldByName(u"DefStock").asString().trimmed();
    // The old number has to be handed in before DM1 and DJBH are overwritten, because its prefix
    // is built from the old sender. Changing from S01 to S02 hands in under THS01 and draws under
    // THS02.
    CallGetInNumber(values().numberPrefix + text("DM1").trimmed(), text("DJBH").trimmed());
    main->fieldByName(u"DJBH").setString(CallGetOutNumber(values().numberPrefix + stock));
    main->fieldByName(u"DM1").setString(stock);
    main->fieldByName(u"DCZK").setFloat(picker.Temp->fieldByName(u"ZK").asFloat());
    // zk is the receiver's discount, looked up through DM2, although it is stored while the sender
    // is being picked.
    main->fieldByName(u"Spare5").setFloat(main->fieldByName(u"zk").asFloat());
}

void TPeiHuoMusterFreight::RZ11ButtonClick()
{
    if (!main->isEditing())
        return;
    TStorageSel picker;
    // The condition narrows the choice to the receiver's default transit warehouse, so this picker
    // can restore that warehouse but not choose another.
    picker.ExtraCondition = QStringLiteral(" AND storageID=") + quotedSql(text("DefMCK")) + QStringLiteral(" ");
    if (picker.showModal() == kv::mrOk)
        main->fieldByName(u"DM3").setString(picker.Temp->fieldByName(u"storageID").asString().trimmed());
}

void TPeiHuoMusterFreight::cxButtonEdit6PropertiesButtonClick()
{
    pickSearchShops(cxButtonEdit6, QStringLiteral("DM2"), SupplierCondition);
}

// Opens a transfer for editing after asking the server for its state, since another user may have
// moved it on after this list was loaded.
void TPeiHuoMusterFreight::btnEditClick()
{
    // An empty list has no transfer to edit.
    if (main->isEmpty())
        return;
    btnEdit->setEnabled(false);
    serverStep(btnEdit, [this] {
        const QString number = currentNumber();
        const QString table = values().headerTable;
        // Returns true when the transfer is in the given state; the message has then been shown
        // and the button enabled again, so the caller only has to leave.
        const auto refused = [&](const char* state, const char* message) {
            if (!CallCheckOperationState(number, QString::fromLatin1(state), table))
                return false;
            error(QString::fromUtf8(message));
            btnEdit->setEnabled(true);
            return true;
        };
        // A user whose rights row has ReChecked "1" may still edit a checked transfer and is
        // stopped only by the recheck. For everybody else the check itself is the limit.
        kv::DataSet& limits = kv::mainWindow()->listLimit();
        const bool limited = limits.isActive() && limits.locate(QStringLiteral("CDID"), CurrentCDID.trimmed());
        // Without the window's rights row the check is still tested: nobody edits a checked transfer.
        if (!limited || limits.fieldByName(u"ReChecked").asString().trimmed() != u"1") {
            if (refused("Checked", "该单据已被审核，操作被取消，请刷新此单据！！！"))
                return;
        } else if (refused("spare1", "该单据已被复审，操作被取消，请刷新此单据！！！")) {
            return;
        }
        if (refused("Executed", "该单据已被发出或执行，操作被取消，请刷新此单据！！！")
            || refused("Stop", "该单据已被终止，操作被取消，请刷新此单据！！！"))
            return;
        main->edit();
        if (Delta->isActive() && !Delta->isEmpty())
            Delta->edit();
        toolbarRefresh();
    });
}

void TPeiHuoMusterFreight::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    serverStep(BtnCancel, [this] {
        if (confirmed(QStringLiteral("您将对此单据进行取消操作，如果确认取消请点'Yes',否则点'No'\r( "
                                     "注意：取消后，界面上未保存的数据信息都将取消)"))) {
            DetachMainGrid();
            // The grid comes back on every way out, exceptions included. It is done inside
            // kv::guard because an exception leaving a scope guard's destructor would end the
            // program.
            const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
            QString returnNumber;
            // This must be read before the cancel, which ends the insert and drops the new row
            // with its number and sender. A cancelled new transfer leads back to the one shown
            // before; a cancelled edit needs no locate.
            if (main->state() == kv::DataSetState::Insert) {
                CallGetInNumber(values().numberPrefix + text("DM1").trimmed(), text("DJBH").trimmed());
                returnNumber = PreviousDJBH;
            }
            // The open line is closed first and then the line changes are dropped as a whole. The
            // header follows the same way: cancel ends the open row, cancelChanges drops what was
            // already posted locally.
            if (Delta->isActive()) {
                Delta->checkBrowseMode();
                Delta->cancelChanges();
            }
            main->cancel();
            main->cancelChanges();
            if (!returnNumber.isEmpty())
                main->locate(QStringLiteral("DJBH"), returnNumber);
        }
        // Both answers lead here. After a "No" the refresh is still needed, because the cancel
        // button was disabled at the start, and the entry row is emptied as well.
        QApplication::processEvents();
        toolbarRefresh();
        for (QLineEdit* e :
             {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2), cxTextEdit2,
              cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6})
            e->clear();
    });
}

// Finds the delivery days for the pair receiver and sender; the values must stand in the order of
// the key names. An unloaded list or an unknown pair gives an empty string, and btnSaveClick then
// leaves the days out.
QString TPeiHuoMusterFreight::arrivalDays()
{
    if (!StoragelistMX->isActive()
        || !StoragelistMX->locate(QStringLiteral("storageid;MoveCKDM"),
                                  QVariantList{text("DM2").trimmed(), text("DM1").trimmed()}))
        return {};
    return StoragelistMX->fieldByName(u"Arrivaldays").asString().trimmed();
}

void TPeiHuoMusterFreight::btnSaveClick()
{
    btnSave->setEnabled(false);
    // Moving the focus away lets an editor that writes its value on being left do so before the
    // fields are read.
    ToolBar1->setFocus();
    if (text("DM2").trimmed().isEmpty()) {
        error(QStringLiteral("请选择调入仓！"));
        btnSave->setEnabled(true);
        return;
    }
    // Stays false unless the date check has run and passed, so a step that breaks off also ends
    // the save.
    bool open = false;
    serverStep(btnSave, [this, &open] {
        open = IsDateAfterMonthEnd(main->fieldByName(u"DJRQ").asDateTime());
        if (!open) {
            plain(QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"));
            btnSave->setEnabled(true);
        }
    });
    if (!open)
        return;
    // The open line goes first, because the header's sums are taken from the lines when the header
    // is posted.
    if (Delta->isEditing())
        Delta->post();
    main->edit();
    if (!text("DM1").trimmed().isEmpty()) {
        // Builds the route note, leaving out the parts that are empty. From A to B with type code
        // 1, no delivery type and 3 days it reads "★由A调入B★调货类型：1★到货天数为：3天". It holds the type's
        // code, not its name, and a transfer without a sender keeps its old note.
        QString route = QStringLiteral("★由") + text("DM1MC") + QStringLiteral("调入") + text("DM2MC")
                        + QStringLiteral("★调货类型：") + text("TransferType");
        if (!text("DeliveryType").trimmed().isEmpty())
            route = route.trimmed() + QStringLiteral("★发货类型：") + text("DeliveryType").trimmed();
        const QString days = arrivalDays();
        if (!days.isEmpty())
            route = route.trimmed() + QStringLiteral("★到货天数为：") + days + QStringLiteral("天");
        main->fieldByName(u"FHXX").setString(route);
    }
    main->post(); // the sums follow the lines before every post
    // Kept now because showStep reloads main, and the saved transfer has to be found again by its
    // number.
    const QString number = currentNumber();
    // Any failure, a refusal or a lost call, is told once the controls are back.
    kv::SaveSteps steps;
    steps.headerRefused.clear();
    steps.linesRefused.clear();
    steps.raises = false;
    steps.linesOptional = true;
    bool saved = false;
    // The abort handler must stand before the general one, which would otherwise swallow it. Any
    // other exception is treated like a false result and gets the same message, with the save
    // button enabled for another try.
    try {
        saved = kv::SaveHeaderThenLines(*main, *Delta, steps);
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        saved = false;
    }
    if (!saved) {
        error(QStringLiteral("远程数据连接错误！"));
        btnSave->setEnabled(true);
        return;
    }
    main->disableControls();
    Delta->disableControls();
    const auto resume = qScopeGuard([this] {
        main->enableControls();
        Delta->enableControls();
    });
    // The grid stays off through the reload and the locate, and returns when the saved row is
    // current. A transfer dated before the listed range is not in the new list, so the locate
    // doesn't find it.
    DetachMainGrid();
    showStep();
    DetachMainGrid();
    if (!number.isEmpty())
        main->locate(QStringLiteral("DJBH"), number);
    ReattachMainGrid();
}

void TPeiHuoMusterFreight::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        const QString number = currentNumber();
        const QString table = values().headerTable;
        // The state is asked of the server, not read from the loaded row, which may be out of
        // date. The first state that applies stops the delete before any question is put to the
        // user.
        for (const auto& [state, message] :
             {std::pair{"Checked", "该单据已被审核，操作被取消，请刷新此单据！！！"},
              std::pair{"Stop", "该单据已被终止，操作被取消，请涮洗此单据！！！"},
              std::pair{"Executed", "该单据已被发出或执行，操作被取消，请涮洗此单据！！！"}}) {
            if (CallCheckOperationState(number, QString::fromLatin1(state), table)) {
                error(QString::fromUtf8(message));
                btnDelete->setEnabled(true);
                return;
            }
        }
        const QString sender = text("DM1").trimmed();
        if (confirmed(QStringLiteral("您将对此单据进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！"))
            && !main->isEmpty()) {
            const QString key = quotedSql(number);
            // Lines and header go in one call, lines first, so that none are left without their
            // header. If the call fails, the local rows are untouched and the number is not handed
            // in.
            if (!CallUpDateTableSTR(QStringLiteral("DELETE FROM TransferManagementMX WHERE DJBH=") + key
                                        + QStringLiteral("  DELETE From TransferManagement WHERE DJBH=") + key
                                        + QStringLiteral(" "),
                                    QStringLiteral("0"))) {
                error(QStringLiteral("远程数据连接错误！"));
                btnDelete->setEnabled(true);
                return;
            }
            CallGetInNumber(values().numberPrefix + sender, number);
            DetachMainGrid();
            const auto reattach = qScopeGuard([this] { kv::guard([this] { ReattachMainGrid(); }); });
            if (Delta->isActive())
                Delta->close();
            // The server's row is already gone, so the local deletion is accepted at once and not
            // left as a pending change for a later save.
            main->deleteRecord();
            main->acceptChanges();
        }
        toolbarRefresh();
    });
}

// Checks the receiver before the sender, the order in which the pickers demand them, and reports
// only the first one missing. It has effects of its own: it shows a message and clears the product
// entry.
bool TPeiHuoMusterFreight::partiesMissing()
{
    for (const auto& [field, message] :
         {std::pair{"DM2", "请先输入调入店仓！！！"}, std::pair{"DM1", "请先输入调出店仓！！！"}}) {
        if (text(field).trimmed().isEmpty()) {
            error(QString::fromUtf8(message));
            cxButtonEdit1->clear();
            return true;
        }
    }
    return false;
}

bool TPeiHuoMusterFreight::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key. The search pickers can thus be emptied or confirmed but not
    // typed into, and the product entry takes no key until both parties are set.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The search panel's pickers: only Backspace and Enter.
        if ((watched == cxButtonEdit5 || watched == cxButtonEdit6 || watched == cxButtonEdit7)
            && key != Qt::Key_Backspace && key != Qt::Key_Return && key != Qt::Key_Enter)
            return true;
        if (watched == cxButtonEdit1 && main->isActive()) {
            bool missing = false;
            // kv::guard is used because Qt does not support exceptions thrown out of an event
            // handler. If the check itself fails, missing stays false and the key goes on to the
            // base.
            kv::guard([&] { missing = partiesMissing(); });
            if (missing)
                return true;
        }
    }
    return TTerminalBase::eventFilter(watched, event);
}

void TPeiHuoMusterFreight::cxButtonEdit1KeyDown()
{
    // The empty entry is tested first, so that pressing a key in it does not bring up the message
    // about missing parties.
    if (cxButtonEdit1->text().trimmed().isEmpty() || partiesMissing())
        return;
    TTerminalBase::cxButtonEdit1KeyDown();
}

void TPeiHuoMusterFreight::cxTextEdit3KeyDown()
{
    if (!cxButtonEdit1->text().trimmed().isEmpty())
        TTerminalBase::cxTextEdit3KeyDown();
}

// The price column is the sender's in both cases. Pasted lines also take the sender's discount,
// zk1, while other lines take the receiver's, zk2. If the sender has no price column, OutPrice1
// stands in: a blank Price1 with a zk2 of 0.8 gives OutPrice1 at 0.8.
TLinePricing TPeiHuoMusterFreight::linePricing(bool paste)
{
    const QString column = text(paste ? "Price" : "Price1").trimmed();
    const kv::Field rate = main->fieldByName(paste ? u"zk1" : u"zk2");
    return {column.isEmpty() ? QStringLiteral("OutPrice1") : column, rate.asFloat(), rate.asString()};
}

// Imported lines are not treated as pasted ones: they get the sender's price column with the
// receiver's discount.
TLinePricing TPeiHuoMusterFreight::importPricing() { return linePricing(false); }

KV_REGISTER_CLASS(TPeiHuoMusterFreight)
