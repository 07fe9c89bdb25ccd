/*
 * Drives the sales and return bill forms against a test server and checks what reaches a bill from
 * saved record sets: files picked for import and the clipboard file of copy and paste. A test
 * starts its session first, since the queries that build the files and the forms work on that
 * server's data. It then queues the answers to the coming dialogs, clicks the button and compares
 * line count, line values and message text. Expected lines are field values joined with colons, in
 * the order of the named fields.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/testsupport/TestServer.h"

#include "TillSteps.h"

namespace {

using namespace till;

// The list is also split at its commas to leave one column out, so the names must have no blanks
// around them and each literal but the last must end in a comma.
const char* const kLineFields = "DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,"
                                "LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,"
                                "Spare7,Spare8,Spare9,Spare10";

// The rows of a select saved as a line file.
QString lineFile(const QString& folder, const char* name, const QString& sql)
{
    // OpenServerQuery is given no session, so callers start theirs before they build a file. The
    // saved set keeps the column names as well as the rows, which lets a missing column be
    // noticed.
    kv::DataSet rows;
    OpenServerQuery(sql, QString(), rows);
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    kv::saveRecordSet(*rows.recordSet(), path);
    return path;
}

QString linesOf(const QString& table, const QString& where, const QString& fields = QLatin1String(kLineFields))
{
    // The condition goes into the text as it stands; 1=0 gives a set with columns and no rows.
    // Ordering by bill and line fixes which imported row gets which new number.
    return QStringLiteral("select ") + fields + QStringLiteral(" from ") + table + QStringLiteral(" where ") + where
           + QStringLiteral(" order by DJBH, MXBH");
}

// The new bill of T01 with two scanned lines numbered 1 and 4.
void billWithLinesOneAndFour(Bill& bill)
{
    bill.newBill(QStringLiteral("T01"));
    bill.scan(QStringLiteral("ZS660101M"));
    bill.scan(QStringLiteral("ZS660101M"));
    // Only the second line is renumbered. The gap tells numbering after the last number, which
    // gives 5 next, from numbering by line count, which would give 3.
    bill.lines->last();
    bill.lines->edit();
    bill.lines->fieldByName(u"SPXH").setInteger(4);
    bill.lines->post();
}

QString import(kvtest::ClientSession& session, Bill& bill, const QString& path, const QString& text)
{
    // A null path queues no file answer, for the refusal that must come before the file dialog.
    // Answers are queued ahead of the click because the click runs the import with its dialogs.
    if (!path.isNull())
        session.dialogs().answerFile(path);
    session.dialogs().answer(kv::mrOk, text);
    kv::clickButton(bill.form, u"RzBitBtn3");
    // An empty result means either no dialog so far or a last dialog without a caption, so the
    // refusal cases check the last text too.
    return session.dialogs().shown().isEmpty() ? QString() : session.dialogs().shown().last().caption;
}

} // namespace

// "数据导入" as the operator meets it: a file of the other bill kind, a file lacking a column and one
// that is no record set are refused, an empty file has nothing, a bill without a shop is refused
// first; three rows follow lines 1 and 4 as 5, 6, 7, each taken as the file holds it; a line typed
// afterwards meets the line rules again.
TEST(POSLineFiles, FrontEndImport)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    QTemporaryDir folder;
    const QString dir = folder.path();
    const QString three =
        lineFile(dir, "three.dat",
                 linesOf(QStringLiteral("POSSellListMX"), QStringLiteral("djbh in ('ZXTK0100001','ZXTK0100002')")));
    // Dropping one name from the select gives a file that is a proper record set but lacks CXCL,
    // the column the refusal has to name.
    QStringList withoutCxcl = QString::fromLatin1(kLineFields).split(u',');
    withoutCxcl.removeAll(QStringLiteral("CXCL"));
    const QString noColumn = lineFile(
        dir, "nocxcl.dat",
        linesOf(QStringLiteral("POSSellListMX"), QStringLiteral("djbh='ZXTK0100001'"), withoutCxcl.join(u',')));
    const QString returns =
        lineFile(dir, "returns.dat", linesOf(QStringLiteral("POSRetListMX"), QStringLiteral("djbh='ZTTK0100001'")));
    const QString empty = lineFile(dir, "empty.dat", linesOf(QStringLiteral("POSSellListMX"), QStringLiteral("1=0")));
    const QString text = dir + QStringLiteral("/text.dat");
    {
        // The block ends the life of f, which flushes and closes the file before the import opens
        // it.
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("DJBH,ProductID\nZX1,ZS6601\n");
    }
    const QString refused = s("必须前台终端销售单导出的dat文件才能导入本单据，原因是：");

    Bill bill(*session);
    clickCaption(bill.form, s("新增"));
    // No shop is chosen yet, so no file is offered; the only answer queued is for the refusal. The
    // new bill then counts as unsaved, and closing it needs a yes.
    EXPECT_EQ(import(*session, bill, QString(), s("请先选择终端代号！")), QString());
    session->dialogs().answer(kv::mrYes, s("当前有未保存的数据"));
    bill.form->close();

    Bill entered(*session);
    billWithLinesOneAndFour(entered);
    const struct {
        QString file;
        QString text;
        const char* caption;
    } cases[] = {
        {returns, s("导入的数据以当前模块不匹配，请核查！"), ""},
        {noColumn, refused + s("文件缺少列 CXCL"), "错误"},
        {text, refused, "错误"},
        {empty, s("无待导入明细！"), ""},
    };
    // The cases run on one bill, and each refusal must leave its two lines as they were. An empty
    // caption in the table means the caption is not compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString caption = import(*session, entered, c.file, c.text);
        if (*c.caption != 0) {
            EXPECT_EQ(caption, s(c.caption));
        }
        // Only the beginning is compared, so the text file's refusal may go on with a reason that
        // the table leaves open.
        EXPECT_TRUE(session->dialogs().lastText().startsWith(c.text)) << session->dialogs().lastText().toStdString();
        EXPECT_EQ(entered.lines->recordCount(), 2);
    }

    import(*session, entered, three, s("数据加载完成！！！"));
    ASSERT_EQ(entered.lines->recordCount(), 5);
    QStringList taken;
    // Rows count from 0, so 2 to 4 are the imported ones. They carry the new bill's number instead
    // of the file's, and their amounts fit the pieces: 2 at 180 make 360, and 2 at 200 make 400.
    for (int row = 2; row < 5; ++row)
        taken << entered.line(row, "DJBH;SPXH;ProductID;SpProperty1;SpProperty2;SL;BZJ;DJ;ZK;JE;BZJE");
    EXPECT_EQ(taken, (QStringList{entered.number() + QStringLiteral(":5:ZS6601:01:M:2:200:180:0.9:360:400"),
                                  entered.number() + QStringLiteral(":6:ZS6601:02:L:1:200:180:0.9:180:200"),
                                  entered.number() + QStringLiteral(":7:ZS6601:01:S:1:200:180:0.9:180:200")}));

    entered.lines->append();
    entered.lines->fieldByName(u"ProductID").setString(QStringLiteral("ZS9999"));
    session->dialogs().answer(kv::mrOk, s("输入的商品不存在，请重新输入！！！"));
    // The unknown product is reported first and then stops the post with EAbort. The row is still
    // being inserted at that point, so cancel drops it and the count stays 5.
    EXPECT_THROW(entered.lines->post(), kv::EAbort);
    entered.lines->cancel();
    EXPECT_EQ(entered.lines->recordCount(), 5);
}

// The sample front-end file `./kv run` writes imports into a new sales bill.
TEST(POSLineFiles, TheSampleFileImports)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    QTemporaryDir folder;
    const QString sample = folder.filePath(s("前台销售单样例.dat"));
    // The helper program gets the test server's database and the file to write. A non-zero exit
    // ends the test here, before an import of a file that may not exist.
    ASSERT_EQ(QProcess::execute(kvtest::TestServer::binFolder() + QStringLiteral("/demotillfile"),
                                {session->server().databasePath(), sample}),
              0);
    Bill bill(*session);
    bill.newBill(QStringLiteral("T01"));
    import(*session, bill, sample, s("数据加载完成！！！"));
    ASSERT_EQ(bill.lines->recordCount(), 2);
    // The bill had no lines, so the numbers begin at 1 here instead of following existing ones.
    EXPECT_EQ(bill.line(0, "SPXH;ProductID;SpProperty1;SpProperty2;SL;JE"), QStringLiteral("1:ZS6601:01:M:2:360"));
    EXPECT_EQ(bill.line(1, "SPXH;ProductID;SpProperty1;SpProperty2;SL;JE"), QStringLiteral("2:ZS6601:02:L:1:180"));
}

// Copy and paste through CacheData/PosSell.dat: with re-pricing the shop's discount on the shop's
// price column (OutPrice1 when it names none), 0 for a product the cache lacks; without, the prices
// as copied; nothing to paste said so.
TEST(POSLineFiles, CopyAndPaste)
{
    auto session = startSession(QStringLiteral("T002"),
                                {QStringLiteral("UPDATE Information SET BillCount = 7"),
                                 QStringLiteral("UPDATE CustomerList SET JGXZ = '', ZK = 0.8 WHERE DefStock = 'TK01'"),
                                 QStringLiteral("UPDATE SpList SET OutPrice1 = 99.99 WHERE ProductID = 'ZS6601'")});
    Bill bill(*session);
    const QString clipboard = kv::programFile(u"CacheData/PosSell.dat");
    // A file left by an earlier run would satisfy the row count below even if the copy wrote
    // nothing.
    QFile::remove(clipboard);
    bill.choose(QStringLiteral("ZXTK0100002"));
    session->dialogs().answer(kv::mrOk, s("明细复制成功！"));
    kv::clickButton(bill.form, u"btnCopy");
    EXPECT_EQ(kv::loadRecordSet(clipboard).rowCount(), 1);

    // The clipboard as the operator's copy of two lines left it: ZS6601 3 pieces and a product the
    // cache does not know.
    kv::RecordSet copied = kv::loadRecordSet(clipboard);
    const int second = copied.appendRow();
    for (int col = 0; col < copied.columnCount(); ++col)
        copied.copyValue(second, col, copied, 0, col);
    // The quantity changes after the row was duplicated, so only the first row has 3 pieces. Its
    // copied amounts stay at those of one piece on purpose of the second case below.
    copied.setText(0, copied.indexOf(u"SL"), QStringLiteral("3"));
    copied.setText(second, copied.indexOf(u"ProductID"), QStringLiteral("ZS9999"));
    kv::saveRecordSet(copied, clipboard);

    bill.choose(QStringLiteral("ZXTK0100001"));
    session->dialogs().allowMessages(kv::mrOk);
    clickCaption(bill.form, s("修改"));
    const struct {
        kv::ModalResult reprice;
        // With yes, 99.99 * 0.8 = 79.992 is rounded to 79.99 before it is multiplied: 3 * 79.99 =
        // 239.97, and 3 * 99.99 = 299.97. With no, JE stays 180 although 3 pieces at 180 would
        // make 540, so nothing is recalculated.
        QStringList lines; // BZJ:DJ:ZK:JE:BZJE of the two pasted lines
    } cases[] = {
        {kv::mrYes, {QStringLiteral("99.99:79.99:0.8:239.97:299.97"), QStringLiteral("0:0:0.8:0:0")}},
        {kv::mrNo, {QStringLiteral("200:180:0.9:180:200"), QStringLiteral("200:180:0.9:180:200")}},
    };
    for (const auto& c : cases) {
        // The count is read anew in each round because the second paste lands after the lines of
        // the first.
        const int before = bill.lines->recordCount();
        session->dialogs().answer(c.reprice, s("是否需要重新刷新黏贴数据的单价和折扣！！！"));
        session->dialogs().answer(kv::mrOk, s("数据处理完成！"));
        kv::clickButton(bill.form, u"btnplaster");
        ASSERT_EQ(bill.lines->recordCount(), before + 2);
        EXPECT_EQ(QStringList({bill.line(before, "BZJ;DJ;ZK;JE;BZJE"), bill.line(before + 1, "BZJ;DJ;ZK;JE;BZJE")}),
                  c.lines);
        EXPECT_EQ(bill.line(before, "ProductID;SL"), QStringLiteral("ZS6601:3"));
    }

    // A price column the products lack ends the paste at its first line, which is not left half taken.
    kv::DataSet* customers = dataSet(bill.form, "CustomerList");
    // The change is made in the form's own CustomerList data set, the one the paste reads the
    // price column from. No answer is queued for the error, which the earlier allowMessages
    // covers.
    ASSERT_TRUE(customers->locate(QStringLiteral("DefStock"), QStringLiteral("TK01")));
    customers->edit();
    customers->fieldByName(u"JGXZ").setString(QStringLiteral("OutPrice9"));
    customers->post();
    const int pasted = bill.lines->recordCount();
    session->dialogs().answer(kv::mrYes, s("是否需要重新刷新黏贴数据的单价和折扣！！！"));
    kv::clickButton(bill.form, u"btnplaster");
    EXPECT_EQ(bill.lines->recordCount(), pasted);
    // An equal count alone would not show a line still open for insertion, so the state is checked
    // too.
    EXPECT_NE(bill.lines->state(), kv::DataSetState::Insert);
    EXPECT_TRUE(session->dialogs().lastText().contains(QStringLiteral("OutPrice9")))
        << session->dialogs().lastText().toStdString();

    // Only the message about nothing to paste is queued, not the question about prices: an empty
    // clipboard ends the paste before that question.
    kv::DataSet none;
    OpenServerQuery(linesOf(QStringLiteral("POSSellListMX"), QStringLiteral("1=0")), QString(), none);
    kv::saveRecordSet(*none.recordSet(), clipboard);
    const int before = bill.lines->recordCount();
    session->dialogs().answer(kv::mrOk, s("无待黏贴明细！"));
    kv::clickButton(bill.form, u"btnplaster");
    EXPECT_EQ(bill.lines->recordCount(), before);
    EXPECT_EQ(session->dialogs().lastText(), s("无待黏贴明细！"));
}

// The return bill takes a return file and refuses a sales file.
TEST(POSLineFiles, TheReturnBillTakesReturnFiles)
{
    auto session = startSession(QStringLiteral("T002"), {QStringLiteral("UPDATE Information SET BillCount = 7")});
    QTemporaryDir folder;
    const QString sales = lineFile(folder.path(), "sales.dat",
                                   linesOf(QStringLiteral("POSSellListMX"), QStringLiteral("djbh='ZXTK0100001'")));
    const QString returns = lineFile(folder.path(), "returns.dat",
                                     linesOf(QStringLiteral("POSRetListMX"), QStringLiteral("djbh='ZTTK0100001'")));
    Bill bill(*session, QStringLiteral("TPOSRetList"));
    clickCaption(bill.form, s("新增"));
    // The handler is set before the click because the picker is modal and the click returns only
    // after it closes.
    session->dialogs().onModal(QStringLiteral("TCustomerSel"), [](QWidget* dlg) {
        kvtest::choosePickerRow(dlg, QStringLiteral("CustomerID"), QStringLiteral("T01"));
    });
    clickEditButton(bill.form, u"RZ12");
    ASSERT_TRUE(bill.number().startsWith(u"ZT"));
    import(*session, bill, sales, s("导入的数据以当前模块不匹配，请核查！"));
    // The refused sales file leaves the bill empty, so the return file that follows on the same
    // bill still starts at number 1.
    EXPECT_EQ(bill.lines->recordCount(), 0);
    import(*session, bill, returns, s("数据加载完成！！！"));
    ASSERT_EQ(bill.lines->recordCount(), 1);
    EXPECT_EQ(bill.line(0, "DJBH;SPXH;ProductID;SpProperty1;SpProperty2;SL;JE"),
              bill.number() + QStringLiteral(":1:ZS6601:01:M:1:200"));
}
