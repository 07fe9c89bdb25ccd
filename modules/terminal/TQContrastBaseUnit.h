#pragma once

#include <QStringList>

#include "kv/framework/StatWindowUnit.h"

class QAction;
class QDateEdit;
class TStatCube;

namespace till {

// What a year-on-year contrast is made of: its names, export right, the shop condition's column, the
// key filter of its boxes and the empty fourth way.
struct TQContrastValues {
    const char* formName = "";
    const char* caption = ""; // also the layout name and the export title
    const char* exportRight = "";
    const char* shopPrefix = ""; // " and CKDM "
    bool keyFilter = false;      // only Backspace and Enter reach the boxes
    bool emptyFourthWay = false;
};

// The contrasts' scheme on the pivot: the period, the contrast way and its dates (by default the
// period one year back, 29 February giving 28 February), the shop and product boxes, the layout
// menu and the export with five header lines.
class TTQContrastBase : public TStatWindow {
    Q_OBJECT
public:
    explicit TTQContrastBase(const TQContrastValues& values);
    ~TTQContrastBase() override;

    TStatCube* Cube = nullptr;
    QAction* N2 = nullptr; // 显示格式
    QAction* N1 = nullptr; // 保存格式
    QAction* N5 = nullptr; // 清除格式

    int way() const;              // 0 last year, 1 none, 2 chosen
    QDateEdit* date(int n) const; // cxDateEdit1 .. cxDateEdit4
    QStringList headerLines() const { return m_lines; }

protected:
    void doShow() override;
    // The checks, the dates ordered and the header lines; false when the run stops.
    bool startRun(bool datesRequired);
    QString shopCondition() const;    // empty while the shop box is blank
    QString productCondition() const; // empty while the product box is blank

private:
    void wayChanged();
    void followPeriod(int n);
    TQContrastValues m_contrast;
    QStringList m_lines;
};

} // namespace till
