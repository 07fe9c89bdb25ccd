#include "kv/boxup/BoxUpOpen.h"

bool OpenWholeSaleBoxUpList(const TBoxUpSource& /*source*/) { return false; }

bool OpenPeihuoAcceptionList(QWidget* /*owner*/, kv::DataSet& /*header*/, kv::DataSet& /*lines*/,
                             kv::DataSet& /*barcodeLayout*/, const QString& /*sourceLinesTable*/,
                             const QString& /*acceptKind*/)
{
    return false;
}

void OpenAcceptByBox(QWidget* /*owner*/, const QString& /*relatedBillNo*/) {}
