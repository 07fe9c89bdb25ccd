-- Currencies, suppliers' window, update servers and bill state revocations in the menu, with their
-- rights items; the currencies follow menu item 00245 instead.
INSERT INTO M_CurrencyType (CurrencyTypeCode, CurrencyTypeName, CurrencyTypeShort, Rate, NaturalCurrency, Remark) VALUES
    ('RMB', '人民币', '元', 1, 1, ''),
    ('USD', '美元', '美元', 7.2, 0, ''),
    ('HKD', '港币', '港元', 0.92, 0, '');

INSERT INTO UpdateServerList (SXDM, ServerName, IP, Port) VALUES
    ('01', '华东更新服务器', '192.168.1.10', '211'),
    ('02', '华南更新服务器', '192.168.2.10', '211');

INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('CL', 'BillClearApply', '单据状态撤销', 0),
    ('SA', 'StorageAdjList', '库存调整单', 0);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('002-010', '货币类别维护', '100', 'BasicsModule.dll', 'CurrencyClass', 'TCurrencyClass', 17, '1'),
    ('001-004', '单据状态撤销', '100', 'BasicsModule.dll', 'BillClearApply', 'TBillClearApply', 18, '1'),
    ('105-007', '更新服务器管理', '100', 'BasicsModule.dll', 'UpdateServer', 'TUpdateServer', 19, '1'),
    ('104-002', '厂商维护', '250', 'BasicsModule.dll', 'Manufacturer', 'TManufacturer', 7, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.FunctionsID || '-' || p.ItemPositionCode, p.ItemName, p.ItemPositionCode, '1'
FROM ModuleFunctions f, ModuleFunctionsItemsPosition p
WHERE f.FunctionsID IN ('105-007', '104-002') AND p.ItemPositionCode BETWEEN '001' AND '008';

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('001-004', '001-004-001', '保存', '001', '1'),
    ('001-004', '001-004-002', '新增', '002', '1'),
    ('001-004', '001-004-003', '取消', '003', '1'),
    ('001-004', '001-004-004', '删除', '004', '1'),
    ('001-004', '001-004-005', '审核', '005', '1'),
    ('001-004', '001-004-006', '查找', '006', '1'),
    ('001-004', '001-004-007', '打印', '007', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('002', '基础模块', '00245', '货币类别维护');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('01', '002', '00245', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');
