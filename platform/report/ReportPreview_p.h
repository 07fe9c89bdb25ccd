#pragma once

#include <QDialog>

#include "ReportLayout_p.h"

namespace kv::report {

// The modal preview: every page drawn on screen, one under the other, and "关闭".
// Components: lblPages ("共 N 页"), pages (the scroll area), btnClose.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(const LaidOutReport& report, QWidget* parent = nullptr);
    void run();
};

} // namespace kv::report
