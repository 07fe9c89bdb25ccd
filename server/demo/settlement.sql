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
