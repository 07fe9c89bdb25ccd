#pragma once

// Steps of the size/colour entry tests of every module: the lines and grids as text, typing into
// a cell as the operator does, and the server's answer to a tab's statement in the grids' form.

#include <memory>

#include <QString>
#include <QStringList>

#include "kv/testsupport/FormSteps.h"

namespace kv {
class DataSet;
class Form;
class StringGrid;
} // namespace kv

namespace kvtest {
class ClientSession;
class TestServer;
} // namespace kvtest

class QObject;
class QWidget;

namespace matrixsteps {

QString today(); // "yyyy-MM-dd"
// The demo company changed by the statements; logged in again as the operator unless empty.
std::unique_ptr<kvtest::ClientSession> changedDemo(const QStringList& changes, const QString& user = {});
// The form of the module on its document of the number, chosen in its list grid.
kv::Form* openDocument(kvtest::ClientSession& session, const char* module, const char* formClass,
                       const char16_t* listGrid, const QString& number);
void pressEnter(QWidget* w);
// The statements of the tabs: st_GetQueryDataFromServer over a condition, and the booked stock of a
// warehouse ('KCTJALL' over vw_ckjxcmx), the codes as the nested condition holds them.
QString nestedQuery(const QString& view, const QString& condition, const QString& kind);
QString stockQuery(const QString& storage, const QString& product);
kv::StringGrid* cells(QWidget* dialog, const char16_t* name);
// A double click on the first line of the product (and colour) in the form's lines grid.
void doubleClickLine(kv::Form* form, const char16_t* gridName, const QString& product, const QString& colour = {});
// The lines as "product-colour-size:SL DJ BZJ JE BZJE #SPXH", in their order.
QStringList lineTexts(kv::DataSet* lines);
// The rows as "title|cell|...", a colour row titled by its code.
QStringList gridRows(kv::StringGrid* g);
// The data cells that hold a figure, "colour code|size:figure" (the totals row and column left out).
QStringList figureCells(kv::StringGrid* g);
// What the server answers to the statement, in the same form (the demo's size names are their codes).
QStringList answerCells(kvtest::TestServer& server, const QString& sql);
// Types into a cell and presses Enter as the operator does.
void typeCell(kv::StringGrid* g, int col, int row, const QString& text);
// The column titled with the size's name (the sizes stand in their size-group order).
int sizeColumn(kv::StringGrid* g, const char* size);
// Types into the cell of the size's column in the row.
void typeCell(kv::StringGrid* g, const char* size, int row, const QString& text);
// A matrix in browse state: no cell opens for typing, a key changes nothing; then F2 presses "确定"
// from the grid.
void typingRefusedThenOk(kv::StringGrid* g);
// The last text sent by GetDataFromSrvRdt that begins so.
QString lastSent(const kvtest::TestServer& server, const QString& begins);
using kvtest::FormSteps::dataSet;
// A refused entry: the message, the editor still open with the text, the cell as it was.
void refused(kvtest::ClientSession& session, kv::StringGrid* g, int col, int row, const QString& text,
             const QString& message);
void refused(kvtest::ClientSession& session, kv::StringGrid* g, const char* size, int row, const QString& text,
             const QString& message);

} // namespace matrixsteps
