// TTerminalBase: the product picker of the line entry and the quantity edited in the lines grid.
#include <QLineEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductSelUnit.h"
#include "kv/framework/SizeMatrixUnit.h"
#include "kv/rtl/Form.h"
#include "kv/widgets/ButtonEdit.h"

#include "TerminalBaseUnit.h"

// Cancelling leaves the entry as it was. The header's Spare5 goes into cxTextEdit3, the edit that
// cxButtonEdit2KeyDown later passes on as the discount.
void TTerminalBase::cxButtonEdit1PropertiesButtonClick()
{
    TProductSel picker;
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit1->setText(picker.Temp->fieldByName(u"ProductID").asString().trimmed().toUpper());
    cxTextEdit1->setText(picker.Temp->fieldByName(u"ProductName").asString().toUpper());
    cxButtonEdit2->setText(QStringLiteral("1"));
    cxTextEdit3->setText(CDS_main->fieldByName(u"Spare5").asString());
    cxTextEdit7->setText(picker.Temp->fieldByName(u"CostPrice").asString());
}

void TTerminalBase::cxGrid1DBTableView1EditValueChanged(const QString& field)
{
    if (field.compare(u"SL", Qt::CaseInsensitive) != 0 || !CDS_delta->isActive() || CDS_delta->isEmpty())
        return;
    // The grid's edit is posted first so that the quantity read below is the new one; the record
    // is then opened again for the amounts.
    if (CDS_delta->isEditing())
        CDS_delta->post();
    const double sl = CDS_delta->fieldByName(u"sl").asFloat();
    CDS_delta->edit();
    // Both amounts follow the line's own prices: an sl of 3 with a dj of 12.5 and a bzj of 20
    // gives a je of 37.5 and a bzje of 60.
    CDS_delta->fieldByName(u"je").setFloat(TSizeMatrix::round2(sl * CDS_delta->fieldByName(u"dj").asFloat()));
    CDS_delta->fieldByName(u"bzje").setFloat(TSizeMatrix::round2(sl * CDS_delta->fieldByName(u"bzj").asFloat()));
    CDS_delta->post();
}
