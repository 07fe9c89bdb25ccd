#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItem>

#include "kv/data/DataSet.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/Columns.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"

#include "StorageFixture.h"

namespace franchisertest {

using storagetest::gridColumn;
using storagetest::serverColumn;
using storagetest::serverRun;
using storagetest::type;

// Kind tabs from 0: 0 head office, 2 own shop, 3 agent, 4 wholesaler.
inline void showKind(kv::Form* form, int tab)
{
    kv::widgetByName<QTabWidget>(form, u"RzPageControl9")->setCurrentIndex(tab);
}

inline void selectNode(kv::Form* form, int tab, const QString& key)
{
    auto* tree = kv::widgetByName<kv::DBTreeView>(form, QStringLiteral("dxDBTreeView%1").arg(tab + 1));
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* node = tree->nodeOfKey(key);
    ASSERT_NE(node, nullptr) << key.toStdString();
    tree->setCurrentItem(node);
}

// Chooses an entry of a drop-down as the operator does.
inline void choose(kv::Form* form, QStringView name, const QString& text)
{
    auto* combo = kv::widgetByName<kv::DBLookupCombo>(form, name);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

inline void pressButtonOf(kv::Form* form, QStringView editor)
{
    kv::widgetByName<kv::ButtonEdit>(form, editor)->button()->click();
}

// Presses a code picker's button; the two-list chooser takes the entry of that code and closes
// with OK. offered receives the entries it offered.
inline void pickCode(kvtest::ClientSession& session, kv::Form* form, QStringView editor, const QString& code,
                     QStringList* offered = nullptr)
{
    session.dialogs().onModal(QStringLiteral("TChoiseArea"), [code, offered](QWidget* dlg) {
        auto* choices = kv::widgetByName<QListWidget>(dlg, u"NAreaList");
        auto* chosen = kv::widgetByName<QListWidget>(dlg, u"AreaList");
        while (chosen->count() > 0) {
            chosen->setCurrentRow(0);
            kv::clickButton(dlg, u"btnDelete");
        }
        if (offered) {
            for (int i = 0; i < choices->count(); ++i)
                *offered << choices->item(i)->text();
        }
        const auto found = choices->findItems(code + QStringLiteral("---"), Qt::MatchStartsWith);
        ASSERT_EQ(found.size(), 1) << code.toStdString();
        choices->setCurrentItem(found.first());
        kv::clickButton(dlg, u"btnAdd");
        kv::clickButton(dlg, u"RzBitBtn1");
    });
    pressButtonOf(form, editor);
}

// Runs act on a later turn of the event loop once the chooser's list is open (its show is done).
inline void whenOpen(const QPointer<QWidget>& dlg, kv::DataSet* list, const std::function<void()>& act, int turns = 500)
{
    QTimer::singleShot(10, dlg, [dlg, list, act, turns] {
        if (list->isActive())
            act();
        else if (turns > 0)
            whenOpen(dlg, list, act, turns - 1);
    });
}

// Presses a warehouse picker's button; the warehouse chooser takes that warehouse with OK.
// offered receives the warehouses it listed.
inline void pickWarehouse(kvtest::ClientSession& session, kv::Form* form, QStringView editor, const QString& code,
                          QString* offered = nullptr)
{
    session.dialogs().onModal(QStringLiteral("TDefConsignmentStorage"), [code, offered](QWidget* dlg) {
        auto* list = dlg->findChild<kv::DataSet*>(QStringLiteral("ADO_Main"));
        ASSERT_NE(list, nullptr);
        whenOpen(dlg, list, [dlg, list, code, offered] {
            if (offered)
                *offered = kvtest::column(*list, QStringLiteral("storageID"));
            kv::widgetByName<QLineEdit>(dlg, u"Edit1")->setText(code);
            kv::clickButton(dlg, u"RzBitBtn1");
            kv::clickButton(dlg, u"RzBitBtn2");
        });
    });
    pressButtonOf(form, editor);
}

class FranchiserTestBase : public ::testing::Test {
protected:
    void SetUp() override { session.loadModule(QStringLiteral("BasicsModule")); }
    kv::Form* open() { return session.openForm(QStringLiteral("TFranchiser")); }
    // The texts sent by a remote method, in order.
    QStringList sent(const QString& method) const
    {
        QStringList out;
        for (const kvtest::LoggedCall& call : kvtest::loggedCalls(session.server())) {
            if (call.method == method && !call.args.isEmpty())
                out << call.args.first();
        }
        return out;
    }
    // Starts a new agent on the agents' tab, area 01, with every term filled but the price rows.
    void typeNewAgent(kv::Form* form, const QString& code, const QString& name)
    {
        showKind(form, 3);
        selectNode(form, 3, QStringLiteral("01"));
        kv::clickButton(form, u"btnNew");
        type(form, u"RZ1", code);
        type(form, u"RZ2", name);
        pickCode(session, form, u"RZB1", QStringLiteral("0102"));
        pickCode(session, form, u"RZB2", QStringLiteral("000"));
        pickWarehouse(session, form, u"RZB3", QStringLiteral("CK01"));
        pickCode(session, form, u"RZB5", QStringLiteral("02"));
        for (const char* price : {"RZDBL1", "RZDBL2", "RZDBL3", "RZDBL4"})
            choose(form, QString::fromLatin1(price), QStringLiteral("配货价"));
        for (const char* discount : {"cxDBTextEdit1", "cxDBTextEdit3", "cxDBTextEdit4", "cxDBTextEdit13"})
            type(form, QString::fromLatin1(discount), QStringLiteral("0.9"));
    }
    mutable kvtest::ClientSession session{kvtest::FormSteps::adminSession()};
};

} // namespace franchisertest
