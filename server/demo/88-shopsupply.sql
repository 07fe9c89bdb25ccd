-- The shop supply documents of the demo company: supply requests of the flagship shop S01 (its
-- warehouse CK02, stocked by the checked adjustment SA0002) and of the agent's warehouse CK03 in
-- every state within the document period and one before it, notices made from two of them (one
-- live, one stopped), the request window on the menu with its rights items, and three shop
-- operators: S001 manages CK02, S002 CK03, S003 no warehouse. Flags are set by UPDATE after the
-- rows exist.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('700', '商店配货', '700', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('007-001', '商店配货申请单', '700', 'ShopSupplyModule.dll', 'PeihuoAPPList', 'TPeihuoAPPList', 1, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('013', '刷新', '0'),
    ('018', '单据导出', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('007-001', '007-001-001', '保存', '001', '1'),
    ('007-001', '007-001-002', '新增', '002', '1'),
    ('007-001', '007-001-003', '修改', '003', '1'),
    ('007-001', '007-001-004', '取消', '004', '1'),
    ('007-001', '007-001-005', '删除', '005', '1'),
    ('007-001', '007-001-006', '审核', '006', '1'),
    ('007-001', '007-001-007', '执行', '007', '1'),
    ('007-001', '007-001-008', '终止', '008', '1'),
    ('007-001', '007-001-009', '检索', '009', '1'),
    ('007-001', '007-001-010', '查找', '010', '1'),
    ('007-001', '007-001-011', '打印', '011', '1'),
    ('007-001', '007-001-012', '预览', '012', '1'),
    ('007-001', '007-001-013', '刷新', '013', '1'),
    ('007-001', '007-001-018', '单据导出', '018', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('005', '商店配货', '00501', '商店配货申请单');

-- The shop operators (password 1234); their group holds the request window with every rights item.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('56', '商店配货员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S001', '南京配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'S01', '1', '1', '''56''', '''商店配货员''', '01', '0', ''),
    ('S002', '苏州配货员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'A01', '1', '1', '''56''', '''商店配货员''', '01', '0', ''),
    ('S003', '配货主管', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK01', '1', '1', '''56''', '''商店配货员''', '01', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S001', 'CK02'),
    ('S002', 'CK03');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '56', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '007-%';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '56', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '007-%';

-- 商店配货申请单
INSERT INTO PeihuoAPPList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, Remark) VALUES
    ('PDCK020001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('PDCK020002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '已审核'),
    ('PDCK020003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '已执行'),
    ('PDCK020004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0', '0', '已终止'),
    ('PDCK030001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', '新建'),
    ('PDCK030002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', '有通知'),
    ('PDCK030003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0', '0', '通知已终止'),
    ('PDCK020005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0101', 'CK02', 'CK01', 'OutPrice1', 1, 19, 2225.2, 2881, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-60 days'), '0', '0', '0', '0', '0', '0', '0', '期外');

INSERT INTO PeihuoAPPListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, SL1, SL2, SL3, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PDCK020001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020001', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020002', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020002', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020002', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020003', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020003', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020003', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020004', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020004', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020004', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030001', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030001', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030001', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030002', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030002', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030002', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK030003', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK030003', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK030003', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80),
    ('PDCK020005', 1, 1001, 'A26001', '01', 'M', 10, 0, 0, 0, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PDCK020005', 2, 1002, 'A26001', '02', 'L', 5, 0, 0, 0, 111.2, 0.8, 556.0, 139, 695, 60),
    ('PDCK020005', 3, 2001, 'A26002', '01', 'S', 4, 0, 0, 0, 139.3, 0.7, 557.2, 199, 796, 80);

UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE DJBH IN ('PDCK020002', 'PDCK030002');
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'PDCK030003';
UPDATE PeihuoAPPList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days') WHERE DJBH = 'PDCK020003';
UPDATE PeihuoAPPList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE DJBH = 'PDCK020004';
UPDATE PeihuoAPPListMX SET SL1 = SL WHERE DJBH = 'PDCK020003';

-- 商店配货通知单: one live notice and one stopped notice, made from two checked requests.
INSERT INTO PeihuoStoNotList (DJBH, DJRQ, QDDM, DM1, DM2, JGXZ, Spare5, SL, JE, BZJE, ZDR, ZDRQ, Checked, Executed, Stop, Send, Acception, NoticeEnd, Notice, OrderID, Remark) VALUES
    ('PTCK030001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 10, 1112.0, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK030002', '新建'),
    ('PTCK030002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0101', 'CK03', 'CK01', 'OutPrice3', 0.8, 10, 1112.0, 1390, '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0', '0', 'PDCK030003', '已终止');

INSERT INTO PeihuoStoNotListMX (DJBH, MXBH, SPXH, ProductID, SpProperty1, SpProperty2, SL, DJ, ZK, JE, BZJ, BZJE, Spare5) VALUES
    ('PTCK030001', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 60),
    ('PTCK030002', 1, 1001, 'A26001', '01', 'M', 10, 111.2, 0.8, 1112.0, 139, 1390, 60);

UPDATE PeihuoStoNotList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days') WHERE DJBH = 'PTCK030002';

-- The numbers drawn so far.
INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('PDCK02', '', 5),
    ('PDCK03', '', 3),
    ('PTCK03', '', 2);
