-- The stock-taking chain and the warehouse moves of the demo company: warehouses K9931 and K9932 with
-- opening stock from checked adjustments, two checked checks of K9931 dated today (and an unchecked
-- one of yesterday), open bills of K9931 for the sheet's open-bill check (an unaccepted purchase
-- receipt, a sent move from K9932; a stopped, an empty and a later receipt that do not count), sheets
-- of K9932 with both kinds of adjustment (checked, so that none stands pending), moves in each state, the three forms on the menu with their
-- rights items, and four operators (password 1234): P015 (group 78, every item, managing K9931), P016
-- (group 78, managing none), P017 (group 78, managing K9932) and P018 (group 79, without check, stop
-- and exports). Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('K9931', '盈亏一仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('K9932', '盈亏二仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('K9933', '盈亏三仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice2', 0.9, 1);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('W99301', '盈亏夹克', '件', NULL, NULL, NULL, NULL, 100, 105, 300, 280, 240, 290, 110, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('W99302', '盈亏长裤', '条', NULL, NULL, NULL, NULL, 60, 63, 200, 180, 150, 190, 70, '0', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('W99301', '01'), ('W99301', '02'), ('W99302', '01'), ('W99302', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('W99301', 'S'), ('W99301', 'M'), ('W99301', 'L'), ('W99302', 'S'), ('W99302', 'M'), ('W99302', 'L');

-- Opening stock, 30 days ago: K9931 W99301 black S 5, black M 8, W99302 white L 3; K9932 W99301
-- black M 10, W99302 black S 6.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA993901', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '01', 'K9931', 16, 4500, 4500, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '盈亏期初'),
    ('SA993902', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '01', 'K9932', 16, 4200, 4200, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '盈亏期初');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA993901', 1, 1001, 'W99301', '01', 'S', 5, 300, 1, 1500, 300, 1500),
    ('SA993901', 2, 1002, 'W99301', '01', 'M', 8, 300, 1, 2400, 300, 2400),
    ('SA993901', 3, 2001, 'W99302', '02', 'L', 3, 200, 1, 600, 200, 600),
    ('SA993902', 1, 1001, 'W99301', '01', 'M', 10, 300, 1, 3000, 300, 3000),
    ('SA993902', 2, 2001, 'W99302', '01', 'S', 6, 200, 1, 1200, 200, 1200);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SA993901', 'SA993902');

-- Checks of K9931: two checked today (W99301 black S 6, black M 8, white S 2; W99302 white L 1), one
-- unchecked yesterday.
INSERT INTO StorageInvList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Notice, DJGL, Remark) VALUES
    ('SIK993199301', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'K9931', 'K9931', 16, 4800, 4800, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '', '盈亏盘点一'),
    ('SIK993199302', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'K9931', 'K9931', 1, 200, 200, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', NULL, '盈亏盘点二'),
    ('SIK993199303', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'K9931', 'K9931', 1, 300, 300, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '', '未审核');

INSERT INTO StorageInvListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('SIK993199301', 1, 1001, 'W99301', '01', 'S', 6, 300, 1, 1800, 300, 1800, ''),
    ('SIK993199301', 2, 1002, 'W99301', '01', 'M', 8, 300, 1, 2400, 300, 2400, ''),
    ('SIK993199301', 3, 1003, 'W99301', '02', 'S', 2, 300, 1, 600, 300, 600, ''),
    ('SIK993199302', 1, 1001, 'W99302', '02', 'L', 1, 200, 1, 200, 200, 200, ''),
    ('SIK993199303', 1, 1001, 'W99301', '01', 'S', 1, 300, 1, 300, 300, 300, '');

UPDATE StorageInvList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SIK993199301', 'SIK993199302');

-- Purchase receipts into K9931: unaccepted (CS993001), stopped, empty and dated tomorrow.
INSERT INTO PurchaseStoList (DJBH, DJRQ, DM2, SL, Acception, Stop) VALUES
    ('CS993001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'K9931', 5, '0', '0'),
    ('CS993002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'K9931', 5, '0', '1'),
    ('CS993003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'K9931', 0, '0', '0'),
    ('CS993004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+1 days'), 'K9931', 5, '0', '0');

-- Moves: K9932 to K9933 entered, sent, accepted and stopped; K9932 to K9931 sent 5 days ago (W99302
-- black S 2 in transit to K9931).
INSERT INTO MoveStorageList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Send, Acception, Stop, Remark) VALUES
    ('YC993001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'K9932', 'K9933', 1, 300, 300, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '录入'),
    ('YC993002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'K9932', 'K9933', 1, 300, 300, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '已发出'),
    ('YC993003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'K9932', 'K9933', 1, 300, 300, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '已验收'),
    ('YC993004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'K9932', 'K9933', 1, 300, 300, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '已终止'),
    ('YC993005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'K9932', 'K9931', 2, 400, 400, '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '在途');

INSERT INTO MoveStorageListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('YC993001', 1, 1001, 'W99301', '01', 'M', 1, 300, 1, 300, 300, 300),
    ('YC993002', 1, 1001, 'W99301', '01', 'M', 1, 300, 1, 300, 300, 300),
    ('YC993003', 1, 1001, 'W99301', '01', 'M', 1, 300, 1, 300, 300, 300),
    ('YC993004', 1, 1001, 'W99301', '01', 'M', 1, 300, 1, 300, 300, 300),
    ('YC993005', 1, 1001, 'W99302', '01', 'S', 2, 200, 1, 400, 200, 400);

UPDATE MoveStorageList SET Send = '1', Sender = '盈亏专员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH IN ('YC993002', 'YC993003', 'YC993005');
UPDATE MoveStorageList SET Acception = '1', Accepter = '盈亏专员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'YC993003';
UPDATE MoveStorageList SET Stop = '1', Stoper = '盈亏专员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'YC993004';

-- Sheets of K9932: checked 20 days ago with its checked adjustment (SP993001, SA993001: W99301 black
-- M -1), and stopped (SP993002); a checked hand-made adjustment of K9932 (SA993002: W99301 black L +1).
INSERT INTO StoragePALList (DJBH, DJRQ, DM1, DM2, QDDM, ZDR, ZDRQ, SL, JE, SL2, BZJ, JE2, Checked, Stop, Remark) VALUES
    ('SP993001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), 'K9932', 'K9932', '01', '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), 9, 2700, -1, -300, -300, '0', '0', '已审核'),
    ('SP993002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-25 days'), 'K9932', 'K9932', '01', '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-25 days'), 0, 0, 0, 0, 0, '0', '0', '已终止');

INSERT INTO StoragePALListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SP993001', 1, 1001, 'W99301', '01', 'M', 9, 10, -1, 0, 300, 1, 2700, -300, 0);

UPDATE StoragePALList SET Checked = '1', Checker = '盈亏专员', CheckTime = DJRQ WHERE DJBH = 'SP993001';
UPDATE StoragePALList SET Stop = '1', Stoper = '盈亏专员', StopTime = DJRQ WHERE DJBH = 'SP993002';

INSERT INTO StorageAdjList (DJBH, DJRQ, DJGL, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA993001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), 'SP993001', '01', 'K9932', -1, -300, -300, '0', '0', '0', '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '盈亏调整'),
    ('SA993002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '01', 'K9932', 1, 300, 300, '0', '0', '0', '盈亏专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '手工调整');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA993001', 1, 1001, 'W99301', '01', 'M', -1, 300, 1, -300, 300, -300),
    ('SA993002', 1, 1001, 'W99301', '01', 'L', 1, 300, 1, 300, 300, 300);

UPDATE StorageAdjList SET Checked = '1', Checker = '盈亏专员', CheckTime = DJRQ WHERE DJBH IN ('SA993001', 'SA993002');

-- The three forms on the menu with their rights items.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('011-102', '仓库盈亏表', '110', 'WarehouseModule.dll', 'StoragePL', 'TStoragePL', 2, '1'),
    ('011-103', '库存调整单', '110', 'WarehouseModule.dll', 'StockAdjust', 'TStockAdjust', 3, '1'),
    ('011-104', '商品移仓单', '110', 'WarehouseModule.dll', 'ProductMove', 'TProductMove', 4, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-102', '011-002-001', '保存', '001', '1'),
    ('011-102', '011-002-002', '新增', '002', '1'),
    ('011-102', '011-002-003', '修改', '003', '1'),
    ('011-102', '011-002-004', '取消', '004', '1'),
    ('011-102', '011-002-005', '删除', '005', '1'),
    ('011-102', '011-002-006', '审核', '006', '1'),
    ('011-102', '011-002-007', '终止', '007', '1'),
    ('011-102', '011-002-008', '检索', '008', '1'),
    ('011-102', '011-002-009', '查找', '009', '1'),
    ('011-102', '011-002-010', '打印', '010', '1'),
    ('011-102', '011-002-011', '预览', '011', '1'),
    ('011-102', '011-002-012', '导出', '012', '1'),
    ('011-103', '011-003-001', '保存', '001', '1'),
    ('011-103', '011-003-002', '新增', '002', '1'),
    ('011-103', '011-003-003', '修改', '003', '1'),
    ('011-103', '011-003-004', '取消', '004', '1'),
    ('011-103', '011-003-005', '删除', '005', '1'),
    ('011-103', '011-003-006', '审核', '006', '1'),
    ('011-103', '011-003-007', '终止', '007', '1'),
    ('011-103', '011-003-008', '检索', '008', '1'),
    ('011-103', '011-003-009', '查找', '009', '1'),
    ('011-103', '011-003-010', '打印', '010', '1'),
    ('011-103', '011-003-011', '预览', '011', '1'),
    ('011-103', '011-003-015', '单据导出', '015', '1'),
    ('011-104', '011-004-001', '保存', '001', '1'),
    ('011-104', '011-004-002', '新增', '002', '1'),
    ('011-104', '011-004-003', '修改', '003', '1'),
    ('011-104', '011-004-004', '取消', '004', '1'),
    ('011-104', '011-004-005', '删除', '005', '1'),
    ('011-104', '011-004-006', '发出', '006', '1'),
    ('011-104', '011-004-007', '验收', '007', '1'),
    ('011-104', '011-004-008', '终止', '008', '1'),
    ('011-104', '011-004-009', '检索', '009', '1'),
    ('011-104', '011-004-010', '查找', '010', '1'),
    ('011-104', '011-004-011', '打印', '011', '1'),
    ('011-104', '011-004-012', '预览', '012', '1'),
    ('011-104', '011-004-013', '单据导出', '013', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01102', '仓库盈亏表'),
    ('011', '仓库管理', '01103', '库存调整单'),
    ('011', '仓库管理', '01104', '商品移仓单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('78', '仓库盈亏员', '', '1'),
    ('79', '仓库盈亏助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P015', '盈亏专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''78''', '''仓库盈亏员''', '01', '0', ''),
    ('P016', '盈亏主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''78''', '''仓库盈亏员''', '01', '0', ''),
    ('P017', '移仓专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''78''', '''仓库盈亏员''', '01', '0', ''),
    ('P018', '盈亏助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''79''', '''仓库盈亏助理''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P015', 'K9931'),
    ('P017', 'K9932');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('78', '011-102', '1', '1'), ('78', '011-103', '1', '1'), ('78', '011-104', '1', '1'),
    ('79', '011-102', '1', '1'), ('79', '011-103', '1', '1'), ('79', '011-104', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '78', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('011-102', '011-103', '011-104');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '79', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
 WHERE FunctionsID IN ('011-102', '011-103', '011-104')
   AND FunctionsItemID NOT IN ('011-002-006', '011-002-007', '011-002-012', '011-003-006', '011-003-007', '011-003-015', '011-004-008', '011-004-013');
