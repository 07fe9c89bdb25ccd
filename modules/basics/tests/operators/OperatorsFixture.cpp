/*
 * Supplies the helpers shared by the operator tests: a client session with a second database
 * connection for checking stored rows, and functions that find widgets by object name and work
 * them with key events and clicks. It also registers a simple two-list chooser when no class of
 * that name is known, and chooseInTwoLists operates whichever chooser is opened.
 */
#include "OperatorsFixture.h"

#include <utility>

#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DBTreeView.h"
#include "kv/widgets/DataGrid.h"

namespace optest {

namespace {

// Stands in for the module's two-list chooser while the module has none.
class TwoListChooser : public kv::Form {
public:
    // The object names are the ones chooseInTwoLists looks up. Both lists start out empty and
    // nothing here fills them.
    TwoListChooser()
    {
        setObjectName(QStringLiteral("TChoiseArea"));
        auto* layout = new QHBoxLayout(this);
        for (const char* name : {"NAreaList", "AreaList"}) {
            auto* list = new QListWidget(this);
            list->setObjectName(QString::fromLatin1(name));
            layout->addWidget(list);
        }
        auto* ok = new QPushButton(QStringLiteral("确定"), this);
        ok->setObjectName(QStringLiteral("RzBitBtn1"));
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this] { setModalResult(kv::mrOk); });
    }
};

QObject* makeChooser() { return new TwoListChooser; }

} // namespace

Session::Session(const kvtest::ClientSessionOptions& options) : client(options)
{
    client.loadModule(QStringLiteral("BasicsModule"));
    // Separate from the client's own connection, so queries through it see what reached the
    // server, not what a form holds in edit.
    db = client.server().connect();
}

// Defined here because the header only forward declares RemoteConnection, and unique_ptr needs the
// complete type to delete it.
Session::~Session() = default;

QStringList Session::column(const QString& sql)
{
    const kv::RecordSet rows = kvtest::query(*db, sql);
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.textAt(r, 0);
    return out;
}

// QStringList::value gives an empty string for a missing index, so a query without rows looks the
// same as a stored empty text.
QString Session::value(const QString& sql) { return column(sql).value(0); }

void Session::exec(const QString& sql) { kvtest::query(*db, sql); }

void whenReady(QWidget* dialog, std::function<bool()> ready, std::function<void()> action)
{
    // Polls every 10 ms by arming a new timer. The dialog is the timer's context, so polling ends
    // when the dialog is destroyed; until then a condition that stays false is retried without
    // limit.
    QTimer::singleShot(10, dialog, [dialog, ready = std::move(ready), action = std::move(action)] {
        if (ready())
            action();
        else
            whenReady(dialog, ready, action);
    });
}

kv::DataSet& dataSetOf(QWidget* form, const char* component)
{
    QWidget* w = kv::widgetByName(form, QString::fromLatin1(component));
    if (auto* grid = qobject_cast<kv::DataGrid*>(w))
        return *grid->dataSet();
    if (auto* tree = qobject_cast<kv::DBTreeView*>(w))
        return *tree->dataSet();
    throw std::runtime_error("no data set behind " + std::string(component));
}

void type(kv::Form* form, const char* edit, const QString& text)
{
    auto* line = kv::widgetByName<QLineEdit>(form, QString::fromLatin1(edit));
    if (!line)
        throw std::runtime_error("no edit " + std::string(edit));
    line->setFocus();
    line->selectAll();
    // Backspace on the selection empties the edit, so an empty text clears what was there.
    QTest::keyClick(line, Qt::Key_Backspace);
    if (!text.isEmpty()) // one key event carrying the whole text, any script
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, text, Qt::NoModifier);
    line->clearFocus(); // the edit writes its field when it loses the focus
}

void click(kv::Form* form, const char* button) { kv::clickButton(form, QString::fromLatin1(button)); }

void chooseInTwoLists(QWidget* dialog, const QStringList& codes)
{
    auto* offered = kv::widgetByName<QListWidget>(dialog, u"NAreaList");
    auto* chosen = kv::widgetByName<QListWidget>(dialog, u"AreaList");
    // Emptying the chosen list first makes the result depend on codes alone, whatever was
    // preselected. takeItem gives up ownership of the item and addItem takes it over.
    while (chosen->count() > 0)
        offered->addItem(chosen->takeItem(0));
    // Entries read as code, three dashes and a name, so 01 matches 01---x but not 012---x. A code
    // without an entry is passed over silently.
    for (const QString& code : codes)
        for (int i = 0; i < offered->count(); ++i)
            if (offered->item(i)->text().startsWith(code + QStringLiteral("---"))) {
                chosen->addItem(offered->takeItem(i));
                break;
            }
    kv::clickButton(dialog, u"RzBitBtn1");
}

void ensureTwoListChooser()
{
    // A class already registered under this name is kept, so repeated calls change nothing.
    if (kv::findClass(QStringLiteral("TChoiseArea")).isNull())
        kv::registerClass(QStringLiteral("TChoiseArea"), &makeChooser);
}

QString md5(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace optest
