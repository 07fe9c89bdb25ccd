-- Runs after 10-items.sql: the order of the files matters.
INSERT INTO Items VALUES ('A1', '衬衫', 3, 12.50);
INSERT INTO Items VALUES ('B2', 'Shoe', NULL, 99.00);
