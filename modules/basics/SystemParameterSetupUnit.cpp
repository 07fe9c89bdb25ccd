#include "SystemParameterSetupUnit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DBEdits.h"

namespace {

const char16_t* const PriceColumns[] = {u"InPrice1",  u"InPrice2",  u"InPrice3",  u"InPrice4",
                                        u"OutPrice1", u"OutPrice2", u"OutPrice3", u"OutPrice4"};

// The names the server carries into its own tables, in the order it takes them.
const char16_t* const BaseNames[] = {u"SpProperty1", u"SpProperty2", u"SpProperty3", u"SpProperty4",
                                     u"SpProperty5", u"SpProperty6", u"SpProperty7", u"SpProperty8",
                                     u"SpProperty9", u"GG1MC",       u"GG2MC"};

// Enter in these edits moves on to the next control.
const char16_t* const EnterMovesOn[] = {u"SpProperty1", u"SpProperty2", u"SpProperty3", u"SpProperty4", u"SpProperty5",
                                        u"SpProperty6", u"SpProperty7", u"InPrice1",    u"InPrice2",    u"InPrice3",
                                        u"InPrice4",    u"OutPrice1",   u"OutPrice2",   u"OutPrice3",   u"BillCount"};

const QString SecretName = QStringLiteral("SMSPW");

} // namespace

TSystemParameterSetup::TSystemParameterSetup()
{
    setObjectName(QStringLiteral("SystemParameterSetup"));
    setCaption(QStringLiteral("系统参数设置"));
    setFormStyle(kv::FormStyle::MdiChild);
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    ADO_PriceList = new kv::DataSet(QStringLiteral("ADO_PriceList"), this);
    CDS_Secret = new kv::DataSet(QStringLiteral("CDS_Secret"), this);
    auto* layout = new QVBoxLayout(this);
    RZ1 = new QTabWidget(this);
    RZ1->setObjectName(QStringLiteral("RZ1"));
    layout->addWidget(RZ1);
    auto page = [this](const QString& tab, const QString& group) {
        auto* box = new QGroupBox(group);
        auto* form = new QFormLayout(box);
        RZ1->addTab(box, tab);
        return form;
    };
    auto edit = [this](QFormLayout* form, const QString& caption, const QString& field) {
        auto* e = new kv::DBEdit(field, this);
        e->bind(CDS_Main, field);
        form->addRow(caption, e);
        return e;
    };
    const QString numbers[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                               QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                               QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九")};
    QFormLayout* properties = page(QStringLiteral("商品属性设定"), QStringLiteral("属性设定"));
    for (int i = 0; i < 9; ++i)
        edit(properties, QStringLiteral("属性") + numbers[i], QStringLiteral("SpProperty%1").arg(i + 1));
    QFormLayout* prices = page(QStringLiteral("商品价格信息设定"), QStringLiteral("价格信息"));
    for (int i = 0; i < 8; ++i)
        edit(prices, (i < 4 ? QStringLiteral("进价") : QStringLiteral("售价")) + numbers[i % 4],
             QString::fromUtf16(PriceColumns[i]));
    QFormLayout* bills = page(QStringLiteral("单据控制"), QStringLiteral("单据控制"));
    edit(bills, QStringLiteral("单据下载数限制"), QStringLiteral("BillCount"));
    for (const auto& [field, caption] :
         {std::pair{u"GGSel", u"终端销售规格选择     "}, std::pair{u"PC1", u"验收过程控制"}}) {
        auto* box = new kv::DBCheckBox(QString::fromUtf16(field), QString::fromUtf16(caption), this);
        box->bind(CDS_Main, QString::fromUtf16(field));
        bills->addRow(box);
    }
    auto* usable = new QGroupBox(QStringLiteral("商店配货通知单可用数计算方式"), this);
    auto* usableLayout = new QHBoxLayout(usable);
    CurrentStockAndRountOrder = new QRadioButton(QStringLiteral("当前库存-渠道订单未完成数"), usable);
    CurrentStockAndRountOrder->setObjectName(QStringLiteral("CurrentStockAndRountOrder"));
    CurrentStockAndRountNotice = new QRadioButton(QStringLiteral("当前库存-渠道通知单通知数"), usable);
    CurrentStockAndRountNotice->setObjectName(QStringLiteral("CurrentStockAndRountNotice"));
    usableLayout->addWidget(CurrentStockAndRountOrder);
    usableLayout->addWidget(CurrentStockAndRountNotice);
    bills->addRow(usable);
    QFormLayout* axes = page(QStringLiteral("规格设定"), QStringLiteral("规格设定"));
    edit(axes, QStringLiteral("规格1名称"), QStringLiteral("GG1MC"));
    edit(axes, QStringLiteral("规格2名称"), QStringLiteral("GG2MC"));
    QFormLayout* sms = page(QStringLiteral("短信猫设定"), QStringLiteral("短信猫"));
    edit(sms, QStringLiteral("账号ID"), QStringLiteral("SMSID"));
    SMSPW = new QLineEdit(this);
    SMSPW->setObjectName(QStringLiteral("SMSPW"));
    SMSPW->setEchoMode(QLineEdit::Password);
    SMSPW->setMaxLength(20);
    sms->addRow(QStringLiteral("账号密码"), SMSPW);
    QFormLayout* transfer = page(QStringLiteral("调货执行按钮控制"), QStringLiteral("调货执行按钮控制"));
    auto* sides = new QWidget(this);
    auto* sidesLayout = new QHBoxLayout(sides);
    DHZXRControl0 = new QRadioButton(QStringLiteral("调出仓"), sides);
    DHZXRControl0->setObjectName(QStringLiteral("DHZXRControl0"));
    DHZXRControl1 = new QRadioButton(QStringLiteral("调入仓"), sides);
    DHZXRControl1->setObjectName(QStringLiteral("DHZXRControl1"));
    sidesLayout->addWidget(DHZXRControl0);
    sidesLayout->addWidget(DHZXRControl1);
    transfer->addRow(QStringLiteral("执行按钮控制仓库"), sides);
    for (const char16_t* name : EnterMovesOn)
        if (QWidget* w = findChild<QWidget*>(QString::fromUtf16(name)))
            w->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = kv::createButton(this, "RzBitBtn1", QStringLiteral("更新"));
    RzBitBtn2 = kv::createButton(this, "RzBitBtn2", QStringLiteral("退出"));
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn2);
    layout->addLayout(buttons);
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TSystemParameterSetup::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TSystemParameterSetup::RzBitBtn2Click);
}

void TSystemParameterSetup::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TSystemParameterSetup::FormShow()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(QStringLiteral("Select * from Information "), QString(), *CDS_Main);
        OpenServerQuery(QStringLiteral("SELECT * FROM PriceList "), QString(), *ADO_PriceList);
        OpenServerQuery(QStringLiteral("Select * from SystemSecret where Name=") + quotedSql(SecretName), QString(),
                        *CDS_Secret);
    } catch (const std::exception&) {
        WriteErrorLog(QStringLiteral("Information信息加载错误"));
        ShowWaitMessage(QString());
        return;
    }
    ShowWaitMessage(QString());
    editRow();
    SMSPW->setText(CDS_Secret->isEmpty() ? QString() : CDS_Secret->fieldByName(u"Value").asString());
}

// The window always edits the one row.
void TSystemParameterSetup::editRow()
{
    if (CDS_Main->isEmpty())
        CDS_Main->append();
    else
        CDS_Main->edit();
    const QString usable = CDS_Main->fieldByName(u"SDUsableCountMethod").asString().trimmed();
    CurrentStockAndRountOrder->setChecked(usable == CurrentStockAndRountOrder->objectName());
    CurrentStockAndRountNotice->setChecked(usable == CurrentStockAndRountNotice->objectName());
    const QString side = CDS_Main->fieldByName(u"DHZXRControl").asString().trimmed();
    DHZXRControl0->setChecked(side == QLatin1String("0"));
    DHZXRControl1->setChecked(side == QLatin1String("1"));
}

void TSystemParameterSetup::CDS_MainBeforePost()
{
    for (const char16_t* column : PriceColumns) {
        const QString name = QString::fromUtf16(column);
        if (!ADO_PriceList->locate(QStringLiteral("PriceName"), name))
            continue;
        ADO_PriceList->edit();
        ADO_PriceList->fieldByName(u"Caption").setString(CDS_Main->fieldByName(name).asString().trimmed());
        ADO_PriceList->post();
    }
}

void TSystemParameterSetup::RzBitBtn1Click()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus(); // the edit in progress writes its field
    const kv::DataSetState state = CDS_Main->state();
    if (state == kv::DataSetState::Edit || state == kv::DataSetState::Insert) {
        if (CurrentStockAndRountOrder->isChecked() || CurrentStockAndRountNotice->isChecked())
            CDS_Main->fieldByName(u"SDUsableCountMethod")
                .setString(CurrentStockAndRountOrder->isChecked() ? CurrentStockAndRountOrder->objectName()
                                                                  : CurrentStockAndRountNotice->objectName());
        if (DHZXRControl0->isChecked() || DHZXRControl1->isChecked())
            CDS_Main->fieldByName(u"DHZXRControl")
                .setString(DHZXRControl0->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
        // The password stays out of the row every workstation downloads.
        CDS_Main->fieldByName(u"SMSPW").clear();
        CDS_MainBeforePost();
        CDS_Main->post();
    }
    if (CDS_Secret->isEmpty()) {
        CDS_Secret->append();
        CDS_Secret->fieldByName(u"Name").setString(SecretName);
    } else {
        CDS_Secret->edit();
    }
    CDS_Secret->fieldByName(u"Value").setString(SMSPW->text());
    CDS_Secret->post();
    for (kv::DataSet* set : {CDS_Main, ADO_PriceList, CDS_Secret})
        if (!SaveADODataSet(*set))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    QStringList names;
    for (const char16_t* column : BaseNames)
        names << quotedSql(CDS_Main->fieldByName(QString::fromUtf16(column)).asString());
    if (!CallUpDateTableSTR(QStringLiteral("st_UpdateBaseBillName ") + names.join(u','), QStringLiteral("0")))
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    editRow();
    kv::messageDlg(QStringLiteral("参数更新完成！"), kv::MessageKind::Information);
}

void TSystemParameterSetup::RzBitBtn2Click() { close(); }

void TSystemParameterSetup::doClose(kv::CloseAction& action)
{
    const kv::DataSetState state = CDS_Main->state();
    if (state == kv::DataSetState::Edit || state == kv::DataSetState::Insert)
        CDS_Main->cancel();
    action = kv::CloseAction::Free;
}

bool TSystemParameterSetup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return kv::Form::eventFilter(watched, event);
}

KV_REGISTER_CLASS(TSystemParameterSetup)
