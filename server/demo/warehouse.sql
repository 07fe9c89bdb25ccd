-- The stock checks of the demo company: two warehouses of the head office's channel whose stock
-- comes from checked adjustments, three products of three colours and four sizes (one stopped, one
-- whose code is the first product's code cut short), checks in each state, the form on the menu with
-- its rights items, and three warehouse operators (password 1234): P008 (group 72, every item,
-- managing K9901), P009 (group 72, managing none) and P010 (group 73, without check and exports).
-- Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('K9901', '盘点一仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice2', 0.9, 0.9),
    ('K9902', '盘点二仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('W99001', '盘点夹克', '件', NULL, NULL, NULL, NULL, 100, 105, 300, 280, 240, 290, 110, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('W99002', '盘点长裤', '条', NULL, NULL, NULL, NULL, 60, 63, 200, 180, 150, 190, 70, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('W9900', '盘点短款', '件', NULL, NULL, NULL, NULL, 50, 52, 100, 90, 80, 95, 55, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('W99009', '盘点停用款', '件', NULL, NULL, NULL, NULL, 50, 52, 100, 90, 80, 95, 55, '1', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('W99001', '01'), ('W99001', '02'), ('W99001', '03'),
    ('W99002', '01'), ('W99002', '02'), ('W99002', '03'),
    ('W9900', '01'),
    ('W99009', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('W99001', 'S'), ('W99001', 'M'), ('W99001', 'L'), ('W99001', 'XL'),
    ('W99002', 'S'), ('W99002', 'M'), ('W99002', 'L'), ('W99002', 'XL'),
    ('W9900', 'M'),
    ('W99009', 'M');

-- The opening stock of the two warehouses: checked adjustments (W99001 black S 5, black M 8, white L
-- 3 in K9901; black M 2 in K9902).
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SAK99019901', '2026-02-01 00:00:00', '01', 'K9901', 16, 4480, 4480, '0', NULL, NULL, '0', '0', '系统管理员', '2026-02-01 00:00:00', '盘点期初'),
    ('SAK99029901', '2026-02-01 00:00:00', '01', 'K9902', 2, 600, 600, '0', NULL, NULL, '0', '0', '系统管理员', '2026-02-01 00:00:00', '盘点期初');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SAK99019901', 1, 1001, 'W99001', '01', 'S', 5, 280, 1, 1400, 280, 1400),
    ('SAK99019901', 2, 1002, 'W99001', '01', 'M', 8, 280, 1, 2240, 280, 2240),
    ('SAK99019901', 3, 1003, 'W99001', '02', 'L', 3, 280, 1, 840, 280, 840),
    ('SAK99029901', 1, 1001, 'W99001', '01', 'M', 2, 300, 1, 600, 300, 600);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = '2026-02-01 00:00:00' WHERE DJBH IN ('SAK99019901', 'SAK99029901');

-- 仓库盘点单 of K9901: saved (SIK990199001), checked (…02), stopped (…03), checked and taken by a
-- profit and loss sheet (…04).
INSERT INTO StorageInvList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Notice, DJGL, Spare8, Remark) VALUES
    ('SIK990199001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'K9901', 'K9901', 3, 756, 840, '盘点专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '', NULL, '新建'),
    ('SIK990199002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'K9901', 'K9901', 2, 504, 560, '盘点专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '', NULL, '已审核'),
    ('SIK990199003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'K9901', 'K9901', 1, 252, 280, '盘点专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '', NULL, '已终止'),
    ('SIK990199004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'K9901', 'K9901', 4, 1008, 1120, '盘点专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', 'PL99001', NULL, '已盈亏');

INSERT INTO StorageInvListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('SIK990199001', 1, 1001, 'W99001', '01', 'S', 2, 252, 0.9, 504, 280, 560, ''),
    ('SIK990199001', 2, 1002, 'W99001', '01', 'M', 1, 252, 0.9, 252, 280, 280, ''),
    ('SIK990199002', 1, 1001, 'W99001', '02', 'L', 2, 252, 0.9, 504, 280, 560, ''),
    ('SIK990199003', 1, 1001, 'W99001', '01', 'S', 1, 252, 0.9, 252, 280, 280, ''),
    ('SIK990199004', 1, 1001, 'W99001', '01', 'M', 4, 252, 0.9, 1008, 280, 1120, '');

UPDATE StorageInvList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SIK990199002', 'SIK990199004');
UPDATE StorageInvList SET Stop = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE DJBH = 'SIK990199003';

-- The stock check on the menu with its rights items. The rights item 011-001-001 is the system
-- repair's item of that code already; the check's save tests it too.
INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('110', '仓库管理', '110', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('011-101', '仓库盘点单', '110', 'WarehouseModule.dll', 'StorageCheck', 'TStorageCheck', 1, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-101', '011-001-002', '新增', '002', '1'),
    ('011-101', '011-001-003', '修改', '003', '1'),
    ('011-101', '011-001-004', '取消', '004', '1'),
    ('011-101', '011-001-005', '删除', '005', '1'),
    ('011-101', '011-001-006', '审核', '006', '1'),
    ('011-101', '011-001-008', '终止', '008', '1'),
    ('011-101', '011-001-010', '检索', '010', '1'),
    ('011-101', '011-001-011', '查找', '011', '1'),
    ('011-101', '011-001-012', '打印', '012', '1'),
    ('011-101', '011-001-013', '预览', '013', '1'),
    ('011-101', '011-001-014', '检索', '014', '1'),
    ('011-101', '011-001-015', '单据导出', '015', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01101', '仓库盘点单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('72', '仓库盘点员', '', '1'),
    ('73', '仓库盘点助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P008', '盘点专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''72''', '''仓库盘点员''', '01', '0', ''),
    ('P009', '盘点主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''72''', '''仓库盘点员''', '01', '0', ''),
    ('P010', '盘点助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''73''', '''仓库盘点助理''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P008', 'K9901');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('72', '011-101', '1', '1'),
    ('72', '011-001', '1', '1'),
    ('73', '011-101', '1', '1'),
    ('73', '011-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '72', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '011-101' OR FunctionsItemID = '011-001-001';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '73', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
 WHERE (FunctionsID = '011-101' OR FunctionsItemID = '011-001-001') AND FunctionsItemID NOT IN ('011-001-006', '011-001-015');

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

-- The shop moves, the warehouse's notice execution and the ledgers on the demo company: two shops
-- (Z99401 on Y9941, Z99402 on Y9942) and a dealer without a stock warehouse of its own (Z99403),
-- the supply warehouse Y9943 and the channel warehouse Y9944; two products of two colours and
-- three sizes; two months of movements (checked adjustments, a channel delivery, a shop delivery and
-- an executed shop move, booked by their flags); shop moves in each state; checked channel and shop
-- supply notices with open lines; the windows on the menu with their rights items; operators
-- (password 1234): P019 (group 80, every item, managing Y9943 and Y9944), P020 (group 80, no
-- warehouse), P021 (group 81, without the ledgers' price and export items) and P022 (group 81,
-- managing Y9941).

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('Y9941', '移店甲店仓', '8', '994', 'Y99', '01', '02', 'Y9943', '0', '1', '1', 'OutPrice1', 1, 1),
    ('Y9942', '移店乙店仓', '8', '994', 'Y99', '01', '02', 'Y9943', '0', '1', '1', 'OutPrice1', 1, 1),
    ('Y9943', '账页配货仓', '1', '994', 'Y99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('Y9944', '账页渠道仓', '2', '994', 'Y99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('Z99401', '移店甲店', '3', '994', 'Y99', 'Y9943', 'Y9941', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('Z99402', '移店乙店', '7', '994', 'Y99', 'Y9943', 'Y9942', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('Z99403', '移店丙经销', '4', '994', 'Y99', 'Y9943', NULL, '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('Y99401', '账页风衣', '件', NULL, NULL, NULL, NULL, 100, 105, 200, 180, 160, 190, 90, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('Y99402', '账页衬衫', '件', NULL, NULL, NULL, NULL, 40, 42, 80, 72, 64, 76, 35, '0', '系统管理员', '2026-01-01 00:00:00', '');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('Y99401', '01'), ('Y99401', '02'), ('Y99402', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('Y99401', 'S'), ('Y99401', 'M'), ('Y99401', 'L'), ('Y99402', 'M');

-- The opening stock, 55 days ago: checked adjustments into the supply warehouse and the first shop.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA99400001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '01', 'Y9943', 60, 0, 0, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '期初库存'),
    ('SA99400002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '01', 'Y9941', 9, 0, 0, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA99400001', 1, 1001, 'Y99401', '01', 'M', 30, 200, 1, 6000, 200, 6000),
    ('SA99400001', 2, 1002, 'Y99401', '02', 'L', 20, 200, 1, 4000, 200, 4000),
    ('SA99400001', 3, 2001, 'Y99402', '01', 'M', 10, 80, 1, 800, 80, 800),
    ('SA99400002', 1, 1001, 'Y99401', '01', 'S', 4, 200, 1, 800, 200, 800),
    ('SA99400002', 2, 1002, 'Y99401', '01', 'M', 5, 200, 1, 1000, 200, 1000);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SA99400001', 'SA99400002');

-- A channel delivery Y9943 -> Y9944, sent 40 days ago and accepted 38 days ago; a shop delivery
-- Y9943 -> Y9942, sent 30 days ago and accepted 29 days ago; a second adjustment 20 days ago.
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QSY99440001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days'), '01', 'Y9943', 'Y9944', 6, 1200, 1200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days'), '0', '0', '0', '0', '0', '0', '0', '0', '账页配货');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('QSY99440001', 1, 1001, 'Y99401', '01', 'M', 6, 6, 6, 0, 200, 1, 1200, 200, 1200);

UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days') WHERE DJBH = 'QSY99440001';
UPDATE RoutePeihuoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-38 days') WHERE DJBH = 'QSY99440001';

INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES
    ('PSY99420001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '', '01', 'Y9942', 'Y9943', 'OutPrice1', 1, 3, 240, 240, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '账页商店配货');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5, Spare7) VALUES
    ('PSY99420001', 1, 2001, 'Y99402', '01', 'M', 3, 0, 0, 0, 80, 1, 240, 80, 240, 0, 0);

UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-30 days') WHERE DJBH = 'PSY99420001';
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-29 days') WHERE DJBH = 'PSY99420001';

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA99400003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '01', 'Y9943', -2, 0, 0, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '盘亏');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA99400003', 1, 1001, 'Y99401', '02', 'L', -2, 200, 1, -400, 200, -400);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH = 'SA99400003';

-- 移店单 from 甲店 (DM2) to 乙店 (DM1): saved (YD99400001), checked (…02), executed 10 days ago
-- (…03, booked) and stopped (…04).
INSERT INTO ShopMoveList (DJBH, MoveRQ, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, Checked, Executed, Stop, Remark, ZDR, ZDRQ, Spare8) VALUES
    ('YD99400001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'Z99402', 'Z99401', 2, 400, 400, '0', '0', '0', '待审核', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 0),
    ('YD99400002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'Z99402', 'Z99401', 1, 200, 200, '0', '0', '0', '已审核', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 0),
    ('YD99400003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'Z99402', 'Z99401', 1, 200, 200, '0', '0', '0', '已执行', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), 1),
    ('YD99400004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'Z99402', 'Z99401', 1, 200, 200, '0', '0', '0', '已终止', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 0);

INSERT INTO ShopMoveListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('YD99400001', 1, 1001, 'Y99401', '01', 'S', 2, 200, 1, 400, 200, 400),
    ('YD99400002', 1, 1001, 'Y99401', '01', 'M', 1, 200, 1, 200, 200, 200),
    ('YD99400003', 1, 1001, 'Y99401', '01', 'M', 1, 200, 1, 200, 200, 200),
    ('YD99400004', 1, 1001, 'Y99401', '01', 'S', 1, 200, 1, 200, 200, 200);

UPDATE ShopMoveList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH = 'YD99400002';
UPDATE ShopMoveList SET Executed = '1', Executer = '系统管理员', ExecuteTime = MoveRQ WHERE DJBH = 'YD99400003';
UPDATE ShopMoveList SET Stop = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE DJBH = 'YD99400004';

-- Checked channel supply notices of Y9944 from Y9943 (QT99400001: a line of 12 with 5 delivered
-- and a line delivered in full; QT99400002: one open line) and a checked shop supply notice of
-- Y9942 (PT99400001).
INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID) VALUES
    ('QT99400001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'Y9943', 'Y9944', 16, 3200, 3200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 1, '账页通知一', 'QD99400001'),
    ('QT99400002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'Y9943', 'Y9944', 3, 240, 240, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 1, '账页通知二', '');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QT99400001', 1, 1001, 'Y99401', '01', 'M', 12, 0, 0, 5, 200, 1, 2400, 200, 2400, 190, 2280, 1, 200, 2400, '01', '0'),
    ('QT99400001', 2, 1002, 'Y99401', '02', 'L', 4, 0, 0, 4, 200, 1, 800, 200, 800, 190, 760, 1, 200, 800, '01', '0'),
    ('QT99400002', 1, 2001, 'Y99402', '01', 'M', 3, 0, 0, 0, 80, 1, 240, 80, 240, 76, 228, 1, 80, 240, '01', '0');

UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('QT99400001', 'QT99400002');

INSERT INTO PeihuoStoNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PT99400001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '01', 'Y9942', 'Y9943', 'OutPrice1', 1, 4, 320, 320, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '', '账页商店通知');

INSERT INTO PeihuoStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PT99400001', 1, 2001, 'Y99402', '01', 'M', 4, 0, 0, 1, 80, 1, 320, 80, 320, 0);

UPDATE PeihuoStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH = 'PT99400001';

-- The windows on the menu with their rights items.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('206', '仓库报表', '206', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('011-105', '移店单', '110', 'WarehouseModule.dll', 'ShopMove', 'TShopMove', 5, '1'),
    ('011-106', '通知单执行', '110', 'WarehouseModule.dll', 'PeihuoNoticeExecute', 'TPeihuoNoticeExecute', 6, '1'),
    ('206-105', '仓库进销存期间明细统计', '206', 'WarehouseModule.dll', 'frmFUN_GET_CKJXCMX', 'TfrmFUN_GET_CKJXCMX', 5, '1'),
    ('206-106', '仓库进销存期间流水账', '206', 'WarehouseModule.dll', 'frmCKJXCLS', 'TfrmCKJXCLS', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-105', '011-005-001', '保存', '001', '1'),
    ('011-105', '011-005-002', '新增', '002', '1'),
    ('011-105', '011-005-003', '修改', '003', '1'),
    ('011-105', '011-005-004', '取消', '004', '1'),
    ('011-105', '011-005-005', '删除', '005', '1'),
    ('011-105', '011-005-006', '审核', '006', '1'),
    ('011-105', '011-005-007', '执行', '007', '1'),
    ('011-105', '011-005-008', '终止', '008', '1'),
    ('011-105', '011-005-009', '检索', '009', '1'),
    ('011-105', '011-005-010', '查找', '010', '1'),
    ('011-105', '011-005-011', '打印', '011', '1'),
    ('011-105', '011-005-014', '单据导出', '014', '1'),
    ('206-105', '206-005-001', '导出EXCEL', '001', '1'),
    ('206-105', '206-005-002', '价格', '002', '1'),
    ('206-106', '206-006-001', '导出EXCEL', '001', '1'),
    ('206-106', '206-006-002', '价格', '002', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01105', '移店单'),
    ('011', '仓库管理', '01106', '通知单执行'),
    ('206', '仓库报表', '20605', '仓库进销存期间明细统计'),
    ('206', '仓库报表', '20606', '仓库进销存期间流水账');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('80', '移店账页员', '', '1'),
    ('81', '移店账页助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P019', '移店专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'Y9943', '1', '1', '''80''', '''移店账页员''', '01', '0', ''),
    ('P020', '移店主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'Y9943', '1', '1', '''80''', '''移店账页员''', '01', '0', ''),
    ('P021', '账页助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'Y9943', '1', '1', '''81''', '''移店账页助理''', '01', '0', ''),
    ('P022', '甲店助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'Y9943', '1', '1', '''81''', '''移店账页助理''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P019', 'Y9943'),
    ('P019', 'Y9944'),
    ('P022', 'Y9941');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '80' AS GroupID UNION ALL SELECT '81') g,
    (SELECT '011-105' AS FunctionsID UNION ALL SELECT '011-106' UNION ALL SELECT '206-105' UNION ALL SELECT '206-106'
     UNION ALL SELECT '011-005' UNION ALL SELECT '206-005' UNION ALL SELECT '206-006') f;

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '80', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('011-105', '206-105', '206-106')
UNION ALL
SELECT '81', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
 WHERE FunctionsID IN ('011-105', '206-105', '206-106')
   AND FunctionsItemID NOT IN ('206-005-001', '206-005-002', '206-006-001', '206-006-002');

-- The stock statistics on the demo company: two warehouses (W99811, W99812) and two products (W998101, W998102) of
-- two colours and five sizes; checked adjustments 20 and 10 days ago and a warehouse move W99811 ->
-- W99812 sent and accepted 5 days ago, booked by their flags; a saved, unchecked channel supply
-- notice from W99811 (QT99810001) that reserves once checked; the three windows on the menu with
-- their rights items; operators (password 1234): P023 (group 86, every item, managing W99811), P024
-- (group 86, no warehouse), P025 (group 87, without the export and price items) and P026 (group 87,
-- managing W99812).

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('W99811', '统计甲仓', '1', '9981', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('W99812', '统计乙仓', '1', '9981', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('W998101', '统计夹克', '件', NULL, NULL, NULL, NULL, 150, 155, 300, 270, 240, 285, 140, '0', '系统管理员', '2026-01-01 00:00:00', ''),
    ('W998102', '统计长裤', '条', NULL, NULL, NULL, NULL, 60, 62, 120, 108, 96, 114, 55, '0', '系统管理员', '2026-01-01 00:00:00', '');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('W998101', '01'), ('W998101', '02'), ('W998102', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('W998101', 'S'), ('W998101', 'M'), ('W998101', 'L'), ('W998102', '39'), ('W998102', '40');

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA99810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '01', 'W99811', 40, 0, 0, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '统计期初'),
    ('SA99810002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'W99812', 7, 0, 0, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '统计补货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA99810001', 1, 1001, 'W998101', '01', 'S', 10, 300, 1, 3000, 300, 3000),
    ('SA99810001', 2, 1002, 'W998101', '01', 'M', 12, 300, 1, 3600, 300, 3600),
    ('SA99810001', 3, 1003, 'W998101', '02', 'L', 8, 300, 1, 2400, 300, 2400),
    ('SA99810001', 4, 2001, 'W998102', '01', '39', 6, 120, 1, 720, 120, 720),
    ('SA99810001', 5, 2002, 'W998102', '01', '40', 4, 120, 1, 480, 120, 480),
    ('SA99810002', 1, 1001, 'W998101', '01', 'M', 7, 300, 1, 2100, 300, 2100);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SA99810001', 'SA99810002');

INSERT INTO MoveStorageList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('YC99810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'W99811', 'W99812', 3, 900, 900, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '0', '统计移仓');

INSERT INTO MoveStorageListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('YC99810001', 1, 1001, 'W998101', '01', 'S', 3, 300, 1, 900, 300, 900);

UPDATE MoveStorageList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH = 'YC99810001';
UPDATE MoveStorageList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ WHERE DJBH = 'YC99810001';
UPDATE MoveStorageList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ WHERE DJBH = 'YC99810001';

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID) VALUES
    ('QT99810001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'W99811', 'W99812', 5, 1500, 1500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 1, '统计通知', '');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QT99810001', 1, 1001, 'W998101', '01', 'M', 5, 0, 0, 0, 300, 1, 1500, 300, 1500, 285, 1425, 1, 300, 1500, '01', '0');

-- The windows on the menu with their rights items.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('206', '仓库报表', '206', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('011-107', '库存统计', '206', 'WarehouseModule.dll', 'StorageStat', 'TStorageStat', 1, '1'),
    ('011-108', '库存商品分布统计', '206', 'WarehouseModule.dll', 'StorageClassStat', 'TStorageClassStat', 2, '1'),
    ('011-109', '商品通知可用数统计', '206', 'WarehouseModule.dll', 'NoticeUsableStat', 'TNoticeUsableStat', 7, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-107', '206-001-001', '导出EXCEL', '001', '1'),
    ('011-107', '206-001-002', '价格', '002', '1'),
    ('011-108', '206-002-002', '导出EXCEL', '002', '1'),
    ('011-108', '206-002-003', '价格', '003', '1'),
    ('011-109', '206-007-003', '价格', '003', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01107', '库存统计'),
    ('011', '仓库管理', '01108', '库存商品分布统计'),
    ('011', '仓库管理', '01109', '商品通知可用数统计');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('86', '库存统计员', '', '1'),
    ('87', '库存统计助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P023', '统计专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'W99811', '1', '1', '''86''', '''库存统计员''', '01', '0', ''),
    ('P024', '统计主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'W99811', '1', '1', '''86''', '''库存统计员''', '01', '0', ''),
    ('P025', '统计助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'W99811', '1', '1', '''87''', '''库存统计助理''', '01', '0', ''),
    ('P026', '乙仓助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'W99812', '1', '1', '''87''', '''库存统计助理''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P023', 'W99811'),
    ('P026', 'W99812');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '86' AS GroupID UNION ALL SELECT '87') g,
    (SELECT '011-107' AS FunctionsID UNION ALL SELECT '011-108' UNION ALL SELECT '011-109') f;

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '86', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('011-107', '011-108', '011-109');

-- The warehouse pivots on the menu with their rights items: the stock on hand, the usable stock and
-- the in/sales/stock analysis. Group 88 holds every item, group 89 none of them.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('206', '仓库报表', '206', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('206-103', '仓库现存量数据分析', '206', 'WarehouseModule.dll', 'StorageStockAnalyze', 'TStorageStockAnalyze', 3, '1'),
    ('206-104', '仓库库存可用数数据分析', '206', 'WarehouseModule.dll', 'StorageUsableCountAnalyze', 'TStorageUsableCountAnalyze', 4, '1'),
    ('014-201', '仓库进销存数据分析', '206', 'WarehouseModule.dll', 'SellDataAnalyse', 'TSellDataAnalyse', 10, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('206-103', '206-003-002', '导出EXCEL', '002', '1'),
    ('206-103', '206-003-003', '价格', '003', '1'),
    ('206-103', '206-003-004', '成本价', '004', '1'),
    ('206-104', '206-004-001', '导出EXCEL', '001', '1'),
    ('206-104', '206-004-002', '价格', '002', '1'),
    ('014-201', '014-101-001', '导出EXCEL', '001', '1'),
    ('014-201', '014-101-002', '价格', '002', '1'),
    ('014-201', '014-101-003', '价格选择', '003', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01110', '仓库现存量数据分析'),
    ('011', '仓库管理', '01111', '仓库库存可用数数据分析'),
    ('011', '仓库管理', '01112', '仓库进销存数据分析');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('88', '库存分析员', '', '1'),
    ('89', '库存分析助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P027', '分析专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''88''', '''库存分析员''', '01', '0', ''),
    ('P028', '分析主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''88''', '''库存分析员''', '01', '0', ''),
    ('P029', '分析助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''89''', '''库存分析助理''', '01', '0', ''),
    ('P030', '分析见习', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''89''', '''库存分析助理''', '01', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '88' AS GroupID UNION ALL SELECT '89') g,
    (SELECT '206-103' AS FunctionsID UNION ALL SELECT '206-104' UNION ALL SELECT '014-201') f;

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '88', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('206-103', '206-104', '014-201');

-- The check, adjustment and move pivots on the demo company: warehouses K99831 and K99832 and the
-- shop warehouse K99833; two products; opening stock of K99831 from a checked adjustment 20 days ago,
-- an unchecked and a stopped adjustment; a checked, an unchecked and a stopped stock check of
-- K99831; two warehouse moves K99831 -> K99832 (one sent and accepted, one entered), a sent shop
-- delivery K99831 -> K99833 and a sent shop return K99833 -> K99831; the three windows on the menu
-- with their rights items, and operators (password 1234): P031 (group 90, every item, managing
-- K99831), P032 (group 91, without the export and price items). Flags are set by UPDATE after the
-- rows exist, as the forms set them.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('K99831', '分析一仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('K99832', '分析二仓', '2', '01', 'W99', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('K99833', '分析店仓', '8', '01', 'W99', '01', '02', 'K99831', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('X99831', '分析外套', '件', NULL, NULL, NULL, NULL, 100, 105, 300, 280, 240, 290, 120, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('X99832', '分析长裤', '条', NULL, NULL, NULL, NULL, 60, 63, 200, 180, 150, 190, 70, '0', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('X99831', '01'), ('X99831', '02'), ('X99832', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('X99831', 'S'), ('X99831', 'M'), ('X99832', 'M');

-- Adjustments of K99831: the opening stock (checked), a correction 5 days ago left unchecked and a
-- stopped one 3 days ago.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('TZ99830001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '01', 'K99831', 40, 10000, 10000, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '分析期初'),
    ('TZ99830002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'K99831', 2, 600, 600, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '分析未审'),
    ('TZ99830003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'K99831', -1, -200, -200, '0', '', NULL, '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '分析终止');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('TZ99830001', 1, 1001, 'X99831', '01', 'S', 10, 300, 1, 3000, 300, 3000),
    ('TZ99830001', 2, 1002, 'X99831', '01', 'M', 20, 300, 1, 6000, 300, 6000),
    ('TZ99830001', 3, 2001, 'X99832', '01', 'M', 10, 100, 1, 1000, 100, 1000),
    ('TZ99830002', 1, 1001, 'X99831', '02', 'S', 2, 300, 1, 600, 300, 600),
    ('TZ99830003', 1, 1001, 'X99832', '01', 'M', -1, 200, 1, -200, 200, -200);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('TZ99830001', 'TZ99830003');
UPDATE StorageAdjList SET Stop = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE DJBH = 'TZ99830003';

-- Stock checks of K99831: checked 2 days ago, unchecked yesterday, stopped 4 days ago.
INSERT INTO StorageInvList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Notice, DJGL, Remark) VALUES
    ('SIK9983101', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'K99831', 'K99831', 29, 8800, 8800, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '', '分析盘点'),
    ('SIK9983102', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'K99831', 'K99831', 3, 900, 900, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '', '分析未审'),
    ('SIK9983103', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '01', 'K99831', 'K99831', 1, 200, 200, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '', '分析终止');

INSERT INTO StorageInvListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('SIK9983101', 1, 1001, 'X99831', '01', 'S', 9, 300, 1, 2700, 300, 2700, ''),
    ('SIK9983101', 2, 1002, 'X99831', '01', 'M', 20, 300, 1, 6000, 300, 6000, ''),
    ('SIK9983102', 1, 1001, 'X99831', '01', 'S', 3, 300, 1, 900, 300, 900, ''),
    ('SIK9983103', 1, 1001, 'X99832', '01', 'M', 1, 200, 1, 200, 200, 200, '');

UPDATE StorageInvList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('SIK9983101', 'SIK9983103');
UPDATE StorageInvList SET Stop = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE DJBH = 'SIK9983103';

-- Moves K99831 -> K99832: sent and accepted 10 days ago, and one entered 2 days ago.
INSERT INTO MoveStorageList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Send, Acception, Stop, Remark) VALUES
    ('YC99830001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'K99831', 'K99832', 3, 900, 900, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '0', '0', '0', '分析移仓'),
    ('YC99830002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'K99831', 'K99832', 1, 100, 100, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '分析录入');

INSERT INTO MoveStorageListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('YC99830001', 1, 1001, 'X99831', '01', 'M', 3, 300, 1, 900, 300, 900),
    ('YC99830002', 1, 1001, 'X99832', '01', 'M', 1, 100, 1, 100, 100, 100);

UPDATE MoveStorageList SET Send = '1', Sender = '分析专员', SendTime = DJRQ WHERE DJBH = 'YC99830001';
UPDATE MoveStorageList SET Acception = '1', Accepter = '分析专员', AccTime = DJRQ WHERE DJBH = 'YC99830001';

-- A shop delivery K99831 -> K99833 sent 8 days ago and a shop return K99833 -> K99831 sent 6 days ago.
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES
    ('PSK9983301', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-8 days'), '', '01', 'K99833', 'K99831', 'OutPrice1', 1, 4, 1200, 1200, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-8 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '分析配货');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5, Spare7) VALUES
    ('PSK9983301', 1, 1001, 'X99831', '01', 'S', 4, 0, 0, 0, 300, 1, 1200, 300, 1200, 0, 0);

UPDATE PeihuoStoList SET Checked = '1', Checker = '分析专员', CheckTime = DJRQ, Send = '1', Sender = '分析专员', SendTime = DJRQ WHERE DJBH = 'PSK9983301';

INSERT INTO PeihuoRetList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, NoticeID, IFDiff, FillSL, Remark) VALUES
    ('PRK9983301', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '', '01', 'K99833', 'K99831', 'OutPrice1', 1, 1, 300, 300, '分析专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '0', '0', '0', '0', '0', '', '', '0', NULL, '分析退货');

INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5, Spare7) VALUES
    ('PRK9983301', 1, 1001, 'X99831', '01', 'S', 1, 0, 0, 0, 300, 1, 300, 300, 300, 0, 0);

UPDATE PeihuoRetList SET Checked = '1', Checker = '分析专员', CheckTime = DJRQ, Send = '1', Sender = '分析专员', SendTime = DJRQ WHERE DJBH = 'PRK9983301';

-- The three windows on the menu with their rights items.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('011-113', '仓库盘点数据分析', '110', 'WarehouseModule.dll', 'StorageCheckAnalyze', 'TStorageCheckAnalyze', 13, '1'),
    ('011-114', '仓库调整数据分析', '110', 'WarehouseModule.dll', 'StorageAdjustAnalyze', 'TStorageAdjustAnalyze', 14, '1'),
    ('011-115', '移仓单、商店配货单综合数据分析', '110', 'WarehouseModule.dll', 'MoveStorageDataAnalyse', 'TMoveStorageDataAnalyse', 15, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-113', '014-701-001', '导出EXCEL', '001', '1'),
    ('011-113', '014-701-002', '价格', '002', '1'),
    ('011-114', '014-702-001', '导出EXCEL', '001', '1'),
    ('011-114', '014-702-002', '价格', '002', '1'),
    ('011-115', '014-703-001', '导出EXCEL', '001', '1'),
    ('011-115', '014-703-002', '价格', '002', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01113', '仓库盘点数据分析'),
    ('011', '仓库管理', '01114', '仓库调整数据分析'),
    ('011', '仓库管理', '01115', '移仓单、商店配货单综合数据分析');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('90', '仓库分析员', '', '1'),
    ('91', '仓库分析助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P031', '分析专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''90''', '''仓库分析员''', '01', '0', ''),
    ('P032', '分析助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''91''', '''仓库分析助理''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P031', 'K99831');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '90' AS GroupID UNION ALL SELECT '91') g,
    (SELECT '011-113' AS FunctionsID UNION ALL SELECT '011-114' UNION ALL SELECT '011-115') f;

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '90', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('011-113', '011-114', '011-115');

-- The administrator manages every warehouse of the demo, so that the document lists, which keep
-- the documents of the operator's warehouses, show ADMIN the documents of every area.
INSERT INTO UserListMX (ULDM, CKDM)
SELECT 'ADMIN', StorageID FROM StorageList
WHERE StorageID NOT IN (SELECT CKDM FROM UserListMX WHERE ULDM = 'ADMIN');
