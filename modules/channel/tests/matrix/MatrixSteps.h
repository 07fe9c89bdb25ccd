#pragma once

// Steps of the size/colour entry tests of every module: the lines and grids as text, typing into
// a cell as the operator does, and the server's answer to a tab's statement in the grids' form.

#include <QString>
#include <QStringList>

namespace kv {
class DataSet;
class Form;
class StringGrid;
} // namespace kv

namespace kvtest {
class ClientSession;
class TestServer;
} // namespace kvtest

class QWidget;

namespace matrixsteps {

QString today(); // "yyyy-MM-dd"
kv::StringGrid* cells(QWidget* dialog, const char16_t* name);
// A double click on the first line of the product (and colour) in the form's lines grid.
void doubleClickLine(kv::Form* form, const char16_t* gridName, const QString& product, const QString& colour = {});
// The lines as "product-colour-size:SL DJ BZJ JE BZJE #SPXH", in their order.
QStringList lineTexts(kv::DataSet* lines);
QStringList gridRows(kv::StringGrid* g);
// The data cells that hold a figure, "colour|size:figure" (the totals row and column left out).
QStringList figureCells(kv::StringGrid* g);
// What the server answers to the statement, in the same form (the demo's size names are their codes).
QStringList answerCells(kvtest::TestServer& server, const QString& sql);
// Types into a cell and presses Enter as the operator does.
void typeCell(kv::StringGrid* g, int col, int row, const QString& text);
// A refused entry: the message, the editor still open with the text, the cell as it was.
void refused(kvtest::ClientSession& session, kv::StringGrid* g, int col, int row, const QString& text,
             const QString& message);

} // namespace matrixsteps
