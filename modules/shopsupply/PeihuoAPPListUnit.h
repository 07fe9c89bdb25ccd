#pragma once

#include "TerminalBaseUnit.h"

// What tells the return application's road from the request's: the notices made from it, the
// execution's views and mode, and the captions of the executed quantities.
struct TRequestRoad {
    QString noticeTable;       // "PeihuoStoNotList": a live notice of it blocks the stop
    QString liveNoticeMessage; // "该单据已生成商店配货通知单，不能终止！"
    QString sourceView;        // "vw_PeihuoAPPList", also the execution's source kind
    QString targetView;        // "vw_PeihuoStoNotList"
    int executeMode = 1;
    const char* sl3Caption = "配货执行数";
    const char* sl2Caption = "配货完成数";
    bool sl3Editable = false;
};

// The shop supply request (PD): a shop asks for goods from its supplying warehouse.
class TPeihuoAPPList : public TTerminalBase {
    Q_OBJECT
public:
    TPeihuoAPPList();

    void btnSaveClick() override;
    void btnDeleteClick() override;
    void ToolButton1Click(); // check
    void ToolButton2Click(); // stop
    void ToolButton3Click(); // execute

protected:
    // The return application on its own road.
    TPeihuoAPPList(TTerminalFormValues values, TRequestRoad road);

    void showStep() override;

private:
    TRequestRoad m_road;
};
