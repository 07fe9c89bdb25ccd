-- The shop allocations of the demo company: the shop S9981 (warehouse CK9981, stocked by the checked
-- adjustment SA998001) sends to the shop S9982 (warehouse CK9982, two arrival days from CK9981) the
-- products H99801 (two colours, two sizes) and H99802 (one colour, three sizes); S9983 has no transfer
-- price column and S9984 a transfer discount of 0, so the transfer pickers refuse them; S9985 is a
-- shop without a route from CK9981. Allocations in every state: saved, checked, executed, accepted and
-- stopped; the executed and accepted ones carry the shop delivery St_MusterFreightEx makes (from
-- CK9981 to CK9982, priced by S9982's OutPrice2 and DRZK 0.8), inserted unbooked and booked by its
-- flags. The allocation window on the menu beside the shop transfer, under its menu item "00701".

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, DefMCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK9981', '调拨出货商店仓', '8', '0101', 'S9981', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9982', '调拨收货商店仓', '8', '0101', 'S9982', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9983', '无调价商店仓', '8', '0101', 'S9983', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9984', '零折扣商店仓', '8', '0101', 'S9984', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK9985', '无线路商店仓', '8', '0101', 'S9985', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1);

UPDATE StorageList SET FZR = '李收货', LXDH = '0571-88880000', YB = '310000', LXDZ = '杭州市延安路9号' WHERE StorageID = 'CK9982';

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S9981', '调拨出货商店', '8', '0101', '000', 'CK9981', 'CK9981', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 0.9, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9982', '调拨收货商店', '8', '0101', '000', 'CK9982', 'CK9982', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice2', 0.8, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9983', '无调价商店', '8', '0101', '000', 'CK9983', 'CK9983', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, '', 0.9, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9984', '零折扣商店', '8', '0101', '000', 'CK9984', 'CK9984', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 0, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('S9985', '无线路商店', '8', '0101', '000', 'CK9985', 'CK9985', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES
    ('CK9982', 'CK9981', 2);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('H99801', '调拨夹克', '件', 'A01', 'E1', '', '', 80, 82, 300, 250, 200, 280, 90, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('H99802', '调拨长裤', '条', 'A01', 'E1', '', '', 60, 62, 200, 150, 120, 180, 70, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('H99801', '01'),
    ('H99801', '02'),
    ('H99802', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('H99801', 'M'),
    ('H99801', 'L'),
    ('H99802', 'M'),
    ('H99802', 'L'),
    ('H99802', 'XL');

-- The sending shop's stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA998001', '2026-02-06 00:00:00', '0101', 'CK9981', 50, 13000, 13000, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA998001', 1, 1, 'H99801', '01', 'M', 20, 300, 1, 6000, 300, 6000),
    ('SA998001', 2, 2, 'H99801', '02', 'L', 20, 300, 1, 6000, 300, 6000),
    ('SA998001', 3, 3, 'H99802', '01', 'M', 10, 200, 1, 2000, 200, 2000);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('010-002', '商店调拨单', '700', 'AllocationModule.dll', 'Allocate', 'TAllocate', 8, '1'),
    ('010-003', '商店调拨申请单', '700', 'AllocationModule.dll', 'AllocateApp', 'TAllocateApp', 9, '1');

-- 商店调拨单: THS998100001 saved, THS998100002 checked, THS998100003 executed, THS998100004 accepted,
-- THS998100005 stopped.
INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, DRZK, FHXX, DeliveryType, SGDH, Spare4, SL, JE, BZJE, Checked, Spare1, Executed, Acception, Stop, Spare8, ZDR, ZDRQ, DJGL, Remark) VALUES
    ('THS998100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', '01', 'S9981', 'S9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★调货类型：01', '', '', '', 3, 600, 900, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '新建'),
    ('THS998100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', '01', 'S9981', 'S9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★调货类型：01', '', '', '', 4, 800, 1200, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '已审核'),
    ('THS998100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', '01', 'S9981', 'S9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★到货天数:2天', '快递', '01-0000011', 'SF0011', 2, 400, 600, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '', '已执行'),
    ('THS998100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', '02', 'S9981', 'S9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★到货天数:2天', '自取', '01-0000012', '', 1, 200, 300, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '已验收'),
    ('THS998100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0101', '01', 'S9981', 'S9985', '', 0.9, 1, '★由调拨出货商店调入无线路商店★调货类型：01', '', '', '', 1, 270, 300, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '', '已终止');

INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('THS998100001', 1, 1001, 'H99801', '01', 'M', 2, 0, 0, 0, 200, 0.8, 400, 300, 600),
    ('THS998100001', 2, 2001, 'H99802', '01', 'M', 1, 0, 0, 0, 200, 1, 200, 200, 200),
    ('THS998100002', 1, 1001, 'H99801', '01', 'M', 4, 0, 0, 0, 200, 0.8, 800, 300, 1200),
    ('THS998100003', 1, 1001, 'H99801', '02', 'L', 2, 0, 0, 0, 200, 0.8, 400, 300, 600),
    ('THS998100004', 1, 1001, 'H99801', '01', 'M', 1, 0, 0, 0, 200, 0.8, 200, 300, 300),
    ('THS998100005', 1, 1001, 'H99801', '02', 'L', 1, 0, 0, 0, 270, 0.9, 270, 300, 300);

UPDATE TransferManagement SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THS998100002', 'THS998100003', 'THS998100004');
UPDATE TransferManagement SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THS998100003', 'THS998100004');
UPDATE TransferManagement SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d', 'now', 'localtime', '-1 days') WHERE DJBH = 'THS998100004';
UPDATE TransferManagement SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d', 'now', 'localtime', '-4 days') WHERE DJBH = 'THS998100005';

-- The deliveries of the executed and the accepted allocation, from CK9981 to CK9982.
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff) VALUES
    ('PSCK998200001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THS998100003', '0101', 'CK9982', 'CK9981', 'OutPrice2', 0.8, 2, 400, 500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0'),
    ('PSCK998200002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THS998100004', '0101', 'CK9982', 'CK9981', 'OutPrice2', 0.8, 1, 200, 250, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PSCK998200001', 1, 1001, 'H99801', '02', 'L', 2, 0, 0, 0, 200, 0.8, 400, 250, 500),
    ('PSCK998200002', 1, 1001, 'H99801', '01', 'M', 1, 0, 0, 0, 200, 0.8, 200, 250, 250);

UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PSCK998200001', 'PSCK998200002');
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PSCK998200002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('THS9981', '', 5),
    ('PSCK9982', '', 2);

-- The administrator manages every warehouse, the allocation shops' too.
INSERT INTO UserListMX (ULDM, CKDM)
SELECT 'ADMIN', StorageID FROM StorageList
WHERE StorageID LIKE 'CK998%' AND StorageID NOT IN (SELECT CKDM FROM UserListMX WHERE ULDM = 'ADMIN');

-- The allocation applications: the shop S9982 of the dealer 000 applies for goods into its own shop
-- S9986. TAS998200001 saved, TAS998200002 checked, TAS998200003 executed, TAS998200004 stopped.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, DefMCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK9986', '申请方商店仓', '8', '0101', 'S9986', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('S9986', '申请方商店', '8', '0101', 'S9982', 'CK9986', 'CK9986', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO TransferManagementApp (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DRZK, SL, JE, BZJE, Checked, Executed, Stop, Spare8, ZDR, ZDRQ, Remark) VALUES
    ('TAS998200001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', '01', '000', 'S9982', 'S9986', 1, 3, 800, 800, '0', '0', '0', NULL, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '新建'),
    ('TAS998200002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', '01', '000', 'S9982', 'S9986', 1, 4, 1200, 1200, '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '已审核'),
    ('TAS998200003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', '01', '000', 'S9982', 'S9986', 1, 1, 300, 300, '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '已执行'),
    ('TAS998200004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', '01', '000', 'S9982', 'S9986', 1, 1, 300, 300, '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '已终止');

INSERT INTO TransferManagementAppMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('TAS998200001', 1, 1001, 'H99801', '01', 'M', 2, 0, 0, 0, 300, 1, 600, 300, 600),
    ('TAS998200001', 2, 2001, 'H99802', '01', 'M', 1, 0, 0, 0, 200, 1, 200, 200, 200),
    ('TAS998200002', 1, 1001, 'H99801', '01', 'M', 4, 0, 0, 0, 300, 1, 1200, 300, 1200),
    ('TAS998200003', 1, 1001, 'H99801', '02', 'L', 1, 0, 0, 0, 300, 1, 300, 300, 300),
    ('TAS998200004', 1, 1001, 'H99801', '02', 'L', 1, 0, 0, 0, 300, 1, 300, 300, 300);

UPDATE TransferManagementApp SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('TAS998200002', 'TAS998200003');
UPDATE TransferManagementApp SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH = 'TAS998200003';
UPDATE TransferManagementApp SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d', 'now', 'localtime', '-3 days') WHERE DJBH = 'TAS998200004';

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('TAS9982', '', 4);

-- A second stocked shop of the dealer 000: S9983 holds 6 of H99801 01 M, so an application finds
-- two supplying shops besides the applicant.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA998002', '2026-02-06 00:00:00', '0101', 'CK9983', 6, 1800, 1800, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA998002', 1, 1, 'H99801', '01', 'M', 6, 300, 1, 1800, 300, 1800);

INSERT INTO UserListMX (ULDM, CKDM)
SELECT 'ADMIN', 'CK9986' WHERE 'CK9986' NOT IN (SELECT CKDM FROM UserListMX WHERE ULDM = 'ADMIN');
