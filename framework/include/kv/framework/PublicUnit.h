#pragma once

#include <QList>
#include <QString>

struct sqlite3;
class QWidget;

namespace kv {
class DataGrid;
class DataSet;
class Field;
class Form;
class ToolBar;
struct ClassInfo;
} // namespace kv

// Small routines that the forms of every module share: fields added at run time, click-to-sort on
// grid titles, text replacements, the workstation's name, the document number under a statistics
// grid's cursor, queries on the local database, the document toolbar's buttons by the document's
// state and the operator's rights, and one window per document kind.

// The current menu item ID: a document form sets its five-digit CDID here when shown. One per
// deliverable (each module library has its own copy).
extern QString CurrentCDID;
// Sets CurrentCDID and the shell's own copy of it (each module library holds its own CurrentCDID).
void SetCurrentMenuItem(const QString& cdid);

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

// A value with its single quotes doubled, to stand inside a quoted SQL text ("O'Neil" -> O''Neil).
QString doubledQuotes(const QString& value);

// A value as an SQL string literal for the forms' SQL texts: its single quotes doubled, the whole
// wrapped in single quotes ("O'Neil" -> 'O''Neil').
QString quotedSql(const QString& value);
// The rows' values of field, each as quotedSql gives it and followed by a comma ("'a','b',"),
// written in place into one text: thousands of document numbers are handed back this way.
QString quotedSqlList(kv::DataSet& set, const QList<int>& rows, const kv::Field& field);

// The workstation's computer name, or "Unkown" when the system does not give it.
QString GetLocalComputerName();

// The folder fixed-name exports are written to: Config.ini [Export] Folder, else the program folder.
QString ExportFolder();

// The value of the field "DJBH" in the current row of the form's data set that the grid shows
// (found among the form's children by the data set's name); empty when there is none.
void GetCurrentBillNo(kv::DataGrid* View, QWidget* Form, QString& BillNo);

// Closes Query, runs SQLText on the local database and opens Query on the rows. Errors reach the
// caller.
void ReopenQuery(kv::DataSet* Query, const QString& SQLText, sqlite3* LocalConnection);
// The same on the main window's local database (its ADOCon); raises kv::EDatabaseError when there
// is no main window or it has no local database open.
void ReopenQuery(kv::DataSet* Query, const QString& SQLText);

// Enables the buttons of a document toolbar by the state of the header data set, the flags of its
// current record and the operator's rights of the main window's ListLimit row whose CDID is the
// trimmed CurrentCDID (a flag grants when it reads "1"). Buttons 0 save, 1 new, 2 edit, 3 cancel,
// 4 delete and the last but one (refresh) by position, the others by their exact caption; on the
// form "BillClearApply" a "修改" button hides button 2. Any error ends the pass where it occurs and
// is logged as "获取权限信息错误（按钮控制）"; only a failure to write the log reaches the caller.
void SetToolBarByBillState(kv::DataSet* DataSet, kv::ToolBar* ToolBar);

// Brings forward the first existing form (Form::forms order) whose class is exactly FormClass: a
// minimised one restored, a hidden one shown, then in front with the focus; Form is set to it.
// Without one, Form becomes nullptr and a new form of the class is created, owned by the
// application object (an MDI child shows itself as the active child window).
void ShowOrCreateForm(const kv::ClassInfo& FormClass, kv::Form*& Form);
