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
