#include <QDir>
#include <QFileInfo>
#include <QToolButton>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/ErrorLogUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "MaintenanceStates_p.h"

WaitWindow::WaitWindow() { ShowWaitMessage(QStringLiteral("正在处理，请稍候...")); }

WaitWindow::~WaitWindow() { ShowWaitMessage(QString()); }

void logQuietly(const QString& text)
{
    kv::guard([&] { WriteErrorLog(text); });
}

void exportListToSheet(kv::DataSet& set, kv::DataGrid& grid, const QString& title,
                       const std::function<void()>& restoreScroll)
{
    const WaitWindow wait;
    const AtEnd end{[&] {
        restoreScroll();
        set.enableControls();
    }};
    set.setAfterScroll({});
    set.disableControls();
    TDBGridEhToExcel excel;
    excel.DBGridEh = &grid;
    excel.ShowProgress = false;
    excel.TitleName = title;
    excel.FileName = kv::programFile(title + QStringLiteral(".xls"));
    excel.ExportToFile();
}

void SetEditorsReadOnly(QWidget* root, kv::DataSet& set, QWidget* codeEdit, bool grids,
                        const QList<QWidget*>& alwaysReadOnly)
{
    const kv::DataSetState state = set.state();
    if (state != kv::DataSetState::Browse && !isEditing(set))
        return;
    const bool editing = isEditing(set);
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (kv::isDataAwareEdit(w))
            kv::setDataAwareReadOnly(w, alwaysReadOnly.contains(w) || !editing);
        else if (grids && qobject_cast<kv::DataGrid*>(w) != nullptr)
            w->setEnabled(!editing);
    }
    if (codeEdit != nullptr)
        kv::setDataAwareReadOnly(codeEdit, state != kv::DataSetState::Insert);
}

QString productPictureFile(const QString& folder, const QString& productCode, const QString& colourCode)
{
    QString dir = folder.trimmed();
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(dir))
        dir = QDir(kv::programDir()).filePath(dir);
    const QString base = productCode.trimmed() + colourCode.trimmed() + QStringLiteral(".JPG");
    const QDir d(dir);
    if (!d.exists())
        return {};
    for (const QString& name : d.entryList(QDir::Files)) {
        if (name.compare(base, Qt::CaseInsensitive) == 0)
            return d.filePath(name);
    }
    return {};
}
