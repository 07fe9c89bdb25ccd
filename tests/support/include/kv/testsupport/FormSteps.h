#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QStringView>
#include <Qt>

#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"

class QAbstractButton;
class QObject;
class QWidget;

namespace kv {
class DataSet;
class Form;
} // namespace kv

// What form tests share: operator sessions, the operator's typing and keys, the toolbar's buttons, the
// form's data sets, and what reached the server.
namespace kvtest::FormSteps {

// The demo company's administrator with the server's call log.
ClientSessionOptions adminSession(const QStringList& fixtureSql = {});
// The shop operator U001, whose group holds these rights items.
ClientSessionOptions shopOperator(const QStringList& items);
// U001 holding the brand list's items -002 to -008 (not the save).
ClientSessionOptions operatorWithoutSave();

// Types into an edit as the operator does, replacing its text.
void type(kv::Form* form, QStringView name, const QString& text);
void pressKey(kv::Form* form, int key);
bool enabled(kv::Form* form, QStringView button);
bool visible(kv::Form* form, QStringView button);

// Click steps, as the operator meets the window: a failure names what the operator could not find.
// The shown button under root whose caption is caption (an accelerator "&" or "(&O)" and a function
// key after the caption, as in "保存F2", left out); null when none shows it.
QAbstractButton* buttonByCaption(QWidget* root, const QString& caption);
// Clicks that button with the mouse; a missing or disabled button fails the test.
void clickCaption(QWidget* root, const QString& caption);
// Shows the page of a tab widget under root by clicking its tab.
void clickTab(QWidget* root, const QString& caption);
// Clicks the button of a button edit (a picker's opener).
void clickEditButton(QWidget* root, QStringView name);
// Types the keys of text into the edit, which the click focuses, after its text is selected.
void typeKeys(QWidget* root, QStringView name, const QString& text);
// Presses a key in the widget of that name.
void pressKeyIn(QWidget* root, QStringView name, int key = Qt::Key_Return);
// Clicks the menu button of that caption and, in the menu it pops up, the item of that caption.
void chooseMenuItem(QWidget* root, const QString& button, const QString& item);
// Clicks the row of the grid whose field shows value; a grid without it fails the test.
void clickRow(QWidget* root, QStringView grid, const QString& field, const QString& value);
// In a matrix whose first row and first column hold the titles (sizes across, colours down): clicks
// the cell of that row and column title, types the text into its editor and presses Enter.
void typeInCell(QWidget* root, QStringView grid, const QString& rowTitle, const QString& columnTitle,
                const QString& text);
// Chooses the item of that text in a drop-down list with the arrow keys.
void chooseItem(QWidget* root, QStringView name, const QString& text);
// In a dialog that loads while it shows: runs act once ready holds, letting the dialog's own calls
// finish meanwhile (it never waits inside them); a dialog not ready within about three seconds fails
// the test and is closed.
void whenReady(QWidget* dialog, std::function<bool()> ready, std::function<void()> act);
// In a picker: ticks the row whose codeField is code by a double click on it, once the picker lists
// its rows (one that lists none is asked for the code through its search box and "查询"), then
// clicks "确定"; a picker without that row fails the test and is cancelled.
void pickRow(QWidget* picker, const QString& codeField, const QString& code);

// The data set of a form (or dialog) by component name; null when it has none of that name.
kv::DataSet* dataSet(QObject* form, const char* name);

// The rows of an SQL answer of the server's database, each as its cells joined by ":" (NULL "-").
QStringList column(TestServer& server, const QString& sql);
// The first argument of every call of a method that the server logged, in order, as logged; without
// the login's operator checks.
QStringList sentTexts(const TestServer& server, const QString& method);
// The program folder's error.log.
QString errorLog();

} // namespace kvtest::FormSteps
