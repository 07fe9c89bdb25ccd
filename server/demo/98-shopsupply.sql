-- The shop supply chain of the demo shop S98 (its warehouse CK981, supplied from CK98, stocked by the
-- checked adjustment SA980001): checked requests (one open, one executed into a checked notice), that
-- notice's sent delivery with two box-up lists and an accepted hand-made delivery (both booked by
-- their flags), a batch distribution order WM980001 with two notices made from it; the notice and
-- delivery windows on the menu with their rights items; shop operators (password 1234): S006 (group
-- 68) manages CK981, S007 (group 68) no warehouse, S008 (group 69) the delivery window alone.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK98', '无锡配货仓', '1', '0101', 'S98', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('CK981', '无锡分部商店仓', '8', '0101', 'S98', '01', '02', 'CK98', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S98', '无锡分部商店', '8', '0101', '000', 'CK98', 'CK981', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

-- The supplying warehouse's stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA980001', '2026-02-06 00:00:00', '01', 'CK98', 100, 13900, 13900, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA980001', 1, 1, 'A26001', '01', 'M', 50, 139, 1, 6950, 139, 6950),
    ('SA980001', 2, 2, 'A26001', '02', 'L', 50, 139, 1, 6950, 139, 6950);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('007-002', '商店配货通知单', '700', 'ShopSupplyModule.dll', 'PeihuoStoNotList', 'TPeihuoStoNotList', 2, '1'),
    ('007-003', '商店配货单', '700', 'ShopSupplyModule.dll', 'TerminalConsignment', 'TTerminalConsignment', 3, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('014', '刷新', '0'),
    ('019', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('007-002', '007-002-001', '保存', '001', '1'),
    ('007-002', '007-002-002', '新增', '002', '1'),
    ('007-002', '007-002-003', '修改', '003', '1'),
    ('007-002', '007-002-004', '取消', '004', '1'),
    ('007-002', '007-002-005', '删除', '005', '1'),
    ('007-002', '007-002-006', '审核', '006', '1'),
    ('007-002', '007-002-007', '完成', '007', '1'),
    ('007-002', '007-002-008', '执行', '008', '1'),
    ('007-002', '007-002-009', '终止', '009', '1'),
    ('007-002', '007-002-010', '检索', '010', '1'),
    ('007-002', '007-002-011', '查找', '011', '1'),
    ('007-002', '007-002-012', '打印', '012', '1'),
    ('007-002', '007-002-013', '预览', '013', '1'),
    ('007-002', '007-002-014', '刷新', '014', '1'),
    ('007-002', '007-002-019', '单据导出', '019', '1'),
    ('007-003', '007-003-001', '保存', '001', '1'),
    ('007-003', '007-003-002', '新增', '002', '1'),
    ('007-003', '007-003-003', '修改', '003', '1'),
    ('007-003', '007-003-004', '取消', '004', '1'),
    ('007-003', '007-003-005', '删除', '005', '1'),
    ('007-003', '007-003-006', '发出', '006', '1'),
    ('007-003', '007-003-007', '装箱', '007', '1'),
    ('007-003', '007-003-008', '验收', '008', '1'),
    ('007-003', '007-003-009', '终止', '009', '1'),
    ('007-003', '007-003-010', '检索', '010', '1'),
    ('007-003', '007-003-011', '查找', '011', '1'),
    ('007-003', '007-003-012', '打印', '012', '1'),
    ('007-003', '007-003-013', '预览', '013', '1'),
    ('007-003', '007-003-014', '刷新', '014', '1'),
    ('007-003', '007-003-019', '单据导出', '019', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('005', '商店配货', '00502', '商店配货通知单'),
    ('005', '商店配货', '00503', '商店配货单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('68', '商店通知员', '', '1'),
    ('69', '商店发货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S006', '无锡通知员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S98', '1', '1', '''68''', '''商店通知员''', '01', '0', ''),
    ('S007', '通知主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK98', '1', '1', '''68''', '''商店通知员''', '01', '0', ''),
    ('S008', '无锡发货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK98', '1', '1', '''69''', '''商店发货员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S006', 'CK981');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '68', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '007-%'
UNION ALL SELECT '69', '007-003', '1', '1';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '68', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '007-%'
UNION ALL SELECT '69', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '007-003';

-- 商店配货申请单: PDCK9810001 checked and open, PDCK9810002 checked and executed into PTCK9810001.
INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PDCK9810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK981', 'CK98', 'OutPrice1', 1, 12, 1668, 1668, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '待执行'),
    ('PDCK9810002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK981', 'CK98', 'OutPrice1', 1, 12, 1668, 1668, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '已通知');

INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PDCK9810001', 1, 1001, 'A26001', '01', 'M', 8, 0, 0, 0, 139, 1, 1112, 139, 1112, 60),
    ('PDCK9810001', 2, 1002, 'A26001', '02', 'L', 4, 0, 0, 0, 139, 1, 556, 139, 556, 60),
    ('PDCK9810002', 1, 1001, 'A26001', '01', 'M', 8, 8, 0, 2, 139, 1, 1112, 139, 1112, 60),
    ('PDCK9810002', 2, 1002, 'A26001', '02', 'L', 4, 4, 0, 0, 139, 1, 556, 139, 556, 60);

UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PDCK9810001', 'PDCK9810002');
UPDATE PeihuoAPPList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Notice = '1' WHERE DJBH = 'PDCK9810002';

-- 商店配货通知单: PTCK9810001 from the request, checked, partly delivered; PTCK9810002 and PTCK9810003
-- from the batch distribution order WM980001, new.
INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Executed) VALUES
    ('WM980001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK981', 'CK98', '1', '1');

INSERT INTO PeihuoStoNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PTCK9810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '0101', 'CK981', 'CK98', 'OutPrice1', 1, 12, 1668, 1668, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK9810002', '已审核'),
    ('PTCK9810002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'WM980001', '0101', 'CK981', 'CK98', 'OutPrice1', 1, 2, 278, 278, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '', '批量一'),
    ('PTCK9810003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'WM980001', '0101', 'CK981', 'CK98', 'OutPrice1', 1, 2, 278, 278, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '', '批量二');

INSERT INTO PeihuoStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PTCK9810001', 1, 1001, 'A26001', '01', 'M', 8, 8, 0, 2, 139, 1, 1112, 139, 1112, 60),
    ('PTCK9810001', 2, 1002, 'A26001', '02', 'L', 4, 4, 0, 0, 139, 1, 556, 139, 556, 60),
    ('PTCK9810002', 1, 1001, 'A26001', '01', 'M', 2, 2, 0, 0, 139, 1, 278, 139, 278, 60),
    ('PTCK9810003', 1, 1001, 'A26001', '01', 'M', 2, 2, 0, 0, 139, 1, 278, 139, 278, 60);

UPDATE PeihuoStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Notice = '1' WHERE DJBH = 'PTCK9810001';

-- 商店配货单: PSCK9810001 from the notice, sent, boxed up in two lists; PSCK9810002 by hand, sent and
-- accepted.
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES
    ('PSCK9810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '0101', 'CK981', 'CK98', 'OutPrice1', 1, 2, 278, 278, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK9810002', 'PTCK9810001', '0', 1, '已发出'),
    ('PSCK9810002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '0101', 'CK981', 'CK98', 'OutPrice1', 1, 3, 417, 417, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '已验收');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5, Spare7) VALUES
    ('PSCK9810001', 1, 1001, 'A26001', '01', 'M', 2, 8, 6, 0, 139, 1, 278, 139, 278, 60, 2),
    ('PSCK9810002', 1, 1001, 'A26001', '01', 'M', 2, 0, 0, 0, 139, 1, 278, 139, 278, 60, 0),
    ('PSCK9810002', 2, 1002, 'A26001', '02', 'L', 1, 0, 0, 0, 139, 1, 139, 139, 139, 60, 0);

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, SL1, DM1, ZDR, ZDRQ, Remark, Acception) VALUES
    ('ZX9810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'PSCK9810001', 1, 0, 'CK981', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '第一箱', '0'),
    ('ZX9810002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'PSCK9810001', 1, 0, 'CK981', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '第二箱', '0');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('ZX9810001', 1, 1001, 'A26001', '', '01', 'M', 1),
    ('ZX9810002', 1, 1001, 'A26001', '', '01', 'M', 1);

-- Sent and accepted by their flags, so the stock rules book them.
UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('PSCK9810001', 'PSCK9810002');
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PSCK9810002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PDCK981', '', 2),
    ('PTCK981', '', 3),
    ('PSCK981', '', 2);
