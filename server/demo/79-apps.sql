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
