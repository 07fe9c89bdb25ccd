-- The purchase receipt notice, receipt and return of the demo company: the three forms on the menu with
-- their rights items; group 76 holding every item of the purchase documents (P011 managing CK01 and CK992, P012
-- none) and group 77 every item but the prices (P013); a checked order CD992001 of G02 into CK01
-- executed into the checked notice CT992001, whose receipts into the warehouse CK992 are CS992001
-- (accepted, booked) and CS992002 (open); a sent return CR992001 of G01 out of CK992. A notice books and reserves nothing.
-- Flags are set by UPDATE after the rows exist, as the forms set them, so the stock rules book them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('004-002', '采购入库通知单', '400', 'PurchaseModule.dll', 'PurchaseStoNotList', 'TPurchaseStoNotList', 2, '1'),
    ('004-003', '商品采购入库单', '400', 'PurchaseModule.dll', 'PurchaseOrder', 'TPurchaseOrder', 3, '1'),
    ('004-006', '商品采购退货单', '400', 'PurchaseModule.dll', 'PurchaseMove', 'TPurchaseMove', 6, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('004-002', '004-002-001', '保存', '001', '1'),
    ('004-002', '004-002-002', '新增', '002', '1'),
    ('004-002', '004-002-003', '修改', '003', '1'),
    ('004-002', '004-002-004', '取消', '004', '1'),
    ('004-002', '004-002-005', '删除', '005', '1'),
    ('004-002', '004-002-006', '审核', '006', '1'),
    ('004-002', '004-002-007', '执行', '007', '1'),
    ('004-002', '004-002-008', '终止', '008', '1'),
    ('004-002', '004-002-009', '检索', '009', '1'),
    ('004-002', '004-002-010', '查找', '010', '1'),
    ('004-002', '004-002-011', '打印', '011', '1'),
    ('004-002', '004-002-012', '预览', '012', '1'),
    ('004-002', '004-002-013', '检索', '013', '1'),
    ('004-002', '004-002-014', '单据导出', '014', '1'),
    ('004-002', '004-002-015', '完成', '015', '1'),
    ('004-002', '004-002-016', '价格', '016', '1'),
    ('004-003', '004-003-001', '保存', '001', '1'),
    ('004-003', '004-003-002', '新增', '002', '1'),
    ('004-003', '004-003-003', '修改', '003', '1'),
    ('004-003', '004-003-004', '取消', '004', '1'),
    ('004-003', '004-003-005', '删除', '005', '1'),
    ('004-003', '004-003-006', '验收', '006', '1'),
    ('004-003', '004-003-008', '终止', '008', '1'),
    ('004-003', '004-003-009', '检索', '009', '1'),
    ('004-003', '004-003-010', '查找', '010', '1'),
    ('004-003', '004-003-011', '打印', '011', '1'),
    ('004-003', '004-003-012', '预览', '012', '1'),
    ('004-003', '004-003-013', '检索', '013', '1'),
    ('004-003', '004-003-014', '单据导出', '014', '1'),
    ('004-003', '004-003-016', '价格', '016', '1'),
    ('004-006', '004-006-001', '保存', '001', '1'),
    ('004-006', '004-006-002', '新增', '002', '1'),
    ('004-006', '004-006-003', '修改', '003', '1'),
    ('004-006', '004-006-004', '取消', '004', '1'),
    ('004-006', '004-006-005', '删除', '005', '1'),
    ('004-006', '004-006-006', '发出', '006', '1'),
    ('004-006', '004-006-008', '终止', '008', '1'),
    ('004-006', '004-006-009', '检索', '009', '1'),
    ('004-006', '004-006-010', '查找', '010', '1'),
    ('004-006', '004-006-011', '打印', '011', '1'),
    ('004-006', '004-006-012', '预览', '012', '1'),
    ('004-006', '004-006-013', '检索', '013', '1'),
    ('004-006', '004-006-014', '单据导出', '014', '1'),
    ('004-006', '004-006-016', '价格', '016', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('003', '采购管理', '00302', '采购入库通知单'),
    ('003', '采购管理', '00303', '商品采购入库单'),
    ('003', '采购管理', '00306', '商品采购退货单');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('76', '采购入库操作员', '', '1'),
    ('77', '采购入库录入员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P011', '入库专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''76''', '''采购入库操作员''', '01', '0', ''),
    ('P012', '入库助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''76''', '''采购入库操作员''', '01', '0', ''),
    ('P013', '入库录入', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''77''', '''采购入库录入员''', '01', '0', '');

-- The receipts' warehouse: no head-office, shop or agent warehouse and of no dealer, so the demo's
-- warehouse choosers do not offer it.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK992', '采购入库演示仓', '2', '01', '992', '01', '01', '', '0', '1', '1', 'OutPrice1', 1, 1);

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('P011', 'CK01'),
    ('P011', 'CK992');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '76' AS GroupID UNION ALL SELECT '77') g
JOIN ModuleFunctions f ON f.FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '76', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '77', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID IN ('004-001', '004-002', '004-003', '004-004', '004-005', '004-006') AND ItemPositionCode <> '016';

-- 商品采购订单 CD992001 into CK01: black M 10 and white L 4, both taken into the notice.
INSERT INTO PurchaseOrder (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, Spare5, Spare9, Remark) VALUES
    ('CD992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'G02', 'CK01', 'InPrice2', 14, 1686.6, 1874, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', 0, 1, '入库演示');

INSERT INTO PurchaseOrderMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Remark) VALUES
    ('CD992001', 1, 1001, 'K26091', '01', 'M', 10, 10, 4, 4, 119.7, 0.9, 1197, 133, 1330, ''),
    ('CD992001', 2, 2001, 'K26094', '02', 'L', 4, 4, 0, 2, 122.4, 0.9, 489.6, 136, 544, '');

UPDATE PurchaseOrder SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'CD992001';
UPDATE PurchaseOrder SET Executed = '1', Executer = '订单专员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'CD992001';

-- 采购入库通知单 CT992001 of that order, checked; black M 4 received (accepted), white L 2 (open).
INSERT INTO PurchaseStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, NoticeEnd, OrderID, Spare5, Spare9, Remark) VALUES
    ('CT992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'G02', 'CK01', 'InPrice2', 14, 1686.6, 1874, '订单专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', 'CD992001', 0, 2, '入库演示');

INSERT INTO PurchaseStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CT992001', 1, 1001, 'K26091', '01', 'M', 10, 0, 4, 4, 119.7, 0.9, 1197, 133, 1330),
    ('CT992001', 2, 2001, 'K26094', '02', 'L', 4, 0, 0, 2, 122.4, 0.9, 489.6, 136, 544);

UPDATE PurchaseStoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'CT992001';

-- 商品采购入库单 of the notice into CK992: CS992001 accepted, CS992002 open.
INSERT INTO PurchaseStoList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, NoticeID, OrderID, Spare8, Remark) VALUES
    ('CS992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G02', 'CK992', 'InPrice2', 4, 478.8, 532, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', 'CT992001', 'CD992001', 0, '已验收'),
    ('CS992002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '01', 'G02', 'CK992', 'InPrice2', 2, 244.8, 272, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', 'CT992001', 'CD992001', 0, '未验收');

INSERT INTO PurchaseStoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CS992001', 1, 1001, 'K26091', '01', 'M', 4, 10, 6, NULL, 119.7, 0.9, 478.8, 133, 532),
    ('CS992002', 1, 2001, 'K26094', '02', 'L', 2, 4, 2, NULL, 122.4, 0.9, 244.8, 136, 272);

UPDATE PurchaseStoList SET Acception = '1', Accepter = '入库专员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CS992001';

-- 商品采购退货单 CR992001 of G01 out of CK992, sent.
INSERT INTO PurchaseRetList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Checked, Stop, Send, Remark) VALUES
    ('CR992001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'G01', 'CK992', 'InPrice1', 1, 81, 90, '入库专员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '已发出');

INSERT INTO PurchaseRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('CR992001', 1, 1001, 'K26050', '01', 'M', 1, 81, 0.9, 81, 90, 90);

UPDATE PurchaseRetList SET Send = '1', Sender = '入库专员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'CR992001';
