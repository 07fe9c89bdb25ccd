/*
 * Builds a document statistics window from one DocumentStatValues record: the condition panel,
 * nine grid levels, the menus and the SQL. A run turns the panel's state into a level number,
 * activates that level and opens it with a server statement made from the view, the condition text
 * and the level's kind name. From the rows, document numbers lead on to the form showing the
 * documents, with a look-up deciding between two tables. Level numbers run from 1 to 9 while the
 * arrays here start at 0, and combo box entries are read back by position, so these orders must
 * change together.
 */
#include "kv/framework/DocumentStatUnit.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatLevelsUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/widgets/DataGrid.h"

#include "DocumentStatPanel_p.h"

namespace {

using namespace docstatpanel;

// The colour box's name comes from the shared panel header; this one must match what windowValues
// creates and chosenLevel reads.
const char* const kSize = "RzCheckBox2";

// Indexed by level number minus one, both for the level names in levels() and for the kind sent by
// runStatement, so the order must follow the levels.
const char* const kKinds[] = {"All", "G1", "G2", "Null", "SumAll", "SumG1", "SumG2", "SumNull", "FLNull"};
// These must equal the money field names used in levels(), since the constructor hides columns by
// them when the price right is missing.
const char* const kMoney[] = {"BZJ", "DJ", "JE", "BZJE", "ZK"};

// Fills the base window's settings from the record. The positions of the choices set here carry
// meaning: conditionText, runStatement and chosenLevel read indexes, not captions.
StatWindowValues windowValues(const DocumentStatValues& v)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(v.formName);
    values.caption = QString::fromUtf8(v.caption);
    values.exportRight = QString::fromLatin1(v.exportRight);
    values.menuCaption = QStringLiteral("操作");
    values.failureText = v.failureText;
    values.rightsAtCreation = v.party == DocumentStatParty::Purchase;
    StatConditionValues& c = values.condition;
    c.dates = dates();
    const QString all = QStringLiteral("全部");
    // "全部" is put in front, so index 0 means all and indexes 1 and 2 are the first two entries of
    // v.documents; runStatement picks the view by that index.
    c.choices = {
        {name(kDocument), QStringLiteral("单据选择"), QStringList{all} + v.documents, all, false, v.keysIgnored}};
    if (v.dateKind) {
        // conditionText maps index 1 to SendTime, index 2 to ACCTime and anything else to djrq, so
        // a new kind has to be added in both places.
        const QStringList kinds = {QStringLiteral("单据日期"), QStringLiteral("发出日期"), QStringLiteral("验收日期")};
        c.choices.append({name(kDateKind), QStringLiteral("日期类型"), kinds, kinds.first(), true});
    }
    c.choices.append({name(kState), QString::fromUtf8(v.stateCaption), v.states, all, false, v.keysIgnored});
    // An empty name means the window has no such box; DocumentStatCondition makes the same test
    // before reading it. The pointer itself must not be null.
    if (*v.sendBox)
        c.choices.append(
            {name(v.sendBox), QStringLiteral("发出"), {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all});
    c.choices.append({name(v.stopBox),
                      QStringLiteral("终止"),
                      {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                      QStringLiteral("未终止"),
                      true});
    c.boxes = boxes(v.party, QStringLiteral("品牌"), QStringLiteral("商品"));
    c.checks = {{name(kColour), QStringLiteral("颜色")}, {name(kSize), QStringLiteral("尺码")}};
    // The order gives the option numbers for chosenLevel: 0 is detail, 1 summary, 2 class.
    c.options = {{name(kShape), {QStringLiteral("明细"), QStringLiteral("汇总"), QStringLiteral("分类")}}};
    return values;
}

StatLevelColumn column(const QString& field, const QString& title)
{
    StatLevelColumn c;
    c.field = field;
    c.title = title;
    return c;
}

// A list of "field title" pairs as columns.
QVector<StatLevelColumn> pairs(const QStringList& list)
{
    QVector<StatLevelColumn> result;
    for (const QString& p : list) {
        // Only the first blank separates, so a title may hold more of them: "DM2 仓库代码" gives field
        // DM2 and title 仓库代码. Without a blank the index is -1, and the whole text becomes both
        // field and title.
        const int blank = int(p.indexOf(QLatin1Char(' ')));
        result << column(p.left(blank), p.mid(blank + 1));
    }
    return result;
}

// The footer format is passed on only for a summed column; otherwise it is emptied, whatever the
// caller gave.
StatLevelColumn figure(const char* field, const char* title, bool total, const char* format, const char* group)
{
    return StatColumn(field, title, total ? StatTotal::Sum : StatTotal::None, total ? format : "", group);
}

// The nine levels: detail, summary (each by colour and size, colour, size, none) and the class.
QVector<StatLevel> levels(const DocumentStatValues& v)
{
    // Suffixes of the layout titles, in the same order as kKinds.
    static const char* const names[] = {"_明细_颜色_尺码", "_明细_颜色", "_明细_尺码", "_明细", "_汇总_颜色_尺码",
                                        "_汇总_颜色",      "_汇总_尺码", "_汇总",      "_分类"};
    const bool ws = v.wholesaleTitles;
    const QString party = v.party == DocumentStatParty::Purchase     ? QStringLiteral("厂商")
                          : v.party == DocumentStatParty::Wholesaler ? QStringLiteral("批发商")
                                                                     : QStringLiteral("终端");
    QVector<StatLevel> result;
    for (int i = 0; i < 9; ++i) {
        const bool detail = i < 4;
        const bool summary = i >= 4 && i < 8;
        // The remainder repeats the same four splits for detail and summary: 0 both, 1 colour, 2
        // size, 3 neither. For i = 6 this gives a summary by size, suffix "_汇总_尺码" and kind
        // "SumG2", which is level 7.
        const int split = i % 4;
        const bool colour = i < 8 && (split == 0 || split == 1);
        const bool size = i < 8 && (split == 0 || split == 2);
        QVector<StatLevelColumn> columns;
        // The class level has no product, colour or size columns, only the category followed by
        // the figures.
        if (i == 8) {
            columns << column(QStringLiteral("SPLB"), QStringLiteral("商品类别"))
                    << column(QStringLiteral("LBMC"), ws ? QStringLiteral("类别名称") : QStringLiteral("  类别名称"));
        } else {
            if (detail)
                columns << column(QStringLiteral("DJBH"), QStringLiteral("单据编号"))
                        << column(QStringLiteral("DJRQ"), QStringLiteral("日期")) << pairs(v.headerColumns)
                        << column(QStringLiteral("DM1"), party + QStringLiteral("代码"))
                        << column(QStringLiteral("DM1MC"), party + QStringLiteral("名称"))
                        << pairs({QStringLiteral("DM2 仓库代码"), QStringLiteral("DM2MC 仓库名称")});
            columns << column(QStringLiteral("ProductID"), QStringLiteral("商品代码"))
                    << column(QStringLiteral("ProductName"),
                              ws ? QStringLiteral("商品名称") : QStringLiteral("  商品名称"));
            // With wholesale titles, a summary split by just one property takes its name from
            // another field than the remaining levels do.
            const bool named = ws && summary && colour != size; // levels 6 and 7
            if (colour)
                columns << column(QStringLiteral("SpProperty1"),
                                  ws ? QStringLiteral("颜色码") : QStringLiteral("颜色代码"))
                        << column(named ? QStringLiteral("Spsx1") : QStringLiteral("SX1MC"),
                                  ws ? QStringLiteral("颜色名") : QStringLiteral("  颜色"));
            if (size)
                columns << column(QStringLiteral("SpProperty2"),
                                  ws ? QStringLiteral("尺码编号") : QStringLiteral("尺码代码"))
                        << column(named ? QStringLiteral("spsx2") : QStringLiteral("SX2MC"),
                                  ws ? QStringLiteral("尺码名称") : QStringLiteral("  尺码"));
        }
        for (const QString& q : v.quantities) {
            const int blank = int(q.indexOf(QLatin1Char(' ')));
            // The byte arrays are named locals so that the pointers taken from them stay valid
            // throughout the call below. Only the SL quantity also gets a group text.
            const QByteArray field = q.left(blank).toLatin1();
            const QByteArray title = q.mid(blank + 1).toUtf8();
            columns << figure(field.constData(), title.constData(), true, "0", field == "SL" ? "数量：0" : "");
        }
        // Remembers where the money columns begin, so the format loop below leaves the quantities
        // alone.
        const int money = int(columns.size());
        // BZJE is summed at levels 1 to 8, and at the class level only when the record asks for
        // it. BZJ, DJ and ZK are never summed.
        columns << figure("BZJ", "标准价", false, "", "") << figure("DJ", "单价", false, "", "")
                << figure("ZK", "折扣", false, "", "") << figure("JE", "金额", true, "0.00", "金额：0.00")
                << figure("BZJE", "标准金额", i < 8 || v.classTotalsBZJE, "0.00", "标准金额：0.00");
        // plainMoneyLevels holds level numbers counted from 1, hence i + 1.
        if (!v.plainMoney && !v.plainMoneyLevels.contains(i + 1))
            for (int m = money; m < columns.size(); ++m)
                columns[m].displayFormat = QStringLiteral("0.00");
        // Added after the format loop, which runs to the last column and would otherwise give this
        // text a number format.
        if (detail)
            columns << column(QStringLiteral("Expr5"), QStringLiteral("摘要"));
        // Renames columns of the first level by field name, leaving fields and order as they are;
        // an entry whose field is not among the columns has no effect.
        if (i == 0)
            for (const StatLevelColumn& own : pairs(v.firstLevelTitles))
                for (StatLevelColumn& c : columns)
                    if (c.field == own.field)
                        c.title = own.title;
        // The first name is the kind with a fixed prefix, such as "StockListG1" for level 2; the
        // second joins the window's layout title and the suffix, which keeps the nine apart.
        result.append({QStringLiteral("StockList") + QLatin1String(kKinds[i]),
                       QString::fromUtf8(v.layoutTitle) + QString::fromUtf8(names[i]), columns});
    }
    return result;
}

// Object names are compared with case, so both spellings are tried, the first match winning. The
// result is null when the form has neither.
kv::DataSet* headerSet(kv::Form* form)
{
    for (const char* n : {"CDS_main", "Cds_Main"})
        if (auto* set = form->findChild<kv::DataSet*>(QLatin1String(n)))
            return set;
    return nullptr;
}

// Works like headerSet, for the set holding the document's lines.
kv::DataSet* linesSet(kv::Form* form)
{
    for (const char* n : {"CDS_delta", "Cds_Delta"})
        if (auto* set = form->findChild<kv::DataSet*>(QLatin1String(n)))
            return set;
    return nullptr;
}

} // namespace

// Shows the target's form and reloads its header set with the given statement. Returns false when
// an open form of that class is being edited or when no header set is found, so callers can tell
// whether the documents were really opened.
bool OpenDocumentRows(const DocumentStatTarget& target, const QString& sql)
{
    const kv::ClassInfo formClass = kv::getClass(QLatin1String(target.formClass));
    for (kv::Form* open : kv::Form::forms()) {
        // Compares the exact class; a form of a derived class does not count.
        if (open->metaObject() != formClass.metaObject)
            continue;
        kv::DataSet* header = headerSet(open);
        kv::DataSet* lines = linesSet(open);
        // Checked over the open forms before anything is shown or closed, because reloading the
        // header would replace the rows under an unfinished edit. Either set being edited is
        // enough to refuse.
        if ((header && header->isEditing()) || (lines && lines->isEditing())) {
            kv::messageDlg(QStringLiteral("当前") + QString::fromUtf8(target.caption)
                               + QStringLiteral("正处于编辑状态，操作被取消！"),
                           kv::MessageKind::Error);
            return false;
        }
    }
    kv::Form* form = nullptr;
    ShowOrCreateForm(formClass, form);
    // Under an MDI host the active child takes the place of the form handed back; without a host
    // or an active child that form stays.
    if (kv::application().mdiHost() && kv::application().mdiHost()->activeMdiChild())
        form = kv::application().mdiHost()->activeMdiChild();
    kv::DataSet* header = form ? headerSet(form) : nullptr;
    if (!header)
        return false;
    // The set may still hold the rows of an earlier document, so it is closed before the new
    // statement is opened on it.
    header->close();
    OpenServerQuery(sql, QString(), *header);
    return true;
}

// Decides by a query on the first target's table which form opens the number. If no row comes
// back, the other target is taken without a query of its own.
void ShowPurchaseDocument(const DocumentStatTarget& found, const DocumentStatTarget& other, const QString& number)
{
    kv::DataSet cds;
    OpenServerQuery(QStringLiteral("select djbh from ") + QLatin1String(found.table) + QStringLiteral(" where djbh=")
                        + quotedSql(number.trimmed()),
                    QString(), cds);
    // The reference points to one of the parameters, so it outlives the query set.
    const DocumentStatTarget& target = cds.isActive() && !cds.isEmpty() ? found : other;
    OpenDocumentRows(target, QStringLiteral("select * from  ") + QLatin1String(target.table)
                                 + QStringLiteral(" where  DJBH=") + quotedSql(number)
                                 + QStringLiteral(" order by DJBH"));
}

QString DocumentStatCondition(const TStatCondition& condition, const char* stateColumn, const QString& dateColumn,
                              const char* stopBox, const char* sendBox, bool purchase)
{
    // Every piece added below is joined with " and " in front; the last line cuts the very first
    // one off.
    QString text = condition.flagPiece(name(kState), QLatin1String(stateColumn));
    const QString start = condition.dateText(name(kFromDate));
    if (!start.isEmpty())
        text += QStringLiteral(" and ") + dateColumn + QStringLiteral(">='") + start + QLatin1Char('\'');
    // Both bounds are inclusive, and an empty date leaves its side of the period open.
    const QString end = condition.dateText(name(kToDate));
    if (!end.isEmpty())
        text += QStringLiteral(" and ") + dateColumn + QStringLiteral("<='") + end + QLatin1Char('\'');
    text += condition.flagPiece(name(stopBox), QStringLiteral("Stop"));
    if (*sendBox)
        text += condition.flagPiece(name(sendBox), QStringLiteral("Send"));
    text += condition.condition(name(kProduct));
    // Only the purchase panel has a warehouse box, see boxes().
    if (purchase)
        text += condition.condition(name(kWarehouse));
    text += condition.condition(name(kParty));
    // Drops the four characters " and" of the first piece: " and djrq>='X' and djrq<='Y'" becomes
    // " djrq>='X' and djrq<='Y'". With no pieces the text stays empty.
    return text.mid(4);
}

// Hands the translated settings to the base window and keeps the record in m_stat for the later
// runs. The grid levels come first, because the menus and actions below work on them.
TDocumentStatWindow::TDocumentStatWindow(const DocumentStatValues& values)
    : TStatWindow(windowValues(values)), m_stat(values)
{
    cxGrid1 = new TStatLevels(levels(values), this);
    body->addWidget(cxGrid1);
    cxGrid1->setKeepsOtherSets(!values.closesOtherSets);
    cxGrid1->setColumnsRequired(true);
    // An empty name means no right is asked for and no field is hidden here. Otherwise a user
    // without the right gets all five money fields hidden.
    if (*values.priceRight) {
        PriceRight = HasRightsItem(QLatin1String(values.priceRight));
        if (!PriceRight) {
            QStringList money;
            for (const char* m : kMoney)
                money << QLatin1String(m);
            cxGrid1->setHiddenFields(money);
        }
    }
    // Takes the name at that position, or the fallback when the list is shorter: a list of one
    // entry names the first item and leaves "N2" and "N4" for the others. The returned array lives
    // until the end of the calling statement, so constData() is valid during addMenuItem.
    const auto menuName = [&values](int i, const char* fallback) {
        const QByteArray n = values.menuNames.value(i, QLatin1String(fallback)).toLatin1();
        return n;
    };
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { cxGrid1->exportExcel(caption(), m_stat.exportTexts); });
    ShowItems = addMenuItem(menuName(0, "N1").constData(), "显示格式", [this] { cxGrid1->showItems(); });
    SaveLayout = addMenuItem(menuName(1, "N2").constData(), "保存格式", [this] { cxGrid1->saveLayout(); });
    ClearLayout = addMenuItem(menuName(2, "N4").constData(), "清除格式", [this] {
        // The mode is read from m_stat when the item is clicked, as the constructor's argument may
        // be gone by then.
        switch (m_stat.clear) {
        case DocumentStatClear::AllKept: cxGrid1->clearAllLayouts(); break;
        case DocumentStatClear::AllShown:
            cxGrid1->clearAllLayouts();
            if (kv::DataGrid* grid = cxGrid1->activeView())
                for (int i = 0; i < grid->columnCount(); ++i)
                    grid->setColumnVisible(i, true);
            break;
        case DocumentStatClear::ActiveKept: cxGrid1->deleteActiveLayout(); break;
        case DocumentStatClear::ActiveShown: cxGrid1->clearLayout(); break;
        }
    });
    if (values.formMenu) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        kv::connect(this, &QWidget::customContextMenuRequested, this,
                    [this](const QPoint& at) { RzMenuButton1->menu()->popup(mapToGlobal(at)); });
    }
    // One action, owned by the window, is shared by the views; it works on the grid as a whole and
    // needs no view of its own.
    N5 = new QAction(QStringLiteral("显示商品图片"), this);
    N5->setObjectName(QStringLiteral("N5"));
    const bool purchase = values.party == DocumentStatParty::Purchase;
    if (purchase) {
        MenuItem2 = new QAction(QStringLiteral("全部记录"), this);
        MenuItem2->setObjectName(QStringLiteral("MenuItem2"));
        kv::connect(MenuItem2, &QAction::triggered, this, [this] { showAllRecords(); });
    }
    // View numbers start at 1 and the loop stops before the last one, the class level, which has
    // no ProductID to find a picture by. The item for all records goes only to levels 1 to 4, the
    // ones with the DJBH column that showAllRecords collects.
    for (int i = 1; i < cxGrid1->levelCount(); ++i) {
        kv::DataGrid* view = cxGrid1->view(i);
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
        if (MenuItem2 && i <= 4)
            view->addAction(MenuItem2);
        view->addAction(N5);
    }
    // Unlike the loop above, this one includes the class level, since sorting, grouping and
    // footers apply there too.
    if (values.gridMenus)
        for (int i = 1; i <= cxGrid1->levelCount(); ++i)
            addGridMenus(cxGrid1->view(i));
    if (values.extendedOption) {
        // beside the other switches, never shown
        QWidget* beside = Condition->findChild<QRadioButton*>(name(kShape) + QStringLiteral("3"));
        // Falls back to the condition panel as parent when the third switch is not found.
        auto* extended = new QRadioButton(QStringLiteral("扩展"), beside ? beside->parentWidget() : Condition);
        extended->setObjectName(name(kShape) + QStringLiteral("4"));
        extended->setVisible(false);
    }
    // Levels 1 to 4 are the detail levels, whose rows carry a document number; the purchase window
    // passes an empty list instead.
    cxGrid1->setDetailOpen(purchase ? QVector<int>{} : QVector<int>{1, 2, 3, 4},
                           [this](const QString& number) { ShowRecordMX(number); });
    // The colour box can be changed after a run, so the rows are also asked whether they have the
    // colour column.
    cxGrid1->pictures = [this](kv::DataSet& set) {
        // a level without colours looks for every picture of the product
        if (set.findField(u"ProductID").isValid())
            showPictures(set, Condition->isChecked(name(kColour)) && set.findField(u"SpProperty1").isValid());
    };
    kv::connect(N5, &QAction::triggered, this, [this] { cxGrid1->showPictures(); });
}

TDocumentStatWindow::~TDocumentStatWindow() = default;

// Gives one view its header and footer menus. Both menus are built on the first call and shared by
// the views, so their actions read m_menuView and m_menuColumn, which the popup sets just before a
// menu appears.
void TDocumentStatWindow::addGridMenus(kv::DataGrid* view)
{
    if (!HeaderMenu) {
        HeaderMenu = new QMenu(this);
        HeaderMenu->setObjectName(QStringLiteral("HeaderMenu"));
        // Sorts the data set and sets the view's marker together, so the arrow shown agrees with
        // the rows. A closed or absent set is left alone, marker included.
        const auto order = [this](int how) { // 0 none, 1 ascending, 2 descending
            kv::DataSet* set = m_menuView->dataSet();
            if (!set || !set->isActive())
                return;
            const QString field = m_menuView->column(m_menuColumn).fieldName;
            set->setSort(how == 0 ? QString() : how == 1 ? field : field + QStringLiteral(" DESC"));
            m_menuView->setSortMarker(how == 0 ? QString() : field, how == 2);
        };
        kv::connect(HeaderMenu->addAction(QStringLiteral("升序排序")), &QAction::triggered, this,
                    [order] { order(1); });
        kv::connect(HeaderMenu->addAction(QStringLiteral("降序排序")), &QAction::triggered, this,
                    [order] { order(2); });
        kv::connect(HeaderMenu->addAction(QStringLiteral("清除排序")), &QAction::triggered, this,
                    [order] { order(0); });
        HeaderMenu->addSeparator();
        kv::connect(HeaderMenu->addAction(QStringLiteral("按此列分组")), &QAction::triggered, this,
                    [this] { m_menuView->setGroupField(m_menuView->column(m_menuColumn).fieldName); });
        kv::connect(HeaderMenu->addAction(QStringLiteral("取消分组")), &QAction::triggered, this,
                    [this] { m_menuView->setGroupField(QString()); });
        HeaderMenu->addSeparator();
        // The remembered column is a grid index, while the resize call wants the view's own, hence
        // the conversion.
        kv::connect(HeaderMenu->addAction(QStringLiteral("最佳宽度")), &QAction::triggered, this,
                    [this] { m_menuView->resizeColumnToContents(m_menuView->viewColumnOf(m_menuColumn)); });
        // Goes through the window's menu item, so both ways run the same code.
        kv::connect(HeaderMenu->addAction(QStringLiteral("显示格式")), &QAction::triggered, this,
                    [this] { ShowItems->trigger(); });

        FooterMenu = new QMenu(this);
        FooterMenu->setObjectName(QStringLiteral("FooterMenu"));
        // An action group is exclusive by default, so one footer kind at a time is ticked.
        auto* kinds = new QActionGroup(FooterMenu);
        // a number's total keeps the format its column was built with
        QHash<QString, QString> formats;
        // Collects one format per field over the nine levels, a later level replacing an earlier
        // one. A summed column gives its footer format, another its display format if it has one;
        // fields with neither stay out and later yield an empty format.
        for (const StatLevel& level : levels(m_stat))
            for (const StatLevelColumn& c : level.columns)
                if (c.footer != StatTotal::None || !c.displayFormat.isEmpty())
                    formats.insert(c.field, c.footer != StatTotal::None ? c.footerFormat : c.displayFormat);
        const std::pair<const char*, kv::FooterKind> items[] = {
            {"求和", kv::FooterKind::Sum},   {"最小值", kv::FooterKind::Min},     {"最大值", kv::FooterKind::Max},
            {"计数", kv::FooterKind::Count}, {"平均值", kv::FooterKind::Average}, {"无", kv::FooterKind::None}};
        for (const auto& [caption, kind] : items) {
            QAction* action = FooterMenu->addAction(QString::fromUtf8(caption));
            action->setCheckable(true);
            action->setData(int(kind));
            kinds->addAction(action);
            // The structured binding is copied into a capture of its own, as capturing it by name
            // is not allowed before C++20. A count is no amount, so it gets no number format.
            kv::connect(action, &QAction::triggered, this, [this, formats, kind = kind] {
                const QString field = m_menuView->column(m_menuColumn).fieldName;
                m_menuView->setFooter(m_menuColumn, kind,
                                      kind == kv::FooterKind::Count ? QString() : formats.value(field));
            });
        }
    }
    // the column under the click, its menu
    const auto popup = [this, view](QMenu* menu, QWidget* at, const QPoint& pos) {
        // Two steps lead from the click to the grid column: position to header section, then
        // section to grid index. A footer click uses the same header look-up by x, so footer and
        // header must line up. A negative result, such as beside the last column, opens no menu.
        const int column = view->gridColumnAt(view->horizontalHeader()->logicalIndexAt(pos.x()));
        if (column < 0)
            return;
        m_menuView = view;
        m_menuColumn = column;
        // The item is found by its caption, so the text here and where the menu is built must stay
        // equal. It is enabled only while the view is grouped.
        if (menu == HeaderMenu)
            for (QAction* action : HeaderMenu->actions())
                if (action->text() == QStringLiteral("取消分组"))
                    action->setEnabled(!view->groupField().isEmpty());
        if (menu == FooterMenu) {
            // The tick is refreshed at each opening because the menu is shared between columns.
            // Only the first footer counts; a column without one ticks "无".
            const QVector<kv::GridFooter> footers = view->column(column).footers;
            const int kind = int(footers.isEmpty() ? kv::FooterKind::None : footers.first().kind);
            for (QAction* action : FooterMenu->actions())
                action->setChecked(action->data().toInt() == kind);
        }
        menu->popup(at->mapToGlobal(pos));
    };
    QHeaderView* header = view->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the view as receiver and no slot named, this drops all of the view's connections to
    // this signal, so one right click does not open two menus.
    QObject::disconnect(header, &QWidget::customContextMenuRequested, view, nullptr); // the grid's own
    kv::connect(header, &QWidget::customContextMenuRequested, this,
                [this, popup, header](const QPoint& pos) { popup(HeaderMenu, header, pos); });
    // A view without such a direct child simply gets no footer menu.
    if (auto* footer = view->findChild<QWidget*>(QStringLiteral("footer"), Qt::FindDirectChildrenOnly)) {
        footer->setContextMenuPolicy(Qt::CustomContextMenu);
        kv::connect(footer, &QWidget::customContextMenuRequested, this,
                    [this, popup, footer](const QPoint& pos) { popup(FooterMenu, footer, pos); });
    }
}

void TDocumentStatWindow::doShow()
{
    TStatWindow::doShow();
    // Level 4 is detail without colour or size, the one chosenLevel gives for the first switch
    // with both boxes clear.
    cxGrid1->setActiveLevel(4);
}

// Turns the switch and the two boxes into a level from 1 to 9. Summary with size alone gives 4 + 3
// = 7; the class level ignores both boxes, and any option other than 1 or 2 counts as detail.
int TDocumentStatWindow::chosenLevel() const
{
    const int shape = Condition->option(name(kShape));
    if (shape == 2)
        return 9;
    const bool colour = Condition->isChecked(name(kColour));
    const bool size = Condition->isChecked(name(kSize));
    return (shape == 1 ? 4 : 0) + (colour && size ? 1 : colour ? 2 : size ? 3 : 4);
}

// Picks the date column the period applies to, djrq unless the window has a date kind box with
// another choice, and leaves the rest to DocumentStatCondition.
QString TDocumentStatWindow::conditionText() const
{
    QString column = QStringLiteral("djrq");
    if (m_stat.dateKind) {
        const int kind = Condition->choice(name(kDateKind))->currentIndex();
        column = kind == 1 ? QStringLiteral("SendTime") : kind == 2 ? QStringLiteral("ACCTime") : column;
    }
    return DocumentStatCondition(*Condition, m_stat.stateColumn, column, m_stat.stopBox, m_stat.sendBox,
                                 m_stat.party == DocumentStatParty::Purchase);
}

// Appends three quoted arguments to the head: view, condition and kind. The condition holds quotes
// of its own and is therefore quoted again as a whole. The level must lie between 1 and 9, as it
// indexes kKinds directly.
QString TDocumentStatWindow::runStatement(int level) const
{
    const int at = Condition->choice(name(kDocument))->currentIndex();
    // Any index other than 1 or 2 uses the first view; a list too short gives an empty name.
    const QString view = m_stat.views.value(at == 1 || at == 2 ? at : 0);
    return QString::fromLatin1(m_stat.head) + quotedSql(view) + QLatin1Char(',') + quotedSql(conditionText())
           + QLatin1Char(',') + quotedSql(QString::fromLatin1(m_stat.kindPrefix) + QLatin1String(kKinds[level - 1]));
}

void TDocumentStatWindow::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    QCoreApplication::processEvents();
    // Must come before the run, because runStatement reads the two date boxes through
    // conditionText.
    Condition->orderDates(name(kFromDate), name(kToDate));
    runWaiting([this] {
        // The level is worked out once, so the grid made active and the kind in the statement
        // cannot differ. It is activated before open(), which is given no level, and the handler
        // below closes the active set.
        const int level = chosenLevel();
        cxGrid1->setActiveLevel(level);
        try {
            cxGrid1->open(runStatement(level));
        } catch (...) {
            // a failed run shows no rows of an earlier one
            cxGrid1->activeDataSet()->close();
            // Passed on after the clean-up, so runWaiting still learns of the failure.
            throw;
        }
    });
}

// Opens the document behind a number. Purchase windows decide with ShowPurchaseDocument; the
// others query the first and then the second table and open the first that has rows. A number
// found in neither opens nothing and gives no message.
void TDocumentStatWindow::ShowRecordMX(const QString& number)
{
    if (number.isEmpty())
        return;
    if (m_stat.party == DocumentStatParty::Purchase) {
        ShowPurchaseDocument(m_stat.first, m_stat.second, number);
        return;
    }
    const QString quoted = quotedSql(number);
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        const bool wholesale = m_stat.party == DocumentStatParty::Wholesaler;
        for (const DocumentStatTarget* target : {&m_stat.first, &m_stat.second}) {
            const QString sql = (wholesale ? QStringLiteral("Select * From ") : QStringLiteral("select * from "))
                                + QLatin1String(target->table)
                                + (wholesale ? QStringLiteral(" Where DJBH=") : QStringLiteral(" where DJBH=")) + quoted
                                + QLatin1Char(' ');
            kv::DataSet found;
            OpenServerQuery(sql, QString(), found);
            if (found.isActive() && !found.isEmpty()) {
                // The statement that found the rows is run again on the form's header set, as the
                // look-up set is local to the loop.
                OpenDocumentRows(*target, sql);
                break;
            }
        }
    } catch (...) {
        // a failed look-up opens nothing
    }
    // Reached after success and failure alike, since the handler above does not rethrow; otherwise
    // the wait message would stay.
    ShowWaitMessage(QString());
}

// Opens all documents listed in the active level in one form and, if that works, minimises this
// window. The numbers are gathered from the rows, so a document with several rows appears several
// times in the list, which does not change what "in" selects.
void TDocumentStatWindow::showAllRecords()
{
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    bool opened = false;
    try {
        kv::DataSet* set = cxGrid1->activeDataSet();
        QString list;
        if (set && set->isActive() && set->findField(u"DJBH").isValid()) {
            // Keeps the grid from following the cursor through every row. Afterwards the cursor
            // stands on the first row, not where it was before.
            set->disableControls();
            for (set->first(); !set->eof(); set->next())
                list += quotedSql(set->fieldByName(u"DJBH").asString()) + QLatin1Char(',');
            set->first();
            set->enableControls();
        }
        // Removes the last comma; on an empty list it does nothing.
        list.chop(1);
        const QString condition = QStringLiteral(" djbh in (") + list + QLatin1Char(')');
        // The text around the list, " djbh in (" and ")", is 10 + 1 = 11 characters, so a length
        // of 11 means no number was collected. One number 'A1' makes it 15.
        if (condition.size() <= 11) {
            ShowWaitMessage(QString());
            kv::messageDlg(QStringLiteral("请选择需要检索的记录！"), kv::MessageKind::Information);
            return;
        }
        const QString tail = QLatin1Char(' ') + condition + QStringLiteral(" Order by DJBH");
        kv::DataSet cds;
        OpenServerQuery(QStringLiteral("select djbh from ") + QLatin1String(m_stat.first.table)
                            + QStringLiteral(" where ") + tail,
                        QString(), cds);
        // One table is chosen for the whole list: a single match in the first is enough to take
        // it.
        const DocumentStatTarget& target = cds.isActive() && !cds.isEmpty() ? m_stat.first : m_stat.second;
        opened = OpenDocumentRows(target, QStringLiteral("select * from  ") + QLatin1String(target.table)
                                              + QStringLiteral(" where ") + tail);
    } catch (...) {
        // The wait message is cleared before the exception travels on, as the line after the block
        // is then skipped.
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
    // once the wait window has gone, which gives the focus back; an MDI child minimises its frame
    if (opened && isEmbedded() && kv::application().mdiHost())
        kv::application().mdiHost()->minimizeMdiChild(this);
    else if (opened)
        setWindowState(Qt::WindowMinimized);
}
