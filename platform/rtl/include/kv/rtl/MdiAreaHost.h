#pragma once

#include <memory>

#include <QObject>

#include "kv/rtl/MdiHost.h"

class QMdiArea;

namespace kv {

// An MdiHost over a QMdiArea: each form goes into a sub-window that follows it (shown, hidden,
// caption, freed). The main window creates one over its MDI area and registers it with
// Application::setMdiHost.
class MdiAreaHost : public QObject, public MdiHost {
    Q_OBJECT
public:
    explicit MdiAreaHost(QMdiArea* area, QObject* parent = nullptr);
    ~MdiAreaHost() override;

    QMdiArea* area() const;

    void addMdiChild(Form* form) override;
    QList<Form*> mdiChildren() const override;
    Form* activeMdiChild() const override;
    void activateMdiChild(Form* form) override;
    void minimizeMdiChild(Form* form) override;

    // Whether every child agrees to close: their close queries in creation order, up to the first
    // that refuses (the frame's own close query asks this first).
    bool childrenMayClose() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
