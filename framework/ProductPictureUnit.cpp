/*
 * Finds the picture file for a product and colour, turns it into JPEG bytes and adds it to a
 * dataset as one record. Each step reports failure by an empty result or false, so a missing or
 * unreadable picture adds no record.
 */
#include "kv/framework/ProductPictureUnit.h"

#include <QBuffer>
#include <QDir>
#include <QImage>

#include "kv/data/DataSet.h"
#include "kv/rtlcore/ProgramDir.h"

QString ProductPictureFile(const QString& folder, const QString& productCode, const QString& colourCode)
{
    QString dir = folder.trimmed();
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dir.isEmpty())
        return {};
    if (QDir::isRelativePath(dir))
        dir = QDir(kv::programDir()).filePath(dir);
    // Code "A10" and colour "RED" give "A10RED.JPG"; with an empty colour the name is just
    // "A10.JPG".
    const QString base = productCode.trimmed() + colourCode.trimmed() + QStringLiteral(".JPG");
    const QDir d(dir);
    if (!d.exists())
        return {};
    // Comparing against the listing finds "a10red.jpg" even where the file system is
    // case-sensitive, and returns the name as it is spelled on disk.
    for (const QString& name : d.entryList(QDir::Files)) {
        if (name.compare(base, Qt::CaseInsensitive) == 0)
            return d.filePath(name);
    }
    return {};
}

QByteArray ProductPictureJpeg(const QString& file)
{
    const QImage picture(file);
    if (picture.isNull())
        return {};
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return jpeg;
}

bool AddProductPicture(kv::DataSet& cache, const QString& folder, const QString& productCode, const QString& colourCode,
                       const QString& imageName)
{
    const QString file = ProductPictureFile(folder, productCode, colourCode);
    const QString id = productCode.trimmed() + colourCode.trimmed();
    // The lookup comes before decoding, so a colour repeated over several rows costs one file read
    // and yields one record.
    if (file.isEmpty() || !cache.lookup(QStringLiteral("ImageID"), {id}, QStringLiteral("ImageID")).isNull())
        return false;
    const QByteArray jpeg = ProductPictureJpeg(file);
    if (jpeg.isEmpty())
        return false;
    cache.append();
    cache.fieldByName(u"ImageID").setString(id);
    cache.fieldByName(u"ImageName").setString(imageName);
    cache.fieldByName(u"Photo").setValue(jpeg);
    cache.post();
    return true;
}
