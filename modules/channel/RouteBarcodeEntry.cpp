// Barcode entry of the channel documents: switching it on with the voice, and a scan.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>

#include "kv/data/DataSet.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/document/ScanVoice.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/DBEdits.h"

#include "LinePricing.h"
#include "RouteBaseUnit.h"
#include "SpxhRule.h"

namespace {

// A missing field reads as empty, just like a blank one, so callers need a single isEmpty test.
QString text(kv::DataSet& set, const char* field)
{
    const kv::Field f = set.findField(field);
    return f.isValid() ? f.asString().trimmed() : QString();
}

// The visible line of the variant, each trimmed code matched whole; -1 when none.
int lineOfVariant(kv::DataSet& lines, const QString& product, const QString& colour, const QString& size)
{
    const int p = lines.fieldByName(u"ProductID").index();
    const int c = lines.fieldByName(u"SpProperty1").index();
    const int s = lines.fieldByName(u"SpProperty2").index();
    const auto same = [&](int row, int field, const QString& code) {
        return lines.valueAt(row, field).toString().trimmed().compare(code, Qt::CaseInsensitive) == 0;
    };
    for (int row = 0; row < lines.recordCount(); ++row)
        if (same(row, p, product) && same(row, c, colour) && same(row, s, size))
            return row;
    return -1;
}

} // namespace

void TRouteBase::CheckBox3Click()
{
    if (!CheckBox3->isChecked()) {
        edttm->setVisible(false);
        return;
    }
    edttm->setVisible(true);
    edttm->clear();
    edttm->setFocus();
    kv::ScanVoice::prepare(*SpVoice, *cbVoices);
}

// Turns a scan into a line: the server decodes the barcode, then a visible line of the same
// variant grows by the quantity, or a new priced line is added. Dealer and warehouse must be set
// first, and the header must be in edit.
void TRouteBase::edttmKeyPress()
{
    if (text(*CDS_main, "DM1").isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择代理商！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        RZ12->setFocus();
        return;
    }
    if (text(*CDS_main, "DM2").isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择仓库！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        RZ13->setFocus();
        return;
    }
    if (!CDS_main->isEditing())
        return;
    const QString code = edttm->text().trimmed();
    // Emptied before the server is asked, so the next scan starts in a clear field whatever the
    // outcome of this one.
    edttm->clear();
    OpenServerQuery(QStringLiteral("EXEC st_SPBarCodeCheck ") + quotedSql(code), QString(), *ADO_SpBarcode);
    // A remark in the answer is a refusal: it is shown and the scan ends with the lines unchanged.
    const QString remark = text(*ADO_SpBarcode, "Remark");
    if (!remark.isEmpty()) {
        ShowDialog(remark);
        return;
    }
    // One piece per scan unless the quantity box is ticked and filled: with 6 in edtsl each scan
    // counts 6, with the field blanked it counts 1.
    const int quantity = Chksl->isChecked() && !edtsl->cleanText().trimmed().isEmpty() ? edtsl->value() : 1;
    const QString product = text(*ADO_SpBarcode, "SPDM");
    const QString colour = text(*ADO_SpBarcode, "GG1DM");
    const QString size = text(*ADO_SpBarcode, "GG2DM");
    const bool fromNotice = !text(*CDS_main, "NoticeID").isEmpty();
    const auto speak = [this](QCheckBox* wanted, const QString& spoken) {
        kv::ScanVoice::speak(*SpVoice, spoken, *wanted);
    };

    // The search covers visible lines, so under a business-way tab a variant listed for another
    // business way is not found and gets a line of its own.
    const int found = lineOfVariant(*CDS_delta, product, colour, size);
    if (found >= 0) {
        CDS_delta->setRecNo(found);
        // With SL 3 and a scan of 2 the line comes to 5; if the document stems from a notice with
        // SL1 4, that is refused before edit, and the line stays at 3.
        const int sl = CDS_delta->fieldByName(u"SL").asInteger() + quantity;
        if (fromNotice && sl > CDS_delta->fieldByName(u"SL1").asInteger()) {
            ShowDialog(QStringLiteral("数量不能大于通知数！"));
            return;
        }
        CDS_delta->edit();
        CDS_delta->fieldByName(u"SL").setInteger(sl);
        // Each amount is worked out from the whole new quantity, not added to the old amount, so
        // rounding does not build up over scans: 5 at 12.5 gives 62.5.
        const auto amount = [&](const char* price, const char* total) {
            CDS_delta->fieldByName(total).setFloat(RoundMoney(sl * CDS_delta->fieldByName(price).asFloat()));
        };
        amount("DJ", "JE");
        amount("BZJ", "BZJE");
        amount("DFJ", "DFJE");
        amount("DFBZJ", "DFBZJE");
        CDS_delta->post();
        speak(CheckBox1, VoiceCorrectText);
        return;
    }
    if (fromNotice) {
        ShowDialog(QStringLiteral("不能新增本次通知以外的商品！"));
        return;
    }

    // The line number counts every line of the product, whatever tab is selected.
    CDS_delta->setFiltered(false);
    const int spxh = NextSPXH(*CDS_delta, product);
    if (!LinesFilterText.isEmpty()) {
        CDS_delta->setFilter(LinesFilterText);
        CDS_delta->setFiltered(true);
    }

    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    // The product list belongs to the main window and filters by this key. Switching the filter
    // off and on applies the new key, and the guard below takes the filter away again on every
    // exit.
    main->ProductFilterKey = product;
    products.setFiltered(false);
    products.setFiltered(true);
    const auto unfiltered = qScopeGuard([&products] { products.setFiltered(false); });
    if (products.isEmpty()) {
        speak(CheckBox2, VoiceErrorText);
        ShowDialog(QStringLiteral("当前条码无法解析！"));
        return;
    }
    if (products.fieldByName(u"Stop").asString().trimmed() == u"1") {
        speak(CheckBox2, VoiceErrorText);
        ShowDialog(QStringLiteral("当前商品已停用！"));
        return;
    }
    AppendPricedLine(products, colour, size, quantity, spxh);
    if (CDS_delta->isEditing())
        CDS_delta->post();
    speak(CheckBox1, VoiceCorrectText);
}

// Adds a line under the business way now selected, with unit prices from ScanLinePrices and each
// amount as unit price times quantity, rounded: DJ 19.9 by 3 gives JE 59.7. The caller posts the
// line.
void TRouteBase::AppendPricedLine(kv::DataSet& product, const QString& colour, const QString& size, int quantity,
                                  int spxh)
{
    // JXSDM is looked up from the header's DM1, which is why edttmKeyPress insists on DM1 before
    // it comes here.
    const TLinePrices prices = ScanLinePrices({*CustomerListMX, *CustomerDefineSpPrice, *CustomerList}, product,
                                              text(*CDS_main, "JXSDM"), businessWayCode());
    CDS_delta->append();
    const auto set = [this](const char* field, double value) { CDS_delta->fieldByName(field).setFloat(value); };
    CDS_delta->fieldByName(u"DJBH").setString(CDS_main->fieldByName(u"DJBH").asString());
    CDS_delta->fieldByName(u"BusinessWayID").setString(businessWayCode());
    CDS_delta->fieldByName(u"SPXH").setInteger(spxh);
    CDS_delta->fieldByName(u"ProductID").setString(product.fieldByName(u"ProductID").asString().trimmed());
    CDS_delta->fieldByName(u"SL").setInteger(quantity);
    set("BZJ", prices.BZJ);
    set("ZK", prices.ZK);
    set("DJ", prices.DJ);
    set("JE", RoundMoney(prices.DJ * quantity));
    CDS_delta->fieldByName(u"SpProperty1").setString(colour);
    CDS_delta->fieldByName(u"SpProperty2").setString(size);
    set("BZJE", RoundMoney(prices.BZJ * quantity));
    set("DFBZJ", prices.DFBZJ);
    set("DFZK", prices.DFZK);
    set("DFJ", prices.DFJ);
    set("DFBZJE", RoundMoney(prices.DFBZJ * quantity));
    set("DFJE", RoundMoney(prices.DFJ * quantity));
}
