-- The warehouse pivots on the menu with their rights items: the stock on hand, the usable stock and
-- the in/sales/stock analysis. Group 88 holds every item, group 89 none of them.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('206', '仓库报表', '206', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('206-103', '仓库现存量数据分析', '206', 'WarehouseModule.dll', 'StorageStockAnalyze', 'TStorageStockAnalyze', 3, '1'),
    ('206-104', '仓库库存可用数数据分析', '206', 'WarehouseModule.dll', 'StorageUsableCountAnalyze', 'TStorageUsableCountAnalyze', 4, '1'),
    ('014-201', '仓库进销存数据分析', '206', 'WarehouseModule.dll', 'SellDataAnalyse', 'TSellDataAnalyse', 10, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('206-103', '206-003-002', '导出EXCEL', '002', '1'),
    ('206-103', '206-003-003', '价格', '003', '1'),
    ('206-103', '206-003-004', '成本价', '004', '1'),
    ('206-104', '206-004-001', '导出EXCEL', '001', '1'),
    ('206-104', '206-004-002', '价格', '002', '1'),
    ('014-201', '014-101-001', '导出EXCEL', '001', '1'),
    ('014-201', '014-101-002', '价格', '002', '1'),
    ('014-201', '014-101-003', '价格选择', '003', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('011', '仓库管理', '01110', '仓库现存量数据分析'),
    ('011', '仓库管理', '01111', '仓库库存可用数数据分析'),
    ('011', '仓库管理', '01112', '仓库进销存数据分析');

INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('88', '库存分析员', '', '1'),
    ('89', '库存分析助理', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('P027', '分析专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''88''', '''库存分析员''', '01', '0', ''),
    ('P028', '分析主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''88''', '''库存分析员''', '01', '0', ''),
    ('P029', '分析助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''89''', '''库存分析助理''', '01', '0', ''),
    ('P030', '分析见习', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''89''', '''库存分析助理''', '01', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT g.GroupID, f.FunctionsID, '1', '1' FROM (SELECT '88' AS GroupID UNION ALL SELECT '89') g,
    (SELECT '206-103' AS FunctionsID UNION ALL SELECT '206-104' UNION ALL SELECT '014-201') f;

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '88', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID IN ('206-103', '206-104', '014-201');
