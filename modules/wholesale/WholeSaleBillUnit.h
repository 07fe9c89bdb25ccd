#pragma once

#include <QString>

#include "WholeSaleDocumentUnit.h"

namespace kv {
class DBLookupCombo;
} // namespace kv

// What tells the two bills apart beyond their document kind: the state step (send or acceptance)
// with its button, the box-up, and the source follow-up's notice and order tables.
struct TWholeSaleBillKind {
    QString stateFlag;   // "Send", "Acception"
    QString statePerson; // "Sender", "Accepter"
    QString stateDate;   // "SendTime", "AccTime"
    QString stateQuestion;
    QString stateRefusal;
    bool boxUp = false;             // the sales bill: ToolButton1 sends, ToolButton3 boxes up
    QString view;                   // "vw_WholeSalePeihuoList"
    QString noticeHeader;           // "WholeSalePeihuoNotList"
    QString orderHeader;            // "WholeSalePeihuoAppList"
    bool checksClosedMonth = false; // the return bill's save
};

// The wholesale sales bill and return bill: sent (accepted) and stopped instead of checked, deleted
// with their box-up lists, boxed lines kept, the lines held to their notice, and after each change the
// server recomputes the notice and its order while the open notice windows follow.
class TWholeSaleBill : public TWholeSaleDocument {
    Q_OBJECT
    Q_PROPERTY(bool FinishNotice MEMBER FinishNotice)
public:
    TWholeSaleBill(TWholeSaleKind kind, TWholeSaleBillKind bill);
    ~TWholeSaleBill() override;

    const TWholeSaleBillKind& billKind() const { return m_bill; }

    // Set by the notice execution for the new bill's first save.
    bool FinishNotice = false;
    kv::DBLookupCombo* BillTypeCombo = nullptr; // "单据类型"
    kv::DataSet* BillTypes = nullptr;

    void btnEditClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click() override; // send
    void ToolButton2Click() override; // stop
    void ToolButton3Click() override; // box-up, or acceptance
    void btnDeldeltaClick() override;
    void btndelMainClick() override;

    // The source follow-up's callers.
    enum class FollowUp { Save, State, Undo };
    void followNotice(FollowUp caller);

protected:
    bool saveAllowed() override;
    void followSaved(const QString& orderId) override;
    void quantityChanged() override;
    void linesOpened() override;

private:
    TWholeSaleBillKind m_bill;

    void followNotice(FollowUp caller, const QString& noticeId, const QString& orderId);
    bool hasNotice() const;
    // Refuses with the text when the server's flag of the current bill is set; true when refused.
    bool refusedBy(const QString& flag, const QString& text);
    void stateStep();
    void boxUp();
    void discountCheckedRecalc();
};
