/*
 * Shows the big areas in one grid and the shops of the current area in the other, and assigns or
 * releases shops by rewriting SJJXS in customerlist. For a shop, SJJXS holds the CustomerID of its
 * area, and '000' stands for no area. Each move in BigArea reloads ShopList through
 * BigAreaAfterScroll. Adding shops updates the server and reloads the list, while removing one
 * updates the server and then drops just that row locally.
 */
#include "ShopAreaSetUnit.h"

#include <memory>

#include <QGridLayout>
#include <QPushButton>
#include <QStringList>

#include "kv/codelist/MaintenanceFrame.h"
#include "kv/data/DataSet.h"
#include "kv/framework/CustomerSelUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

TShopAreaSet::TShopAreaSet()
{
    setObjectName(QStringLiteral("ShopAreaSet"));
    setCaption(QStringLiteral("大区直营店处理"));
    auto* layout = new QGridLayout(this);
    BigArea = new kv::DataSet(QStringLiteral("BigArea"), this);
    ShopList = new kv::DataSet(QStringLiteral("ShopList"), this);
    DBGridEh1 = new kv::DataGrid(QStringLiteral("DBGridEh1"), this);
    DBGridEh1->setDataSet(BigArea);
    DBGridEh1->addColumn(QStringLiteral("CustomerID"), QStringLiteral("大区代码"));
    DBGridEh1->addColumn(QStringLiteral("CustomerName"), QStringLiteral("大区名称"), 160);
    DBGridEh1->setReadOnly(true);
    DBGridEh1->setRowSelect(true);
    DBGridEh2 = new kv::DataGrid(QStringLiteral("DBGridEh2"), this);
    DBGridEh2->setDataSet(ShopList);
    DBGridEh2->addColumn(QStringLiteral("CustomerID"), QStringLiteral("直营店代码"));
    DBGridEh2->addColumn(QStringLiteral("CustomerName"), QStringLiteral("直营店名称"), 160);
    DBGridEh2->setReadOnly(true);
    DBGridEh2->setRowSelect(true);
    RzBitBtn1 = new QPushButton(QStringLiteral("新增直营店"), this);
    RzBitBtn1->setObjectName(QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = new QPushButton(QStringLiteral("删除直营店"), this);
    RzBitBtn2->setObjectName(QStringLiteral("RzBitBtn2"));
    // The area grid spans both rows, so the two buttons stand under the shop grid alone.
    layout->addWidget(DBGridEh1, 0, 0, 2, 1);
    layout->addWidget(DBGridEh2, 0, 1, 1, 2);
    layout->addWidget(RzBitBtn1, 1, 1);
    layout->addWidget(RzBitBtn2, 1, 2);

    BigArea->setAfterScroll([this](kv::DataSet&) { kv::guard([this] { BigAreaAfterScroll(); }); });
    kv::connect(RzBitBtn1, &QPushButton::clicked, this, &TShopAreaSet::RzBitBtn1Click);
    kv::connect(RzBitBtn2, &QPushButton::clicked, this, &TShopAreaSet::RzBitBtn2Click);
}

void TShopAreaSet::doShow()
{
    OpenServerQuery(QStringLiteral("Select * from customerlist where IsSelfShopBigArea='1' and SXDM='4'"), QString(),
                    *BigArea);
    // Called directly so that the shops match the current area, or are closed when the query found
    // none, without relying on a scroll event from the opening.
    BigAreaAfterScroll();
}

void TShopAreaSet::BigAreaAfterScroll()
{
    // Without an area there is no code to query by; closing the list keeps the shops of an earlier
    // area from staying on display.
    if (!BigArea->isActive() || BigArea->isEmpty()) {
        ShopList->close();
        return;
    }
    // Areas and shops are rows of the same table: doShow picks those with SXDM '4' and the area
    // flag, this query those with SXDM '3' whose parent is the current area.
    OpenServerQuery(QStringLiteral("Select * from customerlist where SJJXS=")
                        + quotedSql(BigArea->fieldByName(u"CustomerID").asString()) + QStringLiteral(" and SXDM='3'"),
                    QString(), *ShopList);
}

void TShopAreaSet::RzBitBtn1Click()
{
    if (!BigArea->isActive() || BigArea->isEmpty())
        return;
    auto picker = std::make_unique<TCustomerSel>();
    picker->SelectMode = QStringLiteral("经销商多选");
    // Offers just shops that belong to no area. A shop released by RzBitBtn2Click gets '000' and
    // so can be chosen here again.
    picker->ExtraCondition = QStringLiteral(" and SXDM='3' and SJJXS='000'");
    if (picker->showModal() != kv::mrOk)
        return;
    // The chosen shops by their own codes: a default warehouse may serve other shops too.
    QStringList codes;
    for (const QString& customer : TickedValues(*picker->Temp, QStringLiteral("CustomerID")))
        codes << quotedSql(customer);
    // With nothing ticked the statement would end in "IN ()", which is not valid SQL.
    if (codes.isEmpty())
        return;
    // One statement moves all chosen shops: area A01 with shops S1 and S2 gives SJJXS='A01' where
    // CustomerID IN ('S1','S2').
    const QString sql = QStringLiteral("Update CustomerList set SJJXS=")
                        + quotedSql(BigArea->fieldByName(u"CustomerID").asString())
                        + QStringLiteral(" where CustomerID IN (") + codes.join(QLatin1Char(',')) + QLatin1Char(')');
    bool done = false;
    try {
        done = CallUpDateTableSTR(sql, QStringLiteral("0"));
    } catch (...) {
        // The call may fail after the server has made the change, so the list is reloaded before
        // the exception goes on.
        BigAreaAfterScroll();
        throw;
    }
    BigAreaAfterScroll();
    if (!done)
        kv::showWarning(QStringLiteral("新增直营店失败，记录更新失败！"));
}

void TShopAreaSet::RzBitBtn2Click()
{
    if (!ShopList->isActive() || ShopList->isEmpty())
        return;
    // The shop's own record stays in customerlist; only its link to the area is reset.
    const QString sql = QStringLiteral("Update customerList set SJJXS='000' where CustomerID=")
                        + quotedSql(ShopList->fieldByName(u"CustomerID").asString());
    if (CallUpDateTableSTR(sql, QStringLiteral("0"))) {
        // The bookmark has to be taken before the deletion, because afterwards the current row is
        // a different one. acceptChanges gets this row alone, as the server has already been
        // updated.
        const kv::Bookmark row = ShopList->bookmark();
        ShopList->deleteRecord();
        ShopList->acceptChanges({row});
    }
}

void TShopAreaSet::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TShopAreaSet)
