/*
 * Runs the same steps over a table of code lists, so that a form that mixes up its table, texts,
 * export name or rights code with another's fails under its own class name. One case takes each
 * list through refusal, save, export, search and delete, and one compares its buttons with the
 * operator's rights items. The last removes the cached system parameters and expects the built-in
 * captions. Each of them uses a single session for all its forms, so the first two close a form
 * before opening the next and the first also restores the table.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>

#include "kv/data/RecordSet.h"
#include "kv/excel/SheetReader.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/ModuleLibrary.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Every code list of the product master data with what it states: captions (the display names of
// the demo company's system parameters), table and fields, the entity word of its messages, its
// delete confirmation, export and rights code.
struct CodeList {
    // The fields are filled by position in Lists. All but the last are plain strings, so the
    // compiler does not notice two swapped neighbours.
    const char* className;
    const char* caption;
    const char* entryCaption;
    const char* table;
    const char* codeField;
    const char* nameField;
    const char* codeLabel;
    // Put into the messages: 品牌 gives 请输入品牌代码！ for a missing code and 品牌代号重复,请重新输入！ for an
    // existing one.
    const char* word;
    // Has to be in the list's table from the start, since the test types it to provoke the
    // duplicate message.
    const char* existingCode;
    const char* deleteConfirm;
    // Serves as the file name without .xls, as the sheet name and as the title in the sheet's
    // first line.
    const char* exportFile;
    const char* rightsCode;
    // From 1 to 8, the position in the rights test's button array counted from 1.
    int hiddenItem; // the one item of the rights code the operator lacks in the rights test
};

const char* const PropertyDelete = "当前属性信息将被删除，请确认是否继续";

// Lists that share a rights code must also share hiddenItem. If property eight hid item 1 and
// property nine item 2, each would grant the item the other leaves out, and nothing would be
// hidden for either.
const CodeList Lists[] = {
    {"TPinPai", "品牌维护", "品牌", "PinPai", "PPDM", "PPMC", "品牌代码", "品牌", "01", PropertyDelete, "品牌",
     "101-001", 1},
    {"TPropertyOne", "大类维护", "大类", "SpProperty1", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "大类", "101-007", 2},
    {"TPropertyTwo", "季节维护", "季节", "SpProperty2", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性二", "101-008", 3},
    {"TPropertyThree", "年份维护", "年份", "SpProperty3", "GGDM", "GGMC", "属性代码", "属性", "2026", PropertyDelete,
     "属性二", "101-009", 4},
    {"TPropertyFour", "性别维护", "性别", "SpProperty4", "GGDM", "GGMC", "属性代码", "属性", "M", PropertyDelete,
     "属性四", "101-010", 5},
    {"TPropertyFive", "属性五维护", "属性五", "SpProperty5", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性五", "101-011", 6},
    {"TPropertySix", "属性六维护", "属性六", "SpProperty6", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性六", "101-012", 7},
    {"TPropertySeven", "属性七维护", "属性七", "SpProperty7", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性七", "101-013", 8},
    {"TPropertyEight", "属性八维护", "属性八", "SpProperty8", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性八", "101-014", 1},
    {"TPropertyNine", "属性九维护", "属性九", "SpProperty9", "GGDM", "GGMC", "属性代码", "属性", "01", PropertyDelete,
     "属性八", "101-014", 1},
    {"TColorSet", "颜色维护", "颜色", "guige1", "GGDM", "GGMC", "规格代码", "属性", "01",
     "当前规格信息将被删除，请确认是否继续,\r由于基础信息存在约束关系，删\r除过程将搜索约束关系，这会持续一会儿，请耐心等待...",
     "规格一", "101-002", 2},
    {"TGuige2", "尺码维护", "尺码", "guige2", "GGDM", "GGMC", "规格代码", "属性", "XL",
     "当前规格信息将被删除，请确认是否继续", "规格二", "101-004", 3},
    {"TDanWei", "单位维护", "单位", "DanWei", "DWDM", "DWMC", "单位代码", "单位", "01",
     "当前单位信息将被删除，请确认是否继续", "计量单位", "101-006", 4},
};

QString u8(const char* text) { return QString::fromUtf8(text); }

// Reads the codes from the server's table in code order. For the brand list the statement is
// "select PPDM from PinPai order by PPDM"; both %1 take the code field.
QStringList codes(kvtest::TestServer& server, const CodeList& list)
{
    return column(server, QStringLiteral("select %1 from %2 order by %1").arg(u8(list.codeField), u8(list.table)));
}

// New (refused blank and existing codes, then a code with a quote), save, export, find and delete.
TEST(CodeLists, EveryListKeepsItsOwnTableWithItsOwnTexts)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const CodeList& list : Lists) {
        SCOPED_TRACE(list.className);
        const QString word = u8(list.word);
        // Taken before the form opens: it gives the expected row count now and the state the table
        // must return to after the delete.
        const QStringList before = codes(session.server(), list);
        kv::Form* form = session.openForm(u8(list.className));
        EXPECT_EQ(form->caption(), u8(list.caption));
        EXPECT_EQ(kv::widgetByName<QGroupBox>(form, u"RzGroupBox1")->title(), u8(list.entryCaption));
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        EXPECT_EQ(grid->rowCount(), before.size());
        EXPECT_EQ(grid->columnTitle(0), u8(list.codeLabel));

        kv::clickButton(form, u"btnNew");
        // A new row starts with an empty code, so saving at once raises the first message.
        session.dialogs().answer(kv::mrOk, QStringLiteral("请输入") + word + QStringLiteral("代码！"));
        kv::clickButton(form, u"btnSave");
        type(form, u"RZ1", u8(list.existingCode));
        type(form, u"RZ2", QStringLiteral("测试值"));
        session.dialogs().answer(kv::mrOk, word + QStringLiteral("代号重复,请重新输入！"));
        kv::clickButton(form, u"btnSave");
        // Only the code is replaced; the name 测试值 stays and is what the search below finds.
        type(form, u"RZ1", QStringLiteral("Q'1"));
        kv::clickButton(form, u"btnSave");
        QStringList after = before;
        after << QStringLiteral("Q'1");
        // Sorted to match the order by in codes(): Q'1 does not always come last, as in the size
        // list, where it precedes XL.
        after.sort();
        EXPECT_EQ(codes(session.server(), list), after);

        kv::clickButton(form, u"btnExcel");
        const QString path = kv::programFile(u8(list.exportFile) + QStringLiteral(".xls"));
        const kv::RecordSet sheet = kv::readSheetTable(path, u8(list.exportFile));
        EXPECT_EQ(sheet.column(0).name, u8(list.exportFile)); // the header line
        // The title line became the column name, so the rows are one line of labels plus one for
        // each code: two codes make three rows.
        ASSERT_EQ(sheet.rowCount(), after.size() + 1);
        EXPECT_EQ(sheet.textAt(0, 0), u8(list.codeLabel));
        EXPECT_EQ(sheet.textAt(0, 1), grid->columnTitle(1));
        // Sheet row r + 1 belongs to grid row r, because sheet row 0 holds the labels.
        for (int r = 0; r < after.size(); ++r)
            EXPECT_EQ(sheet.textAt(r + 1, 0), grid->cellText(r, 0));
        // Some lists export under the same name, such as 属性二 for both TPropertyTwo and
        // TPropertyThree. Removing the file ensures that the next list is compared with its own
        // export.
        QFile::remove(path);

        // The second choice searches the name. It is picked by index and not by text, and 测试
        // occurs in the name 测试值 but not in the code Q'1.
        kv::setEditText(form, u"cxComboBox1", kv::widgetByName<QComboBox>(form, u"cxComboBox1")->itemText(1));
        kv::setEditText(form, u"cxTextEdit1", QStringLiteral("测试"));
        kv::clickButton(form, u"RzBitBtn1");
        ASSERT_EQ(grid->rowCount(), 1);
        EXPECT_EQ(grid->cellText(0, 0), QStringLiteral("Q'1"));

        session.dialogs().answer(kv::mrYes, u8(list.deleteConfirm));
        kv::clickButton(form, u"btnDelete");
        EXPECT_EQ(codes(session.server(), list), before);
        // The grid still shows the search result, whose only row was the deleted one, so it is
        // empty although the table has its old codes.
        EXPECT_EQ(grid->rowCount(), 0);
        kv::clickButton(form, u"btnClose");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The operator lacks one item of each rights code, another one per code: each list hides exactly
// the button of that item; property nine follows property eight's items.
TEST(CodeLists, EveryListShowsTheButtonsOfItsOwnRightsItems)
{
    // The order is that of the rights items: item 1 is btnSave and item 8 is btnExcel, hence the
    // index item - 1 below.
    const char16_t* const buttons[] = {u"btnSave",   u"btnNew",    u"btnEdit",  u"BtnCancel",
                                       u"btnDelete", u"btnLocate", u"BtnPrint", u"btnExcel"};
    QStringList items;
    for (const CodeList& list : Lists)
        for (int item = 1; item <= 8; ++item)
            if (item != list.hiddenItem)
                items << QStringLiteral("%1-%2").arg(u8(list.rightsCode)).arg(item, 3, 10, QLatin1Char('0'));
    // Property eight and nine have the same rights code and the same hidden item, so their seven
    // items were added twice.
    items.removeDuplicates();
    kvtest::ClientSession session(shopOperator(items));
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const CodeList& list : Lists) {
        SCOPED_TRACE(list.className);
        kv::Form* form = session.openForm(u8(list.className));
        for (int item = 1; item <= 8; ++item)
            EXPECT_EQ(visible(form, buttons[item - 1]), item != list.hiddenItem)
                << QString::fromUtf16(buttons[item - 1]).toStdString();
        // Refresh and close have no rights item and stay visible for each list.
        EXPECT_TRUE(visible(form, u"btnrefresh"));
        EXPECT_TRUE(visible(form, u"btnClose"));
        kv::clickButton(form, u"btnClose");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(CodeLists, WithoutTheSystemParametersAListKeepsItsOwnCaptions)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    // Removed after the module is loaded and before a form opens, so the forms find no parameters
    // when they set their captions.
    QFile::remove(kv::programFile(u"CacheData\\Information.dat"));
    // The expected captions are the forms' own: 属性一维护 here, where the table above has 大类维护 from
    // the parameters.
    const struct {
        const char* className;
        const char* caption;
        const char* logLine;
    } cases[] = {
        {"TPropertyOne", "属性一维护", "Information内存表加载"},
        {"TPropertyNine", "属性九维护", "Information内存表加载"},
        {"TColorSet", "规格一维护", "GG1MC内存表加载"},
        {"TGuige2", "规格二维护", "GG2MC内存表加载"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        kv::Form* form = session.openForm(u8(c.className));
        EXPECT_EQ(form->caption(), u8(c.caption));
        EXPECT_TRUE(errorLog().contains(u8(c.logLine)));
        // Missing captions must not keep the list itself from loading.
        EXPECT_GT(kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1")->rowCount(), 0);
    }
}

} // namespace
