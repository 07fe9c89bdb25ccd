/*
 * Checks which toolbar buttons a shop operator gets on three document forms. Rights rows are put
 * into the server's fixture before the session logs in, then the forms are opened in turn and
 * compared with a table of expected buttons.
 */
#include <gtest/gtest.h>

#include <QToolButton>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"

#include "PriceFixture.h"

namespace {

// The shop operator holds two rights items of these forms (and none of the menu item's others):
// exactly their buttons are shown; a button without a rights item always is.
TEST(DocumentToolbar, AnOperatorSeesTheButtonsOfTheRightsItemsHeHolds)
{
    kvtest::ClientSessionOptions options;
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    // Must be filled in before the session is constructed, since the session takes its options at
    // that point.
    options.server.fixtureSql << QStringLiteral(
        "INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES "
        "('01', '102-002-001', '1', '1'), ('01', '012-013-015', '1', '1')");
    kvtest::ClientSession session(options);
    session.loadModule(QStringLiteral("BasicsModule"));
    const QStringList documentButtons{"btnSave", "btnNew", "btnEdit", "BtnCancel", "btnDelete"};
    // The same button name can fall on either side: btnrefresh is shown regardless of rights on
    // the first two forms but depends on a right on TspChangePriceFrm, where it is expected to be
    // hidden.
    const struct Case {
        const char* form;
        QStringList buttons; // with a rights item
        QStringList shown;
        QStringList always;
    } cases[] = {
        {"TSetProductPrice",
         documentButtons + QStringList{"confirm", "btnLocate"},
         {"btnSave"},
         {"btnrefresh", "btnClose"}},
        {"TUpdateProductCost", documentButtons + QStringList{"confirm", "btnLocate"}, {}, {"btnrefresh", "btnClose"}},
        {"TspChangePriceFrm",
         documentButtons + QStringList{"btnCheck", "btnReCheck", "btnExecute", "btnStop", "btnJianSuo", "btnrefresh"},
         {"btnReCheck"},
         {"btnClose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        kv::Form* form = session.openForm(QString::fromLatin1(c.form));
        // isVisibleTo asks whether the button would show if the form did, so the result does not
        // depend on the window itself being visible.
        for (const QString& name : c.buttons)
            EXPECT_EQ(kv::widgetByName(form, name)->isVisibleTo(form), c.shown.contains(name)) << name.toStdString();
        for (const QString& name : c.always)
            EXPECT_TRUE(kv::widgetByName(form, name)->isVisibleTo(form)) << name.toStdString();
        form->close();
    }
}

} // namespace
