#include "kv/testsupport/FormSteps.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtlcore/Encoding.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/TestServer.h"

namespace kvtest::FormSteps {

ClientSessionOptions adminSession(const QStringList& fixtureSql)
{
    ClientSessionOptions options;
    options.server.logCalls = true;
    options.server.fixtureSql = fixtureSql;
    return options;
}

ClientSessionOptions shopOperator(const QStringList& items)
{
    QStringList rows;
    for (const QString& item : items)
        rows << QStringLiteral("('01', '%1', '1', '1')").arg(item);
    ClientSessionOptions options =
        adminSession({QStringLiteral("INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES ")
                      + rows.join(QStringLiteral(", ")) + QLatin1Char(';')});
    options.operatorCode = QStringLiteral("U001");
    options.password = QStringLiteral("1234");
    return options;
}

ClientSessionOptions operatorWithoutSave()
{
    QStringList items;
    for (int item = 2; item <= 8; ++item)
        items << QStringLiteral("101-001-%1").arg(item, 3, 10, QLatin1Char('0'));
    return shopOperator(items);
}

void type(kv::Form* form, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(form, name);
    edit->setFocus();
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

void pressKey(kv::Form* form, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(form, &press);
}

bool enabled(kv::Form* form, QStringView button) { return kv::widgetByName<QToolButton>(form, button)->isEnabled(); }

bool visible(kv::Form* form, QStringView button) { return !kv::widgetByName<QToolButton>(form, button)->isHidden(); }

kv::DataSet* dataSet(QObject* form, const char* name) { return form->findChild<kv::DataSet*>(QString::fromUtf8(name)); }

QStringList column(TestServer& server, const QString& sql)
{
    const kv::RecordSet rows = query(*server.connect(), sql);
    QStringList values;
    for (int r = 0; r < rows.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < rows.columnCount(); ++c)
            cells << (rows.isNull(r, c) ? QStringLiteral("-") : rows.textAt(r, c));
        values << cells.join(u':');
    }
    return values;
}

QStringList sentTexts(const TestServer& server, const QString& method)
{
    QStringList texts;
    for (const LoggedCall& call : withoutLogins(loggedCalls(server)))
        if (call.method == method)
            texts << (call.args.isEmpty() ? QString() : call.args.first());
    return texts;
}

QString errorLog()
{
    QFile file(kv::programFile(u"error.log"));
    return file.open(QIODevice::ReadOnly) ? kv::fromGbk(file.readAll()) : QString();
}

} // namespace kvtest::FormSteps
