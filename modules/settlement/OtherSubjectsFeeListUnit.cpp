/*
 * Describes the fee bill to the shared sub-bill form and adds the reading of its list, the picking
 * of its lines and their total. Picked cost items flow from the dialog's data set into CDS_Delta,
 * one line per item code, with the sign of the amount turned. The total is then taken from those
 * lines, so positive fees give a negative sum.
 */
#include "OtherSubjectsFeeListUnit.h"

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DBEdits.h"

#include "BillSteps.h"
#include "SelCI.h"

namespace {

using kv::notSet;
using kv::ToolbarState;

TSubBillKind feeBill()
{
    TSubBillKind b;
    b.kind.formName = QStringLiteral("OtherSubjectsFeeList");
    b.kind.caption = QStringLiteral("财务其他科目费用单");
    b.kind.headerTable = QStringLiteral("OtherSubjectsFeeList");
    b.kind.linesTable = QStringLiteral("OtherSubjectsFeeListMX");
    b.kind.numberPrefix = QStringLiteral("OS");
    b.kind.toolbar = {
        {{QStringLiteral("保存F2"), QStringLiteral("取消")}, ToolbarState::Editing},
        {{QStringLiteral("新增"), QStringLiteral("修改")}, ToolbarState::Browsing},
        {{QStringLiteral("删除")}, ToolbarState::Document},
        {{QStringLiteral("审核")}, ToolbarState::Document, {notSet("Checked")}},
    };
    b.checkTable = QStringLiteral("OtherSubjectsFeeList");
    b.deleteStatement =
        QStringLiteral("Delete OtherSubjectsFeeList Where DJBH=%1 Delete OtherSubjectsFeeListMX Where DJBH=%1");
    b.givesNumberBackOnDelete = true;
    b.partyLabel = QStringLiteral("客    户");
    // Starts with and, so it can only be appended to a condition that already exists.
    b.partyCondition = QStringLiteral(" and SXDM in ('4','3','8')");
    b.partyNameStored = true;
    b.partyToPick = QStringLiteral("请先录入客户！");
    b.pickCaption = QStringLiteral("选择费用科目");
    b.columns = {{"CIDM", "科目代码", 90, false},
                 {"CIMC", "科目名称", 160, false},
                 {"JE", "费用", 100, true, false, true},
                 {"Remarks", "说明", 240, true}};
    return b;
}

} // namespace

TOtherSubjectsFeeList::TOtherSubjectsFeeList() : TSubBillBase(feeBill()) {}

void TOtherSubjectsFeeList::loadListRows(const QString& dateCondition)
{
    // dateCondition follows WHERE directly: it must be a complete condition, neither empty nor
    // starting with and.
    OpenServerQuery(QStringLiteral("SELECT * FROM OtherSubjectsFeeList WHERE ") + dateCondition, QString(), *CDS_main);
}

// The ticked items' amounts, negative; an item already a line has its fee and explanation replaced.
void TOtherSubjectsFeeList::pickLines()
{
    if (CDS_main->fieldByName(u"DM1").asString().trimmed().isEmpty()) {
        settlement::hint(bill().partyToPick);
        RZ12->setFocus();
        return;
    }
    TfrmSelCI picker(this);
    if (picker.showModal() != kv::mrOk)
        return;
    // rows refers into the picker, which therefore has to outlive the loop.
    kv::DataSet& rows = *picker.cds;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.fieldByName(u"SEL").asString().trimmed() != QLatin1String("1"))
            continue;
        const QString item = rows.fieldByName(u"CIDM").asString().trimmed();
        // locate also moves to the line it finds, so edit changes that line. As case is ignored, a
        // picked a01 updates a line A01 instead of adding a second one.
        if (CDS_Delta->locate(QStringLiteral("CIDM"), item, kv::LocateOptions{kv::LocateOption::CaseInsensitive})) {
            CDS_Delta->edit();
        } else {
            CDS_Delta->append();
            CDS_Delta->fieldByName(u"DJBH").setString(number());
            CDS_Delta->fieldByName(u"CIDM").setString(item);
            CDS_Delta->fieldByName(u"CIMC").setString(rows.fieldByName(u"CIMC").asString());
        }
        // A fee of 120 is stored as -120, and picking the item again sets the amount anew instead
        // of adding to it.
        CDS_Delta->fieldByName(u"JE").setFloat(-rows.fieldByName(u"AMT").asFloat());
        CDS_Delta->fieldByName(u"Remarks").setString(rows.fieldByName(u"Remarks").asString());
        CDS_Delta->post();
    }
}

// No lines give 0.0 without asking the data set for a sum.
double TOtherSubjectsFeeList::linesTotal() { return hasLines() ? CDS_Delta->sum(u"JE") : 0.0; }

KV_REGISTER_CLASS(TOtherSubjectsFeeList)
