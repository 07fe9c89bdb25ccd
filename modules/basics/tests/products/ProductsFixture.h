#pragma once

#include <memory>

#include <QString>
#include <QStringList>

#include "kv/testsupport/ClientSession.h"

class QWidget;

namespace kv {
class DataSet;
class Form;
} // namespace kv

namespace kvtest {

// A logged-in session on the demo company with the call log on and the basics module loaded.
struct BasicsSession {
    explicit BasicsSession(const QString& operatorCode = QStringLiteral("ADMIN"),
                           const QString& password = QStringLiteral("ADMIN"), const QStringList& fixtureSql = {});
    std::unique_ptr<ClientSession> session;
    kv::Form* open(const QString& className);
    // The rows of an SQL text on the server, each as its columns' texts joined by "|".
    QStringList rows(const QString& sql) const;
    void exec(const QString& sql) const;
    // The calls of that method the server has logged so far, as their first arguments.
    QStringList calls(const QString& method) const;
};

// A data set of a form (or dialog) by component name.
kv::DataSet* dataSetOf(QWidget* root, const QString& name);
// Types text into an edit as the operator would (its old text replaced).
void typeInto(QWidget* root, QStringView name, const QString& text);
// Clicks a toolbar button (or any button) by component name.
void click(QWidget* root, QStringView name);
// Presses a key on the widget.
void press(QWidget* widget, int key);
// Moves a data set of the form to the row whose field holds value.
void moveTo(QWidget* root, const QString& dataSet, const QString& field, const QString& value);
// A value picker's ticks: sets XZ of the named values to "1" and all others to "0".
void tickValues(QWidget* picker, const QStringList& codes);
// The codes a value picker shows ticked.
QStringList tickedValues(QWidget* picker);
// The column of a data set as texts, in its order.
QStringList columnOf(kv::DataSet* set, const QString& field);

} // namespace kvtest
