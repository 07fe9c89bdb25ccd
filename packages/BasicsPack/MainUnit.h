#pragma once

#include <functional>

#include "kv/rtl/Form.h"

class QMenuBar;
class QAction;

namespace BasicsPack {

class TLogin;

// The early main window: shows the early login from its creation handler; on OK loads the package
// BasicsPack from the program folder (unloaded when the window is destroyed), otherwise closes and
// ends the application. Its one menu item "商品信息" creates TShangPinList.
class Tmain : public kv::Form {
    Q_OBJECT
public:
    explicit Tmain(QWidget* owner = nullptr);
    ~Tmain() override;

    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr; // 商品信息
    bool packageLoaded() const { return m_finalize != nullptr; }

    // How the creation handler runs the login (showModal unless a test drives it).
    static std::function<kv::ModalResult(TLogin&)>& loginRunner();

private:
    void FormCreate();
    void N1Click();

    void (*m_finalize)() = nullptr;
};

} // namespace BasicsPack
