#pragma once

#include <QByteArray>
#include <QString>

// A product's picture of a colour: folder (a relative one from the program folder, "\" or "/"),
// then product code, colour code and ".JPG", the name matched without regard to letter case.
// Empty when no such file exists.
QString ProductPictureFile(const QString& folder, const QString& productCode, const QString& colourCode);

// The picture of the file as JPEG bytes, as the picture tables hold it; empty when the file holds
// no picture.
QByteArray ProductPictureJpeg(const QString& file);
