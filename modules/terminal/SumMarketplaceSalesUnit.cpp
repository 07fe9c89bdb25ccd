/*
 * Totals till sales per shop through one server procedure and shows them in a grid that can be
 * exported. sumWindowValues describes the condition controls, and the base window builds them
 * before the constructor adds the grid. A run checks the shop, orders the dates, turns the
 * controls into SQL through conditionText and runStatement, and opens the result into CDS_Main,
 * which the grid displays. The export takes its title lines from the controls as they stand at
 * that moment, not from the last run.
 */
#include "SumMarketplaceSalesUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "BandGridUnit.h"
#include "MallPickers.h"

namespace {

// The controls are created under these names and found again by them in the condition, the run and
// the export. The date names are spelled out once more in sumWindowValues, so both places must
// change together.
const QString kSumShop = QStringLiteral("cxButtonEdit3");
const QString kSumProduct = QStringLiteral("cxButtonEdit2");
const QString kStart = QStringLiteral("RzDateTimeEdit1");
const QString kEnd = QStringLiteral("RzDateTimeEdit2");

StatWindowValues sumWindowValues()
{
    StatWindowValues v;
    v.formName = QStringLiteral("SumMarketplaceSales");
    v.caption = QStringLiteral("商场销售汇总统计");
    v.exportRight = QStringLiteral("207-004-001");
    v.menuCaption = QStringLiteral("操作");
    v.failureText = true;
    v.waitText = QStringLiteral("ccc");
    StatConditionValues& c = v.condition;
    c.dates = {bandDate("RzDateTimeEdit1", "日期", true), bandDate("RzDateTimeEdit2", "至", false)};
    const StatPickerBox shop = MallBox(kSumShop, QStringLiteral("商店"), QStringLiteral(" and DM1 "));
    StatPickerBox brand;
    brand.name = QStringLiteral("cxButtonEdit1");
    brand.caption = QStringLiteral("品牌");
    brand.picker = StatPicker::None;
    brand.initialText = QStringLiteral("全部");
    StatPickerBox product = ProductBox(kSumProduct, QStringLiteral("商品"));
    product.initialText = QStringLiteral("全部");
    c.boxes = {shop, brand, product};
    // The order of the entries matters: conditionText and runStatement test the index, not the
    // text. Index 0 is the unrestricted choice in each of the three lists.
    c.choices = {bandChoice("cxComboBox2", "单据选择", {"全部", "终端配货单", "终端退货单"}),
                 bandChoice("cxComboBox1", "验       收", {"全部", "未验收", "已验收"}),
                 bandChoice("cxComboBox3", "终止", {"全部", "未终止", "已终止"})};
    // Index 2 is the third list above, cxComboBox3, so a new window starts by leaving out the
    // stopped bills.
    c.choices[2].initial = QStringLiteral("未终止");
    return v;
}

} // namespace

TSumMarketplaceSales::TSumMarketplaceSales() : TStatWindow(sumWindowValues())
{
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh1->setFooterRowCount(1);
    using kv::FooterKind;
    // Builds one column with its single footer cell, matching the footer row count of 1. The
    // footer uses the column's own number format, so an amount and its total show the same
    // decimals.
    const auto column = [this](const char* field, const char* title, int width, FooterKind footer,
                               const char* format = "") {
        kv::GridColumn c;
        c.fieldName = QString::fromLatin1(field);
        c.title = QString::fromUtf8(title);
        c.width = width;
        c.displayFormat = QString::fromLatin1(format);
        kv::GridFooter f;
        f.kind = footer;
        f.format = c.displayFormat;
        if (footer == FooterKind::Text)
            f.text = QStringLiteral("合计");
        c.footers = {f};
        DBGridEh1->addColumn(c);
    };
    column("DM1", "商店代码", 67, FooterKind::Text);
    column("DM1MC", "商店名称", 140, FooterKind::None);
    column("SL", "销售数", 80, FooterKind::Sum, "0");
    column("JE", "销售金额", 80, FooterKind::Sum, "0.00");
    column("CBJE", "成本额", 80, FooterKind::Sum, "0.00");
    body->addWidget(DBGridEh1, 1);
    EXCEL1->setText(QStringLiteral("导出EXCEL"));
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { EXCEL1Click(); });
}

TSumMarketplaceSales::~TSumMarketplaceSales() = default;

void TSumMarketplaceSales::doShow()
{
    TStatWindow::doShow();
    try {
        // Column 4, counted from 0, is CBJE, the cost. Inserting a column before it would make
        // this right hide the wrong one. If the check throws, the user gets a message and the
        // window still opens.
        DBGridEh1->setColumnVisible(4, HasRightsItem(QStringLiteral("207-004-002")));
    } catch (...) {
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
}

// Each part begins with " and", so the parts can be joined in any combination. Index 0 of a choice
// and an empty date add nothing.
QString TSumMarketplaceSales::conditionText() const
{
    QString text;
    const int accepted = Condition->choice(QStringLiteral("cxComboBox1"))->currentIndex();
    if (accepted == 1)
        text += QStringLiteral(" and Acception<>1 ");
    else if (accepted == 2)
        text += QStringLiteral(" and Acception=1 ");
    const QString start = Condition->dateText(kStart);
    const QString end = Condition->dateText(kEnd);
    if (!start.isEmpty())
        text += QStringLiteral(" and djrq>='") + start + u'\'';
    if (!end.isEmpty())
        text += QStringLiteral(" and djrq<='") + end + u'\'';
    const int stopped = Condition->choice(QStringLiteral("cxComboBox3"))->currentIndex();
    if (stopped == 1)
        text += QStringLiteral(" and Stop<>1 ");
    else if (stopped == 2)
        text += QStringLiteral(" and Stop=1 ");
    text += Condition->condition(kSumProduct);
    text += Condition->condition(kSumShop);
    // Cuts the four characters of the first " and": " and Acception=1 " becomes " Acception=1 ".
    // With no condition at all the text is empty and stays empty.
    return text.mid(4);
}

QString TSumMarketplaceSales::runStatement() const
{
    const int kind = Condition->choice(QStringLiteral("cxComboBox2"))->currentIndex();
    // Index 1 reads the sales view, index 2 the returns view, and any other index the view named
    // for all.
    const QString view = kind == 1   ? QStringLiteral(" VW_POSSell ")
                         : kind == 2 ? QStringLiteral(" vw_POSRetSell ")
                                     : QStringLiteral("vw_POSALL");
    // The condition holds quotes of its own around the dates, so it goes through quotedSql to
    // become one string argument of the procedure. The view name comes from the fixed list above
    // and is quoted directly.
    return QStringLiteral("EXEC st_GetQueryDataFromServer '") + view + QStringLiteral("',") + quotedSql(conditionText())
           + QStringLiteral(",'SumMarketplaceSales'");
}

void TSumMarketplaceSales::RzBitBtn1Click()
{
    RunOnce(m_busy, [this] {
        // The shop is the only condition that must be filled. The refusal comes before the dates
        // are touched or a query is sent.
        if (Condition->text(kSumShop).isEmpty()) {
            kv::messageDlg(QStringLiteral("商店不能为空，请选择！"), kv::MessageKind::Error);
            Condition->box(kSumShop)->setFocus();
            return;
        }
        // Has to precede runStatement, which reads the two dates again from the controls.
        Condition->orderDates(kStart, kEnd);
        runWaiting([this] {
            DBGridEh1->setDataSet(CDS_Main);
            OpenServerQuery(runStatement(), QString(), *CDS_Main);
        });
    });
}

void TSumMarketplaceSales::EXCEL1Click()
{
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"));
    // An empty path means that the dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return;
    TDBGridEhToExcel excel;
    excel.TitleName = QStringLiteral("商场销售汇总表");
    excel.BeginDate = QStringLiteral("终端仓库:") + Condition->box(kSumShop)->text();
    excel.EndDate =
        QStringLiteral("统计日期:") + Condition->dateText(kStart) + QStringLiteral("至") + Condition->dateText(kEnd);
    // Without a main window the user name simply keeps its default.
    if (kv::MainWindow* main = kv::mainWindow())
        excel.UserName = main->UserName;
    excel.DBGridEh = DBGridEh1;
    excel.ShowProgress = true;
    excel.FileName = path + QStringLiteral(".xls");
    excel.ExportToFile();
}

KV_REGISTER_CLASS(TSumMarketplaceSales)
