#pragma once

#include "RouteBaseUnit.h"

// The handlers the channel supply request, notice and delivery share: a new document, the party
// pickers (the agent draws the number), save, edit, cancel, check, stop, the header totals and the
// outstanding quantity SL4. Not registered.
class TRouteFamily : public TRouteBase {
    Q_OBJECT
public:
    explicit TRouteFamily(TRouteFormKind kind);
    ~TRouteFamily() override;

    void btnNewClick() override;
    void btnSaveClick() override;
    virtual void btnEditClick();
    virtual void BtnCancelClick();
    virtual void ToolButton1Click(); // check
    virtual void ToolButton2Click(); // stop
    virtual void ToolButton3Click(); // execute: the kind's own
    virtual void ToolButton5Click(); // re-check: the notice's
    virtual void ToolButton6Click(); // finish: the notice's
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void RZEd_DPButtonClick();
    void CDS_mainBeforePost();
    void DBSumList1SumListChanged();
    void CDS_deltaCalcFields();

protected:
    // The notice's variants of the family steps.
    bool isNotice() const;
    // Execute of a request (mode 1) or a return application (mode 2): the counter, then the request
    // execution dialog, not waiting.
    void executeRequest(int mode);
    // Execute of a notice inside its action: the hand-over, the counter, the notice execution dialog.
    void executeNotice(int mode);
    // Finish of a notice inside its action: the confirmation, the statement (setHead: its text up to
    // "executer="), the finished state in the header.
    void finishNotice(const QString& setHead);
    // The state flags a new header writes "0".
    virtual QStringList newHeaderFlags() const;
    // After the header and lines were saved and the lines reloaded.
    virtual void afterSave(const QString& number);
    // The live successor that blocks a stop: its query and message; empty query: none.
    virtual QString liveSuccessorQuery(const QString& number) const;
    virtual QString liveSuccessorMessage() const;
    // After the server stopped the document and its header shows it.
    virtual void afterStop();
    // The check's frame up to the state test; statement sends the check and answers the server's word.
    void runCheck(const std::function<bool()>& statement);
    // The execution hand-over values from the header, with the source-kind view.
    void writeHandOver(const QString& sourceView);
    // Counts the execution in the header's spare9 on the server and in the header; false when refused.
    bool countExecution();
    // Sets SL, JE and BZJE from sums 0, 1 and 2 of the sum list, then the kind's more totals.
    void writeHeaderTotals();
    // The fields of a new header.
    virtual void initNewHeader();
};
