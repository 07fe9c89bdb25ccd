/*
 * Shows the malls' sales and discount for two chosen months in a pivot. Showing the window fills
 * the year lists and loads the saved pivot layout, or builds a default one if there is none. A run
 * checks the four period boxes, turns the pickers and the operator's scope into arguments of one
 * stored procedure, opens the result into the pivot's own data set and refreshes the pivot. The
 * check box switches between one product choice for both months and a separate year filter for
 * each. The title lines for the export are stored by the run, so they belong to the data last
 * asked for.
 */
#include "CustSaleDiscountUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/ButtonEdit.h"

#include "BandGridUnit.h"
#include "MallPickers.h"

namespace {

// These names both create the picker boxes and find them again through Condition->box(), so the
// two uses must stay the same.
const QString kDiscountShop = QStringLiteral("cxButtonEdit3");
const QString kDiscountProduct = QStringLiteral("cxButtonEdit1");

StatWindowValues discountWindowValues()
{
    StatWindowValues v;
    v.formName = QStringLiteral("FrmCustSaleDiscount");
    v.caption = QStringLiteral("商场销售折扣情况");
    v.exportRight = QStringLiteral("205-005-001");
    v.menuCaption = QStringLiteral("操作");
    v.failureText = true;
    v.waitText = QStringLiteral("系统正在检索数据，请稍等！");
    v.condition.boxes = {MallBox(kDiscountShop, QStringLiteral("商店"), QStringLiteral(" and DM1 ")),
                         ProductBox(kDiscountProduct, QStringLiteral("商品"))};
    // Both boxes take typing: no key filter.
    for (StatPickerBox& box : v.condition.boxes)
        box.typed = true;
    return v;
}

// One pivot field of a default layout. A null format leaves the number format unset, and a source
// that starts with an opening bracket is a formula instead of a result column.
struct LayoutField {
    const char* source;
    const char* name;
    const char* caption;
    kv::CubeOrientation area;
    const char* format;
};

} // namespace

TFrmCustSaleDiscount::TFrmCustSaleDiscount() : TStatWindow(discountWindowValues())
{
    Operator = new kv::DataSet(QStringLiteral("ADOQ_Operator"), this);
    auto* group = new QWidget(this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* periods = new QHBoxLayout(group);
    periods->setContentsMargins(0, 0, 0, 0);
    periods->addWidget(new QLabel(QStringLiteral("对比年月"), this));
    // Adds a caption and a combo to the period row and returns the combo, so the order of the four
    // calls below is the order on screen.
    const auto combo = [this, periods](const char* name, const char* caption) {
        periods->addWidget(new QLabel(QString::fromUtf8(caption), this));
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        periods->addWidget(c);
        return c;
    };
    ComboBox1 = combo("ComboBox1", "年度");
    ComboBox2 = combo("ComboBox2", "月份");
    ComboBox3 = combo("ComboBox3", "年度");
    ComboBox4 = combo("ComboBox4", "月份");
    // Months go in once, in order from 1, so the index is the month less one; doShow() relies on
    // this. The years depend on the server date and are filled there.
    for (QComboBox* months : {ComboBox2, ComboBox4})
        for (int m = 1; m <= 12; ++m)
            months->addItem(QString::number(m));
    options->addWidget(group);
    chk1 = new QCheckBox(QStringLiteral("年度商品对比"), this);
    chk1->setObjectName(QStringLiteral("chk1"));
    options->addWidget(chk1);
    kv::connect(chk1, &QCheckBox::clicked, this, [this] { chk1Click(); });

    Cube = new TStatCube(LayoutName, this);
    // The result set belongs to the pivot; opening a query into it is how run() hands the rows
    // over.
    CDS_Main = Cube->result();
    body->addWidget(Cube, 1);
    EXCEL1->setText(QStringLiteral("导出EXCEL"));
    // ExportTitleLines is read when the export is clicked, not when this connection is made, so it
    // holds what the last run stored.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Cube->exportExcel(QStringLiteral("商场销售折扣情况"), ExportTitleLines, 4); });
    N1 = addMenuItem("N1", "显示格式", [this] { Cube->setupFields(QStringLiteral("0"), true); });
    N2 = addMenuItem("N2", "保存格式", [this] { Cube->saveLayout(); });
    // The menu entries act through Cube, so it has to be created before them.
    N3 = addMenuItem("N3", "清除格式", [this] { N3Click(); });
}

TFrmCustSaleDiscount::~TFrmCustSaleDiscount() = default;

void TFrmCustSaleDiscount::doShow()
{
    TStatWindow::doShow();
    const QDate today = GetServerDate();
    // The lists are emptied first, or showing the window again would add the years a second time.
    ComboBox1->clear();
    ComboBox3->clear();
    // Fifteen years, from nine back to five ahead: with a server date in 2024 the list runs from
    // 2015 to 2029.
    for (int y = today.year() - 9; y <= today.year() + 5; ++y) {
        ComboBox1->addItem(QString::number(y));
        ComboBox3->addItem(QString::number(y));
    }
    ComboBox1->setCurrentIndex(ComboBox1->findText(QString::number(today.year())));
    // The index is the month less one, so March selects entry 2.
    ComboBox2->setCurrentIndex(GetServerDate().month() - 1);
    // The second period starts unselected, and run() refuses to start until the user has chosen
    // it.
    ComboBox3->setCurrentIndex(-1);
    ComboBox4->setCurrentIndex(-1);
    Condition->box(kDiscountShop)->clear();
    Condition->box(kDiscountProduct)->clear();
    // A default layout is built only when no layout could be loaded, so a saved one is not
    // overwritten.
    if (!LoadCubeLayout(Cube->cube(), CDS_Main, Cube->layoutQuery(), LayoutName, QStringLiteral("1")))
        buildLayout(false);
}

// The first default layout, or (second) the one "清除格式" builds: no salesman, week or day, the month
// and the season across.
void TFrmCustSaleDiscount::buildLayout(bool second)
{
    using kv::CubeOrientation;
    // The first default puts every descriptive field in the rows and none across.
    static const LayoutField kFirst[] = {
        {"sxdm", "sxdm", "性质", CubeOrientation::Row, nullptr},
        {"ABCName", "ABCName", "ABC", CubeOrientation::Row, nullptr},
        {"customername", "customername", "商场名称", CubeOrientation::Row, nullptr},
        {"empname", "empname", "业务员", CubeOrientation::Row, nullptr},
        {"nj", "nj", "季节", CubeOrientation::Row, nullptr},
        {"ym", "ym", "年月", CubeOrientation::Row, nullptr},
        {"wk", "wk", "周", CubeOrientation::Row, nullptr},
        {"dd", "dd", "日", CubeOrientation::Row, nullptr},
        {"sl", "sl", "数量", CubeOrientation::Data, "#####"},
        {"bzje", "bzje", "标准金额", CubeOrientation::Data, "#####.##"},
        {"je", "je", "销售金额", CubeOrientation::Data, "#####.##"},
        {"(je/bzje)*100", "rote", "折扣【%】", CubeOrientation::Data, "##"},
    };
    static const LayoutField kSecond[] = {
        {"sxdm", "sxdm", "性质", CubeOrientation::Row, nullptr},
        {"ABCName", "ABCName", "ABC", CubeOrientation::Row, nullptr},
        {"customername", "customername", "商场名称", CubeOrientation::Row, nullptr},
        {"ym", "ym", "年月", CubeOrientation::Column, nullptr},
        {"nj", "nj", "季节", CubeOrientation::Column, nullptr},
        {"sl", "sl", "数量", CubeOrientation::Data, "#####"},
        {"bzje", "bzje", "标准金额", CubeOrientation::Data, "#####.##"},
        {"je", "je", "销售金额", CubeOrientation::Data, "#####.##"},
        {"(je/bzje)*100", "rote", "折扣【%】", CubeOrientation::Data, "##"},
    };
    kv::Cube* cube = Cube->cube();
    // The old fields must go before new ones are added, or a rebuilt layout would hold both.
    // Automatic refresh is switched off so that the pivot is not worked out again after each added
    // field.
    cube->clearFields();
    cube->setAutoDataRefresh(false);
    cube->setConnectType(kv::Cube::UnboundConnect);
    const auto add = [cube](const LayoutField& f) {
        kv::CubeField* field = cube->addField(QString::fromLatin1(f.source), QString::fromLatin1(f.name), f.area);
        field->setCaption(QString::fromUtf8(f.caption));
        if (f.format)
            field->setNumberFormat(QString::fromLatin1(f.format));
        // The discount is worked out by the pivot from the two amounts: je 450 with bzje 600 gives
        // 75. It needs both the calculated summary and the formula flag, as there is no result
        // column of that name to read.
        if (f.source[0] == '(') {
            field->setSummaryKind(kv::CubeSummary::Calculated);
            field->setFormula(true);
        }
    };
    if (second)
        for (const LayoutField& f : kSecond)
            add(f);
    else
        for (const LayoutField& f : kFirst)
            add(f);
}

void TFrmCustSaleDiscount::N3Click()
{
    // The stored layout is deleted before the load is tried again, as otherwise the load would
    // bring back the very layout to be cleared.
    DeleteListLayout(Cube->layoutQuery(), LayoutName);
    if (!LoadCubeLayout(Cube->cube(), CDS_Main, Cube->layoutQuery(), LayoutName, QStringLiteral("1")))
        buildLayout(true);
}

// With the box ticked the products follow from the year, so the product picker is emptied and
// locked. Unticking unlocks it but does not bring the former choice back.
void TFrmCustSaleDiscount::chk1Click()
{
    kv::ButtonEdit* products = Condition->box(kDiscountProduct);
    products->setEnabled(!chk1->isChecked());
    if (chk1->isChecked())
        products->clear();
}

void TFrmCustSaleDiscount::RzBitBtn1Click()
{
    RunOnce(m_busy, [this] { run(); });
}

void TFrmCustSaleDiscount::run()
{
    const struct {
        QComboBox* box;
        const char* message;
    } checks[] = {{ComboBox1, "请选择年度！"},
                  {ComboBox2, "请选择月份！"},
                  {ComboBox3, "请选择年度！"},
                  {ComboBox4, "请选择月份！"}};
    // The boxes are tested in screen order, and the first one without a selection gets the message
    // and the focus. Nothing has been sent to the server by then.
    for (const auto& c : checks)
        if (c.box->currentIndex() < 0) {
            kv::messageDlg(QString::fromUtf8(c.message), kv::MessageKind::Warning);
            c.box->setFocus();
            return;
        }
    runWaiting([this] {
        MallScopeTexts texts;
        // The scope clauses are worded with the column names this procedure expects; the %1 is a
        // place to be filled in.
        texts.salesman = QStringLiteral(" and empCode='%1'");
        texts.warehouses = QStringLiteral(" and Dm1 in (Select CKDM From UserListMX Where ULDM='%1')  ");
        const QString scope = MallScope(*Operator, texts);
        // Kept for the export. For March 2024 against March 2023 the first line reads 对比年月:
        // 2024-3---2023-3.
        ExportTitleLines = {QStringLiteral("对比年月: ") + ComboBox1->currentText() + QLatin1Char('-')
                                + ComboBox2->currentText() + QStringLiteral("---") + ComboBox3->currentText()
                                + QLatin1Char('-') + ComboBox4->currentText(),
                            QStringLiteral("商店：") + Condition->box(kDiscountShop)->text(),
                            QStringLiteral("商品：") + Condition->box(kDiscountProduct)->text()};
        // Shops and products travel in one argument, parted by a slash, so the slash is needed
        // even when one side is empty.
        QString condition = Condition->condition(kDiscountShop) + QLatin1Char('/');
        QString flag;
        // Flag 1 gives each month the products of its own year: 2024 against 2023 puts nfmc='2024'
        // after the slash and nfmc='2023' in an argument of its own. Flag 0 uses the picked
        // products.
        if (chk1->isChecked()) {
            flag = QStringLiteral("1");
            condition += QStringLiteral(" and nfmc='") + ComboBox1->currentText() + QLatin1Char('\'');
            SecondYearFilter = QStringLiteral(" and nfmc='") + ComboBox3->currentText() + QLatin1Char('\'');
        } else {
            flag = QStringLiteral("0");
            condition += Condition->condition(kDiscountProduct);
        }
        kv::Cube* cube = Cube->cube();
        cube->setConnectType(kv::Cube::UnboundConnect);
        cube->setAutoDataRefresh(false);
        CDS_Main->disableControls();
        {
            // The inner block ends the guard before the refresh below, so the controls are enabled
            // again by then, and also when the query throws.
            const auto enable = qScopeGuard([this] { CDS_Main->enableControls(); });
            // Arguments by position: first year and month, second year and month, condition,
            // second year's filter, scope, flag.
            OpenServerQuery(QStringLiteral("exec st_CustSaleDiscount '") + ComboBox1->currentText().trimmed()
                                + QStringLiteral("','") + ComboBox2->currentText().trimmed() + QStringLiteral("','")
                                + ComboBox3->currentText().trimmed() + QStringLiteral("','")
                                + ComboBox4->currentText().trimmed() + QStringLiteral("',") + quotedSql(condition)
                                + QLatin1Char(',') + quotedSql(SecondYearFilter) + QLatin1Char(',') + quotedSql(scope)
                                + QLatin1Char(',') + quotedSql(flag),
                            QString(), *CDS_Main);
        }
        // Automatic refresh is off, so the new rows need this call to show.
        Cube->refresh();
    });
}

KV_REGISTER_CLASS(TFrmCustSaleDiscount)
