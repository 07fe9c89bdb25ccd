-- The purchase return documents of the demo company: return applications in every state within the
-- document period and one before it, two return notices made from applications (one live, one
-- stopped), the application form on the menu with its rights items, a supplier whose discount is 0,
-- and two purchase operators of one group holding
-- every item but the price item 004-004-016: P001 managing CK01, P002 managing no warehouse. Flags are
-- set by UPDATE after the rows exist, as the forms set them.

INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, LXR, JGXZ, ZK, Spare1) VALUES
    ('G10', '零折扣面料行', '01', '01', '01', '钱经理', 'InPrice1', 0, '0');

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('400', '采购管理', '400', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-004', '采购退货申请单', '400', 'PurchaseModule.dll', 'PurchaseRetAppList', 'TPurchaseRetAppList', 4, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('001', '保存', '0'),
    ('002', '新增', '0'),
    ('003', '修改', '0'),
    ('004', '取消', '0'),
    ('005', '删除', '0'),
    ('006', '审核', '0'),
    ('007', '执行', '0'),
    ('008', '终止', '0'),
    ('010', '查找', '0'),
    ('011', '打印', '0'),
    ('012', '预览', '0'),
    ('013', '检索', '0'),
    ('014', '单据导出', '0'),
    ('015', '完成', '0'),
    ('016', '价格', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-004', '004-004-001', '保存', '001', '1'),
    ('004-004', '004-004-002', '新增', '002', '1'),
    ('004-004', '004-004-003', '修改', '003', '1'),
    ('004-004', '004-004-004', '取消', '004', '1'),
    ('004-004', '004-004-005', '删除', '005', '1'),
    ('004-004', '004-004-006', '审核', '006', '1'),
    ('004-004', '004-004-007', '执行', '007', '1'),
    ('004-004', '004-004-008', '终止', '008', '1'),
    ('004-004', '004-004-010', '查找', '010', '1'),
    ('004-004', '004-004-011', '打印', '011', '1'),
    ('004-004', '004-004-012', '预览', '012', '1'),
    ('004-004', '004-004-013', '检索', '013', '1'),
    ('004-004', '004-004-014', '单据导出', '014', '1'),
    ('004-004', '004-004-015', '完成', '015', '1'),
    ('004-004', '004-004-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00304', '采购退货申请单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('57', '采购操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P001', '采购专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''57''', '''采购操作员''', '01', '0', ''),
    ('P002', '采购助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''57''', '''采购操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P001', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('57', '004-004', '1', '1');

-- The group holds every item of the application but the price item: its operators see no prices.
INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '57', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID = '004-004' AND FunctionsItemID <> '004-004-016';

-- 采购退货申请单
INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare8, Spare9, Remark) VALUES
    ('CAG010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', NULL, 0, '新建'),
    ('CAG010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', NULL, 0, '已审核'),
    ('CAG020003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G02', 'CK03', 'InPrice2', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', NULL, 0, '已执行'),
    ('CAG010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', NULL, 0, '已终止'),
    ('CAG020005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'G02', 'CK01', 'InPrice2', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '0', NULL, 0, '已审核'),
    ('CAG010006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '01', 'G01', 'CK01', 'InPrice1', 7, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', NULL, 0, '期外');

INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CAG010001', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010001', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278),
    ('CAG010002', 1, 1001, 'A26001', '01', 'M', 5, 2, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010002', 2, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 139, 1, 278, 139, 278),
    ('CAG020003', 1, 1001, 'A26001', '01', 'M', 5, 5, 0, 0, 125.1, 0.9, 625.5, 139, 695),
    ('CAG020003', 2, 1002, 'A26001', '02', 'L', 2, 2, 0, 0, 125.1, 0.9, 250.2, 139, 278),
    ('CAG010004', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010004', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278),
    ('CAG020005', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 125.1, 0.9, 625.5, 139, 695),
    ('CAG020005', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 125.1, 0.9, 250.2, 139, 278),
    ('CAG010006', 1, 1001, 'A26001', '01', 'M', 5, 0, 0, 0, 139, 1, 695, 139, 695),
    ('CAG010006', 2, 1002, 'A26001', '02', 'L', 2, 0, 0, 0, 139, 1, 278, 139, 278);

UPDATE PurchaseRetAppList SET JE = (SELECT SUM(JE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH),
    BZJE = (SELECT SUM(BZJE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH);
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('CAG010002', 'CAG020005');
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1' WHERE DJBH = 'CAG020003';
UPDATE PurchaseRetAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'CAG010004';

-- 采购退货通知单: CNG010001 made from CAG010002 and live, CNG020002 made from CAG020005 and stopped.
INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Remark) VALUES
    ('CNG010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK01', 'InPrice1', 2, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CAG010002', '新建'),
    ('CNG020002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK01', 'InPrice2', 2, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', 'CAG020005', '已终止');

INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CNG010001', 1, 1001, 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('CNG020002', 1, 1001, 'A26001', '01', 'M', 2, 125.1, 0.9, 250.2, 139, 278);
UPDATE PurchaseRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CNG020002';
