#pragma once

#include <QString>

#include "kv/framework/document/ScanVoice.h"

class QWidget;

namespace kv {
class DataSet;
}

// What a delivery or return hands its box-up list.
struct TBoxUpSource {
    QString DJBH;
    QString DM1;
    QString DM3;
    QString Send;
    QString FillSL;
    QString headerTable;             // "RoutePeihuoList" ...
    QString linesTable;              // "RoutePeihuoListMX" ...
    kv::DataSet* lines = nullptr;    // the document's own lines, shared, not copied
    kv::ScanVoice::Texts voiceTexts; // what the scan tab speaks: the calling module's texts
};

// Shows the box-up list of a document modally; false when it could not be opened.
bool OpenWholeSaleBoxUpList(const TBoxUpSource& source);

// Acceptance by scan over the caller's header and lines, with a copy of its barcode layout; true when
// the operator accepted (the dialog closed with Yes and its accepted flag set).
bool OpenPeihuoAcceptionList(QWidget* owner, kv::DataSet& header, kv::DataSet& lines, kv::DataSet& barcodeLayout,
                             const QString& sourceLinesTable, const QString& acceptKind,
                             const kv::ScanVoice::Texts& voiceTexts);

// Acceptance by box of the box-up lists of one document.
void OpenAcceptByBox(QWidget* owner, const QString& relatedBillNo);
