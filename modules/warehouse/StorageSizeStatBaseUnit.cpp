/*
 * Builds a stock statistics window whose two choices, detail or summary and with or without
 * colour, pick one of four data sets in a single size grid. An index from 0 to 3 ties everything
 * together: the set names, the declared fields, the kind sent to the server and the set that is
 * filled all follow the same order. A run checks the conditions, keeps their texts in m_runTexts
 * and then fills the chosen set. The export takes its title lines from those kept texts, so they
 * describe the last run even if the panel has been changed since.
 */
#include "StorageSizeStatBaseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QRadioButton>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace warehouse {

namespace {

const char* const kSizeColour = "rzcheckbox1";
// Indexed by chosenSet(), so the order must stay detail, detail with colour, summary, summary with
// colour.
const char* const kKinds[] = {"MxNULL", "MxG1", "SumNULL", "SumG1"};

QVector<StatSizeSet> sizeSets(const SizeStatParams& params)
{
    const char* const names[] = {"CDS_MXG1", "CDS_MXGN", "CDS_SUMG1", "CDS_SUMGN"};
    // These numbers match the text columns that declareFields puts before WZ1: detail has 6,
    // colour adds 2, and summary drops the 2 warehouse columns, giving 6, 8, 4 and 6. A text
    // column added there needs its number changed here.
    const int fixed[] = {6, 8, 4, 6};
    QVector<StatSizeSet> sets;
    for (int i = 0; i < 4; ++i)
        sets.append({QString::fromLatin1(names[i]), QString::fromUtf8(params.listNames[i]), fixed[i]});
    return sets;
}

// The persistent fields of a set with their titles: the fixed columns, WZ1 to WZ25, the trailing three.
void declareFields(kv::DataSet& set, bool detail, bool colour)
{
    const auto text = [&set](const char* name, const char* label) {
        set.addDataField(QString::fromLatin1(name), kv::FieldType::String, 60, QString::fromUtf8(label));
    };
    const auto number = [&set](const QString& name, const QString& label) {
        set.addDataField(name, kv::FieldType::Float, 0, label);
    };
    if (detail) {
        text("CKDM", "仓库代码");
        text("ckmc", "仓库名称");
    }
    text("lbdm", "类别代码");
    text("splb", "类别名称");
    text("ProductID", "商品代码");
    text("spmc", "商品名称");
    if (colour) {
        text("SpProperty1", "颜色代码");
        text("sxmc", "颜色名称");
    }
    for (int h = 1; h <= StatSizePositions; ++h)
        number(QStringLiteral("WZ%1").arg(h), QStringLiteral("WZ%1").arg(h));
    // The total's field name differs in case and its title differs in wording between the colour
    // sets and the others.
    if (colour)
        number(QStringLiteral("SUMSL"), QStringLiteral("合计数量"));
    else
        number(QStringLiteral("sumsl"), QStringLiteral("数量"));
    number(QStringLiteral("BZJ"), QStringLiteral("标准价"));
    number(QStringLiteral("BZJE"), QStringLiteral("标准金额"));
}

} // namespace

// m_params is a reference and is read again at each run and export, so the caller's params must
// outlive the window.
TStorageSizeStatBase::TStorageSizeStatBase(const SizeStatParams& params)
    : TStockStatBase(params.panel, {{QString::fromLatin1(kSizeColour), QStringLiteral("颜色")}}), m_params(params)
{
    RzRadioButton1 = new QRadioButton(QStringLiteral("明细"), this);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    RzRadioButton1->setChecked(true);
    RzRadioButton2 = new QRadioButton(QStringLiteral("汇总"), this);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));
    options->addWidget(RzRadioButton1);
    options->addWidget(RzRadioButton2);

    Frame = new TStatSizeGrid(sizeSets(params), this);
    body->addWidget(Frame);
    // Undoes the index of chosenSet(): the lower two sets are detail and the odd ones have colour,
    // so set 3 is summary with colour.
    for (int i = 0; i < 4; ++i)
        declareFields(*Frame->dataSet(i), i < 2, i % 2 == 1);
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QString::fromUtf8(m_params.sheetTitle), titleLines()); });
    N8 = addMenuItem("N8", "自适应列宽", {});
    N1 = addMenuItem("N1", "过滤", [this] { Frame->filterRows(); });
    N2 = addMenuItem("N2", "取消过滤", [this] { Frame->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { Frame->showItems(); });
    N4 = addMenuItem("N4", "保存格式", [this] { Frame->saveLayout(); });
    N6 = addMenuItem("N6", "清除格式", [this] { Frame->clearLayouts(); });
    N5 = addMenuItem("N5", "排序", [this] { Frame->sortRows(); });
    MenuItem1 = new QAction(QStringLiteral("显示商品图片"), this);
    MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
    Frame->grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    Frame->grid()->addAction(MenuItem1);
    Frame->pictures = [this](kv::DataSet& set) {
        showPictures(set, Condition->isChecked(QString::fromLatin1(kSizeColour)));
    };
    kv::connect(MenuItem1, &QAction::triggered, this, [this] { Frame->showPictures(); });
}

TStorageSizeStatBase::~TStorageSizeStatBase() = default;

int TStorageSizeStatBase::chosenSet() const
{
    // The summary button adds 2 and the colour box adds 1. Detail with colour gives 1, which
    // selects CDS_MXGN and the kind "MxG1".
    return (RzRadioButton2->isChecked() ? 2 : 0) + (Condition->isChecked(QString::fromLatin1(kSizeColour)) ? 1 : 0);
}

QString TStorageSizeStatBase::runStatement() const
{
    // The head already ends with an opening quote, so each "','" closes one argument and opens the
    // next. The condition holds quotes of its own and sits inside a quoted argument, so they are
    // doubled to keep it from ending early.
    return QString::fromLatin1(m_params.statementHead) + dateText() + QStringLiteral("','")
           + doubledQuotes(conditionText(QStringLiteral(" 1=1 "))).trimmed() + QStringLiteral("','")
           + QString::fromLatin1(kKinds[chosenSet()]) + QStringLiteral("','") + priceName() + QStringLiteral("' ");
}

QStringList TStorageSizeStatBase::titleLines() const
{
    // Before the first run the list is empty and the export gets no title lines; the check also
    // guards the fixed positions read below.
    if (m_runTexts.size() < 6)
        return {};
    return {QStringLiteral("日期：") + m_runTexts.at(0) + QStringLiteral("    单价类型：") + m_runTexts.at(2)
                + QStringLiteral("    品牌：") + m_runTexts.at(3) + QStringLiteral("    ") + m_runTexts.at(5),
            QStringLiteral("仓库：") + m_runTexts.at(1), QStringLiteral("商品：") + m_runTexts.at(4)};
}

void TStorageSizeStatBase::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    // The order is fixed, because titleLines() reads these texts by position. Without colour an
    // empty text still takes the sixth place, so the list keeps its full length.
    m_runTexts = {Condition->date(QString::fromLatin1(kDateBox))->text(),
                  warehouseText(),
                  Condition->priceCaption(QString::fromLatin1(kPriceBox)),
                  brandText(),
                  productText(),
                  Condition->isChecked(QString::fromLatin1(kSizeColour)) ? QStringLiteral("+颜色") : QString()};
    runWaiting([this] { Frame->run(chosenSet(), runStatement()); });
}

} // namespace warehouse
