-- The production receipt notices of the demo company: the form on the menu with its rights items;
-- processor types three levels deep; the approved plans SC001 (open lines in colours and sizes, the
-- variant A26001 black M on two lines) and SC002, the complete plan SC003 and the void plan SC004;
-- notices in each state into CK01 and one into CK992; group 92 holding every item of the notice
-- (P040 managing CK01, P041 none), group 93 without the delete and the prices (P042), group 94
-- without the panel search (P043). A plan line's SL3 is the quantity of its live notices.
-- The production receipt on the menu with its rights items (the same groups); the checked notice
-- PM90002 holds C26001 brown 40 on its lines 1 and 3 (the second beyond its plan's lines); the
-- accepted receipt PE90001 took the 2 received of PM90003 into CK992 (and booked them there).
-- The return notice and the return on the menu with their rights items (the same groups); the plan
-- SC005, noticed in full by PM90008 and received in full by the accepted receipt PE90091 into CK993
-- (A26002 black S 10 and B26001 white M 6; both older than the lists' 30 days); the checked return notice PB90001 of PE90091 (A26002 black
-- S 5, of which the sent return PO90001 took 2 out of CK993), so the receipt has 5 and 6 left to
-- return. The menu item 01301 of the search's amounts: shown for group 92, hidden for group 93.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('450', '生产管理', '450', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('0045-001', '生产入库通知单', '450', 'ProductionInModule.dll', 'ProductInNotList', 'TProductInNotList', 1, '1'),
    ('0045-002', '生产入库单', '450', 'ProductionInModule.dll', 'P_ProduceInStorage', 'TP_ProduceInStorage', 2, '1'),
    ('0045-003', '生产退货通知单', '450', 'ProductionInModule.dll', 'ProduceRetNotList', 'TProduceRetNotList', 3, '1'),
    ('0045-004', '生产退货单', '450', 'ProductionInModule.dll', 'ProduceRetList', 'TProduceRetList', 4, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('0045-001', '0045-001-001', '保存', '001', '1'),
    ('0045-001', '0045-001-002', '新增', '002', '1'),
    ('0045-001', '0045-001-003', '修改', '003', '1'),
    ('0045-001', '0045-001-004', '取消', '004', '1'),
    ('0045-001', '0045-001-005', '删除', '005', '1'),
    ('0045-001', '0045-001-006', '审核', '006', '1'),
    ('0045-001', '0045-001-007', '执行', '007', '1'),
    ('0045-001', '0045-001-008', '终止', '008', '1'),
    ('0045-001', '0045-001-009', '检索', '009', '1'),
    ('0045-001', '0045-001-010', '查找', '010', '1'),
    ('0045-001', '0045-001-011', '打印', '011', '1'),
    ('0045-001', '0045-001-012', '预览', '012', '1'),
    ('0045-001', '0045-001-013', '检索', '013', '1'),
    ('0045-001', '0045-001-014', '单据导出', '014', '1'),
    ('0045-001', '0045-001-015', '完成', '015', '1'),
    ('0045-001', '0045-001-016', '价格', '016', '1'),
    ('0045-002', '0045-002-001', '保存', '001', '1'),
    ('0045-002', '0045-002-002', '新增', '002', '1'),
    ('0045-002', '0045-002-003', '修改', '003', '1'),
    ('0045-002', '0045-002-004', '取消', '004', '1'),
    ('0045-002', '0045-002-005', '删除', '005', '1'),
    ('0045-002', '0045-002-006', '验收', '006', '1'),
    ('0045-002', '0045-002-007', '执行', '007', '1'),
    ('0045-002', '0045-002-008', '终止', '008', '1'),
    ('0045-002', '0045-002-009', '检索', '009', '1'),
    ('0045-002', '0045-002-010', '查找', '010', '1'),
    ('0045-002', '0045-002-011', '打印', '011', '1'),
    ('0045-002', '0045-002-012', '预览', '012', '1'),
    ('0045-002', '0045-002-013', '检索', '013', '1'),
    ('0045-002', '0045-002-014', '单据导出', '014', '1'),
    ('0045-002', '0045-002-015', '完成', '015', '1'),
    ('0045-002', '0045-002-016', '价格', '016', '1'),
    ('0045-003', '0045-003-001', '保存', '001', '1'),
    ('0045-003', '0045-003-002', '新增', '002', '1'),
    ('0045-003', '0045-003-003', '修改', '003', '1'),
    ('0045-003', '0045-003-004', '取消', '004', '1'),
    ('0045-003', '0045-003-005', '删除', '005', '1'),
    ('0045-003', '0045-003-006', '审核', '006', '1'),
    ('0045-003', '0045-003-007', '执行', '007', '1'),
    ('0045-003', '0045-003-008', '终止', '008', '1'),
    ('0045-003', '0045-003-009', '检索', '009', '1'),
    ('0045-003', '0045-003-010', '查找', '010', '1'),
    ('0045-003', '0045-003-011', '打印', '011', '1'),
    ('0045-003', '0045-003-012', '预览', '012', '1'),
    ('0045-003', '0045-003-013', '检索', '013', '1'),
    ('0045-003', '0045-003-014', '单据导出', '014', '1'),
    ('0045-003', '0045-003-015', '完成', '015', '1'),
    ('0045-003', '0045-003-016', '价格', '016', '1'),
    ('0045-004', '0045-004-001', '保存', '001', '1'),
    ('0045-004', '0045-004-002', '新增', '002', '1'),
    ('0045-004', '0045-004-003', '修改', '003', '1'),
    ('0045-004', '0045-004-004', '取消', '004', '1'),
    ('0045-004', '0045-004-005', '删除', '005', '1'),
    ('0045-004', '0045-004-006', '发出', '006', '1'),
    ('0045-004', '0045-004-007', '执行', '007', '1'),
    ('0045-004', '0045-004-008', '终止', '008', '1'),
    ('0045-004', '0045-004-009', '检索', '009', '1'),
    ('0045-004', '0045-004-010', '查找', '010', '1'),
    ('0045-004', '0045-004-011', '打印', '011', '1'),
    ('0045-004', '0045-004-012', '预览', '012', '1'),
    ('0045-004', '0045-004-013', '检索', '013', '1'),
    ('0045-004', '0045-004-014', '单据导出', '014', '1'),
    ('0045-004', '0045-004-015', '完成', '015', '1'),
    ('0045-004', '0045-004-016', '价格', '016', '1');

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PM', '生产入库通知单', 0),
    ('PE', '生产入库单', 0),
    ('PB', '生产退货通知单', 0),
    ('PO', '生产退货单', 0);

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('92', '生产入库操作员', '', '1'),
    ('93', '生产入库录入员', '', '1'),
    ('94', '生产入库助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P040', '生产专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''92''', '''生产入库操作员''', '92', '0', ''),
    ('P041', '生产主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''92''', '''生产入库操作员''', '92', '0', ''),
    ('P042', '生产录入', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''93''', '''生产入库录入员''', '93', '0', ''),
    ('P043', '生产助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''94''', '''生产入库助理''', '94', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P040', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('92', '0045-001', '1', '1'),
    ('93', '0045-001', '1', '1'),
    ('94', '0045-001', '1', '1'),
    ('92', '0045-002', '1', '1'),
    ('93', '0045-002', '1', '1'),
    ('94', '0045-002', '1', '1'),
    ('92', '0045-003', '1', '1'),
    ('93', '0045-003', '1', '1'),
    ('94', '0045-003', '1', '1'),
    ('92', '0045-004', '1', '1'),
    ('93', '0045-004', '1', '1'),
    ('94', '0045-004', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT g.GroupID, i.FunctionsItemID, '1', '1'
FROM (SELECT '92' AS GroupID UNION ALL SELECT '93' UNION ALL SELECT '94') g
JOIN ModuleFunctionsItems i ON i.FunctionsID IN ('0045-001', '0045-002', '0045-003', '0045-004')
WHERE NOT (g.GroupID = '93' AND i.ItemPositionCode IN ('005', '016'))
  AND NOT (g.GroupID = '94' AND i.ItemPositionCode = '013');

-- The notice's and the receipt's menu items (shared with the purchase receipt notice and receipt) in the
-- rights list of their groups.
INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT g.GroupID, '003', c.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '92' AS GroupID UNION ALL SELECT '93' UNION ALL SELECT '94') g
CROSS JOIN (SELECT '00302' AS CDID UNION ALL SELECT '00303') c;

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('92', '003', '01301', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('93', '003', '01301', '0', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');

INSERT INTO M_ProcessorType (Code, Name, Up, UPCode) VALUES
    ('01', '加工商', NULL, '01'),
    ('0101', '服装加工', '01', '0101'),
    ('010101', '针织加工', '0101', '010101'),
    ('010102', '梭织加工', '0101', '010102'),
    ('0102', '鞋类加工', '01', '0102');

INSERT INTO M_Processor (ProcessorCode, ProcessorName, TypeCode, CurrencyType, Rate) VALUES
    ('JG01', '演示针织厂', '010101', 'RMB', 1),
    ('JG02', '演示制鞋厂', '0102', 'RMB', 1),
    ('JG03', '演示梭织厂', '010102', 'RMB', 1);

INSERT INTO M_producePlan (DJBH, DJRQ, ProcessorCode, QDDM, SL, Checked, Void, Plancomplete, ZDR, ZDRQ) VALUES
    ('SC001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'JG01', '01', 65, '1', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days')),
    ('SC002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), 'JG02', '01', 20, '1', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days')),
    ('SC003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days'), 'JG03', '01', 10, '1', '0', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-9 days')),
    ('SC004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-8 days'), 'JG01', '01', 10, '1', '1', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-8 days'));

INSERT INTO M_producePlanMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL3, Price) VALUES
    ('SC001', 1, 1, 'A26001', '01', 'M', 20, 20, 13, 45),
    ('SC001', 2, 2, 'A26001', '01', 'L', 15, 15, 0, 45),
    ('SC001', 3, 3, 'A26001', '02', 'M', 10, 10, 0, 45),
    ('SC001', 4, 4, 'A26001', '01', 'M', 5, 5, 3, 45),
    ('SC001', 5, 5, 'B26001', '02', 'L', 15, 15, 3, 85),
    ('SC002', 1, 1, 'C26001', '03', '40', 12, 12, 12, 130),
    ('SC002', 2, 2, 'C26001', '03', '41', 8, 8, 0, 130),
    ('SC003', 1, 1, 'B26001', '02', 'M', 10, 10, 4, 85),
    ('SC004', 1, 1, 'A26002', '01', 'S', 10, 10, 0, 65);

-- PM90001 saved (today), PM90002 checked, PM90003 executed once, PM90004 finished, PM90005 stopped,
-- PM90006 saved on the complete plan, PM90007 saved into CK992.
INSERT INTO P_ProduceStorNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Spare9, Remark) VALUES
    ('PM90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), 'SC001', '01', 'JG01', 'CK01', 8, 0, 360, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), 0, ''),
    ('PM90002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'SC002', '01', 'JG02', 'CK01', 16, 0, 2080, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 0, ''),
    ('PM90003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'SC001', '01', 'JG01', 'CK01', 3, 0, 255, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 1, ''),
    ('PM90004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'SC001', '01', 'JG01', 'CK01', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 0, ''),
    ('PM90005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'SC001', '01', 'JG01', 'CK01', 6, 0, 270, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 0, ''),
    ('PM90006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'SC003', '01', 'JG03', 'CK01', 4, 0, 340, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 0, ''),
    ('PM90007', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'SC001', '01', 'JG01', 'CK992', 8, 0, 360, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 0, '');

INSERT INTO P_ProduceStorNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PM90001', 1, 1, 'A26001', '01', 'M', 5, 0, 0, 0, 0, 1, 0, 45, 225),
    ('PM90001', 2, 4, 'A26001', '01', 'M', 3, 0, 0, 0, 0, 1, 0, 45, 135),
    ('PM90002', 1, 1, 'C26001', '03', '40', 12, 0, 0, 0, 0, 1, 0, 130, 1560),
    ('PM90002', 2, 3, 'C26001', '03', '40', 4, 0, 0, 0, 0, 1, 0, 130, 520),
    ('PM90003', 1, 5, 'B26001', '02', 'L', 3, 2, 0, 0, 0, 1, 0, 85, 255),
    ('PM90005', 1, 2, 'A26001', '01', 'L', 6, 0, 0, 0, 0, 1, 0, 45, 270),
    ('PM90006', 1, 1, 'B26001', '02', 'M', 4, 0, 0, 0, 0, 1, 0, 85, 340),
    ('PM90007', 1, 1, 'A26001', '01', 'M', 8, 0, 0, 0, 0, 1, 0, 45, 360);

UPDATE P_ProduceStorNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
WHERE DJBH IN ('PM90002', 'PM90003', 'PM90004');
UPDATE P_ProduceStorNotList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days')
WHERE DJBH = 'PM90004';
UPDATE P_ProduceStorNotList SET NoticeEnd = '1' WHERE DJBH = 'PM90004';
UPDATE P_ProduceStorNotList SET SL3 = 2 WHERE DJBH = 'PM90003';
UPDATE P_ProduceStorNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days')
WHERE DJBH = 'PM90005';

-- The receipt is saved unaccepted, then accepted: the acceptance books its lines into CK992.
INSERT INTO P_ProduceInStorage (DJBH, DJRQ, DJGL, NoticeID, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Spare8, Remark) VALUES
    ('PE90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'SC001', 'PM90003', '01', 'JG01', 'CK992', 2, 0, 170, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 0, '');

INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PE90001', 1, 5, 'B26001', '02', 'L', 2, 3, 1, 0, 0, 1, 0, 85, 170);

UPDATE P_ProduceInStorage SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
WHERE DJBH = 'PE90001';

-- The return road's warehouse, of no dealer, so the demo's warehouse choosers do not offer it.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK993', '生产退货演示仓', '2', '01', '993', '01', '01', '', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('ADMIN', 'CK993');

INSERT INTO M_producePlan (DJBH, DJRQ, ProcessorCode, QDDM, SL, Checked, Void, Plancomplete, ZDR, ZDRQ) VALUES
    ('SC005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-45 days'), 'JG03', '01', 16, '1', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-45 days'));

INSERT INTO M_producePlanMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL3, Price) VALUES
    ('SC005', 1, 1, 'A26002', '01', 'S', 10, 10, 10, 65),
    ('SC005', 2, 2, 'B26001', '02', 'M', 6, 6, 6, 85);

INSERT INTO P_ProduceStorNotList (DJBH, DJRQ, DJGL, QDDM, DM1, DM2, SL, SL3, JE, BZJE, ZDR, ZDRQ, Spare9, Remark) VALUES
    ('PM90008', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-42 days'), 'SC005', '01', 'JG03', 'CK993', 16, 16, 0, 1160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-42 days'), 1, '');

INSERT INTO P_ProduceStorNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PM90008', 1, 1, 'A26002', '01', 'S', 10, 10, 0, 0, 0, 1, 0, 65, 650),
    ('PM90008', 2, 2, 'B26001', '02', 'M', 6, 6, 0, 0, 0, 1, 0, 85, 510);

UPDATE P_ProduceStorNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-42 days'), Executed = '1'
WHERE DJBH = 'PM90008';

INSERT INTO P_ProduceInStorage (DJBH, DJRQ, DJGL, NoticeID, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Spare8, Remark) VALUES
    ('PE90091', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days'), 'SC005', 'PM90008', '01', 'JG03', 'CK993', 16, 0, 1160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days'), 0, '');

INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PE90091', 1, 1, 'A26002', '01', 'S', 10, 10, 0, 5, 0, 1, 0, 65, 650),
    ('PE90091', 2, 2, 'B26001', '02', 'M', 6, 6, 0, 0, 0, 1, 0, 85, 510);

UPDATE P_ProduceInStorage SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-40 days')
WHERE DJBH = 'PE90091';

INSERT INTO P_ProduceRetNotList (DJBH, DJRQ, DJGL, OrderID, QDDM, DM1, DM2, SL, SL3, JE, BZJE, ZDR, ZDRQ, Spare9, Remark) VALUES
    ('PB90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), 'SC005', 'PE90091', '01', 'JG03', 'CK993', 5, 2, 0, 325, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), 1, '');

INSERT INTO P_ProduceRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PB90001', 1, 1, 'A26002', '01', 'S', 5, 2, 0, 0, 0, 1, 0, 65, 325);

UPDATE P_ProduceRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days')
WHERE DJBH = 'PB90001';

-- The return is saved unsent, then sent: the send books its line out of CK993.
INSERT INTO P_ProduceRetList (DJBH, DJRQ, DJGL, NoticeID, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Spare8, Remark) VALUES
    ('PO90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'SC005', 'PB90001', '01', 'JG03', 'CK993', 2, 0, 130, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 0, '');

INSERT INTO P_ProduceRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PO90001', 1, 1, 'A26002', '01', 'S', 2, 5, 3, 0, 0, 1, 0, 65, 130);

UPDATE P_ProduceRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days')
WHERE DJBH = 'PO90001';

-- The statistics and analyses on the menu with their items (001 the export, 002 the costs): group 92
-- holds both, group 93 the export only. Two older receipts, not yet accepted, spread the lines over
-- months.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('208-001', '生产入库通知统计', '450', 'ProductionInModule.dll', 'ProduceInStorageNoticeSta', 'TProduceInStorageNoticeSta', 5, '1'),
    ('208-002', '生产入库通知扩展统计', '450', 'ProductionInModule.dll', 'ProduceNoticeExpStat', 'TProduceNoticeExpStat', 6, '1'),
    ('208-003', '生产入库统计', '450', 'ProductionInModule.dll', 'ProduceInStorageSta', 'TProduceInStorageSta', 7, '1'),
    ('208-004', '生产入库扩展统计', '450', 'ProductionInModule.dll', 'ProduceStorExpStat', 'TProduceStorExpStat', 8, '1'),
    ('014-801', '生产入库通知数据分析', '450', 'ProductionInModule.dll', 'ProduceNoticeDataAnalyse', 'TProduceNoticeDataAnalyse', 9, '1'),
    ('014-802', '生产入库数据分析', '450', 'ProductionInModule.dll', 'ProduceInStorDataAnalyse', 'TProduceInStorDataAnalyse', 10, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.FunctionsID || '-' || i.code, i.name, i.code, '1'
FROM (SELECT '208-001' AS FunctionsID UNION ALL SELECT '208-002' UNION ALL SELECT '208-003' UNION ALL SELECT '208-004'
      UNION ALL SELECT '014-801' UNION ALL SELECT '014-802') f,
     (SELECT '001' AS code, '导出EXCEL' AS name UNION ALL SELECT '002', '价格') i;

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1'
FROM (SELECT '92' AS GroupID UNION ALL SELECT '93') g
JOIN ModuleFunctions f ON f.FunctionsID IN ('208-001', '208-002', '208-003', '208-004', '014-801', '014-802');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT g.GroupID, i.FunctionsItemID, '1', '1'
FROM (SELECT '92' AS GroupID UNION ALL SELECT '93') g
JOIN ModuleFunctionsItems i ON i.FunctionsID IN ('208-001', '208-002', '208-003', '208-004', '014-801', '014-802')
WHERE NOT (g.GroupID = '93' AND i.ItemPositionCode = '002');

INSERT INTO P_ProduceInStorage (DJBH, DJRQ, DJGL, NoticeID, QDDM, DM1, DM2, SL, JE, BZJE, ZDR, ZDRQ, Spare8, Remark) VALUES
    ('PE90101', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-70 days'), '', '', '01', 'JG03', 'CK993', 4, 240, 260, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-70 days'), 0, '上季补货'),
    ('PE90102', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-100 days'), '', '', '01', 'JG01', 'CK993', 3, 240, 255, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-100 days'), 0, '');

INSERT INTO P_ProduceInStorageMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('PE90101', 1, 1, 'A26002', '01', 'S', 1, 0, 0, 0, 60, 1, 60, 65, 65),
    ('PE90101', 2, 2, 'A26002', '01', 'M', 3, 0, 0, 0, 60, 1, 180, 65, 195),
    ('PE90102', 1, 1, 'B26001', '02', 'L', 3, 0, 0, 0, 80, 1, 240, 85, 255);
