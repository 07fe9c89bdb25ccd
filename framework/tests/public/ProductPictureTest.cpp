/*
 * Finds and reads product pictures in a temporary program folder holding one real JPEG and one
 * text file named like a picture. The path lookup is tried with several folders and colours, then
 * the reader gets the found path, the false picture and a path that does not exist.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "kv/framework/ProductPictureUnit.h"
#include "kv/rtlcore/ProgramDir.h"

// The picture file of a product's colour: a relative folder from the program folder with either
// separator, the name in any letter case; missing folders and files give nothing.
TEST(ProductPicture, TheFileOfAColour)
{
    QTemporaryDir program;
    // The override outlives the temporary folder, so it is cleared again at the end.
    kv::setProgramDirOverride(program.path());
    QDir(program.path()).mkpath(QStringLiteral("Image/Products"));
    const QString picture = program.filePath(QStringLiteral("Image/Products/a2600101.jpg"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture, "JPG"));
    // The right name with the wrong content: the reader must judge the bytes, not the extension.
    QFile text(program.filePath(QStringLiteral("Image/Products/A2600102.JPG")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture");
    text.close();

    // File names join product and colour: A26001 with 01 finds a2600101.jpg.
    const struct {
        const char* folder;
        const char* colour;
        QString file;
    } cases[] = {
        {"Image/Products", "01", picture},
        {" Image\\Products ", "01", picture},
        {"Image/Products", "03", QString()},
        {"Image/Missing", "01", QString()},
        {"", "01", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(
            ProductPictureFile(QString::fromUtf8(c.folder), QStringLiteral("A26001"), QString::fromUtf8(c.colour)),
            c.file);
    }
    // An absolute folder is used as it is, and spaces around product and colour are dropped.
    EXPECT_EQ(ProductPictureFile(program.filePath(QStringLiteral("Image/Products")), QStringLiteral("A26001 "),
                                 QStringLiteral(" 01")),
              picture);

    const QImage back = QImage::fromData(ProductPictureJpeg(picture), "JPG");
    EXPECT_EQ(back.size(), QSize(4, 4));
    EXPECT_TRUE(ProductPictureJpeg(text.fileName()).isEmpty());
    EXPECT_TRUE(ProductPictureJpeg(program.filePath(QStringLiteral("none.JPG"))).isEmpty());
    kv::setProgramDirOverride(QString());
}
