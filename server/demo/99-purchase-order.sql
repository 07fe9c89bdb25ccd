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
