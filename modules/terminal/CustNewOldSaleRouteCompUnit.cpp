/*
 * Builds a two-band grid that sets the sales of two product choices against their sum, and the
 * stock of a third choice against all goods, mall by mall. A values function describes columns,
 * ratios and captions to the base form, and the constructor adds the pickers this report needs.
 * Each picker keeps two things in step: the text the user sees, and a filter or code list for the
 * server. The input check looks at the texts, while the fetch sends the filters, so a handler that
 * changes one must change the other. The fetch then joins them into one procedure call and opens
 * it into the main data set.
 */
#include "CustNewOldSaleRouteCompUnit.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "AreaSelUnit.h"
#include "MallPickers.h"

namespace {

BandGridValues newOldRouteValues()
{
    BandGridValues v = bandWindow("FrmCustNewOldSaleRouteComp", "商场新老商品销售及库存对比情况", "205-006-001");
    v.window.condition.choices = {bandChoice("cxComboBox1", "验收", {"全部", "未验收", "已验收"})};
    v.headerRows = 2;
    // The first four captions below are the text columns. Inserting or moving a caption means
    // going over the counts here and the index test in the width function as well.
    v.textColumns = 4;
    v.totalsAbove = 3;
    v.lastLeftColumn = 2;
    v.fixedColumns = 5;
    v.firstGroup = QStringLiteral("qymc");
    v.secondGroup = QStringLiteral("ABCName");
    v.quantityMarks = {QStringLiteral("sl")};
    // Widths go by column index from zero: 0 to 2 (area, ABC class, salesman) get 90, 3 (the mall
    // name) gets 150, and from 4 on the figures get 60.
    v.width = [](int i) { return i == 3 ? 150 : i < 3 ? 90 : 60; };
    const BandMerge text{0, 0, 1, 2};
    // Used on the amount column that directly follows the quantity column with the same top
    // caption, such as s_je after s_sl. The two must stay neighbours in the list.
    const BandMerge pair{-1, 0, 2, 1};
    v.captions = {
        bandCaption("qymc", "区域名称", nullptr, nullptr, text),
        bandCaption("ABCName", "ABC名称", nullptr, nullptr, text),
        bandCaption("EmpName", "业务员", nullptr, nullptr, text, true),
        bandCaption("customername", "商场名称", nullptr, nullptr, text),
        bandCaption("s_sl", "合计【1+2】", nullptr, "销售数量", kNoBandMerge),
        bandCaption("s_je", "合计【1+2】", nullptr, "销售金额", pair),
        bandCaption("sl", "属性1", nullptr, "销售数量", kNoBandMerge),
        bandCaption("je", "属性1", nullptr, "销售金额", pair),
        bandCaption("sl1", "属性2", nullptr, "销售数量", kNoBandMerge),
        bandCaption("je1", "属性2", nullptr, "销售金额", pair),
        bandCaption("s_rote", "属性1/合计", nullptr, "数量比例", kNoBandMerge),
        bandCaption("s_rote_1", "属性2/合计", nullptr, "数量比例", kNoBandMerge),
        bandCaption("j_rote", "属性1/合计", nullptr, "金额比例", kNoBandMerge),
        bandCaption("j_rote_1", "属性2/合计", nullptr, "金额比例", kNoBandMerge),
        bandCaption("sl2", "全部", nullptr, "库存数量", kNoBandMerge),
        bandCaption("je2", "全部", nullptr, "参考金额", pair),
        bandCaption("sl3", "属性3", nullptr, "库存数量", kNoBandMerge),
        bandCaption("je3", "属性3", nullptr, "参考金额", pair),
        bandCaption("s1_rote", "属性3/全部", nullptr, "数量比例", kNoBandMerge),
        bandCaption("s1_rote_1", "其它/全部", nullptr, "数量比例", kNoBandMerge),
        bandCaption("j1_rote", "属性3/全部", nullptr, "金额比例", kNoBandMerge),
        bandCaption("j1_rote_1", "其它/全部", nullptr, "金额比例", kNoBandMerge),
    };
    // A Share divides its first column by its second: with sl 30 and s_sl 120, s_rote is a
    // quarter. The two Complement entries name no operands, because 其它 has no quantity or amount
    // column of its own in the result; each stands right after the 属性3 share of the same measure.
    v.ratios = {
        bandRatio("s_rote", BandRatioForm::Share, "sl", "s_sl"),
        bandRatio("s_rote_1", BandRatioForm::Share, "sl1", "s_sl"),
        bandRatio("j_rote", BandRatioForm::Share, "je", "s_je"),
        bandRatio("j_rote_1", BandRatioForm::Share, "je1", "s_je"),
        bandRatio("s1_rote", BandRatioForm::Share, "sl3", "sl2"),
        bandRatio("s1_rote_1", BandRatioForm::Complement),
        bandRatio("j1_rote", BandRatioForm::Share, "je3", "je2"),
        bandRatio("j1_rote_1", BandRatioForm::Complement),
    };
    // The sheet names these two amounts 零售金额 where the grid says 参考金额, so a change of the grid
    // caption alone does not reach the sheet.
    v.sheetCaptions = {bandSheetCaption("je2", 1, "零售金额"), bandSheetCaption("je3", 1, "零售金额")};
    return v;
}

} // namespace

TFrmCustNewOldSaleRouteComp::TFrmCustNewOldSaleRouteComp() : TBandGridForm(newOldRouteValues())
{
    ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    PriceList = new kv::DataSet(QStringLiteral("PriceList"), this);
    Condition->choice(QStringLiteral("cxComboBox1"))->setEnabled(false);
    options->addWidget(new QLabel(QStringLiteral("商场"), this));
    cxButtonEdit2 = addBox(options, "cxButtonEdit2", nullptr);
    QBoxLayout* sales = addGroup("销售对比条件");
    cxButtonEdit4 = addBox(sales, "cxButtonEdit4", "商品属性1");
    cxButtonEdit5 = addBox(sales, "cxButtonEdit5", "商品属性2");
    QBoxLayout* stock = addGroup("库存对比条件");
    cxButtonEdit6 = addBox(stock, "cxButtonEdit6", "商品属性3");
    cxButtonEdit7 = addBox(stock, "cxButtonEdit7", "商品属性4");
    // This box only tells the user that the stock side is measured against all goods. It has no
    // click handler and fetch() sends nothing from it.
    cxButtonEdit7->setReadOnly(true);
    cxButtonEdit7->setText(QStringLiteral("全部货品"));
    chk1 = new QCheckBox(QStringLiteral("商品属性3随从商品属性1"), this);
    chk1->setObjectName(QStringLiteral("chk1"));
    stock->addWidget(chk1);
    QBoxLayout* areas = addGroup("主、非区域");
    CheckBox1 = new QCheckBox(QStringLiteral("主、非区域统计"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    areas->addWidget(CheckBox1);
    cxButtonEdit1 = addBox(areas, "cxButtonEdit1", nullptr);
    QBoxLayout* price = addGroup("标准价");
    cxComboBox2 = new kv::DBLookupCombo(QStringLiteral("cxComboBox2"), this);
    // The combo shows Caption but yields PriceName as its key, and the key is what fetch() sends.
    // The list stays empty until doShow() has opened PriceList.
    cxComboBox2->setListSource(PriceList, QStringLiteral("PriceName"), QStringLiteral("Caption"));
    price->addWidget(cxComboBox2);
    RzLabel1 = addScopeNote();

    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit1PropertiesButtonClick(); });
    kv::connect(cxButtonEdit2, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit2PropertiesButtonClick(); });
    kv::connect(cxButtonEdit4, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit4PropertiesButtonClick(); });
    kv::connect(cxButtonEdit5, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit5PropertiesButtonClick(); });
    kv::connect(cxButtonEdit6, &kv::ButtonEdit::buttonClicked, this, [this] { cxButtonEdit6PropertiesButtonClick(); });
    kv::connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    kv::connect(chk1, &QCheckBox::clicked, this, [this] { chk1Click(); });
}

TFrmCustNewOldSaleRouteComp::~TFrmCustNewOldSaleRouteComp() = default;

void TFrmCustNewOldSaleRouteComp::doShow()
{
    TBandGridForm::doShow();
    // The price list is read again on each show, and reloadList() must come after it so that the
    // combo has the new rows to search.
    OpenServerQuery(QStringLiteral("Select * from VW_PriceList where PriceName "
                                   "in('OutPrice1','OutPrice2','OutPrice3','OutPrice4') "),
                    QString(), *PriceList);
    cxComboBox2->reloadList();
    // Selects OutPrice1 by stepping through the entries, since keyValue() tells the key of the
    // current one. The match ignores case. If no entry matches, the loop ends with the last one
    // selected; an empty list selects nothing.
    for (int k = 0; k < cxComboBox2->count(); ++k) {
        cxComboBox2->setCurrentIndex(k);
        if (cxComboBox2->keyValue().compare(QLatin1String("OutPrice1"), Qt::CaseInsensitive) == 0)
            break;
    }
    chk1->setChecked(false);
}

void TFrmCustNewOldSaleRouteComp::cxButtonEdit4PropertiesButtonClick()
{
    // While chk1 is ticked, set 3 has to follow at once, text and filter together. When
    // PickProducts returns false, set 3 is left as it was.
    if (PickProducts(cxButtonEdit4, Property1Filter) && chk1->isChecked()) {
        cxButtonEdit6->setText(cxButtonEdit4->text());
        Property3Filter = Property1Filter;
    }
}

void TFrmCustNewOldSaleRouteComp::cxButtonEdit5PropertiesButtonClick() { PickProducts(cxButtonEdit5, Property2Filter); }

void TFrmCustNewOldSaleRouteComp::cxButtonEdit6PropertiesButtonClick() { PickProducts(cxButtonEdit6, Property3Filter); }

void TFrmCustNewOldSaleRouteComp::cxButtonEdit2PropertiesButtonClick() { PickMalls(cxButtonEdit2, MallFilter); }

void TFrmCustNewOldSaleRouteComp::cxButtonEdit1PropertiesButtonClick()
{
    TFrmAreaSel picker;
    picker.SelectMode = 1;
    // Leaving the picker in another way than OK keeps the former areas. After OK the codes go to
    // the statement and the names only to the box.
    if (picker.showModal() != kv::mrOk)
        return;
    AreaList = picker.CodeList;
    cxButtonEdit1->setText(picker.NameList);
}

void TFrmCustNewOldSaleRouteComp::CheckBox1Click() { cxButtonEdit1->setEnabled(CheckBox1->isChecked()); }

void TFrmCustNewOldSaleRouteComp::chk1Click()
{
    // Ticking locks box 6 and copies set 1 into it. Unticking only unlocks the box: set 3 keeps
    // the copied choice until the user picks another.
    if (chk1->isChecked()) {
        cxButtonEdit6->setEnabled(false);
        cxButtonEdit6->setText(cxButtonEdit4->text());
        Property3Filter = Property1Filter;
    } else {
        cxButtonEdit6->setEnabled(true);
    }
}

bool TFrmCustNewOldSaleRouteComp::checkInputs()
{
    // The first failing check ends the run with its message. Texts are trimmed, so blanks count as
    // empty. The mall box is not checked, because an empty one is allowed and means no mall
    // filter.
    if (startDate().isEmpty())
        return refuse(Condition->date(QString::fromLatin1(kBandStart)), QStringLiteral("日期不能为空，请输入!"));
    if (endDate().isEmpty())
        return refuse(Condition->date(QString::fromLatin1(kBandEnd)), QStringLiteral("日期不能为空，请输入!"));
    if (cxButtonEdit4->text().trimmed().isEmpty())
        return refuse(cxButtonEdit4, QStringLiteral("商品属性1不能为空，请输入!"));
    if (cxButtonEdit5->text().trimmed().isEmpty())
        return refuse(cxButtonEdit5, QStringLiteral("商品属性2不能为空，请输入!"));
    if (cxButtonEdit6->text().trimmed().isEmpty())
        return refuse(cxButtonEdit6, QStringLiteral("商品属性3不能为空，请输入!"));
    // Areas are needed only when the split by main and other areas is asked for.
    if (CheckBox1->isChecked() && cxButtonEdit1->text().trimmed().isEmpty())
        return refuse(cxButtonEdit1, QStringLiteral("已选择了主、非区域统计，区域不能为空，请输入！"));
    return true;
}

bool TFrmCustNewOldSaleRouteComp::fetch()
{
    const QString scope = MallScope(*ADOQ, CustomerListScope());
    // MallFilter still holds the last pick after the box has been emptied, so the text decides
    // whether it is sent.
    const QString mall = cxButtonEdit2->text().trimmed().isEmpty() ? QString() : MallFilter;
    const QString mode = CheckBox1->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    const QString start = startDate();
    const QString end = endDate();
    // Both ends are included: 2024-03-01 to 2024-03-31 takes in the sales of both of these days.
    const QString period =
        QStringLiteral(" and djrq>='") + start + QStringLiteral("'") + QStringLiteral(" and djrq<='") + end + u'\'';
    // The arguments go by position: sets 1 and 2 with the period, set 3, malls, areas, end date,
    // mode, price key, an empty text and the operator's scope. Set 3 selects stock, not sales, so
    // it carries no period. The filters contain quotes of their own and therefore go through
    // quotedSql.
    const QString sql = QStringLiteral("exec st_CustNewOldSaleRouteComp ") + quotedSql(Property1Filter + period)
                        + QLatin1Char(',') + quotedSql(Property2Filter + period) + QLatin1Char(',')
                        + quotedSql(Property3Filter) + QLatin1Char(',') + quotedSql(mall) + QLatin1Char(',')
                        + quotedSql(AreaList) + QStringLiteral(",'") + end + QStringLiteral("','") + mode
                        + QStringLiteral("',") + quotedSql(cxComboBox2->keyValue().trimmed()) + QStringLiteral(",'',")
                        + quotedSql(scope);
    OpenServerQuery(sql, QString(), *CDS_Main);
    return true;
}

KV_REGISTER_CLASS(TFrmCustNewOldSaleRouteComp)
