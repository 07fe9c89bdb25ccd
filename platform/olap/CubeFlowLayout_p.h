#pragma once

#include <QLayout>
#include <QList>

namespace kv {

// Lays its items out left to right at their size hints and wraps them onto the next line where the
// width ends, so that each item keeps its whole caption; its height follows the width.
class CubeFlowLayout : public QLayout {
public:
    explicit CubeFlowLayout(QWidget* parent = nullptr, int spacing = 4);
    ~CubeFlowLayout() override;
    CubeFlowLayout(const CubeFlowLayout&) = delete;
    CubeFlowLayout& operator=(const CubeFlowLayout&) = delete;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool place) const; // the height the items take in rect
    QList<QLayoutItem*> m_items;
    int m_spacing;
};

} // namespace kv
