#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/Print.h"
#include "kv/widgets/DataGrid.h"

// One window of the settlement module opened on a fresh demo server; closed at the end, whatever it
// still asks then answered Yes.
struct SettlementForm {
    SettlementForm(const kvtest::ClientSessionOptions& options, const QString& className) : client(options)
    {
        client.loadModule(QStringLiteral("SettlementModule"));
        form = client.openForm(className);
    }
    ~SettlementForm()
    {
        client.dialogs().allowMessages(kv::mrYes);
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    SettlementForm(const SettlementForm&) = delete;
    SettlementForm& operator=(const SettlementForm&) = delete;

    QString header(const char* field) const
    {
        return kvtest::FormSteps::dataSet(form, "CDS_main")->fieldByName(field).asString().trimmed();
    }
    QString server(const QString& sql) { return kvtest::FormSteps::column(client.server(), sql).join(u','); }
    void select(const QString& number)
    {
        kvtest::FormSteps::clickRow(form, u"DBGridEh1", QStringLiteral("DJBH"), number);
    }
    kv::DataGrid* grid(QStringView name) const { return kv::widgetByName<kv::DataGrid>(form, name); }
    // Runs a statement on the server as another workstation would; true when it succeeded.
    bool update(const QString& sql)
    {
        bool ok = false;
        const bool done = client.server()
                              .connect()
                              ->invoke(QStringLiteral("UpDateTableSTR"),
                                       {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))})
                              .toBoolean(&ok);
        return ok && done;
    }

    kvtest::ClientSession client;
    kv::Form* form = nullptr;
};

// Types text into the cell of a grid's row and field as the operator does: a click on the cell, F2
// opening its editor, the keys, Enter.
inline void typeInGrid(kv::DataGrid* grid, int row, const QString& field, const QString& text)
{
    ASSERT_NE(grid, nullptr);
    const int column = grid->columnOfField(field);
    ASSERT_GE(column, 0) << field.toStdString();
    ASSERT_GE(row, 0) << field.toStdString();
    const QModelIndex cell = grid->model()->index(row, grid->viewColumnOf(column));
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    ASSERT_EQ(grid->currentIndex(), cell);
    QTest::keyClick(grid, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
    ASSERT_NE(editor, nullptr) << "no editor on " << field.toStdString();
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate writes the cell once the key's events have run.
    QApplication::processEvents();
}

// The row of a grid whose field shows value; -1 when none.
inline int rowOf(const kv::DataGrid* grid, const QString& field, const QString& value)
{
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, column).trimmed() == value)
            return row;
    return -1;
}

// Double-clicks the row of the grid whose field shows value, as the operator does.
inline void doubleClickRow(QWidget* root, QStringView name, const QString& field, const QString& value)
{
    auto* grid = kv::widgetByName<kv::DataGrid>(root, name);
    ASSERT_NE(grid, nullptr);
    const int row = rowOf(grid, field, value);
    ASSERT_GE(row, 0) << value.toStdString();
    const QModelIndex cell = grid->model()->index(row, grid->viewColumnOf(grid->columnOfField(field)));
    grid->scrollTo(cell);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

// A text of the call log without the quotes it is logged in.
inline QString unquoted(const QString& logged)
{
    if (logged.size() >= 2 && logged.startsWith(QLatin1Char('"')) && logged.endsWith(QLatin1Char('"')))
        return logged.mid(1, logged.size() - 2);
    return logged;
}

// Types a code into a code-or-name field as the operator does: the field focused (it shows the
// code), the keys, the focus gone (it shows the name again).
inline void typeCode(QWidget* root, QStringView name, const QString& code)
{
    auto* edit = kv::widgetByName<QLineEdit>(root, name);
    ASSERT_NE(edit, nullptr);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &in);
    edit->selectAll();
    QTest::keyClicks(edit, code);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}
