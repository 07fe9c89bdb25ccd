-- The purchase return notice of the demo company: the form on the menu with its rights items, two
-- operators of one group holding every item of the application and the notice (P003 managing CK01,
-- P004 none), and a checked application CAG019601 with open lines whose return notices are in each
-- state (new, checked with an unsent return bill, finished, stopped). The notices' quantities are the
-- application's SL1. Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-005', '采购退货通知单', '400', 'PurchaseModule.dll', 'PurchaseRetNotList', 'TPurchaseRetNotList', 5, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-005', '004-005-001', '保存', '001', '1'),
    ('004-005', '004-005-002', '新增', '002', '1'),
    ('004-005', '004-005-003', '修改', '003', '1'),
    ('004-005', '004-005-004', '取消', '004', '1'),
    ('004-005', '004-005-005', '删除', '005', '1'),
    ('004-005', '004-005-006', '审核', '006', '1'),
    ('004-005', '004-005-007', '执行', '007', '1'),
    ('004-005', '004-005-008', '终止', '008', '1'),
    ('004-005', '004-005-010', '查找', '010', '1'),
    ('004-005', '004-005-011', '打印', '011', '1'),
    ('004-005', '004-005-012', '预览', '012', '1'),
    ('004-005', '004-005-013', '检索', '013', '1'),
    ('004-005', '004-005-014', '单据导出', '014', '1'),
    ('004-005', '004-005-015', '完成', '015', '1'),
    ('004-005', '004-005-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00305', '采购退货通知单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('65', '采购退货操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P003', '退货专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''65''', '''采购退货操作员''', '01', '0', ''),
    ('P004', '退货助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''65''', '''采购退货操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P003', 'CK01');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('65', '004-004', '1', '1'),
    ('65', '004-005', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '65', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('004-004', '004-005');

-- 采购退货申请单 CAG019601 (checked, made by 采购专员): black M 10 of which 4 noticed, white L 6 open,
-- black S 3 fully noticed.
INSERT INTO PurchaseRetAppList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare5, Spare8, Spare9, Remark) VALUES
    ('CAG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 19, 0, 0, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 3.5, NULL, 0, '退货执行');

INSERT INTO PurchaseRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('CAG019601', 1, 1001, 'K26050', '01', 'M', 10, 4, 0, 0, 81, 0.9, 810, 90, 900, '领口破损'),
    ('CAG019601', 2, 1002, 'K26050', '02', 'L', 6, 0, 0, 0, 81, 0.9, 486, 90, 540, ''),
    ('CAG019601', 3, 1003, 'K26050', '01', 'S', 3, 3, 0, 0, 81, 0.9, 243, 90, 270, '');

UPDATE PurchaseRetAppList SET JE = (SELECT SUM(JE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH),
    BZJE = (SELECT SUM(BZJE) FROM PurchaseRetAppListMX m WHERE m.DJBH = PurchaseRetAppList.DJBH)
WHERE DJBH = 'CAG019601';
UPDATE PurchaseRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CAG019601';

-- 采购退货通知单 made from CAG019601: one in each state; the stopped one no longer counts.
INSERT INTO PurchaseRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Spare9, Remark) VALUES
    ('CNG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 2, 162, 180, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '新建'),
    ('CNG019602', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 3, 243, 270, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已审核'),
    ('CNG019603', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 2, 162, 180, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已完成'),
    ('CNG019604', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 5, 405, 450, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', 'CAG019601', 0, '已终止');

INSERT INTO PurchaseRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CNG019601', 1, 1001, 'K26050', '01', 'M', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019602', 1, 1001, 'K26050', '01', 'M', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019602', 2, 1003, 'K26050', '01', 'S', 1, 0, 0, 0, 81, 0.9, 81, 90, 90),
    ('CNG019603', 1, 1003, 'K26050', '01', 'S', 2, 0, 0, 0, 81, 0.9, 162, 90, 180),
    ('CNG019604', 1, 1001, 'K26050', '01', 'M', 5, 0, 0, 0, 81, 0.9, 405, 90, 450);

UPDATE PurchaseRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH IN ('CNG019602', 'CNG019603');
UPDATE PurchaseRetNotList SET NoticeEnd = '1', Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CNG019603';
UPDATE PurchaseRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime') WHERE DJBH = 'CNG019604';

-- 商品采购退货单 CRG019601 made from CNG019602, saved and live (not sent).
INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Send, NoticeID, OrderID, Remark) VALUES
    ('CRG019601', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G01', 'CK01', 'InPrice1', 1, 81, 90, '采购专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', 'CNG019602', 'CAG019601', '未发出');

INSERT INTO PurchaseRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CRG019601', 1, 1001, 'K26050', '01', 'M', 1, 81, 0.9, 81, 90, 90);
