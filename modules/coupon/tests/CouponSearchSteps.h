#pragma once

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"

// Steps for the search panel of a coupon document.
namespace coupontest {

struct SearchCase {
    const char* control; // a combo (its item), the dealer box (the picker's answer) or an edit (typed)
    const char* value;
    const char* condition; // what the statement holds
};

// Each case alone, with the period "检索" fills in and "退出" after it: the statement that begins with
// head holds its condition and the list holds the numbers the server answers to that statement.
inline void checkSearchCases(kvtest::ClientSession& session, kv::Form* form, const QString& head, const QString& table,
                             std::initializer_list<SearchCase> cases)
{
    using namespace kvtest::FormSteps;
    const auto text = [](const char* t) { return QString::fromUtf8(t); };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.value);
        clickCaption(form, text("检索"));
        const QString control = QString::fromLatin1(c.control);
        if (control.startsWith(u"cxComboBox"))
            chooseItem(form, control, text(c.value));
        else if (control == u"cxButtonEdit6")
            // The dealer box takes its text from the dealer picker only.
            kv::widgetByName<QLineEdit>(form, control)->setText(text(c.value));
        else
            typeKeys(form, control, text(c.value));
        clickCaption(form, text("查找"));
        const QString sent = kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), head);
        EXPECT_TRUE(sent.contains(text(c.condition))) << sent.toStdString();
        QStringList listed;
        kv::DataSet* list = dataSet(form, "CDS_main");
        for (int r = 0; r < list->recordCount(); ++r)
            listed << list->valueAt(r, list->fieldByName(u"DJBH").index()).toString().trimmed();
        EXPECT_EQ(listed,
                  column(session.server(),
                         QString(sent).replace(head, QStringLiteral(" select DJBH from %1 WHERE 1=1 ").arg(table))));
        clickCaption(form, text("退出"));
    }
}

// "查找" swaps an end before the start; a period that is no date says "远程数据连接错误！" and sends nothing.
inline void checkSearchPeriod(kvtest::ClientSession& session, kv::Form* form, const QString& head)
{
    using namespace kvtest::FormSteps;
    clickCaption(form, QStringLiteral("检索"));
    typeKeys(form, u"cxButtonEdit3", QStringLiteral("2024-05-10"));
    typeKeys(form, u"cxButtonEdit4", QStringLiteral("2024-05-01"));
    clickCaption(form, QStringLiteral("查找"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit3")->text(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(kv::widgetByName<QLineEdit>(form, u"cxButtonEdit4")->text(), QStringLiteral("2024-05-10"));
    EXPECT_TRUE(kvtest::lastSentText(session.server(), QStringLiteral("GetDataFromSrvRdt"), head)
                    .contains(QStringLiteral(" and djrq>='2024-05-01' and djrq<='2024-05-10'")));

    const qsizetype sent = kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")).size();
    typeKeys(form, u"cxButtonEdit4", QStringLiteral("no date"));
    session.dialogs().answer(kv::mrOk, QStringLiteral("远程数据连接错误！"));
    clickCaption(form, QStringLiteral("查找"));
    EXPECT_EQ(kvtest::sentFirstArgs(session.server(), QStringLiteral("GetDataFromSrvRdt")).size(), sent);
    EXPECT_EQ(session.dialogs().lastText().left(9), QStringLiteral("远程数据连接错误！"));
}

} // namespace coupontest
