// The transfer's barcode entry: the code split by the cached barcode layout, tested against the
// product's colours and sizes in the local database.
#include <QCheckBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>

#include "kv/data/DataSet.h"
#include "kv/framework/DialogUnit.h"
#include "kv/framework/PublicUnit.h"

#include "PeiHuoMusterFreightUnit.h"

namespace {

// The part of the code from position start (counted from 1; 0: none) of that length.
QString part(const QString& code, kv::DataSet& layout, const char* start, const char* length)
{
    const int from = layout.fieldByName(start).asInteger();
    if (from == 0)
        return {};
    // QString counts from 0 and the layout from 1: start 7 and length 2 read the characters at
    // index 6 and 7.
    return code.mid(from - 1, layout.fieldByName(length).asInteger());
}

} // namespace

// Takes one scan through split, colour and size test, then either raises the variant's line or
// appends a new one. A refusal leaves the lines without a new or changed record.
void TPeiHuoMusterFreight::edttmKeyPress()
{
    // Trimmed before the layout is applied, as a leading blank would shift the positions of the
    // parts.
    const QString code = edttm->text().trimmed();
    if (code.isEmpty())
        return;
    // Set up ahead of the state tests, so the filter on Delta is also lifted when the scan is
    // dropped because the header is not being edited.
    const auto unfilter = qScopeGuard([this] {
        if (Delta->isActive())
            Delta->setFiltered(false);
    });
    if (!main->isEditing() || !Delta->isActive())
        return;
    if (!BarCode->isActive() || BarCode->isEmpty()) {
        ShowDialog(QStringLiteral("条码解析规则尚未设置，请在软件供应商的指导下进行！"));
        return;
    }
    BarCode->first();
    // Cleared once the layout is known to exist, ready for the next scan; without a layout the
    // typed code stays in the box.
    edttm->clear();
    const QString product = part(code, *BarCode, "spstart", "splengh").trimmed();
    const QString colour = part(code, *BarCode, "G1start", "G1lengh").trimmed();
    const QString size = part(code, *BarCode, "G2start", "G2lengh").trimmed();
    const struct {
        const char* table;
        const QString& value;
        const char* refusal;
    } axes[] = {{"SpGuige1", colour, "当前条码颜色不存在！"}, {"SpGuige2", size, "当前条码尺码不存在！"}};
    // Colour is tested before size, and the first one missing for this product ends the scan with
    // its own message. The query selects a constant because it matters just whether a row exists.
    for (const auto& axis : axes) {
        ReopenQuery(qryLocal, QStringLiteral(" SELECT 1 FROM ") + QLatin1String(axis.table)
                                  + QStringLiteral(" WHERE SPDM=") + quotedSql(product) + QStringLiteral(" AND GGDM=")
                                  + quotedSql(axis.value) + QStringLiteral(" "));
        if (qryLocal->isEmpty()) {
            speak(VoiceErrorText, CheckBox2);
            ShowDialog(QString::fromUtf8(axis.refusal));
            return;
        }
    }
    // One piece per scan unless the box is ticked and a quantity is entered.
    int quantity = 1;
    if (Chksl->isChecked() && !edtsl->text().trimmed().isEmpty())
        quantity = edtsl->value();
    const int number = NextLineNumber(product);
    Delta->disableControls();
    // Declared after the unfilter guard and therefore run before it: the cursor goes to the first
    // line and the controls come back, then the filter is lifted.
    const auto resume = qScopeGuard([this] {
        if (!Delta->isEmpty())
            Delta->first();
        Delta->enableControls();
    });
    if (Delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"), QVariantList{product, colour, size})) {
        Delta->edit();
        // SL 3 and a quantity of 2 give 5; with DJ 80 and SL1 10, JE becomes 400 and SL2, the
        // remainder, 5.
        const double sl = Delta->fieldByName(u"SL").asFloat() + quantity;
        Delta->fieldByName(u"SL").setFloat(sl);
        Delta->fieldByName(u"JE").setFloat(sl * Delta->fieldByName(u"DJ").asFloat());
        Delta->fieldByName(u"BZJE").setFloat(sl * Delta->fieldByName(u"BZJ").asFloat());
        Delta->fieldByName(u"SL2").setFloat(Delta->fieldByName(u"SL1").asFloat() - sl);
        Delta->post();
        speak(VoiceCorrectText, CheckBox1);
        return;
    }
    // The new line reads price and code from the current row of SpList without locating it again,
    // so it depends on where SpList stands after this test.
    if (!scannedProductUsable(product))
        return;
    // Each set is tested for being active before it is searched, and both codes must be found
    // before anything is appended.
    if (!guige1->isActive() || !guige1->locate(QStringLiteral("GGDM"), colour) || !guige2->isActive()
        || !guige2->locate(QStringLiteral("GGDM"), size)) {
        speak(VoiceErrorText, CheckBox2);
        ShowDialog(QStringLiteral("当前条码无法解析！"));
        return;
    }
    const TLinePricing pricing = linePricing(false);
    const double price = SpList->fieldByName(pricing.priceColumn).asFloat();
    Delta->append();
    Delta->fieldByName(u"DJBH").setString(text("DJBH"));
    Delta->fieldByName(u"SPXH").setInteger(number);
    Delta->fieldByName(u"ProductID").setString(SpList->fieldByName(u"ProductID").asString());
    Delta->fieldByName(u"SL").setFloat(quantity);
    Delta->fieldByName(u"BZJ").setFloat(price);
    // Price 100, rate 0.8 and quantity 2 give DJ 80, JE 160 and BZJE 200.
    Delta->fieldByName(u"DJ").setFloat(price * pricing.rate);
    Delta->fieldByName(u"JE").setFloat(quantity * price * pricing.rate);
    Delta->fieldByName(u"BZJE").setFloat(quantity * price);
    Delta->fieldByName(u"ZK").setFloat(pricing.rate);
    Delta->fieldByName(u"SpProperty1").setString(colour);
    Delta->fieldByName(u"SpProperty2").setString(size);
    Delta->post();
    speak(VoiceCorrectText, CheckBox1);
}
