/*
 * Collects the helpers the forms share: reading the local SQLite database into record sets,
 * sorting, text replacement and SQL quoting, bill toolbar states, and opening forms. ReopenQuery
 * fills a data set through readLocalQuery, where columnOf settles each column's type and storeCell
 * converts values to it. SetCurrentMenuItem must run before the toolbar is set, because
 * menuItemRight looks up the operator's rights under CurrentCDID. SetToolBarByBillState then sets
 * fixed buttons by position and the others by caption.
 */
#include "kv/framework/PublicUnit.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include <sqlite3.h>
#include <unistd.h>

#include <QDateTime>
#include <QToolButton>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/data/DateTimeText.h"
#include "kv/data/Field.h"
#include "kv/data/RecordSet.h"
#include "kv/data/SqlTypes.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/document/ToolbarTable.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Form.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/IniFile.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

// Written by SetCurrentMenuItem and read by menuItemRight, so a toolbar refresh always follows the
// menu item set last.
QString CurrentCDID;

namespace {

// A declared type the record set's mapping does not know ("VARCHAR2(10)", "UNSIGNED BIG INT"), by
// the words SQLite itself looks for.
void typeByWords(const QString& t, kv::ColumnInfo* c)
{
    // The first match wins, so the order decides mixed names. The tests are case-sensitive, and
    // columnOf passes the text in capitals.
    if (t.contains(QLatin1String("BOOL")) || t.startsWith(QLatin1String("BIT"))) {
        c->type = kv::FieldType::Boolean;
    } else if (t.contains(QLatin1String("INT"))) {
        c->type = kv::FieldType::Int64;
    } else if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT"))
               || t.contains(QLatin1String("CLOB"))) {
        const qsizetype open = t.indexOf(QLatin1Char('('));
        // Plain TEXT becomes a memo, while TEXT(50) is a string of size 50.
        c->type = open < 0 && t.contains(QLatin1String("TEXT")) ? kv::FieldType::Memo : kv::FieldType::String;
        // From "VARCHAR2(10)" the part after the bracket is "10)", which becomes 10. Anything
        // before a comma is taken, and a word in place of the number gives 0.
        c->size =
            open < 0 ? 0 : t.mid(open + 1).section(QLatin1Char(','), 0, 0).remove(QLatin1Char(')')).trimmed().toInt();
    } else if (t.contains(QLatin1String("BLOB")) || t.contains(QLatin1String("BINARY"))
               || t.contains(QLatin1String("IMAGE"))) {
        c->type = kv::FieldType::Blob;
    } else if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) {
        c->type = kv::FieldType::DateTime;
    } else if (t.contains(QLatin1String("MONEY")) || t.contains(QLatin1String("CURRENCY"))) {
        c->type = kv::FieldType::Currency;
    } else {
        c->type = kv::FieldType::Float; // the other names of numbers
    }
}

// The column type a local table declares (SQLite keeps the declared text), or what the first row
// holds for an expression.
kv::ColumnInfo columnOf(sqlite3_stmt* st, int col, bool haveRow)
{
    kv::ColumnInfo c;
    c.name = QString::fromUtf8(sqlite3_column_name(st, col));
    // SQLite answers null here for an expression, and also for a column declared without a type.
    const char* decl = sqlite3_column_decltype(st, col);
    const QString t = QString::fromUtf8(decl ? decl : "").toUpper();
    if (t.isEmpty()) {
        // The value's own type can be asked for only while the statement stands on a row. An empty
        // result, or a null in the first row, makes the column a string; later numbers are then
        // stored as their text.
        switch (haveRow ? sqlite3_column_type(st, col) : SQLITE_NULL) {
        case SQLITE_INTEGER: c.type = kv::FieldType::Int64; break;
        case SQLITE_FLOAT: c.type = kv::FieldType::Float; break;
        case SQLITE_BLOB: c.type = kv::FieldType::Blob; break;
        default: c.type = kv::FieldType::String; break;
        }
    } else if (!kv::typeFromSqlDeclared(t, &c)) {
        typeByWords(t, &c);
    }
    return c;
}

void storeCell(kv::RecordSet& rs, int row, int col, sqlite3_stmt* st)
{
    // The kind is read before any value is fetched, because fetching as text can convert the cell
    // and SQLite then no longer defines its type.
    const int kind = sqlite3_column_type(st, col);
    if (kind == SQLITE_NULL) {
        rs.setNull(row, col);
        return;
    }
    switch (rs.column(col).type) {
    case kv::FieldType::Int16:
    case kv::FieldType::Int32:
    case kv::FieldType::Int64: rs.setInt64(row, col, sqlite3_column_int64(st, col)); break;
    case kv::FieldType::Boolean:
        // Text counts as true only for "1" or "true" in any letter case. Other kinds are read as
        // integers, so a stored 0.5 is cut to 0 and becomes false.
        if (kind == SQLITE_TEXT) {
            const QString s = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, col))).trimmed();
            rs.setBool(row, col, s == QLatin1String("1") || s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
        } else {
            rs.setBool(row, col, sqlite3_column_int64(st, col) != 0);
        }
        break;
    case kv::FieldType::Float:
    case kv::FieldType::Decimal:
    case kv::FieldType::Currency: rs.setDouble(row, col, sqlite3_column_double(st, col)); break;
    case kv::FieldType::DateTime: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        // The byte count is asked for after the text, so that it measures the converted text and
        // not the original value.
        const std::string_view text(p ? p : "", std::size_t(sqlite3_column_bytes(st, col)));
        // A text that cannot be read as a date becomes null and does not stop the load.
        if (const auto ms = kv::parseDateTimeText(text))
            rs.setInt64(row, col, *ms);
        else
            rs.setNull(row, col);
        break;
    }
    case kv::FieldType::Blob: {
        const char* p = static_cast<const char*>(sqlite3_column_blob(st, col));
        // SQLite returns a null pointer for a blob of length zero, which is stored as an empty
        // value and stays distinct from null.
        rs.setUtf8(row, col, std::string_view(p ? p : "", std::size_t(sqlite3_column_bytes(st, col))));
        break;
    }
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        // The length is passed explicitly, so a zero byte inside the text does not end it.
        rs.setUtf8(row, col, std::string_view(p ? p : "", std::size_t(sqlite3_column_bytes(st, col))));
        break;
    }
    }
}

// Runs one statement on the local database and answers its rows.
kv::RecordSet readLocalQuery(sqlite3* db, const QString& sql)
{
    if (!db)
        throw kv::EDatabaseError(QStringLiteral("本地数据库未连接"));
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    // The tail pointer is not asked for, so only the first statement in the text runs.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
        throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    // From here each way out, exceptions included, finalizes the statement.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
    // The first step comes before the columns are described, because columnOf may need the first
    // row's values. An error already in this step is thrown before any record set is built.
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    std::vector<kv::ColumnInfo> columns;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        columns.push_back(columnOf(st, c, rc == SQLITE_ROW));
    kv::RecordSet rs(columns);
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st)) {
        const int row = rs.appendRow();
        for (int c = 0; c < rs.columnCount(); ++c)
            storeCell(rs, row, c, st);
    }
    // The loop also ends on an error in a later row. Throwing then discards the rows read so far,
    // so a caller never gets a partial result.
    if (rc != SQLITE_DONE)
        throw kv::EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
    return rs;
}

} // namespace

void AddLookupField(kv::DataSet* DataSet, kv::DataSet* LookupDataSet, int Size, const QString& FieldName,
                    const QString& KeyFields, const QString& LookupKeyFields, const QString& LookupResultField,
                    const QString& DisplayLabel, int Kind)
{
    try {
        // An existing field with this name is left unchanged, so calling again for the same field
        // adds nothing.
        if (!DataSet || DataSet->findField(FieldName).isValid())
            return;
        // Kinds 0 to 2 make lookup fields, 3 to 6 calculated fields and 7 a plain data field;
        // another number adds nothing.
        switch (Kind) {
        case 0:
        case 1:
        case 2: {
            const kv::FieldType type = Kind == 0   ? kv::FieldType::String
                                       : Kind == 1 ? kv::FieldType::Float
                                                   : kv::FieldType::Boolean;
            // Only the text field takes the size and the caption; the other two only the lookup.
            DataSet->addLookupField(FieldName, type, Kind == 0 ? Size : 0, LookupDataSet, KeyFields, LookupKeyFields,
                                    LookupResultField, Kind == 0 ? DisplayLabel : QString());
            break;
        }
        case 3: DataSet->addCalcField(FieldName, kv::FieldType::Int32); break;
        case 4: DataSet->addCalcField(FieldName, kv::FieldType::Float, 0, true); break;
        case 5: DataSet->addCalcField(FieldName, kv::FieldType::Boolean, 0, true); break;
        // Kinds 6 and 7 have a fixed size of 20, whatever Size says.
        case 6: DataSet->addCalcField(FieldName, kv::FieldType::String, 20, true); break;
        case 7: DataSet->addDataField(FieldName, kv::FieldType::String, 20, DisplayLabel); break;
        default: break;
        }
    } catch (...) {
        // Callers add fields on a best-effort basis; a field that cannot be added is left out.
    }
}

void ToggleIndexSort(kv::DataSet* ClientDataSet, const QString& FieldName)
{
    // Each call moves between two ways of sorting, and after either branch just one of index name
    // and field list is set. The test does not look at which field was sorted: if A is in the
    // field list, a call for B goes straight to the index named B.
    if (!ClientDataSet->indexFieldNames().isEmpty()) {
        // The index is created on first use and found by its name afterwards.
        if (!ClientDataSet->hasIndex(FieldName))
            ClientDataSet->addIndex(FieldName, FieldName, FieldName);
        ClientDataSet->setIndexFieldNames(QString());
        ClientDataSet->setIndexName(FieldName);
    } else {
        ClientDataSet->setIndexName(QString());
        ClientDataSet->setIndexFieldNames(FieldName);
    }
}

void ToggleADOSort(kv::DataSet* DataSet, const QString& FieldName)
{
    if (!DataSet || !DataSet->isActive() || FieldName.isEmpty())
        return;
    // Repeated calls for A give "A", then "A DESC", then "A" again, since the descending text
    // differs from the plain name. A different field starts with its plain name.
    if (DataSet->sort() != FieldName)
        DataSet->setSort(FieldName);
    else
        DataSet->setSort(FieldName + QStringLiteral(" DESC"));
}

void ReplaceAllText(const QString& Text, const QString& Pattern, const QString& Replacement, QString& Result)
{
    // Working on a copy lets Text and Result be the same variable.
    QString s = Text;
    if (!Pattern.isEmpty()) {
        // The loop tests with letter case and replaces the first match without it. A replacement
        // that does not shorten the text could bring the pattern back for ever, so then each
        // search starts behind the last replacement.
        const bool shortens = Replacement.size() < Pattern.size();
        qsizetype from = 0;
        // With pattern "a" and replacement "x", "Aba" becomes "xbx": the small a keeps the loop
        // going while the capital is replaced first. "abA" becomes "xbA", because no small a is
        // left after the first round.
        while (s.contains(Pattern, Qt::CaseSensitive)) {
            const qsizetype at = s.indexOf(Pattern, shortens ? 0 : from, Qt::CaseInsensitive);
            // Reached when the pattern occurs only in text already handled. Replacing "a" by "aa"
            // in "a" leaves from at 2, finds nothing there and stops.
            if (at < 0)
                break;
            s.replace(at, Pattern.size(), Replacement);
            from = at + Replacement.size();
        }
    }
    // An empty result is turned into "0", both for empty input and when everything was removed:
    // taking "ab" out of "aabb" leaves "ab", then nothing, so "0" is returned.
    if (s.isEmpty())
        s = QStringLiteral("0");
    Result = s;
}

void ReplaceSubstring(QString& Text, const QString& Pattern, const QString& Replacement)
{
    // Matching respects letter case. Text without the pattern is left untouched and nothing is
    // allocated.
    if (Pattern.isEmpty() || !Text.contains(Pattern))
        return;
    QString out;
    out.reserve(Text.size() + (Replacement.size() - Pattern.size()) * Text.count(Pattern));
    qsizetype from = 0;
    // The search runs over the original text, so inserted text is not searched again. That is what
    // lets doubledQuotes replace one quote by two without looping.
    for (qsizetype at = Text.indexOf(Pattern); at >= 0; at = Text.indexOf(Pattern, from)) {
        out.append(QStringView(Text).mid(from, at - from));
        out.append(Replacement);
        from = at + Pattern.size();
    }
    out.append(QStringView(Text).mid(from));
    Text = out;
}

void SetCurrentMenuItem(const QString& cdid)
{
    CurrentCDID = cdid;
    // The main window holds its own copy, which has to follow the global one; without a main
    // window only the global is set.
    if (kv::MainWindow* main = kv::mainWindow())
        main->CurrentCDID = cdid;
}

// Only doubles the quotes and adds none around the value: O'B becomes O''B. quotedSql also puts
// the outer quotes on.
QString doubledQuotes(const QString& value)
{
    QString text = value;
    ReplaceSubstring(text, QStringLiteral("'"), QStringLiteral("''"));
    return text;
}

namespace {

// The two overloads let putQuoted take both UTF-16 and byte text. The byte form maps one byte to
// one character, so it is right only for ASCII, and quotedSqlList tests for that first.
inline QChar wide(QChar c) { return c; }
inline QChar wide(char c) { return QLatin1Char(c); }

// Writes text at used, quoted and with its quotes doubled, then a comma; room is made as needed.
template <class Text>
void putQuoted(QString& list, qsizetype& used, Text text)
{
    const auto quote = [](auto c) { return wide(c) == u'\''; };
    const qsizetype quotes = std::count_if(text.begin(), text.end(), quote);
    // The 3 covers the opening quote, the closing quote and the comma. O'B needs 3 + 1 + 3 = 7
    // places for 'O''B' and its comma.
    const qsizetype size = used + qsizetype(text.size()) + quotes + 3;
    // Doubling keeps the number of reallocations low for long lists. The string may therefore be
    // longer than used, and the caller must cut it back.
    if (size > list.size())
        list.resize(std::max(size, 2 * list.size()));
    // The pointer is taken after the resize, which may have moved the characters.
    QChar* out = list.data() + used;
    *out++ = QLatin1Char('\'');
    for (const auto c : text) {
        *out++ = wide(c);
        if (quote(c))
            *out++ = QLatin1Char('\'');
    }
    *out++ = QLatin1Char('\'');
    *out = QLatin1Char(',');
    used = size;
}

} // namespace

QString quotedSql(const QString& value)
{
    // Written in one allocation: lists of thousands of numbers are quoted this way.
    QString text;
    qsizetype used = 0;
    putQuoted(text, used, QStringView(value));
    // An empty value has used at 3 and is cut to 2, leaving just the pair of quotes.
    text.truncate(used - 1); // no comma
    return text;
}

// Quotes the field's value for each given row. The comma after the last value stays, as in
// 'A','B', so the caller has to allow for it; no rows give an empty string.
QString quotedSqlList(kv::DataSet& set, const QList<int>& rows, const kv::Field& field)
{
    // A browsed text column is read from its record set, an ASCII value without making a text of it.
    const std::shared_ptr<kv::RecordSet> stored = set.recordSet();
    // A column of -1 sends each row through valueAt. The direct way needs a browsing data set, a
    // plain data field and a text column.
    int column = -1;
    if (stored && set.state() == kv::DataSetState::Browse && field.kind() == kv::FieldKind::Data) {
        column = stored->indexOf(field.name());
        if (column >= 0 && !kv::isTextType(stored->column(column).type))
            column = -1;
    }
    QString list;
    qsizetype used = 0;
    for (const int row : rows) {
        // Row numbers are positions in the data set, which need not match the stored order, so the
        // bookmark's record id leads to the stored row. A row without a valid bookmark goes
        // through valueAt.
        const kv::Bookmark mark = column >= 0 ? set.bookmarkAt(row) : kv::Bookmark();
        if (!mark.valid) {
            putQuoted(list, used, QStringView(set.valueAt(row, field.index()).toString()));
            continue;
        }
        const std::string_view value = stored->utf8At(stored->rowOfId(mark.rowId), column);
        // Below 0x80 a byte and a character are the same. Other text must be decoded first,
        // because one character then takes several bytes.
        if (std::all_of(value.begin(), value.end(), [](char c) { return uchar(c) < 0x80; }))
            putQuoted(list, used, value);
        else
            putQuoted(list, used, QStringView(QString::fromUtf8(value.data(), qsizetype(value.size()))));
    }
    list.truncate(used);
    return list;
}

QString GetLocalComputerName()
{
    char name[256] = {};
    // One byte less than the buffer is offered, so the name ends in a zero even if it was cut
    // short. A failed call or an empty name gives the fixed text.
    if (gethostname(name, 255) != 0 || name[0] == '\0')
        return QStringLiteral("Unkown");
    return QString::fromLocal8Bit(name);
}

QString ExportFolder()
{
    // The setting is read from the file on each call, so a change takes effect without a restart.
    // A blank folder means the program's own.
    const QString folder =
        kv::IniFile(kv::programFile(u"Config.ini")).readString(QStringLiteral("Export"), QStringLiteral("Folder"));
    return folder.trimmed().isEmpty() ? kv::programDir() : folder.trimmed();
}

void GetCurrentBillNo(kv::DataGrid* View, QWidget* Form, QString& BillNo)
{
    // Cleared first, so each early return leaves an empty number and not the one from an earlier
    // call.
    BillNo.clear();
    kv::DataSet* shown = View ? View->dataSet() : nullptr;
    if (!shown || !Form || shown->objectName().isEmpty())
        return;
    // The data set is searched again by name among the children of Form, and the first match
    // supplies the number. It can be a different object from the one the grid shows, which is why
    // its own state is checked.
    const QList<kv::DataSet*> sets = Form->findChildren<kv::DataSet*>(shown->objectName());
    if (sets.isEmpty() || !sets.first()->isActive() || sets.first()->isEmpty())
        return;
    kv::DataSet* query = sets.first();
    for (int i = 0; i < query->fieldCount(); ++i) {
        const kv::Field f = query->field(i);
        // The name must match in capitals exactly; the value comes from the current record.
        if (f.name() == QLatin1String("DJBH")) {
            BillNo = f.asString();
            return;
        }
    }
}

void ReopenQuery(kv::DataSet* Query, const QString& SQLText, sqlite3* LocalConnection)
{
    // Closing comes first, so if the SQL fails the data set stays closed and does not keep showing
    // old rows.
    Query->close();
    Query->open(readLocalQuery(LocalConnection, SQLText));
}

void ReopenQuery(kv::DataSet* Query, const QString& SQLText)
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main) {
        // Without a main window the data set is closed too, so both failures leave the same state.
        Query->close();
        throw kv::EDatabaseError(QStringLiteral("本地数据库未连接：没有主窗口"));
    }
    ReopenQuery(Query, SQLText, main->localConnection());
}

namespace {

// The operator's right of the current menu item: its ListLimit row, searched again each time.
bool menuItemRight(const QString& flag)
{
    kv::MainWindow* main = kv::mainWindow();
    if (!main)
        throw kv::EDatabaseError(QStringLiteral("ListLimit: no main window"));
    kv::DataSet& limits = main->listLimit();
    // locate moves the cursor of the shared rights list. A menu item without a row there has no
    // rights, and only the text "1" grants one.
    if (!limits.locate(QStringLiteral("CDID"), CurrentCDID.trimmed()))
        return false;
    return limits.fieldByName(flag).asString() == QLatin1String("1");
}

QToolButton* billButton(const kv::ToolBar& bar, int index)
{
    // A negative index can occur on a short bar, where buttonCount() - 2 falls below zero.
    // Throwing here stops the pass before a null button is used.
    QToolButton* b = index >= 0 ? bar.button(index) : nullptr;
    if (!b)
        throw kv::EInvalidOperation(QStringLiteral("The toolbar has no button %1").arg(index));
    return b;
}

// The name of the first form met walking up from the toolbar, at most five levels.
QString billFormName(const kv::ToolBar& bar)
{
    QWidget* w = bar.parentWidget();
    // Level 0 is the direct parent. If no form is found within five levels the name is empty, and
    // the rules then treat the bill as an ordinary one.
    for (int level = 0; w && level < 5; ++level, w = w->parentWidget())
        if (qobject_cast<kv::Form*>(w))
            return w->objectName();
    return {};
}

// The rules of SetToolBarByBillState by caption, after the fixed buttons.
const kv::ToolbarTable& billStateTable()
{
    using kv::isSet;
    using kv::notSet;
    using kv::ToolbarContext;
    using Rule = std::optional<bool>;
    constexpr auto document = kv::ToolbarState::Document;
    // Built once and used for all toolbars. That works because the rules hold no state of their
    // own and take the bill, the rights and the bar from the context.
    static const kv::ToolbarTable table = {
        {{QStringLiteral("修改")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule {
             // On BillClearApply button 2 is hidden; elsewhere it needs the Edit right and a
             // browsing data set.
             if (billFormName(c.toolBar) == u"BillClearApply")
                 billButton(c.toolBar, 2)->setVisible(false);
             else
                 billButton(c.toolBar, 2)->setEnabled(c.right(QStringLiteral("Edit")) && c.browsing());
             // The button has already been set directly, so no verdict is returned. The rule for
             // 装箱 copies the enabled state of button 2 and therefore depends on this one;
             // isEnabledTo leaves out whether the bar itself is disabled.
             return std::nullopt;
         }},
        {{QStringLiteral("装箱")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule { return billButton(c.toolBar, 2)->isEnabledTo(&c.toolBar); }},
        {{QStringLiteral("验收")}, document, {notSet("Acception"), notSet("Stop")}, QStringLiteral("Acception")},
        {{QStringLiteral("审核")}, document, {notSet("Checked"), notSet("Stop")}, QStringLiteral("Checked")},
        {{QStringLiteral("复审")},
         document,
         {isSet("Checked"), notSet("Spare1"), notSet("Stop")},
         QStringLiteral("rechecked")},
        {{QStringLiteral("发出")}, document, {notSet("Send"), notSet("Stop")}, QStringLiteral("Send")},
        {{QStringLiteral("执行")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule {
             // RoutePeihuoNotList goes by Spare1, the other forms by Checked. Whichever applies,
             // an executed, stopped or finished bill is refused below.
             const bool passed =
                 billFormName(c.toolBar) == u"RoutePeihuoNotList" ? c.flag("Spare1") : c.flag("Checked");
             return passed && !(c.flag("Executed") || c.flag("Stop") || c.flag("NoticeEnd"))
                    && c.right(QStringLiteral("Executed")) && c.document();
         }},
        {{QStringLiteral("通知")}, document, {isSet("Checked"), notSet("Notice")}},
        {{QStringLiteral("盘点")}, document, {notSet("PD")}},
        {{QStringLiteral("盈亏")}, document, {notSet("YK")}, QStringLiteral("YK")},
        {{QStringLiteral("终止")}, document, {notSet("Stop")}, QStringLiteral("Stop")},
        {{QStringLiteral("完成")},
         document,
         {isSet("Checked"), notSet("Executed"), notSet("Stop"), notSet("NoticeEnd")},
         QStringLiteral("NoticeEnd")},
        {{QStringLiteral("打印"), QStringLiteral("预览")}, document, {}, QStringLiteral("Printion")},
        {{QStringLiteral("EXCEL")}, document, {}, QStringLiteral("EXCEL")},
        {{QStringLiteral("结算")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule {
             // A bill with JiZhang set is refused outright. A checked one that is not stopped
             // depends on the right, and the remaining cases give no verdict.
             if (c.flag("JiZhang"))
                 return false;
             if (c.flag("Checked") && !c.flag("Stop"))
                 return c.right(QStringLiteral("JIESUAN")) && c.document();
             return std::nullopt;
         }},
        {{QStringLiteral("反结算")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule {
             // The mirror of 结算: here JiZhang must be set. Only a literal "0" refuses, so a blank
             // JiZhang passes this test and ends without a verdict.
             if (c.text("JiZhang") == u"0")
                 return false;
             if (c.flag("Checked") && !c.flag("Stop") && c.flag("JiZhang"))
                 return c.right(QStringLiteral("JIESUAN")) && c.document();
             return std::nullopt;
         }},
        {{QStringLiteral("付款")},
         document,
         {},
         {},
         [](const ToolbarContext& c) -> Rule {
             // Refused when the bill is already paid, or when both fields hold a literal "0". With
             // Checked at "0" and Payment blank neither test holds, and no verdict is given.
             if ((c.text("Checked") == u"0" && c.text("Payment") == u"0") || c.flag("Payment"))
                 return false;
             if (c.flag("Checked") && !c.flag("Stop"))
                 return c.right(QStringLiteral("Payment")) && c.document();
             return std::nullopt;
         }},
    };
    return table;
}

// One pass of SetToolBarByBillState: the fixed buttons by position, then the caption rules.
void billToolBarPass(kv::DataSet& set, kv::ToolBar& bar)
{
    const bool browse = set.state() == kv::DataSetState::Browse;
    const bool editing = set.isEditing();
    // Positions 0 and 3 are for a bill being edited, 1 and 4 for a browsed one with the matching
    // right, and the second button from the end for browsing alone. They must keep these places in
    // each bar passed in.
    billButton(bar, 0)->setEnabled(editing);
    billButton(bar, 1)->setEnabled(menuItemRight(QStringLiteral("New")) && browse);
    billButton(bar, 4)->setEnabled(menuItemRight(QStringLiteral("Deleted")) && browse);
    billButton(bar, 3)->setEnabled(editing);
    billButton(bar, bar.buttonCount() - 2)->setEnabled(browse);
    // A lambda, not the function itself: std::function would export the function type's type info.
    const kv::ToolbarOptions options{[](const QString& flag) { return menuItemRight(flag); }, true};
    // The caption rules run after the fixed positions, so where both touch a button the caption
    // rule has the last word.
    kv::ApplyToolbarTable(billStateTable(), set, bar, options);
}

} // namespace

void SetToolBarByBillState(kv::DataSet* DataSet, kv::ToolBar* ToolBar)
{
    try {
        // Missing arguments are thrown into the handler below, so they are logged like other
        // failures. Buttons set before a failure keep their new state.
        if (!DataSet || !ToolBar)
            throw kv::EInvalidOperation(QStringLiteral("SetToolBarByBillState needs a data set and a toolbar"));
        billToolBarPass(*DataSet, *ToolBar);
    } catch (...) {
        // Only a failure to write the log reaches the caller.
        WriteErrorLog(QStringLiteral("获取权限信息错误（按钮控制）"));
    }
}

void ShowOrCreateForm(const kv::ClassInfo& FormClass, kv::Form*& Form)
{
    for (kv::Form* form : kv::Form::forms()) {
        // The class must match exactly; a form of a derived class does not count. A class without
        // a meta object matches no open form, so a new one is created.
        if (!FormClass.metaObject || form->metaObject() != FormClass.metaObject)
            continue;
        // An MDI child's window is its sub-window in the host.
        QWidget* window = form->isEmbedded() && form->parentWidget() ? form->parentWidget() : form;
        if (window->isMinimized())
            window->showNormal();
        else
            window->show();
        // Showing the sub-window does not show a form that was hidden itself, so the form is
        // checked separately.
        if (form->isHidden())
            form->show();
        kv::Application* app = kv::Application::instance();
        // An embedded form is also activated through its host, so that the host knows which child
        // is current.
        if (form->isEmbedded() && app && app->mdiHost())
            app->mdiHost()->activateMdiChild(form);
        window->raise();
        form->activateWindow();
        form->setFocus();
        Form = form;
        return;
    }
    // No open form matched. The caller's pointer is cleared before creation, so it holds no old
    // form if creation throws.
    Form = nullptr;
    QObject* object = FormClass.create();
    auto* created = qobject_cast<kv::Form*>(object);
    if (!created) {
        // An object of another class would have no owner, so it is deleted before the error is
        // raised.
        delete object;
        throw kv::EInvalidOperation(QStringLiteral("%1 is not a form").arg(FormClass.name));
    }
    kv::application().addComponent(created);
    // Only an MDI child is shown at once; a form of another style is created and registered but
    // not shown here.
    if (created->formStyle() == kv::FormStyle::MdiChild)
        created->show();
}
