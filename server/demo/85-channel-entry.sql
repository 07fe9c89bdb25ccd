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
