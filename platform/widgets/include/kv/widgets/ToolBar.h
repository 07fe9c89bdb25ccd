#pragma once

#include <memory>

#include <QFrame>
#include <QList>
#include <QString>

class QToolButton;

namespace kv {

// A row of text buttons. Forms enable their buttons by caption and show them by component name,
// so both look-ups are offered; a button's component name is its objectName.
class ToolBar : public QFrame {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);
    ~ToolBar() override;

    // Appends a button; the toolbar owns it.
    QToolButton* addButton(const QString& name, const QString& caption);
    void addSeparator();

    QList<QToolButton*> buttons() const; // in order
    int buttonCount() const;
    QToolButton* button(int index) const;
    QToolButton* buttonByCaption(const QString& caption) const; // exact caption; nullptr when missing
    QToolButton* buttonByName(const QString& name) const;       // letter case ignored; nullptr when missing

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
