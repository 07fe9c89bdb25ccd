/*
 * Sets up the shared shipment report as the wholesalers' statement and adds an export that fills
 * an Excel template from it. The values function supplies the captions, columns and export right
 * to the base constructor, and EXCEL2Click is the one handler connected here. The export reads the
 * result set that is already open, so it runs no query of its own.
 */
#include "WholeSaleCheckListUnit.h"

#include <QAction>
#include <QFileInfo>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"

namespace {

WholeSaleShipmentValues wholeSaleCheckListValues()
{
    WholeSaleShipmentValues v;
    v.formName = "WholeSaleCheckList";
    v.caption = "批发代理商对账单";
    v.kind = "WholeSaleCheckList";
    v.exportRight = "014-503-001";
    v.exportTitle = "经销商对账单";
    v.templateItem = true;
    v.cancelFilterCaption = "撤消过滤";
    StatLevelColumn number = StatColumn("DJBH", "单据编号");
    number.width = 90;
    StatLevelColumn date = StatColumn("DJRQ", "日期");
    date.width = 75;
    v.columns = {number,
                 date,
                 StatColumn("SL", "出货数量", StatTotal::Sum, "0"),
                 StatColumn("BZJE", "销售金额", StatTotal::Sum, "0.00"),
                 StatColumn("ZK", "折数", StatTotal::Average, "0.00"),
                 StatColumn("SJJE", "应收金额", StatTotal::Sum, "0.00")};
    return v;
}

const int kFirstRow = 5; // the rows' place in the template
const int kColumns = 6;  // A to F

// Cell A2: "客户名称：" and the wholesaler edit's text without its first and last characters (the picker
// quotes each name), the names' "','" between them written as ",".
QString customerLine(const QString& wholesalers)
{
    // For example 'A','B' loses its outer quotes to become A','B and then A,B. A text of two
    // characters or fewer holds no name and leaves the line with its label alone.
    QString names = wholesalers.size() > 2 ? wholesalers.mid(1, wholesalers.size() - 2) : QString();
    names.replace(QStringLiteral("','"), QStringLiteral(","));
    return QStringLiteral("客户名称：") + names;
}

} // namespace

TWholeSaleCheckList::TWholeSaleCheckList() : TWholeSaleShipmentBase(wholeSaleCheckListValues())
{
    kv::connect(EXCEL2, &QAction::triggered, this, [this] { EXCEL2Click(); });
}

void TWholeSaleCheckList::EXCEL2Click()
{
    kv::DataSet* set = result();
    if (!set->isActive() || set->isEmpty())
        return;
    const QString path = kv::programFile(QStringLiteral("PrintTemplate/经销商对账单模板.xls"));
    if (!QFileInfo(path).isFile()) {
        kv::messageDlg(QStringLiteral("经销商对账单模板未找到！"), kv::MessageKind::Error);
        return;
    }
    const QString wholesalers = wholesalerText();
    try {
        kv::excel::ExcelApplication excel; // handed to the operator when it goes, filled or not
        excel.setVisible(true);
        excel.setCaption(QStringLiteral("经销商对账单") + wholesalers);
        kv::excel::Workbook& book = excel.openWorkbook(path);
        book.activate(1);
        kv::excel::Worksheet& sheet = book.activeSheet();
        sheet.putValue(2, 1, customerLine(wholesalers));
        set->disableControls();
        const kv::Bookmark here = set->bookmark();
        // Declared after the Excel objects, so it runs before they go, also when a cell write
        // throws: the operator's row is current again before the controls are enabled.
        const auto restore = qScopeGuard([set, here] {
            if (here.valid && set->bookmarkValid(here))
                set->gotoBookmark(here);
            set->enableControls();
        });
        int row = kFirstRow;
        // Cells follow the result set's field order, not the column list above: field 0 goes to A
        // and field 5 to F. A set with fewer fields fills fewer columns.
        for (set->first(); !set->eof(); set->next(), ++row)
            for (int k = 0; k < kColumns && k < set->fieldCount(); ++k) {
                const QVariant value = set->field(k).value();
                // A null leaves the template's own cell content as it is.
                if (!value.isNull())
                    sheet.putValue(row, k + 1, value);
            }
    } catch (const std::exception&) {
        kv::messageDlg(QStringLiteral("导出EXCEL模板出错!"), kv::MessageKind::Error);
    }
}

KV_REGISTER_CLASS(TWholeSaleCheckList)
