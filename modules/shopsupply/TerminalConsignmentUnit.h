#pragma once

#include "TerminalBaseUnit.h"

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
    void showStep() override;

private:
    double m_keptQuantity = 0; // the current line's SL as last accepted
    bool m_restoring = false;
    void hookLines();
    void RecalcLine();
    // UpdateOrderNoticeAmount's full recomputation of the notice and request (mode "0").
    void recompute(const QString& noticeId, const QString& orderId, bool finish, bool afterDelete);
    void markNotice(const QString& noticeId, const char* mode);
    bool refusedBySendOrStop(QToolButton* pressed);
};
