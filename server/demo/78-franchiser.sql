-- The dealer and shop archive in the menu, with the rights items of its eight buttons.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('105-002', '经销商档案管理', '250', 'BasicsModule.dll', 'Franchiser', 'TFranchiser', 7, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB)
SELECT '105-002', '105-002-' || p.ItemPositionCode, p.ItemName, p.ItemPositionCode, '1'
FROM ModuleFunctionsItemsPosition p
WHERE p.ItemPositionCode BETWEEN '001' AND '008';
