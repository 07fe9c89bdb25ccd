#pragma once

#include <QPlainTextEdit>

namespace kv {

// A plain text memo with the numbers of its lines in a gutter at the left.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);
    ~Memo() override;

    bool gutterVisible() const { return m_gutterVisible; }
    void setGutterVisible(bool visible);
    // The gutter's width: room for the highest line number; 0 when it is hidden.
    int gutterWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class MemoGutter;
    void paintGutter(QPaintEvent* event);
    void updateMargins();

    QWidget* m_gutter = nullptr;
    bool m_gutterVisible = true;
};

} // namespace kv
