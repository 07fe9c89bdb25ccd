-- The price, cost and customer price adjustment documents on the menu of the product master data.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('102-002', '商品价格调整单', '201', 'BasicsModule.dll', 'SetProductPrice', 'TSetProductPrice', 10, '1'),
    ('102-003', '商品成本调整单', '201', 'BasicsModule.dll', 'UpdateProductCost', 'TUpdateProductCost', 11, '1'),
    ('012-013', '经销商商品调价单', '201', 'BasicsModule.dll', 'spChangePriceFrm', 'TspChangePriceFrm', 12, '1');

-- Columns of the rights matrix that the document toolbars need beyond the code lists' ones.
INSERT OR IGNORE INTO ModuleFunctionsItemsPosition (ItemPositionCode, ItemName, Attribute) VALUES
    ('014', '审核', '0'),
    ('015', '复审', '0'),
    ('016', '执行', '0'),
    ('017', '终止', '0'),
    ('018', '检索', '0'),
    ('019', '刷新', '0'),
    ('020', '单据操作', '0');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('102-002', '102-002-001', '保存', '001', '1'),
    ('102-002', '102-002-002', '新增', '002', '1'),
    ('102-002', '102-002-003', '修改', '003', '1'),
    ('102-002', '102-002-004', '取消', '004', '1'),
    ('102-002', '102-002-005', '删除', '005', '1'),
    ('102-002', '102-002-006', '审核', '014', '1'),
    ('102-002', '102-002-007', '查找', '006', '1'),
    ('102-003', '102-003-001', '保存', '001', '1'),
    ('102-003', '102-003-002', '新增', '002', '1'),
    ('102-003', '102-003-003', '修改', '003', '1'),
    ('102-003', '102-003-004', '取消', '004', '1'),
    ('102-003', '102-003-005', '删除', '005', '1'),
    ('102-003', '102-003-006', '审核', '014', '1'),
    ('102-003', '102-003-007', '查找', '006', '1'),
    ('012-013', '012-013-001', '保存', '001', '1'),
    ('012-013', '012-013-002', '新增', '002', '1'),
    ('012-013', '012-013-003', '修改', '003', '1'),
    ('012-013', '012-013-004', '取消', '004', '1'),
    ('012-013', '012-013-005', '删除', '005', '1'),
    ('012-013', '012-013-006', '审核', '014', '1'),
    ('012-013', '012-013-007', '执行', '016', '1'),
    ('012-013', '012-013-008', '终止', '017', '1'),
    ('012-013', '012-013-009', '检索', '018', '1'),
    ('012-013', '012-013-013', '刷新', '019', '1'),
    ('012-013', '012-013-014', '单据操作', '020', '1'),
    ('012-013', '012-013-015', '复审', '015', '1');
