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
