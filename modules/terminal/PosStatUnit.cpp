/*
 * Runs the retail statistics into one of nine grid levels and opens the bill behind a detail row.
 * The panel's shape and its two split boxes give a level number from 1 to 9, and that number
 * selects the grid view, the data set and the list key sent to the procedure. The level list, the
 * key list and chosenLevel must therefore agree on one order. A double-click takes the bill number
 * from the row and, once the event is over, ShowRecordMX looks for it among the sales and then the
 * return bills.
 */
#include "PosStatUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QScopeGuard>
#include <QStatusBar>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "PosStatConditions.h"

namespace till {

namespace {

const char* const kColour = "cxCheckBox1";
const char* const kSize = "cxCheckBox2";
const char* const kShape = "RadioGroup1";

StatWindowValues windowValues()
{
    // Both picker prefixes are empty because runStatement passes the shop and product conditions
    // as arguments of their own, not as parts of one joined condition.
    StatWindowValues values =
        PosStatWindowValues("PosStat", "终端零售统计", "205-001-001",
                            {QStringLiteral("未终止"), true, QString(), QString(), QStringLiteral("全部")});
    values.condition.checks = {{QString::fromLatin1(kColour), QStringLiteral("颜色")},
                               {QString::fromLatin1(kSize), QStringLiteral("尺码")}};
    values.condition.options = {
        {QString::fromLatin1(kShape), {QStringLiteral("明细"), QStringLiteral("汇总"), QStringLiteral("分类")}}};
    return values;
}

StatLevelColumn column(const char* field, const char* title) { return StatColumn(field, title); }

StatLevelColumn figure(const char* field, const char* title, StatTotal total, const char* group)
{
    // Quantities show as whole numbers, the other figures with two decimals; the comparison is by
    // field name, so only SL gets the short format.
    return StatColumn(field, title, total, qstrcmp(field, "SL") == 0 ? "0" : "0.00", group);
}

QVector<StatLevelColumn> amounts()
{
    // Quantities and amounts are summed, while the prices and the discount are averaged, since
    // adding them up would mean nothing.
    return {figure("SL", "数量", StatTotal::Sum, "数量：0"),
            figure("BZJ", "标准价", StatTotal::Average, "标准价：0.00"),
            figure("DJ", "单价", StatTotal::Average, "单价：0.00"),
            figure("ZK", "折扣", StatTotal::Average, "折扣：0.00"),
            figure("JE", "金额", StatTotal::Sum, "金额：0.00"),
            figure("BZJE", "标准金额", StatTotal::Sum, "标准金额：0.00"),
            figure("BCJE", "补差金额", StatTotal::Sum, ""),
            figure("LQJE", "抵扣金额", StatTotal::Sum, "")};
}

// The nine levels: detail, summary (each by colour and size, colour, size, none) and the class.
QVector<StatLevel> levels()
{
    static const char* const names[] = {"明细_颜色_尺码", "明细_颜色", "明细_尺码", "明细", "汇总_颜色_尺码",
                                        "汇总_颜色",      "汇总_尺码", "汇总",      "分类"};
    QVector<StatLevel> result;
    for (int i = 0; i < 9; ++i) {
        const bool detail = i < 4;
        // Within the detail and the summary the remainder picks the split: 0 colour and size, 1
        // colour, 2 size, 3 none. For i = 6 the result is a summary by size, named CDS_Level7
        // because level numbers start at 1.
        const int split = i % 4;
        const bool colour = i < 8 && (split == 0 || split == 1);
        const bool size = i < 8 && (split == 0 || split == 2);
        QVector<StatLevelColumn> columns;
        if (i == 8) {
            columns << column("SPLB", "商品类别") << column("LBMC", "类别名称");
        } else {
            if (detail)
                columns << column("DJBH", "单据编号") << column("Spare3", "小票号") << column("DJRQ", "日期")
                        << column("AccTime", "验收日期") << column("Accepter", "验收人") << column("DJGL", "单据关联")
                        << column("ZDR", "制单人") << column("ZDRQ", "制单日期") << column("DM1", "商店代码")
                        << column("DM1MC", "商店名称") << column("DM2", "仓库代码") << column("DM2MC", "仓库名称");
            columns << column("ProductID", "商品代码") << column("ProductName", "商品名称");
            if (colour)
                columns << column("SpProperty1", "颜色代码") << column("SX1MC", "颜色名称");
            if (size)
                columns << column("SpProperty2", "尺码编号") << column("SX2MC", "尺码名称");
        }
        columns << amounts();
        // The remark goes behind the figures, so it is appended after them and not with the other
        // bill columns.
        if (detail)
            columns << column("Expr5", "摘要");
        result.append({QStringLiteral("CDS_Level%1").arg(i + 1),
                       QStringLiteral("终端销售统计_") + QString::fromUtf8(names[i]), columns});
    }
    return result;
}

// Indexed by level - 1 and in the order of levels(); a level added or moved there needs the same
// change here.
const char* const kListKeys[] = {"POSListAll",   "POSListG1",    "POSListG2",      "POSListNull",  "POSListSumAll",
                                 "POSListSumG1", "POSListSumG2", "POSListSumNull", "POSListFLNull"};

} // namespace

TPosStat::TPosStat() : TStatWindow(windowValues())
{
    cxButtonEdit2 = AddBrandBox(this, options);
    cxGrid1 = new TStatLevels(levels(), this);
    body->addWidget(cxGrid1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusBar1->addWidget(StatusPanel1, 1);
    body->addWidget(StatusBar1);

    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption()); });
    N1 = addMenuItem("N1", "显示格式", [this] { cxGrid1->showItems(); });
    N2 = addMenuItem("N2", "保存格式", [this] { cxGrid1->saveLayout(); });
    N3 = addMenuItem("N3", "清除格式", [this] { cxGrid1->clearLayout(); });
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    // One action serves all the views, so the picture command is created once and added to each
    // view's context menu.
    for (int i = 1; i <= cxGrid1->levelCount(); ++i) {
        kv::DataGrid* view = cxGrid1->view(i);
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        view->addAction(N5);
        // Only levels 1 to 4 have the bill number column; the summaries and the class level have
        // no single bill to open.
        if (i > 4)
            continue;
        kv::connect(view, &kv::DataGrid::dblClick, this, [this, i] {
            kv::DataSet* set = cxGrid1->dataSet(i);
            // A double-click can come before the first run or on an empty result, when there is no
            // row to read.
            if (!set->isActive() || set->isEmpty())
                return;
            // The number is copied out now because the call below runs later, when the current row
            // may be another one.
            const QString number = set->fieldByName(u"DJBH").asString().trimmed();
            // once the double-click is handled: the bill window's show runs outside the grid's event
            QMetaObject::invokeMethod(
                this, [this, number] { kv::guard([this, number] { ShowRecordMX(number); }); }, Qt::QueuedConnection);
        });
    }
    cxGrid1->pictures = [this](kv::DataSet& set) {
        // the class level has no product; a level without colours looks for every picture
        if (set.findField(u"ProductID").isValid())
            showPictures(set,
                         Condition->isChecked(QString::fromLatin1(kColour)) && set.findField(u"SpProperty1").isValid());
    };
    kv::connect(N5, &QAction::triggered, this, [this] { cxGrid1->showPictures(); });
}

TPosStat::~TPosStat() = default;

void TPosStat::doShow()
{
    // The base sets up the panel first; level 4 is the detail without colour or size, the level
    // chosenLevel gives for the first shape with both boxes clear.
    TStatWindow::doShow();
    cxGrid1->setActiveLevel(4);
}

int TPosStat::chosenLevel() const
{
    const int shape = Condition->option(QString::fromLatin1(kShape));
    // The class level has no split, so the colour and size boxes are ignored here.
    if (shape == 2)
        return 9;
    const bool colour = Condition->isChecked(QString::fromLatin1(kColour));
    const bool size = Condition->isChecked(QString::fromLatin1(kSize));
    // The summary shifts the split number by 4: summary with colour only is 4 + 2 = 6, which is
    // 汇总_颜色 and, through index 5, POSListSumG1.
    return (shape == 1 ? 4 : 0) + (colour && size ? 1 : colour ? 2 : size ? 3 : 4);
}

QString TPosStat::runStatement(int level) const
{
    // Only the state and date fragments lose their leading " and"; the shop and product conditions
    // go out as the panel gives them. The level must lie between 1 and 9, as it is used as an
    // index without a check.
    const QString fragments = PosStateFragments(*Condition);
    return QStringLiteral("EXEC GetPosSellList1 ") + quotedSql(PosViewName(*Condition)) + QLatin1Char(',')
           + quotedSql(fragments.mid(4)) + QLatin1Char(',')
           + quotedSql(Condition->condition(QString::fromLatin1(kShopBox))) + QLatin1Char(',')
           + quotedSql(Condition->condition(QString::fromLatin1(kProductBox))) + QLatin1Char(',')
           + quotedSql(QString::fromLatin1(kListKeys[level - 1]));
}

void TPosStat::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    Condition->orderDates(QString::fromLatin1(kFromDate), QString::fromLatin1(kToDate));
    runWaiting([this] {
        // Read once, so that the activated view and the list key of the statement belong to the
        // same level.
        const int level = chosenLevel();
        // Drops the rows of earlier runs at every level, so no other level keeps a result from
        // older conditions.
        cxGrid1->closeAll();
        cxGrid1->setActiveLevel(level);
        cxGrid1->open(runStatement(level));
        StatusPanel1->setText(QStringLiteral("当前记录数：")
                              + QString::number(cxGrid1->activeDataSet()->recordCount()));
    });
}

void TPosStat::ShowRecordMX(const QString& number)
{
    struct Window {
        const char* table;
        const char* formClass;
        const char* editing;
    };
    // The order is the search order: the first table with the number wins, so the return bills are
    // asked only when no sales bill is found. A number in neither table opens nothing.
    static const Window windows[] = {
        {"POSSellList", "TPOSConsignment", "当前终端销售单正处于编辑状态，操作被取消！"},
        {"POSRetList", "TPOSRetList", "当前终端退货单正处于编辑状态，操作被取消！"},
    };
    ShowWaitMessage(QStringLiteral("请稍等"));
    // Ends the wait message on every way out, early returns and exceptions included.
    const auto ends = qScopeGuard([] { ShowWaitMessage(QString()); });
    for (const Window& w : windows) {
        kv::DataSet rows;
        OpenServerQuery(QStringLiteral("select * from ") + QLatin1String(w.table) + QStringLiteral(" where DJBH=")
                            + quotedSql(number) + QLatin1Char(' '),
                        QString(), rows);
        if (rows.isEmpty())
            continue;
        kv::Form* form = nullptr;
        ShowOrCreateForm(kv::getClass(QString::fromLatin1(w.formClass)), form);
        // When no form comes back through the reference, the active child of the MDI host is taken
        // as the bill window.
        if (!form && kv::application().mdiHost())
            form = kv::application().mdiHost()->activeMdiChild();
        // The bill window must own a data set with exactly this object name; without it the method
        // ends and shows nothing.
        auto* header = form ? form->findChild<kv::DataSet*>(QStringLiteral("CDS_main")) : nullptr;
        if (!header)
            return;
        if (header->state() != kv::DataSetState::Browse) {
            // The wait message is taken down first, so that it does not stand beside the dialog
            // while the user reads it.
            ShowWaitMessage(QString());
            kv::messageDlg(QString::fromUtf8(w.editing), kv::MessageKind::Warning);
            return;
        }
        // Reached only in browse state, so no edit in progress is lost; the window's header then
        // shows the rows already fetched here, without a second query.
        header->close();
        header->open(rows.recordSet());
        return;
    }
}

KV_REGISTER_CLASS(TPosStat)

} // namespace till
