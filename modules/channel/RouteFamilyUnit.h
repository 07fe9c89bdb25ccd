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
    void RZ12ButtonClick();
    void RZ13ButtonClick();
    void RZEd_DPButtonClick();
    void CDS_mainBeforePost();
    void DBSumList1SumListChanged();
    void CDS_deltaCalcFields();

protected:
    // The notice's variants of the family steps.
    bool isNotice() const;
    // After the header and lines were saved and the lines reloaded.
    virtual void afterSave(const QString& number);
    // The live successor that blocks a stop: its query and message; empty query: none.
    virtual QString liveSuccessorQuery(const QString& number) const;
    virtual QString liveSuccessorMessage() const;
    // After the server stopped the document and its header shows it.
    virtual void afterStop();
    // Sets sl, JE and bzje from sums 0, 1 and 2 of the sum list.
    void writeHeaderTotals();
    // The fields of a new header.
    virtual void initNewHeader();
};
