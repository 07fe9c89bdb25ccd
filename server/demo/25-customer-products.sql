-- The agent's own product list.
INSERT INTO cutmerSpList (customerID, ProductID, ProductName, ProductDW, SpProperty1, SpProperty2, SpProperty3, SpProperty4, OutPrice1, OutPrice2, OutPrice3, OutPrice4, CostPrice, Stop) VALUES
    ('A01', 'A26001', '男式圆领T恤', '件', '01', '01', '2026', 'M', 139, 99, 75, 129, 45, '0'),
    ('A01', 'B26001', '男式休闲裤', '条', '02', '02', '2026', 'M', 259, 199, 150, 239, 85, '0');
