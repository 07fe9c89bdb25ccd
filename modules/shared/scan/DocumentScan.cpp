/*
 * Applies a scanned barcode to a document's lines and carries the line operations around it:
 * numbering, deletion, print amounts and the product picture. SplitScan cuts the code into a
 * ScannedVariant; TakeScannedLine looks for its line through LocateVariant and raises the
 * quantity, or else takes a number from LineNumberBase and builds a new line from the product
 * table. Nothing is stored here between calls: the state lives in the datasets passed in. Their
 * cursors matter, since several functions act on the current row or leave the cursor on another
 * one.
 */
#include "kv/docscan/DocumentScan.h"

#include <algorithm>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PictureViewerUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"

int MaxLineNumber(kv::DataSet& lines)
{
    // An inactive set and a set without an SPXH column give the same -1 as an empty one, so the
    // caller cannot tell these cases apart.
    if (!lines.isActive())
        return -1;
    const kv::Field spxh = lines.findField("SPXH");
    if (!spxh.isValid())
        return -1;
    int highest = -1;
    for (int row = 0; row < lines.recordCount(); ++row)
        highest = std::max(highest, lines.valueAt(row, spxh.index()).toInt());
    return highest;
}

int LineNumberBase(kv::DataSet& lines, const QString& productId)
{
    if (!lines.isActive())
        return 1000;
    const int spxh = lines.fieldByName(u"SPXH").index();
    const int product = lines.fieldByName(u"ProductID").index();
    const QString wanted = productId.trimmed();
    int highest = -1;
    int highestOfProduct = -1;
    for (int row = 0; row < lines.recordCount(); ++row) {
        const int number = lines.valueAt(row, spxh).toInt();
        highest = std::max(highest, number);
        if (lines.valueAt(row, product).toString().trimmed() == wanted)
            highestOfProduct = std::max(highestOfProduct, number);
    }
    if (highestOfProduct >= 0)
        return std::max(highestOfProduct, 1000);
    // Integer division drops the last two digits before 1000 is added: a highest number of 1003
    // gives 1000 + 1000 = 2000, so the new product starts at 2001, while 1250 gives 2200.
    return highest < 0 ? 1000 : highest / 100 * 100 + 1000;
}

bool SplitScan(kv::DataSet& layout, const QString& code, ScannedVariant& variant)
{
    // On false the variant keeps what it held before, so the result has to be tested before the
    // parts are used.
    if (!layout.isActive() || layout.isEmpty())
        return false;
    layout.first();
    const auto part = [&layout, &code](const char* start, const char* length) {
        const auto s = qint16(layout.fieldByName(start).asInteger());
        const auto n = qint16(layout.fieldByName(length).asInteger());
        // Start 1 and length 6 cut "AB1234" from "AB12340138"; start 7 and length 2 cut "01". A
        // code that ends before the start gives an empty part, one that ends inside the part a
        // shorter one.
        return s == 0 ? QString() : code.mid(s - 1, n);
    };
    variant.product = part("SpStart", "SpLengh");
    variant.colour = part("G1Start", "G1Lengh");
    variant.size = part("G2Start", "G2Lengh");
    return true;
}

bool LocateVariant(kv::DataSet& lines, const QString& product, const QString& colour, const QString& size)
{
    if (!lines.isActive())
        return false;
    const int p = lines.fieldByName(u"ProductID").index();
    const int c = lines.fieldByName(u"SpProperty1").index();
    const int s = lines.fieldByName(u"SpProperty2").index();
    const QString wanted[] = {product.trimmed(), colour.trimmed(), size.trimmed()};
    // The first match wins among duplicate lines, and setRecNo is reached on a match alone.
    for (int row = 0; row < lines.recordCount(); ++row)
        if (lines.valueAt(row, p).toString().trimmed() == wanted[0]
            && lines.valueAt(row, c).toString().trimmed() == wanted[1]
            && lines.valueAt(row, s).toString().trimmed() == wanted[2]) {
            lines.setRecNo(row);
            return true;
        }
    return false;
}

bool TakeScannedLine(kv::DataSet& lines, kv::DataSet& products, const ScannedVariant& variant, const ScanLineRule& rule,
                     const std::function<void()>& speakError)
{
    lines.disableControls();
    const bool found = LocateVariant(lines, variant.product, variant.colour, variant.size);
    lines.enableControls();
    if (found) {
        lines.edit();
        // The stored quantity loses its fraction before the step is added: 2.5 and a step of 1
        // give 3. With DJ 80 and BZJ 100 the amounts become 240 and 300, computed anew from the
        // quantity.
        const qint64 sl = qint64(lines.fieldByName(u"SL").asFloat()) + rule.step;
        lines.fieldByName(u"SL").setFloat(double(sl));
        lines.fieldByName(u"JE").setFloat(double(sl) * lines.fieldByName(u"DJ").asFloat());
        lines.fieldByName(u"BZJE").setFloat(double(sl) * lines.fieldByName(u"BZJ").asFloat());
        lines.post();
        // Post stores the line and this edit opens it again; a new line is left in the same state
        // below.
        lines.edit();
        return true;
    }
    // Taken before append, so that the new row is not among the rows searched for the highest
    // number.
    const int base = LineNumberBase(lines, variant.product);
    const bool filtered = products.filtered();
    // A filter on the product table could hide the scanned product and make it look missing. The
    // guard puts the old setting back on the refusals as well as on success.
    products.setFiltered(false);
    const auto restore = qScopeGuard([&] { products.setFiltered(filtered); });
    if (!products.locate(QStringLiteral("ProductID"), variant.product.trimmed())) {
        speakError();
        ShowDialog(QStringLiteral("当前条码对应的商品代码在本地内存表中未找到，尝试先更新基础信息再进行该业务处理！"));
        return false;
    }
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        speakError();
        ShowDialog(QStringLiteral("当前商品已停用！"));
        return false;
    }
    const QString column = rule.priceColumn.trimmed();
    // The price is 0 in two cases: with an empty column name, where BZJ is not written at all, and
    // with a name the product table lacks, where BZJ is written as 0.
    const kv::Field price = column.isEmpty() ? kv::Field() : products.findField(column);
    const double bzj = price.isValid() ? price.asFloat() : 0;
    const QString productId = products.fieldByName(u"ProductID").asString();
    const auto step = double(rule.step);
    lines.append();
    lines.fieldByName(u"DJBH").setString(rule.documentNo);
    lines.fieldByName(u"SPXH").setInteger(base + 1);
    lines.fieldByName(u"ProductID").setString(productId);
    lines.fieldByName(u"SL").setFloat(step);
    if (!column.isEmpty())
        lines.fieldByName(u"BZJ").setFloat(bzj);
    lines.fieldByName(u"ZK").setFloat(rule.discount);
    // With BZJ 100, a discount of 0.8 and a step of 2, DJ is 80, JE 160 and BZJE 200. The default
    // discount of 0 makes DJ and JE 0.
    lines.fieldByName(u"DJ").setFloat(bzj * rule.discount);
    lines.fieldByName(u"JE").setFloat(bzj * rule.discount * step);
    lines.fieldByName(u"SpProperty1").setString(variant.colour);
    lines.fieldByName(u"SpProperty2").setString(variant.size);
    lines.fieldByName(u"BZJE").setFloat(bzj * step);
    lines.post();
    lines.edit();
    return true;
}

void DeleteProductLines(kv::DataSet& lines, const QString& product)
{
    const QString wanted = product.trimmed();
    lines.disableControls();
    kv::guard([&] {
        // Runs from the last row to the first: a deletion shifts the rows behind it, which have
        // been visited already, so none is skipped.
        for (int row = lines.recordCount() - 1; row >= 0; --row) {
            lines.setRecNo(row);
            if (lines.fieldByName(u"ProductID").asString().trimmed() == wanted)
                lines.deleteRecord();
        }
    });
    lines.enableControls();
}

void AddPrintAmounts(kv::DataSet& rows)
{
    rows.addCalcField(QStringLiteral("JE"), kv::FieldType::Float);
    rows.addCalcField(QStringLiteral("ZKJE"), kv::FieldType::Float);
    // JE differs here from the JE of TakeScannedLine, which is the discounted amount: SL 2, DJ 80
    // and ZK 0.8 give JE 200 and ZKJE 160.
    rows.setOnCalcFields([](kv::DataSet& r) {
        const double sl = r.fieldByName(u"SL").asFloat();
        const double dj = r.fieldByName(u"DJ").asFloat();
        const double zk = r.fieldByName(u"ZK").asFloat();
        r.fieldByName(u"JE").setFloat(zk == 0 ? 0 : sl * dj / zk);
        r.fieldByName(u"ZKJE").setFloat(sl * dj);
    });
}

namespace {
bool lineDeleteConfirmed(const kv::DataSet& header, const kv::DataSet& lines, const QString& question)
{
    // The question stands last in the chain, so no dialog appears unless the header is being
    // edited and there is a line to delete.
    return header.isEditing() && lines.isActive() && !lines.isEmpty()
           && kv::messageBox(question, QString(), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
                  == kv::mrYes;
}
} // namespace

void DeleteCurrentLine(const kv::DataSet& header, kv::DataSet& lines)
{
    if (lineDeleteConfirmed(header, lines, QStringLiteral("当前记录明细将被删除，请确认是否继续")))
        lines.deleteRecord();
}

void DeleteCurrentProduct(const kv::DataSet& header, kv::DataSet& lines)
{
    if (lineDeleteConfirmed(header, lines, QStringLiteral("当前商品将被删除，请确认是否继续")))
        DeleteProductLines(lines, lines.fieldByName(u"ProductID").asString());
}

void ShowLinePicture(kv::DataSet& lines, kv::DataSet& images)
{
    if (!lines.isActive() || lines.isEmpty())
        return;
    if (!images.isActive()) {
        images.clearFields();
        images.addDataField(QStringLiteral("ImageID"), kv::FieldType::String, 30);
        images.addDataField(QStringLiteral("ImageName"), kv::FieldType::String, 60);
        images.addDataField(QStringLiteral("Photo"), kv::FieldType::Blob);
        images.createDataSet();
    }
    // Drops the picture of an earlier call but keeps the columns, so the viewer gets one picture
    // at most.
    images.emptyDataSet();
    const QString product = lines.fieldByName(u"ProductID").asString().trimmed();
    const QString colour = lines.fieldByName(u"SpProperty1").asString().trimmed();
    kv::DataSet row;
    OpenServerQuery(QStringLiteral("SELECT * FROM SPList where ProductID=") + quotedSql(product) + QStringLiteral(" "),
                    QString(), row);
    const QString folder = row.isEmpty() ? QString() : row.fieldByName(u"Spare4").asString().trimmed();
    if (folder.isEmpty()) {
        kv::messageDlg(QStringLiteral("此商品的图片路径未设置，无法访问此商品图片"), kv::MessageKind::Error);
        return;
    }
    // Folder "pics", product "A1" and colour "02" give "pics/A102.JPG". A relative path then goes
    // through programFile, an absolute one is used as it is.
    QString path = folder + u'\\' + product + colour + QStringLiteral(".JPG");
    path.replace(u'\\', u'/');
    const QString file = QDir::isRelativePath(path) ? kv::programFile(path) : path;
    const QString id = product + colour;
    if (QFile::exists(file) && !images.locate(QStringLiteral("ImageID"), id)) {
        QImage picture(file);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPG");
        images.append();
        images.fieldByName(u"ImageID").setString(id);
        images.fieldByName(u"Photo").setValue(jpeg);
        images.post();
    }
    // A picture file that does not exist ends the call here without a message, unlike a folder
    // that is not set.
    if (images.isEmpty())
        return;
    TPictureViewer viewer;
    viewer.dx_Photo->loadFrom(images);
    viewer.dx_Photo->first();
    viewer.showModal();
}
