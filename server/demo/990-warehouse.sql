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
