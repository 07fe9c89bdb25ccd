#pragma once

#include <memory>

#include <QListView>

namespace kv {

class DataSet;

// A gallery of cards, one per row of a model: the picture of one column (image bytes, such as
// JPEG) stretched over the card and the text of another column under it. Read-only; a double
// click on a card is the form's event.
class CardView : public QListView {
    Q_OBJECT
public:
    explicit CardView(QWidget* parent = nullptr);
    ~CardView() override;

    void setModel(QAbstractItemModel* model) override;
    // Cards over the rows of a data set (a picture blob field and a caption field); the current
    // card and the data set's current row follow each other.
    void bind(DataSet* dataSet, const QString& pictureField, const QString& captionField);
    DataSet* dataSet() const;

    int pictureColumn() const;
    void setPictureColumn(int column);
    int captionColumn() const;
    void setCaptionColumn(int column);

    int cardWidth() const;
    void setCardWidth(int width); // the picture is square over the caption line

    int cardCount() const;
    QString cardCaption(int row) const;
    QImage cardPicture(int row) const; // null when the bytes are no picture

signals:
    void cardDoubleClicked(int row);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace kv
