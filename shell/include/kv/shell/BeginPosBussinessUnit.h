#pragma once

// The business-day begin dialog of the menu entry "开始营业": created when none exists, shown modally.
void ShowBeginPosBussiness();
