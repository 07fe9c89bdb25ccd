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
