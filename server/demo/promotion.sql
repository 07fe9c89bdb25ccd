-- The promotions of the demo company: the seven promotion kinds, two rules, the parameters of both
-- groups (one of each stopped), a rule template of every kind (one stopped), and the template
-- editor on the menu with its rights items 009-001-001 to -006.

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
    ('009-001', '方案模板编辑', '900', 'PromotionModule.dll', 'frmMakeExpression', 'TfrmMakeExpression', 1, '1');

INSERT INTO ModuleFunctionsItems (FunctionsID, FunctionsItemID, FunctionsItemsName, ItemPositionCode, MKLB) VALUES
    ('009-001', '009-001-001', '保存', '001', '1'),
    ('009-001', '009-001-002', '新增', '002', '1'),
    ('009-001', '009-001-003', '修改', '003', '1'),
    ('009-001', '009-001-004', '取消', '004', '1'),
    ('009-001', '009-001-005', '删除', '005', '1'),
    ('009-001', '009-001-006', 'EXCEL', '006', '1');
