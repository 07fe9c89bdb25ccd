#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "kv/rtltest/DialogScript.h"
#include "kv/widgets/DataGrid.h"

// Helpers of the target tests: typing as the operator does and finding rows of a list.
namespace targettest {

inline QString thisYear() { return QString::number(QDate::currentDate().year()); }

// Replaces the edit's text key by key, as typed.
inline void type(QWidget* root, QStringView name, const QString& text)
{
    auto* edit = kv::widgetByName<QLineEdit>(root, name);
    if (!edit)
        return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    if (!text.isEmpty())
        QTest::keyClicks(edit, text);
}

inline int rowOf(const kv::DataGrid* grid, const QString& field, const QString& value)
{
    const int column = grid->columnOfField(field);
    for (int row = 0; row < grid->rowCount(); ++row)
        if (grid->cellText(row, column).trimmed() == value)
            return row;
    return -1;
}

inline void doubleClickRow(kv::DataGrid* grid, int row)
{
    const QModelIndex index = grid->model()->index(row, grid->viewColumnOf(1));
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
}

inline QString text(QWidget* root, QStringView name) { return kv::editText(root, name).trimmed(); }

} // namespace targettest
