// The standard and the extended Excel formats of the channel supply request: the header lines, the
// columns in order, the price columns the operator's rights leave out, the amounts of the size grid.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/SheetReader.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

using kvtest::FormSteps::dataSet;

std::unique_ptr<kvtest::ClientSession> channelSession(const QStringList& withoutItems)
{
    kvtest::ClientSessionOptions options;
    auto session = std::make_unique<kvtest::ClientSession>(options);
    auto connection = session->server().connect();
    for (const QString& item : withoutItems)
        kvtest::query(
            *connection,
            QStringLiteral("DELETE FROM ModuleRightsMx WHERE GroupID = '50' AND FunctionsItemsID = '%1'").arg(item));
    session->logInAgain(QStringLiteral("Q002"), QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ChannelModule"));
    return session;
}

// The request with lines that the form shows first.
kv::Form* openRequest(kvtest::ClientSession& session)
{
    kv::Form* form = session.openForm(QStringLiteral("TRoutePeihuoAppList"));
    EXPECT_FALSE(dataSet(form, "CDS_main")->isEmpty());
    EXPECT_FALSE(dataSet(form, "CDS_delta")->isEmpty());
    return form;
}

// Every row of the sheet, trimmed cells joined by "|"; the first (the reader's column names) by its
// first cell alone, the others are names the reader makes up.
QStringList sheetRows(const QString& path, const QString& sheet)
{
    const kv::RecordSet table = kv::readSheetTable(path, sheet);
    QStringList rows{table.column(0).name.trimmed()};
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << table.textAt(r, c).trimmed();
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// The standard format: the title and the header's lines, then the column titles in their order,
// one row per line, the footer; the price columns of a right the operator lacks are left out.
TEST(ChannelExport, TheStandardFormatHoldsTheHeaderAndTheGrantedColumnsInOrder)
{
    const QStringList all = s("SPXH,ProductID,ProductName,Spproperty1,GG1MC,SpProperty2,GG2MC,SL,SL1,SL2,SL3,BZJ,"
                              "BZJE,DJ,ZK,JE,DFJ,DFZK,DFJE,DFBZJ,DFBZJE,Remark")
                                .split(u',');
    const struct {
        const char* without;
        const char* dropped;
    } cases[] = {
        {"", ""},
        {"005-001-018", "BZJ BZJE"},
        {"005-001-020", "DJ ZK JE"},
        {"005-001-019", "DFJ DFZK DFJE"},
        {"005-001-017", "DFBZJ DFBZJE"},
        {"005-001-017 005-001-018 005-001-019 005-001-020", "BZJ BZJE DJ ZK JE DFJ DFZK DFJE DFBZJ DFBZJE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.without);
        auto session = channelSession(s(c.without).split(u' ', Qt::SkipEmptyParts));
        kv::Form* form = openRequest(*session);
        kv::DataSet* header = dataSet(form, "CDS_main");
        kv::DataSet* lines = dataSet(form, "CDS_delta");
        const QString number = header->fieldByName(u"DJBH").asString().trimmed();
        const QString path = QDir(session->folder().path()).filePath(QStringLiteral("standard.xls"));
        session->dialogs().answerFile(path);
        form->findChild<QAction*>(QStringLiteral("N1"))->trigger();

        QStringList columns = all;
        for (const QString& dropped : s(c.dropped).split(u' ', Qt::SkipEmptyParts))
            columns.removeAll(dropped);
        QStringList titles;
        for (const QString& column : columns)
            titles << lines->fieldByName(column == u"ProductName" ? QStringLiteral("SPMC") : column)
                          .displayLabel()
                          .trimmed();
        const QStringList rows = sheetRows(path, s("渠道配货申请单"));
        ASSERT_GE(rows.size(), 6 + lines->recordCount() + 4);
        EXPECT_EQ(rows.mid(0, 5), (QStringList{s("渠道配货申请单"), s("单据编号:") + number,
                                               s("单据日期：") + header->fieldByName(u"DJRQ").displayText(),
                                               s("终端：") + header->fieldByName(u"DM1MC").asString().trimmed(),
                                               s("仓库：") + header->fieldByName(u"DM2MC").asString().trimmed()}));
        EXPECT_EQ(rows.at(5), titles.join(u'|'));
        EXPECT_TRUE(rows.at(6).startsWith(lines->fieldByName(u"SPXH").asString() + u'|')) << rows.at(6).toStdString();
        EXPECT_TRUE(rows.at(6 + lines->recordCount()).startsWith(s("制单人:")));
        EXPECT_EQ(rows.at(6 + lines->recordCount() + 2), s("验收人:") + header->fieldByName(u"Accepter").displayText());
        form->close();
    }
}

// The extended format with a discount of 0: each line's JE is SL × DJ (the report's would be 0) and
// the total is their sum.
TEST(ChannelExport, TheExtendedFormatWithoutDiscountAmountsToQuantityTimesPrice)
{
    auto session = channelSession({});
    kv::Form* form = openRequest(*session);
    const QString number = dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed();
    kvtest::query(*session->server().connect(),
                  QStringLiteral("UPDATE RoutePeihuoAppListMX SET ZK=0 WHERE DJBH='%1'").arg(number));
    kv::clickButton(form, u"btnrefresh");
    ASSERT_EQ(dataSet(form, "CDS_main")->fieldByName(u"DJBH").asString().trimmed(), number);

    QList<kv::excel::Worksheet> sheets;
    const auto old = kv::excel::ExcelApplication::setHandOverHook(
        [&sheets](kv::excel::ExcelApplication& app) { sheets.append(app.workbook(1).worksheet(1)); });
    form->findChild<QAction*>(QStringLiteral("N2"))->trigger();
    kv::excel::ExcelApplication::setHandOverHook(old);
    ASSERT_EQ(sheets.size(), 1);
    const kv::excel::Worksheet& sheet = sheets.first();
    EXPECT_EQ(sheet.text(1, 1), s("渠道配货申请单"));
    EXPECT_EQ(sheet.text(3, 1), s("单据编号：") + number);

    kv::DataSet* rows = dataSet(form, "CDS_PRINT");
    ASSERT_GT(rows->recordCount(), 0);
    double total = 0;
    for (rows->first(); !rows->eof(); rows->next()) {
        const double je = rows->fieldByName(u"JE").asFloat();
        EXPECT_EQ(rows->fieldByName(u"ZK").asFloat(), 0);
        EXPECT_NE(je, 0);
        EXPECT_DOUBLE_EQ(je, rows->fieldByName(u"SL").asFloat() * rows->fieldByName(u"DJ").asFloat());
        total += je;
    }
    // The totals row: "合计：" in column A, the amount in the last column.
    bool found = false;
    for (int r = 14; r < 14 + 40 && !found; ++r) {
        if (sheet.text(r, 1) != s("合计："))
            continue;
        found = true;
        for (int c = 40; c > 1; --c)
            if (!sheet.text(r, c).isEmpty()) {
                EXPECT_DOUBLE_EQ(sheet.text(r, c).toDouble(), total);
                break;
            }
    }
    EXPECT_TRUE(found);
}
