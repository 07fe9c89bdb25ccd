/*
 * Collects a product's pictures into the caller's dataset and shows them in a modal viewer. The
 * folder comes from a server query on the product; the pictures are then chosen either by the
 * colours in the caller's rows or by file name alone. The viewer works on its own dataset, loaded
 * from the collected one, and does not open when nothing was found.
 */
#include "kv/framework/ProductPicturesUnit.h"

#include <QDir>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/framework/ProductPictureUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

// Leaves the dataset open and empty. One that is already active keeps its own fields, so it must
// already have ImageID, ImageName and Photo.
void preparePictures(kv::DataSet& pictures)
{
    if (!pictures.isActive()) {
        pictures.close();
        pictures.clearFields();
        pictures.addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
        pictures.addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
        pictures.addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
        pictures.createDataSet();
    }
    pictures.emptyDataSet();
}

// Every picture file code + "*.JPG" of the folder (letter case ignored), stored under its file name.
void addAllPictures(kv::DataSet& pictures, const QString& folder, const QString& code)
{
    QString dir = folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A relative folder is taken from the program directory, not from the current working
    // directory, which can change while the program runs.
    if (QDir::isRelativePath(dir))
        dir = QDir(kv::programDir()).filePath(dir);
    const QDir d(dir);
    const QStringList names =
        d.entryList({code + QStringLiteral("*.JPG")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QByteArray jpeg = ProductPictureJpeg(d.filePath(name));
        // An unreadable file is skipped and the rest are still loaded.
        if (jpeg.isEmpty())
            continue;
        pictures.append();
        pictures.fieldByName(u"ImageID").setString(name);
        pictures.fieldByName(u"Photo").setValue(jpeg);
        pictures.post();
    }
}

} // namespace

void ShowProductPictures(kv::DataSet& Data, bool ColourMode, kv::DataSet& Pictures, QWidget* Owner)
{
    if (!Data.isActive() || Data.isEmpty())
        return;
    // Emptying comes before the folder check, so a product without a folder leaves no pictures
    // from an earlier call.
    preparePictures(Pictures);
    const QString code = Data.fieldByName(u"ProductID").asString().trimmed();
    kv::DataSet product;
    OpenServerQuery(QStringLiteral("SELECT * FROM SPList where ProductID=") + quotedSql(code) + QStringLiteral(" "),
                    QString(), product);
    const QString folder = product.isEmpty() ? QString() : product.fieldByName(u"Spare4").asString().trimmed();
    if (folder.isEmpty()) {
        kv::messageDlg(QStringLiteral("此商品的图片路径未设置，无法访问此商品图片"), kv::MessageKind::Error);
        return;
    }
    // A result without a colour column has no colours to choose by: all pictures then.
    if (ColourMode && Data.findField(u"SpProperty1").isValid()) {
        // The loop moves the caller's cursor through the rows, so bound controls are held still
        // meanwhile. The filter limits it to this product's rows.
        Data.disableControls();
        Data.setFiltered(false);
        Data.setFilter(QStringLiteral("ProductID=") + quotedSql(code));
        Data.setFiltered(true);
        try {
            for (Data.first(); !Data.eof(); Data.next())
                AddProductPicture(Pictures, folder, code, Data.fieldByName(u"SpProperty1").asString().trimmed(), {});
        } catch (...) {
            // The same two calls as on the normal path; without them an exception would leave the
            // caller's controls disabled and its rows filtered.
            Data.setFiltered(false);
            Data.enableControls();
            throw;
        }
        Data.setFiltered(false);
        Data.enableControls();
    } else {
        addAllPictures(Pictures, folder, code);
    }
    if (Pictures.isEmpty())
        return;
    TPictureViewer viewer(Owner);
    viewer.dx_Photo->loadFrom(Pictures);
    viewer.dx_Photo->first();
    viewer.showModal();
}
