-- The lines of the stock checks and adjustments with their header and the names the check and
-- adjustment pivots show, and the lines of the warehouse moves, shop deliveries and shop returns for
-- the move analysis. Product properties: 1 class, 2 season, 3 year, 5 design, 6 origin, 7 sample
-- class, 8 undefined, 9 brand.

CREATE VIEW vw_StorageInvList AS
SELECT h.DJBH, h.QDDM, r.QDMC AS qdmc, h.DM2, s.StorageName AS dm2mc, c1.GGMC AS dlmc, p.SpProperty1 AS dldm,
       l.ProductID, p.ProductName AS spmc, l.SpProperty1, g1.GGMC AS gg1mc, l.SpProperty2, g2.GGMC AS gg2mc,
       l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ,
       c9.GGMC AS ppmc, c3.GGMC AS nfmc, c2.GGMC AS jjmc,
       p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, p.SpProperty7 AS SX7DM, c7.GGMC AS SX7MC,
       p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, c5.GGMC AS SX5MC, p.SpProperty5 AS SX5DM,
       h.Checked, h.Stop
FROM StorageInvList h
JOIN StorageInvListMX l ON l.DJBH = h.DJBH
LEFT JOIN Route r ON r.QDDM = h.QDDM
LEFT JOIN StorageList s ON s.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1
LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2
LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3
LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5
LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6
LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7
LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8
LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9;

CREATE VIEW vw_StorageAdjList AS
SELECT h.DJBH, h.QDDM, r.QDMC AS qdmc, h.DM2, s.StorageName AS dm2mc, c1.GGMC AS dlmc, p.SpProperty1 AS dldm,
       l.ProductID, p.ProductName AS spmc, l.SpProperty1, g1.GGMC AS gg1mc, l.SpProperty2, g2.GGMC AS gg2mc,
       l.SL, l.BZJ, l.DJ, l.ZK, l.JE, l.BZJE, h.Checker, h.CheckTime, h.ZDR, h.ZDRQ, h.DJRQ,
       c9.GGMC AS ppmc, c3.GGMC AS nfmc, c2.GGMC AS jjmc,
       p.SpProperty8 AS SX8DM, c8.GGMC AS JGMC, p.SpProperty7 AS SX7DM, c7.GGMC AS SX7MC,
       p.SpProperty6 AS SX6DM, c6.GGMC AS SX6MC, c5.GGMC AS SX5MC, p.SpProperty5 AS SX5DM,
       h.Checked, h.Stop
FROM StorageAdjList h
JOIN StorageAdjListMX l ON l.DJBH = h.DJBH
LEFT JOIN Route r ON r.QDDM = h.QDDM
LEFT JOIN StorageList s ON s.StorageID = h.DM2
LEFT JOIN SpList p ON p.ProductID = l.ProductID
LEFT JOIN Guige1 g1 ON g1.GGDM = l.SpProperty1
LEFT JOIN Guige2 g2 ON g2.GGDM = l.SpProperty2
LEFT JOIN SpProperty1 c1 ON c1.GGDM = p.SpProperty1
LEFT JOIN SpProperty2 c2 ON c2.GGDM = p.SpProperty2
LEFT JOIN SpProperty3 c3 ON c3.GGDM = p.SpProperty3
LEFT JOIN SpProperty5 c5 ON c5.GGDM = p.SpProperty5
LEFT JOIN SpProperty6 c6 ON c6.GGDM = p.SpProperty6
LEFT JOIN SpProperty7 c7 ON c7.GGDM = p.SpProperty7
LEFT JOIN SpProperty8 c8 ON c8.GGDM = p.SpProperty8
LEFT JOIN SpProperty9 c9 ON c9.GGDM = p.SpProperty9;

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
