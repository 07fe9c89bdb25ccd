/*
 * Runs a document analysis whose conditions, SQL pieces, views and menu all come from one
 * DocumentAnalyseValues. The constructor turns these values into condition controls, a cube frame
 * and menu actions. A click on the run button checks the conditions, keeps title lines for the
 * export, builds one statement from source() and conditionText(), and opens it into the cube's
 * result set. The lists and the SQL pieces are tied by position alone, so reordering the items of
 * a list changes which piece or view is used.
 */
#include "kv/framework/DocumentAnalyseUnit.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "kv/data/DataSet.h"
#include "kv/framework/ConnectionHealthUnit.h"
#include "kv/framework/CubeUnit.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/ListViewUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/RightsItemUnit.h"
#include "kv/framework/StatCubeUnit.h"
#include "kv/olap/Cube.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DBEdits.h"

namespace {

const QString kAnalyseFromDate = QStringLiteral("RzDateTimeEdit1");
const QString kAnalyseToDate = QStringLiteral("RzDateTimeEdit2");
const QString kAnalyseState = QStringLiteral("cxComboBox1");
const QString kAnalyseDocument = QStringLiteral("cxComboBox2");

// Called while the base class is being constructed, so it works from its argument alone and must
// not need a member of the window.
StatWindowValues windowValues(const DocumentAnalyseValues& v)
{
    StatWindowValues values;
    values.formName = QString::fromLatin1(v.formName);
    values.caption = QString::fromUtf8(v.caption);
    values.exportRight = v.exportRight;
    values.rightsAtCreation = v.rightsAtCreation;
    values.menuCaption = QStringLiteral("操作");
    values.failureText = v.failureText;
    values.waitText = v.waitText;
    StatConditionValues& c = values.condition;
    c.dates = {{kAnalyseFromDate, QStringLiteral("日期"), {}, true, true, false, true},
               {kAnalyseToDate, QStringLiteral("至"), {}, false, true, false, true}};
    c.boxes = v.boxes;
    const QString all = QStringLiteral("全部");
    c.choices = {{kAnalyseState, v.stateCaption, v.states, all}};
    // The list exists only if the values name it. conditionText and RzBitBtn1Click repeat this
    // test before they ask for it, and the three must agree.
    if (!v.sendBox.isEmpty())
        c.choices.append(
            {v.sendBox, v.sendCaption, {all, QStringLiteral("未发出"), QStringLiteral("已发出")}, all, true});
    c.choices.append({v.stopBox,
                      v.stopCaption,
                      {all, QStringLiteral("未终止"), QStringLiteral("已终止")},
                      QStringLiteral("未终止"),
                      true});
    if (!v.documents.isEmpty())
        c.choices.append({kAnalyseDocument, QStringLiteral("单据选择"), QStringList{all} + v.documents, all});
    if (!v.priceBox.name.isEmpty()) {
        c.prices = {v.priceBox};
        // A second price right is passed on only together with a price box.
        if (!v.secondPriceRight.name.isEmpty())
            c.secondPriceRights = {v.secondPriceRight};
    }
    return values;
}

// A list's piece: its second item " and <column><>1 " style piece, its third the other, else none.
QString itemPiece(const TStatCondition& condition, const QString& list, const QStringList& pieces)
{
    const int at = condition.choice(list)->currentIndex();
    // Position 1 takes piece 0 and position 2 takes piece 1. The first item, or no selection at
    // all (-1), adds nothing to the condition, and value() gives an empty text if the list of
    // pieces is too short.
    return at == 1 || at == 2 ? pieces.value(at - 1) : QString();
}

} // namespace

StatPickerBox AnalysePicker(const QString& name, const QString& caption, StatPicker picker, const QString& mode,
                            const QString& prefix)
{
    StatPickerBox box;
    box.name = name;
    box.caption = caption;
    box.picker = picker;
    box.mode = mode;
    box.prefix = prefix;
    return box;
}

// Picks columns from the catalogue in the order of names. A name holding a space is a full entry
// already and is taken as it stands; another is matched against the first word of the catalogue
// entries, the first match winning. With the catalogue "A x|B y", the names "B|C z|D" give "B y"
// and "C z": D is unknown and drops out without an error.
QStringList AnalyseColumns(const QString& catalogue, const QString& names)
{
    const QStringList entries = catalogue.split(QLatin1Char('|'));
    QStringList out;
    for (const QString& n : names.split(QLatin1Char('|'))) {
        if (n.contains(QLatin1Char(' '))) {
            out << n;
            continue;
        }
        for (const QString& e : entries)
            if (e.section(QLatin1Char(' '), 0, 0) == n) {
                out << e;
                break;
            }
    }
    return out;
}

TDocumentAnalyseWindow::TDocumentAnalyseWindow(const DocumentAnalyseValues& values)
    : TStatWindow(windowValues(values)), m_analyse(values)
{
    if (values.brand == AnalyseBrandLine::Brand) {
        options->addWidget(new QLabel(QStringLiteral("品牌"), this));
        // Created only for AnalyseBrandLine::Brand and null otherwise, which is why doShow tests
        // the pointer and RzBitBtn1Click tests the brand value first.
        cxButtonEdit1 = new QLineEdit(QStringLiteral("全部"), this);
        cxButtonEdit1->setObjectName(QStringLiteral("cxButtonEdit1"));
        options->addWidget(cxButtonEdit1);
    }
    if (!values.fixedPriceBox.isEmpty()) {
        options->addWidget(new QLabel(QStringLiteral("价格选择"), this));
        m_fixedPrices = new kv::DataSet(QStringLiteral("PriceList"), this);
        FixedPrice = new kv::DBLookupCombo(values.fixedPriceBox, this);
        FixedPrice->setListSource(m_fixedPrices, QStringLiteral("PriceName"), QStringLiteral("Caption"));
        options->addWidget(FixedPrice);
        kv::guard([this, &values] {
            OpenServerQuery(values.fixedPriceSql, QString(), *m_fixedPrices);
            FixedPrice->reloadList();
            // An empty price list gets -1, no selection, instead of a first item that does not
            // exist.
            FixedPrice->setCurrentIndex(FixedPrice->count() > 0 ? 0 : -1);
        });
    }
    // The right is looked up once, here, and not again on later shows or runs.
    if (values.rightsAtCreation && !values.moneyRight.isEmpty())
        MoneyRight = HasRightsItem(values.moneyRight);
    cubeRow = new QHBoxLayout;
    body->addLayout(cubeRow, 1);
    Frame = new TStatCube(QString::fromUtf8(values.caption), this);
    Frame->setFeedByName(true);
    cubeRow->addWidget(Frame, 1);
    DeclareCubeFields(*Frame->result(), values.columns);
    if (values.areaLevels)
        kv::guard([this] { AddAreaLevelFields(Frame->result()); });
    if (values.layoutAfterRun) {
        // the layout after a run is built from the declared fields, the answer's types aside
        m_declared = new kv::DataSet(QStringLiteral("DeclaredFields"), this);
        DeclareCubeFields(*m_declared, values.columns);
        // Both sets were given the same declared columns, so a position past m_declared's own
        // count is a field that only the result has, such as an area level. This must therefore
        // follow the two steps that add fields to the result.
        for (int i = m_declared->fieldCount(); i < Frame->result()->fieldCount(); ++i)
            AddLookupField(m_declared, nullptr, 50, Frame->result()->field(i).name(), QString(), QString(), QString(),
                           Frame->result()->field(i).displayLabel(), 7);
    }
    // The count matches what a run writes: dates, party, states and product make 4, and a brand
    // line, filled or empty, makes 5. An export before the first run thus has the same number of
    // title lines.
    const int lines = values.brand == AnalyseBrandLine::None ? 4 : 5;
    for (int i = 0; i < lines; ++i)
        m_lines << QString();

    // The lines are read when the action is triggered, so the export carries the titles of the
    // latest run. The last argument is one more than the number of title lines, 5 or 6 once they
    // are filled.
    kv::connect(EXCEL1, &QAction::triggered, this,
                [this] { Frame->exportExcel(QString::fromUtf8(m_analyse.caption), m_lines, int(m_lines.size()) + 1); });
    // An item is "name caption", split at its first space, so the caption itself may contain
    // spaces. The handler is chosen by the caption and not by the name: changing a caption here or
    // in the values disconnects the action without any error. Items with other captions are added
    // without a handler, and menuItem() can find them by caption.
    for (const QString& item : values.menu) {
        const QString name = item.section(QLatin1Char(' '), 0, 0);
        const QString caption = item.section(QLatin1Char(' '), 1);
        QAction* action = addMenuItem(name.toLatin1().constData(), caption.toUtf8().constData(), {});
        if (caption == QStringLiteral("显示格式")) {
            kv::connect(action, &QAction::triggered, this, [this] {
                Frame->setupFields(m_analyse.moneyRight.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"),
                                   MoneyRight);
            });
        } else if (caption == QStringLiteral("保存格式")) {
            kv::connect(action, &QAction::triggered, this, [this] { Frame->saveLayout(); });
        } else if (caption == QStringLiteral("清除格式")) {
            kv::connect(action, &QAction::triggered, this, [this] {
                // ClearAllAndReload clears through the frame with its layout query closed first;
                // the other modes delete the layout stored under the window's caption. DeleteOnly
                // stops after that, while the rest load the layout anew and refresh if a result is
                // open.
                if (m_analyse.clear == AnalyseClear::ClearAllAndReload) {
                    Frame->layoutQuery()->close();
                    Frame->clearLayout(false);
                } else {
                    DeleteListLayout(Frame->layoutQuery(), QString::fromUtf8(m_analyse.caption));
                }
                // the cube keeps its rows until the next run: the new layout is fed the result again
                if (m_analyse.clear != AnalyseClear::DeleteOnly) {
                    Frame->loadLayout(QStringLiteral("0"));
                    if (Frame->result()->isActive())
                        Frame->refresh();
                }
            });
        }
    }
}

TDocumentAnalyseWindow::~TDocumentAnalyseWindow() = default;

// Returns the first action with exactly this caption, or null if there is none, so the caller has
// to test the result.
QAction* TDocumentAnalyseWindow::menuItem(const QString& caption) const
{
    for (QAction* a : RzMenuButton1->menu()->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

void TDocumentAnalyseWindow::doShow()
{
    try {
        TStatWindow::doShow();
    } catch (...) {
        // The failure is reported and not passed on, so the steps below still prepare the window.
        kv::messageBox(QStringLiteral("权限控制错误，原因是：")
                           + kv::Application::exceptionText(std::current_exception()),
                       QStringLiteral("错误"), kv::MessageButtons::Ok, kv::MessageKind::Error);
    }
    // With no export right named there is nothing to check, so the action is shown whatever the
    // base class did with it. That is why this follows the base call.
    if (m_analyse.exportRight.isEmpty())
        EXCEL1->setVisible(true);
    if (cxButtonEdit1)
        cxButtonEdit1->setText(QStringLiteral("全部"));
    loadLayout();
}

void TDocumentAnalyseWindow::loadLayout()
{
    // Closed before the layout is loaded, so a window shown again starts without the rows of its
    // last run.
    Frame->result()->close();
    Frame->loadLayout(QStringLiteral("0"));
}

// Hides the cube's money fields from an operator without the right. Names are trimmed and
// upper-cased and must then match in full, so " je " is hidden. It is the last step of a
// successful run, after the layout and the refresh.
void TDocumentAnalyseWindow::hideMoney()
{
    if (MoneyRight)
        return;
    const kv::CubeFieldList fields = Frame->cube()->dataFields();
    for (int i = 0; i < fields.count(); ++i) {
        const QString n = fields.field(i)->name().trimmed().toUpper();
        if (QStringList{QStringLiteral("JE"), QStringLiteral("BZJ"), QStringLiteral("DJ"), QStringLiteral("BZJE"),
                        QStringLiteral("ZK")}
                .contains(n))
            fields.field(i)->setVisible(false);
    }
}

// Joins the SQL pieces of the state, dates, stop, send and further boxes, in that order. Each
// piece, including those supplied by the values, has to begin with " and", because the end of the
// method cuts four characters off whatever comes first.
QString TDocumentAnalyseWindow::conditionText() const
{
    QString text = itemPiece(*Condition, kAnalyseState, m_analyse.statePieces);
    const QString start = Condition->dateText(kAnalyseFromDate);
    // An empty date adds no limit. The two forms differ only in a blank after the closing quote.
    if (!start.isEmpty())
        text += QStringLiteral(" and djrq>='") + start + (m_analyse.datePieceBlank ? QStringLiteral("' ") : "'");
    const QString end = Condition->dateText(kAnalyseToDate);
    if (!end.isEmpty())
        text += QStringLiteral(" and djrq<='") + end + QLatin1Char('\'');
    text += itemPiece(*Condition, m_analyse.stopBox, {QStringLiteral(" and Stop<>1 "), QStringLiteral(" and Stop=1 ")});
    if (!m_analyse.sendBox.isEmpty())
        text +=
            itemPiece(*Condition, m_analyse.sendBox, {QStringLiteral(" and Send<>1 "), QStringLiteral(" and Send=1 ")});
    for (const QString& box : m_analyse.conditionBoxes)
        text += Condition->condition(box);
    // Drops the leading " and": " and Stop<>1 " alone becomes " Stop<>1 ". If no condition is set,
    // the text is empty and stays empty.
    return text.mid(4);
}

// A fixed price list takes precedence over the price box, as it does in source(). An empty answer
// makes the run leave the price labels as they are.
QString TDocumentAnalyseWindow::priceCaption() const
{
    if (FixedPrice)
        return FixedPrice->currentText().trimmed();
    if (!m_analyse.priceBox.name.isEmpty())
        return Condition->priceCaption(m_analyse.priceBox.name);
    return {};
}

QString TDocumentAnalyseWindow::source() const
{
    const int at = m_analyse.documents.isEmpty() ? 0 : Condition->choice(kAnalyseDocument)->currentIndex();
    // List position 1 takes view 0, position 2 takes view 1, and the rest, including a window
    // without a document list, take view 2. If that view is not given, view 0 stands in, so a
    // window with one view needs to list it only once.
    QString view = m_analyse.views.value(at == 1 ? 0 : at == 2 ? 1 : 2, m_analyse.views.value(0));
    if (FixedPrice)
        view += QLatin1Char('/') + FixedPrice->keyValue().trimmed();
    else if (!m_analyse.priceBox.name.isEmpty())
        view += QLatin1Char('/') + Condition->priceName(m_analyse.priceBox.name);
    return view;
}

QString TDocumentAnalyseWindow::runStatement() const
{
    return QString::fromLatin1(m_analyse.head) + quotedSql(source()) + QLatin1Char(',') + quotedSql(conditionText())
           + QLatin1Char(',') + quotedSql(m_analyse.third);
}

void TDocumentAnalyseWindow::RzBitBtn1Click()
{
    if (!Condition->checkRequired())
        return;
    QCoreApplication::processEvents();
    // Must come before the title and the condition are built, since both read the date edits.
    Condition->orderDates(kAnalyseFromDate, kAnalyseToDate);
    kv::DataSet* result = Frame->result();
    result->close();
    const auto text = [this](const QString& box) { return Condition->box(box)->text(); };
    QString party;
    // The three blanks go between parts only, so the first part starts the line without a gap.
    for (const AnalyseTitlePart& p : m_analyse.partyLine)
        party += (party.isEmpty() ? QString() : QStringLiteral("   ")) + p.label + text(p.box);
    QString states;
    if (!m_analyse.sendBox.isEmpty())
        states += QStringLiteral("发出：") + Condition->choiceText(m_analyse.sendBox) + QStringLiteral("   ");
    if (!m_analyse.stateWord.isEmpty())
        states += m_analyse.stateWord + Condition->choiceText(kAnalyseState) + QStringLiteral("   ");
    states += QStringLiteral("终止：") + Condition->choiceText(m_analyse.stopBox);
    if (!m_analyse.documents.isEmpty())
        states += QStringLiteral("   单据选择：") + Condition->choiceText(kAnalyseDocument);
    // a cleared date edit shows a blank
    m_lines = {QStringLiteral("日期: ") + Condition->date(kAnalyseFromDate)->text().trimmed() + QStringLiteral("---")
                   + Condition->date(kAnalyseToDate)->text().trimmed(),
               party, states};
    if (m_analyse.brand == AnalyseBrandLine::Brand)
        m_lines << QStringLiteral("品牌：") + cxButtonEdit1->text();
    else if (m_analyse.brand == AnalyseBrandLine::Empty)
        m_lines << QString();
    // The title lines are fixed before the run starts, so conditions changed afterwards do not
    // alter an export of these rows. Each window must have a box named cxButtonEdit2, because its
    // text is read here without a test.
    m_lines << QStringLiteral("商品：") + text(QStringLiteral("cxButtonEdit2"));
    runWaiting([this, result] {
        const QString price = priceCaption();
        // The labels change only if a price caption was found and the result has a PRICE field.
        // CASEJE is then expected to exist as well. The declared set, where there is one, gets the
        // same labels because the layout is built from it.
        if (!price.isEmpty() && result->findField(u"PRICE").isValid()) {
            for (kv::DataSet* set : {result, m_declared}) {
                if (!set)
                    continue;
                set->fieldByName(u"PRICE").setDisplayLabel(price);
                set->fieldByName(u"CASEJE").setDisplayLabel(price + QStringLiteral("金额"));
            }
        }
        // Turned off so that the cube is filled by the explicit refresh below and not while the
        // rows are still arriving.
        Frame->cube()->setAutoDataRefresh(false);
        result->disableControls();
        try {
            OpenServerQuery(runStatement(), QString(), *result);
        } catch (...) {
            // Every way out must enable the controls again, so this is done here as well as after
            // a successful load. The exception is then rethrown for runWaiting to deal with.
            result->enableControls();
            if (m_analyse.refreshAfterFailure)
                Frame->refresh();
            if (m_analyse.reconnect)
                ReconnectAfterRun();
            throw;
        }
        result->enableControls();
        if (m_declared) {
            // The frame is pointed at the declared set only while the layout loads. The real
            // result must be back before refresh(), which would otherwise work on a set without
            // this run's rows.
            Frame->setResult(m_declared);
            Frame->loadLayout(QStringLiteral("0"));
            Frame->setResult(result);
        }
        Frame->refresh();
        hideMoney();
    });
}
