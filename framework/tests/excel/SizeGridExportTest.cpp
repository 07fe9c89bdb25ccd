#include <memory>

#include <gtest/gtest.h>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Application.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/Raised.h"
#include "kv/testsupport/TestServer.h"

#include "HandOverRecorder.h"

using namespace kv::excel;

namespace {

// The demo company's size matrix: S, M, L, XL at positions 1 to 4 of row 1; 39, 40, 41 at 1 to 3
// of row 2 (N1 = 2, N2 = 4). Document D1 has lines of three products and colours in several sizes.
const char* const LinesFixture =
    "CREATE TABLE SizeLineMX (DJBH VARCHAR(20) COLLATE KV NOT NULL, MXBH INT NOT NULL,"
    " ProductID CHAR(20) COLLATE KV, SpProperty1 VARCHAR(6) COLLATE KV, SpProperty2 VARCHAR(6) COLLATE KV,"
    " SL INT, PRIMARY KEY (DJBH, MXBH));"
    "INSERT INTO SizeLineMX VALUES ('D1', 1, 'C26001', '02', '39', 2), ('D1', 2, 'A26001', '01', 'S', 3),"
    " ('D1', 3, 'C26001', '02', '41', 1), ('D1', 4, 'A26001', '01', 'XL', 1), ('D1', 5, 'A26002', '03', 'M', 5),"
    " ('D2', 1, 'A26001', '01', 'M', 8);";

class SizeGridExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvtest::TestServerOptions options;
        options.demo = true;
        options.fixtureSql = {QString::fromUtf8(LinesFixture)};
        server.start(options);
        folder = std::make_unique<kvtest::ClientFolder>(server.address(), server.port());
        kvtest::createDMServer();
        kv::application().setTitle(QStringLiteral("BRISVEL DRP"));
        prepareForm();
    }
    void TearDown() override
    {
        kvtest::freeDMServer();
        folder.reset();
    }

    // What a document form holds: its header row, the colours, the line prices and the print
    // query's persistent fields (twelve header fields, product, colour name, WZ1..WZ25, the
    // trailing fields, the colour code last).
    void prepareForm()
    {
        const char* headers[] = {"QDMC",     "DM1MC",   "DM2MC",   "ZDR",    "ZDRQ",
                                 "Accepter", "AccTime", "Checker", "Sender", "Remark"};
        head.addDataField("DJBH", kv::FieldType::String, 20);
        head.addDataField("DJRQ", kv::FieldType::DateTime);
        for (const char* h : headers)
            head.addDataField(QString::fromLatin1(h), kv::FieldType::String, 30);
        head.createDataSet();
        head.append();
        const QStringList values{QString(),
                                 QStringLiteral("演示供应商"),
                                 QStringLiteral("总仓"),
                                 QStringLiteral("李四"),
                                 QString(),
                                 QStringLiteral("张三"),
                                 QString(),
                                 QStringLiteral("王五"),
                                 QStringLiteral("赵六"),
                                 QStringLiteral("加急")};
        head.fieldByName("DJBH").setString("D1");
        head.fieldByName("DJRQ").setDateTime(QDateTime(QDate(2026, 1, 15), QTime(0, 0)));
        for (int i = 0; i < values.size(); ++i)
            head.fieldByName(headers[i]).setString(values[i]);
        head.post();

        OpenServerQuery(QStringLiteral("SELECT GGDM, GGMC FROM Guige1"), QString(), colours);

        prices.addDataField("ProductID", kv::FieldType::String, 20);
        kv::FieldDef price;
        price.name = QStringLiteral("DFJ");
        price.type = kv::FieldType::Decimal;
        price.precision = 12;
        price.scale = 2;
        prices.addField(price);
        prices.addDataField("DFZK", kv::FieldType::Float);
        prices.createDataSet();
        for (const auto& [product, price] :
             {std::pair("C26001", 1234567.89), std::pair("A26001", 139.0), std::pair("A26002", 199.99)}) {
            prices.append();
            prices.fieldByName("ProductID").setString(QString::fromLatin1(product));
            prices.fieldByName("DFJ").setFloat(price);
            prices.fieldByName("DFZK").setFloat(1);
            prices.post();
        }

        print.addDataField("DJBH", kv::FieldType::String, 20);
        print.addLookupField("QDMC", kv::FieldType::String, 30, &head, "DJBH", "DJBH", "QDMC");
        print.addLookupField("DJRQ", kv::FieldType::DateTime, 0, &head, "DJBH", "DJBH", "DJRQ");
        for (const char* h : headers)
            if (QByteArray(h) != "QDMC")
                print.addLookupField(QString::fromLatin1(h), kv::FieldType::String, 30, &head, "DJBH", "DJBH",
                                     QString::fromLatin1(h));
        print.addDataField("ProductID", kv::FieldType::String, 20);
        print.addLookupField("GG1MC", kv::FieldType::String, 30, &colours, "SpProperty1", "GGDM", "GGMC");
        for (int p = 1; p <= 25; ++p)
            print.addDataField(QStringLiteral("WZ%1").arg(p), kv::FieldType::Int32);
        print.addDataField("SL", kv::FieldType::Int32);
        kv::FieldDef dj = price;
        dj.name = QStringLiteral("DJ");
        dj.kind = kv::FieldKind::Lookup;
        dj.lookupDataSet = &prices;
        dj.keyFields = dj.lookupKeyFields = QStringLiteral("ProductID");
        dj.lookupResultField = QStringLiteral("DFJ");
        print.addField(dj);
        print.addCalcField("JE", kv::FieldType::Float);
        print.addLookupField("ZK", kv::FieldType::Float, 0, &prices, "ProductID", "ProductID", "DFZK");
        print.addCalcField("ZKJE", kv::FieldType::Float);
        print.addDataField("SpProperty1", kv::FieldType::String, 6);
        print.setOnCalcFields([](kv::DataSet& s) {
            const double amount = s.fieldByName("SL").asInteger() * s.fieldByName("DJ").asFloat();
            s.fieldByName("JE").setFloat(amount * s.fieldByName("ZK").asFloat());
            s.fieldByName("ZKJE").setFloat(amount);
        });
    }

    void exportAmounts()
    {
        ExportSizeGridAmountToExcel(print, sizes, QStringLiteral("SizeLineMX"), QStringLiteral("D1"),
                                    QStringLiteral("商品采购退货申请单"), QString(), QStringLiteral("厂商:"),
                                    QStringLiteral("仓库："), QStringLiteral("库位："), QStringLiteral("1"));
    }

    kvtest::TestServer server;
    std::unique_ptr<kvtest::ClientFolder> folder;
    kv::DataSet head, colours, prices, print, sizes;
};

QStringList rowTexts(const Worksheet& s, int row, int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << s.text(row, c);
    return out;
}

} // namespace

TEST_F(SizeGridExport, TheAmountVersionLaysOutHeaderSizeMatrixLinesAndTotals)
{
    HandOverRecorder handOver;
    exportAmounts();
    ASSERT_EQ(handOver.sheets.size(), 1);
    EXPECT_EQ(handOver.captions, QStringList{QStringLiteral("BRISVEL DRP")});
    const Worksheet& s = handOver.sheets[0];

    // Header block.
    EXPECT_EQ(s.text(1, 1), QStringLiteral("商品采购退货申请单"));
    EXPECT_EQ(s.mergeAreaOf(1, 12), (CellArea{1, 1, 1, 12}));
    EXPECT_EQ(s.format(2, 12).horizontalAlignment, xlCenter);
    EXPECT_EQ(s.format(2, 12).verticalAlignment, xlCenter);
    EXPECT_NE(s.format(3, 1).horizontalAlignment, xlCenter);
    const QStringList header{
        QStringLiteral("日期：2026-01-15"), QStringLiteral("单据编号：D1"), QStringLiteral("厂商:演示供应商"),
        QStringLiteral("仓库：总仓"),       QStringLiteral("验收人:张三"),  QStringLiteral("审核人：王五"),
        QStringLiteral("发出人:赵六"),      QStringLiteral("备注：加急"),   QStringLiteral("未定义"),
        QStringLiteral("未定义"),           QStringLiteral("未定义")};
    for (int r = 2; r <= 12; ++r)
        EXPECT_EQ(s.text(r, 1), header[r - 2]) << r;
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(s.mergeAreaOf(r, 5), (CellArea{r, 1, r, 5})) << r;
    for (int r = 6; r <= 13; ++r)
        EXPECT_EQ(s.mergeAreaOf(r, 7), (CellArea{r, 4, r, 7})) << r;
    EXPECT_EQ(rowTexts(s, 13, 1, 12), (QStringList{"序号", "商品代码", "颜色", "尺码", "", "", "", "数量", "标准价",
                                                   "标准金额", "折扣", "实际金额"}));
    const QList<double> widths{3, 7, 7, 3, 3, 3, 3, 6, 6, 6, 6, 6};
    for (int c = 1; c <= 12; ++c)
        EXPECT_EQ(s.columnWidth(c), widths[c - 1]) << c;

    // Size names: position 0 in column C, none at row 2 position 4.
    EXPECT_EQ(rowTexts(s, 14, 3, 7), (QStringList{" ", "S", "M", "L", "XL"}));
    EXPECT_EQ(rowTexts(s, 15, 3, 7), (QStringList{" ", "39", "40", "41", " "}));

    // Lines from row 16, by product and colour in the order of their first line; size quantities
    // of 0 stay empty.
    EXPECT_EQ(rowTexts(s, 16, 1, 8), (QStringList{"1", "C26001", "白色", "2", "", "1", "", "3"}));
    EXPECT_EQ(rowTexts(s, 17, 1, 8), (QStringList{"2", "A26001", "黑色", "3", "", "", "1", "4"}));
    EXPECT_EQ(rowTexts(s, 18, 1, 8), (QStringList{"3", "A26002", "红色", "", "5", "", "", "5"}));
    EXPECT_EQ(s.value(16, 1), QVariant(1.0));
    EXPECT_EQ(s.format(16, 2).numberFormat, QStringLiteral("@"));
    EXPECT_EQ(s.value(16, 4), QVariant(QStringLiteral("2"))) << "a quantity in a text cell";
    EXPECT_EQ(s.value(16, 9), QVariant(1234567.89)) << "a decimal field is a number in a general cell";
    EXPECT_EQ(s.format(16, 9).numberFormat, QStringLiteral("General"));
    EXPECT_EQ(s.value(16, 10), QVariant(QStringLiteral("3703703.67")));
    EXPECT_EQ(s.text(16, 11), QStringLiteral("1"));
    EXPECT_TRUE(s.value(16, 13).isNull()) << "the colour code is not exported";

    // Totals: the amounts summed in double precision.
    double amount = 0;
    amount += 3 * 1234567.89;
    amount += 4 * 139.0;
    amount += 5 * 199.99;
    EXPECT_EQ(s.text(19, 1), QStringLiteral("合计："));
    EXPECT_EQ(s.text(20, 1), QStringLiteral("制单："));
    EXPECT_EQ(s.mergeAreaOf(19, 2), (CellArea{19, 1, 19, 2}));
    EXPECT_EQ(s.mergeAreaOf(20, 2), (CellArea{20, 1, 20, 2}));
    EXPECT_EQ(s.text(20, 3), QStringLiteral("李四"));
    EXPECT_EQ(s.text(19, 8), QStringLiteral("12"));
    EXPECT_EQ(s.text(19, 12), QString::number(amount, 'g', 15));
    EXPECT_NE(s.text(19, 12), QString::number(static_cast<float>(amount), 'g', 15));

    // Shown unsaved: written to a temporary workbook for the desktop.
    ASSERT_EQ(handOver.opened.size(), 1);
    EXPECT_TRUE(handOver.opened[0].endsWith(u".xlsx"));
    EXPECT_EQ(fileHead(handOver.opened[0]), QByteArray("PK"));
}

TEST_F(SizeGridExport, TheQuantityVersionEndsWithTheQuantity)
{
    HandOverRecorder handOver;
    ExportSizeGridToExcel(print, sizes, QStringLiteral("SizeLineMX"), QStringLiteral("D1"),
                          QStringLiteral("仓库盘点单"), QString(), QString(), QString(), QStringLiteral("库位："),
                          QStringLiteral("1"));
    ASSERT_EQ(handOver.sheets.size(), 1);
    const Worksheet& s = handOver.sheets[0];
    // Amount fields in the print data are not exported: the field before the colour code is ZKJE.
    EXPECT_EQ(rowTexts(s, 13, 8, 12), (QStringList{"数量", "", "", "", ""}));
    EXPECT_EQ(s.text(16, 8), QStringLiteral("3703703.67")) << "the field before the last one";
    EXPECT_EQ(s.text(4, 1), QStringLiteral("演示供应商")) << "an empty label leaves the name alone";
    EXPECT_EQ(s.text(19, 8), QStringLiteral("12"));
    EXPECT_TRUE(s.value(19, 12).isNull());
    EXPECT_FALSE(print.controlsDisabled());
    EXPECT_FALSE(sizes.controlsDisabled());
}

TEST_F(SizeGridExport, PrintDataThatCannotBeReadFailsBeforeExcelStarts)
{
    HandOverRecorder handOver;
    EXPECT_EQ(kvtest::raisedText([&] {
                  ExportSizeGridToExcel(print, sizes, QStringLiteral("NoSuchMX"), QStringLiteral("D1"),
                                        QStringLiteral("t"), QString(), QString(), QString(), QString(),
                                        QStringLiteral("1"));
              }),
              QStringLiteral("远程服务器连接错误！"));
    EXPECT_TRUE(handOver.captions.isEmpty());
    EXPECT_FALSE(print.controlsDisabled());
}

TEST_F(SizeGridExport, TheTemplateHasTheImportsColumnsAndTheSizeNames)
{
    HandOverRecorder handOver;
    ExportStockSizeGridToExcel();
    ASSERT_EQ(handOver.sheets.size(), 1);
    EXPECT_EQ(handOver.captions, QStringList{QStringLiteral("Microsoft Excel")}) << "the caption is not changed";
    const Worksheet& s = handOver.sheets[0];
    EXPECT_EQ(rowTexts(s, 1, 1, 11), (QStringList{"仓库名称", "大类名称", "商品代码", "颜色", "单价", "尺码", "", "",
                                                  "", "合计数量", "标准金额"}));
    for (int c : {1, 2, 3, 4, 5, 10, 11}) {
        EXPECT_EQ(s.mergeAreaOf(1, c), (CellArea{1, c, 3, c})) << c;
        EXPECT_EQ(s.format(1, c).horizontalAlignment, xlCenter) << c;
    }
    EXPECT_EQ(s.mergeAreaOf(1, 6), (CellArea{1, 6, 1, 9}));
    EXPECT_EQ(s.format(1, 6).numberFormat, QStringLiteral("@"));
    for (int c = 1; c <= 4; ++c)
        EXPECT_EQ(s.format(50, c).numberFormat, QStringLiteral("@")) << "whole column " << c;
    EXPECT_EQ(s.format(50, 5).numberFormat, QStringLiteral("General"));
    EXPECT_EQ(rowTexts(s, 2, 5, 9), (QStringList{" ", "S", "M", "L", "XL"}));
    EXPECT_EQ(rowTexts(s, 3, 5, 9), (QStringList{" ", "39", "40", "41", " "}));
    EXPECT_EQ(s.value(3, 6), QVariant(QStringLiteral("39"))) << "size names are text";
    EXPECT_EQ(s.format(3, 6).horizontalAlignment, xlCenter);
    EXPECT_EQ(s.lastRow(), 3) << "no data rows";
}
