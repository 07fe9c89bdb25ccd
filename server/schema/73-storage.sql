-- Area types and areas as one tree: a type under its parent type, an area under its type; UpCode
-- is the type's path (an area carries the path of its type).
CREATE VIEW VW_Area1 AS
SELECT AreaTypeCode AS QYDM, AreaTypeName AS QYMC, NULLIF(UP, '') AS UP, UpCode
FROM AreaType
UNION ALL
SELECT a.QYDM, a.QYMC, NULLIF(a.Spare2, '') AS UP, t.UpCode
FROM Area a LEFT JOIN AreaType t ON t.AreaTypeCode = a.Spare2;
