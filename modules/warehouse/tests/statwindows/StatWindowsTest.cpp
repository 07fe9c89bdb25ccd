// The statistics, ledger and pivot windows of the warehouse module in the shell's main window, as the
// operator meets them: each opens maximised and is freed by its own button, its close box and
// "关闭所有窗体"; minimising, restoring and maximising it keep the chosen conditions and the result;
// the pivot's areas show their field buttons whole.
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/shell/kvMain.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/widgets/ButtonEdit.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

struct Window {
    const char* className;
    const char* caption;
    const char* exit;         // the caption of its own closing button
    const char* warehouseBox; // the box whose ellipsis picks the warehouses
};

const Window kWindows[] = {
    {"TStorageStat", "库存统计", "退出", "cxButtonEdit4"},
    {"TStorageClassStat", "库存商品分布统计", "退出", "cxButtonEdit4"},
    {"TNoticeUsableStat", "商品通知可用数统计", "退出", "cxButtonEdit4"},
    {"TfrmFUN_GET_CKJXCMX", "仓库进销存期间明细统计", "关闭", "edt1"},
    {"TfrmCKJXCLS", "仓库进销存期间流水账", "关闭", "edt1"},
    {"TStorageStockAnalyze", "仓库现存量数据分析", "退出", "cxButtonEdit4"},
    {"TStorageCheckAnalyze", "仓库盘点数据分析", "退出", "cxButtonEdit4"},
    {"TStorageAdjustAnalyze", "仓库调整数据分析", "退出", "cxButtonEdit4"},
    {"TMoveStorageDataAnalyse", "移仓单、商店配货单综合数据分析", "退出", "cxButtonEdit4"},
    {"TStorageUsableCountAnalyze", "仓库库存可用数数据分析", "退出", "cxButtonEdit4"},
    {"TSellDataAnalyse", "仓库进销存数据分析", "退出", "cxButtonEdit4"},
};

const QString kWarehouse = QStringLiteral("Y9943");

QMdiSubWindow* windowOf(kv::Form* form) { return qobject_cast<QMdiSubWindow*>(form->parentWidget()); }

// The visible button of the form that shows the caption.
QAbstractButton* buttonCaptioned(kv::Form* form, const QString& caption)
{
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

void chooseWarehouse(kvtest::ClientSession& session, kv::Form* form, const char* box)
{
    session.dialogs().onModal(QStringLiteral("TStorageSel"),
                              [](QWidget* dlg) { tickCode(dlg, QStringLiteral("storageID"), kWarehouse); });
    kv::widgetByName<kv::ButtonEdit>(form, QString::fromLatin1(box))->button()->click();
}

// A freed form goes, then its MDI window.
void freeClosed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// As the operator minimises the window, restores it from its icon and maximises it again.
void minimiseRestoreMaximise(QMdiSubWindow* sub)
{
    sub->showMinimized();
    QCoreApplication::processEvents();
    sub->showNormal();
    QCoreApplication::processEvents();
    sub->showMaximized();
    QCoreApplication::processEvents();
}

QStringList dataCaptions(kv::Cube* cube)
{
    QStringList captions;
    for (int i = 0; i < cube->dataFields().count(); ++i)
        captions << cube->dataFields().field(i)->caption();
    return captions;
}

} // namespace

// Each window opens maximised and goes, with its MDI window, by its own button, by its close box
// and by the main window's "关闭所有窗体".
TEST(StatWindows, EveryWindowOpensMaximisedAndIsFreedWhenClosed)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    QAction* closeAll = session->mainForm().findChild<QAction*>(QStringLiteral("guanbisuoyouchuangti"));
    ASSERT_NE(closeAll, nullptr);
    const qsizetype before = session->mdiChildren().size();
    for (const Window& w : kWindows) {
        const struct {
            const char* name;
            std::function<void(kv::Form*, QMdiSubWindow*)> close;
        } ways[] = {
            {"own button",
             [&w](kv::Form* form, QMdiSubWindow*) {
                 QAbstractButton* exit = buttonCaptioned(form, s(w.exit));
                 ASSERT_NE(exit, nullptr);
                 QTest::mouseClick(exit, Qt::LeftButton);
             }},
            {"close box", [](kv::Form*, QMdiSubWindow* sub) { sub->close(); }},
            {"关闭所有窗体", [closeAll](kv::Form*, QMdiSubWindow*) { closeAll->trigger(); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(w.className) + " / " + way.name);
            QPointer<kv::Form> form = session->openForm(QString::fromLatin1(w.className));
            ASSERT_FALSE(form.isNull());
            EXPECT_EQ(form->caption(), s(w.caption));
            QPointer<QMdiSubWindow> sub = windowOf(form);
            ASSERT_FALSE(sub.isNull());
            EXPECT_TRUE(sub->isMaximized());
            EXPECT_EQ(session->mdiChildren().size(), before + 1);
            way.close(form, sub);
            freeClosed();
            EXPECT_TRUE(form.isNull());
            EXPECT_TRUE(sub.isNull());
            EXPECT_EQ(session->mdiChildren().size(), before);
            if (form)
                delete form.data();
            freeClosed();
        }
    }
    EXPECT_TRUE(session->dialogs().texts().isEmpty()) << session->dialogs().texts().join(u'|').toStdString();
}

// The chosen warehouse and a date set by the operator stay when the window is minimised, restored and
// maximised: the first show's step does not run again.
TEST(StatWindows, MinimisingAndMaximisingKeepTheConditions)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const QDate day(2020, 1, 15);
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        kv::Form* form = session->openForm(QString::fromLatin1(w.className));
        ASSERT_NE(form, nullptr);
        chooseWarehouse(*session, form, w.warehouseBox);
        auto* box = kv::widgetByName<kv::ButtonEdit>(form, QString::fromLatin1(w.warehouseBox));
        const QString chosen = box->text();
        EXPECT_FALSE(chosen.isEmpty());
        EXPECT_GE(box->width() - box->button()->width(), box->fontMetrics().horizontalAdvance(chosen))
            << "the chosen warehouse shows whole";
        auto* date = form->findChild<QDateEdit*>();
        ASSERT_NE(date, nullptr);
        date->setDate(day);

        minimiseRestoreMaximise(windowOf(form));
        EXPECT_EQ(box->text(), chosen);
        EXPECT_EQ(date->date(), day);
        form->close();
        freeClosed();
    }
}

// The stock pivot keeps its rows and its captions through minimising and maximising, and a run after
// it heads the cost columns with their captions.
TEST(StatWindows, ThePivotKeepsItsResultAndCaptionsWhenMaximised)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    kv::Form* form = session->openForm(QStringLiteral("TStorageStockAnalyze"));
    ASSERT_NE(form, nullptr);
    auto* cube = form->findChild<kv::Cube*>(QStringLiteral("DCube1"));
    ASSERT_NE(cube, nullptr);
    const QStringList captions = dataCaptions(cube);
    EXPECT_TRUE(captions.contains(s("成本价")));
    EXPECT_TRUE(captions.contains(s("成本金额")));
    chooseWarehouse(*session, form, "cxButtonEdit4");
    QTest::mouseClick(buttonCaptioned(form, s("统计")), Qt::LeftButton);
    const int rows = cube->recordCount();
    ASSERT_GT(rows, 0);

    minimiseRestoreMaximise(windowOf(form));
    EXPECT_EQ(cube->recordCount(), rows) << "the result stays";
    EXPECT_EQ(dataCaptions(cube), captions);
    QTest::mouseClick(buttonCaptioned(form, s("统计")), Qt::LeftButton);
    EXPECT_EQ(cube->recordCount(), rows);
    EXPECT_EQ(dataCaptions(cube), captions) << "not Costprice and CostJe";
    auto* grid = form->findChild<kv::CubeGrid*>();
    ASSERT_NE(grid, nullptr);
    QCoreApplication::processEvents();
    QStringList shown;
    for (auto* b : grid->area(int(kv::CubeOrientation::Data))->findChildren<QToolButton*>())
        if (b->isVisible())
            shown << b->text();
    EXPECT_TRUE(shown.contains(s("成本价")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Costprice")));
    EXPECT_TRUE(session->dialogs().texts().isEmpty()) << session->dialogs().texts().join(u'|').toStdString();
}

// At their opening size the pivots show the page, column, row and data areas, every field button
// with its whole caption, no button over another, and the table below them.
TEST(StatWindows, ThePivotsShowTheirAreasAndWholeFieldButtons)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    for (const Window& w : kWindows) {
        kv::Form* form = session->openForm(QString::fromLatin1(w.className));
        ASSERT_NE(form, nullptr);
        auto* grid = form->findChild<kv::CubeGrid*>();
        if (!grid || !grid->isVisibleTo(form)) { // no pivot, or the move analysis' fixed grid first
            form->close();
            freeClosed();
            continue;
        }
        SCOPED_TRACE(w.className);
        QCoreApplication::processEvents();
        for (const kv::CubeOrientation o : {kv::CubeOrientation::Page, kv::CubeOrientation::Column,
                                            kv::CubeOrientation::Row, kv::CubeOrientation::Data}) {
            QWidget* area = grid->area(int(o));
            ASSERT_NE(area, nullptr);
            EXPECT_TRUE(area->isVisible()) << area->objectName().toStdString();
            EXPECT_GT(area->height(), 0) << area->objectName().toStdString();
        }
        QWidget* pages = grid->area(int(kv::CubeOrientation::Page));
        const QList<QToolButton*> buttons = pages->findChildren<QToolButton*>();
        EXPECT_GE(buttons.size(), 20);
        QList<QRect> placed;
        for (QToolButton* b : buttons) {
            EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << b->text().toStdString();
            const QRect r(b->mapTo(pages, QPoint(0, 0)), b->size());
            EXPECT_TRUE(pages->rect().contains(r)) << b->text().toStdString();
            for (const QRect& other : placed)
                EXPECT_FALSE(other.intersects(r)) << b->text().toStdString();
            placed.append(r);
        }
        EXPECT_TRUE(grid->table()->isVisible());
        EXPECT_GT(grid->table()->height(), 0);
        form->close();
        freeClosed();
    }
}
