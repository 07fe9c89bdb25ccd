#pragma once

#include <QLineEdit>

class QToolButton;

namespace kv {

// A text edit with an ellipsis button at its right end; the button's click is the form's event
// (a picker opens, a folder is chosen). The button is the child named "button".
class ButtonEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ButtonEdit(QWidget* parent = nullptr);
    ~ButtonEdit() override;

    QToolButton* button() const { return m_button; }
    bool buttonVisible() const;
    void setButtonVisible(bool on);

signals:
    void buttonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeButton();
    QToolButton* m_button = nullptr;
};

} // namespace kv
