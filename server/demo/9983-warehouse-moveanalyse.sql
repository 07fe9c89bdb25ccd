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
