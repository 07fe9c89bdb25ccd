-- The channel deliveries of the demo company: a re-checked notice made from a request and linked to
-- a shop supply notice, a notice without a link, deliveries made from them (saved, sent), deliveries
-- of goods transfers, an agent that accepts by scanning, and a channel operator (password 1234) of
-- its own group.

-- 扫描验收代理: its customer code is its warehouse, so the deliveries to CK93 accept by scanning.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK93', '宁波代理仓', '4', '0102', 'CK93', '01', '01', 'CK01', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('CK93', '宁波代理商', '4', '0102', '000', 'CK01', 'CK93', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '1');

-- 店铺配货通知单 PT093001, behind the channel supply notice QTA093001.
INSERT INTO PeihuoStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PT093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 15, 1668, 2085, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '0', '0', '0', '', '渠道配货');

-- 渠道配货申请单 QDA093001, executed into the notices QTA093001 (linked) and QTA093002 (no link).
INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QDA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'CK01', 'CK03', 21, 2335.2, 2919, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '配货来源');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QDA093001', 1, 1001, 'A26001', '01', 'M', 10, 10, 0, 0, 111.2, 0.8, 1112, 139, 1390, 111.2, 1112, 1, 139, 1390, '01', '0'),
    ('QDA093001', 2, 1002, 'A26001', '02', 'L', 11, 11, 0, 0, 111.2, 0.8, 1223.2, 139, 1529, 111.2, 1223.2, 1, 139, 1529, '01', '0');

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, DJGL, OrderID, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QTA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'PT093001', 'QDA093001', '0102', 'CK01', 'CK03', 15, 1668, 2085, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '店铺通知'),
    ('QTA093002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', 'QDA093001', '0102', 'CK01', 'CK03', 6, 667.2, 834, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '无关联');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA093001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112, 139, 1390, 111.2, 1112, 1, 139, 1390, '01', '0'),
    ('QTA093001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556, 139, 695, 111.2, 556, 1, 139, 695, '01', '0'),
    ('QTA093002', 1, 1001, 'A26001', '02', 'L', 6, 0, 0, 0, 111.2, 0.8, 667.2, 139, 834, 111.2, 667.2, 1, 139, 834, '01', '0');

UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QDA093001';
UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QTA093001', 'QTA093002');

-- 渠道配货单: made from QTA093001 (saved, then sent), of goods transfers (sent), to the scanning agent
-- (sent), and one entered directly (saved).
INSERT INTO RoutePeihuoList (DJBH, DJRQ, DJGL, NoticeID, OrderID, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QSA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', 'QTA093001', 'QDA093001', '0102', 'CK01', 'CK03', 4, 444.8, 556, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '通知配货'),
    ('QSA093002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', 'QTA093001', 'QDA093001', '0102', 'CK01', 'CK03', 2, 222.4, 278, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '通知已发出'),
    ('QSA093003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'TH093001', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨大写'),
    ('QSA093004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'th093002', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨小写'),
    ('QSA093005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', '', '0102', 'CK01', 'CK93', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '扫描验收'),
    ('QSA093006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'th093003', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨未发出');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QSA093001', 1, 1001, 'A26001', '01', 'M', 4, 10, 111.2, 0.8, 444.8, 139, 556, 111.2, 444.8, 1, 139, 556, '01', '0'),
    ('QSA093002', 1, 1002, 'A26001', '02', 'L', 2, 5, 111.2, 0.8, 222.4, 139, 278, 111.2, 222.4, 1, 139, 278, '01', '0'),
    ('QSA093003', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093004', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093005', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093006', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0');

-- The notice's and the request's executed quantities from their deliveries.
UPDATE RoutePeihuoNotListMX SET SL3 = 4 WHERE DJBH = 'QTA093001' AND MXBH = 1;
UPDATE RoutePeihuoNotListMX SET SL3 = 2 WHERE DJBH = 'QTA093001' AND MXBH = 2;
UPDATE RoutePeihuoAppListMX SET SL3 = 4 WHERE DJBH = 'QDA093001' AND MXBH = 1;
UPDATE RoutePeihuoAppListMX SET SL3 = 2 WHERE DJBH = 'QDA093001' AND MXBH = 2;

-- 库存调整 SA093001: the stock the sent deliveries of the demo take out of CK01.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'CK01', 40, 5560, 5560, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '配货补货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA093001', 1, 1, 'A26001', '01', 'M', 20, 139, 1, 2780, 139, 2780),
    ('SA093001', 2, 2, 'A26001', '02', 'L', 20, 139, 1, 2780, 139, 2780);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH = 'SA093001';

-- Sent by their flags, so the stock rules book them.
UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('QSA093002', 'QSA093003', 'QSA093004', 'QSA093005');

-- Q011: a channel operator managing no warehouse; its group holds the six channel forms with every
-- rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('61', '渠道发货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q011', '渠道发货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''61''', '''渠道发货员''', '61', '0', '');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '61', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b;

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '61', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '61', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';
