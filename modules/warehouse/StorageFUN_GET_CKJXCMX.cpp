/*
 * Sets up the period statistics on TStorageLedgerBase and works out their closing figures on the
 * client. The base's run calls declareFields for a level's data set and then builds grid columns,
 * asking isColumnField which fields to show and groupTitle what to write above them. Computer runs
 * for each row of the four level sets and derives EndSL and EndJE from the fetched figures. The
 * field order in declareFields, the ranges in groupTitle and the signs in subtracted have to stay
 * in step.
 */
#include "StorageFUN_GET_CKJXCMX.h"

#include <QAction>
#include <QCheckBox>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductPicturesUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace warehouse {

namespace {

const LedgerParams kDetailStatistics = {
    "frmFUN_GET_CKJXCMX",
    "仓库进销存期间明细统计",
    false,
    "206-005-002",
    "206-005-001",
    {{"18", "A18", "仓库进销存明细统计"},
     {"19", "A19", "仓库进销存明细统计_颜色"},
     {"20", "A20", "仓库进销存明细统计_尺码"},
     {"21", "A21", "仓库进销存明细统计_颜色_尺码"}},
};

// The ledger columns the closing quantity subtracts.
bool subtracted(int column)
{
    // Computer adds any column not listed here, so a new column that lowers the stock needs its
    // own case.
    switch (column) {
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
    case 12:
    case 15:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return true;
    default: return false;
    }
}

// Column 23 has a lower-case s in its field name; the others follow the pattern, so column 7 gives
// S7.
QString quantityField(int column) { return column == 23 ? QStringLiteral("s23") : QStringLiteral("S%1").arg(column); }

// The labels of a ledger column's quantity and amount.
std::pair<QString, QString> columnLabels(int column)
{
    // Parity picks the side, and it flips between the ranges: 3 is incoming and 4 outgoing, while
    // 14 is incoming and 15 outgoing.
    if ((column >= 3 && column <= 10) || column == 14 || column == 15)
        return column % 2 == (column <= 10 ? 1 : 0) ? std::pair{QStringLiteral("入库数量"), QStringLiteral("入库金额")}
                                                    : std::pair{QStringLiteral("出库数量"), QStringLiteral("出库金额")};
    if (column >= 18 && column <= 21)
        return {QStringLiteral("差异数"), QStringLiteral("差异金额")};
    if (column >= 22)
        return {QStringLiteral("红冲数"), QStringLiteral("红冲金额")};
    return {QStringLiteral("数量"), QStringLiteral("金额")};
}

} // namespace

TfrmFUN_GET_CKJXCMX::TfrmFUN_GET_CKJXCMX() : TStorageLedgerBase(kDetailStatistics)
{
    DX_SPImage = new kv::DataSet(QStringLiteral("DX_SPImage"), this);
    grd1->setContextMenuPolicy(Qt::ActionsContextMenu);
    MenuItem1 = new QAction(QStringLiteral("显示商品图片"), grd1);
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    grd1->addAction(MenuItem1);
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { MenuItem1Click(); });
    // Each level has its own data set, so the calculation is attached to all four; a set without
    // it would show no closing figures.
    for (int i = 0; i < 4; ++i)
        levelSet(i)->setOnCalcFields([](kv::DataSet& set) { Computer(set); });
}

TfrmFUN_GET_CKJXCMX::~TfrmFUN_GET_CKJXCMX() = default;

void TfrmFUN_GET_CKJXCMX::declareFields(kv::DataSet& set, bool colour, bool size)
{
    TStorageLedgerBase::declareFields(set, colour, size);
    const auto figure = [&set](const QString& name, const QString& label) {
        set.addDataField(name, kv::FieldType::Float, 0, label);
    };
    figure(QStringLiteral("StarSL"), QStringLiteral("数量"));
    figure(QStringLiteral("StarJE"), QStringLiteral("金额"));
    for (int c = 1; c <= 25; ++c) {
        const auto [quantity, amount] = columnLabels(c);
        figure(quantityField(c), quantity);
        figure(QStringLiteral("J%1").arg(c), amount);
    }
    // The closing figures are calculated fields, filled by Computer and not by the query. The
    // fourth letter of the name, S or J, picks the label.
    for (const char* name : {"EndSL", "EndJE"}) {
        kv::FieldDef def;
        def.name = QString::fromLatin1(name);
        def.kind = kv::FieldKind::Calculated;
        def.type = kv::FieldType::Float;
        def.displayLabel = name[3] == 'S' ? QStringLiteral("数量") : QStringLiteral("金额");
        set.addField(def);
    }
    // Computer needs the price in the set, but isColumnField keeps it out of the grid, so it takes
    // no position in groupTitle.
    figure(QStringLiteral("SelPrice"), QString());
}

bool TfrmFUN_GET_CKJXCMX::isColumnField(const QString& field) const { return field != QLatin1String("SelPrice"); }

QString TfrmFUN_GET_CKJXCMX::groupTitle(int position) const
{
    // Ledger column c sits at positions 2c+1 and 2c+2, after the two opening figures. S3 is at 7,
    // and the first limit not below 7 is 10, so it falls under the third movement group. Positions
    // 53 and 54 pass every limit and get the closing title.
    static const struct {
        int last;
        const char* group;
    } groups[] = {{2, "期初"},          {4, "期间采购"},      {6, "期间采退"},      {10, "期间渠道配货"},
                  {14, "期间渠道配退"}, {18, "期间商店配货"}, {22, "期间商店配退"}, {24, "期间终端销退"},
                  {26, "期间终端销售"}, {28, "期间调整"},     {32, "期间移仓"},     {34, "期间批退"},
                  {36, "期间批销"},     {38, "期间渠道配货"}, {40, "期间渠道配退"}, {42, "期间商店配货"},
                  {44, "期间商店配退"}, {46, "期间渠道配货"}, {48, "期间渠道配退"}, {50, "期间商店配货"},
                  {52, "期间商店配退"}};
    for (const auto& g : groups)
        if (position <= g.last)
            return QString::fromUtf8(g.group);
    return QStringLiteral("期末");
}

void TfrmFUN_GET_CKJXCMX::Computer(kv::DataSet& set)
{
    // With StarSL 100, S1 20, S2 5 and the rest 0, end goes 100, 120, 115; a SelPrice of 10 then
    // gives EndJE 1150.
    double end = set.fieldByName(u"StarSL").asFloat();
    for (int c = 1; c <= 25; ++c) {
        const double s = set.fieldByName(quantityField(c)).asFloat();
        end = subtracted(c) ? end - s : end + s;
    }
    set.fieldByName(u"EndSL").setFloat(end);
    set.fieldByName(u"EndJE").setFloat(set.fieldByName(u"SelPrice").asFloat() * end);
}

void TfrmFUN_GET_CKJXCMX::MenuItem1Click()
{
    // The grid has no data set until the first run, so the menu item does nothing before that.
    if (kv::DataSet* set = grd1->dataSet())
        ShowProductPictures(*set, chk1->isChecked(), *DX_SPImage, this);
}

KV_REGISTER_CLASS(TfrmFUN_GET_CKJXCMX)

} // namespace warehouse
