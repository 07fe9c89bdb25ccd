-- Order fairs: the current fair OG260100001 (checked) with its classes, products, colours and
-- participants (the dealer A01 and the agent shop F02 of A01), an order of each (A01's saved, F02's
-- checked), and the stopped earlier fair OG250900001 with an executed order; a customer of the
-- self-run big area F09, an agent shop without a superior dealer and a stopped participant; both
-- windows on the menu with their rights items (003-001-001 to -010, 003-002-001 to -010), the
-- analyses with their export items; and the winter fair OG251100001 of the self-run big area F20,
-- whose order-sharing shops S21 to S24 have the shop classes A, B and C.
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('F02', '订货代理店', '7', '0102', 'A01', 'CK01', 'CK02', '01', '02', 'OutPrice1', 1, 1, '1', '1', '0', 0),
    ('F03', '无上级代理店', '7', '0102', '', 'CK01', 'F03', '01', '02', 'OutPrice1', 1, 1, '1', '1', '0', 0),
    ('F05', '停用订货商', '4', '0102', '000', 'CK01', 'F05', '01', '02', 'OutPrice1', 1, 1, '1', '0', '0', 0),
    ('F09', '直营大区', '2', '0102', '000', 'CK01', 'F09', '01', '01', 'OutPrice1', 1, 1, '1', '1', '1', 0),
    ('F08', '直营大区代理', '4', '0102', 'F09', 'CK01', 'F08', '01', '01', 'OutPrice1', 1, 1, '1', '1', '0', 0);

INSERT INTO CustomerListMX (CustomerID, BusinessWayID, ZK, JGXZ, PRI) VALUES
    ('F02', '01', 0.9, 'OutPrice2', 0);

INSERT INTO OrderKuanXiang (KXDM, KXMC) VALUES
    ('K1', '基本款'),
    ('K2', '时尚款');

INSERT INTO OrderPoDuan (PDDM, PDMC) VALUES
    ('P1', '第一波'),
    ('P2', '第二波');

INSERT INTO OrdMixProduct (MixProductID, MixProductName, LBDM) VALUES
    ('M01', '春季基本组', 'OG260100001');

INSERT INTO OrdMixProductMX (MixProductID, ProductID) VALUES
    ('M01', 'A26001'),
    ('M01', 'B26001');

INSERT INTO OrderClass (LBDM, LBMC, GLLB, DJRQ, Init, Checked, Checker, CheckTime, Executed, Stop, Stoper, StopTime, NoticeEnd) VALUES
    ('OG250900001', '2025秋季订货会', '', '2025-09-01 00:00:00', '0', '1', '系统管理员', '2025-09-01 00:00:00', '0', '1', '系统管理员', '2025-10-01 00:00:00', '0'),
    ('OG260100001', '2026春季订货会', 'OG250900001', '2026-01-05 00:00:00', '0', '1', '系统管理员', '2026-01-05 00:00:00', '0', '0', NULL, NULL, '0');

INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('OG2509', 'OrderClass', '订货会', 1),
    ('OG2601', 'OrderClass', '订货会', 1),
    ('DHA01', 'OrdersGoodList', '订货会订单', 2),
    ('DHF02', 'OrdersGoodList', '订货会订单', 1),
    ('QDA01', 'RoutePeihuoAppList', '渠道配货申请单', 2),
    ('PDF02', 'PeihuoAPPList', '商店配货申请单', 1);

INSERT INTO OrderGMDefBillType (ID, OrderGMDefTypeCode) VALUES
    (1, 'OG260100001');

INSERT INTO OrderClassGLDL (LBDM, DLDM, SizeInNumb, FrameRate) VALUES
    ('OG250900001', '01', 4, 60),
    ('OG260100001', '01', 4, 60),
    ('OG260100001', '02', 4, 40);

INSERT INTO OrderClassGLSP (LBDM, ProductID, DLDM, SPSingleCode, KXDM, PDDM) VALUES
    ('OG250900001', 'A26001', '01', 'T1', 'K1', 'P1'),
    ('OG260100001', 'A26001', '01', 'T1', 'K1', 'P1'),
    ('OG260100001', 'A26002', '01', 'T2', 'K2', 'P1'),
    ('OG260100001', 'B26001', '02', 'K1', 'K1', 'P2');

INSERT INTO OrderClassGLGG1 (LBDM, ProductID, GGDM) VALUES
    ('OG250900001', 'A26001', '01'),
    ('OG260100001', 'A26001', '01'),
    ('OG260100001', 'A26001', '02'),
    ('OG260100001', 'A26002', '01'),
    ('OG260100001', 'A26002', '03'),
    ('OG260100001', 'B26001', '01'),
    ('OG260100001', 'B26001', '02');

INSERT INTO OrderClassGLJXS (LBDM, CustID, CustomerID, DLSD, SXDM, Operator, Code, MinCompRote, MaxCompRote) VALUES
    ('OG250900001', 'A01', 'A01', 'A01', '4', 'DH0001', '1001', 80, 120),
    ('OG260100001', 'A01', 'A01', 'A01', '4', 'DH0001', '1001', 80, 120),
    ('OG260100001', 'F02', 'A01', 'F02', '7', 'DH0002', '1002', 80, 120),
    ('OG260100001', 'F05', 'F05', 'F05', '4', 'DH0005', '1005', 80, 120);

INSERT INTO OrderClassSpdlZb (LBDM, CustomerID, GGDM, KSSL, YSSL, ZBSL, JE) VALUES
    ('OG260100001', 'A01', '01', 10, 20, 300, 30000),
    ('OG260100001', 'A01', '02', 5, 10, 100, 20000);

INSERT INTO OrderGoodsMixProduct (LBDM, CustomerID, MixProductID) VALUES
    ('OG260100001', 'A01', 'M01');

INSERT INTO OrdersGoodList (DJBH, DJRQ, DJGL, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, Checked, Checker, CheckTime, Executed, Executer, ExecuteTime, Stop, ZDR, ZDRQ) VALUES
    ('DHA0100001', '2025-09-10 00:00:00', 'QDA0100001', 'OG250900001', '01', 'OutPrice3', 0.8, '0102', 'CK03', 'CK01', 'A01', 1, 3, 237, 417, '1', '系统管理员', '2025-09-10 00:00:00', '1', '系统管理员', '2025-09-11 00:00:00', '0', '系统管理员', '2025-09-10 00:00:00'),
    ('DHA0100002', '2026-01-10 00:00:00', 'QDA0100002', 'OG260100001', '01', 'OutPrice3', 0.8, '0102', 'CK03', 'CK01', 'A01', 1, 5, 395, 695, '0', NULL, NULL, '0', NULL, NULL, '0', '系统管理员', '2026-01-10 00:00:00'),
    ('DHF0200001', '2026-01-11 00:00:00', 'PDF0200001', 'OG260100001', '01', 'OutPrice2', 0.9, '0102', 'CK02', 'CK01', 'F02', 0, 4, 398, 516, '1', '系统管理员', '2026-01-11 00:00:00', '0', NULL, NULL, '0', '系统管理员', '2026-01-11 00:00:00');

INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFZK, DFJ, DFJE, DFBZJ, DFBZJE, BusinessWayID) VALUES
    ('DHA0100001', 1, 1001, 'A26001', '01', 'M', 3, 79, 1, 237, 139, 417, 0.8, 63.2, 189.6, 111.2, 333.6, '01'),
    ('DHA0100002', 1, 1001, 'A26001', '01', 'M', 3, 79, 1, 237, 139, 417, 0.8, 63.2, 189.6, 111.2, 333.6, '01'),
    ('DHA0100002', 2, 1002, 'A26001', '02', 'L', 2, 79, 1, 158, 139, 278, 0.8, 63.2, 126.4, 111.2, 222.4, '01'),
    ('DHF0200001', 1, 1001, 'A26002', '01', 'S', 2, 149, 1, 298, 199, 398, 0.9, 134.1, 268.2, 179.1, 358.2, '01'),
    ('DHF0200001', 2, 2001, 'B26001', '01', 'M', 2, 50, 1, 100, 59, 118, 0.9, 45, 90, 53.1, 106.2, '01');

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('830', '订货会管理', '830', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('003-001', '订货会基础信息设置', '830', 'OrderFairModule.dll', 'OrderBaseInfoSet', 'TOrderBaseInfoSet', 1, '1'),
    ('003-002', '订货会订单处理', '830', 'OrderFairModule.dll', 'frmMeetOrderManage', 'TfrmMeetOrderManage', 2, '1'),
    ('003-003', '订货商品排名报表', '830', 'OrderFairModule.dll', 'OrderProductranking', 'TOrderProductranking', 3, '1'),
    ('003-004', '订货会订单扩展报表', '830', 'OrderFairModule.dll', 'OrderGoodEXPList', 'TOrderGoodEXPList', 4, '1'),
    ('003-005', '订货指标统计', '830', 'OrderFairModule.dll', 'OrderQualityList', 'TOrderQualityList', 5, '1'),
    ('003-006', '订货大区分货一览表', '830', 'OrderFairModule.dll', 'OrderBigAreaShareAnalyze', 'TOrderBigAreaShareAnalyze', 6, '1'),
    ('003-007', '订货商品款向波段数据分析', '830', 'OrderFairModule.dll', 'OrderKuanXingBoDuanDataAnalysis', 'TOrderKuanXingBoDuanDataAnalysis', 7, '1'),
    ('003-008', '两次订货会订货商品差异一览表', '830', 'OrderFairModule.dll', 'TwoOrderOrdProDifference', 'TTwoOrderOrdProDifference', 8, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('003-001', '003-001-001', '保存', '001', '1'),
    ('003-001', '003-001-002', '新增', '002', '1'),
    ('003-001', '003-001-003', '修改', '003', '1'),
    ('003-001', '003-001-004', '取消', '004', '1'),
    ('003-001', '003-001-005', '删除', '005', '1'),
    ('003-001', '003-001-006', '审核', '006', '1'),
    ('003-001', '003-001-007', '终止', '007', '1'),
    ('003-001', '003-001-008', '完成', '008', '1'),
    ('003-001', '003-001-009', '查找', '009', '1'),
    ('003-001', '003-001-010', '刷新', '010', '1'),
    ('003-002', '003-002-001', '保存', '001', '1'),
    ('003-002', '003-002-002', '新建', '002', '1'),
    ('003-002', '003-002-003', '修改', '003', '1'),
    ('003-002', '003-002-004', '删除', '004', '1'),
    ('003-002', '003-002-005', '审核', '005', '1'),
    ('003-002', '003-002-006', '执行', '006', '1'),
    ('003-002', '003-002-007', '终止', '007', '1'),
    ('003-002', '003-002-008', '刷新', '008', '1'),
    ('003-002', '003-002-009', '取消', '009', '1'),
    ('003-002', '003-002-010', '打印', '010', '1'),
    ('003-003', '003-003-001', '导出EXCEL', '001', '1'),
    ('003-004', '003-004-001', '导出EXCEL', '001', '1'),
    ('003-005', '003-005-001', '导出EXCEL', '001', '1'),
    ('003-006', '003-006-001', '导出', '001', '1'),
    ('003-008', '003-008-001', '导出EXCEL', '001', '1');

-- The self-run big area F20 of the winter fair OG251100001: its order-sharing shops S21 to S24 of the
-- classes A, B and C, its order and which shop ordered which colour.
INSERT INTO CustomerABC (ABCCode, ABCName, IsOrderShare) VALUES
    ('SA', 'A类店', '1'),
    ('SB', 'B类店', '1'),
    ('SC', 'C类店', '1');

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, JZLX, Stop, IsSelfShopBigArea, Spare8, ABCCode) VALUES
    ('F20', '华南直营大区', '4', '0102', '000', 'CK01', 'F20', '01', '01', 'OutPrice1', 1, 1, '1', '1', '1', 0, NULL),
    ('S21', '华南直营一店', '3', '0102', 'F20', 'CK01', 'S21', '01', '01', 'OutPrice1', 1, 1, '1', '1', '0', 0, 'SA'),
    ('S22', '华南直营二店', '3', '0102', 'F20', 'CK01', 'S22', '01', '01', 'OutPrice1', 1, 1, '1', '1', '0', 0, 'SB'),
    ('S23', '华南直营三店', '3', '0102', 'F20', 'CK01', 'S23', '01', '01', 'OutPrice1', 1, 1, '1', '1', '0', 0, 'SC'),
    ('S24', '华南直营四店', '3', '0102', 'F20', 'CK01', 'S24', '01', '01', 'OutPrice1', 1, 1, '1', '1', '0', 0, 'SA');

INSERT INTO OrderClass (LBDM, LBMC, GLLB, DJRQ, Init, Checked, Checker, CheckTime, Executed, Stop, Stoper, StopTime, NoticeEnd) VALUES
    ('OG251100001', '2025冬季大区订货会', '', '2025-11-01 00:00:00', '0', '1', '系统管理员', '2025-11-01 00:00:00', '0', '0', NULL, NULL, '0');

INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('OG2511', 'OrderClass', '订货会', 1),
    ('DHF20', 'OrdersGoodList', '订货会订单', 1);

INSERT INTO OrderClassGLDL (LBDM, DLDM, SizeInNumb, FrameRate) VALUES
    ('OG251100001', '01', 4, 60),
    ('OG251100001', '02', 4, 40);

INSERT INTO OrderClassGLSP (LBDM, ProductID, DLDM, SPSingleCode, KXDM, PDDM) VALUES
    ('OG251100001', 'A26001', '01', 'T1', 'K1', 'P1'),
    ('OG251100001', 'B26001', '02', 'K1', 'K1', 'P2');

INSERT INTO OrderClassGLGG1 (LBDM, ProductID, GGDM) VALUES
    ('OG251100001', 'A26001', '01'),
    ('OG251100001', 'A26001', '02'),
    ('OG251100001', 'B26001', '01');

INSERT INTO OrderClassGLJXS (LBDM, CustID, CustomerID, DLSD, SXDM, Operator, Code, MinCompRote, MaxCompRote) VALUES
    ('OG251100001', 'F20', 'F20', 'F20', '4', 'DH0020', '1020', 80, 120);

INSERT INTO OrdersGoodList (DJBH, DJRQ, OrderGMBillType, BusinessWayID, JGXZ, ZK, QDDM, DM1, DM2, CustomerID, IsChannels, SL, JE, BZJE, Checked, Checker, CheckTime, Executed, Stop, ZDR, ZDRQ) VALUES
    ('DHF2000001', '2025-11-05 00:00:00', 'OG251100001', '01', 'OutPrice1', 1, '0102', 'F20', 'CK01', 'F20', 1, 15, 1040, 1685, '1', '系统管理员', '2025-11-05 00:00:00', '0', '0', '系统管理员', '2025-11-05 00:00:00');

INSERT INTO OrdersGoodListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, BusinessWayID) VALUES
    ('DHF2000001', 1, 1001, 'A26001', '01', 'M', 6, 79, 1, 474, 139, 834, '01'),
    ('DHF2000001', 2, 1002, 'A26001', '02', 'L', 4, 79, 1, 316, 139, 556, '01'),
    ('DHF2000001', 3, 2001, 'B26001', '01', 'M', 5, 50, 1, 250, 59, 295, '01');

INSERT INTO OrderShopInf (OrderID, AreaID, ShopID, ProductID, SpProperty1, SL) VALUES
    ('OG251100001', 'F20', 'S21', 'A26001', '01', 3),
    ('OG251100001', 'F20', 'S22', 'A26001', '01', 3),
    ('OG251100001', 'F20', 'S24', 'A26001', '02', 4),
    ('OG251100001', 'F20', 'S23', 'B26001', '01', 5);
