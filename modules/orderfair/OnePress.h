#pragma once

#include <QScopeGuard>

// A button's action that a second press does nothing to while it runs (its server calls let the
// events through).
class OnePress {
public:
    template <typename Body>
    void run(Body body)
    {
        if (m_running)
            return;
        m_running = true;
        const auto done = qScopeGuard([this] { m_running = false; });
        body();
    }

private:
    bool m_running = false;
};
