-- The channel documents of the demo company: every kind in every state within the document
-- period and one before it, their lines in two business ways, the six forms on the menu with
-- their rights items, and two channel operators, one managing the agent's warehouse and one
-- managing none. Flags are set by UPDATE after the rows exist, as the forms set them.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('500', '渠道管理', '500', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('005-001', '渠道配货申请单', '500', 'ChannelModule.dll', 'RoutePeihuoAppList', 'TRoutePeihuoAppList', 1, '1'),
    ('005-002', '渠道配货通知单', '500', 'ChannelModule.dll', 'RoutePeihuoNotList', 'TRoutePeihuoNotList', 2, '1'),
    ('005-003', '渠道配货单', '500', 'ChannelModule.dll', 'RouteConsignment', 'TRouteConsignment', 3, '1'),
    ('005-004', '渠道退货申请单', '500', 'ChannelModule.dll', 'RoutePeihuoRetAppList', 'TRoutePeihuoRetAppList', 4, '1'),
    ('005-005', '渠道退货通知单', '500', 'ChannelModule.dll', 'RoutePeihuoRetNotList', 'TRoutePeihuoRetNotList', 5, '1'),
    ('005-006', '渠道退货单', '500', 'ChannelModule.dll', 'RouteRetList', 'TRouteRetList', 6, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('014', '预览', '0'),
    ('015', '刷新', '0'),
    ('016', '打印格式', '1'),
    ('017', '合计标准价', '1'),
    ('018', '优惠标准价', '1'),
    ('019', '标准单价', '1'),
    ('020', '优惠单价', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('005-001', '005-001-001', '保存', '001', '1'),
    ('005-001', '005-001-002', '新增', '002', '1'),
    ('005-001', '005-001-003', '修改', '003', '1'),
    ('005-001', '005-001-004', '取消', '004', '1'),
    ('005-001', '005-001-005', '删除', '005', '1'),
    ('005-001', '005-001-006', '审核', '006', '1'),
    ('005-001', '005-001-007', '复审', '007', '1'),
    ('005-001', '005-001-008', '执行', '008', '1'),
    ('005-001', '005-001-009', '终止', '009', '1'),
    ('005-001', '005-001-010', '完成', '010', '1'),
    ('005-001', '005-001-011', '检索', '011', '1'),
    ('005-001', '005-001-012', '查找', '012', '1'),
    ('005-001', '005-001-013', '打印', '013', '1'),
    ('005-001', '005-001-014', '预览', '014', '1'),
    ('005-001', '005-001-015', '刷新', '015', '1'),
    ('005-001', '005-001-016', '打印格式', '016', '1'),
    ('005-001', '005-001-017', '合计标准价', '017', '1'),
    ('005-001', '005-001-018', '优惠标准价', '018', '1'),
    ('005-001', '005-001-019', '标准单价', '019', '1'),
    ('005-001', '005-001-020', '优惠单价', '020', '1'),
    ('005-002', '005-002-001', '保存', '001', '1'),
    ('005-002', '005-002-002', '新增', '002', '1'),
    ('005-002', '005-002-003', '修改', '003', '1'),
    ('005-002', '005-002-004', '取消', '004', '1'),
    ('005-002', '005-002-005', '删除', '005', '1'),
    ('005-002', '005-002-006', '审核', '006', '1'),
    ('005-002', '005-002-007', '复审', '007', '1'),
    ('005-002', '005-002-008', '执行', '008', '1'),
    ('005-002', '005-002-009', '终止', '009', '1'),
    ('005-002', '005-002-010', '完成', '010', '1'),
    ('005-002', '005-002-011', '检索', '011', '1'),
    ('005-002', '005-002-012', '查找', '012', '1'),
    ('005-002', '005-002-013', '打印', '013', '1'),
    ('005-002', '005-002-014', '预览', '014', '1'),
    ('005-002', '005-002-015', '刷新', '015', '1'),
    ('005-002', '005-002-016', '打印格式', '016', '1'),
    ('005-002', '005-002-017', '合计标准价', '017', '1'),
    ('005-002', '005-002-018', '优惠标准价', '018', '1'),
    ('005-002', '005-002-019', '标准单价', '019', '1'),
    ('005-002', '005-002-020', '优惠单价', '020', '1'),
    ('005-003', '005-003-001', '保存', '001', '1'),
    ('005-003', '005-003-002', '新增', '002', '1'),
    ('005-003', '005-003-003', '修改', '003', '1'),
    ('005-003', '005-003-004', '取消', '004', '1'),
    ('005-003', '005-003-005', '删除', '005', '1'),
    ('005-003', '005-003-006', '审核', '006', '1'),
    ('005-003', '005-003-007', '复审', '007', '1'),
    ('005-003', '005-003-008', '执行', '008', '1'),
    ('005-003', '005-003-009', '终止', '009', '1'),
    ('005-003', '005-003-010', '完成', '010', '1'),
    ('005-003', '005-003-011', '检索', '011', '1'),
    ('005-003', '005-003-012', '查找', '012', '1'),
    ('005-003', '005-003-013', '打印', '013', '1'),
    ('005-003', '005-003-014', '预览', '014', '1'),
    ('005-003', '005-003-015', '刷新', '015', '1'),
    ('005-003', '005-003-016', '打印格式', '016', '1'),
    ('005-003', '005-003-017', '合计标准价', '017', '1'),
    ('005-003', '005-003-018', '优惠标准价', '018', '1'),
    ('005-003', '005-003-019', '标准单价', '019', '1'),
    ('005-003', '005-003-020', '优惠单价', '020', '1'),
    ('005-004', '005-004-001', '保存', '001', '1'),
    ('005-004', '005-004-002', '新增', '002', '1'),
    ('005-004', '005-004-003', '修改', '003', '1'),
    ('005-004', '005-004-004', '取消', '004', '1'),
    ('005-004', '005-004-005', '删除', '005', '1'),
    ('005-004', '005-004-006', '审核', '006', '1'),
    ('005-004', '005-004-007', '复审', '007', '1'),
    ('005-004', '005-004-008', '执行', '008', '1'),
    ('005-004', '005-004-009', '终止', '009', '1'),
    ('005-004', '005-004-010', '完成', '010', '1'),
    ('005-004', '005-004-011', '检索', '011', '1'),
    ('005-004', '005-004-012', '查找', '012', '1'),
    ('005-004', '005-004-013', '打印', '013', '1'),
    ('005-004', '005-004-014', '预览', '014', '1'),
    ('005-004', '005-004-015', '刷新', '015', '1'),
    ('005-004', '005-004-016', '打印格式', '016', '1'),
    ('005-004', '005-004-017', '合计标准价', '017', '1'),
    ('005-004', '005-004-018', '优惠标准价', '018', '1'),
    ('005-004', '005-004-019', '标准单价', '019', '1'),
    ('005-004', '005-004-020', '优惠单价', '020', '1'),
    ('005-005', '005-005-001', '保存', '001', '1'),
    ('005-005', '005-005-002', '新增', '002', '1'),
    ('005-005', '005-005-003', '修改', '003', '1'),
    ('005-005', '005-005-004', '取消', '004', '1'),
    ('005-005', '005-005-005', '删除', '005', '1'),
    ('005-005', '005-005-006', '审核', '006', '1'),
    ('005-005', '005-005-007', '复审', '007', '1'),
    ('005-005', '005-005-008', '执行', '008', '1'),
    ('005-005', '005-005-009', '终止', '009', '1'),
    ('005-005', '005-005-010', '完成', '010', '1'),
    ('005-005', '005-005-011', '检索', '011', '1'),
    ('005-005', '005-005-012', '查找', '012', '1'),
    ('005-005', '005-005-013', '打印', '013', '1'),
    ('005-005', '005-005-014', '预览', '014', '1'),
    ('005-005', '005-005-015', '刷新', '015', '1'),
    ('005-005', '005-005-016', '打印格式', '016', '1'),
    ('005-005', '005-005-017', '合计标准价', '017', '1'),
    ('005-005', '005-005-018', '优惠标准价', '018', '1'),
    ('005-005', '005-005-019', '标准单价', '019', '1'),
    ('005-005', '005-005-020', '优惠单价', '020', '1'),
    ('005-006', '005-006-001', '保存', '001', '1'),
    ('005-006', '005-006-002', '新增', '002', '1'),
    ('005-006', '005-006-003', '修改', '003', '1'),
    ('005-006', '005-006-004', '取消', '004', '1'),
    ('005-006', '005-006-005', '删除', '005', '1'),
    ('005-006', '005-006-006', '审核', '006', '1'),
    ('005-006', '005-006-007', '复审', '007', '1'),
    ('005-006', '005-006-008', '执行', '008', '1'),
    ('005-006', '005-006-009', '终止', '009', '1'),
    ('005-006', '005-006-010', '完成', '010', '1'),
    ('005-006', '005-006-011', '检索', '011', '1'),
    ('005-006', '005-006-012', '查找', '012', '1'),
    ('005-006', '005-006-013', '打印', '013', '1'),
    ('005-006', '005-006-014', '预览', '014', '1'),
    ('005-006', '005-006-015', '刷新', '015', '1'),
    ('005-006', '005-006-016', '打印格式', '016', '1'),
    ('005-006', '005-006-017', '合计标准价', '017', '1'),
    ('005-006', '005-006-018', '优惠标准价', '018', '1'),
    ('005-006', '005-006-019', '标准单价', '019', '1'),
    ('005-006', '005-006-020', '优惠单价', '020', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('004', '渠道管理', '00402', '渠道配货通知单'),
    ('004', '渠道管理', '00403', '渠道配货单'),
    ('004', '渠道管理', '00404', '渠道退货申请单'),
    ('004', '渠道管理', '00405', '渠道退货通知单'),
    ('004', '渠道管理', '00406', '渠道退货单');

-- The channel operators (password 1234): Q001 manages the agent's warehouse CK03, Q002 none; their
-- group holds the six forms with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('50', '渠道操作员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q001', '渠道专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''50''', '''渠道操作员''', '01', '0', ''),
    ('Q002', '渠道主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''50''', '''渠道操作员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('Q001', 'CK03');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '50', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '50', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

-- 渠道配货申请单
INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QDA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QDA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('QDS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK01', 'CK02', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('QDA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('QDA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QDA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QDA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QDA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QDA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QDA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QDA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QDS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QDS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QDS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QDA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QDA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QDA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QDA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QDA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QDA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QDA010002';
UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QDS010003';
UPDATE RoutePeihuoAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QDA010004';

-- 渠道配货通知单
INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QTA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QTA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('QTS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK01', 'CK02', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已复审'),
    ('QTA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('QTA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QTA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QTA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QTA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QTA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QTA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QTS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QTS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QTS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QTA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QTA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QTA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QTA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QTA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QTA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QTA010002';
UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QTS010003';
UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QTA010004';

-- 渠道配货单
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QSA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QSA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已发出'),
    ('QSS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK01', 'CK02', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已验收'),
    ('QSA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('QSA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QSA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QSA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QSA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QSA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QSA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QSA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QSS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QSS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QSS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QSA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QSA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QSA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QSA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QSA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QSA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QSA010002';
UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QSS010003';
UPDATE RoutePeihuoList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QSA010004';

-- 渠道退货申请单
INSERT INTO RoutePeihuoRetAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QAA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QAA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('QAS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK01', 'CK02', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('QAA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('QAA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QAA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QAA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QAA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QAA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QAA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QAA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QAS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QAS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QAS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QAA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QAA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QAA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QAA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QAA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QAA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QAA010002';
UPDATE RoutePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QAS010003';
UPDATE RoutePeihuoRetAppList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QAA010004';

-- 渠道退货通知单
INSERT INTO RoutePeihuoRetNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QNA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QNA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('QNS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK01', 'CK02', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已复审'),
    ('QNA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('QNA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QNA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QNA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QNA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QNA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QNA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QNA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QNS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QNS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QNS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QNA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QNA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QNA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QNA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QNA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QNA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QNA010002';
UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QNS010003';
UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QNA010004';

-- 渠道退货单; the accepted one came back from R97A into R97W, so that its booking leaves the warehouses of the stock tests alone.
INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QRA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('QRA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已发出'),
    ('QRS010003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'R97W', 'R97A', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已验收'),
    ('QRA010004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('QRA010005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0102', 'CK01', 'CK03', 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QRA010001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QRA010001', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QRA010001', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QRA010002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QRA010002', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QRA010002', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QRS010003', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QRS010003', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QRS010003', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QRA010004', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QRA010004', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QRA010004', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0'),
    ('QRA010005', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 111.2, 1112.0, 1, 139, 1390, '01', '0'),
    ('QRA010005', 2, 1002, 'A26001', '02', 'L', 5, 111.2, 0.8, 556.0, 139, 695, 111.2, 556.0, 1, 139, 695, '01', '0'),
    ('QRA010005', 3, 1003, 'A26002', '01', 'S', 4, 139.3, 0.7, 557.2, 199, 796, 139.3, 557.2, 1, 199, 796, '02', '0');

UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QRA010002';
UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QRS010003';
UPDATE RoutePeihuoRetList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'QRA010004';

-- What the size/colour matrix of the channel documents shows: stock in the agent's warehouse CK03
-- beside the opening stock of CK01 (a checked adjustment, booked as it is saved), a new notice
-- with two variants of A26001 and a new delivery made from a notice, its lines partly boxed.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA8401', '2026-02-06 00:00:00', '0102', 'CK03', 12, 1668, 1668, '1', '系统管理员', '2026-02-06 00:00:00', '0', '0', '系统管理员', '2026-02-06 00:00:00', '代理商期初库存');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA8401', 1, 1, 'A26001', '01', 'M', 6, 139, 1, 834, 139, 834),
    ('SA8401', 2, 2, 'A26001', '02', 'L', 2, 139, 1, 278, 139, 278),
    ('SA8401', 3, 3, 'A26001', '01', 'S', 4, 139, 1, 556, 139, 556);

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QTA018401', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0102', 'CK01', 'CK03', 4, 444.8, 556, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', '0', '0', '0', '矩阵');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA018401', 1, 1001, 'A26001', '01', 'M', 3, 111.2, 0.8, 333.6, 139, 417, 111.2, 333.6, 0.8, 139, 417, '01', '0'),
    ('QTA018401', 2, 1002, 'A26001', '02', 'L', 1, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 0.8, 139, 139, '01', '0');

INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark, NoticeID) VALUES
    ('QSA018401', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0102', 'CK01', 'CK03', 4, 444.8, 556, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime'), '0', '0', '0', '0', '0', '0', '0', '0', '矩阵', 'QTA010004');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, Spare7, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QSA018401', 1, 1001, 'A26001', '01', 'M', 3, 5, 2, 111.2, 0.8, 333.6, 139, 417, 111.2, 333.6, 0.8, 139, 417, '01', '0'),
    ('QSA018401', 2, 1002, 'A26001', '02', 'L', 1, 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 0.8, 139, 139, '01', '0');

-- The line entry's operator (password 1234), managing no warehouse: group 53 holds the six forms
-- with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('53', '渠道录入员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q003', '渠道录入员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''53''', '''渠道录入员''', '01', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '53', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '53', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

-- The channel line entry's rows: dealers whose prices come from every source (no business-way row,
-- a business way with PRI, special prices by product properties, a price column that does not exist),
-- the standard set's column set, blank and NULL, a dealer's warehouse without a dealer, products for
-- the property patterns and a stopped one, and a delivery and a return made from a notice with packed
-- lines.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('E85A', '条目代理甲仓', '4', '0102', 'E01', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1),
    ('E85B', '条目代理乙仓', '4', '0102', 'E02', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1),
    ('E85C', '条目代理丙仓', '4', '0102', 'E03', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1),
    ('E85D', '条目代理丁仓', '4', '0102', 'E04', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1),
    ('E85X', '条目无代理仓', '4', '0102', NULL, '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1);

-- E01 has no business-way row; E02 takes its own price (PRI) of OutPrice4 without a discount; E03
-- has special prices; E04's business way names a price column SpList does not have.
INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('E01', '条目代理甲', '4', '0102', '000', 'CK01', 'E85A', '01', '02', 'OutPrice1', 1, 1, 'OutPrice2', 0.9, '1', '1', '0', 0),
    ('E02', '条目代理乙', '4', '0102', '000', 'CK01', 'E85B', '01', '02', 'OutPrice1', 1, 1, '', NULL, '1', '1', '0', 0),
    ('E03', '条目代理丙', '4', '0102', '000', 'CK01', 'E85C', '01', '02', 'OutPrice1', 1, 1, NULL, 0.95, '1', '1', '0', 0),
    ('E04', '条目代理丁', '4', '0102', '000', 'CK01', 'E85D', '01', '02', 'OutPrice1', 1, 1, 'OutPrice2', 0.9, '1', '1', '0', 0);

INSERT INTO CustomerListMX (CustomerID, BusinessWayID, ZK, JGXZ, PRI) VALUES
    ('E02', '01', NULL, 'OutPrice4', 1),
    ('E03', '01', 0.8, 'OutPrice3', 0),
    ('E04', '01', 0.8, 'NoSuchPrice', 0);

-- The patterns: the first row for products of class A01 or A02, the second for products without a
-- class; both for the properties E1 and E2.
INSERT INTO CustomerDefineSpPrice (CustomerID, XH, SpProperty1, SpProperty2, SpProperty3, SpProperty4, SpProperty5, SpProperty6, SpProperty7, SpProperty8, JGXZ, ZK) VALUES
    ('E03', 1, 'A01,A02', 'E1,E2', '', '', '', '', '', '', 'OutPrice2', 0.75),
    ('E03', 2, '', 'E1,E2', '', '', '', '', '', '', 'OutPrice4', 0.6);

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('E85001', '条目衬衫', '件', 'A01', 'E1', '', '', 20, 21, 50, 40, 30, 12.5, 18.25, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('E85002', '条目外套', '件', 'A01', 'E2', '', '', 60, 62, 180, 150, 120, 99, 65, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('E85003', '条目长裤', '条', 'A03', 'E1', '', '', 40, 41, 120, 100, 90, 80, 45, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('E85004', '条目围巾', '条', '', 'E2', '', '', 10, 11, 60, 45, 36, 30, 12, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('E85009', '条目停用款', '件', 'A01', 'E1', '', '', 10, 11, 40, 30, 20, 10, 12, '1', '系统管理员', '2026-01-01 00:00:00');

-- A delivery and a return from notice QTE850001: line 1 of E85001 has 5 of its 6 packed, line 2 none.
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, OrderID, NoticeID, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QSE850001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'E85A', 10, 500, 500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QDE850001', 'QTE850001', '0', '0', '0', '0', '0', '0', '0', '0', '条目装箱');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, Spare7, BusinessWayID, Spare1) VALUES
    ('QSE850001', 1, 1001, 'E85001', '01', 'M', 6, 10, 4, 40, 0.8, 240, 50, 300, 50, 300, 1, 50, 300, 5, '01', '0'),
    ('QSE850001', 2, 1002, 'E85001', '02', 'L', 4, 10, 6, 40, 0.8, 160, 50, 200, 50, 200, 1, 50, 200, 0, '01', '0');

INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, OrderID, NoticeID, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QRE850001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'E85A', 10, 500, 500, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QAE850001', 'QNE850001', '0', '0', '0', '0', '0', '0', '0', '0', '条目装箱');

INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, Spare7, BusinessWayID, Spare1) VALUES
    ('QRE850001', 1, 1001, 'E85001', '01', 'M', 6, 10, 4, 40, 0.8, 240, 50, 300, 50, 300, 1, 50, 300, 5, '01', '0'),
    ('QRE850001', 2, 1002, 'E85001', '02', 'L', 4, 10, 6, 40, 0.8, 160, 50, 200, 50, 200, 1, 50, 200, 0, '01', '0');

-- Barcode entry in the channel documents: the named products' barcodes by the layout of
-- company.sql (product 6, colour 2, size 2), each of its first colour and size.
UPDATE SpList SET BarCode = ProductID || (SELECT MIN(GGDM) FROM SpGuige1 WHERE SPDM = ProductID)
                                      || (SELECT MIN(GGDM) FROM SpGuige2 WHERE SPDM = ProductID)
 WHERE BarCode IS NULL OR TRIM(BarCode) = '';

-- Printed channel documents: the sent and the accepted delivery, the checked request and the
-- accepted return were printed before (the print counter spare8); the sent delivery QSA010002 is
-- packed in two boxes.
UPDATE RoutePeihuoList SET Spare8 = 1 WHERE DJBH = 'QSA010002';
UPDATE RoutePeihuoList SET Spare8 = 3 WHERE DJBH = 'QSS010003';
UPDATE RoutePeihuoAppList SET Spare8 = 2 WHERE DJBH IN (SELECT DJBH FROM RoutePeihuoAppList WHERE Checked = '1' LIMIT 1);
UPDATE RoutePeihuoRetList SET Spare8 = 1 WHERE DJBH IN (SELECT DJBH FROM RoutePeihuoRetList WHERE Acception = '1' LIMIT 1);

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1, BoxID, ZDR, ZDRQ, Remark) VALUES
    ('BUA010001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA010002', 12, 'CK03', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), ''),
    ('BUA010002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA010002', 7, 'CK03', '2', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('BUA010001', 1, 1001, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '01', 'M', 10),
    ('BUA010001', 2, 1002, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '02', 'L', 2),
    ('BUA010002', 1, 1001, 'A26001', (SELECT ProductName FROM SpList WHERE ProductID = 'A26001'), '02', 'L', 3),
    ('BUA010002', 2, 1002, 'A26002', (SELECT ProductName FROM SpList WHERE ProductID = 'A26002'), '01', 'S', 4);

UPDATE RoutePeihuoListMX SET Spare7 = SL WHERE DJBH = 'QSA010002';

-- The channel supply actions of the demo company: a checked request whose open lines ask for more
-- than the warehouse can give, a batch distribution order executed into a notice, the menu items'
-- rights of the channel forms, and two channel operators (password 1234) of their own group.

-- 渠道配货申请单: checked, the black S over CK01's usable 50 and the white L over its usable 20.
INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QDA019001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 130, 14456, 18070, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '超出可用数');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QDA019001', 1, 1001, 'A26001', '01', 'S', 80, 0, 0, 0, 111.2, 0.8, 8896, 139, 11120, 111.2, 8896, 1, 139, 11120, '01', '0'),
    ('QDA019001', 2, 1002, 'A26001', '02', 'L', 50, 0, 0, 0, 111.2, 0.8, 5560, 139, 6950, 111.2, 5560, 1, 139, 6950, '01', '0');

UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QDA019001';

-- 批量配货单 WM019001, executed into the notice QTA019001 (saved, not yet checked).
INSERT INTO WholeMixNotList (DJBH, DJRQ, QDDM, DM1, DM2, Checked, Executed, Executer, ExecuteTime, Stop, Remark) VALUES
    ('WM019001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK03', 'CK01', '1', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '');

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, DJGL, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QTA019001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'WM019001', '0102', 'CK01', 'CK03', 6, 667.2, 834, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '批量配货');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA019001', 1, 1001, 'A26001', '01', 'M', 6, 0, 0, 0, 111.2, 0.8, 667.2, 139, 834, 111.2, 667.2, 1, 139, 834, '01', '0');

-- The channel forms' menu items in the rights list of the administrators' group and of group 60.
INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT g.GroupID, '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '01' AS GroupID UNION ALL SELECT '60') g,
     (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b
WHERE NOT EXISTS (SELECT 1 FROM LimitList l WHERE l.GroupID = g.GroupID AND l.CDID = b.CDID);

-- Q009 manages no warehouse; Q010 the agent's warehouse CK03. Their group holds the six channel
-- forms with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('60', '渠道配货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q009', '渠道配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''60''', '''渠道配货员''', '60', '0', ''),
    ('Q010', '代理配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''60''', '''渠道配货员''', '60', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('Q010', 'CK03');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '60', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '60', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

-- A checked channel supply request whose open lines stand over stock of their own: 30 and 80 of
-- two variants in CK01 (booked by a checked stock adjustment) and none of a third, each line 50.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Checker, CheckTime, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA9101', '2026-02-15 00:00:00', '01', 'CK01', 110, 11000, 11000, '1', '系统管理员', '2026-02-15 00:00:00', '0', '0', '系统管理员', '2026-02-15 00:00:00', '执行备货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA9101', 1, 1, 'K26090', '01', 'M', 30, 100, 1, 3000, 100, 3000),
    ('SA9101', 2, 2, 'K26091', '01', 'M', 80, 100, 1, 8000, 100, 8000);

INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark) VALUES
    ('QDA019101', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 150, 12000, 15000, '渠道主管', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '待执行');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Remark, Spare1) VALUES
    ('QDA019101', 1, 9103, 'K26092', '01', 'M', 50, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '', '0'),
    ('QDA019101', 2, 9101, 'K26090', '01', 'M', 50, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '', '0'),
    ('QDA019101', 3, 9102, 'K26091', '01', 'M', 50, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '', '0');

UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QDA019101';

-- The channel deliveries of the demo company: a re-checked notice made from a request and linked to
-- a shop supply notice, a notice without a link, deliveries made from them (saved, sent), deliveries
-- of goods transfers, an agent that accepts by scanning, and a channel operator (password 1234) of
-- its own group.

-- 扫描验收代理: its customer code is its warehouse, so the deliveries to CK93 accept by scanning.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('CK93', '宁波代理仓', '4', '0102', 'CK93', '01', '01', 'CK01', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('CK93', '宁波代理商', '4', '0102', '000', 'CK01', 'CK93', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '1');

-- 店铺配货通知单 PT093001, behind the channel supply notice QTA093001.
INSERT INTO PeihuoStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PT093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 15, 1668, 2085, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '0', '0', '0', '', '渠道配货');

-- 渠道配货申请单 QDA093001, executed into the notices QTA093001 (linked) and QTA093002 (no link).
INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QDA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'CK01', 'CK03', 21, 2335.2, 2919, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', '配货来源');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QDA093001', 1, 1001, 'A26001', '01', 'M', 10, 10, 0, 0, 111.2, 0.8, 1112, 139, 1390, 111.2, 1112, 1, 139, 1390, '01', '0'),
    ('QDA093001', 2, 1002, 'A26001', '02', 'L', 11, 11, 0, 0, 111.2, 0.8, 1223.2, 139, 1529, 111.2, 1223.2, 1, 139, 1529, '01', '0');

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, DJGL, OrderID, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QTA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'PT093001', 'QDA093001', '0102', 'CK01', 'CK03', 15, 1668, 2085, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '店铺通知'),
    ('QTA093002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '', 'QDA093001', '0102', 'CK01', 'CK03', 6, 667.2, 834, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '无关联');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA093001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112, 139, 1390, 111.2, 1112, 1, 139, 1390, '01', '0'),
    ('QTA093001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556, 139, 695, 111.2, 556, 1, 139, 695, '01', '0'),
    ('QTA093002', 1, 1001, 'A26001', '02', 'L', 6, 0, 0, 0, 111.2, 0.8, 667.2, 139, 834, 111.2, 667.2, 1, 139, 834, '01', '0');

UPDATE RoutePeihuoAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QDA093001';
UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QTA093001', 'QTA093002');

-- 渠道配货单: made from QTA093001 (saved, then sent), of goods transfers (sent), to the scanning agent
-- (sent), and one entered directly (saved).
INSERT INTO RoutePeihuoList (DJBH, DJRQ, DJGL, NoticeID, OrderID, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QSA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', 'QTA093001', 'QDA093001', '0102', 'CK01', 'CK03', 4, 444.8, 556, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '通知配货'),
    ('QSA093002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', 'QTA093001', 'QDA093001', '0102', 'CK01', 'CK03', 2, 222.4, 278, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '通知已发出'),
    ('QSA093003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'TH093001', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨大写'),
    ('QSA093004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'th093002', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨小写'),
    ('QSA093005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', '', '0102', 'CK01', 'CK93', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '扫描验收'),
    ('QSA093006', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'th093003', '', '', '0102', 'CK01', 'CK03', 1, 111.2, 139, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '调拨未发出');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QSA093001', 1, 1001, 'A26001', '01', 'M', 4, 10, 111.2, 0.8, 444.8, 139, 556, 111.2, 444.8, 1, 139, 556, '01', '0'),
    ('QSA093002', 1, 1002, 'A26001', '02', 'L', 2, 5, 111.2, 0.8, 222.4, 139, 278, 111.2, 222.4, 1, 139, 278, '01', '0'),
    ('QSA093003', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093004', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093005', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0'),
    ('QSA093006', 1, 1001, 'A26001', '01', 'M', 1, 0, 111.2, 0.8, 111.2, 139, 139, 111.2, 111.2, 1, 139, 139, '01', '0');

-- The notice's and the request's executed quantities from their deliveries.
UPDATE RoutePeihuoNotListMX SET SL3 = 4 WHERE DJBH = 'QTA093001' AND MXBH = 1;
UPDATE RoutePeihuoNotListMX SET SL3 = 2 WHERE DJBH = 'QTA093001' AND MXBH = 2;
UPDATE RoutePeihuoAppListMX SET SL3 = 4 WHERE DJBH = 'QDA093001' AND MXBH = 1;
UPDATE RoutePeihuoAppListMX SET SL3 = 2 WHERE DJBH = 'QDA093001' AND MXBH = 2;

-- 库存调整 SA093001: the stock the sent deliveries of the demo take out of CK01.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA093001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '01', 'CK01', 40, 5560, 5560, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '配货补货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA093001', 1, 1, 'A26001', '01', 'M', 20, 139, 1, 2780, 139, 2780),
    ('SA093001', 2, 2, 'A26001', '02', 'L', 20, 139, 1, 2780, 139, 2780);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days') WHERE DJBH = 'SA093001';

-- Sent by their flags, so the stock rules book them.
UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('QSA093002', 'QSA093003', 'QSA093004', 'QSA093005');

-- Q011: a channel operator managing no warehouse; its group holds the six channel forms with every
-- rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('61', '渠道发货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q011', '渠道发货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''61''', '''渠道发货员''', '61', '0', '');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '61', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b;

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '61', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '61', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

-- Box-up lists and acceptance of the demo company: an agent accepting with differences (Spare8 "1"),
-- its unsent deliveries generated with zero quantities and entered by hand, a sent delivery packed
-- into two boxes, and the box-up operator (password 1234) of his own group.

INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL, LXDH, LXDZ) VALUES
    ('K94A', '宁波代理仓', '4', '0102', 'K94A', '01', '01', 'CK01', '0', '1', '1', 'OutPrice1', 1, 1, '0574-88889494', '宁波市海曙区装箱路94号');

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('K94A', '宁波代理商', '4', '0102', '000', 'CK01', 'K94A', '01', '02', 'OutPrice1', 1, 1, 'OutPrice1', 1, '1', '1', '0', '1');

-- QSA019401: made from a notice with zero quantities (FillSL "0"), nothing boxed yet.
-- QSA019402: entered by hand, 2 of its first line in a box already.
-- QSA019403: sent to the agent, packed into two boxes, nothing received yet.
INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, FillSL, Remark) VALUES
    ('QSA019401', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'K94A', 0, 0, 0, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '0', '装箱填数'),
    ('QSA019402', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'K94A', 8, 1112, 1112, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', '', '手工装箱'),
    ('QSA019403', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'CK01', 'K94A', 7, 973, 973, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', '1', '待验收');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, Spare7, BusinessWayID, Spare1) VALUES
    ('QSA019401', 1, 1001, 'A26001', '01', 'M', 0, 5, 5, NULL, 139, 1, 0, 139, 0, 139, 0, 1, 139, 0, 0, '01', '0'),
    ('QSA019401', 2, 1002, 'A26001', '02', 'L', 0, 3, 3, NULL, 139, 1, 0, 139, 0, 139, 0, 1, 139, 0, 0, '01', '0'),
    ('QSA019401', 3, 1003, 'A25009', '01', 'M', 0, 2, 2, NULL, 89, 1, 0, 89, 0, 89, 0, 1, 89, 0, 0, '01', '0'),
    ('QSA019402', 1, 1001, 'A26001', '01', 'M', 5, 5, 0, NULL, 139, 1, 695, 139, 695, 139, 695, 1, 139, 695, 2, '01', '0'),
    ('QSA019402', 2, 1002, 'A26001', '02', 'L', 3, 3, 0, NULL, 139, 1, 417, 139, 417, 139, 417, 1, 139, 417, 0, '01', '0'),
    ('QSA019403', 1, 1001, 'A26001', '01', 'M', 4, 4, 0, NULL, 139, 1, 556, 139, 556, 139, 556, 1, 139, 556, 4, '01', '0'),
    ('QSA019403', 2, 1002, 'A26001', '02', 'L', 3, 3, 0, NULL, 139, 1, 417, 139, 417, 139, 417, 1, 139, 417, 3, '01', '0');

UPDATE RoutePeihuoList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QSA019403';

INSERT INTO WholeSaleBoxUpList (DJBH, DJRQ, DJGL, SL, DM1, BoxID, ZDR, ZDRQ, Remark) VALUES
    ('BUK94A94001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QSA019402', 2, 'K94A', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), ''),
    ('BUK94A94002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA019403', 4, 'K94A', '1', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), ''),
    ('BUK94A94003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'QSA019403', 3, 'K94A', '2', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '');

INSERT INTO WholeSaleBoxUpListMX (DJBH, MXBH, SPXH, ProductID, ProductName, SpProperty1, SpProperty2, SL) VALUES
    ('BUK94A94001', 1, 1001, 'A26001', '男式圆领T恤', '01', 'M', 2),
    ('BUK94A94002', 1, 1001, 'A26001', '男式圆领T恤', '01', 'M', 4),
    ('BUK94A94003', 1, 1001, 'A26001', '男式圆领T恤', '02', 'L', 3);

-- Q012 manages the agent's warehouse K94A; his group holds the channel forms with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('63', '渠道装箱员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q012', '渠道装箱员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''63''', '''渠道装箱员''', '63', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('Q012', 'K94A');

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '63', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00403' AS CDID UNION ALL SELECT '00406') b;

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '63', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '63', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

-- Notice execution on the demo company: two re-checked channel supply notices (one with lines of
-- 50 noticed and 20 executed beside a line executed in full), a checked return notice of the same
-- shape, and a channel operator (password 1234) of a group of its own.

-- 渠道配货通知单: re-checked, made from the request QDA019501.
INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID) VALUES
    ('QTA019501', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK02', 'CK03', 110, 8800, 11000, '渠道主管', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '待配货', 'QDA019501'),
    ('QTA019502', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK02', 'CK03', 6, 667.2, 834, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 1, '另一通知', 'QDA019502');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTA019501', 1, 9502, 'K26091', '01', 'M', 50, 0, 0, 20, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '0'),
    ('QTA019501', 2, 9501, 'K26090', '01', 'M', 50, 0, 0, 20, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '0'),
    ('QTA019501', 3, 9503, 'K26092', '01', 'M', 10, 0, 0, 10, 80, 0.8, 800, 100, 1000, 80, 800, 1, 100, 1000, '01', '0'),
    ('QTA019502', 1, 1001, 'A26001', '01', 'M', 6, 0, 0, 0, 111.2, 0.8, 667.2, 139, 834, 111.2, 667.2, 1, 139, 834, '01', '0');

UPDATE RoutePeihuoNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), Spare1 = '1', Spare2 = '系统管理员', Spare10 = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('QTA019501', 'QTA019502');

-- 渠道退货通知单: checked, made from the return application QAA019501.
INSERT INTO RoutePeihuoRetNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID) VALUES
    ('QNA019501', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'CK01', 'CK03', 60, 4800, 6000, '渠道主管', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '待退货', 'QAA019501');

INSERT INTO RoutePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QNA019501', 1, 9501, 'K26090', '01', 'M', 50, 0, 0, 20, 80, 0.8, 4000, 100, 5000, 80, 4000, 1, 100, 5000, '01', '0'),
    ('QNA019501', 2, 9502, 'K26091', '01', 'M', 10, 0, 0, 10, 80, 0.8, 800, 100, 1000, 80, 800, 1, 100, 1000, '01', '0');

UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QNA019501';

-- Q013 manages no warehouse; its group holds the six channel forms with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('64', '渠道执行员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q013', '渠道执行员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''64''', '''渠道执行员''', '64', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '64', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '64', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '64', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b;

-- The channel return road of the demo company on a product and warehouses of its own: a checked
-- return application, an application executed into a checked notice with a live return, a stopped
-- notice, sent and accepted returns booked by their flags, a return of a goods transfer, a notice
-- that carries on a shop return notice, and a channel operator (password 1234) of its own group.

-- R97A returns goods to R97W (a warehouse of its own channel and dealer, so no chooser of the others
-- offers it); R97S (its customer record has Spare8 1) accepts by scanning.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('R97W', '退货总仓', '1', '0197', 'R97W', '01', '01', '', '1', '1', '1', 'OutPrice1', 1, 1),
    ('R97A', '退货代理仓', '4', '0102', 'R97A', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8),
    ('R97S', '退货扫描仓', '4', '0102', 'R97S', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, REJGXZ, REZK, PREJGXZ, PREZK, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('R97A', '退货代理商', '4', '0102', '000', 'R97W', 'R97A', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('R97S', '退货扫描商', '4', '0102', '000', 'R97W', 'R97S', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice3', 0.8, 'OutPrice3', 0.8, 'OutPrice1', 1, '1', '1', '0', '1');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('R97001', '退货衬衫', '件', 'A01', 'E1', '', '', 20, 21, 100, 90, 80, 70, 18, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('R97002', '退货长裤', '条', 'A03', 'E1', '', '', 30, 31, 120, 110, 100, 90, 28, '0', '系统管理员', '2026-01-01 00:00:00'),
    ('R97003', '退货围巾', '条', '', 'E2', '', '', 5, 6, 15, 12.34, 11, 12345.67, 4, '0', '系统管理员', '2026-01-01 00:00:00');

-- The shirt's colours and sizes the return lines use, so that its barcodes scan.
INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('R97001', '01'),
    ('R97001', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('R97001', 'M'),
    ('R97001', 'L');

-- R97P: its own price (PRI) of OutPrice2 with 0.9 under the business way 01, the standard set
-- from OutPrice4 without a discount.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('R97P', '退货定价仓', '4', '0102', 'R97P', '01', '01', 'R97W', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('R97P', '退货定价商', '4', '0102', '000', 'R97W', 'R97P', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice4', 1, '1', '1', '0', '0');

INSERT INTO CustomerListMX (CustomerID, BusinessWayID, ZK, JGXZ, PRI) VALUES
    ('R97P', '01', 0.9, 'OutPrice2', 1);

-- 库存调整 SA097001: what the agents hold to send back.
INSERT INTO StorageAdjList (DJBH, DJRQ, QDDM, DM2, SL, JE, BZJE, Checked, Acception, Stop, ZDR, ZDRQ, Remark) VALUES
    ('SA097001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'R97A', 100, 10000, 10000, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '退货备货'),
    ('SA097002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '01', 'R97S', 20, 2000, 2000, '0', '0', '0', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days'), '退货备货');

INSERT INTO StorageAdjListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE) VALUES
    ('SA097001', 1, 1, 'R97001', '01', 'M', 50, 100, 1, 5000, 100, 5000),
    ('SA097001', 2, 2, 'R97001', '02', 'L', 50, 100, 1, 5000, 100, 5000),
    ('SA097002', 1, 1, 'R97001', '01', 'M', 20, 100, 1, 2000, 100, 2000);

UPDATE StorageAdjList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-10 days') WHERE DJBH IN ('SA097001', 'SA097002');

-- 渠道退货申请单: QAA019701 checked, not executed; QAA019702 executed into QNA019702.
INSERT INTO RoutePeihuoRetAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark) VALUES
    ('QAA019701', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 16, 1024, 1600, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货待执行'),
    ('QAA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'R97W', 'R97A', 4, 256, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货已通知');

INSERT INTO RoutePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QAA019701', 1, 1001, 'R97001', '01', 'M', 10, 3, 0, 64, 0.8, 640, 80, 800, 64, 640, 1, 80, 800, '01', '0'),
    ('QAA019701', 2, 1002, 'R97001', '02', 'L', 6, 0, 0, 64, 0.8, 384, 80, 480, 64, 384, 1, 80, 480, '01', '0'),
    ('QAA019702', 1, 1001, 'R97001', '01', 'M', 4, 4, 0, 64, 0.8, 256, 80, 320, 64, 256, 1, 80, 320, '01', '0');

UPDATE RoutePeihuoRetAppList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QAA019701', 'QAA019702');
UPDATE RoutePeihuoRetAppList SET Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH = 'QAA019702';

-- 渠道退货通知单: QNA019702 from QAA019702 with the live return QRA019702; QNA019703 stopped;
-- QNA019706 carries on the shop return notice PR097001.
INSERT INTO RoutePeihuoRetNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Spare5, Remark, OrderID, DJGL) VALUES
    ('QNA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 4, 256, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货通知', 'QAA019702', ''),
    ('QNA019703', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 2, 128, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '退货停止', '', ''),
    ('QNA019706', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0102', 'R97W', 'R97A', 2, 128, 200, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '0', 0.8, '店铺退货', '', 'PR097001');

INSERT INTO RoutePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QNA019702', 1, 1001, 'R97001', '01', 'M', 4, 0, 0, 1, 64, 0.8, 256, 80, 320, 64, 256, 1, 80, 320, '01', '0'),
    ('QNA019703', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0'),
    ('QNA019706', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0');

UPDATE RoutePeihuoRetNotList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('QNA019702', 'QNA019706');
UPDATE RoutePeihuoRetNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'QNA019703';

-- 店铺退货通知单 PR097001, behind the channel return notice QNA019706.
INSERT INTO PeihuoRetNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PR097001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0102', 'R97A', 'R97W', 'OutPrice3', 0.8, 2, 128, 160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '1', '0', '0', '0', '0', '0', '0', '渠道退货');

-- 渠道退货单: QRA019702 live from QNA019702; QRA019704 sent and accepted, QRA019705 sent (booked by
-- their flags); QRA019707 of a goods transfer, sent; QRA019708 sent by the scanning agent.
INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, OrderID, NoticeID, DJGL, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QRA019702', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97A', 1, 64, 80, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'QAA019702', 'QNA019702', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货在途'),
    ('QRA019704', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'R97W', 'R97A', 3, 192, 240, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货已验收'),
    ('QRA019705', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0102', 'R97W', 'R97A', 2, 128, 160, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '退货已发出'),
    ('QRA019707', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97A', 1, 64, 80, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', 'th097001', '0', '0', '0', '0', '0', '0', '0', '0', '调拨退货'),
    ('QRA019708', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0102', 'R97W', 'R97S', 5, 320, 400, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '', '', '', '0', '0', '0', '0', '0', '0', '0', '0', '扫描退货');

INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QRA019702', 1, 1001, 'R97001', '01', 'M', 1, 4, 3, 0, 64, 0.8, 64, 80, 80, 64, 64, 1, 80, 80, '01', '0'),
    ('QRA019704', 1, 1001, 'R97001', '02', 'L', 3, 0, 0, 3, 64, 0.8, 192, 80, 240, 64, 192, 1, 80, 240, '01', '0'),
    ('QRA019705', 1, 1001, 'R97001', '02', 'L', 2, 0, 0, 0, 64, 0.8, 128, 80, 160, 64, 128, 1, 80, 160, '01', '0'),
    ('QRA019707', 1, 1001, 'R97001', '01', 'M', 1, 0, 0, 0, 64, 0.8, 64, 80, 80, 64, 64, 1, 80, 80, '01', '0'),
    ('QRA019708', 1, 1001, 'R97001', '01', 'M', 5, 0, 0, 0, 64, 0.8, 320, 80, 400, 64, 320, 1, 80, 400, '01', '0');

UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH IN ('QRA019704', 'QRA019705');
UPDATE RoutePeihuoRetList SET Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'QRA019704';
UPDATE RoutePeihuoRetList SET Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH IN ('QRA019707', 'QRA019708');

-- Q014: a channel operator managing no warehouse; its group holds the six channel forms with every
-- rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('66', '渠道退货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('Q014', '渠道退货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''66''', '''渠道退货员''', '66', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '66', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '005-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '66', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '005-%';

INSERT INTO LimitList (GroupID, ModelID, CDID, Show, Saved, New, Edit, Cancel, Deleted, Checked, Rechecked, Executed, Send, Acception, Stop, Selected, Printion, Refresh, Closed, EXCEL, PD, YK, JIESUAN, Payment, NoticeEnd, JE, DJ, BZJ, BZJE, DFJ, DFJE, DFBZJE, DFBZJ, DFZK, ZK)
SELECT '66', '004', b.CDID, '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1', '1'
FROM (SELECT '00401' AS CDID UNION ALL SELECT '00402' UNION ALL SELECT '00403' UNION ALL SELECT '00404' UNION ALL SELECT '00405' UNION ALL SELECT '00406') b;

-- The channel statistics and the agents' check list on the menu, under 渠道报表, with their export
-- items; the channel operators may open them all and export the delivery statistics only.
INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('203', '渠道报表', '203', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('203-001', '渠道配货订单统计', '203', 'ChannelModule.dll', 'RouteOrderStat', 'TRouteOrderStat', 1, '1'),
    ('203-021', '渠道配货通知单统计', '203', 'ChannelModule.dll', 'RouteNoticeStat', 'TRouteNoticeStat', 21, '1'),
    ('203-041', '渠道配货统计', '203', 'ChannelModule.dll', 'RouteStat', 'TRouteStat', 41, '1'),
    ('207-003', '渠道代理商对账单', '203', 'ChannelModule.dll', 'FranchiserCheckList', 'TFranchiserCheckList', 73, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('203-001', '203-001-001', '导出EXCEL', '001', '1'),
    ('203-021', '203-021-001', '导出EXCEL', '001', '1'),
    ('203-041', '203-041-001', '导出EXCEL', '001', '1'),
    ('207-003', '207-003-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '50', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '203-%' OR FunctionsID = '207-003';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('50', '203-041-001', '1', '1');

-- The statistics' month 2024-01 on its own product and dealers: RS8A and RS8B, a request, a notice, two
-- deliveries (RS8B's of a transfer, DJGL "TH…", under business way 02), a return request, a return
-- notice and a return, over sizes of both size rows; none sent, so no stock moves. The deliveries' and
-- the return's headers carry no quantity (their lines do), so the month-end check of the months
-- before today does not count them as open.
INSERT INTO StorageList (StorageID, StorageName, XZDM, QDDM, JXSDM, QYDM, LBDM, DefCK, MoveRange, Xz, Stop, JGXZ, ZK, KL) VALUES
    ('RS8A', '统计代理仓', '4', '0102', 'RS8A', '01', '01', 'CK01', '0', '1', '1', 'OutPrice3', 0.8, 0.8),
    ('RS8B', '统计二代理仓', '4', '0102', 'RS8B', '01', '01', 'CK01', '0', '1', '1', 'OutPrice3', 0.8, 0.8);

INSERT INTO CustomerList (CustomerID, CustomerName, SXDM, QDDM, SJJXS, DefCK, DefStock, QYDM, LBDM, JGXZ, ZK, KL, DPJGXZ, DPZK, JZLX, Stop, IsSelfShopBigArea, Spare8) VALUES
    ('RS8A', '统计代理商', '4', '0102', '000', 'CK01', 'RS8A', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice1', 1, '1', '1', '0', '0'),
    ('RS8B', '统计二代理商', '4', '0102', '000', 'CK01', 'RS8B', '01', '02', 'OutPrice3', 0.8, 0.8, 'OutPrice1', 1, '1', '1', '0', '0');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop, CreateUser, CreateDate) VALUES
    ('RS8001', '统计套装', '套', 'A01', 'E1', '', '', 40, 42, 100, 90, 80, 70, 36, '0', '系统管理员', '2024-01-01 00:00:00');

INSERT INTO SpGuige1 (SPDM, GGDM) VALUES
    ('RS8001', '01'),
    ('RS8001', '02');

INSERT INTO SpGuige2 (SPDM, GGDM) VALUES
    ('RS8001', 'S'),
    ('RS8001', 'M'),
    ('RS8001', 'XL'),
    ('RS8001', '39'),
    ('RS8001', '40');

INSERT INTO RoutePeihuoAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Checker, CheckTime, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QDRS80001', '2024-01-05 00:00:00', '0102', 'CK01', 'RS8A', 6, 480, 600, '系统管理员', '2024-01-05 00:00:00', '1', '系统管理员', '2024-01-05 00:00:00', '0', '0', '0', '0', '0', '0', '0', '统计申请');

INSERT INTO RoutePeihuoAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QDRS80001', 1, 1001, 'RS8001', '01', 'S', 2, 80, 0.8, 160, 100, 200, 80, 160, 1, 100, 200, '01', '0'),
    ('QDRS80001', 2, 1002, 'RS8001', '01', '39', 3, 80, 0.8, 240, 100, 300, 80, 240, 1, 100, 300, '01', '0'),
    ('QDRS80001', 3, 1003, 'RS8001', '02', 'M', 1, 80, 0.8, 80, 100, 100, 80, 80, 1, 100, 100, '01', '0');

INSERT INTO RoutePeihuoNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Checker, CheckTime, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark, OrderID) VALUES
    ('QTRS80001', '2024-01-08 00:00:00', '0102', 'CK01', 'RS8A', 5, 400, 500, '系统管理员', '2024-01-08 00:00:00', '1', '系统管理员', '2024-01-08 00:00:00', '0', '0', '0', '0', '0', '0', '0', '统计通知', 'QDRS80001');

INSERT INTO RoutePeihuoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QTRS80001', 1, 1001, 'RS8001', '01', 'S', 2, 80, 0.8, 160, 100, 200, 80, 160, 1, 100, 200, '01', '0'),
    ('QTRS80001', 2, 1002, 'RS8001', '01', '39', 3, 80, 0.8, 240, 100, 300, 80, 240, 1, 100, 300, '01', '0');

INSERT INTO RoutePeihuoList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark, OrderID, NoticeID, DJGL) VALUES
    ('QSRS80001', '2024-01-10 00:00:00', '0102', 'CK01', 'RS8A', 0, 480, 600, '系统管理员', '2024-01-10 00:00:00', '0', '0', '0', '0', '0', '0', '0', '0', '统计配货', 'QDRS80001', 'QTRS80001', ''),
    ('QSRS80002', '2024-01-20 00:00:00', '0102', 'CK01', 'RS8B', 0, 432, 600, '系统管理员', '2024-01-20 00:00:00', '0', '0', '0', '0', '0', '0', '0', '0', '调拨配货', '', '', 'TH8001');

INSERT INTO RoutePeihuoListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QSRS80001', 1, 1001, 'RS8001', '01', 'S', 2, 80, 0.8, 160, 100, 200, 80, 160, 1, 100, 200, '01', '0'),
    ('QSRS80001', 2, 1002, 'RS8001', '01', '39', 3, 80, 0.8, 240, 100, 300, 80, 240, 1, 100, 300, '01', '0'),
    ('QSRS80001', 3, 1003, 'RS8001', '02', 'M', 1, 80, 0.8, 80, 100, 100, 80, 80, 1, 100, 100, '01', '0'),
    ('QSRS80002', 1, 1001, 'RS8001', '01', 'XL', 4, 72, 0.72, 288, 100, 400, 72, 288, 1, 100, 400, '02', '0'),
    ('QSRS80002', 2, 1002, 'RS8001', '01', '40', 2, 72, 0.72, 144, 100, 200, 72, 144, 1, 100, 200, '02', '0');

INSERT INTO RoutePeihuoRetAppList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QARS80001', '2024-01-06 00:00:00', '0102', 'CK01', 'RS8A', 1, 80, 100, '系统管理员', '2024-01-06 00:00:00', '0', '0', '0', '0', '0', '0', '0', '0', '统计退货申请');

INSERT INTO RoutePeihuoRetAppListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QARS80001', 1, 1001, 'RS8001', '01', '40', 1, 0, 0, 80, 0.8, 80, 100, 100, 80, 80, 1, 100, 100, '01', '0');

INSERT INTO RoutePeihuoRetNotList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark, OrderID, DJGL) VALUES
    ('QNRS80001', '2024-01-09 00:00:00', '0102', 'CK01', 'RS8A', 1, 80, 100, '系统管理员', '2024-01-09 00:00:00', '0', '0', '0', '0', '0', '0', '0', '0', '统计退货通知', 'QARS80001', '');

INSERT INTO RoutePeihuoRetNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QNRS80001', 1, 1001, 'RS8001', '01', '40', 1, 0, 0, 0, 80, 0.8, 80, 100, 100, 80, 80, 1, 100, 100, '01', '0');

INSERT INTO RoutePeihuoRetList (DJBH, DJRQ, QDDM, DM2, DM1, SL, JE, BZJE, ZDR, ZDRQ, OrderID, NoticeID, DJGL, Checked, Spare1, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('QRRS80001', '2024-01-25 00:00:00', '0102', 'CK01', 'RS8A', 0, 80, 100, '系统管理员', '2024-01-25 00:00:00', 'QARS80001', 'QNRS80001', '', '0', '0', '0', '0', '0', '0', '0', '0', '统计退货');

INSERT INTO RoutePeihuoRetListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, DFJ, DFJE, DFZK, DFBZJ, DFBZJE, BusinessWayID, Spare1) VALUES
    ('QRRS80001', 1, 1001, 'RS8001', '01', '39', 1, 0, 0, 0, 80, 0.8, 80, 100, 100, 80, 80, 1, 100, 100, '01', '0');

-- The size-column statistics on the menu under 渠道报表; the delivery form shares the delivery
-- statistics' export item.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('203-011', '渠道配货订单扩展统计', '203', 'ChannelModule.dll', 'RouteOrderStatExp', 'TRouteOrderStatExp', 11, '1'),
    ('203-031', '渠道配货通知扩展统计', '203', 'ChannelModule.dll', 'RouteNoticeStatExp', 'TRouteNoticeStatExp', 31, '1'),
    ('203-051', '渠道配货扩展统计', '203', 'ChannelModule.dll', 'RouteStatExp', 'TRouteStatExp', 51, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('203-011', '203-011-001', '导出EXCEL', '001', '1'),
    ('203-031', '203-031-001', '导出EXCEL', '001', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('50', '203-011', '1', '1'),
    ('50', '203-031', '1', '1'),
    ('50', '203-051', '1', '1');

-- The channel analyses on the menu under 渠道报表 with their rights items: the export of each, and the
-- delivery analysis' price rights (014-421-002 the cost price, 014-421-003 the second out price).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('014-401', '渠道配货订单数据分析', '203', 'ChannelModule.dll', 'RouteOrderDataAnalyse', 'TRouteOrderDataAnalyse', 61, '1'),
    ('014-411', '渠道配货通知数据分析', '203', 'ChannelModule.dll', 'RouteNoticeDataAnalyse', 'TRouteNoticeDataAnalyse', 62, '1'),
    ('014-421', '渠道配货数据分析', '203', 'ChannelModule.dll', 'RouteDataAnalyse', 'TRouteDataAnalyse', 63, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('014-401', '014-401-001', '导出EXCEL', '001', '1'),
    ('014-411', '014-411-001', '导出EXCEL', '001', '1'),
    ('014-421', '014-421-001', '导出EXCEL', '001', '1'),
    ('014-421', '014-421-002', '成本价', '002', '1'),
    ('014-421', '014-421-003', '批发价', '003', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('50', '014-401', '1', '1'),
    ('50', '014-411', '1', '1'),
    ('50', '014-421', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('50', '014-421-003', '1', '1');

-- The cost price among the price names, for the delivery analysis' price choice.
INSERT INTO PriceList (PriceID, PriceName, Caption) VALUES
    ('2', 'CostPrice', '成本价');

-- The shipment query and the agent shipment summary under 渠道报表; the channel operators export them
-- but see no cost amounts.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('207-002', '渠道出货明细表', '203', 'ChannelModule.dll', 'FranchiserShipment', 'TFranchiserShipment', 72, '1'),
    ('207-001', '渠道出货汇总统计', '203', 'ChannelModule.dll', 'AgentShipmentSum', 'TAgentShipmentSum', 71, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('207-002', '207-002-001', '导出EXCEL', '001', '1'),
    ('207-002', '207-002-002', '成本额', '002', '1'),
    ('207-001', '207-001-001', '导出EXCEL', '001', '1'),
    ('207-001', '207-001-002', '成本金额', '002', '1');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB) VALUES
    ('50', '207-002', '1', '1'),
    ('50', '207-001', '1', '1');

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB) VALUES
    ('50', '207-002-001', '1', '1'),
    ('50', '207-001-001', '1', '1');
