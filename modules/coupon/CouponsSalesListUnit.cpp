#include "CouponsSalesListUnit.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/report/Report.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DockPanel.h"
#include "kv/widgets/ToolBar.h"

#include "CouponMessages_p.h"
#include "SalesGuideUnit.h"
#include "SearchCouponsUnit.h"

namespace {

const TCouponStateStep& checkStep()
{
    static const TCouponStateStep step =
        CouponStateStep("confirm", "审核", "Checked", "Checker", "CheckTime",
                        "UPDATE CouponsSalesList SET checked=1, checker=%1,checkTime=%2 where djbh=%3");
    return step;
}
const TCouponStateStep& recheckStep()
{
    static const TCouponStateStep step =
        CouponStateStep("ToolButton4", "复审", "ReChecked", "ReCheckR", "ReCheckDate",
                        "UPDATE CouponsSalesList SET rechecked=1, RecheckR=%1,RecheckDate=%2 where djbh=%3",
                        QStringLiteral("审核失败！"));
    return step;
}
const TCouponStateStep& printedStep()
{
    static const TCouponStateStep step =
        CouponStateStep("ToolButton2", "打印", "JEPrinted", "JEPrintName", "JEPrintData",
                        "UPDATE CouponsSalesList SET JEPrinted='1', JEPrintName=%1,JEPrintData=%2 where djbh=%3");
    return step;
}
const TCouponStateStep& executedStep()
{
    static const TCouponStateStep step = CouponsMovingStep(
        CouponStateStep("Execute", "执行", "Executed", "Executer", "ExecuteTime",
                        "UPDATE CouponsSalesList SET executed=1, executer=%1,executetime=%2 where djbh=%3"));
    return step;
}
const TCouponStateStep& salesAcceptedStep()
{
    static const TCouponStateStep step = CouponsMovingStep(
        CouponStateStep("Stop", "验收", "Executed", "Executer", "ExecuteTime",
                        "UPDATE CouponsSalesList SET Executed='1', Executer=%1,ExecuteTime=%2 where djbh=%3",
                        QStringLiteral("执行失败！")));
    return step;
}

TCouponKind salesKind()
{
    TCouponKind kind;
    kind.formName = QStringLiteral("CouponsSalesFrm");
    kind.caption = QStringLiteral("提货券销售单");
    kind.headerTable = QStringLiteral("CouponsSalesList");
    kind.linesTable = QStringLiteral("CouponsSalesListMX");
    kind.numberPrefix = QStringLiteral("CSF");
    kind.numberKey = QStringLiteral("DJBH");
    kind.menuItem = QStringLiteral("09504");
    kind.rightsPrefix = QStringLiteral("0095-004-");
    kind.addRights({{"btnSave", "001"},
                    {"btnNew", "002"},
                    {"btnEdit", "003"},
                    {"BtnCancel", "004"},
                    {"btnDelete", "005"},
                    {"confirm", "006"},
                    {"ToolButton2", "007"},
                    {"Execute", "008"},
                    {"btnLocate", "009"},
                    {"ToolButton1", "010"},
                    {"ToolButton4", "011"},
                    {"Stop", "012"}});
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarState;
    kind.toolbar = {
        {{QStringLiteral("btnSave"), QStringLiteral("BtnCancel")}, ToolbarState::Editing},
        {{QStringLiteral("btnNew")}, ToolbarState::Browsing},
        {{QStringLiteral("btnEdit"), QStringLiteral("btnDelete"), QStringLiteral("confirm")},
         ToolbarState::Document,
         {notSet("Checked")}},
        {{QStringLiteral("Execute")}, ToolbarState::Document, {isSet("Checked"), notSet("Executed")}},
        {{QStringLiteral("ToolButton4")},
         ToolbarState::Document,
         {isSet("Checked"), notSet("ReChecked"), notSet("BDDY")}},
        {{QStringLiteral("ToolButton2")},
         ToolbarState::Document,
         {isSet("Checked"), notSet("JEPrinted"), notSet("Executed")}},
        {{QStringLiteral("Stop")}, ToolbarState::Document, {isSet("JEPrinted"), notSet("Executed")}},
    };
    kind.listOrder = QStringLiteral("DJRQ DESC");
    kind.lineQuery = QStringLiteral("Select * from CouponsSalesListMX Where DJBH=%1");
    kind.deleteQuestion = QStringLiteral("当前单据将被删除，请确认是否继续");
    kind.deleteInOneCall = true;
    kind.deleteAlso = {QStringLiteral("CouponsWDLimitList"), QStringLiteral("CouponsSpLimitList")};
    kind.extraFields = {{"RZ31", "OpName", "制单人"},
                        {"RZ21", "InitTime", "制单日期"},
                        {"RZ32", "Checker", "审核人"},
                        {"RZ22", "CheckTime", "审核日期"}};
    kind.reportTitle = QStringLiteral("礼券销售单");
    kind.printView = QStringLiteral("exec st_GetSaleCouponsPnt %1");
    kind.emptyPreview = QStringLiteral("无可预览数据！");
    kind.lineCaption = QStringLiteral("礼券明细");
    kind.listColumns = {{"Checked", "审核", true}, {"ReChecked", "复审", true}, {"Executed", "执行", true},
                        {"DJMC", "单据名称"},      {"DJBH", "单据编号"},        {"DJRQ", "单据日期"}};
    kind.lineColumns = {{"MXBH", "序号"}, {"CouponsID", "礼券编号"}, {"JE", "金额"}, {"EndDate", "有效期结束"}};
    kind.countColumn = QStringLiteral("MXBH");
    kind.exportColumns = {QStringLiteral("MXBH"), QStringLiteral("CouponsID"), QStringLiteral("EndDate"),
                          QStringLiteral("JE")};
    kind.exportHeads = {QStringLiteral("单据编号:=DJBH"),      QStringLiteral("单据日期：=DJRQ"),
                        QStringLiteral("经销商：=CKMC"),       QStringLiteral("姓名:=GuestName"),
                        QStringLiteral("手机号：=GuestPhone"), QStringLiteral("联系地址：=GuestAddress")};
    kind.exportFeet = {QStringLiteral("制单人:=OpName"), QStringLiteral("制单日期:=InitTime"),
                       QStringLiteral("审核人:=Checker"), QStringLiteral("审核日期:=CheckTime")};
    kind.dealerNames = {{"CKMC", "CKDM"}};
    return kind;
}

kv::DBEdit* addEdit(QWidget* owner, QFormLayout* form, const char* name, const char* field, const char* label,
                    kv::DataSet* set)
{
    auto* e = new kv::DBEdit(QString::fromLatin1(name), owner);
    e->bind(set, QString::fromLatin1(field));
    form->addRow(QString::fromUtf8(label), e);
    return e;
}

kv::DBButtonEdit* addDateEdit(QWidget* owner, QFormLayout* form, const char* name, const char* field, const char* label,
                              kv::DataSet* set)
{
    auto* e = new kv::DBButtonEdit(QString::fromLatin1(name), owner);
    e->bind(set, QString::fromLatin1(field));
    e->setProperty("kvAlwaysReadOnly", true);
    e->setReadOnly(true);
    form->addRow(QString::fromUtf8(label), e);
    return e;
}

QToolButton* addButton(QWidget* owner, QBoxLayout* layout, const char* name, const char* caption)
{
    auto* b = new QToolButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromUtf8(caption));
    layout->addWidget(b);
    return b;
}

// A message box captioned "提示" with a warning icon.

void upperCase(QLineEdit* edit)
{
    kv::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        if (text != text.toUpper())
            edit->setText(text.toUpper());
    });
}

} // namespace

TCouponsSalesFrm::TCouponsSalesFrm() : TCoupnsBase(salesKind())
{
    Splist = new kv::DataSet(QStringLiteral("Splist"), this);
    CreateCouponLimitSets(this, CustomerList, Splist, ado_wdlimit, ADO_splimit);

    // 单据信息: the number, the date, the name, the dealer and the till receipt.
    Rz13 = addEdit(this, infoLayout, "Rz13", "DJMC", "单据名称", CDS_main);
    RZ12 = new kv::DBButtonEdit(QStringLiteral("RZ12"), this);
    RZ12->bind(CDS_main, QStringLiteral("CKMC"));
    RZ12->setProperty("kvAlwaysReadOnly", true);
    RZ12->setReadOnly(true);
    RZ12->installEventFilter(this);
    infoLayout->addRow(QStringLiteral("经销商*"), RZ12);
    kv::connect(RZ12, &kv::ButtonEdit::buttonClicked, this, [this] { RZ12ButtonClick(); });
    RzDBEdit5 = addEdit(this, infoLayout, "RzDBEdit5", "BillNo", "小票号", CDS_main);
    RzDBEdit6 = addEdit(this, infoLayout, "RzDBEdit6", "Amount", "小票金额", CDS_main);
    // The guest in the party group.
    RzGroupBox2->setTitle(QStringLiteral("客户信息"));
    RzDBEdit1 = addEdit(this, partyLayout, "RzDBEdit1", "GuestName", "姓名*", CDS_main);
    RzDBEdit2 = addEdit(this, partyLayout, "RzDBEdit2", "GuestPhone", "手机号*", CDS_main);
    RzDBEdit3 = addEdit(this, partyLayout, "RzDBEdit3", "GuestAddress", "联系地址*", CDS_main);
    RZ34 = addEdit(this, partyLayout, "RZ34", "GuestRemark", "客户备注", CDS_main);
    RzDBEdit4 = addEdit(this, partyLayout, "RzDBEdit4", "Remark", "备注", CDS_main);
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{RzDBEdit2, RzDBEdit6})
        e->installEventFilter(this);

    // 礼券信息, fixed once the first line exists.
    RzGroupBox5 = new QGroupBox(QStringLiteral("礼券信息"), this);
    RzGroupBox5->setObjectName(QStringLiteral("RzGroupBox5"));
    auto* coupon = new QFormLayout(RzGroupBox5);
    RzDBEdit7 = addEdit(RzGroupBox5, coupon, "RzDBEdit7", "JE", "金额", CDS_main);
    RzDBEdit7->installEventFilter(this);
    RB3 = addDateEdit(RzGroupBox5, coupon, "RB3", "BeginData", "有效期", CDS_main);
    RB2 = addDateEdit(RzGroupBox5, coupon, "RB2", "EndData", "至", CDS_main);
    RzDBCheckBox1 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox1"), QStringLiteral("是否打印礼券"), RzGroupBox5);
    RzDBCheckBox1->bind(CDS_main, QStringLiteral("JEPrintIF"));
    RzDBCheckBox4 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox4"), QStringLiteral("是否忽略密码"), RzGroupBox5);
    RzDBCheckBox4->bind(CDS_main, QStringLiteral("Ignored"));
    RzDBCheckBox2 = new kv::DBCheckBox(QStringLiteral("RzDBCheckBox2"), QStringLiteral("是否本店打印"), RzGroupBox5);
    RzDBCheckBox2->bind(CDS_main, QStringLiteral("BDDY"));
    RzDBCheckBox2->setVisible(false);
    coupon->addRow(RzDBCheckBox1, RzDBCheckBox4);
    headerLayout->insertWidget(2, RzGroupBox5, 1);
    numberingGroup = RzGroupBox5;
    kv::connect(RB3, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (!CDS_main->isEditing())
            return;
        const QString date = pickDate();
        if (!date.isEmpty())
            CDS_main->fieldByName(u"BeginData")
                .setDateTime(QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0)));
    });
    kv::connect(RB2, &kv::ButtonEdit::buttonClicked, this, [this] {
        if (!CDS_main->isEditing())
            return;
        const QString date = pickDate();
        if (!date.isEmpty())
            CDS_main->fieldByName(u"EndData").setDateTime(QDateTime(QDate::fromString(date, Qt::ISODate), QTime(0, 0)));
    });
    kv::connect(RzDBCheckBox1, &QCheckBox::clicked, this, [this] { updateEditState(); });

    // The line entry: a page per mode.
    RzPageControl2 = new QStackedWidget(Panel16);
    RzPageControl2->setObjectName(QStringLiteral("RzPageControl2"));
    entryLayout->addWidget(RzPageControl2);
    TabSheet5 = new QTabWidget(RzPageControl2);
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    RzPageControl2->addWidget(TabSheet5);
    auto* picked = new QWidget(TabSheet5);
    TabSheet5->addTab(picked, QStringLiteral("明细输入"));
    RzGroupBox6 = new QGroupBox(QStringLiteral("选择券号"), picked);
    RzGroupBox6->setObjectName(QStringLiteral("RzGroupBox6"));
    auto* pickedLayout = new QHBoxLayout(picked);
    pickedLayout->addWidget(RzGroupBox6);
    pickedLayout->addStretch();
    RzBitBtn3 = addButton(RzGroupBox6, new QHBoxLayout(RzGroupBox6), "RzBitBtn3", "礼券选择");
    auto* scanned = new QWidget(TabSheet5);
    TabSheet5->addTab(scanned, QStringLiteral("条码录入"));
    RzGroupBox7 = new QGroupBox(QStringLiteral("条码"), scanned);
    RzGroupBox7->setObjectName(QStringLiteral("RzGroupBox7"));
    (new QHBoxLayout(scanned))->addWidget(RzGroupBox7, 1);
    edttm = new QLineEdit(RzGroupBox7);
    edttm->setObjectName(QStringLiteral("edttm"));
    (new QHBoxLayout(RzGroupBox7))->addWidget(edttm);
    upperCase(edttm);

    TabSheet6 = new QTabWidget(RzPageControl2);
    TabSheet6->setObjectName(QStringLiteral("TabSheet6"));
    RzPageControl2->addWidget(TabSheet6);
    auto* counted = new QWidget(TabSheet6);
    TabSheet6->addTab(counted, QStringLiteral("明细输入"));
    RzGroupBox4 = new QGroupBox(QStringLiteral("请输入张数"), counted);
    RzGroupBox4->setObjectName(QStringLiteral("RzGroupBox4"));
    auto* countedLayout = new QHBoxLayout(counted);
    countedLayout->addWidget(RzGroupBox4);
    countedLayout->addStretch();
    auto* countLayout = new QHBoxLayout(RzGroupBox4);
    edtsl2 = new QLineEdit(QStringLiteral("1"), RzGroupBox4);
    edtsl2->setObjectName(QStringLiteral("edtsl2"));
    countLayout->addWidget(edtsl2);
    RzBitBtn6 = addButton(RzGroupBox4, countLayout, "RzBitBtn6", "确定");
    auto* accepted = new QWidget(TabSheet6);
    TabSheet6->addTab(accepted, QStringLiteral("条码验收"));
    edttm1 = new QLineEdit(accepted);
    edttm1->setObjectName(QStringLiteral("edttm1"));
    (new QHBoxLayout(accepted))->addWidget(edttm1);
    upperCase(edttm1);

    RzBitBtn1 = addLineButton("RzBitBtn1", "删除所有明细", 0);
    RzBitBtn5 = addLineButton("RzBitBtn5", "删除单条明细", 1);

    // The limits, shown for an amount-printing sale.
    const CouponLimitPanel limits = BuildCouponLimitPanel(
        TabSheet1, false, [this] { return entry(); }, [this] { return CDS_main->isEditing(); });
    Panel3 = limits.Panel3;
    RzDBGrid1 = limits.RzDBGrid1;
    RzDBGrid2 = limits.RzDBGrid2;
    RzBitBtn15 = limits.RzBitBtn15;
    RzBitBtn16 = limits.RzBitBtn16;
    RzBitBtn14 = limits.RzBitBtn14;
    RzBitBtn9 = limits.RzBitBtn9;
    RzBitBtn10 = limits.RzBitBtn10;
    RzBitBtn8 = limits.RzBitBtn8;
    static_cast<QBoxLayout*>(TabSheet1->layout())->addWidget(Panel3);

    kv::connect(RzBitBtn3, &QToolButton::clicked, this, [this] { RzBitBtn3Click(); });
    kv::connect(edttm, &QLineEdit::returnPressed, this, [this] { edttmKeyPress(); });
    kv::connect(RzBitBtn6, &QToolButton::clicked, this, [this] { RzBitBtn6Click(); });
    kv::connect(edttm1, &QLineEdit::returnPressed, this, [this] { edttm1KeyPress(); });
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] {
        if (!CDS_main->isEditing() || !entry().hasLines())
            return;
        if (kv::messageBox(QStringLiteral("确定删除所有明细数据？"), QStringLiteral("提示"), kv::MessageButtons::YesNo,
                           kv::MessageKind::Confirmation)
            == kv::mrYes)
            entry().deleteAllLines();
    });
    kv::connect(RzBitBtn5, &QToolButton::clicked, this, [this] {
        if (CDS_main->isEditing() && entry().hasLines())
            CDS_delta->deleteRecord();
    });
    addLineColumns();

    // The toolbar of the sale.
    ToolButton2->setText(QStringLiteral("打印"));
    Stop->setText(QStringLiteral("验收"));
    ToolButton3->setVisible(false);
    BtnPrint->setVisible(false);
    N2->setVisible(false);
    kv::connect(btnNew, &QToolButton::clicked, this, [this] { btnNewClick(); });
    kv::connect(btnEdit, &QToolButton::clicked, this, [this] { btnEditClick(); });
    const auto once = [this](void (TCouponsSalesFrm::*handler)()) {
        return [this, handler] {
            const CouponBusy busy(m_busy);
            if (busy.taken())
                (this->*handler)();
        };
    };
    kv::connect(confirm, &QToolButton::clicked, this, once(&TCouponsSalesFrm::confirmClick));
    kv::connect(ToolButton4, &QToolButton::clicked, this, once(&TCouponsSalesFrm::ToolButton4Click));
    kv::connect(ToolButton2, &QToolButton::clicked, this, once(&TCouponsSalesFrm::ToolButton2Click));
    kv::connect(Execute, &QToolButton::clicked, this, once(&TCouponsSalesFrm::ExecuteClick));
    kv::connect(Stop, &QToolButton::clicked, this, once(&TCouponsSalesFrm::StopClick));
    // The preview of the sale is its own.
    QObject::disconnect(ToolButton1, &QToolButton::clicked, this, nullptr);
    kv::connect(ToolButton1, &QToolButton::clicked, this, [this] { PreviewClick(); });

    // The search panel of the sale.
    relabelSearch(cxComboBox2, "复审");
    cxComboBox2->clear();
    cxComboBox2->addItems({QStringLiteral("未复审"), QStringLiteral("复审"), QStringLiteral("全部")});
    cxComboBox2->setCurrentText(QStringLiteral("全部"));
    relabelSearch(cxButtonEdit6, "经销商");
    searchLayout->setRowVisible(cxButtonEdit5, false);
    searchLayout->setRowVisible(cxButtonEdit7, false);
    QWidget* content = dxDockPanel2->content();
    const struct {
        const char* name;
        const char* label;
    } searchEdits[] = {{"RzEdit2", "姓名"}, {"RzEdit3", "手机号"}, {"RzEdit4", "联系地址"}, {"RzEdit5", "单据名称"}};
    int at = searchLayout->rowCount() - 1;
    for (const auto& e : searchEdits) {
        auto* edit = new QLineEdit(content);
        edit->setObjectName(QString::fromLatin1(e.name));
        searchLayout->insertRow(at++, QString::fromUtf8(e.label), edit);
        kv::connect(edit, &QLineEdit::returnPressed, btnSearch, &QToolButton::click);
    }
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] {
        dxDockPanel2->setAutoHide(false);
        const QString dealer = pickDealer(u"DefStock");
        if (!dealer.isEmpty())
            cxButtonEdit6->setText(dealer);
    });

    ShowWaitMessage(QStringLiteral("请稍等"));
    LoadCacheTable(*Splist, QStringLiteral("Splist"), QStringLiteral("Splist内存表加载"));
    ShowWaitMessage(QString());
    kv::ApplyDocumentRights(*this, kind());
    CanPrint = HasRightsItem(QStringLiteral("0095-004-007"));
    CanExecute = HasRightsItem(QStringLiteral("0095-004-008"));
    CanPreview = HasRightsItem(QStringLiteral("0095-004-010"));
    CanReCheck = HasRightsItem(QStringLiteral("0095-004-011"));
    CanAccept = HasRightsItem(QStringLiteral("0095-004-012"));
}

int TCouponsSalesFrm::ReadGuideMode()
{
    const kv::IniFile ini(kv::programFile(QStringLiteral("Guide.ini")));
    return ini.fileExists() ? ini.readInteger(QStringLiteral("Mode"), QStringLiteral("Mode"), 0) : 0;
}

void TCouponsSalesFrm::doShow()
{
    TCoupnsBase::doShow();
    edtsl2->setText(QStringLiteral("1"));
    GuideMode = ReadGuideMode();
    loadList();
}

CouponSaleEntry TCouponsSalesFrm::entry() const { return {CDS_main, CDS_delta, ado_wdlimit, ADO_splimit}; }

bool TCouponsSalesFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RZ12 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        RZ12->bind(CDS_main, event->type() == QEvent::FocusIn ? QStringLiteral("CKDM") : QStringLiteral("CKMC"));
    if ((watched == RzDBEdit2 || watched == RzDBEdit6 || watched == RzDBEdit7) && event->type() == QEvent::KeyPress) {
        // Digits only; the phone also takes "-".
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (key->key() != Qt::Key_Backspace && !text.isEmpty() && text.at(0).isPrint()
            && !(text.size() == 1
                 && ((text.at(0) >= u'0' && text.at(0) <= u'9') || (watched == RzDBEdit2 && text.at(0) == u'-'))))
            return true;
    }
    return TCoupnsBase::eventFilter(watched, event);
}

void TCouponsSalesFrm::loadLimits()
{
    const QString number = quotedSql(currentNumber());
    OpenServerQuery(QStringLiteral("select DJBH, UseCKDM from CouponsWDLimitList where DJBH=") + number, QString(),
                    *ado_wdlimit);
    OpenServerQuery(QStringLiteral("select DJBH, ProductID from CouponsSpLimitList where DJBH=") + number, QString(),
                    *ADO_splimit);
}

void TCouponsSalesFrm::CDS_mainAfterScroll()
{
    TCoupnsBase::CDS_mainAfterScroll();
    try {
        loadLimits();
    } catch (...) {
        kv::messageDlg(QStringLiteral("数据加载出错！"), kv::MessageKind::Error);
        return;
    }
    if (CDS_main->state() == kv::DataSetState::Browse)
        updateEditState();
}

void TCouponsSalesFrm::updateEditState()
{
    TCoupnsBase::updateEditState();
    const bool editing = CDS_main->isEditing();
    for (kv::DBCheckBox* box : {RzDBCheckBox1, RzDBCheckBox4, RzDBCheckBox2})
        box->setReadOnly(!editing);
    for (QWidget* w :
         std::initializer_list<QWidget*>{RzGroupBox6, RzGroupBox7, RzGroupBox4, RzBitBtn1, RzBitBtn5, RzBitBtn15,
                                         RzBitBtn16, RzBitBtn14, RzBitBtn9, RzBitBtn10, RzBitBtn8})
        w->setEnabled(editing);
    edttm1->setEnabled(!editing && flag(u"JEPrinted") && !flag(u"Executed"));
    // The mode's buttons, pages and limits.
    const QString mode =
        CDS_main->isActive() && !CDS_main->isEmpty() ? CDS_main->fieldByName(u"JEPrintIF").asString() : QString();
    const bool printing = mode == u"1";
    if (CanPrint)
        ToolButton2->setVisible(printing);
    if (CanPreview)
        ToolButton1->setVisible(printing);
    if (CanReCheck)
        ToolButton4->setVisible(printing);
    if (CanAccept)
        Stop->setVisible(printing);
    if (CanExecute)
        Execute->setVisible(mode == u"0");
    Panel3->setVisible(printing);
    RzPageControl2->setCurrentWidget(mode == u"0" ? TabSheet5 : TabSheet6);
}

void TCouponsSalesFrm::btnNewClick()
{
    btnNew->setEnabled(false);
    LastDocumentNumber = currentNumber();
    {
        const auto end = qScopeGuard([this] { refreshState(); });
        try {
            CDS_main->append();
            const QDateTime day(GetServerDate(), QTime(0, 0));
            CDS_main->fieldByName(u"DJBH").setString(CallGetOutNumber(kind().numberPrefix));
            CDS_main->fieldByName(u"DJRQ").setDateTime(day);
            CDS_main->fieldByName(u"InitTime").setDateTime(day);
            CDS_main->fieldByName(u"OpName").setString(CurrentUserName);
            for (const char16_t* f : {u"Checked", u"ReChecked", u"Executed", u"Stop", u"JEPrintIF", u"JEPrinted",
                                      u"Ignored", u"WDLimitIF", u"SPLimitIF", u"BDDY"})
                CDS_main->fieldByName(f).setString(QStringLiteral("0"));
            CDS_main->fieldByName(u"CKDM").setString(kv::mainWindow()->DealerCode.trimmed());
            if (!CDS_delta->isActive() || !ado_wdlimit->isActive())
                CDS_mainAfterScroll();
        } catch (...) {
            remoteError();
            return;
        }
        RZ12->setFocus();
    }
    if (GuideMode != 1)
        return;
    TSalesGuideFrm guide;
    guide.MainSet = CDS_main;
    guide.DeltaSet = CDS_delta;
    guide.WDLimitSet = ado_wdlimit;
    guide.SpLimitSet = ADO_splimit;
    if (guide.showModal() == kv::mrOk)
        btnSave->click();
    else
        btnCancelClick();
}

void TCouponsSalesFrm::btnEditClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (flag(u"Checked")) {
        kv::messageDlg(QStringLiteral("单据已经审核，不能修改！"), kv::MessageKind::Information);
        return;
    }
    CDS_main->edit();
}

void TCouponsSalesFrm::btnCancelClick()
{
    GuideMode = ReadGuideMode();
    TCoupnsBase::btnCancelClick();
}

void TCouponsSalesFrm::btnrefreshClick()
{
    GuideMode = ReadGuideMode();
    TCoupnsBase::btnrefreshClick();
}

void TCouponsSalesFrm::btnSaveClick()
{
    const CouponBusy busy(m_busy);
    if (!busy.taken() || !CDS_main->isEditing())
        return;
    TCoupnsBase::btnSaveClick();
    if (!entry().hasLines()) {
        hint(QStringLiteral("请输入明细数据！"));
        return;
    }
    if (CDS_main->fieldByName(u"JEPrintIF").asString() == u"1") {
        if (static_cast<int>(CDS_main->fieldByName(u"JE").asFloat()) <= 0) {
            hint(QStringLiteral("请输入金额！"));
            RzDBEdit7->setFocus();
            return;
        }
        if (CDS_main->fieldByName(u"EndData").asString().trimmed().isEmpty()) {
            hint(QStringLiteral("请输入有效期！"));
            RB2->setFocus();
            return;
        }
        // The flags follow the limits as they are saved.
        CDS_main->fieldByName(u"WDLimitIF")
            .setString(ado_wdlimit->isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        CDS_main->fieldByName(u"SPLimitIF")
            .setString(ADO_splimit->isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    }
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = quotedSql(currentNumber());
        saveDocument({
            {CDS_delta, QStringLiteral("select * from CouponsSalesListMX where  DJBH=") + number,
             QStringLiteral("明细表保存失败！")},
            {ado_wdlimit, QStringLiteral("select DJBH, UseCKDM from CouponsWDLimitList where DJBH=") + number,
             QStringLiteral("控制经销商表保存失败！")},
            {ADO_splimit, QStringLiteral("select DJBH, ProductID from CouponsSpLimitList where DJBH=") + number,
             QStringLiteral("控制商品表保存失败！")},
        });
    } catch (...) {
        remoteError();
    }
}

bool TCouponsSalesFrm::checkedOnServer()
{
    if (!CallCheckOperationState(currentNumber(), QStringLiteral("Checked"), kind().headerTable))
        return false;
    kv::messageDlg(QStringLiteral("该单据已审核，操作取消！"), kv::MessageKind::Error);
    return true;
}

bool TCouponsSalesFrm::amountReady(int least)
{
    if (CDS_main->fieldByName(u"JEPrintIF").asString() != u"1")
        return true;
    if (static_cast<int>(CDS_main->fieldByName(u"JE").asFloat()) < least) {
        kv::showMessage(QStringLiteral("请输入金额！！！"));
        RzDBEdit7->setFocus();
        return false;
    }
    if (CDS_main->fieldByName(u"EndData").isNull()) {
        kv::showMessage(QStringLiteral("请输入有效期！！！"));
        RB2->setFocus();
        return false;
    }
    return true;
}

bool TCouponsSalesFrm::dealerReady()
{
    if (!CDS_main->fieldByName(u"CKDM").asString().trimmed().isEmpty())
        return true;
    hint(QStringLiteral("请输入经销商！"));
    RZ12->setFocus();
    return false;
}

void TCouponsSalesFrm::RZ12ButtonClick()
{
    if (!CDS_main->isEditing())
        return;
    if (entry().hasLines()) {
        kv::messageDlg(QStringLiteral("明细表中已有数据，不能修改经销商!!"), kv::MessageKind::Error);
        return;
    }
    const QString dealer = pickDealer(u"CustomerID");
    if (!dealer.isEmpty())
        CDS_main->fieldByName(u"CKDM").setString(dealer);
}

void TCouponsSalesFrm::RzBitBtn3Click()
{
    if (!CDS_main->isEditing())
        return;
    try {
        if (checkedOnServer() || !dealerReady() || !amountReady(1))
            return;
        const bool printing = entry().amountPrinting();
        TSearchCoupons picker;
        picker.CallerName = QStringLiteral("CouponsSalesFrm");
        picker.OutletCode = CDS_main->fieldByName(u"CKDM").asString().trimmed();
        picker.AmountPrinted = printing ? 1 : 0;
        if (picker.showModal() != kv::mrOk || !picker.Ado_temp2->isActive())
            return;
        entry().addChosen(*picker.Ado_temp2, printing);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::edttmKeyPress()
{
    const QString coupon = edttm->text().trimmed();
    if (!CDS_main->isEditing() || coupon.isEmpty())
        return;
    edttm->setEnabled(false);
    const auto enable = qScopeGuard([this] { edttm->setEnabled(true); });
    try {
        if (checkedOnServer() || !amountReady(1) || !dealerReady())
            return;
        entry().scanCoupon(
            *edttm, entry().amountPrinting() ? QStringLiteral("VIW_SELL_COUPONS1") : QStringLiteral("VIW_SELL_COUPONS"),
            entry().amountPrinting());
    } catch (...) {
        edttm->setEnabled(true);
        edttm->clear();
        remoteError();
    }
}

void TCouponsSalesFrm::RzBitBtn6Click()
{
    if (!CDS_main->isEditing())
        return;
    try {
        if (checkedOnServer())
            return;
    } catch (...) {
        remoteError();
        return;
    }
    bool ok = false;
    const int count = edtsl2->text().trimmed().toInt(&ok);
    if (!ok) {
        kv::messageDlg(QStringLiteral("不是一个有效的数字！"), kv::MessageKind::Error);
        edtsl2->setText(QStringLiteral("1"));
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
        return refuse("金额不能为空！", RzDBEdit7);
    if (CDS_main->fieldByName(u"EndData").isNull())
        return refuse("有效期不能为空！", RB2);
    if (CDS_main->fieldByName(u"BeginData").isNull())
        return refuse("取货日期不能为空！", RB3);
    if (CDS_main->fieldByName(u"CKDM").asString().trimmed().isEmpty())
        return refuse("经销商不能为空！", RZ12);
    entry().addBlankLines(count);
}

void TCouponsSalesFrm::confirmClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (kv::messageBox(QStringLiteral("当前正在进行单据审核操作，请确认是否继续！"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        if (checkedOnServer())
            return;
        if (sendState(checkStep()))
            kv::messageBox(QStringLiteral("恭喜，审核成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::ToolButton4Click() { changeState(recheckStep()); }

bool TCouponsSalesFrm::printSale(bool preview)
{
    OpenServerQuery(kind().printView.arg(quotedSql(currentNumber())), QString(), *Print);
    kv::report::Report report(Print, kind().reportTitle);
    report.loadTemplate(kv::programFile(QStringLiteral("report/") + kind().reportTitle + QStringLiteral(".rtm")));
    if (preview)
        report.preview();
    else
        report.print();
    return true;
}

void TCouponsSalesFrm::ToolButton2Click()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = currentNumber();
        if (RzDBCheckBox1->isChecked()
            && !CallCheckOperationState(number, QStringLiteral("ReChecked"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据未复审，请先复审，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (kv::messageBox(QStringLiteral("当前正在进行单据打印操作，请确认是否继续！"), QString(),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        if (CallCheckOperationState(number, QStringLiteral("JEPrinted"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已打印，操作取消！"), kv::MessageKind::Error);
            return;
        }
        printSale(false);
        const QString coupons =
            QStringLiteral(" UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='已打印金额',BeginDate='")
            + GetServerDate().toString(Qt::ISODate) + QStringLiteral("',EndDate='")
            + CDS_main->fieldByName(u"EndData").asDateTime().date().toString(Qt::ISODate) + QStringLiteral("',JE=")
            + QString::number(CDS_main->fieldByName(u"JE").asFloat(), 'f', 2)
            + QStringLiteral(" WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMX WHERE DJBH=")
            + quotedSql(number) + QStringLiteral(") AND ISNULL(UseState,'0')='0'");
        sendState(printedStep(), coupons);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::PreviewClick()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty()) {
        kv::showMessage(QStringLiteral("无可预览数据！"));
        return;
    }
    try {
        printSale(true);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::N3Click()
{
    try {
        OpenServerQuery(kind().printView.arg(quotedSql(currentNumber())), QString(), *Print);
        kv::report::Report report(Print, kind().reportTitle);
        report.loadTemplate(kv::programFile(QStringLiteral("report/") + kind().reportTitle + QStringLiteral(".rtm")));
        report.design();
    } catch (...) {
        remoteError();
    }
}

QString TCouponsSalesFrm::passwordStatement() const
{
    return QStringLiteral(" Update CouponsCreateListMX Set Ignored=")
           + quotedSql(CDS_main->fieldByName(u"Ignored").asString() == u"1" ? QStringLiteral("1") : QStringLiteral("0"))
           + QStringLiteral(",DJMC=") + quotedSql(CDS_main->fieldByName(u"DJMC").asString())
           + QStringLiteral(" where Couponsid in (select couponsid from CouponsSalesListMX where djbh=")
           + quotedSql(currentNumber()) + u')';
}

void TCouponsSalesFrm::ExecuteClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    if (kv::messageBox(QStringLiteral("当前正在进行单据执行操作，礼券将被售出，请确认是否继续！"), QString(),
                       kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
        != kv::mrYes)
        return;
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("executed"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已执行，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (CDS_main->fieldByName(u"JEPrintIF").asString() == u"1" && !flag(u"JEPrinted")) {
            kv::messageBox(QStringLiteral("单据的礼券未打印，不能执行！"), QStringLiteral("提示"),
                           kv::MessageButtons::Ok, kv::MessageKind::Error);
            return;
        }
        // One text: the sale's state, the password flag and the sold coupons; a refusal changes nothing.
        const QString coupons =
            passwordStatement() + QStringLiteral(" update CouponsCreateListMX set Guestname=")
            + quotedSql(CDS_main->fieldByName(u"GuestName").asString()) + QStringLiteral(",Guestphone=")
            + quotedSql(CDS_main->fieldByName(u"GuestPhone").asString()) + QStringLiteral(",Guestaddress=")
            + quotedSql(CDS_main->fieldByName(u"GuestAddress").asString())
            + QStringLiteral(",usestate='4',usestatename='已销售' where CouponsID in (select CouponsID from "
                             "CouponsSalesListMX where djbh=")
            + quotedSql(number) + QStringLiteral(") and usestate in ('0','1')");
        if (sendState(executedStep(), coupons))
            kv::messageBox(QStringLiteral("恭喜，执行成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::StopClick()
{
    const auto end = qScopeGuard([this] { refreshState(); });
    try {
        const QString number = currentNumber();
        if (CallCheckOperationState(number, QStringLiteral("Executed"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据已验收，操作取消！"), kv::MessageKind::Error);
            return;
        }
        if (!acceptNow([this] {
                TabSheet6->setCurrentIndex(1);
                edttm1->setEnabled(true);
                edttm1->setFocus();
            }))
            return;
        if (!saveScannedLines())
            return;
        // One text: the state, the password flag, the limit flags and the sold coupons.
        const QString scanned =
            QStringLiteral(" WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH=")
            + quotedSql(number) + QStringLiteral(") AND ISNULL(UseState,'0')='0' ");
        QString more = passwordStatement();
        if (ado_wdlimit->isActive() && !ado_wdlimit->isEmpty())
            more += QStringLiteral(" UPDATE CouponsCreateListMX SET WDLimitIF ='1'") + scanned;
        if (ADO_splimit->isActive() && !ADO_splimit->isEmpty())
            more += QStringLiteral(" UPDATE CouponsCreateListMX SET SPLimitIF ='1'") + scanned;
        more += QStringLiteral(" UPDATE CouponsCreateListMX SET Guestname=")
                + quotedSql(CDS_main->fieldByName(u"GuestName").asString()) + QStringLiteral(",Guestphone=")
                + quotedSql(CDS_main->fieldByName(u"GuestPhone").asString()) + QStringLiteral(",Guestaddress=")
                + quotedSql(CDS_main->fieldByName(u"GuestAddress").asString()) + QStringLiteral(",OutDJBH=")
                + quotedSql(number) + QStringLiteral(",UseState='4',UseStateName='已销售',BeginDate='")
                + CDS_main->fieldByName(u"BeginData").asDateTime().date().toString(Qt::ISODate)
                + QStringLiteral("',EndDate='")
                + CDS_main->fieldByName(u"EndData").asDateTime().date().toString(Qt::ISODate) + QStringLiteral("',JE=")
                + QString::number(CDS_main->fieldByName(u"JE").asFloat(), 'f', 2) + scanned;
        if (sendState(salesAcceptedStep(), more))
            kv::messageBox(QStringLiteral("恭喜，验收成功！"), QStringLiteral("提示"), kv::MessageButtons::Ok,
                           kv::MessageKind::Information);
    } catch (...) {
        remoteError();
    }
}

void TCouponsSalesFrm::edttm1KeyPress()
{
    if (edttm1->text().trimmed().isEmpty() || !entry().hasLines())
        return;
    try {
        if (!CallCheckOperationState(currentNumber(), QStringLiteral("JEPrinted"), kind().headerTable)) {
            kv::messageDlg(QStringLiteral("该单据未打印，请先打印，操作取消！"), kv::MessageKind::Error);
            return;
        }
    } catch (...) {
        remoteError();
        return;
    }
    acceptanceScan(edttm1, QStringLiteral("CouponsSalesListMx"), Stop);
}

void TCouponsSalesFrm::btnSearchClick()
{
    TCoupnsBase::btnSearchClick();
    QString condition;
    const QString number = RzEdit1->text().trimmed();
    if (!number.isEmpty())
        condition += QStringLiteral(" and DJBH=") + quotedSql(number);
    try {
        condition += periodConditions(QStringLiteral("djrq"));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("远程数据连接错误！") + QString::fromUtf8(e.what()), kv::MessageKind::Error);
        return;
    }
    condition +=
        comboCondition(cxComboBox1, QStringLiteral(" and IsNull(Checked,'0')='0'"), QStringLiteral(" and Checked = 1"));
    condition += comboCondition(cxComboBox2, QStringLiteral(" and IsNull(ReChecked,'0')='0'"),
                                QStringLiteral(" and ReChecked = 1"));
    condition += comboCondition(cxComboBox3, QStringLiteral(" and IsNull(JEPrinted,'0')='0'"),
                                QStringLiteral(" and JEPrinted = 1"));
    const auto text = [this](const char* name) {
        return findChild<QLineEdit*>(QString::fromLatin1(name))->text().trimmed();
    };
    const auto like = [](const QString& t) { return quotedSql(u'%' + t + u'%'); };
    if (!text("RzEdit2").isEmpty())
        condition += QStringLiteral(" and GuestName=") + quotedSql(text("RzEdit2"));
    if (!text("RzEdit3").isEmpty())
        condition += QStringLiteral(" and GuestPhone=") + quotedSql(text("RzEdit3"));
    if (!text("RzEdit4").isEmpty())
        condition += QStringLiteral(" and GuestAddress like ") + like(text("RzEdit4"));
    if (!cxButtonEdit6->text().trimmed().isEmpty())
        condition += QStringLiteral(" and CKDM=") + quotedSql(cxButtonEdit6->text().trimmed());
    if (!text("RzEdit5").isEmpty())
        condition += QStringLiteral(" and DJMC like ") + like(text("RzEdit5"));
    runSearch(QStringLiteral(" select * from CouponsSalesList WHERE 1=1 ") + condition
              + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
}

KV_REGISTER_CLASS(TCouponsSalesFrm)
