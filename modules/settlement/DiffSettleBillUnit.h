#pragma once

#include <QString>

#include "PeihuoDiffBaseUnit.h"

class QComboBox;

// What tells the scrap and red-offset bills of the channel and the shop apart.
struct TSettleBillKind {
    TDiffKind diff;
    bool scrap = false;
    bool shop = false;
    QString stateTable;                   // the state tests and the statements: "ScrapList", "FinAdjustmentList"
    QString linkedTable;                  // the linked bill's re-check statement spells it so: "scrapList"
    QString recountTables[2];             // the difference's lines and header, recounted after a save
    QString releaseTables[2];             // ... released before a delete
    bool deleteFirst = false;             // the delete statement before the recount (no release)
    const char* differenceForm = nullptr; // the difference form told after a save or delete
    QString executeArgs;                  // ST_MakeExe_For_R's two numbers; empty: a check runs none
    QString linkedLookup;                 // the linked difference of the other kind, %1 the quoted number
    QString linkedTables[2];              // and its recount tables
    bool checkNotifiesDifferences = false;
    const char* linkedField = nullptr; // the bill re-checked with this one: "DJGL", "Spare6"
    QString linkedRefused;             // its refusal
    const char* linkedForm = nullptr;  // and the notice of its success
    int linkedMessage = 0;
    bool cancelNeedsBills = false;
    bool dateButton = true;
    bool lineCheck = false; // the red-offset bill's quantity rule at save
    QList<std::tuple<const char*, const char*, const char*, const char*>> parties; // RZ12 and RZ13
    QList<std::tuple<const char*, const char*, const char*, const char*>> infos;
    QList<std::pair<const char*, const char*>> accountingSides; // the Spare4 choice: caption, value
    const char* accountingLabel = nullptr;
    const char* linkedEditLabel = nullptr; // RzDBEdit1 over Spare6
    QList<TDiffColumn> lines;
};

// A scrap or red-offset bill of a supply difference: made unsaved by the execution window; saved,
// edited, cancelled, deleted, checked (the server executes it) and re-checked with its linked bill
// here; each change has the server recount the difference it settles. Not registered.
class TDiffSettleBill : public TPeihuoDiffBaseFrm {
    Q_OBJECT
public:
    explicit TDiffSettleBill(const TSettleBillKind& kind);
    ~TDiffSettleBill() override;

    QComboBox* RZ7; // 核算方

    const TSettleBillKind& settleKind() const { return m_bill; }

    void FormShow() override;
    void controlButtons() override;
    void AdjustmentControlBtnState() { controlButtons(); }
    void ScrapControlBtnState() { controlButtons(); }

    void btnSaveClick();
    void BtnCancelClick();
    void btnEditClick();
    void btnDeleteClick();
    void ToolButton1Click();
    void confirmClick();
    void btnLocateClick();

    // The red-offset bill's quantity rule on its lines: the refusal, empty when they pass.
    static QString quantityRefusal(kv::DataSet& lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void lineChanged(const QString& field);
    bool recount(const QString (&tables)[2], const QString& text);
    bool refusedByState(const char* state, const QString& text);
    template <typename Body>
    void busyRun(Body body);

    TSettleBillKind m_bill;
    bool m_busy = false;
    bool m_inLineRule = false;
};
