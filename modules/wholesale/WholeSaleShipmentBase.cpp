/*
 * Builds and runs a wholesale shipment list from the values given to its constructor, which become
 * the filter panel, the grid's columns and the fields of the result. A run turns the panel into
 * one condition text, sends it to the server and fills the dataset of the grid's single level.
 * Showing the window, a run and the column chooser can each change which columns are visible, so
 * each ends by applying the operator's cost right again. The export takes the same grid and
 * describes it with texts from the panel.
 */
#include "WholeSaleShipmentBase.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

const QString kFrom = QStringLiteral("RzDateTimeEdit1");
const QString kTo = QStringLiteral("RzDateTimeEdit2");
const QString kAccept = QStringLiteral("cxComboBox1");
const QString kSend = QStringLiteral("cxComboBox3");
const QString kWholesaler = QStringLiteral("cxButtonEdit3");
const QString kProduct = QStringLiteral("cxButtonEdit2");

// Runs as an argument of the base constructor, before m_values is set, so it can work only from
// its parameter.
StatWindowValues windowValues(const WholeSaleShipmentValues& v)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(v.formName);
    values.caption = QString::fromUtf8(v.caption);
    values.exportRight = QString::fromLatin1(v.exportRight);
    values.menuCaption = QStringLiteral("操作");
    values.waitText = QStringLiteral("请稍等系统正在提交数据！");
    StatConditionValues& c = values.condition;
    // both always hold a date, taken as they stand
    c.dates = {{kFrom, QStringLiteral("日期"), QString(), false, false},
               {kTo, QStringLiteral("至"), QString(), false, false}};
    // The field texts carry their own " and ", which lets conditionText simply append the pieces.
    // The wholesaler box filters DM1 and offers only customers with SXDM=5.
    c.boxes = {{kWholesaler, QStringLiteral("批发商"), StatPicker::Customer, QStringLiteral("经销商多选"),
                QStringLiteral(" and  DM1 "), false, QString(), QStringLiteral(" and SXDM=5 "), false, QString()},
               {kProduct, QStringLiteral("商品"), StatPicker::Product, QStringLiteral("商品多选"),
                QStringLiteral(" and  ProductID "), false, QString(), QString(), false, QStringLiteral("全部")}};
    const QString all = QStringLiteral("全部");
    c.choices = {
        {kAccept, QStringLiteral("验       收"), {all, QStringLiteral("未验收"), QStringLiteral("已验收")}, all},
        {kSend, QStringLiteral("发       出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all}};
    return values;
}

} // namespace

TWholeSaleShipmentBase::TWholeSaleShipmentBase(const WholeSaleShipmentValues& values)
    : TStatWindow(windowValues(values)), m_values(values)
{
    cxGrid1 = new TStatLevels({{QStringLiteral("CDS_Main"), QString::fromUtf8(values.caption), values.columns}}, this);
    cxGrid1->setLayoutOnEveryRun(true);
    body->addWidget(cxGrid1);
    kv::DataSet* set = result();
    kv::DataSet* storages = nullptr;
    // The field's kind is chosen by its name: DM1MC is looked up, DM1 and DJBH are text, DJRQ is a
    // date and the rest are numbers. A further text column therefore needs a branch of its own, or
    // it would be made a Float.
    for (const StatLevelColumn& c : values.columns) {
        if (c.field == u"DM1MC") {
            // Owned by the window, because the result's lookup field needs the list for as long as
            // the grid shows names.
            storages = new kv::DataSet(QStringLiteral("StorageList"), this);
            LoadCacheTable(*storages, QStringLiteral("StorageList"), QStringLiteral("StorageList内存表加载"));
            // The name is found on the client: the row's DM1 is matched with storageID and
            // storageName is shown under the column's title.
            AddLookupField(set, storages, 50, QStringLiteral("DM1MC"), QStringLiteral("DM1"),
                           QStringLiteral("storageID"), QStringLiteral("storageName"), c.title, 0);
        } else if (c.field == u"DM1" || c.field == u"DJBH") {
            set->addDataField(c.field, kv::FieldType::String, 30, c.title);
        } else if (c.field == u"DJRQ") {
            set->addDataField(c.field, kv::FieldType::DateTime, 0, c.title);
        } else {
            // Cells take the footer's format, so row and total look alike: with "0.00" an amount
            // of 12.5 shows as 12.50, with "0" a quantity shows no decimals.
            set->addDataField(c.field, kv::FieldType::Float, 0, c.title).setDisplayFormat(c.footerFormat);
        }
    }
    cxGrid1->setActiveLevel(1);

    kv::connect(EXCEL1, &QAction::triggered, this, [this] { exportSheet(); });
    if (values.templateItem)
        EXCEL2 = addMenuItem("EXCEL2", "导入EXCEL模板", {});
    N1 = addMenuItem("N1", "过滤", [this] { cxGrid1->filterRows(); });
    N2 = addMenuItem("N2", values.cancelFilterCaption, [this] { cxGrid1->cancelFilter(); });
    N3 = addMenuItem("N3", "显示格式", [this] { showColumns(); });
    N4 = addMenuItem("N4", "保存格式", [this] { cxGrid1->saveLayout(); });
    // The sort is kept in the index "xx", which the next run drops before it loads new rows.
    N5 = addMenuItem("N5", "排序", [this] { SortGridRowsByIndex(cxGrid1->view(1), QStringLiteral("xx")); });
}

TWholeSaleShipmentBase::~TWholeSaleShipmentBase() = default;

kv::DataSet* TWholeSaleShipmentBase::result() const { return cxGrid1->dataSet(1); }

QString TWholeSaleShipmentBase::wholesalerText() const
{
    kv::ButtonEdit* edit = Condition->box(kWholesaler);
    return edit ? edit->text() : QString();
}

void TWholeSaleShipmentBase::doShow()
{
    TStatWindow::doShow();
    // Tests the first character, so an empty text means the export needs no right. The pointer
    // itself must not be null. This comes after the base's doShow so that its result is the one
    // that stays.
    if (!*m_values.exportRight)
        EXCEL1->setVisible(true);
    // The saved layout goes on first, as it may show or hide columns; the cost right then decides
    // about CBJE. In the other order a saved layout could bring the cost amount back.
    ApplyGridLayoutByPosition(cxGrid1->layoutQuery(), QString::fromUtf8(m_values.caption), cxGrid1->view(1));
    applyCostRight();
}

// Joins acceptance, period, send, product and wholesaler in that order. The two dates are added
// without a test, so the text is not empty even when nothing else is chosen.
QString TWholeSaleShipmentBase::conditionText() const
{
    const QString text = Condition->flagPiece(kAccept, QStringLiteral("Acception")) + QStringLiteral(" and djrq>='")
                         + Condition->dateText(kFrom) + QStringLiteral("' and djrq<='") + Condition->dateText(kTo)
                         + QLatin1Char('\'') + Condition->flagPiece(kSend, QStringLiteral("Send"))
                         + Condition->condition(kProduct) + Condition->condition(kWholesaler);
    // Cuts the first " and": a text starting " and djrq>='" then starts " djrq>='", with its blank
    // kept. It relies on the first piece beginning with exactly those four characters, whether
    // that is the acceptance piece or the date.
    return text.mid(4);
}

void TWholeSaleShipmentBase::RzBitBtn1Click()
{
    // Handles events already queued, such as repaints, before the server call occupies the thread.
    QCoreApplication::processEvents();
    runWaiting([this] {
        cxGrid1->open([this](kv::DataSet& set) {
            // An exception while the old index is dropped is swallowed, so it does not keep the
            // query from running.
            try {
                set.setIndexName(QString()); // the sort chosen before goes
            } catch (const std::exception&) {
            }
            CallGetQueryDataFromServer(set, QStringLiteral("vw_WholeSalePeihuo"), conditionText(),
                                       QString::fromLatin1(m_values.kind));
        });
        // The layout is set to be applied on every run and may show CBJE, so the right has to
        // follow it.
        applyCostRight();
    });
}

// The operator's ListLimit row "01301": 1 when its Show is "1", 0 for another value, -1 without the row
// (or without the cost right).
int TWholeSaleShipmentBase::costRight() const
{
    kv::MainWindow* main = kv::mainWindow();
    if (!m_values.costRight || !main || !main->listLimit().isActive())
        return -1;
    kv::DataSet& limits = main->listLimit();
    const int cdid = limits.fieldByName(u"CDID").index();
    const int show = limits.fieldByName(u"Show").index();
    // The first row with CDID "01301" decides; a later duplicate is not looked at. Both values are
    // compared trimmed, so padded texts match too.
    for (int row = 0; row < limits.recordCount(); ++row)
        if (limits.valueAt(row, cdid).toString().trimmed() == u"01301")
            return limits.valueAt(row, show).toString().trimmed() == u"1" ? 1 : 0;
    return -1;
}

void TWholeSaleShipmentBase::applyCostRight()
{
    kv::DataGrid* grid = cxGrid1->view(1);
    const int cost = grid->columnOfField(QStringLiteral("CBJE"));
    const int right = costRight();
    // Only a definite 0 or 1 touches the column. With -1 it stays as the layout left it, and a
    // list without CBJE is skipped.
    if (cost >= 0 && right >= 0)
        grid->setColumnVisible(cost, right == 1);
}

void TWholeSaleShipmentBase::showColumns()
{
    // Only an explicit 0 counts as hidden; -1 opens the chooser without an exception. The right is
    // applied again afterwards, so that a choice made there does not leave CBJE visible.
    const bool hidden = costRight() == 0;
    cxGrid1->showItems(hidden ? QStringList{QStringLiteral("CBJE")} : QStringList());
    if (hidden)
        applyCostRight();
}

void TWholeSaleShipmentBase::exportSheet()
{
    // Both heading lines are read from the panel at the moment of export, while the rows come from
    // the last run.
    ExportGridToSheetFile(
        cxGrid1->view(1), QString::fromUtf8(m_values.exportTitle), QStringLiteral("批发仓库:") + wholesalerText(),
        QStringLiteral("统计日期:") + Condition->dateText(kFrom) + QStringLiteral("至") + Condition->dateText(kTo));
}
