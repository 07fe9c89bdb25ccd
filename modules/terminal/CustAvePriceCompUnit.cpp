/*
 * Compares mall sales over two periods in a band grid, and the table built here tells the base
 * grid how to group, total and caption the result. The user picks two date ranges, malls, areas
 * and two product conditions, and the pickers leave filter fragments in members that the run reads
 * later. A run needs all four dates filled before the statement is built, since they go straight
 * into its text. The stored procedure's rows land in CDS_Main, and once the columns exist the
 * period captions are laid over them.
 */
#include "CustAvePriceCompUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"

#include "AreaSelUnit.h"
#include "MallPickers.h"

namespace {

const char kStart2[] = "cxDateEdit1";
const char kEnd2[] = "cxDateEdit2";

// Starts the box empty, so a run is refused by checkInputs until the user has chosen the date.
StatDateBox blankDate(const char* name, const char* caption)
{
    StatDateBox d = bandDate(name, caption, false);
    d.startsBlank = true;
    return d;
}

BandGridValues avePriceValues()
{
    BandGridValues v = bandWindow("frmCustAvePriceComp", "商场平均销售单价对比", "205-007-001");
    v.window.condition.dates = {blankDate(kBandStart, "日期1"), blankDate(kBandEnd, "至"), blankDate(kStart2, "日期2"),
                                blankDate(kEnd2, "至")};
    v.headerRows = 3;
    v.textColumns = 4;
    // Field indexes count from 0: 0 to 3 are the text fields, so totalling starts at index 4. This
    // must move together with textColumns when a text field is added or removed.
    v.totalsAbove = 3;
    v.lastLeftColumn = 2;
    v.fixedColumns = 4;
    v.firstGroup = QStringLiteral("qymc");
    v.secondGroup = QStringLiteral("ABCName");
    v.quantityMarks = {QStringLiteral("sl")};
    v.nodeColumnWidth = 80;
    v.amountTotals = true;
    v.width = [](int i) { return i < 3 ? 90 : 60; };
    const BandMerge text{0, 0, 1, 3};
    // Placed on the sixth field of a block, so it reaches back five columns and spans all six in
    // header row 1. It holds only while the result set returns each block's fields side by side in
    // the order of kBlocks.
    const BandMerge block{-5, 1, 6, 1};
    v.captions = {
        bandCaption("qymc", "区域名称", nullptr, nullptr, text),
        bandCaption("ABCName", "ABC名称", nullptr, nullptr, text),
        bandCaption("customername", "商场名称", nullptr, nullptr, text),
        bandCaption("empName", "业务员", nullptr, nullptr, text, true),
    };
    // One row per block: blocks 0 and 1 belong to the first period, 2 and 3 to the second. Within
    // a period the first block is for all goods and the next for that period's product condition.
    static const char* const kBlocks[4][6] = {
        {"sl", "je", "avepri", "bzje", "avebzj", "zk"},
        {"sl1", "je1", "avepri1", "bzje1", "avebzj1", "zk1"},
        {"sl2", "je2", "avepri2", "bzje2", "avebzj2", "zk2"},
        {"sl3", "je3", "avepri3", "bzje3", "avebzj3", "zk3"},
    };
    static const char* const kGoods[4] = {"全部货品", "货品属性1", "全部货品", "货品属性2"};
    for (int b = 0; b < 4; ++b) {
        const char* price = b < 2 ? "均售价" : "均价";
        const char* measures[6] = {"销售数量", "销售金额", price, "标准金额", "均标价", "折扣"};
        for (int f = 0; f < 6; ++f)
            v.captions << bandCaption(kBlocks[b][f], nullptr, kGoods[b], measures[f], f == 5 ? block : kNoBandMerge,
                                      f >= 3);
        // Averages can't be summed, so group and sum rows divide their own totals. With sl 10, je
        // 800 and bzje 1000, the price is 80, the standard price 100 and the discount 0.8.
        v.ratios << bandRatio(kBlocks[b][2], BandRatioForm::Quotient, kBlocks[b][1], kBlocks[b][0])
                 << bandRatio(kBlocks[b][4], BandRatioForm::Quotient, kBlocks[b][3], kBlocks[b][0])
                 << bandRatio(kBlocks[b][5], BandRatioForm::Quotient, kBlocks[b][1], kBlocks[b][3]);
        v.sheetCaptions << bandSheetCaption(kBlocks[b][2], 2, "均价");
    }
    // The merge hangs on rote1 and starts one column to its left, so rote must come directly
    // before it.
    v.captions << bandCaption("rote", nullptr, "均价比增长/下跌", "全部货品", kNoBandMerge)
               << bandCaption("rote1", nullptr, nullptr, "属性1与属性2", {-1, 1, 2, 1});
    // Both growths divide one discount column by another: zk 0.9 against zk2 0.75 gives (0.9 /
    // 0.75 - 1), or 20 per cent.
    v.ratios << bandRatio("rote", BandRatioForm::Growth, "zk", "zk2")
             << bandRatio("rote1", BandRatioForm::Growth, "zk1", "zk3");
    v.sheetCaptions << bandSheetCaption("rote", 1, "增长/下跌") << bandSheetCaption("rote", 2, "全部货品均价比")
                    << bandSheetCaption("rote1", 2, "属性1与2均价比");
    return v;
}

} // namespace

TfrmCustAvePriceComp::TfrmCustAvePriceComp() : TBandGridForm(avePriceValues())
{
    ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    options->addWidget(new QLabel(QStringLiteral("商店"), this));
    cxButtonEdit2 = addBox(options, "cxButtonEdit2", nullptr);
    cxButtonEdit4 = addBox(addGroup("对比条件1"), "cxButtonEdit4", "商品属性1");
    cxButtonEdit5 = addBox(addGroup("对比条件2"), "cxButtonEdit5", "商品属性2");
    QBoxLayout* areas = addGroup("主、非区域");
    CheckBox1 = new QCheckBox(QStringLiteral("主、非区域统计"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    areas->addWidget(CheckBox1);
    cxButtonEdit1 = addBox(areas, "cxButtonEdit1", nullptr);
    RzLabel1 = addScopeNote();

    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this,
                [this] { PickProducts(cxButtonEdit4, Property1Filter); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this,
                [this] { PickProducts(cxButtonEdit5, Property2Filter); });
}

TfrmCustAvePriceComp::~TfrmCustAvePriceComp() = default;

void TfrmCustAvePriceComp::cxButtonEdit2PropertiesButtonClick() { PickMalls(cxButtonEdit2, MallFilter); }

// Cancelling leaves both the codes and the shown names as they were. The run sends the codes in
// AreaList; the box only displays the names.
void TfrmCustAvePriceComp::cxButtonEdit1PropertiesButtonClick()
{
    TFrmAreaSel picker;
    picker.SelectMode = 1;
    if (picker.showModal() != kv::mrOk)
        return;
    AreaList = picker.CodeList;
    cxButtonEdit1->setText(picker.NameList);
}

// Each pair is put in order first, then the four boxes are checked from the first period to the
// second, so the focus goes to the earliest blank one.
bool TfrmCustAvePriceComp::checkInputs()
{
    Condition->orderDates(QString::fromLatin1(kBandStart), QString::fromLatin1(kBandEnd));
    Condition->orderDates(QString::fromLatin1(kStart2), QString::fromLatin1(kEnd2));
    for (const char* name : {kBandStart, kBandEnd, kStart2, kEnd2})
        if (Condition->dateText(QString::fromLatin1(name)).isEmpty()) {
            // A plain message box, not an error box.
            kv::showMessage(QStringLiteral("日期不能为空！"));
            Condition->date(QString::fromLatin1(name))->setFocus();
            return false;
        }
    return true;
}

// Both ends are inclusive. The leading " and" lets the fragment follow another condition, and
// blank dates would give empty literals, which checkInputs rules out beforehand.
QString TfrmCustAvePriceComp::period(const char* from, const char* to) const
{
    return QStringLiteral(" and djrq>='") + Condition->dateText(QString::fromLatin1(from)) + QStringLiteral("'")
           + QStringLiteral(" and djrq<='") + Condition->dateText(QString::fromLatin1(to)) + QStringLiteral("'");
}

QString TfrmCustAvePriceComp::periodCaption(const char* from, const char* to) const
{
    return Condition->dateText(QString::fromLatin1(from)) + QStringLiteral("至")
           + Condition->dateText(QString::fromLatin1(to));
}

QString TfrmCustAvePriceComp::runStatement()
{
    MallScopeTexts party;
    party.salesman = QStringLiteral(" and empCode='%1'");
    party.warehouses = QStringLiteral(" and Dm1 in (select jxsdm from StorageList where storageID in (Select CKDM "
                                      "From UserListMX Where ULDM='%1'))  ");
    // The answers come back in the order of the wordings passed, so index 0 is the customer list's
    // and index 1 the one with empCode and Dm1.
    const QStringList scopes = MallScopes(*ADOQ, {CustomerListScope(), party});
    const QString& mallScope = scopes.at(0);
    const QString& partyScope = scopes.at(1);
    const QString mode = CheckBox1->isChecked() ? QStringLiteral("2/") : QStringLiteral("1/");
    // The stored mall filter counts only while the box shows text; emptying the box drops the
    // restriction even though MallFilter keeps its value.
    const QString shops = cxButtonEdit2->text().trimmed().isEmpty() ? QString() : MallFilter;
    const QString period1 = period(kBandStart, kBandEnd);
    const QString period2 = period(kStart2, kEnd2);
    // The seven arguments are positional, and some pack two values around a slash: the first is
    // period and area codes, the fifth the mode digit and the mall filter. Each goes through
    // quotedSql because the fragments contain quotes of their own.
    return QStringLiteral("exec st_CustAvePriceComp ") + quotedSql(period1 + QLatin1Char('/') + AreaList)
           + QLatin1Char(',') + quotedSql(Property1Filter + period1) + QLatin1Char(',') + quotedSql(period2)
           + QLatin1Char(',') + quotedSql(Property2Filter + period2) + QLatin1Char(',') + quotedSql(mode + shops)
           + QLatin1Char(',') + quotedSql(mallScope) + QLatin1Char(',') + quotedSql(partyScope);
}

bool TfrmCustAvePriceComp::fetch()
{
    CDS_Main->disableControls();
    // The guard turns the controls back on however the function is left, an exception from the
    // query included.
    const auto enable = qScopeGuard([this] { CDS_Main->enableControls(); });
    OpenServerQuery(runStatement(), QString(), *CDS_Main);
    return true;
}

// The period captions over the blocks and the ratios.
void TfrmCustAvePriceComp::afterColumns()
{
    // Grid columns sit one to the right of field indexes. That leaves 0 free to mean a missing
    // field, which the callers skip.
    const auto column = [this](const char* name) {
        const kv::Field f = CDS_Main->findField(name);
        return f.isValid() ? f.index() + 1 : 0;
    };
    const int sl = column("sl");
    const int sl2 = column("sl2");
    const int rote = column("rote");
    const QString p1 = periodCaption(kBandStart, kBandEnd);
    const QString p2 = periodCaption(kStart2, kEnd2);
    const struct {
        int column;
        QString text;
        // Twelve columns are two blocks of six, so the caption at sl runs through zk1 and the one
        // at sl2 through zk3. The last spans the two growth columns.
        int width;
    } spans[] = {{sl, p1, 12}, {sl2, p2, 12}, {rote, p1 + QLatin1Char('/') + p2, 2}};
    for (const auto& span : spans) {
        if (span.column <= 0)
            continue;
        advs->setCell(0, span.column, span.text);
        advs->mergeCells(0, span.column, 1, span.width);
    }
    if (rote > 0)
        advs->mergeCells(1, rote, 1, 2);
}

KV_REGISTER_CLASS(TfrmCustAvePriceComp)
