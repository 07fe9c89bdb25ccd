/*
 * Exports a data set's grid to a sheet file behind a wait message, using scope objects so that the
 * message, the controls and the scroll handler are restored even when the export throws.
 */
#include <QFileInfo>
#include <QToolButton>
#include <QWidget>

#include "kv/data/DataSet.h"
#include "kv/framework/ProductPictureUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/framework/u_DBGridEhToExcel.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtlcore/ProgramDir.h"
#include "kv/widgets/DBEdits.h"
#include "kv/widgets/DataGrid.h"
#include "kv/widgets/ToolBar.h"

#include "MaintenanceStates_p.h"

WaitWindow::WaitWindow() { ShowWaitMessage(QStringLiteral("正在处理，请稍候...")); }

WaitWindow::~WaitWindow() { ShowWaitMessage(QString()); }

void exportListToSheet(kv::DataSet& set, kv::DataGrid& grid, const QString& title,
                       const std::function<void()>& restoreScroll)
{
    const WaitWindow wait;
    // Declared before the handler is removed, so every later exit restores it. Locals are
    // destroyed in reverse order: the set is restored first, then the wait message is cleared.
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
