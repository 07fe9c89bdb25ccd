-- The demo company: head office, one shop and one agent, an administrator and a shop operator,
-- a few products with colours and sizes, and the menu rights of what exists.

-- System parameters.
INSERT INTO Information (GSDM, GSMC, GSDZ, GSDH, QY, QYRQ, SpProperty1, SpProperty2, SpProperty3, SpProperty4, SpProperty5, SpProperty6, SpProperty7, SpProperty8, SpProperty9, InPrice1, InPrice2, InPrice3, InPrice4, OutPrice1, OutPrice2, OutPrice3, OutPrice4, GG1MC, GG2MC, BillCount, GGSel, PC1, DHZXRControl) VALUES
    ('KV', '演示服饰有限公司', '上海市演示路1号', '021-00000000', '上海', '2026-01-01 00:00:00', '大类', '季节', '年份', '性别', '属性五', '属性六', '属性七', '属性八', '属性九', '进价一', '进价二', '进价三', '进价四', '零售价', '批发价', '配货价', '会员价', '颜色', '尺码', 30, '1', '0', '0');

-- Document kinds and their counters.
INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('JG', 'PriceAdjustList', '商品价格调整单', 0),
    ('CB', 'CostAdjustList', '商品成本调整单', 0),
    ('CUA', 'CutmerSpListPriceAdj', '客户商品价格调整单', 0),
    ('PS', NULL, '商店配货单', 0),
    ('PR', NULL, '商店配货退货单', 0),
    ('TA', NULL, '调货申请单', 0),
    ('OG', 'OrderClass', '订货会', 0);

-- Areas, channels and their classes.
INSERT INTO Area (QYDM, QYMC) VALUES
    ('01', '华东区'),
    ('02', '华南区');

INSERT INTO RouteClass (LBDM, LBMC) VALUES
    ('01', '直营渠道'),
    ('02', '代理渠道');

INSERT INTO Route (QDDM, QDMC, SJQD, QYDM, LBDM, JGXZ, QDZK) VALUES
    ('01', '总部渠道', '', '01', '01', '1', 1),
    ('0101', '华东直营', '01', '01', '01', '1', 1),
    ('0102', '华东代理', '01', '01', '02', '1', 1);

-- Customers: the head office "000", an own shop and an agent (Stop "1" = in use).
INSERT INTO CustomerClass (LBDM, LBMC) VALUES
    ('01', '一类客户'),
    ('02', '二类客户');

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('000', '总部', '1', '01', '', 'CK01', 'CK01', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '0', '1', '0', 0),
    ('S01', '上海旗舰店', '3', '0101', '000', 'CK01', 'CK02', '01', '01', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 'OutPrice1', 1, '1', '1', '0', 0),
    ('A01', '杭州代理商', '4', '0102', '000', 'CK01', 'CK03', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', 0);

-- Warehouses (Stop "1" = in use).
INSERT INTO StorageClass (LBDM, LBMC) VALUES
    ('01', '成品仓'),
    ('02', '门店仓');

INSERT INTO StorageKind (XZDM, XZMC) VALUES
    ('1', '总部'),
    ('2', '分部'),
    ('3', '专卖店'),
    ('4', '代理商'),
    ('5', '批发商'),
    ('6', '中转仓'),
    ('7', '代理商店'),
    ('8', '分部商店');

INSERT INTO StorageXz (XZDM, XZMC) VALUES
    ('1', '总部'),
    ('2', '分部'),
    ('3', '专卖店'),
    ('4', '代理商'),
    ('5', '批发商'),
    ('6', '中转仓'),
    ('7', '代理商店'),
    ('8', '分部商店');

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK01', '总部成品仓', '1', '01', '000', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('CK02', '上海旗舰店仓', '3', '0101', 'S01', '01', '02', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1),
    ('CK03', '杭州代理仓', '4', '0102', 'A01', '01', '01', 'CK01', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO StorageListMX (StorageID, MoveCKDM, Arrivaldays) VALUES
    ('CK02', 'CK01', 2);

-- Suppliers.
INSERT INTO SupplierClass (LBDM, LBMC) VALUES
    ('01', '面料供应商'),
    ('02', '成衣供应商');

INSERT INTO SupplierList (SupplierID, SupplierName, LBDM, QYDM, QDDM, LXR, JGXZ, ZK, Spare1) VALUES
    ('G01', '演示成衣厂', '02', '01', '01', '王经理', 'InPrice1', 1, '0'),
    ('G02', '华南面料行', '01', '02', '0101', '李经理', 'InPrice2', 0.9, '0'),
    ('G03', '杭州辅料厂', '01', '01', '0102', '赵经理', 'InPrice1', 0.95, '0');

-- Price columns: PriceID "1" the sales prices, "0" the purchase prices.
INSERT INTO PriceList (PriceID, PriceName, Caption) VALUES
    ('0', 'InPrice1', '进价一'),
    ('0', 'InPrice2', '进价二'),
    ('0', 'InPrice3', '进价三'),
    ('0', 'InPrice4', '进价四'),
    ('1', 'OutPrice1', '零售价'),
    ('1', 'OutPrice2', '批发价'),
    ('1', 'OutPrice3', '配货价'),
    ('1', 'OutPrice4', '会员价');

INSERT INTO BusinessWayList (BusinessWayID, BusinessWayName, ZK, JGXZ) VALUES
    ('01', '正常配货', 1, 'OutPrice3'),
    ('02', '促销配货', 0.9, 'OutPrice3');

INSERT INTO CustomerListMX (CustomerID, BusinessWayID, ZK, JGXZ, PRI) VALUES
    ('A01', '01', 0.8, 'OutPrice3', 0),
    ('A01', '02', 0.7, 'OutPrice3', 0);

INSERT INTO DeliveryType (LXDM, LXMC) VALUES
    ('01', '自提'),
    ('02', '物流');

INSERT INTO TransferType (LXDM, LXMC) VALUES
    ('01', '店间调货'),
    ('02', '退仓调货');

INSERT INTO DeliveryList (DeliveryID, DeliveryName, LXDM) VALUES
    ('01', '演示物流公司', '02');

-- Product code lists: properties, colours, sizes, units and brands.
INSERT INTO SpProperty1 (GGDM, GGMC) VALUES
    ('01', '上衣'),
    ('02', '裤装'),
    ('03', '鞋类');

INSERT INTO SpProperty2 (GGDM, GGMC) VALUES
    ('01', '春夏'),
    ('02', '秋冬');

INSERT INTO SpProperty3 (GGDM, GGMC) VALUES
    ('2026', '2026年');

INSERT INTO SpProperty4 (GGDM, GGMC) VALUES
    ('M', '男'),
    ('F', '女');

INSERT INTO Guige1 (GGDM, GGMC) VALUES
    ('01', '黑色'),
    ('02', '白色'),
    ('03', '红色');

INSERT INTO Guige2 (GGDM, GGMC, GGWZ1, GGWZ2) VALUES
    ('S', 'S', 1, 1),
    ('M', 'M', 1, 2),
    ('L', 'L', 1, 3),
    ('XL', 'XL', 1, 4),
    ('39', '39', 2, 1),
    ('40', '40', 2, 2),
    ('41', '41', 2, 3);

INSERT INTO Group1 (GroupID, GroupName) VALUES
    ('01', '基本色');

INSERT INTO Group1MX (GroupID, GGDM) VALUES
    ('01', '01'),
    ('01', '02');

INSERT INTO Group2 (GroupID, GroupName) VALUES
    ('01', '服装尺码'),
    ('02', '鞋码');

INSERT INTO Group2MX (GroupID, GGDM) VALUES
    ('01', 'S'),
    ('01', 'M'),
    ('01', 'L'),
    ('01', 'XL'),
    ('02', '39'),
    ('02', '40'),
    ('02', '41');

INSERT INTO Danwei (DWDM, DWMC) VALUES
    ('01', '件'),
    ('02', '条'),
    ('03', '双');

INSERT INTO PinPai (PPDM, PPMC) VALUES
    ('01', '演示');

INSERT INTO BarCode (id, spstart, splengh, G1start, G1lengh, G2start, G2lengh, PRI) VALUES
    (1, 1, 6, 7, 2, 9, 2, 1);

-- Products (Stop "1" = stopped) with their colours and sizes.
INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('A26001', '男式圆领T恤', '件', '01', '01', '2026', 'M', 40, 42, 139, 99, 79, 129, 45, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('A26002', '女式衬衫', '件', '01', '01', '2026', 'F', 60, 63, 199, 149, 119, 189, 65, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('B26001', '男式休闲裤', '条', '02', '02', '2026', 'M', 80, 84, 259, 199, 159, 239, 85, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('C26001', '运动鞋', '双', '03', '02', '2026', 'M', 120, 126, 399, 299, 239, 369, 130, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('A25009', '旧款T恤', '件', '01', '01', '2026', 'F', 30, 31, 89, 59, 49, 79, 32, '1', '系统管理员', '2026-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('A26001', '01'),
    ('A26001', '02'),
    ('A26001', '03'),
    ('A26002', '01'),
    ('A26002', '02'),
    ('A26002', '03'),
    ('B26001', '01'),
    ('B26001', '02'),
    ('B26001', '03'),
    ('C26001', '01'),
    ('C26001', '02'),
    ('A25009', '01'),
    ('A25009', '02'),
    ('A25009', '03');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('A26001', 'S'),
    ('A26001', 'M'),
    ('A26001', 'L'),
    ('A26001', 'XL'),
    ('A26002', 'S'),
    ('A26002', 'M'),
    ('A26002', 'L'),
    ('A26002', 'XL'),
    ('B26001', 'S'),
    ('B26001', 'M'),
    ('B26001', 'L'),
    ('B26001', 'XL'),
    ('C26001', '39'),
    ('C26001', '40'),
    ('C26001', '41'),
    ('A25009', 'S'),
    ('A25009', 'M'),
    ('A25009', 'L'),
    ('A25009', 'XL');

-- Operators: ADMIN (administrator, group list "'000'") and U001 (the shop's operator).
-- PWD is the MD5 hex digest of the trimmed, upper-cased password.
INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('ADMIN', '系统管理员', '73acd9a5972130b75066c82595a1fae3', '', '1', '01', '000', 'CK01', '1', '1', '''000''', '''超级管理员''', '01', '0', ''),
    ('U001', '门店营业员', '81dc9bdb52d04dc20036dbd8313ed055', '', '3', '0101', 'S01', 'CK02', '0', '1', '''01''', '''门店营业员''', '02', '1', '');

-- ADMIN manages every warehouse of the demo: the others are his at the end of the demo
-- (warehouse.sql), once every area has added its own.
INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('ADMIN', 'CK01'),
    ('U001', 'CK02');

-- The function tree (edition "1"): module IDs of three characters, a child's Mop is its
-- parent's Mop, "-" and its own ID; a function hangs under the group of its ModuleID.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('000', '超级管理员', '', '1'),
    ('01', '门店营业员', '', '1');

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('100', '系统管理', '100', '1'),
    ('200', '基础资料', '200', '1'),
    ('201', '商品资料', '200-201', '1'),
    ('300', '终端销售', '300', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-002', '用户管理', '100', 'BasicsModule.dll', 'UserManage', 'TUserManage', 1, '1'),
    ('001-003', '用户权限组设置', '100', 'BasicsModule.dll', 'UserGroupSet', 'TUserGroupSet', 2, '1'),
    ('101-001', '品牌维护', '201', 'BasicsModule.dll', 'PinPai', 'TPinPai', 1, '1'),
    ('101-006', '单位维护', '201', 'BasicsModule.dll', 'DanWei', 'TDanWei', 2, '1'),
    ('102-001', '商品目录维护', '201', 'BasicsModule.dll', 'ProductList', 'TProductList', 3, '1'),
    ('300-001', '前台收银', '300', 'TillSales.dll', 'POSStageToSale', 'TPOSStageToSale', 1, '1');

INSERT INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('001', '保存', '0'),
    ('002', '新增', '0'),
    ('003', '修改', '0'),
    ('004', '取消', '0'),
    ('005', '删除', '0'),
    ('006', '查找', '0'),
    ('007', '打印', '0'),
    ('008', 'EXCEL', '0'),
    ('009', '成本价', '1'),
    ('010', '进价一', '1'),
    ('011', '进价二', '1'),
    ('012', '进价三', '1'),
    ('013', '进价四', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('001-002', '001-002-001', '保存', '001', '1'),
    ('001-002', '001-002-002', '新增', '002', '1'),
    ('001-002', '001-002-003', '修改', '003', '1'),
    ('001-002', '001-002-004', '取消', '004', '1'),
    ('001-002', '001-002-005', '删除', '005', '1'),
    ('001-002', '001-002-006', '查找', '006', '1'),
    ('001-002', '001-002-007', '打印', '007', '1'),
    ('001-002', '001-002-008', 'EXCEL', '008', '1'),
    ('001-003', '001-003-001', '保存', '001', '1'),
    ('001-003', '001-003-002', '新增', '002', '1'),
    ('001-003', '001-003-003', '修改', '003', '1'),
    ('001-003', '001-003-004', '取消', '004', '1'),
    ('001-003', '001-003-005', '删除', '005', '1'),
    ('001-003', '001-003-006', '查找', '006', '1'),
    ('001-003', '001-003-007', '打印', '007', '1'),
    ('001-003', '001-003-008', 'EXCEL', '008', '1'),
    ('101-001', '101-001-001', '保存', '001', '1'),
    ('101-001', '101-001-002', '新增', '002', '1'),
    ('101-001', '101-001-003', '修改', '003', '1'),
    ('101-001', '101-001-004', '取消', '004', '1'),
    ('101-001', '101-001-005', '删除', '005', '1'),
    ('101-001', '101-001-006', '查找', '006', '1'),
    ('101-001', '101-001-007', '打印', '007', '1'),
    ('101-001', '101-001-008', 'EXCEL', '008', '1'),
    ('101-006', '101-006-001', '保存', '001', '1'),
    ('101-006', '101-006-002', '新增', '002', '1'),
    ('101-006', '101-006-003', '修改', '003', '1'),
    ('101-006', '101-006-004', '取消', '004', '1'),
    ('101-006', '101-006-005', '删除', '005', '1'),
    ('101-006', '101-006-006', '查找', '006', '1'),
    ('101-006', '101-006-007', '打印', '007', '1'),
    ('101-006', '101-006-008', 'EXCEL', '008', '1'),
    ('102-001', '102-001-001', '保存', '001', '1'),
    ('102-001', '102-001-002', '新增', '002', '1'),
    ('102-001', '102-001-003', '修改', '003', '1'),
    ('102-001', '102-001-004', '取消', '004', '1'),
    ('102-001', '102-001-005', '删除', '005', '1'),
    ('102-001', '102-001-006', '查找', '006', '1'),
    ('102-001', '102-001-007', '打印', '007', '1'),
    ('102-001', '102-001-008', 'EXCEL', '008', '1'),
    ('102-001', '102-001-009', '成本价', '009', '1'),
    ('102-001', '102-001-010', '进价一', '010', '1'),
    ('102-001', '102-001-011', '进价二', '011', '1'),
    ('102-001', '102-001-012', '进价三', '012', '1'),
    ('102-001', '102-001-013', '进价四', '013', '1');

-- The shop operator's group: the product archive to look up, and the cash register.
INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('01', '102-001', '1', '1'),
    ('01', '300-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('01', '102-001-006', '1', '1'),
    ('01', '102-001-007', '1', '1'),
    ('01', '102-001-008', '1', '1');

-- The menu-item rights scheme: groups, the catalogue and each group's flags.
INSERT INTO UserPopedom (GroupID, GroupName) VALUES
    ('01', '管理员组'),
    ('02', '门店组');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('001', '系统管理', '00101', '用户管理'),
    ('001', '系统管理', '00102', '用户权限组设置'),
    ('001', '系统管理', '00103', '组权限设置'),
    ('002', '基础模块', '00201', '商品目录维护');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('01', '001', '00101', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '001', '00102', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '001', '00103', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '002', '00201', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('02', '002', '00201', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '1', '1', '0', '0', '1', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '1');
