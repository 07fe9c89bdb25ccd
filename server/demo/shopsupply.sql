-- The shop supply documents of the demo company: supply requests of the flagship shop S01 (its
-- warehouse CK02, stocked by the checked adjustment SA0002) and of the agent's warehouse CK03 in
-- every state within the document period and one before it, notices made from two of them (one
-- live, one stopped), the request window on the menu with its rights items, and three shop
-- operators: S001 manages CK02, S002 CK03, S003 no warehouse. Flags are set by UPDATE after the
-- rows exist.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('700', '商店配货', '700', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('007-001', '商店配货申请单', '700', 'ShopSupplyModule.dll', 'PeihuoAPPList', 'TPeihuoAPPList', 1, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('013', '刷新', '0'),
    ('018', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('007-001', '007-001-001', '保存', '001', '1'),
    ('007-001', '007-001-002', '新增', '002', '1'),
    ('007-001', '007-001-003', '修改', '003', '1'),
    ('007-001', '007-001-004', '取消', '004', '1'),
    ('007-001', '007-001-005', '删除', '005', '1'),
    ('007-001', '007-001-006', '审核', '006', '1'),
    ('007-001', '007-001-007', '执行', '007', '1'),
    ('007-001', '007-001-008', '终止', '008', '1'),
    ('007-001', '007-001-009', '检索', '009', '1'),
    ('007-001', '007-001-010', '查找', '010', '1'),
    ('007-001', '007-001-011', '打印', '011', '1'),
    ('007-001', '007-001-012', '预览', '012', '1'),
    ('007-001', '007-001-013', '刷新', '013', '1'),
    ('007-001', '007-001-018', '单据导出', '018', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('005', '商店配货', '00501', '商店配货申请单');

-- The shop operators (password 1234); their group holds the request window with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('56', '商店配货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S001', '南京配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S01', '1', '1', '''56''', '''商店配货员''', '01', '0', ''),
    ('S002', '苏州配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'A01', '1', '1', '''56''', '''商店配货员''', '01', '0', ''),
    ('S003', '配货主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK01', '1', '1', '''56''', '''商店配货员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S001', 'CK02'),
    ('S002', 'CK03');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '56', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '007-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '56', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '007-%';

-- 商店配货申请单
INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PDCK020001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('PDCK020002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('PDCK020003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('PDCK020004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('PDCK030001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('PDCK030002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '有通知'),
    ('PDCK030003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '通知已终止'),
    ('PDCK020005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PDCK020001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020001', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020002', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020002', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020002', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020003', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020003', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020003', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020004', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020004', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020004', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030001', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030002', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030002', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030002', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030003', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030003', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030003', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020005', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020005', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020005', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80);

UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PDCK020002', 'PDCK030002');
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'PDCK030003';
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'PDCK020003';
UPDATE PeihuoAPPList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'PDCK020004';
UPDATE PeihuoAPPListMX SET SL1 = SL WHERE DJBH = 'PDCK020003';

-- 商店配货通知单: one live notice and one stopped notice, made from two checked requests.
INSERT INTO PeihuoStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PTCK030001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 10, 1112.0, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK030002', '新建'),
    ('PTCK030002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 10, 1112.0, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK030003', '已终止');

INSERT INTO PeihuoStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PTCK030001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PTCK030002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 60);

UPDATE PeihuoStoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PTCK030002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PDCK02', '', 5),
    ('PDCK03', '', 3),
    ('PTCK03', '', 2);

-- The demo company's second shop: S92, a branch shop (SXDM 8) supplied by CK01, with its own
-- warehouse CK92 stocked by the checked adjustment SA920001, one new supply request, and two shop
-- operators (password 1234) in group 62: S004 manages CK92, S005 no warehouse.

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S92', '南京分部商店', '8', '0101', '000', 'CK01', 'CK92', '01', '01', 'OutPrice2', 0.9, 0.9, 'OutPrice2', 0.9, 'OutPrice2', 0.9, 'OutPrice1', 1, '1', '1', '0', 0);

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK92', '南京分部商店仓', '8', '0101', 'S92', '01', '02', 'CK01', '0', '1', '1', 'OutPrice2', 0.9, 0.9);

INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES
    ('CK92', 'CK01', 3);

-- The shop's opening stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA920001', '2026-02-06 00:00:00', '0101', 'CK92', 14, 2426, 2426, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA920001', 1, 1, 'A26001', '01', 'M', 6, 139, 1, 834, 139, 834),
    ('SA920001', 2, 2, 'A26001', '02', 'L', 4, 139, 1, 556, 139, 556),
    ('SA920001', 3, 3, 'B26001', '02', 'M', 4, 259, 1, 1036, 259, 1036);

-- 商店配货申请单 of the shop, new.
INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PDCK920001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK92', 'CK01', 'OutPrice2', 0.9, 3, 267.3, 297, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '分部新建');

INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PDCK920001', 1, 1001, 'A26001', '01', 'M', 3, 0, 0, 0, 89.1, 0.9, 267.3, 99, 297, 60);

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PDCK92', '', 1);

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('62', '分部配货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S004', '分部配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S92', '1', '1', '''62''', '''分部配货员''', '01', '0', ''),
    ('S005', '分部主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK01', '1', '1', '''62''', '''分部配货员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S004', 'CK92');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '62', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '007-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '62', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '007-%';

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

-- The shop-to-shop transfers of the demo: the shop S9971 (warehouse CK9971, area 01, stocked by the
-- checked adjustment SA997001) gives to the shop S9972 (warehouse CK9972, area 01, transit warehouse
-- CK997, three arrival days from CK9971) the product H997001; S9973 (warehouse CK9973) is a third
-- shop. The shops are of nature 7, so the head-office shop lists stay as they were; no warehouse has
-- TransferArea rows (the move sources of StorageListMX name the sending shops). Transfers in every
-- state: saved, checked, executed, accepted and stopped; the executed and accepted ones carry their
-- goods documents as the server's transfer routine makes them (a shop return bill into CK997, sent and
-- accepted, and a shop delivery from CK997, sent; accepted for the accepted transfer), inserted
-- unbooked and booked by their flags. The transfer window on the menu with its rights items;
-- operators (password 1234): S015 (group 84) manages CK9971, S016 (group 84) CK9972, S017 (group 84)
-- no warehouse, S018 (group 85, which has no LimitList row for the window) CK9971; ADMIN is the
-- operator of user type "1".

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, DefMCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK997', '无锡中转仓', '1', '0101', 'S9971', '01', '01', '', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('CK9971', '无锡调出商店仓', '8', '0101', 'S9971', '01', '02', 'CK997', 'CK997', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9972', '无锡调入商店仓', '8', '0101', 'S9972', '01', '02', 'CK997', 'CK997', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9973', '无锡第三商店仓', '8', '0101', 'S9973', '01', '02', 'CK997', 'CK997', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S9971', '无锡调出商店', '7', '0101', '000', 'CK997', 'CK9971', '01', '01', 'OutPrice2', 0.9, 1, 'OutPrice2', 0.9, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9972', '无锡调入商店', '7', '0101', '000', 'CK997', 'CK9972', '01', '01', 'OutPrice1', 0.8, 1, 'OutPrice2', 0.9, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9973', '无锡第三商店', '7', '0101', '000', 'CK997', 'CK9973', '01', '01', 'OutPrice1', 1, 1, 'OutPrice2', 0.9, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

UPDATE StorageList SET FZR = '王收货', LXDH = '0510-81234567', YB = '214000', LXDZ = '无锡市人民路1号' WHERE StorageID = 'CK9972';

-- The delivery types the courier details know by name, and two courier companies.
INSERT INTO DeliveryType (LXDM, LXMC) VALUES
    ('91', '快递'),
    ('92', '自取'),
    ('93', '车运');

INSERT INTO DeliveryList (DeliveryID, DeliveryName, LXDM) VALUES
    ('911', '无锡快递', '91'),
    ('912', '江南快递', '91');

INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES
    ('CK9972', 'CK9971', 3),
    ('CK9973', 'CK9971', 5);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('H997001', '调货风衣', '件', 'A01', 'E1', '', '', 50, 51, 200, 180, 160, 140, 45, '0', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('H997001', '01'),
    ('H997001', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('H997001', 'M'),
    ('H997001', 'L');

-- The sending shop's stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA997001', '2026-02-06 00:00:00', '01', 'CK9971', 60, 12000, 12000, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA997001', 1, 1, 'H997001', '01', 'M', 30, 200, 1, 6000, 200, 6000),
    ('SA997001', 2, 2, 'H997001', '02', 'L', 30, 200, 1, 6000, 200, 6000);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('010-001', '商品调货管理', '700', 'ShopSupplyModule.dll', 'PeiHuoMusterFreight', 'TPeiHuoMusterFreight', 7, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('015', '刷新', '0'),
    ('020', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('010-001', '010-001-001', '保存', '001', '1'),
    ('010-001', '010-001-002', '新增', '002', '1'),
    ('010-001', '010-001-003', '修改', '003', '1'),
    ('010-001', '010-001-004', '取消', '004', '1'),
    ('010-001', '010-001-005', '删除', '005', '1'),
    ('010-001', '010-001-006', '审核', '006', '1'),
    ('010-001', '010-001-008', '执行', '008', '1'),
    ('010-001', '010-001-009', '验收', '009', '1'),
    ('010-001', '010-001-010', '终止', '010', '1'),
    ('010-001', '010-001-011', '检索', '011', '1'),
    ('010-001', '010-001-012', '查找', '012', '1'),
    ('010-001', '010-001-013', '打印', '013', '1'),
    ('010-001', '010-001-014', '预览', '014', '1'),
    ('010-001', '010-001-015', '刷新', '015', '1'),
    ('010-001', '010-001-020', '单据导出', '020', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('007', '商店调拨', '00701', '商品调货管理');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('84', '商店调货员', '', '1'),
    ('85', '调货无限制员', '', '1');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('84', '007', '00701', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S015', '无锡调出员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S9971', '1', '1', '''84''', '''商店调货员''', '01', '0', ''),
    ('S016', '无锡调入员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S9972', '1', '1', '''84''', '''商店调货员''', '01', '0', ''),
    ('S017', '调货主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK997', '1', '1', '''84''', '''商店调货员''', '01', '0', ''),
    ('S018', '无锡调出助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S9971', '1', '1', '''85''', '''调货无限制员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S015', 'CK9971'),
    ('S016', 'CK9972'),
    ('S018', 'CK9971');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('84', '010-001', '1', '1'),
    ('85', '010-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '84', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '010-001'
UNION ALL SELECT '85', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '010-001';

-- 商品调货管理: THCK997100001 saved, THCK997100002 checked, THCK997100003 executed,
-- THCK997100004 accepted, THCK997100005 stopped.
INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, DRZK, Spare5, FHXX, DeliveryType, SGDH, Spare4, SL, JE, BZJE, Checked, Spare1, Executed, Acception, Stop, Spare8, ZDR, ZDRQ, DJGL, Remark) VALUES
    ('THCK997100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', '01', 'CK9971', 'CK9972', 'CK997', 0.9, 0.8, 0.8, '★由无锡调出商店仓调入无锡调入商店仓★调货类型：店间调货★到货天数为：3天', '', '', '', 3, 540, 600, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '新建'),
    ('THCK997100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', '01', 'CK9971', 'CK9972', 'CK997', 0.9, 0.8, 0.8, '★由无锡调出商店仓调入无锡调入商店仓★调货类型：店间调货★到货天数为：3天', '', '', '', 4, 720, 800, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '已审核'),
    ('THCK997100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', '01', 'CK9971', 'CK9972', 'CK997', 0.9, 0.8, 0.8, '★由无锡调出商店仓调入无锡调入商店仓', '02', '00-0000001', 'SF0001', 2, 360, 400, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '', '已执行'),
    ('THCK997100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', '02', 'CK9971', 'CK9972', 'CK997', 0.9, 0.8, 0.8, '★由无锡调出商店仓调入无锡调入商店仓', '01', '00-0000002', '', 1, 180, 200, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '已验收'),
    ('THCK997100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0101', '01', 'CK9971', 'CK9973', 'CK997', 0.9, 1, 1, '★由无锡调出商店仓调入无锡第三商店仓★调货类型：店间调货★到货天数为：5天', '', '', '', 1, 180, 200, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '', '已终止');

INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('THCK997100001', 1, 1001, 'H997001', '01', 'M', 2, 0, 0, 0, 180, 0.9, 360, 200, 400, 45),
    ('THCK997100001', 2, 2001, 'H997001', '02', 'L', 1, 0, 0, 0, 180, 0.9, 180, 200, 200, 45),
    ('THCK997100002', 1, 1001, 'H997001', '01', 'M', 4, 0, 0, 0, 180, 0.9, 720, 200, 800, 45),
    ('THCK997100003', 1, 1001, 'H997001', '02', 'L', 2, 0, 0, 0, 180, 0.9, 360, 200, 400, 45),
    ('THCK997100004', 1, 1001, 'H997001', '01', 'M', 1, 0, 0, 0, 180, 0.9, 180, 200, 200, 45),
    ('THCK997100005', 1, 1001, 'H997001', '02', 'L', 1, 0, 0, 0, 180, 0.9, 180, 200, 200, 45);

UPDATE TransferManagement SET Checked = '1', Checker = '调货主管', CheckTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days'), Spare1 = '1', Spare2 = '调货主管', Spare10 = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THCK997100002', 'THCK997100003', 'THCK997100004');
UPDATE TransferManagement SET Executed = '1', Executer = '无锡调出员', ExecuteTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THCK997100003', 'THCK997100004');
UPDATE TransferManagement SET Acception = '1', Accepter = '无锡调入员', AccTime = strftime('%Y-%m-%d', 'now', 'localtime', '-1 days') WHERE DJBH = 'THCK997100004';
UPDATE TransferManagement SET Stop = '1', Stoper = '调货主管', StopTime = strftime('%Y-%m-%d', 'now', 'localtime', '-4 days') WHERE DJBH = 'THCK997100005';

-- The goods documents of the executed and the accepted transfer: the return bill priced by the
-- sending shop's OutPrice2 and DCZK 0.9, the delivery by the receiving shop's OutPrice1 and DRZK 0.8.
INSERT INTO PeihuoRetList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff) VALUES
    ('PRCK997100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THCK997100003', '0101', 'CK9971', 'CK997', 'OutPrice2', 0.9, 2, 324, 360, '无锡调出员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0'),
    ('PRCK997100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THCK997100004', '0101', 'CK9971', 'CK997', 'OutPrice2', 0.9, 1, 162, 180, '无锡调出员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0');

INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PRCK997100001', 1, 1001, 'H997001', '02', 'L', 2, 0, 0, 0, 162, 0.9, 324, 180, 360, 45),
    ('PRCK997100002', 1, 1001, 'H997001', '01', 'M', 1, 0, 0, 0, 162, 0.9, 162, 180, 180, 45);

INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff) VALUES
    ('PSCK997200001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THCK997100003', '0101', 'CK9972', 'CK997', 'OutPrice1', 0.8, 2, 320, 400, '无锡调出员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0'),
    ('PSCK997200002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THCK997100004', '0101', 'CK9972', 'CK997', 'OutPrice1', 0.8, 1, 160, 200, '无锡调出员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PSCK997200001', 1, 1001, 'H997001', '02', 'L', 2, 0, 0, 0, 160, 0.8, 320, 200, 400, 45),
    ('PSCK997200002', 1, 1001, 'H997001', '01', 'M', 1, 0, 0, 0, 160, 0.8, 160, 200, 200, 45);

-- Sent and accepted by their flags, so the stock rules book them.
UPDATE PeihuoRetList SET Send = '1', Sender = '无锡调出员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PRCK997100001', 'PRCK997100002');
UPDATE PeihuoRetList SET Acception = '1', Accepter = '无锡调出员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PRCK997100001', 'PRCK997100002');
UPDATE PeihuoStoList SET Send = '1', Sender = '无锡调出员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PSCK997200001', 'PSCK997200002');
UPDATE PeihuoStoList SET Acception = '1', Accepter = '无锡调入员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PSCK997200002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('THCK9971', '', 5),
    ('PRCK9971', '', 2),
    ('PSCK9972', '', 2);

-- The transfer window's operators by their own code (UserList.CustomerID, which the window compares
-- with the transfer's shops): S019 is the sending shop CK9971, S020 the receiving shop CK9972, both
-- of user type "2" and group 84, whose rights row for the window (Dept 84) holds the re-check
-- (password 1234).
INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S019', '调出店长', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK9971', '1', '1', '''84''', '''商店调货员''', '84', '0', ''),
    ('S020', '调入店长', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK9972', '1', '1', '''84''', '''商店调货员''', '84', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S019', 'CK9971'),
    ('S020', 'CK9972');

-- The shop supply analyses and the transfer analysis on the menu, under 配货报表 (created here when
-- first needed), with their rights items: the delivery analysis' export and price items (014-303-002
-- the cost price, 014-303-003 the second out price) and the transfer analysis' export; the shop supply
-- operators may open them and export the delivery analysis.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('202', '配货报表', '202', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('014-301', '商店配货订单数据分析', '202', 'ShopSupplyModule.dll', 'PeihuoOrderDataAnalyse', 'TPeihuoOrderDataAnalyse', 11, '1'),
    ('014-302', '商店配货通知数据分析', '202', 'ShopSupplyModule.dll', 'PeihuoNoticeDataAnalyse', 'TPeihuoNoticeDataAnalyse', 12, '1'),
    ('014-303', '商店配货数据分析', '202', 'ShopSupplyModule.dll', 'PeihuoDataAnalyse', 'TPeihuoDataAnalyse', 13, '1'),
    ('014-304', '商品调货数据分析', '202', 'ShopSupplyModule.dll', 'MusterFreightDataAnalyse', 'TMusterFreightDataAnalyse', 14, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('014-303', '014-303-001', '导出EXCEL', '001', '1'),
    ('014-303', '014-303-002', '成本价', '002', '1'),
    ('014-303', '014-303-003', '批发价', '003', '1'),
    ('014-304', '014-304-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '56', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID IN ('014-301', '014-302', '014-303', '014-304');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('56', '014-303-001', '1', '1');

-- The shop supply statistics and their size-column forms on the menu, under 配货报表, with their
-- export items; the shop supply operators may open them and export the delivery statistics only.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('202', '配货报表', '202', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('202-001', '配货订单统计', '202', 'ShopSupplyModule.dll', 'PeiHuoOrderStat', 'TPeiHuoOrderStat', 1, '1'),
    ('202-003', '配货通知单统计', '202', 'ShopSupplyModule.dll', 'PeiHuoNoticeStat', 'TPeiHuoNoticeStat', 3, '1'),
    ('202-005', '终端配货统计', '202', 'ShopSupplyModule.dll', 'PeiHuoStat', 'TPeiHuoStat', 5, '1'),
    ('202-002', '终端配货订单扩展统计', '202', 'ShopSupplyModule.dll', 'PeiHuoStatOrderExp', 'TPeiHuoStatOrderExp', 2, '1'),
    ('202-004', '终端配货通知扩展统计', '202', 'ShopSupplyModule.dll', 'PeiHuoStatNoticeExp', 'TPeiHuoStatNoticeExp', 4, '1'),
    ('202-006', '终端配货扩展统计', '202', 'ShopSupplyModule.dll', 'PeiHuoStatExp', 'TPeiHuoStatExp', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('202-001', '202-001-001', '导出EXCEL', '001', '1'),
    ('202-003', '202-003-001', '导出EXCEL', '001', '1'),
    ('202-005', '202-005-001', '导出EXCEL', '001', '1'),
    ('202-002', '202-002-001', '导出EXCEL', '001', '1'),
    ('202-004', '202-004-001', '导出EXCEL', '001', '1'),
    ('202-006', '202-006-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '56', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '202-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('56', '202-005-001', '1', '1'),
    ('56', '202-006-001', '1', '1');

-- The documents statistics read, a block of their own: the flows of the shop TD01 (nature 8, its
-- warehouse TSK1) supplied from the warehouse TSK0, on the products DS2601 and DS2602 (pictures by
-- colour) over two months: requests, notices, deliveries and the returns' three stages, checked or
-- not, executed or not, stopped or not, sent and accepted or not. Flags are set by UPDATE after the
-- rows exist, so the deliveries and returns book through the stock rules. The purchase and wholesale
-- blocks use the same products and warehouse.
INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('DS2601', '统计夹克', '件', 'A01', 'E1', '', '', 110, 115, 299, 239, 199, 269, 120, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('DS2602', '统计长裤', '条', 'A01', 'E1', '', '', 70, 72, 199, 159, 129, 179, 75, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('DS2601', '01'),
    ('DS2601', '03'),
    ('DS2602', '02');
INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('DS2601', 'M'),
    ('DS2601', 'L'),
    ('DS2602', 'M'),
    ('DS2602', 'L');
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('TSK0', '统计总仓', '2', '01', 'TSK0', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('TSK1', '统计商店仓', '8', '0101', 'TD01', '01', '02', 'TSK0', '0', '1', '1', 'OutPrice1', 1, 1);
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('TD01', '统计商店', '8', '0101', '000', 'TSK0', 'TSK1', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', 0);

INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PDTSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-56 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 15, 3985, 3985, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-56 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('PDTSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-26 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 5, 1295, 1295, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-26 days'), '0', '0', '0', '0', '0', '0', '', '', '', '审核待执行'),
    ('PDTSK10003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('PDTSK10004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PDTSK10001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 299, 1, 1794, 299, 1794),
    ('PDTSK10001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 299, 1, 1196, 299, 1196),
    ('PDTSK10001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 199, 1, 995, 199, 995),
    ('PDTSK10002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 299, 1, 897, 299, 897),
    ('PDTSK10002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PDTSK10003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PDTSK10004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398);
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-56 days') WHERE DJBH = 'PDTSK10001';
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-26 days') WHERE DJBH = 'PDTSK10002';
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days') WHERE DJBH = 'PDTSK10003';
UPDATE PeihuoAPPList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days') WHERE DJBH = 'PDTSK10001';
UPDATE PeihuoAPPList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days') WHERE DJBH = 'PDTSK10003';

INSERT INTO PeihuoRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PATSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('PATSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PATSK10001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PATSK10001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199),
    ('PATSK10002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PATSK10002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199);
UPDATE PeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days') WHERE DJBH = 'PATSK10001';
UPDATE PeihuoRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days') WHERE DJBH = 'PATSK10001';

INSERT INTO PeihuoStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PNTSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 15, 3985, 3985, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days'), '0', '0', '0', '0', '0', '0', 'PDTSK10001', '', '', '执行完毕'),
    ('PNTSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-25 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 5, 1295, 1295, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-25 days'), '0', '0', '0', '0', '0', '0', 'PDTSK10002', '', '', '审核待执行'),
    ('PNTSK10003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-12 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-12 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('PNTSK10004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PeihuoStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PNTSK10001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 299, 1, 1794, 299, 1794),
    ('PNTSK10001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 299, 1, 1196, 299, 1196),
    ('PNTSK10001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 199, 1, 995, 199, 995),
    ('PNTSK10002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 299, 1, 897, 299, 897),
    ('PNTSK10002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PNTSK10003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PNTSK10004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398);
UPDATE PeihuoStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-55 days') WHERE DJBH = 'PNTSK10001';
UPDATE PeihuoStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-25 days') WHERE DJBH = 'PNTSK10002';
UPDATE PeihuoStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-12 days') WHERE DJBH = 'PNTSK10003';
UPDATE PeihuoStoNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-54 days') WHERE DJBH = 'PNTSK10001';
UPDATE PeihuoStoNotList SET NoticeEnd = '1' WHERE DJBH = 'PNTSK10001';
UPDATE PeihuoStoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days') WHERE DJBH = 'PNTSK10003';

INSERT INTO PeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PUTSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '0', '0', '0', '0', '0', '0', 'PATSK10001', '', '', '执行完毕'),
    ('PUTSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO PeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PUTSK10001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PUTSK10001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199),
    ('PUTSK10002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PUTSK10002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199);
UPDATE PeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days') WHERE DJBH = 'PUTSK10001';
UPDATE PeihuoRetNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days') WHERE DJBH = 'PUTSK10001';

INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PSTSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-54 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 15, 3985, 3985, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-54 days'), '0', '0', '0', '0', '0', '0', 'PDTSK10001', 'PNTSK10001', '', '发出并验收'),
    ('PSTSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-24 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 5, 1295, 1295, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-24 days'), '0', '0', '0', '0', '0', '0', 'PDTSK10002', 'PNTSK10002', '', '发出待验收'),
    ('PSTSK10003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('PSTSK10004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 398, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '', '', '', '保存待发出');
INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PSTSK10001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 299, 1, 1794, 299, 1794),
    ('PSTSK10001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 299, 1, 1196, 299, 1196),
    ('PSTSK10001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 199, 1, 995, 199, 995),
    ('PSTSK10002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 299, 1, 897, 299, 897),
    ('PSTSK10002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PSTSK10003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398),
    ('PSTSK10004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 199, 1, 398, 199, 398);
UPDATE PeihuoStoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-54 days') WHERE DJBH = 'PSTSK10001';
UPDATE PeihuoStoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-24 days') WHERE DJBH = 'PSTSK10002';
UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-54 days') WHERE DJBH = 'PSTSK10001';
UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-24 days') WHERE DJBH = 'PSTSK10002';
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-52 days') WHERE DJBH = 'PSTSK10001';
UPDATE PeihuoStoList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days') WHERE DJBH = 'PSTSK10003';

INSERT INTO PeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PRTSK10001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days'), '0', '0', '0', '0', '0', '0', '', 'PUTSK10001', '', '发出并验收'),
    ('PRTSK10002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0101', 'TSK1', 'TSK0', 'OutPrice1', 1, 2, 498, 498, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '0', '0', '0', '', '', '', '发出待验收');
INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PRTSK10001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PRTSK10001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199),
    ('PRTSK10002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 299, 1, 299, 299, 299),
    ('PRTSK10002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 199, 1, 199, 199, 199);
UPDATE PeihuoRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days') WHERE DJBH = 'PRTSK10001';
UPDATE PeihuoRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH = 'PRTSK10002';
UPDATE PeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days') WHERE DJBH = 'PRTSK10001';
UPDATE PeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH = 'PRTSK10002';
UPDATE PeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-17 days') WHERE DJBH = 'PRTSK10001';
