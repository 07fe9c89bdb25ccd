/*
 * Writes the rows of a grid's data set to an .xls sheet and opens the file with the desktop.
 * ExportToFile() drives it: it lines the fields up with the grid's columns, refuses a sheet that
 * would be too large, asks before replacing a file, then hands the field order to writeFile().
 * That method puts out the title rows, headings, records and footers from top to bottom through
 * one writer. The caller must set the grid and file name first, as ExportToFile() returns silently
 * without them. ExportGridToSheetFile() does the whole sequence for a grid, beginning with the
 * file dialog.
 */
#include "kv/framework/u_DBGridEhToExcel.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QScreen>

#include "kv/data/DataSet.h"
#include "kv/excel/BiffWriter.h"
#include "kv/excel/DesktopOpen.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/MainWindow.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ProgressBar.h"

#include "ControlsOff_p.h"

// The export's own progress window: borderless, 300 by 100, a raised panel with a label and a gauge.
class TDBGridEhToExcel::ProgressWindow : public QFrame {
public:
    explicit ProgressWindow(int maximum)
    {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        setFixedSize(300, 100);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        QFont f(QStringLiteral("宋体"));
        f.setPointSize(9);
        setFont(f);
        auto* panel = new QFrame(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setGeometry(1, 1, 298, 98);
        auto* label = new QLabel(QStringLiteral("正在导出数据，请稍候......"), panel);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        label->move(25, 25);
        label->adjustSize();
        gauge = new kv::ProgressBar(panel);
        gauge->setGeometry(20, 50, 260, 13);
        gauge->setBarColor(QColor(0, 0, 0xFF));
        gauge->setRange(0, maximum);
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
        show();
        // The export then runs without returning to the event loop, so the window has to paint
        // itself here and now or it would stay blank.
        repaint();
    }
    kv::ProgressBar* gauge = nullptr;
};

// Splits the captions at "|" into heading levels. A caption "A|B|C" has two bars and so three
// levels; with it in the grid, a plain "D" is padded to "D", "", "". A null grid leaves the
// members at their initial values.
TDBGridEhTitle::TDBGridEhTitle(kv::DataGrid* grid) : Grid(grid)
{
    if (!grid)
        return;
    // Hidden columns count towards the depth too, although the loop below leaves their captions
    // out of Titles.
    for (int i = 0; i < grid->columnCount(); ++i)
        Depth = std::max(Depth, int(grid->columnTitle(i).count(u'|')) + 1);
    for (int i = 0; i < grid->columnCount(); ++i) {
        if (!grid->column(i).visible)
            continue;
        QStringList parts = grid->columnTitle(i).split(u'|');
        while (parts.size() < Depth)
            parts.append(QString());
        Titles.append(parts);
    }
    ColumnCount = int(Titles.size());
}

TDBGridEhToExcel::TDBGridEhToExcel(QObject* owner) : QObject(owner) {}

TDBGridEhToExcel::~TDBGridEhToExcel() { delete m_progress; }

// Changes the data set's own fields (caption and visibility) on the way. Exceptions derived from
// std::exception end inside the try block below, so the caller gets no sign of failure.
void TDBGridEhToExcel::ExportToFile()
{
    kv::DataSet* set = DBGridEh ? DBGridEh->dataSet() : nullptr;
    if (!set || !set->isActive() || set->isEmpty() || FileName.trimmed().isEmpty())
        return;
    // The fields follow the grid's columns: each column's field moves to the column's place and
    // takes its caption and visibility.
    QList<int> order;
    // Begins with the data set's own order, so that fields without a grid column are still in the
    // list. With fields A, B, C and grid columns C, A, the list goes from 0,1,2 to 2,0,1.
    for (int i = 0; i < set->fieldCount(); ++i)
        order.append(i);
    for (int i = 0; i < DBGridEh->columnCount(); ++i) {
        const kv::GridColumn column = DBGridEh->column(i);
        kv::Field field = set->findField(column.fieldName);
        if (!field.isValid())
            continue;
        order.removeOne(field.index());
        // Columns without a field are skipped, so i can pass the end of the list; the minimum
        // keeps the insert within range.
        order.insert(std::min<qsizetype>(i, order.size()), field.index());
        field.setDisplayLabel(DBGridEh->columnTitle(i));
        field.setVisible(column.visible);
    }
    // Has to follow the loop above, because the captions tested here are the ones it has just
    // copied from the grid.
    for (int i = 0; i < set->fieldCount(); ++i)
        if (set->field(i).displayLabel().contains(QStringLiteral("*****")))
            set->field(i).setVisible(false);

    // The file holds one sheet: a grid whose rows or fields do not fit it is refused before anything
    // is written.
    const int headings = TDBGridEhTitle(DBGridEh).Depth;
    // Must agree with the rows writeFile() puts out before the headings: the title, the maker and
    // time, and a date row when either date is given.
    const int titleRows = 2 + (BeginDate.trimmed().isEmpty() && EndDate.trimmed().isEmpty() ? 0 : 1);
    // Without dates, with two heading levels, 100 records and one footer this is 2 + 2 + 100 + 1 =
    // 105. The sum is taken in 64 bits so that it cannot wrap before the comparison.
    const qint64 rows = qint64(titleRows) + headings + set->recordCount() + DBGridEh->footerRowCount();
    if (rows > kv::excel::XlsMaxRows || set->fieldCount() > kv::excel::XlsMaxColumns) {
        kv::showMessage(rows > kv::excel::XlsMaxRows ? kv::excel::xlsTooManyRowsText()
                                                     : kv::excel::xlsTooManyColumnsText());
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        bool go = true;
        if (QFile::exists(FileName)) {
            go = kv::messageBox(QStringLiteral("已存在文件（") + FileName + QStringLiteral("），是否覆盖？"),
                                QStringLiteral("提示"), kv::MessageButtons::YesNo, kv::MessageKind::Confirmation,
                                kv::mrNo)
                 == kv::mrYes;
            if (go)
                QFile::remove(FileName);
        }
        if (go) {
            // The progress window is optional: if it cannot be made, the export goes on without
            // it, and writeFile() tests the pointer before each use.
            if (ShowProgress && !m_progress) {
                try {
                    m_progress = new ProgressWindow(set->recordCount());
                } catch (const std::exception&) {
                    m_progress = nullptr;
                }
            }
            writeFile(order);
            // Reached only when writeFile() has returned normally, so a file whose writing threw
            // is not opened.
            kv::excel::openWithDesktop(FileName);
        }
    } catch (const std::exception&) {
        // nothing is shown; the file may be incomplete
    }
    // Runs after success, a refused overwrite and a caught failure alike, so the next export makes
    // a new window with its own record count.
    if (ShowProgress) {
        delete m_progress;
        m_progress = nullptr;
    }
    QApplication::restoreOverrideCursor();
}

// Expects an active data set and a list naming every field once, as ExportToFile() builds it.
// Throws when the file cannot be opened.
void TDBGridEhToExcel::writeFile(const QList<int>& fieldOrder)
{
    kv::DataSet& set = *DBGridEh->dataSet();
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw kv::EInOutError(file.errorString());
    kv::excel::BiffWriter xls(file);
    xls.writeBof();
    int row = 0;
    xls.writeLabelAt(row++, 3, TitleName);
    const bool begin = !BeginDate.trimmed().isEmpty();
    const bool end = !EndDate.trimmed().isEmpty();
    if (begin)
        xls.writeLabelAt(row, 0, BeginDate);
    if (end)
        xls.writeLabelAt(row, 5, EndDate);
    if (begin || end)
        ++row;
    xls.writeLabelAt(row, 0, QStringLiteral("制表人：") + UserName);
    xls.writeLabelAt(row, 5,
                     QStringLiteral("制表时间：") + QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss"));
    ++row;

    const TDBGridEhTitle titles(DBGridEh);
    try {
        for (int h = 0; h < titles.Depth; ++h) {
            for (int k = 0; k < titles.ColumnCount; ++k)
                xls.writeLabelAt(row, k, titles.Titles[k].value(h));
            ++row;
        }
    } catch (const std::exception&) {
        // a heading that cannot be written ends the headings
    }

    // From here cells are written without coordinates and the writer is given the row width
    // instead. Each record must therefore yield exactly one cell per field.
    xls.setRowWidth(set.fieldCount());
    xls.setPosition(row, 0);
    ControlsOff controls(set);
    // The bookmark is taken before first() moves the cursor, so that the user's current record can
    // be restored after the loop.
    const kv::Bookmark mark = set.bookmark();
    set.first();
    while (!set.eof()) {
        for (int index : fieldOrder) {
            const kv::Field field = set.field(index);
            const kv::FieldType type = field.type();
            // Null and hidden fields still take up a cell; leaving them out would shift the
            // following values to the left.
            if (field.isNull() || !field.visible())
                xls.writeBlank();
            else if (kv::isIntegerType(type))
                xls.writeInteger(field.asInteger());
            else if (type == kv::FieldType::Float || type == kv::FieldType::Currency || type == kv::FieldType::Decimal)
                xls.writeFloat(field.asFloat());
            else if (type == kv::FieldType::Blob || type == kv::FieldType::Memo)
                xls.writeText(QString());
            else
                xls.writeText(field.asString());
        }
        if (ShowProgress && m_progress) {
            m_progress->gauge->setPosition(set.recNo() + 1);
            // Painted directly, since no paint events are handled while this loop runs.
            m_progress->gauge->repaint();
        }
        set.next();
    }
    if (mark.valid && set.bookmarkValid(mark))
        set.gotoBookmark(mark);
    controls.restore();

    const int footers = DBGridEh->footerRowCount();
    // The records were written without counting rows here, so the writer is asked where they
    // ended.
    row = xls.row();
    for (int line = 0; line < footers; ++line) {
        int k = 0;
        for (int i = 0; i < DBGridEh->columnCount(); ++i)
            if (DBGridEh->column(i).visible)
                xls.writeLabelAt(row + line, k++, DBGridEh->footerText(i, line));
    }
    xls.writeEof();
    file.close();
}

void ExportGridToSheetFile(kv::DataGrid* grid, const QString& title, const QString& beginText, const QString& endText)
{
    const QString path =
        kv::saveFileDialog(QString(), QString(), QStringLiteral("Microsoft Excel Workbook (*.xls)|*.XLS"));
    // An empty path means that no file was chosen, and nothing is exported.
    if (path.isEmpty())
        return;
    TDBGridEhToExcel excel;
    excel.TitleName = title;
    excel.BeginDate = beginText;
    excel.EndDate = endText;
    if (kv::MainWindow* main = kv::mainWindow())
        excel.UserName = main->UserName;
    excel.DBGridEh = grid;
    excel.ShowProgress = true;
    excel.FileName = path + QStringLiteral(".xls");
    excel.ExportToFile();
}
