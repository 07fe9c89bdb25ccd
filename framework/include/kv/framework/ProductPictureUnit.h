#pragma once

#include <QString>

namespace kv {
class DataSet;
}

// The picture of a product's colour: folder (a relative one from the program folder), then product
// code, colour code and ".JPG", the suffix matched without regard to letter case. Empty when no such
// file exists.
QString ProductPictureFile(const QString& folder, const QString& productCode, const QString& colourCode);

// Adds the picture of a product's colour to a picture cache (ImageID, ImageName, Photo) as JPEG,
// unless the cache holds that ImageID (code + colour) already or there is no such picture. True when
// a row was added.
bool AddProductPicture(kv::DataSet& cache, const QString& folder, const QString& productCode, const QString& colourCode,
                       const QString& imageName);
