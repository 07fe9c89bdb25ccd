-- Order fairs: the current fair, a fair's classes, products, colours, participants with their
-- indexes and product groups, the product mixes, style directions and waves, and the fair's orders
-- (prefix "DH"), which become supply requests when executed. The fairs themselves (OrderClass) are in
-- the administration area. Flags "1" set, anything else not.

-- The current fair: one row.
CREATE TABLE OrderGMDefBillType (
    ID                 INTEGER PRIMARY KEY,
    OrderGMDefTypeCode VARCHAR(20) COLLATE KV
);

CREATE TABLE OrderClassGLDL (
    LBDM       VARCHAR(20) COLLATE KV NOT NULL,
    DLDM       VARCHAR(6)  COLLATE KV NOT NULL,
    SizeInNumb INT,
    FrameRate  DECIMAL(18,2),
    PRIMARY KEY (LBDM, DLDM)
);

CREATE TABLE OrderClassGLSP (
    LBDM         VARCHAR(20) COLLATE KV NOT NULL,
    ProductID    VARCHAR(20) COLLATE KV NOT NULL,
    DLDM         VARCHAR(6)  COLLATE KV,
    SPSingleCode VARCHAR(20) COLLATE KV,
    KXDM         VARCHAR(6)  COLLATE KV,
    PDDM         VARCHAR(6)  COLLATE KV,
    PRIMARY KEY (LBDM, ProductID)
);

CREATE TABLE OrderClassGLGG1 (
    LBDM      VARCHAR(20) COLLATE KV NOT NULL,
    ProductID VARCHAR(20) COLLATE KV NOT NULL,
    GGDM      VARCHAR(6)  COLLATE KV NOT NULL,
    PRIMARY KEY (LBDM, ProductID, GGDM)
);

-- Participants: CustID the participant, CustomerID the dealer it orders for (an agent shop's
-- superior dealer), DLSD the participant again.
CREATE TABLE OrderClassGLJXS (
    LBDM        VARCHAR(20) COLLATE KV NOT NULL,
    CustID      VARCHAR(6)  COLLATE KV NOT NULL,
    CustomerID  VARCHAR(6)  COLLATE KV,
    DLSD        VARCHAR(6)  COLLATE KV,
    SXDM        VARCHAR(6)  COLLATE KV,
    Operator    VARCHAR(6)  COLLATE KV,
    Code        VARCHAR(4)  COLLATE KV,
    Passwaord   VARCHAR(20) COLLATE KV,
    MinCompRote DECIMAL(18,2),
    MaxCompRote DECIMAL(18,2),
    PRIMARY KEY (LBDM, CustID)
);

CREATE TABLE OrderClassSpdlZb (
    LBDM       VARCHAR(20) COLLATE KV NOT NULL,
    CustomerID VARCHAR(6)  COLLATE KV NOT NULL,
    GGDM       VARCHAR(6)  COLLATE KV NOT NULL,
    KSSL       DECIMAL(18,2),
    YSSL       DECIMAL(18,2),
    ZBSL       DECIMAL(18,2),
    JE         DECIMAL(18,2),
    PRIMARY KEY (LBDM, CustomerID, GGDM)
);

CREATE TABLE OrdMixProduct (
    MixProductID   VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    MixProductName VARCHAR(100) COLLATE KV,
    LBDM           VARCHAR(20)  COLLATE KV,
    Stop           CHAR(1)      COLLATE KV,
    Operater       VARCHAR(50)  COLLATE KV,
    Operattime     DATETIME,
    remark         VARCHAR(200) COLLATE KV
);

-- A mix's products: Mxbh numbered by the server, SL the quantity (1 unless set).
CREATE TABLE OrdMixProductMX (
    Mxbh         INTEGER,
    MixProductID VARCHAR(20) COLLATE KV NOT NULL,
    ProductID    VARCHAR(20) COLLATE KV NOT NULL,
    SL           DECIMAL(18,2) DEFAULT 1,
    PRIMARY KEY (MixProductID, ProductID)
);
CREATE TRIGGER OrdMixProductMX_NextMxbh AFTER INSERT ON OrdMixProductMX
WHEN NEW.Mxbh IS NULL
BEGIN
    UPDATE OrdMixProductMX SET Mxbh = (SELECT COALESCE(MAX(Mxbh), 0) + 1 FROM OrdMixProductMX)
    WHERE rowid = NEW.rowid;
END;

CREATE TABLE OrderGoodsMixProduct (
    LBDM         VARCHAR(20) COLLATE KV NOT NULL,
    CustomerID   VARCHAR(6)  COLLATE KV NOT NULL,
    MixProductID VARCHAR(20) COLLATE KV NOT NULL,
    PRIMARY KEY (LBDM, CustomerID, MixProductID)
);

CREATE TABLE OrderKuanXiang (
    KXDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    KXMC VARCHAR(30) COLLATE KV,
    Remark VARCHAR(200) COLLATE KV
);

CREATE TABLE OrderPoDuan (
    PDDM VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    PDMC VARCHAR(30) COLLATE KV,
    Remark VARCHAR(200) COLLATE KV
);

-- The fair's orders: CustomerID the ordering party, DM1 its receiving warehouse, DM2 the
-- sending one, DJGL the number its request takes ("QD" channel, "PD" shop).
CREATE TABLE OrdersGoodList (
    DJBH            VARCHAR(30) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ            DATETIME,
    DJGL            VARCHAR(30) COLLATE KV,
    OrderGMBillType VARCHAR(20) COLLATE KV,
    BusinessWayID   VARCHAR(20) COLLATE KV,
    JGXZ            VARCHAR(10) COLLATE KV,
    ZK              DECIMAL(10,2),
    QDDM            VARCHAR(6)  COLLATE KV,
    DM1             VARCHAR(20) COLLATE KV,
    DM2             VARCHAR(20) COLLATE KV,
    CustomerID      VARCHAR(20) COLLATE KV,
    IsChannels      BIT,
    SL              DECIMAL(18,2),
    JE              DECIMAL(18,2),
    BZJE            DECIMAL(18,2),
    Manager         VARCHAR(10) COLLATE KV,
    Acception       CHAR(1)     COLLATE KV,
    Accepter        VARCHAR(10) COLLATE KV,
    AccTime         DATETIME,
    Checked         CHAR(1)     COLLATE KV,
    Checker         VARCHAR(10) COLLATE KV,
    CheckTime       DATETIME,
    Send            CHAR(1)     COLLATE KV,
    Sender          VARCHAR(10) COLLATE KV,
    SendTime        DATETIME,
    Executed        CHAR(1)     COLLATE KV,
    Executer        VARCHAR(10) COLLATE KV,
    ExecuteTime     DATETIME,
    Stop            CHAR(1)     COLLATE KV,
    Stoper          VARCHAR(10) COLLATE KV,
    StopTime        DATETIME,
    Notice          CHAR(1)     COLLATE KV,
    NoticeEnd       CHAR(1)     COLLATE KV,
    NoticeTime      DATETIME,
    RKEnd           CHAR(1)     COLLATE KV,
    Remark          VARCHAR(200) COLLATE KV,
    ZDR             VARCHAR(10) COLLATE KV,
    ZDRQ            DATETIME
);
CREATE INDEX OrdersGoodList_Fair ON OrdersGoodList (OrderGMBillType);

CREATE TABLE OrdersGoodListMX (
    DJBH          VARCHAR(30) COLLATE KV NOT NULL,
    MXBH          INT,
    SPXH          INT,
    ProductID     VARCHAR(20) COLLATE KV,
    SpProperty1   VARCHAR(6)  COLLATE KV,
    SpProperty2   VARCHAR(6)  COLLATE KV,
    SL            DECIMAL(18,2),
    DJ            DECIMAL(18,2),
    ZK            DECIMAL(10,2),
    JE            DECIMAL(18,2),
    BZJ           DECIMAL(18,2),
    BZJE          DECIMAL(18,2),
    DFZK          DECIMAL(18,2),
    DFJ           DECIMAL(18,2),
    DFJE          DECIMAL(18,2),
    DFBZJ         DECIMAL(18,2),
    DFBZJE        DECIMAL(18,2),
    CostPrice     DECIMAL(18,2),
    BusinessWayID VARCHAR(20) COLLATE KV,
    Remark        VARCHAR(200) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- A line saved without MXBH takes the next one of its order.
CREATE TRIGGER OrdersGoodListMX_NextMXBH AFTER INSERT ON OrdersGoodListMX
WHEN NEW.MXBH IS NULL OR NEW.MXBH = 0 OR NEW.MXBH = ''
BEGIN
    UPDATE OrdersGoodListMX
    SET MXBH = (SELECT COALESCE(MAX(MXBH), 0) + 1 FROM OrdersGoodListMX WHERE DJBH = NEW.DJBH AND MXBH > 0)
    WHERE rowid = NEW.rowid;
END;

-- A fair is deleted with its settings, and not while an order names it.
CREATE TRIGGER OrderClass_KeepOrdered BEFORE DELETE ON OrderClass
WHEN EXISTS (SELECT 1 FROM OrdersGoodList WHERE OrderGMBillType = OLD.LBDM)
BEGIN
    SELECT RAISE(ABORT, 'the order fair has orders');
END;
-- A participant does not leave a fair while it has an order there.
CREATE TRIGGER OrderClassGLJXS_KeepOrdered BEFORE DELETE ON OrderClassGLJXS
WHEN EXISTS (SELECT 1 FROM OrdersGoodList WHERE OrderGMBillType = OLD.LBDM AND CustomerID = OLD.CustID)
BEGIN
    SELECT RAISE(ABORT, 'the participant has orders at the fair');
END;
CREATE TRIGGER OrderClass_DeleteSettings AFTER DELETE ON OrderClass
BEGIN
    DELETE FROM OrderClassGLDL WHERE LBDM = OLD.LBDM;
    DELETE FROM OrderClassGLSP WHERE LBDM = OLD.LBDM;
    DELETE FROM OrderClassGLGG1 WHERE LBDM = OLD.LBDM;
    DELETE FROM OrderClassGLJXS WHERE LBDM = OLD.LBDM;
    DELETE FROM OrderClassSpdlZb WHERE LBDM = OLD.LBDM;
    DELETE FROM OrderGoodsMixProduct WHERE LBDM = OLD.LBDM;
END;

-- Customers with their grade's name and order-share flag.
CREATE VIEW vw_CustomerList AS
SELECT c.CustomerID, c.CustomerName, c.SXDM, c.QDDM, c.QYDM, c.LBDM, c.DefCK, c.DefStock, c.Stop,
       c.ABCCode, a.ABCName, a.IsOrderShare, c.IsSelfShopBigArea, c.SJJXS AS sjjxs, c.EmpCode
FROM CustomerList c
LEFT JOIN CustomerABC a ON a.ABCCode = c.ABCCode;

-- Order lines with the order's fair and party, the product's class and the colour's name.
CREATE VIEW VW_OrderGoodsList AS
SELECT l.DJBH, l.MXBH, l.SPXH, l.ProductID, s.ProductName, l.SpProperty1, l.SpProperty2, l.SL, l.DJ, l.ZK, l.JE,
       l.BZJ, l.BZJE, h.OrderGMBillType, h.CustomerID, c.CustomerName, s.SpProperty1 AS dldm,
       p.GGMC AS dlmc, g.GGMC AS gg1mc, c.IsSelfShopBigArea
FROM OrdersGoodListMX l
JOIN OrdersGoodList h ON h.DJBH = l.DJBH
LEFT JOIN SpList s ON s.ProductID = l.ProductID
LEFT JOIN CustomerList c ON c.CustomerID = h.CustomerID
LEFT JOIN SpProperty1 p ON p.GGDM = s.SpProperty1
LEFT JOIN Guige1 g ON g.GGDM = l.SpProperty1;

-- Which shops of a self-run big area ordered which product colour at a fair (OrderID the fair,
-- AreaID the big area, SpProperty1 the colour); filled outside this program.
CREATE TABLE OrderShopInf (
    ID          INTEGER PRIMARY KEY,
    OrderID     VARCHAR(20) COLLATE KV NOT NULL,
    AreaID      VARCHAR(6)  COLLATE KV NOT NULL,
    ShopID      VARCHAR(6)  COLLATE KV NOT NULL,
    ProductID   VARCHAR(20) COLLATE KV NOT NULL,
    SpProperty1 VARCHAR(6)  COLLATE KV,
    SL          DECIMAL(18,2)
);
CREATE INDEX OrderShopInf_Area ON OrderShopInf (OrderID, AreaID);
