/*
 * Supplies what the sales-target screens have in common: the month fields and their captions, the
 * grid columns made from both, a complete list page with its year picker, and the SQL text of one
 * target value. The two month lists run in parallel, so an index in one belongs to the same index
 * in the other. BuildSaleIndexList creates the page and its columns but neither fills the picker
 * nor opens the data set; FillYearPicker does the first, the caller the second.
 */
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "kv/data/DataSet.h"
#include "kv/data/Field.h"
#include "kv/framework/PublicUnit.h"
#include "kv/widgets/DataGrid.h"

#include "SaleIndexShared_p.h"

const QStringList& SaleIndexMonthFields()
{
    static const QStringList fields{
        QStringLiteral("JanSaleIndex"), QStringLiteral("FebSaleIndex"), QStringLiteral("MarSaleIndex"),
        QStringLiteral("AprSaleIndex"), QStringLiteral("MaySaleIndex"), QStringLiteral("JunSaleIndex"),
        QStringLiteral("JulSaleIndex"), QStringLiteral("AugSaleIndex"), QStringLiteral("SepSaleINdex"),
        QStringLiteral("OctSaleIndex"), QStringLiteral("NovSaleIndex"), QStringLiteral("DecSaleIndex")};
    return fields;
}

const QStringList& SaleIndexMonthNames()
{
    static const QStringList names{QStringLiteral("一月"), QStringLiteral("二月"),   QStringLiteral("三月"),
                                   QStringLiteral("四月"), QStringLiteral("五月"),   QStringLiteral("六月"),
                                   QStringLiteral("七月"), QStringLiteral("八月"),   QStringLiteral("九月"),
                                   QStringLiteral("十月"), QStringLiteral("十一月"), QStringLiteral("十二月")};
    return names;
}

void AddSaleIndexColumns(kv::DataGrid& grid)
{
    grid.addColumn(QStringLiteral("CustomerID"), QStringLiteral("经销商代码"));
    grid.addColumn(QStringLiteral("CustomerName"), QStringLiteral("经销商名称"), 160);
    // One index serves both lists: m = 0 puts JanSaleIndex under "一月指标", m = 11 puts DecSaleIndex
    // under "十二月指标".
    for (int m = 0; m < 12; ++m)
        grid.addColumn(SaleIndexMonthFields()[m], SaleIndexMonthNames()[m] + QStringLiteral("指标"));
    grid.addColumn(SaleIndexYearField(), QStringLiteral("年指标"));
    grid.setReadOnly(true);
    grid.setRowSelect(true);
}

SaleIndexListParts BuildSaleIndexList(QWidget* form)
{
    SaleIndexListParts parts{};
    auto* layout = new QVBoxLayout(form);
    // Created without a parent; addLayout below hands it to the form's layout, which then owns it.
    parts.top = new QHBoxLayout;
    parts.yearBox = new QGroupBox(QStringLiteral("年月"), form);
    parts.yearBox->setObjectName(QStringLiteral("GroupBox1"));
    auto* yearLayout = new QHBoxLayout(parts.yearBox);
    parts.picker = new QComboBox(parts.yearBox);
    parts.picker->setObjectName(QStringLiteral("ComboBox1"));
    parts.picker->setEditable(true);
    yearLayout->addWidget(parts.picker);
    parts.top->addWidget(parts.yearBox);
    parts.top->addStretch();
    parts.rows = new kv::DataSet(QStringLiteral("CDS_Main"), form);
    parts.grid = new kv::DataGrid(QStringLiteral("DBGridEh1"), form);
    parts.grid->setDataSet(parts.rows);
    AddSaleIndexColumns(*parts.grid);
    layout->addLayout(parts.top);
    layout->addWidget(parts.grid);
    return parts;
}

void FillYearPicker(QComboBox& picker)
{
    const int year = QDate::currentDate().year();
    picker.clear();
    // Fifteen entries, with the current year at index 9: in 2024 they run from 2015 to 2029, and
    // 2015 + 9 is 2024. Changing the lower bound means changing the index below as well.
    for (int y = year - 9; y <= year + 5; ++y)
        picker.addItem(QString::number(y));
    picker.setCurrentIndex(9);
}

QString SaleIndexValueSql(const kv::Field& field)
{
    const QString text = field.asString().trimmed();
    // The result already carries its quotes or is the bare word NULL, so it goes into a statement
    // as it is.
    return text.isEmpty() ? QStringLiteral("NULL") : quotedSql(text);
}
