-- The month-end mode, the accounting months and the warehouses' profit-and-loss documents that
-- decide which document dates are still open.

-- The one row of the month-end mode: MonthEndMode 1 closes at the calendar month's end, 0 on day
-- MonthEndToDay (1 to 31) of the month.
CREATE TABLE AccountMonthEndMode (
    RowKey        INTEGER PRIMARY KEY,
    MonthEndMode  BIT,
    MonthEndToDay INT
);

-- One row per accounting month; IsAccountMonEnd "1" when the month is closed.
CREATE TABLE AccountMonthEnd (
    Year            INT NOT NULL,
    Month           INT NOT NULL,
    IsAccountMonEnd CHAR(1) COLLATE KV,
    PRIMARY KEY (Year, Month)
);

-- Profit-and-loss documents of a warehouse (DM2); Stop "1" when the document is stopped.
CREATE TABLE StoragePALList (
    DJBH VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ DATETIME,
    DM2  VARCHAR(6)  COLLATE KV,
    Stop CHAR(1)     COLLATE KV
);
