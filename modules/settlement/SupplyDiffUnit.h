#pragma once

#include <QString>

#include "PeihuoDiffBaseUnit.h"

class QLabel;
class QRadioButton;
class QPushButton;

// What tells the channel and the shop difference form apart beyond the base's values.
struct TSupplyDiffKind {
    TDiffKind diff;
    const char* tabs[3];     // 全部单据 and the two source kinds
    const char* prefixes[2]; // "QS", "QR"
    const char* sources[2];  // the source label of each
    const char* partyLabel;  // RZ12's
    const char* partyShown;  // and its fields
    const char* partyFocused;
    bool reloadsBeforeShow = false; // a tab change reloads before the first show
    QList<TDiffColumn> lines;
};

// The supply difference bills a channel's or a shop's acceptance left behind: listed by source kind
// and execution state, their lines with the quantity still open, found, printed and handed to the
// execution window. Not registered.
class TSupplyDiffFrm : public TPeihuoDiffBaseFrm {
    Q_OBJECT
public:
    explicit TSupplyDiffFrm(const TSupplyDiffKind& kind);
    ~TSupplyDiffFrm() override;

    QLabel* RZ5; // 来源单据
    QRadioButton* RadioButton10;
    QRadioButton* RadioButton11;
    QRadioButton* RadioButton12;
    QPushButton* RzBitBtn8;

    void FormShow() override;
    void controlButtons() override;
    void ControlBtnState() { controlButtons(); }
    void ExecuteClick();
    void RzBitBtn8Click();
    void btnLocateClick();
    void GridHead_PageControlChange(int tab);

    // Whether a line of that difference and executed quantity is offered for execution.
    static bool openLine(int sl, int sl3);

protected:
    void afterScroll() override;

private:
    QString& kindFilter() const;

    TSupplyDiffKind m_supply;
    bool m_shown = false;
};
