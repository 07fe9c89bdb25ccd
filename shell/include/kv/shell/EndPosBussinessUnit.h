#pragma once

// The business-day end dialog of the menu entry "结束营业": created when none exists, shown modally.
void ShowEndPosBussiness();
