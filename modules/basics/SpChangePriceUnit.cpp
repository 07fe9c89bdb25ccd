/*
 * Takes a customer's price change document through entry, check, recheck and execution, or to a
 * stop. The header flags Checked, ReChecked, Executed and Stop hold its state;
 * enableDocumentButtons turns them into enabled buttons, and the recheck, execute and stop
 * handlers test the state again before they write. For a line, bePIDKeyDown loads the boxes and
 * btnAddClick posts them to cds_delta. A new document needs its customer first, since both the
 * number and the product lookup depend on it.
 */
#include "SpChangePriceUnit.h"

#include <memory>

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

#include "ExecuteSPAdj.h"

namespace {

// Index i here belongs to ceOutPrice[i]; the loops that load and store the prices rely on it.
const char16_t* const OutPriceFields[4] = {u"OutPrice1", u"OutPrice2", u"OutPrice3", u"OutPrice4"};

// A price field greater than 0 replaces the line's price.
void setPositivePrice(kv::Field field, const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (number && value > 0)
        field.setString(QString::asprintf("%.2f", value));
}

} // namespace

TspChangePriceFrm::TspChangePriceFrm()
{
    setObjectName(QStringLiteral("spChangePriceFrm"));
    setCaption(QStringLiteral("经销商商品调价单"));
    setWindowState(windowState() | Qt::WindowMaximized);
    btnCheck = addToolButton(QStringLiteral("btnCheck"), QStringLiteral("审核"));
    btnReCheck = addToolButton(QStringLiteral("btnReCheck"), QStringLiteral("复审"));
    btnExecute = addToolButton(QStringLiteral("btnExecute"), QStringLiteral("执行"));
    btnStop = addToolButton(QStringLiteral("btnStop"), QStringLiteral("终止"));
    kv::connect(btnStop, &QToolButton::clicked, this, [this] { btnStopClick(); });
    kv::connect(btnCheck, &QToolButton::clicked, this, [this] { btnCheckClick(); });
    kv::connect(btnReCheck, &QToolButton::clicked, this, [this] { btnReCheckClick(); });
    kv::connect(btnExecute, &QToolButton::clicked, this, [this] { btnExecuteClick(); });
    btnJianSuo = addToolButton(QStringLiteral("btnJianSuo"), QStringLiteral("检索"));
    kv::connect(btnJianSuo, &QToolButton::clicked, this, [this] { showSearchPanel(); });
    addClosingButtons();
    // Each entry gives a caption, the flag's field, and the words for the flag being off and on,
    // in that order.
    addSearchPanel(
        {{QStringLiteral("是否审核"), QStringLiteral("Checked"), QStringLiteral("未审核"), QStringLiteral("已审核")},
         {QStringLiteral("是否执行"), QStringLiteral("Executed"), QStringLiteral("未执行"), QStringLiteral("已执行")},
         {QStringLiteral("是否复审"), QStringLiteral("ReChecked"), QStringLiteral("未复审"), QStringLiteral("已复审")}},
        false);

    SpList = new kv::DataSet(QStringLiteral("SpList"), this);
    Information = new kv::DataSet(QStringLiteral("Information"), this);
    try {
        // On failure the form opens all the same with SpList closed. The lookups test isActive
        // first, so a code that is not yet in the document is then answered as unknown.
        OpenServerQuery(QStringLiteral("select * from cutmerSpList"), QString(), *SpList);
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("SpList获取失败!"));
    }
    try {
        // Needed for the column titles alone; without this file the price columns are headed by
        // their field names.
        Information->open(kv::loadRecordSet(kv::programFile(u"CacheData\\Information.dat")));
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("Information内存表加载"));
    }

    const std::pair<const char16_t*, const char16_t*> flags[] = {{u"Checked", u"审核"},
                                                                 {u"ReChecked", u"复审"},
                                                                 {u"Executed", u"执行"},
                                                                 {u"Stop", u"终止"}};
    for (const auto& [field, title] : flags)
        DBGridEh1->setColumnCheckBox(DBGridEh1->addColumn(QString::fromUtf16(field), QString::fromUtf16(title), 40));
    DBGridEh1->addColumn(QStringLiteral("DJBH"), QStringLiteral("单据编号"), 110);
    DBGridEh1->addColumn(QStringLiteral("DJRQ"), QStringLiteral("单据日期"), 90);

    auto* header = new QFormLayout;
    headerLayout()->addLayout(header);
    const std::pair<const char16_t*, const char16_t*> fields[] = {{u"DJBH", u"单据编号"},
                                                                  {u"ZDR", u"制单人"},
                                                                  {u"Checker", u"审核人"},
                                                                  {u"executer", u"执行人"}};
    for (const auto& [field, label] : fields) {
        auto* edit = new kv::DBEdit(QString::fromUtf16(field), this);
        edit->bind(CDS_Main, QString::fromUtf16(field));
        edit->setProperty("alwaysReadOnly", true);
        header->addRow(QString::fromUtf16(label), edit);
    }
    RZB2 = new kv::ButtonEdit(this);
    RZB2->setObjectName(QStringLiteral("RZB2"));
    // Typing is blocked, so a customer comes from the picker only. The box is not bound to
    // CDS_Main, which is why newHeader, CDS_MainAfterScroll and the picker handler each have to
    // set its text.
    RZB2->setReadOnly(true);
    RZB2->setProperty("alwaysReadOnly", true);
    header->addRow(QStringLiteral("经销商"), RZB2);
    kv::connect(RZB2, &kv::ButtonEdit::buttonClicked, this, [this] { RZB2PropertiesButtonClick(); });

    DBGridEh2->addColumn(QStringLiteral("ProductID"), QStringLiteral("商品代码"), 90);
    DBGridEh2->addColumn(QStringLiteral("ProductName"), QStringLiteral("商品名称"), 120);
    for (const char16_t* f : OutPriceFields) {
        QString title = QString::fromUtf16(f);
        // The caption is looked up under the price field's own name, and title keeps that name
        // when there is none.
        if (Information->isActive() && Information->findField(title).isValid())
            title = Information->fieldByName(title).asString();
        addPriceColumn(*DBGridEh2, QString::fromUtf16(f), title);
    }
    DBGridEh2->setColumnCheckBox(DBGridEh2->addColumn(QStringLiteral("isPass"), QStringLiteral("执行状态"), 60));
    DBGridEh2->addColumn(QStringLiteral("remark"), QStringLiteral("执行备注"), 160);

    auto* entry = entryLayout();
    bePID = new kv::ButtonEdit(this);
    bePID->setObjectName(QStringLiteral("bePID"));
    tePName = new QLineEdit(this);
    tePName->setObjectName(QStringLiteral("tePName"));
    tePName->setReadOnly(true);
    tePName->setProperty("alwaysReadOnly", true);
    entry->addWidget(new QLabel(QStringLiteral("商品选择"), this));
    entry->addWidget(bePID);
    entry->addWidget(tePName);
    for (int i = 0; i < 4; ++i) {
        ceOutPrice[i] = new QLineEdit(this);
        ceOutPrice[i]->setObjectName(QStringLiteral("ceOutPrice%1").arg(i + 1));
        entry->addWidget(new QLabel(QStringLiteral("售价%1").arg(i + 1), this));
        entry->addWidget(ceOutPrice[i]);
        // Enter follows the tab order, which Qt takes from the order of creation. Creating these
        // boxes in another place would change the way the cursor takes through the entry row.
        kv::connect(ceOutPrice[i], &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    btnAdd = kv::createButton(this, "btnAdd", QStringLiteral("新增  (&I)"));
    btnDeldelta = kv::createButton(this, "btnDeldelta", QStringLiteral("删明细"));
    entry->addWidget(btnAdd);
    entry->addWidget(btnDeldelta);
    kv::connect(bePID, &QLineEdit::returnPressed, this, [this] { bePIDKeyDown(); });
    kv::connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    kv::connect(btnDeldelta, &QPushButton::clicked, this, [this] { btnDeldeltaClick(); });
    addLinesMenu({QStringLiteral("ProductID"), QStringLiteral("ProductName"), QStringLiteral("OutPrice1"),
                  QStringLiteral("OutPrice2"), QStringLiteral("OutPrice3"), QStringLiteral("OutPrice4")});

    // Comes last, when the buttons created above exist and can be given their rights.
    ApplyButtonRights();
}

TspChangePriceFrm::~TspChangePriceFrm() = default;

QString TspChangePriceFrm::lineColumns() const
{
    // Unlike the code and prices alone, the name is stored with the line too, so bePIDKeyDown can
    // fill its boxes from an existing line without SpList.
    return QStringLiteral("DJBH,ProductID,ProductName,OutPrice1,OutPrice2,OutPrice3,OutPrice4,isPass,remark");
}

// Read from the current header row on each call, so the result follows the cursor and is empty in
// a new document until a customer is picked.
QString TspChangePriceFrm::customer() const { return CDS_Main->fieldByName(u"CustomerID").asString().trimmed(); }

// The customer is part of the key: customer C01 gives "CUAC01". Asked for before a customer is
// set, it would be just "CUA".
QString TspChangePriceFrm::numberKey() const { return QStringLiteral("CUA") + customer(); }

QList<ButtonRight> TspChangePriceFrm::buttonRights() const
{
    return {{u"btnSave", u"012-013-001"},       {u"btnNew", u"012-013-002"},     {u"btnEdit", u"012-013-003"},
            {u"BtnCancel", u"012-013-004"},     {u"btnDelete", u"012-013-005"},  {u"btnCheck", u"012-013-006"},
            {u"btnExecute", u"012-013-007"},    {u"btnStop", u"012-013-008"},    {u"btnJianSuo", u"012-013-009"},
            {u"RzMenuButton2", u"012-013-014"}, {u"btnrefresh", u"012-013-013"}, {u"btnReCheck", u"012-013-015"}};
}

QList<TBillForm::StateRefusal> TspChangePriceFrm::editRefusals() const
{
    // A rechecked document has Checked set as well, so the further state, with the more exact
    // message, is listed first.
    return {{QStringLiteral("ReChecked"), QStringLiteral("该单据已复审，操作取消！")},
            {QStringLiteral("Checked"), QStringLiteral("该单据已审核，操作取消！")}};
}

QList<TBillForm::StateRefusal> TspChangePriceFrm::deleteRefusals() const
{
    // Deletion is refused for the same states as editing and, in addition, once the document has
    // been executed.
    return editRefusals() << StateRefusal{QStringLiteral("executed"), QStringLiteral("该单据已执行，操作取消！")};
}

void TspChangePriceFrm::enableDocumentButtons(bool browse, bool rows)
{
    // Flags are read only when a document is being browsed and a row exists; otherwise all four
    // count as unset and the buttons that depend on them go off.
    const bool on = browse && rows;
    const bool checked = on && currentFlag(QStringLiteral("Checked"));
    const bool rechecked = on && currentFlag(QStringLiteral("ReChecked"));
    const bool executed = on && currentFlag(QStringLiteral("Executed"));
    const bool stopped = on && currentFlag(QStringLiteral("Stop"));
    // While browsing, a document with just Checked set leaves btnReCheck and btnJianSuo on out of
    // the buttons handled here; with ReChecked set too, btnExecute takes the place of btnReCheck.
    btnEdit->setEnabled(on && !checked && !executed && !stopped);
    btnDelete->setEnabled(on && !checked && !executed && !stopped);
    btnCheck->setEnabled(on && !checked && !stopped);
    // checked already includes the browse and row test, as does rechecked for the next button, so
    // neither line repeats it.
    btnReCheck->setEnabled(checked && !stopped && !executed && !rechecked);
    btnExecute->setEnabled(rechecked && !executed && !stopped);
    btnStop->setEnabled(on && !checked && !executed && !stopped);
    btnJianSuo->setEnabled(browse);
}

void TspChangePriceFrm::newHeader()
{
    // The flags start as "0" rather than empty, so a new document has a definite state from the
    // beginning.
    for (const char16_t* flag : {u"Stop", u"Checked", u"ReChecked", u"Executed"})
        CDS_Main->fieldByName(flag).setString(QStringLiteral("0"));
    // The box would otherwise go on showing the customer of the document viewed before.
    RZB2->clear();
}

void TspChangePriceFrm::ClearLineEntry()
{
    bePID->clear();
    tePName->clear();
    for (QLineEdit* e : ceOutPrice)
        e->clear();
}

QWidget* TspChangePriceFrm::lineEntryFocus() const { return bePID; }

void TspChangePriceFrm::CDS_MainAfterScroll()
{
    TBillForm::CDS_MainAfterScroll();
    // During an insert the text belongs to newHeader and the picker handler, so scrolling leaves
    // it alone.
    if (CDS_Main->state() != kv::DataSetState::Insert) {
        RZB2->setText(customer());
    }
}

void TspChangePriceFrm::RZB2PropertiesButtonClick()
{
    // The customer can be chosen in a new document only, because the document number is drawn from
    // a key that contains it.
    if (CDS_Main->state() != kv::DataSetState::Insert)
        return;
    auto picker = std::make_unique<TCustomerSel>();
    if (picker->showModal() != kv::mrOk)
        return;
    // Must be set before the number is requested: numberKey reads the customer back from this
    // field. Picking again draws a number for the newly chosen customer.
    CDS_Main->fieldByName(u"CustomerID").setString(picker->Temp->fieldByName(u"CustomerID").asString().trimmed());
    CDS_Main->fieldByName(u"DJBH").setString(CallGetOutNumber(numberKey()));
    RZB2->setText(customer());
}

bool TspChangePriceFrm::needsCustomer()
{
    // True means that the caller has to stop; the message and the focus are dealt with here.
    // Outside an insert the answer is false even if the customer is empty.
    if (CDS_Main->state() == kv::DataSetState::Insert && customer().isEmpty()) {
        kv::showMessage(QStringLiteral("请先选择经销商"));
        RZB2->setFocus();
        return true;
    }
    return false;
}

bool TspChangePriceFrm::entryCode(QString& code)
{
    // editing() is tested first, so that no message about a customer appears while the document is
    // merely viewed.
    if (!editing() || needsCustomer())
        return false;
    // Trimmed and in capitals, so " ab1 " becomes "AB1". The callers use the code only after a
    // true result.
    code = bePID->text().trimmed().toUpper();
    if (code.isEmpty()) {
        kv::messageDlg(QStringLiteral("请输入商品代码！"), kv::MessageKind::Warning);
        return false;
    }
    return true;
}

void TspChangePriceFrm::bePIDKeyDown()
{
    QString code;
    if (!entryCode(code))
        return;
    kv::DataSet* from = nullptr;
    // The document's own line comes before the product list, so a product entered earlier shows
    // its changed prices, and its line is opened for editing.
    if (cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cds_delta->edit();
        from = cds_delta;
    } else if (SpList->isActive()
               && SpList->locate(QStringLiteral("ProductID;customerID"), {code, customer()},
                                 kv::LocateOption::CaseInsensitive)) {
        // Both fields were needed for this match: the list is kept per customer, and the product
        // code alone could hit another customer's row.
        from = SpList;
    } else {
        kv::showMessage(QStringLiteral("该经销商不存在【商品代码】 = 【") + bePID->text()
                        + QStringLiteral("】的商品!"));
        return;
    }
    // Whichever set was found, both have the same field names, so one piece of code fills the
    // boxes from either.
    bePID->setText(from->fieldByName(u"ProductID").asString().trimmed().toUpper());
    tePName->setText(from->fieldByName(u"ProductName").asString().trimmed().toUpper());
    for (int i = 0; i < 4; ++i) {
        ceOutPrice[i]->setText(valueText(from->fieldByName(OutPriceFields[i])));
    }
    ceOutPrice[0]->setFocus();
    EnableButtonsByState();
}

void TspChangePriceFrm::btnAddClick()
{
    QString code;
    if (!entryCode(code))
        return;
    // Searched anew rather than relying on bePIDKeyDown, since the button can be pressed without
    // Enter or after the code was changed. A hit changes the existing line, which keeps one line
    // per product.
    if (cds_delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cds_delta->edit();
        cds_delta->fieldByName(u"ProductID").setString(code);
        cds_delta->fieldByName(u"ProductName").setString(tePName->text().toUpper());
    } else {
        // A code the customer's list does not hold would make a line of nothing.
        if (!SpList->isActive()
            || !SpList->locate(QStringLiteral("ProductID;customerID"), {code, customer()},
                               kv::LocateOption::CaseInsensitive)) {
            // Nothing has been appended at this point, so the lines are unchanged and the typed
            // values stay for correction.
            kv::messageDlg(QStringLiteral("您输入的商品代码不存在，请核对！"), kv::MessageKind::Information);
            bePID->setFocus();
            return;
        }
        cds_delta->append();
        cds_delta->fieldByName(u"DJBH").setString(currentNumber());
        // Code and name of a new line come from the list row just located, not from the boxes, so
        // they follow the list whatever was typed.
        cds_delta->fieldByName(u"ProductID")
            .setString(SpList->fieldByName(u"ProductID").asString().trimmed().toUpper());
        cds_delta->fieldByName(u"ProductName")
            .setString(SpList->fieldByName(u"ProductName").asString().trimmed().toUpper());
        // A new line starts as not executed; an existing line keeps its value when its prices are
        // changed.
        cds_delta->fieldByName(u"isPass").setString(QStringLiteral("0"));
    }
    // A box that is blank or 0 does not erase anything: an existing line keeps its old price, and
    // in a new line that price is simply not written.
    for (int i = 0; i < 4; ++i)
        setPositivePrice(cds_delta->fieldByName(OutPriceFields[i]), ceOutPrice[i]->text());
    cds_delta->post();
    ClearLineEntry();
    bePID->setFocus();
}

void TspChangePriceFrm::btnDeldeltaClick()
{
    // The test for an empty set matters because without lines there is no current row to delete.
    if (editing() && !cds_delta->isEmpty())
        cds_delta->deleteRecord();
}

void TspChangePriceFrm::btnCheckClick()
{
    checkDocument(QStringLiteral("checkTime"), nullptr);
    EnableButtonsByState();
}

void TspChangePriceFrm::btnReCheckClick()
{
    // Switched off at once so that a second click can't start the step again. Each return below
    // therefore calls EnableButtonsByState first, or the button would stay off.
    btnReCheck->setEnabled(false);
    if (!currentFlag(QStringLiteral("Checked"))) {
        kv::showMessage(QStringLiteral("此单据还未进行审核，不能复审，请先审核！！！"));
        EnableButtonsByState();
        return;
    }
    if (!kv::confirm(QStringLiteral("当前正在进行单据复审操作，请确认是否继续！"))) {
        EnableButtonsByState();
        return;
    }
    try {
        // Tested after the question has been answered, directly before writing, and not just when
        // the button was enabled.
        if (refusedByState({{QStringLiteral("ReChecked"), QStringLiteral("该单据已复审，操作取消！")}})) {
            EnableButtonsByState();
            return;
        }
        // Flag, user and date go in one call, so they are written as a unit from here. The date
        // comes from the server and doesn't depend on this computer's clock.
        if (!writeHeaderFields({{QStringLiteral("ReChecked"), QStringLiteral("1")},
                                {QStringLiteral("ReChecker"), kv::mainWindow()->UserName},
                                {QStringLiteral("ReCheckTime"), ShortDateText(GetServerDate())}}))
            kv::messageDlg(QStringLiteral("复审失败！"), kv::MessageKind::Error);
    } catch (const kv::ERemoteError&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
    EnableButtonsByState();
}

void TspChangePriceFrm::undoExecuted(const QString& number)
{
    // Reverses the header write of btnExecuteClick: the flag returns to "0", and the empty
    // QVariants clear the user and time. Only a successful write returns early; a false result and
    // a remote error both reach the log entry below.
    try {
        if (writeHeaderFields({{QStringLiteral("Executed"), QStringLiteral("0")},
                               {QStringLiteral("executer"), QVariant()},
                               {QStringLiteral("executTime"), QVariant()}}))
            return;
    } catch (const kv::ERemoteError&) {
    }
    // The document may still be marked as executed at this point, so its number is logged to let
    // it be found.
    WriteErrorLog(headerTable() + QStringLiteral("执行撤销失败：") + number);
    kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
}

void TspChangePriceFrm::btnExecuteClick()
{
    auto dialog = std::make_unique<TCustomerSPAdjExecute>();
    // The dialog receives the lines twice, loaded into its own dx_main and as a pointer to
    // cds_delta. Closing it with anything but mrOk ends here, before the header is touched.
    dialog->dx_main->loadFrom(*cds_delta);
    dialog->LinesDataSet = cds_delta;
    if (dialog->showModal() != kv::mrOk)
        return;
    // The recheck is required here too, independently of whether the button was enabled.
    if (!currentFlag(QStringLiteral("ReChecked"))) {
        kv::showMessage(QStringLiteral("此单据还未进行复审，不能执行，请先进行复审业务！！！"));
        return;
    }
    // Taken once before the first write, so the procedure call and a possible undo name the same
    // document.
    const QString number = currentNumber();
    const QString failed = QStringLiteral("可能由于系统繁忙，执行失败，请重新执行");
    try {
        if (refusedByState({{QStringLiteral("executed"), QStringLiteral("该单据已执行，操作取消！")}}))
            return;
        // Each step runs only after the one before went through; a later failure sets the flag back.
        if (!writeHeaderFields({{QStringLiteral("Executed"), QStringLiteral("1")},
                                {QStringLiteral("executer"), kv::mainWindow()->UserName},
                                {QStringLiteral("executTime"), ShortDateText(GetServerDate())}})) {
            // The flag was not written, so there is nothing to undo and the lines have not been
            // saved.
            kv::showMessage(failed);
            return;
        }
    } catch (const kv::ERemoteError&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        EnableButtonsByState();
        return;
    }
    bool done = false;
    try {
        // The procedure is given just the number and the customer, not the prices, so the lines
        // have to be on the server first; && skips the call if saving fails. Number N1 and
        // customer C01 give the arguments 'N1','C01','0'.
        done = SaveADODataSet(*cds_delta)
               && CallUpDateTableSTR(QStringLiteral("exec ST_CUSTOMER_SPLIST_PRICE_ADJUST ") + quotedSql(number)
                                         + QLatin1Char(',') + quotedSql(customer()) + QStringLiteral(",'0'"),
                                     QStringLiteral("0"));
    } catch (const kv::ERemoteError&) {
    }
    // Reached with false after a failed save, a failed procedure call or a remote error swallowed
    // above. In all three cases the header already says executed and has to be set back.
    if (!done) {
        undoExecuted(number);
        kv::showMessage(failed);
    }
    EnableButtonsByState();
}

void TspChangePriceFrm::btnStopClick()
{
    if (!kv::confirm(QStringLiteral("当前正在进行单据终止操作，请确认是否继续！")))
        return;
    try {
        // A document that is checked or executed can no longer be stopped, which matches the
        // condition for btnStop in enableDocumentButtons.
        if (refusedByState({{QStringLiteral("checked"), QStringLiteral("该单据已审核，操作取消！")},
                            {QStringLiteral("executed"), QStringLiteral("该单据已被执行，操作取消！")}}))
            return;
        // Stop is an end state: with it set, enableDocumentButtons turns off editing, deleting,
        // checking, rechecking, executing and stopping, and leaves the search button.
        if (!writeHeaderFields({{QStringLiteral("Stop"), QStringLiteral("1")},
                                {QStringLiteral("stoper"), kv::mainWindow()->UserName},
                                {QStringLiteral("stopTime"), ShortDateText(GetServerDate())}}))
            kv::showMessage(QStringLiteral("可能由于系统繁忙，终止失败，请重新终止"));
    } catch (const kv::ERemoteError&) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
    // Runs after success, failure and remote error alike, so the buttons match the flags again.
    EnableButtonsByState();
}

KV_REGISTER_CLASS(TspChangePriceFrm)
