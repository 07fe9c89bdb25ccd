#pragma once

#include <QString>

struct sqlite3;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
} // namespace kv

// Small routines that the forms of every module share: fields added at run time, click-to-sort on
// grid titles, text replacements, the workstation's name, the document number under a statistics
// grid's cursor and queries on the local database.

// Adds one field named FieldName to DataSet before it is opened, unless it has a field of that
// name already (letter case ignored). Kind: 0 text, 1 float, 2 Boolean looked up in LookupDataSet
// through KeyFields/LookupKeyFields/LookupResultField (only the text one takes Size and
// DisplayLabel); 3 integer calculated; 4 float, 5 Boolean and 6 text calculated and kept with the
// row; 7 a text data field with DisplayLabel. Other kinds add nothing; every error is swallowed.
void AddLookupField(kv::DataSet* DataSet, kv::DataSet* LookupDataSet, int Size, const QString& FieldName,
                    const QString& KeyFields, const QString& LookupKeyFields, const QString& LookupResultField,
                    const QString& DisplayLabel, int Kind);

// Title click over a client data set: sorted by index field names, the rows go descending by
// FieldName through a named index (made when missing); otherwise ascending by FieldName.
void ToggleIndexSort(kv::DataSet* ClientDataSet, const QString& FieldName);

// Title click over a query: a first click sorts by FieldName, a second one by FieldName DESC, a
// third ascending again. Nothing for a missing or closed data set or an empty name.
void ToggleADOSort(kv::DataSet* DataSet, const QString& FieldName);

// Removes Pattern from a number formatted for display (callers pass "," and an empty Replacement):
// every occurrence is replaced, without regard to case; a text left empty becomes "0".
void ReplaceAllText(const QString& Text, const QString& Pattern, const QString& Replacement, QString& Result);

// Replaces every occurrence of Pattern in Text, left to right without overlaps (the quote doubling
// of SQL text: ReplaceSubstring(s, "'", "''")). Text without Pattern stays unchanged.
void ReplaceSubstring(QString& Text, const QString& Pattern, const QString& Replacement);

// A value as an SQL string literal for the forms' SQL texts: its single quotes doubled, the whole
// wrapped in single quotes ("O'Neil" -> 'O''Neil').
QString quotedSql(const QString& value);

// The workstation's computer name, or "Unkown" when the system does not give it.
QString GetLocalComputerName();

// The value of the field "DJBH" in the current row of the form's data set that the grid shows
// (found among the form's children by the data set's name); empty when there is none.
void GetCurrentBillNo(kv::DataGrid* View, QWidget* Form, QString& BillNo);

// Closes Query, runs SQLText on the local database and opens Query on the rows. Errors reach the
// caller.
void ReopenQuery(kv::DataSet* Query, const QString& SQLText, sqlite3* LocalConnection);
// The same on the main window's local database (its ADOCon); raises kv::EDatabaseError when there
// is no main window or it has no local database open.
void ReopenQuery(kv::DataSet* Query, const QString& SQLText);
