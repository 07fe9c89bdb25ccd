-- The purchase return documents of the demo company: return applications in every state within the
-- document period and one before it, two return notices made from applications (one live, one
-- stopped), the application form on the menu with its rights items, a supplier whose discount is 0,
-- and two purchase operators of one group holding
-- every item but the price item 004-004-016: P001 managing CK01, P002 managing no warehouse. Flags are
-- set by UPDATE after the rows exist, as the forms set them.

INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, LXR, JGXZ, ZK, Spare1) VALUES
    ('G10', '零折扣面料行', '01', '01', '01', '钱经理', 'InPrice1', 0, '0');

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('400', '采购管理', '400', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-004', '采购退货申请单', '400', 'PurchaseModule.dll', 'PurchaseRetAppList', 'TPurchaseRetAppList', 4, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('001', '保存', '0'),
    ('002', '新增', '0'),
    ('003', '修改', '0'),
    ('004', '取消', '0'),
    ('005', '删除', '0'),
    ('006', '审核', '0'),
    ('007', '执行', '0'),
    ('008', '终止', '0'),
    ('010', '查找', '0'),
    ('011', '打印', '0'),
    ('012', '预览', '0'),
    ('013', '检索', '0'),
    ('014', '单据导出', '0'),
    ('015', '完成', '0'),
    ('016', '价格', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-004', '004-004-001', '保存', '001', '1'),
    ('004-004', '004-004-002', '新增', '002', '1'),
    ('004-004', '004-004-003', '修改', '003', '1'),
    ('004-004', '004-004-004', '取消', '004', '1'),
    ('004-004', '004-004-005', '删除', '005', '1'),
    ('004-004', '004-004-006', '审核', '006', '1'),
    ('004-004', '004-004-007', '执行', '007', '1'),
    ('004-004', '004-004-008', '终止', '008', '1'),
    ('004-004', '004-004-010', '查找', '010', '1'),
    ('004-004', '004-004-011', '打印', '011', '1'),
    ('004-004', '004-004-012', '预览', '012', '1'),
    ('004-004', '004-004-013', '检索', '013', '1'),
    ('004-004', '004-004-014', '单据导出', '014', '1'),
    ('004-004', '004-004-015', '完成', '015', '1'),
    ('004-004', '004-004-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00304', '采购退货申请单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('57', '采购操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P001', '采购专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''57''', '''采购操作员''', '01', '0', ''),
    ('P002', '采购助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''57''', '''采购操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P001', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('57', '004-004', '1', '1');

-- The group holds every item of the application but the price item: its operators see no prices.
INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '57', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID = '004-004' AND FunctionsItemID <> '004-004-016';

-- 采购退货申请单
INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare8, Spare9, Remark) VALUES
    ('CAG010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', NULL, 0, '新建'),
    ('CAG010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', NULL, 0, '已审核'),
    ('CAG020003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G02', 'CK03', 'InPrice2', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', NULL, 0, '已执行'),
    ('CAG010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', NULL, 0, '已终止'),
    ('CAG020005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'G02', 'CK01', 'InPrice2', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '0', NULL, 0, '已审核'),
    ('CAG010006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', NULL, 0, '期外');

INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CAG010001', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010001', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278),
    ('CAG010002', 1, 1001, 'A26001', '01', 'M', 5, 2, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010002', 2, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 139, 1, 278, 139, 278),
    ('CAG020003', 1, 1001, 'A26001', '01', 'M', 5, 5, 0, 0, 125.1, 0.9, 625.5, 139, 695),
    ('CAG020003', 2, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 125.1, 0.9, 250.2, 139, 278),
    ('CAG010004', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010004', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278),
    ('CAG020005', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 125.1, 0.9, 625.5, 139, 695),
    ('CAG020005', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 125.1, 0.9, 250.2, 139, 278),
    ('CAG010006', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010006', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278);

UPDATE PurchaseRetAppList SET JE = (SELECT SUM(JE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH),
    BZJE = (SELECT SUM(BZJE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH);
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('CAG010002', 'CAG020005');
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1' WHERE DJBH = 'CAG020003';
UPDATE PurchaseRetAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'CAG010004';

-- 采购退货通知单: CNG010001 made from CAG010002 and live, CNG020002 made from CAG020005 and stopped.
INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Remark) VALUES
    ('CNG010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK01', 'InPrice1', 2, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CAG010002', '新建'),
    ('CNG020002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK01', 'InPrice2', 2, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CAG020005', '已终止');

INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CNG010001', 1, 1001, 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('CNG020002', 1, 1001, 'A26001', '01', 'M', 2, 125.1, 0.9, 250.2, 139, 278);
UPDATE PurchaseRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CNG020002';

-- The purchase return notice of the demo company: the form on the menu with its rights items, two
-- operators of one group holding every item of the application and the notice (P003 managing CK01,
-- P004 none), and a checked application CAG019601 with open lines whose return notices are in each
-- state (new, checked with an unsent return bill, finished, stopped). The notices' quantities are the
-- application's SL1. Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-005', '采购退货通知单', '400', 'PurchaseModule.dll', 'PurchaseRetNotList', 'TPurchaseRetNotList', 5, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-005', '004-005-001', '保存', '001', '1'),
    ('004-005', '004-005-002', '新增', '002', '1'),
    ('004-005', '004-005-003', '修改', '003', '1'),
    ('004-005', '004-005-004', '取消', '004', '1'),
    ('004-005', '004-005-005', '删除', '005', '1'),
    ('004-005', '004-005-006', '审核', '006', '1'),
    ('004-005', '004-005-007', '执行', '007', '1'),
    ('004-005', '004-005-008', '终止', '008', '1'),
    ('004-005', '004-005-010', '查找', '010', '1'),
    ('004-005', '004-005-011', '打印', '011', '1'),
    ('004-005', '004-005-012', '预览', '012', '1'),
    ('004-005', '004-005-013', '检索', '013', '1'),
    ('004-005', '004-005-014', '单据导出', '014', '1'),
    ('004-005', '004-005-015', '完成', '015', '1'),
    ('004-005', '004-005-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00305', '采购退货通知单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('65', '采购退货操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P003', '退货专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''65''', '''采购退货操作员''', '01', '0', ''),
    ('P004', '退货助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''65''', '''采购退货操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P003', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('65', '004-004', '1', '1'),
    ('65', '004-005', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '65', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('004-004', '004-005');

-- 采购退货申请单 CAG019601 (checked, made by 采购专员): black M 10 of which 4 noticed, white L 6 open,
-- black S 3 fully noticed.
INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare5, Spare8, Spare9, Remark) VALUES
    ('CAG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 19, 0, 0, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 3.5, NULL, 0, '退货执行');

INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('CAG019601', 1, 1001, 'K26050', '01', 'M', 10, 4, 0, 0, 81, 0.9, 810, 90, 900, '领口破损'),
    ('CAG019601', 2, 1002, 'K26050', '02', 'L', 6, 0, 0, 0, 81, 0.9, 486, 90, 540, ''),
    ('CAG019601', 3, 1003, 'K26050', '01', 'S', 3, 3, 0, 0, 81, 0.9, 243, 90, 270, '');

UPDATE PurchaseRetAppList SET JE = (SELECT SUM(JE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH),
    BZJE = (SELECT SUM(BZJE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH)
WHERE DJBH = 'CAG019601';
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CAG019601';

-- 采购退货通知单 made from CAG019601: one in each state; the stopped one no longer counts.
INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Spare9, Remark) VALUES
    ('CNG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 2, 162, 180, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '新建'),
    ('CNG019602', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 3, 243, 270, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已审核'),
    ('CNG019603', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 2, 162, 180, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已完成'),
    ('CNG019604', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 5, 405, 450, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已终止');

INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CNG019601', 1, 1001, 'K26050', '01', 'M', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019602', 1, 1001, 'K26050', '01', 'M', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019602', 2, 1003, 'K26050', '01', 'S', 1, 0, 0, 0, 81, 0.9, 81, 90, 90),
    ('CNG019603', 1, 1003, 'K26050', '01', 'S', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019604', 1, 1001, 'K26050', '01', 'M', 5, 0, 0, 0, 81, 0.9, 405, 90, 450);

UPDATE PurchaseRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH IN ('CNG019602', 'CNG019603');
UPDATE PurchaseRetNotList SET NoticeEnd = '1', Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CNG019603';
UPDATE PurchaseRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CNG019604';

-- 商品采购退货单 CRG019601 made from CNG019602, saved and live (not sent).
INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Send, NoticeID, OrderID, Remark) VALUES
    ('CRG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 1, 81, 90, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', 'CNG019602', 'CAG019601', '未发出');

INSERT INTO PurchaseRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CRG019601', 1, 1001, 'K26050', '01', 'M', 1, 81, 0.9, 81, 90, 90);

-- The purchase orders of the demo company: the order form on the menu with its rights items 004-001-001
-- to 016; two groups, 70 holding every item (P005 managing CK01, P007 none) and 71 holding only save and
-- new (P006); orders of G02 (InPrice2, discount 0.9) in each state (new, checked, executed in part,
-- stopped) and the receipt notices of the one executed in part, one live and one stopped. An order books and reserves no stock. Flags are set by
-- UPDATE after the rows exist, as the forms set them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-001', '商品采购订单', '400', 'PurchaseModule.dll', 'StockOrderForm', 'TStockOrderForm', 1, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-001', '004-001-001', '保存', '001', '1'),
    ('004-001', '004-001-002', '新增', '002', '1'),
    ('004-001', '004-001-003', '修改', '003', '1'),
    ('004-001', '004-001-004', '取消', '004', '1'),
    ('004-001', '004-001-005', '删除', '005', '1'),
    ('004-001', '004-001-006', '审核', '006', '1'),
    ('004-001', '004-001-007', '执行', '007', '1'),
    ('004-001', '004-001-008', '终止', '008', '1'),
    ('004-001', '004-001-009', '检索', '009', '1'),
    ('004-001', '004-001-010', '查找', '010', '1'),
    ('004-001', '004-001-011', '打印', '011', '1'),
    ('004-001', '004-001-012', '预览', '012', '1'),
    ('004-001', '004-001-013', '检索', '013', '1'),
    ('004-001', '004-001-014', '单据导出', '014', '1'),
    ('004-001', '004-001-015', '完成', '015', '1'),
    ('004-001', '004-001-016', '价格', '016', '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('009', '检索', '0');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00301', '商品采购订单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('70', '采购订单操作员', '', '1'),
    ('71', '采购订单录入员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P005', '订单专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''70''', '''采购订单操作员''', '01', '0', ''),
    ('P006', '订单录入', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''71''', '''采购订单录入员''', '01', '0', ''),
    ('P007', '订单助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''70''', '''采购订单操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P005', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('70', '004-001', '1', '1'),
    ('71', '004-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '70', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '004-001';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('71', '004-001-001', '1', '1'),
    ('71', '004-001-002', '1', '1');

-- 商品采购订单 of G02 into CK01: CDG0299001 new (three lines of one product), CDG0299002 checked,
-- CDG0299003 checked and executed in part (black M 4 of 10 noticed, white L fully), CDG0299004 stopped.
INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare5, Spare8, Spare9, Remark) VALUES
    ('CDG0299001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G02', 'CK01', 'InPrice2', 18, 0, 0, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 0, NULL, 0, '新建'),
    ('CDG0299002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK01', 'InPrice2', 12, 0, 0, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 2.5, NULL, 0, '已审核'),
    ('CDG0299003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'G02', 'CK01', 'InPrice2', 16, 0, 0, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', 0, NULL, 1, '部分执行'),
    ('CDG0299004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G02', 'CK01', 'InPrice2', 3, 0, 0, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', 0, NULL, 0, '已终止');

INSERT INTO PurchaseOrderMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('CDG0299001', 1, 1001, 'K26091', '01', 'M', 10, 0, 0, 0, 119.7, 0.9, 1197, 133, 1330, '首批'),
    ('CDG0299001', 2, 1002, 'K26091', '01', 'L', 5, 0, 0, 0, 119.7, 0.9, 598.5, 133, 665, '首批'),
    ('CDG0299001', 3, 1003, 'K26091', '02', 'M', 3, 0, 0, 0, 119.7, 0.9, 359.1, 133, 399, '补单'),
    ('CDG0299002', 1, 1001, 'K26091', '02', 'M', 8, 0, 0, 0, 119.7, 0.9, 957.6, 133, 1064, ''),
    ('CDG0299002', 2, 2001, 'K26094', '02', 'L', 4, 0, 0, 0, 122.4, 0.9, 489.6, 136, 544, ''),
    ('CDG0299003', 1, 1001, 'K26091', '01', 'M', 10, 4, 0, 0, 119.7, 0.9, 1197, 133, 1330, ''),
    ('CDG0299003', 2, 1002, 'K26091', '02', 'L', 6, 6, 0, 0, 119.7, 0.9, 718.2, 133, 798, ''),
    ('CDG0299004', 1, 1001, 'K26094', '01', 'S', 3, 0, 0, 0, 122.4, 0.9, 367.2, 136, 408, '');

UPDATE PurchaseOrder SET JE = (SELECT SUM(JE) FROM PurchaseOrderMX m WHERE m.DJBH = PurchaseOrder.DJBH),
    BZJE = (SELECT SUM(BZJE) FROM PurchaseOrderMX m WHERE m.DJBH = PurchaseOrder.DJBH)
WHERE DJBH LIKE 'CDG0299%';
UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('CDG0299002', 'CDG0299003');
UPDATE PurchaseOrder SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'CDG0299004';

-- 采购入库通知单 of CDG0299003: CTG0299001 live, CTG0299002 stopped.
INSERT INTO PurchaseStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Spare9, Remark) VALUES
    ('CTG0299001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK01', 'InPrice2', 10, 1197, 1330, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CDG0299003', 0, '在用'),
    ('CTG0299002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK01', 'InPrice2', 2, 239.4, 266, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CDG0299003', 0, '已终止');

INSERT INTO PurchaseStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CTG0299001', 1, 1001, 'K26091', '01', 'M', 4, 0, 0, 0, 119.7, 0.9, 478.8, 133, 532),
    ('CTG0299001', 2, 1002, 'K26091', '02', 'L', 6, 0, 0, 0, 119.7, 0.9, 718.2, 133, 798),
    ('CTG0299002', 1, 1001, 'K26091', '01', 'M', 2, 0, 0, 0, 119.7, 0.9, 239.4, 133, 266);
UPDATE PurchaseStoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CTG0299002';

-- The purchase receipt notice, receipt and return of the demo company: the three forms on the menu with
-- their rights items; group 76 holding every item of the purchase documents (P011 managing CK01 and CK992, P012
-- none) and group 77 every item but the prices (P013); a checked order CD992001 of G02 into CK01
-- executed into the checked notice CT992001, whose receipts into the warehouse CK992 are CS992001
-- (accepted, booked) and CS992002 (open); a sent return CR992001 of G01 out of CK992. A notice books and reserves nothing.
-- Flags are set by UPDATE after the rows exist, as the forms set them, so the stock rules book them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-002', '采购入库通知单', '400', 'PurchaseModule.dll', 'PurchaseStoNotList', 'TPurchaseStoNotList', 2, '1'),
    ('004-003', '商品采购入库单', '400', 'PurchaseModule.dll', 'PurchaseOrder', 'TPurchaseOrder', 3, '1'),
    ('004-006', '商品采购退货单', '400', 'PurchaseModule.dll', 'PurchaseMove', 'TPurchaseMove', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-002', '004-002-001', '保存', '001', '1'),
    ('004-002', '004-002-002', '新增', '002', '1'),
    ('004-002', '004-002-003', '修改', '003', '1'),
    ('004-002', '004-002-004', '取消', '004', '1'),
    ('004-002', '004-002-005', '删除', '005', '1'),
    ('004-002', '004-002-006', '审核', '006', '1'),
    ('004-002', '004-002-007', '执行', '007', '1'),
    ('004-002', '004-002-008', '终止', '008', '1'),
    ('004-002', '004-002-009', '检索', '009', '1'),
    ('004-002', '004-002-010', '查找', '010', '1'),
    ('004-002', '004-002-011', '打印', '011', '1'),
    ('004-002', '004-002-012', '预览', '012', '1'),
    ('004-002', '004-002-013', '检索', '013', '1'),
    ('004-002', '004-002-014', '单据导出', '014', '1'),
    ('004-002', '004-002-015', '完成', '015', '1'),
    ('004-002', '004-002-016', '价格', '016', '1'),
    ('004-003', '004-003-001', '保存', '001', '1'),
    ('004-003', '004-003-002', '新增', '002', '1'),
    ('004-003', '004-003-003', '修改', '003', '1'),
    ('004-003', '004-003-004', '取消', '004', '1'),
    ('004-003', '004-003-005', '删除', '005', '1'),
    ('004-003', '004-003-006', '验收', '006', '1'),
    ('004-003', '004-003-008', '终止', '008', '1'),
    ('004-003', '004-003-009', '检索', '009', '1'),
    ('004-003', '004-003-010', '查找', '010', '1'),
    ('004-003', '004-003-011', '打印', '011', '1'),
    ('004-003', '004-003-012', '预览', '012', '1'),
    ('004-003', '004-003-013', '检索', '013', '1'),
    ('004-003', '004-003-014', '单据导出', '014', '1'),
    ('004-003', '004-003-016', '价格', '016', '1'),
    ('004-006', '004-006-001', '保存', '001', '1'),
    ('004-006', '004-006-002', '新增', '002', '1'),
    ('004-006', '004-006-003', '修改', '003', '1'),
    ('004-006', '004-006-004', '取消', '004', '1'),
    ('004-006', '004-006-005', '删除', '005', '1'),
    ('004-006', '004-006-006', '发出', '006', '1'),
    ('004-006', '004-006-008', '终止', '008', '1'),
    ('004-006', '004-006-009', '检索', '009', '1'),
    ('004-006', '004-006-010', '查找', '010', '1'),
    ('004-006', '004-006-011', '打印', '011', '1'),
    ('004-006', '004-006-012', '预览', '012', '1'),
    ('004-006', '004-006-013', '检索', '013', '1'),
    ('004-006', '004-006-014', '单据导出', '014', '1'),
    ('004-006', '004-006-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00302', '采购入库通知单'),
    ('003', '采购管理', '00303', '商品采购入库单'),
    ('003', '采购管理', '00306', '商品采购退货单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('76', '采购入库操作员', '', '1'),
    ('77', '采购入库录入员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P011', '入库专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''76''', '''采购入库操作员''', '01', '0', ''),
    ('P012', '入库助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''76''', '''采购入库操作员''', '01', '0', ''),
    ('P013', '入库录入', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''77''', '''采购入库录入员''', '01', '0', '');

-- The receipts' warehouse: no head-office, shop or agent warehouse and of no dealer, so the demo's
-- warehouse choosers do not offer it.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK992', '采购入库演示仓', '2', '01', '992', '01', '01', '', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P011', 'CK01'),
    ('P011', 'CK992');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '76' AS GroupID UNION ALL SELECT '77') g
JOIN ModuleFunctions f ON f.FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '76', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '77', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006') AND ItemPositionCode <> '016';

-- 商品采购订单 CD992001 into CK01: black M 10 and white L 4, both taken into the notice.
INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare5, Spare9, Remark) VALUES
    ('CD992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G02', 'CK01', 'InPrice2', 14, 1686.6, 1874, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', 0, 1, '入库演示');

INSERT INTO PurchaseOrderMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('CD992001', 1, 1001, 'K26091', '01', 'M', 10, 10, 4, 4, 119.7, 0.9, 1197, 133, 1330, ''),
    ('CD992001', 2, 2001, 'K26094', '02', 'L', 4, 4, 0, 2, 122.4, 0.9, 489.6, 136, 544, '');

UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'CD992001';
UPDATE PurchaseOrder SET Executed = '1', Executer = '订单专员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'CD992001';

-- 采购入库通知单 CT992001 of that order, checked; black M 4 received (accepted), white L 2 (open).
INSERT INTO PurchaseStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Spare5, Spare9, Remark) VALUES
    ('CT992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'G02', 'CK01', 'InPrice2', 14, 1686.6, 1874, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', 'CD992001', 0, 2, '入库演示');

INSERT INTO PurchaseStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CT992001', 1, 1001, 'K26091', '01', 'M', 10, 0, 4, 4, 119.7, 0.9, 1197, 133, 1330),
    ('CT992001', 2, 2001, 'K26094', '02', 'L', 4, 0, 0, 2, 122.4, 0.9, 489.6, 136, 544);

UPDATE PurchaseStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'CT992001';

-- 商品采购入库单 of the notice into CK992: CS992001 accepted, CS992002 open.
INSERT INTO PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, NoticeID, OrderID, Spare8, Remark) VALUES
    ('CS992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK992', 'InPrice2', 4, 478.8, 532, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', 'CT992001', 'CD992001', 0, '已验收'),
    ('CS992002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G02', 'CK992', 'InPrice2', 2, 244.8, 272, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', 'CT992001', 'CD992001', 0, '未验收');

INSERT INTO PurchaseStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CS992001', 1, 1001, 'K26091', '01', 'M', 4, 10, 6, NULL, 119.7, 0.9, 478.8, 133, 532),
    ('CS992002', 1, 2001, 'K26094', '02', 'L', 2, 4, 2, NULL, 122.4, 0.9, 244.8, 136, 272);

UPDATE PurchaseStoList SET Acception = '1', Accepter = '入库专员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CS992001';

-- 商品采购退货单 CR992001 of G01 out of CK992, sent.
INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Send, Remark) VALUES
    ('CR992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK992', 'InPrice1', 1, 81, 90, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '已发出');

INSERT INTO PurchaseRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CR992001', 1, 1001, 'K26050', '01', 'M', 1, 81, 0.9, 81, 90, 90);

UPDATE PurchaseRetList SET Send = '1', Sender = '入库专员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CR992001';

-- The purchase analyses on the menu, under 采购报表 (created here when first needed), with their export
-- and money items; the order analysis' entry is 014-211, since 014-201 is the warehouse's analysis, and
-- holds the items 014-201-001 and 014-201-002. The purchase operators may open and export them but see
-- no money fields.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('208', '采购报表', '208', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('014-211', '商品采购订单数据分析', '208', 'PurchaseModule.dll', 'PurchaseOrderDataAnalyse', 'TPurchaseOrderDataAnalyse', 11, '1'),
    ('014-202', '商品采购通知数据分析', '208', 'PurchaseModule.dll', 'PurchaseNoticeDataAnalyse', 'TPurchaseNoticeDataAnalyse', 12, '1'),
    ('014-203', '商品采购数据分析', '208', 'PurchaseModule.dll', 'PurchaseDataAnalyse', 'TPurchaseDataAnalyse', 13, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('014-211', '014-201-001', '导出EXCEL', '001', '1'),
    ('014-211', '014-201-002', '金额', '002', '1'),
    ('014-202', '014-202-001', '导出EXCEL', '001', '1'),
    ('014-202', '014-202-002', '金额', '002', '1'),
    ('014-203', '014-203-001', '导出EXCEL', '001', '1'),
    ('014-203', '014-203-002', '金额', '002', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '57', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID IN ('014-211', '014-202', '014-203');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('57', '014-201-001', '1', '1'),
    ('57', '014-202-001', '1', '1'),
    ('57', '014-203-001', '1', '1');

-- The purchase statistics on the menu, under 采购报表, with their export and price items; the purchase
-- operators may open and export them but see no money columns.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('208', '采购报表', '208', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('201-001', '商品采购订单统计', '208', 'PurchaseModule.dll', 'StockOrderStat', 'TStockOrderStat', 1, '1'),
    ('201-003', '商品采购通知统计', '208', 'PurchaseModule.dll', 'StockNoticeStat', 'TStockNoticeStat', 3, '1'),
    ('201-005', '商品采购统计', '208', 'PurchaseModule.dll', 'PurchaseStoMx', 'TPurchaseStoMx', 5, '1'),
    ('201-002', '商品采购订单扩展统计', '208', 'PurchaseModule.dll', 'StockOrderExpStat', 'TStockOrderExpStat', 2, '1'),
    ('201-004', '采购通知扩展统计', '208', 'PurchaseModule.dll', 'StockNoticeExpStat', 'TStockNoticeExpStat', 4, '1'),
    ('201-006', '商品采购扩展统计', '208', 'PurchaseModule.dll', 'StockExpStat', 'TStockExpStat', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('201-001', '201-001-001', '导出EXCEL', '001', '1'),
    ('201-001', '201-001-002', '价格', '002', '1'),
    ('201-003', '201-003-001', '导出EXCEL', '001', '1'),
    ('201-003', '201-003-002', '价格', '002', '1'),
    ('201-005', '201-005-001', '导出EXCEL', '001', '1'),
    ('201-005', '201-005-002', '价格', '002', '1'),
    ('201-002', '201-002-001', '导出EXCEL', '001', '1'),
    ('201-002', '201-002-002', '价格', '002', '1'),
    ('201-004', '201-004-001', '导出EXCEL', '001', '1'),
    ('201-004', '201-004-002', '价格', '002', '1'),
    ('201-006', '201-006-001', '导出EXCEL', '001', '1'),
    ('201-006', '201-006-002', '价格', '002', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '57', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '201-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('57', '201-001-001', '1', '1'),
    ('57', '201-003-001', '1', '1'),
    ('57', '201-005-001', '1', '1'),
    ('57', '201-002-001', '1', '1'),
    ('57', '201-004-001', '1', '1'),
    ('57', '201-006-001', '1', '1');

-- The documents statistics read, a block of their own: the flows of the supplier TG01 into the
-- warehouse TSK0 (of the shop supply block) on its products DS2601 and DS2602 over two months:
-- orders, notices, receipts and the returns' three stages, checked or not, executed or not, stopped
-- or not, accepted and sent or not; flags set by UPDATE, so the receipts and returns book.
INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, LXR, JGXZ, ZK, Spare1) VALUES
    ('TG01', '统计成衣厂', '02', '01', '01', '周经理', 'InPrice1', 1, '0');

INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CDTG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '01', 'TG01', 'TSK0', 'InPrice1', 80, 7600, 7600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('CDTG0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '01', 'TG01', 'TSK0', 'InPrice1', 20, 1800, 1800, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '0', '0', '0', '0', '0', '0', '', '', '', '审核待执行'),
    ('CDTG0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-18 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-18 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('CDTG0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PurchaseOrderMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CDTG0100001', 1, 1, 'DS2601', '01', 'M', 20, 0, 0, 0, 110, 1, 2200, 110, 2200),
    ('CDTG0100001', 2, 2, 'DS2601', '01', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CDTG0100001', 3, 3, 'DS2601', '03', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CDTG0100001', 4, 4, 'DS2602', '02', 'M', 20, 0, 0, 0, 70, 1, 1400, 70, 1400),
    ('CDTG0100001', 5, 5, 'DS2602', '02', 'L', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CDTG0100002', 1, 1, 'DS2601', '01', 'M', 10, 0, 0, 0, 110, 1, 1100, 110, 1100),
    ('CDTG0100002', 2, 2, 'DS2602', '02', 'M', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CDTG0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140),
    ('CDTG0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140);
UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days') WHERE DJBH = 'CDTG0100001';
UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days') WHERE DJBH = 'CDTG0100002';
UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-18 days') WHERE DJBH = 'CDTG0100003';
UPDATE PurchaseOrder SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-59 days') WHERE DJBH = 'CDTG0100001';
UPDATE PurchaseOrder SET NoticeEnd = '1' WHERE DJBH = 'CDTG0100001';
UPDATE PurchaseOrder SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-17 days') WHERE DJBH = 'CDTG0100003';

INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CATG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 180, 180, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('CATG0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 180, 180, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CATG0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 110, 1, 110, 110, 110),
    ('CATG0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 70, 1, 70, 70, 70),
    ('CATG0100002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 110, 1, 110, 110, 110),
    ('CATG0100002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 70, 1, 70, 70, 70);
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days') WHERE DJBH = 'CATG0100001';
UPDATE PurchaseRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days') WHERE DJBH = 'CATG0100001';

INSERT INTO PurchaseStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CNTG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-59 days'), '01', 'TG01', 'TSK0', 'InPrice1', 80, 7600, 7600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-59 days'), '0', '0', '0', '0', '0', '0', 'CDTG0100001', '', '', '执行完毕'),
    ('CNTG0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-29 days'), '01', 'TG01', 'TSK0', 'InPrice1', 20, 1800, 1800, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-29 days'), '0', '0', '0', '0', '0', '0', 'CDTG0100002', '', '', '审核待执行'),
    ('CNTG0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审'),
    ('CNTG0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止');
INSERT INTO PurchaseStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CNTG0100001', 1, 1, 'DS2601', '01', 'M', 20, 0, 0, 0, 110, 1, 2200, 110, 2200),
    ('CNTG0100001', 2, 2, 'DS2601', '01', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CNTG0100001', 3, 3, 'DS2601', '03', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CNTG0100001', 4, 4, 'DS2602', '02', 'M', 20, 0, 0, 0, 70, 1, 1400, 70, 1400),
    ('CNTG0100001', 5, 5, 'DS2602', '02', 'L', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CNTG0100002', 1, 1, 'DS2601', '01', 'M', 10, 0, 0, 0, 110, 1, 1100, 110, 1100),
    ('CNTG0100002', 2, 2, 'DS2602', '02', 'M', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CNTG0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140),
    ('CNTG0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140);
UPDATE PurchaseStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-59 days') WHERE DJBH = 'CNTG0100001';
UPDATE PurchaseStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-29 days') WHERE DJBH = 'CNTG0100002';
UPDATE PurchaseStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days') WHERE DJBH = 'CNTG0100004';
UPDATE PurchaseStoNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-58 days') WHERE DJBH = 'CNTG0100001';
UPDATE PurchaseStoNotList SET NoticeEnd = '1' WHERE DJBH = 'CNTG0100001';
UPDATE PurchaseStoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days') WHERE DJBH = 'CNTG0100004';

INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CUTG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 180, 180, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '0', '0', '0', '0', '0', '0', 'CATG0100001', '', '', '执行完毕');
INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CUTG0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 110, 1, 110, 110, 110),
    ('CUTG0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 70, 1, 70, 70, 70);
UPDATE PurchaseRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days') WHERE DJBH = 'CUTG0100001';
UPDATE PurchaseRetNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days') WHERE DJBH = 'CUTG0100001';

INSERT INTO PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CSTG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-58 days'), '01', 'TG01', 'TSK0', 'InPrice1', 80, 7600, 7600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-58 days'), '0', '0', '0', '0', '0', '0', 'CDTG0100001', 'CNTG0100001', '', '发出并验收'),
    ('CSTG0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-28 days'), '01', 'TG01', 'TSK0', 'InPrice1', 20, 1800, 1800, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-28 days'), '0', '0', '0', '0', '0', '0', 'CDTG0100002', 'CNTG0100002', '', '发出并验收'),
    ('CSTG0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-7 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-7 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('CSTG0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 140, 140, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '', '', '', '发出待验收');
INSERT INTO PurchaseStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CSTG0100001', 1, 1, 'DS2601', '01', 'M', 20, 0, 0, 0, 110, 1, 2200, 110, 2200),
    ('CSTG0100001', 2, 2, 'DS2601', '01', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CSTG0100001', 3, 3, 'DS2601', '03', 'L', 15, 0, 0, 0, 110, 1, 1650, 110, 1650),
    ('CSTG0100001', 4, 4, 'DS2602', '02', 'M', 20, 0, 0, 0, 70, 1, 1400, 70, 1400),
    ('CSTG0100001', 5, 5, 'DS2602', '02', 'L', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CSTG0100002', 1, 1, 'DS2601', '01', 'M', 10, 0, 0, 0, 110, 1, 1100, 110, 1100),
    ('CSTG0100002', 2, 2, 'DS2602', '02', 'M', 10, 0, 0, 0, 70, 1, 700, 70, 700),
    ('CSTG0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140),
    ('CSTG0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 70, 1, 140, 70, 140);
UPDATE PurchaseStoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-58 days') WHERE DJBH = 'CSTG0100001';
UPDATE PurchaseStoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-28 days') WHERE DJBH = 'CSTG0100002';
UPDATE PurchaseStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-58 days') WHERE DJBH = 'CSTG0100001';
UPDATE PurchaseStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-28 days') WHERE DJBH = 'CSTG0100002';
UPDATE PurchaseStoList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days') WHERE DJBH = 'CSTG0100003';

INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('CRTG0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 180, 180, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days'), '0', '0', '0', '0', '0', '0', '', 'CUTG0100001', '', '发出待验收'),
    ('CRTG0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'TG01', 'TSK0', 'InPrice1', 2, 180, 180, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '', '', '', '保存待发出');
INSERT INTO PurchaseRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CRTG0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 110, 1, 110, 110, 110),
    ('CRTG0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 70, 1, 70, 70, 70),
    ('CRTG0100002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 110, 1, 110, 110, 110),
    ('CRTG0100002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 70, 1, 70, 70, 70);
UPDATE PurchaseRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days') WHERE DJBH = 'CRTG0100001';
UPDATE PurchaseRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'CRTG0100002';
UPDATE PurchaseRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days') WHERE DJBH = 'CRTG0100001';
