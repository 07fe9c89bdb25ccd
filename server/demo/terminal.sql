-- The terminal sales and return bills of the demo company: four shops of the head office's channel "01"
-- (T01 of kind 3, T07 of kind 7 without return terms, T08 of kind 8, and T09 with return terms but without
-- delivery terms), their warehouses TK01, TK07,
-- TK08 and TK09, three products (ZS6601 with colours and sizes, ZS6602 stopped, ZS6603 without sizes
-- or picture folder), bills of TK01 saved, stopped and accepted (inserted unaccepted, then
-- accepted by the form's own UPDATE) with payments of two modes, the window on the menu with its
-- rights items, and three terminal operators: T001 manages TK01 with some of the rights, T002 the
-- three shops' warehouses with every right, T003 no warehouse with every right.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('TK01', '终端一号店仓', '8', '01', 'T01', '01', '02', 'CK01', '0', '1', '1', 'OutPrice1', 0.9, 0.9),
    ('TK07', '终端七号店仓', '8', '01', 'T07', '01', '02', 'CK01', '0', '1', '1', 'OutPrice2', 1, 1),
    ('TK08', '终端八号店仓', '8', '01', 'T08', '01', '02', 'CK01', '0', '1', '1', 'OutPrice1', 0.8, 0.8),
    ('TK09', '终端九号店仓', '8', '01', 'T09', '01', '02', 'CK01', '0', '1', '1', '', 0, 0);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('T01', '终端一号店', '3', '01', '', 'CK01', 'TK01', '01', '02', 'OutPrice1', 0.9, 0.9, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', 0),
    ('T07', '终端七号店', '7', '01', '', 'CK01', 'TK07', '01', '02', 'OutPrice2', 1, 1, '', 0, 'OutPrice2', 1, 'OutPrice1', 1, '1', '1', '0', 0),
    ('T08', '终端八号店', '8', '01', '', 'CK01', 'TK08', '01', '02', 'OutPrice1', 0.8, 0.8, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', 0),
    ('T09', '终端九号店', '3', '01', '', 'CK01', 'TK09', '01', '02', '', 0, 0, 'OutPrice1', 0.9, '', 0, '', 0, '1', '1', '0', 0);

INSERT INTO SpList (ProductID, ProductName, ProductDW, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, BarCode, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('ZS6601', '终端演示卫衣', '件', 60, 62, 200, 180, 150, 190, 70, 'ZS660101M', '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('ZS6602', '终端停用夹克', '件', 80, 82, 300, 280, 250, 290, 90, 'ZS660201M', '1', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('ZS6603', '终端均码围巾', '条', 20, 22, 60, 55, 50, 58, 25, 'ZS660301', '0', '系统管理员', '2026-01-01 00:00:00', '');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('ZS6601', '01'), ('ZS6601', '02'),
    ('ZS6602', '01'),
    ('ZS6603', '03');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('ZS6601', 'S'), ('ZS6601', 'M'), ('ZS6601', 'L'),
    ('ZS6602', 'M');

INSERT INTO AccountCloseMode (CloseID, CloseName) VALUES
    ('01', '现金'),
    ('02', '银行卡'),
    ('03', '储值卡');

-- The windows on the menu, under 终端销售.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('008-001', '终端销售单', '300', 'TillSales.dll', 'POSConsignment', 'TPOSConsignment', 2, '1'),
    ('008-002', '终端退货单', '300', 'TillSales.dll', 'POSRetList', 'TPOSRetList', 3, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('014', '验收', '0'),
    ('015', '终止', '0'),
    ('016', '检索', '0'),
    ('017', '预览', '0'),
    ('018', '单据导出', '1'),
    ('013', '刷新', '0');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('008-001', '008-001-001', '保存', '001', '1'),
    ('008-001', '008-001-002', '新增', '002', '1'),
    ('008-001', '008-001-003', '修改', '003', '1'),
    ('008-001', '008-001-004', '取消', '004', '1'),
    ('008-001', '008-001-005', '删除', '005', '1'),
    ('008-001', '008-001-006', '验收', '014', '1'),
    ('008-001', '008-001-007', '终止', '015', '1'),
    ('008-001', '008-001-008', '检索', '016', '1'),
    ('008-001', '008-001-009', '查找', '006', '1'),
    ('008-001', '008-001-010', '打印', '007', '1'),
    ('008-001', '008-001-011', '预览', '017', '1'),
    ('008-001', '008-001-012', '刷新', '013', '1'),
    ('008-002', '008-002-001', '保存', '001', '1'),
    ('008-002', '008-002-002', '新增', '002', '1'),
    ('008-002', '008-002-003', '修改', '003', '1'),
    ('008-002', '008-002-004', '取消', '004', '1'),
    ('008-002', '008-002-005', '删除', '005', '1'),
    ('008-002', '008-002-006', '验收', '014', '1'),
    ('008-002', '008-002-007', '终止', '015', '1'),
    ('008-002', '008-002-008', '检索', '016', '1'),
    ('008-002', '008-002-009', '查找', '006', '1'),
    ('008-002', '008-002-010', '打印', '007', '1'),
    ('008-002', '008-002-011', '预览', '017', '1'),
    ('008-002', '008-002-012', '刷新', '013', '1');

-- The terminal operators (password 1234). Group 97 holds the window with save, new, edit, cancel,
-- delete, the search panel and refresh; group 98 every item. T001 manages TK01, T002 the three shops'
-- warehouses, T003 none.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('97', '终端录单员', '', '1'),
    ('98', '终端主管', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('T001', '终端录单员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'T01', '1', '1', '''97''', '''终端录单员''', '01', '0', ''),
    ('T002', '终端主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'T01', '1', '1', '''98''', '''终端主管''', '01', '0', ''),
    ('T003', '终端稽核', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''98''', '''终端主管''', '01', '0', '');

-- The administrator manages every warehouse, the shops' too.
INSERT INTO UserListMX (ULDM, CKDM)
SELECT 'ADMIN', StorageID FROM StorageList
WHERE StorageID LIKE 'TK%' AND StorageID NOT IN (SELECT CKDM FROM UserListMX WHERE ULDM = 'ADMIN');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('T001', 'TK01'),
    ('T002', 'TK01'),
    ('T002', 'TK07'),
    ('T002', 'TK08');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('97', '008-001', '1', '1'),
    ('98', '008-001', '1', '1'),
    ('97', '008-002', '1', '1'),
    ('98', '008-002', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '97', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID = '008-001' AND FunctionsItemID IN ('008-001-001', '008-001-002', '008-001-003', '008-001-004',
                                                        '008-001-005', '008-001-008', '008-001-012');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '98', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '008-001';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '97', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID = '008-002' AND FunctionsItemID IN ('008-002-001', '008-002-002', '008-002-003', '008-002-004',
                                                        '008-002-005', '008-002-008', '008-002-012');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '98', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID = '008-002';

-- 终端销售单 of TK01: ZXTK0100001 saved, ZXTK0100002 stopped, ZXTK0100003 accepted.
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Spare8, Remark) VALUES
    ('ZXTK0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'TK01', 'TK01', 'OutPrice1', 3, 540, 600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', NULL, '已保存'),
    ('ZXTK0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'TK01', 'TK01', 'OutPrice1', 1, 180, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', 0, '已终止'),
    ('ZXTK0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', 2, '已验收');

INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7) VALUES
    ('ZXTK0100001', 1, 1, 'ZS6601', '01', 'M', 2, 180, 0.9, 360, 200, 400, 70),
    ('ZXTK0100001', 2, 2, 'ZS6601', '02', 'L', 1, 180, 0.9, 180, 200, 200, 70),
    ('ZXTK0100002', 1, 1, 'ZS6601', '01', 'S', 1, 180, 0.9, 180, 200, 200, 70),
    ('ZXTK0100003', 1, 1, 'ZS6601', '01', 'M', 2, 180, 0.9, 360, 200, 400, 70),
    ('ZXTK0100003', 2, 2, 'ZS6601', '02', 'S', 1, 200, 1, 200, 200, 200, 70);

UPDATE POSSellList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
WHERE DJBH = 'ZXTK0100002';

UPDATE POSSellList SET Acception='1',Accepter='系统管理员', AccTime=strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'),
    SL=IFNULL(A.SL,0),JE=IFNULL(A.JE,0),BZJE=IFNULL(A.BZJE,0)
FROM (SELECT DJBH,SUM(sl) AS sl,SUM(je) AS je,SUM(bzje) AS bzje FROM POSSellListMX WHERE djbh='ZXTK0100003' GROUP BY djbh) A
WHERE POSSellList.DJBH=A.DJBH;

-- Two tickets of the accepted bill: one paid in cash, one paid partly in cash and partly by card.
INSERT INTO POSEachSellList (DJBH, XPH, CloseID, JE) VALUES
    ('ZXTK0100003', '0001', '01', 360),
    ('ZXTK0100003', '0002', '01', 50),
    ('ZXTK0100003', '0002', '02', 150);

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('ZXTK01', '', 3),
    ('ZTTK01', '', 3);

-- 终端退货单 of TK01: ZTTK0100001 saved, ZTTK0100002 stopped, ZTTK0100003 accepted (inserted unaccepted,
-- then accepted by the form's own UPDATE, which books its goods back into TK01).
INSERT INTO POSRetList (DJBH, DJRQ, SupplementTime, DJGL, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Spare8, Remark) VALUES
    ('ZTTK0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'ZXTK0100003', '01', 'TK01', 'TK01', 'OutPrice1', 1, 200, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', NULL, '已保存'),
    ('ZTTK0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', '01', 'TK01', 'TK01', 'OutPrice1', 1, 200, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', 0, '已终止'),
    ('ZTTK0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'ZXTK0100003', '01', 'TK01', 'TK01', 'OutPrice1', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', 1, '已验收');

INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7) VALUES
    ('ZTTK0100001', 1, 1, 'ZS6601', '01', 'M', 1, 200, 1, 200, 200, 200, 70),
    ('ZTTK0100002', 1, 1, 'ZS6601', '02', 'S', 1, 200, 1, 200, 200, 200, 70),
    ('ZTTK0100003', 1, 1, 'ZS6601', '01', 'M', 1, 180, 0.9, 180, 200, 200, 70);

UPDATE POSRetList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
WHERE DJBH = 'ZTTK0100002';

UPDATE POSRetList SET Acception='1',Accepter='系统管理员', AccTime=strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'),
    SL=IFNULL(A.SL,0),JE=IFNULL(A.JE,0),BZJE=IFNULL(A.BZJE,0)
FROM (SELECT DJBH,SUM(sl) AS sl,SUM(je) AS je,SUM(bzje) AS bzje FROM POSRetListMX WHERE djbh='ZTTK0100003' GROUP BY djbh) A
WHERE POSRetList.DJBH=A.DJBH;

-- The cash paid back on the accepted return's ticket.
INSERT INTO POSEachRetList (DJBH, XPH, CloseID, JE) VALUES
    ('ZTTK0100003', '0001', '01', 180);

-- The retail statistics on the menu, under 终端报表, with their export items (the settlement report's
-- cost column) for group 98.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('205', '终端报表', '205', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('205-001', '终端零售统计', '205', 'TillSales.dll', 'PosStat', 'TPosStat', 1, '1'),
    ('205-002', '终端销存对比统计', '205', 'TillSales.dll', 'TerminalSellBalance', 'TTerminalSellBalance', 2, '1'),
    ('205-013', '终端销售结算报表', '205', 'TillSales.dll', 'PosSellAccounts', 'TPosSellAccounts', 13, '1'),
    ('205-014', '终端零售扩展统计', '205', 'TillSales.dll', 'PosStatExp', 'TPosStatExp', 14, '1'),
    ('205-015', '终端销售月销量报表', '205', 'TillSales.dll', 'MonthSaleCount', 'TMonthSaleCount', 15, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('205-001', '205-001-001', '导出EXCEL', '001', '1'),
    ('205-002', '205-002-001', '导出EXCEL', '001', '1'),
    ('205-013', '205-013-001', '成本', '001', '1'),
    ('205-014', '205-014-001', '导出EXCEL', '001', '1'),
    ('205-015', '205-015-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('98', '205-001', '1', '1'),
    ('98', '205-002', '1', '1'),
    ('98', '205-013', '1', '1'),
    ('98', '205-014', '1', '1'),
    ('98', '205-015', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '98', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('205-001', '205-002', '205-013', '205-014', '205-015');

-- Two months of till sales of the shop T09 before the last month, for the retail statistics and the
-- sales settlement report: 240 sales bills of three lines in two tickets (the shirt ZS6601 in the
-- first size line, the shoe C26001 in the second), paid in cash, by card or partly each way, and 40
-- returns of one line and ticket each. Left unaccepted: they book no stock and reach no settlement.
-- Numbered from 10001, past the numbers the shop's first bills take.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240)
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
SELECT 'ZXTK09' || printf('%05d', 10000 + i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + i % 60) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + i % 60) || ' days'), '01', 'TK09', 'TK09', 'OutPrice1',
       0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + i % 60) || ' days'), '0',
       CASE WHEN i % 40 = 0 THEN '1' ELSE '0' END, '门店零售'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 240)
INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, VIP, Spare3, Spare7)
SELECT 'ZXTK09' || printf('%05d', 10000 + i), 1, 1, 'ZS6601', CASE i % 2 WHEN 0 THEN '01' ELSE '02' END,
       CASE i % 3 WHEN 0 THEN 'S' WHEN 1 THEN 'M' ELSE 'L' END, 1 + i % 2, 180, 0.9, 180 * (1 + i % 2), 200,
       200 * (1 + i % 2), CASE WHEN i % 5 = 0 THEN 'K0001' ELSE '' END, 'XP09' || printf('%05d', i) || '1', 70
FROM n
UNION ALL
SELECT 'ZXTK09' || printf('%05d', 10000 + i), 2, 2, 'C26001', CASE i % 2 WHEN 0 THEN '02' ELSE '01' END,
       CASE i % 3 WHEN 0 THEN '39' WHEN 1 THEN '40' ELSE '41' END, 1, 359.1, 0.9, 359.1, 399, 399, '',
       'XP09' || printf('%05d', i) || '2', 130
FROM n
UNION ALL
SELECT 'ZXTK09' || printf('%05d', 10000 + i), 3, 3, 'ZS6601', '01', 'L', 1, 180, 0.9, 180, 200, 200, '',
       'XP09' || printf('%05d', i) || '2', 70
FROM n;

UPDATE POSSellList SET SL = A.SL, JE = A.JE, BZJE = A.BZJE
FROM (SELECT DJBH, SUM(SL) AS SL, SUM(JE) AS JE, SUM(BZJE) AS BZJE FROM POSSellListMX WHERE DJBH LIKE 'ZXTK09%' GROUP BY DJBH) A
WHERE POSSellList.DJBH = A.DJBH;

-- The first ticket in cash (by card every third bill, by member card every fifth), the second by
-- card, or 100 in cash and the rest by card.
INSERT INTO POSEachSellList (DJBH, XPH, CloseID, JE)
SELECT DJBH, Spare3, CASE WHEN CAST(substr(DJBH, 7) AS INT) % 5 = 0 THEN '03'
                          WHEN CAST(substr(DJBH, 7) AS INT) % 3 = 2 THEN '02' ELSE '01' END, JE
FROM POSSellListMX WHERE DJBH LIKE 'ZXTK09%' AND MXBH = 1
UNION ALL
SELECT DJBH, Spare3, '02', SUM(JE) - CASE WHEN CAST(substr(DJBH, 7) AS INT) % 2 = 1 THEN 100 ELSE 0 END
FROM POSSellListMX WHERE DJBH LIKE 'ZXTK09%' AND MXBH > 1 GROUP BY DJBH, Spare3
UNION ALL
SELECT DJBH, Spare3, '01', 100
FROM POSSellListMX WHERE DJBH LIKE 'ZXTK09%' AND MXBH = 2 AND CAST(substr(DJBH, 7) AS INT) % 2 = 1;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO POSRetList (DJBH, DJRQ, SupplementTime, DJGL, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
SELECT 'ZTTK09' || printf('%05d', 10000 + i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + (i * 6) % 60) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + (i * 6) % 60) || ' days'), 'ZXTK09' || printf('%05d', 10000 + i * 6),
       '01', 'TK09', 'TK09', 'OutPrice1', 1, 359.1, 399, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (32 + (i * 6) % 60) || ' days'), '0', '0', '门店退货'
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare3, Spare7)
SELECT 'ZTTK09' || printf('%05d', 10000 + i), 1, 1, 'C26001', '02', '39', 1, 359.1, 0.9, 359.1, 399, 399,
       'XT09' || printf('%05d', i), 130
FROM n;

INSERT INTO POSEachRetList (DJBH, XPH, CloseID, JE)
SELECT DJBH, Spare3, CASE WHEN CAST(substr(DJBH, 7) AS INT) % 2 = 0 THEN '02' ELSE '01' END, JE
FROM POSRetListMX WHERE DJBH LIKE 'ZTTK09%';

-- The malls of the band-grid analyses: twelve of the brand's own shops (SC04 of kind 7, SC08 of kind
-- 8) in three areas, four each, of ABC classes A and B, with their warehouses SK01 to SK12 and the
-- malls' central warehouse SKZ1; six products in two classes (外套, 长裤), two seasons and two price classes in
-- two colours. Stock: a checked adjustment into SKZ1 and its deliveries to every mall, accepted by
-- UPDATE, except the delivery to SK12, which is sent but not accepted. Sales: 144 bills over the last
-- two months, accepted by UPDATE. TS01 is the salesman of SC01 to SC04; TS02 manages SK01 and SK02.
INSERT INTO Area (QYDM, QYMC) VALUES
    ('M1', '华北商场区'),
    ('M2', '华中商场区'),
    ('M3', '西南商场区');

INSERT INTO SpProperty8 (GGDM, GGMC) VALUES
    ('02', '特价品');

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
SELECT 'SK' || printf('%02d', i), '商场' || printf('%02d', i) || '店仓', '8', '01', 'SC' || printf('%02d', i),
       'M' || ((i - 1) / 4 + 1), '02', 'SKZ1', '0', '1', '1', 'OutPrice1', 1, 1
FROM n;

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('SKZ1', '商场总仓', '2', '01', 'SC01', 'M1', '01', 'SKZ1', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, ABCCode, EmpCode, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
SELECT 'SC' || printf('%02d', i), '演示商场' || printf('%02d', i), CASE i WHEN 4 THEN '7' WHEN 8 THEN '8' ELSE '3' END,
       '01', '', 'SKZ1', 'SK' || printf('%02d', i), 'M' || ((i - 1) / 4 + 1), '02', CASE WHEN i % 2 = 1 THEN 'A' ELSE 'B' END,
       CASE WHEN i <= 4 THEN 'TS01' ELSE '' END, 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1',
       '1', '0', 0
FROM n;

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty8, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('ZM7001', '商场演示衬衫', '件', '04', '01', '01', 50, 52, 100, 90, 80, 95, 40, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('ZM7002', '商场演示夹克', '件', '04', '02', '01', 90, 92, 200, 180, 160, 190, 80, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('ZM7003', '商场演示T恤', '件', '04', '01', '02', 30, 32, 60, 55, 50, 58, 25, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('ZM7004', '商场演示短裤', '条', '05', '01', '01', 40, 42, 80, 72, 64, 76, 35, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('ZM7005', '商场演示棉裤', '条', '05', '02', '01', 70, 72, 150, 135, 120, 142, 60, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('ZM7006', '商场演示特价裤', '条', '05', '02', '02', 35, 36, 70, 63, 56, 66, 30, '0', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM)
SELECT ProductID, '01' FROM SpList WHERE ProductID LIKE 'ZM700%'
UNION ALL SELECT ProductID, '02' FROM SpList WHERE ProductID LIKE 'ZM700%';

INSERT INTO SpGuige2 (SPDM, GGDM)
SELECT ProductID, 'M' FROM SpList WHERE ProductID LIKE 'ZM700%';

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SASKZ100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-70 days'), '01', 'SKZ1', 0, 0, 0, '1', '系统管理员',
     strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-70 days'), '0', '0', '系统管理员',
     strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-70 days'), '商场期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE)
SELECT 'SASKZ100001', ROW_NUMBER() OVER (ORDER BY p.ProductID, g.GGDM), ROW_NUMBER() OVER (ORDER BY p.ProductID, g.GGDM),
       p.ProductID, g.GGDM, 'M', 200, p.OutPrice1, 1, 200 * p.OutPrice1, p.OutPrice1, 200 * p.OutPrice1
FROM SpList p JOIN (SELECT '01' AS GGDM UNION ALL SELECT '02') g WHERE p.ProductID LIKE 'ZM700%';

-- One delivery per mall 65 days back: three of each product in colour 01, two in colour 02.
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
SELECT 'PSSK' || printf('%02d', i) || '00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-65 days'), '', '01',
       'SK' || printf('%02d', i), 'SKZ1', 'OutPrice1', 1, 30, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-65 days'), '1', '0', '0', '0', '0', '0', '0', '0'
FROM n;

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE)
SELECT h.DJBH, ROW_NUMBER() OVER (PARTITION BY h.DJBH ORDER BY p.ProductID, g.GGDM),
       ROW_NUMBER() OVER (PARTITION BY h.DJBH ORDER BY p.ProductID, g.GGDM), p.ProductID, g.GGDM, 'M',
       CASE g.GGDM WHEN '01' THEN 3 ELSE 2 END, 0, 0, 0, p.OutPrice1, 1, CASE g.GGDM WHEN '01' THEN 3 ELSE 2 END * p.OutPrice1,
       p.OutPrice1, CASE g.GGDM WHEN '01' THEN 3 ELSE 2 END * p.OutPrice1
FROM PeihuoStoList h JOIN SpList p JOIN (SELECT '01' AS GGDM UNION ALL SELECT '02') g
WHERE h.DJBH LIKE 'PSSK%' AND p.ProductID LIKE 'ZM700%';

UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-65 days')
WHERE DJBH LIKE 'PSSK%';
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-64 days')
WHERE DJBH LIKE 'PSSK%' AND DJBH <> 'PSSK1200001';

-- 144 sales: bill i at mall 1 + i % 12, 1 + i % 59 days back, one line of product 1 + i % 6 in colour
-- 01 (or 02 every third bill), one or two pieces at the first sale price.
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 144)
SELECT 'ZXSK' || printf('%05d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (1 + i % 59) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (1 + i % 59) || ' days'), '01',
       'SK' || printf('%02d', 1 + i % 12), 'SK' || printf('%02d', 1 + i % 12), 'OutPrice1', 0, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (1 + i % 59) || ' days'), '0', '0', '商场零售'
FROM n;

INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 144)
SELECT 'ZXSK' || printf('%05d', i), 1, 1, p.ProductID, CASE WHEN i % 3 = 0 THEN '02' ELSE '01' END, 'M', 1 + i % 2,
       p.OutPrice1, 1, (1 + i % 2) * p.OutPrice1, p.OutPrice1, (1 + i % 2) * p.OutPrice1, p.CostPrice
FROM n JOIN SpList p ON p.ProductID = 'ZM700' || (1 + i % 6);

UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ, SL = A.SL, JE = A.JE, BZJE = A.BZJE
FROM (SELECT DJBH, SUM(SL) AS SL, SUM(JE) AS JE, SUM(BZJE) AS BZJE FROM POSSellListMX WHERE DJBH LIKE 'ZXSK%' GROUP BY DJBH) A
WHERE POSSellList.DJBH = A.DJBH;

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('TS01', '商场业务员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'SC01', '1', '1', '''98''', '''终端主管''', '01', '1', ''),
    ('TS02', '商场仓管员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'SC01', '1', '1', '''98''', '''终端主管''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('TS02', 'SK01'),
    ('TS02', 'SK02');

-- The two band-grid analyses on the menu with their export items for group 98.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('205-006', '商场新老商品销售及库存对比情况', '205', 'TillSales.dll', 'FrmCustNewOldSaleRouteComp', 'TFrmCustNewOldSaleRouteComp', 6, '1'),
    ('205-008', '进销存综合数据分析', '205', 'TillSales.dll', 'FrmSaleRoteComp', 'TFrmSaleRoteComp', 8, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('205-006', '205-006-001', '导出', '001', '1'),
    ('205-008', '205-008-001', '导出', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('98', '205-006', '1', '1'),
    ('98', '205-008', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '98', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('205-006', '205-008');

-- A year and a half of the malls' sales before the last 59 days: bill i at mall 1 + i % 12 every 15
-- days per mall, 60 to 540 days back, one line of product 1 + i % 6, one to three pieces, sold at 80
-- per cent of the first sale price at the odd malls and 90 per cent at the even ones (the standard
-- amount at the full price); accepted on their day.
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 395)
SELECT 'ZXSK' || printf('%05d', 20001 + i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (60 + 15 * (i / 12) + i % 12) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (60 + 15 * (i / 12) + i % 12) || ' days'), '01',
       'SK' || printf('%02d', 1 + i % 12), 'SK' || printf('%02d', 1 + i % 12), 'OutPrice1', 0, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (60 + 15 * (i / 12) + i % 12) || ' days'), '0', '0', '商场零售'
FROM n;

INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 395)
SELECT 'ZXSK' || printf('%05d', 20001 + i), 1, 1, p.ProductID, '01', 'M', 1 + i % 3,
       p.OutPrice1 * CASE WHEN i % 2 = 0 THEN 0.8 ELSE 0.9 END, CASE WHEN i % 2 = 0 THEN 0.8 ELSE 0.9 END,
       (1 + i % 3) * p.OutPrice1 * CASE WHEN i % 2 = 0 THEN 0.8 ELSE 0.9 END, p.OutPrice1, (1 + i % 3) * p.OutPrice1,
       p.CostPrice
FROM n JOIN SpList p ON p.ProductID = 'ZM700' || (1 + i % 6);

UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ, SL = A.SL, JE = A.JE, BZJE = A.BZJE
FROM (SELECT DJBH, SUM(SL) AS SL, SUM(JE) AS JE, SUM(BZJE) AS BZJE FROM POSSellListMX WHERE DJBH >= 'ZXSK20001'
      AND DJBH LIKE 'ZXSK2%' GROUP BY DJBH) A
WHERE POSSellList.DJBH = A.DJBH;

-- The mall targets, average prices, sales discount and sales summary on the menu with their items
-- for group 98.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('205-004', '指标各商场指标完成情况 / 周销售对比情况表', '205', 'TillSales.dll', 'MonthWeekMarketplaceSales', 'TMonthWeekMarketplaceSales', 4, '1'),
    ('205-005', '商场销售折扣情况', '205', 'TillSales.dll', 'FrmCustSaleDiscount', 'TFrmCustSaleDiscount', 5, '1'),
    ('205-007', '商场平均销售单价对比', '205', 'TillSales.dll', 'frmCustAvePriceComp', 'TfrmCustAvePriceComp', 7, '1'),
    ('207-004', '商场销售汇总统计', '205', 'TillSales.dll', 'SumMarketplaceSales', 'TSumMarketplaceSales', 20, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('205-004', '205-004-001', '导出', '001', '1'),
    ('205-005', '205-005-001', '导出EXCEL', '001', '1'),
    ('205-007', '205-007-001', '导出', '001', '1'),
    ('207-004', '207-004-001', '导出EXCEL', '001', '1'),
    ('207-004', '207-004-002', '成本额', '002', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('98', '205-004', '1', '1'),
    ('98', '205-005', '1', '1'),
    ('98', '205-007', '1', '1'),
    ('98', '207-004', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '98', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID IN ('205-004', '205-005', '205-007') OR FunctionsItemID = '207-004-001';

-- Sales targets of the twelve malls for the current year (mall i: 3000 + 500 * i a month), each set in
-- January as the baseline; the odd malls' baseline set again in February at 90 per cent (the newer
-- baseline row holds).
INSERT INTO CustomerSaleIndex (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex,
                               JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex,
                               DecSaleIndex, YearSaleIndex)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
SELECT 'SC' || printf('%02d', i), strftime('%Y', 'now', 'localtime'), 3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i,
       3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i,
       3000 + 500 * i, 3000 + 500 * i, 3000 + 500 * i, 12 * (3000 + 500 * i)
FROM n;

INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex,
                                      MaySaleIndex, JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex,
                                      OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex, OperateDate,
                                      IsFirstIndex, IsEditFirstIndex)
SELECT CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex, JunSaleIndex,
       JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex,
       strftime('%Y-01-04 10:00:00', 'now', 'localtime'), '1', '0'
FROM CustomerSaleIndex WHERE CustomerID LIKE 'SC%';

INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex,
                                      MaySaleIndex, JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex,
                                      OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex, OperateDate,
                                      IsFirstIndex, IsEditFirstIndex)
SELECT CustomerID, YearId, JanSaleIndex * 0.9, FebSaleIndex * 0.9, MarSaleIndex * 0.9, AprSaleIndex * 0.9,
       MaySaleIndex * 0.9, JunSaleIndex * 0.9, JulSaleIndex * 0.9, AugSaleIndex * 0.9, SepSaleINdex * 0.9,
       OctSaleIndex * 0.9, NovSaleIndex * 0.9, DecSaleIndex * 0.9, YearSaleIndex * 0.9,
       strftime('%Y-02-03 10:00:00', 'now', 'localtime'), '1', '0'
FROM CustomerSaleIndex WHERE CustomerID IN ('SC01', 'SC03', 'SC05', 'SC07', 'SC09', 'SC11');

-- The terminal sales pivots on the menu: the sales pivot (its export, cost-price and second-price
-- items), the sales and in/sales/stock contrasts, the class sell-through and the daily in/sales/stock.
-- Group 98 exports them and sees the first sales price only.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('205-003', '终端销售数据分析', '205', 'TillSales.dll', 'TerminalSellDataAnalyse', 'TTerminalSellDataAnalyse', 3, '1'),
    ('205-009', '商品销售同期对比表', '205', 'TillSales.dll', 'TerminalSellDataTQContrast', 'TTerminalSellDataTQContrast', 9, '1'),
    ('205-010', '商品进销存同期对比表', '205', 'TillSales.dll', 'TillSalesJXCTQContrast', 'TTillSalesJXCTQContrast', 10, '1'),
    ('205-011', '商品大类销售数量分析', '205', 'TillSales.dll', 'TillSalesDataAnalyse', 'TTillSalesDataAnalyse', 11, '1'),
    ('205-012', '商场每日进销存数据分析', '205', 'TillSales.dll', 'FrmEveryDayInOutStock', 'TFrmEveryDayInOutStock', 12, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('205-003', '205-003-001', '导出EXCEL', '001', '1'),
    ('205-003', '205-003-002', '成本价', '002', '1'),
    ('205-003', '205-003-003', '批发价', '003', '1'),
    ('205-009', '205-009-001', '导出EXCEL', '001', '1'),
    ('205-010', '205-010-001', '导出EXCEL', '001', '1'),
    ('205-011', '205-011-001', '导出EXCEL', '001', '1'),
    ('205-012', '205-012-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('98', '205-003', '1', '1'),
    ('98', '205-009', '1', '1'),
    ('98', '205-010', '1', '1'),
    ('98', '205-011', '1', '1'),
    ('98', '205-012', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('98', '205-003-001', '1', '1'),
    ('98', '205-009-001', '1', '1'),
    ('98', '205-010-001', '1', '1'),
    ('98', '205-011-001', '1', '1'),
    ('98', '205-012-001', '1', '1');

-- Two years of the year-on-year demo: three own shops ZQC1 to ZQC3 (warehouses ZQK1 to ZQK3) supplied
-- from their own central warehouse ZQKZ with four goods of their own (ZT8001 to ZT8004): the stock from
-- a checked adjustment 740 days back, a delivery to each shop every month (the last 40 days back), a sale at each shop every
-- five days from 8 to 723 days back and a return every 60 days; all booked by UPDATE of their flags.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('ZQKZ', '同期总仓', '8', '01', 'ZQC1', '', '01', 'ZQKZ', '0', '1', '1', 'OutPrice1', 1, 1),
    ('ZQK1', '同期一店仓', '8', '01', 'ZQC1', '', '02', 'ZQKZ', '0', '1', '1', 'OutPrice1', 1, 1),
    ('ZQK2', '同期二店仓', '8', '01', 'ZQC2', '', '02', 'ZQKZ', '0', '1', '1', 'OutPrice1', 1, 1),
    ('ZQK3', '同期三店仓', '8', '01', 'ZQC3', '', '02', 'ZQKZ', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('ZQC1', '同期一店', '3', '01', '', 'ZQKZ', 'ZQK1', '', '02', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '0', '0', 0),
    ('ZQC2', '同期二店', '3', '01', '', 'ZQKZ', 'ZQK2', '', '02', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '0', '0', 0),
    ('ZQC3', '同期三店', '3', '01', '', 'ZQKZ', 'ZQK3', '', '02', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '0', '0', 0);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, InPrice1, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('ZT8001', '同期演示衬衫', '件', '04', '01', 50, 120, 110, 100, 115, 45, '0', '系统管理员', '2024-01-01 00:00:00'),
    ('ZT8002', '同期演示外套', '件', '04', '02', 90, 260, 240, 220, 250, 85, '0', '系统管理员', '2024-01-01 00:00:00'),
    ('ZT8003', '同期演示长裤', '条', '05', '01', 40, 99, 90, 80, 95, 38, '0', '系统管理员', '2024-01-01 00:00:00'),
    ('ZT8004', '同期演示短裤', '条', '05', '02', 30, 69, 62, 56, 66, 28, '0', '系统管理员', '2024-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM)
SELECT ProductID, '01' FROM SpList WHERE ProductID LIKE 'ZT800%'
UNION ALL SELECT ProductID, '02' FROM SpList WHERE ProductID LIKE 'ZT800%';

INSERT INTO SpGuige2 (SPDM, GGDM)
SELECT ProductID, 'M' FROM SpList WHERE ProductID LIKE 'ZT800%';

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SATQZ100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-740 days'), '01', 'ZQKZ', 0, 0, 0, '0', '0', '0',
     '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-740 days'), '同期期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE)
SELECT 'SATQZ100001', ROW_NUMBER() OVER (ORDER BY p.ProductID, g.GGDM), ROW_NUMBER() OVER (ORDER BY p.ProductID, g.GGDM),
       p.ProductID, g.GGDM, 'M', 1000, p.OutPrice1, 1, 1000 * p.OutPrice1, p.OutPrice1, 1000 * p.OutPrice1
FROM SpList p JOIN (SELECT '01' AS GGDM UNION ALL SELECT '02') g WHERE p.ProductID LIKE 'ZT800%';

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH = 'SATQZ100001';

-- delivery m (0 to 23) to shop s, 730 - 30 m days back: ten of each good and colour
INSERT INTO PeihuoStoList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, Notice, NoticeEnd, IFDiff)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 71)
SELECT 'PSTQ' || printf('%02d', 1 + i % 3) || printf('%05d', i / 3), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (730 - 30 * (i / 3)) || ' days'),
       '', '01', 'ZQK' || (1 + i % 3), 'ZQKZ', 'OutPrice1', 1, 80, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (730 - 30 * (i / 3)) || ' days'), '1', '0', '0', '0', '0', '0', '0', '0'
FROM n;

INSERT INTO PeihuoStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE)
SELECT h.DJBH, ROW_NUMBER() OVER (PARTITION BY h.DJBH ORDER BY p.ProductID, g.GGDM),
       ROW_NUMBER() OVER (PARTITION BY h.DJBH ORDER BY p.ProductID, g.GGDM), p.ProductID, g.GGDM, 'M', 10, 0, 0, 0,
       p.OutPrice1, 1, 10 * p.OutPrice1, p.OutPrice1, 10 * p.OutPrice1
FROM PeihuoStoList h JOIN SpList p JOIN (SELECT '01' AS GGDM UNION ALL SELECT '02') g
WHERE h.DJBH LIKE 'PSTQ%' AND p.ProductID LIKE 'ZT800%';

UPDATE PeihuoStoList SET Send = '1', Sender = '系统管理员', SendTime = DJRQ WHERE DJBH LIKE 'PSTQ%';
UPDATE PeihuoStoList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ WHERE DJBH LIKE 'PSTQ%';

-- sale i at shop 1 + i % 3, 8 + 5 (i / 3) days back: one line of good 1 + i % 4 in colour 01 (02 every
-- fifth), one or two pieces at the first sale price less a tenth
INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 431)
SELECT 'ZXTQ' || printf('%02d', 1 + i % 3) || printf('%05d', i), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (8 + 5 * (i / 3)) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (8 + 5 * (i / 3)) || ' days'), '01',
       'ZQK' || (1 + i % 3), 'ZQK' || (1 + i % 3), 'OutPrice1', 0, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (8 + 5 * (i / 3)) || ' days'), '0', '0', '同期零售'
FROM n;

INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7)
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 431)
SELECT 'ZXTQ' || printf('%02d', 1 + i % 3) || printf('%05d', i), 1, 1, p.ProductID, CASE WHEN i % 5 = 0 THEN '02' ELSE '01' END, 'M',
       1 + i % 2, round(p.OutPrice1 * 0.9, 2), 0.9, round((1 + i % 2) * p.OutPrice1 * 0.9, 2), p.OutPrice1,
       (1 + i % 2) * p.OutPrice1, p.CostPrice
FROM n JOIN SpList p ON p.ProductID = 'ZT800' || (1 + i % 4);

UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ, SL = A.SL, JE = A.JE, BZJE = A.BZJE
FROM (SELECT DJBH, SUM(SL) AS SL, SUM(JE) AS JE, SUM(BZJE) AS BZJE FROM POSSellListMX WHERE DJBH LIKE 'ZXTQ%' GROUP BY DJBH) A
WHERE POSSellList.DJBH = A.DJBH;

-- return j at shop 1 + j % 3, 10 + 60 (j / 3) days back, of one piece of the sale before it
INSERT INTO POSRetList (DJBH, DJRQ, SupplementTime, DJGL, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark)
WITH RECURSIVE n(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM n WHERE j < 35)
SELECT 'ZTTQ' || printf('%02d', 1 + j % 3) || printf('%05d', j), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (10 + 60 * (j / 3)) || ' days'),
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (10 + 60 * (j / 3)) || ' days'), '', '01',
       'ZQK' || (1 + j % 3), 'ZQK' || (1 + j % 3), 'OutPrice1', 1, 0, 0, '系统管理员',
       strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-' || (10 + 60 * (j / 3)) || ' days'), '0', '0', '同期退货'
FROM n;

INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare7)
WITH RECURSIVE n(j) AS (SELECT 0 UNION ALL SELECT j + 1 FROM n WHERE j < 35)
SELECT 'ZTTQ' || printf('%02d', 1 + j % 3) || printf('%05d', j), 1, 1, p.ProductID, '01', 'M', 1, round(p.OutPrice1 * 0.9, 2), 0.9,
       round(p.OutPrice1 * 0.9, 2), p.OutPrice1, p.OutPrice1, p.CostPrice
FROM n JOIN SpList p ON p.ProductID = 'ZT800' || (1 + j % 4);

UPDATE POSRetList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ, JE = A.JE, BZJE = A.BZJE
FROM (SELECT DJBH, SUM(JE) AS JE, SUM(BZJE) AS BZJE FROM POSRetListMX WHERE DJBH LIKE 'ZTTQ%' GROUP BY DJBH) A
WHERE POSRetList.DJBH = A.DJBH;
