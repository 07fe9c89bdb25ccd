#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QVector>

namespace kv {

// Column titles of several levels, written "上级|下级": neighbouring columns whose titles share the
// leading parts show those parts once across all of them, and a title's last part reaches down to
// the bottom line. Titles are held per logical column.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit GridHeader(QWidget* parent = nullptr);
    ~GridHeader() override;

    void setTitle(int logical, const QString& title);
    QString title(int logical) const;
    void clearTitles();
    // Every title at once, by logical column (a null entry: the model's); nothing is redrawn when
    // they are the titles already held.
    void setTitles(const QVector<QString>& titles);
    int levelCount() const; // the most parts any title has (at least 1)

    // The text shown at a level of a column, and the run of visual columns that share it there
    // (first and last visual index); an empty text when the level lies under a shorter title.
    QString textAt(int logical, int level) const;
    // Where a level's title cell of a column lies, in header coordinates (empty rect when covered).
    QRect cellRect(int logical, int level) const;

    // A sort marker shown on one column (Qt::AscendingOrder / DescendingOrder); -1 clears it.
    void setSortMarker(int logical, Qt::SortOrder order);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QStringList partsOf(int logical) const;
    // The title's parts, split on first use into parts (one entry per logical column).
    const QStringList& partsIn(QVector<QStringList>& parts, int logical) const;
    QRect cellRectOf(int logical, int level, int levels, QVector<QStringList>& parts) const;
    int lineHeight() const;

    QVector<QString> m_titles;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

} // namespace kv
