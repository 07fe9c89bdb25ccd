-- Every SQL text the client sends, one entry per text, entries separated by a line "GO".
-- Values the client fills in (codes, numbers, dates) are shown with sample values.
-- Add the texts of new client code here; the corpus test translates each one.
-- login, operator and rights
SELECT Top 1 PWD FROM UserList WHERE ULDM='0001'
GO
Exec st_CheckUserLoginNew '0001','e10adc3949ba59abbe56e057f20f883e','/1','0'
GO
 select UserList.ULDM,UserList.ULMC,UserList.SSBM,UserList.QDDM,UserList.CustomerID,UserList.jxsdm,UserList.GroupID, UserList.SYZT,UserList.URLB,UserList.Dept,UserList.scope,Route.SJQD from UserList,Route where UserList.ULDM='0001' and UserList.QDDM=Route.qddm and UserList.SYZT<>0 
GO
 Exec st_RightList 'D01' ,'0'
GO
 select * from  BillList where billname<>''
GO
 select * from  UserListMX where ULDM='0001' 
GO
 Exec ST_GetLimitList '0001','1','0'
GO
 Exec ST_GetLimitListMX '0001','1','0'
GO
select *  from  Information
GO
select * from  SpList
GO
SELECT  top 1 * FROM MessageList 
GO
SELECT GETDATE() AS Data
GO
-- month end
Select * from AccountMonthEndMode
GO
Select Top 1 * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC
GO
-- data persistence routines
select ProductID,ProductName from   SpList where stop<>1
GO
 select * from   PriceAdjustList where  DJRQ>='2026-04-01'  order  by  djbh  
GO
 select * from   VW_PeihuoStoList where  DJRQ>='2026-04-01' and ckdm in (Select CKDM From UserListMX Where ULDM='0001')  order  by  djrq desc,djbh  
GO
exec st_GetQueryDataFromServer 'vw_routePeihuo',' and djrq>=''2026-04-01''','FranchiserShipment'
GO
exec st_GetQueryDataFromServer 'vw_ckjxcmx','','KCTJALL'
GO
-- size matrix
SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2
GO
SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2
GO
-- grid layouts
delete from List_view where clistname='TRouteStat.DBGridEh1'
GO
select * from List_view
GO
select * from List_view where cListName=
'TRouteStat.DBGridEh1'
 order by ino
GO
select * from List_view where cListName=
'TRouteAnalyse.DCube1'
 order by cFieldType ,ino
GO
delete from List_view where (clistname='TRouteStat.DBGridEh1') or (clistname='TRouteStat.DBGridEh2')
GO
-- area levels
SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1
GO
-- product picker
Select * from SpProperty9 order by ggdm 
GO
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,SpProperty9,CostPrice from SpList where stop<>1 
GO
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,SpProperty9,CostPrice from SpList where stop<>1  and SpProperty1 in ('01','02') and ProductID like '%A1%'
GO
select * from VW_PeihuoStoListMX where ProductID IN (SELECT ProductID FROM SpList WHERE   SpProperty1 in ('01') )
GO
select * from VW_PeihuoStoListMX where ProductID in ('P01','P02') 
GO
-- customer, channel, warehouse and supplier pickers
select * from CustomerNavigation where TableName<>'StorageClass'
GO
select * from CustomerNavigation WHERE TableName<>'CustomerClass'
GO
Select * FROM CustomerList where   CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl WHERE sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM='0001')) and QYDM in ('A1')
GO
Select * FROM CustomerList where    1=1 and LBDM='01'
GO
select * from VW_RoutePeihuoList where CustomerID IN (SELECT DISTINCT DefStock FROM CustomerList WHERE  CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl WHERE sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM='0001'))  and QYDM in ('A1'))
GO
Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList where IsNull(Stop,'1')<>'0'
GO
Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock FROM CustomerList where IsNull(Stop,'1')<>'0' and CustomerID not in ('C01','C02')
GO
select QDDM,QDMC,LBDM,QYDM,SJQD FROM ROUTE    where LBDM='01'
GO
select storageID,storageName,QDDM,QYDM,LBDM,XZDM,zk FROM  storageList where IsNull(Stop,'1')<>'0' and xz='1'  and Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='0001')  
GO
select * from StorageList  Where  Stop<>0 and storageID in (Select CKDM From UserListMX Where ULDM='0001') and xzdm=2 
GO
select * from StorageList  Where  Stop<>0   
GO
select SupplierID,SupplierName,LBDM,SXDM,QDDM,QYDM,JGXZ,ZK FROM SupplierList
GO
-- base data maintenance
Select PPDM,PPMC from PINPAI order by PPdm 
GO
Select GGDM,GGMC from SpProperty1 order by GGDM 
GO
Select GGDM,GGMC from SpProperty9 order by GGDM 
GO
Select GGDM,GGMC from guige1 order by GGDM 
GO
Select GGDM,GGMC,GGWZ1,GGWZ2 from guige2 order by GGDM 
GO
Select DWDM,DWMC from DanWei order by Dwdm 
GO
Select GroupID,GroupName from Group1 order by GroupID 
GO
Select GroupID,GroupName from Group2 order by GroupID 
GO
Select * from SpList order by ProductID 
GO
delete from SpGuige2 where rtrim(SPDM)='P01' delete from SpGuige1 where rtrim(SPDM)='P01' delete from SpList where rtrim(ProductID)='P01'
GO
 delete from Area where rtrim(QYDM)='A1'
GO
 delete from AreaType where rtrim(AreaTypeCode)='T1'
GO
-- price, cost and customer price adjustments
Select * from PriceAdjustList order by djbh 
GO
Select * from CostAdjustList order by djbh 
GO
Select * from CutmerSpListPriceAdj order by djbh 
GO
select * from cutmerSpList
GO
update PriceAdjustList set Checked='1',Checker='张三',CheckRQ='2026-05-13' where djbh='JG0001'
GO
update CutmerSpListPriceAdj set ReChecked='1',ReChecker='张三',ReCheckTime='2026-05-13' where rtrim(djbh)='CUA0001'
GO
exec ST_CUSTOMER_SPLIST_PRICE_ADJUST 'CUA0001','C01','0'
GO
-- departments and module tree
Select DeptCode,DeptName,Up,UpCode,convert(varchar(200),'['+DeptCode+']'+DeptName) CodeName from Department 
GO
SELECT (ISNULL(MAX(CONVERT(INT,SUBSTRING(Deptcode,LEN(Deptcode)-2+1,2))),0) + 1 ) AS MaxNumb FROM Department WHERE UpID=3
GO
SELECT mg.ModuleID, mg.[Name], mg.Mop, mg.MKLB,  CASE WHEN SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop))='' THEN '000' ELSE SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop)) END  AS TopID  FROM ModuleGroup mg  WHERE MKLB=1 UNION  SELECT '000' AS ModuleID, '全部' as [Name], '000' as Mop, 1 as MKLB,'' as TopID 
GO
UPDATE customerlist SET uldm='' WHERE uldm='0002'
GO
UPDATE CustomerList SET ULDM=C.ULDM FROM(SELECT * FROM UserListMX WHERE uldm='0002') C WHERE DefStock=C.CKDM
GO
-- channel documents
select top 1 B.djbh,B.djrq,DATEDIFF(day, B.djrq,GetDate()) as TimeInterval,CONVERT(NUMERIC(18,2),avg(A.dj)) as dj,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ,CONVERT(NUMERIC(18,2),Sum(A.BZJE)/Sum(A.sl)) as BZJE from RoutePeihuoListMX A,RoutePeihuoList B where A.djbh=B.djbh and A.ProductID='P01' and isnull(B.stop,0)<>1 and B.djrq<='2026-05-13' and B.DM1='C01' Group by A.ProductID,B.djbh,B.djrq HAVING SUM(A.SL) <>0 order by B.djrq desc,B.djbh desc
GO
select Top 1  B.djrq,CONVERT(NUMERIC(18,2),Sum(A.SL)) as SL,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ  from RoutePeihuoRetListMX A,RoutePeihuoRetList B where A.djbh=B.djbh and A.ProductID='P01' group by B.djrq order by B.djrq desc
GO
select djbh from RoutePeihuoNotList where isnull(stop,0)<>1 and djbh<>'RN0001' and djgl='WM0001' union all select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djgl='WM0001'
GO
update WholeMixNotList set Executed=0 where djbh='WM0001'
GO
UPDATE PeihuoAPPList SET spare8=1 where djbh='PA0001'
GO
UPDATE PeihuoAPPList SET spare8=spare8+1 where djbh='PA0001'
GO
update RoutePeihuoList set Stop='1',Stoper='张三', StopTime=CONVERT(VARCHAR(10),GETDATE(),120) where djbh='RP0001'
GO
EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'SP0001','PR','Send','张三'
GO
Exec st_UpdateBoxUpAmount 'SAVE/BX0001'
GO
-- warehouse, settlement, promotions and coupons
IF object_id('StorageJXCList0001') is not null drop TABLE StorageJXCList0001
GO
EXEC St_GetOrdExeUsableCount '2026-05-13','','','CK1','4','P01','' 
GO
EXEC ST_ExecuteTodiffListExp 'PR0001','PR','张三','' 
GO
Exec  ST_BILLJIESUAN  'JS0001','1'
GO
 Exec st_PointForCashCardChecked'PC0001'
GO
EXEC ST_AllocateAppExecute'AA0001','张三'
GO
EXEC ST_LocalSDTMSPList'TM0001'
GO
SELECT SchemeID,'' AS TMBH,SchemeID+'_'+SchemeName AS SchemeName FROM SDTMScheme UNION SELECT SchemeID,TMBH,TMBH as SchemeID FROM SDTMSPList ORDER BY SchemeID,TMBH 
GO
 UPdate PointsForCashCardSchemeMX SET STATUS='2' WHERE SchemeID ='PC0001'
GO
 DELETE FROM PointsForCashCardSchemeMX WHERE SchemeID='PC0001'
GO
 Update CouponsScrapList Set Executed='1', Executer='张三',ExecutedTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE DJBH='CS0001' UPDATE CouponsCreateListMX SET UseState = '3',UseStateName='已报废' WHERE CouponsID IN (SELECT CouponsID FROM CouponsScrapListMX WHERE DJBH='CS0001')
GO
 Delete CouponsScrapList Where DJBH='CS0001'
GO
 Delete From POSRetList where DJBH='PT0001'
GO
UPDATE CouponsCreateListMX SET WDLimitIF ='1' WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH='CX0001')
GO
SELECT participant, CASE WHEN SXDM='7' THEN DLSD ELSE CustomerID END AS CustomerID FROM PromotionCustomer WHERE DJBH='CJ0001'
GO
-- order fair analysis
SELECT ywType,CustomerName,dlmc,ProductID,ProductName,gg1dm,gg1mc,sl,je,bzje  FROM (  SELECT CONVERT(VARCHAR(20),'直营') YWType,CustomerName,dlmc,ProductID,ProductName,SpProperty1 GG1DM,GG1MC,sum(sl) SL,sum(je) je,sum(BZJE) BZJE  FROM VW_OrderGoodsList WHERE OrderGMBillType='DH0001' AND isnull(IsSelfShopBigArea,0)=1  GROUP BY CustomerID,CustomerName,dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc  UNION ALL  SELECT '代理' YWType,'代理' CustomerName,dlmc,ProductID,ProductName,SpProperty1 gg1dm,gg1mc,sum(sl) SL,sum(je) je,sum(BZJE) BZJE  FROM VW_OrderGoodsList WHERE OrderGMBillType='DH0001' AND isnull(IsSelfShopBigArea,0)<>1  GROUP BY dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc) b 
GO
select * from (select  top 1 instorecode,productid,dj,zk,bzj,convert(numeric(18,2),sum(isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert(numeric(18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX  group by instorecode,productid,dj,zk,bzj) a order by instorecode
GO
select * from CouponsList where 1=1 and Substring(SingleID,1,2) = 'AB'
