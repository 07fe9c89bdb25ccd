#pragma once

#include <functional>

#include <QString>

#include "kv/framework/document/LineLoad.h"
#include "kv/rtl/Form.h"

class QKeyEvent;
class QToolButton;

namespace kv {
class DataGrid;
class DataSet;
class ToolBar;
} // namespace kv

// What the settlement module's bills share: the bill list and the current bill's lines, the toolbar,
// the operator, the lines loaded after a move (the last move wins), the save of the header then the
// lines, the cancel that gives a new bill's number back, the refresh that keeps the current bill, F2
// and the close question. Not registered.
class TSettlementBill : public kv::Form {
    Q_OBJECT
public:
    TSettlementBill(const QString& formName, const QString& caption, const QString& linesTable);
    ~TSettlementBill() override;

    kv::DataSet* CDS_main;  // the bill list
    kv::DataSet* CDS_Delta; // the current bill's lines
    kv::ToolBar* ToolBar1;
    kv::DataGrid* DBGridEh1; // the bill list
    QString UserName;
    QString ChannelCode;

    QString number() const; // the current bill's DJBH, trimmed
    bool hasLines() const;
    // Every line deleted, from the last up.
    void deleteAllLines();

    virtual void btnSaveClick() = 0;

protected:
    // The list grid with the check columns of these flags before the number and date.
    void buildList(std::initializer_list<std::pair<const char*, const char*>> flags);
    // The lines of a bill from the statement; a newer load takes over.
    void loadLines(const QString& sql, const QString& bill);
    // A new bill under the wait text: its number drawn under the prefix, its lines empty, DJBH, DJRQ,
    // ZDR, ZDRQ and Checked "0" set, then the bill's own fields (given the server date as text); a
    // failure says "远程数据连接错误！！" and ends with EAbort.
    void appendBill(const QString& prefix, const QString& waitText, const std::function<void(const QString&)>& fields);
    // The current bill deleted (lines and header by the statement, %1 its quoted number) after the
    // server's check state and the operator's Yes; its number, empty when it was not deleted.
    QString deleteCurrent(const QString& stateTable, const QString& statement);
    // The current bill checked after the operator's Yes and the server's check state; true when done.
    bool checkCurrent(const QString& table);
    // The header, then the lines, sent; a refusal says "远程数据连接错误！", leaves the bill in edit with
    // the save button on and ends with EAbort.
    void saveHeaderThenLines();
    // Asks the cancel's question; on Yes gives a new bill's number back under the prefix and drops
    // the unsaved changes. False when not asked to go on.
    bool cancelChanges(const QString& prefix);
    // The list loaded again, the current bill found again; the button off meanwhile.
    void refreshKeeping(QToolButton* button);
    virtual void loadList() = 0;
    virtual void loadBillLines(const QString& bill) = 0;
    virtual void refreshControls() = 0;
    // After a move in browse: the current bill's lines under the wait text; a failure says
    // "数据加载出错！" and ends with EAbort.
    void CDS_mainAfterScroll();
    QString m_moveWaitText = QStringLiteral("请稍等");

    bool closeQuery() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;

    kv::LineLoad m_lineLoad;

private:
    QString m_linesTable;
    bool m_holdLines = false; // a list reload that finds its bill again reads no other bill's lines
};
