// Copy and paste of document lines: one file of copied lines for every channel document form,
// pasted lines priced anew for the target document's dealer and business way.

#include <QFile>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSetStream.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/rtlcore/ProgramDir.h"

#include "LinePricing.h"
#include "RouteBaseUnit.h"
#include "RouteLineEntry.h"
#include "SpxhRule.h"

namespace {

// The path is fixed, so all the forms share one copy, and a new copy replaces the last one
// whichever document it came from.
QString copyFile() { return kv::programFile(u"CacheData/QDDeltaCopy.Dat"); }

// A discount or price text read as a number; "1" for a blank discount when blankIsOne.
double numberOf(const QVariant& value, const QString& what, bool blankIsOne)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty() && blankIsOne)
        return 1.0;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw kv::Exception(what + QStringLiteral("不是数字：") + text);
    return number;
}

// The product's price in the column a price choice names; a blank choice names none.
double priceIn(kv::DataSet& product, const QVariant& choice)
{
    // The choice holds the name of a product column, so the dealer's terms decide at run time
    // which price is read: a choice of OutPrice1 reads that column.
    const QString column = choice.toString().trimmed();
    if (column.isEmpty())
        throw kv::Exception(QStringLiteral("价格选择为空"));
    kv::Field price = product.fieldByName(column);
    return numberOf(price.value(), column, false);
}

// The prices of one pasted line in two sets: BZJ times ZK gives DJ, and DFBZJ times DFZK gives
// DFJ, which pasteLines works out itself. The discounts are factors that start at 1, so an
// untouched one leaves its price as it is.
struct TPastePrices {
    double BZJ = 0; // P
    double ZK = 1;  // Z
    double DJ = 0;  // U
    double DFBZJ = 0;
    double DFZK = 1;
};

// Both sets for the product's current row, the dealer and the business way.
TPastePrices pastePrices(kv::DataSet& product, kv::DataSet& terms, kv::DataSet& specials, kv::DataSet& customers,
                         const QString& dealer, const QString& businessWay)
{
    TPastePrices p;
    const QVariantList termsKey{dealer.trimmed(), businessWay.trimmed()};
    const QString termsFields = QStringLiteral("CustomerID;BusinessWayID");
    // The lookup asks for a key column, so a null answer means that no row matches. An inactive
    // set counts as not found and leads to the OutPrice1 branch.
    const bool termsFound =
        terms.isActive() && !terms.lookup(termsFields, termsKey, QStringLiteral("CustomerID")).isNull();
    const auto termsField = [&](const char* field) {
        return terms.lookup(termsFields, termsKey, QString::fromLatin1(field));
    };
    // The order of the branches is the order of precedence. Without terms OutPrice1 applies at
    // discount 1. Terms with PRI set go before a special price. With PRI off a special price for
    // the product and dealer wins, and the terms' JGXZ and ZK come last.
    if (!termsFound) {
        p.BZJ = RoundMoney(numberOf(product.fieldByName(u"OutPrice1").value(), QStringLiteral("OutPrice1"), false));
    } else if (termsField("PRI").toBool()) {
        p.BZJ = priceIn(product, termsField("JGXZ"));
        p.ZK = numberOf(termsField("ZK"), QStringLiteral("ZK"), true);
    } else {
        const int special = FindSpecialPrice(specials, product, dealer);
        if (special >= 0) {
            p.BZJ = RoundMoney(priceIn(product, specials.valueAt(special, specials.fieldByName(u"JGXZ").index())));
            p.ZK = numberOf(specials.valueAt(special, specials.fieldByName(u"ZK").index()), QStringLiteral("ZK"), true);
        } else {
            p.BZJ = RoundMoney(priceIn(product, termsField("JGXZ")));
            p.ZK = numberOf(termsField("ZK"), QStringLiteral("ZK"), true);
        }
    }
    // Whatever branch ran, DJ follows from its price and discount: BZJ 200 with ZK 0.85 gives 170.
    p.DJ = RoundMoney(p.BZJ * p.ZK);

    const QVariantList customerKey{dealer.trimmed()};
    const QString customerField = QStringLiteral("CustomerID");
    const bool customerFound =
        customers.isActive() && !customers.lookup(customerField, customerKey, customerField).isNull();
    const QVariant choice =
        customerFound ? customers.lookup(customerField, customerKey, QStringLiteral("DPJGXZ")) : QVariant();
    // Only a null DPJGXZ sends a known dealer to InPrice1 and ZK. A choice that is blank but not
    // null goes to priceIn and is refused. DPZK and ZK have no default here, so a blank discount
    // also stops the line.
    if (customerFound && !choice.isNull()) {
        p.DFBZJ = RoundMoney(priceIn(product, choice));
        p.DFZK = numberOf(customers.lookup(customerField, customerKey, QStringLiteral("DPZK")), QStringLiteral("DPZK"),
                          false);
    } else {
        p.DFBZJ = RoundMoney(numberOf(product.fieldByName(u"InPrice1").value(), QStringLiteral("InPrice1"), false));
        // A dealer missing from the customers takes the standard discount 1.
        p.DFZK = customerFound ? RoundMoney(numberOf(customers.lookup(customerField, customerKey, QStringLiteral("ZK")),
                                                     QStringLiteral("ZK"), false))
                               : 1.0;
    }
    return p;
}

} // namespace

void TRouteBase::btnCopyClick()
{
    // DeltaCopy may still hold the fields and rows of an earlier copy or paste, so it is emptied
    // before it takes over the current lines.
    DeltaCopy->close();
    DeltaCopy->clearFields();
    DeltaCopy->loadFrom(*CDS_delta);
    const QString path = copyFile();
    QFile::remove(path);
    kv::saveRecordSet(*DeltaCopy->recordSet(), path);
    kv::messageBox(QStringLiteral("明细复制成功！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}

// Checks what pasting depends on before a line is touched: a header in edit state, a copy file
// with rows, a dealer and a channel warehouse. A header that is not being edited ends the call
// without a message.
void TRouteBase::btnplasterClick()
{
    if (!CDS_main->isEditing())
        return;
    const QString path = copyFile();
    const auto nothing = [] {
        kv::messageBox(QStringLiteral("无待黏贴明细！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
    };
    if (!QFile::exists(path)) {
        nothing();
        return;
    }
    DeltaCopy->close();
    DeltaCopy->clearFields();
    DeltaCopy->open(kv::loadRecordSet(path));
    // These are the columns pasteLines reads from the copy. Asking for them here brings out a file
    // that lacks one before the document changes, not halfway through the paste.
    for (const char* column : {"ProductID", "SpProperty1", "SpProperty2", "SL", "Remark"})
        DeltaCopy->fieldByName(column);
    if (DeltaCopy->isEmpty()) {
        nothing();
        return;
    }
    if (CDS_main->fieldByName(u"JXSDM").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请选择代理商！"), QString(), kv::MessageButtons::Yes, kv::MessageKind::Warning);
        return;
    }
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        kv::messageBox(QStringLiteral("请先选择渠道仓库！"), QString(), kv::MessageButtons::Ok,
                       kv::MessageKind::Information);
        return;
    }
    pasteLines();
}

// Goes once through the copied lines. One whose product, colour and size are already in the
// document adds its quantity there; another is appended with new prices. The first line that fails
// ends the run, and the lines posted before it stay.
void TRouteBase::pasteLines()
{
    // The search for an existing line and the numbering are meant to work on all lines of the
    // document, so the filter goes off for the run. The guard below sets it again if
    // LinesFilterText holds one.
    CDS_delta->setFiltered(false);
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    CDS_delta->disableControls();
    QString failure;
    {
        // The end steps run also when a line fails.
        const auto ends = qScopeGuard([this] {
            CDS_delta->enableControls();
            if (!LinesFilterText.isEmpty()) {
                CDS_delta->setFilter(LinesFilterText);
                CDS_delta->setFiltered(true);
            }
            ShowWaitMessage(QString());
        });
        const QString dealer = CDS_main->fieldByName(u"JXSDM").asString();
        const QString businessWay = businessWayCode();
        const QString number = CDS_main->fieldByName(u"DJBH").asString();
        int running = 0;
        QString baseProduct;
        for (DeltaCopy->first(); !DeltaCopy->eof(); DeltaCopy->next()) {
            const QString product = DeltaCopy->fieldByName(u"ProductID").asString().trimmed();
            const QString colour = DeltaCopy->fieldByName(u"SpProperty1").asString();
            const QString size = DeltaCopy->fieldByName(u"SpProperty2").asString();
            // The cast cuts off a fraction: a copied SL of 2.9 is pasted as 2.
            const int quantity = static_cast<int>(DeltaCopy->fieldByName(u"SL").asFloat());
            try {
                SpList->setFilter(QStringLiteral("ProductID=") + quotedSql(product));
                SpList->setFiltered(true);
                // Runs at the end of each pass, also when pricing throws, so SpList does not stay
                // narrowed to one product.
                const auto released = qScopeGuard([this] { SpList->setFiltered(false); });
                if (SpList->isEmpty())
                    throw kv::Exception(QStringLiteral("商品不存在"));
                // Pricing comes before the search for the line, so a product without a usable
                // price stops the paste even where only a quantity would be added.
                const TPastePrices p =
                    pastePrices(*SpList, *CustomerListMX, *CustomerDefineSpPrice, *CustomerList, dealer, businessWay);
                const auto set = [this](const char* field, double value) {
                    CDS_delta->fieldByName(field).setFloat(value);
                };
                const auto amount = [this](const char* price) {
                    return RoundMoney(CDS_delta->fieldByName(u"SL").asFloat()
                                      * CDS_delta->fieldByName(price).asFloat());
                };
                // A line found here keeps its own prices; only SL and the four amounts change, and
                // p is not used. With SL 3, a copied quantity of 2 and DJ 50 it ends at SL 5 and
                // JE 250.
                if (CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"), {product, colour, size})) {
                    LineEntry->KeptLineQuantity = CDS_delta->fieldByName(u"SL").asFloat();
                    CDS_delta->edit();
                    CDS_delta->fieldByName(u"SL").setInteger(static_cast<int>(CDS_delta->fieldByName(u"SL").asFloat())
                                                             + quantity);
                    // The amounts need a set in edit state, so it is brought back in case writing
                    // SL has ended it.
                    if (!CDS_delta->isEditing())
                        CDS_delta->edit();
                    set("JE", amount("DJ"));
                    set("BZJE", amount("BZJ"));
                    set("DFJE", amount("DFJ"));
                    set("DFBZJE", amount("DFBZJ"));
                } else {
                    // A change of product, compared without case, asks NextSPXH for a number and
                    // steps one back: if it gives 4, running becomes 3, this line gets 4 and the
                    // next new line of the product 5.
                    if (product.compare(baseProduct, Qt::CaseInsensitive) != 0) {
                        running = NextSPXH(*CDS_delta, product) - 1;
                        baseProduct = product;
                    }
                    LineEntry->KeptLineQuantity = 0;
                    CDS_delta->append();
                    CDS_delta->fieldByName(u"DJBH").setString(number);
                    CDS_delta->fieldByName(u"SPXH").setInteger(running + 1);
                    CDS_delta->fieldByName(u"BusinessWayID").setString(businessWay);
                    CDS_delta->fieldByName(u"ProductID").setString(product);
                    set("BZJ", p.BZJ);
                    CDS_delta->fieldByName(u"SpProperty1").setString(colour);
                    CDS_delta->fieldByName(u"SpProperty2").setString(size);
                    CDS_delta->fieldByName(u"SL").setInteger(quantity);
                    // The order of the fields below matters, because amount reads the price back
                    // from the line: DJ has to stand before JE, DFJ before DFJE and DFBZJ before
                    // DFBZJE.
                    if (!CDS_delta->isEditing())
                        CDS_delta->edit();
                    set("DJ", p.DJ);
                    set("ZK", p.ZK);
                    set("JE", amount("DJ"));
                    set("BZJE", amount("BZJ"));
                    set("DFJ", RoundMoney(p.DFBZJ * p.DFZK));
                    set("DFZK", p.DFZK);
                    set("DFJE", amount("DFJ"));
                    set("DFBZJ", p.DFBZJ);
                    set("DFBZJE", amount("DFBZJ"));
                    CDS_delta->fieldByName(u"Remark").setValue(DeltaCopy->fieldByName(u"Remark").value());
                    ++running;
                }
                CDS_delta->post();
            } catch (const kv::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                // The half-filled line is dropped. The message is only stored here and shown after
                // the block, when the guard has already brought back the controls, the filter and
                // the wait message.
                if (CDS_delta->isEditing())
                    CDS_delta->cancel();
                failure = QStringLiteral("明细 %1 %2 %3 无法定价：").arg(product, colour.trimmed(), size.trimmed())
                          + QString::fromUtf8(e.what());
                break;
            }
        }
    }
    if (!failure.isEmpty()) {
        kv::messageBox(failure, QString(), kv::MessageButtons::Ok, kv::MessageKind::Error);
        return;
    }
    kv::messageBox(QStringLiteral("数据处理完成！"), QString(), kv::MessageButtons::Ok, kv::MessageKind::Information);
}
