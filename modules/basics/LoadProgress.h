#pragma once

#include "kv/rtl/Form.h"

class QTimer;

namespace kv {
class ProgressBar;
}

// "数据装载中......": a small always-on-top window whose bar follows Progress (0..100) on a
// 20 ms timer; its creator sets Progress, repaints it and frees it.
class TLoadProgressF : public kv::Form {
    Q_OBJECT
public:
    explicit TLoadProgressF(QWidget* owner = nullptr);

    int Progress = 0;
    kv::ProgressBar* ProgressBar1;
    QTimer* Timer1;

    void Timer1Timer();
};
