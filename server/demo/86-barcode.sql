-- Barcode entry in the channel documents: the named products' barcodes by the layout of
-- 10-company.sql (product 6, colour 2, size 2), each of its first colour and size.
UPDATE SpList SET BarCode = ProductID || (SELECT MIN(GGDM) FROM SpGuige1 WHERE SPDM = ProductID)
                                      || (SELECT MIN(GGDM) FROM SpGuige2 WHERE SPDM = ProductID)
 WHERE BarCode IS NULL OR TRIM(BarCode) = '';
