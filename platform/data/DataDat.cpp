/*
 * Converts account sets to and from the record set kept in a file, one row for each account set. A
 * single field table drives the columns, the assignment by name and the copying in both
 * directions. Ports are range-checked on all three ways in: by name, on writing and on reading.
 * The Password column must exist in a file, but its content is neither filled from nor copied into
 * an AccountSet.
 */
#include "kv/data/DataDat.h"

#include <iterator>

#include "kv/data/RecordSetStream.h"
#include "kv/rtlcore/Exceptions.h"

namespace kv {

namespace {

// The member pointer lets one loop read or write any text field. A size of 0 marks a 32-bit
// integer column; another size is the string column's limit in characters.
struct AccountField {
    const char* name;
    QString AccountSet::*text; // nullptr: a port, or Password
    int size;
};

// In file order. Password (index 12) maps to nothing.
const AccountField AccountFields[] = {
    {"servername", &AccountSet::servername, 20},
    {"database", &AccountSet::database, 20},
    {"LinkSource", &AccountSet::linkSource, 20},
    {"DM_Create", &AccountSet::dmCreate, 20},
    {"UpdateState", &AccountSet::updateState, 20},
    {"B_Servername", &AccountSet::bServername, 20},
    {"B_database", &AccountSet::bDatabase, 20},
    {"B_LinkSource", &AccountSet::bLinkSource, 20},
    {"B_DM_Create", &AccountSet::bDmCreate, 20},
    {"Local_Servername", &AccountSet::localServername, 20},
    {"Local_Database", &AccountSet::localDatabase, 20},
    {"UserName", &AccountSet::userName, 20},
    {"Password", nullptr, 20},
    {"Local_UP", &AccountSet::localUp, 20},
    {"zt_name", &AccountSet::ztName, 20},
    {"zt_state", &AccountSet::ztState, 20},
    {"guid", &AccountSet::guid, 50},
    {"B_guid", &AccountSet::bGuid, 50},
    {"port", nullptr, 0},
    {"b_port", nullptr, 0},
};
constexpr int AccountFieldCount = int(std::size(AccountFields));
// Positions in AccountFields counted from 0. They must be changed along with the table when an
// entry is added before them.
constexpr int PortField = 18;
constexpr int BPortField = 19;

const QString Selected = QStringLiteral("选定");

// The server's port, and the backup server's, where 0 says there is none.
bool portFits(int field, qint64 port) { return port <= 65535 && (port >= 1 || (field == BPortField && port == 0)); }

// For port and 70000 the text is "Field port holds 70000, not a port (1-65535)"; for b_port the
// bracket also names 0.
QString portError(int field, qint64 port)
{
    return QStringLiteral("Field %1 holds %2, not a port (1-65535%3)")
        .arg(QLatin1String(AccountFields[field].name), QString::number(port),
             field == BPortField ? QStringLiteral(", or 0 for none") : QString());
}

} // namespace

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<ColumnInfo>& dataDatColumns()
{
    static const std::vector<ColumnInfo> columns = [] {
        std::vector<ColumnInfo> cols;
        for (const AccountField& f : AccountFields) {
            ColumnInfo c;
            c.name = QLatin1String(f.name);
            c.type = f.size ? FieldType::String : FieldType::Int32;
            c.size = f.size;
            cols.push_back(c);
        }
        return cols;
    }();
    return columns;
}

// Returns false, leaving the set as it was, for an unknown name, for Password and for a value that
// is no port. " 8080 " is accepted because blanks are trimmed; "0" is accepted for b_port only.
// Text length is not checked here but in dataDatRecordSet().
bool setAccountSetField(AccountSet& set, QStringView field, const QString& value)
{
    for (int i = 0; i < AccountFieldCount; ++i) {
        if (field.compare(QLatin1String(AccountFields[i].name), Qt::CaseInsensitive) != 0)
            continue;
        if (AccountFields[i].text) {
            set.*AccountFields[i].text = value;
            return true;
        }
        if (i == PortField || i == BPortField) {
            bool ok = false;
            const int port = value.trimmed().toInt(&ok);
            if (!ok || !portFits(i, port))
                return false;
            (i == PortField ? set.port : set.bPort) = port;
            return true;
        }
        return false; // Password
    }
    return false;
}

// Throws EConvertError at the first text that is too long or port out of range; nothing is cut to
// fit. The Password cell is left unset.
RecordSet dataDatRecordSet(const std::vector<AccountSet>& sets)
{
    RecordSet rs(dataDatColumns());
    rs.reserveRows(int(sets.size()));
    for (const AccountSet& s : sets) {
        const int r = rs.appendRow();
        for (int i = 0; i < AccountFieldCount; ++i) {
            if (AccountFields[i].text) {
                const QString& v = s.*AccountFields[i].text;
                if (v.size() > AccountFields[i].size)
                    throw EConvertError(QStringLiteral("Field %1 holds at most %2 characters: '%3'")
                                            .arg(QLatin1String(AccountFields[i].name))
                                            .arg(AccountFields[i].size)
                                            .arg(v));
                rs.setText(r, i, v);
            }
        }
        for (const int field : {PortField, BPortField}) {
            const int port = field == PortField ? s.port : s.bPort;
            if (!portFits(field, port))
                throw EConvertError(portError(field, port));
            rs.setInt64(r, field, port);
        }
    }
    return rs;
}

std::vector<AccountSet> accountSetsOf(const RecordSet& table, const QString& sourceName)
{
    // Columns are found by name, so their order in the file is free, but each one in the table
    // must be present, Password included.
    int index[AccountFieldCount];
    for (int i = 0; i < AccountFieldCount; ++i) {
        index[i] = table.indexOf(QString::fromLatin1(AccountFields[i].name));
        if (index[i] < 0) {
            const QString what = QStringLiteral("Not an account-set file: field %1 is missing")
                                     .arg(QLatin1String(AccountFields[i].name));
            throw EStreamError(sourceName.isEmpty() ? what : QStringLiteral("%1: %2").arg(sourceName, what));
        }
    }
    const auto refuse = [&](const QString& what) {
        throw EStreamError(sourceName.isEmpty() ? what : QStringLiteral("%1: %2").arg(sourceName, what));
    };
    // A port of another kind of column would be read as another number (an Int64 cut to 32 bits, a
    // float rounded), and the client would call some other server.
    for (const int field : {PortField, BPortField}) {
        if (table.column(index[field]).type != FieldType::Int32)
            refuse(QStringLiteral("Not an account-set file: field %1 is not a 32-bit integer")
                       .arg(QLatin1String(AccountFields[field].name)));
    }
    std::vector<AccountSet> sets;
    for (int r = 0; r < table.rowCount(); ++r) {
        if (table.status(r) == RowStatus::Deleted)
            continue;
        AccountSet s;
        for (int i = 0; i < AccountFieldCount; ++i) {
            if (AccountFields[i].text)
                s.*AccountFields[i].text = table.textAt(r, index[i]);
        }
        for (const int field : {PortField, BPortField}) {
            // A NULL port counts as 0, which portFits() accepts for b_port and refuses for port.
            const qint64 port = table.isNull(r, index[field]) ? 0 : table.int64At(r, index[field]);
            // The number in the message counts stored rows from 1, deleted ones included.
            if (!portFits(field, port))
                refuse(QStringLiteral("account set %1: %2").arg(QString::number(r + 1), portError(field, port)));
            (field == PortField ? s.port : s.bPort) = int(port);
        }
        sets.push_back(std::move(s));
    }
    return sets;
}

// With several selected sets the first one wins; -1 means that none is selected.
int selectedAccountSet(const std::vector<AccountSet>& sets)
{
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (sets[i].ztState.compare(Selected, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Hands back the record set as read and not one rebuilt from the account sets, so content that
// AccountSet does not carry is kept. The conversion is run only for the exceptions it throws.
RecordSet loadDataDat(const QString& path)
{
    RecordSet rs = loadRecordSet(path);
    accountSetsOf(rs, path); // checks the fields
    return rs;
}

// The conversion is complete before saving starts, so a refused value leaves an existing file
// untouched.
void saveDataDat(const QString& path, const std::vector<AccountSet>& sets)
{
    saveRecordSet(dataDatRecordSet(sets), path);
}

} // namespace kv
