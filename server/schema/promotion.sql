-- Promotions: the parameters the rule scripts name (InfoCode "1" VIP fields, "2" data-set fields;
-- state NULL or "1" in use, anything else stopped). Kinds, rules and templates are in the
-- administration area.
CREATE TABLE FA_Paramters (
    ParamterCode  VARCHAR(50)  COLLATE KV NOT NULL PRIMARY KEY,
    ParamterDescr VARCHAR(100) COLLATE KV,
    InfoCode      CHAR(1)      COLLATE KV,
    state         CHAR(1)      COLLATE KV,
    tablename     VARCHAR(50)  COLLATE KV,
    seq           INTEGER
);
