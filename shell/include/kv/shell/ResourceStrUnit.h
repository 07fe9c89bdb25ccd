#pragma once

#include <QString>

// Program-wide values the login leaves for the rest of the run; empty (0) at start. The application
// server's ProgID is the framework's fixed AppServerProgID (kv/framework/DMServerUnit.h), which the
// data module uses when it connects.

// The operator code as entered, trimmed (the edit gives it in upper case).
extern QString LoginUserCode;
// C_Dept of the login's operator check: the operator's rights group.
extern QString LoginDept;
// Presses of the login button; 0 when the login form is created.
extern qint32 LoginAttemptCount;
