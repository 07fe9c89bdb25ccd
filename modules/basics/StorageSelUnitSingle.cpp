/*
 * Shows a small window that lists warehouses and copies the code of the double-clicked row into a
 * line edit. ShowStorageSelSingle creates the window or brings the open one forward; showing it
 * loads the full list, and the search button replaces that list with the matching rows. The global
 * StorageSelSingle holds the open window and is cleared on closing.
 */
#include "StorageSelUnitSingle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kv/data/DataSet.h"
#include "kv/framework/GlobalUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Guard.h"
#include "kv/widgets/DataGrid.h"

QPointer<TStorageSelSingle> StorageSelSingle;

TStorageSelSingle::TStorageSelSingle(QLineEdit* editor) : m_editor(editor)
{
    setObjectName(QStringLiteral("StorageSelSingle"));
    setCaption(QStringLiteral("仓库选择"));
    setFormStyle(kv::FormStyle::StayOnTop);
    auto* layout = new QGridLayout(this);
    Label1 = new QLabel(QStringLiteral("查询项："), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("查询值："), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    cbbcbocx = new QComboBox(this);
    cbbcbocx->setObjectName(QStringLiteral("cbbcbocx"));
    cbbcbocx->addItems({QStringLiteral("仓库代码"), QStringLiteral("仓库名称")});
    cbbcbocx->setCurrentIndex(0);
    edtcx = new QLineEdit(this);
    edtcx->setObjectName(QStringLiteral("edtcx"));
    rzbtbtn1 = new QPushButton(QStringLiteral("检索"), this);
    rzbtbtn1->setObjectName(QStringLiteral("rzbtbtn1"));
    ds1 = new kv::DataSet(QStringLiteral("ds1"), this);
    dbgrdh1 = new kv::DataGrid(QStringLiteral("dbgrdh1"), this);
    dbgrdh1->setDataSet(ds1);
    dbgrdh1->addColumn(QStringLiteral("storageID"), QStringLiteral("仓库代码"));
    dbgrdh1->addColumn(QStringLiteral("storageName"), QStringLiteral("仓库名称"), 200);
    dbgrdh1->setReadOnly(true);
    dbgrdh1->setRowSelect(true);
    dbgrdh1->setToolTip(QStringLiteral("双击鼠标选择当前仓库代码"));
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(cbbcbocx, 0, 1);
    layout->addWidget(Label2, 0, 2);
    layout->addWidget(edtcx, 0, 3);
    layout->addWidget(rzbtbtn1, 0, 4);
    layout->addWidget(dbgrdh1, 1, 0, 1, 5);

    kv::connect(rzbtbtn1, &QPushButton::clicked, this, &TStorageSelSingle::rzbtbtn1Click);
    kv::connect(dbgrdh1, &kv::DataGrid::dblClick, this, &TStorageSelSingle::dbgrdh1DblClick);
}

// Shared by the first listing and the search. The wait message is removed on both paths, and an
// error is passed on to the caller afterwards.
void TStorageSelSingle::load(const QString& sql)
{
    ShowWaitMessage(QStringLiteral("请稍等"));
    try {
        OpenServerQuery(sql, QString(), *ds1);
    } catch (...) {
        ShowWaitMessage(QString());
        throw;
    }
    ShowWaitMessage(QString());
}

void TStorageSelSingle::doShow()
{
    load(QStringLiteral("Select storageID,storageName from StorageList order by storageID "));
}

void TStorageSelSingle::rzbtbtn1Click()
{
    // Index 1 is the name; any other index, including -1 for no selection, searches the code.
    const QString column = cbbcbocx->currentIndex() == 1 ? QStringLiteral("storageName") : QStringLiteral("storageID");
    // Finds the text anywhere in the column: " 12 " is trimmed and becomes like '%12%'. An empty
    // box gives '%%', which matches each row whose column is not null.
    load(QStringLiteral("Select storageID,storageName from StorageList where ") + column + QStringLiteral(" like ")
         + quotedSql(QLatin1Char('%') + edtcx->text().trimmed() + QLatin1Char('%'))
         + QStringLiteral(" order by storageID"));
}

void TStorageSelSingle::dbgrdh1DblClick()
{
    // A double click on an empty or unopened list has no row to read, so the window stays open.
    if (!ds1->isActive() || ds1->isEmpty())
        return;
    // m_editor is a QPointer and turns null when the editor is destroyed while the picker is still
    // open.
    if (m_editor)
        m_editor->setText(ds1->fieldByName(u"storageID").asString());
    close();
}

void TStorageSelSingle::doClose(kv::CloseAction& action)
{
    // The pointer is cleared at once, without waiting for the form to be freed, so that the next
    // call creates a new picker and does not raise the closing one.
    if (StorageSelSingle == this)
        StorageSelSingle = nullptr;
    action = kv::CloseAction::Free;
}

void ShowStorageSelSingle(QLineEdit* editor)
{
    // The editor counts only when a picker is created; one that is already open keeps its own.
    if (!StorageSelSingle)
        StorageSelSingle = new TStorageSelSingle(editor);
    StorageSelSingle->show();
    StorageSelSingle->raise();
    StorageSelSingle->activateWindow();
}
