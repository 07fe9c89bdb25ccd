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

QList<QWidget*> MaintenanceButtons::rightsButtons() const
{
    return {btnSave, btnNew, btnEdit, BtnCancel, btnDelete, btnLocate, BtnPrint, btnExcel};
}

MaintenanceButtons addMaintenanceButtons(kv::ToolBar& bar, const QList<std::pair<QString, QString>>& extra)
{
    MaintenanceButtons b;
    b.btnSave = bar.addButton(QStringLiteral("btnSave"), QStringLiteral("保存F2"));
    b.btnNew = bar.addButton(QStringLiteral("btnNew"), QStringLiteral("新增"));
    b.btnEdit = bar.addButton(QStringLiteral("btnEdit"), QStringLiteral("修改"));
    b.BtnCancel = bar.addButton(QStringLiteral("BtnCancel"), QStringLiteral("取消"));
    b.btnDelete = bar.addButton(QStringLiteral("btnDelete"), QStringLiteral("删除"));
    b.btnLocate = bar.addButton(QStringLiteral("btnLocate"), QStringLiteral("查找"));
    b.BtnPrint = bar.addButton(QStringLiteral("BtnPrint"), QStringLiteral("打印"));
    b.btnExcel = bar.addButton(QStringLiteral("btnExcel"), QStringLiteral("EXCEL"));
    b.btnrefresh = bar.addButton(QStringLiteral("btnrefresh"), QStringLiteral("刷新"));
    for (const auto& [name, caption] : extra)
        b.extra << bar.addButton(name, caption);
    b.btnClose = bar.addButton(QStringLiteral("btnClose"), QStringLiteral("关闭"));
    return b;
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

bool isEditing(const kv::DataSet& set)
{
    return set.state() == kv::DataSetState::Edit || set.state() == kv::DataSetState::Insert;
}

void EnableButtonsByState(kv::DataSet& set, kv::ToolBar& bar, const ButtonStateCaptions& extra)
{
    if (!set.isActive()) {
        kv::messageBox(QStringLiteral("数据读取失败，数据集未打开！"), QStringLiteral("错误"), kv::MessageButtons::Ok,
                       kv::MessageKind::Error);
        return;
    }
    const bool editing = isEditing(set);
    const bool browse = set.state() == kv::DataSetState::Browse;
    const bool rows = browse && !set.isEmpty();
    static const QStringList editCaptions{QStringLiteral("保存F2"), QStringLiteral("取消")};
    static const QStringList browseCaptions{QStringLiteral("新增"), QStringLiteral("刷新"), QStringLiteral("关闭")};
    static const QStringList rowCaptions{QStringLiteral("修改"), QStringLiteral("删除"), QStringLiteral("查找"),
                                         QStringLiteral("打印"), QStringLiteral("EXCEL")};
    for (QToolButton* button : bar.buttons()) {
        const QString caption = button->text();
        if (editCaptions.contains(caption))
            button->setEnabled(editing);
        else if (browseCaptions.contains(caption))
            button->setEnabled(browse);
        else if (rowCaptions.contains(caption) || extra.browseWithRows.contains(caption))
            button->setEnabled(rows);
        else if (extra.insertOnly.contains(caption))
            button->setEnabled(set.state() == kv::DataSetState::Insert);
    }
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
