// TAllocate: the document list and lines, a new document with its shops and number, save, cancel,
// edit, delete and refresh; the prices of its new lines, the search panel's fields and query.
#include "AllocateUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/framework/ChoiseTypeUnit.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/StateSteps.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "AllocateSearchUnit.h"
#include "AllocateToolbar.h"
#include "AllocationMessages_p.h"

namespace {

const QString kConnectionFailure = QStringLiteral("远程数据连接错误！");

// The settings that make the shared base window the shop allocation. The prefix joined with the
// sending party's code is the key under which numbers are drawn and given back: "TH" and "S01"
// make "THS01". Changing the prefix therefore affects new documents, cancel and delete alike.
TAllocateValues allocateValues()
{
    TAllocateValues v;
    v.formName = QStringLiteral("Allocate");
    v.caption = QStringLiteral("商店调拨单");
    v.headerTable = QStringLiteral("TransferManagement");
    v.linesTable = QStringLiteral("TransferManagementMX");
    v.numberPrefix = QStringLiteral("TH");
    v.numberField = QStringLiteral("DM1");
    v.menuItem = QStringLiteral("00701");
    v.toolbar = AllocateToolbar();
    v.selectsMenuItem = true;
    v.sizeGridTitle = QStringLiteral("调拨单");
    v.copyFile = QStringLiteral("CacheData/Allocate.dat");
    return v;
}

} // namespace

// Extends the window the base has built: adds read-only fields, columns and search inputs, then
// wires the buttons. The search fields are built before the wiring because cxButtonEdit7, one of
// the pickers connected at the end, is created there.
TAllocate::TAllocate() : TAllocateBase(allocateValues())
{
    MailStorage = new kv::DataSet(QStringLiteral("MailStorage"), this);

    ToolButton1->setText(QStringLiteral("审核"));
    ToolButton4->setText(QStringLiteral("验收"));
    ToolButton4->setVisible(true);
    ToolButton1->setToolTip(QStringLiteral("审核"));

    // The header's added read-only edits and the delivery text.
    auto* info = qobject_cast<QFormLayout*>(RZ1->parentWidget()->layout());
    // RZ21 is found by name and used without a test, so the base has to have built it on a form
    // layout before this runs; the same holds for CX4 below.
    auto* extra = qobject_cast<QFormLayout*>(findChild<kv::DBEdit*>(QStringLiteral("RZ21"))->parentWidget()->layout());
    // Adds one bound edit that shows a header field and is never typed into. The property marks it
    // as read-only for good, beside the ordinary read-only switch that can be turned back.
    const auto fixed = [this](QFormLayout* form, const char* name, const char* label, const char* field) {
        auto* e = new kv::DBEdit(QString::fromLatin1(name), this);
        e->bind(CDS_main, QString::fromLatin1(field));
        e->setProperty("kvAlwaysReadOnly", true);
        e->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), e);
    };
    fixed(info, "RZ4", "快递单号", "Spare4");
    fixed(info, "RZ5", "发货类型", "DeliveryType");
    fixed(info, "RZ6", "调货类型", "LXMC");
    fixed(info, "RZ7", "手工单号", "SGDH");
    fixed(extra, "RZ24", "执行人", "Executer");
    fixed(extra, "RZ25", "执行日期", "ExecuteTime");
    fixed(extra, "RZ34", "验收人", "Accepter");
    fixed(extra, "RZ35", "验收日期", "AccTime");
    // Looked up by name and hidden only where present, so a base without one of these boxes does
    // no harm.
    for (const char* hidden : {"cbRKEnd", "cbNoticeEnd", "cbNotice", "cbSend"})
        if (auto* box = findChild<QWidget*>(QString::fromLatin1(hidden)))
            box->setVisible(false);
    // The state fields sit in the second item of the layout around CX4. If that item is no form
    // layout, the delivery edit is still created and bound but gets no row.
    auto* state = qobject_cast<QFormLayout*>(
        findChild<kv::DBEdit*>(QStringLiteral("CX4"))->parentWidget()->layout()->itemAt(1)->layout());
    auto* delivery = new kv::DBEdit(QStringLiteral("CxFHXX"), TBSStatusInfo);
    delivery->bind(CDS_main, QStringLiteral("FHXX"));
    delivery->setProperty("kvAlwaysReadOnly", true);
    delivery->setReadOnly(true);
    CxFHXX = delivery;
    if (state)
        state->addRow(QStringLiteral("发货信息"), delivery);

    N4->setVisible(false);

    buildColumns();
    buildSearchFields();

    // Runs each click through kv::guard instead of connecting the handler directly, because Qt
    // does not support exceptions leaving a slot. New buttons should be wired the same way.
    const auto on = [this](QToolButton* button, void (TAllocate::*handler)()) {
        kv::connect(button, &QToolButton::clicked, this, [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    on(btnNew, &TAllocate::btnNewClick);
    on(btnSave, &TAllocate::btnSaveClick);
    on(btnEdit, &TAllocate::btnEditClick);
    on(BtnCancel, &TAllocate::BtnCancelClick);
    on(btnDelete, &TAllocate::btnDeleteClick);
    on(btnrefresh, &TAllocate::btnrefreshClick);
    on(ToolButton1, &TAllocate::ToolButton1Click);
    on(ToolButton3, &TAllocate::ToolButton3Click);
    on(ToolButton4, &TAllocate::ToolButton4Click);
    on(ToolButton2, &TAllocate::ToolButton2Click);
    on(ToolButton6, &TAllocate::ToolButton6Click);
    const auto picker = [this](kv::ButtonEdit* edit, void (TAllocate::*handler)()) {
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this,
                    [this, handler] { kv::guard([&] { (this->*handler)(); }); });
    };
    picker(RZ12, &TAllocate::RZ12ButtonClick);
    picker(RZ13, &TAllocate::RZ13ButtonClick);
    picker(beShop, &TAllocate::beShopPropertiesButtonClick);
    picker(bePHF, &TAllocate::bePHFPropertiesButtonClick);
    picker(cxButtonEdit7, &TAllocate::cxButtonEdit7PropertiesButtonClick);
}

// Adds this window's own filters to the base's search panel. The inputs made here are read back in
// btnFindDJClick, so a new filter needs a line in both places.
void TAllocate::buildSearchFields()
{
    auto* panel = qobject_cast<QFormLayout*>(beShop->parentWidget()->layout());
    // labelForField returns a plain widget, so the caption is set through the property and needs
    // no cast to QLabel.
    panel->labelForField(beShop)->setProperty("text", QStringLiteral("调  入  方"));
    panel->labelForField(bePHF)->setProperty("text", QStringLiteral("调  出  方"));
    QWidget* content = beShop->parentWidget();
    // The index of the last row, which holds the buttons; inserting there pushes them down. With 8
    // rows it is 7: the new inputs take rows 7, 8, 9 and 10, and the buttons end at 11.
    int row = panel->rowCount() - 1; // before the buttons
    cxComboBox1 = new QComboBox(content);
    cxComboBox1->setObjectName(QStringLiteral("cxComboBox1"));
    cxComboBox1->addItems({QStringLiteral("验收"), QStringLiteral("未验收"), QStringLiteral("全部")});
    // The neutral choice to start with: btnFindDJClick gives panelCombo a condition for each of
    // the first two entries and none for this one.
    cxComboBox1->setCurrentText(QStringLiteral("全部"));
    panel->insertRow(row++, QStringLiteral("验收"), cxComboBox1);
    // The tuples hold the addresses of the members, so the loop creates each edit and stores it in
    // its member in one step.
    for (const auto& [edit, name, label] :
         {std::tuple{&cxTextEdit8, "cxTextEdit8", "关联单号"}, std::tuple{&cxTextEdit9, "cxTextEdit9", "手工单号"}}) {
        *edit = new QLineEdit(content);
        (*edit)->setObjectName(QString::fromLatin1(name));
        panel->insertRow(row++, QString::fromUtf8(label), *edit);
    }
    cxButtonEdit7 = new kv::ButtonEdit(content);
    cxButtonEdit7->setObjectName(QStringLiteral("cxButtonEdit7"));
    // Sends the edit's key presses through eventFilter below, which keeps typed text out of it.
    cxButtonEdit7->installEventFilter(this);
    panel->insertRow(row, QStringLiteral("商品代码"), cxButtonEdit7);
}

TAllocate::~TAllocate() = default;

// Each tuple is field, caption and width, followed in the list by a mark for the flag columns and
// in the lines by a number format, empty for none. The field names have to match the data sets'
// columns exactly.
void TAllocate::buildColumns()
{
    setListColumns({std::tuple{"Checked", "审核", 40, true}, std::tuple{"Spare1", "复审", 40, true},
                    std::tuple{"Executed", "执行", 40, true}, std::tuple{"Acception", "验收", 40, true},
                    std::tuple{"DJBH", "单据编号", 110, false}, std::tuple{"SGDH", " 手工单号", 90, false},
                    std::tuple{"DJRQ", "单据日期", 90, false}});
    setLineColumns({std::tuple{"SPXH", "商品序号", 60, ""}, std::tuple{"ProductID", "商品代码", 80, ""},
                    std::tuple{"ProductName", "商品名称", 100, ""}, std::tuple{"SpProperty1", "颜色代码", 60, ""},
                    std::tuple{"GG1MC", "颜色名称", 60, ""}, std::tuple{"SpProperty2", "尺码代码", 60, ""},
                    std::tuple{"GG2MC", "尺码名称", 60, ""}, std::tuple{"SL", "调货量", 60, "0"},
                    std::tuple{"DJ", "单价", 60, ""}, std::tuple{"ZK", "折扣", 50, ""},
                    std::tuple{"JE", "金额", 70, "0.00"}, std::tuple{"BZJE", "标准金额", 70, "0.00"},
                    std::tuple{"BZJ", "标准价格", 60, ""}, std::tuple{"Remark", "备注", 100, ""}});
}

// The common way for button handlers to run work that talks to the server. The button may be null,
// as the edit step passes it.
void TAllocate::serverStep(QToolButton* button, const std::function<void()>& step) { kv::RunServerStep(button, step); }

// Overwrites the current header row with what the server holds, field by field. Used after a
// failed save, when the server is already ahead of the row.
void TAllocate::reloadHeaderRow()
{
    kv::DataSet row;
    OpenServerQuery(QStringLiteral("select * from TransferManagement where djbh=") + quotedSql(number()), QString(),
                    row);
    // No such document on the server: the local row is left as it is.
    if (row.isEmpty())
        return;
    CDS_main->edit();
    for (int i = 0; i < row.fieldCount(); ++i) {
        kv::Field source = row.field(i);
        kv::Field target = CDS_main->findField(source.name());
        // Fields missing from the list are passed over, and so are those that are not plain data
        // fields, whose values do not come from the table's own columns.
        if (target.isValid() && target.kind() == kv::FieldKind::Data)
            target.setValue(source.value());
    }
    CDS_main->post();
    // The copied values came from the server, so they must not remain as changes waiting to be
    // saved.
    markSaved();
}

void TAllocate::doShow()
{
    TAllocateBase::doShow();
    loadList(QDate::currentDate());
}

// Opens a new header row with its defaults. No number is drawn here: that needs the sending party
// and happens in RZ12ButtonClick, so a document given up before then has no number to return.
void TAllocate::btnNewClick()
{
    QString type;
    // Asked before the row is appended, so backing out leaves the list untouched.
    if (!chooseTransferType(type))
        return;
    serverStep(btnNew, [this, type] {
        btnNew->setEnabled(false);
        // The server's day, so that a wrong clock on the workstation does not date the document.
        const QDateTime today(GetServerDate(), QTime(0, 0));
        CDS_main->append();
        CDS_main->fieldByName(u"DJRQ").setDateTime(today);
        CDS_main->fieldByName(u"QDDM").setString(kv::mainWindow()->ChannelCode);
        CDS_main->fieldByName(u"ZDR").setString(kv::mainWindow()->UserName.trimmed());
        CDS_main->fieldByName(u"ZDRQ").setDateTime(today);
        // Written as "0" and not left null, because an SQL test such as Checked ='0' in the search
        // panel does not match null.
        for (const char16_t* flag : {u"Checked", u"Spare1", u"Executed", u"Acception", u"Stop"})
            CDS_main->fieldByName(flag).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"TransferType").setString(type);
        CDS_main->fieldByName(u"DM1").setString(QString());
        CDS_main->fieldByName(u"DM2").setString(QString());
        // Lets waiting events of the new row run before the toolbar is worked out from it.
        QApplication::processEvents();
        toolbarRefresh();
    });
}

// Picks the receiving party. It works only while the header is being edited and is refused once
// lines exist; the sending party can still be changed then, as RZ12ButtonClick renumbers the
// lines.
void TAllocate::RZ13ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    if (CDS_Delta->isActive() && !CDS_Delta->isEmpty()) {
        error(QStringLiteral("该单据明细已经存在，不可修改申请方！！！"));
        return;
    }
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND  SXDM IN ('3','4','7','8')");
    picker.PriceCheck = QStringLiteral("3");
    picker.SelectMode = QStringLiteral("业务选择");
    if (picker.showModal() != kv::mrOk)
        return;
    CDS_main->fieldByName(u"DM2").setString(picker.Temp->fieldByName(u"CustomerID").asString().trimmed());
    // The party's PREZK is stored in the header as DRZK, as the sending party's is stored as DCZK.
    CDS_main->fieldByName(u"DRZK").setFloat(picker.Temp->fieldByName(u"PREZK").asFloat());
}

// Picks the sending party and draws the document number, which depends on it. The receiving party
// has to be chosen first, because it is left out of the offered list so that a shop cannot send to
// itself.
void TAllocate::RZ12ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    const QString receiving = text("DM2");
    if (receiving.isEmpty()) {
        error(QStringLiteral("请输入调入方！！！"));
        return;
    }
    TCustomerSel picker;
    picker.ExtraCondition = QStringLiteral(" AND CustomerID <> '") + doubledQuotes(receiving)
                            + QStringLiteral("' AND SXDM IN ('3','4','7','8')");
    picker.PriceCheck = QStringLiteral("3");
    if (picker.showModal() != kv::mrOk)
        return;
    const QString sending = picker.Temp->fieldByName(u"CustomerID").asString().trimmed();
    const QString old = text("DJBH");
    // Gives the old number back under the old sending party, so it must run before DM1 is
    // overwritten below. Changing from "A01" to "B02" returns the number to "THA01" and draws the
    // new one from "THB02". The first choice has no old number and skips this.
    if (!old.isEmpty())
        CallGetInNumber(values().numberPrefix + text("DM1"), old);
    const QString drawn = CallGetOutNumber(values().numberPrefix + sending);
    CDS_main->fieldByName(u"DJBH").setString(drawn);
    CDS_main->fieldByName(u"DM1").setString(sending);
    CDS_main->fieldByName(u"DCZK").setFloat(picker.Temp->fieldByName(u"PREZK").asFloat());
    // Lines entered under the old number follow the new one.
    if (CDS_Delta->isActive() && !CDS_Delta->isEmpty()) {
        // Stops the grid from following the loop through the lines; the guard switches it on again
        // even if a post throws.
        CDS_Delta->disableControls();
        const auto resume = qScopeGuard([this] { CDS_Delta->enableControls(); });
        for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next()) {
            CDS_Delta->edit();
            CDS_Delta->fieldByName(u"DJBH").setString(drawn);
            CDS_Delta->post();
        }
    }
}

// Tests the parties and dates, completes the header, then saves header and lines together. Each
// refusal goes through one helper that shows the reason and enables the button again, so the user
// can correct the entry and save once more.
void TAllocate::btnSaveClick()
{
    btnSave->setEnabled(false);
    // Moves the focus off the edit being typed in, so that it can hand over its value before the
    // fields are read.
    ToolBar1->setFocus();
    const auto refuse = [this](const QString& text) {
        error(text);
        btnSave->setEnabled(true);
    };
    // Only the receiving party is required here; a document may be saved without a sending party.
    if (text("DM2").isEmpty())
        return refuse(QStringLiteral("请选择调入仓！"));
    const QDateTime day = CDS_main->fieldByName(u"DJRQ").asDateTime();
    // Captures locals by reference, among them the day and the refusal helper, so the step has to
    // finish before this method returns.
    serverStep(btnSave, [&] {
        if (!IsDateAfterMonthEnd(day))
            return refuse(QStringLiteral("单据日期不在当前会计月历之内,不能保存！！"));
        // The result tells the two closings apart: 1 for the month-end, 2 for the profit and loss
        // date. Another value lets the save go on.
        const int closed = CheckBillDateClosed(text("DM1"), day);
        if (closed == 1)
            return refuse(QStringLiteral("单据日期在月结日期之内,不能保存！！"));
        if (closed == 2)
            return refuse(QStringLiteral("单据日期在盈亏日期之内,不能保存！！"));
        // A line still being edited is not yet part of the rows to be saved, so it is posted
        // first.
        if (CDS_Delta->isEditing())
            CDS_Delta->post();
        // The header may already be posted while only lines changed; it is reopened because the
        // delivery text below is written into it.
        if (!CDS_main->isEditing())
            CDS_main->edit();
        // Builds the delivery text once both parties are known. From 甲店 to 乙店 with type 补货 and
        // delivery 快递 it reads ★由甲店调入乙店★调货类型：补货★发货类型：快递; without a delivery type the last part is
        // left out.
        if (!text("DM1").isEmpty()) {
            QString info = QStringLiteral("★由") + CDS_main->fieldByName(u"DM1MC").asString() + QStringLiteral("调入")
                           + CDS_main->fieldByName(u"DM2MC").asString() + QStringLiteral("★调货类型：")
                           + CDS_main->fieldByName(u"TransferType").asString();
            const QString delivery = text("DeliveryType");
            if (!delivery.isEmpty())
                info = info.trimmed() + QStringLiteral("★发货类型：") + delivery;
            CDS_main->fieldByName(u"FHXX").setString(info);
        }
        CDS_main->post();
        kv::SaveSteps steps;
        // A failure comes back as false from the call below and not as an exception.
        steps.raises = false;
        steps.reloadTable = values().linesTable;
        steps.number = number();
        if (kv::SaveHeaderThenLines(*CDS_main, *CDS_Delta, steps)) {
            // Records the lines now held as those of this number, and only after a successful
            // save.
            m_linesLoad.loaded(m_linesLoad.begin(), number());
            toolbarRefresh();
        }
    });
}

// Drops the unsaved changes of header and lines after a confirmation, then brings the lines back
// in step with the current row.
void TAllocate::BtnCancelClick()
{
    BtnCancel->setEnabled(false);
    serverStep(BtnCancel, [this] {
        if (confirmed(QStringLiteral("您将对此单据进行取消操作，如果确认取消请点'Yes',否则点'No'")
                      + QStringLiteral("\r") + QStringLiteral("( 注意：取消后，界面上未保存的数据信息都将取消)"))) {
            // Only a header never saved gives its number back; an existing document under edit
            // keeps using its own. This must run before cancelChanges, which removes the row that
            // text reads from.
            if (CDS_main->state() == kv::DataSetState::Insert && !text("DJBH").isEmpty())
                CallGetInNumber(values().numberPrefix + text("DM1"), text("DJBH"));
            if (CDS_Delta->isActive())
                CDS_Delta->cancelChanges();
            CDS_main->cancelChanges();
            // The changed lines are gone, so the record of the load is dropped before the scroll
            // handler runs, otherwise it could take them as already loaded.
            m_linesLoad.forget();
            CDS_mainAfterScroll();
        }
        toolbarRefresh();
        for (QLineEdit* e :
             {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2), cxTextEdit2,
              cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6})
            e->clear();
    });
}

// Opens the document for editing unless it was checked or stopped. Both states are asked from the
// server, since the local row may date from before another user's change.
void TAllocate::btnEditClick()
{
    serverStep(nullptr, [this] {
        if (number().isEmpty())
            return;
        if (CallCheckOperationState(number(), QStringLiteral("Checked"), values().headerTable)) {
            error(QStringLiteral("该单据已被审核，操作被取消，请刷新此单据！！！"));
            return;
        }
        if (CallCheckOperationState(number(), QStringLiteral("Stop"), values().headerTable)) {
            error(QStringLiteral("该单据已被终止，操作被取消，请刷新此单据！！！"));
            return;
        }
        CDS_main->edit();
        // Without lines there is nothing to edit, so the line set is left alone.
        if (CDS_Delta->isActive() && !CDS_Delta->isEmpty())
            CDS_Delta->edit();
        toolbarRefresh();
    });
}

// Deletes the document on the server first and removes it locally only when that worked. The local
// steps depend on their order: the number is returned while the header row can still be read.
void TAllocate::btnDeleteClick()
{
    btnDelete->setEnabled(false);
    serverStep(btnDelete, [this] {
        const auto refuse = [this](const QString& text) {
            error(text);
            btnDelete->setEnabled(true);
        };
        const QString current = number();
        if (CallCheckOperationState(current, QStringLiteral("Checked"), values().headerTable))
            return refuse(QStringLiteral("该单据已被审核，操作被取消，请刷新此单据！！！"));
        if (CallCheckOperationState(current, QStringLiteral("Stop"), values().headerTable))
            return refuse(QStringLiteral("该单据已被终止，操作被取消，请涮洗此单据！！！"));
        if (!confirmed(QStringLiteral("您将对此单据进行删除操作，如果确认需要删除请点'Yes',否则点'No'！！！"))) {
            btnDelete->setEnabled(true);
            return;
        }
        ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
        // Covers the failure returns and exceptions; the success path hides the message earlier,
        // before the next document's lines are loaded.
        const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
        // Lines and header in one text: the server deletes both or neither.
        if (!CallUpDateTableSTR(QStringLiteral("Delete TransferManagementMX Where DJBH='") + doubledQuotes(current)
                                    + QStringLiteral("' Delete TransferManagement Where DJBH='")
                                    + doubledQuotes(current) + QStringLiteral("'"),
                                QStringLiteral("0"))) {
            kv::messageBox(QStringLiteral("删除失败！操作终止！可能链接服务器失败！"), QString(),
                           kv::MessageButtons::Ok, kv::MessageKind::Information);
            btnDelete->setEnabled(true);
            return;
        }
        // Only after the server has deleted the document, otherwise its number could be drawn
        // again while it is still in use.
        CallGetInNumber(values().numberPrefix + text("DM1"), current);
        // The lines belong to the deleted document; they are closed and their load forgotten
        // before the header cursor moves to another row.
        CDS_Delta->close();
        m_linesLoad.forget();
        CDS_main->deleteRecord();
        // The server has already done the deletion, so it is settled locally and not left as a
        // change for a later save.
        CDS_main->acceptChanges();
        ShowWaitMessage(QString());
        // With the last document gone there is no header to load lines for.
        if (!CDS_main->isEmpty())
            CDS_mainAfterScroll();
        toolbarRefresh();
    });
}

// Loads the list again and returns to the document that was current. The number is read first,
// because the reload replaces the rows.
void TAllocate::btnrefreshClick()
{
    const QString kept = number();
    // The base's method and not this class's own, which would load the list itself and give no
    // result to test.
    TAllocateBase::doShow();
    if (loadList(QDate::currentDate()) && !kept.isEmpty())
        CDS_main->locate(QStringLiteral("DJBH"), kept);
    toolbarRefresh();
}

// The search window hands its result back to this list, so it has to go first. The key must be the
// one ToolButton6Click opens it with.
void TAllocate::doClose(kv::CloseAction& action)
{
    CloseAllocateSearchFor(QStringLiteral("allocate"));
    action = kv::CloseAction::Free;
}

// The alias A is the header table in btnFindDJClick's query; the condition built here is kept as
// text and added there.
void TAllocate::beShopPropertiesButtonClick() { pickPanelShops(beShop, "A.DM2", InShopCondition); }

void TAllocate::bePHFPropertiesButtonClick() { pickPanelShops(bePHF, "A.DM1", OutShopCondition); }

void TAllocate::cxButtonEdit7PropertiesButtonClick()
{
    // The condition is built on alias B, the lines, which is why the panel query joins them.
    TProductSel picker;
    PickMany(picker, QStringLiteral("商品多选"), cxButtonEdit7, QStringLiteral("B.ProductID"), ProductCondition);
}

// Builds one query from the filled inputs of the search panel and shows its result as the document
// list. Each condition begins with "and", so the fixed 1=1 lets them be added in any number.
void TAllocate::btnFindDJClick()
{
    TAllocateBase::btnFindDJClick();
    const auto filled = [](const QLineEdit* edit) { return !edit->text().trimmed().isEmpty(); };
    // The join to the lines gives a header once per line, so a document with five lines would
    // appear five times without distinct. Documents without lines are not found.
    QString sql = QStringLiteral("select distinct A.* from TransferManagement A INNER JOIN  TransferManagementMX B ON "
                                 "a.djbh=b.djbh  where 1=1 ")
                  + panelDates();
    // The edit's text decides whether the stored condition counts, so an emptied edit drops its
    // filter even if the condition text is still there.
    if (filled(beShop))
        sql += InShopCondition;
    if (filled(bePHF))
        sql += OutShopCondition;
    // IsNull makes a document whose Executed is null count as not executed; without it neither
    // test would match that document.
    sql += panelNumber(teDjbh, "A.djbh") + panelCombo(cbCheck, " and A.Checked ='1'", " and A.Checked ='0'")
           + panelCombo(cbExecute, " and IsNull(A.Executed,'0') ='1'", " and IsNull(A.Executed,'0')<>'1'")
           + panelCombo(cbPrint, " and A.spare8 >='1'", " and A.spare8 ='0'")
           + panelCombo(cbStop, " and A.Stop ='1'", " and A.Stop ='0'") + panelNumber(cxTextEdit8, "A.DJGL")
           + panelCombo(cxComboBox1, " and A.Acception ='1'", " and A.Acception <> '1'");
    if (filled(cxButtonEdit7))
        sql += ProductCondition;
    sql += panelNumber(cxTextEdit9, "A.SGDH");
    // When the query does not come through, menu item, toolbar and edits stay as they were.
    if (!runPanelQuery(sql))
        return;
    SetCurrentMenuItem(values().menuItem);
    SetToolBarByBillState(CDS_main, ToolBar1);
    SetEditControlsState();
}

bool TAllocate::eventFilter(QObject* watched, QEvent* event)
{
    // The product filter takes only Backspace and Enter; its picker fills it.
    if (watched == cxButtonEdit7 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // True swallows the key. Typed text would show a product for which ProductCondition holds
        // no matching condition.
        return key != Qt::Key_Backspace && key != Qt::Key_Return && key != Qt::Key_Enter;
    }
    return TAllocateBase::eventFilter(watched, event);
}

// True means a party is missing and the entry must not go on; the user has been told and the focus
// is on the edit to fill. The receiving party is asked for first, as RZ12 refuses to open without
// it.
bool TAllocate::entryPartiesMissing()
{
    const auto ask = [](const QString& text, QWidget* edit) {
        kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
        edit->setFocus();
        return true;
    };
    if (text("DM2").isEmpty())
        return ask(QStringLiteral("请先选择调入方！"), RZ13);
    if (text("DM1").isEmpty())
        return ask(QStringLiteral("请先选择调出方！"), RZ12);
    return false;
}

// Prices of a new line from the current row of SpList, which has to stand on the product.
// OutPrice1 is both price and standard price, with discount 1: 120 and a cost of 45.5 give 120,
// "1", 120 and "45.50".
TAllocateEntryPrices TAllocate::newProductPrices(bool)
{
    const double price = SpList->fieldByName(u"OutPrice1").asFloat();
    return {price, QStringLiteral("1"), price, QString::asprintf("%.2f", SpList->fieldByName(u"CostPrice").asFloat())};
}

// Prices the current line from the current row of SpList; the line must already be open for
// editing. With discount 1 both amounts are equal: price 120 and quantity 3 give 360 for JE and
// BZJE.
void TAllocate::priceScannedLine(double quantity)
{
    const double price = SpList->fieldByName(u"OutPrice1").asFloat();
    CDS_Delta->fieldByName(u"BZJ").setFloat(price);
    CDS_Delta->fieldByName(u"DJ").setFloat(price);
    CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(price * quantity));
    CDS_Delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(price * quantity));
    CDS_Delta->fieldByName(u"ZK").setFloat(1);
}

// Takes the standard price from the product list and the other prices from the copied line, so an
// agreed discount survives the paste. The line must be open for editing and DeltaCopy must stand
// on its source.
void TAllocate::pricePastedLine()
{
    // A product not in the list, or a list that is not open, leaves BZJ as it is.
    if (SpList->isActive()
        && SpList->locate(QStringLiteral("ProductID"), CDS_Delta->fieldByName(u"ProductID").asString()))
        CDS_Delta->fieldByName(u"BZJ").setFloat(SpList->fieldByName(u"OutPrice1").asFloat());
    for (const char16_t* field : {u"DJ", u"ZK", u"JE", u"BZJE"})
        CDS_Delta->fieldByName(field).setValue(DeltaCopy->fieldByName(field).value());
}

KV_REGISTER_CLASS(TAllocate)

void TAllocate::ToolButton6Click()
{
    // The key "allocate" names this window as the one served; doClose closes the search by the
    // same key. The columns are set before the window is shown, so it does not appear with another
    // layout first.
    TAllocateSearch& window = openSearch(QStringLiteral("allocate"));
    window.showForAllocate();
    window.show();
    window.showMaximized();
}
