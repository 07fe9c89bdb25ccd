#pragma once

#include <QString>

// The sheet-file writers' save dialog: the chosen file with an old one of that name deleted; empty
// when the dialog is cancelled or the old file cannot be deleted (after the warning
// "文件被占用，操作终止！").
QString chooseSheetFile(const QString& filter);
