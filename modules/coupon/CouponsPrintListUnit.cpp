#include "CouponsPrintListUnit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/SaveHeaderThenLines.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/report/Report.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

namespace {

// The amount print and the acceptance, sent by their own steps.
const TCouponStateStep& printedStep()
{
    static const TCouponStateStep step =
        CouponStateStep("ToolButton2", "打印", "JEPrinted", "JEPrintName", "JEPrintData",
                        "UPDATE CouponsPrintList SET JEPrinted='1', JEPrintName=%1,JEPrintData=%2 where djbh=%3");
    return step;
}
const TCouponStateStep& acceptedStep()
{
    static const TCouponStateStep step =
        CouponStateStep("Execute", "验收", "Executed", "Executer", "ExecuteTime",
                        "UPDATE CouponsPrintList SET Executed='1', Executer=%1,ExecuteTime=%2 where djbh=%3",
                        QStringLiteral("执行失败！"));
    return step;
}

TCouponKind printKind()
{
    TCouponKind kind;
    kind.formName = QStringLiteral("CouponsPrintListFrm");
    kind.caption = QStringLiteral("提货券打印单");
    kind.headerTable = QStringLiteral("CouponsPrintList");
    kind.linesTable = QStringLiteral("CouponsPrintListMX");
    kind.numberPrefix = QStringLiteral("CPF");
    kind.numberKey = QStringLiteral("DJBH");
    kind.menuItem = QStringLiteral("09503");
    kind.rightsPrefix = QStringLiteral("0095-003-");
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"ToolButton4", "007"},
                    {"ToolButton2", "008"},
                    {"Execute", "009"},
                    {"btnLocate", "010"},
                    {"ToolButton1", "011"}});
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew")}, ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm")},
         ToolbarState::Document,
         {notSet("Checked")}},
        {{QStringLiteral("ToolButton4")}, ToolbarState::Document, {isSet("Checked"), notSet("ReChecked")}},
        {{QStringLiteral("ToolButton2")}, ToolbarState::Document, {isSet("ReChecked"), notSet("JEPrinted")}},
        {{QStringLiteral("Execute")}, ToolbarState::Document, {isSet("JEPrinted"), notSet("Executed")}},
    };
    kind.listOrder = QStringLiteral("DJRQ DESC");
    kind.lineQuery = QStringLiteral("Select * from CouponsPrintListMX Where DJBH=%1");
    kind.deleteQuestion = QStringLiteral("当前单据将被删除，请确认是否继续");
    kind.extraFields = {{"RZ21", "InitTime", "制单日期"},
                        {"RZ31", "OpName", "制单人"},
                        {"RZ22", "CheckTime", "审核日期"},
                        {"RZ32", "Checker", "审核人"}};
    kind.reportTitle = QStringLiteral("礼券打印单");
    kind.printView = QStringLiteral("select * from VIW_CouponsPrintPnt where DJBH=%1");
    kind.emptyPreview = QStringLiteral("无可预览数据！");
    kind.previewNeedsTemplate = true;
    kind.lineCaption = QStringLiteral("劵信息");
    kind.listColumns = {{"Checked", "审核", true},
                        {"ReChecked", "复审", true},
                        {"Executed", "验收", true},
                        {"DJBH", "单据编号"},
                        {"DJRQ", "单据日期"}};
    kind.lineColumns = {{"MXBH", "序号"},
                        {"CouponsID", "礼券号"},
                        {"JE", "金额"},
                        {"EndDate", "有效期至"},
                        {"UseStateName", "状态"}};
    kind.countColumn = QStringLiteral("MXBH");
    kind.states = {
        CouponStateStep("confirm", "审核", "Checked", "Checker", "CheckTime",
                        "UPDATE CouponsPrintList SET checked=1, checker=%1,checkTime=%2 where djbh=%3"),
        CouponStateStep("ToolButton4", "复审", "ReChecked", "ReCheckR", "ReCheckDate",
                        "UPDATE CouponsPrintList SET rechecked=1, RecheckR=%1,RecheckDate=%2 where djbh=%3"),
    };
    kind.exportColumns = {QStringLiteral("MXBH"), QStringLiteral("CouponsID"), QStringLiteral("JE"),
                          QStringLiteral("EndDate"), QStringLiteral("UseStateName")};
    kind.exportHeads = {QStringLiteral("单据编号:=DJBH"), QStringLiteral("单据日期：=DJRQ"),
                        QStringLiteral("经销商：=WDMC"), QStringLiteral("券金额：=JE"),
                        QStringLiteral("有效期：=EndDate")};
    kind.exportFeet = {QStringLiteral("制单人:=OpName"), QStringLiteral("制单日期:=InitTime"),
                       QStringLiteral("审核人:=Checker"), QStringLiteral("审核日期:=CheckTime")};
    return kind;
}

} // namespace

TCouponsPrintListFrm::TCouponsPrintListFrm() : TCoupnsBase(printKind())
{
    RzGroupBox2->setTitle(QStringLiteral("劵信息"));
    RZ3 = new kv::DBEdit(QStringLiteral("RZ3"), this);
    RZ3->bind(CDS_main, QStringLiteral("JE"));
    RZ3->installEventFilter(this);
    partyLayout->addRow(QStringLiteral("劵金额*"), RZ3);
    RB2 = new kv::DBButtonEdit(QStringLiteral("RB2"), this);
    RB2->bind(CDS_main, QStringLiteral("EndDate"));
    RB2->setProperty("kvAlwaysReadOnly", true);
    RB2->setReadOnly(true);
    RB2->installEventFilter(this);
    partyLayout->addRow(QStringLiteral("有效期*"), RB2);
    kv::connect(RB2, &kv::ButtonEdit::buttonClicked, this, [this] { RB2ButtonClick(); });
    numberingGroup = RzGroupBox2;
    RZ12 = new kv::DBButtonEdit(QStringLiteral("RZ12"), this);
    RZ12->bind(CDS_main, QStringLiteral("WDMC"));
    RZ12->setProperty("kvAlwaysReadOnly", true);
    RZ12->setReadOnly(true);
    RZ12->installEventFilter(this);
    infoLayout->addRow(QStringLiteral("经销商*"), RZ12);
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    RzDBEdit1 = new kv::DBEdit(QStringLiteral("RzDBEdit1"), this);
    RzDBEdit1->bind(CDS_main, QStringLiteral("Remark"));
    infoLayout->addRow(QStringLiteral("备注"), RzDBEdit1);

    RzPageWriteList = new QTabWidget(Panel16);
    RzPageWriteList->setObjectName(QStringLiteral("RzPageWriteList"));
    entryLayout->addWidget(RzPageWriteList);
    auto* sheets = new QWidget(RzPageWriteList);
    sheets->setObjectName(QStringLiteral("TabSheet2"));
    RzPageWriteList->addTab(sheets, QStringLiteral("明细输入"));
    auto* sheetsLayout = new QHBoxLayout(sheets);
    RzGroupBox4 = new QGroupBox(QStringLiteral("请输入张数"), sheets);
    RzGroupBox4->setObjectName(QStringLiteral("RzGroupBox4"));
    auto* countLayout = new QHBoxLayout(RzGroupBox4);
    edtsl = new QLineEdit(QStringLiteral("1"), RzGroupBox4);
    edtsl->setObjectName(QStringLiteral("edtsl"));
    RzBitBtn4 = new QToolButton(RzGroupBox4);
    RzBitBtn4->setObjectName(QStringLiteral("RzBitBtn4"));
    RzBitBtn4->setText(QStringLiteral("确定"));
    countLayout->addWidget(edtsl);
    countLayout->addWidget(RzBitBtn4);
    sheetsLayout->addWidget(RzGroupBox4);
    sheetsLayout->addStretch();
    auto* scan = new QWidget(RzPageWriteList);
    scan->setObjectName(QStringLiteral("TabSheet3"));
    RzPageWriteList->addTab(scan, QStringLiteral("条码验收"));
    auto* scanLayout = new QHBoxLayout(scan);
    RzGroupBox6 = new QGroupBox(QStringLiteral("条码"), scan);
    RzGroupBox6->setObjectName(QStringLiteral("RzGroupBox6"));
    auto* barcode = new QHBoxLayout(RzGroupBox6);
    edttm = new QLineEdit(RzGroupBox6);
    edttm->setObjectName(QStringLiteral("edttm"));
    barcode->addWidget(edttm);
    scanLayout->addWidget(RzGroupBox6, 1);
    kv::connect(edttm, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper())
            edttm->setText(text.toUpper());
    });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    kv::connect(RzBitBtn4, &QToolButton::clicked, this, [this] { RzBitBtn4Click(); });

    RzBitBtn1 = addLineButton("RzBitBtn1", "删除所有明细", 0);
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    addLineColumns();

    ToolButton2->setText(QStringLiteral("打印"));
    Execute->setText(QStringLiteral("验收"));
    Stop->setVisible(false);
    ToolButton3->setVisible(false);
    BtnPrint->setVisible(false);
    N2->setVisible(false);
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    kv::connect(ToolButton2, &QToolButton::clicked, this, [this] {
        const CouponBusy busy(m_busy);
        if (busy.taken())
            ToolButton2Click();
    });
    kv::connect(Execute, &QToolButton::clicked, this, [this] {
        const CouponBusy busy(m_busy);
        if (busy.taken())
            ExecuteClick();
    });

    // The search panel of this document.
    relabelSearch(cxComboBox2, "验收");
    cxComboBox2->clear();
    cxComboBox2->addItems({QStringLiteral("未验收"), QStringLiteral("验收"), QStringLiteral("全部")});
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    relabelSearch(cxButtonEdit6, "经销商");
    searchLayout->setRowVisible(cxButtonEdit5, false);
    searchLayout->setRowVisible(cxButtonEdit7, false);
    QWidget* content = dxDockPanel2->content();
    RzNumericEdit1 = new QLineEdit(content);
    RzNumericEdit1->setObjectName(QStringLiteral("RzNumericEdit1"));
    RzNumericEdit1->setValidator(new QIntValidator(0, 999999999, RzNumericEdit1));
    cxButtonEdit1 = new kv::ButtonEdit(content);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    cxButtonEdit2 = new kv::ButtonEdit(content);
    cxButtonEdit2->setObjectName(QStringLiteral("cxButtonEdit2"));
    const int at = searchLayout->rowCount() - 1;
    searchLayout->insertRow(at, QStringLiteral("劵金额"), RzNumericEdit1);
    searchLayout->insertRow(at + 1, QStringLiteral("有效期始"), cxButtonEdit1);
    searchLayout->insertRow(at + 2, QStringLiteral("有效期止"), cxButtonEdit2);
    for (kv::ButtonEdit* e : {cxButtonEdit1, cxButtonEdit2}) {
        kv::connect(e, &kv::ButtonEdit::buttonClicked, this, [this, e] { pickSearchDate(e); });
        kv::connect(e, &QLineEdit::returnPressed, btnSearch, &QToolButton::click);
    }
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] {
        dxDockPanel2->setAutoHide(false);
        const QString dealer = pickDealer(u"DefStock");
        if (!dealer.isEmpty())
            cxButtonEdit6->setText(dealer);
    });
    kv::ApplyDocumentRights(*this, kind());
}

void TCouponsPrintListFrm::doShow()
{
    TCoupnsBase::doShow();
    edtsl->setText(QStringLiteral("1"));
    loadList();
    RzPageWriteList->setCurrentIndex(0);
    RzNumericEdit1->clear();
}

bool TCouponsPrintListFrm::hasSheets() const { return CDS_delta->isActive() && !CDS_delta->isEmpty(); }

bool TCouponsPrintListFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ12 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        RZ12->bind(CDS_main, event->type() == QEvent::FocusIn ? QStringLiteral("WDDM") : QStringLiteral("WDMC"));
    if ((watched == RZ3 || watched == RB2) && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (watched == RZ3 ? static_cast<QWidget*>(RB2) : edtsl)->setFocus();
            return true;
        }
        // The amount is a whole number: digits and Backspace only.
        const QString text = key->text();
        if (watched == RZ3 && key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()
            && !(text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9'))
            return true;
    }
    return TCoupnsBase::eventFilter(watched, event);
}

void TCouponsPrintListFrm::updateEditState()
{
    TCoupnsBase::updateEditState();
    const bool editing = CDS_main->isEditing();
    RzGroupBox4->setEnabled(editing);
    RzBitBtn1->setEnabled(editing);
    RzGroupBox6->setEnabled(!editing && CDS_main->isActive() && !CDS_main->isEmpty() && flag(u"ReChecked")
                            && !flag(u"Executed"));
}

void TCouponsPrintListFrm::btnNewClick()
{
    btnNew->setEnabled(false);
    LastDocumentNumber = currentNumber();
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        CDS_main->append();
        const QDateTime day(GetServerDate(), QTime(0, 0));
        CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(kind().numberPrefix));
        CDS_main->fieldByName(u"DJRQ").setDateTime(day);
        CDS_main->fieldByName(u"InitTime").setDateTime(day);
        CDS_main->fieldByName(u"OpName").setString(CurrentUserName);
        for (const char16_t* f : {u"Checked", u"ReChecked", u"Executed", u"Stop"})
            CDS_main->fieldByName(f).setString(QStringLiteral("0"));
        CDS_main->fieldByName(u"WDDM").setString(kv::mainWindow()->DealerCode.trimmed());
        if (!CDS_delta->isActive())
            CDS_mainAfterScroll();
    } catch (...) {
        remoteError();
    }
    RZ12->setFocus();
}

void TCouponsPrintListFrm::RZ12ButtonClick()
{
    if (CDS_main->state() != kv::DataSetState::Insert)
        return;
    if (hasSheets()) {
        kv::messageDlg(QStringLiteral("明细表中已有数据，不能修改经销商!!"), kv::MessageKind::Error);
        return;
    }
    const QString dealer = pickDealer(u"DefStock");
    if (!dealer.isEmpty())
        CDS_main->fieldByName(u"WDDM").setString(dealer);
}

void TCouponsPrintListFrm::RB2ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    const QString date = pickDate();
    if (!date.isEmpty())
        CDS_main->fieldByName(u"EndDate").setDateTime(QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0)));
}

void TCouponsPrintListFrm::RzBitBtn4Click()
{
    if (!CDS_main->isEditing())
        return;
    bool ok = false;
    const int count = edtsl->text().trimmed().toInt(&ok);
    if (!ok) {
        kv::messageDlg(QStringLiteral("不是一个有效的数字！"), kv::MessageKind::Error);
        edtsl->setText(QStringLiteral("1"));
        return;
    }
    const auto refuse = [](const char* text, QWidget* focus) {
        kv::messageDlg(QString::fromUtf8(text), kv::MessageKind::Error);
        if (focus)
            focus->setFocus();
    };
    if (currentNumber().isEmpty())
        return refuse("主表单据编号不能空！系统出错！  请与管理员联系！", nullptr);
    if (CDS_main->fieldByName(u"JE").asFloat() <= 0)
        return refuse("金额不能为空！", RZ3);
    if (CDS_main->fieldByName(u"EndDate").isNull())
        return refuse("有效期不能为空！", RB2);
    if (CDS_main->fieldByName(u"WDDM").asString().trimmed().isEmpty())
        return refuse("经销商不能为空！", RZ12);
    CDS_delta->disableControls();
    const auto thaw = qScopeGuard([this] { CDS_delta->enableControls(); });
    for (int i = 0; i < count; ++i) {
        const int sheet = CDS_delta->recordCount();
        CDS_delta->append();
        CDS_delta->fieldByName(u"DJBH").setString(currentNumber());
        CDS_delta->fieldByName(u"MXBH").setInteger(sheet);
        CDS_delta->fieldByName(u"UseState").setString(QStringLiteral("0"));
        CDS_delta->fieldByName(u"UseStateName").setString(QStringLiteral("未打印金额"));
        CDS_delta->fieldByName(u"JE").setValue(CDS_main->fieldByName(u"JE").value());
        CDS_delta->fieldByName(u"EndDate").setValue(CDS_main->fieldByName(u"EndDate").value());
        CDS_delta->post();
    }
}

void TCouponsPrintListFrm::RzBitBtn1Click()
{
    if (!CDS_main->isEditing() || !hasSheets())
        return;
    if (kv::messageBox(QStringLiteral("确定删除所有明细数据？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                       kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    while (!CDS_delta->isEmpty()) {
        CDS_delta->last();
        CDS_delta->deleteRecord();
    }
}

void TCouponsPrintListFrm::btnSaveClick()
{
    TCoupnsBase::btnSaveClick();
    btnSave->setEnabled(false);
    const auto warn = [this](const char* text, QWidget* focus) {
        kv::messageBox(QString::fromUtf8(text), QStringLiteral("提示"), kv::MessageButtons::Ok,
                       kv::MessageKind::Warning);
        if (focus)
            focus->setFocus();
        btnSave->setEnabled(true);
    };
    if (CDS_main->fieldByName(u"JE").asFloat() <= 0)
        return warn("请输入金额！", RZ3);
    if (CDS_main->fieldByName(u"EndDate").isNull())
        return warn("请输入有效期！", RB2);
    if (CDS_main->fieldByName(u"WDDM").asString().trimmed().isEmpty())
        return warn("请输入经销商！", RZ12);
    if (!hasSheets())
        return warn("请输入明细数据！", nullptr);
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        kv::SaveSteps steps;
        steps.raises = false;
        steps.reloadTable = kind().linesTable;
        steps.number = currentNumber();
        kv::SaveHeaderThenLines(*CDS_main, *CDS_delta, steps);
    } catch (const kv::EAbort&) {
        throw;
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

void TCouponsPrintListFrm::btnEditClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (flag(u"Checked")) {
        kv::messageDlg(QStringLiteral("单据已经审核，不能修改！"), kv::MessageKind::Information);
        return;
    }
    CDS_main->edit();
}

void TCouponsPrintListFrm::ToolButton2Click()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (!CDS_main->isActive() || CDS_main->isEmpty()) {
        kv::showMessage(QStringLiteral("无可预览数据！"));
        return;
    }
    if (kv::messageBox(QStringLiteral("当前正在进行单据打印操作，请确认是否继续！"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        if (CallCheckOperationState(currentNumber(), QStringLiteral("JEPrinted"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已打印，操作取消！"), kv::MessageKind::Error);
            return;
        }
        OpenServerQuery(kind().printView.arg(quotedSql(currentNumber())), QString(), *Print);
        kv::report::Report report(Print, kind().reportTitle);
        report.loadTemplate(kv::programFile(QStringLiteral("report/") + kind().reportTitle + QStringLiteral(".rtm")));
        // A failed print (no printer, say) says why and leaves the document unmarked.
        try {
            report.print();
        } catch (const kv::EAbort&) {
            throw;
        } catch (...) {
            kv::messageDlg(kv::Application::exceptionText(std::current_exception()), kv::MessageKind::Error);
            return;
        }
        sendState(printedStep());
    } catch (...) {
        remoteError();
    }
}

void TCouponsPrintListFrm::edttmKeyPress()
{
    if (edttm->text().trimmed().isEmpty() || !hasSheets() || !RzGroupBox6->isEnabled())
        return;
    acceptanceScan(edttm, QStringLiteral("CouponsPrintListMx"), Execute);
}

void TCouponsPrintListFrm::ExecuteClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        if (CallCheckOperationState(currentNumber(), QStringLiteral("Executed"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已验收，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (!acceptNow([this] {
                RzPageWriteList->setCurrentIndex(1);
                edttm->setFocus();
            }))
            return;
        if (!saveScannedLines())
            return;
        const QString today = GetServerDate().toString(Qt::ISODate);
        const QString register_ =
            QStringLiteral(" UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='已打印金额',BeginDate='")
            + today + QStringLiteral("',EndDate='")
            + CDS_main->fieldByName(u"EndDate").asDateTime().date().toString(Qt::ISODate) + QStringLiteral("',JE=")
            + QString::number(CDS_main->fieldByName(u"JE").asFloat(), 'f', 2)
            + QStringLiteral(" WHERE CouponsID IN (SELECT CouponsID FROM CouponsPrintListMX WHERE UseState='1' AND "
                             "DJBH=")
            + quotedSql(currentNumber()) + QStringLiteral(") AND ISNULL(UseState,'0')='0'");
        if (sendState(acceptedStep(), register_))
            kv::messageBox(QStringLiteral("恭喜，验收成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
    } catch (...) {
        remoteError();
    }
}

void TCouponsPrintListFrm::btnSearchClick()
{
    TCoupnsBase::btnSearchClick();
    QString condition;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and djbh=") + quotedSql(number) + u' ';
    try {
        condition += periodConditions(QStringLiteral("djrq"));
        condition += comboCondition(cxComboBox1, QStringLiteral(" and IsNull(Checked,'0')='0'"),
                                    QStringLiteral(" and Checked = 1"));
        condition += comboCondition(cxComboBox2, QStringLiteral(" and IsNull(executed,'0')='0'"),
                                    QStringLiteral(" and executed = 1"));
        condition += comboCondition(cxComboBox3, QStringLiteral(" and IsNull(JEPrinted,'0')='0'"),
                                    QStringLiteral(" and JEPrinted = 1"));
        const int amount = RzNumericEdit1->text().trimmed().toInt();
        if (amount != 0)
            condition += QStringLiteral(" and JE=") + QString::number(amount);
        if (!cxButtonEdit1->text().trimmed().isEmpty())
            condition +=
                QStringLiteral(" and EndDate>='") + ConditionDateText(cxButtonEdit1->text()) + QStringLiteral("'");
        if (!cxButtonEdit2->text().trimmed().isEmpty())
            condition +=
                QStringLiteral(" and EndDate<='") + ConditionDateText(cxButtonEdit2->text()) + QStringLiteral("'");
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    const QString dealer = cxButtonEdit6->text().trimmed();
    if (!dealer.isEmpty())
        condition += QStringLiteral(" and WDDM=") + quotedSql(dealer);
    runSearch(QStringLiteral(" select * from CouponsPrintList WHERE 1=1 ") + condition
              + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
}

KV_REGISTER_CLASS(TCouponsPrintListFrm)
