-- Box-up lists and acceptance of the demo company: an agent accepting with differences (Spare8 "1"),
-- its unsent deliveries generated with zero quantities and entered by hand, a sent delivery packed
-- into two boxes, and the box-up operator (password 1234) of his own group.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL, LXDH, LXDZ) VALUES
    ('K94A', '宁波代理仓', '4', '0102', 'K94A', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1, '0574-88889494', '宁波市海曙区装箱路94号');

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('K94A', '宁波代理商', '4', '0102', '000', 'CK01', 'K94A', '01', '02', 'OutPrice1', 1, 1, 'OutPrice1', 1, '1', '1', '0', '1');

-- QSA019401: made from a notice with zero quantities (FillSL "0"), nothing boxed yet.
-- QSA019402: entered by hand, 2 of its first line in a box already.
-- QSA019403: sent to the agent, packed into two boxes, nothing received yet.
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, FillSL, Remark) VALUES
    ('QSA019401', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'K94A', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '0', '装箱填数'),
    ('QSA019402', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'K94A', 8, 1112, 1112, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '', '手工装箱'),
    ('QSA019403', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'K94A', 7, 973, 973, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '1', '待验收');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, Spare7, BusinessWayID, Spare1) VALUES
    ('QSA019401', 1, 1001, 'A26001', '01', 'M', 0, 5, 5, NULL, 139, 1, 0, 139, 0, 139, 0, 1, 139, 0, 0, '01', '0'),
    ('QSA019401', 2, 1002, 'A26001', '02', 'L', 0, 3, 3, NULL, 139, 1, 0, 139, 0, 139, 0, 1, 139, 0, 0, '01', '0'),
    ('QSA019401', 3, 1003, 'A25009', '01', 'M', 0, 2, 2, NULL, 89, 1, 0, 89, 0, 89, 0, 1, 89, 0, 0, '01', '0'),
    ('QSA019402', 1, 1001, 'A26001', '01', 'M', 5, 5, 0, NULL, 139, 1, 695, 139, 695, 139, 695, 1, 139, 695, 2, '01', '0'),
    ('QSA019402', 2, 1002, 'A26001', '02', 'L', 3, 3, 0, NULL, 139, 1, 417, 139, 417, 139, 417, 1, 139, 417, 0, '01', '0'),
    ('QSA019403', 1, 1001, 'A26001', '01', 'M', 4, 4, 0, NULL, 139, 1, 556, 139, 556, 139, 556, 1, 139, 556, 4, '01', '0'),
    ('QSA019403', 2, 1002, 'A26001', '02', 'L', 3, 3, 0, NULL, 139, 1, 417, 139, 417, 139, 417, 1, 139, 417, 3, '01', '0');

UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QSA019403';

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1, BoxID, ZDR, ZDRQ, Remark) VALUES
    ('BUK94A94001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QSA019402', 2, 'K94A', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), ''),
    ('BUK94A94002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA019403', 4, 'K94A', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), ''),
    ('BUK94A94003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA019403', 3, 'K94A', '2', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('BUK94A94001', 1, 1001, 'A26001', '男式圆领T恤', '01', 'M', 2),
    ('BUK94A94002', 1, 1001, 'A26001', '男式圆领T恤', '01', 'M', 4),
    ('BUK94A94003', 1, 1001, 'A26001', '男式圆领T恤', '02', 'L', 3);

-- Q012 manages the agent's warehouse K94A; his group holds the channel forms with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('63', '渠道装箱员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q012', '渠道装箱员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''63''', '''渠道装箱员''', '63', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('Q012', 'K94A');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '63', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00403' AS CDID UNION ALL SELECT '00406') b;

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '63', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '63', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';
