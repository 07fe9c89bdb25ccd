// The picture of a product's colour: found by its file name whatever the suffix's letter case, added
// to a picture cache once.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductPictureUnit.h"

namespace {

TEST(ProductPicture, FindsTheColoursPictureAndCachesItOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The two literals join to "A2600101.jpg", the product code followed directly by the colour
    // code.
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("A26001"
                                                       "01.jpg")),
                           "JPG"));

    // A closing backslash on the folder and blanks around either code must not matter: " A26001"
    // and "01 " still lead to A2600101.jpg.
    EXPECT_EQ(ProductPictureFile(dir.path() + QStringLiteral("\\"), QStringLiteral(" A26001"), QStringLiteral("01 ")),
              dir.filePath(QStringLiteral("A2600101.jpg")));
    // A colour without a file and a folder that does not exist both answer an empty path.
    EXPECT_TRUE(ProductPictureFile(dir.path(), QStringLiteral("A26001"), QStringLiteral("02")).isEmpty());
    EXPECT_TRUE(ProductPictureFile(dir.filePath(QStringLiteral("none")), QStringLiteral("A26001"), QStringLiteral("01"))
                    .isEmpty());

    // The cache needs the fields ImageID, ImageName and Photo, and has to be created before a row
    // can be added.
    kv::DataSet cache;
    cache.addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
    cache.addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
    cache.addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
    cache.createDataSet();
    // True means that a row was added. The second call finds the same product and colour in the
    // cache, the third finds no file for colour 02, so one row remains.
    EXPECT_TRUE(
        AddProductPicture(cache, dir.path(), QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("红")));
    EXPECT_FALSE(
        AddProductPicture(cache, dir.path(), QStringLiteral("A26001"), QStringLiteral("01"), QStringLiteral("红")));
    EXPECT_FALSE(
        AddProductPicture(cache, dir.path(), QStringLiteral("A26001"), QStringLiteral("02"), QStringLiteral("蓝")));
    ASSERT_EQ(cache.recordCount(), 1);
    cache.first();
    EXPECT_EQ(cache.fieldByName(u"ImageID").asString(), QStringLiteral("A2600101"));
    QImage back;
    // The blob has to hold a complete image file that Qt can decode, not a path to it.
    EXPECT_TRUE(back.loadFromData(cache.fieldByName(u"Photo").value().toByteArray()));
}

} // namespace
