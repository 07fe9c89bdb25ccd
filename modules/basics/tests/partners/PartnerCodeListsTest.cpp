/*
 * Runs one scenario over a table of code lists that share the same editors and grid but differ in
 * caption, table, columns and texts. For each list it saves a taken code, a code a trigger refuses
 * and a code containing a quote, then deletes that last one or expects the deletion to be refused.
 * One session serves the whole loop, so the log of sent calls grows from list to list and is
 * compared by difference, and each form is closed before the next opens. A separate test checks
 * the toolbar of an operator with few items.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "PartnerFormSteps_p.h"

namespace {

using namespace kvtest::FormSteps;

// Every partner and administration code list with its table, its save button, its own texts and
// what it adds to a new row.
struct CodeList {
    const char* className;
    const char* caption;
    const char* table;
    const char* codeField;
    const char* nameField;
    // Kept per list because the object name differs in case: TBillType has BtnSave where the other
    // entries have btnSave.
    const char16_t* saveButton;
    // Must already be stored in the table when the test starts, because typing it has to bring up
    // the codeTaken text.
    const char* existingCode;
    const char* codeTaken;
    const char* deleteConfirm; // nullptr: the list never deletes, it shows this refusal instead
    const char* newRowExtra;   // the further column written with a new row, "column=value"
};

const CodeList Lists[] = {
    {"TRouteClass", "渠道类别维护", "RouteClass", "LBDM", "LBMC", u"btnSave", "01", "类别代号重复,请重新输入！",
     "当前渠道类别信息将被删除，请确认是否继续", nullptr},
    {"TCustomerClass", "经销商类别维护", "CustomerClass", "LBDM", "LBMC", u"btnSave", "01", "类别代号重复,请重新输入！",
     "当前经销商类别信息将被删除，请确认是否继续", nullptr},
    {"TStorageClass", "仓库类别维护", "StorageClass", "LBDM", "LBMC", u"btnSave", "01", "类别代号重复,请重新输入！",
     "当前类别信息将被删除，请确认是否继续", nullptr},
    {"TCustomerABC", "经销商ABC管理", "CustomerABC", "ABCCode", "ABCName", u"btnSave", "A", "ABC代号重复,请重新输入！",
     "当前经销商ABC信息将被删除，请确认是否继续", nullptr},
    {"TDealerClass", "厂商类别维护", "SupplierClass", "LBDM", "LBMC", u"btnSave", "01", "类别代号重复,请重新输入！",
     "当前厂商类别信息将被删除，请确认是否继续", nullptr},
    {"TStorageXz", "仓库属性", "StorageXz", "XZDM", "XZMC", u"btnSave", "1", "性质代号重复,请重新输入！",
     "当前属性信息将被删除，请确认是否继续", nullptr},
    {"TDeliveryType", "发货类型", "DeliveryType", "LXDM", "LXMC", u"btnSave", "01", "类型代号重复,请重新输入！",
     "当前发货信息将被删除，请确认是否继续", nullptr},
    {"TTransferType", "调货类型", "TransferType", "LXDM", "LXMC", u"btnSave", "01", "类型代号重复,请重新输入！",
     "当前类型信息将被删除，请确认是否继续", nullptr},
    {"TDelivery", "送货单位设置", "DeliveryList", "DeliveryID", "DeliveryName", u"btnSave", "01",
     "送货单位代号重复,请重新输入！", "当前送货单位信息将被删除，请确认是否继续", nullptr},
    {"TBillType", "单据类型维护", "BillType", "Code", "Name", u"BtnSave", "01", "类型代号重复,请重新输入！",
     "当前类型信息将被删除，请确认是否继续", nullptr},
    {"TBusinessWayList", "业务方式设置", "BusinessWayList", "BusinessWayID", "BusinessWayName", u"btnSave", "01",
     "类型代号重复,请重新输入！", "当前信息将被删除，请确认是否继续", nullptr},
    {"TfrmCWCostItem", "财务费用科目", "CWCostItem", "CIDM", "CIMC", u"btnSave", "01", "科目代号重复,请重新输入！",
     nullptr, "CLOSED=0"},
};

QString u8(const char* text) { return QString::fromUtf8(text); }

// Each table refuses the code "99" on the server.
QStringList refusingTriggers()
{
    QStringList sql;
    // %1 names both the trigger and its table, which keeps the trigger names distinct within one
    // database. For TRouteClass this gives refuse_RouteClass, which fires when new.LBDM is '99'.
    for (const CodeList& list : Lists)
        sql << QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN new.%2 = '99' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                   .arg(u8(list.table), u8(list.codeField));
    // The statements travel as one script, so the returned list has a single element.
    return {sql.join(u' ')};
}

QStringList codes(kvtest::TestServer& server, const CodeList& list)
{
    return column(server, QStringLiteral("select %1 from %2 order by %1").arg(u8(list.codeField), u8(list.table)));
}

// A taken code, a code the server refuses, then a code with a quote saved and deleted again.
TEST(PartnerCodeLists, EveryListChecksSavesAndDeletesWithItsOwnTexts)
{
    kvtest::ClientSession session(adminSession(refusingTriggers()));
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const CodeList& list : Lists) {
        SCOPED_TRACE(list.className);
        const QStringList before = codes(session.server(), list);
        kv::Form* form = session.openForm(u8(list.className));
        EXPECT_EQ(form->caption(), u8(list.caption));
        auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
        EXPECT_EQ(grid->rowCount(), before.size());

        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", u8(list.existingCode));
        type(form, u"RZ2", QStringLiteral("测试值"));
        // Answers are queued before the click, since the message box comes up while the click is
        // being handled. The same new row stays open for both refused attempts, so only RZ1 is
        // typed again before the second one.
        session.dialogs().answer(kv::mrOk, u8(list.codeTaken));
        kv::clickButton(form, list.saveButton);
        type(form, u"RZ1", QStringLiteral("99"));
        session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
        kv::clickButton(form, list.saveButton);
        EXPECT_EQ(codes(session.server(), list), before);
        // Leaves the refused 99 behind before another row is begun. No answer is queued for the
        // next save, which is expected to go through without a message.
        kv::clickButton(form, u"btnrefresh");

        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", QStringLiteral("Q'1"));
        type(form, u"RZ2", QStringLiteral("测试值"));
        kv::clickButton(form, list.saveButton);
        QStringList after = before;
        after << QStringLiteral("Q'1");
        // codes() reads in code order, so the added code has to be sorted into place before
        // comparing: 01 and 02 would become 01, 02, Q'1.
        after.sort();
        EXPECT_EQ(codes(session.server(), list), after);
        if (list.newRowExtra) {
            // "CLOSED=0" splits at the equals sign into the column CLOSED and the expected value
            // 0. The quote in the code is doubled inside the SQL literal.
            const QString extra = u8(list.newRowExtra);
            const QString columnName = extra.section(u'=', 0, 0);
            EXPECT_EQ(column(session.server(), QStringLiteral("select %1 from %2 where %3 = 'Q''1'")
                                                   .arg(columnName, u8(list.table), u8(list.codeField))),
                      QStringList{extra.section(u'=', 1)});
        }

        // The count is taken after the saves and right before the delete, so the difference
        // belongs to the delete button alone.
        const int deletes = static_cast<int>(sentTexts(session.server(), QStringLiteral("UpDateTableSTR")).size());
        if (list.deleteConfirm) {
            session.dialogs().answer(kv::mrYes, u8(list.deleteConfirm));
            // The row is looked up by its code because its position depends on how many codes the
            // list already holds.
            for (int r = 0; r < grid->rowCount(); ++r)
                if (grid->cellText(r, 0) == QStringLiteral("Q'1"))
                    grid->setCurrentRow(r);
            kv::clickButton(form, u"btnDelete");
            const QStringList sent = sentTexts(session.server(), QStringLiteral("UpDateTableSTR"));
            // Stops the test here if nothing was sent, as last() must not be called on an empty
            // list.
            ASSERT_EQ(sent.size(), deletes + 1);
            EXPECT_TRUE(sent.last().contains(QStringLiteral("'Q''1'"))) << sent.last().toStdString();
            EXPECT_EQ(codes(session.server(), list), before);
        } else {
            session.dialogs().answer(kv::mrOk, QStringLiteral("科目只允许停用，不允许删除！"));
            kv::clickButton(form, u"btnDelete");
            // The refusal must come without an UpDateTableSTR call: the count stays where it was
            // and Q'1 remains stored.
            EXPECT_EQ(sentTexts(session.server(), QStringLiteral("UpDateTableSTR")).size(), deletes);
            EXPECT_EQ(codes(session.server(), list), after);
        }
        closeForm(form);
    }
}

// An operator holding only the new and save items of the channel classes.
TEST(PartnerCodeLists, TheOperatorSeesOnlyTheButtonsOfTheItemsHeld)
{
    kvtest::ClientSession session(shopOperator({QStringLiteral("103-002-001"), QStringLiteral("103-002-002")}));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TRouteClass"));
    QStringList shown;
    // isHidden() reports whether the button itself was hidden, whereas isVisible() would also
    // depend on its parents being shown. Refresh and close are expected although the operator
    // holds items for new and save only.
    for (QToolButton* button : kv::widgetByName<kv::ToolBar>(form, u"ToolBar1")->findChildren<QToolButton*>())
        if (!button->isHidden())
            shown << button->text();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("保存F2"), QStringLiteral("新增"), QStringLiteral("刷新"),
                                  QStringLiteral("关闭")}));
    closeForm(form);
}

} // namespace
