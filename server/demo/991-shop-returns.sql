-- The shop return chain of the demo shop S991 (its warehouse CK9911, returning to CK991, stocked by
-- the checked adjustment SA991001) on a product of its own, R991001, priced for returns from
-- OutPrice2 with 0.9: a checked open return application, one executed into a checked return notice,
-- that notice's sent return bill with two box-up lists, an accepted hand-made bill (booked by their
-- flags) and a sent bill of a shop-to-shop transfer; two shops whose return terms are not set up
-- (S9912 without a return price column, S9913 with a return discount of 0); the three return
-- windows on the menu with their rights items; return operators (password 1234): S009 (group 74)
-- manages the three shops' warehouses, S010 (group 74) no warehouse, S011 (group 75) the return
-- bill alone.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK991', '常州退货仓', '1', '0101', 'S991', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('CK9911', '常州退货商店仓', '8', '0101', 'S991', '01', '02', 'CK991', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9912', '常州无价商店仓', '8', '0101', 'S9912', '01', '02', 'CK991', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9913', '常州零折商店仓', '8', '0101', 'S9913', '01', '02', 'CK991', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S991', '常州退货商店', '8', '0101', '000', 'CK991', 'CK9911', '01', '01', 'OutPrice1', 1, 1, 'OutPrice2', 0.9, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9912', '常州无价商店', '8', '0101', '000', 'CK991', 'CK9912', '01', '01', 'OutPrice1', 1, 1, '', 0.9, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9913', '常州零折商店', '8', '0101', '000', 'CK991', 'CK9913', '01', '01', 'OutPrice1', 1, 1, 'OutPrice2', 0, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('R991001', '退货夹克', '件', 'A01', 'E1', '', '', 40, 41, 100, 90, 80, 70, 35, '0', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('R991001', '01'),
    ('R991001', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('R991001', 'M'),
    ('R991001', 'L');

-- The shop's stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA991001', '2026-02-06 00:00:00', '01', 'CK9911', 40, 4000, 4000, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA991001', 1, 1, 'R991001', '01', 'M', 20, 100, 1, 2000, 100, 2000),
    ('SA991001', 2, 2, 'R991001', '02', 'L', 20, 100, 1, 2000, 100, 2000);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('007-004', '商店退货申请单', '700', 'ShopSupplyModule.dll', 'PeihuoRetAppList', 'TPeihuoRetAppList', 4, '1'),
    ('007-005', '商店退货通知单', '700', 'ShopSupplyModule.dll', 'PeihuoRetNotList', 'TPeihuoRetNotList', 5, '1'),
    ('007-006', '商店退货单', '700', 'ShopSupplyModule.dll', 'PeihuoRetList', 'TPeihuoRetList', 6, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('013', '刷新', '0'),
    ('014', '刷新', '0'),
    ('018', '单据导出', '1'),
    ('019', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('007-004', '007-004-001', '保存', '001', '1'),
    ('007-004', '007-004-002', '新增', '002', '1'),
    ('007-004', '007-004-003', '修改', '003', '1'),
    ('007-004', '007-004-004', '取消', '004', '1'),
    ('007-004', '007-004-005', '删除', '005', '1'),
    ('007-004', '007-004-006', '审核', '006', '1'),
    ('007-004', '007-004-007', '执行', '007', '1'),
    ('007-004', '007-004-008', '终止', '008', '1'),
    ('007-004', '007-004-009', '检索', '009', '1'),
    ('007-004', '007-004-010', '查找', '010', '1'),
    ('007-004', '007-004-011', '打印', '011', '1'),
    ('007-004', '007-004-012', '预览', '012', '1'),
    ('007-004', '007-004-013', '刷新', '013', '1'),
    ('007-004', '007-004-018', '单据导出', '018', '1'),
    ('007-005', '007-005-001', '保存', '001', '1'),
    ('007-005', '007-005-002', '新增', '002', '1'),
    ('007-005', '007-005-003', '修改', '003', '1'),
    ('007-005', '007-005-004', '取消', '004', '1'),
    ('007-005', '007-005-005', '删除', '005', '1'),
    ('007-005', '007-005-006', '审核', '006', '1'),
    ('007-005', '007-005-007', '完成', '007', '1'),
    ('007-005', '007-005-008', '执行', '008', '1'),
    ('007-005', '007-005-009', '终止', '009', '1'),
    ('007-005', '007-005-010', '检索', '010', '1'),
    ('007-005', '007-005-011', '查找', '011', '1'),
    ('007-005', '007-005-012', '打印', '012', '1'),
    ('007-005', '007-005-013', '预览', '013', '1'),
    ('007-005', '007-005-014', '刷新', '014', '1'),
    ('007-005', '007-005-019', '单据导出', '019', '1'),
    ('007-006', '007-006-001', '保存', '001', '1'),
    ('007-006', '007-006-002', '新增', '002', '1'),
    ('007-006', '007-006-003', '修改', '003', '1'),
    ('007-006', '007-006-004', '取消', '004', '1'),
    ('007-006', '007-006-005', '删除', '005', '1'),
    ('007-006', '007-006-006', '发出', '006', '1'),
    ('007-006', '007-006-007', '验收', '007', '1'),
    ('007-006', '007-006-008', '终止', '008', '1'),
    ('007-006', '007-006-009', '检索', '009', '1'),
    ('007-006', '007-006-010', '查找', '010', '1'),
    ('007-006', '007-006-011', '打印', '011', '1'),
    ('007-006', '007-006-012', '预览', '012', '1'),
    ('007-006', '007-006-013', '刷新', '013', '1'),
    ('007-006', '007-006-018', '单据导出', '018', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('005', '商店配货', '00504', '商店退货申请单'),
    ('005', '商店配货', '00505', '商店退货通知单'),
    ('005', '商店配货', '00506', '商店退货单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('74', '商店退货员', '', '1'),
    ('75', '商店退货收货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S009', '常州退货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S991', '1', '1', '''74''', '''商店退货员''', '01', '0', ''),
    ('S010', '退货主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK991', '1', '1', '''74''', '''商店退货员''', '01', '0', ''),
    ('S011', '退货收货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK991', '1', '1', '''75''', '''商店退货收货员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S009', 'CK9911'),
    ('S009', 'CK9912'),
    ('S009', 'CK9913');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '74', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID IN ('007-004', '007-005', '007-006')
UNION ALL SELECT '75', '007-006', '1', '1';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '74', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('007-004', '007-005', '007-006')
UNION ALL SELECT '75', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '007-006';

-- 商店退货申请单: PACK991100001 checked and open, PACK991100002 checked and executed into PNCK991100001.
INSERT INTO PeihuoRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PACK991100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 10, 810, 900, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '待执行'),
    ('PACK991100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 5, 405, 450, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '已通知');

INSERT INTO PeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PACK991100001', 1, 1001, 'R991001', '01', 'M', 6, 0, 0, 0, 81, 0.9, 486, 90, 540, 35),
    ('PACK991100001', 2, 1002, 'R991001', '02', 'L', 4, 0, 0, 0, 81, 0.9, 324, 90, 360, 35),
    ('PACK991100002', 1, 1001, 'R991001', '01', 'M', 5, 5, 0, 2, 81, 0.9, 405, 90, 450, 35);

UPDATE PeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PACK991100001', 'PACK991100002');
UPDATE PeihuoRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Notice = '1' WHERE DJBH = 'PACK991100002';

-- 商店退货通知单: PNCK991100001 from the application, checked, 2 of its 5 returned.
INSERT INTO PeihuoRetNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PNCK991100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 5, 405, 450, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', 'PACK991100002', '已审核');

INSERT INTO PeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PNCK991100001', 1, 1001, 'R991001', '01', 'M', 5, 5, 0, 2, 81, 0.9, 405, 90, 450, 35);

UPDATE PeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Notice = '1' WHERE DJBH = 'PNCK991100001';

-- 商店退货单: PRCK991100001 from the notice, sent, boxed up in two lists; PRCK991100002 by hand, sent
-- and accepted; PRCK991100003 of a shop-to-shop transfer, sent.
INSERT INTO PeihuoRetList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES
    ('PRCK991100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 2, 162, 180, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', 'PACK991100002', 'PNCK991100001', '0', 1, '已发出'),
    ('PRCK991100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 1, 81, 90, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '已验收'),
    ('PRCK991100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'TH991001', '0101', 'CK9911', 'CK991', 'OutPrice2', 0.9, 1, 81, 90, '退货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '调拨退货');

INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5, Spare7) VALUES
    ('PRCK991100001', 1, 1001, 'R991001', '01', 'M', 2, 5, 3, 0, 81, 0.9, 162, 90, 180, 35, 2),
    ('PRCK991100002', 1, 1001, 'R991001', '02', 'L', 1, 0, 0, 0, 81, 0.9, 81, 90, 90, 35, 0),
    ('PRCK991100003', 1, 1001, 'R991001', '02', 'L', 1, 0, 0, 0, 81, 0.9, 81, 90, 90, 35, 0);

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, SL1, DM1, ZDR, ZDRQ, Remark, Acception) VALUES
    ('ZX99110001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'PRCK991100001', 1, 0, 'CK9911', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '第一箱', '0'),
    ('ZX99110002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'PRCK991100001', 1, 0, 'CK9911', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '第二箱', '0');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('ZX99110001', 1, 1001, 'R991001', '', '01', 'M', 1),
    ('ZX99110002', 1, 1001, 'R991001', '', '01', 'M', 1);

-- Sent and accepted by their flags, so the stock rules book them.
UPDATE PeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('PRCK991100001', 'PRCK991100002', 'PRCK991100003');
UPDATE PeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PRCK991100002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PACK9911', '', 2),
    ('PNCK9911', '', 1),
    ('PRCK9911', '', 3);
