#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/document/DocumentKind.h"
#include "kv/framework/document/DocumentRights.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/testsupport/Columns.h"

namespace {

// The main window as the rights see it: the operator's items in VW_LimitListMX.
class RightsWindow : public kv::MainWindow {
public:
    kv::DataSet& userList() override { return other; }
    kv::DataSet& listLimit() override { return other; }
    kv::DataSet& information() override { return other; }
    kv::DataSet& spList() override { return other; }
    kv::DataSet& vwLimitListMX() override { return items; }
    kv::DataSet& storageList() override { return other; }
    sqlite3* localConnection() const override { return nullptr; }

    // Holds the codes that the tests depend on; the remaining tables of the interface share the
    // unopened one below.
    kv::DataSet items;
    kv::DataSet other;
};

class DocumentRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        kv::application().setMainWindow(&window);
        window.items.open(kvtest::rows({kvtest::text("FunctionsItemID")}, {{"009-001-001"}, {"009-001-014 "}}));
        kind.rightsPrefix = QStringLiteral("009-001-");
        // Each code is the prefix plus the suffix, so "003" becomes 009-001-003. No component is
        // named "Missing", and such an entry must do no harm.
        kind.addRights({{"btnSave", "001"}, {"btnEdit", "003"}, {"N1", "014"}, {"Missing", "015"}});
        for (const char* name : {"btnSave", "btnEdit"}) {
            auto* b = new QToolButton(&form);
            b->setObjectName(QLatin1String(name));
        }
        auto* menu = new QAction(&form);
        menu->setObjectName(QStringLiteral("N1"));
        // Starts hidden, so that seeing it later proves the rights have shown it.
        menu->setVisible(false);
    }
    // The application holds a plain pointer to the fixture's window, which is about to be
    // destroyed.
    void TearDown() override { kv::application().setMainWindow(nullptr); }

    bool shown(const char* name) const
    {
        // The form is never shown, so isVisible() would be false for every widget; isHidden()
        // tells whether the widget itself was hidden.
        if (auto* w = form.findChild<QWidget*>(QLatin1String(name)))
            return !w->isHidden();
        return form.findChild<QAction*>(QLatin1String(name))->isVisible();
    }

    RightsWindow window;
    kv::Form form;
    kv::DocumentKind kind;
};

TEST_F(DocumentRights, EachComponentOfTheMapShowsWhenItsItemIsHeld)
{
    // Moves off the first row so that a lost position would be noticed. Row numbers start at 0, so
    // the last of two rows is 1.
    window.items.last();
    kv::ApplyDocumentRights(form, kind);
    EXPECT_TRUE(shown("btnSave"));
    EXPECT_FALSE(shown("btnEdit"));
    EXPECT_TRUE(shown("N1"));           // actions too, outer blanks of the item ignored
    EXPECT_EQ(window.items.recNo(), 1); // the operator's table is where it was
    EXPECT_EQ(kind.rights.at(1).itemCode, QStringLiteral("009-001-003"));
}

TEST_F(DocumentRights, AnAdministratorsFormIsLeftAsItIs)
{
    window.IsAdministrator = true;
    // With the table closed, the administrator's case has to pass without reading any rights.
    window.items.close();
    kv::ApplyDocumentRights(form, kind);
    EXPECT_TRUE(shown("btnEdit"));
    EXPECT_FALSE(shown("N1"));
}

} // namespace
