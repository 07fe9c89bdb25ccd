/*
 * Fills a grid with a query result grouped on two levels, with a total row heading each group, a
 * separate sum row below and an export to Excel. A click on the query button checks the inputs,
 * fetches into CDS_Main and passes through ShowResult to AddData. AddCol first works out what each
 * field is (caption, ratio, date, quantity), and the row code then reads these per-field tables,
 * in which field i stands in grid column i + 1. Detail rows come first, then the group rows summed
 * from them, then the sum row, because each stage reads the cells written before it. The free
 * functions ahead of the class build the table values a report hands to the form and the filter
 * texts that limit a user to their own malls.
 */
#include "BandGridUnit.h"

#include <cmath>

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/bar.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MainWindow.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/MergedCellGrid.h"
#include "kv/widgets/ProgressBar.h"

#include "MallPickers.h"

namespace {

// Values no real key takes: the first record opens both groups.
const QString kFirstMarker = QStringLiteral("8888888");
const QString kSecondMarker = QStringLiteral("6666666");

bool sameName(const QString& field, const char* name, bool anyCase)
{
    return field.compare(QString::fromUtf8(name), anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
}

// Fields with these names are shown as they come and are left out of every total.
bool isDateField(const QString& name) { return name == u"rq_star" || name == u"rq_end"; }

// The cell's value when it holds a number other than 0.
bool nonZero(const QString& text, double& value)
{
    // A text that fails to parse sets value to 0, so one comparison covers zeros and non-numbers
    // alike.
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && value != 0.0;
}

} // namespace

BandCaption bandCaption(const char* name, const char* band, const char* subBand, const char* measure, BandMerge merge,
                        bool anyCase)
{
    BandCaption c;
    c.name = name;
    c.band = band;
    c.subBand = subBand;
    c.measure = measure;
    c.mergeColumn = merge.column;
    c.mergeRow = merge.row;
    c.mergeWidth = merge.width;
    c.mergeHeight = merge.height;
    c.anyCase = anyCase;
    return c;
}

BandRatio bandRatio(const char* name, BandRatioForm form, const char* numerator, const char* denominator)
{
    BandRatio r;
    r.name = name;
    r.form = form;
    r.numerator = numerator;
    r.denominator = denominator;
    return r;
}

BandSheetCaption bandSheetCaption(const char* name, int row, const char* text)
{
    BandSheetCaption c;
    c.name = name;
    c.row = row;
    c.text = text;
    return c;
}

StatDateBox bandDate(const char* name, const char* caption, bool monthBack)
{
    StatDateBox d;
    d.name = QString::fromLatin1(name);
    d.caption = QString::fromUtf8(caption);
    d.monthBack = monthBack;
    d.mayBeBlank = true;
    return d;
}

StatChoice bandChoice(const char* name, const char* caption, std::initializer_list<const char*> items)
{
    StatChoice c;
    c.name = QString::fromLatin1(name);
    c.caption = QString::fromUtf8(caption);
    for (const char* item : items)
        c.items << QString::fromUtf8(item);
    // The first item is preselected; value(0) gives an empty text when there are no items.
    c.initial = c.items.value(0);
    return c;
}

BandGridValues bandWindow(const char* formName, const char* caption, const char* exportRight)
{
    BandGridValues v;
    v.window.formName = QString::fromLatin1(formName);
    v.window.caption = QString::fromUtf8(caption);
    v.window.exportRight = QString::fromLatin1(exportRight);
    v.window.menuCaption = QStringLiteral("操作");
    v.window.failureText = true;
    v.window.waitText = QStringLiteral("ddd");
    // startDate() and endDate() look the boxes up by these same two names.
    v.window.condition.dates = {bandDate(kBandStart, "日期", true), bandDate(kBandEnd, "至", false)};
    return v;
}

QString MallScope(kv::DataSet& query, const MallScopeTexts& texts) { return MallScopes(query, {texts}).value(0); }

// Returns one filter text per entry, in the order of texts, after a single lookup of the user. The
// query data set is used for that lookup, so its former content is lost.
QStringList MallScopes(kv::DataSet& query, const QVector<MallScopeTexts>& texts)
{
    kv::MainWindow* main = kv::mainWindow();
    const QString user = main ? main->UserCode : QString();
    OpenServerQuery(QStringLiteral("select ULDM empCode from UserList where uldm='") + doubledQuotes(user)
                        + QStringLiteral("' and isnull(OPeration,0)=1"),
                    QString(), query);
    QStringList scopes;
    // A row here means the user is flagged with OPeration = 1 (null counts as 0). Such a user is
    // limited by employee code, and the scope and URLB values below are not looked at.
    if (!query.isEmpty()) {
        const QString code = doubledQuotes(query.fieldByName("empCode").asString().trimmed());
        for (const MallScopeTexts& t : texts)
            scopes << t.salesman.arg(code);
        return scopes;
    }
    QString scope;
    QString urlb;
    // The login code stands in until the main window's user row, if loaded, supplies its own ULDM.
    QString uldm = user;
    if (main) {
        kv::DataSet& row = main->userList();
        if (row.isActive() && !row.isEmpty()) {
            scope = row.fieldByName("scope").asString().trimmed();
            urlb = row.fieldByName("URLB").asString().trimmed();
            uldm = row.fieldByName("ULDM").asString().trimmed();
        }
    }
    // An empty text means no restriction. It takes both scope and URLB equal to "1"; with either
    // one different the user is held to the assigned warehouses.
    for (const MallScopeTexts& t : texts)
        scopes << (scope == u"1" && urlb == u"1" ? QString() : t.warehouses.arg(doubledQuotes(uldm)));
    return scopes;
}

// Both texts start with " and", so they are meant to follow an existing where condition.
// MallScopes puts the quote-doubled user code in place of %1.
MallScopeTexts CustomerListScope()
{
    MallScopeTexts texts;
    texts.salesman = QStringLiteral(" and vw_CustomerList.empCode='%1'");
    texts.warehouses = QStringLiteral(" and vw_CustomerList.CustomerID in (select jxsdm from StorageList where "
                                      "storageID in (Select CKDM From UserListMX Where ULDM='%1'))  ");
    return texts;
}

// m_tableRatios keeps the number of ratios that came with the values, so that AddCol can later
// drop those added by setFieldRatio.
TBandGridForm::TBandGridForm(const BandGridValues& values)
    : TStatWindow(values.window), m_values(values), m_tableRatios(int(values.ratios.size()))
{
    CDS_Main = new kv::DataSet(QStringLiteral("CDS_Main"), this);
    advs = new kv::MergedCellGrid(QStringLiteral("advs"), this);
    advsum = new kv::MergedCellGrid(QStringLiteral("advsum"), this);
    advs->setDefaultRowHeight(21);
    advsum->setDefaultRowHeight(21);
    advsum->setFixedHeight(advsum->minimumSizeHint().height() + 2);
    advsum->setEnabled(false);
    advsum->setOwnAlignments(true);
    advs->setTotalGrid(advsum);
    advsum->setRowCount(1);
    body->addWidget(advs, 1);
    body->addWidget(advsum);
    EXCEL1->setText(QStringLiteral("导出"));
    kv::connect(EXCEL1, &QAction::triggered, this, [this] { EXCEL1Click(); });
    N1 = addMenuItem("N1", "收缩", [this] { advs->collapseAll(); });
    N2 = addMenuItem("N2", "扩展", [this] { advs->expandAll(); });
}

TBandGridForm::~TBandGridForm() = default;

// The result is false in every case, so a bool check can show its message and fail in one return
// statement.
bool TBandGridForm::refuse(QWidget* control, const QString& message)
{
    kv::messageDlg(message, kv::MessageKind::Error);
    if (control)
        control->setFocus();
    return false;
}

kv::ButtonEdit* TBandGridForm::addBox(QBoxLayout* layout, const char* name, const char* caption)
{
    // A null caption adds the box without a label.
    if (caption)
        layout->addWidget(new QLabel(QString::fromUtf8(caption), this));
    auto* e = new kv::ButtonEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16);
    layout->addWidget(e);
    return e;
}

// The returned layout is the inside of the group, ready to be passed to addBox.
QBoxLayout* TBandGridForm::addGroup(const char* caption)
{
    auto* g = new QGroupBox(QString::fromUtf8(caption), this);
    auto* layout = new QHBoxLayout(g);
    options->addWidget(g);
    return layout;
}

QLabel* TBandGridForm::addScopeNote()
{
    auto* note = new QLabel(QStringLiteral("注：登陆用户只能看到相应管辖范围内的商场店铺信息！！！"), this);
    note->setObjectName(QStringLiteral("RzLabel1"));
    note->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    body->insertWidget(0, note);
    return note;
}

void TBandGridForm::RzBitBtn1Click()
{
    RunOnce(m_busy, [this] {
        // The inputs are checked before the waiting state begins, and a refusal ends the click
        // with no fetch. If fetch() returns false, ShowResult isn't run and the grid isn't touched
        // here.
        if (!checkInputs())
            return;
        runWaiting([this] {
            if (fetch())
                ShowResult();
        });
    });
}

QString TBandGridForm::startDate() const { return Condition->dateText(QString::fromLatin1(kBandStart)); }

QString TBandGridForm::endDate() const { return Condition->dateText(QString::fromLatin1(kBandEnd)); }

void TBandGridForm::ShowResult()
{
    const int header = m_values.headerRows;
    if (!CDS_Main->isActive() || CDS_Main->isEmpty()) {
        // An empty result keeps the header and one blank row under it: with two header rows the
        // grid ends up three rows high. Column 0 of the sum row is not cleared.
        advs->clearRows(header, advs->rowCount() - header);
        advs->setRowCount(header + 1);
        advsum->clearColumns(1, advsum->allColumnCount() - 1);
        return;
    }
    AddData();
}

// ---- texts

QString TBandGridForm::percentText(double percent)
{
    // Takes a value already multiplied by 100. In the default rounding mode nearbyint sends halves
    // to the even neighbour, so 12.5 becomes "12%" and 13.5 becomes "14%".
    return QString::number(static_cast<qint64>(std::nearbyint(percent))) + QLatin1Char('%');
}

QString TBandGridForm::amountText(double value)
{
    const QString text = QString::number(value, 'f', 2);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// Up to 15 significant digits without padding: 12 stays "12" and 12.5 stays "12.5", where
// amountText would give "12.00" and "12.50".
QString TBandGridForm::totalText(double value) { return QString::number(value, 'g', 15); }

bool TBandGridForm::isQuantity(const QString& name) const
{
    // A mark may stand anywhere in the name, whereas quantityNames has to match the whole name.
    for (const QString& mark : m_values.quantityMarks)
        if (name.contains(mark))
            return true;
    return m_values.quantityNames.contains(name);
}

int TBandGridForm::captionOf(const QString& name) const
{
    // The first matching caption wins, so the order of the table matters when two entries fit the
    // same field.
    for (int k = 0; k < m_values.captions.size(); ++k)
        if (sameName(name, m_values.captions.at(k).name, m_values.captions.at(k).anyCase))
            return k;
    return -1;
}

// Takes a caption's name and returns the grid column, so a match in field 3 gives 4. It relies on
// FieldNames and therefore answers for the result that AddCol last handled; -1 means no field
// carries the caption.
int TBandGridForm::columnOf(const char* name) const
{
    for (int i = 0; i < FieldNames.size(); ++i) {
        const int k = captionOf(FieldNames.at(i));
        if (k >= 0 && qstrcmp(m_values.captions.at(k).name, name) == 0)
            return i + 1;
    }
    return -1;
}

// ---- the header

void TBandGridForm::AddCol()
{
    const int fields = CDS_Main->fieldCount();
    const int header = m_values.headerRows;
    advs->clear();
    // One column more than there are fields: column 0 is kept for the group nodes and the "合计"
    // label.
    advs->setColumnCount(fields + 1);
    advsum->clearColumns(1, advsum->allColumnCount() - 1);
    advsum->setColumnCount(fields + 1);
    advs->setRowCount(header + 1);
    advs->setFixedRows(header);
    advs->setFixedColumns(std::min(m_values.fixedColumns, fields + 1));
    advs->setColumnWidth(0, m_values.nodeColumnWidth);
    FieldNames = QStringList(fields, QString());
    // Cuts off ratios that setFieldRatio added for the previous result; otherwise they would pile
    // up with each query.
    m_values.ratios.resize(m_tableRatios);
    RatioSpecs = QStringList(m_values.ratios.size(), QString());
    m_ratioOf = QVector<int>(fields, -1);
    m_dateOf = QVector<bool>(fields, false);
    m_quantity = QVector<bool>(fields, false);
    m_fields.clear();
    for (int i = 0; i < fields; ++i) {
        // The field handles are taken once per result, and fillDetail reads the current record
        // through them.
        m_fields << CDS_Main->field(i);
        const int c = i + 1;
        advs->setColumnWidth(c, m_values.width ? m_values.width(i) : 80);
        const QString name = CDS_Main->field(i).displayLabel().trimmed();
        FieldNames[i] = name;
        m_dateOf[i] = isDateField(name);
        m_quantity[i] = isQuantity(name);
        const int k = captionOf(name);
        // A field without a caption still gets its data column, but its header cells stay blank
        // and it takes no part in the table's ratios.
        if (k < 0)
            continue;
        const BandCaption& caption = m_values.captions.at(k);
        if (caption.band)
            advs->setCell(0, c, QString::fromUtf8(caption.band));
        // The middle band exists only with three header rows. The measure goes in the last header
        // row, which is row 2 of three or row 1 of two.
        if (caption.subBand && header == 3)
            advs->setCell(1, c, QString::fromUtf8(caption.subBand));
        if (caption.measure)
            advs->setCell(header - 1, c, QString::fromUtf8(caption.measure));
        // mergeColumn is an offset from this field's own column: in column 5 an offset of -1
        // starts the merge at column 4. A negative mergeRow means no merge.
        if (caption.mergeRow >= 0)
            advs->mergeCells(caption.mergeRow, c + caption.mergeColumn, caption.mergeHeight, caption.mergeWidth);
        // A field can be the ratio itself and also an operand of other ratios. Since operands turn
        // up in field order, the text is built from both ends: denominator column 3 gives "/3",
        // and numerator column 5 then makes it "5/3". If one operand never appears, ratioText
        // finds a half-empty text and leaves the cell blank.
        for (int r = 0; r < m_values.ratios.size(); ++r) {
            const BandRatio& ratio = m_values.ratios.at(r);
            if (qstrcmp(ratio.name, caption.name) == 0)
                m_ratioOf[i] = r;
            // the numerator's column goes in front, the denominator's after "/"
            if (ratio.numerator && qstrcmp(ratio.numerator, caption.name) == 0)
                RatioSpecs[r] = QString::number(c) + RatioSpecs[r];
            if (ratio.denominator && qstrcmp(ratio.denominator, caption.name) == 0)
                RatioSpecs[r] += QLatin1Char('/') + QString::number(c);
        }
    }
    for (int c = 0; c <= fields; ++c) {
        advs->setColumnAlignment(c, (c > m_values.lastLeftColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // the sum row: "合计" centred, the totals right-aligned
        advsum->setColumnAlignment(c, c == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
    }
    // Runs last, once the per-field tables are in place. Ratios set for single fields belong after
    // this point, because an earlier setFieldRatio would be undone by the resets above.
    afterColumns();
}

// field counts from 0, while the two operands are grid columns counted with column 0 in front. An
// index outside the current fields is ignored.
void TBandGridForm::setFieldRatio(int field, BandRatioForm form, int numeratorColumn, int denominatorColumn)
{
    if (field < 0 || field >= m_ratioOf.size())
        return;
    m_values.ratios << bandRatio(nullptr, form);
    RatioSpecs << QString::number(numeratorColumn) + QLatin1Char('/') + QString::number(denominatorColumn);
    m_ratioOf[field] = int(m_values.ratios.size()) - 1;
}

void TBandGridForm::setGroups(const QString& first, const QString& second)
{
    // Takes effect with the next AddData, which copies both names before it builds the rows.
    m_values.firstGroup = first;
    m_values.secondGroup = second;
}

// ---- the rows

void TBandGridForm::AddData()
{
    FirstGroupField = m_values.firstGroup;
    SecondGroupField = m_values.secondGroup;
    advs->clear();
    if (!CDS_Main->isActive() || CDS_Main->isEmpty())
        return;
    // AddCol has to run before any row is written, since it clears the grid and sets up the tables
    // that fillDetail and fillNode index.
    CDS_Main->first();
    AddCol();
    const int header = m_values.headerRows;
    kv::Field firstKeyField = CDS_Main->fieldByName(FirstGroupField);
    kv::Field secondKeyField = CDS_Main->fieldByName(SecondGroupField);

    // The rows the groups take, so that the grid is sized once.
    int rows = header + 1;
    {
        QString previousFirst = kFirstMarker;
        QString previousSecond = kSecondMarker;
        bool first = true;
        // Only neighbouring records are compared, so the result has to arrive sorted by both keys.
        // A key that comes back later opens a new group.
        for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next()) {
            const QString firstKey = firstKeyField.asString().trimmed();
            const QString secondKey = secondKeyField.asString().trimmed();
            if (firstKey == previousFirst)
                rows += secondKey != previousSecond ? 1 : 0;
            else
                rows += first ? 1 : 2;
            first = false;
            previousFirst = firstKey;
            previousSecond = secondKey;
            ++rows;
        }
    }
    advs->setUpdatesEnabled(false);
    advsum->setUpdatesEnabled(false);
    // The guard switches painting back on however the function is left.
    const auto restore = qScopeGuard([this] {
        advs->setUpdatesEnabled(true);
        advsum->setUpdatesEnabled(true);
    });
    advs->setRowCount(rows);

    // The second pass makes the same group decisions as the count above; a change to one must be
    // made in the other, or the rows no longer fit the grid.
    QString previousFirst = kFirstMarker;
    QString previousSecond = kSecondMarker;
    int currentRow = header;
    int firstNodeRow = header;
    int secondNodeRow = header;
    // Both lambdas read the row counters and previous keys by reference, so they have to be called
    // before these move on to the next group.
    const auto closeSecond = [&] {
        advs->addNode(secondNodeRow, currentRow);
        AddSecNodeValue(currentRow, secondNodeRow, previousSecond);
    };
    // Must follow closeSecond: the first-level total is taken from a range that includes the
    // second-level node rows, and these must already hold their sums.
    const auto closeFirst = [&] {
        advs->addNode(firstNodeRow, currentRow);
        AddFirNodeValue(currentRow, firstNodeRow, previousFirst);
    };
    const int count = CDS_Main->recordCount();
    for (CDS_Main->first(); !CDS_Main->eof(); CDS_Main->next()) {
        const QString firstKey = firstKeyField.asString().trimmed();
        if (firstKey == previousFirst) {
            if (secondKeyField.asString().trimmed() != previousSecond) {
                closeSecond();
                secondNodeRow = ++currentRow;
            }
        } else if (currentRow == header) {
            // The first record has no group to close. With two header rows its first-level node is
            // row 2, its second-level node row 3 and its detail row 4.
            firstNodeRow = header;
            secondNodeRow = ++currentRow;
        } else {
            // A new first key also ends the second group, even when the second key stays the same.
            // Two node rows then precede the next detail.
            closeSecond();
            closeFirst();
            firstNodeRow = ++currentRow;
            secondNodeRow = ++currentRow;
        }
        previousFirst = firstKey;
        previousSecond = secondKeyField.asString().trimmed();
        fillDetail(++currentRow);
        // No later key change will close the last groups, so the last record does it, with recNo()
        // compared as counting from 0. The previous keys already hold this record's own values
        // here, as the node captions need.
        if (CDS_Main->recNo() == count - 1) {
            closeSecond();
            closeFirst();
        }
    }
    AddAdvSumValue();
}

void TBandGridForm::fillDetail(int row)
{
    for (int i = 0; i < FieldNames.size(); ++i) {
        const int c = i + 1;
        const QString text = m_fields[i].asString().trimmed();
        if (i < m_values.textColumns || m_dateOf[i]) {
            advs->setCell(row, c, text);
            continue;
        }
        double value = 0;
        // Empty and zero values leave the cell blank.
        if (text.isEmpty() || !nonZero(text, value)) {
            bool number = false;
            text.toDouble(&number);
            if (!text.isEmpty() && !number)
                advs->setCell(row, c, text); // not a number: shown as it came
            continue;
        }
        // Percent ratios arrive as fractions: 0.256 is shown as "26%". A Quotient ratio isn't a
        // percentage and is formatted like an ordinary number.
        if (m_ratioOf[i] >= 0 && m_values.ratios.at(m_ratioOf[i]).form != BandRatioForm::Quotient)
            advs->setCell(row, c, percentText(value * 100));
        else if (m_quantity[i])
            advs->setCell(row, c, QString::number(static_cast<qint64>(std::nearbyint(value))));
        else
            advs->setCell(row, c, amountText(value));
    }
}

QString TBandGridForm::ratioText(int ratio, const kv::MergedCellGrid& grid, int row, int column) const
{
    const BandRatio& spec = m_values.ratios.at(ratio);
    // A complement is 100 minus the percentage in the column directly to its left: "35%" there
    // gives "65%" here. That cell must be filled first, and a blank one leaves this one blank.
    if (spec.form == BandRatioForm::Complement) {
        QString share = grid.cell(row, column - 1).trimmed();
        if (share.isEmpty())
            return {};
        share.remove(QLatin1Char('%'));
        return QString::number(100 - share.toLongLong()) + QLatin1Char('%');
    }
    const QStringList parts = RatioSpecs.at(ratio).split(QLatin1Char('/'));
    if (parts.size() != 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty())
        return {};
    const QString a = grid.cell(row, parts.at(0).toInt()).trimmed();
    const QString b = grid.cell(row, parts.at(1).toInt()).trimmed();
    if (a.isEmpty() || b.isEmpty())
        return {};
    // A zero denominator gives a blank cell instead of a division by zero.
    const double denominator = kv::MergedCellGrid::cellNumber(b);
    if (denominator == 0.0)
        return {};
    const double share = kv::MergedCellGrid::cellNumber(a) / denominator;
    if (spec.form == BandRatioForm::Quotient)
        return amountText(share);
    // With 120 over 100 the share is 1.2: Growth shows "20%", a plain share "120%", and Quotient
    // above "1.20".
    return percentText(spec.form == BandRatioForm::Growth ? (share - 1) * 100 : share * 100);
}

void TBandGridForm::fillNode(int lastRow, int nodeRow, const QString& key, bool first)
{
    const QString& keyField = first ? FirstGroupField : SecondGroupField;
    // Columns are filled from left to right, and ratios are worked out from this row's own totals
    // rather than summed. The operands of a ratio must therefore stand to its left, or their cells
    // are still blank when it is computed.
    for (int i = 0; i < FieldNames.size(); ++i) {
        const int c = i + 1;
        if (FieldNames.at(i) == keyField) {
            advs->setCell(nodeRow, c, key + QStringLiteral("_合计"));
        } else if (m_ratioOf[i] >= 0) {
            advs->setCell(nodeRow, c, ratioText(m_ratioOf[i], *advs, nodeRow, c));
        } else if (i > m_values.totalsAbove && !m_dateOf[i]) {
            // Starts below the node row, so the node doesn't count itself. Details of 10 and 20
            // give a second-level sum of 30; the first-level range then adds up to 60 and is
            // halved to 30.
            const double sum = advs->columnSum(c, nodeRow + 1, lastRow);
            // A zero total stays blank, unless amountTotals asks for two-decimal amounts
            // throughout.
            if (sum == 0.0 && !m_values.amountTotals)
                continue;
            // a first-level range holds its second-level node rows too: every value twice
            const double total = first ? sum / 2 : sum;
            advs->setCell(nodeRow, c, m_quantity[i] && !m_values.amountTotals ? totalText(total) : amountText(total));
        }
    }
}

void TBandGridForm::AddSecNodeValue(int lastRow, int nodeRow, const QString& key)
{
    fillNode(lastRow, nodeRow, key, false);
}

void TBandGridForm::AddFirNodeValue(int lastRow, int nodeRow, const QString& key)
{
    fillNode(lastRow, nodeRow, key, true);
}

// Needs all node rows closed, because it divides by the number of times each value occurs. Details
// of 10 and 20 in one group add up to 30, plus 30 in each of the two node rows: 90 / 3 = 30.
void TBandGridForm::AddAdvSumValue()
{
    advsum->setRowCount(1);
    const int last = advs->rowCount() - 1;
    for (int i = 0; i < FieldNames.size(); ++i) {
        const int c = i + 1;
        // The label takes the place of the first field's turn, so that field never gets a total in
        // this row.
        if (i == 0) {
            advsum->setCell(0, 0, QStringLiteral("合计"));
        } else if (m_ratioOf[i] >= 0) {
            // Read from advsum itself, so the overall ratio comes from the grand totals already
            // written to the left.
            advsum->setCell(0, c, ratioText(m_ratioOf[i], *advsum, 0, c));
        } else if (i > m_values.totalsAbove && !m_dateOf[i]) {
            // every detail value stands in its row and in both of its node rows
            const double sum = advs->columnSum(c, m_values.headerRows, last);
            if (sum != 0.0 || m_values.amountTotals)
                advsum->setCell(0, c,
                                m_quantity[i] && !m_values.amountTotals ? totalText(sum / 3) : amountText(sum / 3));
        }
    }
}

// ---- the sheet

QString TBandGridForm::sheetCaption(int row, int column) const
{
    // A sheet caption replaces the grid's header text for a given caption and row. Column 0 and
    // fields without a matching entry fall back to the text in the grid.
    const int i = column - 1;
    if (i >= 0 && i < FieldNames.size()) {
        const int k = captionOf(FieldNames.at(i));
        for (const BandSheetCaption& s : m_values.sheetCaptions)
            if (s.row == row && k >= 0 && qstrcmp(m_values.captions.at(k).name, s.name) == 0)
                return QString::fromUtf8(s.text);
    }
    return advs->cell(row, column);
}

// The workbook the operator gets: the header bands in sheet rows 3 on with their merges, the grid's
// rows under them (grid row r in sheet row r + 3) and the sum row right below; the progress window,
// owned by the form, shows while it is built and is gone when the workbook is handed over.
void TBandGridForm::EXCEL1Click()
{
    // With two header rows, an empty result leaves exactly three rows, and there is nothing to
    // export.
    if (advs->rowCount() <= 3)
        return;
    const bool byFields = m_values.exportSteps == BandExportSteps::Fields;
    const int header = m_values.headerRows;
    // Declared outside the block below, so the workbook outlives the progress window, which the
    // guard closes at the block's end.
    kv::excel::ExcelApplication excel;
    {
        auto* bar = new Tbarform;
        bar->setParent(this, bar->windowFlags());
        // When counting by rows, the steps add up to this range: the header rows at once, one for
        // each row under them and one for the sum row.
        bar->ProgressBar1->setRange(0, (byFields ? FieldNames.size() : advs->rowCount()) + 1);
        bar->ProgressBar1->setPosition(0);
        bar->show();
        const auto closeBar = qScopeGuard([bar] { bar->close(); });
        const auto step = [bar](int by) { bar->ProgressBar1->stepBy(by); };
        beforeExport();
        if (byFields)
            step(1);
        kv::excel::Worksheet& sheet = excel.addWorkbook().worksheet(1);
        for (int c = 1; c < advs->columnCount(); ++c) {
            for (int r = 0; r < header; ++r) {
                const QRect span = advs->mergedRect(r, c);
                // Only the top left cell of a merged span writes it; the other cells it covers are
                // skipped.
                if (span.left() != c || span.top() != r)
                    continue;
                const QString text = sheetHeader(r, c);
                // Sheet columns run one ahead of grid columns, so a span three wide from grid
                // column 4 fills sheet columns 5 to 7.
                if (span.width() > 1 || span.height() > 1)
                    FormatExcelRange(excel, sheet, r + 3, c + 1, r + 3 + span.height() - 1, c + span.width(), text);
                else if (!text.isEmpty())
                    FormatExcelCell(sheet, r + 3, c + 1, text);
            }
            if (byFields)
                step(1);
        }
        if (!byFields)
            step(header);
        // Text that parses as a number goes in as a number, so the sheet can calculate with it.
        // "26%" doesn't parse and stays text, and an empty cell is not written at all.
        const auto put = [&sheet](int row, int column, const QString& text) {
            if (text.isEmpty())
                return;
            bool number = false;
            const double value = text.toDouble(&number);
            sheet.putValue(row, column, number ? QVariant(value) : QVariant(text));
        };
        for (int r = header; r < advs->rowCount(); ++r) {
            for (int c = 0; c < advs->columnCount(); ++c)
                put(r + 3, c + 1, advs->cell(r, c));
            if (!byFields)
                step(1);
        }
        for (int c = 0; c < advs->columnCount(); ++c)
            put(advs->rowCount() + 3, c + 1, advsum->cell(0, c));
        step(1);
    }
    excel.setVisible(true);
    excel.handOver();
}
