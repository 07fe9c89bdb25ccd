// The Excel template of document lines and their import into the document on screen.

#include <QScopeGuard>
#include <QStringList>

#include "kv/data/DataSet.h"
#include "kv/framework/ExcelDataImportUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/bar.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ProgressBar.h"

#include "LinePricing.h"
#include "RouteBaseUnit.h"
#include "SpxhRule.h"

void TRouteBase::Excel1Click() { ExportStockSizeGridToExcel(); }

// Imports only into a document that is in edit state, has a number and has no lines yet, so sheet
// rows never mix with lines entered before. The dialog lives until the end of the method, because
// rows refers to a data set reached through it.
void TRouteBase::Excel2Click()
{
    const auto refuse = [](const QString& text) {
        kv::messageBox(text, QString(), kv::MessageButtons::Ok, kv::MessageKind::Warning);
    };
    if (!CDS_main->isEditing()) {
        refuse(QStringLiteral("当前单据不在可编辑状况下，不可用"));
        return;
    }
    if (CDS_delta->isActive() && !CDS_delta->isEmpty()) {
        refuse(QStringLiteral("当前单据明细存在数据，不能进行数据的加载"));
        return;
    }
    if (CDS_main->fieldByName(u"DJBH").asString().trimmed().isEmpty()) {
        refuse(QStringLiteral("当前单据的单据编号不存在，不能进行数据的加载"));
        return;
    }
    TExcelDataImport dialog(this);
    if (dialog.showModal() != kv::mrOk)
        return;
    kv::DataSet& rows = *dialog.ADO_ExcelData;

    auto bar = std::make_unique<Tbarform>();
    bar->setCaption(QStringLiteral("正在写入界面数据..."));
    // The bar counts sheet rows, so importRows has to step it once for each row, skipped ones
    // included.
    bar->ProgressBar1->setRange(0, rows.recordCount());
    bar->ProgressBar1->setPosition(0);
    bar->show();
    QStringList missing; // "<product> <colour> <position>" of quantities under no size of the product
    importRows(rows, *bar, missing);
    if (!missing.isEmpty())
        kv::messageBox(QStringLiteral("以下数量所在的尺码位置商品没有，未导入：\n") + missing.join(u'\n'), QString(),
                       kv::MessageButtons::Ok, kv::MessageKind::Warning);
}

// Reads a sheet row as one product in one colour with its quantities by size position: fields 2
// and 3 name product and colour, and field 4 + p holds the quantity at position p, so position 1
// is in field 5 and position 3 in field 7.
void TRouteBase::importRows(kv::DataSet& rows, Tbarform& bar, QStringList& missing)
{
    kv::MainWindow* main = kv::mainWindow();
    kv::DataSet& products = main->spList();
    // Also runs when a query or a line throws. The document is left without a line filter, so the
    // imported lines are not hidden by an old one.
    const auto ends = qScopeGuard([&] {
        bar.close();
        products.setFiltered(false);
        LinesFilterText.clear();
        CDS_delta->setFiltered(false);
    });

    kv::DataSet highest;
    OpenServerQuery(
        QStringLiteral("SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2"),
        QString(), highest);
    // The highest GGWZ2 of all sizes limits the positions looked at; a sheet with fewer columns
    // ends the loop sooner.
    const int positions = highest.fieldByName(u"GGWZ2").asInteger();
    kv::DataSet sizes;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString product = rows.field(2).asString().trimmed();
        const QString colour = rows.field(3).asString().trimmed();
        if (product.isEmpty() || colour.isEmpty()) {
            bar.ProgressBar1->stepBy(1);
            continue;
        }
        LinesFilterText.clear();
        CDS_delta->setFiltered(false);
        // The number is asked for again at each sheet row, after the filter is off, so a product
        // that returns in another colour is numbered with the lines already posted in view.
        int spxh = NextSPXH(*CDS_delta, product);
        OpenServerQuery(
            QStringLiteral("SELECT s.SPDM,s.GGDM,g.GGWZ1, g.GGWZ2   FROM SPGuige2 s INNER JOIN  Guige2 g ON "
                           "g.GGDM = s.GGDM  WHERE s.SPDM=")
                + quotedSql(product) + QStringLiteral("  ORDER BY g.GGWZ1, g.GGWZ2 "),
            QString(), sizes);
        // The product list is filtered by this key. Switching the filter off and on again has the
        // rows picked anew for it. If the product is not in the list, the row makes no lines.
        main->ProductFilterKey = product;
        products.setFiltered(false);
        products.setFiltered(true);
        if (!products.isEmpty()) {
            for (int p = 1; p <= positions && 4 + p < rows.fieldCount(); ++p) {
                const kv::Field cell = rows.field(4 + p);
                // An empty cell means that this size was not ordered, and it is passed over before
                // the size is looked up, so it is not reported as missing.
                if (cell.isNull() || cell.asString().trimmed().isEmpty())
                    continue;
                const int quantity = cell.asInteger();
                // A quantity under a position the product has no size at makes no line.
                if (!sizes.locate(QStringLiteral("GGWZ2"), p)) {
                    missing << QStringLiteral("%1 %2 %3").arg(product, colour).arg(p);
                    continue;
                }
                const QString size = sizes.fieldByName(u"GGDM").asString().trimmed();
                const auto set = [this](const char* field, double value) {
                    CDS_delta->fieldByName(field).setFloat(value);
                };
                // The same product, colour and size in a later sheet row adds to the line already
                // made, at that line's prices, and uses up no number: 3 and then 2 become one line
                // of 5.
                if (CDS_delta->isActive()
                    && CDS_delta->locate(QStringLiteral("ProductID;SpProperty1;SpProperty2"),
                                         QVariantList{product, colour, size})) {
                    CDS_delta->edit();
                    const int sl = CDS_delta->fieldByName(u"SL").asInteger() + quantity;
                    CDS_delta->fieldByName(u"SL").setInteger(sl);
                    set("JE", RoundMoney(sl * CDS_delta->fieldByName(u"DJ").asFloat()));
                    set("BZJE", RoundMoney(sl * CDS_delta->fieldByName(u"BZJ").asFloat()));
                    CDS_delta->post();
                    continue;
                }
                // The appended line is posted here, and only after that does spxh move on, so the
                // next new size of this row gets the following number.
                AppendPricedLine(products, colour, size, quantity, spxh);
                CDS_delta->post();
                ++spxh;
            }
        }
        products.setFiltered(false);
        bar.ProgressBar1->stepBy(1);
    }
}
