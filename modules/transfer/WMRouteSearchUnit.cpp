#include "WMRouteSearchUnit.h"

#include <QBoxLayout>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "kv/data/DataSet.h"
#include "kv/framework/DataPersistentUnit.h"
#include "kv/framework/PublicFunUnit.h"
#include "kv/framework/PublicUnit.h"
#include "kv/framework/StorageSelUnit.h"
#include "kv/framework/WaitFormUnit.h"
#include "kv/rtl/Application.h"
#include "kv/rtl/Dialogs.h"
#include "kv/rtl/Guard.h"
#include "kv/rtl/MdiHost.h"
#include "kv/rtlcore/Exceptions.h"
#include "kv/widgets/ButtonEdit.h"
#include "kv/widgets/DataGrid.h"

namespace {

TDocSearchInstance<TWM_RouteSearch> Instance;

} // namespace

QDate searchBoxDate(const QLineEdit* edit, const QString& label)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return {};
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        throw kv::Exception(label + QStringLiteral("的内容不是日期：") + text);
    return date;
}

QString documentConditions(const QLineEdit* number, const QLineEdit* from, const QLineEdit* to, int checkState,
                           int executeState)
{
    QString sql;
    if (const QString n = number->text().trimmed(); !n.isEmpty())
        sql += QStringLiteral(" and djbh=") + quotedSql(n);
    const QDate start = searchBoxDate(from, QStringLiteral("单据日期"));
    const QDate end = searchBoxDate(to, QStringLiteral("至"));
    if (start.isValid())
        sql += QStringLiteral(" and djrq>='") + start.toString(Qt::ISODate) + QStringLiteral("'");
    if (end.isValid())
        sql += QStringLiteral(" and djrq<='") + end.toString(Qt::ISODate) + QStringLiteral("' ");
    switch (executeState) {
    case 0: sql += QStringLiteral(" and Executed=1 "); break;
    case 1: sql += QStringLiteral(" and (Executed=0 or Executed is null) "); break;
    default: break;
    }
    switch (checkState) {
    case 0: sql += QStringLiteral(" and Checked=1 "); break;
    case 1: sql += QStringLiteral(" and (Checked=0 or Checked is null) "); break;
    default: break;
    }
    return sql;
}

void searchDocuments(kv::DataSet& found, kv::ButtonEdit* from, kv::ButtonEdit* to,
                     const std::function<QString()>& conditions, const QString& head)
{
    CheckDateRangeText(from, to);
    QString condition;
    try {
        condition = conditions();
    } catch (const kv::Exception& e) {
        kv::messageDlg(e.message(), kv::MessageKind::Error);
        return;
    }
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    GetBasalData(found, head + condition + QStringLiteral(" order by DJRQ DESC,DJBH DESC"));
}

kv::Form* bringForward(const QString& formName)
{
    kv::MdiHost* host = kv::application().mdiHost();
    if (host == nullptr)
        return nullptr;
    for (kv::Form* form : host->mdiChildren())
        if (form->objectName().compare(formName, Qt::CaseInsensitive) == 0) {
            host->activateMdiChild(form);
            return form;
        }
    return nullptr;
}

TWM_RouteSearch& OpenWMRouteSearch(const TDocSearchContext& context) { return Instance.open(context); }

void CloseWMRouteSearchFor(const QString& owner) { Instance.closeFor(owner); }

TWM_RouteSearch::TWM_RouteSearch() : TDocSearchForm(QStringLiteral("WM_RouteSearch"))
{
    setCaption(QStringLiteral("单据检索"));
    CDS_main = new kv::DataSet(QStringLiteral("CDS_main"), this);
    addInputGrid();
    addLabel(QStringLiteral("单据编号"), 0, 0);
    cxTextEdit1 = addTextEdit("cxTextEdit1", 0, 0);
    typeCapitals(cxTextEdit1);
    addLabel(QStringLiteral("发出仓库"), 0, 1);
    cxButtonEdit1 = addButtonEdit("cxButtonEdit1", 0, 1);
    fillByPicker(cxButtonEdit1);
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
                {"QDDM", QStringLiteral("渠道代码")},
                {"QDMC", QStringLiteral("渠道名称")},
                {"OutStoreCode", QStringLiteral("发出仓库")},
                {"OutStoreName", QStringLiteral("发出仓库名称")},
                {"ZDR", QStringLiteral("制单人")},
                {"ZDRQ", QStringLiteral("制单日期")},
                {"Checker", QStringLiteral("审核人")},
                {"Checked", QStringLiteral("审核")},
                {"CheckTime", QStringLiteral("审核时间")},
                {"Executed", QStringLiteral("执行")},
                {"Executer", QStringLiteral("执行人")},
                {"ExecuteTime", QStringLiteral("执行时间")},
                {"Stop", QStringLiteral("终止")},
                {"Stoper", QStringLiteral("终止人")},
                {"StopTime", QStringLiteral("终止时间")},
                {"SL", QStringLiteral("数量")},
                {"Remark", QStringLiteral("备注")},
            },
            {QStringLiteral("Checked"), QStringLiteral("Executed"), QStringLiteral("Stop")});
    DBGridEh1->setToolTip(QStringLiteral("双击鼠标查案当前记录"));
    addGridMenu();
    kv::connect(cxButtonEdit1, &kv::ButtonEdit::buttonClicked, this,
                [this] { kv::guard([this] { cxButtonEdit1PropertiesButtonClick(); }); });
}

TWM_RouteSearch::~TWM_RouteSearch() = default;

void TWM_RouteSearch::doShow() { clearEdits({cxTextEdit1, cxButtonEdit1}); }

void TWM_RouteSearch::pickerEditCleared(QLineEdit* edit)
{
    if (edit == cxButtonEdit1)
        StoreCondition.clear();
}

QString TWM_RouteSearch::searchConditions() const
{
    QString sql = documentConditions(cxTextEdit1, cxButtonEdit4, cxButtonEdit5, stateIndex(cxRadioGroup1),
                                     stateIndex(cxRadioGroup2));
    if (!cxButtonEdit1->text().trimmed().isEmpty())
        sql += StoreCondition;
    return sql;
}

void TWM_RouteSearch::RzBitBtn1Click()
{
    searchDocuments(
        *CDS_main, cxButtonEdit4, cxButtonEdit5, [this] { return searchConditions(); },
        QStringLiteral("select * from VW_WholeMixNotList where (1=1) "));
}

bool TWM_RouteSearch::handBack()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return false;
    ShowWaitMessage(QStringLiteral("请稍等"));
    const auto hide = qScopeGuard([] { ShowWaitMessage(QString()); });
    const QString numbers = chosenNumbers();
    if (numbers.isEmpty()) {
        ShowWaitMessage(QString());
        sayNoneChosen();
        return false;
    }
    if (Context.target)
        GetBasalData(*Context.target,
                     handBackStatement(QStringLiteral("select * from WholeMixNotList where "), numbers));
    close();
    return true;
}

// After the hand-back the batch picking window, when one is open, comes to the front, whichever
// window opened the search.
void TWM_RouteSearch::N1Click()
{
    if (handBack())
        bringForward(QStringLiteral("FrmBatchPicking"));
}

void TWM_RouteSearch::N2Click()
{
    if (!CDS_main->isActive() || CDS_main->isEmpty())
        return;
    DBGridEh1->selectAllRows();
    handBack();
}

void TWM_RouteSearch::cxButtonEdit1PropertiesButtonClick()
{
    TStorageSel picker;
    picker.ExtraCondition = QStringLiteral(" and (xzdm<>3) ");
    picker.SelectMode = QStringLiteral("仓库多选");
    if (picker.showModal() != kv::mrOk)
        return;
    cxButtonEdit1->setText(picker.ResultCaption.trimmed());
    const QString condition = picker.ResultCondition.trimmed();
    StoreCondition = condition.isEmpty() ? QString() : QStringLiteral(" and  OutStoreCode ") + condition;
}
