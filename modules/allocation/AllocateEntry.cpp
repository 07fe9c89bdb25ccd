// The allocation documents' line entry page, the size/colour entry, the barcode scan and the copy
// and paste of lines; the prices a new line takes are the descendant's.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "kv/data/DBSumList.h"
#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/docscan/DocumentScan.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/framework/document/HeaderTotals.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "AllocateBaseUnit.h"
#include "AllocateInputProductDelteUnit.h"

namespace {

// Fixed two decimals without group separators, so that valueOf can read an edit's text back:
// 1234.5 becomes "1234.50".
QString money(double value) { return QString::asprintf("%.2f", value); }

void inform(const QString& text)
{
    kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

// The edit's number; ok false for a text that is none.
double valueOf(const QLineEdit* edit, bool* ok = nullptr) { return edit->text().trimmed().toDouble(ok); }

// Spaces alone count as blank. A text that is no number is not blank, yet valueOf reads it as 0,
// so callers that must tell the two apart ask for ok.
bool blank(const QLineEdit* edit) { return edit->text().trimmed().isEmpty(); }

} // namespace

// Looks the typed code up in the cached products, ignoring case, and leaves SpList on the
// product's row, which newProductPrices and fillNewProduct then read. An unknown code changes
// nothing and leaves the focus where it is.
void TAllocateBase::cxButtonEdit1KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const QString code = cxButtonEdit1->text().trimmed();
    if (code.isEmpty() || !SpList->isActive()
        || !SpList->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive))
        return;
    if (SpList->fieldByName(u"Stop").asString().trimmed() == u"1") {
        kv::showMessage(QStringLiteral("商品已停用"));
        return;
    }
    // A product already in the document shows the prices of the line found instead of fresh ones.
    // The quantity and amount are that one line's, not a sum over the product's colours and sizes.
    if (CDS_Delta->isActive()
        && CDS_Delta->locate(QStringLiteral("ProductID"), code, kv::LocateOption::CaseInsensitive)) {
        cxButtonEdit1->setText(CDS_Delta->fieldByName(u"ProductID").asString().trimmed());
        cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().trimmed());
        cxButtonEdit2->setText(QString::number(CDS_Delta->fieldByName(u"SL").asFloat()));
        cxTextEdit2->setText(money(CDS_Delta->fieldByName(u"BZJ").asFloat()));
        cxTextEdit3->setText(money(CDS_Delta->fieldByName(u"ZK").asFloat()));
        cxTextEdit4->setText(money(CDS_Delta->fieldByName(u"DJ").asFloat()));
        cxTextEdit5->setText(money(CDS_Delta->fieldByName(u"JE").asFloat()));
    } else {
        fillNewProduct(SpList->fieldByName(u"ProductID").asString().trimmed(), newProductPrices(false));
    }
    // Enter in the quantity edit is the next step: it opens the size/colour entry.
    cxButtonEdit2->setFocus();
}

// Picks the product from the selection window instead of a typed code, then fills the entry from
// SpList as for a new product. The parties are asked for first, before the window opens.
void TAllocateBase::cxButtonEdit1PropertiesButtonClick()
{
    if (entryPartiesMissing())
        return;
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    const QString code = picker.Temp->fieldByName(u"ProductID").asString().trimmed();
    // The picker has its own data set, so the code is located again in SpList: the prices and the
    // name are read from that table's current row.
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), code)) {
        inform(QStringLiteral("您输入的商品代码不存在，请核对！"));
        cxButtonEdit1->setFocus();
        throw kv::EAbort();
    }
    fillNewProduct(code, newProductPrices(true));
    cxButtonEdit2->setFocus();
}

// SpList must already stand on the product's row, since the name is taken from there and not from
// the code given.
void TAllocateBase::fillNewProduct(const QString& code, const TAllocateEntryPrices& prices)
{
    cxButtonEdit1->setText(code.toUpper());
    cxTextEdit1->setText(SpList->fieldByName(u"ProductName").asString().trimmed().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    cxTextEdit2->setText(money(prices.standard));
    cxTextEdit3->setText(prices.discount);
    cxTextEdit4->setText(money(prices.unit));
    // The quantity starts at 1, so the amount equals the unit price.
    cxTextEdit5->setText(money(prices.unit));
    if (!prices.cost.isEmpty())
        cxTextEdit7->setText(prices.cost);
}

// The dialog works directly on the header and line data sets through the pointers given, so the
// lines may have changed by the time it returns. The clean-up after it therefore runs for OK,
// cancel and failure alike.
bool TAllocateBase::openMatrix(const QString& product, double standardPrice, double discount, double unitPrice)
{
    if (!CDS_Delta->isActive() || product.trimmed().isEmpty())
        return false;
    setUpdatesEnabled(false);
    const auto redraw = qScopeGuard([this] { setUpdatesEnabled(true); });
    TAllocateInputProductDelte dialog;
    dialog.HeaderDataSet = CDS_main;
    dialog.LineDataSet = CDS_Delta;
    dialog.ProductCode = product.trimmed();
    dialog.StandardPrice = standardPrice;
    dialog.Discount = discount;
    dialog.UnitPrice = unitPrice;
    // Stays false when PrepareEntry or the dialog throws, so callers treat a failure like a
    // cancel.
    bool ok = false;
    kv::guard([&] {
        dialog.PrepareEntry();
        ok = dialog.showModal() == kv::mrOk;
    });
    // Also after a failure: the lines unfiltered and following their controls again.
    CDS_Delta->setFiltered(false);
    // Asked first because nothing was disabled here: enabling is due only when the dialog left the
    // controls disabled.
    if (CDS_Delta->controlsDisabled())
        CDS_Delta->enableControls();
    // Comes after the filter is removed, so the totals cover the whole document and not one
    // product's lines.
    writeTotals();
    return ok;
}

// Passes the product and the three prices of the entry to openMatrix; the focus moves on to the
// discount only after OK.
void TAllocateBase::cxButtonEdit2KeyDown()
{
    // Disabled while the dialog is open, so another Enter cannot start a second one; the guard
    // enables the edit again on each way out.
    cxButtonEdit2->setEnabled(false);
    const auto enable = qScopeGuard([this] { cxButtonEdit2->setEnabled(true); });
    const auto price = [](const QLineEdit* edit) { return blank(edit) ? 0.0 : valueOf(edit); };
    if (openMatrix(cxButtonEdit1->text(), price(cxTextEdit2), price(cxTextEdit3), price(cxTextEdit4)))
        cxTextEdit3->setFocus();
}

void TAllocateBase::cxTextEdit3KeyDown()
{
    if (!CDS_main->isEditing())
        return;
    // An empty discount means the full price, factor 1.
    if (blank(cxTextEdit3))
        cxTextEdit3->setText(QStringLiteral("1"));
    if (!blank(cxTextEdit2))
        cxTextEdit4->setText(money(valueOf(cxTextEdit2) * valueOf(cxTextEdit3)));
    // Uses the unit price as just shown, already rounded: 9.99 at 0.85 shows 8.49, so 10 pieces
    // come to 84.90 and not to 8.4915 times 10.
    if (!blank(cxTextEdit4) && !blank(cxButtonEdit2))
        cxTextEdit5->setText(money(valueOf(cxTextEdit4) * cxButtonEdit2->text().trimmed().toInt()));
    cxTextEdit5->setFocus();
}

// Calculates backward from the amount where there is one: amount 300 and quantity 4 give unit
// price 75.00, and with standard price 100 the discount 0.75. A typed unit price stands only while
// the amount or the quantity is zero.
void TAllocateBase::cxTextEdit4KeyDown()
{
    if (!CDS_main->isEditing() || blank(cxButtonEdit2))
        return;
    // From here on each exit moves to the remark, also when a text is no number; the checks above
    // leave the focus alone.
    const auto focus = qScopeGuard([this] { cxTextEdit6->setFocus(); });
    bool ok = true;
    bool each = false;
    const double amount = valueOf(cxTextEdit5, &each);
    // A blank amount passes as zero, any other text that is no number stops the calculation. The
    // quantity has to be a number.
    ok = ok && (each || blank(cxTextEdit5));
    const double quantity = valueOf(cxButtonEdit2, &each);
    ok = ok && each;
    if (!ok)
        return;
    if (amount != 0 && quantity != 0)
        cxTextEdit4->setText(money(amount / quantity));
    // Read again because the line above may have replaced the unit price.
    const double unit = valueOf(cxTextEdit4, &each);
    if (!each)
        return;
    const double standard = valueOf(cxTextEdit2);
    if (unit != 0 && standard != 0)
        cxTextEdit3->setText(money(unit / standard));
}

// Takes the typed amount as given and derives the rest: amount 100, quantity 3 and standard price
// 50 give unit price 33.33 and discount 0.67.
void TAllocateBase::cxTextEdit5KeyDown()
{
    if (!CDS_main->isEditing() || blank(cxTextEdit5))
        return;
    const auto focus = qScopeGuard([this] { cxTextEdit6->setFocus(); });
    bool ok = false;
    const double amount = valueOf(cxTextEdit5, &ok);
    if (!ok)
        return;
    const int quantity = cxButtonEdit2->text().trimmed().toInt();
    // Quantity zero, which also stands for a text that is no whole number, gives unit price 0
    // instead of a division by zero.
    const double unit = quantity != 0 ? amount / quantity : 0.0;
    cxTextEdit4->setText(money(unit));
    const double standard = valueOf(cxTextEdit2);
    // Divides the unrounded unit price, not the edit's text. Without a positive standard price or
    // amount the discount stays as it is.
    if (standard > 0 && amount > 0)
        cxTextEdit3->setText(money(unit / standard));
}

// Writes the entry's prices and remark to each line of the product, whatever its colour and size,
// keeping the lines' quantities. Then it empties the entry for the next product.
void TAllocateBase::RzBitBtn4Click()
{
    const QString product = cxButtonEdit1->text().trimmed();
    if (product.isEmpty())
        return;
    if (CDS_main->isEditing() && CDS_Delta->isActive()) {
        CDS_Delta->disableControls();
        // Runs at the end of this block, also after an exception, so the lines never stay filtered
        // or cut off from their controls.
        const auto resume = qScopeGuard([this] {
            CDS_Delta->setFiltered(false);
            CDS_Delta->enableControls();
        });
        // Quotes in the code are doubled so that they don't end the filter's literal. The loop
        // changes no ProductID, so a posted line stays inside the filter and next() goes on from
        // it.
        CDS_Delta->setFilter(QStringLiteral("ProductID='") + doubledQuotes(product) + QStringLiteral("'"));
        CDS_Delta->setFiltered(true);
        for (CDS_Delta->first(); !CDS_Delta->eof(); CDS_Delta->next()) {
            CDS_Delta->edit();
            const double sl = std::trunc(CDS_Delta->fieldByName(u"SL").asFloat());
            // A blank price edit leaves the line's own value, here and for the fields below.
            if (!blank(cxTextEdit3))
                CDS_Delta->fieldByName(u"ZK").setFloat(valueOf(cxTextEdit3));
            if (!blank(cxTextEdit4))
                CDS_Delta->fieldByName(u"DJ").setFloat(valueOf(cxTextEdit4));
            if (!blank(cxTextEdit2))
                CDS_Delta->fieldByName(u"BZJ").setFloat(valueOf(cxTextEdit2));
            // The amount comes from the line's own quantity, not from the amount edit: unit price
            // 170 on a line of 3 gives 510.
            if (!blank(cxTextEdit4))
                CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(sl * valueOf(cxTextEdit4)));
            // Reads the field and not the edit, so it is right both for a standard price just
            // written and for one the line kept.
            CDS_Delta->fieldByName(u"BZJE").setFloat(
                TSizeMatrix::round2(sl * CDS_Delta->fieldByName(u"BZJ").asFloat()));
            if (!blank(cxTextEdit7))
                CDS_Delta->fieldByName(u"Spare5").setFloat(TSizeMatrix::round2(valueOf(cxTextEdit7)));
            // Written without a blank check: an empty remark clears the one on the lines.
            CDS_Delta->fieldByName(u"Remark").setString(cxTextEdit6->text().trimmed());
            CDS_Delta->post();
        }
    }
    // Also reached when the block above was skipped because the header isn't being edited.
    CDS_Delta->setFiltered(false);
    for (QLineEdit* e : {static_cast<QLineEdit*>(cxButtonEdit1), cxTextEdit1, static_cast<QLineEdit*>(cxButtonEdit2),
                         cxTextEdit2, cxTextEdit3, cxTextEdit4, cxTextEdit5, cxTextEdit6})
        e->clear();
    cxButtonEdit1->setFocus();
    writeTotals();
    toolbarRefresh();
}

// Opens the size/colour entry with the prices of the line itself; the entry page's edits play no
// part.
void TAllocateBase::cxGrid1DBTableView1DblClick()
{
    if (!CDS_Delta->isActive() || CDS_Delta->isEmpty())
        return;
    openMatrix(CDS_Delta->fieldByName(u"ProductID").asString(), CDS_Delta->fieldByName(u"BZJ").asFloat(),
               CDS_Delta->fieldByName(u"ZK").asFloat(), CDS_Delta->fieldByName(u"DJ").asFloat());
}

// Splits the scanned code into product, colour and size, checks the last two on the server, then
// raises the quantity of the matching line or appends a new one.
void TAllocateBase::edttmKeyPress()
{
    if (text("DM1").isEmpty()) {
        ShowDialog(QStringLiteral("请先选择终端代号！"));
        return;
    }
    if (!CDS_main->isEditing()) {
        CDS_Delta->setFiltered(false);
        return;
    }
    // Covers each exit below, so the whole document is visible again after a refused scan too.
    const auto unfilter = qScopeGuard([this] { CDS_Delta->setFiltered(false); });
    ScannedVariant variant;
    // The rules come from the cached BarCode table. On failure the scanned text stays in the edit,
    // as it is cleared only after this step.
    if (!SplitScan(*BarCode, edttm->text(), variant)) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    // Cleared before the checks, so the next scan starts in an empty edit even when this one is
    // refused.
    edttm->clear();
    const auto refuse = [this](const QString& text) {
        speakError();
        inform(text);
    };
    // Colour first, then size, both through the same qryCheck; the first one the product doesn't
    // have ends the scan.
    for (const auto& [table, code, message] : {std::tuple{"SpGuige1", variant.colour, "当前条码商品颜色代码不存在！"},
                                               std::tuple{"SpGuige2", variant.size, "当前条码商品尺码代码不存在！"}}) {
        OpenServerQuery(QStringLiteral("select spdm from ") + QLatin1String(table) + QStringLiteral(" where spdm=")
                            + quotedSql(variant.product.trimmed()) + QStringLiteral(" and ggdm=")
                            + quotedSql(code.trimmed()),
                        QString(), *qryCheck);
        if (qryCheck->isEmpty())
            return refuse(QString::fromUtf8(message));
    }
    // The quantity box counts only while its check box is ticked and it holds a text; otherwise a
    // scan is one piece.
    const int quantity = Chksl->isChecked() && !edtsl->text().trimmed().isEmpty() ? edtsl->value() : 1;
    // A variant already in the document gets no second line, and its line keeps its own prices: 2
    // pieces at 170 plus a scan of 1 become 3 pieces and 510.
    if (LocateVariant(*CDS_Delta, variant.product, variant.colour, variant.size)) {
        CDS_Delta->edit();
        const double sl = CDS_Delta->fieldByName(u"SL").asFloat() + quantity;
        CDS_Delta->fieldByName(u"SL").setFloat(sl);
        CDS_Delta->fieldByName(u"JE").setFloat(TSizeMatrix::round2(CDS_Delta->fieldByName(u"DJ").asFloat() * sl));
        CDS_Delta->fieldByName(u"BZJE").setFloat(TSizeMatrix::round2(CDS_Delta->fieldByName(u"BZJ").asFloat() * sl));
        CDS_Delta->post();
        speakCorrect();
        return;
    }
    // Besides checking the product, this puts SpList on the row that priceScannedLine reads below.
    if (!SpList->isActive() || !SpList->locate(QStringLiteral("ProductID"), variant.product.trimmed()))
        return refuse(QStringLiteral("当前条码无法解析！"));
    if (SpList->fieldByName(u"Stop").asString().trimmed() == u"1") {
        inform(QStringLiteral("当前商品已停用！"));
        return;
    }
    if (guige1->isEmpty() || guige2->isEmpty())
        return refuse(QStringLiteral("当前条码无法解析！"));
    // Taken before append() opens the new row, as the helper works on the same data set.
    const int base = LineNumberBase(*CDS_Delta, variant.product);
    CDS_Delta->append();
    CDS_Delta->fieldByName(u"DJBH").setString(number());
    CDS_Delta->fieldByName(u"SPXH").setInteger(base + 1);
    CDS_Delta->fieldByName(u"ProductID").setString(variant.product);
    CDS_Delta->fieldByName(u"SL").setFloat(quantity);
    // Called between append() and post(), once product and quantity are set, so the descendant can
    // write its prices into the open row.
    priceScannedLine(quantity);
    CDS_Delta->fieldByName(u"SpProperty1").setString(variant.colour);
    CDS_Delta->fieldByName(u"SpProperty2").setString(variant.size);
    CDS_Delta->post();
    speakCorrect();
}

// Saves the lines to a file in the program folder, from which btnplasterClick reads them. Each
// copy replaces the one before.
void TAllocateBase::btnCopyClick()
{
    if (!CDS_Delta->isActive())
        return;
    // Settles a line still being edited first, so that the file holds its final state.
    CDS_Delta->checkBrowseMode();
    const QString path = kv::programFile(values().copyFile);
    // Opening a file for writing doesn't create its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(kv::encodeRecordSet(*CDS_Delta->recordSet())) < 0)
        throw kv::Exception(QStringLiteral("无法写入文件 ") + path);
    file.close();
    inform(QStringLiteral("明细复制成功！"));
}

// Merges the copied lines into the current document: known variants grow, others are appended with
// prices from pricePastedLine.
void TAllocateBase::btnplasterClick()
{
    if (!CDS_main->isEditing() || !CDS_Delta->isActive())
        return;
    QFile file(kv::programFile(values().copyFile));
    // Closed before the file is tried, so that a missing file leads to the warning below and not
    // to pasting the previous content again.
    DeltaCopy->close();
    if (file.open(QIODevice::ReadOnly))
        DeltaCopy->open(kv::decodeRecordSet(file.readAll(), file.fileName()));
    if (!DeltaCopy->isActive() || DeltaCopy->isEmpty()) {
        kv::messageBox(QStringLiteral("无待黏贴明细！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
        return;
    }
    CDS_Delta->disableControls();
    // Runs on leaving the method, also after an exception halfway, so the totals match the lines
    // pasted until then. The closing message therefore still appears with the controls disabled.
    const auto ends = qScopeGuard([this] {
        CDS_Delta->setFiltered(false);
        CDS_Delta->enableControls();
        writeTotals();
    });
    for (DeltaCopy->first(); !DeltaCopy->eof(); DeltaCopy->next()) {
        const QString product = DeltaCopy->fieldByName(u"ProductID").asString().trimmed();
        const QString colour = DeltaCopy->fieldByName(u"SpProperty1").asString().trimmed();
        const QString size = DeltaCopy->fieldByName(u"SpProperty2").asString().trimmed();
        const double copied = std::trunc(DeltaCopy->fieldByName(u"SL").asFloat());
        // Each line is posted before the next lookup, so two copied lines of the same variant also
        // end up as one.
        if (LocateVariant(*CDS_Delta, product, colour, size)) {
            CDS_Delta->edit();
            CDS_Delta->fieldByName(u"SL").setFloat(std::trunc(CDS_Delta->fieldByName(u"SL").asFloat()) + copied);
        } else {
            const int base = LineNumberBase(*CDS_Delta, product);
            CDS_Delta->append();
            CDS_Delta->fieldByName(u"DJBH").setString(number());
            CDS_Delta->fieldByName(u"SPXH").setInteger(base + 1);
            CDS_Delta->fieldByName(u"ProductID").setString(product);
            CDS_Delta->fieldByName(u"SpProperty1").setString(colour);
            CDS_Delta->fieldByName(u"SpProperty2").setString(size);
            for (const char16_t* field : {u"SL", u"Remark"})
                CDS_Delta->fieldByName(field).setValue(DeltaCopy->fieldByName(field).value());
            // Must run inside the loop: it needs DeltaCopy on the copied line and the new row
            // still open.
            pricePastedLine();
        }
        CDS_Delta->post();
    }
    inform(QStringLiteral("数据处理完成！"));
}

// True swallows the key press, false lets the widget handle it. The handlers run inside kv::guard
// because Qt doesn't support exceptions leaving an event handler.
bool TAllocateBase::entryKey(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == cxButtonEdit1) {
            // While the header isn't being edited each key press is swallowed, which makes the
            // product edit read-only.
            if (!CDS_main->isEditing())
                return true;
            bool missing = false;
            // Asked at any key, not just Enter, so no code can be typed before the parties are
            // chosen.
            kv::guard([&] { missing = entryPartiesMissing(); });
            if (missing)
                return true;
            if (enter) {
                kv::guard([&] { cxButtonEdit1KeyDown(key); });
                return true;
            }
        } else if (enter) {
            // Returns false for a widget not listed, so that its Enter goes on to normal handling.
            const auto run = [this, watched]() -> bool {
                if (watched == cxButtonEdit2)
                    kv::guard([this] { cxButtonEdit2KeyDown(); });
                else if (watched == cxTextEdit3)
                    kv::guard([this] { cxTextEdit3KeyDown(); });
                else if (watched == cxTextEdit4)
                    kv::guard([this] { cxTextEdit4KeyDown(); });
                else if (watched == cxTextEdit5)
                    kv::guard([this] { cxTextEdit5KeyDown(); });
                else if (watched == cxTextEdit6)
                    RzBitBtn4->setFocus();
                else if (watched == edttm)
                    kv::guard([this] { edttmKeyPress(); });
                else
                    return false;
                return true;
            };
            if (run())
                return true;
        }
    }
    return false;
}
