// Copy and paste of wholesale document lines: one file of copied lines for the six wholesale forms,
// pasted lines priced anew from the target document's wholesaler.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

#include "WholeSaleDocumentUnit.h"
#include "WholeSaleLineEntry.h"

namespace {

// The copy outlives the form and the program run: it can be pasted until the next copy replaces
// it.
QString copyFile() { return kv::programFile(u"CacheData/WholeSalePeihuo.dat"); }

// Rounds to two decimals by way of text: 99 x 0.333 = 32.967 becomes 32.97.
double money(double value) { return QString::asprintf("%.2f", value).toDouble(); }

} // namespace

void TWholeSaleLineEntry::btnCopyClick()
{
    kv::DataSet* lines = m_form->Cds_Delta;
    if (!lines->isActive())
        return;
    // A line still being edited is posted first, so that the saved record set contains it.
    if (lines->isEditing())
        lines->post();
    QDir().mkpath(QFileInfo(copyFile()).absolutePath());
    QFile::remove(copyFile());
    kv::saveRecordSet(*lines->recordSet(), copyFile());
    kv::messageBox(QStringLiteral("明细复制成功！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

// Adds the copied quantity to a line of the same product, colour and size, and appends a priced
// line for any other. The result stays in Cds_Delta; nothing is sent to the server here.
void TWholeSaleLineEntry::btnplasterClick()
{
    TWholeSaleDocument* f = m_form;
    if (!editing() || !f->Cds_Delta->isActive())
        return;
    kv::DataSet copied;
    if (QFile::exists(copyFile()))
        copied.open(kv::loadRecordSet(copyFile()));
    if (!copied.isActive() || copied.isEmpty()) {
        kv::messageBox(QStringLiteral("无待黏贴明细！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    if (!partyChosen() || f->Busy)
        return;
    f->Busy = true;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    kv::DataSet* lines = f->Cds_Delta;
    lines->disableControls();
    // Runs on each way out after this point, including the rethrown EAbort, so Busy does not stay
    // set and the grid does not stay frozen.
    const auto idle = qScopeGuard([f, lines] {
        lines->enableControls();
        ShowWaitMessage(QString());
        f->Busy = false;
    });
    int pasted = 0;
    try {
        if (lines->isEditing())
            lines->post();
        kv::MainWindow* main = kv::mainWindow();
        kv::DataSet& products = main->spList();
        // Holds the name of a price column in the product list, not an amount. When it is blank,
        // new lines are appended without prices.
        const QString column = f->Cds_Main->fieldByName(u"Price").asString().trimmed();
        const double discount = f->Cds_Main->fieldByName(u"Spare5").asFloat();
        int counter = 0;
        QString lastProduct;
        for (copied.first(); !copied.eof(); copied.next(), ++pasted) {
            const auto text = [&copied](const char16_t* field) {
                return copied.fieldByName(field).asString().trimmed();
            };
            const QString product = text(u"ProductID");
            const QString colour = text(u"SpProperty1");
            const QString size = text(u"SpProperty2");
            const qint64 sl = qint64(copied.fieldByName(u"SL").asFloat());
            // A line of 3 and a copied 2 become 5. Writing SL fires quantityChanged, so no amounts
            // are written here.
            if (LocateVariant(*lines, product, colour, size)) {
                lines->edit();
                lines->fieldByName(u"SL").setFloat(double(qint64(lines->fieldByName(u"SL").asFloat()) + sl));
                lines->post();
                continue;
            }
            // The base is asked for again only when the product changes: from a base of 20, two
            // new variants of one product take 21 and 22.
            if (product != lastProduct) {
                counter = LineNumberBase(*lines, product);
                lastProduct = product;
            }
            // The wholesaler's price of exactly this product, never the copied one.
            std::optional<double> standard;
            if (!column.isEmpty()) {
                // Set before the filter is switched off and on, so that the list is filtered by
                // the new key.
                main->ProductFilterKey = product.toUpper();
                products.setFiltered(false);
                products.setFiltered(true);
                if (!products.isEmpty() && products.findField(column).isValid())
                    standard = products.fieldByName(column).asFloat();
                products.setFiltered(false);
            }
            lines->append();
            lines->fieldByName(u"DJBH").setString(f->Cds_Main->fieldByName(u"DJBH").asString());
            lines->fieldByName(u"SPXH").setInteger(++counter);
            lines->fieldByName(u"ProductID").setString(product);
            lines->fieldByName(u"SpProperty1").setString(colour);
            lines->fieldByName(u"SpProperty2").setString(size);
            lines->fieldByName(u"ZK").setFloat(discount);
            if (standard)
                lines->fieldByName(u"BZJ").setFloat(*standard);
            // Written after ZK and BZJ, because the quantity's change handler computes from both.
            lines->fieldByName(u"SL").setFloat(double(sl));
            lines->fieldByName(u"Remark").setString(copied.fieldByName(u"Remark").asString());
            // Replaces the handler's unrounded amounts. The unit price is rounded before it is
            // multiplied: 9.99 x 0.85 = 8.4915 gives DJ 8.49, and 100 pieces give JE 849.00 and
            // BZJE 999.00.
            if (standard) {
                const double unit = money(*standard * discount);
                lines->fieldByName(u"DJ").setFloat(unit);
                lines->fieldByName(u"JE").setFloat(money(unit * double(sl)));
                lines->fieldByName(u"BZJE").setFloat(money(*standard * double(sl)));
            }
            lines->post();
        }
    } catch (const kv::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Only the unfinished line is dropped; lines posted before it stay in the document.
        if (lines->isEditing())
            lines->cancel();
        // The product list belongs to the main window, so a filter left on would narrow it for its
        // other users.
        kv::mainWindow()->spList().setFiltered(false);
        ShowWaitMessage(QString());
        kv::messageBox(QStringLiteral("第") + QString::number(pasted + 1) + QStringLiteral("行明细未能粘贴：")
                           + QString::fromUtf8(e.what()),
                       QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QString());
    kv::messageBox(QStringLiteral("数据处理完成！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}
