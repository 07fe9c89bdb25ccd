-- The system windows opened from the system menu: system parameters, document number maintenance and
-- the stock repair with its rights item.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-012', '系统参数设置', '100', 'BasicsModule.dll', 'SystemParameterSetup', 'TSystemParameterSetup', 10, '1'),
    ('001-011', '单据编号维护', '100', 'BasicsModule.dll', 'NumMaintenance', 'TNumMaintenance', 11, '1'),
    ('011-001', '系统一致性维护', '100', 'BasicsModule.dll', 'frmSyetemDataRepare', 'TfrmSyetemDataRepare', 12, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-001', '011-001-001', '开始维护', '001', '1');
