/*
 * Compares the order indexes of a fair's participants with what they ordered, in a grid of one
 * level, and writes that grid to an Excel workbook. level() generates the columns from the tables
 * at the top, doShow fills the choices, and RzBitBtn1Click opens the grid with a stored procedure
 * once a business way and a fair are chosen. exportClick rebuilds the two-row header from the
 * grid's titles, so it depends on the field names and the "|" in the titles that level() produces.
 */
#include "OrderQualityListUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "FairAnalysisShared.h"

namespace {

const QString kTitle = QStringLiteral("订货指标统计");
// kGroups and kGroupFields are read with the same index, so an entry's position in one must match
// the other; kGroupCaptions runs parallel to the fields array in level().
const char* const kGroups[3] = {"指标数据", "订货数据", "差异数据"};
const char* const kGroupFields[3] = {"ZB", "DH", "CE"};
const char* const kGroupCaptions[5] = {"数量", "金额", "款数", "色数", "金额比(%)"};

// Decides how exportClick writes a cell: the listed types go out as numbers, any other type as
// trimmed text.
bool numeric(const kv::Field& field)
{
    switch (field.type()) {
    case kv::FieldType::Int16:
    case kv::FieldType::Int32:
    case kv::FieldType::Int64:
    case kv::FieldType::Float:
    case kv::FieldType::Decimal:
    case kv::FieldType::Currency: return true;
    default: return false;
    }
}

StatWindowValues qualityWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("OrderQualityList");
    values.caption = kTitle;
    values.exportRight = QStringLiteral("003-005-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

// Yields 20 columns: three leading ones, three groups of five, and two at the end. For g = 1, c =
// 0 the field is DH_SL with the title "订货数据|数量"; for g = 1, c = 4 it is Rate2 with "订货数据|金额比(%)".
StatLevel level()
{
    StatLevel l;
    l.dataSetName = QStringLiteral("CDS_Main");
    l.listName = QStringLiteral("订货指标统计_明细");
    l.columns = {StatColumn("LBMC", "订货名称"), StatColumn("CustomerName", "经销商名称"),
                 StatColumn("dlmc", "商品大类")};
    for (int g = 0; g < 3; ++g) {
        const QString group = QString::fromUtf8(kGroups[g]) + QLatin1Char('|');
        const QString prefix = QString::fromLatin1(kGroupFields[g]) + QLatin1Char('_');
        // The null entry marks the share column, whose field is named Rate1 to Rate3 instead of
        // carrying the group's prefix.
        const char* const fields[5] = {"SL", "JE", "KS", "SS", nullptr};
        for (int c = 0; c < 5; ++c) {
            StatLevelColumn column;
            column.field = fields[c] ? prefix + QLatin1String(fields[c]) : QStringLiteral("Rate%1").arg(g + 1);
            column.title = group + QString::fromUtf8(kGroupCaptions[c]);
            // Quantity, amount and (but the difference's) the amount share carry a sum.
            if (c < 2 || (c == 4 && g < 2)) {
                column.footer = StatTotal::Sum;
                column.footerFormat = c == 0 ? QStringLiteral("0") : QStringLiteral("0.00");
            }
            l.columns << column;
        }
    }
    l.columns << StatColumn("FrameRate", "公司目标结构比例(%)", StatTotal::Sum, "0.00")
              << StatColumn("AimSaleSL", "目标销量", StatTotal::Sum, "0");
    return l;
}

} // namespace

TOrderQualityList::TOrderQualityList() : TStatWindow(qualityWindowValues())
{
    options->addWidget(new QLabel(QStringLiteral("业务类型"), this));
    cbWay = new QComboBox(this);
    cbWay->setObjectName(QStringLiteral("cbWay"));
    options->addWidget(cbWay);
    cbFair = fairanalysis::addFairCombo(this, options, "cbFair", QStringLiteral("订货类型"));
    edtParty = fairanalysis::addPartyBox(this, options, "edtParty", QStringLiteral("订货商"));
    // For link rows whose SXDM is 7 the subquery yields the customer in DLSD in place of the row's
    // own CustomerID. The fair code is read at each click, so the choice follows the current fair.
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        fairanalysis::pickParties(
            cbFair, edtParty,
            QStringLiteral(" AND CustomerID IN (SELECT CASE SXDM WHEN '7' THEN DLSD ELSE CustomerID "
                           "END AS CustomerID FROM OrderClassGLjxs WHERE LBDM=%1)")
                .arg(quotedSql(fairanalysis::fairCode(cbFair))),
            QStringLiteral("请选择订货类型..."), m_list);
    });
    cxGrid1 = new TStatLevels({level()}, this);
    body->addWidget(cxGrid1);
    kv::connect(EXCEL1, &QAction::triggered, this, &TOrderQualityList::exportClick);
}

TOrderQualityList::~TOrderQualityList() = default;

void TOrderQualityList::doShow()
{
    TStatWindow::doShow();
    kv::DataSet ways;
    OpenServerQuery(QStringLiteral("SELECT BusinessWayID,BusinessWayName FROM dbo.BusinessWayList "), QString(), ways);
    cbWay->clear();
    // The name is what the operator sees; the ID rides along as item data, which RzBitBtn1Click
    // reads back for the procedure.
    for (ways.first(); !ways.eof(); ways.next())
        cbWay->addItem(ways.fieldByName(u"BusinessWayName").asString().trimmed(),
                       ways.fieldByName(u"BusinessWayID").asString().trimmed());
    // A QComboBox selects its first entry when it is filled from empty. Resetting to -1 makes the
    // operator choose, since the run refuses an empty business way.
    cbWay->setCurrentIndex(-1);
    fairanalysis::fillFairs(cbFair, QStringLiteral("select LBDM,LBMC from OrderClass"), true);
    edtParty->clear();
    cxGrid1->setActiveLevel(1);
    fairanalysis::showTitles(*cxGrid1->activeView(), *cxGrid1->activeDataSet());
}

void TOrderQualityList::RzBitBtn1Click()
{
    const QString way = cbWay->currentIndex() < 0 ? QString() : cbWay->currentData().toString().trimmed();
    if (way.isEmpty()) {
        kv::showMessage(QStringLiteral("业务类型不能为空，请选择！！！"));
        return;
    }
    const QString fair = fairanalysis::fairCode(cbFair);
    if (fair.isEmpty()) {
        kv::showMessage(QStringLiteral("订货类型不能为空，请选择！！！"));
        return;
    }
    // The lambda holds way and fair by reference, so it has to run before this method returns.
    runWaiting([&] {
        cxGrid1->open(QStringLiteral("EXEC ST_JOrderQualityList %1,%2,'',%3 ")
                          .arg(quotedSql(fair), fairanalysis::quotedParties(edtParty, m_list), quotedSql(way)));
    });
}

void TOrderQualityList::exportClick()
{
    kv::DataSet* set = cxGrid1->activeDataSet();
    kv::DataGrid* grid = cxGrid1->activeView();
    if (!set || !grid || !set->isActive())
        return;
    const QString path =
        kv::saveFileDialog(kTitle, QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"));
    // A cancelled dialog ends here, before Excel is started.
    if (path.isEmpty())
        return;
    kv::excel::ExcelApplication excel;
    kv::excel::Workbook& book = excel.addWorkbook();
    kv::excel::Worksheet& sheet = book.activeSheet();
    sheet.putValue(1, 1, kTitle);
    // Rows 2 and 3: a caption over both rows, or a group's caption over its five columns.
    int column = 1;
    // Holds the grid index of each visible column, so sheet column i + 1 belongs to fields[i].
    // With grid column 1 hidden, fields starts 0, 2 and grid column 2 lands in sheet column 2.
    QVector<int> fields;
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (!grid->column(c).visible)
            continue;
        fields << c;
        const QString field = grid->column(c).fieldName;
        const QStringList parts = grid->columnTitle(c).split(u'|');
        if (parts.size() > 1) {
            FormatExcelCell(sheet, 3, column, parts.last());
            // The _SL field is the first of its group, so the group's caption is written once,
            // from there over five columns. With every column visible ZB_SL is in column 4 and its
            // caption covers 4 to 8; DH_SL starts at 9 and CE_SL at 14. AimSaleSL has no
            // underscore before SL and no "|" in its title, so it takes the other branch.
            if (field.endsWith(QLatin1String("_SL")))
                FormatExcelRange(excel, sheet, 2, column, 2, column + 4, parts.first());
        } else {
            // These fields get captions of their own in the sheet, such as "订货会" where the grid's
            // column is defined as "订货名称"; any other ungrouped column keeps its grid title.
            const QString caption = field == QLatin1String("LBMC")           ? QStringLiteral("订货会")
                                    : field == QLatin1String("CustomerName") ? QStringLiteral("经销商")
                                    : field == QLatin1String("dlmc")         ? QStringLiteral("商品大类")
                                    : field == QLatin1String("FrameRate")    ? QStringLiteral("结构比例")
                                    : field == QLatin1String("AimSaleSL")    ? QStringLiteral("目标销量")
                                                                             : parts.first();
            FormatExcelRange(excel, sheet, 2, column, 3, column, caption);
        }
        ++column;
    }
    // Rows 1 to 3 hold the title and the captions. A null field leaves its cell empty instead of
    // writing 0 or an empty text.
    int row = 4;
    for (set->first(); !set->eof(); set->next(), ++row)
        for (int i = 0; i < fields.size(); ++i) {
            const kv::Field f = set->fieldByName(grid->column(fields[i]).fieldName);
            if (!f.isNull())
                sheet.putValue(row, i + 1, numeric(f) ? QVariant(f.asFloat()) : QVariant(f.asString().trimmed()));
        }
    // Saving comes before Excel is made visible, so if saveAs throws, the workbook is not shown.
    book.saveAs(path);
    excel.setVisible(true);
    excel.handOver();
}

KV_REGISTER_CLASS(TOrderQualityList)
