#pragma once

#include "TerminalBaseUnit.h"

// What tells the return notice's road from the supply notice's: the request behind it, the documents
// made from it, the recomputation's texts and order, the execution's views and mode.
struct TNoticeRoad {
    QString requestForm;   // "PeihuoAPPList": the request's form, also its header table
    QString requestTables; // "PeihuoAPPListMX/PeihuoAPPList"
    QString noticeTables;  // "PeihuoStoNotListmx/PeihuoStoNotList"
    QString orderTail;     // after the OrderID in the recomputation's condition
    QString successorTable;
    QString liveSuccessorMessage;
    QString finishQuestion;
    QString targetView; // "vw_PeihuoStoList"
    int executeMode = 1;
    // The return's order of calls: the first save marks the request ("4") after its lines were
    // accepted, a delete recomputes the request before the "5" mark.
    bool returnCallOrder = false;
    // A deleted or stopped notice of a batch distribution order may open the order again.
    bool batchOrders = true;
    const char* sl3Caption = "配货执行数";
    const char* sl2Caption = "配货完成数";
};

// The notice's search panel on the tables of the values.
void addNoticePanel(TTerminalFormValues& v);

// The shop supply notice (PT): which goods a supplying warehouse is to send to a shop, entered by hand
// or made from a checked request by the request execution dialog, executed into deliveries.
class TPeihuoStoNotList : public TTerminalBase {
    Q_OBJECT
public:
    TPeihuoStoNotList();

    void btnSaveClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click(); // check
    void ToolButton2Click(); // stop
    void ToolButton3Click(); // execute
    void ToolButton4Click(); // finish

protected:
    // The return notice on its own road.
    TPeihuoStoNotList(TTerminalFormValues values, TNoticeRoad road);

    void showStep() override;

private:
    TNoticeRoad m_road;
    // The request's recomputation (mode "1").
    void recomputeRequest(const QString& orderId);
    // The recomputation, then the mirroring of the request's executed flag.
    void recomputeAndMirror(const QString& orderId, const QString& expected);
    void markRequest(const QString& orderId, const char* mode);
    // A batch distribution order of the deleted or stopped notice with no other live notice is open again.
    void reopenBatchOrder(const QString& djgl, const QString& number);
};
