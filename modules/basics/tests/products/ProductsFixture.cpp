/*
 * Backs the product form tests with a logged-in client session and free functions that drive its
 * windows. A test opens a form through the session, acts on it by component name with the typing,
 * clicking and moving helpers, then checks the data sets on screen or the rows and logged calls on
 * the server. Server queries open a connection of their own, so they read what was stored and not
 * what a form still holds.
 */
#include "ProductsFixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/remote/RemoteValue.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"

namespace kvtest {

BasicsSession::BasicsSession(const QString& operatorCode, const QString& password, const QStringList& fixtureSql)
{
    ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixtureSql;
    options.operatorCode = operatorCode;
    options.password = password;
    session = std::make_unique<ClientSession>(options);
    session->loadModule(QStringLiteral("BasicsModule"));
}

kv::Form* BasicsSession::open(const QString& className) { return session->openForm(className); }

QStringList BasicsSession::rows(const QString& sql) const
{
    const auto connection = session->server().connect();
    const kv::RecordSet rs = query(*connection, sql);
    QStringList out;
    for (int r = 0; r < rs.rowCount(); ++r) {
        QStringList cells;
        // Padding is cut from every cell so that codes compare as plain text: the cells "03 " and
        // "童装" become the row "03|童装".
        for (int c = 0; c < rs.columnCount(); ++c)
            cells << rs.textAt(r, c).trimmed();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

void BasicsSession::exec(const QString& sql) const
{
    const auto connection = session->server().connect();
    bool ok = false;
    const bool done = connection
                          ->invoke(QStringLiteral("UpDateTableSTR"),
                                   {kv::RemoteValue::fromText(sql), kv::RemoteValue::fromText(QStringLiteral("0"))})
                          .toBoolean(&ok);
    // A reply that is no boolean and a reply of false both fail here, since ok and done must both
    // hold.
    EXPECT_TRUE(ok && done) << sql.toStdString();
}

QStringList BasicsSession::calls(const QString& method) const
{
    return FormSteps::sentTexts(session->server(), method);
}

kv::DataSet* dataSetOf(QWidget* root, const QString& name)
{
    auto* set = root->findChild<kv::DataSet*>(name);
    if (set == nullptr)
        ADD_FAILURE() << "no data set " << name.toStdString();
    return set;
}

void typeInto(QWidget* root, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(root, name);
    if (edit == nullptr)
        return;
    edit->setFocus();
    // With everything selected, the Delete key removes the whole old text, also when the new text
    // is empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar ch : text) {
        // Key code 0 with the character as its text makes the edit insert characters that have no
        // key of their own, such as 童.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(edit, &key);
    }
}

void click(QWidget* root, QStringView name)
{
    auto* button = kv::widgetByName<QAbstractButton>(root, name);
    if (button == nullptr)
        return;
    // A disabled button ignores click(), so without this check the step would pass unnoticed and
    // the test would fail somewhere later.
    EXPECT_TRUE(button->isEnabled()) << name.toString().toStdString() << " is disabled";
    button->click();
    QApplication::processEvents();
}

void press(QWidget* widget, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void moveTo(QWidget* root, const QString& dataSet, const QString& field, const QString& value)
{
    kv::DataSet* set = dataSetOf(root, dataSet);
    ASSERT_NE(set, nullptr);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(set->locate(field, value)) << value.toStdString();
}

void tickValues(QWidget* picker, const QStringList& codes)
{
    kv::DataSet* values = dataSetOf(picker, QStringLiteral("GUIGE1"));
    ASSERT_NE(values, nullptr);
    // Each row is written, ticked or not, so earlier ticks cannot linger. An empty codes list
    // clears the picker, and a code without a row is ignored.
    for (values->first(); !values->eof(); values->next()) {
        values->edit();
        values->fieldByName(u"XZ").setString(codes.contains(values->fieldByName(u"GGDM").asString().trimmed())
                                                 ? QStringLiteral("1")
                                                 : QStringLiteral("0"));
        values->post();
    }
}

QStringList tickedValues(QWidget* picker)
{
    QStringList out;
    kv::DataSet* values = dataSetOf(picker, QStringLiteral("GUIGE1"));
    if (values == nullptr)
        return out;
    for (int r = 0; r < values->recordCount(); ++r) {
        // Record numbers count from 0 here. The walk moves the picker's cursor and leaves it on
        // the last row.
        values->setRecNo(r);
        if (values->fieldByName(u"XZ").asString() == u"1")
            out << values->fieldByName(u"GGDM").asString().trimmed();
    }
    return out;
}

QStringList columnOf(kv::DataSet* set, const QString& field)
{
    QStringList out;
    if (set == nullptr || !set->isActive())
        return out;
    const int index = set->fieldByName(field).index();
    for (int r = 0; r < set->recordCount(); ++r)
        out << set->valueAt(r, index).toString().trimmed();
    return out;
}

} // namespace kvtest
