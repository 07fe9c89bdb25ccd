-- Departments and employees: automatic department codes, two digits under the top department and
-- three under those, three levels in all; the two windows in the system menu.
INSERT INTO M_codeType (billno, IsAuto, LevelCount, LevelCount1, LevelCount2, LevelCount3, LevelCount4, LevelCount5, TotalLen) VALUES
    ('010101', '1', 3, 2, 3, 0, 0, 0, 8);

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('002-008', '部门维护', '100', 'BasicsModule.dll', 'Department', 'TDepartment', 3, '1'),
    ('002-009', '员工维护', '100', 'BasicsModule.dll', 'Employee', 'TEmployee', 4, '1');

-- Both windows share the rights items of the departments.
INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('002-008', '002-008-001', '保存', '001', '1'),
    ('002-008', '002-008-002', '新增', '002', '1'),
    ('002-008', '002-008-003', '修改', '003', '1'),
    ('002-008', '002-008-004', '取消', '004', '1'),
    ('002-008', '002-008-005', '删除', '005', '1'),
    ('002-008', '002-008-006', '查找', '006', '1'),
    ('002-008', '002-008-007', '打印', '007', '1'),
    ('002-008', '002-008-008', 'EXCEL', '008', '1');

-- The rights windows: the menu rows of the menu-item rights groups and their button codes, the
-- menu items of the other modules, and the administrators' rights rows for them.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-010', '组权限设置', '100', 'BasicsModule.dll', 'UserUopedomSet', 'TUserUopedomSet', 3, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('001-010', '001-010-001', '保存', '001', '1'),
    ('001-010', '001-010-002', '新增', '002', '1'),
    ('001-010', '001-010-003', '修改', '003', '1'),
    ('001-010', '001-010-004', '取消', '004', '1'),
    ('001-010', '001-010-005', '删除', '005', '1'),
    ('001-010', '001-010-006', '查找', '006', '1'),
    ('001-010', '001-010-007', '打印', '007', '1'),
    ('001-010', '001-010-008', 'EXCEL', '008', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('002', '基础模块', '00206', '仓库属性'),
    ('004', '渠道管理', '00401', '渠道配货单'),
    ('013', '字段权限', '01301', '单据金额');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK) VALUES
    ('01', '002', '00206', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '004', '00401', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'),
    ('01', '013', '01301', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1');

-- The system windows opened from the system menu: system parameters, document number maintenance and
-- the stock repair with its rights item.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('001-012', '系统参数设置', '100', 'BasicsModule.dll', 'SystemParameterSetup', 'TSystemParameterSetup', 10, '1'),
    ('001-011', '单据编号维护', '100', 'BasicsModule.dll', 'NumMaintenance', 'TNumMaintenance', 11, '1'),
    ('011-001', '系统一致性维护', '100', 'BasicsModule.dll', 'frmSyetemDataRepare', 'TfrmSyetemDataRepare', 12, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('011-001', '011-001-001', '开始维护', '001', '1');
