// The templates shipped in the program folder's report/: each reads, names only fields of the print
// data its form gives it, and prints each of them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/report/Report.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/PdfText.h"
#include "kv/testsupport/Print.h"

using namespace kv::report;

namespace {

// Builds WZ1 to WZ25 in counting order. documentFields and boxFields splice this list in after
// three text fields, so WZ1 sits at index 3 and WZ25 at index 27, which puts SL at index 28 in
// both.
QStringList sizeFields()
{
    QStringList out;
    // The bounds are inclusive. Changing the count moves the index of each field behind the sizes
    // in the two lists that splice this in; fill and the test both derive values from the index,
    // so they shift together.
    for (int p = 1; p <= 25; ++p)
        out << QStringLiteral("WZ%1").arg(p);
    return out;
}

// The print data of the six document forms: the size pivot with its lookups and calculations.
QStringList documentFields()
{
    // A field's position decides the value it prints, so DJBH has to stay at index 0, where the
    // test looks for t0. Here SL at index 28 prints 38 and ZKJE at index 49 prints 59. A name a
    // template uses but this list lacks fails the test; a listed name that no template uses goes
    // unnoticed.
    return QStringList{QStringLiteral("DJBH"), QStringLiteral("ProductID"), QStringLiteral("SpProperty1")}
           + sizeFields()
           + QStringList{QStringLiteral("SL"),          QStringLiteral("QDMC"),     QStringLiteral("DJRQ"),
                         QStringLiteral("DM1MC"),       QStringLiteral("DM2MC"),    QStringLiteral("DM3MC"),
                         QStringLiteral("ZDR"),         QStringLiteral("ZDRQ"),     QStringLiteral("Accepter"),
                         QStringLiteral("AccTime"),     QStringLiteral("Checker"),  QStringLiteral("CheckTime"),
                         QStringLiteral("Sender"),      QStringLiteral("SendTime"), QStringLiteral("Remark"),
                         QStringLiteral("DJ"),          QStringLiteral("ZK"),       QStringLiteral("BZJ"),
                         QStringLiteral("ProductName"), QStringLiteral("GG1MC"),    QStringLiteral("JE"),
                         QStringLiteral("ZKJE")};
}

// The box-up list's print data.
QStringList boxFields()
{
    // REMARK is in capitals here, while the other lists have Remark. The test looks names up
    // case-sensitively, so a box template has to spell the field this way.
    return QStringList{QStringLiteral("DJBH"), QStringLiteral("ProductID"), QStringLiteral("SpProperty1")}
           + sizeFields()
           + QStringList{QStringLiteral("SL"),          QStringLiteral("DJRQ"),   QStringLiteral("DM1MC"),
                         QStringLiteral("DM3MC"),       QStringLiteral("ZDR"),    QStringLiteral("ZDRQ"),
                         QStringLiteral("BoxID"),       QStringLiteral("REMARK"), QStringLiteral("DJGL"),
                         QStringLiteral("ProductName"), QStringLiteral("GG1MC")};
}

// Acceptance by box: the differing boxes (with the difference the form calculates) and the header.
QStringList acceptanceFields()
{
    // These are the unprefixed fields of the acceptance template. Some names, such as DJBH and
    // DJGL, are in AcceptanceHeaderFields too; the value prefixes t and h tell the two sources
    // apart on the page.
    return {QStringLiteral("DJBH"),     QStringLiteral("DJRQ"),    QStringLiteral("DJGL"),
            QStringLiteral("SL"),       QStringLiteral("SL1"),     QStringLiteral("DM1"),
            QStringLiteral("DM3"),      QStringLiteral("BoxID"),   QStringLiteral("ZDR"),
            QStringLiteral("ZDRQ"),     QStringLiteral("Remark"),  QStringLiteral("Acception"),
            QStringLiteral("Accepter"), QStringLiteral("AccTime"), QStringLiteral("DiffSL")};
}
// The coupon creation's print view.
QStringList couponCreationFields()
{
    // The bill's number is CreateDH here and takes index 0 in place of DJBH, so the test's check
    // for t0 holds for it as well. JE is the one number in the list: index 15, printed as 25.
    return {QStringLiteral("CreateDH"),    QStringLiteral("DJRQ"),          QStringLiteral("WDDM"),
            QStringLiteral("WDMC"),        QStringLiteral("CouponsPrefix"), QStringLiteral("CouponsSuffix"),
            QStringLiteral("StartNumber"), QStringLiteral("StopNumber"),    QStringLiteral("ZDR"),
            QStringLiteral("ZDRQ"),        QStringLiteral("Checker"),       QStringLiteral("CheckTime"),
            QStringLiteral("Remark"),      QStringLiteral("CreateNo"),      QStringLiteral("CouponsID"),
            QStringLiteral("JE"),          QStringLiteral("UseStateName")};
}
// The coupon print document's faces.
QStringList couponFaceFields()
{
    // JE at index 6 is the one number in this list and prints as 16; the other fields get texts t0
    // to t8.
    return {QStringLiteral("DJBH"), QStringLiteral("DJRQ"),      QStringLiteral("WDDM"),
            QStringLiteral("WDMC"), QStringLiteral("MXBH"),      QStringLiteral("CouponsID"),
            QStringLiteral("JE"),   QStringLiteral("BeginDate"), QStringLiteral("EndDate")};
}
// The coupon scrap's print view.
QStringList couponScrapFields()
{
    return {QStringLiteral("DJBH"),      QStringLiteral("DJRQ"),     QStringLiteral("WDDM"),
            QStringLiteral("OpName"),    QStringLiteral("InitTime"), QStringLiteral("Checker"),
            QStringLiteral("CheckTime"), QStringLiteral("Remark"),   QStringLiteral("MXBH"),
            QStringLiteral("CouponsID"), QStringLiteral("JE"),       QStringLiteral("UseStateName")};
}
// The coupon issue's print view.
QStringList couponIssueFields()
{
    // JE at index 11 prints as 21, and DJBH leads the list so that it becomes t0.
    return {QStringLiteral("DJBH"),      QStringLiteral("DJRQ"),      QStringLiteral("OutCKDM"),
            QStringLiteral("OutCKMC"),   QStringLiteral("InCKDM"),    QStringLiteral("InCKMC"),
            QStringLiteral("OpName"),    QStringLiteral("Sender"),    QStringLiteral("Remark"),
            QStringLiteral("MXBH"),      QStringLiteral("CouponsID"), QStringLiteral("JE"),
            QStringLiteral("BeginDate"), QStringLiteral("EndDate")};
}
// The coupon sale's print rows.
QStringList couponSaleFields()
{
    // The names must match the templates letter for letter, EndData included, because the lookup
    // is an exact string comparison.
    return {QStringLiteral("DJBH"), QStringLiteral("DJRQ"),      QStringLiteral("GuestName"), QStringLiteral("EndData"),
            QStringLiteral("MXBH"), QStringLiteral("CouponsID"), QStringLiteral("JE")};
}
// The second data set, which a template reaches through the prefix ADO_Print. None of these names
// counts as a number in isNumber, so their values are the texts h0 to h5, and the test builds its
// expected header values on that. A number added here would need the expected value changed too.
const QStringList AcceptanceHeaderFields{QStringLiteral("DJGL"),        QStringLiteral("DJBH"), QStringLiteral("DM1"),
                                         QStringLiteral("storageName"), QStringLiteral("LXDH"), QStringLiteral("LXDZ")};

// Decides by name alone whether a field gets an Int32 column or a text column in fill, and which
// form the test expects in print. Both sides ask this function, so they cannot disagree about a
// field. A new numeric field must be added here before a template may sum it.
bool isNumber(const QString& field)
{
    static const QStringList numbers{
        QStringLiteral("SL"),     QStringLiteral("SL1"),       QStringLiteral("DiffSL"),    QStringLiteral("DJ"),
        QStringLiteral("ZK"),     QStringLiteral("BZJ"),       QStringLiteral("JE"),        QStringLiteral("ZKJE"),
        QStringLiteral("SPXH"),   QStringLiteral("HAVEJE"),    QStringLiteral("NHAVEJE"),   QStringLiteral("EXEJE"),
        QStringLiteral("PREAMT"), QStringLiteral("SHOULDAMT"), QStringLiteral("ACTUALAMT"), QStringLiteral("IsJiesuan"),
        QStringLiteral("MXJE"),   QStringLiteral("SL2"),       QStringLiteral("SL3"),       QStringLiteral("BZJE")};
    // The prefix test covers the size columns without listing them; it would also take in any
    // other name that begins with WZ.
    return field.startsWith(u"WZ") || numbers.contains(field);
}

// One record with a value of its own in every field: texts prefix + n, numbers 10 + n.
void fill(kv::DataSet& set, const QStringList& fields, const QString& prefix)
{
    // Columns and row are filled in the same pass, so the value at position i belongs to the
    // column at position i.
    std::vector<kv::ColumnInfo> columns;
    QVariantList row;
    for (int i = 0; i < fields.size(); ++i) {
        if (isNumber(fields[i])) {
            columns.push_back(kvtest::col(fields[i], kv::FieldType::Int32));
            // Starting at 10 keeps the numbers distinct within a record and leaves 9 unused, which
            // the quantity check in the test relies on: SL at index 3 becomes 13.
            row << 10 + i;
        } else {
            columns.push_back(kvtest::text(fields[i]));
            row << prefix + QString::number(i);
        }
    }
    // One row is enough, and it keeps sums simple: the total of a column over a single record is
    // that record's own value, so a Sum element prints the same number as a plain field.
    set.open(kvtest::makeRows(columns, {row}));
}

// The print rows of a promotion distribution bill: one per scheme line and outlet.
QStringList distributionFields()
{
    // SPXH at index 11 is the one number here and prints as 21; it stands in for SL as the checked
    // quantity of this bill.
    return {QStringLiteral("DJBH"),     QStringLiteral("CKDM"),        QStringLiteral("Checker"),
            QStringLiteral("SendR"),    QStringLiteral("Stoper"),      QStringLiteral("CheckTime"),
            QStringLiteral("sendTime"), QStringLiteral("StopTime"),    QStringLiteral("BeginDate"),
            QStringLiteral("EndDate"),  QStringLiteral("ProListDJBH"), QStringLiteral("SPXH"),
            QStringLiteral("ProDescr"), QStringLiteral("Remark")};
}

// The print rows of a settlement bill: its lines with the header's fields by DJBH.
QStringList settlementFields()
{
    // EXEJE at index 7 prints as 17 and is the quantity checked for the settlement templates,
    // since the list has no SL.
    return {QStringLiteral("DJBH"),         QStringLiteral("YWDH"),      QStringLiteral("DJMC"),
            QStringLiteral("DJRQ"),         QStringLiteral("JE"),        QStringLiteral("HAVEJE"),
            QStringLiteral("NHAVEJE"),      QStringLiteral("EXEJE"),     QStringLiteral("Remark"),
            QStringLiteral("DM1MC"),        QStringLiteral("DJRQ1"),     QStringLiteral("PREAMT"),
            QStringLiteral("SHOULDAMT"),    QStringLiteral("ACTUALAMT"), QStringLiteral("CustomerID"),
            QStringLiteral("CustomerName"), QStringLiteral("QDDM"),      QStringLiteral("QDMC"),
            QStringLiteral("ZDR"),          QStringLiteral("ZDRQ")};
}

// The print rows of a supply difference, scrap or red-offset bill: the lines with the header's fields.
QStringList differenceFields()
{
    // SL at index 5 prints as 15, followed by SL1, SL2 and SL3 as 16, 17 and 18, so mixed-up
    // quantity columns show in the printed text.
    return {QStringLiteral("DJBH"),        QStringLiteral("ProductID"),   QStringLiteral("ProductName"),
            QStringLiteral("SpProperty1"), QStringLiteral("SpProperty2"), QStringLiteral("SL"),
            QStringLiteral("SL1"),         QStringLiteral("SL2"),         QStringLiteral("SL3"),
            QStringLiteral("DJ"),          QStringLiteral("JE"),          QStringLiteral("BZJE"),
            QStringLiteral("DJRQ"),        QStringLiteral("QDMC"),        QStringLiteral("DM2MC"),
            QStringLiteral("SingleID"),    QStringLiteral("CYDH")};
}

// The print rows of a pre-settlement bill: the header with each line, the line's amount as MXJE.
QStringList preSettlementFields()
{
    // JE at index 5 prints as 15 and MXJE at index 11 as 21, so the header's amount cannot pass
    // for the line's amount.
    return {QStringLiteral("DJBH"),        QStringLiteral("DJRQ"),      QStringLiteral("DM1"),
            QStringLiteral("ZDR"),         QStringLiteral("Checker"),   QStringLiteral("JE"),
            QStringLiteral("YWDH"),        QStringLiteral("DJMC"),      QStringLiteral("MXDJRQ"),
            QStringLiteral("JieSuanName"), QStringLiteral("IsJiesuan"), QStringLiteral("MXJE"),
            QStringLiteral("MXRemark")};
}

// One row of the template table: a template, the function that gives its print data's field names,
// and the numeric field it has to print.
struct Shipped {
    // The name in UTF-8 without the extension. It serves as the file name and also as the title
    // the template must carry.
    const char* file;
    QStringList (*fields)();
    // The default lets most rows of the table leave it out. Rows whose field list has no SL must
    // name another number from their own list.
    const char* quantity = "SL"; // the number every copy prints
};

// Both tests run over this table. A template added to the source folder needs a row here, or the
// comparison of file names fails. The order of rows does not matter, because the names are sorted
// before they are compared.
const Shipped Templates[] = {
    {"渠道配货申请单", documentFields},
    {"渠道配货通知单", documentFields},
    {"渠道配货单", documentFields},
    {"渠道退货申请单", documentFields},
    {"渠道退货通知单", documentFields},
    {"渠道退货单", documentFields},
    {"渠道装箱单", boxFields},
    {"装箱单", boxFields},
    {"按箱验收单", acceptanceFields},
    {"商店配货订单", documentFields},
    {"商店配货通知单", documentFields},
    {"商店配货单", documentFields},
    {"商店退货申请单", documentFields},
    {"商店退货通知单", documentFields},
    {"商店退货单", documentFields},
    {"商店调货管理", documentFields},
    {"商店调拨申请单", documentFields},
    {"商店调拨单", documentFields},
    {"商品退货申请单", documentFields},
    {"商品退货通知单", documentFields},
    {"商品采购订单", documentFields},
    {"商品采购通知单", documentFields},
    {"商品采购入库单", documentFields},
    {"商品退货单", documentFields},
    {"仓库盘点单", documentFields},
    {"仓库盈亏单", documentFields},
    {"商品调整单", documentFields},
    {"商品移仓单", documentFields},
    {"移店单", documentFields},
    {"通知单执行_渠道", documentFields},
    {"通知单执行_商店", documentFields},
    {"提货券制券单", couponCreationFields, "JE"},
    {"提货券报废单", couponScrapFields, "JE"},
    {"礼券打印单", couponFaceFields, "JE"},
    {"提货券投放单", couponIssueFields, "JE"},
    {"礼券销售单", couponSaleFields, "JE"},
    {"批发销货订单", documentFields},
    {"批发销货通知单", documentFields},
    {"批发退货申请单", documentFields},
    {"批发退货通知单", documentFields},
    {"批发销货单", documentFields},
    {"批发退货单", documentFields},
    {"商品生产入库通知单", documentFields},
    {"商品生产入库单", documentFields},
    {"生产退货通知单", documentFields},
    {"生产退货单", documentFields},
    {"终端销售单", documentFields},
    {"终端退货单", documentFields},
    {"促销方案投放单", distributionFields, "SPXH"},
    {"销售结算单", settlementFields, "EXEJE"},
    {"进货结算单", settlementFields, "EXEJE"},
    {"POS销售预结算单", preSettlementFields, "MXJE"},
    {"代理商预结算单", preSettlementFields, "MXJE"},
    {"渠道配退货差异单", differenceFields, "SL"},
    {"商店配退货差异单", differenceFields, "SL"},
    {"渠道报废单", differenceFields, "SL"},
    {"商店报废单", differenceFields, "SL"},
    {"渠道配货红冲单", differenceFields, "SL"},
    {"商店配货红冲单", differenceFields, "SL"},
};

} // namespace

// For each row of the table, loads the template, collects from its elements the values it ought to
// print, then prints it to PDF over one known record and looks for those values in the extracted
// text. A failed ASSERT ends the whole test, so later templates are not tried; a failed EXPECT
// lets the loop go on.
TEST(ShippedTemplates, EachIsInTheProgramFolderReadsAndPrintsEveryFieldItNames)
{
    // The folder is found from the running executable, not the working directory, so report/ must
    // lie beside the test program.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/report"));
    QTemporaryDir out;
    for (const Shipped& s : Templates) {
        const QString title = QString::fromUtf8(s.file);
        // Adds the template's name to failure messages, which would otherwise not tell which pass
        // of the loop they came from.
        SCOPED_TRACE(s.file);
        ReportTemplate t;
        QString error;
        ASSERT_TRUE(ReportTemplate::load(folder.filePath(title + QStringLiteral(".rtm")), &t, &error))
            << error.toStdString();
        // The title goes into the expected words below, so it has to equal the file name.
        EXPECT_EQ(t.title, title);

        kv::DataSet data;
        kv::DataSet header;
        const QStringList fields = s.fields();
        fill(data, fields, QStringLiteral("t"));
        fill(header, AcceptanceHeaderFields, QStringLiteral("h"));
        QStringList expected{title};
        for (const ReportBand& band : t.bands)
            for (const ReportElement& e : band.elements) {
                // A label carries fixed text instead of a field name, so there is nothing to look
                // up in the print data.
                if (e.kind == ElementKind::Label)
                    continue;
                // The prefix with its dot is 10 characters long, which is what mid(10) cuts off:
                // ADO_Print.DJBH becomes DJBH and is looked up in the header's list, giving h1,
                // while a bare DJBH gives t0.
                const bool fromHeader = e.text.startsWith(QStringLiteral("ADO_Print."));
                const QString name = fromHeader ? e.text.mid(10) : e.text;
                const QStringList& known = fromHeader ? AcceptanceHeaderFields : fields;
                const auto at = known.indexOf(name);
                // This must stop the test rather than carry on: at is used below to work out the
                // expected value, and -1 would give one that no field holds.
                ASSERT_GE(at, 0) << e.text.toStdString() << " is no field of the print data";
                if (e.kind == ElementKind::Sum) {
                    // Only fields filled as Int32 may be summed; a sum over a text field would
                    // have no value to expect.
                    ASSERT_TRUE(isNumber(name)) << e.text.toStdString();
                }
                // Repeats the rule of fill from the index alone. For the document forms, ProductID
                // at index 1 gives t1 and WZ1 at index 3 gives 13. Sums go the same way because
                // there is a single record.
                expected << (fromHeader       ? QStringLiteral("h%1").arg(at)
                             : isNumber(name) ? QString::number(10 + at)
                                              : QStringLiteral("t%1").arg(at));
            }
        // Every document prints its number and its quantities.
        EXPECT_TRUE(expected.contains(QStringLiteral("t0")) || expected.contains(QStringLiteral("h0")));
        // If the row names a quantity that its field list lacks, indexOf gives -1 and the value
        // sought is 9, which no field gets, so a mistake in the table fails here as well.
        EXPECT_TRUE(expected.contains(QString::number(10 + fields.indexOf(QString::fromLatin1(s.quantity)))));

        // The report is given pointers to both data sets. They are declared earlier in the same
        // pass, so they outlive it.
        Report report(&data);
        // The name must equal the prefix used in the templates, without the dot.
        report.addDataSet(QStringLiteral("ADO_Print"), &header);
        ASSERT_TRUE(report.loadTemplate(folder.filePath(title + QStringLiteral(".rtm"))));
        const QString pdf = out.filePath(title + QStringLiteral(".pdf"));
        report.printToPdf(pdf);
        const QString text = kvtest::pdfText(pdf);
        // Splitting into whole words makes the match exact: a search for t1 within the raw text
        // would also be met by t10. The titles contain no spaces, so each can match as one word.
        const QStringList words = text.simplified().split(u' ');
        for (const QString& value : expected)
            EXPECT_TRUE(words.contains(value)) << value.toStdString() << " missing in\n" << text.toStdString();
    }
}

// Guards against a template changed in one place but not the other, and against files without a
// row in the table. Extra templates in the program folder are not looked for, as names are listed
// from the source folder alone.
TEST(ShippedTemplates, TheSourceFolderAndTheProgramFolderHoldTheSameTemplates)
{
    const QDir program(QCoreApplication::applicationDirPath() + QStringLiteral("/report"));
    // KV_REPORT_TEMPLATES has to be defined as a string literal when compiling, since
    // QStringLiteral accepts nothing else.
    const QDir source(QStringLiteral(KV_REPORT_TEMPLATES));
    QStringList names;
    for (const Shipped& s : Templates)
        names << QString::fromUtf8(s.file) + QStringLiteral(".rtm");
    // Puts the table's names in the same order as the directory listing, which is sorted by name;
    // the comparison below is element by element.
    names.sort();
    QStringList inSource = source.entryList({QStringLiteral("*.rtm")}, QDir::Files, QDir::Name);
    // Fails both for a file that has no row and for a row that has no file.
    EXPECT_EQ(inSource, names);
    for (const QString& name : names) {
        QFile a(source.filePath(name));
        QFile b(program.filePath(name));
        // Opened without the Text flag, so the contents are compared byte for byte and a
        // difference in line endings counts.
        ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << name.toStdString();
        ASSERT_TRUE(b.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
    }
}
