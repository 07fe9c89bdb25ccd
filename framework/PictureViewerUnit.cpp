/*
 * Builds a window that shows one picture large, with navigation buttons and a strip of cards
 * beneath it, all fed by a single in-memory dataset. The buttons only move the dataset's current
 * record; they never touch the image. The dataset's signals then lead to one redraw routine, which
 * decodes the current blob, keeps the full-size result and puts a scaled copy in the label. A
 * caller therefore fills dx_Photo and positions it, and the display follows.
 */
#include "kv/framework/PictureViewerUnit.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/CardView.h"

namespace {

constexpr int CardWidth = 120;

} // namespace

TPictureViewer::TPictureViewer(QWidget* owner)
{
    setObjectName(QStringLiteral("PictureViewer"));
    setWindowFlags(Qt::Window);
    setCaption(QStringLiteral("图片浏览"));
    if (owner)
        connect(owner, &QObject::destroyed, this, &QObject::deleteLater);

    // The field names matter beyond this constructor: the card strip is bound to Photo and ImageID
    // by name, and the redraw reads Photo the same way.
    dx_Photo = new kv::DataSet(QStringLiteral("dx_Photo"), this);
    dx_Photo->addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
    dx_Photo->addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
    dx_Photo->addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
    dx_Photo->createDataSet();

    cxDBImage1 = new QLabel(this);
    cxDBImage1->setObjectName(QStringLiteral("cxDBImage1"));
    cxDBImage1->setAlignment(Qt::AlignCenter);
    // The tiny minimum and the Ignored policy stop the pixmap from dictating the label's size.
    // Otherwise a picture scaled up for a large window would hold the layout at that size, and the
    // window could not be shrunk again.
    cxDBImage1->setMinimumSize(1, 1);
    cxDBImage1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    btnFirst = kv::createButton(DBNavigator1, "btnFirst", QStringLiteral("|<"));
    btnPrior = kv::createButton(DBNavigator1, "btnPrior", QStringLiteral("<"));
    btnNext = kv::createButton(DBNavigator1, "btnNext", QStringLiteral(">"));
    btnLast = kv::createButton(DBNavigator1, "btnLast", QStringLiteral(">|"));
    btnClose = kv::createButton(DBNavigator1, "btnClose", QStringLiteral("关闭"));
    auto* navigator = new QHBoxLayout(DBNavigator1);
    for (QPushButton* button : {btnFirst, btnPrior, btnNext, btnLast, btnClose})
        navigator->addWidget(button);
    navigator->addStretch();

    CardView1 = new kv::CardView(this);
    CardView1->setObjectName(QStringLiteral("CardView1"));
    CardView1->setCardWidth(CardWidth);
    CardView1->bind(dx_Photo, QStringLiteral("Photo"), QStringLiteral("ImageID"));
    CardView1->setFixedHeight(CardWidth + 60);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int width : {300, 150, 400, 200}) {
        auto* panel = new QLabel(StatusBar1);
        panel->setFixedWidth(width);
        StatusBar1->addWidget(panel);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxDBImage1, 1);
    layout->addWidget(DBNavigator1);
    layout->addWidget(CardView1);
    layout->addWidget(StatusBar1);

    kv::connect(btnFirst, &QPushButton::clicked, this, [this] { dx_Photo->first(); });
    kv::connect(btnPrior, &QPushButton::clicked, this, [this] { dx_Photo->prior(); });
    kv::connect(btnNext, &QPushButton::clicked, this, [this] { dx_Photo->next(); });
    kv::connect(btnLast, &QPushButton::clicked, this, [this] { dx_Photo->last(); });
    kv::connect(btnClose, &QPushButton::clicked, this, &TPictureViewer::btnCloseClick);
    // Moving, reloading and editing records all end in the same redraw, so code that changes
    // dx_Photo need not refresh the label itself.
    kv::connect(dx_Photo, &kv::DataSet::currentChanged, this, [this] { showCurrentPicture(); });
    kv::connect(dx_Photo, &kv::DataSet::dataSetChanged, this, [this] { showCurrentPicture(); });
    kv::connect(dx_Photo, &kv::DataSet::recordChanged, this, [this] { showCurrentPicture(); });

    // A window of its own size over the caller, not the whole screen.
    resize(800, 600);
}

TPictureViewer::~TPictureViewer() = default;

// Gives the picture at its decoded size, not the scaled copy on screen; the image is null when
// there is no record or the blob cannot be decoded.
QImage TPictureViewer::currentPicture() const { return m_picture; }

void TPictureViewer::showCurrentPicture()
{
    // Resetting first means an empty dataset or a bad blob clears the label instead of leaving the
    // previous picture there. Scaling fits the whole picture inside the label: 1600x1200 in an
    // 800x400 label becomes 533x400, and smaller pictures are enlarged.
    m_picture = QImage();
    if (dx_Photo->isActive() && !dx_Photo->isEmpty())
        m_picture = QImage::fromData(dx_Photo->fieldByName("Photo").value().toByteArray());
    if (m_picture.isNull())
        cxDBImage1->clear();
    else
        cxDBImage1->setPixmap(
            QPixmap::fromImage(m_picture).scaled(cxDBImage1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TPictureViewer::resizeEvent(QResizeEvent* event)
{
    kv::Form::resizeEvent(event);
    // The pixmap was scaled for the old label size, so it is made again from the blob.
    showCurrentPicture();
}

void TPictureViewer::btnCloseClick() { close(); }

void TPictureViewer::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }
