/*
 * Drives the promotion package form: builds detail rows in a modal dialog, edits them in the grid,
 * chooses shops, and saves, checks, deletes, prints and exports packages. PackageSession opens the
 * form and gives access to its package, detail and shop datasets, which the tests compare with
 * what SQL finds on the server. Dialog handlers and answers are registered before the button that
 * needs them is pressed. A test that changes a table behind the form's back presses btnrefresh and
 * selects the package again before it goes on.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/CheckListBox.h"
#include "kv/widgets/DataGrid.h"

#include "PromotionForm.h"

namespace {

using namespace kvtest::FormSteps;

struct PackageSession : PromotionForm {
    explicit PackageSession(const QStringList& fixtureSql = {})
        : PromotionForm(adminSession(fixtureSql), QStringLiteral("TSetRegular"))
    {
    }
    // The three datasets hold the packages, the detail rows and the shops. They are looked up on
    // the form at each call.
    kv::DataSet* packages() const { return dataSet(form, "CDS_Main"); }
    kv::DataSet* rows() const { return dataSet(form, "CDS_Delta"); }
    kv::DataSet* shops() const { return dataSet(form, "CDS_Shop"); }
    // Fields are joined by ':' and rows by ';', so two detail rows read
    // "1:11,:50:2:0;2:1,:99:1:0".
    QString server(const QString& sql) { return column(client.server(), sql).join(u';'); }
    void select(const char* number)
    {
        clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), QString::fromLatin1(number));
    }
    // A detail row of the values ticked in property 1, at a price and quantity.
    void addRow(const QStringList& values, const char* price = "99", const char* quantity = "1")
    {
        // The list is copied into the handler, but price and quantity are copied as pointers only.
        // The texts they point to must last until the dialog has run, as string literals do.
        client.dialogs().onModal(QStringLiteral("TSelRegMx"), [values, price, quantity](QWidget* dlg) {
            auto* box = kv::widgetByName<kv::CheckListBox>(dlg, u"CheckListBox1");
            for (const QString& value : values) {
                const int index = int(box->entries().indexOf(value));
                // Stops at a value the list does not have. The assert returns from this lambda
                // only, so the dialog's button is then not pressed.
                ASSERT_GE(index, 0) << value.toStdString();
                box->setCurrentRow(index);
                box->item(index)->setCheckState(Qt::Checked);
            }
            kv::setEditText(dlg, u"edtDJ", QString::fromLatin1(price));
            kv::setEditText(dlg, u"edtSL", QString::fromLatin1(quantity));
            kv::clickButton(dlg, u"RzBitBtn1");
        });
        // Opens the dialog, so the handler must be registered by now.
        kv::clickButton(form, u"RzBitBtn5");
    }
};

// Values are compared whole: "1," is not within "11,".
TEST(Package, ANewPackageDrawsAPrsNumberAndItsRowsConflictOnlyWhenEveryPropertyMeets)
{
    // Adds the codes 1 and 11, one of which ends with the other. They are stored as "1," and
    // "11,", and a plain text search would find the first inside the second.
    PackageSession s({QStringLiteral("INSERT INTO SpProperty1 (GGDM, GGMC) VALUES ('1', '甲'), ('11', '乙')")});
    EXPECT_EQ(s.form->caption(), u8("促销套餐设置"));
    kv::clickButton(s.form, u"btnNew");
    // The number follows PRS00002, the last package in the fixture.
    EXPECT_EQ(s.packages()->fieldByName(u"DJBH").asString(), QStringLiteral("PRS00003"));
    s.addRow({u8("11-乙")}, "50", "2");
    s.addRow({u8("1-甲")});
    EXPECT_EQ(s.rows()->recordCount(), 2);
    // The third row shares 1-甲 with the second one, so it is refused and the count stays at 2. The
    // first two rows share no value and may stand together.
    s.client.dialogs().answer(kv::mrOk, u8("此方案有冲突，请检查!!!"));
    s.addRow({u8("1-甲"), u8("01-上衣")});
    EXPECT_EQ(s.rows()->recordCount(), 2);
    // 50 × 2 + 99 × 1 = 199.
    EXPECT_EQ(s.packages()->fieldByName(u"JE").asFloat(), 199);

    // The first save has no name and is refused. The same button works once the name is typed, so
    // the refusal kept the edit open.
    s.client.dialogs().answer(kv::mrOk, u8("请输入套餐名称！"));
    kv::clickButton(s.form, u"btnSave");
    type(s.form, u"edtDJMC", QStringLiteral("Two shirts"));
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(s.server(QStringLiteral("select DJMC, JE, Checked from PromotionRegular where DJBH='PRS00003'")),
              QStringLiteral("Two shirts:199:0"));
    // XH numbers the rows in the order they were added, and a comma ends each stored value code.
    EXPECT_EQ(s.server(QStringLiteral("select XH, SpProperty1, DJ, SL, IsReq from PromotionRegularMx where "
                                      "DJBH='PRS00003' order by XH")),
              QStringLiteral("1:11,:50:2:0;2:1,:99:1:0"));
}

// A price that is no number and a quantity that is not a whole number above zero are refused in the
// detail dialog by their text; the dialog stays and no row is added.
TEST(Package, TheDetailDialogRefusesBadPricesAndQuantities)
{
    PackageSession s;
    kv::clickButton(s.form, u"btnNew");
    // Each case has one bad input beside a good one, so its message can have one cause only. The
    // first price contains the letter O, not a zero.
    const struct {
        const char* price;
        const char* quantity;
        const char* message;
    } cases[] = {{"1O0", "1", "单价“1O0”不是数字，请重新输入！！！"},
                 {"99", "-3", "数量“-3”不是大于零的整数，请重新输入！！！"},
                 {"99", "1.5", "数量“1.5”不是大于零的整数，请重新输入！！！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        s.client.dialogs().answer(kv::mrOk, u8(c.message));
        // Declared outside the handler so that the result is still there when the dialog has gone.
        bool stayed = false;
        s.client.dialogs().onModal(QStringLiteral("TSelRegMx"), [&c, &stayed](QWidget* dlg) {
            auto* box = kv::widgetByName<kv::CheckListBox>(dlg, u"CheckListBox1");
            // A valid value is ticked so that a missing choice cannot be the reason for the
            // refusal.
            const int index = int(box->entries().indexOf(u8("02-裤装")));
            ASSERT_GE(index, 0);
            box->setCurrentRow(index);
            box->item(index)->setCheckState(Qt::Checked);
            kv::setEditText(dlg, u"edtDJ", QString::fromLatin1(c.price));
            kv::setEditText(dlg, u"edtSL", QString::fromLatin1(c.quantity));
            kv::clickButton(dlg, u"RzBitBtn1");
            // Read after the refused OK and before the next click closes the dialog. Without that
            // click the modal dialog would stay open and the test would not go on.
            stayed = dlg->isVisible();
            kv::clickButton(dlg, u"RzBitBtn2");
        });
        kv::clickButton(s.form, u"RzBitBtn5");
        EXPECT_TRUE(stayed);
        EXPECT_EQ(s.rows()->recordCount(), 0);
    }
}

TEST(Package, ARefusedDetailSaveSaysSoAndKeepsTheRowsPending)
{
    // The trigger refuses the detail rows only; the package's own row can be inserted.
    PackageSession s({QStringLiteral("CREATE TRIGGER refuse_row BEFORE INSERT ON PromotionRegularMx WHEN new.DJBH = "
                                     "'PRS00003' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    kv::clickButton(s.form, u"btnNew");
    type(s.form, u"edtDJMC", QStringLiteral("Refused"));
    s.addRow({u8("02-裤装")});
    s.client.dialogs().answer(kv::mrOk, u8("套餐明细保存失败！"));
    kv::clickButton(s.form, u"btnSave");
    // The refused rows stay pending and the package stays in edit, so the user loses nothing and
    // can save again.
    EXPECT_TRUE(s.rows()->pendingChanges());
    EXPECT_TRUE(s.packages()->isEditing());
    // The header is on the server although its rows are not: the two are not saved as one unit.
    EXPECT_EQ(s.server(QStringLiteral("select count(*) from PromotionRegular where DJBH='PRS00003'")),
              QStringLiteral("1"));
}

// While the package is edited the detail grid takes a typed price and quantity, no other column;
// its footer and the package's amount follow.
TEST(Package, TheDetailGridEditsPriceAndQuantityAndSumsTheAmount)
{
    PackageSession s;
    s.select("PRS00001");
    auto* grid = kv::widgetByName<kv::DataGrid>(s.form, u"DBGridEh2");
    EXPECT_TRUE(grid->isReadOnly());
    const int je = grid->columnOfField(QStringLiteral("JE"));
    EXPECT_EQ(grid->footerText(je), u8("合计金额:297"));
    kv::clickButton(s.form, u"btnEdit");
    EXPECT_FALSE(grid->isReadOnly());
    // DJ and SL are the only columns that may open; the others stay locked even while the package
    // is edited.
    for (int c = 0; c < grid->columnCount(); ++c) {
        const QString field = grid->column(c).fieldName;
        EXPECT_EQ(grid->column(c).readOnly, field != u"DJ" && field != u"SL") << field.toStdString();
    }
    const auto typeAt = [grid, &s](int row, const char* field, const QString& text) {
        // The field is turned into a grid column and that into a column of the view, because the
        // two numberings need not agree.
        const QModelIndex cell =
            grid->model()->index(row, grid->viewColumnOf(grid->columnOfField(QString::fromLatin1(field))));
        grid->setCurrentIndex(cell);
        // The cast reaches the public one-argument edit() of QAbstractItemView, a name that a
        // derived class can hide with its own overloads.
        static_cast<QAbstractItemView*>(grid)->edit(cell);
        QLineEdit* editor = nullptr;
        // An editor that was closed earlier may still be among the children until it is deleted,
        // so the visible one is taken.
        for (QLineEdit* open : grid->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_NE(editor, nullptr) << field;
        // With all the text selected, the keys replace the old value instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the events queued by the Return key run before the row is finished below.
        QCoreApplication::processEvents();
        s.rows()->checkBrowseMode();
    };
    s.rows()->first();
    typeAt(0, "DJ", QStringLiteral("100"));
    typeAt(0, "SL", QStringLiteral("3"));
    s.rows()->checkBrowseMode();
    // The first row now makes 100 × 3 = 300. The other rows still add 99, so the total goes from
    // 297 to 399.
    EXPECT_EQ(grid->footerText(je), u8("合计金额:399"));
    // The package's amount follows the rows before anything is saved.
    EXPECT_EQ(s.packages()->fieldByName(u"JE").asFloat(), 399);
    kv::clickButton(s.form, u"btnSave");
    EXPECT_EQ(s.server(QStringLiteral("select DJ, SL from PromotionRegularMx where DJBH='PRS00001' and XH=1")),
              QStringLiteral("100:3"));
    EXPECT_EQ(s.server(QStringLiteral("select JE from PromotionRegular where DJBH='PRS00001'")), QStringLiteral("399"));
}

TEST(Package, APackageWhoseCheckIsEmptyIsEditableButNeitherDeletedNorChecked)
{
    PackageSession s;
    // Sets the flag on the server, past the form, to an empty text instead of '0'. The refresh
    // below is what brings it into the list.
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update PromotionRegular set Checked='' where DJBH='PRS00001'"),
                                   QStringLiteral("0")));
    kv::clickButton(s.form, u"btnrefresh");
    s.select("PRS00001");
    EXPECT_TRUE(enabled(s.form, u"btnEdit"));
    // An empty flag is not taken for '0' here: the edit is allowed, but the delete and the check
    // are not.
    EXPECT_FALSE(enabled(s.form, u"btnDelete"));
    EXPECT_FALSE(enabled(s.form, u"btnConfirm"));
    s.select("PRS00002"); // checked
    EXPECT_FALSE(enabled(s.form, u"btnEdit"));
}

TEST(Package, DeleteSendsItsThreeStatementsAndTheCheckMarksThePackage)
{
    PackageSession s;
    s.select("PRS00001");
    // The answer must be waiting before btnConfirm is pressed, since the check asks first.
    s.client.dialogs().answer(kv::mrYes, u8("当前正在进行套餐审核操作"));
    kv::clickButton(s.form, u"btnConfirm");
    EXPECT_EQ(s.server(QStringLiteral("select Checked, Checker from PromotionRegular where DJBH='PRS00001'")),
              u8("1:系统管理员"));
    // A checked package can no longer be deleted.
    EXPECT_FALSE(enabled(s.form, u"btnDelete"));

    // Takes the check back on the server, since the delete needs an unchecked package. Refreshing
    // and selecting again lets the form see the change.
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update PromotionRegular set Checked='0' where DJBH='PRS00001'"),
                                   QStringLiteral("0")));
    kv::clickButton(s.form, u"btnrefresh");
    s.select("PRS00001");
    s.client.dialogs().answer(kv::mrYes, u8("当前套餐将被删除"));
    kv::clickButton(s.form, u"btnDelete");
    // The log may hold earlier calls, so only the last one, sent by the delete, is looked at.
    const QStringList sent = sentTexts(s.client.server(), QStringLiteral("UpDateTableSTR"));
    // One text holds all three statements: shops first, then detail rows, then the package they
    // belong to.
    EXPECT_TRUE(sent.last().contains(QStringLiteral("Delete PromotionRegSD Where DJBH='PRS00001' Delete "
                                                    "PromotionRegularMx Where DJBH='PRS00001' Delete PromotionRegular "
                                                    "Where DJBH='PRS00001'")))
        << sent.last().toStdString();
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty for this
    // package.
    EXPECT_EQ(s.server(QStringLiteral("select (select count(*) from PromotionRegular where DJBH='PRS00001') + (select "
                                      "count(*) from PromotionRegularMx where DJBH='PRS00001') + (select count(*) from "
                                      "PromotionRegSD where DJBH='PRS00001')")),
              QStringLiteral("0"));
}

// A shop is skipped only when its code is one the package has; a code that begins another is not.
TEST(Package, TheShopChoiceComparesCodesWhole)
{
    PackageSession s;
    // The package gets the shop S9912, whose code begins with S991, the other code chosen below.
    ASSERT_TRUE(CallUpDateTableSTR(QStringLiteral("update PromotionRegSD set SDID='S9912' where DJBH='PRS00001'"),
                                   QStringLiteral("0")));
    kv::clickButton(s.form, u"btnrefresh");
    s.select("PRS00001");
    kv::clickButton(s.form, u"btnEdit");
    // S991 is new and must be added, although its text is found inside S9912. S9912 is already
    // there and must not appear twice.
    for (const char* code : {"S991", "S9912"}) {
        s.client.dialogs().onModal(QStringLiteral("TCustomerSel"), [code](QWidget* picker) {
            pickRow(picker, QStringLiteral("CustomerID"), QString::fromLatin1(code));
        });
        kv::clickButton(s.form, u"RzBitBtn15");
    }
    QStringList codes;
    // valueAt reads by row number, and trimmed() drops any padding around the stored code.
    for (int r = 0; r < s.shops()->recordCount(); ++r)
        codes << s.shops()->valueAt(r, s.shops()->fieldByName(u"SDID").index()).toString().trimmed();
    codes.sort();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("S991"), QStringLiteral("S9912")}));
}

// "打印" previews the list grid; "EXCEL" writes the list to "促销套餐.xls" in the current folder.
TEST(Package, PrintPreviewsTheListAndExcelWritesItToTheCurrentFolder)
{
    PackageSession s;
    // The preview is modal, so its answer is set before the button is pressed.
    s.client.dialogs().answerModal(QStringLiteral("PrintPreview"), kv::mrCancel);
    kv::clickButton(s.form, u"BtnPrint");
    // Exactly one dialog was shown, which makes it sound to take the first as the preview.
    ASSERT_EQ(s.client.dialogs().shown().size(), 1);
    EXPECT_EQ(s.client.dialogs().shown().first().kind, kv::DialogKind::PrintPreview);

    const QString path = QDir::current().filePath(u8("促销套餐.xls"));
    // Removes a file left from an earlier run, so that finding it afterwards proves this press
    // wrote it.
    QFile::remove(path);
    kv::clickButton(s.form, u"BtnExcel");
    ASSERT_TRUE(QFile::exists(path));
    const kv::RecordSet sheet = kv::readSheetTable(path, u8("促销套餐"));
    EXPECT_EQ(sheet.column(0).name, u8("促销套餐")); // the header line
    QStringList written;
    // The title line has become the column names, and the package numbers begin at row 1, so row 0
    // is skipped.
    for (int r = 1; r < sheet.rowCount(); ++r)
        written << sheet.textAt(r, 0).trimmed();
    // The export keeps the order of the list, with the higher number first.
    EXPECT_EQ(written, QStringList({QStringLiteral("PRS00002"), QStringLiteral("PRS00001")}));
    // The file lies in the current folder and not in a temporary one, so the test has to delete it
    // itself.
    QFile::remove(path);
}

} // namespace
