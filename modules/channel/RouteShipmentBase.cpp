#include "RouteShipmentBase.h"

#include <QAction>
#include <QCoreApplication>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

TRouteShipmentWindow::TRouteShipmentWindow(const RouteShipmentValues& values, const StatWindowValues& window)
    : TStatWindow(window), m_shipment(values)
{
    StorageList = new kv::DataSet(QStringLiteral("StorageList"), this);
    LoadCacheTable(*StorageList, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
    cxGrid1 = new TStatLevels({{QStringLiteral("CDS_Main"), QString::fromUtf8(values.caption), values.columns}}, this);
    cxGrid1->setLayoutOnEveryRun(true);
    body->addWidget(cxGrid1);
    kv::DataSet* set = result();
    set->addDataField(QStringLiteral("DM1"), kv::FieldType::String, 6, QStringLiteral("经销商代码"));
    for (const StatLevelColumn& c : values.columns) {
        if (c.field == u"DM1" || c.field == u"DM1MC")
            continue;
        set->addDataField(c.field, kv::FieldType::Float, 0, c.title)
            .setDisplayFormat(c.footerFormat == u"0" ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
    AddLookupField(set, StorageList, 50, QStringLiteral("DM1MC"), QStringLiteral("DM1"), QStringLiteral("storageID"),
                   QStringLiteral("storageName"), QStringLiteral("经销商名称"), 0);
    cxGrid1->setActiveLevel(1);
    kv::connect(EXCEL1, &QAction::triggered, this, [this] {
        exportSheet(Condition->box(QStringLiteral("cxButtonEdit3"))->text(),
                    Condition->dateText(QStringLiteral("cxDateEdit1")),
                    Condition->dateText(QStringLiteral("cxDateEdit2")));
    });
}

TRouteShipmentWindow::~TRouteShipmentWindow() = default;

kv::DataSet* TRouteShipmentWindow::result() const { return cxGrid1->dataSet(1); }

void TRouteShipmentWindow::doShow()
{
    TStatWindow::doShow();
    ApplyGridLayoutByPosition(cxGrid1->layoutQuery(), QString::fromUtf8(m_shipment.caption), cxGrid1->view(1));
    applyRights();
}

void TRouteShipmentWindow::applyRights()
{
    EXCEL1->setVisible(HasRightsItem(QString::fromLatin1(m_shipment.exportRight)));
    kv::DataGrid* grid = cxGrid1->view(1);
    const int cost = grid->columnOfField(QStringLiteral("CBJE"));
    if (cost >= 0 && !HasRightsItem(QString::fromLatin1(m_shipment.costRight)))
        grid->setColumnVisible(cost, false);
}

void TRouteShipmentWindow::showColumns()
{
    const bool cost = HasRightsItem(QString::fromLatin1(m_shipment.costRight));
    cxGrid1->showItems(cost ? QStringList() : QStringList{QStringLiteral("CBJE")});
    applyRights();
}

void TRouteShipmentWindow::RzBitBtn1Click()
{
    QCoreApplication::processEvents();
    Condition->orderDates(QStringLiteral("cxDateEdit1"), QStringLiteral("cxDateEdit2"));
    runWaiting([this] {
        cxGrid1->open([this](kv::DataSet& set) {
            try {
                set.setIndexName(QString()); // an order chosen before goes
            } catch (const std::exception&) {
            }
            fill(set);
        });
        applyRights();
    });
}

void TRouteShipmentWindow::exportSheet(const QString& dealer, const QString& from, const QString& to)
{
    ExportGridToSheetFile(cxGrid1->view(1), QString::fromUtf8(m_shipment.exportTitle),
                          QString::fromUtf8(m_shipment.warehouseHeading) + dealer,
                          QStringLiteral("统计日期:") + from + QStringLiteral("至") + to);
}
