-- The lines of the stock checks and adjustments with their header and the names the check and
-- adjustment pivots show, and the lines of the warehouse moves, shop deliveries and shop returns for
-- the move analysis. Product properties: 1 class, 2 season, 3 year, 5 design, 6 origin, 7 sample
-- class, 8 undefined, 9 brand.

-- The product names the pivots show, by product.
CREATE VIEW vw_AnalyseProductNames AS
SELECT p.ProductID, p.ProductName AS spmc, p.SpProperty1 AS dldm, c1.GGMC AS dlmc, c9.GGMC AS ppmc,
       c3.GGMC AS nfmc, c2.GGMC AS jjmc, p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, p.SpProperty7 AS SX7DM,
       c7.GGMC AS SX7MC, p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, c5.GGMC AS SX5MC, p.SpProperty5 AS SX5DM
FROM SpList p
LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1
LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2
LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3
LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5
LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6
LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7
LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8
LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9;

-- The lines of the stock checks and of the stock adjustments with their header, in one shape.
CREATE VIEW vw_StorageCheckAdjLines AS
SELECT 'SI' AS Kind, h.DJBH, h.QDDM, h.DM2, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ, h.Checked, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM StorageInvList h JOIN StorageInvListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT 'SA', h.DJBH, h.QDDM, h.DM2, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ, h.Checked, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM StorageAdjList h JOIN StorageAdjListMX l ON l.DJBH = h.DJBH;

CREATE VIEW vw_StorageCheckAdjNamed AS
SELECT v.Kind, v.DJBH, v.QDDM, r.QDMC AS qdmc, v.DM2, s.StorageName AS dm2mc, n.dlmc, n.dldm, v.ProductID, n.spmc,
       v.SpProperty1, g1.GGMC AS gg1mc, v.SpProperty2, g2.GGMC AS gg2mc, v.SL, v.BZJ, v.DJ, v.ZK, v.JE, v.BZJE,
       v.Checker, v.CheckTime, v.ZDR, v.ZDRQ, v.DJRQ, n.ppmc, n.nfmc, n.jjmc, n.SX8DM, n.JGMC, n.SX7DM, n.SX7MC,
       n.SX6DM, n.SX6MC, n.SX5MC, n.SX5DM, v.Checked, v.Stop
FROM vw_StorageCheckAdjLines v
LEFT JOIN Route r ON r.QDDM = v.QDDM
LEFT JOIN StorageList s ON s.StorageID = v.DM2
LEFT JOIN vw_AnalyseProductNames n ON n.ProductID = v.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = v.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = v.SpProperty2;

CREATE VIEW vw_StorageInvList AS SELECT * FROM vw_StorageCheckAdjNamed WHERE Kind = 'SI';
CREATE VIEW vw_StorageAdjList AS SELECT * FROM vw_StorageCheckAdjNamed WHERE Kind = 'SA';

-- The move analysis' lines: Kind 移仓 (a warehouse move, DM1 gives, DM2 receives), 配货 (a shop
-- delivery: the warehouse gives, the shop receives) and 退货 (a shop return: the shop gives, the
-- warehouse receives), so that DM1 is always the out- and DM2 the in-warehouse.
CREATE VIEW vw_MoveStorageAnalyse AS
SELECT '移仓' AS Kind, h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM1, h.DM2, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM MoveStorageList h JOIN MoveStorageListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT '配货', h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM2, h.DM1, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM PeihuoStoList h JOIN PeihuoStoListMX l ON l.DJBH = h.DJBH
UNION ALL
SELECT '退货', h.DJBH, h.DJRQ, h.AccTime, h.Accepter, h.YJWG, h.OrderID, h.NoticeID, h.DJGL, h.ZDR, h.ZDRQ,
       h.QDDM, h.DM1, h.DM2, h.Remark, h.Acception, h.Send, h.Stop,
       l.ProductID, l.SpProperty1, l.SpProperty2, l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE
FROM PeihuoRetList h JOIN PeihuoRetListMX l ON l.DJBH = h.DJBH;
