/*
 * Shows stock totals at one of four levels, split by colour and size, by colour, by size, or by
 * neither. The two check boxes decide the level, and the level decides both the grid view and the
 * kind of report asked of the server. Levels are counted from 1 in the order levels() returns
 * them, and the view calls, chosenLevel() and the kinds in runStatement() rely on that order.
 */
#include "StorageStatUnit.h"

#include <QAction>
#include <QBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace warehouse {

namespace {

const StockStatParams kStorageStat = {
    "StorageStat", "库存统计", "206-001-001", "206-001-002", "日期不能为空！", false,
};

// The numbers in these names run against the order of the boxes: colour is box 2 and size is box
// 1.
const char* const kColour = "cxCheckBox2";
const char* const kSize = "cxCheckBox1";

// The four levels: the product columns, the colour and size columns the level splits by, the figures.
QVector<StatLevel> levels()
{
    // The colour title is used only when the level has colour, so the levels without it pass an
    // empty text.
    const auto level = [](const char* set, const char* list, bool colour, bool size, const char* colourTitle) {
        QVector<StatLevelColumn> columns = {StatColumn("ProductID", "商品代码"), StatColumn("productname", "商品名称"),
                                            StatColumn("DLDM", "大类代码"), StatColumn("dlmc", "大类名称")};
        if (colour)
            columns << StatColumn("SpProperty1", "颜色代码") << StatColumn("sx1mc", colourTitle);
        if (size)
            columns << StatColumn("SpProperty2", "尺码代码") << StatColumn("sx2mc", "尺码名");
        columns << StatColumn("SL", "数量", StatTotal::Sum, "0", "数量：0")
                << StatColumn("BZJ", "标准价", StatTotal::Average, "0.00", "标准价：0.00")
                << StatColumn("BZJE", "标准金额", StatTotal::Sum, "0.00", "标准金额：0.00");
        return StatLevel{QString::fromLatin1(set), QString::fromUtf8(list), columns};
    };
    // The position in this list plus one is the level number, so moving an entry also means
    // changing chosenLevel() and the kinds in runStatement().
    return {level("CDS_Main", "库存统计_颜色_尺码", true, true, "颜色"),
            level("CDS_G1", "库存统计_颜色", true, false, "颜色名"), level("CDS_G2", "库存统计_尺码", false, true, ""),
            level("CDS_NULL", "库存统计_明细", false, false, "")};
}

} // namespace

TStorageStat::TStorageStat()
    : TStockStatBase(kStorageStat, {{QString::fromLatin1(kColour), QStringLiteral("颜色")},
                                    {QString::fromLatin1(kSize), QStringLiteral("尺码")}})
{
    cxGrid1 = new TStatLevels(levels(), this);
    body->addWidget(cxGrid1);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    N1 = addMenuItem("N1", "显示格式", [this] { cxGrid1->showItems(); });
    N2 = addMenuItem("N2", "保存格式", [this] { cxGrid1->saveLayout(); });
    N3 = addMenuItem("N3", "排序", [this] { cxGrid1->sortRows(); });
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    // Views are numbered from 1, hence the inclusive upper bound. One shared action serves the
    // context menu of every view.
    for (int i = 1; i <= cxGrid1->levelCount(); ++i) {
        cxGrid1->view(i)->setContextMenuPolicy(Qt::ActionsContextMenu);
        cxGrid1->view(i)->addAction(N5);
    }
    cxGrid1->pictures = [this](kv::DataSet& set) {
        showPictures(set, Condition->isChecked(QString::fromLatin1(kColour)));
    };
    kv::connect(N5, &QAction::triggered, this, [this] { cxGrid1->showPictures(); });
}

TStorageStat::~TStorageStat() = default;

void TStorageStat::doShow()
{
    TStockStatBase::doShow();
    // Level 4 is the one without colour and size, the same that chosenLevel() gives while both
    // boxes are clear.
    cxGrid1->setActiveLevel(4);
}

int TStorageStat::chosenLevel() const
{
    const bool colour = Condition->isChecked(QString::fromLatin1(kColour));
    const bool size = Condition->isChecked(QString::fromLatin1(kSize));
    // Both boxes give 1, colour alone 2, size alone 3 and neither 4. The case of both has to be
    // tested first, or colour alone would catch it.
    return colour && size ? 1 : colour ? 2 : size ? 3 : 4;
}

QString TStorageStat::runStatement() const
{
    static const char* const kinds[] = {"KCTJALL", "KCTJG1", "KCTJG2", "KCTJnull"};
    // Kind, price position and price name travel as one argument. With only size checked and price
    // position 2, the text is "KCTJG23/" cut differently: "KCTJG2", then "2", then a slash and the
    // price name, so "KCTJG22/" starts it.
    const QString price = QString::fromLatin1(kinds[chosenLevel() - 1])
                          + QString::number(Condition->pricePosition(QString::fromLatin1(kPriceBox))) + QLatin1Char('/')
                          + priceName();
    return QStringLiteral("exec ST_StorageStatReport ") + quotedSql(dateText()) + QLatin1Char(',')
           + quotedSql(conditionText(QStringLiteral("  1=1 "))) + QLatin1Char(',') + quotedSql(price);
}

void TStorageStat::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    // The level is set before opening because open() is given only the statement and no level.
    // runStatement() reads the same boxes again, so the kind it sends fits the level just made
    // active.
    runWaiting([this] {
        cxGrid1->closeAll();
        cxGrid1->setActiveLevel(chosenLevel());
        cxGrid1->open(runStatement());
    });
}

KV_REGISTER_CLASS(TStorageStat)

} // namespace warehouse
