#pragma once

#include <functional>

#include <QString>

namespace kv {
class DataSet;
} // namespace kv

// The largest SPXH among the rows the line set shows (its filter applies); -1 when it shows none.
int MaxLineNumber(kv::DataSet& lines);

// The line-number base of a new line of the product: the highest number of its lines (at least
// 1000) when it has any; otherwise 1000 in a document without lines, else the next block.
int LineNumberBase(kv::DataSet& lines, const QString& productId);

// The product, colour and size of a scan, split by the first row of the barcode layout (start and
// length each, counted from 1; a start of 0 leaves the part empty).
struct ScannedVariant {
    QString product;
    QString colour;
    QString size;
};
// False when the layout has no row.
bool SplitScan(kv::DataSet& layout, const QString& code, ScannedVariant& variant);

// Moves the lines to the line of the variant: each trimmed code equal, so "A1" never finds "A12".
bool LocateVariant(kv::DataSet& lines, const QString& product, const QString& colour, const QString& size);

// How a scan prices and fills a new line.
struct ScanLineRule {
    QString documentNo;
    qint64 step = 1;     // the quantity a scan adds
    QString priceColumn; // the product table's column of BZJ; empty: no standard price
    double discount = 0; // ZK; DJ = BZJ x ZK
};
// The scanned variant's line raised by the step, else a new line numbered in its product's block.
// A product missing from or stopped in the product table is refused with the scan's message, the
// error voice first (speakError); false then. The lines' controls are suspended
// while the variant is searched.
bool TakeScannedLine(kv::DataSet& lines, kv::DataSet& products, const ScannedVariant& variant, const ScanLineRule& rule,
                     const std::function<void()>& speakError);

// Deletes every line of the trimmed product; the lines' controls are suspended meanwhile.
void DeleteProductLines(kv::DataSet& lines, const QString& product);

// The print rows' calculated amounts: JE before the discount (SL × DJ / ZK, 0 without a discount),
// ZKJE the discounted amount (SL × DJ).
void AddPrintAmounts(kv::DataSet& rows);

// "删除明细" and "删除商品" while the header is edited: asked first, then the current line goes, or every
// line of its product.
void DeleteCurrentLine(const kv::DataSet& header, kv::DataSet& lines);
void DeleteCurrentProduct(const kv::DataSet& header, kv::DataSet& lines);

// "显示商品图片": the picture of the current line's product and colour from the product's picture
// folder (Spare4), kept in the image table and shown in the picture viewer.
void ShowLinePicture(kv::DataSet& lines, kv::DataSet& images);
