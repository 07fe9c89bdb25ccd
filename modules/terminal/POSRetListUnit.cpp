/*
 * Sets up the return bill as a variant of the sales bill form: returnValues supplies the tables,
 * number prefix, columns and SQL fragments, and the inherited form does the work with them. The
 * constructor only adjusts the two grids the base has already built. The overrides change which
 * bills are listed and where the line cursor stands once editing starts.
 */
#include "POSRetListUnit.h"

#include <QDate>

#include "kv/data/DataSet.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

namespace {

// The SQL fragments carry their own leading and trailing spaces because they are joined to other
// text, so keep those spaces when changing one.
TPOSFormValues returnValues()
{
    TPOSFormValues v;
    v.formName = QStringLiteral("POSRetList");
    v.caption = QStringLiteral("终端退货单");
    v.headerTable = QStringLiteral("POSRetList");
    v.linesTable = QStringLiteral("POSRetListMX");
    v.numberPrefix = QStringLiteral("ZT");
    v.numberField = QStringLiteral("DM1");
    v.rightsPrefix = QStringLiteral("008-002-");
    v.reportTitle = QStringLiteral("终端退货单");
    v.paymentsTable = QStringLiteral("POSEachRetList");
    v.shopPrice = QStringLiteral("REJGXZ");
    v.shopDiscount = QStringLiteral("REZK");
    v.storageRate = QStringLiteral("KL");
    v.searchBase = QStringLiteral(" select * from POSRetList  ");
    v.shopTerms = QStringLiteral("2");
    v.shopCondition = QStringLiteral(" and SXDM in ('3','7','8')  and ISNULL(Stop,'1')<>'0'");
    // split keeps any blanks, so no space may follow a comma. Each field named in readOnlyLines
    // and moneyLines below also stands in this list.
    v.lineColumns = QStringLiteral("ProductID,ProductName,SpProperty1,GG1MC,SpProperty2,GG2MC,SL,BZJ,ZK,DJ,JE,BZJE,"
                                   "VIP,BCJE,LQJE,Remark")
                        .split(u',');
    v.readOnlyLines = QStringLiteral("ProductName,GG1MC,GG2MC,BZJ,BZJE,VIP,BCJE,LQJE").split(u',');
    v.moneyLines = QStringLiteral("DJ,ZK,JE,BZJ,BZJE,BCJE,LQJE").split(u',');
    v.linesOrder = QStringLiteral("  ORDER BY Spare3,MXBH ");
    v.acceptGroupEnd = QStringLiteral("  ");
    v.stopTimeLead = QStringLiteral(", ");
    v.stopWhereLead = QStringLiteral(" ");
    return v;
}

} // namespace

TPOSRetList::TPOSRetList() : TPOSConsignment(returnValues())
{
    const int sent = DBGridEh1->addColumn(QStringLiteral("Send"), QStringLiteral("发出"), 40);
    DBGridEh1->setColumnVisible(sent, false);
    DBGridEh2->setFooterRowCount(1);
    DBGridEh2->setFooter(DBGridEh2->columnOfField(QStringLiteral("SL")), kv::FooterKind::Sum);
    // A sum of discounts would mean nothing, so this footer shows their average.
    DBGridEh2->setFooter(DBGridEh2->columnOfField(QStringLiteral("ZK")), kv::FooterKind::Average,
                         QStringLiteral("0.00"));
    for (const char* field : {"JE", "BZJE"})
        DBGridEh2->setFooter(DBGridEh2->columnOfField(QString::fromLatin1(field)), kv::FooterKind::Sum,
                             QStringLiteral("0.00"));
}

TPOSRetList::~TPOSRetList() = default;

// Lists the bills of the last BillCount days: with 30 on 31 March, those dated 1 March or later. A
// user with rows in UserListMX sees only bills whose DM2 is among them; a user with no rows there
// sees every warehouse.
QString TPOSRetList::listStatement()
{
    kv::MainWindow* main = kv::mainWindow();
    const int days = main->information().fieldByName(u"BillCount").asInteger();
    const QString user = quotedSql(main->UserCode);
    return QStringLiteral(" select * from POSRetList where  djrq >='") + ShortDateText(GetServerDate().addDays(-days))
           + QStringLiteral("'  AND ( EXISTS(SELECT CKDM FROM UserListMX WHERE ULDM =") + user
           + QStringLiteral(" AND CKDM=DM2) OR NOT EXISTS(SELECT CKDM FROM UserListMX  WHERE ULDM =") + user
           + QStringLiteral(" )) order by DJRQ DESC,DJBH DESC");
}

void TPOSRetList::editStarted()
{
    // A line still being inserted stays the current one; otherwise editing starts at the first
    // line. Closed or empty lines are left alone.
    if (CDS_delta->isActive() && !CDS_delta->isEmpty() && CDS_delta->state() != kv::DataSetState::Insert)
        CDS_delta->first();
}

KV_REGISTER_CLASS(TPOSRetList)
