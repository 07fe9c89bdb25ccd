#pragma once

#include <functional>

#include <QString>

namespace kv {

class DataSet;

// What a save of a header and its lines sends, and what it says when the server refuses (an empty
// text: no box).
struct SaveSteps {
    QString headerRefused = QStringLiteral("单据数据保存失败！");
    QString linesRefused = QStringLiteral("明细表保存失败！");
    // A refusal's box has no caption and the save ends with kv::EAbort instead of kv::Exception.
    bool abortsOnRefusal = false;
    // The header's pending edit is posted first; false: the save takes the header as it is.
    bool postsHeader = true;
    // Run once the controls are held, before the header goes.
    std::function<void()> beforeHeader = {};
    // Run after the header was accepted, before the lines go.
    std::function<void()> afterHeader = {};
    // A refusal raises kv::Exception; false: the save answers false instead.
    bool raises = true;
    // The wait text stays up for the caller's next steps; the caller clears it.
    bool keepsWaitText = false;
    // Closed lines are not sent (a save of the header alone).
    bool linesOptional = false;
    // Run after the lines were accepted, before they are read back.
    std::function<void()> afterLines = {};
    // The lines are read back from this table by the document number ("select * from <table> where
    // DJBH=<number>"); empty: not read back.
    QString reloadTable;
    QString number;
    // After a refusal because another workstation changed the document: the window's own reading of
    // its lines again (empty: by reloadTable, else the lines' pending changes are only dropped).
    std::function<void()> reload = {};
};

// The save sequence of a document: pending edits of the lines, then of the header, posted; the wait
// text "请稍等系统正在提交数据！" shown; the controls of both sets held; the header's pending changes
// sent, then the lines'; the afterLines hook run; the lines read back. A refusal shows its text in an error box and
// raises kv::Exception with it; the refused changes stay pending, so the next save completes the document. A
// refusal because another workstation changed the document since it was read (its rows on the server no longer
// hold what the window read) says so instead, naming the document, and reads it again: the window's changes are
// dropped, the header's row takes the server's values and the lines are read again (SaveSteps::reload). The controls
// are let go and the wait text cleared whatever happens. The form that holds the header is not closed under the
// save: a close asked meanwhile waits for its end (kv::Form::Call). True when both sets were saved.
bool SaveHeaderThenLines(DataSet& header, DataSet& lines, const SaveSteps& steps);

} // namespace kv
