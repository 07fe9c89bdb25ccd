-- The coupons of the demo company: the creation, issue, print, sale and scrap forms on the menu with
-- their rights items, a coupon operator group holding them, creation documents in every state (new
-- COC00001, checked COC00002, re-checked COC00003, stopped COC00004, re-checked COC00005 of the coupons
-- to issue and sell) whose coupons are in every use state, print documents (new CPF00001, re-checked
-- CPF00002 with two sheets to scan, accepted CPF00003), issues (new COO00001, accepted COO00002 that
-- handed XS0004 to A01), sales (a new direct sale CSF00001, a re-checked amount-printing sale CSF00002
-- with two blank lines) and scrap documents (new CSK00001, executed CSK00002). Flags are set by UPDATE after the rows exist,
-- as the forms set them.

INSERT INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('950', '礼券管理', '950', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('0095-001', '提货劵制劵单', '950', 'CouponModule.dll', 'CouponsCreateFrm', 'TCouponsCreateFrm', 1, '1'),
    ('0095-002', '提货券投放单', '950', 'CouponModule.dll', 'CouponsOutListFrm', 'TCouponsOutListFrm', 2, '1'),
    ('0095-003', '提货券打印单', '950', 'CouponModule.dll', 'CouponsPrintListFrm', 'TCouponsPrintListFrm', 3, '1'),
    ('0095-004', '提货券销售单', '950', 'CouponModule.dll', 'CouponsSalesFrm', 'TCouponsSalesFrm', 4, '1'),
    ('0095-005', '提货券报废单', '950', 'CouponModule.dll', 'CouponsScrapListFrm', 'TCouponsScrapListFrm', 5, '1');

INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('001', '保存', '0'),
    ('002', '新增', '0'),
    ('003', '修改', '0'),
    ('004', '取消', '0'),
    ('005', '删除', '0'),
    ('006', '审核', '0'),
    ('007', '复审', '0'),
    ('008', '终止', '0'),
    ('009', '检索', '0'),
    ('010', '查找', '0'),
    ('011', '打印', '0'),
    ('012', '预览', '0'),
    ('013', '密码', '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('0095-001', '0095-001-001', '保存', '001', '1'),
    ('0095-001', '0095-001-002', '新增', '002', '1'),
    ('0095-001', '0095-001-003', '修改', '003', '1'),
    ('0095-001', '0095-001-004', '取消', '004', '1'),
    ('0095-001', '0095-001-005', '删除', '005', '1'),
    ('0095-001', '0095-001-006', '审核', '006', '1'),
    ('0095-001', '0095-001-007', '复审', '007', '1'),
    ('0095-001', '0095-001-008', '终止', '008', '1'),
    ('0095-001', '0095-001-009', '检索', '009', '1'),
    ('0095-001', '0095-001-011', '打印', '011', '1'),
    ('0095-001', '0095-001-012', '预览', '012', '1'),
    ('0095-001', '0095-001-013', '刮刮卡密码', '013', '1'),
    ('0095-002', '0095-002-001', '保存', '001', '1'),
    ('0095-002', '0095-002-002', '新增', '002', '1'),
    ('0095-002', '0095-002-003', '修改', '003', '1'),
    ('0095-002', '0095-002-004', '取消', '004', '1'),
    ('0095-002', '0095-002-005', '删除', '005', '1'),
    ('0095-002', '0095-002-006', '审核', '006', '1'),
    ('0095-002', '0095-002-007', '发出', '007', '1'),
    ('0095-002', '0095-002-008', '验收', '008', '1'),
    ('0095-002', '0095-002-009', '终止', '009', '1'),
    ('0095-002', '0095-002-010', '检索', '010', '1'),
    ('0095-002', '0095-002-012', '打印', '012', '1'),
    ('0095-002', '0095-002-013', '预览', '013', '1'),
    ('0095-003', '0095-003-001', '保存', '001', '1'),
    ('0095-003', '0095-003-002', '新增', '002', '1'),
    ('0095-003', '0095-003-003', '修改', '003', '1'),
    ('0095-003', '0095-003-004', '取消', '004', '1'),
    ('0095-003', '0095-003-005', '删除', '005', '1'),
    ('0095-003', '0095-003-006', '审核', '006', '1'),
    ('0095-003', '0095-003-007', '复审', '007', '1'),
    ('0095-003', '0095-003-008', '打印', '008', '1'),
    ('0095-003', '0095-003-009', '验收', '009', '1'),
    ('0095-003', '0095-003-010', '检索', '010', '1'),
    ('0095-003', '0095-003-011', '预览', '011', '1'),
    ('0095-004', '0095-004-001', '保存', '001', '1'),
    ('0095-004', '0095-004-002', '新增', '002', '1'),
    ('0095-004', '0095-004-003', '修改', '003', '1'),
    ('0095-004', '0095-004-004', '取消', '004', '1'),
    ('0095-004', '0095-004-005', '删除', '005', '1'),
    ('0095-004', '0095-004-006', '审核', '006', '1'),
    ('0095-004', '0095-004-007', '打印', '007', '1'),
    ('0095-004', '0095-004-008', '执行', '008', '1'),
    ('0095-004', '0095-004-009', '检索', '009', '1'),
    ('0095-004', '0095-004-010', '预览', '010', '1'),
    ('0095-004', '0095-004-011', '复审', '011', '1'),
    ('0095-004', '0095-004-012', '验收', '012', '1'),
    ('0095-005', '0095-005-001', '保存', '001', '1'),
    ('0095-005', '0095-005-002', '新增', '002', '1'),
    ('0095-005', '0095-005-003', '修改', '003', '1'),
    ('0095-005', '0095-005-004', '取消', '004', '1'),
    ('0095-005', '0095-005-005', '删除', '005', '1'),
    ('0095-005', '0095-005-006', '审核', '006', '1'),
    ('0095-005', '0095-005-007', '复审', '007', '1'),
    ('0095-005', '0095-005-008', '执行', '008', '1'),
    ('0095-005', '0095-005-009', '检索', '009', '1'),
    ('0095-005', '0095-005-010', '打印', '010', '1'),
    ('0095-005', '0095-005-011', '预览', '011', '1');

INSERT INTO BasisList (MKDM, MKMC, CDID, CDMC) VALUES
    ('095', '礼券管理', '09501', '提货劵制劵单'),
    ('095', '礼券管理', '09502', '提货券投放单'),
    ('095', '礼券管理', '09503', '提货券打印单'),
    ('095', '礼券管理', '09504', '提货券销售单'),
    ('095', '礼券管理', '09505', '提货券报废单');

-- The coupon operators (password 1234): C001 holds every item of the three forms, C002 every item of
-- the creation but the password column.
INSERT INTO UserGroup (GroupID, GroupName, Remark, MKLB) VALUES
    ('95', '礼券操作员', '', '1'),
    ('96', '礼券制券员', '', '1');

INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('C001', '礼券专员', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''95''', '''礼券操作员''', '01', '0', ''),
    ('C002', '制券助理', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '01', '000', 'CK01', '1', '1', '''96''', '''礼券制券员''', '01', '0', '');

INSERT INTO ModuleRights (GroupID, FunctionsID, Rights, MKLB)
SELECT '95', FunctionsID, '1', '1' FROM ModuleFunctions WHERE FunctionsID LIKE '0095-%'
UNION ALL SELECT '96', '0095-001', '1', '1';

INSERT INTO ModuleRightsMx (GroupID, FunctionsItemsID, Rights, MKLB)
SELECT '95', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems WHERE FunctionsID LIKE '0095-%'
UNION ALL
SELECT '96', FunctionsItemID, '1', '1' FROM ModuleFunctionsItems
WHERE FunctionsID = '0095-001' AND FunctionsItemID <> '0095-001-013';

INSERT INTO BillList (BillID, BillName, BillCount) VALUES
    ('COC', '提货劵制劵单', 5),
    ('CPF', '提货券打印单', 3),
    ('COO', '提货券投放单', 2),
    ('CSF', '提货券销售单', 2),
    ('CSK', '提货券报废单', 2);

-- 提货劵制劵单
INSERT INTO CouponsCreateList (CreateDH, DJRQ, InitTime, CouponsPrefix, CouponsSuffix, CouponsDigit, StartNumber, StopNumber, WDDM, Remark, ZDR, ZDRQ, Checked, ReChecked, Stop, Acception, Send, Executed) VALUES
    ('COC00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 'XJ', '', 4, 1, 3, '000', '新建', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '0', '0', '0', '0'),
    ('COC00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 'SH', '', 4, 1, 2, '000', '已审核', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '0', '0', '0', '0', '0', '0'),
    ('COC00003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 'TQ', '', 4, 1, 10, '000', '已复审', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '0', '0', '0', '0', '0', '0'),
    ('COC00004', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), 'ZZ', '', 4, 1, 2, '000', '已终止', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days'), '0', '0', '0', '0', '0', '0');

INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, GGK_PW, JE, WDLimitIF, SPLimitIF, DateLimitIF, BeginDate, EndDate, UseState, UseStateName) VALUES
    ('COC00001', 1, 'XJ0001', '0123456789', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00001', 2, 'XJ0002', '3141592653', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00001', 3, 'XJ0003', '2718281828', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00002', 1, 'SH0001', '1618033988', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00002', 2, 'SH0002', '1414213562', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00003', 1, 'TQ0001', '5772156649', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00003', 2, 'TQ0002', '6931471805', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00003', 3, 'TQ0003', '1732050807', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00003', 4, 'TQ0004', '2236067977', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00003', 5, 'TQ0005', '2645751311', 100, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00003', 6, 'TQ0006', '3316624790', 100, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00003', 7, 'TQ0007', '3605551275', 100, '0', '0', '1', NULL, NULL, '2', '已使用'),
    ('COC00003', 8, 'TQ0008', '3872983346', NULL, '0', '0', '1', NULL, NULL, '3', '已报废'),
    ('COC00003', 9, 'TQ0009', '4123105625', 100, '0', '0', '1', NULL, NULL, '4', '已销售'),
    ('COC00003', 10, 'TQ00010', '4358898943', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00004', 1, 'ZZ0001', '4582575694', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00004', 2, 'ZZ0002', '4795831523', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额');

UPDATE CouponsCreateList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE CreateDH IN ('COC00002', 'COC00003');
UPDATE CouponsCreateList SET ReChecked = '1', ReCheckR = '系统管理员', ReCheckDate = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days') WHERE CreateDH = 'COC00003';
UPDATE CouponsCreateList SET Stop = '1', Stoper = '系统管理员', StopTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-4 days') WHERE CreateDH = 'COC00004';

-- 提货券打印单
INSERT INTO CouponsPrintList (DJBH, DJRQ, JE, EndDate, WDDM, OpName, InitTime, Remark, Checked, ReChecked, JEPrinted, Executed, Stop) VALUES
    ('CPF00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), 50, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '000', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '新建', '0', '0', '0', '0', '0'),
    ('CPF00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), 200, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '000', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '待验收', '0', '0', '0', '0', '0'),
    ('CPF00003', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), 100, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '000', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-3 days'), '已验收', '0', '0', '0', '0', '0');

INSERT INTO CouponsPrintListMX (DJBH, MXBH, CouponsID, JE, EndDate, UseState, UseStateName) VALUES
    ('CPF00001', 0, NULL, 50, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '0', '未打印金额'),
    ('CPF00002', 0, NULL, 200, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '0', '未打印金额'),
    ('CPF00002', 1, NULL, 200, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '0', '未打印金额'),
    ('CPF00003', 0, 'TQ0005', 100, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('CPF00003', 1, 'TQ0006', 100, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额');

UPDATE CouponsPrintList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    ReChecked = '1', ReCheckR = '系统管理员', ReCheckDate = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
    WHERE DJBH IN ('CPF00002', 'CPF00003');
UPDATE CouponsPrintList SET JEPrinted = '1', JEPrintName = '系统管理员', JEPrintData = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
    WHERE DJBH = 'CPF00003';

-- 提货券报废单
INSERT INTO CouponsScrapList (DJBH, DJRQ, WDDM, OpName, InitTime, Remark, Checked, ReChecked, Executed) VALUES
    ('CSK00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '000', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '新建', '0', '0', '0'),
    ('CSK00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '000', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '已执行', '0', '0', '1');

INSERT INTO CouponsScrapListMX (DJBH, MXBH, CouponsID) VALUES
    ('CSK00001', 1, 'XJ0003'),
    ('CSK00002', 1, 'TQ0008');

UPDATE CouponsScrapList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    ReChecked = '1', ReCheckR = '系统管理员', ReCheckDate = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    Executed = '1', Executer = '系统管理员', ExecuteTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
    WHERE DJBH = 'CSK00002';

-- 提货劵制劵单 of the coupons to issue and sell: XS0001 to XS0004 printed at 50, XS0005 to XS0008 blank.
INSERT INTO CouponsCreateList (CreateDH, DJRQ, InitTime, CouponsPrefix, CouponsSuffix, CouponsDigit, StartNumber, StopNumber, WDDM, Remark, ZDR, ZDRQ, Checked, ReChecked, Stop, Acception, Send, Executed) VALUES
    ('COC00005', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), 'XS', '', 4, 1, 8, '000', '销售券', '系统管理员', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), '0', '0', '0', '0', '0', '0');

INSERT INTO CouponsCreateListMX (CreateDH, CreateNo, CouponsID, GGK_PW, JE, WDLimitIF, SPLimitIF, DateLimitIF, BeginDate, EndDate, UseState, UseStateName) VALUES
    ('COC00005', 1, 'XS0001', '1010101010', 50, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00005', 2, 'XS0002', '2020202020', 50, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00005', 3, 'XS0003', '3030303030', 50, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00005', 4, 'XS0004', '4040404040', 50, '0', '0', '1', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), '1', '已打印金额'),
    ('COC00005', 5, 'XS0005', '5050505050', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00005', 6, 'XS0006', '6060606060', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00005', 7, 'XS0007', '7070707070', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额'),
    ('COC00005', 8, 'XS0008', '8080808080', NULL, '0', '0', '1', NULL, NULL, '0', '未打印金额');

UPDATE CouponsCreateList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'),
    ReChecked = '1', ReCheckR = '系统管理员', ReCheckDate = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days')
    WHERE CreateDH = 'COC00005';

-- 提货券投放单
INSERT INTO CouponsOutList (DJBH, DJRQ, WDLimitIF, SPLimitIF, OutCKDM, InCKDM, InitTime, OpName, Remark, Checked, Send, Acception, Stop) VALUES
    ('COO00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '0', '0', '000', 'S01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '系统管理员', '新建', '0', '0', '0', '0'),
    ('COO00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '1', '0', '000', 'A01', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', '已验收', '0', '0', '0', '0');

INSERT INTO CouponsOutListMX (DJBH, MXBH, CouponsID, JE, BeginDate, EndDate) VALUES
    ('COO00001', 1, 'XS0003', 50, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days')),
    ('COO00002', 1, 'XS0004', 50, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'));

INSERT INTO CouponsWDLimitList (DJBH, UseCKDM) VALUES
    ('COO00002', 'A01');

UPDATE CouponsOutList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    Send = '1', Sender = '系统管理员', SendTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    Acception = '1', Accepter = '系统管理员', AccTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
    WHERE DJBH = 'COO00002';
UPDATE CouponsCreateListMX SET OutDJBH = 'COO00002', WDLimitIF = '1' WHERE CouponsID = 'XS0004';

-- 提货券销售单
INSERT INTO CouponsSalesList (DJBH, DJRQ, InitTime, OpName, CKDM, DJMC, BillNo, Amount, GuestName, GuestPhone, GuestAddress, GuestRemark, Remark, JEPrintIF, JE, BeginData, EndData, Ignored, BDDY, WDLimitIF, SPLimitIF, Checked, ReChecked, JEPrinted, Executed, Stop) VALUES
    ('CSF00001', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-1 days'), '系统管理员', '000', '直接销售', 'XP001', 50, '王五', '13800000001', '杭州', '', '新建', '0', NULL, NULL, NULL, '0', '0', '0', '0', '0', '0', '0', '0', '0'),
    ('CSF00002', strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), '系统管理员', '000', '打印销售', 'XP002', 160, '赵六', '13800000002', '上海', '', '已复审', '1', 80, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '1', '0', '0', '1', '0', '0', '0', '0', '0');

INSERT INTO CouponsSalesListMX (DJBH, MXBH, CouponsID, JE, BeginDate, EndDate, UseState, UseStateName) VALUES
    ('CSF00001', 1, 'XS0002', 50, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-5 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+90 days'), NULL, NULL),
    ('CSF00002', 1, NULL, 80, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '0', '未打印金额'),
    ('CSF00002', 2, NULL, 80, strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'), strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '+60 days'), '0', '未打印金额');

INSERT INTO CouponsSpLimitList (DJBH, ProductID)
SELECT 'CSF00002', ProductID FROM SpList WHERE Stop <> '1' ORDER BY ProductID LIMIT 1;

UPDATE CouponsSalesList SET Checked = '1', Checker = '系统管理员', CheckTime = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days'),
    ReChecked = '1', ReCheckR = '系统管理员', ReCheckDate = strftime('%Y-%m-%d 00:00:00', 'now', 'localtime', '-2 days')
    WHERE DJBH = 'CSF00002';
