-- Area types over the demo areas, and the menu rows of the area and warehouse windows.
INSERT INTO AreaType (AreaTypeCode, AreaTypeName, UP, UpCode, IsTop) VALUES
    ('T0', '全国', '', 'T0;', '1'),
    ('T1', '华东大区', 'T0', 'T0;T1;', '0'),
    ('T2', '华南大区', 'T0', 'T0;T2;', '0');

UPDATE Area SET Spare2 = 'T1' WHERE QYDM = '01';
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
