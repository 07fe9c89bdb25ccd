#pragma once

#include "TerminalBaseUnit.h"

// What tells the return bill's road from the delivery's: the notice and request behind it, the
// recomputation's texts and order, the acceptance's kind and the texts of its refusals.
struct TShopDeliveryRoad {
    QString noticeForm;    // "PeihuoStoNotList": the notice's form, also its header table
    QString noticeTables;  // "PeihuoStoNotListMX/PeihuoStoNotList"
    QString requestForm;   // "PeihuoAPPList"
    QString requestTables; // "PeihuoAPPListMX/PeihuoAPPList"
    QString acceptRight;   // the rights item that shows "待验收"
    QString acceptKind;    // the acceptance dialog's mode
    QString sentRefusal;   // a second send
    QString transferRefusal;
    bool* noticeFinished = nullptr; // the module's "通知完成" choice of this kind
    // The recomputation's notice condition after a save with "通知完成" ("  and stop<>1  /"), and
    // whether a save's notice-lines condition starts with a blank as a stop's does.
    QString finishedNoticeTail;
    bool savedLinesBlank = true;
    // The delivery's own steps: a quantity below the boxed one is set back, the acceptance with
    // differences marks ifdiff, the request and notice windows follow a save and a send.
    bool deliverySteps = true;
};

// The delivery's lines order and search panel on the tables of the values.
void addDeliveryPanel(TTerminalFormValues& v);
// A sent delivery or return bill is not stopped.
void addDeliveryStop(TTerminalFormValues& v);

// The shop supply delivery (PS): goods a supplying warehouse sends to a shop, made from a notice by
// the notice execution dialog or entered by hand; boxed up, sent, and accepted by the shop in one
// step, with a line check that books the differences, or box by box.
class TTerminalConsignment : public TTerminalBase {
    Q_OBJECT
public:
    TTerminalConsignment();
    ~TTerminalConsignment() override;

    void btnNewClick() override;
    void btnEditClick() override;
    void btnSaveClick() override;
    void btnDeleteClick() override;
    void btnDeldeltaClick() override;
    void btndelMainClick() override;
    void ToolButton1Click(); // send
    void ToolButton2Click(); // stop
    void ToolButton3Click(); // accept
    void ToolButton4Click(); // accept by box
    void ToolButton5Click(); // box-up
    void BCDField8Change();  // the line quantity SL changed

protected:
    // The return bill on its own road.
    TTerminalConsignment(TTerminalFormValues values, TShopDeliveryRoad road);

    void showStep() override;

private:
    TShopDeliveryRoad m_road;
    double m_keptQuantity = 0; // the current line's SL as last accepted
    bool m_restoring = false;
    QString m_unmarkedNew; // a new bill the server has not accepted yet
    void hookLines();
    void RecalcLine();
    // UpdateOrderNoticeAmount's full recomputation of the notice and request (mode "0").
    enum class Change { Saved, Deleted, Stopped };
    void recompute(const QString& noticeId, const QString& orderId, bool finish, Change change);
    void markNotice(const QString& noticeId, const char* mode);
    bool refusedBySendOrStop(QToolButton* pressed);
};
