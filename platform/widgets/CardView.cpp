/*
 * Shows the rows of a data set as a wrapping grid of cards, each with a picture above a caption.
 * bind wraps the data set in a model with the picture in column 0 and the caption in column 1 and
 * gives it to the list view. For each card the delegate reads both columns through siblings of the
 * painted index, using the view's current column numbers. Decoded and scaled pictures are kept in
 * the application's QPixmapCache, so repainting need not decode them again.
 */
#include "kv/widgets/CardView.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyledItemDelegate>

#include "kv/data/DataSet.h"
#include "kv/data/DataSetModel.h"

namespace kv {

namespace {

// Accepts a ready QImage or the bytes of an encoded picture. Empty or undecodable bytes give a
// null image, which stands for no picture.
QImage pictureOf(const QModelIndex& index)
{
    const QVariant v = index.data(Qt::EditRole);
    if (v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty())
        return {};
    return QImage::fromData(bytes);
}

class CardDelegate : public QStyledItemDelegate {
public:
    CardDelegate(CardView* view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        const int w = m_view->cardWidth();
        // A square plus the caption line: a width of 145 and a font height of 16 give 145 by 169.
        return QSize(w, w + option.fontMetrics.height() + 8);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect r = option.rect.adjusted(2, 2, -2, -2);
        p->save();
        if (option.state & QStyle::State_Selected)
            p->fillRect(option.rect, option.palette.highlight());
        p->setPen(option.palette.color(QPalette::Mid));
        // A one pixel pen draws the right and bottom edges just outside the rectangle, so it is
        // made one pixel smaller to stay within r.
        p->drawRect(r.adjusted(0, 0, -1, -1));
        const int captionHeight = option.fontMetrics.height() + 4;
        // Leaves two pixels inside the frame. A card of 145 by 169 with a font height of 16 has r
        // at 141 by 165 and a caption height of 20, so the picture gets 137 by 141.
        const QRect picture(r.left() + 2, r.top() + 2, r.width() - 4, r.height() - captionHeight - 4);
        const QModelIndex pic = index.siblingAtColumn(m_view->pictureColumn());
        // Decoding is the slow part: keep the scaled picture per row and size.
        const QString key = QStringLiteral("kvcard:%1:%2:%3x%4")
                                .arg(quintptr(m_view))
                                .arg(qHash(pic.data(Qt::EditRole).toByteArray()))
                                .arg(picture.width())
                                .arg(picture.height());
        QPixmap pm;
        if (!QPixmapCache::find(key, &pm)) {
            const QImage img = pictureOf(pic);
            if (!img.isNull()) {
                // The picture is stretched to fill the area, whatever its own proportions.
                pm = QPixmap::fromImage(img.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                QPixmapCache::insert(key, pm);
            }
        }
        // Without a picture the card still shows its frame and caption.
        if (!pm.isNull())
            p->drawPixmap(picture.topLeft(), pm);
        p->setPen(
            option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect caption(r.left(), r.bottom() - captionHeight, r.width(), captionHeight);
        const QString text = index.siblingAtColumn(m_view->captionColumn()).data().toString();
        p->drawText(caption, Qt::AlignCenter, option.fontMetrics.elidedText(text, Qt::ElideRight, caption.width()));
        p->restore();
    }

private:
    CardView* m_view;
};

} // namespace

struct CardView::Private {
    // Becomes null by itself when the data set is deleted elsewhere.
    QPointer<DataSet> dataSet;
    DataSetModel* model = nullptr;
    int pictureColumn = 0;
    int captionColumn = 0;
    int cardWidth = 145;
};

CardView::CardView(QWidget* parent) : QListView(parent), d(std::make_unique<Private>())
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Lets the view measure one card and use that size for the rest, which holds because sizeHint
    // ignores the index.
    setUniformItemSizes(true);
    setSpacing(4);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new CardDelegate(this));
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit cardDoubleClicked(index.row());
    });
}

CardView::~CardView() = default;

void CardView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    // QListView refuses a model column that its current model lacks, so the caption column is
    // applied again once the new model is in place.
    setModelColumn(d->captionColumn);
}

void CardView::bind(DataSet* dataSet, const QString& pictureField, const QString& captionField)
{
    // The old model is deleted only at the end, after the view has let go of it.
    DataSetModel* old = d->model;
    d->dataSet = dataSet;
    d->model = dataSet ? new DataSetModel(dataSet, this) : nullptr;
    if (d->model) {
        d->model->setColumns({pictureField, captionField});
        d->pictureColumn = 0;
        d->captionColumn = 1;
    }
    // Needs the column numbers set above, since setModel applies the caption column.
    setModel(d->model);
    // Comes after setModel, because that call gives the view a new selection model.
    if (d->model)
        d->model->attachSelectionModel(selectionModel());
    delete old;
}

DataSet* CardView::dataSet() const { return d->dataSet; }

int CardView::pictureColumn() const { return d->pictureColumn; }
void CardView::setPictureColumn(int column)
{
    d->pictureColumn = column;
    // The picture column affects painting only, so a repaint is enough.
    viewport()->update();
}

int CardView::captionColumn() const { return d->captionColumn; }
void CardView::setCaptionColumn(int column)
{
    d->captionColumn = column;
    setModelColumn(column);
}

int CardView::cardWidth() const { return d->cardWidth; }
void CardView::setCardWidth(int width)
{
    // The lower limit keeps the picture area positive: a width of 16 leaves 8 pixels after margins
    // and frame.
    d->cardWidth = qMax(16, width);
    // A new width changes the size hint, so the cards must be laid out again, not just repainted.
    scheduleDelayedItemsLayout();
}

int CardView::cardCount() const { return model() ? model()->rowCount(rootIndex()) : 0; }

QString CardView::cardCaption(int row) const
{
    return model() ? model()->index(row, d->captionColumn, rootIndex()).data().toString() : QString();
}

QImage CardView::cardPicture(int row) const
{
    return model() ? pictureOf(model()->index(row, d->pictureColumn, rootIndex())) : QImage();
}

} // namespace kv
