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
