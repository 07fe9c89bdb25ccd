/*
 * Supplies the matrix tests with two kinds of steps: some turn data sets, grids and server answers
 * into comparable text, the others drive the widgets as an operator would. figureCells and
 * answerCells produce the same sorted form, so a tab can be checked against the server's own
 * answer. The entry steps finish by flushing events and deferred deletions, because the next
 * typeCell looks for its editor among the viewport's children. Steps take the column before the
 * row, while setCurrentCell and model indexes take the row first.
 */
#include "MatrixSteps.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/remote/RemoteConnection.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/testsupport/CallLog.h"
#include "kv/testsupport/ClientSession.h"
#include "kv/testsupport/TestServer.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/StringGrid.h"

namespace matrixsteps {

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

std::unique_ptr<kvtest::ClientSession> changedDemo(const QStringList& changes, const QString& user)
{
    // The changes run on a separate connection after the first login, and the second login follows
    // them, so the operator's session begins on the changed data. With an empty user the
    // administrator's session stays.
    auto session = std::make_unique<kvtest::ClientSession>(kvtest::FormSteps::adminSession());
    auto connection = session->server().connect();
    for (const QString& sql : changes)
        kvtest::query(*connection, sql);
    if (!user.isEmpty())
        session->logInAgain(user, QStringLiteral("1234"));
    return session;
}

// Finds the document by moving the list's current row and reading DJBH from CDS_main, which
// follows the list. On success that row stays current, so the form shows the document.
kv::Form* openDocument(kvtest::ClientSession& session, const char* module, const char* formClass,
                       const char16_t* listGrid, const QString& number)
{
    session.loadModule(QString::fromLatin1(module));
    kv::Form* form = session.openForm(QString::fromLatin1(formClass));
    auto* list = kv::widgetByName<kv::DataGrid>(form, listGrid);
    auto* header = form->findChild<kv::DataSet*>(QStringLiteral("CDS_main"));
    for (int r = 0; r < list->rowCount(); ++r) {
        list->setCurrentRow(r);
        if (header->fieldByName(u"DJBH").asString().trimmed() == number)
            return form;
    }
    // The failure is recorded without stopping the test; the form is returned on the last row
    // tried.
    ADD_FAILURE() << "no document " << number.toStdString();
    return form;
}

void pressEnter(QWidget* w)
{
    // Only the press is sent, without a release. sendEvent delivers it before returning and does
    // not take ownership, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

QString nestedQuery(const QString& view, const QString& condition, const QString& kind)
{
    // The condition goes in unchanged, so its quotes must already be doubled. The three-argument
    // arg() replaces in one pass, and a "%1" inside a value is left alone.
    return QStringLiteral("EXEC st_GetQueryDataFromServer '%1','%2','%3' ").arg(view, condition, kind);
}

QString stockQuery(const QString& storage, const QString& product)
{
    return nestedQuery(QStringLiteral("vw_ckjxcmx"),
                       QStringLiteral(" ckdm=''%1'' and ProductID=''%2'' and djrq<=''%3''  and stop <>1 and sl<>0 ")
                           .arg(storage, product, today()),
                       QStringLiteral("KCTJALL"));
}

kv::StringGrid* cells(QWidget* dialog, const char16_t* name) { return kv::widgetByName<kv::StringGrid>(dialog, name); }

void doubleClickLine(kv::Form* form, const char16_t* gridName, const QString& product, const QString& colour)
{
    auto* lines = kv::widgetByName<kv::DataGrid>(form, gridName);
    const int p = lines->columnOfField(QStringLiteral("ProductID"));
    const int c = lines->columnOfField(QStringLiteral("SpProperty1"));
    for (int r = 0; r < lines->rowCount(); ++r) {
        // An empty colour matches any line of the product.
        if (lines->cellText(r, p).trimmed() != product
            || (!colour.isEmpty() && lines->cellText(r, c).trimmed() != colour))
            continue;
        // columnOfField gives the field's column and viewColumnOf turns it into the view's.
        // Scrolling comes first because visualRect is relative to the viewport, and a click on a
        // row outside it would miss.
        const QModelIndex index = lines->model()->index(r, lines->viewColumnOf(p));
        lines->scrollTo(index);
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, lines->visualRect(index).center());
        return;
    }
    ADD_FAILURE() << "no line of " << product.toStdString();
}

// Walks the data set itself and then goes back to the bookmark, so the form's current line is
// kept. Figures pass through a double, so "111.20" reads "111.2".
QStringList lineTexts(kv::DataSet* lines)
{
    QStringList out;
    const kv::Bookmark at = lines->bookmark();
    for (lines->first(); !lines->eof(); lines->next()) {
        const auto f = [lines](const char* name) { return lines->fieldByName(name).asString().trimmed(); };
        const auto n = [lines](const char* name) { return QString::number(lines->fieldByName(name).asFloat()); };
        out << QStringLiteral("%1-%2-%3:%4 %5 %6 %7 %8 #%9")
                   .arg(f("ProductID"), f("SpProperty1"), f("SpProperty2"), n("SL"), n("DJ"), n("BZJ"), n("JE"),
                        n("BZJE"), f("SPXH"));
    }
    if (lines->bookmarkValid(at))
        lines->gotoBookmark(at);
    return out;
}

QStringList gridRows(kv::StringGrid* g)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList row;
        // Column 0 is cut at the first blank, so a title "01 name" gives "01".
        for (int c = 0; c < g->colCount(); ++c)
            row << (c == 0 ? g->cell(c, r).section(u' ', 0, 0) : g->cell(c, r)); // a colour by its code
        out << row.join(u'|');
    }
    return out;
}

QStringList figureCells(kv::StringGrid* g)
{
    QStringList out;
    // Starts past the title row and column, and skips totals and empty cells. Sorting makes the
    // result independent of the grid's order.
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c < g->colCount(); ++c)
            if (g->cell(0, r) != u"合计" && g->cell(c, 0) != u"合计" && !g->cell(c, r).isEmpty())
                out << g->cell(0, r).section(u' ', 0, 0) + u'|' + g->cell(c, 0) + u':' + g->cell(c, r);
    out.sort();
    return out;
}

QStringList answerCells(kvtest::TestServer& server, const QString& sql)
{
    const kv::RecordSet rs = kvtest::query(*server.connect(), sql);
    QStringList out;
    // Finds a column whatever the case of its name, so "sl" answers to "SL". A column that is not
    // there gives an empty text, which counts as 0 for the figure.
    const auto at = [&rs](int r, const char* name) {
        for (int c = 0; c < rs.columnCount(); ++c)
            if (rs.column(c).name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return rs.textAt(r, c).trimmed();
        return QString();
    };
    for (int r = 0; r < rs.rowCount(); ++r)
        out << at(r, "SpProperty1") + u'|' + at(r, "SpProperty2") + u':' + QString::number(at(r, "SL").toDouble());
    out.sort();
    return out;
}

void typeCell(kv::StringGrid* g, int col, int row, const QString& text)
{
    g->setCurrentCell(row, col);
    // Through the base class the call reaches the public edit(index), even if the grid declares
    // other functions of that name.
    static_cast<QAbstractItemView*>(g)->edit(g->model()->index(row, col));
    auto* editor = g->viewport()->findChild<QLineEdit*>();
    // The assertion leaves only this function; the calling test goes on.
    ASSERT_NE(editor, nullptr) << "no editor at " << col << "," << row;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // keyClicks sends nothing for an empty text, so the editor is cleared explicitly.
    if (text.isEmpty())
        editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // processEvents does not carry out deferred deletions. Without this call the closed editor
    // could still be a child of the viewport and be found by the next entry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns -1 after recording a failure. Column 0 holds the colour titles and is never returned,
// hence the callers' test for a column above 0.
int sizeColumn(kv::StringGrid* g, const char* size)
{
    for (int c = 1; c < g->colCount(); ++c)
        if (g->cell(c, 0) == QLatin1String(size))
            return c;
    ADD_FAILURE() << "no column of the size " << size;
    return -1;
}

void typeCell(kv::StringGrid* g, const char* size, int row, const QString& text)
{
    const int col = sizeColumn(g, size);
    if (col > 0)
        typeCell(g, col, row, text);
}

void typingRefusedThenOk(kv::StringGrid* g)
{
    g->setCurrentCell(1, 1);
    static_cast<QAbstractItemView*>(g)->edit(g->model()->index(1, 1));
    EXPECT_FALSE(g->isCellEditing());
    const QString before = g->cell(1, 1);
    QTest::keyClicks(g->viewport(), "7");
    EXPECT_EQ(g->cell(1, 1), before);
    // F2 comes last because it confirms the dialog.
    QTest::keyClick(g->viewport(), Qt::Key_F2);
}

QString lastSent(const kvtest::TestServer& server, const QString& begins)
{
    return kvtest::lastSentText(server, QStringLiteral("GetDataFromSrvRdt"), begins);
}

void refused(kvtest::ClientSession& session, kv::StringGrid* g, int col, int row, const QString& text,
             const QString& message)
{
    const QString before = g->cell(col, row);
    // The answer is prepared before typing, since the message appears while typeCell is still
    // handling Enter.
    session.dialogs().answer(kv::mrOk, message);
    typeCell(g, col, row, text);
    EXPECT_EQ(session.dialogs().lastText(), message);
    EXPECT_TRUE(g->isCellEditing()) << message.toStdString();
    EXPECT_EQ(g->cell(col, row), before);
    // The refused text is still in the open editor; cancelling drops it, and the flush below
    // removes the editor before the next entry.
    g->cancelEdit();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void refused(kvtest::ClientSession& session, kv::StringGrid* g, const char* size, int row, const QString& text,
             const QString& message)
{
    const int col = sizeColumn(g, size);
    if (col > 0)
        refused(session, g, col, row, text, message);
}

} // namespace matrixsteps
