-- The settlement of the demo company: booked documents of the agent A01 (channel deliveries and a
-- return), the shop S01 (shop deliveries), the wholesaler WS01 (a wholesale sale) and the supplier G01
-- (a receipt and a return), inserted without lines and then flagged as their forms flag them (they book
-- nothing); sales settlement bills settled (JS00001 takes all of PSJS00001, JS00002 part of
-- QSJS00002), saved (JS00003) and checked (JS00004), a checked purchase settlement bill JJ00001;
-- the card transaction kinds and the tills' payment modes with empty settlement flags, recharges and
-- paid sales of the shop T01 and of the agent A01; the six windows on the menu with their rights items
-- (012-001-001 to -013, 012-002-001 to -013).

INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('QSJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0102', 'CK01', 'CK03', 10, 1000, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '1', '0', '0', '0', '待结算'),
    ('QSJS00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 6, 600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '1', '0', '0', '0', '部分结算');
INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('QRJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'CK01', 'CK03', 1, 150, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '退货');
UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ, Acception = '1', Accepter = '系统管理员', AccTime = DJRQ
WHERE DJBH IN ('QSJS00001', 'QSJS00002');
UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ, Acception = '1', Accepter = '系统管理员', AccTime = DJRQ
WHERE DJBH = 'QRJS00001';

INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('PSJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0101', 'CK02', 'CK01', 8, 800, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '1', '0', '0', '0', '已结算'),
    ('PSJS00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK02', 'CK01', 5, 500, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '0', '0', '0', '待结算');
UPDATE PeihuoStoList SET Send = '1', Sender = '配货员甲', SendTime = DJRQ, Acception = '1', Accepter = '配货员甲', AccTime = DJRQ
WHERE DJBH IN ('PSJS00001', 'PSJS00002');

INSERT INTO WholeSalePeihuoList (DJBH, DJRQ, DM1, DM2, SL, JE, Send, Acception, Stop, Remark) VALUES
    ('PHJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'WS01', 'CK01', 9, 900, '0', '0', '0', '批发待结算');
UPDATE WholeSalePeihuoList SET Send = '1' WHERE DJBH = 'PHJS00001';

INSERT INTO PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, ZDR, ZDRQ, Acception, Stop, Remark) VALUES
    ('CSJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'G01', 'CK01', 20, 2000, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '待结算');
INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, ZDR, ZDRQ, Checked, Stop, Send, Remark) VALUES
    ('CRJS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G01', 'CK01', 3, 300, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '退货待结算');
UPDATE PurchaseStoList SET Acception = '1', Accepter = '入库专员', AccTime = DJRQ WHERE DJBH = 'CSJS00001';
UPDATE PurchaseRetList SET Send = '1', Sender = '入库专员', SendTime = DJRQ WHERE DJBH = 'CRJS00001';

INSERT INTO YewuJiesuanList (DJBH, DJRQ, QDDM, DM1, JSLX, StartRQ, EndRQ, SHOULDAMT, PREAMT, ACTUALAMT, ZDR, ZDRQ, Checked, Checker, CheckTime, JiZhang, JiZhangR, JiZhangRQ, Stop, Payment, Remark) VALUES
    ('JS00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'S01', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 800, 0, 800, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '已结算'),
    ('JS00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'A01', '0', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 200, 0, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '部分结算'),
    ('JS00003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'A01', '0', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 300, 0, 300, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', NULL, NULL, '0', '0', '已保存'),
    ('JS00004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'A01', '0', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 400, 0, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', '0', '已审核');
INSERT INTO YewuJiesuanListMX (DJBH, MXBH, YWDH, DJMC, DJRQ, DM1, JE, HAVEJE, NHAVEJE, EXEJE, Remark) VALUES
    ('JS00001', 1, 'PSJS00001', '商店配货单', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'S01', 800, 0, 800, 800, '已结算'),
    ('JS00002', 1, 'QSJS00002', '渠道配货单', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), 'A01', 600, 0, 600, 200, '部分结算'),
    ('JS00003', 1, 'QSJS00001', '渠道配货单', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'A01', 1000, 0, 1000, 300, '待结算'),
    ('JS00004', 1, 'QSJS00001', '渠道配货单', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'A01', 1000, 0, 1000, 400, '待结算');

INSERT INTO JinhuoJiesuanList (DJBH, DJRQ, QDDM, DM1, StartRQ, EndRQ, SHOULDAMT, PREAMT, ACTUALAMT, ZDR, ZDRQ, Checked, Checker, CheckTime, JiZhang, Stop, Payment, Remark) VALUES
    ('JJ00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 500, 0, 500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '已审核');
INSERT INTO JinhuoJiesuanListMX (DJBH, MXBH, YWDH, DJMC, DJRQ, DM1, JE, HAVEJE, NHAVEJE, EXEJE, Remark) VALUES
    ('JJ00001', 1, 'CSJS00001', '采购入库单', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'G01', 2000, 0, 2000, 500, '待结算');

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('JS', '销售结算单', 4),
    ('JJ', '进货结算单', 1);

-- Settlement ways, their flags left empty; recharges and paid sales of the shop T01 and the agent A01.
INSERT INTO vip_TranCD (code, ChnName, EngName, SystemUse, ISDebit) VALUES
    ('C01', 'VIP卡充值', 'VIP recharge', '1', '0'),
    ('C02', '储值卡充值', 'Stored value recharge', '1', '0');

INSERT INTO CardBatchRecharge (BatchRecID, CreateTime, CreateOp, DM1, Checked, CheckR, CheckTime, RechargeID, Stoped, Remark) VALUES
    ('CZ00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', 'T01', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '0', '门店充值'),
    ('CZ00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', 'A01', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '0', '代理商充值');
INSERT INTO CardBatchRechargeMX (BatchRecID, Account, UserName, CardNo, Transcode, Amount, Opid, Remark, CreateTime) VALUES
    ('CZ00001', 'V0001', '张三', 'K0001', 'C01', 300, '系统管理员', '', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')),
    ('CZ00001', 'V0002', '李四', 'K0002', 'C02', 200, '系统管理员', '', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')),
    ('CZ00002', 'V0003', '王五', 'K0003', 'C01', 500, '系统管理员', '', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'));

-- A paid sale of the agent's warehouse CK03, inserted unaccepted and accepted as the till does.
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark) VALUES
    ('ZXCK0300001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-45 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-45 days'), '0102', 'CK03', 'CK03', 'OutPrice1', 0, 250, 250, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '代理商销售');
UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ WHERE DJBH = 'ZXCK0300001';
INSERT INTO POSEachSellList (DJBH, XPH, CloseID, JE) VALUES
    ('ZXCK0300001', '0001', '01', 100),
    ('ZXCK0300001', '0001', '02', 150);

INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('800', '结算管理', '800', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('012-001', '进货结算单', '800', 'SettlementModule.dll', 'StockBalance', 'TStockBalance', 1, '1'),
    ('012-002', '销售结算单', '800', 'SettlementModule.dll', 'OperationBalance', 'TOperationBalance', 2, '1'),
    ('012-003', '财务其他科目费用单', '800', 'SettlementModule.dll', 'OtherSubjectsFeeList', 'TOtherSubjectsFeeList', 3, '1'),
    ('012-004', 'POS销售预结算单', '800', 'SettlementModule.dll', 'frmPosSalePreJieSuan', 'TfrmPosSalePreJieSuan', 4, '1'),
    ('012-005', '代理商预结算单', '800', 'SettlementModule.dll', 'frmDLSSalePreJieSuan', 'TfrmDLSSalePreJieSuan', 5, '1'),
    ('012-006', '结算方式属性设置', '800', 'SettlementModule.dll', 'frmJieSuanWaySet', 'TfrmJieSuanWaySet', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.FunctionsID || '-' || i.code, i.name, i.code, '1'
FROM (SELECT '012-001' AS FunctionsID UNION ALL SELECT '012-002') f,
     (SELECT '001' AS code, '保存' AS name UNION ALL SELECT '002', '新增' UNION ALL SELECT '003', '修改'
      UNION ALL SELECT '004', '取消' UNION ALL SELECT '005', '删除' UNION ALL SELECT '006', '审核'
      UNION ALL SELECT '007', '结算' UNION ALL SELECT '008', '反结算' UNION ALL SELECT '009', '检索'
      UNION ALL SELECT '010', '查找' UNION ALL SELECT '011', '打印' UNION ALL SELECT '012', '预览'
      UNION ALL SELECT '013', '刷新') i;

-- Supply differences of the four kinds, made as ST_ExecuteTodiffListExp makes them on acceptance: the
-- documents (of their own products CY2601 and CY2602, their amounts 0 so no settlement offers them) sent and received with other quantities (SL3), the difference bills inserted unaccepted and
-- then accepted with their documents, so both book. The channel delivery's difference is linked (DJGL)
-- to the shop delivery's; the first lines of the return differences are scrapped by a checked channel
-- scrap bill and its linked shop scrap bill.
INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('CY2601', '差异夹克', '件', 'A01', 'E1', '', '', 80, 82, 139, 120, 100, 130, 90, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('CY2602', '差异长裤', '条', 'A01', 'E1', '', '', 60, 62, 199, 150, 100, 180, 70, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('CY2601', '01'),
    ('CY2601', '02'),
    ('CY2602', '01');
INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('CY2601', 'M'),
    ('CY2601', 'L'),
    ('CY2602', 'S');
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('QSCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'CK01', 'CK03', 15, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '差异配货');
INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('QSCY00001', 1, 1001, 'CY2601', '01', 'M', 10, 8, 100, 1, 1000, 139, 1390),
    ('QSCY00001', 2, 1002, 'CY2601', '02', 'L', 5, 6, 100, 1, 500, 139, 695);
INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('QRCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'CK01', 'CK03', 6, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '差异退货');
INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('QRCY00001', 1, 1001, 'CY2601', '01', 'M', 4, 3, 100, 1, 400, 139, 556),
    ('QRCY00001', 2, 1002, 'CY2602', '01', 'S', 2, 0, 100, 1, 200, 199, 398);
INSERT INTO PeihuoStoList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('PSCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK02', 'CK01', 6, 0, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '差异配货');
INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PSCY00001', 1, 1001, 'CY2601', '01', 'M', 6, 4, 100, 1, 600, 139, 834);
INSERT INTO PeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, SL, JE, ZDR, ZDRQ, Checked, Send, Acception, Stop, Remark) VALUES
    ('PRCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK02', 'CK01', 5, 0, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '差异退货');
INSERT INTO PeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PRCY00001', 1, 1001, 'CY2601', '01', 'M', 3, 2, 100, 1, 300, 139, 417),
    ('PRCY00001', 2, 1002, 'CY2602', '01', 'S', 2, 1, 100, 1, 200, 199, 398);
UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ WHERE DJBH = 'QSCY00001';
UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ WHERE DJBH = 'QRCY00001';
UPDATE PeihuoStoList SET Send = '1', Sender = '配货员甲', SendTime = DJRQ WHERE DJBH = 'PSCY00001';
UPDATE PeihuoRetList SET Send = '1', Sender = '配货员甲', SendTime = DJRQ WHERE DJBH = 'PRCY00001';

INSERT INTO RoutePeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, OrderID, NoticeID, QDDM, DM1, DM2, DM3, DJGL, SL, ZDR, ZDRQ, Acception, Stop, Executed, Spare5, Remark) VALUES
    ('CYQSCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QS', 'QSCY00001', 'QDCY00001', 'QNCY00001', '0102', 'CK03', 'CK01', 'A01', 'CYPSCY00001', 1, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', 0, '渠道配货差异'),
    ('CYQRCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QR', 'QRCY00001', '', '', '0102', 'CK01', 'CK03', '', '', 3, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', 0, '渠道退货差异');
INSERT INTO RoutePeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CYQSCY00001', 1, 1001, 'CY2601', '01', 'M', 2, 8, 10, 0, 100, 1, 200, 139, 278),
    ('CYQSCY00001', 2, 1002, 'CY2601', '02', 'L', -1, 6, 5, 0, 100, 1, -100, 139, -139),
    ('CYQRCY00001', 1, 1001, 'CY2601', '01', 'M', 1, 3, 4, 0, 100, 1, 100, 139, 139),
    ('CYQRCY00001', 2, 1002, 'CY2602', '01', 'S', 2, 0, 2, 0, 100, 1, 200, 199, 398);
INSERT INTO PeihuoDiffList (DJBH, DJRQ, DJLX, SingleID, OrderID, NoticeID, QDDM, DM1, DM2, DM3, DJGL, SL, ZDR, ZDRQ, Acception, Stop, Executed, Spare5, Remark) VALUES
    ('CYPSCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'PS', 'PSCY00001', '', '', '0101', 'CK02', 'CK01', 'S01', '', 2, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', 0, '商店配货差异'),
    ('CYPRCY00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'PR', 'PRCY00001', '', '', '0101', 'CK01', 'CK02', 'S01', '', 2, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', 0, '商店退货差异');
INSERT INTO PeihuoDiffListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CYPSCY00001', 1, 1001, 'CY2601', '01', 'M', 2, 4, 6, 0, 100, 1, 200, 139, 278),
    ('CYPRCY00001', 1, 1001, 'CY2601', '01', 'M', 1, 2, 3, 0, 100, 1, 100, 139, 139),
    ('CYPRCY00001', 2, 1002, 'CY2602', '01', 'S', 1, 1, 2, 0, 100, 1, 100, 199, 199);
UPDATE RoutePeihuoDiffList SET Acception = '1', Accepter = ZDR, AccTime = DJRQ WHERE DJBH IN ('CYQSCY00001', 'CYQRCY00001');
UPDATE PeihuoDiffList SET Acception = '1', Accepter = ZDR, AccTime = DJRQ WHERE DJBH IN ('CYPSCY00001', 'CYPRCY00001');
UPDATE RoutePeihuoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QSCY00001';
UPDATE RoutePeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QRCY00001';
UPDATE PeihuoStoList SET Acception = '1', Accepter = '配货员甲', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'PSCY00001';
UPDATE PeihuoRetList SET Acception = '1', Accepter = '配货员甲', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'PRCY00001';

INSERT INTO ScrapList (DJBH, DJRQ, DJLX, DJGL, QDDM, DM1, DM2, DM3, SingleID, Spare3, SPARE4, Spare6, SL, JE, BZJE, ZDR, ZDRQ, Checked, Checker, CheckTime, Executed, Executer, ExecuteTime, Stop, Spare1, Remark) VALUES
    ('QCCK0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', 'CYQRCY00001', '0102', 'CK01', 'CK03', '', 'QRCY00001', 'CYQRCY00001', '1', 'QCCK0100002', 1, 100, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '渠道报废'),
    ('QCCK0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '0', '0101', 'CK01', 'CK02', 'S01', 'PRCY00001', 'CYPRCY00001', '1', '', 1, 100, 139, '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '配货员甲', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', '0', '商店报废');
INSERT INTO ScrapListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('QCCK0100001', 1, 1001, 'CY2601', '01', 'M', 1, 1, 0, 0, 100, 1, 100, 139, 139),
    ('QCCK0100002', 1, 1001, 'CY2601', '01', 'M', 1, 1, 0, 0, 100, 1, 100, 139, 139);
UPDATE RoutePeihuoDiffListMX SET SL3 = 1 WHERE DJBH = 'CYQRCY00001' AND SPXH = 1001;
UPDATE PeihuoDiffListMX SET SL3 = 1 WHERE DJBH = 'CYPRCY00001' AND SPXH = 1001;

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('QCCK01', '报废红冲单', 2);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('012-007', '渠道配/退货差异单', '800', 'SettlementModule.dll', 'RoutePeihuoDiffFrm', 'TRoutePeihuoDiffFrm', 7, '1'),
    ('012-008', '商店配/退货差异单', '800', 'SettlementModule.dll', 'PeihuoDiffFrm', 'TPeihuoDiffFrm', 8, '1'),
    ('012-009', '渠道报废单', '800', 'SettlementModule.dll', 'RoutescrapFrm', 'TRoutescrapFrm', 9, '1'),
    ('012-010', '商店报废单', '800', 'SettlementModule.dll', 'PerhuoScrapFrm', 'TPerhuoScrapFrm', 10, '1'),
    ('012-011', '渠道配货红冲单', '800', 'SettlementModule.dll', 'RoutepeihuoAdjustmentFrm', 'TRoutepeihuoAdjustmentFrm', 11, '1'),
    ('012-012', '商店配货红冲单', '800', 'SettlementModule.dll', 'PeihuoadjustmentFrm', 'TPeihuoadjustmentFrm', 12, '1');

-- The difference forms' rights items keep the numbers their forms test (012-003- and 012-006- the
-- difference bills, 012-004- and 012-007- the red-offset bills, 012-005- and 012-008- the scrap bills),
-- each under its form's function.
INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.prefix || '-' || i.code, i.name, i.code, '1'
FROM (SELECT '012-007' AS FunctionsID, '012-003' AS prefix UNION ALL SELECT '012-008', '012-006') f,
     (SELECT '001' AS code, '执行' AS name UNION ALL SELECT '002', '查找' UNION ALL SELECT '003', '打印'
      UNION ALL SELECT '004', '刷新') i;
INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.prefix || '-' || i.code, i.name, i.code, '1'
FROM (SELECT '012-011' AS FunctionsID, '012-004' AS prefix UNION ALL SELECT '012-012', '012-007'
      UNION ALL SELECT '012-009', '012-005' UNION ALL SELECT '012-010', '012-008') f,
     (SELECT '001' AS code, '保存' AS name UNION ALL SELECT '002', '修改' UNION ALL SELECT '003', '取消'
      UNION ALL SELECT '004', '删除' UNION ALL SELECT '005', '审核' UNION ALL SELECT '006', '复审'
      UNION ALL SELECT '007', '查找' UNION ALL SELECT '008', '打印' UNION ALL SELECT '009', '刷新') i;

-- The reports and the two small statistics on the menu with the items their windows test (export
-- 012-009-001 to 012-012-001, 012-017-001); a debit card transaction kind that the recharge detail
-- leaves out.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('012-017', '经销商商品调价单统计', '800', 'SettlementModule.dll', 'SpChangePriceStat', 'TSpChangePriceStat', 17, '1'),
    ('012-019', '应收明细报表', '800', 'SettlementModule.dll', 'JieSuanReport', 'TJieSuanReport', 19, '1'),
    ('012-020', '应收汇总报表', '800', 'SettlementModule.dll', 'JieSuanHZ_Report', 'TJieSuanHZ_Report', 20, '1'),
    ('012-021', '应付明细报表', '800', 'SettlementModule.dll', 'JinhuoReport', 'TJinhuoReport', 21, '1'),
    ('012-022', '应付汇总报表', '800', 'SettlementModule.dll', 'JinHuoHZ_Report', 'TJinHuoHZ_Report', 22, '1'),
    ('012-023', '商场会员卡充值明细', '800', 'SettlementModule.dll', 'SalerBalancel', 'TSalerBalancel', 23, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('012-017', '012-017-001', '导出EXCEL', '001', '1'),
    ('012-019', '012-012-001', '导出EXCEL', '001', '1'),
    ('012-020', '012-010-001', '导出EXCEL', '001', '1'),
    ('012-021', '012-011-001', '导出EXCEL', '001', '1'),
    ('012-022', '012-009-001', '导出EXCEL', '001', '1');

INSERT INTO vip_TranCD (code, ChnName, EngName, SystemUse, ISDebit) VALUES
    ('D01', '会员卡消费', 'Card payment', '1', '1');

-- Dealer price adjustments of the dealer TJ01 on its own products KJ2601 and KJ2602 (its own product
-- list): executed after the re-check, checked, saved, stopped, and one before the statistics' month;
-- a posted purchase settlement bill of the supplier YF01 holding only a prepaid amount, which the
-- payables reports show against no document.
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('TJ01', '调价经销商', '4', '0102', '000', 'CK01', 'TJ01', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice1', 1, '1', '1', '0', '0');
INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('KJ2601', '调价风衣', '件', 'A01', 'E1', '', '', 120, 125, 399, 299, 239, 359, 130, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('KJ2602', '调价西裤', '条', 'A01', 'E1', '', '', 70, 72, 259, 199, 159, 229, 80, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('KJ2601', '01'),
    ('KJ2601', '03'),
    ('KJ2602', '02');
INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('KJ2601', 'M'),
    ('KJ2602', 'L');
INSERT INTO cutmerSpList (customerID, ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop) VALUES
    ('TJ01', 'KJ2601', '调价风衣', '件', 'A01', 'E1', '', '', 369, 279, 219, 339, 130, '0'),
    ('TJ01', 'KJ2602', '调价西裤', '条', 'A01', 'E1', '', '', 259, 199, 159, 229, 80, '0');
INSERT INTO CutmerSpListPriceAdj (DJBH, DJRQ, ZDR, ZDRQ, Checked, Checker, checkTime, ReChecked, ReChecker, ReCheckTime, Stop, stoper, stopTime, Executed, executer, executTime, CustomerID) VALUES
    ('CUATJ0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days'), '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-19 days'), 'TJ01'),
    ('CUATJ0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, 'TJ01'),
    ('CUATJ0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, 'TJ01'),
    ('CUATJ0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', NULL, NULL, '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', NULL, NULL, 'TJ01'),
    ('CUATJ0100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-50 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-50 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-50 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-50 days'), '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-49 days'), 'TJ01');
INSERT INTO CutmerSpListPriceAdjMx (DJBH, ProductID, ProductName, OutPrice1, OutPrice2, OutPrice3, OutPrice4, isPass, remark) VALUES
    ('CUATJ0100001', 'KJ2601', NULL, 369, 279, 219, 339, '1', '换季调价'),
    ('CUATJ0100001', 'KJ2602', NULL, 259, 199, 159, 229, '0', '未执行'),
    ('CUATJ0100002', 'KJ2601', NULL, 349, 269, 209, 329, '0', '待复审'),
    ('CUATJ0100003', 'KJ2602', NULL, 239, 189, 149, 219, '0', '新建'),
    ('CUATJ0100004', 'KJ2601', NULL, 329, 259, 199, 309, '0', '已终止'),
    ('CUATJ0100005', 'KJ2601', NULL, 379, 289, 229, 349, '1', '上季');
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('CUATJ01', '客户商品价格调整单', 5);

INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, LXR, JGXZ, ZK, Spare1) VALUES
    ('YF01', '预付成衣厂', '02', '01', '01', '孙经理', 'InPrice1', 1, '0');
INSERT INTO JinhuoJiesuanList (DJBH, DJRQ, QDDM, DM1, StartRQ, EndRQ, SHOULDAMT, PREAMT, ACTUALAMT, ZDR, ZDRQ, Checked, Checker, CheckTime, JiZhang, JiZhangR, JiZhangRQ, Stop, Payment, Remark) VALUES
    ('JJYF00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '01', 'YF01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), 0, 1500, -1500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-6 days'), '0', '0', '预付货款');
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('JJYF', '进货结算单', 1);
