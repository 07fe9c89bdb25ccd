-- Area types over the demo areas, three levels deep under 华东大区, and the menu rows of the area and
-- warehouse windows.
INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) VALUES
    ('T0', '全国', '', 'T0;', '1'),
    ('T1', '华东大区', 'T0', 'T0;T1;', '0'),
    ('T2', '华南大区', 'T0', 'T0;T2;', '0'),
    ('T12', '江苏片区', 'T1', 'T0;T1;T12;', '0');

UPDATE Area SET Spare2 = 'T12' WHERE QYDM = '01';
UPDATE Area SET Spare2 = 'T2' WHERE QYDM = '02';

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('240', '仓库与区域', '200-240', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('103-003', '区域维护', '240', 'BasicsModule.dll', 'Area', 'TArea', 1, '1'),
    ('105-004', '仓库档案管理', '240', 'BasicsModule.dll', 'Storage', 'TStorage', 2, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('103-003', '103-003-001', '保存', '001', '1'),
    ('103-003', '103-003-002', '新增', '002', '1'),
    ('103-003', '103-003-003', '修改', '003', '1'),
    ('103-003', '103-003-004', '取消', '004', '1'),
    ('103-003', '103-003-005', '删除', '005', '1'),
    ('103-003', '103-003-006', '查找', '006', '1'),
    ('103-003', '103-003-007', '打印', '007', '1'),
    ('103-003', '103-003-008', 'EXCEL', '008', '1'),
    ('105-004', '105-004-001', '保存', '001', '1'),
    ('105-004', '105-004-002', '新增', '002', '1'),
    ('105-004', '105-004-003', '修改', '003', '1'),
    ('105-004', '105-004-004', '取消', '004', '1'),
    ('105-004', '105-004-005', '删除', '005', '1'),
    ('105-004', '105-004-006', '查找', '006', '1'),
    ('105-004', '105-004-007', '打印', '007', '1'),
    ('105-004', '105-004-008', 'EXCEL', '008', '1');

-- The partner code lists and the administration code lists in the menu, with their rights items
-- (the eight buttons of each list); the warehouse natures follow menu item 00206 instead.
INSERT INTO CustomerABC (ABCCode, ABCName, IsOrderShare) VALUES
    ('A', 'A类', '1'),
    ('B', 'B类', '0');

INSERT INTO BillType (Code, Name, Remark) VALUES
    ('01', '普通合同', ''),
    ('02', '框架合同', '');

INSERT INTO CWCostItem (CIDM, CIMC, CLOSED) VALUES
    ('01', '运输费', '0'),
    ('02', '广告费', '0');

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('250', '客户与渠道', '200-250', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('103-001', '渠道维护', '250', 'BasicsModule.dll', 'Route', 'TRoute', 0, '1'),
    ('103-002', '渠道类别维护', '250', 'BasicsModule.dll', 'RouteClass', 'TRouteClass', 1, '1'),
    ('105-001', '经销商类别维护', '250', 'BasicsModule.dll', 'CustomerClass', 'TCustomerClass', 2, '1'),
    ('105-003', '仓库类别维护', '250', 'BasicsModule.dll', 'StorageClass', 'TStorageClass', 3, '1'),
    ('105-006', '经销商ABC管理', '250', 'BasicsModule.dll', 'CustomerABC', 'TCustomerABC', 4, '1'),
    ('104-001', '厂商类别维护', '250', 'BasicsModule.dll', 'DealerClass', 'TDealerClass', 5, '1'),
    ('105-017', '仓库属性', '250', 'BasicsModule.dll', 'StorageXz', 'TStorageXz', 6, '1'),
    ('002-001', '发货类型', '100', 'BasicsModule.dll', 'DeliveryType', 'TDeliveryType', 10, '1'),
    ('002-002', '调货类型', '100', 'BasicsModule.dll', 'TransferType', 'TTransferType', 11, '1'),
    ('002-003', '送货单位设置', '100', 'BasicsModule.dll', 'Delivery', 'TDelivery', 12, '1'),
    ('002-004', '单据类型维护', '100', 'BasicsModule.dll', 'BillType', 'TBillType', 13, '1'),
    ('002-005', '业务方式设置', '100', 'BasicsModule.dll', 'BusinessWayList', 'TBusinessWayList', 14, '1'),
    ('002-007', '财务费用科目', '100', 'BasicsModule.dll', 'frmCWCostItem', 'TfrmCWCostItem', 15, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.FunctionsID || '-' || p.ItemPositionCode, p.ItemName, p.ItemPositionCode, '1'
FROM ModuleFunctions f, ModuleFunctionsItemsPosition p
WHERE f.FunctionsID IN ('103-001', '103-002', '105-001', '105-003', '105-006', '104-001', '002-001', '002-002', '002-003',
                        '002-004', '002-005', '002-007')
  AND p.ItemPositionCode BETWEEN '001' AND '008';

-- The barcode layout: its new, edit and save buttons carry the items -001 to -003.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-006', '条形码解析规则设置', '100', 'BasicsModule.dll', 'BarCodeOrdSet', 'TBarCodeOrdSet', 16, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('001-006', '001-006-001', '新增', '001', '1'),
    ('001-006', '001-006-002', '修改', '002', '1'),
    ('001-006', '001-006-003', '保存', '003', '1');

-- The dealer and shop archive in the menu, with the rights items of its eight buttons.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('105-002', '经销商档案管理', '250', 'BasicsModule.dll', 'Franchiser', 'TFranchiser', 7, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT '105-002', '105-002-' || p.ItemPositionCode, p.ItemName, p.ItemPositionCode, '1'
FROM ModuleFunctionsItemsPosition p
WHERE p.ItemPositionCode BETWEEN '001' AND '008';

-- The dealer and warehouse application windows on the menu, the administrators' rights rows for
-- their menu items (every button of these windows follows its row), and one entered application
-- of each kind.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('103-011', '经销商档案申请', '250', 'BasicsModule.dll', 'FranchiserApp', 'TFranchiserApp', 20, '1'),
    ('105-013', '仓库档案申请', '240', 'BasicsModule.dll', 'StorageApp', 'TStorageApp', 20, '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('002', '基础模块', '00224', '经销商档案申请'),
    ('002', '基础模块', '00226', '仓库档案申请');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('01', '002', '00224', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '002', '00226', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');

INSERT INTO CustomerAppList (CustomerID, CustomerName, SXDM, QDDM, DefCK, QYDM, LBDM, SJJXS, Manager, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, checked) VALUES
    ('A02', '苏州代理', '4', '0101', 'CK01', '01', '01', '000', '王经理', 'OutPrice1', 1, 1, 'OutPrice1', 1, 'OutPrice1', 1, 0);

INSERT INTO StorageAppList (StorageID, StorageName, XZDM, QDDM, QYDM, LBDM, JXSDM, DefCK, MoveRange, Stop, JGXZ, ZK, checked) VALUES
    ('CK21', '杭州店仓', '3', '0101', '01', '01', 'S01', 'CK01', '1', '1', 'OutPrice1', 1, 0);

-- Sales targets of the agent for the current year, set once (its history row is the baseline), and
-- both target lists in the customer menu; the target windows carry no rights items.
INSERT INTO CustomerSaleIndex (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex,
                               JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex,
                               DecSaleIndex, YearSaleIndex)
VALUES ('A01', strftime('%Y', 'now', 'localtime'), 80000, 60000, 90000, 100000, 110000, 100000, 90000, 90000, 120000,
        150000, 130000, 180000, 1300000);

INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex,
                                      MaySaleIndex, JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex,
                                      OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex, OperateDate,
                                      IsFirstIndex)
SELECT CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex, JunSaleIndex,
       JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex,
       strftime('%Y-01-05 09:30:00', 'now', 'localtime'), '1'
FROM CustomerSaleIndex;

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('105-011', '经销商指标管理', '250', 'BasicsModule.dll', 'FrmCustomerSaleIndex', 'TFrmCustomerSaleIndex', 20, '1'),
    ('105-012', '经销商销售指标管理', '250', 'BasicsModule.dll', 'CustomerSaleIndex', 'TCustomerSaleIndex', 21, '1');
