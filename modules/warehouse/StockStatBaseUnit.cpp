#include "StockStatBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductPicturesUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"

namespace warehouse {

namespace {

StatConditionValues conditionValues(const StockStatParams& params, const QVector<StatCheckBox>& checks)
{
    StatConditionValues values;
    values.dates = {{QString::fromLatin1(kDateBox), QStringLiteral("日期"), QString::fromUtf8(params.dateMessage)}};
    values.boxes = {{QString::fromLatin1(kStorageBox), QStringLiteral("仓库"), StatPicker::Storage,
                     QStringLiteral("仓库多选"), QStringLiteral(" and CKDM "), false,
                     QStringLiteral("仓库不能为空，请选择！")},
                    {QString::fromLatin1(kProductBox), QStringLiteral("商品"), StatPicker::Product,
                     QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "), params.productTyped, QString()}};
    values.prices = {SalesPriceBox(QString::fromLatin1(kPriceBox), QStringLiteral("单价类型"),
                                   QString::fromLatin1(params.priceRight))};
    values.checks = checks;
    return values;
}

} // namespace

TStockStatBase::TStockStatBase(const StockStatParams& params, const QVector<StatCheckBox>& checks) : m_params(params)
{
    setObjectName(QString::fromLatin1(params.formName));
    setCaption(QString::fromUtf8(params.caption));
    setFormStyle(kv::FormStyle::MdiChild);
    setWindowState(Qt::WindowMaximized);
    DX_SPImage = new kv::DataSet(QStringLiteral("DX_SPImage"), this);

    auto* layout = new QVBoxLayout(this);
    options = new QHBoxLayout;
    layout->addLayout(options);
    Condition = new TStatCondition(conditionValues(params, checks), this);
    options->addWidget(Condition, 1);
    options->addWidget(new QLabel(QStringLiteral("品牌"), this));
    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    options->addWidget(cxButtonEdit1);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromUtf8(caption));
        buttons->addWidget(b);
        return b;
    };
    RzBitBtn1 = button("RzBitBtn1", "统计");
    RzBitBtn2 = button("RzBitBtn2", "退出");
    RzMenuButton1 = button("RzMenuButton1", "菜单操作");
    RzMenuButton1->setPopupMode(QToolButton::InstantPopup);
    m_menu = new QMenu(RzMenuButton1);
    RzMenuButton1->setMenu(m_menu);
    buttons->addStretch(1);
    body = new QVBoxLayout;
    layout->addLayout(body, 1);

    EXCEL1 = addMenuItem("EXCEL1", "导出EXCEL", {});
    kv::connect(RzBitBtn1, &QToolButton::clicked, this, [this] { RzBitBtn1Click(); });
    kv::connect(RzBitBtn2, &QToolButton::clicked, this, [this] { RzBitBtn2Click(); });
}

TStockStatBase::~TStockStatBase() = default;

QAction* TStockStatBase::addMenuItem(const char* name, const char* caption, std::function<void()> handler)
{
    QAction* action = m_menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (handler)
        kv::connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void TStockStatBase::doShow()
{
    try {
        EXCEL1->setVisible(HasRightsItem(QString::fromLatin1(m_params.exportRight)));
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
    cxButtonEdit1->clear();
    Condition->prepare();
}

void TStockStatBase::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

void TStockStatBase::RzBitBtn2Click() { close(); }

QString TStockStatBase::conditionText(const QString& lead) const
{
    return lead + Condition->condition(QString::fromLatin1(kStorageBox))
           + Condition->condition(QString::fromLatin1(kProductBox));
}

QString TStockStatBase::dateText() const { return Condition->dateText(QString::fromLatin1(kDateBox)); }

QString TStockStatBase::priceName() const { return Condition->priceName(QString::fromLatin1(kPriceBox)); }

QString TStockStatBase::warehouseText() const { return Condition->text(QString::fromLatin1(kStorageBox)); }

QString TStockStatBase::productText() const { return Condition->text(QString::fromLatin1(kProductBox)); }

QString TStockStatBase::brandText() const { return cxButtonEdit1->text().trimmed(); }

void TStockStatBase::runWaiting(const std::function<void()>& run)
{
    try {
        ShowWaitMessage(QStringLiteral("系统正在检索数据，请稍等！"));
        run();
        ShowWaitMessage(QString());
    } catch (...) {
        ShowWaitMessage(QString());
        kv::messageDlg(QStringLiteral("远程数据连接错误！"), kv::MessageKind::Error);
    }
}

void TStockStatBase::showPictures(kv::DataSet& set, bool colour)
{
    ShowProductPictures(set, colour, *DX_SPImage, this);
}

} // namespace warehouse
