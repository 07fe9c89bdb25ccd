-- The batch distribution orders of the demo company: the head office's warehouse CK01 sends the
-- T-shirt A26001 to the shop warehouse CK02 and the branch warehouse CK9902 of the branch D9902
-- (discount 0.8). WM90001 is
-- saved, WM90002 checked, WM90003 executed and WM90004 stopped. The order window on the wholesale
-- menu with its rights items (006-007-001 to -009, -011).
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK9902', '批量配货分部仓', '2', '01', 'D9902', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('D9902', '批量配货分部', '2', '01', '000', 'CK01', 'CK9902', '01', '01', 'OutPrice1', 0.8, 0.8, 'OutPrice1', 0.8, 'OutPrice1', 0.8, 'OutPrice1', 1, '1', '1', '0', 0);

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
