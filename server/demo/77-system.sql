-- The system windows opened from the system menu: system parameters, document number maintenance.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-012', '系统参数设置', '100', 'BasicsModule.dll', 'SystemParameterSetup', 'TSystemParameterSetup', 10, '1'),
    ('001-011', '单据编号维护', '100', 'BasicsModule.dll', 'NumMaintenance', 'TNumMaintenance', 11, '1');
