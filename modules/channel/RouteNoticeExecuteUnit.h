#pragma once

#include "RouteExecuteBaseUnit.h"

class QCheckBox;

// "通知单执行": the lines of a re-checked notice (mode 1) or a return notice (mode 2) not yet fully
// executed, marked and turned into a new, unsaved delivery (or return) in its own window; "通知完成"
// asks that the notice be finished when that document is saved. Frees itself when closed; the
// number it drew goes back when it closes without making the document.
class TRouteNoticeExecute : public TRouteExecuteBase {
    Q_OBJECT
public:
    TRouteNoticeExecute();
    ~TRouteNoticeExecute() override;

    QCheckBox* cxCheckBox2 = nullptr; // 通知完成; TempCDS1 "未执行数", TempCDS2 "数量零"

    // The show steps: the lines not fully executed listed, the prepared sets opened empty and the
    // number drawn. Server errors reach the caller.
    void Prepare();

protected:
    kv::ExecuteTarget target() const override;
    void writeHeader(kv::DataSet& header, const QString& today) override;
    void made(TRouteBase& window) override;
    void doClose(kv::CloseAction& action) override;

private:
    bool m_made = false;
};

// Execute of a notice (mode 1: the channel supply notice, shown modally; mode 2: the return notice,
// not waiting): closes an open dialog first, writes the hand-over values from the notice's header
// and opens a new dialog on its lines. Errors of the opening reach the caller.
void OpenNoticeExecute(TRouteBase& source, int mode);
