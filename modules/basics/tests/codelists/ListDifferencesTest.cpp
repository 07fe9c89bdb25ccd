/*
 * Drives the size, brand, unit and colour lists of the basics module through their forms. Each
 * test makes its own administrator session, loads the module, and only then opens a form by its
 * class name. It presses the form's buttons and fills its editors, then compares the widgets, the
 * error log or the server's tables with what is expected. An answer to a dialog is queued before
 * the click that raises it, because the test regains control only after the click has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"

namespace {

using namespace kvtest::FormSteps;

// Chooses an entry of a drop-down as the operator does.
void choose(kv::Form* form, QStringView name, const QString& text)
{
    auto* combo = kv::widgetByName<kv::DBLookupCombo>(form, name);
    const int index = combo->findText(text);
    // findText gives -1 for a text that is not offered. The assertion then leaves this helper
    // only, so the calling test goes on with the choice unmade.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // In Qt a combo box emits activated for a choice by the user, not for setCurrentIndex, so
    // handlers tied to that signal would not run without this line.
    Q_EMIT combo->activated(index);
}

TEST(SizeList, PositionsAreEditedWithTheRowAndMayStayEmpty)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TGuige2"));
    auto* layer = kv::widgetByName<kv::DBLookupCombo>(form, u"cbLayer");
    auto* column = kv::widgetByName<kv::DBLookupCombo>(form, u"cbColumn");
    EXPECT_TRUE(layer->isReadOnly());
    EXPECT_EQ(layer->count(), 8);
    EXPECT_EQ(column->count(), 25);

    kv::clickButton(form, u"btnNew");
    EXPECT_FALSE(layer->isReadOnly());
    type(form, u"RZ1", QStringLiteral("XXL"));
    type(form, u"RZ2", QStringLiteral("XXL"));
    choose(form, u"cbLayer", QStringLiteral("1"));
    choose(form, u"cbColumn", QStringLiteral("5"));
    kv::clickButton(form, u"btnSave");
    // The second row is started in the same form and gets no position. If the choices of XXL were
    // carried over, the query below would read F:1:5 instead of F:-:-.
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("F"));
    type(form, u"RZ2", QStringLiteral("均码"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(session.dialogs().texts().isEmpty());
    // The helper is named in full because the local variable column hides it here. It joins the
    // fields of a row with colons and writes a dash for an empty one.
    EXPECT_EQ(kvtest::FormSteps::column(
                  session.server(),
                  QStringLiteral("select GGDM, GGWZ1, GGWZ2 from guige2 where GGDM in ('XXL', 'F') order by GGDM")),
              (QStringList{QStringLiteral("F:-:-"), QStringLiteral("XXL:1:5")}));
    EXPECT_TRUE(layer->isReadOnly());
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    EXPECT_EQ(grid->columnTitle(2), QStringLiteral("层位置"));
}

// Enter in the code edit moves on in the brand list and stays in the unit list.
TEST(CodeLists, EnterInTheCodeEditMovesOnExceptInTheUnitList)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    for (const auto& [className, movesOn] : {std::pair{"TPinPai", true}, std::pair{"TDanWei", false}}) {
        SCOPED_TRACE(className);
        kv::Form* form = session.openForm(QString::fromUtf8(className));
        kv::clickButton(form, u"btnNew");
        auto* code = kv::widgetByName<QLineEdit>(form, u"RZ1");
        form->window()->activateWindow();
        code->setFocus();
        // focusWidget of the window names the child that holds the focus within it, so the checks
        // do not depend on the window really becoming active.
        ASSERT_EQ(form->window()->focusWidget(), code);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(code, &enter);
        // The two checks together also catch a focus that lands on some third widget: the first
        // one fails if Enter should move on, the second one if it should stay.
        EXPECT_EQ(form->window()->focusWidget() == kv::widgetByName<QWidget>(form, u"RZ2"), movesOn);
        EXPECT_EQ(form->window()->focusWidget() == code, !movesOn);
    }
}

// The unit list used to write a refused save to error.log only; it shows it as the other lists do.
TEST(UnitList, ARefusedSaveIsShownAndLogged)
{
    // The trigger refuses only an insert with the code 99, so the save fails on the server while
    // other units could still be stored.
    kvtest::ClientSession session(
        adminSession({QStringLiteral("CREATE TRIGGER refuse_unit BEFORE INSERT ON Danwei WHEN new.DWDM = '99' "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;")}));
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TDanWei"));
    kv::clickButton(form, u"btnNew");
    type(form, u"RZ1", QStringLiteral("99"));
    type(form, u"RZ2", QStringLiteral("箱"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("代码重复，记录更新失败！"));
    kv::clickButton(form, u"btnSave");
    EXPECT_TRUE(errorLog().contains(QStringLiteral("代码重复，记录更新失败！")));
    EXPECT_EQ(kvtest::FormSteps::column(session.server(), QStringLiteral("select DWDM from Danwei where DWDM = '99'")),
              QStringList());
}

// Records the wait windows shown (the module's own copy of the framework has its own).
class WaitWindows : public QObject {
public:
    // A filter on the application object sees the events of other objects too, so the wait window
    // can be counted without a pointer to it.
    WaitWindows() { qApp->installEventFilter(this); }
    ~WaitWindows() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The class is matched by name, since a cast to this program's own type would not
        // recognise the module's copy.
        if (event->type() == QEvent::Show && QLatin1String(watched->metaObject()->className()) == "TWaitForm")
            ++shown;
        // Returning false passes the event on, so the window shows as usual.
        return false;
    }
};

// The colour list warns that the delete searches the colours' ties and shows the wait window for the
// time of the server call.
TEST(ColourList, DeleteWarnsOfItsSearchAndShowsTheWaitWindow)
{
    kvtest::ClientSession session(adminSession());
    session.loadModule(QStringLiteral("BasicsModule"));
    kv::Form* form = session.openForm(QStringLiteral("TColorSet"));
    auto* grid = kv::widgetByName<kv::DataGrid>(form, u"DBGridEh1");
    grid->setCurrentRow(2); // 03 红色
    // The counter is made just before the delete, so a wait window shown while the form opened is
    // not counted.
    WaitWindows waits;
    session.dialogs().answer(kv::mrYes, QStringLiteral("除过程将搜索约束关系，这会持续一会儿，请耐心等待..."));
    kv::clickButton(form, u"btnDelete");
    EXPECT_EQ(waits.shown, 1);
    EXPECT_EQ(kvtest::FormSteps::column(session.server(), QStringLiteral("select GGDM from guige1 order by GGDM")),
              (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    EXPECT_EQ(grid->rowCount(), 2);
}

} // namespace
