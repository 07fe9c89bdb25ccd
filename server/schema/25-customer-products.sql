-- Customers' own product lists: the product's columns per customer, with the customer's prices.
-- Stop "1" means stopped.
CREATE TABLE cutmerSpList (
    customerID  VARCHAR(20)   COLLATE KV NOT NULL,
    ProductID   CHAR(20)      COLLATE KV NOT NULL,
    ProductName VARCHAR(30)   COLLATE KV,
    ProductDW   CHAR(4)       COLLATE KV,
    SpProperty1 VARCHAR(6)    COLLATE KV,
    SpProperty2 VARCHAR(6)    COLLATE KV,
    SpProperty3 VARCHAR(6)    COLLATE KV,
    SpProperty4 VARCHAR(6)    COLLATE KV,
    SpProperty5 VARCHAR(6)    COLLATE KV,
    SpProperty6 VARCHAR(6)    COLLATE KV,
    SpProperty7 VARCHAR(6)    COLLATE KV,
    SpProperty8 VARCHAR(6)    COLLATE KV,
    SpProperty9 VARCHAR(6)    COLLATE KV,
    OutPrice1   DECIMAL(10,2),
    OutPrice2   DECIMAL(10,2),
    OutPrice3   DECIMAL(10,2),
    OutPrice4   DECIMAL(10,2),
    CostPrice   DECIMAL(10,2),
    Stop        CHAR(1)       COLLATE KV,
    PRIMARY KEY (customerID, ProductID)
) WITHOUT ROWID;
