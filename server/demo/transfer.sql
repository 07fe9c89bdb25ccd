-- The batch distribution orders of the demo company: the head office's warehouse CK01 sends the
-- T-shirt A26001 to the shop warehouse CK02 and the branch warehouse CK9902 of the branch D9902
-- (discount 0.8), a transfer party of its own (SXDM 6) outside the dealer lists. WM90001 is
-- saved, WM90002 checked, WM90003 executed and WM90004 stopped. The order window on the wholesale
-- menu with its rights items (006-007-001 to -009, -011).
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK9902', '批量配货分部仓', '2', '01', 'D9902', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('D9902', '批量配货分部', '6', '01', '000', 'CK01', 'CK9902', '01', '01', 'OutPrice1', 0.8, 0.8, 'OutPrice1', 0.8, 'OutPrice1', 0.8, 'OutPrice1', 1, '1', '1', '0', 0);

INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, OutStoreCode, ZDR, ZDRQ, Checked, Checker, CheckTime, Executed, Executer, ExecuteTime, Stop, Stoper, StopTime, SL, JE, BZJE, CKXZ, Remark) VALUES
    ('WM90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, 5, 611.6, 695, '0', '新建'),
    ('WM90002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', NULL, NULL, '0', NULL, NULL, 6, 722.8, 834, '0', '已审核'),
    ('WM90003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', NULL, NULL, 1, 139, 139, '0', '已执行'),
    ('WM90004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', NULL, NULL, '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 1, 139, 139, '0', '已终止');

INSERT INTO WholeMixNotListMX (DJBH, InStoreCode, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('WM90001', 'CK02', 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('WM90001', 'CK9902', 'A26001', '01', 'M', 3, 111.2, 0.8, 333.6, 139, 417),
    ('WM90002', 'CK02', 'A26001', '02', 'L', 2, 139, 1, 278, 139, 278),
    ('WM90002', 'CK9902', 'A26001', '02', 'L', 4, 111.2, 0.8, 444.8, 139, 556),
    ('WM90003', 'CK02', 'A26001', '01', 'S', 1, 139, 1, 139, 139, 139),
    ('WM90004', 'CK02', 'A26001', '01', 'S', 1, 139, 1, 139, 139, 139);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('006-007', '批量配货订单', '600', 'TransferModule.dll', 'FrmWholeMixNot', 'TFrmWholeMixNot', 7, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('006-007', '006-007-001', '保存', '001', '1'),
    ('006-007', '006-007-002', '新增', '002', '1'),
    ('006-007', '006-007-003', '修改', '003', '1'),
    ('006-007', '006-007-004', '取消', '004', '1'),
    ('006-007', '006-007-005', '删除', '005', '1'),
    ('006-007', '006-007-006', '审核', '006', '1'),
    ('006-007', '006-007-007', '执行', '007', '1'),
    ('006-007', '006-007-008', '终止', '008', '1'),
    ('006-007', '006-007-009', '查找', '009', '1'),
    ('006-007', '006-007-011', '打印', '011', '1');

-- The completed order fair OG990100001 whose checked orders the batch picking allots to: the agent
-- A01 (CK03) and the branch D9902 (CK9902), the shops S9984 (CK9984, the T-shirt on two lines) and
-- S9982 (CK9982); an unchecked and a stopped order take nothing. WM90005 plans the T-shirt in black M and L.
INSERT INTO OrderClass (LBDM, LBMC, GLLB, DJRQ, Init, Checked, Checker, CheckTime, Executed, Stop, Stoper, StopTime, NoticeEnd) VALUES
    ('OG990100001', '批量配货订货会', '', '2025-06-01 00:00:00', '1', '1', '系统管理员', '2025-06-01 00:00:00', '1', '0', NULL, NULL, '1');

INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop) VALUES
    ('DH9900001', '2026-01-06 00:00:00', 'QDA0199001', 'OG990100001', '01', 'OutPrice1', 1, '0102', 'CK03', 'CK01', 'A01', 1, 6, 834, 834, '系统管理员', '2026-01-06 00:00:00', '1', '1', '0'),
    ('DH9900002', '2026-01-06 00:00:00', 'QDD990299001', 'OG990100001', '01', 'OutPrice1', 1, '01', 'CK9902', 'CK01', 'D9902', 1, 3, 417, 417, '系统管理员', '2026-01-06 00:00:00', '1', '1', '0'),
    ('DH9900003', '2026-01-06 00:00:00', 'PDS998499001', 'OG990100001', '01', 'OutPrice1', 1, '0101', 'CK9984', 'CK01', 'S9984', 0, 3, 417, 417, '系统管理员', '2026-01-06 00:00:00', '1', '1', '0'),
    ('DH9900004', '2026-01-06 00:00:00', 'PDS998299001', 'OG990100001', '01', 'OutPrice1', 1, '0101', 'CK9982', 'CK01', 'S9982', 0, 2, 278, 278, '系统管理员', '2026-01-06 00:00:00', '1', '1', '0'),
    ('DH9900005', '2026-01-06 00:00:00', 'PDS998199001', 'OG990100001', '01', 'OutPrice1', 1, '0101', 'CK9981', 'CK01', 'S9981', 0, 5, 695, 695, '系统管理员', '2026-01-06 00:00:00', '0', '0', '0'),
    ('DH9900006', '2026-01-06 00:00:00', 'PDS998399001', 'OG990100001', '01', 'OutPrice1', 1, '0101', 'CK9983', 'CK01', 'S9983', 0, 5, 695, 695, '系统管理员', '2026-01-06 00:00:00', '1', '0', '1');

INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('DH9900001', 1, 1001, 'A26001', '01', 'M', 4, 139, 1, 556, 139, 556),
    ('DH9900001', 2, 1002, 'A26001', '01', 'L', 2, 139, 1, 278, 139, 278),
    ('DH9900002', 1, 1001, 'A26001', '01', 'M', 3, 111.2, 0.8, 333.6, 139, 417),
    ('DH9900003', 1, 1001, 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('DH9900003', 2, 1002, 'A26001', '01', 'M', 1, 139, 1, 139, 139, 139),
    ('DH9900004', 1, 1001, 'A26001', '01', 'L', 2, 139, 1, 278, 139, 278),
    ('DH9900005', 1, 1001, 'A26001', '01', 'M', 5, 139, 1, 695, 139, 695),
    ('DH9900006', 1, 1001, 'A26001', '01', 'M', 5, 139, 1, 695, 139, 695);

INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, OutStoreCode, ZDR, ZDRQ, Checked, Executed, Stop, SL, JE, BZJE, DHBH, CKXZ, Remark) VALUES
    ('WM90005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', 0, 0, 0, 'OG990100001', '0', '配货');

INSERT INTO PH_PeihuoProductlist (djbh, ProductID, SpProperty1, SpProperty2, SL, ispick) VALUES
    ('WM90005', 'A26001', '01', 'M', 8, '0'),
    ('WM90005', 'A26001', '01', 'L', 5, '0');

-- The completed order fair OG990200001: the agent A01 (CK03) holds two checked orders of the T-shirt in
-- black M, so the picking of WM90006 gives CK03 one line per order.
INSERT INTO OrderClass (LBDM, LBMC, GLLB, DJRQ, Init, Checked, Checker, CheckTime, Executed, Stop, Stoper, StopTime, NoticeEnd) VALUES
    ('OG990200001', '批量配货补单订货会', '', '2025-07-01 00:00:00', '1', '1', '系统管理员', '2025-07-01 00:00:00', '1', '0', NULL, NULL, '1');

INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop) VALUES
    ('DH9900007', '2026-01-07 00:00:00', 'QDA0199002', 'OG990200001', '01', 'OutPrice1', 1, '0102', 'CK03', 'CK01', 'A01', 1, 2, 278, 278, '系统管理员', '2026-01-07 00:00:00', '1', '1', '0'),
    ('DH9900008', '2026-01-08 00:00:00', 'QDA0199003', 'OG990200001', '01', 'OutPrice1', 1, '0102', 'CK03', 'CK01', 'A01', 1, 3, 417, 417, '系统管理员', '2026-01-08 00:00:00', '1', '1', '0');

INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('DH9900007', 1, 1001, 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('DH9900008', 1, 1001, 'A26001', '01', 'M', 3, 139, 1, 417, 139, 417);

INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, OutStoreCode, ZDR, ZDRQ, Checked, Executed, Stop, SL, JE, BZJE, DHBH, CKXZ, Remark) VALUES
    ('WM90006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '01', 'CK01', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', 0, 0, 0, 'OG990200001', '0', '补单配货');

INSERT INTO PH_PeihuoProductlist (djbh, ProductID, SpProperty1, SpProperty2, SL, ispick) VALUES
    ('WM90006', 'A26001', '01', 'M', 5, '0');

-- The batch picking window beside the order window, with its rights items (0046-001-001 to -009, -011).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('0046-001', '批量配货新', '600', 'TransferModule.dll', 'FrmBatchPicking', 'TFrmBatchPicking', 8, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('0046-001', '0046-001-001', '保存', '001', '1'),
    ('0046-001', '0046-001-002', '新增', '002', '1'),
    ('0046-001', '0046-001-003', '修改', '003', '1'),
    ('0046-001', '0046-001-004', '取消', '004', '1'),
    ('0046-001', '0046-001-005', '删除', '005', '1'),
    ('0046-001', '0046-001-006', '审核', '006', '1'),
    ('0046-001', '0046-001-007', '执行', '007', '1'),
    ('0046-001', '0046-001-008', '终止', '008', '1'),
    ('0046-001', '0046-001-009', '查找', '009', '1'),
    ('0046-001', '0046-001-011', '打印', '011', '1');

-- The automatic batch transfer beside it, with its rights items (0046-002-001 to -009, -011).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('0046-002', '批量调货单(Auto)', '600', 'TransferModule.dll', 'FrmWholeMusterFreightAuto', 'TFrmWholeMusterFreightAuto', 10, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('0046-002', '0046-002-001', '保存', '001', '1'),
    ('0046-002', '0046-002-002', '新增', '002', '1'),
    ('0046-002', '0046-002-003', '修改', '003', '1'),
    ('0046-002', '0046-002-004', '取消', '004', '1'),
    ('0046-002', '0046-002-005', '删除', '005', '1'),
    ('0046-002', '0046-002-006', '审核', '006', '1'),
    ('0046-002', '0046-002-007', '执行', '007', '1'),
    ('0046-002', '0046-002-008', '终止', '008', '1'),
    ('0046-002', '0046-002-009', '查找', '009', '1'),
    ('0046-002', '0046-002-011', '打印', '011', '1');

-- CK0101, the main warehouse whose stock the planned-quantity matrix shows ("总仓库存数"), of a dealer code
-- of its own and not offered by the warehouse pickers: a checked adjustment brings the T-shirt in, two
-- accepted terminal sales and a return of February move it.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK0101', '总仓', '2', '01', 'Z01', '01', '01', '', '1', '0', '1', 'OutPrice1', 1, 1);

INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA990101', '2026-02-06 00:00:00', '01', 'CK0101', 30, 4170, 4170, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '总仓期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA990101', 1, 1, 'A26001', '01', 'M', 20, 139, 1, 2780, 139, 2780),
    ('SA990101', 2, 2, 'A26001', '01', 'L', 10, 139, 1, 1390, 139, 1390);

INSERT INTO POSSellList (DJBH, DJRQ, SupplementTime, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark) VALUES
    ('ZXCK010100001', '2026-02-10 00:00:00', '2026-02-10 00:00:00', '01', 'CK0101', 'CK0101', 'OutPrice1', 4, 556, 556, '系统管理员', '2026-02-10 00:00:00', '0', '0', '总仓销售'),
    ('ZXCK010100002', '2026-02-11 00:00:00', '2026-02-11 00:00:00', '01', 'CK0101', 'CK0101', 'OutPrice1', 2, 278, 278, '系统管理员', '2026-02-11 00:00:00', '0', '0', '总仓销售');

INSERT INTO POSSellListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('ZXCK010100001', 1, 1, 'A26001', '01', 'M', 3, 139, 1, 417, 139, 417),
    ('ZXCK010100001', 2, 2, 'A26001', '01', 'L', 1, 139, 1, 139, 139, 139),
    ('ZXCK010100002', 1, 1, 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278);

UPDATE POSSellList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ WHERE DJBH IN ('ZXCK010100001', 'ZXCK010100002');

INSERT INTO POSRetList (DJBH, DJRQ, SupplementTime, DJGL, QDDM, DM1, DM2, JGXZ, SL, JE, BZJE, ZDR, ZDRQ, Acception, Stop, Remark) VALUES
    ('ZTCK010100001', '2026-02-12 00:00:00', '2026-02-12 00:00:00', 'ZXCK010100001', '01', 'CK0101', 'CK0101', 'OutPrice1', 1, 139, 139, '系统管理员', '2026-02-12 00:00:00', '0', '0', '总仓退货');

INSERT INTO POSRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('ZTCK010100001', 1, 1, 'A26001', '01', 'M', 1, 139, 1, 139, 139, 139);

UPDATE POSRetList SET Acception = '1', Accepter = '系统管理员', AccTime = DJRQ WHERE DJBH = 'ZTCK010100001';

-- The batch transfers: the main warehouse CK0101 sends the T-shirt to the shop warehouse CK02 and the
-- branch warehouse CK9902. WT90001 is saved, WT90002 checked, WT90003 executed and WT90004 stopped;
-- WT90005 is checked but sends 12 black L of the 9 CK0101 holds.
INSERT INTO WholeTransferManagent (DJBH, DJRQ, ZDR, ZDRQ, Checked, Checker, CheckTime, Executed, Executer, ExecuteTime, Stop, Stoper, StopTime, SL, JE, BZJE, Remark) VALUES
    ('WT90001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, 2, 278, 278, '新建'),
    ('WT90002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', NULL, NULL, '0', NULL, NULL, 6, 806.2, 834, '已审核'),
    ('WT90003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', NULL, NULL, 0, 0, 0, '已执行'),
    ('WT90004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', NULL, NULL, '0', NULL, NULL, '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 1, 139, 139, '已终止'),
    ('WT90005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', NULL, NULL, '0', NULL, NULL, 12, 1668, 1668, '缺货');

INSERT INTO WholeTransferManagent_In (djbh, spxh, ProductID, SpProperty1, SpProperty2, productsave, InStoreCode, zk, InstoreSave, InstoreXh) VALUES
    ('WT90001', 1001, 'A26001', '01', 'M', '1', 'CK02', 1, '1', 101),
    ('WT90002', 1001, 'A26001', '01', 'M', '1', 'CK02', 1, '1', 101),
    ('WT90002', 1001, 'A26001', '01', 'M', '1', 'CK9902', 0.8, '1', 102),
    ('WT90002', 1002, 'A26001', '01', 'L', '1', 'CK9902', 0.8, '1', 101),
    ('WT90004', 1001, 'A26001', '01', 'M', '1', 'CK02', 1, '1', 101),
    ('WT90005', 1001, 'A26001', '01', 'L', '1', 'CK02', 1, '1', 101),
    ('WT90005', 1001, 'A26001', '01', 'L', '1', 'CK9902', 1, '1', 102);

INSERT INTO WholeTransferManagent_Out (DJBH, spxh, InStoreCode, OutStoreCode, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('WT90001', 11011001, 'CK02', 'CK0101', 'A26001', '01', 'M', 2, 139, 1, 278, 139, 278),
    ('WT90002', 11011001, 'CK02', 'CK0101', 'A26001', '01', 'M', 3, 139, 1, 417, 139, 417),
    ('WT90002', 11021001, 'CK9902', 'CK0101', 'A26001', '01', 'M', 2, 111.2, 0.8, 222.4, 139, 278),
    ('WT90002', 11011002, 'CK9902', 'CK0101', 'A26001', '01', 'L', 1, 111.2, 0.8, 111.2, 139, 139),
    ('WT90004', 11011001, 'CK02', 'CK0101', 'A26001', '01', 'M', 1, 139, 1, 139, 139, 139),
    ('WT90005', 11011001, 'CK02', 'CK0101', 'A26001', '01', 'L', 6, 139, 1, 834, 139, 834),
    ('WT90005', 11021001, 'CK9902', 'CK0101', 'A26001', '01', 'L', 6, 139, 1, 834, 139, 834);

-- The batch transfer window beside them. Its rights items are 010-002-001 to -009 and -011, the items
-- the shop allocation window's function 010-002 already lists, so the menu entry takes 010-004.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('010-004', '批量调货单', '600', 'TransferModule.dll', 'FrmWholeMusterFreight', 'TFrmWholeMusterFreight', 9, '1');
