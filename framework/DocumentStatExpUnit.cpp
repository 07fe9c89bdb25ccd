/*
 * Runs document statistics by size, as detail or summary and with or without colours, which gives
 * four data sets. One index runs through everything: 0 detail with colour, 1 detail, 2 summary
 * with colour, 3 summary; the set names, layout names, field lists and kinds must all keep this
 * order. The window builds its conditions and grid from DocumentStatExpValues, and a click turns
 * the conditions into a statement that fills the one set chosen. The functions outside the window
 * class do the parts of this work that need only a condition panel, a size grid or a data set.
 */
#include "kv/framework/DocumentStatExpUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>

#include "kv/data/DataSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "DocumentStatPanel_p.h"

namespace {

using namespace docstatpanel;

const char* const kStop = "cxComboBox3";

// Listed in the order of chosenSet(), like the suffixes below. A suffix becomes part of the
// layout's name, so changing one cuts the tie to layouts saved under the old name.
const char* const kSetNames[] = {"CDS_MXG1", "CDS_MXGN", "CDS_SUMG1", "CDS_SUMGN"};
const char* const kListSuffixes[] = {"_明细_颜色", "_明细", "_汇总_颜色", "_汇总"};
const char* const kSizeGridMoney[] = {"JE", "BZJ"};

StatWindowValues windowValues(const DocumentStatExpValues& v)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(v.formName);
    values.caption = QString::fromUtf8(v.caption);
    values.exportRight = QString::fromLatin1(v.exportRight);
    values.menuCaption = QStringLiteral("操作");
    values.failureText = v.failureText;
    values.rightsAtCreation = v.party == DocumentStatParty::Purchase;
    values.waitText = QString::fromUtf8(v.waitText);
    values.busyKeepsOpen = v.busyKeepsOpen;
    StatConditionValues& c = values.condition;
    c.dates = dates();
    const QString all = QStringLiteral("全部");
    c.choices = {{name(kState), QString::fromUtf8(v.stateCaption), v.states, all},
                 {name(kDocument), QStringLiteral("单据选择"), QStringList{all} + v.documents, all},
                 {name(kStop),
                  v.captions.value(2),
                  {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                  QStringLiteral("未终止"),
                  true}};
    // The list is added only for windows with a date kind, and conditionText tests the same flag
    // before reading it. The order of the kinds is fixed there too: position 1 means SendTime and
    // 2 means ACCTime.
    if (v.dateKind) {
        const QStringList kinds = {QStringLiteral("单据日期"), QStringLiteral("发出日期"), QStringLiteral("验收日期")};
        c.choices.append({name(kDateKind), QStringLiteral("日期类型"), kinds, kinds.first(), true});
    }
    c.boxes = boxes(v.party, v.captions.value(0), v.captions.value(1));
    c.checks = {{name(kColour), QStringLiteral("颜色")}};
    c.options = {{name(kShape), {QStringLiteral("明细"), QStringLiteral("汇总")}}};
    return values;
}

// The fixed fields of a set: those before its "*".
int fixedCount(const QString& fields) { return int(fields.left(fields.indexOf(QLatin1Char('*'))).count(u',')); }

QVector<StatSizeSet> sizeSets(const DocumentStatExpValues& v)
{
    QVector<StatSizeSet> sets;
    // The fixed fields are counted by the commas in front of the star: "A=x,B=y,*" leaves
    // "A=x,B=y," and gives 2. The star therefore needs a comma before it.
    for (int i = 0; i < 4; ++i)
        sets.append({name(kSetNames[i]), QString::fromUtf8(v.layoutWord) + QString::fromUtf8(kListSuffixes[i]),
                     fixedCount(v.fields.value(i))});
    return sets;
}

// The fixed fields' kinds: the dates are date-times, the others texts of 20 characters unless
// their width is given.
bool isDateTimeField(const QString& field)
{
    for (const char16_t* name : {u"DJRQ", u"SendTime", u"AccTime", u"ZDRQ", u"CheckTime"})
        if (field.compare(QStringView(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives the length of a text field, the same name sometimes having two: SPMC is 20 in a detail set
// and 30 in a summary set. The table is searched first and ignores case.
int textWidth(const QString& field, bool detail)
{
    static const struct {
        const char16_t* name;
        int width;
    } widths[] = {{u"DM1", 6},      {u"DM2", 6},    {u"SPLB", 6},   {u"SpProperty1", 6},
                  {u"DM1MC", 30},   {u"DM2MC", 30}, {u"SX1MC", 30}, {u"Accepter", 10},
                  {u"Checker", 10}, {u"ZDR", 10},   {u"Expr5", 200}};
    for (const auto& w : widths)
        if (field.compare(QStringView(w.name), Qt::CaseInsensitive) == 0)
            return w.width;
    // the summary sets' names
    if (!detail
        && (field.compare(u"SPMC", Qt::CaseInsensitive) == 0 || field.compare(u"LBMC", Qt::CaseInsensitive) == 0))
        return 30;
    return 20;
}

// The set's persistent fields in their order: the fixed ones, the size columns, then a detail
// set's further fields.
void declareFields(kv::DataSet& set, const QString& fields, bool detail)
{
    // Entries are "field=label", and a lone star marks where the size columns go. Since the order
    // of the entries becomes the order of the fields, moving the star moves all the size columns.
    for (const QString& entry : fields.split(QLatin1Char(','))) {
        if (entry == u"*") {
            DeclareStatSizeFields(set, detail);
            continue;
        }
        // An entry without "=" gives -1; left(-1) and mid(0) both return the whole text, so the
        // entry then serves as field name and label alike.
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        const QString field = entry.left(equals);
        if (isDateTimeField(field))
            set.addDataField(field, kv::FieldType::DateTime, 0, entry.mid(equals + 1));
        else
            set.addDataField(field, kv::FieldType::String, textWidth(field, detail), entry.mid(equals + 1));
    }
}

} // namespace

// Adds the numeric columns WZ1, WZ2 and so on up to StatSizePositions, then the total quantity,
// price and amount. The price field is spelled bzj in detail sets and BZJ in summary sets.
void DeclareStatSizeFields(kv::DataSet& set, bool detail)
{
    const auto number = [&set](const QString& field, const QString& label, const char* format) {
        set.addDataField(field, kv::FieldType::Float, 0, label).setDisplayFormat(QLatin1String(format));
    };
    for (int h = 1; h <= StatSizePositions; ++h)
        number(QStringLiteral("WZ%1").arg(h), QStringLiteral("WZ%1").arg(h), "#");
    number(QStringLiteral("SUMSL"), QStringLiteral("合计数量"), "");
    number(detail ? QStringLiteral("bzj") : QStringLiteral("BZJ"), QStringLiteral("标准价"), "0.00");
    number(QStringLiteral("JE"), QStringLiteral("标准金额"), "0.00");
}

QAction* AddStatSizePictures(TStatSizeGrid& frame, QObject* owner, const std::function<void(kv::DataSet&)>& pictures)
{
    auto* item = new QAction(QStringLiteral("显示商品图片"), owner);
    item->setObjectName(QStringLiteral("MenuItem1"));
    // With this policy Qt builds the grid's context menu from the actions added to it, so the item
    // needs no menu of its own.
    frame.grid()->setContextMenuPolicy(Qt::ActionsContextMenu);
    frame.grid()->addAction(item);
    frame.pictures = pictures;
    // The handler keeps a reference to the frame, so the frame has to live as long as the item can
    // be triggered.
    kv::connect(item, &QAction::triggered, owner, [&frame] { frame.showPictures(); });
    return item;
}

// The common first part of a run. It returns false before changing a date or closing a set if a
// required condition is missing, and the caller must then stop. Otherwise the dates are put in
// order and all four sets are closed, not just the one about to be filled, so no other shape keeps
// rows from older conditions.
bool StartStatSizeRun(TStatCondition& condition, TStatSizeGrid& frame, const QString& fromDate, const QString& toDate)
{
    if (!condition.checkRequired())
        return false;
    QCoreApplication::processEvents();
    condition.orderDates(fromDate, toDate);
    for (int i = 0; i < 4; ++i)
        frame.dataSet(i)->close();
    return true;
}

void ReconnectAfterFailedRun(bool reconnects)
{
    if (reconnects)
        ReconnectAfterRun();
}

// Builds the four field lists in index order. The detail lists are "detail,*,after", the one
// without colour losing SpProperty1 and SX1MC; the summary lists end with the star. ownLabels then
// replace single entries: in "3 SPMC=Name" the first character is the set, the second a separator,
// and the rest takes the place of the entry starting "SPMC=" in set 3. The first character must be
// 0 to 3, as it indexes the list directly. A field that the set does not have changes nothing.
QStringList DocumentStatExpFields(const QString& detail, const QString& after, const QString& afterPlain,
                                  const QString& summaryColour, const QString& summary, const QStringList& ownLabels)
{
    QStringList plain;
    for (const QString& entry : detail.split(QLatin1Char(',')))
        if (!entry.startsWith(u"SpProperty1=") && !entry.startsWith(u"SX1MC="))
            plain << entry;
    const QString star = QStringLiteral(",*,");
    QStringList sets = {detail + star + after,
                        plain.join(QLatin1Char(',')) + star + (afterPlain.isEmpty() ? after : afterPlain),
                        summaryColour + QStringLiteral(",*"), summary + QStringLiteral(",*")};
    for (const QString& own : ownLabels) {
        const int set = own.left(1).toInt();
        const QString field = own.mid(2, own.indexOf(QLatin1Char('=')) - 2);
        QStringList entries = sets[set].split(QLatin1Char(','));
        for (QString& entry : entries)
            if (entry.startsWith(field + QLatin1Char('=')))
                entry = own.mid(2);
        sets[set] = entries.join(QLatin1Char(','));
    }
    return sets;
}

TDocumentStatExpWindow::TDocumentStatExpWindow(const DocumentStatExpValues& values)
    : TStatWindow(windowValues(values)), m_exp(values)
{
    Frame = new TStatSizeGrid(sizeSets(values), this, values.grid);
    // Sets 0 and 1 are the detail ones, which is what i < 2 passes on.
    for (int i = 0; i < 4; ++i)
        declareFields(*Frame->dataSet(i), values.fields.value(i), i < 2);
    body->addWidget(Frame);
    QStringList money;
    for (const char* m : kSizeGridMoney)
        money << QLatin1String(m);
    // Looks at the first character, so an empty name means that the window has no price right and
    // the money columns are left alone. Otherwise the operator's right decides whether JE and BZJ
    // are shown or hidden.
    if (*values.priceRight) {
        PriceRight = HasRightsItem(QLatin1String(values.priceRight));
        if (PriceRight)
            Frame->setShownFields(money);
        else
            Frame->setHiddenFields(money);
    }
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QString::fromUtf8(m_exp.exportTitle), m_lines); });
    // Each call returns a temporary byte array that lives until the end of the statement, so the
    // pointer from constData() is valid only during that addMenuItem call.
    const auto menuName = [&values](int i) { return values.menuNames.value(i).toLatin1(); };
    if (values.party == DocumentStatParty::Purchase) {
        N8 = addMenuItem("N8", "自适应列宽", [this] { Frame->grid()->resizeColumnsToContents(); });
        Frame->grid()->setOnCellParams([](int row, int, kv::GridCellParams& params) {
            // the record number from 1: odd and even rows
            params.background = row % 2 == 0 ? QColor(196, 196, 255) : QColor(221, 221, 255);
        });
        kv::connect(Frame->grid(), &kv::DataGrid::dblClick, this, [this] { DBGridEh1DblClick(); });
    }
    addMenuItem(menuName(0).constData(), "过滤", [this] { Frame->filterRows(); });
    addMenuItem(menuName(1).constData(), "取消过滤", [this] { Frame->cancelFilter(); });
    addMenuItem(menuName(2).constData(), "显示格式", [this] { Frame->showItems(); });
    addMenuItem(menuName(3).constData(), "保存格式", [this] { Frame->saveLayout(); });
    addMenuItem(menuName(4).constData(), values.clearCaption, [this] { Frame->clearLayouts(); });
    MenuItem1 = AddStatSizePictures(*Frame, this, [this](kv::DataSet& set) {
        // Both tests are needed: the colour box may have been ticked after a run without colours,
        // and such a set has no SpProperty1 field to read.
        showPictures(set, Condition->isChecked(name(kColour)) && set.findField(u"SpProperty1").isValid());
    });
}

TDocumentStatExpWindow::~TDocumentStatExpWindow() = default;

int TDocumentStatExpWindow::chosenSet() const
{
    const bool colour = Condition->isChecked(name(kColour));
    // Shape 1, the summary, adds 2 and a missing colour tick adds 1: a summary without colour is 2
    // + 1 = 3, a detail with colour is 0.
    return (Condition->option(name(kShape)) == 1 ? 2 : 0) + (colour ? 0 : 1);
}

QString TDocumentStatExpWindow::conditionText() const
{
    // The document date applies unless the window offers a date kind and another one is chosen.
    QString column = QStringLiteral("djrq");
    if (m_exp.dateKind) {
        const int kind = Condition->choice(name(kDateKind))->currentIndex();
        column = kind == 1 ? QStringLiteral("SendTime") : kind == 2 ? QStringLiteral("ACCTime") : column;
    }
    return DocumentStatCondition(*Condition, m_exp.stateColumn, column, kStop, "",
                                 m_exp.party == DocumentStatParty::Purchase);
}

QString TDocumentStatExpWindow::chosenView() const
{
    const int at = Condition->choice(name(kDocument))->currentIndex();
    // Positions 1 and 2 take views 0 and 1, and everything else takes view 2. All three must be
    // given, because a missing view yields an empty name here and not another view.
    return m_exp.views.value(at == 1 || at == 2 ? at - 1 : 2);
}

QString TDocumentStatExpWindow::runStatement() const
{
    // The arguments are the view, the condition and the kind of the chosen set, in that order,
    // each quoted by quotedSql.
    return QString::fromLatin1(m_exp.head) + quotedSql(chosenView()) + QLatin1Char(',') + quotedSql(conditionText())
           + QLatin1Char(',') + quotedSql(m_exp.kinds.value(chosenSet()));
}

void TDocumentStatExpWindow::RzBitBtn1Click()
{
    if (!StartStatSizeRun(*Condition, *Frame, name(kFromDate), name(kToDate)))
        return;
    const auto shown = [this](const char* box) { return Condition->box(name(box))->text(); };
    const QString dates = QStringLiteral("日期: ") + Condition->date(name(kFromDate))->text() + QStringLiteral("--")
                          + Condition->date(name(kToDate))->text();
    const QString state = QString::fromUtf8(m_exp.stateWord) + Condition->choiceText(name(kState))
                          + QStringLiteral("   单据选择：") + Condition->choiceText(name(kDocument))
                          + QStringLiteral("  ");
    const QString colour = Condition->isChecked(name(kColour)) ? QStringLiteral("+颜色") : QString();
    const QString brand = QStringLiteral("品牌：") + shown(kBrand);
    // The first line holds dates, state, brand and colour. A purchase window adds three lines, for
    // 4 in all; the others add two, for 3. They are kept in m_lines for the export action.
    m_lines = {dates + QStringLiteral("    ") + state + QStringLiteral("    ") + brand + QStringLiteral("    ")
               + colour};
    if (m_exp.party == DocumentStatParty::Purchase)
        m_lines << QStringLiteral("仓库：") + shown(kWarehouse) << QStringLiteral("商品：") + shown(kProduct)
                << QStringLiteral("厂商：") + shown(kParty);
    else
        m_lines << (m_exp.party == DocumentStatParty::Wholesaler ? QStringLiteral("批发商：")
                                                                 : QStringLiteral("商店："))
                       + shown(kParty)
                << QStringLiteral("商品：") + shown(kProduct);
    runWaiting([this] {
        const int set = chosenSet();
        try {
            // Only the summary without colour can go this way. View, condition and kind are then
            // passed separately and not joined into one statement.
            if (set == 3 && m_exp.summaryThroughQuery) {
                const QString view = chosenView();
                const QString condition = conditionText();
                const QString kind = m_exp.kinds.value(set);
                // The callback refers to the local texts above, so it can be used only while this
                // block is running.
                Frame->run(set, [&](kv::DataSet& data) { OpenQueryDataFromServer(data, view, condition, kind); });
            } else {
                Frame->run(set, runStatement());
            }
        } catch (...) {
            // a failed run shows no rows of an earlier one; a failed layout after the rows, those rows
            if (!m_exp.grid.layoutLast || Frame->shown() != Frame->dataSet(set))
                Frame->dataSet(set)->close();
            // Done after the set has been dealt with and before the exception goes on to
            // runWaiting.
            ReconnectAfterFailedRun(m_exp.reconnects);
            throw;
        }
    });
}

void TDocumentStatExpWindow::DBGridEh1DblClick()
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        kv::DataSet* set = Frame->shown();
        // The order matters: there must be a shown set, open and with a row, before its DJBH field
        // is looked up and read. Summary lists may lack that field, and an empty table name means
        // that there is no document to open; in both cases the double click does nothing.
        if (set && set->isActive() && !set->isEmpty() && set->findField(u"DJBH").isValid() && *m_exp.first.table)
            ShowPurchaseDocument(m_exp.first, m_exp.second, set->fieldByName(u"DJBH").asString());
    } catch (...) {
        // a failed look-up or load opens nothing more
    }
    // Clears the wait message on every path. It is reached after a failure too, because the
    // handler above swallows the exception.
    ShowWaitMessage(QString());
}
