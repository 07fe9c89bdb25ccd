#pragma once

#include <QString>

#include "kv/rtl/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The month-end access dialog: the access code typed into a masked edit, "确定" or "取消".
class TFrmMonthEndPass : public kv::Form {
    Q_OBJECT
public:
    TFrmMonthEndPass();
    ~TFrmMonthEndPass() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The month-end access code is kept as the MD5 hex digest of the upper-case code in Config.ini
// [MonthEnd] AccessCodeDigest; without it the delivered code holds.
inline constexpr char MonthEndSection[] = "MonthEnd";
inline constexpr char MonthEndDigestKey[] = "AccessCodeDigest";

// Whether an entry is the access code: its trimmed, upper-cased text has the kept digest.
bool MonthEndAccessCodeMatches(const QString& entry);
