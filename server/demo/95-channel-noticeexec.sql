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
