-- The transfer window's operators by their own code (UserList.CustomerID, which the window compares
-- with the transfer's shops): S019 is the sending shop CK9971, S020 the receiving shop CK9972, both
-- of user type "2" and group 84, whose rights row for the window (Dept 84) holds the re-check
-- (password 1234).
INSERT INTO UserList (ULDM, ULMC, PWD, SSBM, URLB, QDDM, JXSDM, CustomerID, scope, SYZT, GroupID, GroupIDMC, Dept, Operation, Remark) VALUES
    ('S019', '调出店长', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK9971', '1', '1', '''84''', '''商店调货员''', '84', '0', ''),
    ('S020', '调入店长', '81dc9bdb52d04dc20036dbd8313ed055', '', '2', '0101', '000', 'CK9972', '1', '1', '''84''', '''商店调货员''', '84', '0', '');

INSERT INTO UserListMX (ULDM, CKDM) VALUES
    ('S019', 'CK9971'),
    ('S020', 'CK9972');
