-- The specification-group forms in the menu, and the demo products: a hundred in all, each with
-- its colours and sizes and a picture folder that server/demo/product-pictures.sh fills.

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('101-003', '规格一组维护', '201', 'BasicsModule.dll', 'MaintenanceOne', 'TMaintenanceOne', 21, '1'),
    ('101-005', '规格二组维护', '201', 'BasicsModule.dll', 'MaintenanceTwo', 'TMaintenanceTwo', 22, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT f.FunctionsID, f.FunctionsID || '-' || p.ItemPositionCode, p.ItemName, p.ItemPositionCode, '1'
FROM (SELECT '101-003' AS FunctionsID UNION ALL SELECT '101-005') f
JOIN ModuleFunctionsItemsPosition p ON p.Attribute = '0';

-- The products' pictures: Image/Products of the program folder, <code><colour>.JPG.
UPDATE SpList SET Spare4 = 'Image/Products';

-- 95 more products K26001 ... K26095, unisex: coats, trousers and shoes in turn, in classes of their own.
INSERT INTO SpProperty1 (GGDM, GGMC) VALUES
    ('04', '外套'),
    ('05', '长裤'),
    ('06', '皮鞋');

INSERT INTO SpProperty4 (GGDM, GGMC) VALUES
    ('U', '中性');

INSERT INTO SpList (ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4,
                    InPrice1, InPrice2, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, BarCode, Stop,
                    CreateUser, CreateDate, Spare4)
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 95)
SELECT printf('K26%03d', i),
       CASE i % 3 WHEN 1 THEN '演示外套' WHEN 2 THEN '演示长裤' ELSE '演示皮鞋' END || printf('%03d', i),
       CASE i % 3 WHEN 1 THEN '件' WHEN 2 THEN '条' ELSE '双' END,
       printf('%02d', (i - 1) % 3 + 4),
       printf('%02d', i % 2 + 1),
       '2026',
       'U',
       40 + i, 42 + i, 129 + i * 2, 99 + i * 2, 79 + i * 2, 119 + i * 2, 45 + i,
       printf('6926%09d', i),
       '0', '系统管理员', '2026-01-01 00:00:00', 'Image/Products'
FROM n;

INSERT INTO SpGuige1 (SPDM, GGDM)
SELECT s.ProductID, g.GGDM FROM SpList s JOIN Guige1 g ON g.GGDM IN ('01', '02', '03')
WHERE s.ProductID LIKE 'K26%';

INSERT INTO SpGuige2 (SPDM, GGDM)
SELECT s.ProductID, m.GGDM FROM SpList s
JOIN Group2MX m ON m.GroupID = CASE s.ProductDW WHEN '双' THEN '02' ELSE '01' END
WHERE s.ProductID LIKE 'K26%';
