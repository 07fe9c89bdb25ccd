// Reports printed to PDF and read back: fields with lookup and calculated ones, sums, pages, the
// built-in layout, templates that do not load.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/Print.h"

using namespace kv::report;
using kvtest::col;
using kvtest::text;

namespace {

// Prints small data sets to PDF and compares the text read back from the file with what the bands
// should show. The print set has stored, lookup and calculated fields defined in SetUp();
// openLines() then gives it rows, which has to happen before a report on it prints.
// documentTemplate() describes a document with all five bands, and a report without a template
// falls back to the built-in table. pdf() writes and reads a new file on each call, and lineWith()
// picks one line out of that text.
class ReportPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        products.open(kvtest::makeRows({text("ProductID"), text("ProductName", 40)},
                                       {{QStringLiteral("A26001"), QStringLiteral("休闲T恤")},
                                        {QStringLiteral("C26001"), QStringLiteral("运动鞋")}}));
        head.open(kvtest::makeRows({text("DJBH"), text("DM1MC", 40)},
                                   {{QStringLiteral("QS0001"), QStringLiteral("演示终端")}}));
        // The order in which the fields are added is the column order of the built-in table: DJBH,
        // ProductID, SL, DJ, ProductName, JE.
        print.addDataField("DJBH", kv::FieldType::String, 20);
        print.addDataField("ProductID", kv::FieldType::String, 20);
        print.addDataField("SL", kv::FieldType::Int32);
        print.addDataField("DJ", kv::FieldType::Float);
        // A line's ProductID is looked up in products and gives its ProductName; a code that is
        // not there, such as X, gives an empty value.
        print.addLookupField("ProductName", kv::FieldType::String, 40, &products, "ProductID", "ProductID",
                             "ProductName");
        print.addCalcField("JE", kv::FieldType::Float);
        print.setOnCalcFields([](kv::DataSet& s) {
            // A null SL reads as 0 here, so a line with no quantity at price 10 gets the amount 0
            // rather than an empty one.
            s.fieldByName("JE").setFloat(s.fieldByName("SL").asInteger() * s.fieldByName("DJ").asFloat());
        });
    }

    void openLines(const std::vector<QVariantList>& lines)
    {
        print.close();
        // The rows hold only the four stored columns; ProductName and JE are worked out from them
        // record by record.
        print.open(kvtest::makeRows(
            {text("DJBH"), text("ProductID"), col("SL", kv::FieldType::Int32), col("DJ", kv::FieldType::Float)},
            lines));
    }

    static ReportTemplate documentTemplate()
    {
        ReportTemplate t;
        t.title = QStringLiteral("渠道配货单");
        auto label = [](double x, double w, const char* s, ElementAlign a = ElementAlign::Left) {
            return ReportElement{ElementKind::Label, QRectF(x, 0, w, 6), a, QString::fromUtf8(s)};
        };
        auto field = [](ElementKind k, double x, double w, const char* s, ElementAlign a = ElementAlign::Left) {
            return ReportElement{k, QRectF(x, 0, w, 6), a, QString::fromUtf8(s)};
        };
        t.ensureBand(BandKind::Title).height = 8;
        t.ensureBand(BandKind::Title).elements = {label(0, 60, "渠道配货单"),
                                                  field(ElementKind::Field, 70, 50, "Head.DM1MC"),
                                                  field(ElementKind::Field, 130, 50, "DJBH")};
        t.ensureBand(BandKind::PageHeader).elements = {label(0, 30, "商品代码"), label(30, 60, "商品名称"),
                                                       label(90, 30, "数量", ElementAlign::Right),
                                                       label(120, 40, "金额", ElementAlign::Right)};
        t.ensureBand(BandKind::Detail).elements = {field(ElementKind::Field, 0, 30, "ProductID"),
                                                   field(ElementKind::Field, 30, 60, "ProductName"),
                                                   field(ElementKind::Field, 90, 30, "SL", ElementAlign::Right),
                                                   field(ElementKind::Field, 120, 40, "JE", ElementAlign::Right)};
        // The reference sl is in small letters although the field is SL; field names match without
        // regard to letter case.
        t.ensureBand(BandKind::Summary).elements = {label(0, 30, "合计"),
                                                    field(ElementKind::Sum, 90, 30, "sl", ElementAlign::Right),
                                                    field(ElementKind::Sum, 120, 40, "JE", ElementAlign::Right)};
        // No data set is added as Nobody, so this cell prints empty and the footer line reads just
        // 制单人.
        t.ensureBand(BandKind::PageFooter).elements = {label(0, 40, "制单人"),
                                                       field(ElementKind::Field, 40, 40, "Nobody.ZDR")};
        return t;
    }

    QString pdf(const Report& report)
    {
        // Numbered out1.pdf, out2.pdf and so on, so a later print in the same test does not
        // overwrite an earlier one.
        const QString path = dir.filePath(QStringLiteral("out%1.pdf").arg(++files));
        report.printToPdf(path);
        return kvtest::pdfText(path);
    }

    static QString lineWith(const QString& text, const QString& needle)
    {
        // The first matching line wins, and simplified() turns runs of blanks into one space, so
        // empty cells leave no gap: product X without name and quantity reads "X 0".
        for (const QString& line : text.split(u'\n'))
            if (line.contains(needle))
                return line.simplified();
        return {};
    }

    QTemporaryDir dir;
    int files = 0;
    kv::DataSet products;
    kv::DataSet head;
    kv::DataSet print;
};

} // namespace

TEST_F(ReportPrint, TheDocumentPrintsItsFieldsLookupsCalculationsAndSums)
{
    openLines({{QStringLiteral("QS0001"), QStringLiteral("A26001"), 3, 139.5},
               {QStringLiteral("QS0001"), QStringLiteral("C26001"), 2, 399},
               {QStringLiteral("QS0001"), QStringLiteral("X"), QVariant(), 10}});
    Report report(&print);
    // Added as head while the template says Head.DM1MC; data set names match without regard to
    // letter case too.
    report.addDataSet(QStringLiteral("head"), &head);
    report.setTemplate(documentTemplate());
    const QString text = pdf(report);
    // The template's title has the same text as the label in the title band, and only the label is
    // printed.
    EXPECT_EQ(text.count(QStringLiteral("渠道配货单")), 1) << text.toStdString();
    EXPECT_EQ(lineWith(text, QStringLiteral("渠道配货单")), QStringLiteral("渠道配货单 演示终端 QS0001"));
    EXPECT_EQ(lineWith(text, QStringLiteral("商品代码")), QStringLiteral("商品代码 商品名称 数量 金额"));
    EXPECT_EQ(lineWith(text, QStringLiteral("A26001")), QStringLiteral("A26001 休闲T恤 3 418.5"));
    EXPECT_EQ(lineWith(text, QStringLiteral("C26001")), QStringLiteral("C26001 运动鞋 2 798"));
    // A product without a name and a line without a quantity: empty cells, 0 in the sums.
    EXPECT_EQ(lineWith(text, QStringLiteral("X ")), QStringLiteral("X 0"));
    // 3 + 2 + 0 = 5 and 418.5 + 798 + 0 = 1216.5; the sum of the Float field prints with two
    // decimals and that of the Int32 field with none, while a detail line shows the plain 418.5.
    EXPECT_EQ(lineWith(text, QStringLiteral("合计")), QStringLiteral("合计 5 1216.50"));
    EXPECT_EQ(lineWith(text, QStringLiteral("制单人")), QStringLiteral("制单人"));
}

TEST_F(ReportPrint, LongDocumentsRepeatHeaderAndFooterOnEveryPageAndKeepTheCursor)
{
    std::vector<QVariantList> lines;
    // Padding to four digits keeps one code from being found inside another, as P1 would be in P10
    // when the text is searched below.
    for (int i = 0; i < 150; ++i)
        lines.push_back({QStringLiteral("QS0001"), QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), 1, 1.0});
    openLines(lines);
    print.setRecNo(7);
    Report report(&print);
    report.setTemplate(documentTemplate());
    QPdfWriter writer(dir.filePath(QStringLiteral("pages.pdf")));
    const int pages = report.render(writer);
    // 277 / 6 gives at most 46 lines a page, so three pages hold no more than 138 of the 150
    // lines, even before header and footer take their share.
    EXPECT_GE(pages, 4); // 6 mm a line on 277 mm
    EXPECT_EQ(print.recNo(), 7);
    const QString text = pdf(report);
    EXPECT_EQ(text.count(QStringLiteral("商品代码")), pages);
    EXPECT_EQ(text.count(QStringLiteral("制单人")), pages);
    EXPECT_EQ(text.count(QStringLiteral("渠道配货单")), 1);
    EXPECT_EQ(text.count(u'\f'), pages);
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(text.contains(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')))) << i;
    EXPECT_EQ(lineWith(text, QStringLiteral("合计")), QStringLiteral("合计 150 150.00"));
    // The summary follows the last line, on the last page.
    EXPECT_GT(text.indexOf(QStringLiteral("合计")), text.indexOf(QStringLiteral("P0149")));
    // Each page's text ends with a form feed, the last one's too; starting at size() - 2 steps
    // over that final one and finds the break before the last page.
    EXPECT_GT(text.indexOf(QStringLiteral("合计")), text.lastIndexOf(u'\f', text.size() - 2));
}

TEST_F(ReportPrint, WithoutATemplateTheBuiltInTableOfTheFieldsPrints)
{
    openLines({{QStringLiteral("QS0001"), QStringLiteral("A26001"), 3, 139.5}});
    print.fieldByName("ProductID").setDisplayLabel(QStringLiteral("商品代码"));
    // The hidden DJ loses its column, but JE is still worked out from it: 3 * 139.5 = 418.5.
    print.fieldByName("DJ").setVisible(false);
    Report report(&print, QStringLiteral("装箱单"));
    EXPECT_FALSE(report.hasTemplate());
    const QString text = pdf(report);
    EXPECT_EQ(lineWith(text, QStringLiteral("装箱单")), QStringLiteral("装箱单"));
    EXPECT_EQ(lineWith(text, QStringLiteral("商品代码")), QStringLiteral("DJBH 商品代码 SL ProductName JE"));
    EXPECT_EQ(lineWith(text, QStringLiteral("A26001")), QStringLiteral("QS0001 A26001 3 休闲T恤 418.5"));
    EXPECT_LT(report.effectiveTemplate().pageWidth, report.effectiveTemplate().pageHeight);
}

TEST_F(ReportPrint, TheBuiltInTableOfManyFieldsTurnsTheSheetAndKeepsEveryColumn)
{
    std::vector<kv::ColumnInfo> columns{text("DJBH"), text("ProductID"), text("SpProperty1", 6)};
    QVariantList row{QStringLiteral("QS0001"), QStringLiteral("A26001"), QStringLiteral("01")};
    // With DJBH, ProductID, SpProperty1 and SL this makes 29 columns, too many for the 190 mm
    // between the margins of a portrait sheet. The values run from 101 to 125, so a lost or
    // swapped column shows in the text.
    for (int p = 1; p <= 25; ++p) {
        columns.push_back(col(QStringLiteral("WZ%1").arg(p), kv::FieldType::Int32));
        row << 100 + p;
    }
    columns.push_back(col("SL", kv::FieldType::Int32));
    row << 9;
    kv::DataSet pivot;
    pivot.open(kvtest::makeRows(columns, {row}));
    Report report(&pivot, QStringLiteral("渠道配货单"));
    EXPECT_GT(report.effectiveTemplate().pageWidth, report.effectiveTemplate().pageHeight);
    const QString text = pdf(report);
    QString captions = QStringLiteral("DJBH ProductID SpProperty1");
    QString values = QStringLiteral("QS0001 A26001 01");
    for (int p = 1; p <= 25; ++p) {
        captions += QStringLiteral(" WZ%1").arg(p);
        values += QStringLiteral(" %1").arg(100 + p);
    }
    // The blank after WZ1 keeps WZ10 to WZ19 from matching.
    EXPECT_EQ(lineWith(text, QStringLiteral("WZ1 ")), captions + QStringLiteral(" SL"));
    EXPECT_EQ(lineWith(text, QStringLiteral("QS0001")), values + QStringLiteral(" 9"));
}

TEST_F(ReportPrint, ATemplateThatDoesNotLoadIsIgnored)
{
    openLines({{QStringLiteral("QS0001"), QStringLiteral("A26001"), 3, 139.5}});
    Report report(&print, QStringLiteral("装箱单"));
    const QString missing = dir.filePath(QStringLiteral("report/装箱单.rtm"));
    EXPECT_FALSE(report.loadTemplate(missing));
    EXPECT_EQ(report.templatePath(), missing);
    EXPECT_FALSE(report.hasTemplate());
    // The caption ProductName comes from the built-in table; the document template heads that
    // column 商品名称.
    EXPECT_TRUE(pdf(report).contains(QStringLiteral("ProductName")));

    // An unreadable file keeps what the report had before.
    report.setTemplate(documentTemplate());
    const QString broken = dir.filePath(QStringLiteral("broken.rtm"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("object ppReport1: TppReport\n");
    f.close();
    EXPECT_FALSE(report.loadTemplate(broken));
    EXPECT_EQ(report.effectiveTemplate(), documentTemplate());
    EXPECT_TRUE(pdf(report).contains(QStringLiteral("商品代码")));

    // A good file replaces it.
    ReportTemplate other = documentTemplate();
    // Only this label changes, not the template's title, so finding the new text shows that the
    // loaded bands are the ones printed.
    other.ensureBand(BandKind::Title).elements[0].text = QStringLiteral("渠道装箱单");
    other.save(dir.filePath(QStringLiteral("good.rtm")));
    EXPECT_TRUE(report.loadTemplate(dir.filePath(QStringLiteral("good.rtm"))));
    EXPECT_TRUE(pdf(report).contains(QStringLiteral("渠道装箱单")));
}

TEST_F(ReportPrint, PrintingGoesWithoutADialogIntoTheRedirectedFile)
{
    openLines({{QStringLiteral("QS0001"), QStringLiteral("A26001"), 3, 139.5}});
    Report report(&print);
    report.setTemplate(documentTemplate());
    const QString target = dir.filePath(QStringLiteral("printed.pdf"));
    setPrintRedirection(target);
    // The count runs for the whole process, so the test compares the difference and not the number
    // itself.
    const int before = printCount();
    report.print(); // the strict dialog script fails the test on any dialog
    // The redirection is shared by the process; it is cleared before the checks so that it does
    // not carry over into later tests.
    setPrintRedirection(QString());
    EXPECT_EQ(printCount(), before + 1);
    EXPECT_TRUE(kvtest::pdfText(target).contains(QStringLiteral("休闲T恤")));
    // printToPdf() does not make missing folders, unlike ReportTemplate::save().
    EXPECT_THROW(report.printToPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))), kv::Exception);
}
