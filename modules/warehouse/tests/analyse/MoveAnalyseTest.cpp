// The check, adjustment and move pivots as the operator meets them: the call texts, the rows in
// the fixed grid and the pivot, the layouts and the drill-down from the move analysis.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/CubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/olap/CubeGrid.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/DBEdits.h"

#include "MoveSteps.h"

namespace {

using namespace movesteps;

void pick(kvtest::ClientSession& session, kv::Form* form, QStringView box, const char* picker, const char* field,
          const QString& code)
{
    session.dialogs().onModal(QString::fromLatin1(picker), [field, code](QWidget* dlg) {
        tickCode(dlg, QString::fromLatin1(field), code);
    });
    kv::widgetByName<kv::ButtonEdit>(form, box)->button()->click();
}

void pickWarehouse(kvtest::ClientSession& session, kv::Form* form, QStringView box, const QString& code)
{
    pick(session, form, box, "TStorageSel", "storageID", code);
}

void choose(kv::Form* form, QStringView box, const char* item)
{
    kv::widgetByName<QComboBox>(form, box)->setCurrentText(s(item));
}

void setDates(kv::Form* form, const QDate& from, const QDate& to)
{
    kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->setDate(from);
    kv::widgetByName<QDateEdit>(form, u"cxDateEdit2")->setDate(to);
}

// The price lookup's entry of a key; false when it offers none.
bool choosePrice(kv::Form* form, const QString& key)
{
    auto* box = kv::widgetByName<kv::DBLookupCombo>(form, u"cxLookupComboBox1");
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        if (box->keyValue() == key)
            return true;
    }
    return false;
}

QStringList offeredPrices(kv::Form* form)
{
    auto* box = kv::widgetByName<kv::DBLookupCombo>(form, u"cxLookupComboBox1");
    QStringList keys;
    for (int i = 0; i < box->count(); ++i) {
        box->setCurrentIndex(i);
        keys << box->keyValue();
    }
    return keys;
}

void run(kv::Form* form) { kv::clickButton(form, u"RzBitBtn1"); }

QString sent(kvtest::ClientSession& session, const char* begins)
{
    return kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), QString::fromLatin1(begins));
}

// The warehouse picker's fragment for one ticked code, its quotes doubled as inside an argument.
QString storageIn(const QString& code)
{
    return QStringLiteral("IN (SELECT storageID FROM StorageList WHERE 1=1   and  StorageID  like ''%1%'')").arg(code);
}

QString day(int offset) { return QDate::currentDate().addDays(offset).toString(Qt::ISODate); }

kv::DataSet* resultOf(kv::Form* form) { return form->findChild<kv::DataSet*>(QStringLiteral("CDS_Main")); }

kv::Cube* cubeOf(kv::Form* form) { return form->findChild<kv::Cube*>(QStringLiteral("DCube1")); }

QStringList column(kv::DataSet* set, const char* field)
{
    QStringList out;
    for (set->first(); !set->eof(); set->next())
        out << set->fieldByName(QString::fromLatin1(field)).asString();
    return out;
}

} // namespace

// Each window's call text: the states, the dates put in order, the price, the pickers' pieces and,
// on the move analysis, the number only in the first argument.
TEST(MoveAnalyse, TheCallTextsOfTheThreeWindows)
{
    auto session = startSession(QStringLiteral("ADMIN"));
    const QString from = QDate::currentDate().addMonths(-1).toString(Qt::ISODate);
    const QString to = day(0);
    const struct {
        const char* form;
        const char* choice1; // 审核 or 验收
        const char* choice2; // 终止 or 发出
        const char* choice3; // 终止 of the move analysis
        int swapDays;        // > 0: the to date that many days before the from date
        const char* number;
        const char* price;
        QString expected;
    } cases[] = {
        {"TStorageCheckAnalyze", "全部", "未终止", nullptr, 0, nullptr, nullptr,
         QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice1',' djrq>=''%1'' and djrq<=''%2'' and "
                        "Stop<>1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TStorageCheckAnalyze", "已审核", "已终止", nullptr, 0, nullptr, "OutPrice2",
         QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice2',' checked=1  and djrq>=''%1'' and "
                        "djrq<=''%2'' and Stop=1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TStorageCheckAnalyze", "未审核", "全部", nullptr, 5, nullptr, nullptr,
         QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageInvList /OutPrice1',' checked<>1  and djrq>=''%1'' and "
                        "djrq<=''%2'' and DM2 %3',''")
             .arg(day(-5), to, storageIn(QStringLiteral("K99831")))},
        {"TStorageAdjustAnalyze", "全部", "未终止", nullptr, 0, nullptr, "OutPrice2",
         QStringLiteral("exec st_StorageCheckAnalyze ' vw_StorageAdjList /OutPrice2',' djrq>=''%1'' and djrq<=''%2'' and "
                        "Stop<>1  and DM2 %3',''")
             .arg(from, to, storageIn(QStringLiteral("K99831")))},
        {"TMoveStorageDataAnalyse", "全部", "全部", "未终止", 0, nullptr, nullptr,
         QStringLiteral("exec st_GetQueryDataFromServer '/OutPrice1',' djrq>=''%1'' and djrq<=''%2'' and Stop<>1  and "
                        "DM2 %3 and DM1 %4','MoveStorageDataAnalyse'")
             .arg(from, to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
        {"TMoveStorageDataAnalyse", "已验收", "未发出", "已终止", 3, " YC99830001 ", "OutPrice2",
         QStringLiteral("exec st_GetQueryDataFromServer 'and djbh=''YC99830001''/OutPrice2',' Acception=1  and "
                        "isnull(Send,0)<>1  and djrq>=''%1'' and djrq<=''%2'' and Stop=1  and DM2 %3 and DM1 "
                        "%4','MoveStorageDataAnalyse'")
             .arg(day(-3), to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
        // A quote typed into the number stays inside the number's text.
        {"TMoveStorageDataAnalyse", "未验收", "已发出", "全部", 0, "O'X", nullptr,
         QStringLiteral("exec st_GetQueryDataFromServer 'and djbh=''O''''X''/OutPrice1',' isnull(Acception,0)<>1  and "
                        "Send=1  and djrq>=''%1'' and djrq<=''%2'' and DM2 %3 and DM1 %4','MoveStorageDataAnalyse'")
             .arg(from, to, storageIn(QStringLiteral("K99832")), storageIn(QStringLiteral("K99831")))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        kv::Form* form = session->openForm(QString::fromLatin1(c.form));
        const bool moveForm = c.choice3 != nullptr;
        if (moveForm) {
            pickWarehouse(*session, form, u"cxButtonEdit3", QStringLiteral("K99832"));
            pickWarehouse(*session, form, u"cxButtonEdit4", QStringLiteral("K99831"));
            choose(form, u"cxComboBox1", c.choice1);
            choose(form, u"cxComboBox2", c.choice2);
            choose(form, u"cxComboBox3", c.choice3);
            if (c.number)
                kv::widgetByName<QLineEdit>(form, u"Edit1")->setText(s(c.number));
        } else {
            pickWarehouse(*session, form, u"cxButtonEdit4", QStringLiteral("K99831"));
            choose(form, u"cxComboBox1", c.choice1);
            choose(form, u"cxComboBox2", c.choice2);
        }
        if (c.swapDays > 0)
            setDates(form, QDate::currentDate(), QDate::currentDate().addDays(-c.swapDays));
        if (c.price)
            ASSERT_TRUE(choosePrice(form, QString::fromLatin1(c.price)));
        run(form);
        EXPECT_EQ(sent(*session, moveForm ? "exec st_GetQueryDataFromServer" : "exec st_StorageCheckAnalyze"),
                  c.expected);
        if (c.swapDays > 0) {
            EXPECT_EQ(kv::widgetByName<QDateEdit>(form, u"cxDateEdit1")->date().toString(Qt::ISODate),
                      day(-c.swapDays));
        }
        form->close();
        QApplication::processEvents();
    }

    // The required warehouses, in their order; nothing is sent.
    const int calls = int(kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).size());
    const struct {
        const char* form;
        const char* pickFirst; // a box picked before the run, or none
        const char* message;
    } refusals[] = {
        {"TStorageCheckAnalyze", nullptr, "仓库不能为空，请选择！"},
        {"TStorageAdjustAnalyze", nullptr, "调整仓库不能为空，请选择！"},
        {"TMoveStorageDataAnalyse", nullptr, "入仓不能为空，请选择！"},
        {"TMoveStorageDataAnalyse", "cxButtonEdit3", "出仓不能为空，请选择！"},
    };
    int picked = 0;
    for (const auto& r : refusals) {
        kv::Form* form = session->openForm(QString::fromLatin1(r.form));
        if (r.pickFirst) {
            pickWarehouse(*session, form, QString::fromLatin1(r.pickFirst), QStringLiteral("K99832"));
            ++picked;
        }
        session->dialogs().answer(kv::mrOk, s(r.message));
        run(form);
        EXPECT_EQ(session->dialogs().lastText(), s(r.message));
        form->close();
        QApplication::processEvents();
    }
    // The pickers' own queries only.
    const QStringList after = kvtest::sentFirstArgs(session->server(), QStringLiteral("GetDataFromSrvRdt")).mid(calls);
    for (const QString& text : after)
        EXPECT_FALSE(text.contains(QLatin1String("st_StorageCheckAnalyze"))
                     || text.contains(QLatin1String("MoveStorageDataAnalyse")))
            << text.toStdString();
    EXPECT_GE(picked, 1);
}
