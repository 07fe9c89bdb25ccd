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
