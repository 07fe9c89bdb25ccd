-- Operators, rights, system parameters and document counters.
-- Text columns use the collation KV (letter case and trailing blanks ignored); flags are one-character
-- texts holding "1" or "0"; date-times are texts "yyyy-mm-dd hh:mm:ss".

-- Operators. PWD holds the MD5 hex digest of the password; GroupID the quoted, comma-joined codes of
-- the operator's UserGroup rows ("'000'" marks an administrator); Dept the UserPopedom group.
CREATE TABLE UserList (
    ULDM            VARCHAR(6)    COLLATE KV NOT NULL PRIMARY KEY,
    ULMC            VARCHAR(20)   COLLATE KV,
    PWD             VARCHAR(100)  COLLATE KV,
    SSBM            VARCHAR(20)   COLLATE KV,
    URLB            CHAR(1)       COLLATE KV,
    QDDM            VARCHAR(6)    COLLATE KV,
    JXSDM           VARCHAR(20)   COLLATE KV,
    CustomerID      VARCHAR(6)    COLLATE KV,
    scope           CHAR(1)       COLLATE KV,
    SYZT            CHAR(1)       COLLATE KV,
    GroupID         VARCHAR(1000) COLLATE KV,
    GroupIDMC       VARCHAR(200)  COLLATE KV,
    Dept            VARCHAR(30)   COLLATE KV,
    FingerPrintCode VARCHAR(2000) COLLATE KV,
    Operation       CHAR(1)       COLLATE KV,
    Remark          VARCHAR(200)  COLLATE KV
);

-- Warehouses an operator manages.
CREATE TABLE UserListMX (
    ULDM VARCHAR(6) COLLATE KV NOT NULL,
    CKDM VARCHAR(6) COLLATE KV NOT NULL,
    PRIMARY KEY (ULDM, CKDM)
);

-- Groups of the function-tree rights scheme, per edition (MKLB "1" head office ... "4" agent).
CREATE TABLE UserGroup (
    GroupID   VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    GroupName VARCHAR(50)  COLLATE KV,
    Remark    VARCHAR(200) COLLATE KV,
    MKLB      CHAR(1)      COLLATE KV
);

-- The function tree: a node's Mop is its path of module IDs joined by "-".
CREATE TABLE ModuleGroup (
    ModuleID VARCHAR(8)    COLLATE KV NOT NULL,
    Name     VARCHAR(50)   COLLATE KV,
    Mop      VARCHAR(1000) COLLATE KV,
    MKLB     CHAR(1)       COLLATE KV NOT NULL,
    PRIMARY KEY (ModuleID, MKLB)
);

-- The functions (forms) hanging under the tree's nodes, with the library and form class that open them.
CREATE TABLE ModuleFunctions (
    FunctionsID   VARCHAR(8)  COLLATE KV NOT NULL,
    FunctionsName VARCHAR(50) COLLATE KV,
    ModuleID      VARCHAR(8)  COLLATE KV,
    DllName       VARCHAR(50) COLLATE KV,
    FormName      VARCHAR(50) COLLATE KV,
    FormClassName VARCHAR(50) COLLATE KV,
    OrderNo       INT,
    MKLB          CHAR(1)     COLLATE KV NOT NULL,
    PRIMARY KEY (FunctionsID, MKLB)
);

-- The catalogue of rights items: FunctionsItemID is the code a toolbar button tests ("102-001-001").
CREATE TABLE ModuleFunctionsItems (
    FunctionsID        VARCHAR(8)  COLLATE KV NOT NULL,
    FunctionsItemID    VARCHAR(50) COLLATE KV NOT NULL,
    FunctionsItemsName VARCHAR(50) COLLATE KV,
    ItemPositionCode   VARCHAR(6)  COLLATE KV,
    MKLB               CHAR(1)     COLLATE KV NOT NULL,
    PRIMARY KEY (FunctionsItemID, MKLB)
);

-- Columns of the rights matrix; Attribute "0" button, "1" data, "2" special right.
CREATE TABLE ModuleFunctionsItemsPosition (
    ItemPositionCode VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    ItemName         VARCHAR(50) COLLATE KV,
    Attribute        CHAR(1)     COLLATE KV
);

-- Functions granted to a group; an ungranted function has no row.
CREATE TABLE ModuleRights (
    GroupID     VARCHAR(20) COLLATE KV NOT NULL,
    FunctionsID VARCHAR(50) COLLATE KV NOT NULL,
    Rights      CHAR(1)     COLLATE KV,
    MKLB        CHAR(1)     COLLATE KV NOT NULL,
    PRIMARY KEY (GroupID, FunctionsID, MKLB)
);

-- Rights items granted to a group.
CREATE TABLE ModuleRightsMx (
    GroupID          VARCHAR(20) COLLATE KV NOT NULL,
    FunctionsItemsID VARCHAR(50) COLLATE KV NOT NULL,
    Rights           CHAR(1)     COLLATE KV,
    MKLB             CHAR(1)     COLLATE KV NOT NULL,
    PRIMARY KEY (GroupID, FunctionsItemsID, MKLB)
);

-- Every function of the tree with its node's path.
CREATE VIEW VW_LimitList AS
SELECT f.FunctionsID, f.FunctionsName, f.ModuleID, g.Mop, f.DllName, f.FormName, f.FormClassName,
       f.MKLB, f.OrderNo
FROM ModuleFunctions f
JOIN ModuleGroup g ON g.ModuleID = f.ModuleID AND g.MKLB = f.MKLB;

-- Every rights item with its function.
CREATE VIEW VW_LimitListMX AS
SELECT i.FunctionsID, i.FunctionsItemID, i.FunctionsItemsName, i.ItemPositionCode, i.MKLB
FROM ModuleFunctionsItems i;

-- Groups of the menu-item rights scheme.
-- GroupID holds 6 characters, as the LimitList and ZDLimitList rows do.
CREATE TABLE UserPopedom (
    GroupID   VARCHAR(6)  COLLATE KV NOT NULL PRIMARY KEY,
    GroupName VARCHAR(50) COLLATE KV
);

-- The catalogue of menu items: a five-digit CDID is the module code MKDM and a two-digit number.
CREATE TABLE BasisList (
    MKDM VARCHAR(6)  COLLATE KV NOT NULL,
    MKMC VARCHAR(30) COLLATE KV,
    CDID VARCHAR(10) COLLATE KV NOT NULL,
    CDMC VARCHAR(30) COLLATE KV,
    PRIMARY KEY (MKDM, CDID)
);

-- Toolbar and price-column rights of one menu item for one UserPopedom group.
CREATE TABLE LimitList (
    GroupID   VARCHAR(6)  COLLATE KV NOT NULL,
    ModelID   VARCHAR(6)  COLLATE KV NOT NULL,
    CDID      VARCHAR(10) COLLATE KV NOT NULL,
    Show      CHAR(1) COLLATE KV,
    Saved     CHAR(1) COLLATE KV,
    New       CHAR(1) COLLATE KV,
    Edit      CHAR(1) COLLATE KV,
    Cancel    CHAR(1) COLLATE KV,
    Deleted   CHAR(1) COLLATE KV,
    Checked   CHAR(1) COLLATE KV,
    Rechecked CHAR(1) COLLATE KV,
    Executed  CHAR(1) COLLATE KV,
    Send      CHAR(1) COLLATE KV,
    Acception CHAR(1) COLLATE KV,
    Stop      CHAR(1) COLLATE KV,
    Selected  CHAR(1) COLLATE KV,
    Printion  CHAR(1) COLLATE KV,
    Refresh   CHAR(1) COLLATE KV,
    Closed    CHAR(1) COLLATE KV,
    EXCEL     CHAR(1) COLLATE KV,
    PD        CHAR(1) COLLATE KV,
    YK        CHAR(1) COLLATE KV,
    RKEnd     CHAR(1) COLLATE KV,
    JIESUAN   CHAR(1) COLLATE KV,
    Payment   CHAR(1) COLLATE KV,
    NoticeEnd CHAR(1) COLLATE KV,
    JE        CHAR(1) COLLATE KV,
    DJ        CHAR(1) COLLATE KV,
    BZJ       CHAR(1) COLLATE KV,
    BZJE      CHAR(1) COLLATE KV,
    DFJ       CHAR(1) COLLATE KV,
    DFJE      CHAR(1) COLLATE KV,
    DFBZJE    CHAR(1) COLLATE KV,
    DFBZJ     CHAR(1) COLLATE KV,
    DFZK      CHAR(1) COLLATE KV,
    ZK        CHAR(1) COLLATE KV,
    PRIMARY KEY (GroupID, ModelID, CDID)
);

-- Field rights of one menu item for one UserPopedom group.
CREATE TABLE ZDLimitList (
    GroupID VARCHAR(6)  COLLATE KV NOT NULL,
    ModelID VARCHAR(6)  COLLATE KV NOT NULL,
    CDID    VARCHAR(10) COLLATE KV NOT NULL,
    DM1  CHAR(1) COLLATE KV,
    DM2  CHAR(1) COLLATE KV,
    JE   CHAR(1) COLLATE KV,
    JE1  CHAR(1) COLLATE KV,
    JE2  CHAR(1) COLLATE KV,
    JE3  CHAR(1) COLLATE KV,
    BZJE CHAR(1) COLLATE KV,
    SJJE CHAR(1) COLLATE KV,
    DJ   CHAR(1) COLLATE KV,
    ZK   CHAR(1) COLLATE KV,
    PRIMARY KEY (GroupID, ModelID, CDID)
);

-- Document-number counters: BillID is the key (a document kind's prefix, maybe followed by a party
-- code or a period), BillCount the last number drawn under it. Rows with a BillName are the kinds;
-- their ListID names the kind's header table.
CREATE TABLE BillList (
    BillID    VARCHAR(50) COLLATE KV NOT NULL PRIMARY KEY,
    ListID    VARCHAR(50) COLLATE KV,
    BillName  VARCHAR(50) COLLATE KV,
    BillCount INT NOT NULL DEFAULT 0,
    BillDate  DATETIME
);

-- Who drew each recent number of a counter (the last 1000 per key): a number is given back only by
-- the operator and workstation that drew it, from its own connection or, once that one has gone,
-- from a later one, and only once.
CREATE TABLE BillDraw (
    BillID      VARCHAR(50) COLLATE KV NOT NULL,
    BillCount   INT NOT NULL,
    ULDM        VARCHAR(20) COLLATE KV NOT NULL,
    Workstation VARCHAR(64) NOT NULL,
    SessionID   VARCHAR(40) NOT NULL,
    PRIMARY KEY (BillID, BillCount)
);

-- The one row of system parameters (display names of properties, prices and axes; document controls).
CREATE TABLE Information (
    RowKey      INTEGER PRIMARY KEY,
    GSDM        VARCHAR(50)  COLLATE KV,
    GSMC        VARCHAR(50)  COLLATE KV,
    GSDZ        VARCHAR(50)  COLLATE KV,
    GSDH        VARCHAR(50)  COLLATE KV,
    GSCZ        VARCHAR(50)  COLLATE KV,
    GSYB        VARCHAR(50)  COLLATE KV,
    GSWZ        VARCHAR(50)  COLLATE KV,
    QY          VARCHAR(50)  COLLATE KV,
    QYRQ        DATETIME,
    SpProperty1 VARCHAR(50)  COLLATE KV,
    SpProperty2 VARCHAR(50)  COLLATE KV,
    SpProperty3 VARCHAR(50)  COLLATE KV,
    SpProperty4 VARCHAR(50)  COLLATE KV,
    SpProperty5 VARCHAR(50)  COLLATE KV,
    SpProperty6 VARCHAR(50)  COLLATE KV,
    SpProperty7 VARCHAR(50)  COLLATE KV,
    SpProperty8 VARCHAR(50)  COLLATE KV,
    SpProperty9 VARCHAR(20)  COLLATE KV,
    InPrice1    VARCHAR(50)  COLLATE KV,
    InPrice2    VARCHAR(50)  COLLATE KV,
    InPrice3    VARCHAR(50)  COLLATE KV,
    InPrice4    VARCHAR(50)  COLLATE KV,
    OutPrice1   VARCHAR(50)  COLLATE KV,
    OutPrice2   VARCHAR(50)  COLLATE KV,
    OutPrice3   VARCHAR(50)  COLLATE KV,
    OutPrice4   VARCHAR(50)  COLLATE KV,
    GG1MC       VARCHAR(50)  COLLATE KV,
    GG2MC       VARCHAR(50)  COLLATE KV,
    BillCount   INT,
    GGSel       CHAR(1)      COLLATE KV,
    PC1         CHAR(1)      COLLATE KV,
    SDUsableCountMethod VARCHAR(100) COLLATE KV,
    SMSID       VARCHAR(20)  COLLATE KV,
    SMSPW       VARCHAR(20)  COLLATE KV,
    DHZXRControl VARCHAR(20) COLLATE KV
);

-- Point-of-sale business days of a terminal; Ended "0" while the day is open.
CREATE TABLE PosBusinessDay (
    DayID        INTEGER PRIMARY KEY,
    TerminalCode VARCHAR(20) COLLATE KV NOT NULL,
    BusinessDate VARCHAR(10) COLLATE KV NOT NULL,
    BeginClerk   VARCHAR(6)  COLLATE KV,
    BeginTime    DATETIME,
    EndClerk     VARCHAR(6)  COLLATE KV,
    EndTime      DATETIME,
    Ended        CHAR(1)     COLLATE KV NOT NULL DEFAULT '0'
);
CREATE INDEX PosBusinessDay_Terminal ON PosBusinessDay (TerminalCode, Ended);

-- Departments and employees, and the code-length settings of automatically drawn codes.

-- The department tree: UpID is the parent's ID (0 for the top department), UP the parent's code,
-- UpCode the path of codes from the top, each followed by ";".
CREATE TABLE Department (
    ID       INT          NOT NULL PRIMARY KEY,
    UpID     INT,
    DeptCode VARCHAR(20)  COLLATE KV NOT NULL,
    DeptName VARCHAR(50)  COLLATE KV,
    EngName  VARCHAR(50)  COLLATE KV,
    UP       VARCHAR(20)  COLLATE KV,
    UpCode   VARCHAR(200) COLLATE KV,
    IsTop    CHAR(1)      COLLATE KV,
    Tel      VARCHAR(20)  COLLATE KV,
    EmpCode  VARCHAR(20)  COLLATE KV,
    Address  VARCHAR(100) COLLATE KV,
    StopDate DATETIME,
    Remark   VARCHAR(200) COLLATE KV
);

CREATE TABLE Employee (
    EmpCode      VARCHAR(20)  COLLATE KV NOT NULL PRIMARY KEY,
    EmpName      VARCHAR(50)  COLLATE KV,
    EngName      VARCHAR(50)  COLLATE KV,
    DeptCode     VARCHAR(20)  COLLATE KV,
    Sex          VARCHAR(2)   COLLATE KV,
    IDCard       VARCHAR(50)  COLLATE KV,
    Birthday     DATETIME,
    BeginDate    DATETIME,
    EndDate      DATETIME,
    Education    VARCHAR(50)  COLLATE KV,
    PolitVisage  VARCHAR(50)  COLLATE KV,
    Marriage     VARCHAR(4)   COLLATE KV,
    Height       INT,
    Weight       INT,
    health       VARCHAR(50)  COLLATE KV,
    NativePlace  VARCHAR(20)  COLLATE KV,
    Duty         VARCHAR(20)  COLLATE KV,
    HomeAddress  VARCHAR(100) COLLATE KV,
    HomePost     VARCHAR(6)   COLLATE KV,
    HomeTel      VARCHAR(20)  COLLATE KV,
    LiveAddress  VARCHAR(100) COLLATE KV,
    LivePost     VARCHAR(6)   COLLATE KV,
    LiveTel      VARCHAR(20)  COLLATE KV,
    Mobile       VARCHAR(20)  COLLATE KV
);

-- Code settings by code kind (billno; "010101" the departments): IsAuto "1" draws codes, LevelCount
-- levels at most (the top counting as one), LevelCountN the digits level N adds.
CREATE TABLE M_codeType (
    billno      VARCHAR(10) COLLATE KV NOT NULL PRIMARY KEY,
    IsAuto      CHAR(1)     COLLATE KV,
    LevelCount  INT,
    LevelCount1 INT,
    LevelCount2 INT,
    LevelCount3 INT,
    LevelCount4 INT,
    LevelCount5 INT,
    TotalLen    INT
);

-- Secrets of the system parameters, kept out of Information (which every workstation downloads
-- into its cache): the SMS modem password under the name "SMSPW".
CREATE TABLE SystemSecret (
    Name  VARCHAR(20) COLLATE KV NOT NULL PRIMARY KEY,
    Value VARCHAR(20) COLLATE KV
);

-- One row per day and run of the stock repair: Audit_Result "成功！" or "失败！".
CREATE TABLE AuditToday_Log (
    LogKey       INTEGER PRIMARY KEY,
    Audit_Date   DATETIME    COLLATE KV,
    Audit_Type   VARCHAR(20) COLLATE KV,
    Audit_Result VARCHAR(20) COLLATE KV
);
