#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kv {
class DataGrid;
}

// The headings of a grid by visible column (from 0, grid order) and level (from 0).
using TTitleCell = QVector<QStringList>;

// Reads a grid's headings: the depth is the largest number of "|" in any column's title (visible
// or not) plus 1; each visible column's title is cut at every "|", missing lower parts empty.
class TDBGridEhTitle {
public:
    explicit TDBGridEhTitle(kv::DataGrid* grid);

    kv::DataGrid* Grid = nullptr;
    int ColumnCount = 0; // visible columns
    int Depth = 1;
    TTitleCell Titles;
};

// Writes a grid's data set as a sheet file with a title block, the headings and the footer rows,
// then hands it to the desktop's default program. Set the properties, call ExportToFile, free.
class TDBGridEhToExcel : public QObject {
    Q_OBJECT
public:
    explicit TDBGridEhToExcel(QObject* owner = nullptr);
    ~TDBGridEhToExcel() override;

    kv::DataGrid* DBGridEh = nullptr;
    bool ShowProgress = true;
    QString TitleName;
    QString BeginDate;
    QString EndDate;
    QString UserName;
    QString FileName;

    // Errors while writing or opening are swallowed: the file may then be incomplete and is not
    // opened.
    void ExportToFile();

private:
    void writeFile(const QList<int>& fieldOrder);
    class ProgressWindow;
    ProgressWindow* m_progress = nullptr;
};

// The statistics' grid export: the save dialog ("Microsoft Excel Workbook (*.xls)|*.XLS"; cancel does
// nothing), then the grid through TDBGridEhToExcel with the title, the two header texts, the main
// window's operator and progress, into the chosen name with ".xls" appended.
void ExportGridToSheetFile(kv::DataGrid* grid, const QString& title, const QString& beginText, const QString& endText);
