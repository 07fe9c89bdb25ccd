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
