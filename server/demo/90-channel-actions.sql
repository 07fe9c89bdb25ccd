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
