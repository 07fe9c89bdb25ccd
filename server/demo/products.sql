-- The agent's own product list.
INSERT INTO cutmerSpList (customerID, ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop) VALUES
    ('A01', 'A26001', '男式圆领T恤', '件', '01', '01', '2026', 'M', 139, 99, 75, 129, 45, '0'),
    ('A01', 'B26001', '男式休闲裤', '条', '02', '02', '2026', 'M', 259, 199, 150, 239, 85, '0');

-- The code lists of the product master data in the menu: colours, sizes and the nine properties,
-- beside the brands and units of company.sql. Property nine's buttons test property eight's items,
-- so its own function has none.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('101-002', '颜色维护', '201', 'BasicsModule.dll', 'ColorSet', 'TColorSet', 10, '1'),
    ('101-004', '尺码维护', '201', 'BasicsModule.dll', 'Guige2', 'TGuige2', 11, '1'),
    ('101-007', '大类维护', '201', 'BasicsModule.dll', 'PropertyOne', 'TPropertyOne', 12, '1'),
    ('101-008', '季节维护', '201', 'BasicsModule.dll', 'PropertyTwo', 'TPropertyTwo', 13, '1'),
    ('101-009', '年份维护', '201', 'BasicsModule.dll', 'PropertyThree', 'TPropertyThree', 14, '1'),
    ('101-010', '性别维护', '201', 'BasicsModule.dll', 'PropertyFour', 'TPropertyFour', 15, '1'),
    ('101-011', '属性五维护', '201', 'BasicsModule.dll', 'PropertyFive', 'TPropertyFive', 16, '1'),
    ('101-012', '属性六维护', '201', 'BasicsModule.dll', 'PropertySix', 'TPropertySix', 17, '1'),
    ('101-013', '属性七维护', '201', 'BasicsModule.dll', 'PropertySeven', 'TPropertySeven', 18, '1'),
    ('101-014', '属性八维护', '201', 'BasicsModule.dll', 'PropertyEight', 'TPropertyEight', 19, '1'),
    ('101-015', '属性九维护', '201', 'BasicsModule.dll', 'PropertyNine', 'TPropertyNine', 20, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('101-002', '101-002-001', '保存', '001', '1'),
    ('101-002', '101-002-002', '新增', '002', '1'),
    ('101-002', '101-002-003', '修改', '003', '1'),
    ('101-002', '101-002-004', '取消', '004', '1'),
    ('101-002', '101-002-005', '删除', '005', '1'),
    ('101-002', '101-002-006', '查找', '006', '1'),
    ('101-002', '101-002-007', '打印', '007', '1'),
    ('101-002', '101-002-008', 'EXCEL', '008', '1'),
    ('101-004', '101-004-001', '保存', '001', '1'),
    ('101-004', '101-004-002', '新增', '002', '1'),
    ('101-004', '101-004-003', '修改', '003', '1'),
    ('101-004', '101-004-004', '取消', '004', '1'),
    ('101-004', '101-004-005', '删除', '005', '1'),
    ('101-004', '101-004-006', '查找', '006', '1'),
    ('101-004', '101-004-007', '打印', '007', '1'),
    ('101-004', '101-004-008', 'EXCEL', '008', '1'),
    ('101-007', '101-007-001', '保存', '001', '1'),
    ('101-007', '101-007-002', '新增', '002', '1'),
    ('101-007', '101-007-003', '修改', '003', '1'),
    ('101-007', '101-007-004', '取消', '004', '1'),
    ('101-007', '101-007-005', '删除', '005', '1'),
    ('101-007', '101-007-006', '查找', '006', '1'),
    ('101-007', '101-007-007', '打印', '007', '1'),
    ('101-007', '101-007-008', 'EXCEL', '008', '1'),
    ('101-008', '101-008-001', '保存', '001', '1'),
    ('101-008', '101-008-002', '新增', '002', '1'),
    ('101-008', '101-008-003', '修改', '003', '1'),
    ('101-008', '101-008-004', '取消', '004', '1'),
    ('101-008', '101-008-005', '删除', '005', '1'),
    ('101-008', '101-008-006', '查找', '006', '1'),
    ('101-008', '101-008-007', '打印', '007', '1'),
    ('101-008', '101-008-008', 'EXCEL', '008', '1'),
    ('101-009', '101-009-001', '保存', '001', '1'),
    ('101-009', '101-009-002', '新增', '002', '1'),
    ('101-009', '101-009-003', '修改', '003', '1'),
    ('101-009', '101-009-004', '取消', '004', '1'),
    ('101-009', '101-009-005', '删除', '005', '1'),
    ('101-009', '101-009-006', '查找', '006', '1'),
    ('101-009', '101-009-007', '打印', '007', '1'),
    ('101-009', '101-009-008', 'EXCEL', '008', '1'),
    ('101-010', '101-010-001', '保存', '001', '1'),
    ('101-010', '101-010-002', '新增', '002', '1'),
    ('101-010', '101-010-003', '修改', '003', '1'),
    ('101-010', '101-010-004', '取消', '004', '1'),
    ('101-010', '101-010-005', '删除', '005', '1'),
    ('101-010', '101-010-006', '查找', '006', '1'),
    ('101-010', '101-010-007', '打印', '007', '1'),
    ('101-010', '101-010-008', 'EXCEL', '008', '1'),
    ('101-011', '101-011-001', '保存', '001', '1'),
    ('101-011', '101-011-002', '新增', '002', '1'),
    ('101-011', '101-011-003', '修改', '003', '1'),
    ('101-011', '101-011-004', '取消', '004', '1'),
    ('101-011', '101-011-005', '删除', '005', '1'),
    ('101-011', '101-011-006', '查找', '006', '1'),
    ('101-011', '101-011-007', '打印', '007', '1'),
    ('101-011', '101-011-008', 'EXCEL', '008', '1'),
    ('101-012', '101-012-001', '保存', '001', '1'),
    ('101-012', '101-012-002', '新增', '002', '1'),
    ('101-012', '101-012-003', '修改', '003', '1'),
    ('101-012', '101-012-004', '取消', '004', '1'),
    ('101-012', '101-012-005', '删除', '005', '1'),
    ('101-012', '101-012-006', '查找', '006', '1'),
    ('101-012', '101-012-007', '打印', '007', '1'),
    ('101-012', '101-012-008', 'EXCEL', '008', '1'),
    ('101-013', '101-013-001', '保存', '001', '1'),
    ('101-013', '101-013-002', '新增', '002', '1'),
    ('101-013', '101-013-003', '修改', '003', '1'),
    ('101-013', '101-013-004', '取消', '004', '1'),
    ('101-013', '101-013-005', '删除', '005', '1'),
    ('101-013', '101-013-006', '查找', '006', '1'),
    ('101-013', '101-013-007', '打印', '007', '1'),
    ('101-013', '101-013-008', 'EXCEL', '008', '1'),
    ('101-014', '101-014-001', '保存', '001', '1'),
    ('101-014', '101-014-002', '新增', '002', '1'),
    ('101-014', '101-014-003', '修改', '003', '1'),
    ('101-014', '101-014-004', '取消', '004', '1'),
    ('101-014', '101-014-005', '删除', '005', '1'),
    ('101-014', '101-014-006', '查找', '006', '1'),
    ('101-014', '101-014-007', '打印', '007', '1'),
    ('101-014', '101-014-008', 'EXCEL', '008', '1');

-- Values of the properties five to nine, which the company data leaves empty.
INSERT INTO SpProperty5 (GGDM, GGMC) VALUES
    ('01', '常规'),
    ('02', '促销');

INSERT INTO SpProperty6 (GGDM, GGMC) VALUES
    ('01', '棉'),
    ('02', '麻');

INSERT INTO SpProperty7 (GGDM, GGMC) VALUES
    ('01', '国内');

INSERT INTO SpProperty8 (GGDM, GGMC) VALUES
    ('01', '一等品');

INSERT INTO SpProperty9 (GGDM, GGMC) VALUES
    ('01', '标准');

-- The specification-group forms in the menu, and the demo products: a hundred in all, each with
-- its colours and sizes and a picture folder that demopictures (server/demo/pictures) fills.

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
