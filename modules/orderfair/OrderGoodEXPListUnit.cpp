/*
 * Lists fair orders by customer and product, with one quantity column for each size position. The
 * two picker boxes store SQL conditions, runStatement joins them into a procedure call, and
 * RzBitBtn1Click loads its result into CDS_Main, which feeds the grid. buildColumns then rebuilds
 * the columns from the size table and the current choices, so a change of colour or price shows
 * after the next run. A condition counts only while its box holds text, so emptying a box is
 * enough to drop it.
 */
#include "OrderGoodEXPListUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PickerUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/StatSizeGridUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "CustomerSel1Unit.h"
#include "FairAnalysisShared.h"
#include "ProductSelDUnit.h"

namespace {

// Saving and clearing the grid layout both use this name; with different names a saved layout
// could not be cleared.
const QString kList = QStringLiteral("订货会订单扩展统计_明细_颜色");

StatWindowValues goodExpWindowValues()
{
    StatWindowValues values;
    values.formName = QStringLiteral("OrderGoodEXPList");
    values.caption = QStringLiteral("订货会订单扩展报表");
    values.exportRight = QStringLiteral("003-004-001");
    values.menuCaption = QStringLiteral("操作");
    return values;
}

// The conditions contain quoted values and are themselves passed inside a quoted argument, so
// their quotes are doubled: LBDM='A1' travels as LBDM=''A1'' and arrives unchanged.
QString doubled(QString text) { return text.replace(QLatin1Char('\''), QStringLiteral("''")); }

} // namespace

TOrderGoodEXPList::TOrderGoodEXPList() : TStatWindow(goodExpWindowValues())
{
    cbFair = fairanalysis::addFairCombo(this, options, "cbFair", QStringLiteral("订货会类型"));
    edtParty = fairanalysis::addPartyBox(this, options, "edtParty", QStringLiteral("订货商选择"));
    edtProduct = fairanalysis::addPartyBox(this, options, "edtProduct", QStringLiteral("商品选择"));
    chkColour = new QCheckBox(QStringLiteral("选择颜色"), this);
    chkColour->setObjectName(QStringLiteral("chkColour"));
    options->addWidget(chkColour);
    cbPrice = new QComboBox(this);
    cbPrice->setObjectName(QStringLiteral("cbPrice"));
    cbPrice->addItems({QStringLiteral("吊牌价"), QStringLiteral("优惠价")});
    options->addWidget(cbPrice);
    // Another fair clears both boxes.
    kv::connect(cbFair, &QComboBox::currentIndexChanged, this, [this] {
        // The pickers offer the customers and products of one fair, so a choice made for another
        // may not fit. The stored conditions remain, but runStatement ignores them while the boxes
        // are empty.
        edtParty->clear();
        edtProduct->clear();
    });
    kv::connect(edtParty, &kv::ButtonEdit::buttonClicked, this, [this] {
        const QString fair = fairanalysis::fairCode(cbFair);
        if (fair.isEmpty()) {
            kv::messageDlg(QStringLiteral("请选择订货会类型..."), kv::MessageKind::Error);
            cbFair->setFocus();
            return;
        }
        TCustomerSel1 picker;
        picker.ExtraCondition =
            QStringLiteral(" AND  CustomerID in  (SELECT CASE SXDM WHEN '7' THEN DLSD ELSE CustomerID "
                           "END AS CustomerID  FROM OrderClassGLJXS  WHERE orderClassGLJXS.LBDM=%1)")
                .arg(quotedSql(fair));
        // The result goes into a local first, so a pick that returns false leaves the stored
        // condition as it was.
        QString condition;
        if (PickMany(picker, QStringLiteral("经销商多选"), edtParty, QStringLiteral("CustomerID"), condition))
            m_partyCondition = condition;
    });
    kv::connect(edtProduct, &kv::ButtonEdit::buttonClicked, this, [this] {
        const QString fair = fairanalysis::fairCode(cbFair);
        if (fair.isEmpty()) {
            kv::messageDlg(QStringLiteral("请选择订货会类型..."), kv::MessageKind::Error);
            cbFair->setFocus();
            return;
        }
        TProductDSel picker;
        picker.SelectMode = QStringLiteral("商品多选");
        picker.ExtraCondition = QStringLiteral(" AND EXISTS(SELECT 1 FROM dbo.OrderClassGLSP  WHERE "
                                               "dbo.OrderClassGLSP.LBDM=%1  AND "
                                               "dbo.OrderClassGLSP.ProductID=dbo.SPList.ProductID ) ")
                                    .arg(quotedSql(fair));
        // Cancelling keeps both the box and the condition from the earlier choice.
        if (picker.showModal() != kv::mrOk)
            return;
        // A choice without a condition ("全部") drops the earlier one: the box says what the report reads.
        m_productCondition = picker.ResultCondition;
        edtProduct->setText(picker.ResultText);
    });
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    ADOQ = new kv::DataSet(QStringLiteral("ADOQ"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setFooterRowCount(1);
    DBGridEh1->setDataSet(CDS_Main);
    body->addWidget(DBGridEh1);
    kv::connect(DBGridEh1, &kv::DataGrid::titleClick, this, &TOrderGoodEXPList::titleClicked);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] {
        ExportGridEhToExcel(*CDS_Main, *DBGridEh1, QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"),
                            QStringLiteral("订货会订单扩展统计"), 4, 1, {QString(), QString(), QString()});
    });
    N1 = addMenuItem("N1", "显示格式", [this] { ShowGridItems(DBGridEh1); });
    N2 = addMenuItem("N2", "保存格式", [this] { SaveGridLayout(ADOQ, kList, DBGridEh1); });
    N3 = addMenuItem("N3", "清除格式", [this] { DeleteListLayout(ADOQ, kList); });
}

TOrderGoodEXPList::~TOrderGoodEXPList() = default;

void TOrderGoodEXPList::doShow()
{
    TStatWindow::doShow();
    fairanalysis::fillFairs(cbFair, QStringLiteral("SELECT * FROM dbo.OrderClass"), false);
    // Each showing starts with empty boxes, so conditions from an earlier use do not limit the
    // next report.
    edtParty->clear();
    edtProduct->clear();
    // The columns a query with these choices would show.
    buildColumns();
    fairanalysis::showTitles(*DBGridEh1, *CDS_Main);
}

// Joins the fair and the stored choices into two conditions, each part beginning with AND so that
// parts can simply be appended. With no fair chosen the LBDM part is left out.
QString TOrderGoodEXPList::runStatement() const
{
    const QString fair = fairanalysis::fairCode(cbFair);
    const QString fairCondition = fair.isEmpty() ? QString() : QStringLiteral(" AND LBDM=%1").arg(quotedSql(fair));
    const QString customers = fairCondition + (edtParty->text().trimmed().isEmpty() ? QString() : m_partyCondition);
    const QString products = fairCondition + (edtProduct->text().trimmed().isEmpty() ? QString() : m_productCondition);
    // One arg call fills all three places at once. Chained calls would scan inserted text again
    // and could replace a %1 inside a condition.
    return QStringLiteral("EXEC ST_OrderGoodEXPList '%1','%2',%3 ")
        .arg(doubled(customers), doubled(products),
             chkColour->isChecked() ? QStringLiteral("'ALLGG1'") : QStringLiteral("'NOGG1'"));
}

void TOrderGoodEXPList::RzBitBtn1Click()
{
    runWaiting([this] {
        OpenServerQuery(runStatement(), QString(), *CDS_Main);
        // New data arrives in the server's order, so the remembered sort no longer applies and the
        // next title click starts with descending.
        m_sorted.clear();
        buildColumns();
    });
}

// Takes the size columns from GUIGE2 and not from the report's data, so it can run before any
// report query, as doShow does.
void TOrderGoodEXPList::buildColumns()
{
    kv::DataSet layout;
    OpenServerQuery(
        QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2"),
        QString(), layout);
    const int lines = layout.isEmpty() ? 0 : layout.fieldByName(u"GGWZ1").asInteger();
    // GGWZ2 is a size's position and GGWZ1 its line, so the highest position sets the number of z
    // columns. A maximum of 12 gives z1 to z12, unless StatSizePositions is lower and caps it.
    const int positions = std::min(layout.isEmpty() ? 0 : layout.fieldByName(u"GGWZ2").asInteger(), StatSizePositions);
    kv::DataSet axis;
    OpenServerQuery(QStringLiteral("SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2"), QString(), axis);
    QVector<StatSize> sizes;
    for (axis.first(); !axis.eof(); axis.next())
        sizes.push_back({axis.fieldByName(u"GGDM").asString().trimmed(), axis.fieldByName(u"GGMC").asString().trimmed(),
                         axis.fieldByName(u"GGWZ1").asInteger(), axis.fieldByName(u"GGWZ2").asInteger()});
    const QStringList sizeTitles = SizeColumnTitles(sizes, lines, positions);
    DBGridEh1->clearColumns();
    const struct {
        const char* field;
        const char* title;
    } fixed[] = {{"CustomerID", "订货商代码"}, {"CustomerName", "订货商名称"}, {"LBDM", "订货类型代码"},
                 {"LBMC", "订货类型名称"},     {"DLDM", "商品大类代码"},       {"DLMC", "商品大类名称"},
                 {"ProductID", "商品代码"},    {"ProductName", "商品名称"},    {"GG1DM", "颜色代码"},
                 {"GG1MC", "颜色名称"}};
    const bool colour = chkColour->isChecked();
    for (const auto& f : fixed) {
        const int c = DBGridEh1->addColumn(QString::fromLatin1(f.field), QString::fromUtf8(f.title), 60);
        // The colour columns are added in both cases and just hidden without colours, which keeps
        // the column order the same.
        if (!colour && (qstrcmp(f.field, "GG1DM") == 0 || qstrcmp(f.field, "GG1MC") == 0))
            DBGridEh1->setColumnVisible(c, false);
    }
    for (int p = 1; p <= positions; ++p) {
        kv::GridColumn column;
        column.fieldName = QStringLiteral("z%1").arg(p);
        // Fields count from z1 and titles from 0. value returns an empty title if the list is
        // shorter, where a plain index would be out of range.
        column.title = sizeTitles.value(p - 1);
        column.width = 25;
        column.displayFormat = QStringLiteral("0;-0;''");
        const int c = DBGridEh1->addColumn(column);
        DBGridEh1->setFooter(c, kv::FooterKind::Sum, QStringLiteral("0"));
    }
    const int total = DBGridEh1->addColumn(QStringLiteral("SUMSL"), QStringLiteral("合计"), 80);
    DBGridEh1->setFooter(total, kv::FooterKind::Sum, QStringLiteral("0"));
    kv::GridColumn price;
    price.fieldName = QStringLiteral("OutPrice1");
    price.title = QStringLiteral("吊牌价");
    price.width = 80;
    price.displayFormat = QStringLiteral("￥0.00");
    // The footer averages here, since a sum of unit prices means nothing.
    DBGridEh1->setFooter(DBGridEh1->addColumn(price), kv::FooterKind::Average, QStringLiteral("￥0.00"));
    // Index 1 is 优惠价, in the order the constructor added the items; no selection counts as 吊牌价.
    // The choice swaps the amount columns and does not alter the statement.
    const bool tag = cbPrice->currentIndex() != 1;
    const struct {
        const char* field;
        const char* title;
    } amounts[] = {{tag ? "JE" : "DFJE", tag ? "金额" : "优惠金额"},
                   {tag ? "BZJE" : "DFBZJE", tag ? "标准金额" : "优惠标准金额"}};
    for (const auto& a : amounts) {
        kv::GridColumn column;
        column.fieldName = QString::fromLatin1(a.field);
        column.title = QString::fromUtf8(a.title);
        column.width = 80;
        column.displayFormat = QStringLiteral("￥0.00");
        DBGridEh1->setFooter(DBGridEh1->addColumn(column), kv::FooterKind::Sum, QStringLiteral("￥0.00"));
    }
    // Matches titleClicked, which ignores clicks while colours are chosen.
    DBGridEh1->setTitleButtons(!colour);
}

// Without colours a title sorts: descending first, then ascending, in turn.
void TOrderGoodEXPList::titleClicked(int index, const QString& field)
{
    Q_UNUSED(index);
    if (chkColour->isChecked() || !CDS_Main->isActive() || field.isEmpty())
        return;
    // Must run before m_sorted is replaced, as it compares the clicked field with the last one.
    // Three clicks on SUMSL sort descending, ascending, descending; a click on another field
    // starts with descending again.
    m_descending = m_sorted != field || !m_descending;
    m_sorted = field;
    CDS_Main->setSort(field + (m_descending ? QStringLiteral(" DESC") : QString()));
    DBGridEh1->setSortMarker(field, m_descending);
}

KV_REGISTER_CLASS(TOrderGoodEXPList)
