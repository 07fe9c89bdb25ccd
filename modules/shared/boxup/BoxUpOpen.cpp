/*
 * Opens the three box dialogs for callers that hold only bill data. Each function fills the
 * dialog's fields and datasets first and then shows it modally, so control returns once the dialog
 * has ended.
 */
#include "kv/boxup/BoxUpOpen.h"

#include <QPointer>

#include "kv/boxup/AcceptByBoxUnit.h"
#include "kv/boxup/PeihuoAcceptionListUnit.h"
#include "kv/boxup/WholeSaleBoxUpListUnit.h"
#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"

bool OpenWholeSaleBoxUpList(const TBoxUpSource& source)
{
    // An earlier window is closed first, so the new one does not open beside it.
    if (TWholeSaleBoxUpList* open = WholeSaleBoxUpList())
        open->close();
    // The form may already be destroyed when showModal returns. QPointer turns null in that case,
    // which keeps the delete below from running twice.
    QPointer<TWholeSaleBoxUpList> form = new TWholeSaleBoxUpList(source.voiceTexts);
    form->RelatedBillNo = source.DJBH.trimmed();
    form->SourceWarehouseCode = source.DM1.trimmed();
    form->SourceCustomerCode = source.DM3.trimmed();
    form->SourceSent = source.Send.trimmed();
    form->FillMode = source.FillSL.trimmed();
    form->SourceHeaderTable = source.headerTable;
    form->SourceLinesTable = source.linesTable;
    if (source.lines && source.lines->isActive())
        form->setSourceLines(*source.lines);
    form->showModal();
    if (form)
        delete form.data();
    // The result is true however the window was left; it does not tell whether anything was saved.
    return true;
}

bool OpenPeihuoAcceptionList(QWidget* owner, kv::DataSet& header, kv::DataSet& lines, kv::DataSet& barcodeLayout,
                             const QString& sourceLinesTable, const QString& acceptKind,
                             const kv::ScanVoice::Texts& voiceTexts)
{
    TPeihuoAcceptionList dialog(owner, voiceTexts);
    dialog.setDataSets(&header, &lines);
    if (barcodeLayout.isActive())
        dialog.BarcodeLayout->loadFrom(barcodeLayout);
    dialog.SourceLinesTable = sourceLinesTable;
    dialog.AcceptKind = acceptKind;
    const kv::ModalResult result = dialog.showModal();
    // Both conditions must hold: closing with mrYes does not count unless the dialog has also set
    // Accepted.
    return result == kv::mrYes && dialog.Accepted;
}

void OpenAcceptByBox(QWidget* owner, const QString& relatedBillNo)
{
    TAcceptByBox dialog(owner);
    OpenServerQuery(QStringLiteral(" SELECT  *  FROM WholeSaleBoxUpList WHERE DJGL=")
                        + quotedSql(relatedBillNo.trimmed()),
                    QString(), *dialog.ADO_BoxUpList);
    // Set before showing because the dialog's print queries select by this number, trimmed the
    // same way as in the query above.
    dialog.RelatedBillNo = relatedBillNo.trimmed();
    dialog.showModal();
}
