/*
 * Builds and runs the form that puts promotion schemes into force at a set of outlets for a
 * period. distributionBill() describes the bill to the base class, and the constructor adds the
 * date, rule, line and outlet controls around the sets CDS_main (header), CDS_delta (scheme lines)
 * and CDS_Customer (outlets). loadLines fills the lines and outlets of the current bill, the click
 * handlers change them in memory while the header is being edited, and saveBill sends header,
 * lines and outlets in that order. The three sets belong together through the bill number in DJBH,
 * so load, save, cancel and delete each have to account for the outlets as well as the lines.
 */
#include "FA_StockOutListUnit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/CouSelCustomerfrmUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SelectDateConU.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/bar.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ProgressBar.h"
#include "kv/widgets/ToolBar.h"

#include "FARankUnit.h"
#include "SchemeSteps.h"
#include "SearchDJBHUnit.h"

namespace {

// Plain data handed to the base constructor, which runs before this form's own members are set;
// that is why it is a free function that touches no form state.
TFABillKind distributionBill()
{
    TFABillKind b;
    b.kind.formName = QStringLiteral("FA_StockOutListFrm");
    b.kind.caption = QStringLiteral("促销方案投放单");
    b.kind.headerTable = QStringLiteral("FA_PeiList");
    b.kind.linesTable = QStringLiteral("FA_PeiListMX");
    b.kind.numberPrefix = QStringLiteral("FS");
    b.kind.rightsPrefix = QStringLiteral("009-003-");
    b.secondStateCaption = QStringLiteral("发出");
    b.searchOperatorClause = QStringLiteral("(EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM=%1 AND CKDM=CKDM) OR NOT "
                                            "EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM=%1))");
    b.searchBySend = true;
    b.searchByKeys = true;
    // Each entry holds the button's name, the question asked first, the flag, person and time
    // fields, and the message for a flag already set. The order counts: stopClick takes the 终止
    // entry by position 2, so a new state put in front of it would redirect that button.
    b.states = {
        {QStringLiteral("btnCheck"), QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"),
         QStringLiteral("Checked"), QStringLiteral("Checker"), QStringLiteral("CheckTime"),
         QStringLiteral("该单据已审核，操作取消！")},
        {QStringLiteral("btnSecond"), QStringLiteral("当前正在进行单据发出操作，请确认是否继续！"),
         QStringLiteral("Send"), QStringLiteral("SendR"), QStringLiteral("sendTime"),
         QStringLiteral("该单据已发出，操作取消！")},
        {QStringLiteral("btnStop"), QStringLiteral("当前正在进行单据终止操作，请确认是否继续！"),
         QStringLiteral("Stop"), QStringLiteral("Stoper"), QStringLiteral("StopTime"),
         QStringLiteral("该单据已终止，操作取消！")},
    };
    // These are the flag fields of the three states above; a state added there has its flag to add
    // here too.
    b.newFlags = {QStringLiteral("Checked"), QStringLiteral("Send"), QStringLiteral("Stop")};
    b.listFlags = {{QStringLiteral("Checked"), QStringLiteral("审核")},
                   {QStringLiteral("Send"), QStringLiteral("发出")}};
    return b;
}

// Appends the button at the end of the row, so the order of calls is the order on screen from left
// to right. The caption is read as UTF-8 because it holds Chinese text, while the object name is
// plain Latin-1.
QToolButton* lineButton(QWidget* owner, QHBoxLayout* row, const char* name, const char* caption)
{
    auto* button = new QToolButton(owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    row->addWidget(button);
    return button;
}

} // namespace

TFA_StockOutListFrm::TFA_StockOutListFrm() : TListBaseFrm(distributionBill())
{
    FA_Rules = new kv::DataSet(QStringLiteral("FA_Rules"), this);
    CustomerList = new kv::DataSet(QStringLiteral("CustomerList"), this);
    CDS_Customer = new kv::DataSet(QStringLiteral("CDS_Customer"), this);
    LoadCacheTable(*CustomerList, QStringLiteral("CustomerList"), QStringLiteral("CustomerList内存表加载"));
    LoadCacheTable(*FA_Rules, QStringLiteral("FA_Rules"), QStringLiteral("FA_Rules内存表加载"));
    // CustomerName is not among the columns loadLines selects; it is looked up by matching the
    // outlet's CKDM to CustomerID in CustomerList. Rows added by OutletsButtonClick therefore need
    // just the code to show a name.
    CDS_Customer->addLookupField(QStringLiteral("CustomerName"), kv::FieldType::String, 30, CustomerList,
                                 QStringLiteral("CKDM"), QStringLiteral("CustomerID"), QStringLiteral("CustomerName"));
    // Keeps the lines in SPXH order, so a line added with the next higher number appears last.
    CDS_delta->setIndexFieldNames(QStringLiteral("SPXH"));

    QFormLayout* parties = headerGroup("供需方");
    // Makes a date box that cannot be typed into: its value comes from the button, through
    // DateButtonClick. The lambda keeps the bare field pointer for later clicks, so callers must
    // pass string literals, which live as long as the program.
    const auto dateEdit = [this, parties](const char* name, const char* label, const char* field) {
        auto* edit = new kv::DBButtonEdit(QString::fromLatin1(name), this);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        parties->addRow(QString::fromUtf8(label), edit);
        kv::connect(edit, &kv::ButtonEdit::buttonClicked, this, [this, field] { DateButtonClick(field); });
        return edit;
    };
    edtBeginDate = dateEdit("edtBeginDate", "开始日期", "BeginDate");
    edtEndDate = dateEdit("edtEndDate", "结束日期", "EndDate");
    cbRulesCode = new kv::DBLookupCombo(QStringLiteral("cbRulesCode"), this);
    // The header stores the rule's Code in RulesCode, while the list shows its Descr.
    cbRulesCode->setListSource(FA_Rules, QStringLiteral("Code"), QStringLiteral("Descr"));
    cbRulesCode->bind(CDS_main, QStringLiteral("RulesCode"));
    parties->addRow(QStringLiteral("促销规则"), cbRulesCode);
    // Who created, checked, stopped and sent the bill is shown for information, so these boxes are
    // read-only even while the bill is edited.
    for (const auto& [name, label, field] :
         {std::tuple{"RZ21", "制单人", "ZDR"}, std::tuple{"RZ22", "审核人", "Checker"},
          std::tuple{"RZ23", "终止人", "Stoper"}, std::tuple{"RZ24", "发出人", "SendR"},
          std::tuple{"RZ25", "发出日期", "sendTime"}}) {
        auto* edit = new kv::DBEdit(QString::fromLatin1(name), this);
        edit->bind(CDS_main, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        extraGroup()->addRow(QString::fromUtf8(label), edit);
    }

    btnDeleteLine = lineButton(this, lineButtons(), "btnDeleteLine", "删明细");
    btnAddLines = lineButton(this, lineButtons(), "btnAddLines", "新增明细");
    btnPriorities = lineButton(this, lineButtons(), "btnPriorities", "优先级处理");
    lineButtons()->addStretch(1);
    kv::connect(btnDeleteLine, &QToolButton::clicked, this, &TFA_StockOutListFrm::DeleteLineClick);
    kv::connect(btnAddLines, &QToolButton::clicked, this, &TFA_StockOutListFrm::AddLinesClick);
    kv::connect(btnPriorities, &QToolButton::clicked, this, &TFA_StockOutListFrm::PrioritiesClick);

    // DJBH gets no column because it is the same on each line of the bill; exportColumns does
    // include it.
    for (const auto& [field, title] : {std::pair{"SPXH", "序号"}, std::pair{"ProListDJBH", "制成单据编号"},
                                       std::pair{"ProDescr", "制成单描述"}, std::pair{"Remark", "备注"}})
        cxGrid1->addColumn(QString::fromLatin1(field), QString::fromUtf8(title), 140);

    auto* outlets = new QGroupBox(QStringLiteral("所属网点"), this);
    outlets->setObjectName(QStringLiteral("GroupBox9"));
    auto* outletLayout = new QVBoxLayout(outlets);
    // This box is bound to no field and serves for its button alone; the chosen outlets appear in
    // the grid below it.
    edtOutlets = new kv::ButtonEdit(outlets);
    edtOutlets->setObjectName(QStringLiteral("edtOutlets"));
    edtOutlets->setReadOnly(true);
    outletLayout->addWidget(edtOutlets);
    grdOutlets = new kv::DataGrid(QStringLiteral("grdOutlets"), outlets);
    grdOutlets->setReadOnly(true);
    grdOutlets->addColumn(QStringLiteral("CKDM"), QStringLiteral("网点代码"), 100);
    grdOutlets->addColumn(QStringLiteral("CustomerName"), QStringLiteral("网点名称"), 180);
    grdOutlets->setDataSet(CDS_Customer);
    outletLayout->addWidget(grdOutlets);
    bottomPanel()->addWidget(outlets);
    kv::connect(edtOutlets, &kv::ButtonEdit::buttonClicked, this, &TFA_StockOutListFrm::OutletsButtonClick);

    kv::connect(btnLocate, &QToolButton::clicked, this, &TFA_StockOutListFrm::btnLocateClick);
    ADO_Print = new kv::DataSet(QStringLiteral("ADO_Print"), this);
    kv::connect(btnPrint, &QToolButton::clicked, this, [this] { PrintClick(false); });
    kv::connect(btnPreview, &QToolButton::clicked, this, [this] { PrintClick(true); });

    // 终止 first refuses a sent bill.
    QObject::disconnect(btnStop, nullptr, this, nullptr);
    // The earlier connections from btnStop to this form have to go first, or one click would run
    // both the plain state change and stopClick.
    kv::connect(btnStop, &QToolButton::clicked, this, &TFA_StockOutListFrm::stopClick);
}

QString TFA_StockOutListFrm::listSql() const
{
    return QStringLiteral("Select DJBH, DJRQ, Checked, Checker, CheckTime, send, sendR, sendTime,   Stop, Stoper, "
                          "StopTime, ZDR, ZDRQ, RulesCode,BeginDate, EndDate, Remark from FA_PeiList");
}

// Reads outlets and lines into local sets and swaps them in once both queries have succeeded. A
// failed or overtaken load thus leaves the displayed sets as they were and never reaches loaded().
void TFA_StockOutListFrm::loadLines(const kv::LineLoad::Ticket& ticket)
{
    // Taken once, so that both queries and the final loaded() call speak of the same bill even if
    // the current row changes meanwhile.
    const QString bill = number();
    kv::DataSet outlets;
    kv::DataSet lines;
    try {
        OpenServerQuery(QStringLiteral("select DJBH, CKDM from FA_PeiCustomerList where djbh=") + quotedSql(bill),
                        QString(), outlets);
        // A newer request makes this one pointless, so the second query is spared.
        if (ticket.overtaken())
            return;
        OpenServerQuery(QStringLiteral("select DJBH, SPXH, ProListDJBH, ProDescr, Remark from FA_PeiListMX where djbh=")
                            + quotedSql(bill),
                        QString(), lines);
    } catch (const std::exception&) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
        return;
    }
    // Asked again because the ticket may have been overtaken during the second query; without
    // this, rows of a bill already left could replace those of the current one.
    if (ticket.overtaken())
        return;
    CDS_Customer->close();
    CDS_Customer->open(outlets.recordSet());
    CDS_delta->close();
    CDS_delta->open(lines.recordSet());
    // Reported last, when both sets already hold the rows of this bill.
    m_lineLoad.loaded(ticket, bill);
}

void TFA_StockOutListFrm::DateButtonClick(const char* field) { PickDateInto(*CDS_main, field); }

// Outlets already on the bill are neither offered nor added again.
void TFA_StockOutListFrm::OutletsButtonClick()
{
    // Outlets can change only while the header is in edit, and CDS_Customer is open only after
    // loadLines has succeeded.
    if (!CDS_main->isEditing() || !CDS_Customer->isActive())
        return;
    QStringList present;
    for (int r = 0; r < CDS_Customer->recordCount(); ++r)
        present << CDS_Customer->valueAt(r, CDS_Customer->fieldByName(u"CKDM").index()).toString().trimmed();
    TCouSelCustomerfrm picker;
    // Each code is quoted and followed by a comma, so two outlets give two quoted items and the
    // text ends in a comma. A bill without outlets leaves ExcludedCodes untouched.
    for (const QString& code : present)
        picker.ExcludedCodes += quotedSql(code) + QLatin1Char(',');
    if (picker.showModal() != kv::mrOk || !picker.cds_Select->isActive())
        return;
    for (picker.cds_Select->first(); !picker.cds_Select->eof(); picker.cds_Select->next()) {
        const QString code = picker.cds_Select->fieldByName(u"CustomerID").asString().trimmed();
        if (present.contains(code))
            continue;
        // The code joins the list at once, so an outlet that occurs twice in the selection is
        // added a single time. With A1 on the bill and A1, B2, B2 selected, just one row for B2 is
        // appended.
        present << code;
        CDS_Customer->append();
        CDS_Customer->fieldByName(u"DJBH").setString(number());
        CDS_Customer->fieldByName(u"CKDM").setString(code);
        CDS_Customer->post();
    }
}

// Offers the schemes that are not yet on the bill and appends the chosen ones after the existing
// lines. The bill needs at least one outlet before schemes can be added.
void TFA_StockOutListFrm::AddLinesClick()
{
    if (!CDS_main->isEditing())
        return;
    if (!CDS_Customer->isActive() || CDS_Customer->isEmpty()) {
        kv::messageDlg(QStringLiteral("网点不允许为空，请选择网点！"), kv::MessageKind::Information);
        return;
    }
    QStringList onBill;
    int highest = 0;
    const int schemeField = CDS_delta->fieldByName(u"ProListDJBH").index();
    const int orderField = CDS_delta->fieldByName(u"SPXH").index();
    for (int r = 0; r < CDS_delta->recordCount(); ++r) {
        onBill << CDS_delta->valueAt(r, schemeField).toString().trimmed();
        // New lines number on from the highest SPXH, not from the line count, so gaps left by
        // deleted lines cause no duplicates: with 1, 2 and 5 present, the next two lines get 6 and
        // 7.
        highest = std::max(highest, CDS_delta->valueAt(r, orderField).toInt());
    }
    kv::DataSet offered;
    GetBasalData(offered, QStringLiteral("SELECT * from VW_FAProlist "));
    TSearchDJBHFrm chooser;
    for (offered.first(); !offered.eof(); offered.next()) {
        // Both sides are trimmed, so padding in a stored number does not make a scheme look new.
        if (onBill.contains(offered.fieldByName(u"DJBH").asString().trimmed()))
            continue;
        chooser.Candidates->append();
        for (const char* field : {"DJBH", "ProDescr", "Remark"})
            chooser.Candidates->fieldByName(field).setString(offered.fieldByName(field).asString());
        chooser.Candidates->post();
    }
    if (chooser.showModal() != kv::mrOk || chooser.Chosen->isEmpty())
        return;
    auto* bar = new Tbarform;
    // The window flags are passed along because setParent with a parent alone would reset them and
    // embed the progress form as a child widget.
    bar->setParent(this, bar->windowFlags());
    bar->setFormStyle(kv::FormStyle::StayOnTop);
    bar->ProgressBar1->setRange(0, chooser.Chosen->recordCount());
    bar->ProgressBar1->setPosition(0);
    bar->show();
    // Closes the progress form on every way out of the loop, including an exception from append or
    // post.
    const auto closeBar = qScopeGuard([bar] { bar->close(); });
    for (chooser.Chosen->first(); !chooser.Chosen->eof(); chooser.Chosen->next()) {
        CDS_delta->append();
        CDS_delta->fieldByName(u"DJBH").setString(number());
        CDS_delta->fieldByName(u"SPXH").setInteger(++highest);
        // The scheme's own DJBH goes into ProListDJBH; the line's DJBH is the number of this bill.
        // Description and remark are copied as text, so the line keeps them as they were when it
        // was added.
        CDS_delta->fieldByName(u"ProListDJBH").setString(chooser.Chosen->fieldByName(u"DJBH").asString());
        CDS_delta->fieldByName(u"ProDescr").setString(chooser.Chosen->fieldByName(u"ProDescr").asString());
        CDS_delta->fieldByName(u"Remark").setString(chooser.Chosen->fieldByName(u"Remark").asString());
        CDS_delta->post();
        bar->ProgressBar1->stepBy(1);
    }
}

// The line is deleted, sent with the save; a detached row would stay behind on the server.
void TFA_StockOutListFrm::DeleteLineClick()
{
    if (!CDS_main->isEditing() || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    if (kv::messageBox(QStringLiteral("当前记录选中的明细将被删除，请确认是否继续"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        == kv::mrYes)
        CDS_delta->deleteRecord();
}

// Passes the rank dialog the bill's own line set, not a copy, so whatever it changes there is part
// of the bill being edited. That is why the header must be in edit first.
void TFA_StockOutListFrm::PrioritiesClick()
{
    if (!CDS_main->isEditing())
        return;
    if (!CDS_delta->isActive() || CDS_delta->isEmpty()) {
        kv::showMessage(QStringLiteral("无明细，无法进行等级处理！"));
        return;
    }
    TFARankFrm rank(CDS_delta);
    rank.showModal();
}

void TFA_StockOutListFrm::stopClick()
{
    // Any value other than 1 counts as not sent and goes on to the ordinary state change, with its
    // own question and already-stopped check.
    if (CDS_main->fieldByName(u"Send").asString().trimmed() == QLatin1String("1")) {
        kv::showMessage(QStringLiteral("该单据已被发出过，不能被终止！"));
        return;
    }
    stateClick(bill().states.at(2));
}

// The bill's rows per scheme and outlet in the shipped template, printed without the print dialog or
// previewed; a template that does not load leaves the built-in layout.
void TFA_StockOutListFrm::PrintClick(bool preview)
{
    if (CDS_main->isEmpty())
        return;
    // The rows are fetched anew by bill number, so print and preview do not take them from
    // CDS_delta.
    OpenPrintTable(*ADO_Print, QStringLiteral("FA_PeiListMX"), number());
    kv::report::Report report(ADO_Print, bill().kind.caption);
    report.loadTemplate(kv::programFile(u"report/促销方案投放单.rtm"));
    if (preview)
        report.preview();
    else
        report.print();
}

// Covers the outlet set, which this form adds to the bill. It is not open until lines have been
// loaded once, hence the check.
void TFA_StockOutListFrm::cancelBillSets()
{
    if (CDS_Customer->isActive())
        CDS_Customer->cancelChanges();
}

// The header, the lines, then the outlets; a refusal is reported and the rest stays pending.
void TFA_StockOutListFrm::saveBill()
{
    // Checked before anything is posted or sent, so the operator can fill in the date and save
    // again.
    if (CDS_main->fieldByName(u"BeginDate").isNull()) {
        kv::messageDlg(QStringLiteral("请选择开始日期"), kv::MessageKind::Error);
        return;
    }
    // Ends a row edit still open in the outlets, so that the row is part of what the last step
    // sends.
    if (CDS_Customer->isActive())
        CDS_Customer->checkBrowseMode();
    kv::SaveSteps steps;
    steps.headerRefused = QStringLiteral("单据保存时出现异常！");
    steps.linesRefused = QStringLiteral("单据保存时出现异常！");
    // The step has no return value, so a refused outlet save is turned into an exception. By then
    // the header and lines have already gone through their own steps.
    steps.afterLines = [this] {
        if (CDS_Customer->isActive() && !SaveADODataSet(*CDS_Customer))
            throw kv::Exception(QStringLiteral("单据保存时出现异常！"));
    };
    kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
}

// Lines, outlets and header in one text: the server takes all three or none.
bool TFA_StockOutListFrm::deleteBill(const QString& number)
{
    // The rows that refer to the bill go before its header. The result is handed back unchanged,
    // so the caller learns whether the deletion went through.
    return CallUpDateTableSTR(QStringLiteral("Delete FA_PeiListMX Where DJBH=") + quotedSql(number)
                                  + QStringLiteral("\nDelete FA_PeiCustomerList Where DJBH=") + quotedSql(number)
                                  + QStringLiteral("\nDelete FA_PeiList Where DJBH=") + quotedSql(number),
                              QStringLiteral("0"));
}

QStringList TFA_StockOutListFrm::exportColumns() const
{
    return {QStringLiteral("DJBH"), QStringLiteral("SPXH"), QStringLiteral("ProListDJBH"), QStringLiteral("ProDescr"),
            QStringLiteral("Remark")};
}

QStringList TFA_StockOutListFrm::exportFeet() const
{
    // Both values come from the current header row, so they are those of the bill selected at the
    // time of export.
    return {QStringLiteral("发出人:") + CDS_main->fieldByName(u"SendR").asString(),
            QStringLiteral("发出日期:") + CDS_main->fieldByName(u"sendTime").asString()};
}

KV_REGISTER_CLASS(TFA_StockOutListFrm)
