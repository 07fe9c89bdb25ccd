#pragma once

#include <QByteArray>
#include <QString>

namespace kv {
class DataSet;
}

// A product's picture of a colour: folder (a relative one from the program folder, "\" or "/"),
// then product code, colour code and ".JPG", the name matched without regard to letter case.
// Empty when no such file exists.
QString ProductPictureFile(const QString& folder, const QString& productCode, const QString& colourCode);

// The picture of the file as JPEG bytes, as the picture tables hold it; empty when the file holds
// no picture.
QByteArray ProductPictureJpeg(const QString& file);

// Adds the picture of a product's colour to a picture cache (ImageID, ImageName, Photo) as JPEG,
// unless the cache holds that ImageID (code + colour) already or there is no such picture. True when
// a row was added.
bool AddProductPicture(kv::DataSet& cache, const QString& folder, const QString& productCode, const QString& colourCode,
                       const QString& imageName);
