-- The coupon documents: creation (COC, keyed by CreateDH), the print document (CPF) and the scrap
-- document (CSK), each a header and a line table. CouponsCreateListMX is the coupon register, one row
-- per coupon; UseState "0" amount not printed, "1" printed, "3" scrapped, "4" sold. Flags are
-- one-character texts, "1" set, "0" or NULL not set. Coupons move no goods.

-- The coupon creation documents.
CREATE TABLE CouponsCreateList (
    CreateDH      VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ          DATETIME,
    InitTime      DATETIME,
    CouponsPrefix VARCHAR(50) COLLATE KV,
    CouponsSuffix VARCHAR(50) COLLATE KV,
    CouponsDigit  INT,
    StartNumber   INT,
    StopNumber    INT,
    WDDM          VARCHAR(20) COLLATE KV,
    Remark        VARCHAR(200) COLLATE KV,
    ZDR           VARCHAR(10) COLLATE KV,
    ZDRQ          DATETIME,
    Checked       CHAR(1)     COLLATE KV,
    Checker       VARCHAR(10) COLLATE KV,
    CheckTime     DATETIME,
    ReChecked     CHAR(1)     COLLATE KV,
    ReCheckR      VARCHAR(20) COLLATE KV,
    ReCheckDate   DATETIME,
    Stop          CHAR(1)     COLLATE KV,
    Stoper        VARCHAR(10) COLLATE KV,
    StopTime      DATETIME,
    Acception     CHAR(1)     COLLATE KV,
    Accepter      VARCHAR(10) COLLATE KV,
    AccTime       DATETIME,
    Send          CHAR(1)     COLLATE KV,
    Sender        VARCHAR(10) COLLATE KV,
    SendTime      DATETIME,
    Executed      CHAR(1)     COLLATE KV,
    Executer      VARCHAR(10) COLLATE KV,
    ExecuteTime   DATETIME,
    Notice        CHAR(1)     COLLATE KV,
    NoticeEnd     CHAR(1)     COLLATE KV,
    NoticeTime    DATETIME
);

-- The coupon register: one row per coupon, its number unique over all documents.
CREATE TABLE CouponsCreateListMX (
    CreateDH     VARCHAR(20) COLLATE KV NOT NULL,
    CreateNo     INT NOT NULL,
    CouponsID    VARCHAR(30) COLLATE KV NOT NULL UNIQUE,
    GGK_PW       VARCHAR(20) COLLATE KV,
    GuestName    VARCHAR(50) COLLATE KV,
    GuestPhone   VARCHAR(20) COLLATE KV,
    GuestAddress VARCHAR(200) COLLATE KV,
    JE           DECIMAL(18,2),
    OutDJBH      VARCHAR(20) COLLATE KV,
    WDLimitIF    CHAR(1)     COLLATE KV,
    SPLimitIF    CHAR(1)     COLLATE KV,
    DateLimitIF  CHAR(1)     COLLATE KV,
    BeginDate    DATETIME,
    EndDate      DATETIME,
    UseState     CHAR(1)     COLLATE KV,
    UseStateName VARCHAR(20) COLLATE KV,
    UseWD        VARCHAR(20) COLLATE KV,
    UseTime      DATETIME,
    UseJE        DECIMAL(18,2),
    UseName      VARCHAR(50) COLLATE KV,
    UsePhone     VARCHAR(20) COLLATE KV,
    UseAddress   VARCHAR(200) COLLATE KV,
    UseRemark    VARCHAR(200) COLLATE KV,
    Ignored      CHAR(1)     COLLATE KV,
    DJMC         VARCHAR(50) COLLATE KV,
    PRIMARY KEY (CreateDH, CreateNo)
);

-- The coupon print documents: one amount and validity end for every sheet.
CREATE TABLE CouponsPrintList (
    DJBH        VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    JE          DECIMAL(18,2),
    BeginDate   DATETIME,
    EndDate     DATETIME,
    WDDM        VARCHAR(20) COLLATE KV,
    OpName      VARCHAR(20) COLLATE KV,
    InitTime    DATETIME,
    Remark      VARCHAR(1000) COLLATE KV,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    ReChecked   CHAR(1)     COLLATE KV,
    ReCheckR    VARCHAR(20) COLLATE KV,
    ReCheckDate DATETIME,
    JEPrinted   CHAR(1)     COLLATE KV,
    JEPrintName VARCHAR(20) COLLATE KV,
    JEPrintData DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Acception   CHAR(1)     COLLATE KV,
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Send        CHAR(1)     COLLATE KV,
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV,
    NoticeEnd   CHAR(1)     COLLATE KV,
    NoticeTime  DATETIME
);

-- The sheets of a print document; CouponsID is tied to a sheet by scanning.
CREATE TABLE CouponsPrintListMX (
    DJBH         VARCHAR(20) COLLATE KV NOT NULL,
    MXBH         INT NOT NULL,
    CouponsID    VARCHAR(20) COLLATE KV,
    JE           DECIMAL(18,2),
    BeginDate    DATETIME,
    EndDate      DATETIME,
    UseState     CHAR(1)     COLLATE KV,
    UseStateName VARCHAR(20) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- The coupon scrap documents.
CREATE TABLE CouponsScrapList (
    DJBH        VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    WDDM        VARCHAR(20) COLLATE KV,
    OpName      VARCHAR(20) COLLATE KV,
    InitTime    DATETIME,
    Remark      VARCHAR(200) COLLATE KV,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    ReChecked   CHAR(1)     COLLATE KV,
    ReCheckR    VARCHAR(20) COLLATE KV,
    ReCheckDate DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME
);

CREATE TABLE CouponsScrapListMX (
    DJBH      VARCHAR(20) COLLATE KV NOT NULL,
    MXBH      INT NOT NULL,
    CouponsID VARCHAR(30) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- The creation print: one row per coupon of a document, with the dealer's name; the scratch-card
-- passwords stay out of it.
CREATE VIEW vw_CouponsCreatePnt AS
SELECT h.CreateDH, h.DJRQ, h.WDDM, c.CustomerName AS WDMC, h.CouponsPrefix, h.CouponsSuffix, h.StartNumber,
       h.StopNumber, h.ZDR, h.ZDRQ, h.Checker, h.CheckTime, h.Remark, l.CreateNo, l.CouponsID, l.JE,
       l.UseStateName
FROM CouponsCreateList h
JOIN CouponsCreateListMX l ON l.CreateDH = h.CreateDH
LEFT JOIN CustomerList c ON c.CustomerID = h.WDDM;

-- The coupon faces: one sheet per row with its amount and validity.
CREATE VIEW VIW_CouponsPrintPnt AS
SELECT h.DJBH, h.DJRQ, h.WDDM, c.CustomerName AS WDMC, l.MXBH, l.CouponsID, l.JE, l.BeginDate, l.EndDate
FROM CouponsPrintList h
JOIN CouponsPrintListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList c ON c.CustomerID = h.WDDM;

-- The scrap print: one row per scrapped coupon with its amount.
CREATE VIEW VW_CouponsScrapPnt AS
SELECT h.DJBH, h.DJRQ, h.WDDM, h.OpName, h.InitTime, h.Checker, h.CheckTime, h.Remark, l.MXBH, l.CouponsID,
       r.JE, r.UseStateName
FROM CouponsScrapList h
JOIN CouponsScrapListMX l ON l.DJBH = h.DJBH
LEFT JOIN CouponsCreateListMX r ON r.CouponsID = l.CouponsID;

-- The coupons an issue may take: of re-checked, unstopped creation documents, amount printed or not,
-- not issued yet.
CREATE VIEW VW_CouponsOutOut AS
SELECT l.CouponsID, l.UseState, l.UseStateName AS usestatename, l.JE, l.BeginDate, l.EndDate, h.WDDM,
       l.CreateDH AS CreateDH
FROM CouponsCreateListMX l
JOIN CouponsCreateList h ON h.CreateDH = l.CreateDH
WHERE IFNULL(h.ReChecked, '0') = '1' AND IFNULL(h.Stop, '0') <> '1' AND l.UseState IN ('0', '1')
  AND IFNULL(l.OutDJBH, '') = '' AND l.CouponsID NOT IN (SELECT CouponsID FROM VW_CouponsOnOpen);

-- The coupons a scrap may take: not scrapped and on no scrap line.
CREATE VIEW VW_CouponsScrapOut AS
SELECT l.CouponsID, l.UseState, l.UseStateName AS usestatename, l.JE, l.BeginDate, l.EndDate, l.CreateDH
FROM CouponsCreateListMX l
WHERE IFNULL(l.UseState, '') NOT IN ('3', '4')
  AND l.CouponsID NOT IN (SELECT IFNULL(CouponsID, '*') FROM CouponsScrapListMX)
  AND l.CouponsID NOT IN (SELECT CouponsID FROM VW_CouponsOnOpen);

-- The coupon issues (COO): coupons handed from the issuing dealer (OutCKDM) to the receiving dealer
-- (InCKDM); the acceptance stamps the issue's number and limit flags on its coupons.
CREATE TABLE CouponsOutList (
    DJBH        VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ        DATETIME,
    WDLimitIF   CHAR(1)     COLLATE KV,
    SPLimitIF   CHAR(1)     COLLATE KV,
    OutCKDM     VARCHAR(20) COLLATE KV,
    InCKDM      VARCHAR(20) COLLATE KV,
    InitTime    DATETIME,
    OpName      VARCHAR(20) COLLATE KV,
    Remark      VARCHAR(200) COLLATE KV,
    JE          DECIMAL(18,2),
    BeginData   DATETIME,
    EndData     DATETIME,
    Checked     CHAR(1)     COLLATE KV,
    Checker     VARCHAR(10) COLLATE KV,
    CheckTime   DATETIME,
    ReChecked   CHAR(1)     COLLATE KV,
    ReCheckR    VARCHAR(20) COLLATE KV,
    ReCheckDate DATETIME,
    Send        CHAR(1)     COLLATE KV,
    Sender      VARCHAR(10) COLLATE KV,
    SendTime    DATETIME,
    Acception   CHAR(1)     COLLATE KV,
    Accepter    VARCHAR(10) COLLATE KV,
    AccTime     DATETIME,
    Executed    CHAR(1)     COLLATE KV,
    Executer    VARCHAR(10) COLLATE KV,
    ExecuteTime DATETIME,
    Stop        CHAR(1)     COLLATE KV,
    Stoper      VARCHAR(10) COLLATE KV,
    StopTime    DATETIME,
    Notice      CHAR(1)     COLLATE KV,
    NoticeEnd   CHAR(1)     COLLATE KV,
    NoticeTime  DATETIME,
    JEPrinted   CHAR(1)     COLLATE KV,
    JEPrintName VARCHAR(20) COLLATE KV,
    JEPrintData DATETIME
);

CREATE TABLE CouponsOutListMX (
    DJBH      VARCHAR(20) COLLATE KV NOT NULL,
    MXBH      INT NOT NULL,
    CouponsID VARCHAR(30) COLLATE KV,
    JE        DECIMAL(18,2),
    BeginDate DATETIME,
    EndDate   DATETIME,
    PRIMARY KEY (DJBH, MXBH)
);

-- The coupon sales (CSF): JEPrintIF "0" a direct sale of coupons that carry their amount, "1" an
-- amount-printing sale of blank lines scanned at the acceptance.
CREATE TABLE CouponsSalesList (
    DJBH         VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    DJRQ         DATETIME,
    InitTime     DATETIME,
    OpName       VARCHAR(20) COLLATE KV,
    CKDM         VARCHAR(20) COLLATE KV,
    DJMC         VARCHAR(60) COLLATE KV,
    BillNo       VARCHAR(50) COLLATE KV,
    Amount       DECIMAL(18,2),
    GuestName    VARCHAR(50) COLLATE KV,
    GuestPhone   VARCHAR(20) COLLATE KV,
    GuestAddress VARCHAR(200) COLLATE KV,
    GuestRemark  VARCHAR(400) COLLATE KV,
    Remark       VARCHAR(200) COLLATE KV,
    JEPrintIF    CHAR(1)     COLLATE KV,
    JE           DECIMAL(18,2),
    BeginData    DATETIME,
    EndData      DATETIME,
    Ignored      CHAR(1)     COLLATE KV,
    BDDY         CHAR(1)     COLLATE KV,
    WDLimitIF    CHAR(1)     COLLATE KV,
    SPLimitIF    CHAR(1)     COLLATE KV,
    Checked      CHAR(1)     COLLATE KV,
    Checker      VARCHAR(10) COLLATE KV,
    CheckTime    DATETIME,
    ReChecked    CHAR(1)     COLLATE KV,
    ReCheckR     VARCHAR(20) COLLATE KV,
    ReCheckDate  DATETIME,
    JEPrinted    CHAR(1)     COLLATE KV,
    JEPrintName  VARCHAR(20) COLLATE KV,
    JEPrintData  DATETIME,
    Executed     CHAR(1)     COLLATE KV,
    Executer     VARCHAR(10) COLLATE KV,
    ExecuteTime  DATETIME,
    Stop         CHAR(1)     COLLATE KV,
    Stoper       VARCHAR(10) COLLATE KV,
    StopTime     DATETIME,
    Acception    CHAR(1)     COLLATE KV,
    Accepter     VARCHAR(10) COLLATE KV,
    AccTime      DATETIME,
    Send         CHAR(1)     COLLATE KV,
    Sender       VARCHAR(10) COLLATE KV,
    SendTime     DATETIME,
    Notice       CHAR(1)     COLLATE KV,
    NoticeEnd    CHAR(1)     COLLATE KV,
    NoticeTime   DATETIME
);

-- A sale's lines; UseState "0" a blank line, "1" scanned at the acceptance.
CREATE TABLE CouponsSalesListMX (
    DJBH         VARCHAR(20) COLLATE KV NOT NULL,
    MXBH         INT NOT NULL,
    CouponsID    VARCHAR(30) COLLATE KV,
    JE           DECIMAL(18,2),
    BeginDate    DATETIME,
    EndDate      DATETIME,
    UseState     CHAR(1)     COLLATE KV,
    UseStateName VARCHAR(20) COLLATE KV,
    PRIMARY KEY (DJBH, MXBH)
);

-- The dealers and products an issue's or a sale's coupons are limited to.
CREATE TABLE CouponsWDLimitList (
    DJBH    VARCHAR(20) COLLATE KV NOT NULL,
    UseCKDM VARCHAR(20) COLLATE KV NOT NULL,
    PRIMARY KEY (DJBH, UseCKDM)
);

CREATE TABLE CouponsSpLimitList (
    DJBH      VARCHAR(20) COLLATE KV NOT NULL,
    ProductID VARCHAR(30) COLLATE KV NOT NULL,
    PRIMARY KEY (DJBH, ProductID)
);

-- The coupons a dealer may sell directly: amount printed, on no sale line. INCKDM is the receiving
-- dealer of the accepted issue that stamped the coupon, or the dealer of its creation document when it
-- was never issued.
CREATE VIEW VIW_SELL_COUPONS AS
SELECT l.CouponsID, l.UseState, l.UseStateName AS usestatename, l.JE, l.BeginDate, l.EndDate,
       CASE WHEN o.DJBH IS NULL THEN h.WDDM ELSE o.InCKDM END AS INCKDM
FROM CouponsCreateListMX l
JOIN CouponsCreateList h ON h.CreateDH = l.CreateDH
LEFT JOIN CouponsOutList o ON o.DJBH = l.OutDJBH AND IFNULL(o.Acception, '0') = '1'
WHERE l.UseState = '1' AND (IFNULL(l.OutDJBH, '') = '' OR o.DJBH IS NOT NULL)
  AND l.CouponsID NOT IN (SELECT IFNULL(CouponsID, '') FROM CouponsSalesListMX)
  AND l.CouponsID NOT IN (SELECT CouponsID FROM VW_CouponsOnOpen);

-- The blank coupons an amount-printing sale may take: amount not printed, of re-checked, unstopped
-- creation documents, on no sale line; INCKDM as above.
CREATE VIEW VIW_SELL_COUPONS1 AS
SELECT l.CouponsID, l.UseState, l.UseStateName AS usestatename, l.JE, l.BeginDate, l.EndDate,
       CASE WHEN o.DJBH IS NULL THEN h.WDDM ELSE o.InCKDM END AS INCKDM
FROM CouponsCreateListMX l
JOIN CouponsCreateList h ON h.CreateDH = l.CreateDH
LEFT JOIN CouponsOutList o ON o.DJBH = l.OutDJBH AND IFNULL(o.Acception, '0') = '1'
WHERE l.UseState = '0' AND IFNULL(h.ReChecked, '0') = '1' AND IFNULL(h.Stop, '0') <> '1'
  AND (IFNULL(l.OutDJBH, '') = '' OR o.DJBH IS NOT NULL)
  AND l.CouponsID NOT IN (SELECT IFNULL(CouponsID, '') FROM CouponsSalesListMX)
  AND l.CouponsID NOT IN (SELECT CouponsID FROM VW_CouponsOnOpen);

-- The issue print: one row per issued coupon with both dealers' names.
CREATE VIEW vw_CouponsOutOutPnt AS
SELECT h.DJBH, h.DJRQ, h.OutCKDM, a.CustomerName AS OutCKMC, h.InCKDM, b.CustomerName AS InCKMC, h.OpName,
       h.InitTime, h.Checker, h.CheckTime, h.Sender, h.SendTime, h.Remark, l.MXBH, l.CouponsID, l.JE, l.BeginDate,
       l.EndDate
FROM CouponsOutList h
JOIN CouponsOutListMX l ON l.DJBH = h.DJBH
LEFT JOIN CustomerList a ON a.CustomerID = h.OutCKDM
LEFT JOIN CustomerList b ON b.CustomerID = h.InCKDM;

-- The coupons on a line of an open document: an issue not accepted, a sale or a scrap not executed,
-- none of them stopped. A coupon stands on at most one of them.
CREATE VIEW VW_CouponsOnOpen AS
SELECT l.CouponsID, l.DJBH FROM CouponsOutListMX l LEFT JOIN CouponsOutList h ON h.DJBH = l.DJBH
WHERE IFNULL(l.CouponsID, '') <> '' AND IFNULL(h.Acception, '0') <> '1' AND IFNULL(h.Stop, '0') <> '1'
UNION ALL
SELECT l.CouponsID, l.DJBH FROM CouponsSalesListMX l LEFT JOIN CouponsSalesList h ON h.DJBH = l.DJBH
WHERE IFNULL(l.CouponsID, '') <> '' AND IFNULL(h.Executed, '0') <> '1' AND IFNULL(h.Stop, '0') <> '1'
UNION ALL
SELECT l.CouponsID, l.DJBH FROM CouponsScrapListMX l LEFT JOIN CouponsScrapList h ON h.DJBH = l.DJBH
WHERE IFNULL(l.CouponsID, '') <> '' AND IFNULL(h.Executed, '0') <> '1' AND IFNULL(h.Stop, '0') <> '1';

-- The line coupons a document's last step would refuse, by document number: an issue's acceptance takes
-- coupons with their amount, not sold or scrapped, stamped by no other issue; a scrap's execution takes
-- coupons not sold or scrapped; a direct sale's execution coupons in state "0" or "1"; an amount-printing
-- sale's acceptance its scanned coupons still "0". None may stand on another open document.
CREATE VIEW VW_CouponsRefused AS
SELECT l.DJBH, l.CouponsID FROM CouponsOutListMX l LEFT JOIN CouponsCreateListMX c ON c.CouponsID = l.CouponsID
WHERE IFNULL(l.CouponsID, '') <> ''
  AND (c.CouponsID IS NULL OR c.JE IS NULL OR IFNULL(c.UseState, '0') NOT IN ('0', '1')
       OR IFNULL(c.OutDJBH, '') NOT IN ('', l.DJBH)
       OR EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = l.CouponsID AND o.DJBH <> l.DJBH))
UNION ALL
SELECT l.DJBH, l.CouponsID FROM CouponsScrapListMX l LEFT JOIN CouponsCreateListMX c ON c.CouponsID = l.CouponsID
WHERE IFNULL(l.CouponsID, '') <> ''
  AND (c.CouponsID IS NULL OR IFNULL(c.UseState, '0') NOT IN ('0', '1')
       OR EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = l.CouponsID AND o.DJBH <> l.DJBH))
UNION ALL
SELECT l.DJBH, l.CouponsID FROM CouponsSalesListMX l JOIN CouponsSalesList h ON h.DJBH = l.DJBH
LEFT JOIN CouponsCreateListMX c ON c.CouponsID = l.CouponsID
WHERE IFNULL(l.CouponsID, '') <> ''
  AND ((IFNULL(h.JEPrintIF, '0') <> '1' AND (c.CouponsID IS NULL OR IFNULL(c.UseState, '') NOT IN ('0', '1')))
       OR (h.JEPrintIF = '1' AND l.UseState = '1' AND (c.CouponsID IS NULL OR IFNULL(c.UseState, '0') <> '0'))
       OR EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = l.CouponsID AND o.DJBH <> l.DJBH));

-- The last steps refuse a document while any of its coupons is refused, inside the step's transaction.
CREATE TRIGGER CouponsOutList_acceptRefused BEFORE UPDATE OF Acception ON CouponsOutList
WHEN NEW.Acception = '1' AND IFNULL(OLD.Acception, '0') <> '1'
  AND EXISTS (SELECT 1 FROM VW_CouponsRefused r WHERE r.DJBH = NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'Coupons of this issue cannot be accepted'); END;

CREATE TRIGGER CouponsScrapList_executeRefused BEFORE UPDATE OF Executed ON CouponsScrapList
WHEN NEW.Executed = '1' AND IFNULL(OLD.Executed, '0') <> '1'
  AND EXISTS (SELECT 1 FROM VW_CouponsRefused r WHERE r.DJBH = NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'Coupons of this scrap cannot be scrapped'); END;

CREATE TRIGGER CouponsSalesList_executeRefused BEFORE UPDATE OF Executed ON CouponsSalesList
WHEN NEW.Executed = '1' AND IFNULL(OLD.Executed, '0') <> '1'
  AND EXISTS (SELECT 1 FROM VW_CouponsRefused r WHERE r.DJBH = NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'Coupons of this sale cannot be sold'); END;

-- A line's coupon stands on no other open document: two workstations cannot both save one coupon.
CREATE TRIGGER CouponsOutListMX_InsertOnOpen BEFORE INSERT ON CouponsOutListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;

CREATE TRIGGER CouponsOutListMX_UpdateOnOpen BEFORE UPDATE OF CouponsID ON CouponsOutListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;

CREATE TRIGGER CouponsSalesListMX_InsertOnOpen BEFORE INSERT ON CouponsSalesListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;

CREATE TRIGGER CouponsSalesListMX_UpdateOnOpen BEFORE UPDATE OF CouponsID ON CouponsSalesListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;

CREATE TRIGGER CouponsScrapListMX_InsertOnOpen BEFORE INSERT ON CouponsScrapListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;

CREATE TRIGGER CouponsScrapListMX_UpdateOnOpen BEFORE UPDATE OF CouponsID ON CouponsScrapListMX
WHEN EXISTS (SELECT 1 FROM VW_CouponsOnOpen o WHERE o.CouponsID = NEW.CouponsID AND o.DJBH <> NEW.DJBH)
BEGIN SELECT RAISE(ABORT, 'The coupon stands on another open document'); END;
