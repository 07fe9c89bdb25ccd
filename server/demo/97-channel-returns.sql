-- The channel return road of the demo company on a product and warehouses of its own: a checked
-- return application, an application executed into a checked notice with a live return, a stopped
-- notice, sent and accepted returns booked by their flags, a return of a goods transfer, a notice
-- that carries on a shop return notice, and a channel operator (password 1234) of its own group.

-- R97A returns goods to R97W (a warehouse of its own channel and dealer, so no chooser of the others
-- offers it); R97S (its customer record has Spare8 1) accepts by scanning.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('R97W', '退货总仓', '1', '0197', 'R97W', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('R97A', '退货代理仓', '4', '0102', 'R97A', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8),
    ('R97S', '退货扫描仓', '4', '0102', 'R97S', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('R97A', '退货代理商', '4', '0102', '000', 'R97W', 'R97A', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('R97S', '退货扫描商', '4', '0102', '000', 'R97W', 'R97S', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '1');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('R97001', '退货衬衫', '件', 'A01', 'E1', '', '', 20, 21, 100, 90, 80, 70, 18, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('R97002', '退货长裤', '条', 'A03', 'E1', '', '', 30, 31, 120, 110, 100, 90, 28, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('R97003', '退货围巾', '条', '', 'E2', '', '', 5, 6, 15, 12.34, 11, 12345.67, 4, '0', '系统管理员', '2026-01-01 00:00:00');

-- The shirt's colours and sizes the return lines use, so that its barcodes scan.
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('R97001', '01'),
    ('R97001', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('R97001', 'M'),
    ('R97001', 'L');

-- R97P: its own price (PRI) of OutPrice2 with 0.9 under the business way 01, the standard set
-- from OutPrice4 without a discount.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('R97P', '退货定价仓', '4', '0102', 'R97P', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('R97P', '退货定价商', '4', '0102', '000', 'R97W', 'R97P', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice4', 1, '1', '1', '0', '0');

INSERT INTO CustomerListMX (CustomerID, BusinessWayID, ZK, JGXZ, PRI) VALUES
    ('R97P', '01', 0.9, 'OutPrice2', 1);

-- 库存调整 SA097001: what the agents hold to send back.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA097001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'R97A', 100, 10000, 10000, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '退货备货'),
    ('SA097002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'R97S', 20, 2000, 2000, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '退货备货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA097001', 1, 1, 'R97001', '01', 'M', 50, 100, 1, 5000, 100, 5000),
    ('SA097001', 2, 2, 'R97001', '02', 'L', 50, 100, 1, 5000, 100, 5000),
    ('SA097002', 1, 1, 'R97001', '01', 'M', 20, 100, 1, 2000, 100, 2000);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days') WHERE DJBH IN ('SA097001', 'SA097002');

-- 渠道退货申请单: QAA019701 checked, not executed; QAA019702 executed into QNA019702.
INSERT INTO RoutePeihuoRetAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark) VALUES
    ('QAA019701', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 16, 1024, 1600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货待执行'),
    ('QAA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'R97W', 'R97A', 4, 256, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货已通知');

INSERT INTO RoutePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QAA019701', 1, 1001, 'R97001', '01', 'M', 10, 3, 0, 64, 0.8, 640, 80, 800, 64, 640, 1, 80, 800, '01', '0'),
    ('QAA019701', 2, 1002, 'R97001', '02', 'L', 6, 0, 0, 64, 0.8, 384, 80, 480, 64, 384, 1, 80, 480, '01', '0'),
    ('QAA019702', 1, 1001, 'R97001', '01', 'M', 4, 4, 0, 64, 0.8, 256, 80, 320, 64, 256, 1, 80, 320, '01', '0');

UPDATE RoutePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QAA019701', 'QAA019702');
UPDATE RoutePeihuoRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QAA019702';

-- 渠道退货通知单: QNA019702 from QAA019702 with the live return QRA019702; QNA019703 stopped;
-- QNA019706 carries on the shop return notice PR097001.
INSERT INTO RoutePeihuoRetNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID, DJGL) VALUES
    ('QNA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 4, 256, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货通知', 'QAA019702', ''),
    ('QNA019703', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 2, 128, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货停止', '', ''),
    ('QNA019706', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 2, 128, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '店铺退货', '', 'PR097001');

INSERT INTO RoutePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QNA019702', 1, 1001, 'R97001', '01', 'M', 4, 0, 0, 1, 64, 0.8, 256, 80, 320, 64, 256, 1, 80, 320, '01', '0'),
    ('QNA019703', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0'),
    ('QNA019706', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0');

UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QNA019702', 'QNA019706');
UPDATE RoutePeihuoRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QNA019703';

-- 店铺退货通知单 PR097001, behind the channel return notice QNA019706.
INSERT INTO PeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PR097001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'R97A', 'R97W', 'OutPrice3', 0.8, 2, 128, 160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '0', '0', '0', '渠道退货');

-- 渠道退货单: QRA019702 live from QNA019702; QRA019704 sent and accepted, QRA019705 sent (booked by
-- their flags); QRA019707 of a goods transfer, sent; QRA019708 sent by the scanning agent.
INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, OrderID, NoticeID, DJGL, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QRA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97A', 1, 64, 80, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QAA019702', 'QNA019702', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货在途'),
    ('QRA019704', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'R97W', 'R97A', 3, 192, 240, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货已验收'),
    ('QRA019705', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'R97W', 'R97A', 2, 128, 160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货已发出'),
    ('QRA019707', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97A', 1, 64, 80, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', 'th097001', '0', '0', '0', '0', '0', '0', '0', '0', '调拨退货'),
    ('QRA019708', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97S', 5, 320, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '扫描退货');

INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QRA019702', 1, 1001, 'R97001', '01', 'M', 1, 4, 3, 0, 64, 0.8, 64, 80, 80, 64, 64, 1, 80, 80, '01', '0'),
    ('QRA019704', 1, 1001, 'R97001', '02', 'L', 3, 0, 0, 3, 64, 0.8, 192, 80, 240, 64, 192, 1, 80, 240, '01', '0'),
    ('QRA019705', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0'),
    ('QRA019707', 1, 1001, 'R97001', '01', 'M', 1, 0, 0, 0, 64, 0.8, 64, 80, 80, 64, 64, 1, 80, 80, '01', '0'),
    ('QRA019708', 1, 1001, 'R97001', '01', 'M', 5, 0, 0, 0, 64, 0.8, 320, 80, 400, 64, 320, 1, 80, 400, '01', '0');

UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH IN ('QRA019704', 'QRA019705');
UPDATE RoutePeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QRA019704';
UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('QRA019707', 'QRA019708');

-- Q014: a channel operator managing no warehouse; its group holds the six channel forms with every
-- rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('66', '渠道退货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q014', '渠道退货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''66''', '''渠道退货员''', '66', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '66', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '66', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '66', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b;
