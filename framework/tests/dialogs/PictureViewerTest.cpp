// The picture viewer as a product form's operator meets it: the caller's pictures, the navigator
// and the cards, "关闭" ending it.
#include <cstdlib>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

#include "kv/data/DataSet.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/rtl/Form.h"
#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/CardView.h"

namespace {

// PNG keeps colours exactly and the image has a single colour, so one pixel of the decoded picture
// is enough to tell which row is shown.
QByteArray picture(const QColor& colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What a caller does: its picture rows into dx_Photo, then the first row.
QPointer<TPictureViewer> viewerFor(QWidget* owner)
{
    // The owner is given the viewer and the viewer may also free itself, so the tests hold it by a
    // QPointer, which turns null when the object is destroyed.
    QPointer<TPictureViewer> viewer = new TPictureViewer(owner);
    const QList<std::pair<const char*, QColor>> rows{{"P01-1", Qt::red}, {"P01-2", Qt::green}, {"P01-3", Qt::blue}};
    for (const auto& [id, colour] : rows) {
        // Each row is opened by append(), filled and then stored by post(). The bytes are PNG
        // although the name ends in ".jpg", so a picture that shows has been recognised by its
        // content.
        viewer->dx_Photo->append();
        viewer->dx_Photo->fieldByName("ImageID").setString(QString::fromLatin1(id));
        viewer->dx_Photo->fieldByName("ImageName").setString(QString::fromLatin1(id) + QStringLiteral(".jpg"));
        viewer->dx_Photo->fieldByName("Photo").setValue(picture(colour));
        viewer->dx_Photo->post();
    }
    // Appending leaves the last row current; without this step the viewer would open on the blue
    // picture instead of the red one.
    viewer->dx_Photo->first();
    return viewer;
}

// Answers an invalid colour when there is no picture, so a comparison fails plainly instead of
// reading a pixel of a null image.
QColor shownColour(TPictureViewer* viewer)
{
    const QImage image = viewer->currentPicture();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

TEST(PictureViewer, TheNavigatorMovesThroughThePicturesAndCloseFreesIt)
{
    kv::Form owner;
    QPointer<TPictureViewer> viewer = viewerFor(&owner);
    kv::DialogScript script;
    // All checks on the open viewer sit in this handler, since showModal() below returns after
    // "关闭" and the viewer is freed soon after.
    script.onModal("TPictureViewer", [&](QWidget* dlg) {
        // A framed window of its own size, not the whole screen.
        EXPECT_FALSE(dlg->windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_FALSE(dlg->windowState().testFlag(Qt::WindowMaximized));
        EXPECT_FALSE(dlg->windowState().testFlag(Qt::WindowFullScreen));
        EXPECT_LE(dlg->height(), 700);
        EXPECT_EQ(viewer->CardView1->cardCount(), 3);
        EXPECT_EQ(viewer->CardView1->cardCaption(2), "P01-3");
        EXPECT_EQ(viewer->CardView1->cardWidth(), 120);
        EXPECT_EQ(viewer->btnClose->text(), "关闭");
        EXPECT_EQ(shownColour(viewer), QColor(Qt::red));
        // The steps go red, green, blue, green, red. Each button has to change the picture, so one
        // that does nothing fails at its own check.
        kv::clickButton(dlg, u"btnNext");
        EXPECT_EQ(shownColour(viewer), QColor(Qt::green));
        kv::clickButton(dlg, u"btnLast");
        EXPECT_EQ(shownColour(viewer), QColor(Qt::blue));
        kv::clickButton(dlg, u"btnPrior");
        EXPECT_EQ(shownColour(viewer), QColor(Qt::green));
        kv::clickButton(dlg, u"btnFirst");
        EXPECT_EQ(shownColour(viewer), QColor(Qt::red));
        QList<int> panels;
        // The status bar may have other direct children, so the panels are told apart by their
        // fixed width, with minimum and maximum equal.
        for (QWidget* panel : viewer->StatusBar1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (panel->maximumWidth() == panel->minimumWidth())
                panels << panel->width();
        EXPECT_EQ(panels, (QList<int>{300, 150, 400, 200}));
        kv::clickButton(dlg, u"btnClose");
    });
    viewer->showModal();
    // Deferred deletion waits for an event loop, and none is running after showModal() has
    // returned. The pending deletions are delivered here by hand, before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

TEST(PictureViewer, WithoutRowsItShowsNoPictureAndGoesWithItsOwner)
{
    // On the heap, so that the test can end the owner's life itself and see the viewer go with it.
    auto* owner = new kv::Form;
    QPointer<TPictureViewer> viewer = new TPictureViewer(owner);
    // The table is open with its three fields as soon as the viewer is built, so a caller can
    // append rows straight away.
    EXPECT_TRUE(viewer->dx_Photo->isActive());
    EXPECT_EQ(viewer->dx_Photo->fieldNames(), "ImageID;ImageName;Photo");
    EXPECT_EQ(viewer->dx_Photo->fieldByName("ImageID").size(), 30);
    EXPECT_EQ(viewer->dx_Photo->fieldByName("ImageName").size(), 60);
    EXPECT_TRUE(viewer->currentPicture().isNull());
    EXPECT_EQ(viewer->CardView1->cardCount(), 0);
    delete owner;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

} // namespace

// A wide picture is shown at the largest size that keeps its aspect, not stretched over the area.
TEST(PictureViewer, APictureKeepsItsAspect)
{
    kv::Form owner;
    QPointer<TPictureViewer> viewer = new TPictureViewer(&owner);
    // Four times as wide as high, the ratio checked on the scaled picture below.
    QImage wide(40, 10, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "PNG");
    viewer->dx_Photo->append();
    viewer->dx_Photo->fieldByName("ImageID").setString(QStringLiteral("W01"));
    viewer->dx_Photo->fieldByName("Photo").setValue(bytes);
    viewer->dx_Photo->post();
    viewer->dx_Photo->first();
    kv::DialogScript script;
    script.onModal("TPictureViewer", [&](QWidget* dlg) {
        const QPixmap shown = viewer->cxDBImage1->pixmap();
        ASSERT_FALSE(shown.isNull());
        // One pixel of rounding in the height counts four times here, hence the margin of 4. A
        // width of 402 with a height of 100 differs by 2 and passes.
        EXPECT_LE(std::abs(shown.width() - 4 * shown.height()), 4) << shown.width() << "x" << shown.height();
        // Touching the label in one direction shows that the picture is as large as its aspect
        // allows.
        EXPECT_TRUE(shown.width() == viewer->cxDBImage1->width() || shown.height() == viewer->cxDBImage1->height());
        kv::clickButton(dlg, u"btnClose");
    });
    viewer->showModal();
}
