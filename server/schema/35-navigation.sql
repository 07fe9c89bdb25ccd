-- The navigation tree of the customer and warehouse pickers: one root per code table and one node
-- per code under it. Code is the node key (R_ channels, C_ classes, S_ natures, Q_ areas), Up its
-- parent's key; DM and MC are the code and name a value node stands for.
CREATE VIEW CustomerNavigation AS
SELECT 'Route' AS TableName, '' AS DM, '渠道' AS MC, '' AS Up, '' AS UpCode, 'R_' AS Code
UNION ALL SELECT 'Route', QDDM, QDMC, 'R_', 'R_;', 'R_' || QDDM FROM Route
UNION ALL SELECT 'Area', '', '区域', '', '', 'Q_'
UNION ALL SELECT 'Area', QYDM, QYMC, 'Q_', 'Q_;', 'Q_' || QYDM FROM Area
UNION ALL SELECT 'CustomerClass', '', '客户类别', '', '', 'C_C'
UNION ALL SELECT 'CustomerClass', LBDM, LBMC, 'C_C', 'C_C;', 'C_C' || LBDM FROM CustomerClass
UNION ALL SELECT 'StorageClass', '', '仓库类别', '', '', 'C_S'
UNION ALL SELECT 'StorageClass', LBDM, LBMC, 'C_S', 'C_S;', 'C_S' || LBDM FROM StorageClass
UNION ALL SELECT 'StorageKind', '', '性质', '', '', 'S_'
UNION ALL SELECT 'StorageKind', XZDM, XZMC, 'S_', 'S_;', 'S_' || trim(XZDM) FROM StorageKind;
