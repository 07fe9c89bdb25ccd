#include "U_WholeMusterFreightSearch.h"

#include <QBoxLayout>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/CacheTableUnit.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

#include "WMRouteSearchUnit.h"

TWM_WholeMusterFreightSearch::TWM_WholeMusterFreightSearch()
    : TDocSearchForm(QStringLiteral("WM_WholeMusterFreightSearch"))
{
    setCaption(QStringLiteral("单据检索"));
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    TransferType = new kv::DataSet(QStringLiteral("TransferType"), this);
    DeliveryType = new kv::DataSet(QStringLiteral("DeliveryType"), this);
    for (const auto& [table, cache] :
         {std::pair{TransferType, "TransferType"}, std::pair{DeliveryType, "DeliveryType"}})
        LoadCacheTable(*table, QString::fromLatin1(cache), QString::fromLatin1(cache) + QStringLiteral("内存表加载"));
    CDS_main->addLookupField(QStringLiteral("TransferTypeName"), kv::FieldType::String, 40, TransferType,
                             QStringLiteral("TransferType"), QStringLiteral("LXDM"), QStringLiteral("LXMC"),
                             QStringLiteral("发货类型"));
    CDS_main->addLookupField(QStringLiteral("DeliveryTypeName"), kv::FieldType::String, 40, DeliveryType,
                             QStringLiteral("DeliveryType"), QStringLiteral("LXDM"), QStringLiteral("LXMC"),
                             QStringLiteral("调货类型"));
    addInputGrid();
    addLabel(QStringLiteral("单据编号"), 0, 0);
    cxTextEdit1 = addTextEdit("cxTextEdit1", 0, 0);
    addLabel(QStringLiteral("单据日期"), 1, 0);
    cxButtonEdit4 = addButtonEdit("cxButtonEdit4", 1, 0);
    addLabel(QStringLiteral("至"), 1, 1);
    cxButtonEdit5 = addButtonEdit("cxButtonEdit5", 1, 1);
    pickDateOnClick(cxButtonEdit4);
    pickDateOnClick(cxButtonEdit5);
    QHBoxLayout* states = addRow();
    cxRadioGroup1 = stateGroup("cxRadioGroup1", "审核", "未审核");
    cxRadioGroup2 = stateGroup("cxRadioGroup2", "执行", "未执行");
    states->addWidget(cxRadioGroup1);
    states->addWidget(cxRadioGroup2);
    addSearchButtons(states);
    addGrid(*CDS_main,
            {
                {"DJBH", QStringLiteral("单据编号")},
                {"DJRQ", QStringLiteral("单据日期")},
                {"TransferTypeName", QStringLiteral("发货类型")},
                {"DeliveryTypeName", QStringLiteral("调货类型")},
                {"SL", QStringLiteral("数量")},
                {"ZDR", QStringLiteral("制单人")},
                {"ZDRQ", QStringLiteral("制单日期")},
                {"Checked", QStringLiteral("审核")},
                {"Checker", QStringLiteral("审核人")},
                {"CheckTime", QStringLiteral("审核时间")},
                {"Executed", QStringLiteral("执行")},
                {"Executer", QStringLiteral("执行人")},
                {"ExecuteTime", QStringLiteral("执行时间")},
                {"Stop", QStringLiteral("终止")},
                {"Stoper", QStringLiteral("终止人")},
                {"StopTime", QStringLiteral("终止时间")},
            },
            {QStringLiteral("Checked"), QStringLiteral("Executed"), QStringLiteral("Stop")});
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    addGridMenu();
}

TWM_WholeMusterFreightSearch::~TWM_WholeMusterFreightSearch() = default;

void TWM_WholeMusterFreightSearch::doShow() { clearEdits({cxTextEdit1}); }

QString TWM_WholeMusterFreightSearch::searchConditions() const
{
    return documentConditions(cxTextEdit1, cxButtonEdit4, cxButtonEdit5, stateIndex(cxRadioGroup1),
                              stateIndex(cxRadioGroup2));
}

void TWM_WholeMusterFreightSearch::RzBitBtn1Click()
{
    searchDocuments(
        *CDS_main, cxButtonEdit4, cxButtonEdit5, [this] { return searchConditions(); },
        QStringLiteral("select * from WholeTransferManagent where (1=1) "));
}

bool TWM_WholeMusterFreightSearch::handBack()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return false;
    ShowWaitMessage(QStringLiteral("请稍等系统正在提交数据！"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        ShowWaitMessage(QString());
        sayNoneChosen();
        close();
        return false;
    }
    if (Context.target)
        GetBasalData(*Context.target,
                     handBackStatement(QStringLiteral("select * from WholeTransferManagent where "), numbers));
    close();
    return true;
}

void TWM_WholeMusterFreightSearch::N2Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    DBGridEh1->selectAllRows();
    handBack();
}

// The double click and 具体数据: the chosen documents handed back; the open batch transfer window, when
// there is one, comes forward and reloads its current document's lines.
void TWM_WholeMusterFreightSearch::N1Click()
{
    if (!handBack())
        return;
    if (kv::Form* form = bringForward(QStringLiteral("FrmWholeMusterFreight")))
        QMetaObject::invokeMethod(form, "LoadData");
}
