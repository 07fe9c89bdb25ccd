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
