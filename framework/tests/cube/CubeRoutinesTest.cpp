// The cube of an analysis form as its routines arrange and feed it: layouts saved in List_view of
// the local database or built from the query's fields, the feed, the field chooser and sorting.
#include <array>
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include "kv/framework/ListViewUnit.h"
#include "kv/framework/showitem.h"
#include "kv/rtl/Application.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/LocalDatabaseTest.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/CheckListBox.h"

#include "CubeFixture.h"

using kv::Cube;
using kv::CubeField;
using kv::CubeOrientation;

namespace {

const QString ListName = QStringLiteral("仓库库存数据分析");

// A field as "area name source caption width visible format kind formula".
QString describe(const CubeField& f)
{
    return QStringLiteral("%1 %2 [%3] %4 %5 %6 [%7] %8%9")
        .arg(int(f.orientation()))
        .arg(f.name(), f.source(), f.caption())
        .arg(double(f.width()))
        .arg(f.isVisible() ? "shown" : "hidden", f.numberFormat())
        .arg(f.summaryKind())
        .arg(f.isFormula() ? " formula" : "");
}

QStringList describeAll(const Cube& cube)
{
    QStringList out;
    for (int i = 0; i < cube.fields().count(); ++i)
        out << describe(*cube.fields().field(i));
    return out;
}

class CubeRoutinesTest : public kvtest::LocalDatabaseTest {
protected:
    void SetUp() override
    {
        LocalDatabaseTest::SetUp();
        if (HasFatalFailure())
            return;
        data.open(stockRows());
    }

    int savedRows(const QString& listName)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(main->localConnection(), "select count(*) from List_view where cListName=?", -1, &st,
                           nullptr);
        const QByteArray name = listName.toUtf8();
        sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        const int n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    }

    // The form's arrangement after its first query: warehouses down, colours across.
    void arrange(Cube& cube)
    {
        ASSERT_FALSE(LoadCubeLayoutWithDefaults(&cube, &data, &layoutQuery, ListName, QStringLiteral("0")));
        cube.fieldByName(QStringLiteral("CKMC"))->setOrientation(CubeOrientation::Row);
        cube.fieldByName(QStringLiteral("YS"))->setOrientation(CubeOrientation::Column);
    }

    kv::DataSet data{QStringLiteral("ADOQuery1")};
    kv::DataSet layoutQuery{QStringLiteral("ADOQuery2")};
};

// Without a saved layout mode "0" builds one from the query's fields: decimals as data fields, the
// others as page fields; the defaults add the formats, subtotals and calculated fields.
TEST_F(CubeRoutinesTest, DefaultLayoutFromTheQueryFields)
{
    Cube cube;
    EXPECT_FALSE(LoadCubeLayout(&cube, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(describeAll(cube), (QStringList{
                                     "4 CKMC [CKMC] 仓库 64 shown [] 1",
                                     "4 YS [YS] 颜色 64 shown [] 1",
                                     "4 DJBH [DJBH] 单号 64 shown [] 1",
                                     "3 SL [SL] 数量 20 shown [] 0",
                                     "3 JE [JE] 金额 20 shown [] 0",
                                     "3 BZJE [BZJE] 标准金额 20 shown [] 0",
                                 }));

    // Key fields keep their subtotals; the others get none.
    EXPECT_FALSE(LoadCubeLayoutWithDefaults(&cube, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(describeAll(cube), (QStringList{
                                     "4 CKMC [CKMC] 仓库 64 shown [] 1",
                                     "4 YS [YS] 颜色 64 shown [] 0",
                                     "4 DJBH [DJBH] 单号 64 shown [] 1",
                                     "3 SL [SL] 数量 20 shown [##] 0",
                                     "3 JE [JE] 金额 20 shown [#####.##] 0",
                                     "3 BZJE [BZJE] 标准金额 20 shown [#####.##] 0",
                                 }));
    // The transfer analysis keys on the document number only.
    LoadCubeLayoutWithDefaults(&cube, &data, &layoutQuery, QStringLiteral("移仓单数据分析"), QStringLiteral("0"));
    EXPECT_EQ(cube.fieldByName(QStringLiteral("CKMC"))->summaryKind(), kv::CubeSummary::NoSubtotals);
    EXPECT_EQ(cube.fieldByName(QStringLiteral("DJBH"))->summaryKind(), kv::CubeSummary::Subtotals);

    // Mode "1" leaves the fields to the form.
    EXPECT_FALSE(LoadCubeLayoutWithDefaults(&cube, &data, &layoutQuery, ListName, QStringLiteral("1")));
    EXPECT_EQ(cube.fields().count(), 0);
    EXPECT_FALSE(LoadCubeLayout(&cube, &data, &layoutQuery, ListName, QStringLiteral("1")));
    EXPECT_EQ(cube.fields().count(), 0);

    // Only text columns: every field a page field.
    kv::DataSet texts;
    texts.open(kvtest::rows({kvtest::text("QDMC"), kvtest::number("SL")}, {{"华东", "2"}}));
    LoadCubeLayoutWithDefaults(&cube, &texts, &layoutQuery, ListName, QStringLiteral("0"));
    EXPECT_EQ(cube.pageFields().count(), 2);
    EXPECT_EQ(cube.dataFields().count(), 0);
    EXPECT_TRUE(newTexts().isEmpty());
}

// Price, discount and unit-price columns become fields calculated from the amounts, whatever the
// case and blanks of their names.
TEST_F(CubeRoutinesTest, DefaultsCalculateThePricesAndTheDiscount)
{
    std::vector<kv::ColumnInfo> columns;
    for (const char* name : {" zk ", "Price", "BZJ", "dj", "CASEJE"})
        columns.push_back(kvtest::col(QString::fromLatin1(name), kv::FieldType::Decimal, 0, 10, 2));
    kv::DataSet priced;
    priced.open(kvtest::rows(columns, {}));
    Cube cube;
    LoadCubeLayoutWithDefaults(&cube, &priced, &layoutQuery, ListName, QStringLiteral("0"));
    EXPECT_EQ(describeAll(cube), (QStringList{
                                     "3  zk  [(JE/BZJE)*100] 折扣【%】 12 shown [##] 4 formula",
                                     "3 Price [CASEJE/SL] Price 12 shown [#####.##] 4 formula",
                                     "3 BZJ [BZJE/SL] BZJ 12 shown [#####.##] 4 formula",
                                     "3 dj [JE/SL] dj 12 shown [#####.##] 4 formula",
                                     "3 CASEJE [CASEJE] CASEJE 12 shown [#####.##] 0",
                                 }));
}

// "保存格式" writes the arrangement; the next load takes it, hidden fields with their former source
// as name; "清除格式" deletes it and the default comes back.
TEST_F(CubeRoutinesTest, SavedLayoutComesBackAndClearingRestoresTheDefault)
{
    Cube cube;
    arrange(cube);
    cube.fieldByName(QStringLiteral("BZJE"))->setVisible(false);
    cube.fieldByName(QStringLiteral("DJBH"))->setOrientation(CubeOrientation::Hidden);
    cube.fieldByName(QStringLiteral("CKMC"))->setSummaryKind(kv::CubeSummary::NoSubtotals);
    cube.fieldByName(QStringLiteral("JE"))->setCaption(QStringLiteral("销售金额"));
    cube.fieldByName(QStringLiteral("JE"))->setWidth(75.5);
    CubeField* price = cube.addField(QStringLiteral("JE/SL"), QStringLiteral("DJ"), CubeOrientation::Data);
    price->setSummaryKind(kv::CubeSummary::Calculated);
    price->setFormula(true);
    price->setCaption(QStringLiteral("单价"));
    price->setNumberFormat(QStringLiteral("0.00"));
    const QStringList arranged = describeAll(cube);

    SaveCubeLayout(&cube, &layoutQuery, ListName);
    EXPECT_EQ(newTexts(), QStringList{"格式保存成功"});
    EXPECT_EQ(savedRows(ListName), 7);

    Cube loaded;
    EXPECT_TRUE(
        LoadCubeLayoutWithDefaults(&loaded, &data, &layoutQuery, QStringLiteral("  ") + ListName, QStringLiteral("0")));
    EXPECT_EQ(describeAll(loaded), (QStringList{
                                       "2 CKMC [CKMC] 仓库 64 shown [] 0",
                                       "1 YS [YS] 颜色 64 shown [] 0",
                                       "3 SL [SL] 数量 20 shown [##] 0",
                                       "3 JE [JE] 销售金额 75.5 shown [#####.##] 0",
                                       "3 BZJE [BZJE] 标准金额 20 hidden [#####.##] 0",
                                       "3 DJ [JE/SL] 单价 64 shown [0.00] 4 formula",
                                       "0 DJBH [] 单号 64 shown [] 1",
                                   }));
    EXPECT_NE(describeAll(loaded), arranged) << "the hidden field keeps its source as its name only";

    // The same rows without the defaults: subtotals stay as the cube makes them.
    EXPECT_TRUE(LoadCubeLayout(&loaded, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("CKMC"))->summaryKind(), kv::CubeSummary::Subtotals);
    EXPECT_EQ(loaded.fieldByName(QStringLiteral("DJ"))->summaryKind(), kv::CubeSummary::Calculated);

    // Saving again replaces the rows; a cube without fields writes nothing and says nothing.
    SaveCubeLayout(&loaded, &layoutQuery, ListName);
    EXPECT_EQ(savedRows(ListName), 7);
    Cube empty;
    SaveCubeLayout(&empty, &layoutQuery, ListName);
    EXPECT_EQ(savedRows(ListName), 7);
    EXPECT_EQ(newTexts(), QStringList{"格式保存成功"});

    DeleteListLayout(&layoutQuery, ListName);
    EXPECT_EQ(newTexts(), QStringList{"删除格式成功！"});
    EXPECT_FALSE(LoadCubeLayoutWithDefaults(&loaded, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(loaded.pageFields().count(), 3);
    EXPECT_EQ(loaded.dataFields().count(), 3);
}

// Saved rows written by another workstation's version: the defaults treat the data fields by name
// before the saved format and caption replace theirs; the calculated marking stays.
TEST_F(CubeRoutinesTest, SavedRowsOverrideTheDefaultsButKeepTheCalculatedMarking)
{
    exec(QStringLiteral("insert into List_view (cListName, iNo, cFieldName, cShowName, iWidth, bShow, cFieldType,"
                        " cFieldFormula, cFieldGroupPro, cFieldFormat, iDefWidth) values"
                        " ('%1', 0, 'CKMC', '仓库', 80, null, 1, 'CKMC', null, null, ' 1 '),"
                        " ('%1', 1, 'YS', '颜色', 60, null, '2', 'YS', null, null, null),"
                        " ('%1', 2, 'ZK', '折扣', 50, 1, 4, '(JE/BZJE)*100', null, ' 0.0 ', null),"
                        " ('%1', 3, 'JE', '金额', 70, 0, 4, 'JE', null, null, null),"
                        " ('%1', 4, 'MJ', '面积', 70, 1, 4, 'BZJE*2', ' DCFCALCULATED ', '0', null),"
                        " ('%1', 5, 'XX', '未知', 70, 1, 9, 'XX', null, null, null)")
             .arg(ListName));
    Cube cube;
    EXPECT_TRUE(LoadCubeLayoutWithDefaults(&cube, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(describeAll(cube), (QStringList{
                                     "2 CKMC [CKMC] 仓库 80 shown [] 1",
                                     "1 YS [YS] 颜色 60 shown [] 0",
                                     "3 ZK [(JE/BZJE)*100] 折扣 50 shown [0.0] 4 formula",
                                     "3 JE [JE] 金额 70 hidden [] 0",
                                     "3 MJ [BZJE*2] 面积 70 shown [0] 4 formula",
                                     "0 XX [XX] 未知 70 shown [] 0",
                                 }));
    EXPECT_TRUE(LoadCubeLayout(&cube, &data, &layoutQuery, ListName, QStringLiteral("0")));
    EXPECT_EQ(cube.fieldByName(QStringLiteral("ZK"))->summaryKind(), kv::CubeSummary::Sum)
        << "without the defaults only the saved marking calculates";
    EXPECT_EQ(cube.fieldByName(QStringLiteral("MJ"))->summaryKind(), kv::CubeSummary::Calculated);
}

// The feed hands every record over with the fields' sources; the view's sums and counts by row
// and column fields equal a direct computation on the same records, by either feed.
TEST_F(CubeRoutinesTest, FedViewEqualsADirectComputation)
{
    for (const bool byName : {false, true}) {
        SCOPED_TRACE(byName ? "by name" : "by fetch");
        Cube cube;
        arrange(cube);
        cube.fieldByName(QStringLiteral("BZJE"))->setVisible(false);
        // The number of records by a second field on the quantity.
        CubeField* count = cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), CubeOrientation::Data);
        count->setSummaryKind(kv::CubeSummary::Count);
        queryIntoCube(cube, data, byName);
        EXPECT_EQ(cube.recordCount(), 12);
        EXPECT_TRUE(newTexts().isEmpty());

        // Direct: per warehouse and colour, the quantity, amount and number of records.
        std::map<std::pair<QString, QString>, std::array<double, 3>> direct;
        for (data.first(); !data.eof(); data.next()) {
            const std::array<double, 3> add{data.fieldByName(u"SL").asFloat(), data.fieldByName(u"JE").asFloat(), 1};
            for (const QString& w : {data.fieldByName(u"CKMC").asString(), QStringLiteral("总计")})
                for (const QString& c : {data.fieldByName(u"YS").asString(), QStringLiteral("总计")})
                    for (int k = 0; k < 3; ++k)
                        direct[{w, c}][size_t(k)] += add[size_t(k)];
        }
        // Data fields shown: SL, JE and the count (BZJE hidden): three columns per colour.
        ASSERT_EQ(cube.columnCount() % 3, 0);
        int checked = 0;
        for (int r = 0; r < cube.rowCount(); ++r)
            for (int c = 0; c < cube.columnCount(); ++c) {
                const QString w = cube.rowHeading(r, 1);
                const QString colour = cube.colHeading(c, 1);
                const int k = cube.columnDataField(c) == 0 ? 0 : cube.columnDataField(c) == 1 ? 1 : 2;
                const auto key = std::pair(w, colour);
                ASSERT_TRUE(direct.count(key)) << w.toStdString() << " " << colour.toStdString();
                EXPECT_DOUBLE_EQ(cube.cellValue(r, c), direct[key][size_t(k)])
                    << w.toStdString() << " " << colour.toStdString() << " " << k;
                ++checked;
            }
        EXPECT_EQ(checked, 4 * 3 * 3) << "three warehouses and the total by two colours and the total";
    }
}

// A calculated field is never asked from the query; a field the query lacks stops the feed with the
// message; an empty query feeds nothing and shows nothing.
TEST_F(CubeRoutinesTest, FeedSkipsCalculatedFieldsAndReportsMissingColumns)
{
    Cube cube;
    arrange(cube);
    CubeField* price = cube.addField(QStringLiteral("JE/SL"), QStringLiteral("NOSUCH"), CubeOrientation::Data);
    price->setSummaryKind(kv::CubeSummary::Calculated);
    queryIntoCube(cube, data);
    EXPECT_TRUE(newTexts().isEmpty());
    const int total = cube.rowCount() - 1;
    const int totalColumn = cube.columnCount() - 4; // SL, JE, BZJE, price of the grand total
    EXPECT_DOUBLE_EQ(cube.cellValue(total, totalColumn + 3), data.sum(u"JE") / data.sum(u"SL"));

    cube.addField(QStringLiteral("KHMC"), QStringLiteral("KHMC"), CubeOrientation::Page);
    queryIntoCube(cube, data);
    EXPECT_EQ(newTexts(), QStringList{"数据加载出错!"});
    EXPECT_EQ(cube.recordCount(), 0);
    queryIntoCube(cube, data, true);
    EXPECT_EQ(newTexts(), QStringList{"数据加载出错!"});

    kv::DataSet none;
    none.open(kvtest::rows({kvtest::text("CKMC")}, {}));
    for (const bool byName : {false, true}) {
        queryIntoCube(cube, none, byName);
        EXPECT_EQ(cube.recordCount(), 0);
        EXPECT_TRUE(newTexts().isEmpty());
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), "barform") << "no progress window";
    }
}

// "显示格式": the data fields' visibility and the other fields' subtotals, applied on OK only; the
// money fields stay as they are without the right to see amounts.
TEST_F(CubeRoutinesTest, FieldChooserAppliesOnOkOnlyAndGuardsTheMoneyFields)
{
    Cube cube;
    arrange(cube);
    cube.fieldByName(QStringLiteral("BZJE"))->setVisible(false);
    const QStringList before = describeAll(cube);

    dialogs.onModal("TFrmShowItem", [&](QWidget* dlg) {
        auto* form = static_cast<TFrmShowItem*>(dlg);
        EXPECT_TRUE(form->summaryPageVisible());
        EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet1);
        EXPECT_EQ(form->clbox->entries(), (QStringList{"数量", "金额", "标准金额"}));
        EXPECT_EQ(form->clbox->checkedIndexes(), (QList<int>{0, 1}));
        EXPECT_EQ(form->clbox1->entries(), (QStringList{"仓库", "颜色", "单号"}));
        EXPECT_EQ(form->clbox1->checkedIndexes(), (QList<int>{0, 2}));
        form->clbox->setAllChecked(false);
        form->clbox1->setAllChecked(true);
        kv::clickButton(form, u"BitBtn2");
    });
    SetupCubeFields(&cube, QStringLiteral("0"), true);
    EXPECT_EQ(describeAll(cube), before) << "cancelled";

    dialogs.onModal("TFrmShowItem", [&](QWidget* dlg) {
        auto* form = static_cast<TFrmShowItem*>(dlg);
        form->clbox->setChecked(0, false);
        form->clbox->setChecked(2, true);
        form->clbox1->setChecked(0, false);
        form->clbox1->setChecked(1, true);
        kv::clickButton(form, u"BitBtn1");
    });
    SetupCubeFields(&cube, QStringLiteral("0"), true);
    EXPECT_FALSE(cube.fieldByName(QStringLiteral("SL"))->isVisible());
    EXPECT_TRUE(cube.fieldByName(QStringLiteral("BZJE"))->isVisible());
    EXPECT_EQ(cube.fieldByName(QStringLiteral("CKMC"))->summaryKind(), kv::CubeSummary::NoSubtotals);
    EXPECT_EQ(cube.fieldByName(QStringLiteral("YS"))->summaryKind(), kv::CubeSummary::Subtotals);

    // Without the right: the amount entries are disabled, the operator's clicks do not reach them.
    dialogs.onModal("TFrmShowItem", [&](QWidget* dlg) {
        auto* form = static_cast<TFrmShowItem*>(dlg);
        EXPECT_TRUE(form->clbox->item(0)->flags() & Qt::ItemIsEnabled);
        for (int i : {1, 2})
            EXPECT_FALSE(form->clbox->item(i)->flags() & Qt::ItemIsEnabled) << i;
        for (int i = 0; i < 3; ++i) {
            form->clbox->setCurrentRow(i);
            QTest::mouseClick(form->clbox->viewport(), Qt::LeftButton, {},
                              form->clbox->visualItemRect(form->clbox->item(i)).center());
            QTest::keyClick(form->clbox, Qt::Key_Space);
        }
        kv::clickButton(form, u"BitBtn1");
    });
    SetupCubeFields(&cube, QStringLiteral("1"), false);
    EXPECT_TRUE(cube.fieldByName(QStringLiteral("JE"))->isVisible());
    EXPECT_TRUE(cube.fieldByName(QStringLiteral("BZJE"))->isVisible());
    EXPECT_EQ(dialogs.unusedCount(), 0);
}

TEST_F(CubeRoutinesTest, HasMultipleDataFieldsNeedsTwoAndOneShown)
{
    const struct {
        QList<bool> shown;
        bool multiple;
    } cases[] = {{{}, false}, {{true}, false}, {{true, true}, true}, {{false, true}, true}, {{false, false}, false}};
    for (const auto& c : cases) {
        Cube cube;
        for (bool shown : c.shown)
            cube.addField(QStringLiteral("SL"), QStringLiteral("SL"), CubeOrientation::Data)->setVisible(shown);
        EXPECT_EQ(HasMultipleDataFields(&cube), c.multiple) << c.shown.size();
    }
}

// "排序设置": the list of all fields and the two buttons; only row and column fields of a view with
// rows are sorted.
TEST_F(CubeRoutinesTest, SortingARowFieldByItsButtons)
{
    Cube cube;
    arrange(cube);
    queryIntoCube(cube, data);
    QListWidget list;
    list.addItem(QStringLiteral("old"));
    QWidget panel;
    ListCubeFields(&cube, &list, &panel);
    EXPECT_FALSE(panel.isHidden());
    ASSERT_EQ(list.count(), 6);
    EXPECT_EQ(list.item(0)->text(), "仓库");
    EXPECT_EQ(list.currentRow(), 0);

    const auto warehouses = [&] {
        QStringList out;
        for (int r = 0; r < cube.rowCount(); ++r)
            out << cube.rowHeading(r, 1);
        return out;
    };
    const QStringList ascending = warehouses();
    ASSERT_EQ(ascending.size(), 4);
    QStringList descending{ascending[2], ascending[1], ascending[0], ascending[3]};
    SortCubeField(&cube, &list, 2);
    EXPECT_EQ(warehouses(), descending) << "the grand total stays last";
    EXPECT_EQ(cube.fieldByName(QStringLiteral("CKMC"))->sortOrder(), 1);
    SortCubeField(&cube, &list, 1);
    EXPECT_EQ(warehouses(), ascending);

    // A page field is not sorted; a field sorted by its data takes the button's direction.
    list.setCurrentRow(2);
    SortCubeField(&cube, &list, 2);
    EXPECT_EQ(cube.fieldByName(QStringLiteral("DJBH"))->sortOrder(), 0);
    CubeField* ckmc = cube.fieldByName(QStringLiteral("CKMC"));
    ckmc->setSortMode(kv::CubeSort::ByDataAscending);
    list.setCurrentRow(0);
    SortCubeField(&cube, &list, 2);
    EXPECT_EQ(ckmc->sortMode(), kv::CubeSort::ByDataDescending);
    double last = 1e9;
    for (int r = 0; r + 1 < cube.rowCount(); ++r) {
        EXPECT_LE(cube.cellValue(r, cube.columnCount() - 3), last) << r;
        last = cube.cellValue(r, cube.columnCount() - 3);
    }

    // An empty view sorts nothing; an empty cube keeps the list and still shows the panel.
    Cube empty;
    panel.hide();
    ListCubeFields(&empty, &list, &panel);
    EXPECT_EQ(list.count(), 6);
    EXPECT_FALSE(panel.isHidden());
    cube.clearRows();
    ASSERT_EQ(cube.rowCount(), 0);
    ckmc->setSortMode(kv::CubeSort::ByItems);
    SortCubeField(&cube, &list, 2);
    EXPECT_EQ(ckmc->sortOrder(), 0);
}

} // namespace
