// The price bill's Excel exchange: its lines in the standard format, the empty import template and
// the import of a template's rows.

#include <QFile>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/data/RecordSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/SheetReader.h"
#include "kv/excel/XlsFile.h"
#include "kv/framework/BillPrintUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

#include "SDTMSPListUnit.h"

// Writes the current bill to a workbook: heads and feet come from the current row of ADO_Main, the
// lines from cds_delta. Cancelling the file dialog leaves before any label is changed.
void TSDTMSPList::MenuItem1Click()
{
    const QString path =
        kv::saveFileDialog(QStringLiteral("标准格式"), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)"));
    if (path.isEmpty())
        return;
    const auto text = [this](const char* field) { return ADO_Main->fieldByName(field).asString(); };
    const QStringList heads = {QStringLiteral("专场商品调价单"), QStringLiteral("单据编号:") + text("TMBH"),
                               QStringLiteral("单据日期：") + text("DJRQ"),
                               QStringLiteral("方案代码：") + text("SchemeID")};
    const QStringList feet = {
        QStringLiteral("制单人:") + text("ZDR"),     QStringLiteral("制单日期:") + text("ZDRQ"),
        QStringLiteral("审核人:") + text("Checker"), QStringLiteral("审核日期:") + text("CheckTime"),
        QStringLiteral("终止人:") + text("Stoper"),  QStringLiteral("终止日期:") + text("StopTime")};
    QStringList columns;
    // The order of these pairs is the order of the columns handed to the export.
    for (const auto& [field, label] :
         {std::pair{"TMBH", "单据编号"}, std::pair{"ProductID", "商品编号"}, std::pair{"productname", "商品名称"},
          std::pair{"DJ", "单价"}, std::pair{"BZJ", "标准价"}, std::pair{"ZK", "折扣"}, std::pair{"ZSZ", "折上折"},
          std::pair{"IFPointExChange", "积分抵扣"}}) {
        // The label is set on the field of cds_delta itself, so it remains after the export.
        cds_delta->fieldByName(field).setDisplayLabel(QString::fromUtf8(label));
        columns << QString::fromLatin1(field);
    }
    ExportBillLinesToXls(*cds_delta, path, QStringLiteral("Sheet 1"), heads, columns, feet);
}

// The template: the header row ProductID, dj, zk of an empty answer, in a sheet "Sheet1".
void TSDTMSPList::Excel1Click()
{
    // "top 0" brings back the columns without a row, so the header names come from the server's
    // answer.
    kv::DataSet empty;
    OpenServerQuery(QStringLiteral("select top 0 ProductID,dj,zk from SDTMSPListMX "), QString(), empty);
    QString path = kv::saveFileDialog(QStringLiteral("Excel格式导出"), QString(), QStringLiteral("Excel文件(*.xls)"));
    if (path.isEmpty())
        return;
    // The ending is added before the question, so that the file asked about is the one written.
    if (!path.endsWith(QLatin1String(".xls")))
        path += QStringLiteral(".xls");
    if (QFile::exists(path)) {
        if (kv::messageBox(QStringLiteral("该文件已经存在，要覆盖吗？"), QStringLiteral("询问"),
                           kv::MessageButtons::YesNo, kv::MessageKind::Confirmation)
            != kv::mrYes)
            return;
        // The old file goes before the new one is written. If it cannot be deleted, the method
        // ends without a message and writes nothing.
        if (!QFile::remove(path))
            return;
    }
    QStringList names;
    for (int c = 0; c < empty.fieldCount(); ++c)
        names << empty.field(c).name();
    // Only row 0 is written. The sheet name must stay "Sheet1", because Excel2Click reads the
    // sheet of that name.
    kv::excel::saveXlsWorkbook(path, QStringLiteral("Sheet1"), [&names](kv::excel::BiffWriter& w) {
        for (int c = 0; c < names.size(); ++c)
            w.writeLabelAt(0, c, names.at(c));
    });
    kv::messageBox(QStringLiteral("数据导出完毕！"), QStringLiteral("系统提示"), kv::MessageButtons::Ok,
                   kv::MessageKind::Information);
}

// Appends the rows of a filled template to cds_delta. The bill must be in edit mode and have a
// scheme; the checks and the reading of the sheet all come before the first append, so leaving
// early adds no line.
void TSDTMSPList::Excel2Click()
{
    if (!ADO_Main->isEditing())
        return;
    if (ADO_Main->fieldByName(u"SchemeID").asString().trimmed().isEmpty()) {
        RzDBButtonEdit1->setFocus();
        kv::messageDlg(QStringLiteral("请选择方案类型！"), kv::MessageKind::Error);
        return;
    }
    const QString path = kv::openFileDialog(QStringLiteral("Excel数据导入"), QString(), QStringLiteral("*.xls"));
    if (path.trimmed().isEmpty())
        return;
    kv::RecordSet sheet;
    // A missing sheet or unreadable file is reported with the reader's own text, and the bill's
    // lines stay as they were.
    try {
        sheet = kv::readSheetTable(path, QStringLiteral("Sheet1"));
    } catch (const std::exception& e) {
        kv::messageDlg(QStringLiteral("工作表Sheet1无法读取，未导入明细：") + QString::fromUtf8(e.what()),
                       kv::MessageKind::Error);
        return;
    }
    if (sheet.rowCount() == 0) {
        kv::messageDlg(QStringLiteral("无待导入明细！"), kv::MessageKind::Warning);
        return;
    }
    // Finds a column by its heading, ignoring letter case, so "DJ" serves as well as "dj"; -1
    // means that the heading is absent.
    const auto columnOf = [&sheet](const char* name) {
        for (int c = 0; c < sheet.columnCount(); ++c)
            if (sheet.column(c).name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return c;
        return -1;
    };
    const int productColumn = columnOf("ProductID");
    const int priceColumn = columnOf("dj");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        // Without a ProductID column each row counts as an empty code and is reported and skipped
        // below.
        const QString cell = productColumn < 0 ? QString() : sheet.textAt(r, productColumn);
        const QString product = cell.trimmed();
        // A successful locate also moves Splist to the product, and the standard price is read
        // from that row further down. An unknown code skips its row, not the whole import.
        if (product.isEmpty() || !Splist->locate(QStringLiteral("ProductID"), product)) {
            kv::showMessage(QStringLiteral("此商品不存在，请检查。。。"));
            continue;
        }
        // A product already on the bill keeps its line and price. Since each new line is posted at
        // once, this also catches a code repeated in the sheet: the first row wins.
        if (cds_delta->locate(QStringLiteral("ProductID"), product))
            continue;
        const double standard = Splist->fieldByName(u"OutPrice1").asFloat();
        // A missing price column, a blank cell or text that is no number gives a price of 0.
        const double price = priceColumn < 0 ? 0 : sheet.textAt(r, priceColumn).trimmed().toDouble();
        cds_delta->append();
        cds_delta->fieldByName(u"TMBH").setString(ADO_Main->fieldByName(u"TMBH").asString().trimmed());
        cds_delta->fieldByName(u"ProductID").setString(cell);
        cds_delta->fieldByName(u"BZJ").setFloat(standard);
        cds_delta->fieldByName(u"DJ").setFloat(price);
        // The discount is worked out from the two prices; the template's zk column is not read. A
        // price of 80 against a standard of 100 gives "0.80". A standard price of 0 gives "1",
        // which avoids the division by zero.
        cds_delta->fieldByName(u"ZK").setString(standard != 0 ? QString::number(price / standard, 'f', 2)
                                                              : QStringLiteral("1"));
        cds_delta->fieldByName(u"ZSZ").setString(QStringLiteral("0"));
        cds_delta->fieldByName(u"IFPointExChange").setString(QStringLiteral("0"));
        cds_delta->post();
    }
    kv::showMessage(QStringLiteral("数据加载完成！！！"));
}
