-- The shop allocations of the demo company: the shop A9981 (warehouse AK9981, stocked by the checked
-- adjustment SA998001) sends to the shop A9982 (warehouse AK9982, two arrival days from AK9981) the
-- products A99801 (two colours, two sizes) and A99802 (one colour, three sizes); A9983 has no transfer
-- price column and A9984 a transfer discount of 0, so the transfer pickers refuse them; A9985 is a
-- shop without a route from AK9981. Allocations in every state: saved, checked, executed, accepted and
-- stopped; the executed and accepted ones carry the shop delivery St_MusterFreightEx makes (from
-- AK9981 to AK9982, priced by A9982's OutPrice2 and DRZK 0.8), inserted unbooked and booked by its
-- flags. The allocation window on the menu beside the shop transfer, under its menu item "00701".

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, DefMCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('AK9981', '调拨出货商店仓', '8', '0101', 'A9981', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('AK9982', '调拨收货商店仓', '8', '0101', 'A9982', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('AK9983', '无调价商店仓', '8', '0101', 'A9983', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('AK9984', '零折扣商店仓', '8', '0101', 'A9984', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1),
    ('AK9985', '无线路商店仓', '8', '0101', 'A9985', '01', '02', '', '', '0', '1', '1', 'OutPrice1', 1, 1);

UPDATE StorageList SET FZR = '李收货', LXDH = '0571-88880000', YB = '310000', LXDZ = '杭州市延安路9号' WHERE StorageID = 'AK9982';

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('A9981', '调拨出货商店', '8', '0101', '000', 'AK9981', 'AK9981', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 0.9, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('A9982', '调拨收货商店', '8', '0101', '000', 'AK9982', 'AK9982', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice2', 0.8, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('A9983', '无调价商店', '8', '0101', '000', 'AK9983', 'AK9983', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, '', 0.9, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('A9984', '零折扣商店', '8', '0101', '000', 'AK9984', 'AK9984', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 0, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('A9985', '无线路商店', '8', '0101', '000', 'AK9985', 'AK9985', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES
    ('AK9982', 'AK9981', 2);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('A99801', '调拨夹克', '件', '01', '01', '2026', 'M', 80, 82, 300, 250, 200, 280, 90, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('A99802', '调拨长裤', '条', '02', '02', '2026', 'M', 60, 62, 200, 150, 120, 180, 70, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('A99801', '01'),
    ('A99801', '02'),
    ('A99802', '01');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('A99801', 'M'),
    ('A99801', 'L'),
    ('A99802', 'M'),
    ('A99802', 'L'),
    ('A99802', 'XL');

-- The sending shop's stock: a checked adjustment, which books as it is saved.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA998001', '2026-02-06 00:00:00', '0101', 'AK9981', 50, 13000, 13000, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA998001', 1, 1, 'A99801', '01', 'M', 20, 300, 1, 6000, 300, 6000),
    ('SA998001', 2, 2, 'A99801', '02', 'L', 20, 300, 1, 6000, 300, 6000),
    ('SA998001', 3, 3, 'A99802', '01', 'M', 10, 200, 1, 2000, 200, 2000);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('010-002', '商店调拨单', '700', 'AllocationModule.dll', 'Allocate', 'TAllocate', 8, '1');

-- 商店调拨单: THA998100001 saved, THA998100002 checked, THA998100003 executed, THA998100004 accepted,
-- THA998100005 stopped.
INSERT INTO TransferManagement (DJBH, DJRQ, QDDM, TransferType, DM1, DM2, DM3, DCZK, DRZK, FHXX, DeliveryType, SGDH, Spare4, SL, JE, BZJE, Checked, Spare1, Executed, Acception, Stop, Spare8, ZDR, ZDRQ, DJGL, Remark) VALUES
    ('THA998100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', '01', 'A9981', 'A9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★调货类型：01', '', '', '', 3, 600, 900, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '新建'),
    ('THA998100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', '01', 'A9981', 'A9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★调货类型：01', '', '', '', 4, 800, 1200, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '已审核'),
    ('THA998100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', '01', 'A9981', 'A9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★到货天数:2天', '快递', '01-0000011', 'SF0011', 2, 400, 600, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '', '已执行'),
    ('THA998100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', '02', 'A9981', 'A9982', '', 0.9, 0.8, '★由调拨出货商店调入调拨收货商店★到货天数:2天', '自取', '01-0000012', '', 1, 200, 300, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '已验收'),
    ('THA998100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0101', '01', 'A9981', 'A9985', '', 0.9, 1, '★由调拨出货商店调入无线路商店★调货类型：01', '', '', '', 1, 270, 300, '0', '0', '0', '0', '0', 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '', '已终止');

INSERT INTO TransferManagementMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('THA998100001', 1, 1001, 'A99801', '01', 'M', 2, 0, 0, 0, 200, 0.8, 400, 300, 600),
    ('THA998100001', 2, 2001, 'A99802', '01', 'M', 1, 0, 0, 0, 200, 1, 200, 200, 200),
    ('THA998100002', 1, 1001, 'A99801', '01', 'M', 4, 0, 0, 0, 200, 0.8, 800, 300, 1200),
    ('THA998100003', 1, 1001, 'A99801', '02', 'L', 2, 0, 0, 0, 200, 0.8, 400, 300, 600),
    ('THA998100004', 1, 1001, 'A99801', '01', 'M', 1, 0, 0, 0, 200, 0.8, 200, 300, 300),
    ('THA998100005', 1, 1001, 'A99801', '02', 'L', 1, 0, 0, 0, 270, 0.9, 270, 300, 300);

UPDATE TransferManagement SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THA998100002', 'THA998100003', 'THA998100004');
UPDATE TransferManagement SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d', 'now', 'localtime', '-2 days') WHERE DJBH IN ('THA998100003', 'THA998100004');
UPDATE TransferManagement SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d', 'now', 'localtime', '-1 days') WHERE DJBH = 'THA998100004';
UPDATE TransferManagement SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d', 'now', 'localtime', '-4 days') WHERE DJBH = 'THA998100005';

-- The deliveries of the executed and the accepted allocation, from AK9981 to AK9982.
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff) VALUES
    ('PSAK998200001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THA998100003', '0101', 'AK9982', 'AK9981', 'OutPrice2', 0.8, 2, 400, 500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0'),
    ('PSAK998200002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'THA998100004', '0101', 'AK9982', 'AK9981', 'OutPrice2', 0.8, 1, 200, 250, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0');

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PSAK998200001', 1, 1001, 'A99801', '02', 'L', 2, 0, 0, 0, 200, 0.8, 400, 250, 500),
    ('PSAK998200002', 1, 1001, 'A99801', '01', 'M', 1, 0, 0, 0, 200, 0.8, 200, 250, 250);

UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PSAK998200001', 'PSAK998200002');
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PSAK998200002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('THA9981', '', 5),
    ('PSAK9982', '', 2);
