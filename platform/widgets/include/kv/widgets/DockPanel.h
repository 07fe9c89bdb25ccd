#pragma once

#include <memory>

#include <QFrame>
#include <QString>

namespace kv {

// A captioned side panel of a form ("记录列表", "记录查找"): a title bar with a close button over a
// content area. The form's layout puts it on its side; an auto-hiding panel goes away once the
// focus moves to a control outside it, and showPanel() brings it back.
class DockPanel : public QFrame {
    Q_OBJECT
public:
    explicit DockPanel(QWidget* parent = nullptr);
    DockPanel(const QString& name, const QString& caption, QWidget* parent = nullptr);
    ~DockPanel() override;

    QString caption() const;
    void setCaption(const QString& caption);

    Qt::DockWidgetArea dockSide() const;
    void setDockSide(Qt::DockWidgetArea side);

    bool autoHide() const;
    void setAutoHide(bool on);

    bool closeButtonVisible() const;
    void setCloseButtonVisible(bool on);

    // The area the form puts its controls into (it has no layout of its own).
    QWidget* content() const;

    void showPanel(); // shows and raises it
    void hidePanel();

signals:
    void panelClosed(); // by its close button or by auto-hide

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
