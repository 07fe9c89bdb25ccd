-- The promotions of the demo company: the seven promotion kinds, two rules, the parameters of both
-- groups (one of each stopped), a rule template of every kind (one stopped), the template editor
-- and both bills on the menu with their rights items (009-001-001 to -006, 009-002-001 to -012,
-- 009-003-001 to -012), gifts, and scheme and distribution bills in each state. Flags are set by
-- UPDATE after the rows exist, as the forms set them. Promotions move no goods.

INSERT INTO FA_BaseCode (Code, Descr, TableMXName) VALUES
    ('001', '送积分', 'FA_ExpressionPoint'),
    ('002', '送礼品', 'FA_ExpressionGifts'),
    ('003', '送现金', 'FA_ExpressionCash'),
    ('004', '送储值卡', ''),
    ('005', '送物品', 'FA_ExpressionSP'),
    ('006', '送积分卷', ''),
    ('007', '打折', 'FA_ExpressionZK');

INSERT INTO FA_Rules (Code, Descr) VALUES
    ('001', '取最优惠'),
    ('002', '全部累加');

INSERT INTO FA_Paramters (ParamterCode, ParamterDescr, InfoCode, state, tablename, seq) VALUES
    ('FAVIP_Points', '会员积分', '1', '1', 'VIPList', 1),
    ('FAVIP_Level', '会员等级', '1', NULL, 'VIPList', 2),
    ('FAVIP_Age', '会员年龄', '1', '0', 'VIPList', 3),
    ('FAPOS_Amount', '消费金额', '2', '1', 'POSList', 1),
    ('FAPOS_Qty', '消费数量', '2', '1', 'POSList', 2),
    ('FAPOS_Brand', '品牌代码', '2', '0', 'POSList', 3);

INSERT INTO FA_Expression (Code, FA_BaseCode, Descr, FA_TypeCode, ExFilters, expression, Parameters, TableName, State) VALUES
    ('E001', '001', '积分满百送积分', '1', '', 'Begin 
  if FAVIP_Points > 100 then
    Result := ''001''
  else
    Result := ''000'';   
End;', 'FAVIP_Points', 'FA_ExpressionPoint', '0'),
    ('E002', '002', '消费满五百送礼品', '2', '', 'Begin 
  if FAPOS_Amount >= 500 then
    Result := ''002''
  else
    Result := ''000'';   
End;', 'FAPOS_Amount', 'FA_ExpressionGifts', '0'),
    ('E003', '003', '消费满千返现金', '2', '', 'Begin 
  if FAPOS_Amount >= 1000 then
    Result := ''003''
  else
    Result := ''000'';   
End;', 'FAPOS_Amount', 'FA_ExpressionCash', '0'),
    ('E004', '004', '金卡会员送储值卡', '1', '', 'Begin 
  if FAVIP_Level = ''G'' then
    Result := ''004''
  else
    Result := ''000'';   
End;', 'FAVIP_Level', '', '0'),
    ('E005', '005', '买三件送商品', '2', '', 'Begin 
  if FAPOS_Qty >= 3 then
    Result := ''005''
  else
    Result := ''000'';   
End;', 'FAPOS_Qty', 'FA_ExpressionSP', '0'),
    ('E006', '006', '会员送积分卷', '1', '', 'Begin 
  if FAVIP_Points > 500 then
    Result := ''006''
  else
    Result := ''000'';   
End;', 'FAVIP_Points', '', '0'),
    ('E007', '007', '会员消费打折', '1', '', 'Begin 
  if FAVIP_Points > 100 AND FAPOS_Amount > 200 then
    Result := ''007''
  else
    Result := ''000'';   
End;', 'FAVIP_Points,FAPOS_Amount', 'FA_ExpressionZK', '0'),
    ('E008', '007', '旧版折扣（停用）', '1', '', '', '', 'FA_ExpressionZK', '1');

INSERT OR IGNORE INTO ModuleGroup (ModuleID, Name, Mop, MKLB) VALUES
    ('900', '促销管理', '900', '1');

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-001', '方案模板编辑', '900', 'PromotionModule.dll', 'frmMakeExpression', 'TfrmMakeExpression', 1, '1'),
    ('009-002', '促销方案制成单', '900', 'PromotionModule.dll', 'FA_ProListFrm', 'TFA_ProListFrm', 2, '1'),
    ('009-003', '促销方案投放单', '900', 'PromotionModule.dll', 'FA_StockOutListFrm', 'TFA_StockOutListFrm', 3, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('009-001', '009-001-001', '保存', '001', '1'),
    ('009-001', '009-001-002', '新增', '002', '1'),
    ('009-001', '009-001-003', '修改', '003', '1'),
    ('009-001', '009-001-004', '取消', '004', '1'),
    ('009-001', '009-001-005', '删除', '005', '1'),
    ('009-001', '009-001-006', 'EXCEL', '006', '1'),
    ('009-002', '009-002-001', '保存', '001', '1'),
    ('009-002', '009-002-002', '新增', '002', '1'),
    ('009-002', '009-002-003', '修改', '003', '1'),
    ('009-002', '009-002-004', '取消', '004', '1'),
    ('009-002', '009-002-005', '删除', '005', '1'),
    ('009-002', '009-002-006', '审核', '006', '1'),
    ('009-002', '009-002-007', '复审', '007', '1'),
    ('009-002', '009-002-008', '终止', '008', '1'),
    ('009-002', '009-002-009', '检索', '009', '1'),
    ('009-002', '009-002-010', '查找', '010', '1'),
    ('009-002', '009-002-011', '打印', '011', '1'),
    ('009-002', '009-002-012', '预览', '012', '1'),
    ('009-003', '009-003-001', '保存', '001', '1'),
    ('009-003', '009-003-002', '新增', '002', '1'),
    ('009-003', '009-003-003', '修改', '003', '1'),
    ('009-003', '009-003-004', '取消', '004', '1'),
    ('009-003', '009-003-005', '删除', '005', '1'),
    ('009-003', '009-003-006', '审核', '006', '1'),
    ('009-003', '009-003-007', '发出', '007', '1'),
    ('009-003', '009-003-008', '终止', '008', '1'),
    ('009-003', '009-003-009', '检索', '009', '1'),
    ('009-003', '009-003-010', '查找', '010', '1'),
    ('009-003', '009-003-011', '打印', '011', '1'),
    ('009-003', '009-003-012', '预览', '012', '1');

-- Gifts and scheme bills in each state: saved (FA00001, three lines with points, gifts and cash),
-- checked (FA00002), checked and re-checked (FA00003), stopped (FA00004) and one whose flags were
-- never written (FA00005). Rewards are keyed by the bill number followed by the line number.
INSERT INTO vipGifts (Code, Name) VALUES
    ('G01', '保温杯'),
    ('G02', '购物袋'),
    ('G03', '雨伞');

INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('FA', 'FA_ProList', '促销方案制成单', 5),
    ('FS', 'FA_PeiList', '促销方案投放单', 4);

INSERT INTO FA_ProList (DJBH, DJRQ, Checked, CheckR, CheckTime, Spare1, ReCheckR, ReCheckTime, Stop, StopR, StopTime, ZDR, ZDRQ, ProDescr, RulesCode, Remark, CKDM) VALUES
    ('FA00001', '2026-03-01 00:00:00', '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, '系统管理员', '2026-03-01 00:00:00', '春季会员回馈', '001', '', 'S01'),
    ('FA00002', '2026-03-02 00:00:00', '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, '系统管理员', '2026-03-02 00:00:00', '会员九折', '001', '', 'S01'),
    ('FA00003', '2026-03-03 00:00:00', '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, '系统管理员', '2026-03-03 00:00:00', '买三送T恤', '002', '', 'E01'),
    ('FA00004', '2026-03-04 00:00:00', '0', NULL, NULL, '0', NULL, NULL, '0', NULL, NULL, '系统管理员', '2026-03-04 00:00:00', '停用的积分方案', '001', '', 'S01'),
    ('FA00005', '2026-03-05 00:00:00', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '系统管理员', '2026-03-05 00:00:00', '旧方案', '001', '', NULL);

INSERT INTO FA_ProListMX (DJBH, MXXH, ExpressionCode, ExFilters, Expression, Parameters, TableName, ExpressionID)
SELECT b.DJBH, b.MXXH, e.Code, e.ExFilters, e.expression, e.Parameters, e.TableName, b.DJBH || b.MXXH
FROM (SELECT 'FA00001' AS DJBH, 1 AS MXXH, 'E001' AS Code UNION ALL
      SELECT 'FA00001', 2, 'E002' UNION ALL
      SELECT 'FA00001', 3, 'E003' UNION ALL
      SELECT 'FA00002', 1, 'E007' UNION ALL
      SELECT 'FA00003', 1, 'E005' UNION ALL
      SELECT 'FA00004', 1, 'E001') b
JOIN FA_Expression e ON e.Code = b.Code;

INSERT INTO FA_ExpressionPoint (ExpressionID, Points) VALUES ('FA000011', 12.5), ('FA000041', 5);
INSERT INTO FA_ExpressionGifts (ExpressionID, VIPGiftsCode, VIPGiftsName) VALUES
    ('FA000012', 'G01', '保温杯'),
    ('FA000012', 'G02', '购物袋');
INSERT INTO FA_ExpressionCash (ExpressionID, Cash) VALUES ('FA000013', 20);
INSERT INTO FA_ExpressionZK (ExpressionID, ZK) VALUES ('FA000021', 0.9);
INSERT INTO FA_ExpressionSP (ExpressionID, ProductID, ProductName) VALUES ('FA000031', 'A26001', '男式圆领T恤');

UPDATE FA_ProList SET Checked = '1', CheckR = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('FA00002', 'FA00003');
UPDATE FA_ProList SET Spare1 = '1', ReCheckR = '系统管理员', ReCheckTime = DJRQ WHERE DJBH = 'FA00003';
UPDATE FA_ProList SET Stop = '1', StopR = '系统管理员', StopTime = DJRQ WHERE DJBH = 'FA00004';

-- Distribution bills of the checked schemes: saved (FS00001, two schemes at two outlets), checked
-- (FS00002), checked and sent (FS00003) and stopped (FS00004).
INSERT INTO FA_PeiList (DJBH, DJRQ, Checked, Send, Stop, ZDR, ZDRQ, RulesCode, BeginDate, EndDate, Remark) VALUES
    ('FS00001', '2026-03-10 00:00:00', '0', '0', '0', '系统管理员', '2026-03-10 00:00:00', '001', '2026-04-01 00:00:00', '2026-04-30 00:00:00', ''),
    ('FS00002', '2026-03-11 00:00:00', '0', '0', '0', '系统管理员', '2026-03-11 00:00:00', '001', '2026-04-01 00:00:00', '2026-04-30 00:00:00', ''),
    ('FS00003', '2026-03-12 00:00:00', '0', '0', '0', '系统管理员', '2026-03-12 00:00:00', '002', '2026-05-01 00:00:00', '2026-05-31 00:00:00', ''),
    ('FS00004', '2026-03-13 00:00:00', '0', '0', '0', '系统管理员', '2026-03-13 00:00:00', '001', '2026-06-01 00:00:00', NULL, '');

INSERT INTO FA_PeiListMX (DJBH, SPXH, ProListDJBH, ProDescr, Remark) VALUES
    ('FS00001', 1, 'FA00002', '会员九折', ''),
    ('FS00001', 2, 'FA00003', '买三送T恤', ''),
    ('FS00002', 1, 'FA00002', '会员九折', ''),
    ('FS00003', 1, 'FA00003', '买三送T恤', ''),
    ('FS00004', 1, 'FA00002', '会员九折', '');

INSERT INTO FA_PeiCustomerList (DJBH, CKDM) VALUES
    ('FS00001', 'S01'),
    ('FS00001', 'E01'),
    ('FS00002', 'S01'),
    ('FS00003', 'E02'),
    ('FS00004', 'S01');

UPDATE FA_PeiList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE DJBH IN ('FS00002', 'FS00003');
UPDATE FA_PeiList SET Send = '1', SendR = '系统管理员', sendTime = DJRQ WHERE DJBH = 'FS00003';
UPDATE FA_PeiList SET Stop = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE DJBH = 'FS00004';

-- Special-sale schemes: one from the settings window (TS00001, no type, no shops), a unit-price
-- scheme (TM00001, two shops) and a discount scheme (TM00002, one shop). Price bills: saved
-- (SS00001), checked (SS00002), checked and executed with its prices in force (SS00003) and
-- checked and stopped (SS00004).
INSERT INTO BillList (BillID, ListID, BillName, BillCount) VALUES
    ('TS', 'SDTMScheme', '特卖方案设置', 1),
    ('TM', 'SDTMScheme', '专场调价方案', 2),
    ('SS', 'SDTMSPList', '专场商品调价单', 4),
    ('CJ', 'PromotionsBuyAndGetrmb', '消费满X元送Y元', 1),
    ('CZ', 'PromotionsBuyAndGetZK', '消费满X元打Y折', 1),
    ('PGC260301', 'PointsForCashCardScheme', '积分兑换现金卡方案', 2),
    ('PRS', 'PromotionRegular', '促销套餐设置', 2);

INSERT INTO SDTMScheme (SchemeID, SchemeName, BeginDatetime, EndDatetime, ZDR, ZDRQ, TJLX) VALUES
    ('TS00001', '春季特卖', '2026-03-01 00:00:00', '2026-03-31 00:00:00', '系统管理员', '2026-02-20 00:00:00', NULL),
    ('TM00001', '五一单价特卖', '2026-05-01 00:00:00', '2026-05-07 00:00:00', '系统管理员', '2026-04-20 00:00:00', '0'),
    ('TM00002', '国庆折扣特卖', '2026-10-01 00:00:00', '2026-10-07 00:00:00', '系统管理员', '2026-09-20 00:00:00', '1');

INSERT INTO SDTMSDList (SchemeID, StorageID, StorageName) VALUES
    ('TM00001', 'S01', '上海旗舰店'),
    ('TM00001', 'S92', '南京分部商店'),
    ('TM00002', 'S98', '无锡分部商店');

INSERT INTO SDTMSPList (TMBH, SchemeID, DJRQ, ZDR, ZDRQ, Checked, Executed, Stoped, Remark) VALUES
    ('SS00001', 'TM00001', '2026-04-21 00:00:00', '系统管理员', '2026-04-21 00:00:00', '0', '0', '0', ''),
    ('SS00002', 'TM00001', '2026-04-22 00:00:00', '系统管理员', '2026-04-22 00:00:00', '0', '0', '0', ''),
    ('SS00003', 'TM00002', '2026-09-21 00:00:00', '系统管理员', '2026-09-21 00:00:00', '0', '0', '0', ''),
    ('SS00004', 'TM00002', '2026-09-22 00:00:00', '系统管理员', '2026-09-22 00:00:00', '0', '0', '0', '');

INSERT INTO SDTMSPListMX (TMBH, ProductID, DJ, BZJ, ZK, ZSZ, IFPointExChange) VALUES
    ('SS00001', 'A26001', 99, 139, 0.71, '0', '1'),
    ('SS00001', 'A26002', 149, 199, 0.75, '1', '0'),
    ('SS00002', 'A26002', 159, 199, 0.8, '0', '0'),
    ('SS00003', 'A26001', 111.2, 139, 0.8, '1', '1'),
    ('SS00004', 'A26002', 179.1, 199, 0.9, '0', '0');

UPDATE SDTMSPList SET Checked = '1', Checker = '系统管理员', CheckTime = DJRQ WHERE TMBH IN ('SS00002', 'SS00003', 'SS00004');
UPDATE SDTMSPList SET Executed = '1', Executer = '系统管理员', ExecuteTime = DJRQ WHERE TMBH = 'SS00003';
UPDATE SDTMSPList SET Stoped = '1', Stoper = '系统管理员', StopTime = DJRQ WHERE TMBH = 'SS00004';

INSERT INTO LocalSDTMSPListHost (SchemeID, TMBH, ProductID, DJ, BZJ, ZK, ZSZ, IFPointExChange, Executer, ExecuteTime) VALUES
    ('TM00002', 'SS00003', 'A26001', 111.2, 139, 0.8, '1', '1', '系统管理员', '2026-09-21 00:00:00');

-- Spend-and-get schemes: a cash scheme at two shops (CJ00001) and a checked discount scheme at one
-- (CZ00001).
INSERT INTO PromotionsBuyAndGetrmb (BuyandGetBH, StorageID, PromotionsCode, StartDate, StopDate, JE, JE1, Remark, ZDR, CreateTime, StorageStr, StorageStr1, Checked) VALUES
    ('CJ00001', 'CK02', '0001', '2026-06-01 00:00:00', '2026-06-30 00:00:00', 500, 50, '', '系统管理员', '2026-05-20 10:00:00', '''上海旗舰店仓'',''南京分部商店仓''', '  StorageID in (''CK02'',''CK92'') ', '0'),
    ('CJ00001', 'CK92', '0001', '2026-06-01 00:00:00', '2026-06-30 00:00:00', 500, 50, '', '系统管理员', '2026-05-20 10:00:00', '''上海旗舰店仓'',''南京分部商店仓''', '  StorageID in (''CK02'',''CK92'') ', '0');

INSERT INTO PromotionsBuyAndGetZK (BuyandGetBH, StorageID, PromotionsCode, StartDate, StopDate, JE, ZK, Remark, ZDR, CreateTime, StorageStr, StorageStr1, Checked, Checker, CheckTime) VALUES
    ('CZ00001', 'CK02', '0002', '2026-07-01 00:00:00', '2026-07-31 00:00:00', 300, 0.9, '', '系统管理员', '2026-06-20 10:00:00', '''上海旗舰店仓''', '  StorageID in (''CK02'') ', '1', '系统管理员', '2026-06-21 00:00:00');

-- Points-for-cash card schemes: a new one at two shops (March) and a checked one at one of them
-- (April).
INSERT INTO PointsForCashCardScheme (SchemeID, SchemeName, PointsUnit, CashCardJE, BeginDate, EndDate, Checked, Executed, Stoped, Documenter, DocumentTime, Remark) VALUES
    ('PGC26030100001', '三月积分换卡', 100, 10, '2026-03-01 00:00:00', '2026-03-31 00:00:00', '0', '0', '0', '系统管理员', '2026-03-01 00:00:00', ''),
    ('PGC26030100002', '四月积分换卡', 200, 25, '2026-04-01 00:00:00', '2026-04-30 00:00:00', '0', '0', '0', '系统管理员', '2026-03-01 00:00:00', '');

INSERT INTO PointsForCashCardSchemeMX (SchemeID, SDDM, STATUS) VALUES
    ('PGC26030100001', 'CK02', '0'),
    ('PGC26030100001', 'CK92', '0'),
    ('PGC26030100002', 'CK02', '1');

UPDATE PointsForCashCardScheme SET Checked = '1', Checker = '系统管理员', CheckedTime = '2026-03-02 00:00:00' WHERE SchemeID = 'PGC26030100002';

-- Packages: an unchecked one with two detail rows at one shop (PRS00001) and a checked one
-- (PRS00002).
INSERT INTO PromotionRegular (DJBH, DJMC, EndDate, JE, Checked, ZDR, ZDRQ) VALUES
    ('PRS00001', '夏季T恤套餐', '2026-08-31 00:00:00', 297, '0', '系统管理员', '2026-06-01 00:00:00'),
    ('PRS00002', '衬衫两件套', '2026-09-30 00:00:00', 260, '0', '系统管理员', '2026-06-02 00:00:00');

INSERT INTO PromotionRegularMx (DJBH, XH, SpProperty1, SpProperty1MC, DJ, SL, IsReq) VALUES
    ('PRS00001', 1, '01,', '01,', 99, 2, '1'),
    ('PRS00001', 2, 'A01,', 'A01,', 99, 1, '0'),
    ('PRS00002', 1, '01,', '01,', 130, 2, '1');

INSERT INTO PromotionRegSD (DJBH, SDID) VALUES
    ('PRS00001', 'S01'),
    ('PRS00002', 'S92');

UPDATE PromotionRegular SET Checked = '1', Checker = '系统管理员', CheckTime = '2026-06-03 00:00:00' WHERE DJBH = 'PRS00002';

-- The special-sale scheme settings on the menu; they check no rights.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-006', '特卖方案设置', '900', 'PromotionModule.dll', 'SDTMScheme', 'TSDTMScheme', 6, '1');

-- The special-event price bill on the menu with its rights items (009-004-001 to -011).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-004', '专场商品调价单', '900', 'PromotionModule.dll', 'SDTMSPList', 'TSDTMSPList', 4, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('009-004', '009-004-001', '保存', '001', '1'),
    ('009-004', '009-004-002', '新增', '002', '1'),
    ('009-004', '009-004-003', '修改', '003', '1'),
    ('009-004', '009-004-004', '取消', '004', '1'),
    ('009-004', '009-004-005', '删除', '005', '1'),
    ('009-004', '009-004-006', '审核', '006', '1'),
    ('009-004', '009-004-007', '执行', '007', '1'),
    ('009-004', '009-004-008', '终止', '008', '1'),
    ('009-004', '009-004-009', '查找', '009', '1'),
    ('009-004', '009-004-010', '打印', '010', '1'),
    ('009-004', '009-004-011', '完成', '011', '1');

-- The spend-and-get schemes on the menu; they check no rights.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-007', '消费满X元送Y元', '900', 'PromotionModule.dll', 'SalPrtSet', 'TSalPrtSet', 7, '1'),
    ('009-008', '消费满X元打Y折', '900', 'PromotionModule.dll', 'SalesPromList', 'TSalesPromList', 8, '1');

-- The points-for-cash card schemes on the menu; they check no rights.
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-009', '积分兑换现金卡方案', '900', 'PromotionModule.dll', 'PointsForCashCardScheme', 'TPointsForCashCardScheme', 9, '1');

-- The promotion packages on the menu with their rights items (009-005-001 to -007).
INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('009-005', '促销套餐设置', '900', 'PromotionModule.dll', 'SetRegular', 'TSetRegular', 5, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('009-005', '009-005-001', '保存', '001', '1'),
    ('009-005', '009-005-002', '新增', '002', '1'),
    ('009-005', '009-005-003', '修改', '003', '1'),
    ('009-005', '009-005-004', '取消', '004', '1'),
    ('009-005', '009-005-005', '删除', '005', '1'),
    ('009-005', '009-005-006', '审核', '006', '1'),
    ('009-005', '009-005-007', '查找', '007', '1');
