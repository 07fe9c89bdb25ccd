/*
 * Closes accounting months and reopens them, one at a time and in calendar order. Showing the form
 * reads the start date, offers the years since then and fills a grid with one row per month;
 * closing and reopening then work on the selected row and judge neighbouring months by the grid's
 * state column, asking the database only across a year boundary. Closing runs from the unfinished
 * document check through the stock closing to the month's record, and a record that cannot be
 * saved has its stock step reversed. Two datasets are shared by the methods, and each query
 * replaces what its dataset held before.
 */
#include "AccountMonthEnd.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/excel/ExcelApplication.h"
#include "kv/excel/Workbook.h"
#include "kv/excel/Worksheet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/rtl/Controls.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ClassRegistry.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/StringGrid.h"

namespace {

// Shown in the state column of a closed month. The handlers only test whether that cell is blank,
// so any non-blank text there counts as closed.
const QString ClosedText = QStringLiteral("月结");

// The documents whose flow must be finished before their month closes, in the order they are checked.
struct OpenDocumentQuery {
    const char16_t* table;
    // SQL condition that leaves out documents without a quantity. The plain sl<>0 form drops null
    // quantities too, because a comparison with null is not true in SQL.
    const char16_t* quantityTest;
    // SQL condition that is true while the document is unfinished. A null flag is read as '0' and
    // so counts as unfinished.
    const char16_t* openTest;
    const char16_t* heading;
};

// BitBtn1Click turns each row into one query and pastes the fragments in unchanged, so they must
// be valid SQL conditions on columns of that table. The finishing flag differs by document:
// Acception, Checked or Send.
const OpenDocumentQuery OpenDocumentQueries[] = {
    {u"POSSellList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"终端销售单未验收单据："},
    {u"POSRetList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"终端销退单未验收单据："},
    {u"RoutePeihuoList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"渠道配货单未验收单据："},
    {u"RoutePeihuoRetList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"渠道退货单未验收单据："},
    {u"PeihuoStoList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"终端配货单未验收单据："},
    {u"PeihuoRetList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"终端配退货单未验收单据："},
    {u"MoveStorageList", u"(isnull(sl,0)<>0)", u"isnull(Acception,'0')<>1", u"商品移仓单未验收单据："},
    {u"StorageAdjList", u"(isnull(sl,0)<>0)", u"isnull(Checked,'0')<>1", u"库存调整单未审核单据："},
    {u"PurchaseStoList", u"(sl<>0)", u"isnull(Acception,'0')<>1", u"采购入库单未验收单据："},
    {u"PurchaseRetList", u"(sl<>0)", u"isnull(Send,'0')<>1", u"采购退货单未发出单据："},
    {u"WholeSalePeihuoList", u"(sl<>0)", u"isnull(send,'0')<>1", u"批发销货单未发出单据："},
    {u"WholeSalePeihuoRetList", u"(sl<>0)  ", u"isnull(Acception,'0')<>1", u"批发退货单未验收单据："},
};

// Copies a null-terminated UTF-16 literal into a QString, which lets the table above hold plain
// pointers.
QString text(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

TFrmAccountMonthEnd::TFrmAccountMonthEnd()
{
    setObjectName(QStringLiteral("FrmAccountMonthEnd"));
    setCaption(QStringLiteral("账务月结"));
    setFormStyle(kv::FormStyle::MdiChild);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("年度："), this);
    label->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    top->addWidget(label);
    top->addWidget(ComboBox1);
    top->addStretch();
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    AdvS = new kv::StringGrid(this);
    AdvS->setObjectName(QStringLiteral("AdvS"));
    // Column 0 is the fixed one, column 1 holds the month number and column 2 the state. The
    // handlers rely on these positions.
    AdvS->setColCount(3);
    // Only a starting size: fillGrid sets the real row count for the chosen year.
    AdvS->setRowCount(2);
    AdvS->setFixedRows(1);
    AdvS->setFixedCols(1);
    AdvS->setEditable(false);
    middle->addWidget(AdvS);
    auto* buttons = new QVBoxLayout;
    BitBtn1 = kv::createButton(this, "BitBtn1", QStringLiteral("月结"));
    BitBtn3 = kv::createButton(this, "BitBtn3", QStringLiteral("反月结"));
    BitBtn4 = kv::createButton(this, "BitBtn4", QStringLiteral("状态导出"));
    BitBtn2 = kv::createButton(this, "BitBtn2", QStringLiteral("退出"));
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, BitBtn2})
        buttons->addWidget(b);
    buttons->addStretch();
    middle->addLayout(buttons);
    layout->addLayout(middle);
    auto* state = new QGroupBox(QStringLiteral("状态"), this);
    auto* stateLayout = new QVBoxLayout(state);
    Memo1 = new QPlainTextEdit(state);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    stateLayout->addWidget(Memo1);
    layout->addWidget(state);
    // CDS serves the lookups, among them the mode row that closingDate reads. Cds1 holds
    // AccountMonthEnd rows and is the dataset that gets edited and saved.
    CDS = new kv::DataSet(QStringLiteral("CDS"), this);
    Cds1 = new kv::DataSet(QStringLiteral("Cds1"), this);

    // The activated signal comes from a user's choice only, so filling the list and setting its
    // index in FormShow does not run ComboBox1Click.
    connect(ComboBox1, &QComboBox::activated, this, [this] { kv::guard([this] { ComboBox1Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn1Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn3Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn4Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { kv::guard([this] { BitBtn2Click(); }); });
}

void TFrmAccountMonthEnd::doShow()
{
    kv::guard([this] { FormShow(); });
}

void TFrmAccountMonthEnd::addLog(const QString& line) { Memo1->appendPlainText(line); }

// Builds the rows for one year. The start year begins at the start month, other years at January,
// and the last row is always December.
void TFrmAccountMonthEnd::fillGrid(int year)
{
    OpenServerQuery(
        QStringLiteral("Select * from AccountMonthEnd where IsAccountMonEnd=1 and year='%1' order by month").arg(year),
        QString(), *Cds1);
    const int firstMonth = year == m_startYear ? m_startMonth : 1;
    // One heading row plus the months up to December. With a start month of 4 this gives 10 rows,
    // and rows 1 to 9 stand for months 4 to 12.
    AdvS->setRowCount(14 - firstMonth);
    // Only the number of closed months is used, not which ones they are. This holds because months
    // are closed without gaps: 3 records mark the first 3 rows as closed.
    const int closed = Cds1->recordCount();
    for (int r = 1; r < AdvS->rowCount(); ++r) {
        AdvS->setCell(1, r, QString::number(firstMonth + r - 1));
        AdvS->setCell(2, r, r <= closed ? ClosedText : QString());
    }
    paintStates();
}

// Colours the state cells from their text, green for open and red for closed. It must run after
// every change to that column, since setting the text does not pick the colour.
void TFrmAccountMonthEnd::paintStates()
{
    for (int r = 1; r < AdvS->rowCount(); ++r) {
        AdvS->setCell(2, r, AdvS->cell(2, r)); // makes sure the cell has an item
        // The grid's own cell calls take the column first, while item takes the row first.
        if (QTableWidgetItem* item = AdvS->item(r, 2))
            item->setBackground(AdvS->cell(2, r).trimmed().isEmpty() ? QColor(0x7B, 0xFF, 0x01)
                                                                     : QColor(0xFF, 0x01, 0x01));
    }
}

void TFrmAccountMonthEnd::ComboBox1Click()
{
    // Blanks the old rows while the previous row count still applies; fillGrid may change it.
    for (int r = 1; r < AdvS->rowCount(); ++r)
        for (int c = 1; c < AdvS->colCount(); ++c)
            AdvS->setCell(c, r, QString());
    fillGrid(ComboBox1->currentText().trimmed().toInt());
}

void TFrmAccountMonthEnd::FormShow()
{
    AdvS->setCell(1, 0, QStringLiteral("月份"));
    AdvS->setCell(2, 0, QStringLiteral("是否月结"));
    ComboBox1->clear();
    OpenServerQuery(QStringLiteral("Select * from Information"), QString(), *CDS);
    // Zero marks a missing start date and is tested below, so a value from an earlier showing must
    // not survive.
    m_startYear = 0;
    if (!CDS->isEmpty() && !CDS->fieldByName(u"QYRQ").isNull()) {
        const QDate start = CDS->fieldByName(u"QYRQ").asDateTime().date();
        if (start.isValid()) {
            m_startYear = start.year();
            m_startMonth = start.month();
        }
    }
    if (m_startYear == 0) {
        kv::showMessage(QStringLiteral("账务没有设置启用日期，请先设置好启用日期"));
        close();
        return;
    }
    for (int year = QDate::currentDate().year(); year >= m_startYear; --year)
        ComboBox1->addItem(QString::number(year));
    OpenServerQuery(
        QStringLiteral("Select * from AccountMonthEnd where IsAccountMonEnd=1 order by year DESC,month DESC"),
        QString(), *CDS);
    // Opens on the year of the next month to close. The newest closed month comes first in the
    // query: after month 11 of 2023 the year stays 2023, after month 12 it becomes 2024.
    int year = m_startYear;
    if (!CDS->isEmpty()) {
        year = CDS->fieldByName(u"Year").asInteger();
        if (CDS->fieldByName(u"Month").asInteger() == 12)
            ++year;
    }
    ComboBox1->setCurrentIndex(ComboBox1->findText(QString::number(year)));
    fillGrid(year);
}

// Leaves the mode row in CDS for closingDate, which must therefore be called before CDS is used
// for another query.
bool TFrmAccountMonthEnd::readMode()
{
    OpenServerQuery(QStringLiteral("Select * from AccountMonthEndMode"), QString(), *CDS);
    if (CDS->isEmpty()) {
        kv::showMessage(QStringLiteral("月结方式还没有设置，请设置好月结方式再进行月结！！！"));
        return false;
    }
    return true;
}

// Gives the last day that belongs to the month, as text for the document queries. It is the
// calendar month end when MonthEndMode is true, otherwise the day in MonthEndToDay.
QString TFrmAccountMonthEnd::closingDate(const QString& year, const QString& month)
{
    const int days = QDate(year.toInt(), month.toInt(), 1).daysInMonth();
    int day = days;
    // The set day is capped at the month's length: day 31 in February 2023 gives 2023-2-28. Month
    // and day are not padded with zeros.
    if (!CDS->fieldByName(u"MonthEndMode").asBoolean())
        day = std::min(CDS->fieldByName(u"MonthEndToDay").asInteger(), days);
    return year + u'-' + month + u'-' + QString::number(day);
}

// Looks the month up whatever its flag is. A reopened month keeps its row with flag 0, so closing
// it again edits that row and adds no second one.
bool TFrmAccountMonthEnd::readMonthRow(const QString& year, const QString& month)
{
    OpenServerQuery(QStringLiteral("Select * from AccountMonthEnd where year='%1' and month='%2'").arg(year, month),
                    QString(), *Cds1);
    return !Cds1->isEmpty();
}

void TFrmAccountMonthEnd::BitBtn1Click()
{
    const int row = AdvS->currentRow();
    // Row 0 holds the headings, and a month that is already closed has nothing to do here.
    if (row < 1 || !AdvS->cell(2, row).trimmed().isEmpty())
        return;
    const QString year = ComboBox1->currentText().trimmed();
    const QString month = AdvS->cell(1, row).trimmed();
    if (!readMode())
        return;
    const QString date = closingDate(year, month);
    // The first row has no row above it to test. In the start year nothing precedes it; in a later
    // year it is January, so December of the year before is looked up.
    if (row == 1) {
        if (year.toInt() != m_startYear) {
            const QString previous = QString::number(year.toInt() - 1);
            OpenServerQuery(QStringLiteral("Select * from AccountMonthEnd where year='%1' and month=12 ").arg(previous),
                            QString(), *CDS);
            // A missing row and a row whose flag is not 1 both mean that December is still open.
            if (CDS->isEmpty() || CDS->fieldByName(u"IsAccountMonEnd").asString().trimmed() != QLatin1String("1")) {
                kv::showMessage(previous + QStringLiteral("12月份还没月结，系统不允许跨月份月结！！！"));
                return;
            }
        }
    } else if (AdvS->cell(2, row - 1).trimmed().isEmpty()) {
        kv::showMessage(AdvS->cell(1, row - 1) + QStringLiteral("月份还没月结，系统不允许跨月份月结！！！"));
        return;
    }
    Memo1->clear();
    addLog(QStringLiteral("系统正在检查单据日期在月结期间的单据。。。"));
    bool open = false;
    for (const OpenDocumentQuery& q : OpenDocumentQueries) {
        // There is no lower date limit, so an unfinished document from an earlier period blocks
        // the closing too. Stopped documents are ignored.
        OpenServerQuery(QStringLiteral("Select * from ") + text(q.table)
                            + QStringLiteral(" where isnull(stop,'0')<>1 and ") + text(q.quantityTest)
                            + QStringLiteral(" and djrq<='") + date + QStringLiteral("' and ") + text(q.openTest)
                            + QStringLiteral(" order by djbh"),
                        QString(), *CDS);
        if (CDS->isEmpty())
            continue;
        // The loop goes on after a hit, so the log lists the unfinished documents of all kinds in
        // one run.
        open = true;
        addLog(text(q.heading));
        for (CDS->first(); !CDS->eof(); CDS->next())
            addLog(QString(19, u' ') + CDS->fieldByName(u"DJBH").asString());
    }
    addLog(QStringLiteral("检查结束。。。"));
    if (open) {
        addLog(QStringLiteral("有流程不完整的单据，月结失败。。。"));
        kv::showMessage(year + QStringLiteral("年") + month + QStringLiteral("月内有流程未完成的单据，不能月结!!!"));
        return;
    }
    addLog(QStringLiteral("系统正在处理月结库存数据。。。"));
    // Stock is closed before the month is marked. A false result ends here with the record
    // untouched.
    if (!CallStoreClosingProductSign(year, month, QString(), QStringLiteral("CLOSING"))) {
        addLog(QStringLiteral("系统处理月结库存数据失败。。。"));
        kv::showMessage(QStringLiteral("系统处理月结库存数据失败。。。"));
        return;
    }
    addLog(QStringLiteral("系统处理月结库存数据结束。。。"));
    if (readMonthRow(year, month)) {
        Cds1->edit();
    } else {
        Cds1->append();
        Cds1->fieldByName(u"Year").setInteger(year.toInt());
        Cds1->fieldByName(u"Month").setInteger(month.toInt());
    }
    Cds1->fieldByName(u"IsAccountMonEnd").setString(QStringLiteral("1"));
    Cds1->post();
    if (!SaveADODataSet(*Cds1)) {
        // The month stays open: its stock closing is taken back.
        CallStoreClosingProductSign(year, month, QString(), QStringLiteral("RCLOSING"));
        addLog(QStringLiteral("系统月结失败。。。"));
        throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
    }
    // The grid changes only after the save succeeded, because the next closing trusts this cell.
    AdvS->setCell(2, row, ClosedText);
    paintStates();
    addLog(QStringLiteral("系统月结完成。。。"));
}

void TFrmAccountMonthEnd::BitBtn3Click()
{
    const int row = AdvS->currentRow();
    if (row < 1 || AdvS->cell(2, row).trimmed().isEmpty())
        return;
    const QString year = ComboBox1->currentText().trimmed();
    const QString month = AdvS->cell(1, row).trimmed();
    if (!readMode())
        return;
    // The last row is December, so the following month is January of the next year and has to be
    // looked up. For other rows the row below answers.
    if (row == AdvS->rowCount() - 1) {
        const QString next = QString::number(year.toInt() + 1);
        OpenServerQuery(
            QStringLiteral("Select * from AccountMonthEnd where year='%1' and month=1 and (IsAccountMonEnd=1)")
                .arg(next),
            QString(), *CDS);
        if (!CDS->isEmpty()) {
            kv::showMessage(next + QStringLiteral("年1月份已经月结，系统不允许跨月份反月结！！！"));
            return;
        }
    } else if (!AdvS->cell(2, row + 1).trimmed().isEmpty()) {
        kv::showMessage(AdvS->cell(1, row + 1) + QStringLiteral("月份已月结，系统不允许跨月份反月结！！！"));
        return;
    }
    Memo1->clear();
    addLog(QStringLiteral("系统正在处理反月结。。。"));
    // Tells the handler below whether there is a stock reopening to undo. It stays false if the
    // call itself throws.
    bool stockReopened = false;
    try {
        if (!CallStoreClosingProductSign(year, month, QString(), QStringLiteral("RCLOSING"))) {
            kv::showMessage(QStringLiteral("反月结失败"));
            return;
        }
        stockReopened = true;
        if (readMonthRow(year, month)) {
            Cds1->edit();
            Cds1->fieldByName(u"IsAccountMonEnd").setString(QStringLiteral("0"));
            Cds1->post();
        }
        // The cell is blanked before the save, so the failure path has to put the closed text
        // back.
        AdvS->setCell(2, row, QString());
        paintStates();
        if (!SaveADODataSet(*Cds1))
            throw kv::Exception(QStringLiteral("代码重复，记录更新失败！"));
        addLog(QStringLiteral("反月结成功结束。。。"));
    } catch (const std::exception&) {
        // The month stays closed: a stock reopening its record did not follow is closed again.
        if (stockReopened) {
            try {
                // The closed state returns to the grid only if the stock could be closed again.
                if (CallStoreClosingProductSign(year, month, QString(), QStringLiteral("CLOSING"))) {
                    AdvS->setCell(2, row, ClosedText);
                    paintStates();
                }
            } catch (const std::exception&) {
                // The log line below tells of the failure.
            }
        }
        // Reached whether or not the stock was closed again, since exceptions from that attempt
        // are swallowed above.
        addLog(QStringLiteral("系统发现异常，反月结失败。。。"));
    }
}

// Writes the log to a new workbook, one line per row in the first column; an empty log opens
// nothing.
void TFrmAccountMonthEnd::BitBtn4Click()
{
    if (Memo1->toPlainText().trimmed().isEmpty())
        return;
    kv::excel::ExcelApplication excel;
    kv::excel::Worksheet& sheet = excel.addWorkbook().worksheet(1);
    const QStringList lines = Memo1->toPlainText().split(u'\n');
    for (int i = 0; i < lines.size(); ++i)
        sheet.cells(i + 1, 1).setValue(lines[i]);
    excel.setVisible(true);
}

void TFrmAccountMonthEnd::BitBtn2Click() { close(); }

// Applies to the exit button and to the close in FormShow when no start date is set.
void TFrmAccountMonthEnd::doClose(kv::CloseAction& action) { action = kv::CloseAction::Free; }

KV_REGISTER_CLASS(TFrmAccountMonthEnd)
