-- The wholesale documents of the demo company: wholesalers of the demo channel, orders in every
-- state within the document period and one before it, two notices on the partly noticed order (one
-- live, one stopped), the order form on the menu with its rights items, and a wholesale operator
-- holding some of them. Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('600', '批发管理', '600', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('006-001', '批发销货订单', '600', 'WholesaleModule.dll', 'WholeSalePeihuoAppList', 'TWholeSalePeihuoAppList', 1, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('014', '预览', '0'),
    ('015', '刷新', '0'),
    ('016', '打印格式', '1'),
    ('017', '合计标准价', '1'),
    ('018', '优惠标准价', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('006-001', '006-001-001', '保存', '001', '1'),
    ('006-001', '006-001-002', '新增', '002', '1'),
    ('006-001', '006-001-003', '修改', '003', '1'),
    ('006-001', '006-001-004', '取消', '004', '1'),
    ('006-001', '006-001-005', '删除', '005', '1'),
    ('006-001', '006-001-006', '审核', '006', '1'),
    ('006-001', '006-001-007', '执行', '007', '1'),
    ('006-001', '006-001-008', '终止', '008', '1'),
    ('006-001', '006-001-009', '检索', '009', '1'),
    ('006-001', '006-001-010', '查找', '010', '1'),
    ('006-001', '006-001-011', '打印', '011', '1'),
    ('006-001', '006-001-012', '预览', '012', '1'),
    ('006-001', '006-001-013', '刷新', '013', '1'),
    ('006-001', '006-001-018', '单据导出', '018', '1');

-- Wholesalers (SXDM 5) of the demo channel 01, served by the head office's warehouse: WS01 with
-- delivery and return terms, WS02 without return terms; each its own receiving warehouse.
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('WS01', '苏州批发商', '5', '01', '000', 'CK01', 'WS01', '01', '02', 'OutPrice2', 0.9, 0.9, 'OutPrice2', 0.85, 'OutPrice2', 0.9, 'OutPrice2', 0.9, '1', '1', '0', 0),
    ('WS02', '无锡批发商', '5', '01', '000', 'CK01', 'WS02', '01', '02', 'OutPrice2', 0.8, 0.8, '', 0, '', 0, 'OutPrice2', 0.8, '1', '1', '0', 0);

-- 批发销货订单: new, checked, stopped, partly noticed (checked, a line of 10 with 4 noticed),
-- executed (checked, all noticed), and one before the period.
INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Remark) VALUES
    ('PFWS0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 6, 537.3, 597, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '新建'),
    ('PFWS0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 6, 537.3, 597, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '已审核'),
    ('PFWS0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 6, 537.3, 597, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '已终止'),
    ('PFWS0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 12, 1074.6, 1194, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '部分通知'),
    ('PFWS0100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'WS02', 'CK01', 'OutPrice2', 0.8, 6, 477.6, 597, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '已执行'),
    ('PFWS0100006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 6, 537.3, 597, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '期外');

INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PFWS0100001', 1, 1001, 'A26001', '01', 'M', 4, 0, 0, 0, 89.1, 0.9, 356.4, 99, 396),
    ('PFWS0100001', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198),
    ('PFWS0100002', 1, 1001, 'A26001', '01', 'M', 4, 0, 0, 0, 89.1, 0.9, 356.4, 99, 396),
    ('PFWS0100002', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198),
    ('PFWS0100003', 1, 1001, 'A26001', '01', 'M', 4, 0, 0, 0, 89.1, 0.9, 356.4, 99, 396),
    ('PFWS0100003', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198),
    ('PFWS0100004', 1, 1001, 'A26001', '01', 'M', 10, 4, 0, 0, 89.1, 0.9, 891, 99, 990),
    ('PFWS0100004', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198),
    ('PFWS0100005', 1, 1001, 'A26001', '01', 'M', 4, 4, 0, 0, 79.2, 0.8, 316.8, 99, 396),
    ('PFWS0100005', 2, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 79.2, 0.8, 158.4, 99, 198),
    ('PFWS0100006', 1, 1001, 'A26001', '01', 'M', 4, 0, 0, 0, 89.1, 0.9, 356.4, 99, 396),
    ('PFWS0100006', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198);

UPDATE WholeSalePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PFWS0100002', 'PFWS0100004', 'PFWS0100005');
UPDATE WholeSalePeihuoAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'PFWS0100003';
UPDATE WholeSalePeihuoAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH = 'PFWS0100005';

-- 批发销货通知单 on the partly noticed order: PGWS0100001 live (Stop NULL), PGWS0100002 stopped.
INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, OrderID, Remark) VALUES
    ('PGWS0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 4, 356.4, 396, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', 'PFWS0100004', '通知'),
    ('PGWS0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 2, 178.2, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', 'PFWS0100004', '已终止');

INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PGWS0100001', 1, 1001, 'A26001', '01', 'M', 4, 4, 0, 0, 89.1, 0.9, 356.4, 99, 396),
    ('PGWS0100002', 1, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 89.1, 0.9, 178.2, 99, 198);

UPDATE WholeSalePeihuoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'PGWS0100002';

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PFWS01', '', 6),
    ('PFWS02', '', 0),
    ('PGWS01', '', 2);

-- The notice, the return application and the return notice on the menu, with their rights items.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('006-002', '批发销货通知单', '600', 'WholesaleModule.dll', 'WholeSalePeihuoNotList', 'TWholeSalePeihuoNotList', 2, '1'),
    ('006-004', '批发退货申请单', '600', 'WholesaleModule.dll', 'WholeSalePeihuoRetAppList', 'TWholeSalePeihuoRetAppList', 4, '1'),
    ('006-005', '批发退货通知单', '600', 'WholesaleModule.dll', 'WholeSalePeihuoRetNotList', 'TWholeSalePeihuoRetNotList', 5, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('019', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.id, f.id || '-' || i.code, i.name, i.code, '1'
FROM (SELECT '006-002' AS id UNION ALL SELECT '006-005') f
JOIN (SELECT '001' AS code, '保存' AS name UNION ALL SELECT '002', '新增' UNION ALL SELECT '003', '修改'
      UNION ALL SELECT '004', '取消' UNION ALL SELECT '005', '删除' UNION ALL SELECT '006', '审核'
      UNION ALL SELECT '007', '执行' UNION ALL SELECT '008', '完成' UNION ALL SELECT '009', '终止'
      UNION ALL SELECT '010', '检索' UNION ALL SELECT '011', '查找' UNION ALL SELECT '012', '打印'
      UNION ALL SELECT '013', '预览' UNION ALL SELECT '014', '刷新' UNION ALL SELECT '019', '单据导出') i;

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT '006-004', '006-004-' || SUBSTR(FunctionsItemID, 9), FunctionsItemsName, ItemPositionCode, '1'
FROM ModuleFunctionsItems WHERE FunctionsID = '006-001';

-- 批发销货通知单 by hand: new, checked and wholly billed by a sales bill whose Stop is NULL (so it
-- reserves nothing), finished.
INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Remark) VALUES
    ('PGWS0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 3, 267.3, 297, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '手工'),
    ('PGWS0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 2, 178.2, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '已销货'),
    ('PGWS0100005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 2, 178.2, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '已完成');

INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PGWS0100003', 1, 1001, 'A26001', '01', 'S', 3, 0, 0, 0, 89.1, 0.9, 267.3, 99, 297),
    ('PGWS0100004', 1, 1001, 'A26001', '01', 'M', 2, 0, 0, 2, 89.1, 0.9, 178.2, 99, 198),
    ('PGWS0100005', 1, 1001, 'A26001', '02', 'L', 2, 0, 0, 0, 89.1, 0.9, 178.2, 99, 198);

UPDATE WholeSalePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PGWS0100004', 'PGWS0100005');
UPDATE WholeSalePeihuoNotList SET NoticeEnd = '1' WHERE DJBH = 'PGWS0100005';

-- 批发销货单 on the checked notice, its Stop NULL: the notice cannot be stopped.
INSERT INTO WholeSalePeihuoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Send, Acception, NoticeID, Remark) VALUES
    ('PHWS0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.9, 2, 178.2, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', 'PGWS0100004', '销货');

INSERT INTO WholeSalePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PHWS0100001', 1, 1001, 'A26001', '01', 'M', 2, 2, 0, 0, 89.1, 0.9, 178.2, 99, 198);

-- 批发退货申请单 of WS01 (return terms OutPrice2 at 0.85): new, checked with a live return notice,
-- checked with a stopped one only.
INSERT INTO WholeSalePeihuoRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Remark) VALUES
    ('PIWS0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 4, 336.6, 396, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '新建'),
    ('PIWS0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 6, 504.9, 594, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '部分通知'),
    ('PIWS0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 2, 168.3, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '通知已终止');

INSERT INTO WholeSalePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PIWS0100001', 1, 1001, 'A26001', '01', 'M', 4, 0, 0, 0, 84.15, 0.85, 336.6, 99, 396),
    ('PIWS0100002', 1, 1001, 'A26001', '01', 'M', 4, 2, 0, 0, 84.15, 0.85, 336.6, 99, 396),
    ('PIWS0100002', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 84.15, 0.85, 168.3, 99, 198),
    ('PIWS0100003', 1, 1001, 'A26001', '01', 'M', 2, 0, 0, 0, 84.15, 0.85, 168.3, 99, 198);

UPDATE WholeSalePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PIWS0100002', 'PIWS0100003');

-- 批发退货通知单: live on PIWS0100002, stopped on PIWS0100003, one by hand.
INSERT INTO WholeSalePeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, OrderID, Remark) VALUES
    ('PJWS0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 2, 168.3, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', 'PIWS0100002', '通知'),
    ('PJWS0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 2, 168.3, 198, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', 'PIWS0100003', '已终止'),
    ('PJWS0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS01', 'CK01', 'OutPrice2', 0.85, 1, 84.15, 99, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', NULL, '手工');

INSERT INTO WholeSalePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PJWS0100001', 1, 1001, 'A26001', '01', 'M', 2, 4, 0, 0, 84.15, 0.85, 168.3, 99, 198),
    ('PJWS0100002', 1, 1001, 'A26001', '01', 'M', 2, 2, 0, 0, 84.15, 0.85, 168.3, 99, 198),
    ('PJWS0100003', 1, 1001, 'A26001', '02', 'S', 1, 0, 0, 0, 84.15, 0.85, 84.15, 99, 99);

UPDATE WholeSalePeihuoRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PJWS0100002';

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PHWS01', '', 1),
    ('PIWS01', '', 3),
    ('PJWS01', '', 3);

UPDATE BillList SET BillCount = 5 WHERE BillID = 'PGWS01';

-- The wholesale operator W001 (password 1234), managing no warehouse: group W1 holds the order with
-- the save, new, edit, cancel, check, search dialog and refresh items only.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('W1', '批发操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('W001', '批发专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''W1''', '''批发操作员''', 'W1', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('W1', '006-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT 'W1', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsItemID IN ('006-001-001', '006-001-002', '006-001-003', '006-001-004', '006-001-006', '006-001-010', '006-001-013');

-- The sales bill and the return bill on the menu, with their rights items.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('006-003', '批发销货单', '600', 'WholesaleModule.dll', 'WholeSaleConsignment', 'TWholeSaleConsignment', 3, '1'),
    ('006-006', '批发退货单', '600', 'WholesaleModule.dll', 'WholeSaleRetList', 'TWholeSaleRetList', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT '006-003', '006-003-' || i.code, i.name, i.code, '1'
FROM (SELECT '001' AS code, '保存' AS name UNION ALL SELECT '002', '新增' UNION ALL SELECT '003', '修改'
      UNION ALL SELECT '004', '取消' UNION ALL SELECT '005', '删除' UNION ALL SELECT '006', '发出'
      UNION ALL SELECT '007', '装箱' UNION ALL SELECT '008', '终止' UNION ALL SELECT '009', '检索'
      UNION ALL SELECT '010', '查找' UNION ALL SELECT '011', '打印' UNION ALL SELECT '012', '预览'
      UNION ALL SELECT '013', '刷新' UNION ALL SELECT '018', '单据导出') i;

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT '006-006', '006-006-' || i.code, i.name, i.code, '1'
FROM (SELECT '001' AS code, '保存' AS name UNION ALL SELECT '002', '新增' UNION ALL SELECT '003', '修改'
      UNION ALL SELECT '004', '取消' UNION ALL SELECT '005', '删除' UNION ALL SELECT '006', '验收'
      UNION ALL SELECT '007', '终止' UNION ALL SELECT '008', '检索' UNION ALL SELECT '009', '查找'
      UNION ALL SELECT '010', '打印' UNION ALL SELECT '011', '预览' UNION ALL SELECT '012', '刷新'
      UNION ALL SELECT '017', '单据导出') i;

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PKWS01', '', 0),
    ('BUWS01', '', 0);

-- Sales and return bills on their own goods: products WP2601 and WP2602 (no wholesale price, so no
-- bill has an amount a settlement would offer), the wholesaler WS03 and its warehouse CK994 with an
-- opening stock, so no other stock figure moves. Two checked notices by hand, each billed: PHWS0300001
-- made with the notice's open quantities (FillSL 1) and sent, PHWS0300002 made with zero quantities
-- (FillSL 0) that its box-up list filled; the notices' billed and sent quantities as the server's
-- recompute leaves them. Return bills unaccepted and accepted. Flags set by UPDATE, so they book.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK994', '批发演示仓', '2', '01', '994', '01', '01', '', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('WS03', '常州批发商', '5', '01', '000', 'CK994', 'WS03', '01', '02', 'OutPrice2', 0.9, 0.9, 'OutPrice2', 0.85, 'OutPrice2', 0.9, 'OutPrice2', 0.9, '1', '1', '0', 0);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate, Spare4) VALUES
    ('WP2601', '批发演示夹克', '件', 'A01', 'E1', '', '', 80, 82, 139, 0, 100, 130, 90, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'),
    ('WP2602', '批发演示长裤', '条', 'A01', 'E1', '', '', 60, 62, 199, 0, 100, 180, 70, '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products');
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('WP2601', '01'),
    ('WP2602', '01');
INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('WP2601', 'M'),
    ('WP2601', 'L'),
    ('WP2602', 'S');

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA994001', '2026-01-02 00:00:00', '01', 'CK994', 30, 0, 0, '0', '0', '0', '系统管理员', '2026-01-02 00:00:00', '期初库存');
INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA994001', 1, 1, 'WP2601', '01', 'M', 10, 0, 1, 0, 0, 0),
    ('SA994001', 2, 2, 'WP2601', '01', 'L', 10, 0, 1, 0, 0, 0),
    ('SA994001', 3, 3, 'WP2602', '01', 'S', 10, 0, 1, 0, 0, 0);
UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = '2026-01-02 00:00:00' WHERE DJBH = 'SA994001';

INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Remark) VALUES
    ('PGWS0300001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.9, 5, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '填数销货'),
    ('PGWS0300002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.9, 4, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '零数装箱');
INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PGWS0300001', 1, 1001, 'WP2601', '01', 'M', 5, 0, 5, 5, 0, 0.9, 0, 0, 0),
    ('PGWS0300002', 1, 1001, 'WP2601', '01', 'L', 4, 0, 0, 3, 0, 0.9, 0, 0, 0);
UPDATE WholeSalePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PGWS0300001', 'PGWS0300002');
UPDATE WholeSalePeihuoNotList SET Executed = '1' WHERE DJBH = 'PGWS0300001';

INSERT INTO WholeSalePeihuoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Send, Acception, Stop, NoticeID, FillSL, Remark) VALUES
    ('PHWS0300001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.9, 5, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', 'PGWS0300001', '1', '已发出'),
    ('PHWS0300002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.9, 3, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', 'PGWS0300002', '0', '已装箱');
INSERT INTO WholeSalePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare7) VALUES
    ('PHWS0300001', 1, 1001, 'WP2601', '01', 'M', 5, 5, 0, 0, 0, 0.9, 0, 0, 0, 0),
    ('PHWS0300002', 1, 1001, 'WP2601', '01', 'L', 3, 4, 1, 0, 0, 0.9, 0, 0, 0, 3);
Update WholeSalePeihuoList set Send=1,Sender='系统管理员',SendTime=strftime('%Y-%m-%d', 'now', 'localtime', '-1 days') where rtrim(djbh)='PHWS0300001';

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1, BoxID, ZDR, ZDRQ, Remark) VALUES
    ('BUWS0300001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'PHWS0300002', 3, 'WS03', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '');
INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('BUWS0300001', 1, 1001, 'WP2601', '批发演示夹克', '01', 'L', 3);

INSERT INTO WholeSalePeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Send, Acception, Stop, Remark) VALUES
    ('PKWS0300001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.85, 2, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '未验收'),
    ('PKWS0300002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'WS03', 'CK994', 'OutPrice2', 0.85, 1, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '已验收');
INSERT INTO WholeSalePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PKWS0300001', 1, 1001, 'WP2602', '01', 'S', 2, 0, 0, 0, 0, 0.85, 0, 0, 0),
    ('PKWS0300002', 1, 1001, 'WP2601', '01', 'M', 1, 0, 0, 0, 0, 0.85, 0, 0, 0);
UPDATE WholeSalePeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PKWS0300002';

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PGWS03', '', 2),
    ('PHWS03', '', 2),
    ('PKWS03', '', 2),
    ('BUWS03', '', 1);

-- The wholesale analyses on the menu, under 批发报表 (created here when first needed), with their export
-- items; the wholesale operators may open them and export the sales analysis.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('204', '批发报表', '204', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('014-501', '批发销货订单数据分析', '204', 'WholesaleModule.dll', 'WholeSaleOrderDataAnalyse', 'TWholeSaleOrderDataAnalyse', 11, '1'),
    ('014-502', '批发销货通知数据分析', '204', 'WholesaleModule.dll', 'WholeSaleNoticeDataAnalyse', 'TWholeSaleNoticeDataAnalyse', 12, '1'),
    ('014-503', '批发销货数据分析', '204', 'WholesaleModule.dll', 'WholeSaleDataAnalyse', 'TWholeSaleDataAnalyse', 13, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('014-501', '014-501-001', '导出EXCEL', '001', '1'),
    ('014-502', '014-502-001', '导出EXCEL', '001', '1'),
    ('014-503', '014-503-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT 'W1', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID IN ('014-501', '014-502', '014-503');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('W1', '014-503-001', '1', '1');

-- The wholesale statistics and their size-column forms on the menu, under 批发报表, with their export
-- items; the wholesale operators may open them and export the sales statistics only.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('204', '批发报表', '204', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('204-001', '批发销货订单统计', '204', 'WholesaleModule.dll', 'WholeSaleOrderStat', 'TWholeSaleOrderStat', 1, '1'),
    ('204-003', '批发销货通知单统计', '204', 'WholesaleModule.dll', 'WholeSaleNoticeStat', 'TWholeSaleNoticeStat', 3, '1'),
    ('204-005', '批发销货统计', '204', 'WholesaleModule.dll', 'WholeSaleStat', 'TWholeSaleStat', 5, '1'),
    ('204-002', '批发销货订单扩展统计', '204', 'WholesaleModule.dll', 'WholeSaleOrderStatExp', 'TWholeSaleOrderStatExp', 2, '1'),
    ('204-004', '批发销货通知扩展统计', '204', 'WholesaleModule.dll', 'WholeSaleNoticeStatExp', 'TWholeSaleNoticeStatExp', 4, '1'),
    ('204-006', '批发销货扩展统计', '204', 'WholesaleModule.dll', 'WholeSaleStatExp', 'TWholeSaleStatExp', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('204-001', '204-001-001', '导出EXCEL', '001', '1'),
    ('204-003', '204-003-001', '导出EXCEL', '001', '1'),
    ('204-005', '204-005-001', '导出EXCEL', '001', '1'),
    ('204-002', '204-002-001', '导出EXCEL', '001', '1'),
    ('204-004', '204-004-001', '导出EXCEL', '001', '1'),
    ('204-006', '204-006-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT 'W1', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '204-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('W1', '204-005-001', '1', '1'),
    ('W1', '204-006-001', '1', '1');

-- The shipment list and the agent statement under 批发报表. The statement's export item is the sales
-- analysis' 014-503-001 (above), which the wholesale operators hold; they open both without the cost
-- amounts (menu item 01301 hidden).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('204-007', '批发出货明细表', '204', 'WholesaleModule.dll', 'WholeSaleShipment', 'TWholeSaleShipment', 7, '1'),
    ('204-008', '批发代理商对账单', '204', 'WholesaleModule.dll', 'WholeSaleCheckList', 'TWholeSaleCheckList', 8, '1');

INSERT OR IGNORE INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('W1', '204-007', '1', '1'),
    ('W1', '204-008', '1', '1');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('W1', '013', '01301', '0', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');

-- The documents statistics read, a block of their own: the flows of the wholesaler TW01 served from
-- the warehouse TSK0 (of the shop supply block) on its products DS2601 and DS2602 over two months:
-- orders, notices, sales and the returns' three stages, checked or not, executed or not, stopped or
-- not, sent and accepted or not; flags set by UPDATE, so the sales and returns book.
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('TW01', '统计批发商', '5', '01', '000', 'TSK0', 'TW01', '01', '02', 'OutPrice2', 0.9, 0.9, 'OutPrice2', 0.9, 'OutPrice2', 0.9, 'OutPrice2', 0.9, '1', '1', '0', 0);

INSERT INTO WholeSalePeihuoAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PFTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-52 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 15, 2866.5, 3185, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-52 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('PFTW0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-44 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 5, 931.5, 1035, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-44 days'), '0', '0', '0', '0', '0', '0', '', '', '', '审核待执行'),
    ('PFTW0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-38 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-38 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('PFTW0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-33 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-33 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO WholeSalePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PFTW0100001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 215.1, 0.9, 1290.6, 239, 1434),
    ('PFTW0100001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 215.1, 0.9, 860.4, 239, 956),
    ('PFTW0100001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 143.1, 0.9, 715.5, 159, 795),
    ('PFTW0100002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 215.1, 0.9, 645.3, 239, 717),
    ('PFTW0100002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PFTW0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PFTW0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318);
UPDATE WholeSalePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-52 days') WHERE DJBH = 'PFTW0100001';
UPDATE WholeSalePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-44 days') WHERE DJBH = 'PFTW0100002';
UPDATE WholeSalePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-38 days') WHERE DJBH = 'PFTW0100003';
UPDATE WholeSalePeihuoAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-51 days') WHERE DJBH = 'PFTW0100001';
UPDATE WholeSalePeihuoAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-37 days') WHERE DJBH = 'PFTW0100003';

INSERT INTO WholeSalePeihuoRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PGTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 358.2, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days'), '0', '0', '0', '0', '0', '0', '', '', '', '执行完毕'),
    ('PGTW0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 358.2, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审');
INSERT INTO WholeSalePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PGTW0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 215.1, 0.9, 215.1, 239, 239),
    ('PGTW0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 143.1, 0.9, 143.1, 159, 159),
    ('PGTW0100002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 215.1, 0.9, 215.1, 239, 239),
    ('PGTW0100002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 143.1, 0.9, 143.1, 159, 159);
UPDATE WholeSalePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days') WHERE DJBH = 'PGTW0100001';
UPDATE WholeSalePeihuoRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-16 days') WHERE DJBH = 'PGTW0100001';

INSERT INTO WholeSalePeihuoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PNTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-49 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 15, 2866.5, 3185, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-49 days'), '0', '0', '0', '0', '0', '0', 'PFTW0100001', '', '', '执行完毕'),
    ('PNTW0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 5, 931.5, 1035, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days'), '0', '0', '0', '0', '0', '0', 'PFTW0100002', '', '', '审核待执行'),
    ('PNTW0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '', '', '', '新建待审'),
    ('PNTW0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止');
INSERT INTO WholeSalePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PNTW0100001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 215.1, 0.9, 1290.6, 239, 1434),
    ('PNTW0100001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 215.1, 0.9, 860.4, 239, 956),
    ('PNTW0100001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 143.1, 0.9, 715.5, 159, 795),
    ('PNTW0100002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 215.1, 0.9, 645.3, 239, 717),
    ('PNTW0100002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PNTW0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PNTW0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318);
UPDATE WholeSalePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-49 days') WHERE DJBH = 'PNTW0100001';
UPDATE WholeSalePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-21 days') WHERE DJBH = 'PNTW0100002';
UPDATE WholeSalePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-11 days') WHERE DJBH = 'PNTW0100004';
UPDATE WholeSalePeihuoNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-48 days') WHERE DJBH = 'PNTW0100001';
UPDATE WholeSalePeihuoNotList SET NoticeEnd = '1' WHERE DJBH = 'PNTW0100001';
UPDATE WholeSalePeihuoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days') WHERE DJBH = 'PNTW0100004';

INSERT INTO WholeSalePeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PUTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 358.2, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days'), '0', '0', '0', '0', '0', '0', 'PGTW0100001', '', '', '执行完毕');
INSERT INTO WholeSalePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PUTW0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 215.1, 0.9, 215.1, 239, 239),
    ('PUTW0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 143.1, 0.9, 143.1, 159, 159);
UPDATE WholeSalePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-15 days') WHERE DJBH = 'PUTW0100001';
UPDATE WholeSalePeihuoRetNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days') WHERE DJBH = 'PUTW0100001';

INSERT INTO WholeSalePeihuoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PHTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-48 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 15, 2866.5, 3185, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-48 days'), '0', '0', '0', '0', '0', '0', 'PFTW0100001', 'PNTW0100001', '', '发出并收货'),
    ('PHTW0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 5, 931.5, 1035, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days'), '0', '0', '0', '0', '0', '0', 'PFTW0100002', 'PNTW0100002', '', '发出待验收'),
    ('PHTW0100003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days'), '0', '0', '0', '0', '0', '0', '', '', '', '终止'),
    ('PHTW0100004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 286.2, 318, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '', '', '', '保存待发出');
INSERT INTO WholeSalePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PHTW0100001', 1, 1, 'DS2601', '01', 'M', 6, 0, 0, 0, 215.1, 0.9, 1290.6, 239, 1434),
    ('PHTW0100001', 2, 2, 'DS2601', '03', 'L', 4, 0, 0, 0, 215.1, 0.9, 860.4, 239, 956),
    ('PHTW0100001', 3, 3, 'DS2602', '02', 'M', 5, 0, 0, 0, 143.1, 0.9, 715.5, 159, 795),
    ('PHTW0100002', 1, 1, 'DS2601', '01', 'L', 3, 0, 0, 0, 215.1, 0.9, 645.3, 239, 717),
    ('PHTW0100002', 2, 2, 'DS2602', '02', 'L', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PHTW0100003', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318),
    ('PHTW0100004', 1, 1, 'DS2602', '02', 'M', 2, 0, 0, 0, 143.1, 0.9, 286.2, 159, 318);
UPDATE WholeSalePeihuoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-48 days') WHERE DJBH = 'PHTW0100001';
UPDATE WholeSalePeihuoList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days') WHERE DJBH = 'PHTW0100002';
UPDATE WholeSalePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-48 days') WHERE DJBH = 'PHTW0100001';
UPDATE WholeSalePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-20 days') WHERE DJBH = 'PHTW0100002';
UPDATE WholeSalePeihuoList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-46 days') WHERE DJBH = 'PHTW0100001';
UPDATE WholeSalePeihuoList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-8 days') WHERE DJBH = 'PHTW0100003';

INSERT INTO WholeSalePeihuoRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, OrderID, NoticeID, DJGL, Remark) VALUES
    ('PKTW0100001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 358.2, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days'), '0', '0', '0', '0', '0', '0', '', 'PUTW0100001', '', '发出并验收'),
    ('PKTW0100002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '01', 'TW01', 'TSK0', 'OutPrice2', 0.9, 2, 358.2, 398, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '', '', '', '发出待验收');
INSERT INTO WholeSalePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PKTW0100001', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 215.1, 0.9, 215.1, 239, 239),
    ('PKTW0100001', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 143.1, 0.9, 143.1, 159, 159),
    ('PKTW0100002', 1, 1, 'DS2601', '01', 'M', 1, 0, 0, 0, 215.1, 0.9, 215.1, 239, 239),
    ('PKTW0100002', 2, 2, 'DS2602', '02', 'M', 1, 0, 0, 0, 143.1, 0.9, 143.1, 159, 159);
UPDATE WholeSalePeihuoRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days') WHERE DJBH = 'PKTW0100001';
UPDATE WholeSalePeihuoRetList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'PKTW0100002';
UPDATE WholeSalePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-14 days') WHERE DJBH = 'PKTW0100001';
UPDATE WholeSalePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'PKTW0100002';
UPDATE WholeSalePeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-13 days') WHERE DJBH = 'PKTW0100001';
