/*
 * Runs an analysis of warehouse moves, shop deliveries and returns: conditions on a form become
 * one stored procedure call, and the rows appear in a flat grid or a pivot. The parameter block
 * built at the top configures the base class, and the overrides then supply the statement, the
 * choice of view and the layout handling. openResult copies the display option into m_pivot, which
 * holds until the next result is opened, while export and layout commands go by the view on
 * screen. A double-click in either view is queued and ends in openDocument, which chooses the
 * target window by the bracketed prefix of the document number.
 */
#include "MoveStorageDataAnalyseUnit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/GridXlsExportUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/ModuleLoader.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

using warehouse::AnalyzeField;
using warehouse::AnalyzeParams;

// These control names double as keys: moveParams declares a control under the name, and
// runStatement and headerLines fetch its value by the same constant.
const QString kAccepted = QStringLiteral("cxComboBox1");
const QString kSent = QStringLiteral("cxComboBox2");
const QString kMoveStop = QStringLiteral("cxComboBox3");
const QString kMoveFrom = QStringLiteral("cxDateEdit1");
const QString kMoveTo = QStringLiteral("cxDateEdit2");
const QString kIn = QStringLiteral("cxButtonEdit3");
const QString kOut = QStringLiteral("cxButtonEdit4");
const QString kMoveProduct = QStringLiteral("cxButtonEdit2");
const QString kMovePrice = QStringLiteral("cxLookupComboBox1");
const QString kListName = QStringLiteral("移仓单数据分析");

// A free function, because its result is an argument of the base constructor and is needed before
// the object exists. It reads static strings of this file, so a form can be built only after
// static initialisation.
AnalyzeParams moveParams()
{
    AnalyzeParams p;
    p.formName = QStringLiteral("MoveStorageDataAnalyse");
    p.caption = QStringLiteral("移仓单、商店配货单综合数据分析");
    p.listName = kListName;
    // Copies the caption, so the caption has to be assigned before this line.
    p.exportTitle = p.caption;
    p.exportRight = QStringLiteral("014-703-001");
    p.menuCaption = QStringLiteral("操作");
    p.condition.dates = {{kMoveFrom, QStringLiteral("日期"), QString(), true},
                         {kMoveTo, QStringLiteral("至"), QString(), false}};
    // The receiving warehouse filters DM2 and the sending one DM1, in line with kFields, where DM2
    // is 入仓代码 and DM1 is 出仓代码. Swapping the two would reverse the direction of the moves found.
    p.condition.boxes = {warehouse::AnalyzeWarehouseBox(QStringLiteral(" and DM2 "), kIn, QStringLiteral("入仓"),
                                                        QStringLiteral("入仓不能为空，请选择！")),
                         warehouse::AnalyzeWarehouseBox(QStringLiteral(" and DM1 "), kOut, QStringLiteral("出仓"),
                                                        QStringLiteral("出仓不能为空，请选择！")),
                         warehouse::AnalyzeProductBox()};
    // The two name lists differ only in CostPrice, which the second leaves out, so a new price
    // name has to be considered for each list separately.
    p.condition.prices = {{kMovePrice, QStringLiteral("价格选择"), QStringLiteral("014-703-002"),
                           QStringLiteral(" and PriceName in ('CostPrice','OutPrice1','OutPrice2')"),
                           QStringLiteral(" and PriceName in ('OutPrice1','OutPrice2')")}};
    // The item texts are also the keys of the tables in runStatement. Renaming one here alone
    // leaves it without an SQL piece there; 全部 has no entry on purpose, as it sets no condition.
    p.choices = {{kAccepted,
                  QStringLiteral("验收"),
                  {QStringLiteral("全部"), QStringLiteral("已验收"), QStringLiteral("未验收")},
                  QStringLiteral("全部")},
                 {kSent,
                  QStringLiteral("发出"),
                  {QStringLiteral("全部"), QStringLiteral("已发出"), QStringLiteral("未发出")},
                  QStringLiteral("全部")},
                 {kMoveStop,
                  QStringLiteral("终止"),
                  {QStringLiteral("全部"), QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止")}};
    // The position in this list is the option's value: 0 is the fixed grid, 1 the pivot.
    // loadLayout sets 0 and openResult tests for 1, so the order must stay.
    p.options = {{TMoveStorageDataAnalyse::DisplayMode, {QStringLiteral("固定式"), QStringLiteral("灵活式")}}};
    p.fromDate = kMoveFrom;
    p.toDate = kMoveTo;
    return p;
}

// CASEJE is the one field here without a column in kGridColumns. Some names differ between the two
// lists in case alone, such as qdmc and QDMC, so they must not be matched case-sensitively.
const QVector<AnalyzeField> kFields = {{"DJBH", "单据编号"},
                                       {"DJRQ", "日期"},
                                       {"AccTime", "验收日期"},
                                       {"Accepter", "验收人"},
                                       {"YJWG", "预计完工日"},
                                       {"OrderID", "订单号"},
                                       {"NoticeID", "通知单号"},
                                       {"DJGL", "单据关联"},
                                       {"ZDR", "制单人"},
                                       {"ZDRQ", "制单日期"},
                                       {"QDDM", "渠道代码"},
                                       {"qdmc", "渠道名称"},
                                       {"DM1", "出仓代码"},
                                       {"dm1mc", "出仓名称"},
                                       {"DM2", "入仓代码"},
                                       {"dm2mc", "入仓名称"},
                                       {"remark", "备注"},
                                       {"ProductID", "商品代码"},
                                       {"productname", "商品名称"},
                                       {"SpProperty1", "颜色代码"},
                                       {"sx1mc", "颜色名称"},
                                       {"SpProperty2", "尺码代码"},
                                       {"sx2mc", "尺码名"},
                                       {"SL", "数量", true},
                                       {"BZJ", "标准价", true},
                                       {"DJ", "单价", true},
                                       {"ZK", "折扣", true},
                                       {"JE", "金额", true},
                                       {"BZJE", "标准金额", true},
                                       {"dlmc", "大类名称"},
                                       {"dldm", "大类代码"},
                                       {"ppmc", "品牌"},
                                       {"nfmc", "商品年份"},
                                       {"jjmc", "季节名称"},
                                       {"PRICEXZ", "价格选择", true},
                                       {"CASEJE", "价格选择金额", true}};

// The fixed grid's columns in their order.
const char* const kGridColumns[] = {
    "DJBH",        "DJRQ",      "AccTime",     "Accepter",    "YJWG",  "OrderID", "NoticeID", "DJGL",    "ZDR",
    "ZDRQ",        "QDDM",      "QDMC",        "DM1",         "DM1MC", "DM2",     "DM2MC",    "remark",  "DLDM",
    "DLMC",        "ProductID", "ProductName", "SpProperty1", "ppmc",  "nfmc",    "jjmc",     "PriceXZ", "SX1MC",
    "SpProperty2", "SX2MC",     "SL",          "BZJ",         "DJ",    "ZK",      "JE",       "BZJE"};

} // namespace

// Key of the fixed grid's stored layout. It differs from kListName so that both views can keep a
// layout side by side; clearFormatClick removes the two together.
const QString TMoveStorageDataAnalyse::GridListName = QStringLiteral("移仓单数据分析_固定式");
const QString TMoveStorageDataAnalyse::DisplayMode = QStringLiteral("cxRadioGroup1");

// The body builds on what the base constructor has already made from the parameters: result() for
// the field declarations, layout() for the number row and the view stack for the grid.
TMoveStorageDataAnalyse::TMoveStorageDataAnalyse() : warehouse::TStorageAnalyzeBase(moveParams())
{
    declareFields(result(), kFields);

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("单据号"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    row->addWidget(Edit1);
    row->addWidget(
        new QLabel(QStringLiteral("注：只选入仓，显示的是移仓、终端配货数据；只选出仓则为移仓、终端退货数据；"
                                  "两者都选或者两者都不选，则移仓、终端配退综合数据。"),
                   this));
    row->addStretch(1);
    // Inserting at a position needs a box layout, hence the cast. Index 1 places the number row
    // directly after the layout's first item.
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertLayout(1, row);

    cxGrid1 = new kv::DataGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->setRowSelect(true);
    for (const char* name : kGridColumns)
        cxGrid1->addColumn(QString::fromLatin1(name));
    // Positions are looked up by field name after the loop has added the columns, so kGridColumns
    // can be reordered without moving a total to the wrong column.
    const int sl = cxGrid1->columnOfField(QStringLiteral("SL"));
    const int je = cxGrid1->columnOfField(QStringLiteral("JE"));
    const int bzje = cxGrid1->columnOfField(QStringLiteral("BZJE"));
    cxGrid1->setFooterRowCount(1);
    // The footer row totals the amount alone; quantity and standard amount are summed per group.
    cxGrid1->setFooter(je, kv::FooterKind::Sum, QStringLiteral("0.00"));
    cxGrid1->setGroupSummary(sl, QStringLiteral("数量：0"));
    cxGrid1->setGroupSummary(je, QStringLiteral("金额：0.00"));
    cxGrid1->setGroupSummary(bzje, QStringLiteral("标准金额：0.00"));
    addView(cxGrid1);
    kv::connect(cxGrid1, &kv::DataGrid::dblClick, this, [this] { cxGrid1DBTableView1DblClick(); });
}

TMoveStorageDataAnalyse::~TMoveStorageDataAnalyse() = default;

// Asks for the view on screen and not for m_pivot, which is set only when a result is opened.
bool TMoveStorageDataAnalyse::gridShown() const { return Views->currentWidget() == cxGrid1; }

void TMoveStorageDataAnalyse::doShow()
{
    warehouse::TStorageAnalyzeBase::doShow();
    // Set after the base's show, so that 全部 stands in both boxes whatever that show left in them.
    Brand->setText(QStringLiteral("全部"));
    Condition->box(kMoveProduct)->setText(QStringLiteral("全部"));
}

void TMoveStorageDataAnalyse::doClose(kv::CloseAction& action)
{
    // The rows are released before the base handles the close.
    result()->close();
    warehouse::TStorageAnalyzeBase::doClose(action);
}

// The grid's layout is read in a guard of its own, apart from the base's loading. Option 0 and
// showView belong together: the radio group and the visible view have to agree before the first
// run.
void TMoveStorageDataAnalyse::loadLayout()
{
    kv::guard([this] { LoadCxGridLayout(layoutQuery(), GridListName, cxGrid1); });
    warehouse::TStorageAnalyzeBase::loadLayout();
    setOption(DisplayMode, 0);
    showView(cxGrid1);
}

// Takes the values from the controls as they stand at the moment of the call, not from the
// statement last run.
QStringList TMoveStorageDataAnalyse::headerLines() const
{
    return {QStringLiteral("日期: ") + Condition->dateText(kMoveFrom) + QStringLiteral("---")
                + Condition->dateText(kMoveTo),
            QStringLiteral("入仓：") + Condition->text(kIn) + QStringLiteral("出仓：") + Condition->text(kOut),
            QStringLiteral("发出：") + choiceText(kSent) + QStringLiteral("   验收：") + choiceText(kAccepted)
                + QStringLiteral("   终止：") + choiceText(kMoveStop),
            QStringLiteral("品牌：") + Brand->text().trimmed(),
            QStringLiteral("商品：") + Condition->text(kMoveProduct) + QStringLiteral("   单据号：")
                + Edit1->text().trimmed()};
}

QString TMoveStorageDataAnalyse::runStatement() const
{
    const QString number = Edit1->text().trimmed();
    // The number travels in the first argument; its quotes are doubled like any text in the call.
    const QString numberCondition =
        number.isEmpty() ? QString() : QStringLiteral("and djbh='") + doubledQuotes(number) + QLatin1Char('\'');
    // Each piece opens with " and ", so any selection can be joined in any order, and the first "
    // and " is cut off at the end. With just 已验收 and 未终止 in force the result reads Acception=1 and
    // Stop<>1. The negative tests on Acception and Send use isnull because in SQL a NULL compared
    // with <>1 is not true, and such rows would be missed.
    const QString where = withoutLeadingAnd(
        choicePiece(kAccepted, {{QStringLiteral("已验收"), QStringLiteral(" and Acception=1 ")},
                                {QStringLiteral("未验收"), QStringLiteral(" and isnull(Acception,0)<>1 ")}})
        + choicePiece(kSent, {{QStringLiteral("已发出"), QStringLiteral(" and Send=1 ")},
                              {QStringLiteral("未发出"), QStringLiteral(" and isnull(Send,0)<>1 ")}})
        + datePiece(kMoveFrom, QStringLiteral(" and djrq>='")) + datePiece(kMoveTo, QStringLiteral(" and djrq<='"))
        + choicePiece(kMoveStop, {{QStringLiteral("未终止"), QStringLiteral(" and Stop<>1 ")},
                                  {QStringLiteral("已终止"), QStringLiteral(" and Stop=1 ")}})
        + Condition->condition(kMoveProduct) + Condition->condition(kIn) + Condition->condition(kOut));
    // The first argument carries two values split by a slash. Number YC0001 with price OutPrice1
    // gives and djbh='YC0001'/OutPrice1; without a number it is /OutPrice1, so the slash has to
    // stay even then.
    return callText(QStringLiteral("st_GetQueryDataFromServer"),
                    {numberCondition + QLatin1Char('/') + Condition->priceName(kMovePrice), where,
                     QStringLiteral("MoveStorageDataAnalyse")});
}

void TMoveStorageDataAnalyse::openResult()
{
    // Set before the base opens the result, because showRows reads it to decide whether the pivot
    // is filled.
    m_pivot = option(DisplayMode) == 1;
    if (m_pivot) {
        showView(Cube);
        // Detached so that the hidden grid does not follow the result set while the pivot works
        // through it.
        cxGrid1->setDataSet(nullptr);
    } else {
        showView(cxGrid1);
        cxGrid1->setDataSet(result());
    }
    warehouse::TStorageAnalyzeBase::openResult();
}

// In fixed mode the grid is bound straight to the result set and needs no filling, so the base's
// step is left to the pivot.
void TMoveStorageDataAnalyse::showRows()
{
    if (m_pivot)
        warehouse::TStorageAnalyzeBase::showRows();
}

void TMoveStorageDataAnalyse::EXCEL1Click()
{
    if (!gridShown()) {
        warehouse::TStorageAnalyzeBase::EXCEL1Click();
        return;
    }
    const QString path = kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)"));
    if (path.isEmpty())
        return;
    // The extension is added unless the name already ends in it, in either case: stock becomes
    // stock.xls, while stock.XLS stays as it is.
    ExportGridToXls(*cxGrid1, path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive) ? path : path + ".xls",
                    QString(), params().exportTitle);
}

void TMoveStorageDataAnalyse::saveFormatClick()
{
    // Failures of this entry are swallowed.
    try {
        if (gridShown())
            SaveGridLayout(layoutQuery(), GridListName, cxGrid1);
        else
            Cube->saveLayout();
    } catch (...) {
    }
}

void TMoveStorageDataAnalyse::showFormatClick()
{
    if (gridShown())
        ShowGridItems(cxGrid1);
    else
        warehouse::TStorageAnalyzeBase::showFormatClick();
}

// The condition names both layouts, so the stored settings of the hidden view go too, although
// only the visible view is reset on screen.
void TMoveStorageDataAnalyse::clearFormatClick()
{
    kv::guard([this] {
        ClearAllListLayouts(layoutQuery(), QStringLiteral(" where (clistname='") + kListName
                                               + QStringLiteral("') or (clistname='") + GridListName
                                               + QStringLiteral("') "));
        if (gridShown()) {
            // Brings back hidden columns; their widths and order are not touched here.
            for (int i = 0; i < cxGrid1->columnCount(); ++i)
                cxGrid1->setColumnVisible(i, true);
        } else {
            // Has to follow the delete, otherwise the old layout would simply be loaded again.
            Cube->loadLayout();
        }
    });
}

void TMoveStorageDataAnalyse::cubeDblClick()
{
    // An empty heading means that the selection gives no document number, and nothing is opened.
    const QString djbh = selectedRowHeading(QStringLiteral("DJBH"));
    if (!djbh.isEmpty())
        openLater(djbh);
}

void TMoveStorageDataAnalyse::cxGrid1DBTableView1DblClick()
{
    kv::DataSet* set = result();
    // A double-click can come before the first run or on an empty result, when there is no record
    // to read a number from.
    if (set->isActive() && set->recordCount() > 0)
        openLater(set->fieldByName(u"DJBH").asString());
}

// The number is captured by value because the queued call runs after the caller has returned. With
// this as context object, Qt drops the call if the form is destroyed first.
void TMoveStorageDataAnalyse::openLater(const QString& djbh)
{
    // Once the double-click is handled: the document form's show and its calls run outside the
    // table's mouse event.
    QMetaObject::invokeMethod(
        this, [this, djbh] { kv::guard([this, djbh] { openDocument(djbh); }); }, Qt::QueuedConnection);
}

// Splits the number at the first closing bracket. In [移仓]YC0001 the bracket is at index 3, so the
// two characters from index 1 give 移仓 and the text from index 4 gives YC0001. The first character
// is skipped without a test, and a number without a closing bracket opens nothing.
void TMoveStorageDataAnalyse::openDocument(const QString& djbh)
{
    const qsizetype close = djbh.indexOf(QLatin1Char(']'));
    if (close < 0)
        return;
    const QString kind = djbh.mid(1, close - 1).trimmed();
    const QString number = djbh.mid(close + 1).trimmed();
    if (kind == u"移仓") {
        // The open move form is shown, else a new one opened.
        kv::Form* move = nullptr;
        ShowOrCreateForm(kv::getClass(QStringLiteral("TProductMove")), move);
        // If move is still null after the call, the active MDI child is taken instead. The list is
        // then searched by its object name CDS_main, and a form without such a set is left as it
        // is.
        if (!move && kv::application().mdiHost())
            move = kv::application().mdiHost()->activeMdiChild();
        // The move form lists that move alone; its own after-scroll loads the lines.
        if (auto* list = move ? move->findChild<kv::DataSet*>(QStringLiteral("CDS_main")) : nullptr) {
            try {
                list->close();
                OpenServerQuery(QStringLiteral(" select * from   MoveStorageList where  DJBH='") + doubledQuotes(number)
                                    + QStringLiteral("'  order  by  DJBH  "),
                                QString(), *list);
            } catch (...) {
                // As a failed list read: the list stays empty.
            }
        }
    } else if (kind == u"配货") {
        openShopDocument(QStringLiteral("TTerminalConsignment"), QStringLiteral("TerminalConsignment"), number);
    } else if (kind == u"退货") {
        openShopDocument(QStringLiteral("TPeihuoRetList"), QStringLiteral("PeihuoRetList"), number);
    }
}

// Replaces an open window of that name with a new one from the shop module. The number travels
// through the main window's OpenDocumentNumber, so it must be set before the form is shown.
void TMoveStorageDataAnalyse::openShopDocument(const QString& className, const QString& formName, const QString& number)
{
    if (kv::MdiHost* host = kv::application().mdiHost()) {
        for (kv::Form* child : host->mdiChildren()) {
            if (child->objectName() != formName)
                continue;
            // Closing may already destroy the form. The QPointer turns null in that case, and
            // release is called only on a form that survived its close.
            QPointer<kv::Form> open = child;
            open->close();
            if (open)
                open->release();
        }
    }
    ShowWaitMessage(QStringLiteral("正在打开单据，请稍候..."));
    kv::MainWindow* main = kv::mainWindow();
    try {
        const kv::ClassInfo info = LoadModuleClass(kv::programFile(QStringLiteral("ShopSupplyModule.so")), className);
        if (!info.isNull()) {
            // The shop window's show lists this document alone and clears the number.
            if (main)
                main->OpenDocumentNumber = number;
            // The registry returns a plain QObject. An object that is no form cannot be shown and
            // is deleted at once.
            QObject* object = info.create();
            if (auto* form = qobject_cast<kv::Form*>(object))
                form->show();
            else
                delete object;
        }
    } catch (...) {
        // Abandoned silently.
    }
    // A number no window took must not narrow the next shop window opened from the menu.
    if (main && main->OpenDocumentNumber == number)
        main->OpenDocumentNumber.clear();
    // Reached after a failure too, since the catch above swallows everything and there is no
    // return after the message was put up.
    ShowWaitMessage(QString());
}

// Puts the class into the registry, where it can be found by name as TProductMove is above.
KV_REGISTER_CLASS(TMoveStorageDataAnalyse)
