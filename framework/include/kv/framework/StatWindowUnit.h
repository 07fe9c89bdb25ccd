#pragma once

#include <functional>

#include <QString>

#include "kv/framework/StatConditionUnit.h"
#include "kv/rtl/Form.h"

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QToolButton;

namespace kv {
class DataSet;
} // namespace kv

// What a statistics window is made of besides its result frame.
struct StatWindowValues {
    QString formName;
    QString caption;
    QString exportRight;           // shows "导出EXCEL"
    bool rightsAtCreation = false; // the right is read once, unguarded, when the window is made
    QString menuCaption = QStringLiteral("菜单操作");
    bool failureText = false; // a failed run's message names the failure
    bool escapeCloses = false;
    bool busyKeepsOpen = false; // "退出" does nothing during a run
    StatConditionValues condition;
    QString waitText = QStringLiteral("系统正在检索数据，请稍等！"); // the wait window during a run
};

// After a failed run (inside TStatWindow::runWaiting): ReconnectServer; a failed reconnection ends
// the run with its own exception ("远程服务器连接错误！"), which goes to the application's error display in
// place of the run's message.
void ReconnectAfterRun();

// The statistics windows' scheme: the condition panel from a table of values, "统计", "退出" and
// the menu; on show the export right and the panel's defaults. A run goes inside the wait window;
// its failure shows "远程数据连接错误！". "统计" during a run does nothing. Frees itself when
// closed; the shell opens the windows built on it.
class TStatWindow : public kv::Form {
    Q_OBJECT
public:
    explicit TStatWindow(const StatWindowValues& values);
    ~TStatWindow() override;

    TStatCondition* Condition = nullptr;
    QToolButton* RzBitBtn1 = nullptr;     // 统计
    QToolButton* RzBitBtn2 = nullptr;     // 退出
    QToolButton* RzMenuButton1 = nullptr; // the menu
    QAction* EXCEL1 = nullptr;
    kv::DataSet* DX_SPImage = nullptr;

    virtual void RzBitBtn1Click() = 0;
    void RzBitBtn2Click();

protected:
    void doShow() override;
    void doClose(kv::CloseAction& action) override;
    void keyPressEvent(QKeyEvent* event) override;
    QAction* addMenuItem(const char* name, const char* caption, std::function<void()> handler);
    // Runs the statistics inside the wait window; a failure closes it and shows the run's message.
    void runWaiting(const std::function<void()>& run);
    void showPictures(kv::DataSet& set, bool colour);
    QBoxLayout* body = nullptr;     // the result goes here
    QHBoxLayout* options = nullptr; // the window's own choices beside the panel

private:
    StatWindowValues m_values;
    QMenu* m_menu = nullptr;
    bool m_running = false;
};
