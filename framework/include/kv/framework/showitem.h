#pragma once

#include "kv/framework/OkCancelDialog.h"

class QTabWidget;
class QWidget;
namespace kv {
class CheckListBox;
}

// The column chooser of statistics grids and analysis cubes: the caller adds one entry per grid
// column to clbox (ticked when visible), for a cube also shows the page "汇总格式" and fills clbox1,
// shows it modally and on OK reads the ticks back by position. The dialog itself changes nothing.
class TFrmShowItem : public TOkCancelDialog {
    Q_OBJECT
public:
    TFrmShowItem();
    ~TFrmShowItem() override;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 显示格式
    QWidget* TabSheet2 = nullptr; // 汇总格式, hidden unless shown
    kv::CheckListBox* clbox = nullptr;
    kv::CheckListBox* clbox1 = nullptr;

    void setSummaryPageVisible(bool visible);
    bool summaryPageVisible() const;
};
