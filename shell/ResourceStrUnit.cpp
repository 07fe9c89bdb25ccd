/*
 * Defines the login's shared values once for the whole program.
 */
#include "kv/shell/ResourceStrUnit.h"

QString LoginUserCode;
QString LoginDept;
qint32 LoginAttemptCount = 0;
