/*
 * Builds a stack of seven read-only pages, one per reward kind, and turns to the page that fits a
 * scheme line. A kind such as "003" is read as a number, and that number less one is the index
 * into the pages, their names and the table of data sets, so these three orders must change
 * together. The data sets belong to the caller; showLine puts its filter on them directly, so
 * whatever else shows the same set is narrowed too.
 */
#include "RewardPages.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

// Holds one name per page in the order of the addWidget calls. The naming loop runs to count(), so
// an eighth page without a name here would read past the array.
const char* const kPages[] = {"送积分", "送礼品", "送现金", "送储值卡", "送物品", "送积分卷", "打折"};

} // namespace

QWidget* AllowedRewardPage(QWidget* parent, const QString& caption)
{
    auto* page = new QWidget(parent);
    auto* box = new QVBoxLayout(page);
    auto* check = new QCheckBox(caption, page);
    check->setChecked(true);
    // The tick only states that the kind is allowed; disabled, it cannot be changed by the user.
    check->setEnabled(false);
    box->addWidget(check);
    box->addStretch();
    return page;
}

RewardPages::RewardPages(const QString& name, const Sets& sets, QWidget* parent) : QStackedWidget(parent), m_sets(sets)
{
    setObjectName(name);
    // The edit's object name joins the stack's name and the field, so two stacks with different
    // names do not clash.
    const auto valuePage = [this, &name](const char* label, kv::DataSet* rewards, const char* field) {
        auto* page = new QWidget(this);
        auto* form = new QFormLayout(page);
        auto* edit = new kv::DBEdit(name + QStringLiteral("_") + QString::fromLatin1(field), page);
        edit->bind(rewards, QString::fromLatin1(field));
        edit->setProperty("kvAlwaysReadOnly", true);
        edit->setReadOnly(true);
        form->addRow(QString::fromUtf8(label), edit);
        return page;
    };
    const auto listPage = [this, &name](const char* label, kv::DataSet* rewards, const char* code,
                                        const char* codeTitle, const char* text, const char* textTitle) {
        auto* page = new QWidget(this);
        auto* box = new QVBoxLayout(page);
        box->addWidget(new QLabel(QString::fromUtf8(label), page));
        auto* grid = new kv::DataGrid(name + QStringLiteral("_") + QString::fromLatin1(code), page);
        grid->setReadOnly(true);
        grid->addColumn(QString::fromLatin1(code), QString::fromUtf8(codeTitle), 100);
        grid->addColumn(QString::fromLatin1(text), QString::fromUtf8(textTitle), 180);
        grid->setDataSet(rewards);
        box->addWidget(grid);
        return page;
    };
    addWidget(valuePage("您输入的积分", sets.points, "Points"));
    addWidget(listPage("您输入的礼品集合", sets.gifts, "VIPGiftsCode", "礼品代码", "VIPGiftsName", "礼品名称"));
    addWidget(valuePage("您输入的现金", sets.cash, "Cash"));
    addWidget(AllowedRewardPage(this, QStringLiteral("允许送储值卡")));
    addWidget(listPage("您输入的商品集合", sets.goods, "ProductID", "商品代码", "ProductName", "商品名称"));
    addWidget(AllowedRewardPage(this, QStringLiteral("允许送礼券")));
    addWidget(valuePage("您输入的折扣", sets.discount, "ZK"));
    for (int i = 0; i < count(); ++i)
        widget(i)->setObjectName(QString::fromUtf8(kPages[i]));
}

kv::DataSet* RewardPages::setOfKind(const QString& kind) const
{
    // The fourth and sixth kinds have no set, matching the two pages that show just a ticked box.
    kv::DataSet* const byKind[] = {m_sets.points, m_sets.gifts, m_sets.cash,    nullptr,
                                   m_sets.goods,  nullptr,      m_sets.discount};
    // toInt reads base 10 and gives 0 for text that is no number, so "007" becomes 7 and an empty
    // kind fails the range test before the table is indexed.
    const int page = kind.trimmed().toInt();
    return page >= 1 && page <= 7 ? byKind[page - 1] : nullptr;
}

void RewardPages::showLine(const QString& kind, const QString& expressionId)
{
    const int page = kind.trimmed().toInt();
    if (page < 1 || page > count())
        return;
    setCurrentIndex(page - 1);
    // A set that is not open is left unfiltered, though its page is already in front. The filter
    // stays until the next line of the same kind replaces it.
    if (kv::DataSet* rewards = setOfKind(kind); rewards && rewards->isActive()) {
        rewards->setFilter(QStringLiteral("ExpressionID=") + quotedSql(expressionId));
        rewards->setFiltered(true);
    }
}
