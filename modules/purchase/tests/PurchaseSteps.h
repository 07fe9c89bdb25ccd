#pragma once

// Steps of the purchase form tests: sessions of the purchase operators, the forms' data sets and
// grids, the statements sent, the supplier choice of a new document.
#include <memory>

#include <gtest/gtest.h>

#include <QDate>
#include <QLineEdit>
#include <QModelIndex>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientHarness.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

namespace purchasesteps {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

// A session on the demo company changed by the statements, logged in as the operator: ADMIN, or
// the purchase operators P001 (managing CK01) and P002 (managing none), whose group lacks the price
// item 004-004-016.
inline std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession());
    if (user == u"ADMIN" && changes.isEmpty())
        return session;
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    session->logInAgain(user, user == u"ADMIN" ? user : QStringLiteral("1234"));
    return session;
}

inline kv::DataGrid* grid(QWidget* form, const char16_t* name) { return kv::widgetByName<kv::DataGrid>(form, name); }
inline QString field(QObject* form, const char* set, const char16_t* name)
{
    return dataSet(form, set)->fieldByName(name).asString().trimmed();
}

inline QStringList gridColumn(kv::DataGrid* g, const QString& fieldName)
{
    QStringList values;
    const int index = g->columnOfField(fieldName);
    for (int r = 0; r < g->rowCount(); ++r)
        values << g->cellText(r, index).trimmed();
    return values;
}

inline QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

inline QString scope(const QString& user)
{
    return QStringLiteral("( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='") + user
           + QStringLiteral("' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='") + user
           + QStringLiteral("' )) ");
}

// The same restriction on the database.
inline QString visibleTo(const QString& user)
{
    return QStringLiteral("(DM2 in (select CKDM from UserListMX where ULDM = '%1') or not exists (select 1 from "
                          "UserListMX where ULDM = '%1'))")
        .arg(user);
}

inline int billCount(kvtest::TestServer& server)
{
    return column(server, QStringLiteral("select BillCount from Information")).value(0).toInt();
}

inline QString enabledButtons(kv::ToolBar* bar)
{
    QStringList names;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (b->isEnabled() && b->objectName() != u"btnClose")
            names << b->objectName();
    names.sort();
    return names.join(u' ');
}

inline QString visibleButtons(kv::ToolBar* bar)
{
    QStringList names;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (!b->isHidden())
            names << b->objectName();
    names.sort();
    return names.join(u' ');
}

inline QString names(const char* list)
{
    QStringList all = s(list).split(u' ', Qt::SkipEmptyParts);
    all.sort();
    return all.join(u' ');
}

// Moves the list to the application whose Remark names the demo state.
inline bool moveToState(kv::Form* form, const QString& state)
{
    kv::DataSet* main = dataSet(form, "CDS_main");
    for (int r = 0; r < main->recordCount(); ++r) {
        main->setRecNo(r);
        if (main->fieldByName(u"Remark").asString() == state)
            return true;
    }
    return false;
}

inline void press(QWidget* form, const char16_t* edit, const QString& text)
{
    auto* e = kv::widgetByName<QLineEdit>(form, edit);
    e->setFocus();
    e->setText(text);
    QTest::keyClick(e, Qt::Key_Return);
}

// 新增 with the supplier chosen in its picker (by code); a picker that keeps the choice is cancelled.
inline void newDocument(kvtest::ClientSession& session, kv::Form* form, const QString& supplier)
{
    kv::clickButton(form, u"btnNew");
    session.dialogs().onModal(QStringLiteral("TSupplierSel"), [supplier](QWidget* dlg) {
        kv::clickButton(dlg, u"RzBitBtn1");
        // The row ticked as its double-click ticks it.
        auto* temp = dlg->findChild<kv::DataSet*>(QStringLiteral("Temp"));
        ASSERT_TRUE(temp->locate(QStringLiteral("SupplierID"), supplier));
        temp->edit();
        temp->fieldByName(u"sel").setString(QStringLiteral("1"));
        temp->post();
        kv::clickButton(dlg, u"RzBitBtn2");
        if (static_cast<kv::Form*>(dlg)->modalResult() == kv::mrNone)
            kv::clickButton(dlg, u"RzBitBtn3");
    });
    kv::widgetByName<kv::ButtonEdit>(form, u"RZ12")->button()->click();
}

inline QString lineRows(kv::Form* form)
{
    QStringList rows;
    kv::DataSet* lines = dataSet(form, "CDS_delta");
    for (int r = 0; r < lines->recordCount(); ++r) {
        const auto v = [&](const char16_t* f) { return lines->valueAt(r, lines->fieldByName(f).index()).toString(); };
        rows << QStringList{v(u"SPXH"), v(u"ProductID"), v(u"SpProperty1"), v(u"SpProperty2"), v(u"SL")}.join(u'|');
    }
    rows.sort();
    return rows.join(u',');
}

// Forms made while it lives speak through a recording voice of four installed voices.

} // namespace purchasesteps
