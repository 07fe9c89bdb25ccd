#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"

class QWidget;

namespace pickers {

// A session on the demo company with the call log, the fixture rows of the picker tests and the
// operator given.
kvtest::ClientSessionOptions sessionOptions(const QString& operatorCode = QStringLiteral("ADMIN"));

// The drive of a picker, run once its opening is over: a picker that opens under the wait window
// lets events run inside its show, where the script's drive would otherwise start.
std::function<void(QWidget*)> afterOpening(std::function<void(QWidget*)> drive);

// The SQL texts the client sent for record sets (GetDataFromSrvRdt), in order.
QStringList sentSql(const kvtest::ClientSession& session);

// Clicks the check mark of the tree node tv1 captions so (its parents expanded first).
void pressCheckMark(QWidget* picker, const QString& caption);
// Double-clicks the row of a grid (on its second column).
void doubleClickRow(QWidget* picker, QStringView grid, int row);
// The texts of a field's column in a grid, top to bottom.
QStringList columnTexts(QWidget* picker, QStringView grid, const QString& field);
// Pastes a text into edtsp (its apostrophes stay) and clicks "查询".
void searchFor(QWidget* picker, const QString& text);

} // namespace pickers
