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
