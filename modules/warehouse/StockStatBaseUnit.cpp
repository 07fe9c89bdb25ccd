/*
 * Builds the condition panel that the stock statistics windows share and gives them its contents
 * as text. windowValues turns the parameters into the values TStatWindow is constructed from, and
 * the getters read the boxes back by the same name constants. The brand box lies outside
 * Condition, so this class creates, clears and reads it itself.
 */
#include "StockStatBaseUnit.h"

#include <QBoxLayout>
#include <QLabel>

#include "kv/widgets/ButtonEdit.h"

namespace warehouse {

namespace {

StatWindowValues windowValues(const StockStatParams& params, const QVector<StatCheckBox>& checks)
{
    StatWindowValues values;
    // Names and rights are plain Latin-1, while captions and messages hold Chinese text and must
    // be decoded as UTF-8.
    values.formName = QString::fromLatin1(params.formName);
    values.caption = QString::fromUtf8(params.caption);
    values.exportRight = QString::fromLatin1(params.exportRight);
    StatConditionValues& condition = values.condition;
    condition.dates = {{QString::fromLatin1(kDateBox), QStringLiteral("日期"), QString::fromUtf8(params.dateMessage)}};
    // The entries are filled by position, so their order must follow the fields of the box type.
    // productTyped is used twice, once as it is and once negated, so exactly one of those two
    // flags is set for the product box.
    condition.boxes = {{QString::fromLatin1(kStorageBox), QStringLiteral("仓库"), StatPicker::Storage,
                        QStringLiteral("仓库多选"), QStringLiteral(" and CKDM "), false,
                        QStringLiteral("仓库不能为空，请选择！"), QString(), false, QString()},
                       // A chosen product is cleared by Backspace, its condition with it (an empty search of the
                       // picker lists nothing to choose "all" from).
                       {QString::fromLatin1(kProductBox), QStringLiteral("商品"), StatPicker::Product,
                        QStringLiteral("商品多选"), QStringLiteral(" and  ProductID "), params.productTyped, QString(),
                        QString(), !params.productTyped, QString()}};
    condition.prices = {SalesPriceBox(QString::fromLatin1(kPriceBox), QStringLiteral("单价类型"),
                                      QString::fromLatin1(params.priceRight))};
    condition.checks = checks;
    return values;
}

} // namespace

TStockStatBase::TStockStatBase(const StockStatParams& params, const QVector<StatCheckBox>& checks)
    : TStatWindow(windowValues(params, checks))
{
    options->addWidget(new QLabel(QStringLiteral("品牌"), this));
    cxButtonEdit1 = new kv::ButtonEdit(this);
    cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
    options->addWidget(cxButtonEdit1);
}

TStockStatBase::~TStockStatBase() = default;

void TStockStatBase::doShow()
{
    // The base class prepares its own boxes; the brand box is not among them and would otherwise
    // keep its old text.
    TStatWindow::doShow();
    cxButtonEdit1->clear();
}

// The box conditions begin with " and", so lead must end where an "and" may follow, for example
// after a complete where condition.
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

} // namespace warehouse
