-- Printed channel documents: the sent and the accepted delivery, the checked request and the
-- accepted return were printed before (the print counter spare8); the sent delivery QSA010002 is
-- packed in two boxes.
UPDATE RoutePeihuoList SET Spare8 = 1 WHERE DJBH = 'QSA010002';
UPDATE RoutePeihuoList SET Spare8 = 3 WHERE DJBH = 'QSS010003';
UPDATE RoutePeihuoAppList SET Spare8 = 2 WHERE DJBH IN (SELECT DJBH FROM RoutePeihuoAppList WHERE Checked = '1' LIMIT 1);
UPDATE RoutePeihuoRetList SET Spare8 = 1 WHERE DJBH IN (SELECT DJBH FROM RoutePeihuoRetList WHERE Acception = '1' LIMIT 1);

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1, BoxID, ZDR, ZDRQ, Remark) VALUES
    ('BUA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA010002', 12, 'CK03', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), ''),
    ('BUA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA010002', 7, 'CK03', '2', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('BUA010001', 1, 1001, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '01', 'M', 10),
    ('BUA010001', 2, 1002, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '02', 'L', 2),
    ('BUA010002', 1, 1001, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '02', 'L', 3),
    ('BUA010002', 2, 1002, 'A26002', (SELECT ProductName FROM SpList WHERE ProductID = 'A26002'), '01', 'S', 4);

UPDATE RoutePeihuoListMX SET Spare7 = SL WHERE DJBH = 'QSA010002';
