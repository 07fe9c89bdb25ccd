/*
 * Compares purchases, stock, distribution and sales per product between a main area, the other
 * areas and a main warehouse, in a grid with three header rows. formValues describes the columns,
 * header merges and ratios to the banded base form. The pickers turn a choice into both a visible
 * text and an SQL filter kept in a member; checkInputs tests the visible texts, while fetch sends
 * the filters. A fetch calls one procedure four times and then reads the table Temp_jxc001, so all
 * four calls have to succeed before the rows are loaded.
 */
#include "SaleRoteCompUnit.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"

#include "AreaSelUnit.h"

namespace {

BandGridValues formValues()
{
    BandGridValues v = bandWindow("FrmSaleRoteComp", "进销存综合数据分析", "205-008-001");
    v.window.condition.choices = {bandChoice("cxComboBox1", "销、配状态", {"确认状态", "全部状态"}),
                                  bandChoice("cxComboBox2", "挂牌金额", {"售价1", "售价2", "售价3", "售价4"})};
    v.headerRows = 3;
    v.textColumns = 8;
    v.totalsAbove = 5;
    v.lastLeftColumn = 5;
    v.fixedColumns = 8;
    v.exportSteps = BandExportSteps::Fields;
    // The two group fields are also the first two sort keys of the query in fetch, which keeps the
    // rows of a group together; change them together.
    v.firstGroup = QStringLiteral("lbmc");
    v.secondGroup = QStringLiteral("jjmc");
    v.quantityMarks = {QStringLiteral("sl"), QStringLiteral("_kc")};
    v.quantityNames = {QStringLiteral("rj_xs")};
    // Column widths by index: 8 and above get 100, columns 3, 4 and 7 get 80 and the rest 50.
    v.width = [](int i) { return i > 7 ? 100 : (i == 3 || i == 4 || i == 7) ? 80 : 50; };
    const char* blank = "";
    // The braces give a header merge relative to its own column: column offset, first header row,
    // columns, rows. {0, 0, 1, 3} makes one cell over all three rows; {-1, 0, 2, 2} starts one
    // column to the left and covers two columns and two rows. At r1, {-9, 0, 10, 1} reaches back
    // to sl1 and spans the ten columns of the main area. Offsets count entries of this list, so
    // inserting or moving a column inside a band means adjusting its merge.
    v.captions = {
        bandCaption("lbmc", "类别", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("jjmc", "季节", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("jgmc", "价格类别", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("productid", "商品代码", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("productname", "商品名称", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("GG1DM", "颜色码", nullptr, nullptr, {0, 0, 1, 3}, true),
        bandCaption("GG1MC", "颜色名", nullptr, nullptr, {0, 0, 1, 3}, true),
        bandCaption("rq_star", "上柜时间", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("rq_end", "截止时间", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("bzj", "挂牌价", nullptr, nullptr, {0, 0, 1, 3}),
        bandCaption("sl", "进货", nullptr, "数量", kNoBandMerge),
        bandCaption("je", "进货", nullptr, "金额", {-1, 0, 2, 2}),
        bandCaption("hj_kc", "总库存", nullptr, "数量", kNoBandMerge),
        bandCaption("kc_r", "总库存", nullptr, "库存率", {-1, 0, 2, 2}),
        bandCaption("sl1", "主区域", "期间配货", "数量", kNoBandMerge),
        bandCaption("je1", "主区域", "期间配货", "金额", {-1, 1, 2, 1}),
        bandCaption("sl_2", "主区域", "期间销售", "数量", kNoBandMerge, true),
        bandCaption("je_2", "主区域", "期间销售", "金额", {-1, 1, 2, 1}, true),
        bandCaption("r2", "主区域", "销配率", blank, {0, 1, 1, 2}),
        bandCaption("sl2", "主区域", "上周销售", "数量", kNoBandMerge),
        bandCaption("je2", "主区域", "上周销售", "金额", {-1, 1, 2, 1}),
        bandCaption("sl3", "主区域", "本周销售", "数量", kNoBandMerge),
        bandCaption("je3", "主区域", "本周销售", "金额", {-1, 1, 2, 1}),
        bandCaption("r1", "主区域", "周数量对比", "增长率", {-9, 0, 10, 1}),
        bandCaption("zqy_kc", "主区域", "库存", "数量", kNoBandMerge),
        bandCaption("zqykc_r", "主区域", "占总库存", "百分比", {-1, 0, 2, 1}),
        bandCaption("sl4", "其它区域", "期间配货", "数量", kNoBandMerge),
        bandCaption("je4", "其它区域", "期间配货", "金额", {-1, 1, 2, 1}),
        bandCaption("sl_5", "其它区域", "期间销售", "数量", kNoBandMerge, true),
        bandCaption("je_5", "其它区域", "期间销售", "金额", {-1, 1, 2, 1}, true),
        bandCaption("r4", "其它区域", "销配率", blank, {0, 1, 1, 2}),
        bandCaption("sl5", "其它区域", "上周销售", "数量", kNoBandMerge),
        bandCaption("je5", "其它区域", "上周销售", "金额", {-1, 1, 2, 1}),
        bandCaption("sl6", "其它区域", "本周销售", "数量", kNoBandMerge),
        bandCaption("je6", "其它区域", "本周销售", "金额", {-1, 1, 2, 1}),
        bandCaption("r3", "其它区域", "周数量对比", "增长率", {-9, 0, 10, 1}),
        bandCaption("fzqy_kc", "其它区域", "库存", "数量", kNoBandMerge),
        bandCaption("fzqykc_r", "其它区域", "占总库存", "百分率", {-1, 0, 2, 1}),
        bandCaption("zck_kc", "主仓库", "库存数", "库存数", {0, 1, 1, 2}),
        bandCaption("zck_r", "主仓库", "占总库存", "百分率", {-1, 0, 2, 1}),
        bandCaption("sl7", "直营销售", blank, "数量", kNoBandMerge),
        bandCaption("je7", "直营销售", blank, "金额", {-1, 0, 2, 2}),
        bandCaption("sl8", "代理拿货", blank, "数量", kNoBandMerge),
        bandCaption("je8", "代理拿货", blank, "金额", {-1, 0, 2, 2}),
        bandCaption("sl9", "总部销售(直销+代拿)", nullptr, "数量", kNoBandMerge),
        bandCaption("xs_r", "总部销售(直销+代拿)", blank, "产销率", {-1, 0, 2, 2}),
        bandCaption("rj_xs", "总部销售(直销+代拿)", nullptr, "日均数量", {-2, 0, 3, 2}),
        bandCaption("DX_SL", "代理销售", nullptr, "数量", kNoBandMerge, true),
        bandCaption("DX_JE", "代理销售", nullptr, "金额", {-1, 0, 2, 2}),
        bandCaption("TrueX_SL", "实销(直销+代销)", nullptr, "数量", kNoBandMerge, true),
        bandCaption("TrueX_R", "实销(直销+代销)", nullptr, "产销率", {-1, 0, 2, 2}, true),
    };
    // Each ratio names its result column, then the form and the two columns it is worked out from;
    // all of them must be field names from the captions above.
    v.ratios = {
        bandRatio("kc_r", BandRatioForm::Share, "hj_kc", "sl"),
        bandRatio("r2", BandRatioForm::Share, "sl_2", "sl1"),
        bandRatio("r1", BandRatioForm::Growth, "sl3", "sl2"),
        bandRatio("zqykc_r", BandRatioForm::Share, "zqy_kc", "hj_kc"),
        bandRatio("r4", BandRatioForm::Growth, "sl_5", "sl4"),
        bandRatio("r3", BandRatioForm::Growth, "sl6", "sl5"),
        bandRatio("fzqykc_r", BandRatioForm::Share, "fzqy_kc", "hj_kc"),
        bandRatio("zck_r", BandRatioForm::Share, "zck_kc", "hj_kc"),
        bandRatio("xs_r", BandRatioForm::Share, "sl9", "sl"),
        bandRatio("TrueX_R", BandRatioForm::Share, "TrueX_SL", "sl"),
    };
    // In the exported sheet the middle header line of r1 and r3 reads differently from the grid,
    // where it is 周数量对比.
    v.sheetCaptions = {bandSheetCaption("r1", 1, "周销售对比"), bandSheetCaption("r3", 1, "周销售对比")};
    return v;
}

} // namespace

TFrmSaleRoteComp::TFrmSaleRoteComp() : TBandGridForm(formValues())
{
    // Creates a label and a picker box side by side in the options row; the form is their parent
    // and deletes them. The width is measured from the font, room for about twenty digits.
    const auto box = [this](const char* name, const char* caption) {
        options->addWidget(new QLabel(QString::fromUtf8(caption), this));
        auto* e = new kv::ButtonEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 20);
        options->addWidget(e);
        return e;
    };
    cxButtonEdit2 = box("cxButtonEdit2", "主区域");
    cxButtonEdit4 = box("cxButtonEdit4", "主仓库");
    cxButtonEdit5 = box("cxButtonEdit5", "商品");
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit4PropertiesButtonClick(); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
}

TFrmSaleRoteComp::~TFrmSaleRoteComp() = default;

void TFrmSaleRoteComp::doShow()
{
    TBandGridForm::doShow();
    // Only the texts are emptied; the filter members keep their last values. A blank area or
    // warehouse is then refused by checkInputs, and a blank product makes fetch drop its filter.
    cxButtonEdit2->clear();
    cxButtonEdit4->clear();
    cxButtonEdit5->clear();
}

void TFrmSaleRoteComp::cxButtonEdit2PropertiesButtonClick()
{
    TFrmAreaSel picker;
    picker.SelectMode = 1;
    // A cancelled picker leaves both the text and the filters of the previous choice in place.
    if (picker.showModal() != kv::mrOk)
        return;
    // Both filters come from the same code list, so the second area group is the complement of the
    // first; they must be set together or rows would be counted twice or not at all. The list goes
    // into the brackets as it is, so the picker has to deliver it ready for an SQL IN. The rtrim
    // lets codes stored with trailing blanks match.
    AreaFilter = QStringLiteral("and rtrim(qydm) in (") + picker.CodeList + QLatin1Char(')');
    OtherAreaFilter = QStringLiteral(" and rtrim(qydm) not in (") + picker.CodeList + QLatin1Char(')');
    cxButtonEdit2->setText(picker.NameList);
}

void TFrmSaleRoteComp::cxButtonEdit4PropertiesButtonClick()
{
    TStorageSel picker;
    picker.SelectMode = QStringLiteral("仓库多选");
    // Narrows the warehouses on offer to these four xzdm codes.
    picker.ExtraCondition = QStringLiteral(" and xzdm in ('1','2','3','8') ");
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit4->setText(picker.ResultCaption.trimmed());
    const QString clause = picker.ResultCondition.trimmed();
    // The clause is expected to carry its own operator, as only the column name is put before it.
    // An empty clause gives an empty filter, not a dangling " and CKDM ".
    WarehouseFilter = clause.isEmpty() ? QString() : QStringLiteral(" and CKDM ") + clause;
}

void TFrmSaleRoteComp::cxButtonEdit5PropertiesButtonClick()
{
    TProductSel picker;
    picker.SelectMode = QStringLiteral("商品多选");
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit5->setText(picker.ResultCaption.trimmed());
    const QString clause = picker.ResultCondition.trimmed();
    // Built like the warehouse filter, but this box is optional: checkInputs does not ask for it,
    // and an empty filter leaves the products unrestricted.
    ProductFilter = clause.isEmpty() ? QString() : QStringLiteral(" and  ProductID ") + clause;
}

bool TFrmSaleRoteComp::checkInputs()
{
    // The checks run in a fixed order and stop at the first blank box, so the user gets one
    // message at a time.
    if (cxButtonEdit2->text().trimmed().isEmpty())
        return refuse(cxButtonEdit2, QStringLiteral("主区域不能为空，请输入！"));
    if (cxButtonEdit4->text().trimmed().isEmpty())
        return refuse(cxButtonEdit4, QStringLiteral("主仓库不能为空，请输入！"));
    if (startDate().isEmpty())
        return refuse(Condition->date(QString::fromLatin1(kBandStart)), QStringLiteral("起始日期不能为空，请输入！"));
    if (endDate().isEmpty())
        return refuse(Condition->date(QString::fromLatin1(kBandEnd)), QStringLiteral("结束日期不能为空，请输入！"));
    // Ordered only once both dates are known to be filled; fetch reads them afterwards through
    // startDate and endDate.
    Condition->orderDates(QString::fromLatin1(kBandStart), QString::fromLatin1(kBandEnd));
    return true;
}

bool TFrmSaleRoteComp::fetch()
{
    const QString state = Condition->choice(QStringLiteral("cxComboBox1"))->currentIndex() == 0 ? QStringLiteral("1")
                                                                                                : QStringLiteral("0");
    // The list index starts at 0 and the price numbers at 1, so 售价3 at index 2 gives "3". The
    // number is also the last step of the loop below.
    PriceNumber = QString::number(Condition->choice(QStringLiteral("cxComboBox2"))->currentIndex() + 1);
    // The text box decides: when the user has emptied it, the filter of an earlier pick must not
    // be sent.
    if (cxButtonEdit5->text().trimmed().isEmpty())
        ProductFilter.clear();
    // Head and tail enclose the one argument that changes between the calls, the step; the rest of
    // the statement is the same each time.
    const QString head = QStringLiteral("exec st_saleRoteComp ") + quotedSql(state) + QStringLiteral(",'") + startDate()
                         + QStringLiteral("','") + endDate() + QStringLiteral("',");
    const QString tail = QLatin1Char(',') + quotedSql(AreaFilter) + QLatin1Char(',') + quotedSql(OtherAreaFilter)
                         + QLatin1Char(',') + quotedSql(WarehouseFilter) + QLatin1Char(',') + quotedSql(ProductFilter)
                         + QStringLiteral(",''");
    // The steps run in this order: a, b, c and then the price number, for example "3". The first
    // failure ends the fetch with a message, so the result table is not read after an incomplete
    // sequence.
    for (const QString& step : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), PriceNumber})
        if (!CallUpDateTableSTR(head + QLatin1Char('\'') + step + QLatin1Char('\'') + tail, QStringLiteral("0"))) {
            kv::messageDlg(QStringLiteral("数据获取错误，请重试！"), kv::MessageKind::Error);
            return false;
        }
    OpenServerQuery(QStringLiteral("select * from Temp_jxc001 order by lbmc,jjmc,jgmc,productid"), QString(),
                    *CDS_Main);
    return true;
}

// The plain grid, every cell, into SaleRoteComp.xls; the next export overwrites it.
void TFrmSaleRoteComp::beforeExport()
{
    const QString path = QDir(ExportFolder()).filePath(QStringLiteral("SaleRoteComp.xls"));
    if (QFile::exists(path))
        QFile::remove(path);
    // The result of the removal above is not looked at; a save that fails, for instance because
    // another program holds the file open, is what brings up the message.
    if (!advs->saveToXls(path))
        kv::messageDlg(QStringLiteral("文件被占用，操作终止！"), kv::MessageKind::Error);
}

KV_REGISTER_CLASS(TFrmSaleRoteComp)
