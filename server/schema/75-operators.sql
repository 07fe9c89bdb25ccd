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
