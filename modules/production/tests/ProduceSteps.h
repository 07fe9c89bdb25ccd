#pragma once

// Steps of the production form tests: sessions of the demo company changed by statements, the open
// dialogs of a name, the rows of a data set as text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDate>
#include <QStringList>
#include <QTimer>

#include "kv/data/DataSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/FormSteps.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/CheckTree.h"

namespace producesteps {

using namespace kvtest::FormSteps;

inline QString s(const char* text) { return QString::fromUtf8(text); }

inline QString today() { return QDate::currentDate().toString(Qt::ISODate); }

// A session of the operator (password 1234, or ADMIN) on the demo changed by the statements, the
// fixtures run before the demo company, with the production module loaded.
inline std::unique_ptr<kvtest::ClientSession> startSession(const QString& user, const QStringList& changes = {},
                                                           const QStringList& fixtures = {})
{
    auto session = std::make_unique<kvtest::ClientSession>(adminSession(fixtures));
    if (!changes.isEmpty()) {
        auto connection = session->server().connect();
        for (const QString& sql : changes)
            kvtest::query(*connection, sql);
    }
    if (user != u"ADMIN")
        session->logInAgain(user, QStringLiteral("1234"));
    session->loadModule(QStringLiteral("ProductionInModule"));
    return session;
}

// A press on the dialog's button of that name.
inline void click(QWidget* dlg, QStringView name) { kv::widgetByName<QAbstractButton>(dlg, name)->click(); }

// The processor pickers a test drives: each shown one runs its steps once its type tree is filled
// (the tree's read lets events run); the steps are kept while the test runs.
class ProcessorPicks {
public:
    // The picker of the box's ellipsis driven by the steps.
    void pick(kvtest::ClientSession& session, QWidget* form, QStringView box,
              const std::function<void(QWidget*)>& steps)
    {
        auto filled = std::make_shared<std::function<void(QWidget*)>>();
        *filled = [steps, weak = std::weak_ptr(filled)](QWidget* dlg) {
            if (kv::widgetByName<kv::CheckTree>(dlg, u"tv1")->topLevelItemCount() > 0) {
                steps(dlg);
                return;
            }
            QTimer::singleShot(0, dlg, [dlg, weak] {
                if (auto again = weak.lock())
                    (*again)(dlg);
            });
        };
        m_kept.push_back(filled);
        session.dialogs().onModal(QStringLiteral("ReportProcessorSelect"), *filled);
        clickEditButton(form, box);
    }

private:
    std::vector<std::shared_ptr<std::function<void(QWidget*)>>> m_kept;
};

// The visible forms of that object name.
inline QList<kv::Form*> openDialogs(const char* name)
{
    QList<kv::Form*> open;
    for (kv::Form* form : kv::Form::forms())
        if (form->objectName() == QLatin1String(name) && form->isVisible())
            open << form;
    return open;
}

// The rows of a data set, the fields joined by "|", numbers as whole numbers.
inline QStringList rowsOf(kv::DataSet* set, const char* fields)
{
    QStringList rows;
    for (int r = 0; set && set->isActive() && r < set->recordCount(); ++r) {
        QStringList cells;
        for (const QString& f : s(fields).split(u'|')) {
            const QVariant v = set->valueAt(r, set->fieldByName(f).index());
            cells << (v.typeId() == QMetaType::Double ? QString::number(qint64(v.toDouble())) : v.toString().trimmed());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// The current row's fields joined by "|".
inline std::string current(kv::DataSet* set, const char* fields)
{
    QStringList cells;
    for (const QString& f : s(fields).split(u'|'))
        cells << set->fieldByName(f).asString().trimmed();
    return cells.join(u'|').toStdString();
}

} // namespace producesteps
