-- Sales targets of the agent for the current year, set once (its history row is the baseline), and
-- both target lists in the customer menu; the target windows carry no rights items.
INSERT INTO CustomerSaleIndex (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex,
                               JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex,
                               DecSaleIndex, YearSaleIndex)
VALUES ('A01', strftime('%Y', 'now', 'localtime'), 80000, 60000, 90000, 100000, 110000, 100000, 90000, 90000, 120000,
        150000, 130000, 180000, 1300000);

INSERT INTO CustomerSaleIndexHistore (CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex,
                                      MaySaleIndex, JunSaleIndex, JulSaleIndex, AugSaleIndex, SepSaleINdex,
                                      OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex, OperateDate,
                                      IsFirstIndex)
SELECT CustomerID, YearId, JanSaleIndex, FebSaleIndex, MarSaleIndex, AprSaleIndex, MaySaleIndex, JunSaleIndex,
       JulSaleIndex, AugSaleIndex, SepSaleINdex, OctSaleIndex, NovSaleIndex, DecSaleIndex, YearSaleIndex,
       strftime('%Y-01-05 09:30:00', 'now', 'localtime'), '1'
FROM CustomerSaleIndex;

INSERT INTO ModuleFunctions (FunctionsID, FunctionsName, ModuleID, DllName, FormName, FormClassName, OrderNo, MKLB) VALUES
    ('105-011', '经销商指标管理', '250', 'BasicsModule.dll', 'FrmCustomerSaleIndex', 'TFrmCustomerSaleIndex', 20, '1'),
    ('105-012', '经销商销售指标管理', '250', 'BasicsModule.dll', 'CustomerSaleIndex', 'TCustomerSaleIndex', 21, '1');
