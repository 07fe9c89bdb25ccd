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
