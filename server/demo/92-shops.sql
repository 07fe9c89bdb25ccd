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
