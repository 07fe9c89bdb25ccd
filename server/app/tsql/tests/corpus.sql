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
-- translate-only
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
-- translate-only
 select * from   PriceAdjustList where  DJRQ>='2026-04-01'  order  by  djbh  
GO
-- translate-only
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
-- translate-only
delete from List_view where clistname='TRouteStat.DBGridEh1'
GO
-- translate-only
select * from List_view
GO
-- translate-only
select * from List_view where cListName=
'TRouteStat.DBGridEh1'
 order by ino
GO
-- translate-only
select * from List_view where cListName=
'TRouteAnalyse.DCube1'
 order by cFieldType ,ino
GO
-- translate-only
delete from List_view where (clistname='TRouteStat.DBGridEh1') or (clistname='TRouteStat.DBGridEh2')
GO
-- area levels
-- translate-only
SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1
GO
-- product picker
Select * from SpProperty9 order by ggdm 
GO
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,SpProperty9,CostPrice from SpList where stop<>1 
GO
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,SpProperty9,CostPrice from SpList where stop<>1  and SpProperty1 in ('01','02') and ProductID like '%A1%'
GO
-- translate-only
select * from VW_PeihuoStoListMX where ProductID IN (SELECT ProductID FROM SpList WHERE   SpProperty1 in ('01') )
GO
-- translate-only
select * from VW_PeihuoStoListMX where ProductID in ('P01','P02') 
GO
-- customer, channel, warehouse and supplier pickers
-- translate-only
select * from CustomerNavigation where TableName<>'StorageClass'
GO
-- translate-only
select * from CustomerNavigation WHERE TableName<>'CustomerClass'
GO
Select * FROM CustomerList where   CustomerID IN ( SELECT DISTINCT JXSDM AS ITEM FROM StorageList sl WHERE sl.storageID IN (SELECT ckdm FROM UserListMX  WHERE ULDM='0001')) and QYDM in ('A1')
GO
Select * FROM CustomerList where    1=1 and LBDM='01'
GO
-- translate-only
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
-- translate-only
Select * from PriceAdjustList order by djbh 
GO
-- translate-only
Select * from CostAdjustList order by djbh 
GO
-- translate-only
Select * from CutmerSpListPriceAdj order by djbh 
GO
-- translate-only
select * from cutmerSpList
GO
-- translate-only
update PriceAdjustList set Checked='1',Checker='张三',CheckRQ='2026-05-13' where djbh='JG0001'
GO
-- translate-only
update CutmerSpListPriceAdj set ReChecked='1',ReChecker='张三',ReCheckTime='2026-05-13' where rtrim(djbh)='CUA0001'
GO
exec ST_CUSTOMER_SPLIST_PRICE_ADJUST 'CUA0001','C01','0'
GO
-- departments and module tree
-- translate-only
Select DeptCode,DeptName,Up,UpCode,convert(varchar(200),'['+DeptCode+']'+DeptName) CodeName from Department 
GO
-- translate-only
SELECT (ISNULL(MAX(CONVERT(INT,SUBSTRING(Deptcode,LEN(Deptcode)-2+1,2))),0) + 1 ) AS MaxNumb FROM Department WHERE UpID=3
GO
SELECT mg.ModuleID, mg.[Name], mg.Mop, mg.MKLB,  CASE WHEN SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop))='' THEN '000' ELSE SUBSTRING(mg.Mop,0,CHARINDEX('-',mg.Mop)) END  AS TopID  FROM ModuleGroup mg  WHERE MKLB=1 UNION  SELECT '000' AS ModuleID, '全部' as [Name], '000' as Mop, 1 as MKLB,'' as TopID 
GO
UPDATE customerlist SET uldm='' WHERE uldm='0002'
GO
UPDATE CustomerList SET ULDM=C.ULDM FROM(SELECT * FROM UserListMX WHERE uldm='0002') C WHERE DefStock=C.CKDM
GO
-- channel documents
-- translate-only
select top 1 B.djbh,B.djrq,DATEDIFF(day, B.djrq,GetDate()) as TimeInterval,CONVERT(NUMERIC(18,2),avg(A.dj)) as dj,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ,CONVERT(NUMERIC(18,2),Sum(A.BZJE)/Sum(A.sl)) as BZJE from RoutePeihuoListMX A,RoutePeihuoList B where A.djbh=B.djbh and A.ProductID='P01' and isnull(B.stop,0)<>1 and B.djrq<='2026-05-13' and B.DM1='C01' Group by A.ProductID,B.djbh,B.djrq HAVING SUM(A.SL) <>0 order by B.djrq desc,B.djbh desc
GO
-- translate-only
select Top 1  B.djrq,CONVERT(NUMERIC(18,2),Sum(A.SL)) as SL,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ  from RoutePeihuoRetListMX A,RoutePeihuoRetList B where A.djbh=B.djbh and A.ProductID='P01' group by B.djrq order by B.djrq desc
GO
-- translate-only
select djbh from RoutePeihuoNotList where isnull(stop,0)<>1 and djbh<>'RN0001' and djgl='WM0001' union all select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djgl='WM0001'
GO
-- translate-only
update WholeMixNotList set Executed=0 where djbh='WM0001'
GO
-- translate-only
UPDATE PeihuoAPPList SET spare8=1 where djbh='PA0001'
GO
-- translate-only
UPDATE PeihuoAPPList SET spare8=spare8+1 where djbh='PA0001'
GO
-- translate-only
update RoutePeihuoList set Stop='1',Stoper='张三', StopTime=CONVERT(VARCHAR(10),GETDATE(),120) where djbh='RP0001'
GO
EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'SP0001','PR','Send','张三'
GO
Exec st_UpdateBoxUpAmount 'SAVE/BX0001'
GO
-- warehouse, settlement, promotions and coupons
-- translate-only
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
-- translate-only
SELECT SchemeID,'' AS TMBH,SchemeID+'_'+SchemeName AS SchemeName FROM SDTMScheme UNION SELECT SchemeID,TMBH,TMBH as SchemeID FROM SDTMSPList ORDER BY SchemeID,TMBH 
GO
-- translate-only
 UPdate PointsForCashCardSchemeMX SET STATUS='2' WHERE SchemeID ='PC0001'
GO
-- translate-only
 DELETE FROM PointsForCashCardSchemeMX WHERE SchemeID='PC0001'
GO
-- translate-only
 Update CouponsScrapList Set Executed='1', Executer='张三',ExecutedTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE DJBH='CS0001' UPDATE CouponsCreateListMX SET UseState = '3',UseStateName='已报废' WHERE CouponsID IN (SELECT CouponsID FROM CouponsScrapListMX WHERE DJBH='CS0001')
GO
-- translate-only
 Delete CouponsScrapList Where DJBH='CS0001'
GO
-- translate-only
 Delete From POSRetList where DJBH='PT0001'
GO
-- translate-only
UPDATE CouponsCreateListMX SET WDLimitIF ='1' WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH='CX0001')
GO
-- translate-only
SELECT participant, CASE WHEN SXDM='7' THEN DLSD ELSE CustomerID END AS CustomerID FROM PromotionCustomer WHERE DJBH='CJ0001'
GO
-- order fair analysis
-- translate-only
SELECT ywType,CustomerName,dlmc,ProductID,ProductName,gg1dm,gg1mc,sl,je,bzje  FROM (  SELECT CONVERT(VARCHAR(20),'直营') YWType,CustomerName,dlmc,ProductID,ProductName,SpProperty1 GG1DM,GG1MC,sum(sl) SL,sum(je) je,sum(BZJE) BZJE  FROM VW_OrderGoodsList WHERE OrderGMBillType='DH0001' AND isnull(IsSelfShopBigArea,0)=1  GROUP BY CustomerID,CustomerName,dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc  UNION ALL  SELECT '代理' YWType,'代理' CustomerName,dlmc,ProductID,ProductName,SpProperty1 gg1dm,gg1mc,sum(sl) SL,sum(je) je,sum(BZJE) BZJE  FROM VW_OrderGoodsList WHERE OrderGMBillType='DH0001' AND isnull(IsSelfShopBigArea,0)<>1  GROUP BY dldm,dlmc,ProductID,ProductName,SpProperty1,gg1mc) b 
GO
-- translate-only
select * from (select  top 1 instorecode,productid,dj,zk,bzj,convert(numeric(18,2),sum(isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert(numeric(18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX  group by instorecode,productid,dj,zk,bzj) a order by instorecode
GO
-- translate-only
select * from CouponsList where 1=1 and Substring(SingleID,1,2) = 'AB'
GO
-- texts of the document, report and maintenance forms
-- translate-only
delete from List_view
GO
select storageID,storageName,QDDM,QYDM,LBDM,XZDM,zk FROM  storageList where IsNull(Stop,'1')<>'0' and xz='1'
GO
exec ST_CUSTOMER_SPLIST_PRICE_ADJUST
GO
-- translate-only
select 1 from   RoutePeihuoList where  1=1
GO
EXEC st_Area '1','1'
GO
-- TShopAreaSet
Select * from CustomerList where SXDM is not null ORDER BY  SXDM,CustomerID
GO
-- TShopAreaSet
Select * from CustomerList where SXDM is not null and SXDM='1' ORDER BY  SXDM,CustomerID
GO
-- TShopAreaSet
-- translate-only
SELECT * FROM customerlist WHERE SXDM='1' and QYDM IN (SELECT qydm FROM VW_Area1 WHERE Up='A01')
GO
delete from StorageList where rtrim(StorageID)='CK1' delete from CustomerListMX where rtrim(CustomerID)='C01'
GO
delete from CustomerDefineSpPrice where rtrim(CustomerID)='C01' delete from CustomerList where rtrim(CustomerID)='C01'
GO
-- TChoiseArea
Select CustomerID,CustomerName from CustomerList where (QDDM = 'A01') and (SXDM in ('1', '2', '4'))order by QDDM
GO
-- TStorageSel
Select CustomerID,CustomerName from CustomerList where QDDM='A01'  order by QDDM
GO
delete from TransferArea where rtrim(StorageID)='1'
GO
-- TStorageSel
exec st_InsertMoveCkByNew '1'
GO
-- TNumMaintenance
Select storageID,storageName from StorageList where storageID like '%A01%' order by storageID
GO
-- TArea
Select * from Area where Spare2 IN (SELECT AreaTypeCode FROM AreaType WHERE Upcode LIKE '%1%')
GO
-- TStorageSel
SELECT A.CustomerID FROM customerlist A,UserListMX B WHERE B.CKDM=A.DefStock and B.uldm=1 AND IsNull(A.uldm,'')<>'' AND IsNull(A.ULDM,'')<>'A01'
GO
UPDATE customerlist SET uldm='' WHERE uldm=1 delete from UserListMX where rtrim(ULDM)=1 delete from UserList where rtrim(ULDM)='A01'
GO
exec ST_GetLimitTreeList_new '','','0'
GO
select GroupID,FunctionsID,Rights,MKLB from ModuleRights  where GroupID=1 and MKLB=1
GO
delete from ModuleRightsMX where rtrim(GroupID)=1 delete from ModuleRights where rtrim(GroupID)=1 delete from UserGroup where rtrim(GroupID)='A01'
GO
-- translate-only
SELECT MAX(ISNULL(ID,0)) AS MAXID FROM Department
GO
-- translate-only
SELECT CONVERT(VARCHAR(1),ISNULL(MAX(CONVERT(INT,SUBSTRING(Deptcode,LEN(Deptcode)-1+1,1))),0) + 1 ) AS MaxNumb FROM Department WHERE UpID='A01'
GO
-- TUserUopedomSet
Select * from BasisList order by MKDM,CDID
GO
Select * from AccountMonthEnd where IsAccountMonEnd=1 and year='A01' order by month
GO
Select * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC
GO
-- translate-only
Select * from RoutePeihuoList where isnull(stop,'0')<>1 and djrq>='2026-04-01' and djrq<='2026-04-30' order by djbh
GO
Select * from AccountMonthEnd where year='A01' and month=1 and (IsAccountMonEnd=1)
GO
SELECT TOP 1 djrq FROM StoragePALList where dm2='A01' ORDER BY djrq desc
GO
-- translate-only
delete from BillClearApplyMX where rtrim(DJBH)='A01'
GO
-- translate-only
Update BillClearApply Set Checked='1', Checker='A01',CheckTime='A01'
GO
-- translate-only
select * from AuditToday_Log where Audit_Date>='2026-04-01' and Audit_Date<='2026-04-01' order by Audit_Date desc
GO
-- translate-only
select * from AuditToday_Log where Audit_Date>='A01' and Audit_Date<='A01'
GO
exec st_PrintTable 'A01','A01'
GO
-- translate-only
select productid,spproperty1 as dldm,lbmc as dlmc from VW_SplistView order by productid
GO
EXEC st_SPBarCodeCheck
GO
-- TExcelDataImport
SELECT s.SPDM,s.GGDM,g.GGWZ1, g.GGWZ2   FROM SPGuige2 s INNER JOIN  Guige2 g ON g.GGDM = s.GGDM  WHERE s.SPDM='A01'  ORDER BY g.GGWZ1, g.GGWZ2
GO
SELECT A.SPDM AS SPDM,A.GGDM AS GGDM,B.GGMC AS GGMC FROM SPGuige1 A LEFT JOIN Guige1 B ON A.GGDM = B.GGDM  WHERE A.SPDM='A01' ORDER BY GGDM
GO
EXEC St_GetOrdExeUsableCount 'A01'
GO
-- translate-only
select Top 1  B.djrq,CONVERT(NUMERIC(18,2),Sum(A.SL)) as SL,CONVERT(NUMERIC(18,2),avg(A.BZJ)) as BZJ  from RoutePeihuoRetListMX A,RoutePeihuoRetList B where A.djbh=B.djbh and A.ProductID='A01' and isnull(B.stop,0)<>1 and B.djrq<='2026-04-01' and B.DM1='A01' and B.djbh<>'A01' Group by A.ProductID,B.djrq,B.djbh
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.BusinessWayID,A.SL,A.SL1,A.SL2,A.SL3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark,A.DFJ,A.DFJE,A.DFBZJE,A.DFBZJ,A.DFZK  from  RoutePeihuoList A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='PH0001'
GO
-- TProductSel
-- translate-only
select DISTINCT A.* from RoutePeihuoAppList A left join  RoutePeihuoAppListMX B ON A.DJBH=B.DJBH WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01'))
GO
-- TRouteSearch
-- translate-only
select * from RoutePeihuoAppList WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01'))
GO
-- translate-only
SELECT * FROM RoutePeihuoNotList WHERE OrderID='A01' AND IsNull(STOP,'0')='0'
GO
-- TRouteNoticeExecute
-- translate-only
select djbh from PeihuoStoNotList where isnull(stop,0)<>1 and djgl='A01'
GO
-- translate-only
select a.djbh from peihuoStoNotList a, RoutePeihuoNotList b, RoutePeihuoList c where c.NoticeID=b.djbh and a.djbh=b.djgl and c.djbh='A01'
GO
-- TAcceptByBox
-- translate-only
SELECT A.DJGL,A.DJBH,A.DM1,cl.storageName,cl.LXDH,cl.LXDZ  FROM WholeSaleBoxUpList A INNER JOIN StorageList cl ON A.DM1=cl.storageID WHERE DJGL=1
GO
-- TAcceptByBox
-- translate-only
SELECT  *  FROM WholeSaleBoxUpList WHERE DJGL=1 and sl<>sl1
GO
-- TStorageSel
-- translate-only
select Distinct	A.* from PeihuoAPPList A left join  PeihuoAPPListMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))
GO
-- translate-only
select * from PeihuoStoNotList where  djrq >='2026-04-01' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  order by DJRQ DESC,DJBH DESC
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from PeihuoAPPListMX A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='A01'  and ((IsNull(A.SL,0)>IsNull(A.SL1,0)) or (A.SL1 IS NULL))
GO
-- TSelectDateCon
-- translate-only
select * from RoutePeihuoList where  djbh in (1) Order by DJBH
GO
SELECT 1 FROM SpGuige1 WHERE SPDM='A01' AND GGDM='A01'
GO
-- translate-only
Delete PurchaseRetAppListMX Where DJBH='A01' Delete PurchaseRetAppList Where DJBH='A01'
GO
-- TBDSearches
-- translate-only
select * from PurchaseRetAppList WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))
GO
-- TPurchaseRetNotList
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL2,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from RoutePeihuoList A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='A01' and IsNull(A.SL,0)>IsNull(A.SL1,0)
GO
-- translate-only
select Distinct A.* from PurchaseRetNotList  A  left join  PurchaseRetNotListMX B ON A.DJBH=B.DJBH   WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  (IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from  RoutePeihuoList
GO
-- TSelectDateCon
-- translate-only
select * from ShopMoveList WHERE MoveRQ>='2026-04-01'
GO
-- TSelectDateCon
exec st_GenerateShopMove
GO
exec st_CKGL_ShopMoveExecuted
GO
-- TBDSearches_shopMove
-- translate-only
select * from shopMoveList WHERE ((EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' )) OR ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' )))
GO
-- TBDSearches_shopMove
-- translate-only
select * from shopMoveList where 1=1 and  djbh in (1) Order by DJBH
GO
-- TSelectDateCon
-- translate-only
select * from VW_PeihuoNoticeExecute where  djrq >='A01' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))
GO
-- TProductSel
exec ST_StorageStatReport
GO
-- TProductSel
-- translate-only
SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1;
GO
exec St_StorageDataAnalyse 102
GO
EXEC St_StorageDataAnalyse '2026-04-01','A01','A01'
GO
exec st_GetQueryDataFromServer
GO
-- TSpecsChoose
select productid from splist where IsNull(stop,'0')<>'1' and productid='A01'
GO
-- TSpecsChoose
select top 1 spdm,ggdm from spguige1 where spdm='A01' order by ggdm
GO
-- TCustomerSel
-- translate-only
delete From POSSellListMX where DJBH='A01'  delete From POSEachSellList where djbh='A01' Delete From POSSellList where DJBH='A01'
GO
-- TCustomerSel
-- translate-only
UPdate POSSellList SET Acception='1',Accepter='A01', AccTime=CONVERT(VARCHAR(10),GETDATE()) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje FROM dbo.POSSellListMX  WHERE djbh='A01' GROUP BY djbh   ) A WHERE POSSellList.DJBH=A.DJBH
GO
-- TCustomerSel
-- translate-only
select * from POSRetList  where  ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM1) )
GO
-- TFrmShowItem
EXEC GetPosSellList1
GO
exec st_SellStoreComp 'A01'
GO
-- TFrmShowItem
exec ST_ZDXS_PosEachSellReport 1,'A01'
GO
-- TMonthSaleCount
EXEC st_MonthSaleCount RoutePeihuoList,'A01'
GO
-- TCustomerSel
-- translate-only
delete from WholeSalePeihuoAppListMX where rtrim(djbh)='WA0001' delete from WholeSalePeihuoAppList where rtrim(djbh)='WA0001'
GO
-- TWholeSaleOrderExecute
-- translate-only
Update RoutePeihuoList set spare8=1 where rtrim(djbh)='A01'
GO
-- TWholeSaleOrderExecute
-- translate-only
Update WholeSalePeihuoAppList set spare8='A01'
GO
-- TWholeSaleOrderExecute
-- translate-only
select Distinct A.* from WholeSalePeihuoAppList A  left join  WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1
GO
-- TWholeSalePeihuoRetAppList
-- translate-only
delete from WholeSalePeihuoRetAppListMX where rtrim(djbh)='WR0001' delete from WholeSalePeihuoRetAppList where rtrim(djbh)='WR0001'
GO
-- TWholeSalePeihuoRetAppList
-- translate-only
Update WholeSalePeihuoRetAppList set Stop=1,Stoper='A01',StopTime='2026-04-01'where rtrim(djbh)='A01'
GO
-- translate-only
delete from WholeSaleBoxUpListMX where djbh in(Select distinct djbh from WholeSaleBoxUpList where djgl='A01')
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL3 SL2,  (IsNull(A.SL,0)-IsNull(A.SL3,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from RoutePeihuoList A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='A01' and IsNull(A.SL,0)>IsNull(A.SL3,0)
GO
-- translate-only
select djbh,djrq,ProcessorCode  from vwM_ProducePlan where sl1>isnull(sl3,0) and (void is null or void<>1) and (checked=1) and (Plancomplete<>1 or Plancomplete is null) group by djbh,djrq,ProcessorCode
GO
exec stp_PrintTable 'P_ProduceStorNotlistMX','1'
GO
-- translate-only
select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from vwP_ProduceStorNotlist where sl>isnull(sl1,0) and (checked=1)  group by djbh,djrq,dm1,DM2,djgl,qddm
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,A.SL1,A.SL1 SL2,  (IsNull(A.SL,0)-IsNull(A.SL1,0)) sl3,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.ZK,A.SPXH,A.DJ,A.BZJ,A.Remark  from RoutePeihuoList A left join splist B on A.ProductID=B.ProductID  left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='A01'
GO
-- translate-only
select '0' zt,ProductID,ProductName,SL,(SL1-isnull(SL3,0)) sl3,SL3 sl1,  Pcolorcode SpProperty1,pcolorname GG1MC,psizecode SpProperty2,psizename GG2MC,  SPXH,price bzj,(SL1-isnull(SL3,0))*price bzje from RoutePeihuoList where djbh='A01'
GO
-- translate-only
select '0' zt,A.ProductID,B.ProductName,A.SL,(A.SL-A.SL3) sl3,A.SL3 sl1,  A.SpProperty1,C.GGMC GG1MC,A.SpProperty2,D.GGMC GG2MC,  A.SPXH,A.Remark,A.dj,A.bzj from RoutePeihuoList A left join splist B on A.ProductID=B.ProductID left join Guige1 C on A.SpProperty1=C.GGDM  left join Guige2 D on A.SpProperty2=D.GGDM  where A.djbh='A01'
GO
-- TFrmExeIn
-- translate-only
select djbh,djrq,DM1 processorcode,dm2,djgl,qddm from vwP_ProduceInStorage where sl>isnull(sl3,0) and isnull(stop,0)<>1 and (Acception=1) and isnull(Plancomplete,0)<>1  group by djbh,djrq,dm1,DM2,djgl,qddm
GO
-- TFrmExe
-- translate-only
select '0' zt,ProductID,ProductName,SL,(SL1-isnull(SL3,0)) sl3,SL3 sl1,  Pcolorcode SpProperty1,pcolorname GG1MC,psizecode SpProperty2,psizename GG2MC,  SPXH,price bzj,(SL1-isnull(SL3,0))*price bzje from RoutePeihuoList where djbh='A01' and IsNull(SL1,0)>IsNull(SL3,0)
GO
-- TReportProcessorSelect
-- translate-only
select Code Typecode,Name Typename,Up TypeUp,UPCode LikeCode,'['+Code+']'+Name+'|'+upCode TypeCodeName from M_ProcessorType
GO
-- TReportProcessorSelect
EXEC Stm_GetQueryDataFromServer RoutePeihuoList,1,1,'',''
GO
-- TProduceNoticeDataAnalyse
-- translate-only
select djbh,ProductID+SpProperty1+SpProperty2 bar,bzj,dj from RoutePeihuoList where djbh='1'
GO
exec ST_MakeExe_For_R 'A01',0,1
GO
-- translate-only
SELECT djbh FROM peihuoDiffList WHERE djbh=(select DJGL FROM RoutePeihuoDiffList WHERE djbh=(SELECT Spare3 FROM scrapList WHERE djbh=1))
GO
exec ST_GET_JIESUAN_MX_SALE '2026-04-01','A01','A01'
GO
-- TSupplierSel
exec ST_GET_JIESUAN_HZ_SALE ''
GO
-- TSupplierSel
exec ST_GET_JIESUAN_HZ_PURCHASE ''
GO
-- TSupplierSel
exec ST_GET_JIESUAN_MX_PURCHASE '2026-04-01','A01','A01'
GO
-- translate-only
select * from FA_Paramters where InfoCode='1' and ISNULL(state,'1')='1' order by tablename,seq
GO
-- TSelectGiftFrm
Select * from FA_Expression Where State <>'1'  And FA_BaseCode in (1)
GO
-- TJLX
EXEC ST_LocalSDTMSPList'A01','A01'
GO
-- TMBH
-- translate-only
SELECT A.*,B.BeginDatetime,B.EndDatetime,B.SchemeName,B.TJLX FROM SDTMSPList A LEFT JOIN SDTMScheme B ON A.SchemeID=B.SchemeID where 1=1
GO
-- TMBH
-- translate-only
select top 0 ProductID,dj,zk from SDTMSPListMX
GO
-- TSalesPromStorageTerm
Exec st_PointForCashCardChecked'A01','2026-04-01','A01'
GO
-- TSetRegular
-- translate-only
SELECT * FROM PromotionRegular order by ZDRQ DESC,DJBH DESC
GO
-- translate-only
select * from CouponsSalesList where 1=1 order by DJRQ DESC
GO
-- TCustomerSel
exec st_GetSaleCouponsPnt
GO
-- translate-only
UPDATE CouponsCreateListMX SET WDLimitIF ='1' WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH='A01') AND ISNULL(UseState,'0')='0'
GO
-- translate-only
SELECT CouponsID FROM CouponsCreateListMX A,CouponsCreateList B WHERE A.CreateDH=B.CreateDH AND ISNULL(STOP,'0')<>'1' AND ISNULL(rechecked,'0')='1' AND A.UseState='0' AND CouponsID='A01'
GO
-- TCouSelCustomerfrm
-- translate-only
Update CouponsOutList Set Acception='1', Accepter='A01',AccTime='2026-04-01'Where DJBH='A01' UPDATE CouponsCreateListMX SET OutDJBH = 1,WDLimitIF=1,SPLimitIF=1 WHERE CouponsID IN (SELECT CouponsID FROM CouponsOutListMX WHERE DJBH='A01')
GO
-- TCustomerSel
-- translate-only
SELECT CouponsID FROM CouponsCreateListMX A,CouponsCreateList B WHERE A.CreateDH=B.CreateDH AND ISNULL(STOP,'0')<>'1' AND ISNULL(rechecked,'0')='1' AND A.UseState='0' AND CouponsID='A01' and CouponsID not in (select distinct isnull(CouponsID,'') from CouponsPrintListMx)
GO
-- TCustomerSel
-- translate-only
UPDATE CouponsPrintList SET Executed='1', Executer=1,ExecuteTime=1 where djbh=1 UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='已打印金额',BeginDate='A01'
GO
EXEC st_OrderGoodInitBaseInfo
GO
EXEC st_InsertOrdersGood
GO
exec St_ImportMeetsOrdersToAppList
GO
-- translate-only
SELECT * FROM dbo.OrderGMDefBillType
GO
SELECT * FROM dbo.OrderClass ORDER BY DJRQ desc,LBDM desc
GO
-- translate-only
SELECT  productID,ggdm  FROM  OrderClassGLGG1  WHERE  productID='A01' and LBDM='A01' order by ggdm
GO
-- translate-only
select a.CustomerID, a.CustomerName, a.QDDM, a.LBDM, a.QYDM, a.SXDM, a.DefCK, a.DefStock  FROM OrderClassGLJXS b inner join CustomerList a on a.customerID=b.customerID where IsNull(a.Stop,'1')<>'0'  and b.lbdm=(select isnull(orderGMDefTypeCode, '') as lbdm from orderGMDefBillType)
GO
-- TProductDSel
-- translate-only
select Top 0 * from dbo.OrderClassGLSP
GO
-- translate-only
INSERT INTO dbo.orderClassGLGG1( LBDM,ProductID,GGDM ) SELECT 'A01' as LBDM ,dbo.SPGuige1.SPDM AS ProductID,dbo.SPGuige1.GGDM AS GGDM  FROM dbo.SPGuige1 WHERE SPDM=1
GO
-- TDlSel
-- translate-only
SELECT GGDM AS DLDM,GGMC AS DLMC FROM dbo.SpProperty1  WHERE NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLDL  WHERE dbo.OrderClassGLDL.DLDM =dbo.SpProperty1.GGDM  AND dbo.OrderClassGLDL.LBDM='A01')
GO
-- TDlSel
-- translate-only
SELECT TOP 0 * FROM  dbo.OrderClassGLDL  WHERE dbo.OrderClassGLDL.LBDM='A01'
GO
-- TOrdCustIndexScopey
-- translate-only
select customerID,sum(JE) JE from OrderClassSpdlZb where lbdm='A01' group by CustomerID
GO
-- TOrdMix_ProductSel
-- translate-only
select ggdm,ggmc from SpProperty1 where ggdm in (select dldm from OrderClassGLDL where lbdm='A01')
GO
-- TOrdMix_ProductSel
-- translate-only
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList where stop<>1  and (ProductID in (select ProductID from OrderClassGLSP where lbdm='A01'))
GO
-- TOrdMixProSel
-- translate-only
select *  from OrdMixProduct where isnull(stop,0)<>1  order by mixproductID
GO
-- TOrdMixProSel
-- translate-only
select a.ProductID,Splist.ProductName  from OrdMixProductMX a left outer join splist on a.ProductID=Splist.ProductID where a.MixProductID='A01'
GO
-- TCustomerSel1
EXEC ST_JOrderGoodJXSOperatorSet 'A01'
GO
-- TTwoOrderOrdProDifference
-- translate-only
SELECT OrderGMDefTypeCode FROM dbo.OrderGMDefBillType
GO
EXEC ST_JOrderQualityList 'A01',1,'','A01'
GO
SELECT BusinessWayID,BusinessWayName FROM dbo.BusinessWayList
GO
EXEC st_JTwoOrderProdDiff 'A01','A01',1,'',''
GO
EXEC ST_OrderGoodEXPList 'A01','A01','ALLGG1'
GO
-- TOrderBigAreaShareAnalyze
-- translate-only
select dldm from (  select b.spproperty1 dldm from VW_OrderGoodsList a left outer join splist b on a.productid=b.productid where a.OrderGMBillType='A01'  AND customerID='A01' ) c group by dldm
GO
-- TOrderBigAreaShareAnalyze
EXEC st_JOrderDQABCShop 'A01','A01','','','1'
GO
-- TOrderBigAreaShareAnalyze
-- translate-only
select a.*,b.abcName from OrderShopInf a left outer join vw_customerList b on a. ShopID=b.customerID where a.OrderID='A01' and a.AreaID='A01' order by b.abcName desc,a.shopID
GO
-- TOrderBigAreaShareAnalyze
-- translate-only
SELECT Customerid,CustomerName,ABCName FROM VW_CustomerList  WHERE isnull(IsOrderShare,0)=1 and sjjxs='A01' Order by ABCName desc,CustomerID ASC
GO
-- TOrderBigAreaShareAnalyze
-- translate-only
SELECT ABCName FROM VW_CustomerList  WHERE isnull(IsOrderShare,0)=1 and sjjxs='A01' group by ABCName Order by ABCName desc
GO
Select Max(djrq) as djrq from StoragePALList where isnull(stop,'')<>1 and dm2='1'
GO
-- TAllocateAppExecute
-- translate-only
select A.* from TransferManagementApp A  where 1=1
GO
-- TAllocateAppExecute
exec St_TransferProductFenbuList'A01','A01','A01'
GO
-- TCustomerSel
-- translate-only
select * from TransferManagement where  djrq >='2026-04-01' order by DJRQ DESC,DJBH DESC
GO
-- TMailInfo
SELECT A.*, B.Arrivaldays FROM StorageList A  Left join ( SELECT * FROM StorageListMX WHERE   EXISTS(SELECT 1 FROM Customerlist where CustomerID='A01'  AND StorageListMX.StorageID=Customerlist.DefStock )   AND EXISTS(SELECT 1 FROM Customerlist where CustomerID='A01'  AND StorageListMX.MoveCKDM=Customerlist.DefStock ) ) B ON A.StorageID=B.StorageID  WHERE EXISTS(SELECT 1 FROM Customerlist where CustomerID='A01'  AND A.StorageID=Customerlist.DefStock )
GO
-- TMailInfo
EXEC St_MusterFreightEx
GO
-- TSelectDateCon
-- translate-only
select * from RoutePeihuoList where 1=1 Order by DJBH
GO
-- translate-only
select distinct A.* from TransferManagement A INNER JOIN  TransferManagementMX B ON a.djbh=b.djbh  where 1=1
GO
-- TRouteSel
-- translate-only
select  * from WholeMixNotList where isnull(stop,0)<>1 and  djrq >='2026-04-01' order by DJRQ DESC,DJBH DESC
GO
-- TRouteSel
-- translate-only
select top 1 productid from WholeMixNotListMX group by productid
GO
-- TRouteSel
-- translate-only
select top 1 * from WholeMixNotListMX  order by id
GO
-- TRouteSel
-- translate-only
select * from (select instorecode,productid,dj,zk,bzj,convert(numeric(18,2),sum(isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert(numeric(18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX where rtrim(djbh)='A01'  group by instorecode,productid,dj,zk,bzj) a order by instorecode
GO
-- TRouteSel
-- translate-only
select productid from WholeMixNotListMX where djbh='A01' group by productid
GO
-- TRouteSel
-- translate-only
select * from WholeMixNotListMX where 1<>1 order by id
GO
-- TRouteSel
-- translate-only
select * from ( select instorecode,productid,dj,zk,bzj,convert(numeric(18,2),sum(isnull(sl,0))) as sl,convert(numeric(18,2),sum(isnull(je,0))) as je,convert(numeric(18,2),sum(isnull(bzje,0))) as bzje from WholeMixNotListMX where rtrim(djbh)='A01' and rtrim(productid)='A01' group by instorecode,productid,dj,zk,bzj) a order by instorecode
GO
-- TFrmBatchPicking
select * from OrderClass where isnull(NoticeEnd,0)=1
GO
-- TRouteSel
exec st_GetDeltaSub 1,'','','3'
GO
-- TProductSel
exec ST_FrmBatchPick '','','','1',1,'A01'
GO
-- TSelectDateCon
-- translate-only
select  * from WholeTransferManagent where isnull(stop,0)<>1 and  1=1
GO
-- TSelectDateCon
-- translate-only
select spxh,productid,spproperty1,spproperty2,productsave  from WholeTransferManagent_In where djbh='A01' group by spxh,productid,spproperty1,spproperty2,productsave
GO
-- TProductSel
exec St_WholeMusFrAutoShowInOutStor
GO
-- TProductSel
-- translate-only
delete from WholeTransferManagent_in where rtrim(djbh)='1' delete from WholeTransferManagent_Out where rtrim(djbh)='1' delete from WholeTransferManagent where rtrim(djbh)='1'
GO
-- TRouteStat
exec st_RouteStat
GO
-- TProductSel
EXEC ST_FranchiserCheckList
GO
-- TProductSel
exec st_RouteStatExp
GO
-- TProductSel
exec st_PeihuoDataAnalyse RoutePeihuoList,1,'A01'
GO
-- TCustomerSel
exec ST_SDDH_DataAnalyse
GO
-- TStorageSel
EXEC st_PurchaseDataAnalyse 'A01',1,''
GO
select ULDM empCode from UserList where uldm='A01' and isnull(OPeration,0)=1
GO
-- TProductSel
exec st_saleRoteComp 1,'2026-04-01','2026-04-01',1,1,1,1,1,''
GO
-- TFrmAreaSel
exec st_CustNewOldSaleRouteComp 1,1,1,1,1,'2026-04-01','A01',1,'','A01'
GO
exec st_CustSaleDiscount 'A01','A01','A01','A01',1,1,1,'A01'
GO
-- TProductSel
EXEC ST_ZDXS_SellDataAnalyse_New
GO
exec st_TillSalesDataAnalyse
GO
exec st_TillSalesTQContrast 'A01',1,10
GO
-- TTransferManagementApp
-- translate-only
 select Distinct	A.* from TransferManagementApp A left join  TransferManagementAppMX B ON A.DJBH=B.DJBH where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='U001' AND CKDM=DM2)  OR  EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='U001' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='U001' ))
GO
-- TGroupGuigeSel
-- translate-only
SELECT dbo.SPGuige1.*,dbo.Guige1.GGMC FROM dbo.SPGuige1 INNER JOIN dbo.Guige1  ON dbo.SPGuige1.GGDM = dbo.Guige1.GGDM  WHERE NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLGG1  WHERE dbo.OrderClassGLGG1.GGDM=dbo.SPGuige1.GGDM  AND dbo.OrderClassGLGG1.ProductID=DBO.SPGuige1.SPDM  AND dbo.OrderClassGLGG1.LBDM='DH01')  AND dbo.SPGuige1.SPDM='P01'
GO
-- texts of the document, report and maintenance forms (continued)
exec ST_CKJXCMXTOTABLE 'A01','A01','A01','1'
GO
-- translate-only
delete from AuditToday_Log where Audit_Date>='A01' and Audit_Date<='A01'
GO
-- translate-only
select  Distinct A.* from PurchaseRetAppList  A  left join  PurchaseRetAppListMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' )) order by A.DJRQ DESC,A.DJBH DESC
GO
-- translate-only
SELECT vp.*,vsv.ProductName,vsv.CostPrice FROM vw_POSALL vp  LEFT JOIN VW_SplistView vsv ON vsv.ProductID = vp.ProductID WHERE 1=1 AND isnull(vp.Spare3,'')<>'' Order by isnull(vp.Spare3,'')
GO
-- translate-only
select Distinct A.* from RoutePeihuoList A  left join  RoutePeihuoList B ON A.DJBH=B.DJBH  WHERE 1=1 order by A.DJRQ DESC,A.DJBH DESC
GO
-- translate-only
select Distinct A.* from WholeSalePeihuoAppList A  left join  WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1 and A.DJBH in (SELECT djbh FROM WholeSalePeihuoAppListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0)
GO
-- translate-only
select * from VW_WholeMixNotList where (1=1) order by DJRQ DESC,DJBH DESC
GO
exec st_StorageCheckAnalyze ' vw_StorageInvList /CostPrice','checked=1  and djrq>=''2026-04-01''  and Stop<>1 ',''
GO
exec st_GetQueryDataFromServer 'and djbh=''YK0001''/CostPrice','isnull(Acception,0)<>1  and isnull(Send,0)<>1  and djrq>=''2026-04-01'' and DM2 in (''CK1'') and DM1 in (''CK2'')','MoveStorageDataAnalyse'
GO
EXEC St_StorageDataAnalyse '2026-04-01',' and ProductID like ''P01%'' and StorageID in (''CK1'')','CostPrice','StandardPrice',' VW_CKJXCMX','1'
GO
-- TSellDataAnalyse
EXEC ST_GetStorageJXCAnalyseNew 1,0,'2026-04-01','2026-04-30',' and StorageID in (''CK1'')','StandardPrice','CostPrice','000123456789','1' ,' VW_CKJXCMX'EXEC ST_GetStorageJXCAnalyseNew 1,0,'2026-04-01','2026-04-30',' and StorageID in (''CK1'')','StandardPrice','CostPrice','000123456789','2' ,' VW_CKJXCMX'EXEC ST_GetStorageJXCAnalyseNew 1,0,'2026-04-01','2026-04-30',' and StorageID in (''CK1'')','StandardPrice','CostPrice','000123456789','3' ,' VW_CKJXCMX'
GO
-- TPeihuoAPPList: list, lines, live notices, delete, state procedure, print count
select * from PeihuoAPPList where  djrq >='2026-04-01' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='S001' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='S001' ))  order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  PeihuoAPPListMX  where djbh='PDCK880001'
GO
SELECT * FROM PeihuoStoNotList WHERE OrderID='PDCK880001' AND IsNull(STOP,'0')='0'
GO
Delete PeihuoAPPListMX Where DJBH='PDCK880001' Delete PeihuoAPPList Where DJBH='PDCK880001'
GO
EXEC dbo.ST_SDPeihuo_ToRoutePeihuo 'PDCK880001','PD','Checked','系统管理员'
GO
UPDATE PeihuoAPPList SET spare8=spare8+1 where djbh='PDCK880001'
GO
-- TTerminalBase: the search panel
 select Distinct	A.* from PeihuoAPPList A left join  PeihuoAPPListMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='S001' AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='S001' ))  and A.djrq>='2026-04-01' and A.djrq<='2026-04-30' and  DM1 IN ('CK88') and  ProductID IN ('A26001') and A.djbh like '%PD%' and A.Checked ='1' and A.DJBH in (SELECT djbh FROM PeihuoAPPListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0) and IsNull(A.spare8,'0')='0' and IsNull(A.Stop,'0')='0'
GO
-- TPeiHuoSearch: search and hand-back
 select Distinct	A.* from PeihuoAPPList A left join  PeihuoAPPListMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='S001' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='S001' ))   and A.djbh='PDCK880001'  and OrderID='PD1'  and djrq>='2026-04-01'  and djrq<='2026-04-30'   and Executed=1  and  (Checked=0 or Checked is null) and  ProductID  like 'A26%' order by A.DJRQ DESC,A.DJBH DESC
GO
select * from PeihuoAPPList where  djbh in ('PDCK880001','PDCK880002') Order by DJBH
GO
-- the history of deliveries to a shop
EXEC st_GetQueryDataFromServer 'vw_PeihuoStoList',' DM1=''CK88'' and ProductID=''A26001'' and djrq<=''2026-04-30''  and stop <>1 and sl<>0 ','PeiHuoListSumAll' 
GO
-- TStockOrderForm and the purchase document search
select * from PurchaseOrder where  djrq >='2026-01-01' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ, VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from PurchaseOrderMX where djbh='CD01'
GO
Update PurchaseOrder Set Checked='1', Checker='A01',CheckTime='2026-01-01'Where DJBH='CD01'
GO
Update PurchaseOrder Set Stop='1', Stoper='A01',StopTime='2026-01-01'Where DJBH='CD01'
GO
SELECT * FROM PurchaseStoNotList WHERE OrderID='CD01' AND IsNull(STOP,'0')='0'
GO
Delete PurchaseOrderMX Where DJBH='CD01' Delete PurchaseOrder Where DJBH='CD01'
GO
 select Distinct A.* from PurchaseOrder A  left join  PurchaseOrderMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  and A.DJBH in (SELECT djbh FROM PurchaseOrderMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0) and A.spare8>=2 order by A.DJRQ DESC,A.DJBH DESC
GO
 select Distinct A.* from PurchaseOrder A  left join  PurchaseOrderMX B ON A.DJBH=B.DJBH  WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  and A.DJBH in (SELECT djbh FROM PurchaseOrderMX  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0) order by A.DJRQ DESC,A.DJBH DESC
GO
 select * from PurchaseOrder WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  and  djbh='CD''X'  and djrq>='2026-01-01' and djrq<='2026-02-01'   and Executed=1   and  (Checked=0 or Checked is null) and  DM2  IN ('CK01') order by DJRQ DESC,DJBH DESC
GO
 select * from PurchaseOrder WHERE ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='A01' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='A01' ))  and  djbh in ('CD01','CD02') Order by DJBH
GO
-- coupon creation
select * from CouponsCreateList where  djrq >='2026-01-01' order by djrq desc,CreateDH desc
GO
select CreateDH, CreateNo, CouponsID, GGK_PW, GuestName, GuestPhone, GuestAddress, JE, OutDJBH, WDLimitIF, SPLimitIF, DateLimitIF, BeginDate, EndDate, UseState, UseStateName, UseWD, UseTime, UseJE, UseName, UsePhone, UseAddress, UseRemark from  CouponsCreateListMX  where CreateDH='COC00001'
GO
select CouponsID from CouponsCreateListMX where CouponsID IN ('A000042B','A000043B')
GO
select * from CouponsCreateListMX where CouponsID='NEW''1'
GO
select * from CouponsCreateListMX where CreateDH='COC00001'
GO
UPDATE CouponsCreateList SET checked=1, checker='张三',checkTime='2026-01-02' where CreateDH='COC00001'
GO
UPDATE CouponsCreateList SET ReChecked=1, ReCheckR='张三',ReCheckDate='2026-01-02' where CreateDH='COC00001'
GO
UPDATE CouponsCreateList SET Stop=1, Stoper='张三',StopTime='2026-01-02' where CreateDH='COC00001'
GO
Delete CouponsCreateListMX Where CreateDH='COC00001'
GO
Delete CouponsCreateList Where CreateDH='COC00001'
GO
 select DISTINCT A.* from CouponsCreateList A left join  CouponsCreateListMX B ON A.CreateDH=B.CreateDH  WHERE 1=1  and A.CreateDH='COC00001'  and A.djrq>='2026-01-01' and A.djrq<='2026-02-01' and IsNull(A.Checked,'0')='0' and A.ReChecked=1 and IsNull(A.Stop,'0')='0' and WDDM in ('CK01','CK02') order by A.DJRQ DESC,A.CreateDH DESC
GO
select * from vw_CouponsCreatePnt where CreateDH='COC00001'
GO
-- coupon number picker
Select Top 0 * from VW_CouponsOutOut
GO
Select Top 2 * from VW_CouponsScrapOut where 1=1 and CouponsID like 'TQ%'
GO
Select * from VW_CouponsScrapOut where 1=1 and CouponsID in (select CouponsID from CouponsCreateListMX where CreateDH='COC00002')
GO
Select * from VW_CouponsScrapOut where 1=1 and CouponsID in (select CouponsID from CouponsPrintListMX where DJBH='CPF00003')
GO
Select * from VW_CouponsOutOut where WDDM='CK01' and CreateDH='COC00003' and (UseState='0' or UseState='1')
GO
-- translate-only
Select * from VW_CouponsScrapOut where 1=1 and CouponsID in (select CouponsID from CouponsOutListMX where DJBH='CO00001')
GO
-- translate-only
Select Top 5 * from VIW_SELL_COUPONS1 where InCKDM='CK01' and CouponsID like 'TQ%'
GO
-- coupon scrap
select * from CouponsScrapList where  djrq >='2026-01-01' order by djrq desc,DJBH desc
GO
select DJBH,MXBH,CouponsID from CouponsScrapListMX where DJBH='CSK00001'
GO
select distinct CouponsID from CouponsCreateListMX where CouponsID='TQ0001'
GO
select CouponsID from CouponsCreateListMX where CouponsID='TQ0001' and (UseState='3' or CouponsID in (select distinct IsNull(CouponsID,'*') from CouponsScrapListMx))
GO
Update CouponsScrapList Set Checked='1', Checker='张三',CheckTime='2026-01-02'Where DJBH='CSK00001'
GO
Update CouponsScrapList Set ReChecked='1', ReCheckR='张三',ReCheckDate='2026-01-02'Where DJBH='CSK00001'
GO
 Update CouponsScrapList Set Executed='1', Executer='张三',ExecuteTime='2026-01-02'Where DJBH='CSK00001' UPDATE CouponsCreateListMX SET UseState = '3',UseStateName='已报废' WHERE CouponsID IN (SELECT CouponsID FROM CouponsScrapListMX WHERE DJBH='CSK00001')
GO
Delete CouponsScrapListMx Where DJBH='CSK00001' Delete CouponsScrapList Where DJBH='CSK00001'
GO
 select * from CouponsScrapList Where 1=1  and djbh='CSK00001' and djrq>='2026-01-01' and djrq<='2026-02-01' and Isnull(checked,'0') ='0' and Rechecked = 1 and Isnull(Executed,'0') ='0' and WDDM='CK01' order by DJRQ DESC,DJBH DESC
GO
Select * from VW_CouponsScrapPnt where djbh='CSK00002'
GO
-- coupon print document
select * from CouponsPrintList where  djrq >='2026-01-01' order by DJRQ DESC
GO
Select * from CouponsPrintListMX Where DJBH='CPF00001'
GO
select * from CouponsPrintListMX where DJBH='CPF00001'
GO
UPDATE CouponsPrintList SET checked=1, checker='张三',checkTime='2026-01-02' where djbh='CPF00001'
GO
UPDATE CouponsPrintList SET rechecked=1, RecheckR='张三',RecheckDate='2026-01-02' where djbh='CPF00001'
GO
UPDATE CouponsPrintList SET JEPrinted='1', JEPrintName='张三',JEPrintData='2026-01-02' where djbh='CPF00001'
GO
select * from VIW_CouponsPrintPnt where DJBH='CPF00001'
GO
SELECT CouponsID FROM CouponsCreateListMX A,CouponsCreateList B WHERE A.CreateDH=B.CreateDH AND ISNULL(STOP,'0')<>'1' AND ISNULL(rechecked,'0')='1' AND A.UseState='0' AND CouponsID='TQ0001' and CouponsID not in (select distinct isnull(CouponsID,'') from CouponsPrintListMx)
GO
UPDATE CouponsPrintList SET Executed='1', Executer='张三',ExecuteTime='2026-01-02' where djbh='CPF00002' UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='已打印金额',BeginDate='2026-01-02',EndDate='2026-03-01',JE=200.00 WHERE CouponsID IN (SELECT CouponsID FROM CouponsPrintListMX WHERE UseState='1' AND DJBH='CPF00002') AND ISNULL(UseState,'0')='0'
GO
Delete CouponsPrintListMX Where DJBH='CPF00001'
GO
Delete CouponsPrintList Where DJBH='CPF00001'
GO
 select * from CouponsPrintList WHERE 1=1  and djbh='CPF00001'  and djrq>='2026-01-01' and djrq<='2026-02-01' and IsNull(Checked,'0')='0' and executed = 1 and IsNull(JEPrinted,'0')='0' and JE=100 and EndDate>='2026-01-01' and EndDate<='2026-12-31' and WDDM='CK01' order by DJRQ DESC,DJBH DESC
-- wholesale order
Select * From WholeSalePeihuoAppList Where  djrq >='2026-01-01'  Order by DJRQ DESC,DJBH DESC
GO
Select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  WholeSalePeihuoAppListMX  where djbh='PFW0100001'
GO
Update WholeSalePeihuoAppList set Checked=1,Checker='系统管理员',CheckTime='2026-01-01' where rtrim(djbh)='PFW0100001'
GO
Update WholeSalePeihuoAppList set Stop=1,Stoper='系统管理员',StopTime='2026-01-01'where rtrim(djbh)='PFW0100001'
GO
SELECT * FROM WholeSalePeihuoNotList WHERE OrderID='PFW0100001' AND IsNull(STOP,'0')='0'
GO
delete from WholeSalePeihuoAppListMX where rtrim(djbh)='PFW0100001' delete from WholeSalePeihuoAppList where rtrim(djbh)='PFW0100001'
GO
Update WholeSalePeihuoAppList set spare8=2 where rtrim(djbh)='PFW0100001'
GO
 select Distinct A.* from WholeSalePeihuoAppList A  left join  WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1  and A.djbh='PF''X'  and A.djrq>='2026-01-01'  and A.djrq<='2026-02-01'  and IsNull(A.Checked,0)=0  and A.DJBH in (SELECT djbh FROM WholeSalePeihuoAppListMX  GROUP BY djbh HAVING SUM(sl)>SUM(sl1) AND SUM(sl1)>0) and IsNull(A.spare8,0)=0 and  DM1 in ('W01')  and  ProductID in ('A26001')  order by A.DJRQ DESC,A.DJBH DESC
GO
 select Distinct A.* from WholeSalePeihuoAppList A  left join  WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1  and A.Checked=1 and A.DJBH in (SELECT djbh FROM WholeSalePeihuoAppListMX  GROUP BY djbh HAVING IsNull(SUM(sl1),0)=0) and A.spare8>='2' order by A.DJRQ DESC,A.DJBH DESC
GO
 select Distinct A.* from WholeSalePeihuoAppList A  left join  WholeSalePeihuoAppListMX B ON A.DJBH=B.DJBH  WHERE 1=1  and IsNull(A.Executed,'0') ='1' order by A.DJRQ DESC,A.DJBH DESC
-- terminal sales bill
 select * from POSSellList where  djrq >='2026-01-01' AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='T001' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='T001' )) order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  POSSellListMX  where djbh='ZXTK0100001' Order by spare3 ,MXBH
GO
UPdate POSSellList SET Acception='1',Accepter='终端''主管', AccTime=CONVERT(VARCHAR(10),GETDATE(),120) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje FROM dbo.POSSellListMX  WHERE djbh='ZXTK0100001' GROUP BY djbh   ) A WHERE POSSellList.DJBH=A.DJBH 
GO
UPDATE POSSellList SET Stop='1',Stoper='终端主管',StopTime=CONVERT(VARCHAR(10),GETDATE(),120)  WHERE DJBH='ZXTK0100001' 
GO
delete From POSSellListMX where DJBH='ZXTK0100001'  delete From POSEachSellList where djbh='ZXTK0100001' Delete From POSSellList where DJBH='ZXTK0100001' 
GO
 select * from POSSellList  where  ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='T001' AND CKDM=DM1)  OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='T001' ))and djrq>='2026-01-01' and djrq<='2026-02-01' and DM1 in ('TK01') and djbh like '%0001%' and Acception ='1' and spare8 ='0' and Stop ='0'
GO
select Productid,stop from splist where productid='ZS6601'
GO
select top 1 spdm,ggdm from spguige1 where spdm='ZS6601' order by ggdm
GO
 Select  spdm,ggdm  from  SPGuige2  where  spdm='ZS6601'
GO
-- terminal return bill and the terminal bill search
 select * from POSRetList where  djrq >='2026-01-01'  AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='T001' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='T001' )) order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  POSRetListMX  where djbh='ZTTK0100001'  ORDER BY Spare3,MXBH 
GO
UPdate POSRetList SET Acception='1',Accepter='终端''主管', AccTime=CONVERT(VARCHAR(10),GETDATE(),120) ,SL=ISNULL(A.SL,0),JE=ISNULL(A.JE,0),BZJE=ISNULL(A.BZJE,0)  FROM ( SELECT DJBH,SUM(sl) AS sl ,SUM(je)AS je ,SUM(bzje) AS bzje FROM dbo.POSRetListMX  WHERE djbh='ZTTK0100001' GROUP BY djbh  ) A WHERE POSRetList.DJBH=A.DJBH 
GO
UPDATE POSRetList SET Stop='1',Stoper='终端主管', StopTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE DJBH='ZTTK0100001' 
GO
delete From POSRetListMX where DJBH='ZTTK0100001'  delete From POSEachRetList where djbh='ZTTK0100001' Delete From POSRetList where DJBH='ZTTK0100001' 
GO
 select * from POSRetList   where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='T001' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='T001' ))  and djbh='ZT''1'  and DJGL='ZX1'  and djrq>='2026-01-01' and djrq<='2026-02-01'  and (Acception=0 or Acception is null)  and  DM1 in ('TK01')  order by DJRQ DESC,DJBH DESC
GO
 select * from POSSellList where  djbh in ('ZXTK0100001','ZXTK0100003') Order by DJBH
GO
-- TfrmMakeExpression, TfrmMakeCondition, TfrmSelBaseCode: kinds, templates, parameters, delete
select * from FA_BaseCode
GO
select * from FA_Expression
GO
select * from FA_Paramters where InfoCode='1' order by tablename,seq
GO
select * from FA_Paramters where InfoCode='2' and ISNULL(state,'1')='1' order by tablename,seq
GO
delete from FA_Expression where Code='Q''1' and FA_BaseCode='007'
GO
-- the promotion bills' print rows and the schemes a distribution may take
exec st_PrintTable 'FA_PeiListMX','FS00001'
GO
SELECT * from VW_FAProlist 
GO
-- TFA_ProListFrm: list, rewards and lines of a bill, delete
Select DJBH, DJRQ, CreateDatetime, Checked, CheckR, CheckTime, Spare1, ReCheckR, ReCheckTime,  Stop, StopR, StopTime, ZDR, ZDRQ, ProDescr, RulesCode, Remark from FA_ProList
GO
Select * from FA_ExpressionCash  Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
GO
Select DJBH, MXXH, ExpressionCode, ExFilters, Expression, Parameters, TableName,ExpressionID From FA_ProListMX Where 1=1 And DJBH ='FA00001'
GO
Delete from FA_ExpressionCash Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
Delete from FA_ExpressionGifts Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
Delete from FA_ExpressionPoint Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
Delete from FA_ExpressionSP Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
Delete from FA_ExpressionZK Where 1=1 and ExpressionID In (SELECT ExpressionID FROM FA_ProListMX WHERE djbh='FA00001' )
Delete from FA_ProListMX  Where djbh ='FA00001'
Delete from FA_ProList  Where djbh ='FA00001'
GO
-- TFADeltaInputFrm, TSelectGiftFrm: candidates of the checked kinds, gifts found by code
Select * from FA_Expression Where State <>'1'  And FA_BaseCode in ('001','003')
GO
select Code,name from vipGifts   where Code like 'G''0%'
GO
-- TFA_StockOutListFrm, TSearchDJBHFrm, TFARankFrm: list, outlets, lines, offered schemes, priorities, delete
Select DJBH, DJRQ, Checked, Checker, CheckTime, send, sendR, sendTime,   Stop, Stoper, StopTime, ZDR, ZDRQ, RulesCode,BeginDate, EndDate, Remark from FA_PeiList
GO
select DJBH, CKDM from FA_PeiCustomerList where djbh='FS00001'
GO
select DJBH, SPXH, ProListDJBH, ProDescr, Remark from FA_PeiListMX where djbh='FS00001'
GO
Update FA_PeiListMX Set SPXH=-3 Where DJBH='FS00001' and ProListDJBH='FA00003'
Update FA_PeiListMX Set SPXH=3 Where DJBH='FS00001' and ProListDJBH='FA00002'
Update FA_PeiListMX Set SPXH=2 Where DJBH='FS00001' and ProListDJBH='FA00003'
GO
Delete FA_PeiListMX Where DJBH='FS00001'
Delete FA_PeiCustomerList Where DJBH='FS00001'
Delete FA_PeiList Where DJBH='FS00001'
GO
-- the promotion bills' search
select distinct A.* from FA_PeiList A left join FA_PeiListMX B on A.DJBH=B.DJBH where (EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM='ADMIN' AND CKDM=CKDM) OR NOT EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM='ADMIN')) and A.djbh='FS''1' and A.djrq>='2026-03-01' and A.djrq<='2026-03-31' and A.Checked='1' and (A.send is null or A.send='0') order by A.DJRQ desc, A.DJBH desc
GO
select distinct A.* from FA_ProList A left join FA_ProListMX B on A.DJBH=B.DJBH where (EXISTS(SELECT ULDM FROM UserListMX WHERE ULDM='ADMIN') OR NOT EXISTS(SELECT ULDM FROM UserListMX WHERE ULDM='ADMIN')) and A.CKDM='S01' order by A.DJRQ desc, A.DJBH desc
GO
-- TSDTMScheme, TfrmSelFA: the special-sale schemes and the scheme picker
SELECT SchemeID,SchemeName,BeginDatetime,EndDatetime,ZDR,ZDRQ FROM SDTMScheme  Order by  SchemeID 
GO
select * from SDTMScheme order by SchemeID
GO
-- TSDTMSPList: schemes, bills, tree, shops, lines, the finish test, state statements, deletes
SELECT SchemeID,'' AS TMBH,SchemeID+'_'+SchemeName AS SchemeName FROM SDTMScheme UNION SELECT SchemeID,TMBH,TMBH as SchemeID FROM SDTMSPList ORDER BY SchemeID,TMBH 
GO
SELECT * FROM SDTMSDList where SchemeID='TM00001'
GO
SELECT 1 FROM SDTMSPList WHERE SchemeID='TM00001' AND EXECUTED='1'
GO
select 1 from LocalSDTMSPListHost where SchemeID='TM00001'
GO
select * from SDTMSPListMX where TMBH='SS00001'
GO
select 1 from SDTMSPList WHERE SchemeID='TM00001'
GO
 delete from SDTMScheme where SchemeID='TS00001' delete from SDTMSDList where SchemeID='TS00001'
GO
delete from LocalSDTMSPListHost where SchemeID='TM00002'
GO
select * from SDTMScheme where 1=1  and SchemeName like '%五''一%' and SchemeID like '%TM%' and TJLX ='0'
GO
Update SDTMSPList set Checked=1,Checker='系统管理员',CheckTime='2026-04-22' where rtrim(TMBH)='SS00001'
GO
EXEC ST_LocalSDTMSPList'SS00002','系统管理员'
GO
Update SDTMSPList set Executed='1',Executer='系统管理员',ExecuteTime='2026-04-22' where rtrim(TMBH)='SS00002'
GO
Delete SDTMSPListMX Where TMBH='SS00001'
GO
Delete SDTMSPList Where TMBH='SS00001'
GO
select top 0 ProductID,dj,zk from SDTMSPListMX 
GO
-- TfrmSearchBill
 SELECT A.*,B.BeginDatetime,B.EndDatetime,B.SchemeName,B.TJLX FROM SDTMSPList A LEFT JOIN SDTMScheme B ON A.SchemeID=B.SchemeID where 1=1  and A.TMBH like '%SS%' and A.DJRQ >='2026-04-01' and A.DJRQ <='2026-04-30' and (A.CHECKED<>'1' or A.CHECKED is null) and A.Executed='1'
GO
-- TSalPrtSet, TSalesPromList, TSalesPromStorageTerm: lists, shop expansion, delete, search, the picker
Select * from PromotionsBuyAndGetrmb order by BuyandGetBH 
GO
Select StorageID from Storagelist where   xzdm not in('1','2')  and  QDDM in ('0101')
GO
 delete from PromotionsBuyAndGetrmb where rtrim(BuyandGetBH)='CJ00001'
GO
select * from PromotionsBuyAndGetZK where BuyandGetBH='CZ00001' and (Checked='0' or Checked is null) order by BuyandGetBH desc
GO
select storageID,storageName,QDDM,QYDM,LBDM,XZDM FROM  storageList  where xzdm not in('1','2') and xzdm in ('3','7')
GO
-- TPointsForCashCardScheme: list, shops, check, execute, stop, delete
select SchemeID, SchemeName, PointsUnit, CashCardJE, BeginDate, EndDate, Checked, CheckedTime, Checker, Executed, ExecutedTime, Executer, Stoped, StopedTime, Stoper, Documenter, DocumentTime, Remark from PointsForCashCardScheme order by SchemeID
GO
SELECT  SchemeID,SDDM,Status FROM PointsForCashCardSchemeMX where SchemeID='PGC26030100001'  
GO
 Exec st_PointForCashCardChecked'PGC26030100001','2026-03-01','系统管理员'
GO
UPdate PointsForCashCardScheme set Executed ='1',Executer='系统管理员',ExecutedTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE SchemeID ='PGC26030100002'  UPdate PointsForCashCardSchemeMX SET STATUS='2' WHERE SchemeID ='PGC26030100002' 
GO
UPdate PointsForCashCardScheme set Stoped ='1',Stoper='系统管理员',StopedTime=CONVERT(VARCHAR(10),GETDATE(),120) WHERE SchemeID ='PGC26030100002' 
GO
 DELETE FROM PointsForCashCardSchemeMX WHERE SchemeID='PGC26030100001' DELETE FROM PointsForCashCardScheme WHERE SchemeID='PGC26030100001' 
GO
-- TSetRegular: list, rows, shops, delete, check, search
SELECT * FROM PromotionRegular order by ZDRQ DESC,DJBH DESC 
GO
select * from PromotionRegularMx where DJBH='PRS00001'
GO
select DJBH,SDID from PromotionRegSD where DJBH='PRS00001'
GO
Delete PromotionRegSD Where DJBH='PRS00001' Delete PromotionRegularMx Where DJBH='PRS00001' Delete PromotionRegular Where DJBH='PRS00001'
GO
Update PromotionRegular Set Checked='1', Checker='系统管理员',CheckTime='2026-06-03'Where DJBH='PRS00001'
GO
Select * from PromotionRegular where DJMC like '%T恤%'  order by ZDRQ DESC,DJBH DESC 
GO
-- TAllocate: list, lines, check and re-check, execution and acceptance, delete, the courier details' warehouse
select * from TransferManagement where  djrq >='2026-03-01' order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  TransferManagementMX  where djbh='THS998100001'
GO
update transferManagement set checked='1', checker='系统管理员',checkTime='2026-03-01' where djbh='THS998100001'
GO
update transferManagement set Spare1='1', Spare2='系统管理员',Spare10='2026-03-01' where djbh='THS998100001'
GO
 EXEC St_MusterFreightEx 'THS998100002','S9982','S9981','系统管理员','★由调拨出货商店调入调拨收货商店★到货天数:2天','自取','00-0000031','','2026-03-01','Executed'
GO
 EXEC St_MusterFreightEx 'THS998100002','S9982','S9981','系统管理员','','','','','2026-03-01','Acception'
GO
Delete TransferManagementMX Where DJBH='THS998100001' Delete TransferManagement Where DJBH='THS998100001'
GO
SELECT A.*, B.Arrivaldays FROM StorageList A  Left join ( SELECT * FROM StorageListMX WHERE   EXISTS(SELECT 1 FROM Customerlist where CustomerID='S9982'  AND StorageListMX.StorageID=Customerlist.DefStock )   AND EXISTS(SELECT 1 FROM Customerlist where CustomerID='S9981'  AND StorageListMX.MoveCKDM=Customerlist.DefStock ) ) B ON A.StorageID=B.StorageID  WHERE EXISTS(SELECT 1 FROM Customerlist where CustomerID='S9982'  AND A.StorageID=Customerlist.DefStock ) 
GO
select spdm from SpGuige1 where spdm='H99801' and ggdm='01'
GO
-- TAllocateSearch: the shop allocation's search and the hand-back
 select Distinct	A.* from TransferManagement A left join  TransferManagementMX B ON A.DJBH=B.DJBH where ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='ADMIN' AND CKDM=DM2)  OR  EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='ADMIN' AND CKDM=DM1) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='ADMIN' ))  and A.djbh='TH''1'  and djrq>='2026-03-01' and djrq<='2026-03-31'   and Executed=1  and  (Checked=0 or Checked is null) and A.SGDH like '%01-0%'  and  ProductID in ('H99801')  and  DM1 in ('S9981')  and A.DJGL like '%TA%'  and  DM2 in ('S9982')  order by A.DJRQ DESC,A.DJBH DESC
GO
select * from TransferManagement where  djbh in ('THS998100003','THS998100004') Order by DJBH
-- TOrderBaseInfoSet
select LBDM, CustID, CASE WHEN SXDM='7' THEN DLSD ELSE CustomerID END AS CustomerID, SXDM, Operator, Code, MinCompRote, MaxCompRote from OrderClassGLJXS where LBDM='A01' order by CustomerID
GO
-- TOrderBaseInfoSet
select * from OrderClassGLSP where LBDM='A01' and DLDM='01' order by ProductID
GO
-- TOrderBaseInfoSet
select * from OrdMixProductMX where MixProductID='A01'
GO
-- TOrderBaseInfoSet
update ordersGoodList set Stop='1',Stoper='系统管理员',StopTime=Convert(varchar(10),Getdate(),120) where OrderGMBillType='A01'
GO
-- TOrderBaseInfoSet
exec St_ImportMeetsOrdersToAppList 'A01','MULTI','系统管理员',''
GO
-- TOrderBaseInfoSet
EXEC st_OrderGoodInitBaseInfo 'A01', 'A02'
GO
-- TOrderBaseInfoSet
EXEC st_InsertOrdersGood 'A02', 'A01'
GO
-- TfrmMeetOrderManage
Select * from OrdersGoodList where OrderGMBillType = 'A01'
GO
-- TfrmMeetOrderManage
SELECT * FROM ORDERSGOODLISTMX WHERE DJBH='A01'
GO
-- TfrmMeetOrderManage
SELECT TOP 0 * FROM OrdersGoodListMX
GO
-- TfrmMeetOrderManage
Select * From CustomerListMX Where customerID='A01' and BusinessWayID='01'
GO
-- TfrmMeetOrderManage
SELECT * FROM OrderClassGLSP where lbdm='A01' and productID='A01'
GO
-- TfrmMeetOrderManage
SELECT  spdm,ggdm  FROM  SPGuige2  WHERE  spdm='A01' order by ggdm 
GO
-- TfrmMeetOrderManage
update OrdersGoodList set Checked=1,Checker='系统管理员',CheckTime='2026-01-01' Where DJBH='A01'
GO
-- TfrmMeetOrderManage
update ordersGoodList set Stop=1,Stoper='系统管理员',StopTime='2026-01-01' Where DJBH='A01'
GO
-- TfrmMeetOrderManage
exec St_ImportMeetsOrdersToAppList 'A01','SINGLE','系统管理员',''
GO
-- TfrmMeetOrderManage
Delete from OrdersGoodListMX Where DJBH='A01' Delete From OrdersGoodList  Where DJBH='A01'
GO
-- TfrmMeetOrderManage
Select * from OrdersGoodList where 1=1 and DJRQ>='2026-01-01' and DJRQ<='2026-01-31' and Checked='1' and Executed='0' AND DJBH='A01' and  DM1 in ('A01','A02')  and OrderGMBillType='A01' and BusinessWayID='01'
GO
-- TCustomerSel1
Select CustomerID,CustomerName,QDDM,LBDM,QYDM,SXDM,DefCK,DefStock ,SJJXS FROM CustomerList where IsNull(Stop,'1')<>'0'    and  SXDM in ('3','4','7')  AND customerID NOT in  (SELECT CustomerID from CustomerList WHERE SJJXS in  (SELECT customerID FROM vw_CustomerList WHERE isnull(IsSelfShopBigArea,0)=1))  and SXDM not in ('0','6')   and  CustomerID like 'A%' ORDER BY customerid
GO
-- TCustomerSel1
SELECT  * FROM OrderClassGLJXS where lbdm='A01' 
GO
-- TCustomerSel1
SELECT TOP 0 * FROM OrderClassGLJXS 
GO
-- TAllocateApp: list, lines, check, stop, delete, the execution's stock rows and execution
select * from TransferManagementApp where  djrq >='2026-03-01' order by DJRQ DESC,DJBH DESC
GO
select DJBH,MXBH,SPXH,ProductID,SpProperty1,SpProperty2,SL,SL1,SL2,SL3,DJ,ZK,JE,BZJ,VIP,BZJE,LQJE,BCJE,REMARK,CXCL,YYY1,YYY2,YYY3,YYY4,Spare1,Spare2,Spare3,Spare4,Spare5,Spare6,Spare7,Spare8,Spare9,Spare10 from  TransferManagementAppMX  where djbh='TAS998200001'
GO
UPDATE TransferManagementApp SET checked=1, checker='系统管理员',checkTime='2026-03-01' where djbh='TAS998200001'
GO
UPDATE TransferManagementApp SET stop=1, stoper='系统管理员',stopTime='2026-03-01' where djbh='TAS998200001'
GO
UPDATE TransferManagementApp SET executed=1, executer='系统管理员',executeTime='2026-03-01' where djbh='TAS998200002'
GO
Delete TransferManagementAppMX Where DJBH='TAS998200001' Delete TransferManagementApp Where DJBH='TAS998200001'
GO
exec St_TransferProductFenbuList'TAS998200002','000','S9982'
GO
EXEC ST_AllocateAppExecute'TAS998200002','H99801_01_M_3_S9981_0/H99801_01_M_1_S9982_1','系统管理员'
GO
-- settlement bills, their searches and source pickers, the fee and pre-settlement bills, the settlement ways
 select * from   YewuJiesuanList where  djrq >='2026-01-01'  order  by  DJBH  
GO
select * from YewuJiesuanListMX where DJBH='JS00001'
GO
select  DJBH,MXBH,YWDH,DJMC,DJRQ,DM1,SL,ZK,JE,Remark,HAVEJE,NHAVEJE,EXEJE  from  JinhuoJiesuanListMX  where djbh='JJ00001'
GO
Update YeWuJiesuanList Set Checked='1', Checker='系统''管理员',CheckTime='2026-01-01' Where DJBH='JS00001'
GO
Delete YewuJiesuanListMX Where DJBH='JS00001' Delete YewuJiesuanList Where DJBH='JS00001'
GO
Delete JinHuoJiesuanListMX Where DJBH='JJ00001' Delete JinHuoJiesuanList Where DJBH='JJ00001'
GO
Exec  ST_BILLJIESUAN  'JS00001','YEWUJIESUANLIST',1,'系统管理员','0'
GO
Exec  ST_BILLJIESUAN  'JJ00001','JINHUOJIESUANLIST',0,'系统管理员','0'
GO
select * from YewuJiesuanList where djbh='JS''1'
GO
select *  from YeWuJieSuanList where 1=1 and  Checked=1  ORDER BY djrq DESC
GO
select *  from JinHuoJieSuanList where 1=1 and djbh='JJ00001'  and djrq>='2026-01-01'  and djrq<='2026-02-01'  and  (Checked=0 or Checked is null) and  (jizhang=0 or jizhang is null) and dm1='G01'  ORDER BY djrq DESC
GO
select * FROM  vw_routePeihuo_nofinish  where 1=1  and dm1='A01'  and djrq>='2026-01-01'  and  djrq<='2026-02-01' 
GO
SELECT * FROM OtherSubjectsFeeList WHERE  djrq >='2026-01-01' 
GO
select * from OtherSubjectsFeeListMX where DJBH='OS00001'
GO
select CIDM,CIMC from CWCostItem
GO
Delete OtherSubjectsFeeList Where DJBH='OS00001' Delete OtherSubjectsFeeListMX Where DJBH='OS00001'
GO
 select * from   YewuJiesuanList_Pre where  ISNULL(IsDLS,0)=0 AND ISNULL(DLSVersion,0)=0 AND  djrq >='2026-01-01'   order  by  DJBH  
GO
select * from VW_JieSuanPreDLS where DM1='A01' and DJRQ>='2026-01-01' and DJRQ<='2026-02-01'
GO
SELECT * FROM vw_YewuJiesuanList_Pre WHERE djbh='PP00001'
GO
Delete YewuJiesuanList_Pre Where DJBH='PP00001' Delete YewuJiesuanList_PreMX Where DJBH='PP00001'
GO
select * from vip_TranCD
GO
select * from AccountCloseMode
-- TfrmSelectGLJXS
select a.CustomerID, a.CustomerName, a.QDDM, a.LBDM, a.QYDM, a.SXDM, a.DefCK, a.DefStock  FROM OrderClassGLJXS b inner join CustomerList a on a.customerID=b.CustID where IsNull(a.Stop,'1')<>'0'  and b.lbdm=(select isnull(orderGMDefTypeCode, '') as lbdm from orderGMDefBillType)  and 1=1  and a.customerID like '%A0%' and a.customerName like '%x%'
GO
-- TP_ProduceInStorage
-- translate-only
select * from P_ProduceInStorage where  djrq >='2026-01-01'AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM ='P041' AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM ='P041' ))  order by DJRQ DESC,DJBH DESC
GO
-- translate-only
select djbh,ProductID+SpProperty1+SpProperty2 bar,bzj,dj,ProductID,SpProperty1,SpProperty2 from P_ProduceStorNotListMX where djbh='PM90003' 
GO
-- translate-only
Delete P_ProduceInStorageMX Where DJBH='PE1' Delete P_ProduceInStorage Where DJBH='PE1'
GO
-- translate-only
exec stp_PrintTable 'P_ProduceInStorageMX','PE1'
GO
-- coupon issue and coupon sale
select * from CouponsSalesList where  djrq >='2026-01-01' order by DJRQ DESC
GO
Select * from CouponsSalesListMX Where DJBH='CSF00001'
GO
select DJBH, UseCKDM from CouponsWDLimitList where DJBH='CSF00001'
GO
select DJBH, ProductID from CouponsSpLimitList where DJBH='CSF00001'
GO
select * from VIW_SELL_COUPONS where CouponsID='XS0001' and INCKDM='000'
GO
select * from VIW_SELL_COUPONS1 where CouponsID='XS0005' and INCKDM='000'
GO
Select top 10 * from VIW_SELL_COUPONS where InCKDM='000' and CouponsID like 'XS%'
GO
UPDATE CouponsSalesList SET checked=1, checker='张三',checkTime='2026-01-02' where djbh='CSF00001'
GO
UPDATE CouponsSalesList SET rechecked=1, RecheckR='张三',RecheckDate='2026-01-02' where djbh='CSF00001'
GO
UPDATE CouponsSalesList SET JEPrinted='1', JEPrintName='张三',JEPrintData='2026-01-02' where djbh='CSF00002' UPDATE CouponsCreateListMX SET UseState = '1',UseStateName='已打印金额',BeginDate='2026-01-02',EndDate='2026-03-01',JE=80.00 WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMX WHERE DJBH='CSF00002') AND ISNULL(UseState,'0')='0'
GO
UPDATE CouponsSalesList SET executed=1, executer='张三',executetime='2026-01-02' where djbh='CSF00001' Update CouponsCreateListMX Set Ignored='1',DJMC='节日' where Couponsid in (select couponsid from CouponsSalesListMX where djbh='CSF00001') update CouponsCreateListMX set Guestname='李四',Guestphone='139',Guestaddress='苏州',usestate='4',usestatename='已销售' where CouponsID in (select CouponsID from CouponsSalesListMX where djbh='CSF00001') and usestate in ('0','1')
GO
UPDATE CouponsSalesList SET Executed='1', Executer='张三',ExecuteTime='2026-01-02' where djbh='CSF00002' Update CouponsCreateListMX Set Ignored='0',DJMC='' where Couponsid in (select couponsid from CouponsSalesListMX where djbh='CSF00002') UPDATE CouponsCreateListMX SET WDLimitIF ='1' WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH='CSF00002') AND ISNULL(UseState,'0')='0'  UPDATE CouponsCreateListMX SET Guestname='赵六',Guestphone='138',Guestaddress='上海',OutDJBH='CSF00002',UseState='4',UseStateName='已销售',BeginDate='2026-01-02',EndDate='2026-03-01',JE=80.00 WHERE CouponsID IN (SELECT CouponsID FROM CouponsSalesListMx WHERE UseState='1' AND DJBH='CSF00002') AND ISNULL(UseState,'0')='0' 
GO
SELECT CouponsID FROM CouponsCreateListMX A,CouponsCreateList B WHERE A.CreateDH=B.CreateDH AND ISNULL(STOP,'0')<>'1' AND ISNULL(rechecked,'0')='1' AND A.UseState='0' AND CouponsID='XS0005' and CouponsID not in (select distinct isnull(CouponsID,'') from CouponsSalesListMx)
GO
Delete CouponsWDLimitList Where DJBH='CSF00001' Delete CouponsSpLimitList Where DJBH='CSF00001' Delete CouponsSalesListMX Where DJBH='CSF00001' Delete CouponsSalesList Where DJBH='CSF00001'
GO
 select * from CouponsSalesList WHERE 1=1  and IsNull(Checked,'0')='0' and ReChecked = 1 and GuestName='王五' and GuestAddress like '%州%' and DJMC like '%打印%' order by DJRQ DESC,DJBH DESC
GO
exec st_GetSaleCouponsPnt 'CSF00002'
GO
select * from CouponsOutList where  djrq >='2026-01-01' order by djrq desc,DJBH desc
GO
select DJBH, MXBH, CouponsID, JE, BeginDate, EndDate from CouponsOutListMX where DJBH='COO00001'
GO
select DJBH, UseCKDM from CouponsWDLimitList where 1=2
GO
select * from VW_CouponsOutOut where WDDM='000' and CouponsID='XS0001'
GO
select JE, BeginDate, EndDate from CouponsCreateListMX where CouponsID='XS0001'
GO
UPDATE CouponsOutList SET Send=1, Sender='张三',SendTime='2026-01-02' where DJBH='COO00001'
GO
 Update CouponsOutList Set Acception='1', Accepter='张三',AccTime='2026-01-02'Where DJBH='COO00001' UPDATE CouponsCreateListMX SET OutDJBH = 'COO00001',WDLimitIF='0',SPLimitIF='1' WHERE CouponsID IN (SELECT CouponsID FROM CouponsOutListMX WHERE DJBH='COO00001')
GO
 select DISTINCT A.* from CouponsOutList A left join  CouponsOutListMX B ON A.DJBH=B.DJBH  WHERE 1=1  and A.djrq>='2026-01-01' and IsNull(A.send,'0')='0' and A.stop=1 and OutCKDM in ('000')  and InCKDM in ('A01')  order by A.DJRQ DESC,A.DJBH DESC
GO
select * from vw_CouponsOutOutPnt where DJBH='COO00001'
GO
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList where stop<>1 and ProductID not in ('P1','P2')  and  SpProperty1 in ('A01')  and ProductID='P3'
-- TOrderBaseInfoSet: the fair's scope
select count(*) as N from VW_OrderGoodsList a left outer join SpList b on a.ProductID=b.ProductID where a.OrderGMBillType='A01' and b.SpProperty1='01'
GO
delete from OrderClassGLGG1 where LBDM='A01' and ProductID in (select ProductID from OrderClassGLSP where LBDM='A01' and DLDM='01'); delete from OrderClassGLSP where LBDM='A01' and DLDM='01'; delete from OrderClassGLDL where LBDM='A01' and DLDM='01'
GO
delete from OrderClassGLGG1 where LBDM='A01' and ProductID='A01'; delete from OrderClassGLSP where LBDM='A01' and ProductID='A01'
GO
select count(*) as N from OrdersGoodList where OrderGMBillType='A01' and CustomerID='A01'
GO
delete from OrderClassSpdlZb where LBDM='A01' and (CustomerID='A01' or CustomerID in (select CustID from OrderClassGLJXS where LBDM='A01' and CustomerID='A01')); delete from OrderGoodsMixProduct where LBDM='A01' and (CustomerID='A01' or CustomerID in (select CustID from OrderClassGLJXS where LBDM='A01' and CustomerID='A01')); delete from OrderClassGLJXS where LBDM='A01' and CustID in (select CustID from OrderClassGLJXS where LBDM='A01' and CustomerID='A01')
GO
 EXEC ST_JOrderGoodJXSOperatorSet 'A01'
GO
SELECT * FROM dbo.SpProperty1 WHERE  EXISTS(SELECT 1 FROM dbo.OrderClassGLDL WHERE dbo.OrderClassGLDL.DLDM=dbo.SpProperty1.GGDM AND dbo.OrderClassGLDL.LBDM='A01' )  ORDER BY GGDM 
GO
-- TProductDSel
select ProductID,ProductName,ProductDW,SpProperty1,SpProperty2,SpProperty3,SpProperty4,SpProperty5,SpProperty6,SpProperty7,SpProperty8,CostPrice from SpList where stop<>1  AND NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLSP  WHERE dbo.OrderClassGLSP.LBDM='A01'  AND dbo.OrderClassGLSP.ProductID=dbo.SPList.ProductID )   and  ProductID like 'A%'
GO
-- TFairColourSel
SELECT dbo.SPGuige1.*,dbo.Guige1.GGMC FROM dbo.SPGuige1 INNER JOIN dbo.Guige1  ON dbo.SPGuige1.GGDM = dbo.Guige1.GGDM  WHERE NOT EXISTS(SELECT 1 FROM dbo.OrderClassGLGG1  WHERE dbo.OrderClassGLGG1.GGDM=dbo.SPGuige1.GGDM  AND dbo.OrderClassGLGG1.ProductID=DBO.SPGuige1.SPDM  AND dbo.OrderClassGLGG1.LBDM='A01')  AND dbo.SPGuige1.SPDM='A01'
GO
-- TOrderIndexSet
SELECT dbo.OrderClassGLDL.LBDM, dbo.OrderClassGLDL.DLDM, P.GGMC, A.KSSL, A.YSSL, A.ZBSL, A.JE FROM dbo.OrderClassGLDL LEFT JOIN (SELECT * FROM OrderClassSpdlZb WHERE LBDM='A01' AND CustomerID='A01') A ON dbo.OrderClassGLDL.LBDM = A.LBDM AND dbo.OrderClassGLDL.DLDM = A.GGDM LEFT JOIN SpProperty1 P ON P.GGDM = dbo.OrderClassGLDL.DLDM WHERE dbo.OrderClassGLDL.LBDM='A01' ORDER BY dbo.OrderClassGLDL.DLDM
GO
-- TKuanXiang, TPoDuan
Select * from OrderKuanXiang order by KXDM 
GO
Select * from OrderPoDuan where PDMC like '%A%' order by PDDM 
GO
delete from OrderKuanXiang where rtrim(KXDM)='K1'
GO
-- TOrdProductMixSet
select * from OrdMixProduct where  1=1  order by MixProductID
GO
select * from OrdMixProductMX where MixProductID='A01' order by Mxbh
GO
select MixProductID from OrdMixProduct where MixProductID='A01'
GO
delete from OrdMixProductMX where MixProductID='A01'; delete from OrdMixProduct where MixProductID='A01'
GO
-- TOrdMixProSel
select * from OrdMixProduct where isnull(stop,0)<>1 and LBDM='A01' order by mixproductID
GO
-- TOrderKuanXingBoDuanDataAnalysis
exec st_JOrderKuanXingBoDuanAnalyze 'A01','','','' 
GO
exec st_JOrderKuanXingBoDuanAnalyze 'A01','(''A01'')','1','' 
GO
exec st_JOrderKuanXingBoDuanAnalyze 'A01','','2','' 
GO
-- TOrderGoodEXPList
SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2
GO
SELECT GGDM,GGMC, GGWZ1,GGWZ2 FROM GUIGE2 ORDER BY GGWZ1,GGWZ2
GO
EXEC ST_OrderGoodEXPList ' AND LBDM=''A01''',' AND LBDM=''A01''','NOGG1' 
GO
-- TOrderBigAreaShareAnalyze
EXEC st_JOrderDQABCShop 'A01','A01','','','2' 
-- TRouteStat
exec st_RouteStat 'vw_routePeihuo',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''A01'')','RouteListNull'
GO
-- TRouteStat
SELECT * FROM BusinessWayList ORDER BY BusinessWayID
GO
-- TRouteStat
select djbh from RoutePeihuoList where djbh='QSA010001'
GO
-- TRouteStat
select * from RoutePeihuoList where  DJBH='QSA010001'
GO
-- TRouteOrderStat
exec st_getQueryDataFromServer ' vw_RoutePeihuoAppList ',' Checked<>1  and djrq>=''2024-01-01'' and Stop<>1 ','RouteOrderSumG1'
GO
-- TFranchiserCheckList
 EXEC ST_FranchiserCheckList ' and djrq>=''2024-01-01'' and djrq<=''2024-01-31'''
GO
-- TPeiHuoStat
exec st_getQueryDataFromServer 'vw_peihuo',' djrq>=''2026-11-21'' and djrq<=''2026-12-21'' and Stop<>1  and  DM1 in (''CK02'')','PeiHuoNull'
GO
-- TPeiHuoStat
exec st_getQueryDataFromServer ' vw_PeihuoStoList ',' Acception=1  and SendTime>=''2026-11-21'' and SendTime<=''2026-12-21'' and Stop<>1  and Send<>1 ','PeiHuoSumG2'
GO
-- TPeiHuoStat
select * from PeihuoStoList where DJBH='PSCK9810001' 
GO
-- TPeiHuoStat
select * from PeihuoRetList where DJBH='PSCK9810001' 
GO
-- TPeiHuoOrderStat
exec st_getQueryDataFromServer 'vw_PeiHuoOrder',' Checked<>1  and djrq>=''2026-11-21'' and Stop<>1 ','PeiHuoFLNull'
GO
-- TWholeSaleStat
 st_GetQueryDataFromServer 'vw_WholeSalePeihuo',' djrq>=''2026-11-21'' and djrq<=''2026-12-21'' and Stop<>1  and  DM1 in (''WS01'')','WholeSaleListNull'
GO
-- TWholeSaleStat
Select * From WholeSalePeihuoList Where DJBH='PHWS0100001' 
GO
-- TWholeSaleOrderStat
 st_GetQueryDataFromServer 'vw_WholeSaleOrder','  DM1 in (''WS01'')','WholeSaleOrderSumNull'
GO
-- TPurchaseStoMx
EXEC st_GetQueryDataFromServer 'vw_purchase',' djrq>=''2026-11-21'' and djrq<=''2026-12-21'' and Stop<>1 ','StockListNull'
GO
-- TPurchaseStoMx
select djbh from PurchaseStoList where djbh='CS992001'
GO
-- TPurchaseStoMx
select * from  PurchaseStoList where  DJBH='CS992001' order by DJBH
GO
-- TPurchaseStoMx
select djbh from PurchaseStoList where   djbh in ('CS992001','CS992002') Order by DJBH
GO
-- TPurchaseStoMx
select * from  PurchaseStoList where   djbh in ('CS992001','CS992002') Order by DJBH
GO
-- TStockNoticeStat
EXEC st_GetQueryDataFromServer 'vw_PurchaseNotice',' Checked=1  and djrq>=''2026-11-21'' and Stop<>1 ','StockNoticeListSumNull'
-- TRouteStatExp
exec st_RouteStatExp 'VW_RoutePeihuoExp',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''RS8A'')','PurchaseAppMXKZ'
GO
-- TRouteStatExp
SELECT 'A' AS GGDM,'B' AS GGMC, MAX(GGWZ1) AS GGWZ1,MAX(GGWZ2) AS GGWZ2 FROM GUIGE2
GO
-- TRouteNoticeStatExp
exec st_getQueryDataFromServer ' VW_RoutePeihuoNoticeExp ',' Checked=1  and djrq>=''2024-01-01'' and Stop<>1  and  DM1 in (''RS8A'')','PurchaseAppSUMKZNG'
GO
-- TRouteDataAnalyse
exec st_PeihuoDataAnalyse 'vw_routePeihuo/OutPrice1',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and BusinessWayID=''02''  and  DM1 in (''RS8A'')',''
GO
-- TRouteDataAnalyse
Select * from VW_PriceList where 1=1  and PriceName in ('OutPrice1','OutPrice2','CostPrice')
GO
-- TRouteOrderDataAnalyse
SELECT MAX(LEN(UpCode)-LEN(REPLACE(UpCode,';',''))) AS MAXNum from VW_Area1
GO
-- TAgentShipmentSum
exec st_getQueryDataFromServer 'vw_routePeihuo',' SendTime>=''2024-01-01'' and SendTime<=''2024-01-31'' and Send=1  and  DM1 in (''RS8A'')','AgentShipmentSum'
GO
-- GetQueryDataFromServer (TFranchiserShipment), as the server runs it
exec st_GetQueryDataFromServer 'vw_routePeihuo',' Acception=1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31''','FranchiserShipment'
GO
-- TPeiHuoStatExp, TPeiHuoStatOrderExp, TPeiHuoStatNoticeExp (a literal right after the procedure's name)
exec st_getQueryDataFromServer ' VW_PeihuoStoListExp ',' Acception<>1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''S01'')','PurchaseAppMXKZ'
GO
exec st_GetQueryDataFromServer 'VW_PeihuoALLExp',' ACCTime>=''2024-01-01'' and ACCTime<=''2024-01-31'' and Stop<>1  and  DM1 in (''S01'')','PurchaseAppSUMKZNG'
GO
exec st_getQueryDataFromServer ' VW_PeihuoRetAppListExp ',' Checked=1  and djrq>=''2024-01-01'' and Stop<>1  and  ProductID in (''K26050'')  and  DM1 in (''S01'')','PurchaseAppMXKZNG'
GO
exec st_getQueryDataFromServer' VW_PeihuoStoNotListExp ',' Checked<>1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''S01'')','PurchaseAppSUMKZ'
GO
SELECT * FROM SPList where ProductID='K26050' 
GO
-- TWholeSaleStatExp, TWholeSaleOrderStatExp, TWholeSaleNoticeStatExp
 st_GetQueryDataFromServer ' VW_WholeSalePeihuoNoticeExp ',' Checked<>1  and djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1  and  DM1 in (''WS01'')','WholeSaleOrderMXKZ'
GO
 st_GetQueryDataFromServer ' VW_WholeSalePeihuoListExp ',' Acception<>1  and djrq>=''2024-01-01'' and Stop<>1  and  DM1 in (''WS01'')','WholeSaleOrderSUMKZNG'
GO
 st_GetQueryDataFromServer 'VW_WholeSalePeihuoOrderExp',' Stop<>1  and  DM1 in (''WS01'')','WholeSaleOrderMXKZNG'
GO
-- TStockExpStat, TStockOrderExpStat, TStockNoticeExpStat
EXEC st_GetQueryDataFromServer ' VW_PurchaseStoListExp ',' djrq>=''2024-01-01'' and djrq<=''2024-01-31'' and Stop<>1 ','PurchaseAppMXKZ_1'
GO
EXEC st_GetQueryDataFromServer 'vw_PurchaseAppListExp',' Checked<>1  and djrq>=''2024-01-01'' and Stop<>1  and  DM2 in (''CK01'')  and  DM1 in (''GYS01'')','PurchaseAppMXKZNG_1'
GO
EXEC st_GetQueryDataFromServer 'vw_PurchaseNoticeListExp',' Stop<>1 ','PurchaseAppSUMKZ'
GO
select djbh from PurchaseStoList where djbh='CR992001'
GO
select * from  PurchaseRetList where  DJBH='CR992001' order by DJBH
GO
-- TPeihuoDataAnalyse
exec st_PeihuoDataAnalyse ' vw_PeihuoStoList /OutPrice1',' djrq>=''2026-11-30''  and djrq<=''2026-12-30'' and Stop<>1  and Send=1  and  DM1 in (''CK981'')',''
GO
-- TPeihuoDataAnalyse
Select * from VW_PriceList where 1=1  and PriceName in ('OutPrice1','CostPrice')
GO
-- TPeihuoOrderDataAnalyse
exec st_PeihuoDataAnalyse 'vw_PeiHuoOrder',' Checked=1  and djrq>=''2026-11-30''  and djrq<=''2026-12-30'' and Stop<>1  and  DM1 in (''CK981'')',''
GO
-- TMusterFreightDataAnalyse
exec ST_SDDH_DataAnalyse 'VW_TransferManagement',' djrq>=''2026-11-30''  and djrq<=''2026-12-30'' and Stop<>1 ','TMusterFreightDataAnalyse'
GO
-- TWholeSaleDataAnalyse
 st_WholeSaleDataAnalyse ' vw_WholeSalePeihuoList ',' djrq>=''2026-11-30'' and djrq<=''2026-12-30'' and Stop<>1  and Send=1  and  DM1 in (''CK01'')',''
GO
-- TPurchaseDataAnalyse
Select * from PriceList where PriceID='0'
GO
-- TPurchaseDataAnalyse
EXEC st_PurchaseDataAnalyse ' vw_PurchaseStoList /InPrice1',' Stop<>1  and  DM2 in (''CK01'')  and  DM1 in (''G01'')',''
GO
-- TPurchaseOrderDataAnalyse
EXEC st_PurchaseDataAnalyse 'vw_PurchaseAppList',' Checked=1  and Stop<>1 ',''
GO
